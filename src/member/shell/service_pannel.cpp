#include "member/shell/service_pannel.h"

#include "core/module/registration.h"

#include "core/log/log.h"
#include "core/net/api_clients.h"
#include "core/net/request_log.h"
#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"

namespace vantel {

namespace {
const QString& s(const char* text)
{
    thread_local std::map<const char*, QString> cache;
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.emplace(text, QString::fromLatin1(text)).first;
    return it->second;
}
}  // namespace

const MasterApiUserModel& MasterApiUserModel::empty()
{
    static const MasterApiUserModel none{};
    return none;
}

ServicePannel::ServicePannel(ClientPtr v1, ClientPtr v2, ClientPtr v3)
    : m_v1(std::move(v1)), m_v2(std::move(v2)), m_v3(std::move(v3))
{
}

std::optional<Role> roleFromAnswer(const boost::json::value& answer)
{
    const auto* object = answer.if_object();
    const auto* active = object ? object->if_contains("active") : nullptr;
    if (!active || !active->is_bool() || !active->get_bool())
        return std::nullopt;
    const auto* role = object->if_contains("role");
    if (!role || !role->is_object())
        throw RecordError("Role: member \"role\" is not an object");
    const auto* institute = role->get_object().if_contains("institute");
    if (!institute || !institute->is_string())
        return fromJson<Role>(*role);
    // An institute id where the record belongs: keep the account, drop the rest.
    const auto& r = role->get_object();
    auto text = [&r](const char* key) -> std::optional<QString> {
        const auto* v = r.if_contains(key);
        if (!v || v->is_null())
            return std::nullopt;
        if (!v->is_string())
            throw RecordError(std::string("Role: \"") + key + "\" is not a text");
        return QString::fromUtf8(v->get_string().data(), qsizetype(v->get_string().size()));
    };
    Role out;
    // Only the id of the institute is known: kept, so that callers looking
    // for the institute id still find it; name and photo stay empty.
    MasterInstitute idOnly;
    idOnly.id = *text("institute");
    out.institute = idOnly;
    out.member = text("member");
    out.activeRole = text("activeRole");
    if (const auto* v = r.if_contains("society"); v && !v->is_null())
        out.society = fromJson<SocietyList>(*v);
    if (const auto* v = r.if_contains("active_role_data"); v && !v->is_null())
        out.activeRoleData = fromJson<ActiveRoleData>(*v);
    return out;
}

QCoro::Task<std::optional<Role>> ServicePannel::readDashRole(std::optional<QString> accountId)
{
    auto client = m_v2;
    const QString userId = LocalStorageService::userIdGet();
    if (userId.isEmpty())
        co_return std::nullopt;
    // Without an account id the parameter goes as a bare key.
    const Query query{{s("active_member_role"), accountId.value_or(QString())}};
    const HttpResponse answer = co_await client->get(s("extra/") + seg(userId) + s("/active/member/role"), query);
    co_return roleFromAnswer(answer.body);
}

QCoro::Task<std::optional<Role>> ServicePannel::getDashRole(std::optional<QString> accountId)
{
    try {
        co_return co_await readDashRole(std::move(accountId));
    } catch (const std::exception& e) {
        qCDebug(lcNet) << "active role unavailable:" << e.what();
    }
    co_return std::nullopt;
}

QCoro::Task<std::vector<InsLoginToken>> ServicePannel::switchToIns() { return vantel::switchToIns(m_v1); }

QCoro::Task<MasterApiUserModel> ServicePannel::getMasterApiUser()
{
    auto client = m_v2;
    QString id = LocalStorageService::userIdGet();
    if (id.isEmpty())
        id = LocalStorageService::eventUserIdGet();
    if (id.isEmpty())
        co_return MasterApiUserModel::empty();
    auto user = co_await readOne<MasterApiUserModel>(client, s("user/") + seg(id) + s("/dash/query"), {}, "user");
    if (!user)
        throw RecordError("MasterApiUserModel: member \"user\" is missing");
    co_return std::move(*user);
}

QCoro::Task<std::vector<CombinationStaffStudentVendorAccount>> ServicePannel::getComboRole()
{
    return readPage<CombinationStaffStudentVendorAccount>(
        m_v2, s("user/") + seg(LocalStorageService::userIdGet()) + s("/staff/student/role"), {}, "role_query");
}

QCoro::Task<NotificationCountModel> ServicePannel::getNotificationCount()
{
    auto client = m_v2;
    const QString id = LocalStorageService::userIdGet();
    if (id.isEmpty())
        co_return NotificationCountModel{};
    auto counts = co_await readOne<NotificationCountModel>(client, s("user/") + seg(id) + s("/activity/total/notify"), {}, "");
    co_return counts.value_or(NotificationCountModel{});
}

QCoro::Task<AllVendor> ServicePannel::getOneVendor(QString vendorId)
{
    auto client = m_v1;
    auto vendor = co_await readOne<AllVendor>(client, s("manage/admin/") + seg(vendorId) + s("/one/vendors"), {}, "one_vend");
    if (!vendor)
        throw RecordError("AllVendor: member \"one_vend\" is missing");
    co_return std::move(*vendor);
}

const state::Provider<std::shared_ptr<ServicePannel>> servicePannelProvider(
    [](state::Ref& ref) {
        return std::make_shared<ServicePannel>(ref.watch(apiClientProvider), ref.watch(apiClientV2Provider),
                                               ref.watch(apiClientV3Provider));
    },
    {false, "servicePannelProvider"});

// ---- the active role ----

RoleAssignNotifier::RoleAssignNotifier(state::Ref ref, std::optional<std::optional<Role>> previous)
    : StateNotifier(state::AsyncValue<std::optional<Role>>::loading(std::move(previous))), m_ref(std::move(ref))
{
    m_ref.setPrevious({});
    detach(load(std::nullopt, false), "active role: first read");
}

QCoro::Task<> RoleAssignNotifier::refresh(QString accountId)
{
    co_await load(std::move(accountId), true);
}

QCoro::Task<> RoleAssignNotifier::load(std::optional<QString> accountId, bool refetchAccounts)
{
    const std::weak_ptr<bool> alive = aliveToken();
    const int generation = ++m_generation;
    setState(state::AsyncValue<std::optional<Role>>::loading(state().data));
    std::shared_ptr<ServicePannel> service;
    try {
        service = m_ref.read(servicePannelProvider);
    } catch (const state::ProviderDisposed&) {
        co_return;
    }
    std::optional<Role> role;
    std::exception_ptr failure;
    try {
        role = co_await service->readDashRole(std::move(accountId));
    } catch (...) {
        failure = std::current_exception();
    }
    // Gone, or overtaken by a later request: its answer must not win.
    if (alive.expired() || disposed() || generation != m_generation)
        co_return;
    if (refetchAccounts && m_ref.isAlive())
        m_ref.scope().invalidate(combineAaccountProvider);
    if (failure)
        setState(state::AsyncValue<std::optional<Role>>::withError(state::describeFailure(failure), failure, state().data));
    else
        setState(state::AsyncValue<std::optional<Role>>::withData(std::move(role)));
}

const state::Provider<RoleAssignNotifierPtr> getDashRoleProvider(
    [](state::Ref& ref) {
        std::optional<std::optional<Role>> previous;
        if (const auto* prev = std::any_cast<RoleAssignNotifierPtr>(&ref.previous()); prev && *prev)
            previous = (*prev)->state().data;
        return std::make_shared<RoleAssignNotifier>(ref, std::move(previous));
    },
    {false, "getDashRoleProvider"});

std::optional<QString> heldActiveRole(state::Scope& scope)
{
    if (!scope.exists(getDashRoleProvider.id()))
        return std::nullopt;
    const auto holder = scope.read(getDashRoleProvider);
    if (!holder)
        return std::nullopt;
    const auto& data = holder->state().data;  // kept while reloading
    if (!data || !*data || !(*data)->activeRole || (*data)->activeRole->isEmpty())
        return std::nullopt;
    return *(*data)->activeRole;
}

// ---- accounts and records ----

QString combinedAccountSearchText(const CombinationStaffStudentVendorAccount& a)
{
    QStringList parts;
    auto add = [&parts](const std::optional<QString>& v) {
        if (v)
            parts << v->toLower();
    };
    add(a.staffFirstName);
    add(a.staffMiddleName);
    add(a.staffLastName);
    add(a.studentFirstName);
    add(a.studentMiddleName);
    add(a.studentLastName);
    add(a.vendorFirstName);
    add(a.vendorMiddleName);
    add(a.vendorLastName);
    return parts.join(QLatin1Char(' '));
}

const state::Provider<std::shared_ptr<CombineAaccount>> combineAaccountProvider(
    [](state::Ref& ref) {
        auto service = ref.watch(servicePannelProvider);
        return std::make_shared<CombineAaccount>(
            [service]() { return service->getComboRole(); },
            CombineAaccount::Rule{&combinedAccountSearchText, [](const QString& text) {
                                      // One plain piece, not trimmed; empty keeps every account.
                                      return text.isEmpty() ? QStringList{} : QStringList{text.toLower()};
                                  }});
    },
    {false, "combineAaccountProvider"});

const state::Provider<state::AsyncHolderPtr<MasterApiUserModel>> getMasterUserProvider =
    state::asyncProvider<MasterApiUserModel>(
        [](state::Ref& ref) { return ref.watch(servicePannelProvider)->getMasterApiUser(); },
        {false, "getMasterUserProvider"});

const state::Provider<state::AsyncHolderPtr<NotificationCountModel>> getNotificationCountProvider =
    state::asyncProvider<NotificationCountModel>(
        [](state::Ref& ref) { return ref.watch(servicePannelProvider)->getNotificationCount(); },
        {false, "getNotificationCountProvider"});

const state::Family<state::AsyncHolderPtr<AllVendor>, QString> getOneVendorProvider =
    state::asyncFamily<AllVendor, QString>(
        [](state::Ref& ref, const QString& id) { return ref.watch(servicePannelProvider)->getOneVendor(id); },
        {false, "getOneVendorProvider"});

}  // namespace vantel

// Changes carry the member's active role as their "requestLogId" when no
// institute id is stored.
VANTEL_REGISTER(member_shell)
{
    vantel::setActiveRoleSource([](vantel::state::Scope& scope) { return vantel::heldActiveRole(scope); });
}
