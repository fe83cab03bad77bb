#pragma once

// The dashboard panel service: the member's active role, the signed-in user's
// record, the person's combined accounts and the administered institutes.

#include "core/net/http_client.h"
#include "core/state/async_value.h"
#include "core/state/scope.h"
#include "core/ui/widgets/switch_ins_tile_u_i.h"
#include "member/service/searchable_list.h"
#include "member/shell/role.h"
#include "member/shell/shell_records.h"

#include <QCoroTask>

#include <optional>

namespace vantel {

class AbPannel {
public:
    virtual ~AbPannel() = default;
    virtual QCoro::Task<std::optional<Role>> getDashRole(std::optional<QString> accountId = std::nullopt) = 0;
    virtual QCoro::Task<std::vector<InsLoginToken>> switchToIns() = 0;
    virtual QCoro::Task<MasterApiUserModel> getMasterApiUser() = 0;
    virtual QCoro::Task<std::vector<CombinationStaffStudentVendorAccount>> getComboRole() = 0;
};

class ServicePannel : public AbPannel {
public:
    ServicePannel(ClientPtr v1, ClientPtr v2, ClientPtr v3);

    // GET "extra/" + user id + "/active/member/role"; nothing without a stored
    // user id (no request), when "active" is not true, or on any failure.
    // With an account id the service makes that account the active one.
    QCoro::Task<std::optional<Role>> getDashRole(std::optional<QString> accountId = std::nullopt) override;
    // The same call, but a failed request or an unreadable answer throws, so
    // the role holder can offer a retry instead of showing "no role".
    QCoro::Task<std::optional<Role>> readDashRole(std::optional<QString> accountId);
    // The administered institute and event accounts; empty on any failure.
    QCoro::Task<std::vector<InsLoginToken>> switchToIns() override;
    // GET "user/" + id + "/dash/query" (the stored user id, else the stored
    // event-attendee id); the empty user without either. Failures reach the caller.
    QCoro::Task<MasterApiUserModel> getMasterApiUser() override;
    // GET "user/" + user id + "/staff/student/role": "role_query" in order.
    QCoro::Task<std::vector<CombinationStaffStudentVendorAccount>> getComboRole() override;
    // GET "user/" + user id + "/activity/total/notify": the whole answer.
    QCoro::Task<NotificationCountModel> getNotificationCount();
    // GET "manage/admin/" + id + "/one/vendors": "one_vend".
    QCoro::Task<AllVendor> getOneVendor(QString vendorId);

private:
    ClientPtr m_v1;
    ClientPtr m_v2;
    ClientPtr m_v3;
};

// The role from an answer of the active-role call: nothing unless "active" is
// true; a "role" whose "institute" is a bare id is read field by field
// (member, activeRole, society, active_role_data, the institute's id only; no
// nested role).
std::optional<Role> roleFromAnswer(const boost::json::value& answer);

extern const state::Provider<std::shared_ptr<ServicePannel>> servicePannelProvider;

// The active role, read when first watched. `refresh(id)` asks the service to
// make that account active and publishes its answer; only the latest request
// publishes, so a late first answer cannot undo a switch. A failed read is an
// error (the pages offer a retry), not a missing role.
class RoleAssignNotifier : public state::StateNotifier<state::AsyncValue<std::optional<Role>>> {
public:
    RoleAssignNotifier(state::Ref ref, std::optional<std::optional<Role>> previous);
    QCoro::Task<> refresh(QString accountId);

private:
    QCoro::Task<> load(std::optional<QString> accountId, bool refetchAccounts);
    state::Ref m_ref;
    int m_generation = 0;
};
using RoleAssignNotifierPtr = std::shared_ptr<RoleAssignNotifier>;

// The signed-in member's active role; disposed when nothing watches it.
extern const state::Provider<RoleAssignNotifierPtr> getDashRoleProvider;

// The active role's id held by getDashRoleProvider in `scope` (also the one
// kept while it reloads); nothing while no page holds the provider, before it
// has loaded, or when the role has none. Never starts a load.
std::optional<QString> heldActiveRole(state::Scope& scope);

// The person's accounts, searched in memory by name.
using CombineAaccount = SearchableList<CombinationStaffStudentVendorAccount>;
extern const state::Provider<std::shared_ptr<CombineAaccount>> combineAaccountProvider;
// The lower-cased names a search looks in: the present staff, student and
// vendor names, joined by single spaces.
QString combinedAccountSearchText(const CombinationStaffStudentVendorAccount& a);

extern const state::Provider<state::AsyncHolderPtr<MasterApiUserModel>> getMasterUserProvider;
extern const state::Provider<state::AsyncHolderPtr<NotificationCountModel>> getNotificationCountProvider;
extern const state::Family<state::AsyncHolderPtr<AllVendor>, QString> getOneVendorProvider;

}  // namespace vantel
