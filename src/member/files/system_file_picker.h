#pragma once

// The one way a page lets the user pick a file and turn it into a stored file
// on the service: the file dialog, a progress dialog while the bytes upload,
// the stored key back to the page (or nothing: cancelled, the page closed
// meanwhile, or the upload failed, which a red toast reports).
//
//   const auto key = co_await SystemFilePicker::pickPdfFile(this, scope());
//   if (key && self) ...put *key into the record to send...

#include "core/net/file_pick.h"
#include "core/net/http_types.h"
#include "core/net/upload_service.h"
#include "core/state/scope.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace vantel {

// Where the picked files come from: the platform's file dialogs
// (PickFilesSystem) unless a test puts a stand-in in its place.
class FilePickSource {
public:
    virtual ~FilePickSource() = default;
    virtual QCoro::Task<std::optional<PickedFile>> pickOne(FileKind kind) = 0;
    virtual QCoro::Task<std::optional<std::vector<PickedFile>>> pickMany(FileKind kind) = 0;
};
extern const state::Provider<std::shared_ptr<FilePickSource>> filePickSourceProvider;

class SystemFilePicker {
public:
    // One file, uploaded: its stored key, or nothing.
    static QCoro::Task<std::optional<QString>> pickImageFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QString>> pickPdfFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QString>> pickExcelFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QString>> pickAllFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QString>> pickAllDocsFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QString>> pickVideoFile(QWidget* page, state::Scope& scope);
    // Several files, uploaded one after another: the keys of those stored, in
    // order (possibly none), or nothing when cancelled or the page closed.
    static QCoro::Task<std::optional<QStringList>> pickMultiImageFile(QWidget* page, state::Scope& scope);
    static QCoro::Task<std::optional<QStringList>> pickMultiAnyFile(QWidget* page, state::Scope& scope);
    // An image cropped at `aspectRatio` (16/9 when 0 or less), uploaded with
    // up to three attempts, the user asked before each retry.
    static QCoro::Task<std::optional<QString>> pickCropImageFile(QWidget* page, state::Scope& scope,
                                                                 double aspectRatio);
    // An image cropped square, not uploaded: a part "file" for the caller's
    // own multipart request (type image/png, the picked file's name).
    static QCoro::Task<std::optional<MultipartPart>> directCropImageFile(QWidget* page, state::Scope& scope);

    // The texts of the progress dialogs.
    static QString uploadingText() { return QStringLiteral("Uploading Please Wait"); }
    static QString uploadingSizeText(qint64 bytes);

private:
    static QCoro::Task<std::optional<QString>> pickAndUpload(QPointer<QWidget> page,
                                                             std::shared_ptr<FilePickSource> source,
                                                             std::shared_ptr<AbCore> core, FileKind kind,
                                                             QString failureText);
    static QCoro::Task<std::optional<QStringList>> pickMultiAndUpload(QPointer<QWidget> page,
                                                                      std::shared_ptr<FilePickSource> source,
                                                                      std::shared_ptr<AbCore> core, FileKind kind);
    static QCoro::Task<std::optional<QString>> cropAndUpload(QPointer<QWidget> page,
                                                             std::shared_ptr<FilePickSource> source,
                                                             std::shared_ptr<AbCore> core, double aspectRatio);
    static QCoro::Task<std::optional<MultipartPart>> cropOnly(QPointer<QWidget> page,
                                                              std::shared_ptr<FilePickSource> source);
};

// The question after a failed upload of a cropped image: true for "Retry";
// false for "Cancel" and nothing when the dialog is closed otherwise.
QCoro::Task<std::optional<bool>> askUploadRetry(QWidget* page);

}  // namespace vantel
