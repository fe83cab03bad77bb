#include "core/theme/theme_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vantel::theme {

void paintThemeIcon(QPainter& p, ThemeIcon icon, const QRectF& box, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Artwork in a 24-unit box.
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (icon) {
    case ThemeIcon::check:
        path.moveTo(5, 12.5);
        path.lineTo(10, 17.5);
        path.lineTo(19, 7);
        p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    case ThemeIcon::trash:
        path.moveTo(4, 6.5);
        path.lineTo(20, 6.5);
        path.moveTo(9, 6.5);
        path.lineTo(9.8, 3.8);
        path.lineTo(14.2, 3.8);
        path.lineTo(15, 6.5);
        path.moveTo(6, 6.5);
        path.lineTo(7, 20);
        path.lineTo(17, 20);
        path.lineTo(18, 6.5);
        path.moveTo(10, 10.5);
        path.lineTo(10, 16);
        path.moveTo(14, 10.5);
        path.lineTo(14, 16);
        break;
    case ThemeIcon::edit:
        path.moveTo(4, 20);
        path.lineTo(4.6, 16.2);
        path.lineTo(15.8, 5);
        path.lineTo(19, 8.2);
        path.lineTo(7.8, 19.4);
        path.closeSubpath();
        path.moveTo(13.6, 7.2);
        path.lineTo(16.8, 10.4);
        break;
    case ThemeIcon::eye:
        path.moveTo(2.5, 12);
        path.cubicTo(6, 5.5, 18, 5.5, 21.5, 12);
        path.cubicTo(18, 18.5, 6, 18.5, 2.5, 12);
        path.addEllipse(QPointF(12, 12), 3, 3);
        break;
    case ThemeIcon::palette:
        path.moveTo(12, 3);
        path.cubicTo(6.5, 3, 3, 7, 3, 12);
        path.cubicTo(3, 17, 7, 21, 11.5, 21);
        path.cubicTo(13, 21, 13.4, 19.8, 12.8, 18.8);
        path.cubicTo(12, 17.6, 12.8, 16, 14.4, 16);
        path.lineTo(16.5, 16);
        path.cubicTo(19.3, 16, 21, 14, 21, 11.5);
        path.cubicTo(21, 6.8, 17, 3, 12, 3);
        path.addEllipse(QPointF(7.8, 11), 1.1, 1.1);
        path.addEllipse(QPointF(10.5, 7.2), 1.1, 1.1);
        path.addEllipse(QPointF(15, 7.6), 1.1, 1.1);
        break;
    case ThemeIcon::chevronRight:
        path.moveTo(9, 5.5);
        path.lineTo(15.5, 12);
        path.lineTo(9, 18.5);
        break;
    case ThemeIcon::add:
        path.moveTo(12, 5);
        path.lineTo(12, 19);
        path.moveTo(5, 12);
        path.lineTo(19, 12);
        break;
    case ThemeIcon::image:
        path.addRoundedRect(QRectF(3, 4, 18, 16), 3, 3);
        path.addEllipse(QPointF(8.5, 9), 1.6, 1.6);
        path.moveTo(3.5, 17.5);
        path.lineTo(9, 12.5);
        path.lineTo(13, 16);
        path.lineTo(16, 13.5);
        path.lineTo(20.5, 17.5);
        break;
    }
    p.drawPath(path);
    p.restore();
}

QIcon themeIcon(ThemeIcon icon, const QColor& color, double size)
{
    const qreal dpr = 2.0;
    QPixmap pm(int(size * dpr), int(size * dpr));
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paintThemeIcon(p, icon, QRectF(0, 0, size * dpr, size * dpr), color);
    }
    pm.setDevicePixelRatio(dpr);
    return QIcon(pm);
}

}  // namespace vantel::theme
