#pragma once

// The Material 3 seed-colour scheme: a colour is described by hue and chroma
// of the CAM16 appearance model (default viewing conditions) and by tone, the
// CIE L* lightness. Five tonal palettes (primary, secondary, tertiary,
// neutral, neutral variant) keep the seed's hue at fixed chromas; every role
// of a scheme is one tone of one palette.

#include "core/ui/theme/color_scheme.h"

namespace vantel::theme::seed {

struct Hct {
    double hue = 0;     // degrees, 0..360
    double chroma = 0;  // CAM16 chroma
    double tone = 0;    // L*, 0..100
};

Hct hctOf(const QColor& c);
// The colour of that hue and tone with the chroma closest to the one asked
// for that sRGB can show (the chroma is reduced until the colour fits).
QColor colorOf(const Hct& hct);

double lstarFromY(double y);  // y in 0..100
double yFromLstar(double lstar);

class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : m_hue(hue), m_chroma(chroma) {}
    QColor tone(double t) const { return colorOf({m_hue, m_chroma, t}); }
    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }

private:
    double m_hue;
    double m_chroma;
};

// The scheme for `seed` (the default "tonal spot" variant, standard contrast).
ui::ColorScheme schemeFromSeed(const QColor& seed, bool dark);

}  // namespace vantel::theme::seed
