#include "core/net/upload_service.h"

#include "core/files/file_names.h"
#include "core/net/api_clients.h"
#include "core/net/request_log.h"

#include <QDateTime>

namespace vantel {

ServiceCore::ServiceCore(ClientPtr v2) : m_v2(std::move(v2)) {}

QCoro::Task<QString> ServiceCore::uploadFileToAws(QString fileName, QByteArray bytes)
{
    MultipartPart part;
    part.bytes = std::move(bytes);
    co_return co_await upload(std::move(fileName), std::move(part));
}

QCoro::Task<QString> ServiceCore::uploadImageToAws(QString fileName, QString path, QByteArray bytes)
{
    if (path.isEmpty() && bytes.isEmpty())
        co_return QString();
    MultipartPart part;
    if (!path.isEmpty())
        part.filePath = std::move(path);
    else
        part.bytes = std::move(bytes);
    co_return co_await upload(std::move(fileName), std::move(part));
}

QCoro::Task<QString> ServiceCore::upload(QString fileName, MultipartPart part)
{
    auto client = m_v2;
    part.name = QString::fromLatin1("file");
    // The type follows the name as given; the stored name is the cleaned one.
    part.contentType = mimeTypeForFileName(fileName);
    part.fileName = uploadFileName(fileName, QDateTime::currentMSecsSinceEpoch());
    MultipartBody form;
    form.parts.append(std::move(part));
    try {
        const HttpResponse answer = co_await client->patch(QString::fromLatin1("all-images/onefile"), Query(), std::move(form));
        co_return json::stringOf(answer.body, "imageKey");
    } catch (const std::exception& e) {
        qCWarning(lcNet) << "upload failed:" << e.what();
    }
    co_return QString();
}

const state::Provider<std::shared_ptr<AbCore>> serviceCoreProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbCore> { return std::make_shared<ServiceCore>(ref.watch(apiClientV2Provider)); },
    {false, "serviceCoreProvider"});

}  // namespace vantel
