#include "core/storage/secret_store.h"

#include <qt6keychain/keychain.h>

#include <QCoroSignal>

namespace vantel {

namespace {
std::shared_ptr<SecretStore>& slot()
{
    static std::shared_ptr<SecretStore> store;
    return store;
}
}  // namespace

SecretStore& SecretStore::instance()
{
    auto& s = slot();
    if (!s) {
        if (qEnvironmentVariableIsSet("VANTEL_MEMORY_SECRETS"))
            s = std::make_shared<MemorySecretStore>();
        else
            s = std::make_shared<KeychainSecretStore>();
    }
    return *s;
}

void SecretStore::setInstance(std::shared_ptr<SecretStore> store) { slot() = std::move(store); }

QCoro::Task<SecretStore::ReadResult> MemorySecretStore::read(QString key)
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        co_return ReadResult{ReadStatus::Missing, {}};
    co_return ReadResult{ReadStatus::Found, it->second};
}

QCoro::Task<bool> MemorySecretStore::write(QString key, QString value)
{
    m_values[key] = value;
    co_return true;
}

QCoro::Task<bool> MemorySecretStore::remove(QString key)
{
    m_values.erase(key);
    co_return true;
}

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

namespace {
// Runs one keychain job to its end; the job is deleted after the caller has
// read its result.
QCoro::Task<QKeychain::Job*> runJob(QKeychain::Job* job, const QString& key)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    job->deleteLater();
    co_return job;
}
}  // namespace

QCoro::Task<SecretStore::ReadResult> KeychainSecretStore::read(QString key)
{
    auto* job = static_cast<QKeychain::ReadPasswordJob*>(co_await runJob(new QKeychain::ReadPasswordJob(m_service), key));
    if (job->error() == QKeychain::NoError)
        co_return ReadResult{ReadStatus::Found, job->textData()};
    if (job->error() == QKeychain::EntryNotFound)
        co_return ReadResult{ReadStatus::Missing, {}};
    co_return ReadResult{ReadStatus::Unavailable, {}};
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(value);
    co_await runJob(job, key);
    co_return job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key)
{
    QKeychain::Job* job = co_await runJob(new QKeychain::DeletePasswordJob(m_service), key);
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

}  // namespace vantel
