#pragma once

// The searchable lookups of the member modules, each a SearchableList with its
// own search rule.

#include "member/records/member_records.h"
#include "member/service/searchable_list.h"

namespace vantel {

namespace search_rules {
// Name followed directly by title, trimmed and lower-cased, contains the
// trimmed, lower-cased text.
SearchableList<Depart>::Rule department();
// The class name, lower-cased, contains the text lower-cased (not trimmed).
SearchableList<MasterClassMaster>::Rule classMaster();
// Every piece of the trimmed, lower-cased text (split at runs of white space)
// occurs in the non-empty names and GR number joined with one blank,
// lower-cased; pieces in any order.
SearchableList<MasterStudent>::Rule student();
}  // namespace search_rules

// An institute's normal departments.
class GetDepartment : public SearchableList<Depart> {
public:
    explicit GetDepartment(Fetch fetch) : SearchableList(std::move(fetch), search_rules::department()) {}
    void searchMethod(const QString& text) { search(text); }
};

// A department's class masters.
class GetAllClassMasterByDIdIns : public SearchableList<MasterClassMaster> {
public:
    explicit GetAllClassMasterByDIdIns(Fetch fetch) : SearchableList(std::move(fetch), search_rules::classMaster()) {}
};

// The students a message filter selects.
class GetApplyFilterStudent : public SearchableList<MasterStudent> {
public:
    explicit GetApplyFilterStudent(Fetch fetch) : SearchableList(std::move(fetch), search_rules::student()) {}
};

// The students of an academic class master.
class GetApplyFilterAcademicStudent : public SearchableList<MasterStudent> {
public:
    explicit GetApplyFilterAcademicStudent(Fetch fetch) : SearchableList(std::move(fetch), search_rules::student()) {}
};

}  // namespace vantel
