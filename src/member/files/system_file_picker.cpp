#include "member/files/system_file_picker.h"

#include "core/files/file_names.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/crop_my_image.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

// The platform's dialogs, through PickFilesSystem.
class SystemPickSource : public FilePickSource {
public:
    explicit SystemPickSource(std::shared_ptr<PickFilesSystem> files) : m_files(std::move(files)) {}

    QCoro::Task<std::optional<PickedFile>> pickOne(FileKind kind) override
    {
        switch (kind) {
        case FileKind::image: return m_files->pickImageFile();
        case FileKind::pdf: return m_files->pickPdfFile();
        case FileKind::excel: return m_files->pickExcelFile();
        case FileKind::doc: return m_files->pickAllDocs();
        case FileKind::video: return m_files->pickVideoFile();
        case FileKind::any: break;
        }
        return m_files->pickAllFile();
    }
    QCoro::Task<std::optional<std::vector<PickedFile>>> pickMany(FileKind kind) override
    {
        return kind == FileKind::image ? m_files->pickMultiImageFile() : m_files->pickMultiAnyFile();
    }

private:
    std::shared_ptr<PickFilesSystem> m_files;
};

const QString failedImage = u"Fail to upload Image"_s;

void failureToast(QWidget* page, const QString& text)
{
    ui::notifyToast(page, text, std::nullopt, ui::SnackBarKind::error);
}

QByteArray bytesOf(const PickedFile& file) { return file.bytes.value_or(QByteArray()); }

}  // namespace

const state::Provider<std::shared_ptr<FilePickSource>> filePickSourceProvider(
    [](state::Ref& ref) -> std::shared_ptr<FilePickSource> {
        return std::make_shared<SystemPickSource>(ref.watch(pickFilesSystemProvider));
    },
    {false, "filePickSourceProvider"});

QString SystemFilePicker::uploadingSizeText(qint64 bytes) { return u"Uploading ("_s + formatBytes(bytes) + u')'; }

// ---- one file ----

QCoro::Task<std::optional<QString>> SystemFilePicker::pickAndUpload(QPointer<QWidget> page,
                                                                    std::shared_ptr<FilePickSource> source,
                                                                    std::shared_ptr<AbCore> core, FileKind kind,
                                                                    QString failureText)
{
    const std::optional<PickedFile> picked = co_await source->pickOne(kind);
    if (!picked || !page)
        co_return std::nullopt;
    // The handle closes this dialog only, also when the operation ends early;
    // a dialog the user already closed by hand is left alone.
    ui::ProgressOverlay progress = ui::showActionProgressSkeleton(page, uploadingText());
    const QString key = co_await core->uploadFileToAws(picked->name, bytesOf(*picked));
    if (!page)
        co_return std::nullopt;
    progress.close();
    if (key.isEmpty()) {
        failureToast(page, failureText);
        co_return std::nullopt;
    }
    co_return key;
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickImageFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::image,
                         failedImage);
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickPdfFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::pdf,
                         u"Fail to upload PDF"_s);
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickExcelFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::excel,
                         u"Fail to upload Excel"_s);
}

// Any kind of file, reported with the image text as the other clients do.
QCoro::Task<std::optional<QString>> SystemFilePicker::pickAllFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::any,
                         failedImage);
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickAllDocsFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::doc,
                         u"Fail to upload Document"_s);
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickVideoFile(QWidget* page, state::Scope& scope)
{
    return pickAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), FileKind::video,
                         u"Fail to upload Video"_s);
}

// ---- several files ----

QCoro::Task<std::optional<QStringList>> SystemFilePicker::pickMultiAndUpload(QPointer<QWidget> page,
                                                                             std::shared_ptr<FilePickSource> source,
                                                                             std::shared_ptr<AbCore> core,
                                                                             FileKind kind)
{
    const std::optional<std::vector<PickedFile>> picked = co_await source->pickMany(kind);
    if (!picked || !page)
        co_return std::nullopt;
    ui::ProgressOverlay progress = ui::showActionProgressSkeleton(page, uploadingText());
    QStringList keys;
    // One at a time, in the order picked; a failed file does not stop the rest.
    for (const PickedFile& file : *picked) {
        const QString key = co_await core->uploadFileToAws(file.name, bytesOf(file));
        if (!page)
            co_return std::nullopt;
        if (key.isEmpty())
            failureToast(page, failedImage);
        else
            keys << key;
    }
    progress.close();
    co_return keys;
}

QCoro::Task<std::optional<QStringList>> SystemFilePicker::pickMultiImageFile(QWidget* page, state::Scope& scope)
{
    return pickMultiAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider),
                              FileKind::image);
}

QCoro::Task<std::optional<QStringList>> SystemFilePicker::pickMultiAnyFile(QWidget* page, state::Scope& scope)
{
    return pickMultiAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider),
                              FileKind::any);
}

// ---- cropped images ----

QCoro::Task<std::optional<bool>> askUploadRetry(QWidget* page)
{
    co_return co_await ui::showModal<bool>(page, [](ui::Modal* modal) {
        auto* body = new QWidget;
        body->setObjectName(u"uploadRetryQuestion"_s);
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        auto* title = new ui::StyledLabel(u"Upload Failed"_s, ui::TextStyle::headlineLarge);
        title->setObjectName(u"title"_s);
        l->addWidget(title);
        l->addSpacing(12);
        auto* text = new ui::StyledLabel(u"Failed to upload image. Would you like to retry?"_s, ui::TextStyle::bodyLarge);
        text->setObjectName(u"message"_s);
        text->setWordWrap(true);
        l->addWidget(text);
        l->addSpacing(20);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPointer<ui::Modal> target(modal);
        auto* cancel = new ui::ElevatedBigButton(u"Cancel"_s, [target] {
            if (target)
                target->close(false);
        }, std::chrono::milliseconds(0));
        cancel->setObjectName(u"cancelButton"_s);
        cancel->setColors(ui::scheme().error, ui::scheme().onError);
        cancel->setMinimumWidth(110);
        auto* retry = new ui::ElevatedBigButton(u"Retry"_s, [target] {
            if (target)
                target->close(true);
        }, std::chrono::milliseconds(0));
        retry->setObjectName(u"retryButton"_s);
        retry->setMinimumWidth(110);
        buttons->addWidget(cancel);
        buttons->addSpacing(12);
        buttons->addWidget(retry);
        l->addLayout(buttons);
        return ui::dialogPanel(body, 440);
    });
}

QCoro::Task<std::optional<QString>> SystemFilePicker::cropAndUpload(QPointer<QWidget> page,
                                                                    std::shared_ptr<FilePickSource> source,
                                                                    std::shared_ptr<AbCore> core, double aspectRatio)
{
    if (!page)
        co_return std::nullopt;
    const std::optional<PickedFile> picked = co_await source->pickOne(FileKind::image);
    if (!picked || !page)
        co_return std::nullopt;
    const std::optional<QByteArray> cropped = co_await ui::cropMyImage(page, *picked, aspectRatio);
    if (!cropped || !page)
        co_return std::nullopt;

    constexpr int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        ui::ProgressOverlay progress = ui::showActionProgressSkeleton(page, uploadingSizeText(cropped->size()));
        const QString key = co_await core->uploadFileToAws(picked->name, *cropped);
        if (!page)
            co_return std::nullopt;
        progress.close();
        if (!key.isEmpty())
            co_return key;
        if (attempt == attempts)
            break;
        const std::optional<bool> again = co_await askUploadRetry(page);
        if (!page || !again.value_or(false))
            co_return std::nullopt;
    }
    failureToast(page, failedImage);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SystemFilePicker::pickCropImageFile(QWidget* page, state::Scope& scope,
                                                                        double aspectRatio)
{
    return cropAndUpload(page, scope.read(filePickSourceProvider), scope.read(serviceCoreProvider), aspectRatio);
}

QCoro::Task<std::optional<MultipartPart>> SystemFilePicker::cropOnly(QPointer<QWidget> page,
                                                                     std::shared_ptr<FilePickSource> source)
{
    if (!page)
        co_return std::nullopt;
    const std::optional<PickedFile> picked = co_await source->pickOne(FileKind::image);
    if (!picked || !page)
        co_return std::nullopt;
    std::optional<QByteArray> cropped = co_await ui::cropMyImage(page, *picked, 1.0);
    if (!cropped || !page)
        co_return std::nullopt;
    MultipartPart part;
    part.name = u"file"_s;
    part.fileName = picked->name;
    part.contentType = u"image/png"_s;
    part.bytes = std::move(*cropped);
    co_return part;
}

QCoro::Task<std::optional<MultipartPart>> SystemFilePicker::directCropImageFile(QWidget* page, state::Scope& scope)
{
    return cropOnly(page, scope.read(filePickSourceProvider));
}

}  // namespace vantel
