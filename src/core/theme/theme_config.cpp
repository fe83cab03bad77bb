#include "core/theme/theme_config.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace vantel::theme {

using ui::argb;

QString variantName(ThemeVariant v) { return v == ThemeVariant::dark ? QStringLiteral("dark") : QStringLiteral("light"); }

// ---- validation helpers ----

namespace {
const QRegularExpression& hexRegex()
{
    // Built once, on first use. \z: "$" would also match before a final line break.
    static const QRegularExpression re(QStringLiteral("\\A#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})\\z"));
    return re;
}

const bj::value& nullValue()
{
    static const bj::value v;
    return v;
}

// A decimal integer with optional sign and surrounding blanks; none when it
// does not parse or does not fit.
std::optional<qint64> parseDecimal(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}
}  // namespace

bool isValidHex(const QString& value) { return hexRegex().match(value).hasMatch(); }

bool isValidHex(const bj::value& value)
{
    const auto* s = value.if_string();
    return s && isValidHex(json::toQString(*s));
}

std::optional<QColor> hexToColor(const QString& value)
{
    if (!isValidHex(value))
        return std::nullopt;
    const QString digits = value.mid(1);
    bool ok = false;
    quint32 v = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    if (digits.size() == 6)
        v |= 0xFF000000u;
    return QColor::fromRgba(v);
}

std::optional<QColor> hexToColor(const bj::value& value)
{
    const auto* s = value.if_string();
    if (!s)
        return std::nullopt;
    return hexToColor(json::toQString(*s));
}

QString colorToHex(const QColor& c)
{
    auto two = [](int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')); };
    const QString rgb = two(c.red()) + two(c.green()) + two(c.blue());
    if (c.alpha() == 255)
        return u'#' + rgb;
    return u'#' + two(c.alpha()) + rgb;
}

std::optional<QString> asNullableString(const bj::value& value)
{
    const auto* s = value.if_string();
    if (!s)
        return std::nullopt;
    QString t = json::toQString(*s).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    return t;
}

bool asBool(const bj::value& value)
{
    if (const auto* b = value.if_bool())
        return *b;
    if (const auto* s = value.if_string())
        return json::toQString(*s).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

int clampInt(const bj::value& value)
{
    auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, 0, 100)); };
    if (const auto* i = value.if_int64())
        return clamp(*i);
    if (const auto* u = value.if_uint64())
        return *u > 100 ? 100 : int(*u);
    if (const auto* d = value.if_double()) {
        if (!std::isfinite(*d))
            return 50;
        return int(std::trunc(std::clamp(*d, 0.0, 100.0)));
    }
    if (const auto* s = value.if_string()) {
        if (auto v = parseDecimal(json::toQString(*s)))
            return clamp(*v);
        return 50;
    }
    return 50;
}

const bj::value& member(const bj::object& object, std::string_view key)
{
    if (const auto* v = object.if_contains(key))
        return *v;
    return nullValue();
}

// ---- SemanticColors ----

const std::array<SemanticColorField, 19>& semanticColorFields()
{
    static const std::array<SemanticColorField, 19> fields{{
        {"diffAdded", &SemanticColors::diffAdded},
        {"diffRemoved", &SemanticColors::diffRemoved},
        {"skill", &SemanticColors::skill},
        {"success", &SemanticColors::success},
        {"warning", &SemanticColors::warning},
        {"error", &SemanticColors::error},
        {"info", &SemanticColors::info},
        {"onSuccess", &SemanticColors::onSuccess},
        {"onWarning", &SemanticColors::onWarning},
        {"onError", &SemanticColors::onError},
        {"onInfo", &SemanticColors::onInfo},
        {"successContainer", &SemanticColors::successContainer},
        {"onSuccessContainer", &SemanticColors::onSuccessContainer},
        {"warningContainer", &SemanticColors::warningContainer},
        {"onWarningContainer", &SemanticColors::onWarningContainer},
        {"errorContainer", &SemanticColors::errorContainer},
        {"onErrorContainer", &SemanticColors::onErrorContainer},
        {"infoContainer", &SemanticColors::infoContainer},
        {"onInfoContainer", &SemanticColors::onInfoContainer},
    }};
    return fields;
}

SemanticColors SemanticColorsJson::fromJson(const bj::object* map, ThemeVariant variant)
{
    SemanticColors out = variant == ThemeVariant::dark ? SemanticColors::dark() : SemanticColors::light();
    if (!map)
        return out;
    for (const auto& f : semanticColorFields())
        if (auto c = hexToColor(member(*map, f.key)))
            out.*(f.field) = *c;
    return out;
}

bj::object SemanticColorsJson::toJson(const SemanticColors& colors)
{
    bj::object o;
    for (const auto& f : semanticColorFields())
        o[f.key] = json::fromQString(colorToHex(colors.*(f.field)));
    return o;
}

SemanticColors semanticWithStandardTail(quint32 diffAdded, quint32 diffRemoved, quint32 skill, quint32 success,
                                        quint32 warning, quint32 error)
{
    // The light set's last thirteen colours are the standard tail.
    SemanticColors s = SemanticColors::light();
    s.diffAdded = argb(diffAdded);
    s.diffRemoved = argb(diffRemoved);
    s.skill = argb(skill);
    s.success = argb(success);
    s.warning = argb(warning);
    s.error = argb(error);
    return s;
}

bool sameColors(const SemanticColors& a, const SemanticColors& b)
{
    for (const auto& f : semanticColorFields())
        if ((a.*(f.field)).rgba() != (b.*(f.field)).rgba())
            return false;
    return true;
}

// ---- fonts ----

ThemeFonts ThemeFonts::fromJson(const bj::object* map)
{
    ThemeFonts f;
    if (!map)
        return f;
    auto text = [map](std::string_view key) -> std::optional<QString> {
        if (const auto* s = member(*map, key).if_string()) {
            const QString t = json::toQString(*s).trimmed();
            if (!t.isEmpty())
                return t;
        }
        return std::nullopt;
    };
    f.ui = text("ui");
    f.code = text("code");
    return f;
}

bj::object ThemeFonts::toJson() const
{
    bj::object o;
    o["ui"] = ui ? bj::value(json::fromQString(*ui)) : bj::value(nullptr);
    o["code"] = code ? bj::value(json::fromQString(*code)) : bj::value(nullptr);
    return o;
}

// ---- ThemeConfig ----

ThemeConfig ThemeConfig::defaultLight()
{
    ThemeConfig c;
    c.id = QString::fromLatin1(kVantelDefaultId);
    c.displayName = QStringLiteral("Vantel Default");
    c.variant = ThemeVariant::light;
    c.accent = argb(0xFF123A5F);
    c.surface = argb(0xFFFAFBFD);
    c.ink = argb(0xFF1A2432);
    c.contrast = 50;
    c.opaqueWindows = false;
    c.semantic = SemanticColors::light();
    c.isBuiltIn = true;
    return c;
}

ThemeConfig ThemeConfig::defaultDark()
{
    ThemeConfig c;
    c.id = QString::fromLatin1(kVantelDefaultId);
    c.displayName = QStringLiteral("Vantel Default");
    c.variant = ThemeVariant::dark;
    c.accent = argb(0xFF5F7FE8);
    c.surface = argb(0xFF18191B);
    c.ink = argb(0xFFF4F4F5);
    c.contrast = 50;
    c.opaqueWindows = false;
    // Not SemanticColors::dark(): its own six leading colours and the standard tail.
    c.semantic = semanticWithStandardTail(0xFF4CCB91, 0xFFFF8A6B, 0xFF5F7FE8, 0xFF4CCB91, 0xFFF4B06D, 0xFFFF8A6B);
    c.isBuiltIn = true;
    return c;
}

ThemeConfig ThemeConfig::fromJson(const bj::object& map)
{
    // The variant first: it decides the defaults of the other members.
    ThemeVariant variant = ThemeVariant::light;
    const bj::value& v = member(map, "variant");
    if (!v.is_null()) {
        if (!v.is_string())
            throw ThemeReadError("theme configuration: \"variant\" is not text");
        if (v.get_string() == "dark")
            variant = ThemeVariant::dark;
    }
    const ThemeConfig d = defaultFor(variant);
    auto text = [&map](std::string_view key, const QString& fallback) {
        const bj::value& x = member(map, key);
        if (x.is_null())
            return fallback;
        if (!x.is_string())
            throw ThemeReadError("theme configuration: \"" + std::string(key) + "\" is not text");
        return json::toQString(x.get_string());
    };
    ThemeConfig c;
    c.id = text("id", d.id);
    c.displayName = text("displayName", d.displayName);
    c.variant = variant;
    c.accent = hexToColor(member(map, "accent")).value_or(d.accent);
    c.surface = hexToColor(member(map, "surface")).value_or(d.surface);
    c.ink = hexToColor(member(map, "ink")).value_or(d.ink);
    c.contrast = clampInt(member(map, "contrast"));
    c.opaqueWindows = asBool(member(map, "opaqueWindows"));
    c.semantic = SemanticColorsJson::fromJson(member(map, "semantic").if_object(), variant);
    c.fonts = ThemeFonts::fromJson(member(map, "fonts").if_object());
    c.codeThemeId = asNullableString(member(map, "codeThemeId"));
    c.isBuiltIn = asBool(member(map, "isBuiltIn"));
    return c;
}

bj::object ThemeConfig::toJson() const
{
    bj::object o;
    o["id"] = json::fromQString(id);
    o["displayName"] = json::fromQString(displayName);
    o["variant"] = json::fromQString(variantName(variant));
    o["accent"] = json::fromQString(colorToHex(accent));
    o["surface"] = json::fromQString(colorToHex(surface));
    o["ink"] = json::fromQString(colorToHex(ink));
    o["contrast"] = contrast;
    o["opaqueWindows"] = opaqueWindows;
    o["semantic"] = SemanticColorsJson::toJson(semantic);
    o["fonts"] = fonts.toJson();
    o["codeThemeId"] = codeThemeId ? bj::value(json::fromQString(*codeThemeId)) : bj::value(nullptr);
    o["isBuiltIn"] = isBuiltIn;
    return o;
}

ThemeConfig ThemeConfig::copyWith(const Changes& ch) const
{
    ThemeConfig c = *this;
    if (ch.id)
        c.id = *ch.id;
    if (ch.displayName)
        c.displayName = *ch.displayName;
    if (ch.variant)
        c.variant = *ch.variant;
    if (ch.accent)
        c.accent = *ch.accent;
    if (ch.surface)
        c.surface = *ch.surface;
    if (ch.ink)
        c.ink = *ch.ink;
    if (ch.contrast)
        c.contrast = *ch.contrast;
    if (ch.codeThemeId)
        c.codeThemeId = *ch.codeThemeId;
    if (ch.isBuiltIn)
        c.isBuiltIn = *ch.isBuiltIn;
    return c;
}

bool sameConfig(const ThemeConfig& a, const ThemeConfig& b)
{
    return a.id == b.id && a.displayName == b.displayName && a.variant == b.variant && a.accent.rgba() == b.accent.rgba()
        && a.surface.rgba() == b.surface.rgba() && a.ink.rgba() == b.ink.rgba() && a.contrast == b.contrast
        && a.opaqueWindows == b.opaqueWindows && sameColors(a.semantic, b.semantic) && a.fonts.ui == b.fonts.ui
        && a.fonts.code == b.fonts.code && a.codeThemeId == b.codeThemeId && a.isBuiltIn == b.isBuiltIn;
}

// ---- identity of imported themes ----

QString ImportedThemeIdentity::safeToken(const QString& text)
{
    QString t = text.trimmed().toLower();
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9_-]+"));
    static const QRegularExpression underscores(QStringLiteral("_+"));
    t.replace(outside, QStringLiteral("_"));
    t.replace(underscores, QStringLiteral("_"));
    if (t.startsWith(u'_'))
        t.remove(0, 1);
    if (t.endsWith(u'_'))
        t.chop(1);
    return t.isEmpty() ? QStringLiteral("theme") : t;
}

QString ImportedThemeIdentity::configIdFor(const QString& codeThemeId, ThemeVariant variant)
{
    return QStringLiteral("imported_") + safeToken(codeThemeId) + u'_' + variantName(variant);
}

QString ImportedThemeIdentity::keyFor(const QString& codeThemeId, ThemeVariant variant)
{
    return safeToken(codeThemeId) + u':' + variantName(variant);
}

QString ImportedThemeIdentity::displayNameFor(const QString& codeThemeId)
{
    static const QRegularExpression separators(QStringLiteral("[-_\\s]+"));
    QStringList parts;
    for (QString p : codeThemeId.split(separators, Qt::SkipEmptyParts)) {
        p[0] = p[0].toUpper();
        parts << p;
    }
    return parts.join(u' ');
}

std::optional<QString> ImportedThemeIdentity::cleanCodeThemeId(const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    const QString t = id->trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

ThemeConfig ImportedThemeIdentity::normalizeConfig(const ThemeConfig& config)
{
    const auto clean = cleanCodeThemeId(config.codeThemeId);
    if (!clean)
        return config.copyWith({.isBuiltIn = false});
    return config.copyWith({.id = configIdFor(*clean, config.variant),
                            .displayName = displayNameFor(*clean),
                            .codeThemeId = std::optional<QString>(*clean),
                            .isBuiltIn = false});
}

}  // namespace vantel::theme
