#pragma once

// The member service and the shared lookups that pages all over the member
// dashboard watch. All of them are automatically disposed: a value lives while
// a page watches it (the current institute's record at least 120 s).

#include "core/state/scope.h"
#include "member/finance/institute_deatil_all.h"
#include "member/records/master_required.h"
#include "member/service/ab_member.h"
#include "member/service/member_lookups.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace vantel {

extern const state::Provider<std::shared_ptr<AbMember>> serviceMemberProvider;

// ---- searchable lookups ----

// Keyed by institute id.
extern const state::Family<std::shared_ptr<GetDepartment>, QString> getDepartmentProvider;

// (department id, archived flag); no flag is "No", the same list as "No".
struct ClassMasterKey {
    QString id;
    std::optional<QString> archived;

    QString flag() const { return archived.value_or(QStringLiteral("No")); }
    std::string cacheKey() const { return MasterRequired{id, flag(), {}, {}}.cacheKey(); }
};
extern const state::Family<std::shared_ptr<GetAllClassMasterByDIdIns>, ClassMasterKey> getAllClassMasterByDIdInsProvider;

// (id, the message filter).
extern const state::Family<std::shared_ptr<GetApplyFilterStudent>, std::pair<QString, SendStudentMessage>>
    getApplyFilterStudentProvider;

// (department id, class-master id).
extern const state::Family<std::shared_ptr<GetApplyFilterAcademicStudent>, std::pair<QString, QString>>
    getApplyFilterAcademicStudentProvider;

// ---- plain lookups ----

using GetAcademicDepart = state::AsyncHolder<std::vector<MasterDepartment>>;
// Keyed by institute id.
extern const state::Family<std::shared_ptr<GetAcademicDepart>, QString> getAcademicDepartProvider;

struct ApplicationFilterKey {
    QString instituteId;
    QString departmentId;
    QString classMasterId;
    QString batchId;

    std::string cacheKey() const { return MasterRequired{instituteId, departmentId, classMasterId, batchId}.cacheKey(); }
};
extern const state::Family<state::AsyncHolderPtr<std::vector<shollership::Application>>, ApplicationFilterKey>
    getApplicationDBtachClassProvider;

// Keyed by academic department id.
extern const state::Family<state::AsyncHolderPtr<std::vector<MasterDClass>>, QString> getAcademicStandardMasterProvider;
extern const state::Family<state::AsyncHolderPtr<std::vector<BatchMasterModel>>, QString> getAcademicBatchProvider;

// ---- designations ----

// Keyed by staff id.
extern const state::Family<state::AsyncHolderPtr<StaffDesination>, QString> staffDesinationProvider;
// Keyed by student id.
extern const state::Family<state::AsyncHolderPtr<StudentMasterDesignation>, QString> studentDesinationProvider;

// ---- fee counts ----

// (student id, institute id, view: "total_fees", "admission_fees" or "other_fees").
struct FeesCardCountKey {
    QString studentId;
    QString instituteId;
    QString view;

    std::string cacheKey() const { return MasterRequired{studentId, instituteId, view, {}}.cacheKey(); }
};
// Other fees, then admission fees, one after the other, for every view: the
// summed totals with no counts ("total_fees"), the admission-fee statistics
// ("admission_fees") or the other-fee ones (any other view).
extern const state::Family<state::AsyncHolderPtr<StudentStats>, FeesCardCountKey> getStudentFeesCardCountProvider;

// ---- the current institute ----

// The stored institute id, else the stored event id, else the institute of
// the member's active role; fails when none of them gives one.
extern const state::Provider<state::AsyncHolderPtr<QString>> insIdProvider;

// How long getInsTopDataProvider is held after it is built: 120 s. Tests
// override it.
extern const state::Provider<std::chrono::milliseconds> insTopDataHoldProvider;

// The current institute's settings record, from the finance service, for
// insIdProvider's id; held insTopDataHoldProvider's time after each build,
// then dropped once nothing watches it.
extern const state::Provider<state::AsyncHolderPtr<InstituteDeatilAll>> getInsTopDataProvider;

// Keyed by institute id.
extern const state::Family<state::AsyncHolderPtr<InstituteDeatilAll>, QString> getOneInsDataProvider;

}  // namespace vantel
