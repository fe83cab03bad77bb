#include "forms/pages/hostel/bed_look.h"

#include "core/layout/screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vantel::bed_preference {

Tokens Tokens::of() { return Tokens{ui::currentTheme().isDark()}; }

QBrush primaryGradient(const QRectF& rect)
{
    const QColor primary = ui::scheme().primary;
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, primary);
    g.setColorAt(1, ui::lerpColor(primary, Qt::black, 0.22));
    return QBrush(g);
}

ui::BoxDecoration cardDecoration(double radius)
{
    const Tokens t = Tokens::of();
    ui::BoxDecoration d;
    d.fill = ui::currentTheme().card();
    d.border = ui::withAlpha(t.border(), 0.6);
    d.borderWidth = 1;
    d.radius = ScreenAdapter::r(radius);
    d.shadows = {ui::Shadow{ui::withAlpha(ui::scheme().shadowOr(), 0.06), ScreenAdapter::h(8), ScreenAdapter::r(18), 0}};
    return d;
}

int cardShadowMargin() { return int(std::ceil(ScreenAdapter::r(18) / 2 + ScreenAdapter::h(8))); }

namespace {

// Paths on a 24 × 24 grid.
QPainterPath iconPath(BedIcon icon, bool* filled)
{
    QPainterPath p;
    *filled = false;
    switch (icon) {
    case BedIcon::bed:
        p.moveTo(3, 6);
        p.lineTo(3, 19);
        p.moveTo(3, 16);
        p.lineTo(21, 16);
        p.lineTo(21, 19);
        p.moveTo(21, 16);
        p.lineTo(21, 12);
        p.quadTo(21, 10, 19, 10);
        p.lineTo(11, 10);
        p.lineTo(11, 16);
        p.addEllipse(QPointF(7, 12), 2, 2);
        break;
    case BedIcon::door:
        p.addRect(6, 3, 12, 18);
        p.moveTo(3, 21);
        p.lineTo(21, 21);
        p.addEllipse(QPointF(14.5, 12), 0.8, 0.8);
        break;
    case BedIcon::building:
        p.addRect(4, 4, 10, 17);
        p.addRect(14, 9, 6, 12);
        for (const double y : {8.0, 12.0, 16.0}) {
            p.moveTo(7, y);
            p.lineTo(8, y);
            p.moveTo(10, y);
            p.lineTo(11, y);
        }
        break;
    case BedIcon::institute:
        p.moveTo(3, 9);
        p.lineTo(12, 4);
        p.lineTo(21, 9);
        p.closeSubpath();
        for (const double x : {6.0, 10.0, 14.0, 18.0}) {
            p.moveTo(x, 11);
            p.lineTo(x, 18);
        }
        p.moveTo(3, 20);
        p.lineTo(21, 20);
        break;
    case BedIcon::checkCircle:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(8, 12.5);
        p.lineTo(11, 15);
        p.lineTo(16, 9.5);
        break;
    case BedIcon::check:
        p.moveTo(5, 12.5);
        p.lineTo(10, 17);
        p.lineTo(19, 7.5);
        break;
    case BedIcon::chevronDown:
        p.moveTo(6, 9);
        p.lineTo(12, 15);
        p.lineTo(18, 9);
        break;
    case BedIcon::chevronRight:
        p.moveTo(9, 6);
        p.lineTo(15, 12);
        p.lineTo(9, 18);
        break;
    case BedIcon::eraser:
        p.moveTo(14, 4);
        p.lineTo(21, 11);
        p.lineTo(12, 20);
        p.lineTo(7, 20);
        p.lineTo(3, 16);
        p.closeSubpath();
        p.moveTo(9, 9);
        p.lineTo(16, 16);
        p.moveTo(12, 20);
        p.lineTo(21, 20);
        break;
    case BedIcon::pointer:
        p.moveTo(6, 3);
        p.lineTo(6, 19);
        p.lineTo(10, 15);
        p.lineTo(13, 21);
        p.lineTo(15.5, 20);
        p.lineTo(12.5, 14);
        p.lineTo(18, 14);
        p.closeSubpath();
        break;
    case BedIcon::badge:
        p.addEllipse(QPointF(12, 9), 6, 6);
        p.moveTo(8.5, 13.5);
        p.lineTo(7, 21);
        p.lineTo(12, 18.5);
        p.lineTo(17, 21);
        p.lineTo(15.5, 13.5);
        break;
    case BedIcon::arrowRight:
        p.moveTo(4, 12);
        p.lineTo(20, 12);
        p.moveTo(14, 6);
        p.lineTo(20, 12);
        p.lineTo(14, 18);
        break;
    case BedIcon::sparkle:
        p.moveTo(12, 3);
        p.quadTo(13, 11, 21, 12);
        p.quadTo(13, 13, 12, 21);
        p.quadTo(11, 13, 3, 12);
        p.quadTo(11, 11, 12, 3);
        *filled = true;
        break;
    case BedIcon::lock:
        p.addRoundedRect(5, 11, 14, 10, 2, 2);
        p.moveTo(8, 11);
        p.lineTo(8, 8);
        p.arcTo(8, 4, 8, 8, 180, -180);
        p.lineTo(16, 11);
        break;
    case BedIcon::info:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(12, 11);
        p.lineTo(12, 16.5);
        p.moveTo(12, 7.8);
        p.lineTo(12, 8.2);
        break;
    case BedIcon::emptyBox:
        p.moveTo(3, 8);
        p.lineTo(12, 3.5);
        p.lineTo(21, 8);
        p.lineTo(21, 17);
        p.lineTo(12, 21.5);
        p.lineTo(3, 17);
        p.closeSubpath();
        p.moveTo(3, 8);
        p.lineTo(12, 12.5);
        p.lineTo(21, 8);
        p.moveTo(12, 12.5);
        p.lineTo(12, 21.5);
        break;
    }
    return p;
}

class IconWidget : public QWidget {
public:
    IconWidget(BedIcon icon, std::function<QColor()> color, double size, QWidget* parent)
        : QWidget(parent), m_icon(icon), m_color(std::move(color))
    {
        const int px = int(std::round(ScreenAdapter::r(size)));
        setFixedSize(px, px);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintBedIcon(p, m_icon, rect(), m_color ? m_color() : ui::scheme().onSurfaceVariantOr());
    }

private:
    BedIcon m_icon;
    std::function<QColor()> m_color;
};

}  // namespace

void paintBedIcon(QPainter& p, BedIcon icon, const QRectF& box, const QColor& color)
{
    bool filled = false;
    const QPainterPath path = iconPath(icon, &filled);
    const double side = std::min(box.width(), box.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side / 24.0, side / 24.0);
    p.setPen(QPen(color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(filled ? QBrush(color) : Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QWidget* bedIconWidget(BedIcon icon, std::function<QColor()> color, double size, QWidget* parent)
{
    return new IconWidget(icon, std::move(color), size, parent);
}

}  // namespace vantel::bed_preference
