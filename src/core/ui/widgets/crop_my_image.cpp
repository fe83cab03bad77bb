#include "core/ui/widgets/crop_my_image.h"

#include "core/files/file_names.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel::ui {

const QList<AspectPreset>& aspectPresets()
{
    static const QList<AspectPreset> presets{{QStringLiteral("Free"), std::nullopt}, {QStringLiteral("1:1"), 1.0},
                                             {QStringLiteral("4:3"), 4.0 / 3},        {QStringLiteral("3:4"), 0.75},
                                             {QStringLiteral("16:9"), 16.0 / 9},      {QStringLiteral("9:16"), 0.5625}};
    return presets;
}

QSizeF cropDialogSize(QSizeF window)
{
    const bool compact = window.width() < 500;
    return {std::clamp(window.width() * (compact ? 0.95 : 0.92), 320.0, 960.0),
            std::clamp(window.height() * (compact ? 0.90 : 0.86), 380.0, 780.0)};
}

QString largeImageWarning(qint64 bytes)
{
    if (bytes <= 10485760)
        return {};
    return QStringLiteral("Large image (%1MB) — crop may take longer").arg(double(bytes) / 1048576.0, 0, 'f', 1);
}

QByteArray encodeCrop(const QImage& image, const QRect& rect, bool oval, const QByteArray& format)
{
    QImage part = image.copy(rect.intersected(image.rect()));
    if (part.isNull())
        throw std::runtime_error("Unable to crop the selected image");
    if (oval) {
        QImage out(part.size(), format == "PNG" ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        out.fill(format == "PNG" ? Qt::transparent : Qt::white);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addEllipse(QRectF(out.rect()));
        p.setClipPath(path);
        p.drawImage(0, 0, part);
        p.end();
        part = out;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!part.save(&buffer, format == "PNG" ? "PNG" : "JPG", format == "PNG" ? -1 : 92))
        throw std::runtime_error("Unable to encode the cropped image");
    return bytes;
}

// ---- CropView ----

CropView::CropView(QImage image, std::optional<double> ratio, bool oval, QWidget* parent)
    : QWidget(parent), m_image(std::move(image)), m_ratio(ratio), m_oval(oval)
{
    setObjectName(QStringLiteral("cropView"));
    setMouseTracking(true);
    setMinimumSize(200, 160);
    resetCrop();
}

QRectF CropView::imageArea() const
{
    if (m_image.isNull())
        return {};
    const QSizeF s = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void CropView::resetCrop()
{
    const QSizeF img = m_image.size();
    QSizeF s = img * 0.8;
    if (m_ratio) {
        s = QSizeF(img.width() * 0.8, img.width() * 0.8 / *m_ratio);
        if (s.height() > img.height() * 0.8)
            s = QSizeF(img.height() * 0.8 * *m_ratio, img.height() * 0.8);
    }
    m_crop = QRectF(QPointF((img.width() - s.width()) / 2, (img.height() - s.height()) / 2), s);
}

QRect CropView::cropRect() const { return m_crop.toAlignedRect().intersected(m_image.rect()); }
void CropView::setCropRect(const QRect& r)
{
    m_crop = QRectF(r).intersected(QRectF(m_image.rect()));
    update();
}

void CropView::resizeEvent(QResizeEvent*) { update(); }

void CropView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = imageArea();
    if (area.isEmpty())
        return;
    p.drawImage(area, m_image);
    const double k = area.width() / m_image.width();
    const QRectF crop(area.topLeft() + m_crop.topLeft() * k, m_crop.size() * k);
    QPainterPath outside;
    outside.addRect(area);
    QPainterPath inside;
    if (m_oval)
        inside.addEllipse(crop);
    else
        inside.addRect(crop);
    p.fillPath(outside.subtracted(inside), QColor::fromRgba(0x8A000000));
    p.setPen(QPen(scheme().secondary, 2.5));
    p.setBrush(Qt::NoBrush);
    if (m_oval)
        p.drawEllipse(crop);
    else
        p.drawRect(crop);
    p.setPen(Qt::NoPen);
    p.setBrush(scheme().primary);
    for (const QPointF c : {crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight()})
        p.drawEllipse(c, 10, 10);  // drag points of 20
}

void CropView::mousePressEvent(QMouseEvent* e)
{
    const QRectF area = imageArea();
    if (area.isEmpty())
        return;
    const double k = area.width() / m_image.width();
    const QRectF crop(area.topLeft() + m_crop.topLeft() * k, m_crop.size() * k);
    const QPointF corners[] = {crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight()};
    m_drag = -1;
    for (int i = 0; i < 4; ++i)
        if (QLineF(corners[i], e->position()).length() <= 14)
            m_drag = i + 1;
    if (m_drag < 0 && crop.contains(e->position()))
        m_drag = 0;
    m_last = e->position();
}

void CropView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drag < 0 || !(e->buttons() & Qt::LeftButton))
        return;
    const QRectF area = imageArea();
    const double k = area.width() / m_image.width();
    const QPointF d = (e->position() - m_last) / k;
    m_last = e->position();
    const QRectF bounds(QPointF(0, 0), QSizeF(m_image.size()));
    const double minSide = 80 / k;  // the smallest crop: 80 logical pixels
    QRectF r = m_crop;
    if (m_drag == 0) {
        r.translate(d);
        r.moveLeft(std::clamp(r.left(), 0.0, bounds.width() - r.width()));
        r.moveTop(std::clamp(r.top(), 0.0, bounds.height() - r.height()));
    } else {
        const bool left = m_drag == 1 || m_drag == 3;
        const bool top = m_drag == 1 || m_drag == 2;
        double w = std::max(minSide, r.width() + (left ? -d.x() : d.x()));
        double h = m_ratio ? w / *m_ratio : std::max(minSide, r.height() + (top ? -d.y() : d.y()));
        if (m_ratio && h < minSide) {
            h = minSide;
            w = h * *m_ratio;
        }
        const double x = left ? r.right() - w : r.left();
        const double y = top ? r.bottom() - h : r.top();
        const QRectF next(x, y, w, h);
        if (bounds.contains(next))
            r = next;
    }
    m_crop = r;
    update();
}

void CropView::mouseReleaseEvent(QMouseEvent*) { m_drag = -1; }

// ---- the dialog ----

namespace {

// Empties a layout; its widgets go after the current event (a button may be
// the one that asked for the rebuild).
void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        } else if (auto* child = item->layout()) {
            clearLayout(child);
        }
        delete item;  // a nested layout is its own item
    }
}

class ImageCropDialog : public QWidget {
public:
    ImageCropDialog(Modal* modal, PickedFile file, double ratio)
        : m_modal(modal), m_bytes(file.bytes.value_or(QByteArray())), m_fileSize(file.size > 0 ? file.size : m_bytes.size()),
          m_initialRatio(ratio), m_ratio(ratio)
    {
        setObjectName(QStringLiteral("imageCropDialog"));
        m_image = QImage::fromData(m_bytes);
        // The picked picture's size from its header, without decoding it again.
        QBuffer buffer(&m_bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (const QSize s = reader.size(); s.isValid())
            m_size = s;
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        m_layout = l;
        rebuild();
    }

private:
    bool preview() const { return m_cropped.has_value(); }

    void restart()
    {
        m_cropped.reset();
        m_croppedSize.reset();
        m_error.clear();
    }

    void rebuild()
    {
        QRect keep;
        if (m_view)
            keep = m_view->cropRect();
        clearLayout(m_layout);
        m_view = nullptr;
        auto* title = new QHBoxLayout;
        title->addWidget(new StyledLabel(preview() ? QStringLiteral("Preview cropped image") : QStringLiteral("Crop image"),
                                         TextStyle::headlineLarge),
                         1);
        if (!preview()) {
            auto* reset = new QToolButton;
            reset->setObjectName(QStringLiteral("resetAll"));
            reset->setIcon(hugeQIcon(IconName::refresh, scheme().onSurfaceVariantOr(), 20));
            reset->setToolTip(QStringLiteral("Reset all"));
            reset->setEnabled(!m_cropping);
            connect(reset, &QToolButton::clicked, this, [this] {
                restart();
                m_ratio = m_initialRatio;
                m_oval = false;
                m_png = true;
                m_keepCrop = false;
                rebuild();
            });
            title->addWidget(reset);
        }
        m_layout->addLayout(title);
        m_layout->addSpacing(4);
        if (!m_error.isEmpty()) {
            m_layout->addWidget(banner(m_error, true));
        } else if (!preview()) {
            if (const QString w = largeImageWarning(m_fileSize); !w.isEmpty())
                m_layout->addWidget(banner(w, false));
        }
        if (!preview()) {
            m_layout->addSpacing(6);
            auto* bar = new QWidget;
            auto* flow = new FlowLayout(bar, 6, 4);
            for (const AspectPreset& preset : aspectPresets()) {
                const bool on = (!preset.ratio && !m_ratio) || (preset.ratio && m_ratio && std::abs(*preset.ratio - *m_ratio) < 0.01);
                auto* chip = new OutlineCustomButton(preset.label, on);
                chip->setObjectName(QStringLiteral("preset_") + preset.label);
                chip->setEnabled(!m_cropping);
                connect(chip, &QAbstractButton::clicked, this, [this, preset] { chooseRatio(preset.ratio); });
                flow->addWidget(chip);
            }
            if (m_ratio && std::abs(*m_ratio - 1) < 0.01) {
                auto* shape = new QToolButton;
                shape->setObjectName(QStringLiteral("shapeToggle"));
                shape->setText(m_oval ? QStringLiteral("○") : QStringLiteral("▢"));
                shape->setToolTip(m_oval ? QStringLiteral("Switch to rectangle") : QStringLiteral("Switch to circle"));
                shape->setMinimumSize(36, 36);
                shape->setEnabled(!m_cropping);
                connect(shape, &QToolButton::clicked, this, [this] {
                    restart();
                    m_oval = !m_oval;
                    rebuild();
                });
                flow->addWidget(shape);
            }
            for (const bool png : {true, false}) {
                auto* chip = new OutlineCustomButton(png ? QStringLiteral("PNG") : QStringLiteral("JPG"), m_png == png);
                chip->setObjectName(png ? QStringLiteral("formatPng") : QStringLiteral("formatJpg"));
                chip->setEnabled(!m_cropping);
                connect(chip, &QAbstractButton::clicked, this, [this, png] {
                    m_png = png;
                    m_keepCrop = true;
                    rebuild();
                });
                flow->addWidget(chip);
            }
            m_layout->addWidget(bar);
        }
        if (preview()) {
            auto* shown = new QLabel;
            shown->setObjectName(QStringLiteral("croppedPreview"));
            shown->setAlignment(Qt::AlignCenter);
            QImage img = QImage::fromData(*m_cropped);
            shown->setPixmap(QPixmap::fromImage(img.scaled(560, 420, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            shown->setStyleSheet(QStringLiteral("background: %1; border-radius: 16px;").arg(scheme().surfaceContainerHighest.name()));
            m_layout->addWidget(shown, 1);
        } else {
            m_view = new CropView(m_image, m_ratio, m_oval);
            if (m_keepCrop && keep.isValid())
                m_view->setCropRect(keep);
            m_keepCrop = false;
            m_layout->addWidget(m_view, 1);
        }
        QStringList info;
        if (m_size)
            info << QStringLiteral("%1 × %2").arg(m_size->width()).arg(m_size->height());
        info << formatBytes(m_fileSize);
        if (preview()) {
            if (m_croppedSize)
                info << QStringLiteral("→ %1 × %2").arg(m_croppedSize->width()).arg(m_croppedSize->height());
            info << formatBytes(m_cropped->size());
        }
        auto* infoLabel = new StyledLabel(info.join(QStringLiteral("   ")), TextStyle::bodySmall);
        infoLabel->setObjectName(QStringLiteral("cropInfo"));
        m_layout->addWidget(infoLabel);
        m_layout->addSpacing(12);
        auto* actions = new QHBoxLayout;
        QPointer<ImageCropDialog> self(this);
        auto button = [&](const QString& label, QRgb color, const char* name, std::function<void()> fn) {
            auto* b = new ElevatedBigButton(label, std::move(fn));
            b->setObjectName(QString::fromLatin1(name));
            b->setColors(QColor::fromRgba(color), QColor(Qt::white));
            b->setEnabled(!m_cropping);
            actions->addWidget(b, 1);
        };
        if (preview()) {
            button(QStringLiteral("Back to edit"), 0xFFFB8C00, "backToEdit", [this] {
                restart();
                rebuild();
            });
            actions->addSpacing(12);
            button(QStringLiteral("Use image"), 0xFF43A047, "useImage", [this] {
                if (m_modal)
                    m_modal->close(*m_cropped);
            });
        } else {
            button(QStringLiteral("Cancel"), 0xFFE53935, "cancelCrop", [this] {
                if (m_modal)
                    m_modal->dismiss();
            });
            actions->addSpacing(12);
            button(m_cropping ? QStringLiteral("Cropping...") : QStringLiteral("Crop"), 0xFF43A047, "cropButton", [this] { crop(); });
        }
        m_layout->addLayout(actions);
    }

    QWidget* banner(const QString& text, bool error)
    {
        auto* w = new QWidget;
        w->setObjectName(error ? QStringLiteral("errorBanner") : QStringLiteral("warningBanner"));
        w->setAttribute(Qt::WA_StyledBackground);
        const auto& s = scheme();
        const QColor bg = error ? (s.errorContainer.isValid() ? s.errorContainer : s.error) : QColor::fromRgba(0xFFFFF3E0);
        const QColor fg = error ? (s.onErrorContainer.isValid() ? s.onErrorContainer : s.onError) : QColor::fromRgba(0xFFEF6C00);
        w->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border-radius: 8px; }").arg(w->objectName(), bg.name()));
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(12, 8, 12, 8);
        auto* icon = new QLabel;
        icon->setPixmap(hugeIcon(error ? IconName::error : IconName::warning, error ? fg : QColor::fromRgba(0xFFF57C00), 18));
        l->addWidget(icon);
        l->addSpacing(8);
        auto* t = new StyledLabel(text, TextStyle::bodySmall, role::fixed(fg));
        t->setWordWrap(true);
        l->addWidget(t, 1);
        if (error) {
            auto* retry = new QToolButton;
            retry->setText(QStringLiteral("Retry"));
            retry->setEnabled(!m_cropping);
            connect(retry, &QToolButton::clicked, this, [this] { crop(); });
            l->addWidget(retry);
        }
        return w;
    }

    void chooseRatio(std::optional<double> ratio)
    {
        if (ratio == m_ratio)
            return;
        restart();
        m_ratio = ratio;
        if (!(ratio && *ratio == 1.0))
            m_oval = false;
        rebuild();
    }

    void crop()
    {
        if (m_cropping || !m_view)
            return;
        m_cropping = true;
        m_error.clear();
        const QRect area = m_view->cropRect();
        try {
            const QByteArray bytes = encodeCrop(m_image, area, m_oval, m_png ? "PNG" : "JPG");
            m_cropped = bytes;
            m_croppedSize = area.size();
        } catch (const std::bad_alloc&) {
            m_error = QStringLiteral("Image too large to crop. Try a smaller image.");
        } catch (const std::exception& e) {
            m_error = QString::fromUtf8(e.what()).contains(u"memory") ? QStringLiteral("Image too large to crop. Try a smaller image.")
                                                                       : QStringLiteral("Unable to crop the selected image. Please try again.");
        }
        m_cropping = false;
        rebuild();
    }

    QPointer<Modal> m_modal;
    QByteArray m_bytes;
    qint64 m_fileSize;
    QImage m_image;
    std::optional<QSize> m_size;
    double m_initialRatio;
    std::optional<double> m_ratio;
    bool m_oval = false;
    bool m_png = true;
    bool m_cropping = false;
    bool m_keepCrop = false;
    std::optional<QByteArray> m_cropped;
    std::optional<QSize> m_croppedSize;
    QString m_error;
    QVBoxLayout* m_layout;
    CropView* m_view = nullptr;
};

}  // namespace

QCoro::Task<std::optional<QByteArray>> cropMyImage(QWidget* context, PickedFile file, double ratio)
{
    if (!file.bytes || file.bytes->isEmpty() || !context)
        co_return std::nullopt;
    if (ratio <= 0)
        ratio = 16.0 / 9;
    co_return co_await showModal<QByteArray>(context, [file, ratio](Modal* modal) -> QWidget* {
        auto* dialog = new ImageCropDialog(modal, file, ratio);
        QWidget* window = modal->parentWidget();
        const QSizeF size = cropDialogSize(window ? QSizeF(window->size()) : QSizeF(1300, 900));
        auto* panel = dialogPanel(dialog, size.width());
        panel->setFixedSize(size.toSize());
        return panel;
    });
}

}  // namespace vantel::ui
