#pragma once

// From a theme configuration to the kit's theme: a Material 3 scheme seeded
// from the accent with the configuration's own surfaces, text and error
// colours, shifted by its contrast value, with its interface font resolved.
// Everything here is pure and synchronous.

#include "core/theme/theme_config.h"
#include "core/ui/theme/theme.h"

namespace vantel::theme {

namespace ThemeDataBuilder {
ui::AppTheme buildLight(const ThemeConfig& config);
ui::AppTheme buildDark(const ThemeConfig& config);
ui::AppTheme build(const ThemeConfig& config, bool dark);

ui::ColorScheme seedLightScheme(const ThemeConfig& config);
ui::ColorScheme seedDarkScheme(const ThemeConfig& config);

// `overlay` at `amount` opacity composited over `base`.
QColor tint(const QColor& base, const QColor& overlay, double amount);
// The surface moved towards the ink by `amount`.
QColor surfaceLevel(const ThemeConfig& config, double amount);
// Black on colours brighter than luminance 0.5, else white.
QColor onColor(const QColor& c);
// WCAG 2 relative luminance.
double luminance(const QColor& c);
// 1..21, the lighter colour on top.
double contrastRatio(const QColor& a, const QColor& b);
// `preferred` when it reaches 4.5:1 on `background`; else black or white,
// whichever contrasts more (black on a tie).
QColor bestOn(const QColor& background, const QColor& preferred);
}  // namespace ThemeDataBuilder

namespace ContrastModulator {
// Moves surfaces away from the text and the text towards black (light) or
// white (dark) for contrast above 50, the opposite below; 50 changes nothing.
ui::ColorScheme adjust(const ui::ColorScheme& scheme, int contrast);
// `c` with its HSL lightness moved by `delta` (clamped to 0..1).
QColor shiftLightness(const QColor& c, double delta);
}  // namespace ContrastModulator

namespace FontResolver {
// A known family for the configured name, or empty (the default typeface).
QString resolveUi(const std::optional<QString>& name);
std::optional<QString> clean(const std::optional<QString>& raw);
}  // namespace FontResolver

}  // namespace vantel::theme
