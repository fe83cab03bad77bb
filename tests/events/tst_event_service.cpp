// The event reads against the stand-in service: the paths (ids one encoded
// segment each), the participants' query, what the records read (an
// institute sent as a bare id, a null flag) and which answers fail; the
// event types of an other-registration form through their provider.

#include "forms/form_test_support.h"
#include "support/net/net_fixture.h"

#include "core/storage/record_database.h"
#include "core/net/error_text.h"
#include "events/event_providers.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

QString failureText(const std::optional<RequestFailure>& f, const QString& other)
{
    if (f)
        return u"fails: "_s + f->message.value_or(QString()) + u' ' + getErrorMessage(std::make_exception_ptr(*f));
    return u"fails: "_s + other;
}

}  // namespace

class TestEventService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DatabaseConfig::resetForTests(); }
    void cleanup() { DatabaseConfig::resetForTests(); }

    void reads_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("answerFile");  // empty: a 500 answer
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("result");      // "fails: ..." for a failure

        QTest::newRow("event, institute as an id, null flag")
            << u"event"_s << u"events/one_event.json"_s << u"/api/v2/event/dashboard/ev%2F1/one/main/event"_s
            << u"ev1|TechFest 2026 Registration|ins7|false|2|2026-12-20T04:30:00.000Z|none"_s;
        QTest::newRow("side event, institute as a record")
            << u"side"_s << u"events/one_side_event.json"_s << u"/api/v2/event/dashboard/ev%2F1/one/side/event"_s
            << u"se1|Robotics Workshop|ins7|City College|none"_s;
        QTest::newRow("event answer without its record")
            << u"event"_s << u"other_registration_apply.json"_s << u"*"_s << u"fails: one"_s;
        QTest::newRow("participants page 2 with a search")
            << u"participants"_s << u"events/participants.json"_s
            << u"/api/v2/event/dashboard/ev%2F1/all/forms/student/outside?page=2&limit=20&search=a%20b&type=Other"_s
            << u"p1:Asha Rao:YES,p2:Ravi K:"_s;
        QTest::newRow("all participants at once")
            << u"everyone"_s << u"events/participants.json"_s
            << u"/api/v2/event/dashboard/ev%2F1/all/forms/student/outside?page=1&limit=20000&type=Attending"_s
            << u"p1:Asha Rao:YES,p2:Ravi K:"_s;
        QTest::newRow("participant answer without its list")
            << u"participants"_s << u"events/one_event.json"_s << u"*"_s << u"fails: review"_s;
        QTest::newRow("service error") << u"event"_s << QString() << u"*"_s << u"fails: "_s;
    }
    void reads()
    {
        QFETCH(QString, call);
        QFETCH(QString, answerFile);
        QFETCH(QString, target);
        QFETCH(QString, result);
        NetFixture f;
        f.service.on("GET", u"*"_s,
                     answerFile.isEmpty() ? Reply::json(500, bj::object{{"message", "down"}})
                                          : Reply::json(200, formFixture(answerFile)));
        const auto service = f.scope->read(serviceAllEventProvider);
        const QString id = u"ev/1"_s;
        QString got;
        auto date = [](const std::optional<QDateTime>& d) {
            return d ? d->toUTC().toString(Qt::ISODateWithMs) : u"none"_s;
        };
        if (call == u"event") {
            const auto r = await(service->oneAllEvents(id));
            got = r.ok ? QStringList{r.value->id, r.value->eventTitle, r.value->instituteId(),
                                     r.value->formFillFlow ? u"true"_s : u"false"_s,
                                     QString::number(r.value->sideEvent.size()), date(r.value->eventStartDate),
                                     date(r.value->eventEndDate)}
                             .join(u'|')
                       : failureText(r.failure, r.other);
        } else if (call == u"side") {
            const auto r = await(service->oneSideEvents(id));
            got = r.ok ? QStringList{r.value->id, r.value->sideEventTitle, r.value->instituteId(),
                                     r.value->institute->insName, date(r.value->sideEventStartDate)}
                             .join(u'|')
                       : failureText(r.failure, r.other);
        } else {
            const bool everyone = call == u"everyone";
            const auto r = await(service->getEventParticipants(id, everyone ? u"Attending"_s : u"Other"_s,
                                                               everyone ? -1 : 2, u"a b"_s));
            QStringList rows;
            if (r.ok)
                for (const EventParticipents& p : *r.value)
                    rows << p.id + u':' + p.user.userLegalName + u':' + p.isMailSent;
            got = r.ok ? rows.join(u',') : failureText(r.failure, r.other);
        }
        if (result.startsWith(u"fails: "))
            QVERIFY2(got.startsWith(u"fails: ") && got.contains(result.mid(7)), qPrintable(got));
        else
            QCOMPARE(got, result);
        if (target != u"*")
            QCOMPARE(QString::fromLatin1(f.service.requests().first().target), target);
    }

    // Invalidating the family reloads every participant list.
    void participantListsReloadTogether()
    {
        NetFixture f;
        f.service.on("GET", u"*"_s, Reply::json(200, formFixture(u"events/participants.json"_s)));
        QObject owner;
        const auto a = f.scope->watch(getEventParticipantsProvider(EventParticipantsKey{u"e1"_s, u"Other"_s, {}}), &owner);
        const auto b = f.scope->watch(getEventParticipantsProvider(EventParticipantsKey{u"e2"_s, u"Other"_s, u"x"_s}), &owner);
        QTRY_COMPARE(f.service.requests().size(), 2);
        f.scope->invalidate(getEventParticipantsProvider);
        QTRY_COMPARE(f.service.requests().size(), 4);
    }

    void eventTypesOfAForm()
    {
        NetFixture f;
        f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/query/collection"_s,
                     Reply::json(200, formFixture(u"other_registration.json"_s)));
        QObject owner;
        const auto holder = f.scope->watch(getDynamicEventTypeUserAppProvider(u"app1"_s), &owner);
        QVERIFY(waitForValue(holder, 10000));
        QVERIFY2(holder->state().data, qPrintable(holder->state().error));
        QStringList values;
        for (const bj::object& t : *holder->state().data)
            values << json::toQString(t.at("value").as_string());
        QCOMPARE(values, (QStringList{u"Presenter"_s, u"Listener"_s}));
        QCOMPARE(f.service.requests().first().query.value(0).second, u"app1"_s);
    }
};

QTEST_MAIN(TestEventService)
#include "tst_event_service.moc"
