#include "core/theme/codex_theme_codec.h"

#include <cmath>

namespace vantel::theme {

namespace {

namespace id = ImportedThemeIdentity;

ThemeImportFailure fail(const char* message) { return {QString::fromUtf8(message)}; }

bj::value textOrNull(const std::optional<QString>& t) { return t ? bj::value(json::fromQString(*t)) : bj::value(nullptr); }

bool contrastValid(const bj::value& v)
{
    if (const auto* i = v.if_int64())
        return *i >= 0 && *i <= 100;
    if (const auto* u = v.if_uint64())
        return *u <= 100;
    if (const auto* d = v.if_double())
        return !std::isnan(*d) && *d >= 0 && *d <= 100;
    if (const auto* s = v.if_string()) {
        bool ok = false;
        const QString t = json::toQString(*s).trimmed();
        // Digits with an optional sign only: "50.5" and "1e2" are not integers.
        for (qsizetype i = 0; i < t.size(); ++i)
            if (!(t[i].isDigit() && t[i].unicode() < 128) && !(i == 0 && (t[i] == u'-' || t[i] == u'+')))
                return false;
        const qint64 n = t.toLongLong(&ok);
        return ok && n >= 0 && n <= 100;
    }
    return false;
}

}  // namespace

QString CodexThemeCodec::encode(const ThemeConfig& config)
{
    bj::object fonts;
    fonts["code"] = textOrNull(config.fonts.code);
    fonts["ui"] = textOrNull(config.fonts.ui);
    bj::object semantic;
    semantic["diffAdded"] = json::fromQString(colorToHex(config.semantic.diffAdded));
    semantic["diffRemoved"] = json::fromQString(colorToHex(config.semantic.diffRemoved));
    semantic["skill"] = json::fromQString(colorToHex(config.semantic.skill));
    semantic["success"] = json::fromQString(colorToHex(config.semantic.success));
    semantic["warning"] = json::fromQString(colorToHex(config.semantic.warning));
    semantic["error"] = json::fromQString(colorToHex(config.semantic.error));
    bj::object theme;
    theme["accent"] = json::fromQString(colorToHex(config.accent));
    theme["contrast"] = config.contrast;
    theme["fonts"] = std::move(fonts);
    theme["ink"] = json::fromQString(colorToHex(config.ink));
    theme["opaqueWindows"] = config.opaqueWindows;
    theme["semanticColors"] = std::move(semantic);
    theme["surface"] = json::fromQString(colorToHex(config.surface));
    bj::object root;
    root["codeThemeId"] = json::fromQString(config.codeThemeId.value_or(QStringLiteral("github")));
    root["theme"] = std::move(theme);
    root["variant"] = json::fromQString(variantName(config.variant));
    return QString::fromLatin1(kCodexThemePrefix) + QString::fromStdString(json::serialize(root));
}

ThemeImportResult CodexThemeCodec::decode(const QString& input)
{
    const QString text = input.trimmed();
    const QString prefix = QString::fromLatin1(kCodexThemePrefix);
    if (!text.startsWith(prefix))
        return fail("Theme string must start with \"codex-theme-v1:\".");
    bj::value parsed;
    std::string error;
    const QByteArray body = text.mid(prefix.size()).toUtf8();
    if (!json::tryParse(json::view(body), parsed, &error))
        return ThemeImportFailure{QStringLiteral("Invalid JSON: ") + QString::fromStdString(error)};
    const bj::object* root = parsed.if_object();
    if (!root)
        return fail("Theme JSON must be an object.");
    const std::optional<QString> codeThemeId = asNullableString(member(*root, "codeThemeId"));
    if (!codeThemeId)
        return fail("Missing \"codeThemeId\".");
    const bj::value& variantValue = member(*root, "variant");
    const auto* variantText = variantValue.if_string();
    if (!variantText || (*variantText != "light" && *variantText != "dark"))
        return fail("Missing or invalid \"variant\" (must be \"light\" or \"dark\").");
    const ThemeVariant variant = *variantText == "dark" ? ThemeVariant::dark : ThemeVariant::light;
    const bj::object* theme = member(*root, "theme").if_object();
    if (!theme)
        return fail("Missing \"theme\" object.");

    // A member present with the value null counts as present here.
    QStringList absent;
    for (const char* key : {"accent", "contrast", "fonts", "ink", "opaqueWindows", "semanticColors", "surface"})
        if (!theme->contains(key))
            absent << QString::fromLatin1(key);
    if (!absent.isEmpty())
        return ThemeImportFailure{QStringLiteral("Missing required theme field(s): ") + absent.join(QStringLiteral(", "))
                                  + u'.'};

    const auto accent = hexToColor(member(*theme, "accent"));
    if (!accent)
        return fail("Missing or invalid \"theme.accent\" hex.");
    const auto surface = hexToColor(member(*theme, "surface"));
    if (!surface)
        return fail("Missing or invalid \"theme.surface\" hex.");
    const auto ink = hexToColor(member(*theme, "ink"));
    if (!ink)
        return fail("Missing or invalid \"theme.ink\" hex.");
    const bj::value& contrast = member(*theme, "contrast");
    if (!contrastValid(contrast))
        return fail("Missing or invalid \"theme.contrast\" (must be 0-100).");
    const bj::object* fonts = member(*theme, "fonts").if_object();
    if (!fonts)
        return fail("Missing or invalid \"theme.fonts\".");
    const bj::value& opaque = member(*theme, "opaqueWindows");
    if (!opaque.is_bool())
        return fail("Missing or invalid \"theme.opaqueWindows\" boolean.");
    const bj::object* colors = member(*theme, "semanticColors").if_object();
    if (!colors)
        return fail("Missing or invalid \"theme.semanticColors\".");

    const SemanticColors fallback = variant == ThemeVariant::dark ? SemanticColors::dark() : SemanticColors::light();
    SemanticColors semantic = SemanticColors::light();  // the standard tail for both variants
    struct Required {
        const char* key;
        QColor SemanticColors::*field;
        const char* message;
    };
    const Required required[] = {
        {"diffAdded", &SemanticColors::diffAdded, "Missing or invalid \"theme.semanticColors.diffAdded\" hex."},
        {"diffRemoved", &SemanticColors::diffRemoved, "Missing or invalid \"theme.semanticColors.diffRemoved\" hex."},
        {"skill", &SemanticColors::skill, "Missing or invalid \"theme.semanticColors.skill\" hex."},
    };
    for (const auto& r : required) {
        const auto c = hexToColor(member(*colors, r.key));
        if (!c)
            return fail(r.message);
        semantic.*(r.field) = *c;
    }
    const Required optional[] = {
        {"success", &SemanticColors::success, "Invalid \"theme.semanticColors.success\" hex."},
        {"warning", &SemanticColors::warning, "Invalid \"theme.semanticColors.warning\" hex."},
        {"error", &SemanticColors::error, "Invalid \"theme.semanticColors.error\" hex."},
    };
    for (const auto& o : optional) {
        if (!colors->contains(o.key)) {
            semantic.*(o.field) = fallback.*(o.field);
            continue;
        }
        const auto c = hexToColor(member(*colors, o.key));
        if (!c)
            return fail(o.message);
        semantic.*(o.field) = *c;
    }

    ThemeConfig config;
    config.accent = *accent;
    config.surface = *surface;
    config.ink = *ink;
    config.contrast = clampInt(contrast);
    config.opaqueWindows = opaque.get_bool();
    config.fonts.ui = asNullableString(member(*fonts, "ui"));
    config.fonts.code = asNullableString(member(*fonts, "code"));
    config.semantic = semantic;
    config.id = id::configIdFor(*codeThemeId, variant);
    config.displayName = id::displayNameFor(*codeThemeId);
    config.variant = variant;
    config.codeThemeId = codeThemeId;
    config.isBuiltIn = false;
    return ThemeImportSuccess{std::move(config)};
}

ThemeConfig CodexThemeCodec::decodeBuiltIn(const QString& text, const QString& displayName, const QString& id)
{
    ThemeImportResult r = decode(text);
    if (auto* f = std::get_if<ThemeImportFailure>(&r))
        throw ThemeFormatError(f->message.toStdString());
    return std::get<ThemeImportSuccess>(r).config.copyWith({.id = id, .displayName = displayName, .isBuiltIn = true});
}

}  // namespace vantel::theme
