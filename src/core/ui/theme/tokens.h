#pragma once

// Design tokens: the small fixed scales widgets use instead of literal
// numbers. Sizes are design units; callers scale them (layout/screen.h).

#include "core/ui/theme/color_scheme.h"

#include <QEasingCurve>
#include <QFont>

#include <vector>

namespace vantel::ui {

struct AppRadius {
    double xs = 4, sm = 5, md = 8, pill = 999;
    double cardBorderRadius() const { return md; }
    AppRadius lerp(const AppRadius& o, double t) const;
};

struct AppSpacing {
    double xxs = 4, xs = 8, sm = 12, md = 16, lg = 20, xl = 24, x2l = 32, x3l = 40, x4l = 48;
    AppSpacing lerp(const AppSpacing& o, double t) const;
};

struct AppMotion {
    int fast = 140, medium = 220, slow = 320;  // milliseconds
    QEasingCurve curveOut() const;    // ease-out cubic (0.215, 0.61), (0.355, 1.0)
    QEasingCurve curveInOut() const;  // ease-in-out cubic (0.645, 0.045), (0.355, 1.0)
    AppMotion lerp(const AppMotion& o, double t) const { return t < 0.5 ? *this : o; }
};

struct Shadow {
    QColor color;
    double dy = 0;
    double blur = 0;
    double spread = 0;
};
using Shadows = std::vector<Shadow>;

struct AppElevation {
    Shadows level0, level1, level2, level3, level4;
    static AppElevation light();
    static AppElevation dark();
    AppElevation lerp(const AppElevation& o, double t) const { return t < 0.5 ? *this : o; }
};

// Colour pairs of the loaders, one per tone (active, soft).
struct AppLoaderTokens {
    QColor primary, primarySoft, onPrimary, onPrimarySoft, secondary, secondarySoft, success, successSoft,
        warning, warningSoft, error, errorSoft, info, infoSoft, neutral, neutralSoft;
    static AppLoaderTokens fromColorScheme(const ColorScheme& s);
    AppLoaderTokens lerp(const AppLoaderTokens& o, double t) const;
};

// The fifteen styles of the text scale: size (design units), line height
// factor, weight.
struct TypeStyle {
    double size;
    double height;
    int weight;
};
struct AppTypography {
    TypeStyle displayLarge{27, 1.15, 700}, displayMedium{23, 1.18, 700}, displaySmall{20, 1.2, 700};
    TypeStyle headlineLarge{19, 1.22, 700}, headlineMedium{18, 1.25, 600}, headlineSmall{16, 1.28, 600};
    TypeStyle titleLarge{15, 1.35, 600}, titleMedium{14, 1.4, 600}, titleSmall{12.5, 1.4, 600};
    TypeStyle bodyLarge{14, 1.5, 400}, bodyMedium{12.5, 1.5, 400}, bodySmall{11.5, 1.45, 400};
    TypeStyle labelLarge{13, 1.25, 700}, labelMedium{12, 1.25, 600}, labelSmall{10.5, 1.2, 600};
};

// Qt's weight for a CSS-like weight (400 normal, 700 bold).
QFont::Weight fontWeight(int cssWeight);

}  // namespace vantel::ui
