// The three API clients and their pipeline, against the stand-in service over
// real HTTP on 127.0.0.1.

#include "support/net/net_fixture.h"

#include "core/app/restart.h"
#include "core/net/service_helpers.h"
#include "core/net/token_refresh.h"
#include "member/shell/service_pannel.h"

#include <QPushButton>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QWidget>

#include <zlib.h>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

struct Book {
    VANTEL_RECORD(Book,
        (QString, id, "_id", required)
        (QString, title, "title"));
};

Reply jsonReply(int status, bj::value body) { return Reply::json(status, body); }

Reply numbered(int status, int n) { return Reply::json(status, {{"n", n}}); }

std::optional<QString> header(const RecordedRequest& r, const QByteArray& name)
{
    if (!r.headers.contains(name))
        return std::nullopt;
    return QString::fromUtf8(r.headers.value(name));
}

QList<QWidget*> sessionDialogs(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* d : window->findChildren<QWidget*>(u"SessionExpiredDialog"_s))
        if (d->isVisible())
            out << d;
    return out;
}

enum RoleState { RoleNotHeld, RoleLoaded, RoleWithoutActive, RoleReloading };
enum BodyKind { NoBody, ObjectWithLogId, ArrayBody, Multipart };

}  // namespace

Q_DECLARE_METATYPE(std::optional<QString>)

class TstHttpPipeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void authorizationFromStoredToken_data();
    void authorizationFromStoredToken();
    void requestLogId_data();
    void requestLogId();
    void retryRule_data();
    void retryRule();
    void retryReadsTokenAfreshAndRebuildsMultipart();
    void retryWaitsAreNeverShort();
    void successStatusRange_data();
    void successStatusRange();
    void redirects_data();
    void redirects();
    void sendCounts_data();
    void sendCounts();
    void compressedAnswers_data();
    void compressedAnswers();
    void pathSegments_data();
    void pathSegments();
    void faults_data();
    void faults();
    void pathAndQueryEncoding();
    void recordsFromEncryptedAnswer();
    void encryptedAnswers_data();
    void encryptedAnswers();
    void tenUnauthorizedAnswersShowOneSessionDialog();
    void forbiddenAnswersStartOneRefreshPerContainer();
    void dashRole_data();
    void dashRole();
    void largePlainAnswer();
    void requestLogHidesSecrets();
};

void TstHttpPipeline::authorizationFromStoredToken_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<QString>>("sent");
    QTest::newRow("bare token") << u"abc"_s << std::optional(u"Bearer abc"_s);
    QTest::newRow("already prefixed") << u"Bearer abc"_s << std::optional(u"Bearer abc"_s);
    QTest::newRow("doubled prefix, any blanks") << u"Bearer \t Bearer   abc"_s << std::optional(u"Bearer abc"_s);
    QTest::newRow("surrounding blanks") << u"  abc \n"_s << std::optional(u"Bearer abc"_s);
    QTest::newRow("empty") << QString() << std::optional<QString>();
    QTest::newRow("blank") << u"  \t "_s << std::optional<QString>();
    QTest::newRow("line break cannot add a header") << u"abc\r\nX-Evil: 1"_s << std::optional(u"Bearer abcX-Evil: 1"_s);
}

void TstHttpPipeline::authorizationFromStoredToken()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<QString>, sent);
    NetFixture f;
    f.setToken(stored);
    f.service.on("GET", u"api/v1/ping"_s, jsonReply(200, {{"ok", true}}));

    QVERIFY(await(f.v1()->get(u"ping"_s)).ok);
    const RecordedRequest r = f.service.requests().constLast();
    QCOMPARE(header(r, "authorization"), sent);
    QVERIFY(!r.headers.contains("x-evil"));
    QCOMPARE(header(r, "access-control-allow-origin"), std::optional(u"*"_s));
    QCOMPARE(header(r, "access-control-allow-methods"), std::optional(u"GET,PUT,PATCH,POST,DELETE"_s));
    QCOMPARE(header(r, "access-control-allow-headers"),
             std::optional(u"Origin, X-Requested-With, Content-Type, Accept"_s));
}

void TstHttpPipeline::requestLogId_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("insId");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<int>("role");
    QTest::addColumn<std::optional<QString>>("logId");  // nothing: no requestLogId

    QTest::newRow("POST without body, institute") << "POST"_ba << int(NoBody) << u"ins-1"_s << QString()
                                                  << int(RoleNotHeld) << std::optional(u"ins-1"_s);
    QTest::newRow("caller's requestLogId overwritten") << "PATCH"_ba << int(ObjectWithLogId) << u"ins-1"_s
                                                       << QString() << int(RoleNotHeld) << std::optional(u"ins-1"_s);
    QTest::newRow("DELETE with body") << "DELETE"_ba << int(ObjectWithLogId) << u"ins-1"_s << QString()
                                      << int(RoleNotHeld) << std::optional(u"ins-1"_s);
    QTest::newRow("multipart without it") << "PATCH"_ba << int(Multipart) << u"ins-1"_s << QString()
                                          << int(RoleNotHeld) << std::optional<QString>();
    QTest::newRow("list body left alone") << "POST"_ba << int(ArrayBody) << u"ins-1"_s << QString()
                                          << int(RoleNotHeld) << std::optional<QString>();
    QTest::newRow("GET never") << "GET"_ba << int(NoBody) << u"ins-1"_s << QString() << int(RoleNotHeld)
                               << std::optional<QString>();
    QTest::newRow("member, role not held") << "POST"_ba << int(NoBody) << QString() << u"user-1"_s
                                           << int(RoleNotHeld) << std::optional(u"user-1"_s);
    QTest::newRow("member, role loaded") << "POST"_ba << int(NoBody) << QString() << u"user-1"_s << int(RoleLoaded)
                                         << std::optional(u"staff-7"_s);
    QTest::newRow("member, role reloading keeps it") << "POST"_ba << int(NoBody) << QString() << u"user-1"_s
                                                     << int(RoleReloading) << std::optional(u"staff-7"_s);
    QTest::newRow("member, role without activeRole") << "POST"_ba << int(NoBody) << QString() << u"user-1"_s
                                                     << int(RoleWithoutActive) << std::optional(u"user-1"_s);
    QTest::newRow("institute wins over role") << "POST"_ba << int(NoBody) << u"ins-1"_s << u"user-1"_s
                                              << int(RoleLoaded) << std::optional(u"ins-1"_s);
    QTest::newRow("no ids") << "POST"_ba << int(NoBody) << QString() << QString() << int(RoleNotHeld)
                            << std::optional<QString>();
}

void TstHttpPipeline::requestLogId()
{
    QFETCH(QByteArray, method);
    QFETCH(int, body);
    QFETCH(QString, insId);
    QFETCH(QString, userId);
    QFETCH(int, role);
    QFETCH(std::optional<QString>, logId);

    NetFixture f;
    // Both ids at once only come from older stores; the setters clear each other.
    LocalStorageService::stringSet(u"InsId"_s, insId);
    LocalStorageService::stringSet(u"username"_s, userId);
    f.service.on(method, u"api/v1/thing"_s, jsonReply(200, {{"ok", true}}));

    QObject page;
    if (role != RoleNotHeld) {
        bj::object roleJson{{"member", "Staff"}};
        if (role != RoleWithoutActive)
            roleJson["activeRole"] = "staff-7";
        Reply first = jsonReply(200, {{"active", true}, {"role", roleJson}});
        Reply second = jsonReply(200, {{"active", true}, {"role", {{"activeRole", "staff-8"}}}});
        second.delayMs = 3000;
        f.service.queue("GET", u"api/v2/extra/*/active/member/role"_s, {first, second});
        auto holder = f.scope->watch(getDashRoleProvider, &page);
        QVERIFY(QTest::qWaitFor([&] { return holder->state().kind == state::AsyncValue<std::optional<Role>>::Kind::Data; }));
        if (role == RoleReloading) {
            f.scope->invalidate(getDashRoleProvider);
            QVERIFY(f.scope->read(getDashRoleProvider)->state().isRefreshing());
        }
    }

    Body sent;
    if (body == ObjectWithLogId)
        sent = bj::value{{"name", "x"}, {"requestLogId", "caller"}};
    else if (body == ArrayBody)
        sent = bj::value{1, 2};
    else if (body == Multipart)
        sent = MultipartBody{{MultipartPart{u"file"_s, u"a.txt"_s, u"text/plain"_s, "hello", {}}}};
    const auto result = await(f.v1()->send({method, u"thing"_s, {}, sent, {}, 0}));
    QVERIFY(result.ok);

    const RecordedRequest r = f.service.requests().constLast();
    QCOMPARE(r.method, method);
    const bj::object* o = r.body.if_object();
    const bj::value* id = o ? o->if_contains("requestLogId") : nullptr;
    QCOMPARE(id ? std::optional(json::toQString(id->as_string())) : std::nullopt, logId);
    if (body == NoBody && logId)
        QCOMPARE(o->size(), size_t(1));
    if (body == ObjectWithLogId)
        QCOMPARE(json::stringOf(r.body, "name"), u"x"_s);
    if (body == ArrayBody)
        QCOMPARE(r.body, (bj::value{1, 2}));
    if (body == Multipart) {
        QVERIFY(r.multipart);
        QVERIFY(r.part(u"file"_s));
        QCOMPARE(r.part(u"file"_s)->content, "hello"_ba);
        QVERIFY(!r.part(u"requestLogId"_s));
    }
}

void TstHttpPipeline::retryRule_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QList<int>>("statuses");  // answers in order
    QTest::addColumn<int>("finalStatus");      // of the answer or the failure
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("waits");

    QTest::newRow("503 x3 then 200") << "GET"_ba << QList{503, 503, 503, 200} << 200 << true << QList{1, 2, 3};
    QTest::newRow("503 x4 fails with the 4th") << "GET"_ba << QList{503, 503, 503, 503} << 503 << false
                                               << QList{1, 2, 3};
    QTest::newRow("429 then 502 then 200") << "GET"_ba << QList{429, 502, 200} << 200 << true << QList{1, 2};
    QTest::newRow("POST 503 not retried") << "POST"_ba << QList{503, 200} << 503 << false << QList<int>();
    QTest::newRow("GET 404 not retried") << "GET"_ba << QList{404, 200} << 404 << false << QList<int>();
    QTest::newRow("GET 401 not retried") << "GET"_ba << QList{401, 200} << 401 << false << QList<int>();
    QTest::newRow("GET 501 not retried") << "GET"_ba << QList{501, 200} << 501 << false << QList<int>();
}

void TstHttpPipeline::retryRule()
{
    QFETCH(QByteArray, method);
    QFETCH(QList<int>, statuses);
    QFETCH(int, finalStatus);
    QFETCH(bool, ok);
    QFETCH(QList<int>, waits);

    NetFixture f;
    QList<Reply> replies;
    for (int i = 0; i < statuses.size(); ++i)
        replies << numbered(statuses[i], i + 1);
    f.service.queue(method, u"api/v1/flaky"_s, replies);

    const auto result = await(f.v1()->send({method, u"flaky"_s, {}, {}, {}, 0}));
    QCOMPARE(result.ok, ok);
    const HttpResponse& answer = ok ? *result.value : *result.failure->response;
    QCOMPARE(answer.status, finalStatus);
    const int sent = waits.size() + 1;
    QCOMPARE(answer.body.as_object().at("n").as_int64(), qint64(sent));  // the last answer, not the first
    QCOMPARE(f.service.count(method, u"api/v1/flaky"_s), sent);
    QCOMPARE(f.waits->seconds, waits);
    if (!ok)
        QCOMPARE(result.failure->kind, FailureKind::badResponse);
}

void TstHttpPipeline::retryReadsTokenAfreshAndRebuildsMultipart()
{
    NetFixture f;
    f.setToken(u"first"_s);
    f.waits->between = []() -> QCoro::Task<> { co_await LocalStorageService::tokenSet(QString::fromLatin1("second")); };
    f.service.queue("GET", u"api/v1/report"_s, {numbered(503, 1), numbered(200, 2)});

    const MultipartBody form{{MultipartPart{u"file"_s, u"r.csv"_s, u"text/csv"_s, "a,b", {}}}};
    QVERIFY(await(f.v1()->send({"GET", u"report"_s, {}, form, {}, 0})).ok);

    const auto requests = f.service.requests();
    QCOMPARE(int(requests.size()), 2);
    QCOMPARE(header(requests[0], "authorization"), std::optional(u"Bearer first"_s));
    QCOMPARE(header(requests[1], "authorization"), std::optional(u"Bearer second"_s));
    for (const RecordedRequest& r : requests) {
        QVERIFY(r.part(u"file"_s));
        QCOMPARE(r.part(u"file"_s)->content, "a,b"_ba);
    }
}

// The program's own wait (no override): never shorter than asked, though a
// coarse timer may fire up to 5 % early.
void TstHttpPipeline::retryWaitsAreNeverShort()
{
    state::Scope scope;
    const RetryDelay delay = scope.read(retryDelayProvider);
    auto timed = [](RetryDelay delay, std::chrono::milliseconds wait) -> QCoro::Task<qint64> {
        QElapsedTimer clock;
        clock.start();
        co_await delay(wait);
        co_return clock.elapsed();
    };
    QList<std::chrono::milliseconds> waits;
    std::vector<QCoro::Task<qint64>> running;
    for (int i = 0; i < 16; ++i) {
        waits << std::chrono::milliseconds(200 + 53 * i);
        running.push_back(timed(delay, waits.back()));
    }
    for (int i = 0; i < 16; ++i)
        QVERIFY2(QCoro::waitFor(std::move(running[size_t(i)])) >= waits[i].count(), qPrintable(QString::number(i)));
}

void TstHttpPipeline::successStatusRange_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    for (int s : {200, 201, 204, 302, 304, 399})
        QTest::addRow("%d succeeds", s) << s << true;
    for (int s : {400, 418, 500})
        QTest::addRow("%d fails", s) << s << false;
}

void TstHttpPipeline::successStatusRange()
{
    QFETCH(int, status);
    QFETCH(bool, ok);
    NetFixture f;
    f.service.on("POST", u"api/v1/s"_s, jsonReply(status, {{"status", status}}));

    const auto result = await(f.v1()->post(u"s"_s));
    QCOMPARE(result.ok, ok);
    QCOMPARE(ok ? result.value->status : result.failure->status(), status);
    if (!ok)
        QCOMPARE(result.failure->kind, FailureKind::badResponse);
}

void TstHttpPipeline::redirects_data()
{
    QTest::addColumn<int>("target");  // 0 same origin, 1 another port, 2 another host name
    QTest::newRow("same origin: followed, token kept") << 0;
    QTest::newRow("another port: answered unfollowed") << 1;
    QTest::newRow("another host name: answered unfollowed") << 2;
}

// A redirect within the service is followed with the token; one to another
// origin is not followed (the token stays home) and the caller gets the
// redirect answer itself, which counts as success.
void TstHttpPipeline::redirects()
{
    QFETCH(int, target);
    NetFixture f;
    f.setToken(u"abc"_s);
    StandInService other;
    QVERIFY(other.listen());
    other.on("GET", u"*"_s, jsonReply(200, {{"moved", true}}));
    f.service.on("GET", u"api/v1/new"_s, jsonReply(200, {{"moved", true}}));
    const QString location = target == 0 ? f.service.base(u"v1"_s) + u"new"_s
        : target == 1                    ? other.base(u"v1"_s) + u"new"_s
                                         : u"http://localhost:%1/api/v1/new"_s.arg(f.service.port());
    f.service.on("GET", u"api/v1/old"_s, Reply::redirect(location));

    const auto result = await(f.v1()->get(u"old"_s));
    QVERIFY(result.ok);
    if (target == 0) {
        QCOMPARE(result.value->body, (bj::value{{"moved", true}}));
        QCOMPARE(header(f.service.requests().constLast(), "authorization"), std::optional(u"Bearer abc"_s));
        return;
    }
    QCOMPARE(result.value->status, 302);
    QCOMPARE(result.value->location, QUrl(location));
    QCOMPARE(int(other.requests().size()), 0);
    QCOMPARE(f.service.count("GET", u"api/v1/new"_s), 0);
}

void TstHttpPipeline::sendCounts_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("reused");  // the dropped request rides a kept-alive connection
    QTest::addColumn<int>("arrivals");
    for (const bool reused : {false, true}) {
        const char* how = reused ? "reused connection" : "fresh connection";
        // One attempt and three retries, none of them doubled by the network layer.
        QTest::addRow("GET, %s", how) << "GET"_ba << reused << 4;
        for (const QByteArray& m : {"POST"_ba, "PATCH"_ba, "DELETE"_ba})
            QTest::addRow("%s, %s", m.constData(), how) << m << reused << 1;
    }
}

// A connection closed before any answer byte: a change reaches the service
// exactly once, a read at most four times in all.
void TstHttpPipeline::sendCounts()
{
    QFETCH(QByteArray, method);
    QFETCH(bool, reused);
    QFETCH(int, arrivals);
    NetFixture f;
    const QString path = u"api/v1/item"_s;
    const bj::value body = method == "GET" ? bj::value() : bj::value{{"name", "x"}};
    if (reused) {
        f.service.queue(method, path, {jsonReply(200, {{"ok", true}}), Reply::fail(Reply::Drop)});
        QVERIFY(await(f.v1()->send({method, u"item"_s, {}, body, {}, 0})).ok);
    } else {
        f.service.on(method, path, Reply::fail(Reply::Drop));
    }
    const int before = f.service.count(method, path);

    const auto result = await(f.v1()->send({method, u"item"_s, {}, body, {}, 0}));
    QVERIFY(!result.ok);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->kind, FailureKind::connectionError);
    QCOMPARE(f.service.count(method, path) - before, arrivals);
    if (reused)  // the premise: the dropped request came on the first connection
        QCOMPARE(f.service.requests().at(before).connection, f.service.requests().at(0).connection);
}

namespace {
QByteArray gzip(const QByteArray& text)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}
}  // namespace

void TstHttpPipeline::compressedAnswers_data()
{
    QTest::addColumn<int>("fault");  // Reply::Fault
    QTest::addColumn<bool>("cutInStream");  // the gzip stream itself ends early, length matching
    QTest::newRow("whole") << int(Reply::None) << false;
    QTest::newRow("shorter than its Content-Length") << int(Reply::ShortBody) << false;
    QTest::newRow("stream ends early") << int(Reply::None) << true;
}

// A gzip answer cut short fails like a plain one: as a connection failure,
// so a read is tried again.
void TstHttpPipeline::compressedAnswers()
{
    QFETCH(int, fault);
    QFETCH(bool, cutInStream);
    NetFixture f;
    bj::array rows;
    for (int i = 0; i < 3000; ++i)
        rows.push_back(bj::object{{"_id", std::to_string(i)}, {"title", "A title"}});
    Reply r;
    r.body = gzip(json::toBytes(bj::value{{"books", rows}}));
    if (cutInStream)
        r.body.truncate(r.body.size() / 2);
    r.headers = {{"Content-Encoding", "gzip"}};
    r.fault = Reply::Fault(fault);
    f.service.on("GET", u"api/v1/books"_s, r);

    const auto result = await(readPage<Book>(f.v1(), u"books"_s, {}, "books"));
    if (fault == Reply::None && !cutInStream) {
        QVERIFY(result.ok);
        QCOMPARE(result.value->size(), size_t(3000));
        return;
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.failure->kind, FailureKind::connectionError);
    QCOMPARE(f.service.count("GET", u"api/v1/books"_s), 4);
}

void TstHttpPipeline::pathSegments_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"..", ".", "...", "a/../b", "a/b", "a?b#c", "%2F", "50% off", "+ü"})
        QTest::newRow(id) << QString::fromUtf8(id);
}

// Whatever the id, it arrives as one literal segment; "." and "..", which
// Qt's URL layer would drop, are never sent anywhere else.
void TstHttpPipeline::pathSegments()
{
    QFETCH(QString, id);
    NetFixture f;
    f.service.on("GET", u"*"_s, jsonReply(200, {{"ok", true}}));
    f.service.on("DELETE", u"*"_s, jsonReply(200, {{"ok", true}}));
    for (const QByteArray& method : {"GET"_ba, "DELETE"_ba}) {
        const auto result = await(f.v1()->send({method, u"items/"_s + seg(id) + u"/detail"_s, {}, {}, {}, 0}));
        if (id == u"." || id == u"..") {
            QVERIFY(!result.ok);
            QVERIFY(result.failure->causeIsFormatError());
            QCOMPARE(int(f.service.requests().size()), 0);
            continue;
        }
        QVERIFY(result.ok);
        QCOMPARE(f.service.requests().constLast().path, u"api/v1/items/"_s + id + u"/detail"_s);
    }
}

namespace {
enum Fault {
    RefusedConnection,
    DroppedConnection,
    ResetMidBody,
    ShortBody,
    GarbageJson,
    WrongTypeRecord,
    ClosedMidFlight,
};
}

void TstHttpPipeline::faults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attempts");  // requests the service saw; -1 when it cannot see them

    QTest::newRow("connection refused") << int(RefusedConnection) << int(FailureKind::connectionError) << -1;
    QTest::newRow("connection dropped") << int(DroppedConnection) << int(FailureKind::connectionError) << -1;
    // Qt itself may send a request again on a new connection after a reset.
    QTest::newRow("reset mid-body") << int(ResetMidBody) << int(FailureKind::connectionError) << -1;
    QTest::newRow("body shorter than Content-Length") << int(ShortBody) << int(FailureKind::connectionError) << 4;
    QTest::newRow("garbage JSON") << int(GarbageJson) << int(FailureKind::unknown) << 1;
    QTest::newRow("JSON of the wrong type for a record") << int(WrongTypeRecord) << int(FailureKind::unknown) << 1;
    QTest::newRow("client closed in flight") << int(ClosedMidFlight) << int(FailureKind::cancelled) << 1;
}

void TstHttpPipeline::faults()
{
    QFETCH(int, fault);
    QFETCH(int, kind);
    QFETCH(int, attempts);

    NetFixture f;
    f.setToken(u"secret-token"_s);
    const QString path = u"api/v1/x"_s;

    Settled<HttpResponse> result;
    switch (fault) {
    case RefusedConnection: {
        QTcpServer probe;  // a port that was free a moment ago
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString base = u"http://127.0.0.1:%1/api/v1/"_s.arg(probe.serverPort());
        probe.close();
        auto client = HttpClient::create({base, {}});
        client->setRetryPolicy(defaultRetryPolicy([log = f.waits](std::chrono::milliseconds d) { return recordWait(log, d); }));
        result = await(client->get(u"x"_s));
        QCOMPARE(f.waits->seconds, (QList{1, 2, 3}));  // connection errors are transient
        break;
    }
    case DroppedConnection:
        f.service.on("GET", path, Reply::fail(Reply::Drop));
        result = await(f.v1()->get(u"x"_s));
        break;
    case ResetMidBody:
    case ShortBody: {
        Reply r = Reply::fail(fault == ResetMidBody ? Reply::ResetMidBody : Reply::ShortBody);
        r.body = json::toBytes(bj::value{{"rows", bj::array(200, bj::value("row"))}});
        f.service.on("GET", path, r);
        result = await(f.v1()->get(u"x"_s));
        break;
    }
    case GarbageJson: {
        Reply r;
        r.body = "{\"rows\": [1, 2,";
        f.service.on("GET", path, r);
        result = await(f.v1()->get(u"x"_s));
        QVERIFY(result.failure && result.failure->causeIsFormatError());
        break;
    }
    case WrongTypeRecord: {
        f.service.on("GET", path, jsonReply(200, {{"books", bj::array{bj::object{{"_id", 5}}}}}));
        const auto read = await(readPage<Book>(f.v1(), u"x"_s, {}, "books"));
        QVERIFY(!read.ok);
        result.failure = read.failure;
        QVERIFY(result.failure && result.failure->causeIsFormatError());
        QVERIFY(result.failure->message->contains(u"_id"_s));
        break;
    }
    case ClosedMidFlight: {
        Reply slow = jsonReply(200, {{"late", true}});
        slow.delayMs = 2000;
        f.service.on("GET", path, slow);
        auto pending = settle(f.v1()->get(u"x"_s));
        QVERIFY(f.service.waitForRequests(1));
        f.scope.reset();  // a restart disposes the container
        result = QCoro::waitFor(std::move(pending));
        break;
    }
    }

    QVERIFY2(!result.ok, "a broken answer was reported as success");
    QVERIFY2(result.failure, qPrintable(result.other));
    QCOMPARE(int(result.failure->kind), kind);
    if (attempts >= 0)
        QCOMPARE(int(f.service.requests().size()), attempts);
}

void TstHttpPipeline::pathAndQueryEncoding()
{
    NetFixture f;
    f.service.on("GET", u"*"_s, jsonReply(200, {{"ok", true}}));
    const Query query{{u"email"_s, u"a+b@x.com"_s}, {u"q"_s, u"ü & = #"_s}, {u"flag"_s, QString()}, {u"empty"_s, u""_s}};

    QVERIFY(await(f.v1()->get(u"library/"_s + seg(u"a/b c?#"_s) + u"/books?pre=1"_s, query)).ok);
    RecordedRequest r = f.service.requests().constLast();
    QCOMPARE(r.path, u"api/v1/library/a/b c?#/books"_s);
    QVERIFY(r.target.startsWith("/api/v1/library/a%2Fb%20c%3F%23/books?"));
    QCOMPARE(r.queryValue(u"pre"_s), u"1"_s);
    QCOMPARE(r.queryValue(u"email"_s), u"a+b@x.com"_s);
    QCOMPARE(r.queryValue(u"q"_s), u"ü & = #"_s);
    QVERIFY(r.rawQuery.contains("&flag&"));
    QVERIFY(r.rawQuery.endsWith("&empty="));

    // A base address without a trailing "/" keeps its last segment.
    auto client = HttpClient::create({f.service.baseUrl().toString() + u"/api/v1"_s, {}});
    QVERIFY(await(client->get(u"ping"_s)).ok);
    QCOMPARE(f.service.requests().constLast().path, u"api/v1/ping"_s);
}

void TstHttpPipeline::encryptedAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");   // JSON text the service sends
    QTest::addColumn<QByteArray>("expected"); // JSON text the caller gets; empty: the call fails

    auto encrypted = [](const char* name) {
        return json::toBytes(bj::value{{"encrypt", json::fromQString(QString::fromLatin1(readTestData(QString::fromLatin1(name))))}});
    };
    QTest::newRow("small payload") << encrypted("cipher/small.b64") << readTestData(u"cipher/small.json"_s);
    QTest::newRow("8192 characters, on a worker") << encrypted("cipher/worker.b64") << readTestData(u"cipher/worker.json"_s);
    QTest::newRow("\"encrypt\" as a number") << "{\"encrypt\": 5}"_ba << QByteArray();
    QTest::newRow("bad padding") << encrypted("cipher/bad-padding.b64") << QByteArray();
    QTest::newRow("object without \"encrypt\"") << "{\"a\": 1}"_ba << "{\"a\": 1}"_ba;
    QTest::newRow("not an object") << "[{\"encrypt\": 5}]"_ba << "[{\"encrypt\": 5}]"_ba;
}

void TstHttpPipeline::encryptedAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, expected);
    NetFixture f;
    Reply r;
    r.body = answer;
    f.service.on("GET", u"api/v1/secret"_s, r);

    const auto result = await(f.v1()->get(u"secret"_s));
    QCOMPARE(int(f.service.requests().size()), 1);  // a failed decryption is not retried
    if (!expected.isEmpty()) {
        QVERIFY(result.ok);
        QCOMPARE(result.value->body, json::parse(expected));
        return;
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.failure->kind, FailureKind::unknown);
    QCOMPARE(result.failure->message, std::optional(u"Failed to decrypt encrypted API response"_s));
    QCOMPARE(result.failure->status(), 200);  // the answer is attached
    QVERIFY(result.failure->cause);
}

void TstHttpPipeline::tenUnauthorizedAnswersShowOneSessionDialog()
{
    NetFixture f;
    QWidget window;
    window.show();
    setRootContext(&window);
    f.service.on("GET", u"api/v1/*"_s, jsonReply(401, {{"message", "expired"}}));

    std::vector<QCoro::Task<Settled<HttpResponse>>> calls;
    for (int i = 0; i < 10; ++i)
        calls.push_back(settle(f.v1()->get(u"item/%1"_s.arg(i))));
    for (auto& call : calls) {
        const auto result = QCoro::waitFor(std::move(call));
        QVERIFY(!result.ok);
        QCOMPARE(result.failure->status(), 401);
    }
    QCOMPARE(int(f.service.requests().size()), 10);
    QVERIFY(SessionExpiredHandler::running());
    QCOMPARE(int(sessionDialogs(&window).size()), 1);

    sessionDialogs(&window).constFirst()->findChild<QPushButton*>()->click();  // "OK"
    QVERIFY(QTest::qWaitFor([] { return !SessionExpiredHandler::running(); }));
    setRootContext(nullptr);
}

void TstHttpPipeline::forbiddenAnswersStartOneRefreshPerContainer()
{
    NetFixture f;
    f.setToken(u"Bearer Bearer old"_s);
    LocalStorageService::userIdSet(u"user-1"_s);
    f.service.on("GET", u"api/v1/*"_s, jsonReply(403, {{"message", "forbidden"}}));
    f.service.on("POST", u"api/v3/auth/refresh"_s, jsonReply(200, {{"tokens", {{"accessToken", " fresh "}}}}));

    auto first = settle(f.v1()->get(u"a"_s));
    auto second = settle(f.v1()->get(u"b"_s));
    QCOMPARE(QCoro::waitFor(std::move(first)).failure->status(), 403);
    QCOMPARE(QCoro::waitFor(std::move(second)).failure->status(), 403);
    QVERIFY(QTest::qWaitFor([] { return LocalStorageService::tokenGet() == u"Bearer fresh"_s; }));

    QCOMPARE(f.service.count("POST", u"api/v3/auth/refresh"_s), 1);
    RecordedRequest refresh;
    for (const auto& r : f.service.requests())
        if (r.method == "POST")
            refresh = r;
    QCOMPARE(refresh.body, (bj::value{{"refreshToken", "old"}, {"userId", "user-1"}}));
    QVERIFY(!refresh.headers.contains("authorization"));
    QCOMPARE(header(refresh, "content-type"), std::optional(u"application/json"_s));

    // Later 403s in the same container start nothing; a new container may refresh once more.
    QVERIFY(!await(f.v1()->get(u"c"_s)).ok);
    QTest::qWait(50);
    QCOMPARE(f.service.count("POST", u"api/v3/auth/refresh"_s), 1);
    f.newContainer();
    QVERIFY(!await(f.v1()->get(u"d"_s)).ok);
    QVERIFY(QTest::qWaitFor([&] { return f.service.count("POST", u"api/v3/auth/refresh"_s) == 2; }));
}

void TstHttpPipeline::dashRole_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<std::optional<QString>>("activeRole");  // nothing: no role
    QTest::addColumn<int>("requests");

    const QByteArray role = R"({"active": true, "role": {"member": "Staff", "activeRole": "s-1", "institute": "ins-id"}})";
    QTest::newRow("active role") << u"u/1"_s << role << 200 << std::optional(u"s-1"_s) << 1;
    QTest::newRow("no user id, no request") << QString() << role << 200 << std::optional<QString>() << 0;
    QTest::newRow("not active") << u"u1"_s << R"({"active": false, "role": {"activeRole": "s-1"}})"_ba << 200
                                << std::optional<QString>() << 1;
    QTest::newRow("failure gives nothing") << u"u1"_s << role << 404 << std::optional<QString>() << 1;
    QTest::newRow("role of the wrong type") << u"u1"_s << R"({"active": true, "role": {"activeRole": 7}})"_ba << 200
                                            << std::optional<QString>() << 1;
}

void TstHttpPipeline::dashRole()
{
    QFETCH(QString, userId);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(std::optional<QString>, activeRole);
    QFETCH(int, requests);

    NetFixture f;
    LocalStorageService::userIdSet(userId);
    Reply r;
    r.status = status;
    r.body = answer;
    f.service.on("GET", u"api/v2/extra/*/active/member/role"_s, r);

    auto service = f.scope->read(servicePannelProvider);
    const auto result = QCoro::waitFor(service->getDashRole());
    QCOMPARE(result && result->activeRole ? result->activeRole : std::nullopt, activeRole);
    QCOMPARE(int(f.service.requests().size()), requests);
    if (requests) {
        const RecordedRequest& sent = f.service.requests().constFirst();
        QCOMPARE(sent.path, u"api/v2/extra/"_s + userId + u"/active/member/role"_s);
        QVERIFY(sent.rawQuery == "active_member_role");  // asked without an account id
    }
}

// Lists read from an encrypted answer go through the decrypted body.
void TstHttpPipeline::recordsFromEncryptedAnswer()
{
    NetFixture f;
    const QByteArray payload = readTestData(u"cipher/books.b64"_s);
    f.service.on("GET", u"api/v1/books"_s, jsonReply(200, {{"encrypt", json::fromQString(QString::fromLatin1(payload))}}));
    const auto result = await(readPage<Book>(f.v1(), u"books"_s, {}, "books"));
    QVERIFY(result.ok);
    QCOMPARE(result.value->size(), size_t(2));
    QCOMPARE(result.value->back().title, u"Zoë"_s);
}

void TstHttpPipeline::largePlainAnswer()
{
    // Big enough to be parsed off the UI thread.
    NetFixture f;
    bj::array rows;
    for (int i = 0; i < 40000; ++i)
        rows.push_back(bj::object{{"_id", std::to_string(i)}, {"title", "A book with a long enough title"}});
    f.service.on("GET", u"api/v1/books"_s, jsonReply(200, {{"books", rows}}));

    const auto result = await(readPage<Book>(f.v1(), u"books"_s, {}, "books"));
    QVERIFY(result.ok);
    QCOMPARE(result.value->size(), size_t(40000));
    QCOMPARE(result.value->back().id, u"39999"_s);
}

namespace {
QStringList* capturedLog = nullptr;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedLog)
        capturedLog->append(text);
}
}  // namespace

void TstHttpPipeline::requestLogHidesSecrets()
{
    NetFixture f;
    f.setToken(u"tok-SECRET-1"_s);
    f.service.on("POST", u"api/v1/auth/*"_s, jsonReply(401, {{"message", "no"}}));

    QStringList lines;
    capturedLog = &lines;
    const auto previous = qInstallMessageHandler(captureLog);
    const Query query{{u"otp"_s, u"otp-SECRET-2"_s}, {u"userPassword"_s, u"pw-SECRET-3"_s}, {u"page"_s, u"2"_s},
                      {u"code"_s, u"SECRET-7"_s}, {u"mobile"_s, u"SECRET-8"_s}, {u"limit"_s, u"20"_s}};
    const bj::value body{{"insPassword", "pw-SECRET-4"}, {"refreshToken", "rt-SECRET-5"}};
    QVERIFY(!await(f.v1()->post(u"auth/login?pin=pin-SECRET-6"_s, query, body)).ok);
    QVERIFY(!QCoro::waitFor(change(f.v1(), "POST", u"auth/verify"_s, body, query)));
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    QVERIFY(lines.join(u'\n').contains(
        u"POST auth/login?pin=***&otp=***&userPassword=***&page=2&code=***&mobile=***&limit=20 -> 401"_s));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(u"SECRET"_s), qPrintable(line));
}

QTEST_MAIN(TstHttpPipeline)
#include "tst_http_pipeline.moc"
