// The build's passphrase, apart from the decryption itself so that the
// decryption builds without the configuration (the fuzz target).

#include "core/env/app_env.h"
#include "core/net/answer_cipher.h"

namespace vantel {

const QString& MyEncryptionClass::passphrase()
{
    static const QString p = AppEnv::instance().decrpt;
    return p;
}

}  // namespace vantel
