#pragma once

// The theme model: one immutable value per theme the user can choose, edit,
// store or exchange (ThemeConfig), its JSON storage form, the lenient readers
// every theme reader shares, and the identity rules of imported themes.
//
// The signal colours are the kit's ui::SemanticColors (one definition for the
// whole program); their JSON form lives here with the other readers.

#include "core/json/json.h"
#include "core/ui/theme/color_scheme.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace vantel::theme {

namespace bj = boost::json;
using ui::SemanticColors;

enum class ThemeVariant { light, dark };
QString variantName(ThemeVariant v);  // "light", "dark"

// A stored theme member of the wrong kind ("id", "displayName" or "variant"
// that is not text).
class ThemeReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- validation helpers (shared by every reader of theme data) ----

// "#" and exactly 6 or 8 hexadecimal digits, either letter case.
bool isValidHex(const bj::value& value);
bool isValidHex(const QString& value);
// 6 digits get alpha 0xFF; none unless isValidHex.
std::optional<QColor> hexToColor(const bj::value& value);
std::optional<QColor> hexToColor(const QString& value);
// Lower-case "#rrggbb" for an opaque colour, "#aarrggbb" otherwise.
QString colorToHex(const QColor& c);
// Trimmed text, one pair of surrounding double quotes removed; none for
// anything that is not text or is empty.
std::optional<QString> asNullableString(const bj::value& value);
// true, or text equal to "true" in any letter case.
bool asBool(const bj::value& value);
// An integer in 0..100; 50 for anything unreadable.
int clampInt(const bj::value& value);
// Reads `key` of `object`, null when absent.
const bj::value& member(const bj::object& object, std::string_view key);

// ---- SemanticColors in JSON ----

// The nineteen colours in their fixed order, each with its JSON key.
struct SemanticColorField {
    const char* key;
    QColor SemanticColors::*field;
};
const std::array<SemanticColorField, 19>& semanticColorFields();
namespace SemanticColorsJson {
// No map: the variant's constant set. A missing or invalid colour takes that
// set's colour.
SemanticColors fromJson(const bj::object* map, ThemeVariant variant);
bj::object toJson(const SemanticColors& colors);
}  // namespace SemanticColorsJson
// `success`, `warning`, `error` and more: the six leading colours given, the
// other thirteen the standard tail.
SemanticColors semanticWithStandardTail(quint32 diffAdded, quint32 diffRemoved, quint32 skill, quint32 success,
                                        quint32 warning, quint32 error);
bool sameColors(const SemanticColors& a, const SemanticColors& b);

// ---- fonts ----

struct ThemeFonts {
    std::optional<QString> ui;    // font stack of the interface, e.g. "Geist, Inter"
    std::optional<QString> code;  // font stack of code
    bool isEmpty() const { return !ui && !code; }

    static ThemeFonts fromJson(const bj::object* map);
    bj::object toJson() const;
};

// ---- the configuration ----

class ThemeConfig {
public:
    QString id;
    QString displayName;
    ThemeVariant variant = ThemeVariant::light;
    QColor accent;
    QColor surface;
    QColor ink;
    int contrast = 50;  // 0..100, 50 neutral
    bool opaqueWindows = false;  // kept and exchanged; no theme building reads it
    SemanticColors semantic;
    ThemeFonts fonts;
    std::optional<QString> codeThemeId;
    bool isBuiltIn = false;

    bool isDark() const { return variant == ThemeVariant::dark; }

    // Reads the storage form. Bad colours, contrasts and flags fall back;
    // a non-text "id", "displayName" or "variant" throws ThemeReadError.
    static ThemeConfig fromJson(const bj::object& map);
    bj::object toJson() const;

    // Changes for copyWith: an unset member keeps the current value;
    // `codeThemeId` set to an empty optional clears the code theme id.
    struct Changes {
        std::optional<QString> id;
        std::optional<QString> displayName;
        std::optional<ThemeVariant> variant;
        std::optional<QColor> accent;
        std::optional<QColor> surface;
        std::optional<QColor> ink;
        std::optional<int> contrast;
        std::optional<std::optional<QString>> codeThemeId;
        std::optional<bool> isBuiltIn;
    };
    ThemeConfig copyWith(const Changes& c) const;

    static ThemeConfig defaultLight();
    static ThemeConfig defaultDark();
    static ThemeConfig defaultFor(ThemeVariant v) { return v == ThemeVariant::dark ? defaultDark() : defaultLight(); }
};

// Every member equal (colours to 8 bits per channel).
bool sameConfig(const ThemeConfig& a, const ThemeConfig& b);

inline const char* const kVantelDefaultId = "vantel_default";

// ---- identity of imported themes ----
// The static helpers of ImportedThemeRecord (imported_theme_record.h).
namespace ImportedThemeIdentity {
QString safeToken(const QString& text);
QString configIdFor(const QString& codeThemeId, ThemeVariant variant);
QString keyFor(const QString& codeThemeId, ThemeVariant variant);
QString displayNameFor(const QString& codeThemeId);
ThemeConfig normalizeConfig(const ThemeConfig& config);
// A code theme id trimmed; none when empty.
std::optional<QString> cleanCodeThemeId(const std::optional<QString>& id);
}  // namespace ImportedThemeIdentity

}  // namespace vantel::theme
