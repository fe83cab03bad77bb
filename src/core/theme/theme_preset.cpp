#include "core/theme/theme_preset.h"

#include "core/theme/codex_theme_codec.h"

namespace vantel::theme {

using ui::argb;

namespace {

struct Written {
    quint32 accent, surface, ink;
    int contrast;
    bool opaqueWindows;
    const char* codeThemeId;
};

ThemeConfig written(ThemePresetId id, const char* label, ThemeVariant variant, const Written& w, SemanticColors semantic)
{
    ThemeConfig c;
    c.id = ThemePresetIds::id(id);
    c.displayName = QString::fromUtf8(label);
    c.variant = variant;
    c.accent = argb(w.accent);
    c.surface = argb(w.surface);
    c.ink = argb(w.ink);
    c.contrast = w.contrast;
    c.opaqueWindows = w.opaqueWindows;
    c.semantic = semantic;
    c.codeThemeId = QString::fromLatin1(w.codeThemeId);
    c.isBuiltIn = true;
    return c;
}

// The presets written out in code, both variants of each.
std::optional<ThemeConfig> writtenPreset(ThemePresetId id, ThemeVariant v)
{
    const bool dark = v == ThemeVariant::dark;
    auto tail = semanticWithStandardTail;
    switch (id) {
    case ThemePresetId::codexDark:
        return dark ? written(id, "Codex Dark", v, {0xFF5482FF, 0xFF1F1F24, 0xFFFFFFFF, 50, false, "xcode"},
                              tail(0xFF67B7A4, 0xFFFC6A5D, 0xFF5482FF, 0xFF4CCB91, 0xFFF4B06D, 0xFFFF8A6B))
                    : written(id, "Codex Dark", v, {0xFF3258D8, 0xFFFAFAFA, 0xFF1A1A1C, 50, false, "github"},
                              SemanticColors::light());
    case ThemePresetId::codexLight:
        return dark ? written(id, "Codex Light", v, {0xFF5482FF, 0xFF1F1F24, 0xFFFFFFFF, 50, false, "xcode"},
                              SemanticColors::dark())
                    : written(id, "Codex Light", v, {0xFF3258D8, 0xFFFAFAFA, 0xFF1A1A1C, 50, false, "github"},
                              tail(0xFF1E8E5C, 0xFFD64545, 0xFF3258D8, 0xFF16A34A, 0xFFF59E0B, 0xFFDC2626));
    case ThemePresetId::claudeLike:
        return dark ? written(id, "Claude-like", v, {0xFFCC785C, 0xFF262624, 0xFFEDE9DD, 50, false, "atom-one-dark"},
                              tail(0xFF67B7A4, 0xFFFC6A5D, 0xFFCC785C, 0xFF4CCB91, 0xFFE0A458, 0xFFFF8A6B))
                    : written(id, "Claude-like", v, {0xFFCC785C, 0xFFFAF9F5, 0xFF2A2A28, 50, false, "github"},
                              tail(0xFF3F8F5E, 0xFFC0573B, 0xFFCC785C, 0xFF16A34A, 0xFFE0A458, 0xFFC0573B));
    case ThemePresetId::vscodeLike:
        return dark ? written(id, "VS Code-like", v, {0xFF007ACC, 0xFF1E1E1E, 0xFFD4D4D4, 50, false, "vs2015"},
                              tail(0xFF587C0C, 0xFFCA4B4B, 0xFF007ACC, 0xFF89D185, 0xFFCCA700, 0xFFF48771))
                    : written(id, "VS Code-like", v, {0xFF0066B8, 0xFFFFFFFF, 0xFF1E1E1E, 50, false, "vs"},
                              tail(0xFF587C0C, 0xFFCA4B4B, 0xFF0066B8, 0xFF388A34, 0xFFBF8803, 0xFFE51400));
    case ThemePresetId::highContrast:
        return dark ? written(id, "High Contrast", v, {0xFFFFFF00, 0xFF000000, 0xFFFFFFFF, 100, true, "hybrid"},
                              tail(0xFF00FF00, 0xFFFF5050, 0xFFFFFF00, 0xFF00FF00, 0xFFFFAA00, 0xFFFF5050))
                    : written(id, "High Contrast", v, {0xFF0000EE, 0xFFFFFFFF, 0xFF000000, 100, true, "github"},
                              tail(0xFF006400, 0xFFB00020, 0xFF0000EE, 0xFF006400, 0xFFB45F00, 0xFFB00020));
    default:
        return std::nullopt;
    }
}

bool darkOnly(ThemePresetId id)
{
    return id == ThemePresetId::ayu || id == ThemePresetId::dracula || id == ThemePresetId::matrix;
}

}  // namespace

const std::vector<ThemePreset>& ThemePreset::all()
{
    using P = ThemePresetId;
    using V = ThemeVariant;
    static const std::vector<ThemePreset> list{
        {P::vantelDefault, "Vantel Default", V::light, true},
        {P::codexDark, "Codex Dark", V::dark, true},
        {P::codexLight, "Codex Light", V::light, true},
        {P::claudeLike, "Claude-like", V::light, true},
        {P::vscodeLike, "VS Code-like", V::dark, true},
        {P::highContrast, "High Contrast", V::dark, true},
        {P::absolutely, "Absolutely", V::light, true},
        {P::catppuccin, "Catppuccin", V::light, true},
        {P::ayu, "Ayu", V::dark, true},
        {P::codex, "Codex", V::light, true},
        {P::github, "GitHub", V::light, true},
        {P::dracula, "Dracula", V::dark, true},
        {P::notion, "Notion", V::light, true},
        {P::matrix, "Matrix", V::dark, true},
        {P::linear, "Linear", V::light, true},
        {P::vercel, "Vercel", V::light, true},
        {P::imported, "Imported", V::dark, false},
    };
    return list;
}

QString ThemePresetIds::id(ThemePresetId p)
{
    static const char* const ids[] = {"vantel_default", "codex_dark", "codex_light", "claude_like", "vscode_like",
                                      "high_contrast",  "absolutely", "catppuccin",  "ayu",         "codex",
                                      "github",         "dracula",    "notion",      "matrix",      "linear",
                                      "vercel",         "imported"};
    return QString::fromLatin1(ids[int(p)]);
}

ThemePresetId ThemePresetIds::fromId(const std::optional<QString>& text)
{
    if (!text)
        return ThemePresetId::vantelDefault;
    if (text->startsWith(QLatin1String("imported_")))
        return ThemePresetId::imported;
    for (const auto& p : ThemePreset::all())
        if (id(p.id) == *text)
            return p.id;
    return ThemePresetId::vantelDefault;
}

ThemeConfig ThemePreset::configFor(ThemePresetId id, ThemeVariant variant)
{
    if (id == ThemePresetId::vantelDefault || id == ThemePresetId::imported
        || (darkOnly(id) && variant != ThemeVariant::dark))
        return ThemeConfig::defaultFor(variant);
    if (auto w = writtenPreset(id, variant))
        return *w;
    const QString text = SharedCodexPresets::shareString(id, variant);
    for (const auto& p : all())
        if (p.id == id)
            return CodexThemeCodec::decodeBuiltIn(text, QString::fromUtf8(p.label), ThemePresetIds::id(id));
    return ThemeConfig::defaultFor(variant);
}

std::vector<ThemeConfig> ThemePreset::configsForVariant(ThemeVariant variant)
{
    std::vector<ThemeConfig> out;
    for (const auto& p : all()) {
        if (!p.isBuiltIn)
            continue;
        if (darkOnly(p.id) && variant != ThemeVariant::dark)
            continue;
        out.push_back(configFor(p.id, variant));
    }
    return out;
}

}  // namespace vantel::theme
