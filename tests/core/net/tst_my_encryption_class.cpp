// The decryption's named entry points agree with OpenSSL and with the
// pipeline's own decryption.

#include "core/json/json.h"
#include "core/net/answer_cipher.h"

#include <QFile>
#include <QTest>

using namespace vantel;

namespace {
const QString kPassphrase = QStringLiteral("vantel-test-passphrase");  // the payloads under cipher/ use it

QByteArray data(const QString& name)
{
    QFile f(QStringLiteral(VANTEL_TEST_DATA_DIR "/cipher/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}
}  // namespace

class TestMyEncryptionClass : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyAndIvAsOpenssl()
    {
        // openssl enc -aes-256-cbc -pass pass:vantel-test-passphrase -S 0102030405060708 -P -md md5
        const auto k = MyEncryptionClass::deriveKeyAndIV(kPassphrase, QByteArray::fromHex("0102030405060708"));
        QCOMPARE(k.keyBtyes.toHex().toUpper(), QByteArray("7F052E842E0397002B9EE58F4E75FDA5B81E9EA51DB4FB0975AC2F17AA451A13"));
        QCOMPARE(k.ivBtyes.toHex().toUpper(), QByteArray("737AD5BB5FAE5E2BE10D560C2C1E642E"));
        QVERIFY_THROWS_EXCEPTION(AnswerDecryptError, MyEncryptionClass::deriveKeyAndIV(kPassphrase, "short"));
    }

    void plainTextAndJson()
    {
        const QByteArray payload = data(QStringLiteral("inline.b64"));
        const boost::json::value expected = json::parse(data(QStringLiteral("inline.json")));
        QCOMPARE(json::parse(MyEncryptionClass::decryptAESCryptoJS(payload, kPassphrase).toUtf8()), expected);
        QCOMPARE(decryptAndDecodeResponsePayload(payload, kPassphrase), expected);
        QVERIFY_THROWS_EXCEPTION(AnswerDecryptError, MyEncryptionClass::decryptAESCryptoJS(data(QStringLiteral("bad-padding.b64")), kPassphrase));
    }
};

QTEST_GUILESS_MAIN(TestMyEncryptionClass)
#include "tst_my_encryption_class.moc"
