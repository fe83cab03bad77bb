#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace vantel {

// Where secrets (the bearer token, stored accounts' session ids) live. They
// never go to the preferences file or a database in clear.
class SecretStore {
public:
    enum class ReadStatus { Found, Missing, Unavailable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        QString value;
    };

    virtual ~SecretStore() = default;
    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    // False when the secret could not be stored (no keychain service).
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;

    // The process-wide store: the OS keychain unless replaced (tests use memory).
    static SecretStore& instance();
    static void setInstance(std::shared_ptr<SecretStore> store);
};

// Keeps secrets for this process only.
class MemorySecretStore : public SecretStore {
public:
    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    std::map<QString, QString> m_values;
};

// The Secret Service through QtKeychain, with its insecure fallback off.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Vantel"));
    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString m_service;
};

}  // namespace vantel
