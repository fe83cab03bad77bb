#pragma once

// Decryption of encrypted service answers.
//
// The service may answer any call with {"encrypt": "<base64>"} instead of the
// plain JSON answer. The base64 text holds the salted layout of `openssl enc`:
//
//   bytes 0-7    marker ("Salted__"); not checked
//   bytes 8-15   salt
//   bytes 16-    AES-256-CBC ciphertext with PKCS7 padding
//
// Key and IV come from EVP_BytesToKey (MD5, one iteration) over the passphrase
// and the salt. The passphrase bytes are the low 8 bits of each UTF-16 code
// unit of the passphrase (one byte per unit, not UTF-8), which is what the
// service uses. The plain text is UTF-8 JSON; malformed UTF-8 is replaced by
// U+FFFD before parsing instead of failing.
//
// Typical use, in the answer step of the HTTP pipeline:
//
//   if (auto* enc = body.as_object().if_contains("encrypt"))
//       body = co_await decryptEncryptedResponseData(std::move(*enc), AppEnv::instance().decrpt);
//
// Every failure throws AnswerDecryptError; no partial result is ever returned.

#include "core/json/json.h"

#include <QByteArray>
#include <QString>
#include <QCoroTask>

#include <any>
#include <exception>
#include <functional>
#include <stdexcept>

namespace vantel {

// Why an answer could not be decrypted. The message names the fault (bad
// base64, short input, bad padding, ...) and never contains the passphrase.
class AnswerDecryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Payloads of this many characters or more are decrypted and parsed on a
// worker thread; shorter ones inline on the calling thread.
inline constexpr qsizetype kAnswerWorkerThreshold = 8192;

// Decrypts one payload (the base64 text of "encrypt") and parses the plain
// text as JSON. Synchronous, thread-safe, no shared state.
// Throws AnswerDecryptError.
boost::json::value decryptAnswerText(const QByteArray& base64Text, const QString& passphrase);

// The decryption under the names the service's other clients use for it.
class MyEncryptionClass {
public:
    // The build's passphrase (AppEnv::decrpt), read at first use.
    static const QString& passphrase();
    struct KeyAndIV {
        QByteArray keyBtyes;  // 32 bytes
        QByteArray ivBtyes;   // 16 bytes
    };
    // EVP_BytesToKey with MD5, one round, over the passphrase's code units cut
    // to 8 bits and the 8-byte salt.
    static KeyAndIV deriveKeyAndIV(const QString& passphrase, const QByteArray& salt);
    // The base64 payload's plain text (malformed UTF-8 replaced). Throws
    // AnswerDecryptError.
    static QString decryptAESCryptoJS(const QByteArray& base64Text, const QString& passphrase = MyEncryptionClass::passphrase());
};

// Decrypts and parses in one go (decryptAnswerText).
boost::json::value decryptAndDecodeResponsePayload(const QByteArray& base64Text,
                                                   const QString& passphrase = MyEncryptionClass::passphrase());

// The pipeline's entry point: takes the value of the "encrypt" member as it
// came (any JSON value). A value that is not a string fails. Payloads below
// kAnswerWorkerThreshold are handled inline; longer ones on a one-shot worker
// that takes the text over (pass the member by move to avoid a copy), so the
// calling (UI) thread neither decrypts nor parses a large answer. Must be
// started on a thread with an event loop. Fails with AnswerDecryptError.
QCoro::Task<boost::json::value> decryptEncryptedResponseData(boost::json::value encryptMember,
                                                             QString passphrase);

// The same, and when `decode` is given it reads the plain answer on the same
// thread (into `decoded`, or `decodeError` when it throws): a large answer is
// decrypted, parsed and read into records without touching the UI thread, and
// its tree is never copied.
struct DecryptedAnswer {
    DecryptedAnswer() = default;
    DecryptedAnswer(DecryptedAnswer&&) = default;
    // Moves keep the tree in its own memory resource (see json::adopt).
    DecryptedAnswer& operator=(DecryptedAnswer&& other) noexcept
    {
        json::adopt(value, std::move(other.value));
        decoded = std::move(other.decoded);
        decodeError = std::move(other.decodeError);
        return *this;
    }

    boost::json::value value;  // null when `decode` was given
    std::any decoded;
    std::exception_ptr decodeError;
};
QCoro::Task<DecryptedAnswer> decryptAndDecode(boost::json::value encryptMember, QString passphrase,
                                              std::function<std::any(const boost::json::value&)> decode);

}  // namespace vantel
