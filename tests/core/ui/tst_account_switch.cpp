// The account switch against the stand-in service: the kind of a stored
// account is checked before anything changes, a stored account's refresh
// never touches the current session, and a switch stores the new identity.

#include "core/session/session.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/storage/service_local.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/snack_bar.h"
#include "core/ui/widgets/switching_user_dialoge.h"
#include "support/net/net_fixture.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;

namespace {

PrimaryUser account(const QString& id, const QString& name, const QString& kind, const QString& session = QStringLiteral("OLD"))
{
    PrimaryUser u;
    u.userId = id;
    u.sessionId = session;
    u.name = name;
    u.userName = name.toLower();
    u.typeLogin = kind;
    return u;
}

QWidget* tileTitled(QWidget* window, const QString& title)
{
    for (auto* w : window->findChildren<QWidget*>(QStringLiteral("accountSwitchTile")))
        if (w->property("accountTitle").toString() == title)
            return w;
    return nullptr;
}

struct Setup {
    Setup()
    {
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
        auto holder = f.scope->read(localDataBaseProvider);
        waitForValue(holder);
        store = *holder->state().data;
    }
    ~Setup()
    {
        SessionEvents::setSessionExpiredHandler({});
        f.scope.reset();
        DatabaseConfig::resetForTests();
    }
    NetFixture f;
    std::shared_ptr<ServiceLocal> store;
};

}  // namespace

class TestAccountSwitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterAndSearch()
    {
        Setup s;
        for (const auto& a : {account("1", "Asha", "User"), account("2", "Fair", "Event User"), account("3", "Board", "Society")})
            QCoro::waitFor(s.store->saveUserToLocal(a));
        auto data = s.f.scope->read(getLocalUserDataProvider);
        QObject keep;
        s.f.scope->watch(getLocalUserDataProvider, &keep);
        QTRY_VERIFY(data->state().data && data->state().data->size() == 3);
        QCOMPARE(data->userTypeList(), (QStringList{"Event User", "Society", "User"}));
        data->filter(QStringLiteral("User"));  // containment: "Event User" too
        QCOMPARE(data->state().data->size(), size_t(2));
        data->search(QStringLiteral("BOARD"));  // from the full list, the chosen kind kept
        QCOMPARE(data->state().data->size(), size_t(1));
        QCOMPARE(*data->selectedType(), QStringLiteral("User"));
        data->search(QString());
        QCOMPARE(data->state().data->size(), size_t(3));
    }

    void switchingAccounts()
    {
        Setup s;
        LocalStorageService::userIdSet(QStringLiteral("u-current"));
        NetFixture::setToken(QStringLiteral("Bearer CUR"));
        int expired = 0;
        SessionEvents::setSessionExpiredHandler([&expired]() -> QCoro::Task<> {
            ++expired;
            co_return;
        });
        for (const auto& a : {account("u-current", "Me", "User"), account("odd", "Odd", "Teacher"),
                              account("stale", "Stale", "Admin"), account("soc", "Trust", "Society")})
            QCoro::waitFor(s.store->saveUserToLocal(a));

        QWidget window;
        window.resize(1000, 800);
        window.show();
        auto dialog = ui::switchingLocalUserDialoge(&window, {}, s.f.scope.get());
        QTRY_VERIFY(tileTitled(&window, QStringLiteral("Trust")));
        // The signed-in account is marked and cannot be tapped.
        QVERIFY(tileTitled(&window, QStringLiteral("Me"))->findChild<QWidget*>(QStringLiteral("currentBadge")));

        // 1. A kind this program cannot open: refused before the session is touched.
        QTest::mouseClick(tileTitled(&window, QStringLiteral("Odd")), Qt::LeftButton);
        QCOMPARE(ui::visibleSnackBarText(&window), QStringLiteral("Could not switch account. Please try again."));
        QCOMPARE(LocalStorageService::userIdGet(), QStringLiteral("u-current"));
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("Bearer CUR"));
        QCOMPARE(s.f.service.count("POST", QStringLiteral("api/v3/auth/refresh")), 0);

        // 2. A stored account whose token the service refuses: the current
        // session neither expires nor changes, the dialog stays.
        s.f.service.on("POST", QStringLiteral("api/v3/auth/refresh"), Reply::json(401, boost::json::object{{"message", "expired"}}));
        QTest::mouseClick(tileTitled(&window, QStringLiteral("Stale")), Qt::LeftButton);
        QTRY_COMPARE(s.f.service.count("POST", QStringLiteral("api/v3/auth/refresh")), 1);
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("switchingOverlay"))->isHidden());
        QTest::qWait(50);
        QCOMPARE(expired, 0);
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("Bearer CUR"));
        QCOMPARE(LocalStorageService::userIdGet(), QStringLiteral("u-current"));
        // Other reads may have gone out since: take the refresh itself.
        RecordedRequest refresh;
        for (const RecordedRequest& r : s.f.service.requests())
            if (r.method == "POST" && r.path == QStringLiteral("api/v3/auth/refresh"))
                refresh = r;
        QVERIFY(!refresh.headers.contains("authorization"));  // not the session's client
        QCOMPARE(refresh.body.at("refreshToken").as_string(), "OLD");
        QCOMPARE(refresh.body.at("userId").as_string(), "stale");

        // 3. A good one: the new identity is stored and the dialog closes with true.
        s.f.service.on("POST", QStringLiteral("api/v3/auth/refresh"),
                       Reply::json(200, boost::json::object{{"tokens", boost::json::object{{"accessToken", "NEW"}}}}));
        QTest::mouseClick(tileTitled(&window, QStringLiteral("Trust")), Qt::LeftButton);
        const auto result = QCoro::waitFor(std::move(dialog));
        QCOMPARE(result, std::optional<bool>(true));
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("Bearer NEW"));
        QCOMPARE(LocalStorageService::societyIdGet(), QStringLiteral("soc"));
        QCOMPARE(LocalStorageService::userIdGet(), QString());
        const auto users = QCoro::waitFor(s.store->users());
        const auto it = std::find_if(users.begin(), users.end(), [](const PrimaryUser& u) { return u.userId == u"soc"; });
        QVERIFY(it != users.end());
        QCOMPARE(it->sessionId.value, QStringLiteral("NEW"));
        QCOMPARE(expired, 0);
    }

    void addAccountAndCurrentInstitute()
    {
        Setup s;
        LocalStorageService::insIdSet(QStringLiteral("ins-1"));
        s.f.service.on("GET", QStringLiteral("api/v1/user/specific/mods/*"), Reply::json(200, boost::json::object{}));
        QWidget window;
        window.resize(1000, 800);
        window.show();
        auto dialog = ui::switchingLocalUserDialoge(&window, QStringLiteral("Society"), s.f.scope.get());
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("addAccountTile")));
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("emptyAccountsView")));
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("addAccountTile")), Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(std::move(dialog)), std::optional<bool>(true));
        QCOMPARE(LocalStorageService::loginFlowGet(), QStringLiteral("Society"));
        QCOMPARE(LocalStorageService::insIdGet(), QString());

        // Closing by the close button gives no result.
        auto second = ui::switchingLocalUserDialoge(&window, {}, s.f.scope.get());
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("closeButton")));
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("closeButton")), Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(std::move(second)), std::optional<bool>());
    }
};

QTEST_MAIN(TestAccountSwitch)
#include "tst_account_switch.moc"
