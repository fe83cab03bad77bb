#include "core/net/answer_cipher.h"

#include "core/json/json.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace vantel {

namespace {

constexpr qsizetype kMarkerSize = 8;
constexpr qsizetype kSaltSize = 8;
constexpr qsizetype kHeaderSize = kMarkerSize + kSaltSize;
constexpr int kBlockSize = 16;

[[noreturn]] void fail(const std::string& why)
{
    // A failed EVP call leaves entries in this thread's error queue; drop them
    // so that they are not mistaken for a later caller's error.
    ERR_clear_error();
    throw AnswerDecryptError("Cannot decrypt answer: " + why);
}

// Wipes key material when it goes out of scope, whatever the exit path.
template <qsizetype N>
struct Secret {
    unsigned char bytes[N];
    ~Secret() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

// The service derives its key from the passphrase's UTF-16 code units cut to
// 8 bits each, so a character above U+00FF contributes only its low byte
// (toLatin1() would turn it into '?').
QByteArray passphraseBytes(const QString& passphrase)
{
    QByteArray out(passphrase.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < passphrase.size(); ++i)
        out[i] = char(passphrase.at(i).unicode() & 0xFF);
    return out;
}

constexpr std::uint8_t kNotBase64 = 0xFF;

constexpr std::array<std::uint8_t, 256> base64Table()
{
    std::array<std::uint8_t, 256> t{};
    t.fill(kNotBase64);
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint8_t i = 0; i < 64; ++i)
        t[std::uint8_t(alphabet[i])] = i;
    return t;
}

// Standard base64 with padding, strictly: no line breaks, no other alphabet,
// "=" only at the end. Hand-written because QByteArray::fromBase64Encoding
// goes byte by byte and took about 100 ms on a 12 MB answer.
bool decodeBase64(const QByteArray& in, QByteArray& out)
{
    static constexpr auto table = base64Table();
    const qsizetype n = in.size();
    if (n == 0 || n % 4 != 0)
        return false;
    const auto* s = reinterpret_cast<const std::uint8_t*>(in.constData());
    const qsizetype pad = s[n - 1] != '=' ? 0 : s[n - 2] != '=' ? 1 : 2;
    const qsizetype whole = pad ? n - 4 : n;  // characters in quads without padding

    out = QByteArray(n / 4 * 3 - pad, Qt::Uninitialized);
    auto* d = reinterpret_cast<std::uint8_t*>(out.data());
    // Invalid characters map to 0xFF: any of them leaves the top bits set here.
    std::uint32_t seen = 0;
    for (qsizetype i = 0; i < whole; i += 4) {
        const std::uint32_t a = table[s[i]], b = table[s[i + 1]], c = table[s[i + 2]],
                            e = table[s[i + 3]];
        seen |= a | b | c | e;
        const std::uint32_t v = a << 18 | b << 12 | c << 6 | e;
        *d++ = std::uint8_t(v >> 16);
        *d++ = std::uint8_t(v >> 8);
        *d++ = std::uint8_t(v);
    }
    if (pad) {
        const std::uint32_t a = table[s[whole]], b = table[s[whole + 1]];
        const std::uint32_t c = pad == 1 ? table[s[whole + 2]] : 0;
        seen |= a | b | c;
        const std::uint32_t v = a << 18 | b << 12 | c << 6;
        *d++ = std::uint8_t(v >> 16);
        if (pad == 1)
            *d++ = std::uint8_t(v >> 8);
    }
    return (seen & 0xC0) == 0;
}

QByteArray decryptPayload(const QByteArray& base64Text, const QString& passphrase)
{
    QByteArray data;
    if (!decodeBase64(base64Text, data))
        fail("payload is not valid base64");
    if (data.size() < kHeaderSize)
        fail("payload holds " + std::to_string(data.size()) + " bytes, fewer than the 16-byte header");

    const qsizetype cipherSize = data.size() - kHeaderSize;
    if (cipherSize == 0 || cipherSize % kBlockSize != 0)
        fail("ciphertext of " + std::to_string(cipherSize) + " bytes is not a whole number of blocks");
    if (cipherSize > INT_MAX - kBlockSize)
        fail("ciphertext too large");

    // Bytes 0-7 are the usual "Salted__" marker; the service's format does not
    // require it, so it is skipped rather than checked.
    const auto* salt = reinterpret_cast<const unsigned char*>(data.constData() + kMarkerSize);
    const auto* cipher = reinterpret_cast<const unsigned char*>(data.constData() + kHeaderSize);

    Secret<32> key;
    Secret<16> iv;
    {
        QByteArray pass = passphraseBytes(passphrase);
        const int derived = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt,
                                           reinterpret_cast<const unsigned char*>(pass.constData()),
                                           int(pass.size()), 1, key.bytes, iv.bytes);
        OPENSSL_cleanse(pass.data(), size_t(pass.size()));
        if (derived != 32)
            fail("key derivation failed");
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.bytes, iv.bytes) != 1)
        fail("cipher setup failed");

    QByteArray plain(cipherSize + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int tail = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &written, cipher, int(cipherSize)) != 1)
        fail("decryption failed");
    if (EVP_DecryptFinal_ex(ctx.get(), out + written, &tail) != 1)
        fail("bad padding (wrong passphrase or damaged payload)");
    plain.truncate(written + tail);
    return plain;
}

}  // namespace

boost::json::value decryptAnswerText(const QByteArray& base64Text, const QString& passphrase)
{
    QByteArray plain = decryptPayload(base64Text, passphrase);
    // Valid UTF-8 is by far the common case; only a malformed answer pays for
    // the round trip that replaces bad sequences with U+FFFD.
    if (!plain.isValidUtf8())
        plain = QString::fromUtf8(plain).toUtf8();

    boost::json::value out;
    std::string error;
    if (!json::tryParse(json::view(plain), out, &error))
        fail("plain text is not JSON (" + error + ")");
    return out;
}

MyEncryptionClass::KeyAndIV MyEncryptionClass::deriveKeyAndIV(const QString& passphrase, const QByteArray& salt)
{
    if (salt.size() != kSaltSize)
        fail("the salt must have 8 bytes");
    Secret<32> key;
    Secret<16> iv;
    QByteArray pass = passphraseBytes(passphrase);
    const int derived = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), reinterpret_cast<const unsigned char*>(salt.constData()),
                                       reinterpret_cast<const unsigned char*>(pass.constData()), int(pass.size()), 1,
                                       key.bytes, iv.bytes);
    OPENSSL_cleanse(pass.data(), size_t(pass.size()));
    if (derived != 32)
        fail("key derivation failed");
    return {QByteArray(reinterpret_cast<const char*>(key.bytes), 32), QByteArray(reinterpret_cast<const char*>(iv.bytes), 16)};
}

QString MyEncryptionClass::decryptAESCryptoJS(const QByteArray& base64Text, const QString& passphrase)
{
    return QString::fromUtf8(decryptPayload(base64Text, passphrase));
}

boost::json::value decryptAndDecodeResponsePayload(const QByteArray& base64Text, const QString& passphrase)
{
    return decryptAnswerText(base64Text, passphrase);
}

namespace {

DecryptedAnswer decryptAndDecodeNow(const QByteArray& base64Text, const QString& passphrase,
                                    const std::function<std::any(const boost::json::value&)>& decode)
{
    DecryptedAnswer out;
    json::adopt(out.value, decryptAnswerText(base64Text, passphrase));
    if (!decode)
        return out;
    try {
        out.decoded = decode(out.value);
    } catch (...) {
        out.decodeError = std::current_exception();
    }
    out.value = nullptr;  // read into records; the tree goes here, off the UI thread
    return out;
}

}  // namespace

QCoro::Task<DecryptedAnswer> decryptAndDecode(boost::json::value encryptMember, QString passphrase,
                                              std::function<std::any(const boost::json::value&)> decode)
{
    const boost::json::string* text = encryptMember.if_string();
    if (!text)
        throw AnswerDecryptError(std::string("Encrypted response payload must be a String, got ")
                                 + boost::json::to_string(encryptMember.kind()).data());

    // Valid payloads are base64 (ASCII), so the byte count is the character count.
    if (qsizetype(text->size()) < kAnswerWorkerThreshold)
        co_return decryptAndDecodeNow(QByteArray::fromRawData(text->data(), qsizetype(text->size())), passphrase,
                                      decode);

    // The worker takes the member over as it is (whatever memory resource
    // holds it): nothing is copied on this thread.
    struct Outcome {
        DecryptedAnswer answer;
        std::exception_ptr error;
    };
    // Handed back by pointer: a future's result must be copyable.
    QFuture<std::shared_ptr<Outcome>> work = QtConcurrent::run(
        [member = std::move(encryptMember), passphrase = std::move(passphrase), decode = std::move(decode)] {
            auto out = std::make_shared<Outcome>();
            try {
                const boost::json::string& payload = member.get_string();
                out->answer = decryptAndDecodeNow(QByteArray::fromRawData(payload.data(), qsizetype(payload.size())),
                                                  passphrase, decode);
            } catch (...) {
                out->error = std::current_exception();
            }
            return out;
        });
    co_await work;
    const std::shared_ptr<Outcome> outcome = work.takeResult();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(outcome->answer);
}

QCoro::Task<boost::json::value> decryptEncryptedResponseData(boost::json::value encryptMember,
                                                             QString passphrase)
{
    DecryptedAnswer answer = co_await decryptAndDecode(std::move(encryptMember), std::move(passphrase), {});
    co_return std::move(answer.value);
}

}  // namespace vantel
