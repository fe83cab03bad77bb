// The theme engine's widgets at a glance, as PNG files in <build>/gallery/:
// the colour picker's pages and the site background section, each under the
// built-in light theme and two presets.

#include "support/gallery/gallery_dir.h"
#include "core/theme/color_picker.h"
#include "core/theme/site_background_theme_section.h"
#include "core/theme/theme_data_builder.h"
#include "core/theme/theme_preset.h"
#include "core/ui/widgets/modal.h"
#include "support/profile/test_profile.h"

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::theme;

namespace {

QString outDir() { return vantel::test::galleryDir(); }

void shoot(const QString& name, QWidget* content, QSize size)
{
    QWidget frame;
    frame.setAutoFillBackground(true);
    auto* l = new QVBoxLayout(&frame);
    l->setContentsMargins(16, 16, 16, 16);
    l->addWidget(content);
    frame.resize(size);
    frame.show();
    QTest::qWait(30);
    QVERIFY(frame.grab().save(outDir() + u'/' + name + QStringLiteral(".png")));
}

}  // namespace

class TstThemeGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gallery_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("default-light") << QStringLiteral("default-light");
        QTest::newRow("dracula-dark") << QStringLiteral("dracula-dark");
        QTest::newRow("catppuccin-light") << QStringLiteral("catppuccin-light");
    }
    void gallery()
    {
        QFETCH(QString, look);
        test::TestProfile profile;
        if (look == u"dracula-dark")
            ui::applyTheme(ThemeDataBuilder::buildDark(ThemePreset::configFor(ThemePresetId::dracula, ThemeVariant::dark)));
        else if (look == u"catppuccin-light")
            ui::applyTheme(ThemeDataBuilder::buildLight(ThemePreset::configFor(ThemePresetId::catppuccin, ThemeVariant::light)));
        else
            ui::applyTheme(ui::CustomAppTheme::lightTheme());

        for (auto page : {ColorPickerPanel::Page::custom, ColorPickerPanel::Page::primary, ColorPickerPanel::Page::wheel}) {
            auto* picker = new ColorPickerPanel(ui::scheme().primary);
            picker->setPage(page);
            if (page == ColorPickerPanel::Page::custom)
                picker->pick(ColorPickerColorForWebsite::colorsNameMap()[5].first.base);
            const char* name = page == ColorPickerPanel::Page::custom ? "custom" : page == ColorPickerPanel::Page::primary ? "primary" : "wheel";
            shoot(QStringLiteral("theme-color-picker-%1-%2").arg(QString::fromLatin1(name), look),
                  ui::dialogPanel(picker, 600), QSize(640, 640));
        }

        auto noop = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        shoot(QStringLiteral("theme-site-background-empty-") + look,
              new SiteBackgroundThemeSection({}, [](QStringList) {}, std::nullopt, [](QColor) {}, noop), QSize(900, 520));
        shoot(QStringLiteral("theme-site-background-cards-") + look,
              new SiteBackgroundThemeSection({QStringLiteral("bg/one.jpg"), QStringLiteral("bg/two.jpg"), QStringLiteral("bg/three.jpg"),
                                              QStringLiteral("bg/four.jpg")},
                                             [](QStringList) {}, QColor(0x3E, 0x6F, 0x95), [](QColor) {}, noop),
              QSize(960, 900));
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }
};

QTEST_MAIN(TstThemeGallery)
#include "tst_theme_gallery.moc"
