// The stand-in service seen from a real HTTP client over loopback.

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "support/standin/standin_service.h"

using vantel::test::Reply;
using vantel::test::StandInService;
namespace bj = boost::json;

namespace {

struct Fetched {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
};

Fetched finish(QNetworkReply* reply)
{
    const bool done = QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
    Fetched f;
    if (!done) {
        reply->abort();
        f.error = QNetworkReply::TimeoutError;
    } else {
        f.error = reply->error();
    }
    f.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    f.body = reply->readAll();
    f.contentType = reply->rawHeader("Content-Type");
    f.location = reply->rawHeader("Location");
    reply->deleteLater();
    return f;
}

Fetched get(QNetworkAccessManager& nam, const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return finish(nam.get(request));
}

}  // namespace

class TstStandIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersScriptedRoutesAndRecordsTheRequest();
    void queuedAnswersComeInOrderThenTheLastRepeats();
    void delayedAnswerKeepsTheConnectionUsable();
    void brokenAnswersFailTheClient_data();
    void brokenAnswersFailTheClient();
    void redirectsToAnotherService();
    void recordsMultipartParts();
    void launcherServesFixturesAndStopsOnSigterm();
    void loadFixturesReportsErrors();
};

void TstStandIn::answersScriptedRoutesAndRecordsTheRequest()
{
    StandInService service;
    QVERIFY(service.listen());
    service.on("POST", "api/v1/library/*/books", [](const vantel::test::RecordedRequest& r) {
        return Reply::json(201, {{"echo", r.body}});
    });

    QNetworkAccessManager nam;
    // "a+b@x.com" encoded as it should be, and a bare "+" that a form-reading
    // service takes for a space; a path segment with an encoded space.
    QNetworkRequest request{QUrl::fromEncoded(
        service.base("v1").toUtf8() + "library/my%20lib/books?email=a%2Bb%40x.com&q=c+d&empty=&flag")};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Authorization", "Bearer t0k");
    const Fetched f = finish(nam.post(request, R"({"name":"Ann","n":12.5})"));

    QCOMPARE(f.error, QNetworkReply::NoError);
    QCOMPARE(f.status, 201);
    QCOMPARE(f.contentType, QByteArray("application/json"));
    QCOMPARE(f.body, QByteArray(R"({"echo":{"name":"Ann","n":1.25E1}})"));

    QCOMPARE(service.requests().size(), 1);
    const auto r = service.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QString("api/v1/library/my lib/books"));
    QCOMPARE(r.target, QByteArray("/api/v1/library/my%20lib/books?email=a%2Bb%40x.com&q=c+d&empty=&flag"));
    QCOMPARE(r.queryValue("email"), QString("a+b@x.com"));
    QCOMPARE(r.queryValue("q"), QString("c d"));
    QCOMPARE(r.queryValue("empty"), QString(""));
    QCOMPARE(r.queryValue("flag"), QString(""));
    QVERIFY(r.queryValue("missing").isNull());
    QCOMPARE(r.headers.value("authorization"), QByteArray("Bearer t0k"));
    QCOMPARE(r.body.at("name").as_string(), "Ann");
    QVERIFY(!r.multipart);
    QCOMPARE(service.count("POST", "/api/v1/library/*"), 1);
    QCOMPARE(service.count("GET", "api/v1/library/*"), 0);

    // Unknown path, and a known path with another method.
    for (const QString& url : {service.base("v2") + "nothing/here", service.base("v1") + "library/x/books"}) {
        const Fetched miss = get(nam, url);
        QCOMPARE(miss.status, 404);
        QCOMPARE(miss.body, QByteArray(R"({"message":"no route"})"));
    }
    QCOMPARE(service.requests().size(), 3);

    // A route added later replaces an earlier one.
    service.on("GET", "api/v1/library/x/books", Reply::json(200, {{"books", bj::array{}}}));
    QCOMPARE(get(nam, service.base("v1") + "library/x/books").status, 200);
    service.clearRequests();
    QVERIFY(service.requests().isEmpty());
}

void TstStandIn::queuedAnswersComeInOrderThenTheLastRepeats()
{
    StandInService service;
    QVERIFY(service.listen());
    service.queue("GET", "api/v3/items", {Reply::json(503, {{"message", "busy"}}), Reply::json(500, {{"message", "oops"}}),
                                         Reply::json(200, {{"items", bj::array{1, 2}}})});

    QNetworkAccessManager nam;
    QList<int> statuses;
    for (int i = 0; i < 5; ++i)
        statuses << get(nam, service.base("v3") + "items").status;
    QCOMPARE(statuses, (QList<int>{503, 500, 200, 200, 200}));
    QCOMPARE(service.count("GET", "api/v3/items"), 5);
}

void TstStandIn::delayedAnswerKeepsTheConnectionUsable()
{
    StandInService service;
    QVERIFY(service.listen());
    Reply slow = Reply::json(200, {{"slow", true}});
    slow.delayMs = 300;
    service.on("GET", "slow", slow);
    service.on("GET", "fast", Reply::json(200, {{"fast", true}}));

    QNetworkAccessManager nam;
    QElapsedTimer clock;
    clock.start();
    const Fetched f = get(nam, service.baseUrl().toString() + "/slow");
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(f.body, QByteArray(R"({"slow":true})"));
    // The same keep-alive connection answers the next request at once.
    QCOMPARE(get(nam, service.baseUrl().toString() + "/fast").body, QByteArray(R"({"fast":true})"));

    // waitForRequests runs the loop while a request is on its way.
    QNetworkReply* pending = nam.get(QNetworkRequest(QUrl(service.baseUrl().toString() + "/slow")));
    QVERIFY(service.waitForRequests(3, 5000));
    QVERIFY(!service.waitForRequests(4, 50));
    QCOMPARE(finish(pending).status, 200);
}

void TstStandIn::brokenAnswersFailTheClient_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");  // status the client saw before the failure, 0 for none
    QTest::addColumn<int>("sent");    // times the client sent the request
    // Qt sends a request once more on a new connection when the first one closed
    // without a byte of answer; tests that count attempts must expect that.
    QTest::newRow("drop") << int(Reply::Drop) << 0 << 2;
    QTest::newRow("reset mid-body") << int(Reply::ResetMidBody) << 200 << 1;
    QTest::newRow("short body") << int(Reply::ShortBody) << 200 << 1;
}

void TstStandIn::brokenAnswersFailTheClient()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    QFETCH(int, sent);
    StandInService service;
    QVERIFY(service.listen());
    Reply broken = Reply::fail(Reply::Fault(fault));
    broken.body = QByteArray(64 * 1024, 'x');  // big enough to arrive in pieces
    service.on("GET", "api/v1/broken", broken);
    service.on("GET", "api/v1/fine", Reply::json(200, {{"ok", true}}));

    QNetworkAccessManager nam;
    // A healthy request first, so the broken one travels on a reused connection.
    QCOMPARE(get(nam, service.base("v1") + "fine").status, 200);
    const Fetched f = get(nam, service.base("v1") + "broken");
    QVERIFY2(f.error != QNetworkReply::NoError && f.error != QNetworkReply::TimeoutError,
             qPrintable(QString::number(f.error)));
    QCOMPARE(f.status, status);
    QVERIFY(f.body.size() < broken.body.size());
    QCOMPARE(service.count("GET", "api/v1/broken"), sent);
    // The service stays up for the next client.
    QCOMPARE(get(nam, service.base("v1") + "fine").status, 200);
}

void TstStandIn::redirectsToAnotherService()
{
    StandInService first, second;
    QVERIFY(first.listen());
    QVERIFY(second.listen());
    QVERIFY(first.port() != second.port());
    first.on("GET", "api/v1/moved", Reply::redirect(second.base("v1") + "here?x=1"));
    second.on("GET", "api/v1/here", Reply::json(200, {{"landed", true}}));

    QNetworkAccessManager nam;
    const Fetched manual = get(nam, first.base("v1") + "moved");
    QCOMPARE(manual.status, 302);
    QCOMPARE(manual.location, (second.base("v1") + "here?x=1").toUtf8());
    QVERIFY(manual.body.isEmpty());

    QNetworkRequest follow{QUrl(first.base("v1") + "moved")};
    follow.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const Fetched followed = finish(nam.get(follow));
    QCOMPARE(followed.status, 200);
    QCOMPARE(followed.body, QByteArray(R"({"landed":true})"));
    QCOMPARE(second.requests().size(), 1);
    QCOMPARE(second.requests().first().queryValue("x"), QString("1"));
}

void TstStandIn::recordsMultipartParts()
{
    StandInService service;
    QVERIFY(service.listen());
    service.on("PATCH", "api/v2/all-images/onefile", Reply::json(200, {{"imageKey", "k1"}}));

    // Binary content holding CRLF and dashes, large enough to arrive in pieces.
    QByteArray file;
    for (int i = 0; i < 200000; ++i)
        file += char(i % 256);
    file += "\r\n--not-a-boundary\r\n";

    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="note")");
    field.setBody("hello; world");
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       R"(form-data; name="file"; filename="17_photo; 1.png")");
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    filePart.setBody(file);
    multi->append(field);
    multi->append(filePart);

    QNetworkAccessManager nam;
    QNetworkReply* reply = nam.sendCustomRequest(QNetworkRequest(QUrl(service.base("v2") + "all-images/onefile")),
                                                 "PATCH", multi);
    multi->setParent(reply);
    QCOMPARE(finish(reply).status, 200);

    const auto r = service.requests().first();
    QVERIFY(r.multipart);
    QVERIFY(r.body.is_null());
    QCOMPARE(r.parts.size(), 2);
    QCOMPARE(r.part("note")->content, QByteArray("hello; world"));
    QVERIFY(r.part("note")->filename.isEmpty());
    const auto* recorded = r.part("file");
    QVERIFY(recorded);
    QCOMPARE(recorded->filename, QString("17_photo; 1.png"));
    QCOMPARE(recorded->contentType, QByteArray("image/png"));
    QCOMPARE(recorded->content.size(), file.size());
    QVERIFY(recorded->content == file);
    QVERIFY(!r.part("other"));
}

void TstStandIn::launcherServesFixturesAndStopsOnSigterm()
{
    const QString program = QCoreApplication::applicationDirPath() + "/vantel-standin";
    if (!QFile::exists(program))
        QSKIP("vantel-standin is not built next to this test");

    QProcess launcher;
    launcher.setProgram(program);
    launcher.setArguments({"--port", "0", "--fixtures", QStringLiteral(VANTEL_SOURCE_DIR) + "/tests/support/fixtures"});
    launcher.start();
    QVERIFY(launcher.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return launcher.canReadLine(); }, 10000));
    const QByteArray line = launcher.readLine().trimmed();
    QVERIFY2(line.startsWith("listening on http://127.0.0.1:"), line.constData());
    const QString root = QString::fromUtf8(line.mid(int(qstrlen("listening on "))));

    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(root + "/api/v3/auth/login")};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const Fetched f = finish(nam.post(request, R"({"insUserName":"local.user","insPassword":"pw"})"));
    QCOMPARE(f.status, 200);
    const bj::value answer = vantel::json::parse(f.body);
    QCOMPARE(vantel::json::stringOf(answer, "token"), QString("local-token"));
    QCOMPARE(vantel::json::stringOf(answer.at("user"), "_id"), QString("u1"));
    QCOMPARE(get(nam, root + "/api/v3/unknown").status, 404);

    ::kill(pid_t(launcher.processId()), SIGTERM);
    QVERIFY(launcher.waitForFinished(5000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
}

void TstStandIn::loadFixturesReportsErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };

    StandInService service;
    QString error;
    QVERIFY(!service.loadFixtures(dir.path(), &error));
    QVERIFY2(error.contains("routes.json"), qPrintable(error));

    const QList<QPair<QByteArray, QString>> broken = {
        {"{not json", "routes.json"},
        {R"({"method":"GET"})", "list"},
        {R"([{"method":"GET"}])", "required"},
        {R"([{"method":"GET","path":"x","file":"missing.json"}])", "missing.json"},
    };
    for (const auto& [text, expected] : broken) {
        write("routes.json", text);
        error.clear();
        QVERIFY2(!service.loadFixtures(dir.path(), &error), text.constData());
        QVERIFY2(error.contains(expected), qPrintable(error));
    }

    // Inline bodies, content types from the file name, and the first entry wins.
    write("doc.pdf", "%PDF-1.4");
    write("routes.json", R"([
        {"method":"GET","path":"files/doc.pdf","file":"doc.pdf"},
        {"method":"GET","path":"files/*","status":404,"body":{"message":"no file"}}
    ])");
    QVERIFY2(service.loadFixtures(dir.path(), &error), qPrintable(error));
    QVERIFY(service.listen());
    QNetworkAccessManager nam;
    const Fetched pdf = get(nam, service.fileBase() + "doc.pdf");
    QCOMPARE(pdf.status, 200);
    QCOMPARE(pdf.contentType, QByteArray("application/pdf"));
    QCOMPARE(pdf.body, QByteArray("%PDF-1.4"));
    const Fetched other = get(nam, service.fileBase() + "other.png");
    QCOMPARE(other.status, 404);
    QCOMPARE(other.body, QByteArray(R"({"message":"no file"})"));
}

QTEST_GUILESS_MAIN(TstStandIn)
#include "tst_standin.moc"
