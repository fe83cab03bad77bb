#include "core/json/json.h"
#include "core/records/record.h"

#include <QtTest>

#include <functional>

using namespace vantel;
using namespace Qt::StringLiterals;

namespace {

struct Person {
    VANTEL_RECORD(Person,
        (QString, id, "_id", required)
        (QString, name, "name")
        (std::optional<QString>, photo, "photo")
        (qint64, phone, "phone"));
};

struct Numbers {
    VANTEL_RECORD(Numbers,
        (int, count, "count")
        (qint64, phone, "phone")
        (double, fine, "fine")
        (std::optional<qint64>, limit, "limit")
        (bool, active, "active"));
};

struct Event {
    VANTEL_RECORD(Event,
        (QString, id, "_id", required)
        (QDateTime, at, "at", required)
        (std::optional<QDateTime>, until, "until"));
};

struct Group {
    VANTEL_RECORD(Group,
        (QString, id, "_id", required)
        (QString, status, "status", "Not Active")
        (QStringList, tags, "tags")
        (std::optional<Person>, lead, "lead")
        (std::vector<Person>, members, "members")
        (boost::json::object, master, "master")
        (boost::json::value, extra, "extra")
        (Boxed<Group>, parent, "parent"));
};

struct Outcome {
    QString text;     // text form of what was read
    QString written;  // the writer's JSON text
    bool roundTrips = false;
};

template <class T>
Outcome readRecord(const boost::json::value& v)
{
    const T r = fromJson<T>(v);
    const boost::json::value w = toJson(r);
    return {r.toString(), QString::fromStdString(json::serialize(w)), fromJson<T>(w) == r};
}

template <class T>
Outcome readList(std::vector<T> list)
{
    QStringList texts;
    for (const T& r : list)
        texts << r.toString();
    const boost::json::value w = toJson(list);
    return {texts.join(u" | "), QString::fromStdString(json::serialize(w)),
            fromJsonList<T>(w) == list};
}

const QHash<QString, std::function<Outcome(const boost::json::value&)>>& readers()
{
    static const QHash<QString, std::function<Outcome(const boost::json::value&)>> map{
        {u"Person"_s, readRecord<Person>},
        {u"Numbers"_s, readRecord<Numbers>},
        {u"Event"_s, readRecord<Event>},
        {u"Group"_s, readRecord<Group>},
        {u"list"_s, [](const boost::json::value& v) { return readList(fromJsonList<Person>(v)); }},
        {u"answer"_s,
         [](const boost::json::value& v) { return readList(listOf<Person>(v, "books")); }},
    };
    return map;
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void freeJsonLeavesTheAnswer();
};

// Each row reads `json` as `kind`. `expected` is either the text form of the
// record or "error: " and the exact failure message. Every successful read is
// also written back, compared with `written` when given, and read again.
void TestRecords::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("written");

    const QString minimalPerson = u"Person(id: p1, name: , photo: null, phone: 0)"_s;
    const QString minimalPersonJson = uR"({"_id":"p1","name":"","photo":null,"phone":0})"_s;

    // Text members under each rule: present, missing, null, wrong type.
    QTest::newRow("all present") << "Person"
        << R"({"_id":"p1","name":"Asha","photo":"a.png","phone":9876543210})"
        << "Person(id: p1, name: Asha, photo: a.png, phone: 9876543210)"
        << R"({"_id":"p1","name":"Asha","photo":"a.png","phone":9876543210})";
    QTest::newRow("optional ones missing") << "Person" << R"({"_id":"p1"})" << minimalPerson
                                           << minimalPersonJson;
    QTest::newRow("optional ones null") << "Person"
        << R"({"_id":"p1","name":null,"photo":null,"phone":null})" << minimalPerson
        << minimalPersonJson;
    QTest::newRow("writer keeps declaration order") << "Person"
        << R"({"phone":5,"unknown":1,"_id":"p1"})"
        << "Person(id: p1, name: , photo: null, phone: 5)"
        << R"({"_id":"p1","name":"","photo":null,"phone":5})";
    QTest::newRow("non-ASCII text") << "Person" << R"({"_id":"\u0905\u0936","name":"श्री \"x\""})"
        << "Person(id: अश, name: श्री \"x\", photo: null, phone: 0)" << "";
    QTest::newRow("required missing") << "Person" << "{}"
        << R"(error: Person: member "_id" is missing)" << "";
    QTest::newRow("required null") << "Person" << R"({"_id":null})"
        << R"(error: Person: member "_id" is null)" << "";
    QTest::newRow("required wrong type") << "Person" << R"({"_id":7})"
        << R"(error: Person: member "_id" has the wrong type (expected string, got number))" << "";
    QTest::newRow("defaulted wrong type") << "Person" << R"({"_id":"p1","name":["x"]})"
        << R"(error: Person: member "name" has the wrong type (expected string, got array))" << "";
    QTest::newRow("optional wrong type") << "Person" << R"({"_id":"p1","photo":false})"
        << R"(error: Person: member "photo" has the wrong type (expected string, got boolean))" << "";
    QTest::newRow("number as text") << "Person" << R"({"_id":"p1","phone":"9876543210"})"
        << R"(error: Person: member "phone" has the wrong type (expected number, got string))" << "";
    QTest::newRow("not an object") << "Person" << "[]"
        << "error: Person: expected an object, got array" << "";

    // Numbers: any JSON number, whole numbers truncated toward zero.
    QTest::newRow("truncation") << "Numbers"
        << R"({"count":42.9,"phone":-42.9,"fine":5,"limit":1e3,"active":true})"
        << "Numbers(count: 42, phone: -42, fine: 5, limit: 1000, active: true)"
        << R"({"count":42,"phone":-42,"fine":5E0,"limit":1000,"active":true})";
    QTest::newRow("numbers missing") << "Numbers" << "{}"
        << "Numbers(count: 0, phone: 0, fine: 0, limit: null, active: false)"
        << R"({"count":0,"phone":0,"fine":0E0,"limit":null,"active":false})";
    QTest::newRow("phone number beyond 32 bits") << "Numbers" << R"({"phone":9876543210.0})"
        << "Numbers(count: 0, phone: 9876543210, fine: 0, limit: null, active: false)" << "";
    QTest::newRow("real number kept") << "Numbers" << R"({"fine":12.75,"limit":-0.5})"
        << "Numbers(count: 0, phone: 0, fine: 12.75, limit: 0, active: false)" << "";
    QTest::newRow("int beyond 32 bits") << "Numbers" << R"({"count":9876543210})"
        << R"(error: Numbers: member "count" is out of range (9876543210))" << "";
    QTest::newRow("beyond 64 bits") << "Numbers" << R"({"phone":18446744073709551615})"
        << R"(error: Numbers: member "phone" is out of range (18446744073709551615))" << "";
    QTest::newRow("huge real") << "Numbers" << R"({"limit":1e30})"
        << R"(error: Numbers: member "limit" is out of range (1E30))" << "";
    QTest::newRow("boolean as number") << "Numbers" << R"({"active":1})"
        << R"(error: Numbers: member "active" has the wrong type (expected boolean, got number))" << "";

    // Dates: a zone gives UTC, no zone gives local time.
    QTest::newRow("date Z") << "Event" << R"({"_id":"e","at":"2024-01-05T10:20:30.123Z"})"
        << "Event(id: e, at: 2024-01-05T10:20:30.123Z, until: null)"
        << R"({"_id":"e","at":"2024-01-05T10:20:30.123Z","until":null})";
    QTest::newRow("date offset") << "Event"
        << R"({"_id":"e","at":"2024-01-05T10:20:30+05:30","until":"2024-03-01T00:10:00.9876-0130"})"
        << "Event(id: e, at: 2024-01-05T04:50:30.000Z, until: 2024-03-01T01:40:00.987Z)" << "";
    QTest::newRow("date across a day") << "Event" << R"({"_id":"e","at":"2024-03-01 02:00+0530"})"
        << "Event(id: e, at: 2024-02-29T20:30:00.000Z, until: null)" << "";
    QTest::newRow("date local") << "Event" << R"({"_id":"e","at":"2024-01-05T10:20:30"})"
        << "Event(id: e, at: 2024-01-05T10:20:30.000, until: null)"
        << R"({"_id":"e","at":"2024-01-05T10:20:30.000","until":null})";
    QTest::newRow("date only") << "Event" << R"({"_id":"e","at":"2024-01-05"})"
        << "Event(id: e, at: 2024-01-05T00:00:00.000, until: null)" << "";
    QTest::newRow("date not a date") << "Event" << R"({"_id":"e","at":"yesterday"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("yesterday"))" << "";
    QTest::newRow("date impossible") << "Event" << R"({"_id":"e","at":"2024-02-30T10:00:00Z"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("2024-02-30T10:00:00Z"))" << "";
    QTest::newRow("date trailing text") << "Event" << R"({"_id":"e","at":"2024-01-05T10:00Zx"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("2024-01-05T10:00Zx"))" << "";
    // Only what the writer can write back is read: UTC years 1 to 9999.
    QTest::newRow("date at the first year") << "Event" << R"({"_id":"e","at":"0001-01-01T01:00:00+01:00"})"
        << "Event(id: e, at: 0001-01-01T00:00:00.000Z, until: null)"
        << R"({"_id":"e","at":"0001-01-01T00:00:00.000Z","until":null})";
    QTest::newRow("date at the last year") << "Event" << R"({"_id":"e","at":"9999-12-31T22:00:00-01:00"})"
        << "Event(id: e, at: 9999-12-31T23:00:00.000Z, until: null)"
        << R"({"_id":"e","at":"9999-12-31T23:00:00.000Z","until":null})";
    QTest::newRow("date before the first year in UTC") << "Event" << R"({"_id":"e","at":"0001-01-01T00:30:00+01:00"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("0001-01-01T00:30:00+01:00"))" << "";
    QTest::newRow("date after the last year in UTC") << "Event" << R"({"_id":"e","at":"9999-12-31T23:30:00-01:00"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("9999-12-31T23:30:00-01:00"))" << "";
    // An offset that carries the time out of the years ISO text can write.
    QTest::newRow("date offset past year 9999") << "Event" << R"({"_id":"e","at":"9999-12-31T23:59:59-05:00"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("9999-12-31T23:59:59-05:00"))" << "";
    QTest::newRow("date offset before year 1") << "Event" << R"({"_id":"e","at":"0001-01-01 00:00+0530"})"
        << R"(error: Event: member "at" is not an ISO-8601 date-time ("0001-01-01 00:00+0530"))" << "";
    QTest::newRow("date missing") << "Event" << R"({"_id":"e"})"
        << R"(error: Event: member "at" is missing)" << "";
    QTest::newRow("date as number") << "Event" << R"({"_id":"e","at":1704450000})"
        << R"(error: Event: member "at" has the wrong type (expected date-time text, got number))" << "";

    // Nested records, lists, free JSON, a declared default and a record of its own kind.
    QTest::newRow("group minimal") << "Group" << R"({"_id":"g"})"
        << "Group(id: g, status: Not Active, tags: [], lead: null, members: [], master: {}, "
           "extra: null, parent: null)"
        << R"({"_id":"g","status":"Not Active","tags":[],"lead":null,"members":[],"master":{},"extra":null,"parent":null})";
    QTest::newRow("group full") << "Group"
        << R"({"_id":"g","status":"Active","tags":["a","b"],"lead":{"_id":"p"},)"
           R"("members":[{"_id":"p1","phone":12.7}],"master":{"k":[1,2]},"extra":[true],)"
           R"("parent":{"_id":"root","tags":null,"status":null}})"
        << "Group(id: g, status: Active, tags: [a, b], lead: Person(id: p, name: , photo: null, "
           "phone: 0), members: [Person(id: p1, name: , photo: null, phone: 12)], master: "
           "{\"k\":[1,2]}, extra: [true], parent: Group(id: root, status: Not Active, tags: [], "
           "lead: null, members: [], master: {}, extra: null, parent: null))"
        << R"({"_id":"g","status":"Active","tags":["a","b"],"lead":{"_id":"p","name":"","photo":null,"phone":0},)"
           R"("members":[{"_id":"p1","name":"","photo":null,"phone":12}],"master":{"k":[1,2]},"extra":[true],)"
           R"("parent":{"_id":"root","status":"Not Active","tags":[],"lead":null,"members":[],"master":{},"extra":null,"parent":null}})";
    QTest::newRow("nested record fails") << "Group" << R"({"_id":"g","lead":{"name":"x"}})"
        << R"(error: Group: member "lead": Person: member "_id" is missing)" << "";
    QTest::newRow("nested deeper fails") << "Group"
        << R"({"_id":"g","parent":{"_id":"r","parent":{"_id":"s","members":[{"_id":1}]}}})"
        << R"(error: Group: member "parent": Group: member "parent": Group: member "members" element 0: Person: member "_id" has the wrong type (expected string, got number))"
        << "";
    QTest::newRow("list element fails") << "Group" << R"({"_id":"g","members":[{"_id":"a"},{}]})"
        << R"(error: Group: member "members" element 1: Person: member "_id" is missing)" << "";
    QTest::newRow("list element not an object") << "Group"
        << R"({"_id":"g","members":[{"_id":"a"},"b"]})"
        << R"(error: Group: member "members" element 1 has the wrong type (expected object, got string))" << "";
    QTest::newRow("text list with null") << "Group" << R"({"_id":"g","tags":["a",null]})"
        << R"(error: Group: member "tags" element 1 has the wrong type (expected string, got null))" << "";
    QTest::newRow("list not a list") << "Group" << R"({"_id":"g","tags":"a"})"
        << R"(error: Group: member "tags" has the wrong type (expected array, got string))" << "";
    QTest::newRow("map not a map") << "Group" << R"({"_id":"g","master":[1]})"
        << R"(error: Group: member "master" has the wrong type (expected object, got array))" << "";

    // Lists of records at the top and under a named member of an answer.
    QTest::newRow("list") << "list" << R"([{"_id":"a"},{"_id":"b","phone":3}])"
        << "Person(id: a, name: , photo: null, phone: 0) | Person(id: b, name: , photo: null, phone: 3)"
        << R"([{"_id":"a","name":"","photo":null,"phone":0},{"_id":"b","name":"","photo":null,"phone":3}])";
    QTest::newRow("list element missing id") << "list" << R"([{"_id":"a"},{"name":"b"}])"
        << R"(error: Person list element 1: Person: member "_id" is missing)" << "";
    QTest::newRow("answer") << "answer" << R"({"count":1,"books":[{"_id":"a"}]})"
        << "Person(id: a, name: , photo: null, phone: 0)" << "";
    QTest::newRow("answer empty") << "answer" << R"({"books":[]})" << "" << "[]";
    QTest::newRow("answer without list") << "answer" << R"({"count":0})"
        << R"(error: answer: member "books" is missing)" << "";
    QTest::newRow("answer with null list") << "answer" << R"({"books":null})"
        << R"(error: answer: member "books" has the wrong type (expected array, got null))" << "";
    QTest::newRow("answer bad element") << "answer" << R"({"books":[{"_id":"a"},5]})"
        << R"(error: answer: member "books" element 1 has the wrong type (expected object, got number))" << "";
}

void TestRecords::read()
{
    QFETCH(QString, kind);
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QFETCH(QString, written);

    const boost::json::value input = json::parse(json.toUtf8());
    Outcome outcome;
    try {
        outcome = readers().value(kind)(input);
    } catch (const RecordError& e) {
        QCOMPARE(u"error: "_s + QString::fromUtf8(e.what()), expected);
        return;
    }
    QCOMPARE(outcome.text, expected);
    if (!written.isEmpty())
        QCOMPARE(outcome.written, written);
    QVERIFY2(outcome.roundTrips, "reading the written JSON gives a different record");
}

// A large answer may be parsed into an arena; records copy what they carry, so
// that a kept record does not keep the whole answer's memory.
void TestRecords::freeJsonLeavesTheAnswer()
{
    const boost::json::storage_ptr arena =
        boost::json::make_shared_resource<boost::json::monotonic_resource>();
    const boost::json::value answer =
        boost::json::parse(R"({"_id":"g","master":{"k":"v"},"extra":["x"]})", arena);
    const Group g = fromJson<Group>(answer);
    QVERIFY(g.master.storage().get() != arena.get());
    QVERIFY(g.extra.storage().get() != arena.get());
    QCOMPARE(json::serialize(g.extra), std::string(R"(["x"])"));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
