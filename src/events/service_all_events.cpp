#include "events/service_all_events.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace {
// A one-record answer: the member must be there and be an object.
template <class R>
QCoro::Task<R> readRequired(ClientPtr client, QString path)
{
    return net_detail::readDecoded<R>(std::move(client), HttpRequest("GET", std::move(path)),
                                      [](const boost::json::value& answer) -> R {
                                          const boost::json::value* one = net_detail::memberOf(answer, "one");
                                          if (!one || !one->is_object())
                                              throw RecordError(std::string(R::vantelRecordName)
                                                                + ": member \"one\" is not an object");
                                          return fromJson<R>(*one);
                                      });
}
}  // namespace

ServiceAllEvents::ServiceAllEvents(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<OneEventModel> ServiceAllEvents::oneAllEvents(QString eventId)
{
    return readRequired<OneEventModel>(m_c.v2, u"event/dashboard/"_s + seg(eventId) + u"/one/main/event"_s);
}

QCoro::Task<OneSideEventModel> ServiceAllEvents::oneSideEvents(QString sideEventId)
{
    return readRequired<OneSideEventModel>(m_c.v2, u"event/dashboard/"_s + seg(sideEventId) + u"/one/side/event"_s);
}

QCoro::Task<std::vector<EventParticipents>> ServiceAllEvents::getEventParticipants(QString eventId, QString type,
                                                                                   int page,
                                                                                   std::optional<QString> search)
{
    Query query;
    if (page == -1) {
        query = {{u"page"_s, u"1"_s}, {u"limit"_s, u"20000"_s}};
    } else {
        query = {{u"page"_s, QString::number(page)}, {u"limit"_s, u"20"_s}};
        if (search && !search->isEmpty())
            query.append({u"search"_s, *search});
    }
    query.append({u"type"_s, type});
    return readPage<EventParticipents>(m_c.v2, u"event/dashboard/"_s + seg(eventId) + u"/all/forms/student/outside"_s,
                                       std::move(query), "review");
}

const state::Provider<std::shared_ptr<AbAllEvents>> serviceAllEventProvider =
    serviceProvider<ServiceAllEvents, AbAllEvents>("serviceAllEventProvider");

}  // namespace vantel
