#include "core/ui/widgets/multi_image_with_docs.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/api_config_resolver.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoroNetworkReply>

namespace vantel::ui {

AttachmentSplit splitAttachments(const QStringList& keys)
{
    AttachmentSplit s;
    for (const QString& k : keys) {
        const qsizetype dot = k.lastIndexOf(u'.');
        const QString ext = dot >= 0 ? k.mid(dot + 1) : QString();
        if (ext == u"jpg" || ext == u"png" || ext == u"jpeg")
            s.images << k;
        else
            s.documents << k;
    }
    return s;
}

namespace {

std::function<void(const QUrl&)>& browserSlot()
{
    static std::function<void(const QUrl&)> f;
    return f;
}

void openInBrowser(const QUrl& url)
{
    if (browserSlot())
        browserSlot()(url);
    else
        MyUtils::openLink(url.toString());  // http and https only
}

QToolButton* iconButton(IconName icon, QColor color, const QString& tip, std::function<void()> onTap)
{
    auto* b = new QToolButton;
    b->setIcon(hugeQIcon(icon, color, 20));
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QToolButton::clicked, b, std::move(onTap));
    return b;
}

class Thumbnail : public QWidget {
public:
    Thumbnail(const QString& key, std::function<void()> onTap, std::function<void()> onRemove) : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("attachmentImage"));
        setProperty("key", key);
        setCursor(Qt::PointingHandCursor);
        const int s = int(ScreenAdapter::w(100));
        setFixedSize(s, s);
        auto* image = MyImage::normalImage(key, 100, 100);
        image->setParent(this);
        image->setGeometry(0, 0, s, s);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (onRemove) {
            auto* remove = iconButton(IconName::cancel, QColor(0xFFF44336), tx("delete"), std::move(onRemove));
            remove->setObjectName(QStringLiteral("removeAttachment"));
            remove->setParent(this);
            remove->setIconSize(QSize(15, 15));
            remove->setGeometry(s - 26, 2, 24, 24);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// Downloads a file's bytes without the session token.
QCoro::Task<QByteArray> download(QUrl url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = manager.get(request);
    co_await qCoro(reply).waitForFinished();
    QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    co_return bytes;
}

}  // namespace

MultiImageWithDocs::MultiImageWithDocs(QStringList keys, std::function<void(int)> onRemove, QWidget* parent)
    : QWidget(parent), m_keys(std::move(keys))
{
    setObjectName(QStringLiteral("multiImageWithDocs"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (m_keys.isEmpty()) {
        hide();
        return;
    }
    l->setSpacing(0);
    l->addWidget(new StyledLabel(tx("attachments"), TextStyle::headlineMediumOne));
    l->addSpacing(20);
    const AttachmentSplit split = splitAttachments(m_keys);
    QPointer<MultiImageWithDocs> self(this);
    if (!split.images.isEmpty()) {
        auto* images = new QWidget;
        auto* flow = new FlowLayout(images, 10, 10);
        for (const QString& key : split.images) {
            const int position = int(m_keys.indexOf(key));
            std::function<void()> remove;
            if (onRemove)
                remove = [onRemove, position] { onRemove(position); };
            flow->addWidget(new Thumbnail(key, [self, key] {
                if (self)
                    detach(OpenUrlDocs::openImageDocs(self, key), "open attachment");
            }, remove));
        }
        l->addWidget(images);
        l->addSpacing(20);
    }
    for (const QString& key : split.documents) {
        auto* row = new QWidget;
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(10, 10, 10, 10);
        auto* icon = new QLabel;
        icon->setPixmap(hugeIcon(IconName::file, QColor(0xFFE53935), 25));
        rl->addWidget(icon);
        rl->addSpacing(5);
        auto* name = new StyledLabel(key, TextStyle::bodyMedium);
        rl->addWidget(name, 1);
        auto* tile = new CommentHoverTile(row, [self, key] {
            if (self)
                detach(OpenUrlDocs::openImageDocs(self, key), "open attachment");
        });
        tile->setObjectName(QStringLiteral("attachmentDocument"));
        tile->setProperty("key", key);
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 5, 0, 5);
        box->addWidget(tile);
        l->addLayout(box);
    }
}

namespace OpenUrlDocs {

Opening openingFor(const QString& key)
{
    if (key.isEmpty())
        return Opening::nothing;
    const QString k = key.toLower();
    if (k.contains(u".jpg") || k.contains(u".jpeg") || k.contains(u".png"))
        return Opening::image;
    if (k.contains(u".pdf"))
        return Opening::pdf;
    return Opening::browser;
}

QUrl addressOf(const QString& key) { return QUrl(ApiConfigResolver::resolvedCdnUrl() + key); }

void setBrowserForTests(std::function<void(const QUrl&)> open) { browserSlot() = std::move(open); }

QCoro::Task<> openImageDocs(QWidget* context, QString key)
{
    QPointer<QWidget> ctx(context);
    switch (openingFor(key)) {
    case Opening::nothing:
        co_return;
    case Opening::image:
        detach(showImagePop(ctx, key), "image preview");
        co_return;
    case Opening::browser:
        openInBrowser(addressOf(key));
        co_return;
    case Opening::pdf:
        break;
    }
    const QUrl url = addressOf(key);
    co_await showModalAny(ctx, [key, url](Modal* modal) -> QWidget* {
        QPointer<Modal> m(modal);
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("pdfViewer"));
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->setContentsMargins(10, 5, 10, 5);
        auto* title = new StyledLabel(key, TextStyle::headlineSmall);
        title->setMaxLines(1);
        head->addWidget(title, 1);
        head->addWidget(iconButton(IconName::download, scheme().onSurfaceVariantOr(), QStringLiteral("Open in browser"),
                                   [url] { openInBrowser(url); }));
        head->addSpacing(5);
        auto* close = iconButton(IconName::close, QColor(0xFFF44336), tx("close"), [m] {
            if (m)
                m->dismiss();
        });
        close->setObjectName(QStringLiteral("closeButton"));
        head->addWidget(close);
        l->addLayout(head);
        // Qt PDF shows the file in the program; it is fetched without the session's token.
        auto* document = new QPdfDocument(body);
        auto* view = new QPdfView;
        view->setObjectName(QStringLiteral("pdfView"));
        view->setDocument(document);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        l->addWidget(view, 1);
        QPointer<QPdfDocument> doc(document);
        detach([](QUrl url, QPointer<QPdfDocument> doc) -> QCoro::Task<> {
            const QByteArray bytes = co_await download(url);
            if (!doc)
                co_return;
            auto* buffer = new QBuffer(doc);
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            doc->load(buffer);
        }(url, doc), "pdf download");
        auto* panel = new QWidget;
        panel->setAutoFillBackground(true);
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(body);
        QWidget* window = m ? m->parentWidget() : nullptr;
        panel->setFixedSize(std::min(1000, window ? window->width() : 1000), window ? int(window->height() * 0.92) : 700);
        return panel;
    });
}

}  // namespace OpenUrlDocs

QCoro::Task<> showImagePop(QWidget* context, QString key)
{
    if (key.isEmpty())
        co_return;
    co_await showModalAny(context, [key](Modal* modal) -> QWidget* {
        QPointer<Modal> m(modal);
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("imagePop"));
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addStretch(1);
        auto* download = iconButton(IconName::download, Qt::black, tx("download"),
                                    [key] { openInBrowser(QUrl(resolveImageUrl(key))); });
        download->setObjectName(QStringLiteral("downloadButton"));
        download->setStyleSheet(QStringLiteral("QToolButton { background: #E0E0E0; border-radius: 8px; padding: 6px; }"));
        head->addWidget(download);
        auto* close = iconButton(IconName::close, QColor(0xFFF44336), tx("close"), [m] {
            if (m)
                m->dismiss();
        });
        head->addWidget(close);
        l->addLayout(head);
        l->addWidget(MyImage::normalImage(key, 520, 720), 1);
        return dialogPanel(body, 780);
    });
}

QByteArray base64ImageBytes(const QString& dataText)
{
    const qsizetype at = dataText.indexOf(QStringLiteral("base64,"));
    if (at < 0)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(dataText.mid(at + 7).trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

void showDownloadBase64Image(QWidget* context, const QString& dataText)
{
    const QImage image = QImage::fromData(base64ImageBytes(dataText));
    if (image.isNull()) {
        successToast(context, tx("sww"), AppColor::error);
        return;
    }
    detach([](QPointer<QWidget> context, QImage image) -> QCoro::Task<> {
        co_await showModalAny(context, [image](Modal* modal) -> QWidget* {
            QPointer<Modal> m(modal);
            auto* body = new QWidget;
            body->setObjectName(QStringLiteral("base64Image"));
            body->setFixedSize(500, 500);
            auto* l = new QVBoxLayout(body);
            auto* close = iconButton(IconName::close, QColor(0xFFF44336), tx("close"), [m] {
                if (m)
                    m->dismiss();
            });
            l->addWidget(close, 0, Qt::AlignRight);
            auto* picture = new QLabel;
            picture->setObjectName(QStringLiteral("decodedImage"));
            picture->setFixedSize(400, 400);
            picture->setScaledContents(true);
            picture->setPixmap(QPixmap::fromImage(image));
            l->addWidget(picture, 0, Qt::AlignCenter);
            return body;
        });
    }(context, image), "base64 image");
}

}  // namespace vantel::ui
