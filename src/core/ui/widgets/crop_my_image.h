#pragma once

// Cropping a picked picture before it is uploaded: preset ratios (or free),
// a circle for square crops, PNG or JPG output, a preview, then "Use image".
//
//   const auto bytes = co_await ui::cropMyImage(this, *picked, 1.0);   // a square photo
//   if (bytes) ...upload *bytes...

#include "core/net/file_pick.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace vantel::ui {

struct AspectPreset {
    QString label;
    std::optional<double> ratio;  // none: free
};
const QList<AspectPreset>& aspectPresets();

// The dialog's size in a window of `window` logical pixels.
QSizeF cropDialogSize(QSizeF window);
// The warning for a file over 10 MiB, or empty.
QString largeImageWarning(qint64 bytes);
// Encodes `rect` of `image` as "PNG" or "JPG"; an oval crop leaves the corners
// transparent (PNG) or white (JPG).
QByteArray encodeCrop(const QImage& image, const QRect& rect, bool oval, const QByteArray& format);

// The crop area over the picture: drag inside to move, drag a corner to resize.
class CropView : public QWidget {
    Q_OBJECT
public:
    CropView(QImage image, std::optional<double> ratio, bool oval, QWidget* parent = nullptr);
    QRect cropRect() const;  // in the picture's pixels
    void setCropRect(const QRect& imageRect);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QRectF imageArea() const;
    void resetCrop();
    QImage m_image;
    std::optional<double> m_ratio;
    bool m_oval;
    QRectF m_crop;  // in the picture's pixels
    int m_drag = -1;  // -1 none, 0 move, 1..4 corners
    QPointF m_last;
};

// The cropped picture's bytes, or nothing when the user cancels (or the file
// has no bytes). A ratio of 0 or less stands for 16:9.
QCoro::Task<std::optional<QByteArray>> cropMyImage(QWidget* context, PickedFile file, double ratio);

}  // namespace vantel::ui
