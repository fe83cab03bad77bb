#pragma once

// Layout helpers shared by the shimmer shapes and the skeleton layouts (kit
// internal): the theme's gaps, rows and columns without margins.

#include "core/ui/theme/theme.h"

#include <QBoxLayout>
#include <QMargins>
#include <QWidget>

#include <cmath>
#include <functional>

namespace vantel::ui::shimmer {

inline double g1() { return currentTheme().spacing.xxs; }
inline double g2() { return currentTheme().spacing.xs; }
inline double g3() { return currentTheme().spacing.sm; }
inline double g4() { return currentTheme().spacing.md; }
inline double cardRadius() { return currentTheme().radii.md; }
inline double pill() { return currentTheme().radii.pill; }

inline QVBoxLayout* column(QWidget* w, double spacing = 0)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(spacing));
    return l;
}
inline QHBoxLayout* row(QWidget* w, double spacing = 0)
{
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(spacing));
    return l;
}
inline void gap(QBoxLayout* l, double v) { l->addSpacing(int(std::lround(v))); }
inline void addLeft(QBoxLayout* l, QWidget* w, int stretch = 0) { l->addWidget(w, stretch, Qt::AlignLeft); }
inline QMargins pad(double h, double v) { return QMargins(int(h), int(v), int(h), int(v)); }

// A column of `count` widgets made by `make`, each followed by `after`.
inline QWidget* stacked(int count, const std::function<QWidget*(int)>& make, double after = 0)
{
    auto* w = new QWidget;
    auto* c = column(w);
    for (int i = 0; i < count; ++i) {
        c->addWidget(make(i));
        if (after > 0)
            gap(c, after);
    }
    c->addStretch(1);
    return w;
}

}  // namespace vantel::ui::shimmer
