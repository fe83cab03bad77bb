#pragma once

// The families of the staff office's lists and details, the universal-batch
// list of the pickers and the server-made exports. All are automatically
// disposed: a value lives while a page watches it.

#include "core/pagination/master_pagination.h"
#include "core/state/scope.h"
#include "member/library/in_out_history.h"
#include "member/records/master_required.h"
#include "member/service/ab_member.h"
#include "member/service/searchable_list.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace vantel {

// ---- the universal-batch pickers ----

// Keyed by institute id; the pickers' retry invalidates the whole family.
extern const state::Family<state::AsyncHolderPtr<std::vector<BatchMasterModel>>, QString> getAllInsUniBatchProvider;

// ---- staff activities, projects and library ----

// Keyed by activity id.
extern const state::Family<state::AsyncHolderPtr<SActivityDetail>, QString> getAcivitiyDetailProvider;
// id: the staff id; flow: required (a key without one fails its first page).
extern const state::Family<MasterPaginationPtr<StaffAllAct>, MasterRequired> getStaffActivityProvider;
// id: the institute id.
extern const state::Family<MasterPaginationPtr<MasterClassroom>, MasterRequired> getInsAllClassesProvider;
// id: the owner id; flow: required.
extern const state::Family<MasterPaginationPtr<StaffProjectModel>, MasterRequired> getStaffProjectProvider;
// id: the staff id.
extern const state::Family<MasterPaginationPtr<StaffBook>, MasterRequired> getStaffLibraryBorrowProvider;
extern const state::Family<MasterPaginationPtr<StaffBook>, MasterRequired> getStaffLibraryHistoryProvider;
// Keyed by the staff id; the library service's visit list.
extern const state::Family<MasterPaginationPtr<InOutHistory>, QString> getInOutHistoryStaffProvider;

// ---- inward and outward letters ----

// Keyed by institute id.
extern const state::Family<state::AsyncHolderPtr<InoutwardCount>, QString> getInwardOutwardCountProvider;
// Keyed by letter id.
extern const state::Family<state::AsyncHolderPtr<WardDetail>, QString> getWardDetailProvider;
// id: the register id.
extern const state::Family<MasterPaginationPtr<MyInward>, MasterRequired> getPendinInwardProvider;
extern const state::Family<MasterPaginationPtr<MyInward>, MasterRequired> getApprovedInwardProvider;
extern const state::Family<MasterPaginationPtr<MyOutward>, MasterRequired> getPendingOutwardProvider;
extern const state::Family<MasterPaginationPtr<MyOutward>, MasterRequired> getApprovedOutwardProvider;
extern const state::Family<MasterPaginationPtr<RtpOutward>, MasterRequired> getRTBOutwardProvider;
// id: the staff id.
extern const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardRequestProvider;
extern const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardApproveProvider;
extern const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardSendRequestProvider;
extern const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardSendApproveProvider;

// ---- staff timetable ----

extern const state::Family<state::AsyncHolderPtr<std::vector<StaffSchedlue>>, ReqTimeTable> getStaffScheduleProvider;
// Keyed by staff id.
extern const state::Family<state::AsyncHolderPtr<SyncStaffScheduleList>, QString> getStaffWeekTimeTableProvider;

namespace search_rules {
// Every word of the trimmed, lower-cased text occurs in the non-empty first,
// middle and last names and roll number joined with one blank, lower-cased.
SearchableList<ReplaceStList>::Rule replaceStaff();
}  // namespace search_rules

// The replacement candidates, fetched once and searched in memory.
class GetReplaceStaffList : public SearchableList<ReplaceStList> {
public:
    explicit GetReplaceStaffList(Fetch fetch) : SearchableList(std::move(fetch), search_rules::replaceStaff()) {}
};

// The five texts of a replacement list; empty times ask for the whole day.
struct ReplaceStaffKey {
    QString instituteId;
    QString weekday;
    QString date;
    QString from;
    QString to;

    friend bool operator==(const ReplaceStaffKey&, const ReplaceStaffKey&) = default;
    std::string cacheKey() const;
};
extern const state::Family<std::shared_ptr<GetReplaceStaffList>, ReplaceStaffKey> getReplaceStaffListProvider;

// ---- staff leaves ----

// id: the staff id; the search is not used.
extern const state::Family<MasterPaginationPtr<LmsAllLeave>, MasterRequired> getStaffLeaveProvider;
extern const state::Family<MasterPaginationPtr<LmsAllLeave>, MasterRequired> getcompensitionOffProvider;

// ---- messages to students ----

// id: the institute id; no flow asks with "INSTITUTE_ADMIN".
extern const state::Family<MasterPaginationPtr<AllMessage>, MasterRequired> getStudentMessageByStaffProvider;

// ---- server-made exports ----

// (owner id, flow, search text or none).
struct ExportListKey {
    QString ownerId;
    QString flow;
    std::optional<QString> search;

    friend bool operator==(const ExportListKey&, const ExportListKey&) = default;
    std::string cacheKey() const { return MasterRequired{ownerId, search, flow, {}}.cacheKey(); }
};
extern const state::Family<MasterPaginationPtr<MasterDataExportProcess>, ExportListKey> getExcelProcessDataProvider;
// (process id, flow).
extern const state::Family<state::AsyncHolderPtr<MasterDataExportDetail>, std::pair<QString, QString>>
    getExportOneDataProvider;

// How often the tracking dialog reads a just-started export again: 3 s.
// Tests override it.
extern const state::Provider<std::chrono::milliseconds> exportPollIntervalProvider;

}  // namespace vantel
