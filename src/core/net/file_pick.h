#pragma once

// Picking files with the platform's file dialog.

#include "core/state/scope.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace vantel {

struct PickedFile {
    QString name;  // with extension
    qint64 size = 0;
    QString path;
    std::optional<QByteArray> bytes;  // when they were asked for
    friend bool operator==(const PickedFile&, const PickedFile&) = default;
};

enum class FileKind { image, pdf, excel, doc, any, video };

// Each operation opens a dialog for one kind of file and reads the picked
// files' bytes; a cancelled dialog gives nothing.
class PickFilesSystem {
public:
    QCoro::Task<std::optional<PickedFile>> pickImageFile();
    QCoro::Task<std::optional<PickedFile>> pickPdfFile();
    QCoro::Task<std::optional<PickedFile>> pickExcelFile();
    QCoro::Task<std::optional<PickedFile>> pickAllDocs();
    QCoro::Task<std::optional<PickedFile>> pickAllFile();
    QCoro::Task<std::optional<PickedFile>> pickVideoFile();
    QCoro::Task<std::optional<std::vector<PickedFile>>> pickMultiImageFile();
    QCoro::Task<std::optional<std::vector<PickedFile>>> pickMultiAnyFile();
};

// Opens the dialog (parented to the tree's window) and gives the picked paths;
// empty when cancelled.
QCoro::Task<QStringList> runFileDialog(FileKind kind, bool multiple);
// The picked file at `path`, with its bytes read off the UI thread when asked.
QCoro::Task<std::optional<PickedFile>> pickedFileAt(QString path, bool withBytes);

// One picked file kept for a form until it is submitted or discarded. The
// dialogs here do not read the bytes. A cancelled dialog keeps the previous
// file; a result that arrives after the holder is gone is dropped.
class FilePickerNotifier : public state::StateNotifier<std::optional<PickedFile>> {
public:
    FilePickerNotifier() = default;
    QCoro::Task<> picImageFile();
    QCoro::Task<> picVideoFile();
    QCoro::Task<> picAllFile();
    void deleteImage() { setState(std::nullopt); }

private:
    QCoro::Task<> pick(FileKind kind);
};

extern const state::Provider<std::shared_ptr<PickFilesSystem>> pickFilesSystemProvider;
// Keyed by a name the form chooses ("DashboardPostSection", a record id, ...).
extern const state::Family<std::shared_ptr<FilePickerNotifier>, QString> fileTakeProvider;

}  // namespace vantel
