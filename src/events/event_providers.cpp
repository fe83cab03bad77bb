#include "events/event_providers.h"

#include "forms/service/service_form.h"

namespace vantel {

const state::Family<state::AsyncHolderPtr<OneEventModel>, QString> getOneEventDetailProvider =
    state::asyncFamily<OneEventModel, QString>(
        [](state::Ref& ref, const QString& id) { return ref.watch(serviceAllEventProvider)->oneAllEvents(id); },
        {false, "getOneEventDetailProvider"});

const state::Family<state::AsyncHolderPtr<OneSideEventModel>, QString> getoneSideEventstDetailProvider =
    state::asyncFamily<OneSideEventModel, QString>(
        [](state::Ref& ref, const QString& id) { return ref.watch(serviceAllEventProvider)->oneSideEvents(id); },
        {false, "getoneSideEventstDetailProvider"});

std::string EventParticipantsKey::cacheKey() const
{
    const std::string id = eventId.toStdString();
    const std::string kind = type.toStdString();
    return std::to_string(id.size()) + ':' + id + std::to_string(kind.size()) + ':' + kind
           + (search ? '=' + search->toStdString() : std::string("-"));
}

const state::Family<MasterPaginationPtr<EventParticipents>, EventParticipantsKey> getEventParticipantsProvider(
    [](state::Ref& ref, const EventParticipantsKey& key) {
        auto service = ref.watch(serviceAllEventProvider);
        return std::make_shared<MasterPagination<EventParticipents>>(
            [service, key](int page) { return service->getEventParticipants(key.eventId, key.type, page, key.search); });
    },
    {false, "getEventParticipantsProvider"});

const state::Family<state::AsyncHolderPtr<std::vector<boost::json::object>>, QString>
    getDynamicEventTypeUserAppProvider = state::asyncFamily<std::vector<boost::json::object>, QString>(
        [](state::Ref& ref, const QString& applicationId) -> QCoro::Task<std::vector<boost::json::object>> {
            std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            OtherRegistrationForm form = co_await service->getOtherRegistration(applicationId);
            co_return std::move(form.types);
        },
        {false, "getDynamicEventTypeUserAppProvider"});

}  // namespace vantel
