// Encrypted answers. Each input is tried twice: as the base64 payload itself
// (malformed base64, short headers, bad blocks and padding), and as the plain
// text of a payload built here in the salted layout, whose decryption must
// give exactly what parsing the plain text gives.

#include "core/json/json.h"
#include "core/net/answer_cipher.h"

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace vantel;

// The passphrases of the test vectors in tests/data/cipher.
const QString kPassphrase = QStringLiteral("vantel-test-passphrase");
const QString kLowBytePassphrase = QString::fromUtf8("cl\u00e9-\u0141");

// `openssl enc -aes-256-cbc -md md5 -salt -base64 -A`, as the service does it.
QByteArray encrypt(const QByteArray& plain, const QByteArray& salt8)
{
    const QByteArray pass = kPassphrase.toLatin1();
    unsigned char key[32];
    unsigned char iv[16];
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), reinterpret_cast<const unsigned char*>(salt8.constData()),
                   reinterpret_cast<const unsigned char*>(pass.constData()), int(pass.size()), 1, key, iv);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out = QByteArray("Salted__") + salt8;
    const qsizetype header = out.size();
    out.resize(header + plain.size() + 16);
    auto* dst = reinterpret_cast<unsigned char*>(out.data() + header);
    int written = 0;
    int tail = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1
        || EVP_EncryptUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
                             int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), dst + written, &tail) != 1)
        std::abort();
    out.truncate(header + written + tail);
    return out.toBase64();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const QString& passphrase : {kPassphrase, kLowBytePassphrase}) {
        try {
            (void)decryptAnswerText(input, passphrase);
        } catch (const AnswerDecryptError&) {
        }
    }

    // What the answer should read as: the plain text, bad UTF-8 replaced.
    const QByteArray fixed = input.isValidUtf8() ? input : QString::fromUtf8(input).toUtf8();
    boost::json::value expected;
    const bool parses = json::tryParse(json::view(fixed), expected);

    const QByteArray salt = input.left(8).leftJustified(8, '\0');
    const QByteArray payload = encrypt(input, salt);
    try {
        const boost::json::value got = decryptAnswerText(payload, kPassphrase);
        if (!parses || got != expected) {
            std::fprintf(stderr, "decrypted answer differs from its plain text\n");
            std::abort();
        }
    } catch (const AnswerDecryptError& e) {
        if (parses) {
            std::fprintf(stderr, "a well-formed payload was refused: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
