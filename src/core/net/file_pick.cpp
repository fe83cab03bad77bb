#include "core/net/file_pick.h"

#include "core/session/session.h"
#include "core/async/latch.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace vantel {

namespace {

QString filterFor(FileKind kind)
{
    switch (kind) {
    case FileKind::image:
        return QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic *.heif)");
    case FileKind::pdf:
        return QStringLiteral("PDF (*.pdf)");
    case FileKind::excel:
        return QStringLiteral("Spreadsheets (*.xlsx *.xls)");
    case FileKind::doc:
        return QStringLiteral("Documents (*.doc *.docx)");
    case FileKind::video:
        return QStringLiteral("Videos (*.mp4 *.mov *.m4v *.mkv *.avi *.webm)");
    case FileKind::any:
        break;
    }
    return QStringLiteral("All files (*)");
}

QWidget* dialogParent()
{
    if (QWidget* root = rootContext())
        return root->window();
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

QCoro::Task<std::optional<PickedFile>> pickOne(FileKind kind)
{
    const QStringList paths = co_await runFileDialog(kind, false);
    if (paths.isEmpty())
        co_return std::nullopt;
    co_return co_await pickedFileAt(paths.first(), true);
}

QCoro::Task<std::optional<std::vector<PickedFile>>> pickMany(FileKind kind)
{
    const QStringList paths = co_await runFileDialog(kind, true);
    if (paths.isEmpty())
        co_return std::nullopt;
    std::vector<PickedFile> files;
    for (const QString& path : paths)
        if (auto f = co_await pickedFileAt(path, true))
            files.push_back(std::move(*f));
    co_return std::move(files);
}

}  // namespace

QCoro::Task<QStringList> runFileDialog(FileKind kind, bool multiple)
{
    auto* dialog = new QFileDialog(dialogParent(), QString(), QString(), filterFor(kind));
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Completed by the answer, or with nothing when the dialog goes away
    // unanswered (its parent window closed).
    SharedResult<QStringList> picked;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, picked](int result) mutable {
        picked.complete(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        dialog->deleteLater();
    });
    QObject::connect(dialog, &QObject::destroyed, [picked]() mutable { picked.complete({}); });
    dialog->open();
    co_return co_await picked.wait();
}

QCoro::Task<std::optional<PickedFile>> pickedFileAt(QString path, bool withBytes)
{
    const QFileInfo info(path);
    PickedFile file{info.fileName(), info.size(), info.absoluteFilePath(), std::nullopt};
    if (withBytes) {
        QFuture<std::optional<QByteArray>> reading = QtConcurrent::run([path]() -> std::optional<QByteArray> {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            return f.readAll();
        });
        co_await reading;
        std::optional<QByteArray> read = reading.takeResult();
        if (!read)
            throw std::runtime_error("Cannot read the picked file: " + path.toStdString());
        file.size = read->size();
        file.bytes = std::move(read);
    }
    co_return std::move(file);
}

QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickImageFile() { return pickOne(FileKind::image); }
QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickPdfFile() { return pickOne(FileKind::pdf); }
QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickExcelFile() { return pickOne(FileKind::excel); }
QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickAllDocs() { return pickOne(FileKind::doc); }
QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickAllFile() { return pickOne(FileKind::any); }
QCoro::Task<std::optional<PickedFile>> PickFilesSystem::pickVideoFile() { return pickOne(FileKind::video); }
QCoro::Task<std::optional<std::vector<PickedFile>>> PickFilesSystem::pickMultiImageFile()
{
    return pickMany(FileKind::image);
}
QCoro::Task<std::optional<std::vector<PickedFile>>> PickFilesSystem::pickMultiAnyFile()
{
    return pickMany(FileKind::any);
}

QCoro::Task<> FilePickerNotifier::picImageFile() { return pick(FileKind::image); }
QCoro::Task<> FilePickerNotifier::picVideoFile() { return pick(FileKind::video); }
QCoro::Task<> FilePickerNotifier::picAllFile() { return pick(FileKind::any); }

QCoro::Task<> FilePickerNotifier::pick(FileKind kind)
{
    const std::weak_ptr<bool> alive = aliveToken();
    const QStringList paths = co_await runFileDialog(kind, false);
    if (paths.isEmpty() || alive.expired() || disposed())
        co_return;
    auto file = co_await pickedFileAt(paths.first(), false);
    if (file && !alive.expired())
        setState(std::move(file));
}

const state::Provider<std::shared_ptr<PickFilesSystem>> pickFilesSystemProvider(
    [](state::Ref&) { return std::make_shared<PickFilesSystem>(); }, {false, "pickFilesSystemProvider"});

const state::Family<std::shared_ptr<FilePickerNotifier>, QString> fileTakeProvider(
    [](state::Ref&, const QString&) { return std::make_shared<FilePickerNotifier>(); }, {false, "fileTakeProvider"});

}  // namespace vantel
