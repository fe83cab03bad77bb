// The dashboard panel service against the stand-in service: the active role's
// three roads, the administered-account filter, the user record's ids, and
// the role holder's latest-request rule and refresh.

#include "member/shell/service_pannel.h"
#include "support/net/net_fixture.h"

#include <QFile>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {
const QString kUser = u"64a000000000000000000001"_s;
const QString kRolePath = u"api/v2/extra/*/active/member/role"_s;

Reply answer(bj::value v, int delayMs = 0)
{
    Reply r = Reply::json(200, std::move(v));
    r.delayMs = delayMs;
    return r;
}

bool settled(const RoleAssignNotifierPtr& n)
{
    return n->state().kind != state::AsyncValue<std::optional<Role>>::Kind::Loading;
}
}  // namespace

class TstServicePannel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dashRoleRoads_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasRole");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("instituteName");  // "-" : no institute
        QTest::addColumn<QString>("nestedRole");     // "-" : none
        QTest::addColumn<QString>("society");        // "-" : none
        QTest::newRow("institute record") << QByteArray(R"({"active":true,"role":{"member":"Staff","activeRole":"s1","nested_role":"Principle","institute":{"_id":"i1","name":"Sunrise"}}})")
                                          << true << "Staff" << "Sunrise" << "Principle" << "-";
        QTest::newRow("institute id, read field by field")
            << QByteArray(R"({"active":true,"role":{"member":"Vendor","activeRole":"v1","nested_role":"Principle","institute":"i1","society":{"_id":"t1","affiliation_name":"Trust"},"active_role_data":{"_id":"a1"}}})")
            << true << "Vendor" << "" << "-" << "Trust";
        QTest::newRow("not active") << QByteArray(R"({"active":false,"role":{"member":"Staff","activeRole":"s1"}})") << false << "" << "-" << "-" << "-";
        QTest::newRow("active_role_data without _id") << QByteArray(R"({"active":true,"role":{"member":"Staff","active_role_data":{}}})") << false << "" << "-" << "-" << "-";
    }
    void dashRoleRoads()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasRole);
        QFETCH(QString, member);
        QFETCH(QString, instituteName);
        QFETCH(QString, nestedRole);
        QFETCH(QString, society);
        NetFixture f;
        LocalStorageService::userIdSet(kUser);
        Reply r;
        r.status = 200;
        r.body = answer;
        f.service.on("GET", kRolePath, r);
        const auto role = QCoro::waitFor(f.scope->read(servicePannelProvider)->getDashRole(u"acc 1"_s));
        QCOMPARE(role.has_value(), hasRole);
        const RecordedRequest sent = f.service.requests().constFirst();
        QCOMPARE(sent.path, u"api/v2/extra/"_s + kUser + u"/active/member/role"_s);
        QVERIFY(sent.query.contains({u"active_member_role"_s, u"acc 1"_s}));
        if (!hasRole)
            return;
        QCOMPARE(role->member.value_or(QString()), member);
        QCOMPARE(role->institute ? role->institute->name : u"-"_s, instituteName);
        QCOMPARE(role->nestedRole.value_or(u"-"_s), nestedRole);
        QCOMPARE(role->society ? role->society->affiliationName : u"-"_s, society);
    }

    // Without a stored user nothing is asked; the user record falls back to
    // the event attendee's id, then to the one empty user.
    void withoutStoredUser()
    {
        NetFixture f;
        f.service.on("GET", u"api/v2/user/*/dash/query"_s,
                     answer({{"user", {{"_id", "e1"}, {"followerCount", 12.7}, {"userBlock", nullptr}}}}));
        auto service = f.scope->read(servicePannelProvider);
        QVERIFY(!QCoro::waitFor(service->getDashRole()));
        QVERIFY(QCoro::waitFor(service->switchToIns()).empty());
        QVERIFY(await(service->getMasterApiUser()).value == MasterApiUserModel::empty());
        QCOMPARE(f.service.requests().size(), 0);

        LocalStorageService::eventUserIdSet(u"ev 9"_s);
        const auto user = await(service->getMasterApiUser());
        QVERIFY(user.ok);
        QCOMPARE(f.service.requests().constFirst().path, u"api/v2/user/ev 9/dash/query"_s);
        QCOMPARE(user.value->followerCount, 12);
        QCOMPARE(user.value->isMentor, false);
        QVERIFY(user.value->userBlock.isEmpty());
    }

    void switchToInsKeepsAdministeredAccounts()
    {
        NetFixture f;
        LocalStorageService::userIdSet(kUser);
        f.service.on("GET", u"api/v1/user/specific/mods/*"_s,
                     answer({{"token_list", bj::array{{{"token", "t1"}, {"_id", "i1"}, {"access_by", "INSTITUTE_ADMIN"}},
                                                    {{"token", "t2"}, {"_id", "i2"}, {"access_by", "LIBRARY"}},
                                                    {{"token", "t3"}, {"_id", "e3"}, {"access_by", "EVENT_ADMIN"}}}}}));
        const auto tokens = QCoro::waitFor(f.scope->read(servicePannelProvider)->switchToIns());
        QCOMPARE(tokens.size(), size_t(2));
        QCOMPARE(tokens[0].id, u"i1"_s);
        QCOMPARE(tokens[1].id, u"e3"_s);
    }

    // A switch made while the first read is still out wins over its late answer.
    void lateInitialAnswerDropped()
    {
        NetFixture f;
        LocalStorageService::userIdSet(kUser);
        Reply late = answer({{"active", true}, {"role", {{"member", "Staff"}, {"activeRole", "first"}}}}, 1200);
        f.service.on("GET", kRolePath, late);
        QObject page;
        auto holder = f.scope->watch(getDashRoleProvider, &page);
        QVERIFY(f.service.waitForRequests(1));
        f.service.clearRoutes();
        f.service.on("GET", kRolePath, answer({{"active", true}, {"role", {{"member", "Student"}, {"activeRole", "second"}}}}));
        QCoro::waitFor(holder->refresh(u"second"_s));
        QCOMPARE(holder->state().data->value().activeRole, u"second"_s);
        QTest::qWait(1500);  // the first answer arrives and is dropped
        QCOMPARE(f.service.requests().size(), 2);
        QCOMPARE(holder->state().data->value().activeRole, u"second"_s);
    }

    // A failed read is an error (with its retry), not a missing role.
    void failedReadIsAnError()
    {
        NetFixture f;
        LocalStorageService::userIdSet(kUser);
        f.service.on("GET", kRolePath, Reply::json(404, {{"message", "gone"}}));
        QObject page;
        auto holder = f.scope->watch(getDashRoleProvider, &page);
        QTRY_VERIFY(settled(holder));
        QVERIFY(holder->state().hasError());
        QVERIFY(!QCoro::waitFor(f.scope->read(servicePannelProvider)->getDashRole()));
    }

    void refreshKeepsPreferencesAndRefetchesAccounts()
    {
        NetFixture f;
        LocalStorageService::userIdSet(kUser);
        LocalStorageService::stringSet(u"themeId"_s, u"3"_s);
        f.service.on("GET", kRolePath, answer({{"active", true}, {"role", {{"member", "Staff"}, {"activeRole", "s1"}}}}));
        f.service.on("GET", u"api/v2/user/*/staff/student/role"_s,
                     answer({{"role_query", bj::array{{{"_id", "s1"}, {"staffFirstName", "Ravi"}}}}}));
        QObject page;
        auto holder = f.scope->watch(getDashRoleProvider, &page);
        auto accounts = f.scope->watch(combineAaccountProvider, &page);
        QTRY_VERIFY(settled(holder));
        QTRY_VERIFY(accounts->hasFullList());
        QCOMPARE(accounts->fullList().front().studentJoinMode, u"ADMISSION_PROCESS"_s);
        QVERIFY(QCoro::waitFor(LocalStorageService::flush()));
        QFile prefs(LocalStorageService::filePath());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray before = prefs.readAll();
        prefs.close();

        QCoro::waitFor(holder->refresh(u"s2"_s));
        QTRY_COMPARE(f.service.count("GET", u"api/v2/user/*/staff/student/role"_s), 2);
        QVERIFY(QCoro::waitFor(LocalStorageService::flush()));
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QCOMPARE(prefs.readAll(), before);
    }
};

QTEST_MAIN(TstServicePannel)
#include "tst_service_pannel.moc"
