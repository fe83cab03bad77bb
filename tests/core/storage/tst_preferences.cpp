#include "core/net/api_config_resolver.h"
#include "core/env/app_env.h"
#include "core/session/auth_role.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/secret_store.h"
#include "support/profile/test_profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace vantel;

class TestPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBeforeInitFail()
    {
        LocalStorageService::resetForTests();
        try {
            LocalStorageService::tokenGet();
            QFAIL("read before init must fail");
        } catch (const LocalStorageNotReady& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("LocalStorageService accessed before init() completed. Await "
                                    "LocalStorageService.init() before reading any value."));
        }
    }

    void freshStoreDefaults()
    {
        test::TestProfile profile;
        for (auto get : {&LocalStorageService::tokenGet, &LocalStorageService::userIdGet, &LocalStorageService::insIdGet,
                         &LocalStorageService::loginFlowGet, &LocalStorageService::designSizeGet,
                         &LocalStorageService::customBaseUrlV1Get, &LocalStorageService::themeGet})
            QCOMPARE(get(), QString());
        QCOMPARE(LocalStorageService::isExtendedSideMenuGet(), QStringLiteral("true"));
    }

    void roleSetters_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("role");
        const char* keys[] = {"username", "InsId", "SocietyId", "AdminId", "EventId", "EventUserId"};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(keys[i]) << i << QString::fromLatin1(keys[i]) << (i + 1);
    }

    // Each setter empties the other five role keys and switches the live role.
    void roleSetters()
    {
        QFETCH(int, setter);
        QFETCH(QString, key);
        QFETCH(int, role);
        test::TestProfile profile;
        void (*setters[])(const QString&) = {&LocalStorageService::userIdSet, &LocalStorageService::insIdSet,
                                             &LocalStorageService::societyIdSet, &LocalStorageService::adminIdSet,
                                             &LocalStorageService::eventIdSet, &LocalStorageService::eventUserIdSet};
        AppAuthNotifier notifier;
        AppAuthNotifier::setCurrent(&notifier);
        QSignalSpy changed(&notifier, &AppAuthNotifier::changed);

        setters[(setter + 1) % 6](QStringLiteral("other"));
        setters[setter](QStringLiteral("id-1"));
        QCOMPARE(LocalStorageService::stringGet(key), QStringLiteral("id-1"));
        int nonEmpty = 0;
        for (const char* k : {"username", "InsId", "SocietyId", "AdminId", "EventId", "EventUserId"})
            nonEmpty += LocalStorageService::stringGet(QString::fromLatin1(k)).isEmpty() ? 0 : 1;
        QCOMPARE(nonEmpty, 1);
        QCOMPARE(int(notifier.role()), role);
        QCOMPARE(changed.count(), 2);

        setters[setter](QStringLiteral("id-1"));  // same role again: no notification
        QCOMPARE(changed.count(), 2);
        setters[setter](QString());
        QCOMPARE(notifier.role(), AuthRole::unauthenticated);
        AppAuthNotifier::setCurrent(nullptr);
    }

    // The wipe keeps the theme keys and the custom addresses only.
    void deleteAllKeepsThemeAndAddresses()
    {
        test::TestProfile profile;
        AppAuthNotifier notifier;
        AppAuthNotifier::setCurrent(&notifier);
        LocalStorageService::insIdSet(QStringLiteral("ins-1"));
        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("secret-token")));
        LocalStorageService::loginFlowSet(QStringLiteral("Society"));
        QCoro::waitFor(LocalStorageService::designSizeSet(QStringLiteral("{\"width\":1440,\"height\":1000}")));
        LocalStorageService::rawSet(QStringLiteral("theme.v2.lightConfigJson"), "{\"seed\":1}");
        LocalStorageService::rawSet(QStringLiteral("theme.v2.fontScale"), 1.25);
        LocalStorageService::rawSet(QStringLiteral("theme.v2.odd"), boost::json::object{{"x", 1}});
        LocalStorageService::rawSet(QStringLiteral("locale"), "hi");
        QCoro::waitFor(LocalStorageService::saveCustomApiConfig(QString(), QStringLiteral("http://127.0.0.1:9/api/v2/"), QString(), QString()));

        QVERIFY(QCoro::waitFor(LocalStorageService::deleteAll()));
        QCOMPARE(notifier.role(), AuthRole::unauthenticated);
        QCOMPARE(LocalStorageService::tokenGet(), QString());
        QCOMPARE(LocalStorageService::insIdGet(), QString());
        QCOMPARE(LocalStorageService::loginFlowGet(), QString());
        QCOMPARE(LocalStorageService::designSizeGet(), QString());
        QCOMPARE(LocalStorageService::stringGet(QStringLiteral("locale")), QString());
        QCOMPARE(LocalStorageService::stringGet(QStringLiteral("theme.v2.lightConfigJson")), QStringLiteral("{\"seed\":1}"));
        QCOMPARE(LocalStorageService::rawGet(QStringLiteral("theme.v2.fontScale")).as_double(), 1.25);
        QVERIFY(LocalStorageService::rawGet(QStringLiteral("theme.v2.odd")).is_null());
        QCOMPARE(LocalStorageService::customBaseUrlV2Get(), QStringLiteral("http://127.0.0.1:9/api/v2/"));

        // The same holds after the program starts again.
        profile.reopen();
        QCOMPARE(LocalStorageService::customBaseUrlV2Get(), QStringLiteral("http://127.0.0.1:9/api/v2/"));
        QCOMPARE(LocalStorageService::tokenGet(), QString());
        AppAuthNotifier::setCurrent(nullptr);
    }

    void customAddresses()
    {
        test::TestProfile profile;
        QCOMPARE(ApiConfigResolver::currentMode(), QStringLiteral("Default"));
        QCoro::waitFor(LocalStorageService::saveCustomApiConfig(QStringLiteral("   "), QString(), QString(), QString()));
        QVERIFY(LocalStorageService::hasCustomApiConfig());
        QCOMPARE(ApiConfigResolver::currentMode(), QStringLiteral("Custom"));
        QCOMPARE(ApiConfigResolver::resolvedBaseUrlV1(), AppEnv::instance().baseUrl);
        QCoro::waitFor(LocalStorageService::saveCustomApiConfig(QStringLiteral(" http://h/v1/ "), QString(), QString(), QString()));
        QCOMPARE(ApiConfigResolver::resolvedBaseUrlV1(), QStringLiteral("http://h/v1/"));
        QCoro::waitFor(LocalStorageService::clearCustomApiConfig());
        QCOMPARE(ApiConfigResolver::currentMode(), QStringLiteral("Default"));
    }

    // The token lives in the secret store; the file is owner-only and never holds it.
    void tokenStaysOutOfTheFile()
    {
        test::TestProfile profile;
        LocalStorageService::userIdSet(QStringLiteral("u1"));
        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("Bearer abc.def.ghi")));
        LocalStorageService::rawSet(QStringLiteral("tokenId"), "sneaky");
        QVERIFY(QCoro::waitFor(LocalStorageService::flush()));
        QFile f(LocalStorageService::filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.contains("abc.def.ghi"));
        QVERIFY(!bytes.contains("sneaky"));
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(f).permissions() & others, QFile::Permissions());
        QVERIFY(QFileInfo(f).permissions() & QFile::ReadOwner);
        QCOMPARE(QFileInfo(profile.dir()).permissions() & others, QFile::Permissions());

        profile.reopen();  // a new run reads it back from the secret store
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("Bearer abc.def.ghi"));
        QCOMPARE(LocalStorageService::userIdGet(), QStringLiteral("u1"));
    }

    // A stored role whose token cannot be read starts signed out.
    void unreadableTokenSignsOut()
    {
        test::TestProfile profile;
        LocalStorageService::userIdSet(QStringLiteral("u1"));
        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("t")));
        QVERIFY(QCoro::waitFor(LocalStorageService::flush()));
        SecretStore::setInstance(std::make_shared<MemorySecretStore>());  // the keychain lost it
        profile.reopen();
        QCOMPARE(LocalStorageService::userIdGet(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
