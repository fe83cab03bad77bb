#pragma once

// Files the service stores, shown by kind: an attachments strip (pictures as
// thumbnails, other files as rows), opening a stored key the right way
// (pictures in-app, PDF files in an in-app viewer, anything else in the
// browser), and a picture handed over as a base64 data text.

#include <QCoroTask>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace vantel::ui {

struct AttachmentSplit {
    QStringList images;
    QStringList documents;
};
// By the text after the last "." exactly "jpg", "png" or "jpeg": a picture.
AttachmentSplit splitAttachments(const QStringList& keys);

class MultiImageWithDocs : public QWidget {
    Q_OBJECT
public:
    // `onRemove` (composer only) gets the key's position in `keys`.
    explicit MultiImageWithDocs(QStringList keys, std::function<void(int)> onRemove = {}, QWidget* parent = nullptr);

private:
    QStringList m_keys;
};

namespace OpenUrlDocs {
enum class Opening { nothing, image, pdf, browser };
// How a key opens: any ".jpg", ".jpeg" or ".png" (any case) in it is a
// picture, ".pdf" a PDF, else the browser.
Opening openingFor(const QString& key);
// The file address of a key.
QUrl addressOf(const QString& key);
// Completes when the PDF viewer closes, at once otherwise.
QCoro::Task<> openImageDocs(QWidget* context, QString key);
// Tests: what the browser was asked to open instead of opening it.
void setBrowserForTests(std::function<void(const QUrl&)> open);
}  // namespace OpenUrlDocs

// A stored picture large, with a download action; nothing for an empty key.
QCoro::Task<> showImagePop(QWidget* context, QString key);
// The picture after the first "base64," of `dataText`; a text without one,
// or that does not decode to a picture, shows the red "sww" toast instead.
void showDownloadBase64Image(QWidget* context, const QString& dataText);
// The picture bytes of a data text, or empty.
QByteArray base64ImageBytes(const QString& dataText);

}  // namespace vantel::ui
