#pragma once

// The few line icons the theme's widgets draw that the kit's icon set does
// not have, drawn with the kit's stroke (1.5 units of a 24-unit box).

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace vantel::theme {

enum class ThemeIcon { check, trash, edit, eye, palette, chevronRight, add, image };

void paintThemeIcon(QPainter& p, ThemeIcon icon, const QRectF& box, const QColor& color);
QIcon themeIcon(ThemeIcon icon, const QColor& color, double size);

}  // namespace vantel::theme
