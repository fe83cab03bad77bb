#pragma once

// The look of the hostel bed preference page: its own light and dark palette
// (the page does not follow the theme's surfaces), the two decorations every
// block of the page uses, and the stroke icons it draws.

#include "core/ui/theme/text_styles.h"

#include <QBrush>
#include <QColor>
#include <QRectF>

class QPainter;

namespace vantel::bed_preference {

// The page tokens: one flag, dark, and the colours picked by it.
struct Tokens {
    bool dark = false;

    static Tokens of();  // from the theme in force

    QColor inset() const { return QColor::fromRgba(dark ? 0xFF0B0C0E : 0xFFEEF3F8); }
    QColor border() const { return QColor::fromRgba(dark ? 0xFF24262A : 0xFFDDE6EF); }
    QColor strongText() const { return QColor::fromRgba(dark ? 0xFFF4F4F5 : 0xFF1A2432); }
    QColor mutedText() const { return QColor::fromRgba(dark ? 0xFFB7BAC2 : 0xFF526275); }
    QColor tileSurface() const { return QColor::fromRgba(dark ? 0xFF202124 : 0xFFFAFBFD); }

    // The same in both modes.
    static QColor grey() { return QColor::fromRgba(0xFF6B7A8D); }
    static QColor amber() { return QColor::fromRgba(0xFFF59E0B); }
    static QColor green() { return QColor::fromRgba(0xFF16A34A); }
    static QColor red() { return QColor::fromRgba(0xFFDC2626); }
};

// Top-left to bottom-right, from the primary colour to it blended 22 %
// towards black, across `rect`.
QBrush primaryGradient(const QRectF& rect);

// The theme's card colour, a border at 60 %, a soft shadow 8 down (blur 18),
// corners of `radius` design units.
ui::BoxDecoration cardDecoration(double radius = 22);
// Room the shadow of cardDecoration needs around a card, in pixels.
int cardShadowMargin();

enum class BedIcon { bed, door, building, institute, checkCircle, check, chevronDown, chevronRight, eraser, pointer,
                     badge, arrowRight, sparkle, lock, info, emptyBox };

// Draws `icon` centred in `box` with a stroke of `color`.
void paintBedIcon(QPainter& p, BedIcon icon, const QRectF& box, const QColor& color);
// A widget showing one icon at `size` design units.
QWidget* bedIconWidget(BedIcon icon, std::function<QColor()> color, double size, QWidget* parent = nullptr);

}  // namespace vantel::bed_preference
