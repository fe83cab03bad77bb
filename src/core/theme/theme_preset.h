#pragma once

// The shipped presets: sixteen named themes the user can pick per variant,
// and one identifier that stands for imported themes. Configurations are built
// fresh on every call.

#include "core/theme/theme_config.h"

#include <vector>

namespace vantel::theme {

enum class ThemePresetId {
    vantelDefault,
    codexDark,
    codexLight,
    claudeLike,
    vscodeLike,
    highContrast,
    absolutely,
    catppuccin,
    ayu,
    codex,
    github,
    dracula,
    notion,
    matrix,
    linear,
    vercel,
    imported,
};

namespace ThemePresetIds {
// The stored text of an identifier ("vantel_default", ...).
QString id(ThemePresetId p);
// "imported_..." gives imported; otherwise the exact id text; else vantelDefault.
ThemePresetId fromId(const std::optional<QString>& text);
}  // namespace ThemePresetIds

struct ThemePreset {
    ThemePresetId id;
    const char* label;
    ThemeVariant variant;  // the variant the preset is named for (descriptive)
    bool isBuiltIn;

    // Every preset, in list order.
    static const std::vector<ThemePreset>& all();
    static std::vector<ThemeConfig> configsForVariant(ThemeVariant variant);
    static ThemeConfig configFor(ThemePresetId id, ThemeVariant variant);
};

// The share strings of the presets shipped in that form (one per preset and
// variant); the codec reads them on every call.
namespace SharedCodexPresets {
// The share string of `id` for `variant`, or empty when that preset has no
// such variant or is written out instead.
QString shareString(ThemePresetId id, ThemeVariant variant);
}  // namespace SharedCodexPresets

}  // namespace vantel::theme
