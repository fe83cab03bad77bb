// Token renewal against the stand-in service: the session refresh that a 403
// starts, and the refresh of another stored account's token.

#include "support/net/net_fixture.h"

#include "core/app/restart.h"
#include "core/net/token_refresh.h"

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

Q_DECLARE_METATYPE(std::optional<QString>)

class TstTokenRefresh : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sessionRefreshAnswers_data();
    void sessionRefreshAnswers();
    void switchAccountRefresh_data();
    void switchAccountRefresh();
};

void TstTokenRefresh::sessionRefreshAnswers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("storedAfter");

    const QString old = u"Bearer old"_s;
    QTest::newRow("blanks, no prefix") << old << 200 << R"({"tokens": {"accessToken": "  fresh  "}})"_ba
                                       << u"Bearer fresh"_s;
    QTest::newRow("already prefixed") << old << 200 << R"({"tokens": {"accessToken": "Bearer fresh"}})"_ba
                                      << u"Bearer fresh"_s;
    QTest::newRow("no tokens") << old << 200 << R"({"ok": true})"_ba << old;
    QTest::newRow("tokens without accessToken") << old << 200 << R"({"tokens": {}})"_ba << old;
    QTest::newRow("accessToken not text") << old << 200 << R"({"tokens": {"accessToken": 12345}})"_ba << old;
    QTest::newRow("tokens not an object") << old << 200 << R"({"tokens": "fresh"})"_ba << old;
    QTest::newRow("blank accessToken") << old << 200 << R"({"tokens": {"accessToken": "  "}})"_ba << old;
    QTest::newRow("answer not an object") << old << 200 << R"(["fresh"])"_ba << old;
    QTest::newRow("500 changes nothing") << old << 500 << R"({"tokens": {"accessToken": "fresh"}})"_ba << old;
    // Only 200-299 count for this call.
    QTest::newRow("3xx is a failure here") << old << 302 << R"({"tokens": {"accessToken": "fresh"}})"_ba << old;
    // The session-expired flow wipes the session (no window: no dialog).
    QTest::newRow("401 ends the session") << old << 401 << R"({"message": "expired"})"_ba << QString();
}

void TstTokenRefresh::sessionRefreshAnswers()
{
    QFETCH(QString, stored);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, storedAfter);

    NetFixture f;
    f.setToken(stored);
    LocalStorageService::userIdSet(u"user-1"_s);
    Reply r;
    r.status = status;
    r.body = answer;
    f.service.on("POST", u"api/v3/auth/refresh"_s, r);

    const SharedCompletion done = f.scope->read(tokenRefreshProvider);
    QCoro::waitFor(done.wait());
    QVERIFY(QTest::qWaitFor([] { return !SessionExpiredHandler::running(); }));

    QCOMPARE(f.service.count("POST", u"api/v3/auth/refresh"_s), 1);
    QCOMPARE(LocalStorageService::tokenGet(), storedAfter);
}

void TstTokenRefresh::switchAccountRefresh_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<int>("status");
    QTest::addColumn<std::optional<QString>>("posted");  // nothing: no request
    QTest::addColumn<std::optional<QString>>("result");

    const std::optional<QString> none;
    QTest::newRow("prefixes of any case removed") << u" bearer  BEARER x-1 "_s << u"u2"_s << 200
                                                  << std::optional(u"x-1"_s) << std::optional(u"Bearer fresh"_s);
    QTest::newRow("empty user id") << u"x-1"_s << QString() << 200 << none << none;
    QTest::newRow("empty token") << QString() << u"u2"_s << 200 << none << none;
    QTest::newRow("only prefixes") << u"Bearer bEaReR"_s << u"u2"_s << 200 << none << none;
    QTest::newRow("failure gives nothing") << u"x-1"_s << u"u2"_s << 500 << std::optional(u"x-1"_s) << none;
}

void TstTokenRefresh::switchAccountRefresh()
{
    QFETCH(QString, token);
    QFETCH(QString, userId);
    QFETCH(int, status);
    QFETCH(std::optional<QString>, posted);
    QFETCH(std::optional<QString>, result);

    NetFixture f;
    f.setToken(u"current"_s);
    LocalStorageService::userIdSet(u"user-1"_s);
    f.service.on("POST", u"api/v3/auth/refresh"_s, Reply::json(status, {{"tokens", {{"accessToken", "fresh"}}}}));

    const auto got = QCoro::waitFor(refreshTokenForSwitchAccount(f.scope->read(apiClientV3Provider), token, userId));
    QCOMPARE(got, result);
    QCOMPARE(f.service.count("POST", u"api/v3/auth/refresh"_s), posted ? 1 : 0);
    if (posted) {
        // The call goes through the whole pipeline of the current session.
        const RecordedRequest r = f.service.requests().constFirst();
        QCOMPARE(json::stringOf(r.body, "refreshToken"), *posted);
        QCOMPARE(json::stringOf(r.body, "userId"), userId);
        QCOMPARE(json::stringOf(r.body, "requestLogId"), u"user-1"_s);
        QCOMPARE(r.headers.value("authorization"), "Bearer current"_ba);
    }
    QCOMPARE(LocalStorageService::tokenGet(), u"current"_s);  // never stored here
}

QTEST_MAIN(TstTokenRefresh)
#include "tst_token_refresh.moc"
