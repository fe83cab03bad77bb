#include "core/storage/secret_store.h"

#include <QTest>

using namespace vantel;

// Talks to the real Secret Service; the test command provides one.
class TestKeychain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip()
    {
        if (!qEnvironmentVariableIsSet("VANTEL_REAL_KEYCHAIN"))
            QSKIP("no Secret Service in this environment");
        KeychainSecretStore store(QStringLiteral("VantelTest"));
        const QString key = QStringLiteral("tokenId-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(QCoro::waitFor(store.write(key, QStringLiteral("Bearer t0k3n"))));
        auto read = QCoro::waitFor(store.read(key));
        QCOMPARE(read.status, SecretStore::ReadStatus::Found);
        QCOMPARE(read.value, QStringLiteral("Bearer t0k3n"));
        QVERIFY(QCoro::waitFor(store.remove(key)));
        QCOMPARE(QCoro::waitFor(store.read(key)).status, SecretStore::ReadStatus::Missing);
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
