#include "core/json/json.h"
#include "core/net/answer_cipher.h"

#include <QCoroTask>
#include <QFile>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

using namespace vantel;
namespace bj = boost::json;

namespace {

// Test-only passphrase; the payloads under cipher/ were made with it
// (see cipher/make_vectors.sh).
const QString kPassphrase = QStringLiteral("vantel-test-passphrase");

QByteArray readVector(const QString& name)
{
    QFile file(QStringLiteral(VANTEL_TEST_DATA_DIR "/cipher/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test vector %s", qPrintable(file.fileName()));
    return file.readAll();
}

QByteArray decodeBase64(const QByteArray& b64) { return QByteArray::fromBase64(b64); }

bj::value stringMember(const QByteArray& payload)
{
    return bj::string(payload.constData(), size_t(payload.size()));
}

QByteArray stringMemberJson(const QByteArray& payload)
{
    return json::toBytes(stringMember(payload));
}

struct Settled {
    bool ok = false;
    bj::value value;
    QString error;              // message of the AnswerDecryptError
    bool foreignError = false;  // failed with some other exception type
};

// QCoro::waitFor never returns when the awaited task throws, so failures are
// turned into values before waiting.
QCoro::Task<Settled> settle(QCoro::Task<bj::value> task)
{
    Settled s;
    try {
        s.value = co_await std::move(task);
        s.ok = true;
    } catch (const AnswerDecryptError& e) {
        s.error = QString::fromUtf8(e.what());
    } catch (...) {
        s.foreignError = true;
    }
    co_return s;
}

Settled decryptMember(bj::value member, const QString& passphrase)
{
    return QCoro::waitFor(settle(decryptEncryptedResponseData(std::move(member), passphrase)));
}

// Shrinks the global thread pool to one thread and keeps that thread busy
// until release(), so that work handed to a worker visibly waits.
class PoolBlocker {
public:
    PoolBlocker() : m_pool(QThreadPool::globalInstance()), m_savedMax(m_pool->maxThreadCount())
    {
        m_pool->setMaxThreadCount(1);
        m_pool->start([this] { m_gate.acquire(); });
    }
    ~PoolBlocker()
    {
        release();
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_savedMax);
    }
    void release()
    {
        if (!m_released)
            m_gate.release();
        m_released = true;
    }

private:
    QThreadPool* m_pool;
    int m_savedMax;
    QSemaphore m_gate;
    bool m_released = false;
};

}  // namespace

class TestAnswerCipher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decrypts_data();
    void decrypts();
    void rejects_data();
    void rejects();
    void runsLongPayloadsOnWorker_data();
    void runsLongPayloadsOnWorker();
};

void TestAnswerCipher::decrypts_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray small = readVector("small.b64");
    QByteArray foreignMarker = decodeBase64(small);
    foreignMarker.replace(0, 8, "NotSalt!");

    QTest::newRow("small answer") << small << kPassphrase << readVector("small.json");
    QTest::newRow("JSON null") << readVector("null.b64") << kPassphrase << QByteArray("null");
    QTest::newRow("marker other than Salted__")
        << foreignMarker.toBase64() << kPassphrase << readVector("small.json");
    // Made with the bytes "cl\xe9-A": U+00E9 keeps its byte, U+0141 keeps 0x41.
    // Its payload is also the one that ends in "==".
    QTest::newRow("passphrase chars cut to low byte")
        << readVector("passphrase-low-byte.b64") << QStringLiteral("cl\u00e9-\u0141")
        << readVector("passphrase-low-byte.json");
    QTest::newRow("malformed UTF-8 replaced")
        << readVector("malformed-utf8.b64") << kPassphrase
        << QByteArray(R"({"name":"a\ufffd(b","n":1})");
    QTest::newRow("8172 chars, inline")
        << readVector("inline.b64") << kPassphrase << readVector("inline.json");
    QTest::newRow("8192 chars, worker")
        << readVector("worker.b64") << kPassphrase << readVector("worker.json");
}

void TestAnswerCipher::decrypts()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, passphrase);
    QFETCH(QByteArray, expected);
    const bj::value want = json::parse(expected);

    const bj::value direct = decryptAnswerText(payload, passphrase);
    QVERIFY2(direct == want, json::serialize(direct).c_str());

    const Settled viaEntry = decryptMember(stringMember(payload), passphrase);
    QVERIFY2(viaEntry.ok, qPrintable(viaEntry.error));
    QVERIFY2(viaEntry.value == want, json::serialize(viaEntry.value).c_str());
}

void TestAnswerCipher::rejects_data()
{
    QTest::addColumn<QByteArray>("member");  // JSON text of the "encrypt" value
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QString>("fault");  // part of the message; empty: any failure

    const QByteArray small = readVector("small.b64");
    const QByteArray smallBytes = decodeBase64(small);

    QTest::newRow("not base64") << stringMemberJson("@@not*base64@@!!") << kPassphrase << "base64";
    QTest::newRow("base64 broken by a line break")
        << stringMemberJson(small.left(64) + '\n' + small.mid(64)) << kPassphrase << "base64";
    QTest::newRow("base64 with \"=\" inside")
        << stringMemberJson(QByteArray(small).replace(100, 1, "=")) << kPassphrase << "base64";
    QTest::newRow("base64 without its padding")
        << stringMemberJson(readVector("null.b64").chopped(1)) << kPassphrase << "base64";
    QTest::newRow("shorter than marker and salt")
        << stringMemberJson(QByteArray("Salted__abcd").toBase64()) << kPassphrase << "header";
    QTest::newRow("no ciphertext")
        << stringMemberJson(smallBytes.left(16).toBase64()) << kPassphrase << "blocks";
    QTest::newRow("truncated ciphertext")
        << stringMemberJson(smallBytes.chopped(1).toBase64()) << kPassphrase << "blocks";
    QTest::newRow("bad padding")
        << stringMemberJson(readVector("bad-padding.b64")) << kPassphrase << "padding";
    // Usually ends in a padding error, rarely (about 1 in 256) in garbage text.
    QTest::newRow("wrong passphrase")
        << stringMemberJson(small) << QStringLiteral("not-the-passphrase") << QString();
    QTest::newRow("wrong passphrase, 8192 chars on worker")
        << stringMemberJson(readVector("worker.b64")) << QStringLiteral("not-the-passphrase")
        << QString();
    QTest::newRow("plain text not JSON")
        << stringMemberJson(readVector("not-json.b64")) << kPassphrase << "not JSON";
    QTest::newRow("member is a number") << QByteArray("42") << kPassphrase << "must be a String, got";
    QTest::newRow("member is null") << QByteArray("null") << kPassphrase << "must be a String, got";
    QTest::newRow("member is an object")
        << (QByteArray(R"({"data":)") + stringMemberJson(small) + '}') << kPassphrase
        << "must be a String, got";
}

void TestAnswerCipher::rejects()
{
    QFETCH(QByteArray, member);
    QFETCH(QString, passphrase);
    QFETCH(QString, fault);
    const bj::value value = json::parse(member);

    const auto checkMessage = [&](const QString& message) {
        QVERIFY2(message.contains(fault), qPrintable(message));
        QVERIFY(!message.contains(passphrase));
    };

    if (const auto* text = value.if_string()) {
        const QByteArray payload(text->data(), qsizetype(text->size()));
        QString message;
        try {
            decryptAnswerText(payload, passphrase);
            QFAIL("decrypted a broken payload");
        } catch (const AnswerDecryptError& e) {
            message = QString::fromUtf8(e.what());
        }
        checkMessage(message);
        if (QTest::currentTestFailed())
            return;
    }

    const Settled viaEntry = decryptMember(value, passphrase);
    QVERIFY(!viaEntry.ok);
    QVERIFY(!viaEntry.foreignError);
    checkMessage(viaEntry.error);
}

void TestAnswerCipher::runsLongPayloadsOnWorker_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("onWorker");
    QTest::addColumn<bool>("valid");

    const QByteArray worker = readVector("worker.b64");
    QTest::newRow("8172 chars") << readVector("inline.b64") << false << true;
    QTest::newRow("8191 chars") << worker.left(8191) << false << false;
    QTest::newRow("8192 chars") << worker << true << true;
}

void TestAnswerCipher::runsLongPayloadsOnWorker()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, onWorker);
    QFETCH(bool, valid);

    PoolBlocker blocker;
    auto task = decryptEncryptedResponseData(stringMember(payload), kPassphrase);
    // Inline work is done by the time the call returns; worker work cannot
    // even start while the only pool thread is held, yet the loop keeps going.
    QCOMPARE(task.isReady(), !onWorker);
    if (onWorker) {
        QTest::qWait(50);
        QVERIFY(!task.isReady());
    }
    blocker.release();

    const Settled settled = QCoro::waitFor(settle(std::move(task)));
    QVERIFY(!settled.foreignError);
    QCOMPARE(settled.ok, valid);
}

QTEST_GUILESS_MAIN(TestAnswerCipher)
#include "tst_answer_cipher.moc"
