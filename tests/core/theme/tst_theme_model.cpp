// The theme model, its readers, the share string and the presets.

#include "core/theme/codex_theme_codec.h"
#include "core/theme/theme_preset.h"

#include <QTest>

using namespace vantel;
using namespace vantel::theme;

namespace {

bj::value parse(const char* text) { return json::parse(std::string_view(text)); }

const char* const kDefaultLightString =
    "codex-theme-v1:{\"codeThemeId\":\"github\",\"theme\":{\"accent\":\"#123a5f\",\"contrast\":50,\"fonts\":{\"code\":null,\"ui\":null},\"ink\":\"#1a2432\",\"opaqueWindows\":false,\"semanticColors\":{\"diffAdded\":\"#16a34a\",\"diffRemoved\":\"#dc2626\",\"skill\":\"#123a5f\",\"success\":\"#16a34a\",\"warning\":\"#f59e0b\",\"error\":\"#dc2626\"},\"surface\":\"#fafbfd\"},\"variant\":\"light\"}";

QString message(const ThemeImportResult& r)
{
    if (const auto* f = std::get_if<ThemeImportFailure>(&r))
        return f->message;
    return QStringLiteral("<success>");
}

// A valid share string with one member of "theme" replaced (raw JSON) or
// removed (nullptr).
QString withTheme(const char* key, const char* rawValue)
{
    bj::object root = parse(kDefaultLightString + 15).as_object();
    auto& theme = root["theme"].as_object();
    if (rawValue)
        theme[key] = parse(rawValue);
    else
        theme.erase(key);
    return QStringLiteral("codex-theme-v1:") + QString::fromStdString(json::serialize(root));
}

}  // namespace

class TestThemeModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readers()
    {
        // Colours.
        for (const char* bad : {"#ABC", "123456", "# 123456", "#1234567", "#12345g", "#123456\n"})
            QVERIFY2(!hexToColor(QString::fromLatin1(bad)), bad);
        QCOMPARE(hexToColor(QStringLiteral("#80ff0000"))->rgba(), 0x80FF0000u);
        QCOMPARE(colorToHex(*hexToColor(QStringLiteral("#80ff0000"))), QStringLiteral("#80ff0000"));
        QCOMPARE(colorToHex(*hexToColor(QStringLiteral("#FF0000"))), QStringLiteral("#ff0000"));
        QVERIFY(!hexToColor(bj::value(12)));
        // Contrast.
        const std::pair<const char*, int> contrasts[] = {{"150", 100}, {"-3", 0},       {"12.9", 12}, {"\"75\"", 75},
                                                         {"\"abc\"", 50}, {"true", 50}, {"null", 50}, {"1e300", 100},
                                                         {"\" 40 \"", 40}, {"-0.5", 0}};
        for (const auto& [raw, expected] : contrasts)
            QVERIFY2(clampInt(parse(raw)) == expected, raw);
        // Flags.
        QVERIFY(asBool(parse("\"TRUE\"")));
        QVERIFY(asBool(parse("true")));
        QVERIFY(!asBool(parse("\"yes\"")));
        QVERIFY(!asBool(parse("1")));
        // Texts.
        const bj::value quoted = parse("\" \\\"github\\\" \""), lone = parse("\"\\\"\""), pair = parse("\"\\\"\\\"\"");
        QCOMPARE(asNullableString(quoted), QStringLiteral("github"));
        QCOMPARE(asNullableString(lone), QStringLiteral("\""));
        QCOMPARE(asNullableString(pair), QString());
        QVERIFY(!asNullableString(parse("\"   \"")));
        QVERIFY(!asNullableString(parse("5")));
    }

    void identity()
    {
        namespace I = ImportedThemeIdentity;
        QCOMPARE(I::safeToken(QStringLiteral("  Atom One Dark!  ")), QStringLiteral("atom_one_dark"));
        QCOMPARE(I::safeToken(QStringLiteral("___")), QStringLiteral("theme"));
        QCOMPARE(I::safeToken(QStringLiteral("Solarized-Light")), QStringLiteral("solarized-light"));
        QCOMPARE(I::configIdFor(QStringLiteral("atom-one-dark"), ThemeVariant::dark), QStringLiteral("imported_atom-one-dark_dark"));
        QCOMPARE(I::keyFor(QStringLiteral("Atom One Dark"), ThemeVariant::dark), QStringLiteral("atom_one_dark:dark"));
        QCOMPARE(I::keyFor(QStringLiteral("atom one dark"), ThemeVariant::dark), QStringLiteral("atom_one_dark:dark"));
        QCOMPARE(I::displayNameFor(QStringLiteral("atom-one-dark")), QStringLiteral("Atom One Dark"));
        QCOMPARE(I::displayNameFor(QStringLiteral("  vs_code  light ")), QStringLiteral("Vs Code Light"));
        QCOMPARE(I::displayNameFor(QString()), QString());

        ThemeConfig c = ThemeConfig::defaultDark().copyWith({.codeThemeId = std::optional<QString>(QStringLiteral(" dracula "))});
        const ThemeConfig n = I::normalizeConfig(c);
        QCOMPARE(n.id, QStringLiteral("imported_dracula_dark"));
        QCOMPARE(n.displayName, QStringLiteral("Dracula"));
        QCOMPARE(n.codeThemeId, QStringLiteral("dracula"));
        QVERIFY(!n.isBuiltIn);
        const ThemeConfig plain = I::normalizeConfig(ThemeConfig::defaultLight());
        QCOMPARE(plain.id, QStringLiteral("vantel_default"));
        QVERIFY(!plain.isBuiltIn);
    }

    void configJson()
    {
        // Round trip, with fonts and a code theme id.
        ThemeConfig c = ThemeConfig::defaultDark().copyWith(
            {.accent = QColor::fromRgba(0x80FF0000), .contrast = 73, .codeThemeId = std::optional<QString>(QStringLiteral("xcode"))});
        c.fonts.ui = QStringLiteral("Geist, Inter");
        c.opaqueWindows = true;
        const ThemeConfig back = ThemeConfig::fromJson(c.toJson());
        QVERIFY(sameConfig(back, c));
        // Member order of the storage form.
        QStringList keys;
        for (const auto& m : c.toJson())
            keys << QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
        QCOMPARE(keys.join(u','), QStringLiteral("id,displayName,variant,accent,surface,ink,contrast,opaqueWindows,semantic,"
                                                 "fonts,codeThemeId,isBuiltIn"));

        // Nothing stored: the light default, not built in.
        const ThemeConfig empty = ThemeConfig::fromJson(bj::object{});
        QVERIFY(sameConfig(empty, ThemeConfig::defaultLight().copyWith({.isBuiltIn = false})));
        // The variant compares exactly; a dark theme without "semantic" takes the dark constant set.
        const bj::value capital = parse("{\"variant\":\"Dark\"}");
        QCOMPARE(ThemeConfig::fromJson(capital.as_object()).variant, ThemeVariant::light);
        const ThemeConfig dark = ThemeConfig::fromJson(parse("{\"variant\":\"dark\",\"accent\":\"nope\"}").as_object());
        QVERIFY(sameColors(dark.semantic, SemanticColors::dark()));
        QCOMPARE(dark.accent.rgba(), 0xFF5F7FE8u);
        // A semantic object with one bad colour keeps the others.
        const ThemeConfig partial =
            ThemeConfig::fromJson(parse("{\"semantic\":{\"success\":\"#010203\",\"warning\":\"bad\"}}").as_object());
        QCOMPARE(partial.semantic.success.rgba(), 0xFF010203u);
        QCOMPARE(partial.semantic.warning.rgba(), SemanticColors::light().warning.rgba());
        // Members of the wrong kind.
        for (const char* bad : {"{\"id\":5}", "{\"displayName\":[]}", "{\"variant\":true}"})
            QVERIFY_THROWS_EXCEPTION(ThemeReadError, ThemeConfig::fromJson(parse(bad).as_object()));
        // Fonts: trimmed, empty is absent.
        const ThemeConfig fonts = ThemeConfig::fromJson(parse("{\"fonts\":{\"ui\":\"  Inter \",\"code\":\"  \"}}").as_object());
        QCOMPARE(fonts.fonts.ui, QStringLiteral("Inter"));
        QVERIFY(!fonts.fonts.code);
        // copyWith can clear the code theme id and leaves contrast unclamped.
        const ThemeConfig cleared = c.copyWith({.contrast = 140, .codeThemeId = std::optional<QString>()});
        QVERIFY(!cleared.codeThemeId);
        QCOMPARE(cleared.contrast, 140);
        QCOMPARE(c.copyWith({}).codeThemeId, QStringLiteral("xcode"));
    }

    void defaults()
    {
        const ThemeConfig dark = ThemeConfig::defaultDark();
        QCOMPARE(dark.semantic.success.rgba(), 0xFF4CCB91u);
        QCOMPARE(dark.semantic.skill.rgba(), 0xFF5F7FE8u);
        // Its tail is the standard (light) one, not SemanticColors::dark().
        QCOMPARE(dark.semantic.info.rgba(), 0xFF2196F3u);
        QCOMPARE(dark.semantic.onInfoContainer.rgba(), 0xFF7C5FCCu);
        QVERIFY(sameColors(ThemeConfig::defaultLight().semantic, SemanticColors::light()));
        QCOMPARE(semanticColorFields().front().key, "diffAdded");
        QCOMPARE(semanticColorFields().back().key, "onInfoContainer");
    }

    void encodeIsByteExact()
    {
        QCOMPARE(CodexThemeCodec::encode(ThemeConfig::defaultLight()), QString::fromLatin1(kDefaultLightString));
        // Fonts and a translucent colour.
        ThemeConfig c = ThemeConfig::defaultDark().copyWith({.accent = QColor::fromRgba(0x80FF0000)});
        c.fonts.code = QStringLiteral("\"Geist Mono\", ui-monospace");
        const QString s = CodexThemeCodec::encode(c);
        const QString accent = QStringLiteral("\"accent\":\"#80ff0000\"");
        const QString fonts = QStringLiteral("\"fonts\":{\"code\":\"\\\"Geist Mono\\\", ui-monospace\",\"ui\":null}");
        const QString tail = QStringLiteral("\"variant\":\"dark\"}");
        QVERIFY(s.contains(accent));
        QVERIFY(s.contains(fonts));
        QVERIFY(s.endsWith(tail));
    }

    void decodeDefault()
    {
        const auto r = CodexThemeCodec::decode(QStringLiteral("  \n") + QString::fromLatin1(kDefaultLightString) + QStringLiteral("\n\t "));
        QVERIFY(isSuccess(r));
        const ThemeConfig c = std::get<ThemeImportSuccess>(r).config;
        QCOMPARE(c.id, QStringLiteral("imported_github_light"));
        QCOMPARE(c.displayName, QStringLiteral("Github"));
        QCOMPARE(c.codeThemeId, QStringLiteral("github"));
        QVERIFY(!c.isBuiltIn);
        const ThemeConfig d = ThemeConfig::defaultLight();
        QVERIFY(sameConfig(c.copyWith({.id = d.id, .displayName = d.displayName, .codeThemeId = std::optional<QString>(), .isBuiltIn = true}), d));
        // Encoding what was decoded gives the same text.
        QCOMPARE(CodexThemeCodec::encode(c), QString::fromLatin1(kDefaultLightString));
    }

    void decodeMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString ok = QString::fromLatin1(kDefaultLightString);
        auto row = [](const char* name, QString text, const char* msg) { QTest::newRow(name) << text << QString::fromUtf8(msg); };
        row("prefix", ok.toUpper(), "Theme string must start with \"codex-theme-v1:\".");
        row("empty", QString(), "Theme string must start with \"codex-theme-v1:\".");
        row("not an object", QStringLiteral("codex-theme-v1:[1]"), "Theme JSON must be an object.");
        row("no code theme", QStringLiteral("codex-theme-v1:{\"variant\":\"Dark\"}"), "Missing \"codeThemeId\".");
        row("blank code theme", QStringLiteral("codex-theme-v1:{\"codeThemeId\":\"   \",\"variant\":\"light\"}"), "Missing \"codeThemeId\".");
        row("variant case", QStringLiteral("codex-theme-v1:{\"codeThemeId\":\"x\",\"variant\":\"Dark\"}"),
            "Missing or invalid \"variant\" (must be \"light\" or \"dark\").");
        row("no theme", QStringLiteral("codex-theme-v1:{\"codeThemeId\":\"x\",\"variant\":\"dark\",\"theme\":[]}"), "Missing \"theme\" object.");
        row("missing fields", QStringLiteral("codex-theme-v1:{\"codeThemeId\":\"x\",\"variant\":\"dark\",\"theme\":{\"surface2\":1,\"accent\":null,\"contrast\":1,\"fonts\":{},\"opaqueWindows\":true,\"semanticColors\":{}}}"),
            "Missing required theme field(s): ink, surface.");
        row("accent null", withTheme("accent", "null"), "Missing or invalid \"theme.accent\" hex.");
        row("surface", withTheme("surface", "\"#12345\""), "Missing or invalid \"theme.surface\" hex.");
        row("ink", withTheme("ink", "\"red\""), "Missing or invalid \"theme.ink\" hex.");
        for (const char* bad : {"100.5", "-1", "\"50.5\"", "true", "null", "{}"})
            row(QByteArray("contrast ").append(bad).constData(), withTheme("contrast", bad),
                "Missing or invalid \"theme.contrast\" (must be 0-100).");
        row("fonts", withTheme("fonts", "\"Inter\""), "Missing or invalid \"theme.fonts\".");
        row("opaque text", withTheme("opaqueWindows", "\"true\""), "Missing or invalid \"theme.opaqueWindows\" boolean.");
        row("semantic", withTheme("semanticColors", "[]"), "Missing or invalid \"theme.semanticColors\".");
        row("diffAdded", withTheme("semanticColors", "{\"diffRemoved\":\"#000000\",\"skill\":\"#000000\"}"),
            "Missing or invalid \"theme.semanticColors.diffAdded\" hex.");
        row("diffRemoved", withTheme("semanticColors", "{\"diffAdded\":\"#000000\",\"diffRemoved\":1,\"skill\":\"#000000\"}"),
            "Missing or invalid \"theme.semanticColors.diffRemoved\" hex.");
        row("skill", withTheme("semanticColors", "{\"diffAdded\":\"#000000\",\"diffRemoved\":\"#000000\"}"),
            "Missing or invalid \"theme.semanticColors.skill\" hex.");
        row("success", withTheme("semanticColors", "{\"diffAdded\":\"#000000\",\"diffRemoved\":\"#000000\",\"skill\":\"#000000\",\"success\":\"green\"}"),
            "Invalid \"theme.semanticColors.success\" hex.");
        row("warning null", withTheme("semanticColors", "{\"diffAdded\":\"#000000\",\"diffRemoved\":\"#000000\",\"skill\":\"#000000\",\"warning\":null}"),
            "Invalid \"theme.semanticColors.warning\" hex.");
        row("error", withTheme("semanticColors", "{\"diffAdded\":\"#000000\",\"diffRemoved\":\"#000000\",\"skill\":\"#000000\",\"error\":\"#00\"}"),
            "Invalid \"theme.semanticColors.error\" hex.");
    }
    void decodeMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(::message(CodexThemeCodec::decode(text)), message);
    }

    void decodeDetails()
    {
        QVERIFY(::message(CodexThemeCodec::decode(QStringLiteral("codex-theme-v1:{"))).startsWith(QStringLiteral("Invalid JSON: ")));
        for (const char* good : {"100", "\"100\"", "0", "55.9"})
            QVERIFY2(isSuccess(CodexThemeCodec::decode(withTheme("contrast", good))), good);
        QCOMPARE(std::get<ThemeImportSuccess>(CodexThemeCodec::decode(withTheme("contrast", "55.9"))).config.contrast, 55);
        // Without "success" the variant's constant set gives it; the tail is the standard one.
        QString dark = withTheme("semanticColors", "{\"diffAdded\":\"#000001\",\"diffRemoved\":\"#000002\",\"skill\":\"#000003\"}");
        dark.replace(QStringLiteral("\"variant\":\"light\""), QStringLiteral("\"variant\":\"dark\""));
        const ThemeConfig c = std::get<ThemeImportSuccess>(CodexThemeCodec::decode(dark)).config;
        QCOMPARE(c.semantic.success.rgba(), SemanticColors::dark().success.rgba());
        QCOMPARE(c.semantic.diffRemoved.rgba(), 0xFF000002u);
        QCOMPARE(c.semantic.info.rgba(), SemanticColors::light().info.rgba());
        QCOMPARE(c.id, QStringLiteral("imported_github_dark"));
        // Quoted font stacks lose one outer pair of quotes.
        const auto quoted = CodexThemeCodec::decode(withTheme("fonts", "{\"ui\":\"\\\"Inter\\\"\",\"code\":\"\\\"A\\\", \\\"B\\\"\"}"));
        QCOMPARE(std::get<ThemeImportSuccess>(quoted).config.fonts.ui, QStringLiteral("Inter"));
        QCOMPARE(std::get<ThemeImportSuccess>(quoted).config.fonts.code, QStringLiteral("A\", \"B"));
        QVERIFY_THROWS_EXCEPTION(ThemeFormatError, CodexThemeCodec::decodeBuiltIn(QStringLiteral("x"), {}, {}));
    }

    void presets()
    {
        using P = ThemePresetId;
        const auto light = ThemePreset::configsForVariant(ThemeVariant::light);
        const auto dark = ThemePreset::configsForVariant(ThemeVariant::dark);
        QCOMPARE(light.size(), size_t(13));
        QCOMPARE(dark.size(), size_t(16));
        for (const auto& c : light) {
            QVERIFY(c.id != QLatin1String("ayu") && c.id != QLatin1String("dracula") && c.id != QLatin1String("matrix"));
            QCOMPARE(c.variant, ThemeVariant::light);
            QVERIFY(c.isBuiltIn);
        }
        for (size_t i = 0; i < dark.size(); ++i) {
            QCOMPARE(dark[i].id, ThemePresetIds::id(ThemePreset::all()[i].id));
            QCOMPARE(dark[i].variant, ThemeVariant::dark);
        }
        const ThemeConfig codexDarkLight = ThemePreset::configFor(P::codexDark, ThemeVariant::light);
        QCOMPARE(codexDarkLight.id, QStringLiteral("codex_dark"));
        QCOMPARE(codexDarkLight.displayName, QStringLiteral("Codex Dark"));
        QCOMPARE(codexDarkLight.accent.rgba(), 0xFF3258D8u);
        QVERIFY(sameConfig(ThemePreset::configFor(P::dracula, ThemeVariant::light), ThemeConfig::defaultLight()));
        QVERIFY(sameConfig(ThemePreset::configFor(P::imported, ThemeVariant::dark), ThemeConfig::defaultDark()));
        QCOMPARE(ThemePresetIds::fromId(QStringLiteral("imported_dracula_dark")), P::imported);
        QCOMPARE(ThemePresetIds::fromId(QStringLiteral("Codex_Dark")), P::vantelDefault);
        QCOMPARE(ThemePresetIds::fromId(std::nullopt), P::vantelDefault);
        QCOMPARE(ThemePresetIds::fromId(QStringLiteral("linear")), P::linear);

        const ThemeConfig vercel = ThemePreset::configFor(P::vercel, ThemeVariant::light);
        QCOMPARE(vercel.id, QStringLiteral("vercel"));
        QCOMPARE(vercel.displayName, QStringLiteral("Vercel"));
        QCOMPARE(vercel.contrast, 40);
        QVERIFY(vercel.opaqueWindows);
        QCOMPARE(vercel.codeThemeId, QStringLiteral("vercel"));
        QCOMPARE(vercel.semantic.success.rgba(), 0xFF16A34Au);
        QCOMPARE(vercel.semantic.diffAdded.rgba(), 0xFF28A948u);
        QCOMPARE(vercel.fonts.ui, QStringLiteral("Geist, Inter"));
        QCOMPARE(vercel.fonts.code, QStringLiteral("Geist Mono\", ui-monospace, \"SFMono-Regular"));
        QVERIFY(vercel.isBuiltIn);
        const ThemeConfig ayu = ThemePreset::configFor(P::ayu, ThemeVariant::dark);
        QCOMPARE(ayu.fonts.code, QStringLiteral("SFMono-Medium"));
        QCOMPARE(ayu.semantic.error.rgba(), SemanticColors::dark().error.rgba());
        QCOMPARE(ayu.semantic.skill.rgba(), 0xFFCDA1FAu);
        const ThemeConfig high = ThemePreset::configFor(P::highContrast, ThemeVariant::dark);
        QCOMPARE(high.contrast, 100);
        QCOMPARE(high.codeThemeId, QStringLiteral("hybrid"));
        QVERIFY(sameColors(ThemePreset::configFor(P::codexLight, ThemeVariant::dark).semantic, SemanticColors::dark()));
    }
};

QTEST_GUILESS_MAIN(TestThemeModel)
#include "tst_theme_model.moc"
