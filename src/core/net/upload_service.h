#pragma once

// Uploads of single files: PATCH "all-images/onefile" on the v2 client with
// the multipart part "file"; the answer's "imageKey" is the storage key.

#include "core/net/http_client.h"
#include "core/state/scope.h"

#include <QCoroTask>

namespace vantel {

class AbCore {
public:
    virtual ~AbCore() = default;
    // The storage key, or empty text on any failure.
    virtual QCoro::Task<QString> uploadFileToAws(QString fileName, QByteArray bytes) = 0;
    // Takes the content from the file at `path` when one is given, else from
    // `bytes`; empty text on any failure, also when there is neither.
    virtual QCoro::Task<QString> uploadImageToAws(QString fileName, QString path, QByteArray bytes) = 0;
};

class ServiceCore : public AbCore {
public:
    explicit ServiceCore(ClientPtr v2);
    QCoro::Task<QString> uploadFileToAws(QString fileName, QByteArray bytes) override;
    QCoro::Task<QString> uploadImageToAws(QString fileName, QString path, QByteArray bytes) override;

private:
    QCoro::Task<QString> upload(QString fileName, MultipartPart part);
    ClientPtr m_v2;
};

extern const state::Provider<std::shared_ptr<AbCore>> serviceCoreProvider;

}  // namespace vantel
