#include "support/profile/test_profile.h"

#include "core/storage/app_paths.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/secret_store.h"

#include <QCoroTask>

namespace vantel::test {

TestProfile::TestProfile()
{
    AppPaths::setDataDir(m_dir.path());
    SecretStore::setInstance(std::make_shared<MemorySecretStore>());
    reopen();
}

TestProfile::~TestProfile()
{
    QCoro::waitFor(LocalStorageService::flush());
    LocalStorageService::resetForTests();
    AppPaths::setDataDir({});
}

void TestProfile::reopen()
{
    LocalStorageService::resetForTests();
    QCoro::waitFor(LocalStorageService::init());
}

}  // namespace vantel::test
