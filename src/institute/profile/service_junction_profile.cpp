#include "institute/profile/service_junction_profile.h"

#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

namespace {

const QString notApproved = u"Institute is Not Approved, you will not follow"_s;

QCoro::Task<bool> follow(ClientPtr client, QString path, QString followId)
{
    const std::optional<bool> ok = co_await changeReading<bool>(
        client, "PATCH", path, bj::object{{"followId", json::fromQString(followId)}}, {},
        [](const bj::value& answer) { return json::stringOf(answer, "message") != notApproved; });
    co_return ok.value_or(false);
}

}  // namespace

ServiceJunctionProfile::ServiceJunctionProfile(ClientPtr v1, ClientPtr v2, QString ownId)
    : m_v1(std::move(v1)), m_v2(std::move(v2)), m_ownId(std::move(ownId))
{
}

QCoro::Task<QStringList> ServiceJunctionProfile::getInsFollowingArrayId()
{
    return net_detail::readDecoded<QStringList>(
        m_v1, HttpRequest("GET", u"ins/"_s + seg(m_ownId) + u"/all-two-array"_s), [](const bj::value& answer) {
            const bj::value* institute = net_detail::memberOf(answer, "institute");
            const bj::value* following = institute ? net_detail::memberOf(*institute, "following") : nullptr;
            if (!following)
                throw RecordError("answer: member \"institute\".\"following\" is missing");
            QStringList ids;
            try {
                JsonCodec<QStringList>::read(*following, ids);
            } catch (const records::ValueFault& f) {
                throw RecordError("answer: member \"following\"" + f.text);
            }
            return ids;
        });
}

// The follow path ends with "/" and the unfollow path does not: the service
// answers them so.
QCoro::Task<bool> ServiceJunctionProfile::addInstituteFollowing(QString followId)
{
    return follow(m_v1, u"ins/follow/"_s, std::move(followId));
}

QCoro::Task<bool> ServiceJunctionProfile::removeInstituteFollowing(QString followId)
{
    return follow(m_v1, u"ins/unfollow"_s, std::move(followId));
}

const state::Provider<std::shared_ptr<AbJunctionProfile>> serviceJunctionOwnProfileProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbJunctionProfile> {
        const QString institute = LocalStorageService::insIdGet();
        return std::make_shared<ServiceJunctionProfile>(ref.watch(apiClientProvider), ref.watch(apiClientV2Provider),
                                                        institute.isEmpty() ? LocalStorageService::eventIdGet()
                                                                            : institute);
    },
    {false, "serviceJunctionOwnProfileProvider"});

}  // namespace vantel
