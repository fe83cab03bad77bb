#include "core/theme/theme_data_builder.h"

#include "core/theme/seed_scheme.h"

#include <cmath>

namespace vantel::theme {

using ui::ColorScheme;
using ui::withAlpha;

// ---- ThemeDataBuilder ----

QColor ThemeDataBuilder::tint(const QColor& base, const QColor& overlay, double amount)
{
    return ui::blend(withAlpha(overlay, amount), base);
}

QColor ThemeDataBuilder::surfaceLevel(const ThemeConfig& config, double amount)
{
    return tint(config.surface, config.ink, amount);
}

double ThemeDataBuilder::luminance(const QColor& c)
{
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor ThemeDataBuilder::onColor(const QColor& c) { return luminance(c) > 0.5 ? QColor(Qt::black) : QColor(Qt::white); }

double ThemeDataBuilder::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ThemeDataBuilder::bestOn(const QColor& background, const QColor& preferred)
{
    if (contrastRatio(preferred, background) >= 4.5)
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

namespace {
ColorScheme seeded(const ThemeConfig& config, bool dark)
{
    using namespace ThemeDataBuilder;
    const QColor S = config.surface, I = config.ink, A = config.accent, E = config.semantic.error;
    auto level = [&config](double x) { return surfaceLevel(config, x); };
    ColorScheme s = seed::schemeFromSeed(A, dark);
    s.dark = dark;
    s.primary = A;
    s.onPrimary = onColor(A);
    s.primaryContainer = tint(S, A, dark ? 0.24 : 0.13);
    s.onPrimaryContainer = bestOn(s.primaryContainer, I);
    s.surface = S;
    s.surfaceContainerLowest = S;
    s.surfaceContainerLow = level(dark ? 0.08 : 0.025);
    s.surfaceContainer = level(dark ? 0.12 : 0.045);
    s.surfaceContainerHigh = level(dark ? 0.17 : 0.075);
    s.surfaceContainerHighest = level(dark ? 0.23 : 0.11);
    s.onSurface = I;
    s.onSurfaceVariant = ui::lerpColor(S, I, dark ? 0.72 : 0.68);
    s.outline = level(dark ? 0.34 : 0.26);
    s.outlineVariant = level(dark ? 0.22 : 0.14);
    s.error = E;
    s.onError = onColor(E);
    s.errorContainer = tint(S, E, dark ? 0.22 : 0.12);
    s.onErrorContainer = bestOn(s.errorContainer, I);
    s.shadow = dark ? withAlpha(Qt::black, 0.7) : withAlpha(I, 0.18);
    s.scrim = dark ? withAlpha(Qt::black, 0.84) : withAlpha(I, 0.54);
    s.inverseSurface = I;
    s.onInverseSurface = S;
    s.surfaceTint = A;
    // The legacy roles follow the surface they stand for.
    s.background = S;
    s.onBackground = I;
    return s;
}
}  // namespace

ColorScheme ThemeDataBuilder::seedLightScheme(const ThemeConfig& config) { return seeded(config, false); }
ColorScheme ThemeDataBuilder::seedDarkScheme(const ThemeConfig& config) { return seeded(config, true); }

ui::AppTheme ThemeDataBuilder::build(const ThemeConfig& config, bool dark)
{
    ColorScheme scheme;
    if (config.id == QLatin1String(kVantelDefaultId)) {
        // The built-in look, exactly, at neutral contrast.
        if (config.contrast == 50)
            return dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme();
        scheme = ContrastModulator::adjust(dark ? ColorScheme::darkScheme() : ColorScheme::light(), config.contrast);
    } else {
        scheme = ContrastModulator::adjust(dark ? seedDarkScheme(config) : seedLightScheme(config), config.contrast);
    }
    const QString family = FontResolver::resolveUi(config.fonts.ui);
    return ui::CustomAppTheme::fromColorScheme(scheme, family, dark, &config.semantic);
}

ui::AppTheme ThemeDataBuilder::buildLight(const ThemeConfig& config) { return build(config, false); }
ui::AppTheme ThemeDataBuilder::buildDark(const ThemeConfig& config) { return build(config, true); }

// ---- ContrastModulator ----

QColor ContrastModulator::shiftLightness(const QColor& c, double delta)
{
    // HSL in doubles: QColor's own conversion keeps 16 bits per component,
    // which is enough, but this keeps hue and saturation exact.
    const double r = c.red() / 255.0, g = c.green() / 255.0, b = c.blue() / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2.0;
    const double d = mx - mn;
    double h = 0, s = 0;
    if (d > 0) {
        s = d / (1.0 - std::abs(2.0 * l - 1.0));
        if (mx == r)
            h = 60.0 * std::fmod((g - b) / d, 6.0);
        else if (mx == g)
            h = 60.0 * ((b - r) / d + 2.0);
        else
            h = 60.0 * ((r - g) / d + 4.0);
        if (h < 0)
            h += 360.0;
    }
    const double nl = std::clamp(l + delta, 0.0, 1.0);
    const double chroma = (1.0 - std::abs(2.0 * nl - 1.0)) * s;
    const double x = chroma * (1.0 - std::abs(std::fmod(h / 60.0, 2.0) - 1.0));
    const double m = nl - chroma / 2.0;
    double rr = 0, gg = 0, bb = 0;
    if (h < 60) {
        rr = chroma, gg = x;
    } else if (h < 120) {
        rr = x, gg = chroma;
    } else if (h < 180) {
        gg = chroma, bb = x;
    } else if (h < 240) {
        gg = x, bb = chroma;
    } else if (h < 300) {
        rr = x, bb = chroma;
    } else {
        rr = chroma, bb = x;
    }
    auto to8 = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return QColor(to8(rr + m), to8(gg + m), to8(bb + m), c.alpha());
}

ColorScheme ContrastModulator::adjust(const ColorScheme& scheme, int contrast)
{
    contrast = std::clamp(contrast, 0, 100);
    if (contrast == 50)
        return scheme;
    const double t = (contrast - 50) / 50.0;
    const double surfaceDelta = scheme.dark ? -0.2 * t : 0.2 * t;
    const double textDelta = scheme.dark ? 0.2 * t : -0.2 * t;
    ColorScheme s = scheme;
    auto orSurface = [&scheme](const QColor& c) { return c.isValid() ? c : scheme.surface; };
    s.surface = shiftLightness(scheme.surface, surfaceDelta);
    s.surfaceContainerLowest = shiftLightness(orSurface(scheme.surfaceContainerLowest), surfaceDelta);
    s.surfaceContainerLow = shiftLightness(orSurface(scheme.surfaceContainerLow), surfaceDelta);
    s.surfaceContainer = shiftLightness(orSurface(scheme.surfaceContainer), surfaceDelta);
    s.surfaceContainerHigh = shiftLightness(orSurface(scheme.surfaceContainerHigh), surfaceDelta);
    s.surfaceContainerHighest = shiftLightness(orSurface(scheme.surfaceContainerHighest), surfaceDelta);
    s.onSurface = shiftLightness(scheme.onSurface, textDelta);
    s.onSurfaceVariant = shiftLightness(scheme.onSurfaceVariantOr(), textDelta);
    return s;
}

// ---- FontResolver ----

std::optional<QString> FontResolver::clean(const std::optional<QString>& raw)
{
    if (!raw)
        return std::nullopt;
    QString t = raw->trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.size() > 1 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

QString FontResolver::resolveUi(const std::optional<QString>& name)
{
    const auto cleaned = clean(name);
    if (!cleaned)
        return {};
    static const char* const known[] = {"system-ui", "Segoe UI", "San Francisco", "Inter",
                                        "Helvetica Neue", "Arial", "Rubik", "Roboto"};
    for (const char* k : known)
        if (cleaned->compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k);
    const QString lower = cleaned->toLower();
    if (lower.contains(QLatin1String("sf")) && lower.contains(QLatin1String("pro")))
        return QStringLiteral("San Francisco");
    const std::pair<const char*, const char*> contains[] = {
        {"inter", "Inter"}, {"helvetica", "Helvetica Neue"}, {"arial", "Arial"}, {"rubik", "Rubik"}, {"roboto", "Roboto"}};
    for (const auto& [needle, family] : contains)
        if (lower.contains(QLatin1String(needle)))
            return QString::fromLatin1(family);
    return {};
}

}  // namespace vantel::theme
