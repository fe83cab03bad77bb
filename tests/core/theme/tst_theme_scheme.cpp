// Colour scheme numbers, the theme reaching open windows, the site colour
// texts, the colour picker and the site background section.

#include "core/l10n/localization.h"
#include "core/state/scope.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/theme/color_picker.h"
#include "core/theme/seed_scheme.h"
#include "core/theme/site_background_theme_section.h"
#include "core/theme/theme_controller.h"
#include "core/theme/theme_data_builder.h"
#include "core/theme/theme_preset.h"
#include "core/ui/widgets/modal.h"
#include "support/profile/test_profile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace vantel;
using namespace vantel::theme;
namespace B = ThemeDataBuilder;

namespace {
QColor c(quint32 v) { return QColor::fromRgba(v); }
}  // namespace

class TestThemeScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbers_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        auto row = [](const char* what, double actual, double expected) {
            QTest::newRow(what) << QString::fromLatin1(what) << actual << expected;
        };
        row("luminance white", B::luminance(Qt::white), 1.0);
        row("luminance black", B::luminance(Qt::black), 0.0);
        row("luminance mid grey", B::luminance(c(0xFF777777)), 0.184475);
        row("ratio white black", B::contrastRatio(Qt::white, Qt::black), 21.0);
        row("ratio black white", B::contrastRatio(Qt::black, Qt::white), 21.0);
        row("ratio self", B::contrastRatio(c(0xFF123A5F), c(0xFF123A5F)), 1.0);
        // Lightness shifts in HSL: hue and saturation kept, clamped at the ends.
        row("shift white up", ContrastModulator::shiftLightness(Qt::white, 0.2).rgba(), c(0xFFFFFFFF).rgba());
        row("shift white down", ContrastModulator::shiftLightness(Qt::white, -0.2).rgba(), c(0xFFCCCCCC).rgba());
        row("shift red down", ContrastModulator::shiftLightness(c(0xFFFF0000), -0.2).rgba(), c(0xFF990000).rgba());
        row("shift black up", ContrastModulator::shiftLightness(Qt::black, 0.2).rgba(), c(0xFF333333).rgba());
        // On-colours: luminance above 0.5 takes black; 0xFF5F7FE8 gets white although black contrasts more.
        row("onColor accent", B::onColor(c(0xFF5F7FE8)).rgba(), c(0xFFFFFFFF).rgba());
        row("onColor yellow", B::onColor(c(0xFFFFFF00)).rgba(), c(0xFF000000).rgba());
        row("onColor just below 0.5", B::onColor(c(0xFFBBBBBB)).rgba(), c(0xFFFFFFFF).rgba());
        row("onColor just above 0.5", B::onColor(c(0xFFBCBCBC)).rgba(), c(0xFF000000).rgba());
        row("bestOn keeps ink", B::bestOn(c(0xFFFFFFFF), c(0xFF767676)).rgba(), c(0xFF767676).rgba());  // ratio 4.54
        row("bestOn black", B::bestOn(c(0xFFFFFFFF), c(0xFF777777)).rgba(), c(0xFF000000).rgba());     // ratio 4.48
        row("bestOn white", B::bestOn(c(0xFF202020), c(0xFF303030)).rgba(), c(0xFFFFFFFF).rgba());
        row("bestOn the larger ratio", B::bestOn(c(0xFF757575), c(0xFF777777)).rgba(), c(0xFFFFFFFF).rgba());
        row("tint", B::tint(c(0xFFFFFFFF), c(0xFF000000), 0.5).rgba(), c(0xFF7F7F7F).rgba());
    }
    void numbers()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(std::abs(actual - expected) < 1e-3, qPrintable(QStringLiteral("%1 vs %2").arg(actual, 0, 'f', 6).arg(expected, 0, 'f', 6)));
    }

    void onColorBoundary()
    {
        QVERIFY(B::luminance(c(0xFFBBBBBB)) < 0.5 && B::luminance(c(0xFFBCBCBC)) > 0.5);
        // bestOn keeps the preferred colour at a ratio of 4.5 exactly (within the colour grid).
        const QColor bg = c(0xFFFFFFFF);
        QVERIFY(B::contrastRatio(c(0xFF767676), bg) >= 4.5);
        QVERIFY(B::contrastRatio(c(0xFF777777), bg) < 4.5);
    }

    void contrastModulation()
    {
        const ui::ColorScheme light = ui::ColorScheme::light();
        // 50 returns the scheme untouched; out-of-range values are clamped.
        QCOMPARE(ContrastModulator::adjust(light, 50).surfaceContainerHigh.rgba(), light.surfaceContainerHigh.rgba());
        QCOMPARE(ContrastModulator::adjust(light, 150).onSurface.rgba(), ContrastModulator::adjust(light, 100).onSurface.rgba());
        QCOMPARE(ContrastModulator::adjust(light, -20).surface.rgba(), ContrastModulator::adjust(light, 0).surface.rgba());
        const ui::ColorScheme high = ContrastModulator::adjust(light, 100);
        QCOMPARE(high.onSurface.rgba(), ContrastModulator::shiftLightness(light.onSurface, -0.2).rgba());
        QCOMPARE(high.surfaceContainerHighest.rgba(), ContrastModulator::shiftLightness(light.surfaceContainerHighest, 0.2).rgba());
        QCOMPARE(high.outline.rgba(), light.outline.rgba());
        QCOMPARE(high.primary.rgba(), light.primary.rgba());
        const ui::ColorScheme dark = ui::ColorScheme::darkScheme();
        const ui::ColorScheme darkHigh = ContrastModulator::adjust(dark, 100);
        QVERIFY(darkHigh.surface.lightnessF() < dark.surface.lightnessF());
        QVERIFY(darkHigh.onSurface.lightnessF() > dark.onSurface.lightnessF());
        const ui::ColorScheme darkLow = ContrastModulator::adjust(dark, 0);
        QVERIFY(darkLow.surface.lightnessF() > dark.surface.lightnessF());
    }

    void building()
    {
        // The default id at 50: exactly the built-in theme, font and signal colours ignored.
        ThemeConfig d = ThemeConfig::defaultLight();
        d.fonts.ui = QStringLiteral("Roboto");
        d.semantic.success = QColor(1, 2, 3);
        const ui::AppTheme fixed = B::buildLight(d);
        QVERIFY(!fixed.respectSchemeSurfaces);
        QVERIFY(fixed.fontFamily.isEmpty());
        QCOMPARE(fixed.scaffold().rgba(), 0xFFEEF3F8u);
        QCOMPARE(fixed.appBarBackground().rgba(), 0xFF0C1A2Bu);
        QCOMPARE(fixed.semantic.success.rgba(), ui::SemanticColors::light().success.rgba());
        // At 51: the adjusted default scheme, the font, the signal colours, the scheme's surfaces.
        const ui::AppTheme adjusted = B::buildLight(d.copyWith({.contrast = 51}));
        QVERIFY(adjusted.respectSchemeSurfaces);
        QCOMPARE(adjusted.fontFamily, QStringLiteral("Roboto"));
        QCOMPARE(adjusted.semantic.success.rgba(), QColor(1, 2, 3).rgba());
        QCOMPARE(adjusted.scaffold().rgba(), adjusted.scheme.surface.rgba());
        QCOMPARE(adjusted.appBarBackground().rgba(), adjusted.scheme.surfaceContainerLow.rgba());
        QCOMPARE(adjusted.navigationRail().rgba(), adjusted.scheme.surfaceContainerLow.rgba());
        QCOMPARE(adjusted.appBarForeground().rgba(), adjusted.scheme.onSurface.rgba());
        QCOMPARE(B::buildDark(ThemeConfig::defaultDark()).scaffold().rgba(), 0xFF0B0C0Eu);

        // A seeded scheme: the configuration's own colours in the replaced roles.
        const ThemeConfig github = ThemePreset::configFor(ThemePresetId::github, ThemeVariant::dark);
        const ui::ColorScheme s = B::seedDarkScheme(github);
        QVERIFY(s.dark);
        QCOMPARE(s.primary.rgba(), github.accent.rgba());
        QCOMPARE(s.surface.rgba(), github.surface.rgba());
        QCOMPARE(s.onSurface.rgba(), github.ink.rgba());
        QCOMPARE(s.error.rgba(), github.semantic.error.rgba());
        QCOMPARE(s.surfaceContainerHighest.rgba(), B::surfaceLevel(github, 0.23).rgba());
        QCOMPARE(s.outline.rgba(), B::surfaceLevel(github, 0.34).rgba());
        QCOMPARE(s.onSurfaceVariant.rgba(), ui::lerpColor(github.surface, github.ink, 0.72).rgba());
        QCOMPARE(s.shadow.rgba(), 0xB3000000u);
        QCOMPARE(s.onPrimaryContainer.rgba(), B::bestOn(s.primaryContainer, github.ink).rgba());
        // The roles left to the seed keep the accent's hue.
        const seed::Hct accent = seed::hctOf(github.accent), secondary = seed::hctOf(s.secondary);
        QVERIFY(std::abs(accent.hue - secondary.hue) < 8);
        QVERIFY(std::abs(secondary.tone - 80) < 1.0);
        QCOMPARE(B::buildDark(github).fontFamily, QString());
        QCOMPARE(B::buildLight(ThemePreset::configFor(ThemePresetId::linear, ThemeVariant::light)).fontFamily, QStringLiteral("Inter"));
    }

    void tonalPalettes()
    {
        // Tones are L* values; hue and chroma survive a round trip where sRGB allows.
        for (quint32 v : {0xFF4169E1u, 0xFFDC143Cu, 0xFF008000u, 0xFF7F7F7Fu, 0xFFFFBF00u}) {
            const seed::Hct h = seed::hctOf(c(v));
            const QColor back = seed::colorOf(h);
            QVERIFY2(std::abs(back.red() - c(v).red()) <= 1 && std::abs(back.green() - c(v).green()) <= 1
                         && std::abs(back.blue() - c(v).blue()) <= 1,
                     qPrintable(c(v).name() + QStringLiteral(" -> ") + back.name()));
        }
        const seed::TonalPalette p(seed::hctOf(c(0xFF4169E1)).hue, 36);
        for (double tone : {10.0, 40.0, 90.0, 99.0})
            QVERIFY(std::abs(seed::hctOf(p.tone(tone)).tone - tone) < 0.6);
        QCOMPARE(p.tone(100).rgba(), 0xFFFFFFFFu);
        QCOMPARE(p.tone(0).rgba(), 0xFF000000u);
    }

    void fonts()
    {
        const std::pair<const char*, const char*> names[] = {
            {"  \"Inter\"  ", "Inter"}, {"segoe ui", "Segoe UI"}, {"SF Pro Display", "San Francisco"},
            {"Interstate", "Inter"},   {"\"\"", ""},             {"   ", ""},
            {"Comic Sans", ""},        {"Geist, Inter", "Inter"}, {"RUBIK", "Rubik"}};
        for (const auto& [name, family] : names)
            QCOMPARE(FontResolver::resolveUi(QString::fromUtf8(name)), QString::fromLatin1(family));
        QCOMPARE(FontResolver::resolveUi(std::nullopt), QString());
    }

    // A theme change re-styles a window that is already open.
    void switchRestylesOpenWindow()
    {
        test::TestProfile profile;
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Save"), &window);
        auto* label = new ui::StyledLabel(QStringLiteral("Title"), ui::TextStyle::headlineLarge, {}, &window);
        label->move(0, 60);
        window.resize(300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto pixelOf = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, 3); };
        const QColor before = pixelOf(button);

        auto* scope = new state::Scope({}, &window);
        followTheme(scope, &window);
        auto controller = scope->read(themeControllerProvider);
        QTRY_VERIFY(controller->current().has_value());
        QCOMPARE(ui::currentTheme().scheme.primary.rgba(), ui::ColorScheme::light().primary.rgba());

        // Dark mode with a preset: the open button takes the preset's accent at once.
        const ThemeConfig dracula = ThemePreset::configFor(ThemePresetId::dracula, ThemeVariant::dark);
        QCoro::waitFor(controller->selectThemeConfig(dracula));
        QCoro::waitFor(controller->setMode(ThemeMode::dark));
        QTRY_COMPARE(ui::currentTheme().scheme.primary.rgba(), dracula.accent.rgba());
        QVERIFY(ui::currentTheme().isDark());
        QTRY_COMPARE(pixelOf(button).rgb(), dracula.accent.rgb());
        QVERIFY(pixelOf(button) != before);
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), ui::currentTheme().scaffold().rgba());

        // System mode follows the desktop's preference.
        QCoro::waitFor(controller->setMode(ThemeMode::system));
        SystemAppearance::instance()->setPrefersDark(false);
        QTRY_VERIFY(!ui::currentTheme().isDark());
        SystemAppearance::instance()->setPrefersDark(true);
        QTRY_VERIFY(ui::currentTheme().isDark());
        SystemAppearance::instance()->setPrefersDark(false);
        delete scope;
        DatabaseConfig::resetForTests();
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }

    void siteColors()
    {
        QCOMPARE(siteThemeColorToHex(QColor(255, 0, 0)), QStringLiteral("#FF0000"));
        QCOMPARE(siteThemeColorToHex(c(0xFF1A2B3C)), QStringLiteral("#1A2B3C"));
        QCOMPARE(siteThemeColorToHex(c(0x0A123456)), QStringLiteral("#123456"));
        QCOMPARE(hexToSiteThemeColor(QStringLiteral("#1a2b3c"))->rgba(), 0xFF1A2B3Cu);
        QVERIFY(!hexToSiteThemeColor(QStringLiteral("1A2B3C")));
        QVERIFY(!hexToSiteThemeColor(QString()));
        QVERIFY(!hexToSiteThemeColor(std::nullopt));
        QVERIFY(!hexToSiteThemeColor(QStringLiteral("#12G456")));
        // Eight digits do not overflow: the low four bytes are the colour.
        QCOMPARE(hexToSiteThemeColor(QStringLiteral("#80FF0000"))->rgba(), 0x80FF0000u);
        QCOMPARE(hexToSiteThemeColor(QStringLiteral("123456"))->rgba(), 123456u);
        QVERIFY(!hexToSiteThemeColor(QStringLiteral("#FFFFFFFFFFFFFFFF")));
    }

    void colorPicker()
    {
        test::TestProfile profile;
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
        const auto& names = ColorPickerColorForWebsite::colorsNameMap();
        QCOMPARE(names.size(), size_t(41));
        QCOMPARE(names[0].second, QStringLiteral("Royal Blue"));
        QCOMPARE(names[9].first.base.rgba(), names[14].first.base.rgba());
        QCOMPARE(names[40].second, QStringLiteral("Powder Blue"));
        QCOMPARE(names[0].first.shades.size(), size_t(10));

        QWidget window;
        window.resize(900, 700);
        window.show();
        std::vector<QColor> reported;
        bool closed = false, result = true;
        auto run = [](QWidget* w, std::vector<QColor>* out, bool* done, bool* r) -> QCoro::Task<> {
            *r = co_await colorPickerDialog(w, [out](QColor c) { out->push_back(c); });
            *done = true;
        };
        auto task = run(&window, &reported, &closed, &result);
        auto* panel = window.findChild<ColorPickerPanel*>();
        QVERIFY(panel);
        // Starts at the theme's primary colour (on the wheel: no swatch holds it).
        QCOMPARE(panel->color().rgb(), ui::scheme().primary.rgb());
        QCOMPARE(panel->page(), ColorPickerPanel::Page::wheel);
        panel->setPage(ColorPickerPanel::Page::custom);
        QCOMPARE(panel->findChildren<QAbstractButton*>(QStringLiteral("swatch")).size(), 41);
        panel->findChildren<QAbstractButton*>(QStringLiteral("swatch")).at(1)->click();
        QCOMPARE(reported.size(), size_t(1));
        QCOMPARE(reported[0].rgb(), QColor(0xDC, 0x14, 0x3C).rgb());
        QCOMPARE(panel->findChildren<QAbstractButton*>(QStringLiteral("shade")).size(), 10);
        // Cancel keeps what was reported, and gives false.
        panel->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        QTRY_VERIFY(closed);
        QVERIFY(!result);
        QCOMPARE(reported.size(), size_t(1));
        QCoro::waitFor(std::move(task));
    }

    void siteBackgroundSection()
    {
        test::TestProfile profile;
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
        QCOMPARE(SiteBackgroundThemeSection::columnsFor(600), 2);
        QCOMPARE(SiteBackgroundThemeSection::columnsFor(900), 3);
        QCOMPARE(SiteBackgroundThemeSection::columnsFor(2000), 3);
        QCOMPARE(SiteBackgroundThemeSection::columnsFor(250), 1);

        std::vector<QStringList> sent;
        std::optional<QString> nextPick;
        auto* section = new SiteBackgroundThemeSection(
            {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
            [&sent](QStringList l) { sent.push_back(l); }, std::nullopt, [](QColor) {},
            [&nextPick]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(nextPick); });
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        l->addWidget(section);
        window.resize(632, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto cards = section->findChildren<QWidget*>(QStringLiteral("BackgroundImageCard"));
        QCOMPARE(cards.size(), 3);
        QTRY_COMPARE(cards[0]->width(), (section->width() - 16) / 2);

        // Cancelled picks send nothing.
        QCoro::waitFor(section->addImages());
        QCoro::waitFor(section->replaceImage(0));
        QVERIFY(sent.empty());
        nextPick = QStringLiteral("d.jpg");
        QCoro::waitFor(section->addImages());
        QCoro::waitFor(section->replaceImage(1));
        QCoro::waitFor(section->replaceImage(7));  // no longer in the list
        QCOMPARE(sent.size(), size_t(2));
        QCOMPARE(sent[0].join(u','), QStringLiteral("a.jpg,b.jpg,c.jpg,d.jpg"));
        QCOMPARE(sent[1].join(u','), QStringLiteral("a.jpg,d.jpg,c.jpg"));
        // Removing the first card sends the other two, renumbered when the page gives them back.
        cards[0]->findChild<QAbstractButton*>(QStringLiteral("removeButton"))->click();
        QCOMPARE(sent.back().join(u','), QStringLiteral("b.jpg,c.jpg"));
        section->setImages(sent.back());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cards = section->findChildren<QWidget*>(QStringLiteral("BackgroundImageCard"));
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[1]->findChild<ui::StyledLabel*>(QStringLiteral("cardTitle"))->fullText(),
                 tx("background_image") + QStringLiteral(" 2"));
        // The colour row.
        auto* text = section->findChild<QLabel*>(QStringLiteral("colorText"));
        QCOMPARE(text->text(), tx("chose_file"));
        section->setSiteColor(QColor(255, 0, 0));
        QCOMPARE(text->text(), QStringLiteral("#FF0000"));
        section->setImages({});
        QVERIFY(section->findChild<QWidget*>(QStringLiteral("emptyImages"))->isVisible());
    }
};

QTEST_MAIN(TestThemeScheme)
#include "tst_theme_scheme.moc"
