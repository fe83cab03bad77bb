#include "core/ui/theme/theme.h"

#include "core/layout/screen.h"
#include "core/ui/theme/fonts.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace vantel::ui {

// ---- AppTheme colours ----

QColor AppTheme::scaffold() const
{
    if (respectSchemeSurfaces)
        return scheme.surface;
    return isDark() ? argb(0xFF0B0C0E) : argb(0xFFEEF3F8);
}

QColor AppTheme::hover() const
{
    if (respectSchemeSurfaces)
        return withAlpha(scheme.primary, isDark() ? 0.10 : 0.08);
    return isDark() ? argb(0xFF202124) : withAlpha(scheme.primary, 0.08);
}

QColor AppTheme::appBarBackground() const
{
    if (respectSchemeSurfaces)
        return scheme.surfaceContainerLow;
    return isDark() ? argb(0xFF08090A) : argb(0xFF0C1A2B);
}

QColor AppTheme::appBarForeground() const
{
    return respectSchemeSurfaces || isDark() ? scheme.onSurface : argb(0xFFF2F6FA);
}

QColor AppTheme::appBarIcon() const
{
    return respectSchemeSurfaces || isDark() ? scheme.onSurfaceVariant : argb(0xFFAEBBC9);
}

QColor AppTheme::navigationRail() const
{
    if (respectSchemeSurfaces)
        return scheme.surfaceContainerLow;
    return isDark() ? argb(0xFF08090A) : argb(0xFFE4ECF5);
}

QColor AppTheme::inputFill() const
{
    return !respectSchemeSurfaces && isDark() ? argb(0xFF0F1012) : scheme.surfaceContainerLow;
}

// ---- building ----

namespace CustomAppTheme {

AppTheme buildTheme(const ColorScheme& scheme, const QString& fontFamily, bool isDark, bool respectSchemeSurfaces,
                    const SemanticColors* semantic)
{
    AppTheme t;
    t.scheme = scheme;
    t.scheme.dark = isDark;
    t.fontFamily = fontFamily;
    t.respectSchemeSurfaces = respectSchemeSurfaces;
    t.semantic = semantic ? *semantic : (isDark ? SemanticColors::dark() : SemanticColors::light());
    t.elevation = isDark ? AppElevation::dark() : AppElevation::light();
    t.loader = AppLoaderTokens::fromColorScheme(t.scheme);
    return t;
}

AppTheme lightTheme() { return buildTheme(ColorScheme::light(), {}, false, false, nullptr); }
AppTheme darkTheme() { return buildTheme(ColorScheme::darkScheme(), {}, true, false, nullptr); }

AppTheme fromColorScheme(const ColorScheme& scheme, const QString& fontFamily, bool dark, const SemanticColors* semantic)
{
    return buildTheme(scheme, fontFamily, dark, true, semantic);
}

}  // namespace CustomAppTheme

// ---- current theme ----

namespace {
AppTheme& current()
{
    static AppTheme t = CustomAppTheme::lightTheme();
    return t;
}

QString css(const QColor& c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
QString px(double v) { return QString::number(std::max(0L, std::lround(v))) + QStringLiteral("px"); }
QString pxAtLeast1(double v) { return QString::number(std::max(1L, std::lround(v))) + QStringLiteral("px"); }

QPalette paletteFor(const AppTheme& t)
{
    const ColorScheme& s = t.scheme;
    QPalette p;
    auto all = [&p](QPalette::ColorRole role, const QColor& c) { p.setColor(role, c); };
    all(QPalette::Window, t.scaffold());
    all(QPalette::WindowText, s.onSurface);
    all(QPalette::Base, s.surface);
    all(QPalette::AlternateBase, s.surfaceContainerLow);
    all(QPalette::Text, s.onSurface);
    all(QPalette::PlaceholderText, withAlpha(s.onSurfaceVariantOr(), 0.72));
    all(QPalette::Button, s.surfaceContainer);
    all(QPalette::ButtonText, s.primary);
    all(QPalette::BrightText, s.onPrimary);
    all(QPalette::Highlight, s.primary);
    all(QPalette::HighlightedText, s.onPrimary);
    all(QPalette::ToolTipBase, s.inverseSurface);
    all(QPalette::ToolTipText, s.onInverseSurface);
    all(QPalette::Link, s.primary);
    all(QPalette::LinkVisited, s.secondary);
    all(QPalette::Light, s.surfaceContainerLowest);
    all(QPalette::Midlight, s.surfaceContainerHigh);
    all(QPalette::Mid, s.outlineVariant);
    all(QPalette::Dark, s.outline);
    all(QPalette::Shadow, s.shadowOr());
    const QColor disabledText = withAlpha(s.onSurface, 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Button, withAlpha(s.onSurface, 0.12));
    return p;
}
}  // namespace

const AppTheme& currentTheme() { return current(); }

ThemeNotifier* ThemeNotifier::instance()
{
    static ThemeNotifier* n = new ThemeNotifier;
    return n;
}

void onThemeChanged(QObject* owner, std::function<void()> fn, bool runNow)
{
    if (runNow)
        fn();
    QObject::connect(ThemeNotifier::instance(), &ThemeNotifier::changed, owner, std::move(fn));
}

QString styleSheetFor(const AppTheme& t)
{
    const ColorScheme& s = t.scheme;
    using S = ScreenAdapter;
    const QString radius = px(S::r(t.radii.md));
    const QString line = css(s.outlineVariant);
    const QString border = pxAtLeast1(t.borderWidth());
    const QString focusBorder = pxAtLeast1(t.isDark() ? 1.4 : 1.6);
    const QString labelLarge = px(S::sp(t.typography.labelLarge.size));
    const QString bodyMedium = px(S::sp(t.typography.bodyMedium.size));
    const QString labelMedium = px(S::sp(t.typography.labelMedium.size));
    const QString labelSmall = px(S::sp(t.typography.labelSmall.size));
    const QString filledHover = css(blend(withAlpha(s.onPrimary, t.isDark() ? 0.14 : 0.10), s.primary));
    QString out;
    // Filled buttons (the default push button), outlined and text buttons.
    out += QStringLiteral(
               "QPushButton { background: %1; color: %2; border: none; border-radius: %3; padding: %4 %5;"
               " font-size: %6; font-weight: 700; }"
               "QPushButton:hover { background: %7; }"
               "QPushButton:pressed { background: %8; }"
               "QPushButton:disabled { background: %9; color: %10; }")
               .arg(css(s.primary), css(s.onPrimary), radius, px(S::h(13) * 0.6), px(S::w(20)), labelLarge,
                    filledHover, css(blend(withAlpha(s.onPrimary, 0.10), s.primary)),
                    css(withAlpha(s.onSurface, 0.12)))
               .arg(css(withAlpha(s.onSurface, 0.38)));
    out += QStringLiteral(
               "QPushButton[kind=\"outlined\"] { background: transparent; color: %1; border: 1px solid %2; }"
               "QPushButton[kind=\"outlined\"]:hover { border-color: %1; }"
               "QPushButton[kind=\"outlined\"]:disabled { border-color: %3; color: %4; }"
               "QPushButton[kind=\"text\"] { background: transparent; color: %1; padding: %5 %6; }"
               "QPushButton[kind=\"text\"]:hover { background: %7; }"
               "QPushButton[kind=\"text\"]:disabled { color: %4; }")
               .arg(css(s.primary), css(s.outline), css(s.outlineVariant), css(withAlpha(s.onSurface, 0.38)),
                    px(S::h(8) * 0.6), px(S::w(12)), css(withAlpha(s.primary, 0.08)));
    // Icon buttons always have a filled background.
    out += QStringLiteral(
               "QToolButton { background: %1; color: %2; border: none; border-radius: %3; padding: 4px; }"
               "QToolButton:hover, QToolButton:checked { background: %4; color: %5; }"
               "QToolButton:disabled { color: %6; }")
               .arg(css(t.isDark() ? s.surfaceContainerLow : s.surfaceContainer), css(s.onSurfaceVariantOr()), radius,
                    css(withAlpha(s.primaryContainer, t.isDark() ? 0.64 : 0.72)), css(s.primary),
                    css(withAlpha(s.onSurface, 0.38)));
    // Input fields.
    const QString inputs = QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QDateEdit, QComboBox");
    out += QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: %5; padding: %6 %7;"
               " font-size: %8; selection-background-color: %9; }")
               .arg(inputs, css(t.inputFill()), css(s.onSurface), line, radius, px(S::h(14) * 0.55), px(S::w(16)),
                    px(S::sp(t.typography.bodyLarge.size)))
               .arg(css(withAlpha(s.primary, 0.35)));
    out += QStringLiteral(
               "QLineEdit:hover, QTextEdit:hover, QPlainTextEdit:hover, QComboBox:hover { background: %1; }"
               "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus,"
               " QDoubleSpinBox:focus, QDateEdit:focus { border: %2 solid %3; }"
               "QLineEdit[error=\"true\"], QTextEdit[error=\"true\"], QPlainTextEdit[error=\"true\"],"
               " QComboBox[error=\"true\"] { border: 1px solid %4; }"
               "QLineEdit:read-only { background: %5; }"
               "QLineEdit:disabled, QComboBox:disabled { color: %6; }"
               "QComboBox::drop-down { border: none; width: %7; }"
               "QComboBox QAbstractItemView { background: %8; border: 1px solid %9; outline: none; }")
               .arg(blend(withAlpha(s.primary, 0.06), t.inputFill()).name(QColor::HexArgb), focusBorder,
                    css(s.primary), css(s.error), css(withAlpha(s.surfaceContainerHighest, 0.72)),
                    css(withAlpha(s.onSurface, 0.38)), px(S::w(28)), css(s.surface))
               .arg(line);
    // Lists and tables.
    out += QStringLiteral(
               "QAbstractItemView { background: %1; color: %2; border: %3 solid %4; border-radius: %5;"
               " alternate-background-color: %6; selection-background-color: %7; selection-color: %2;"
               " font-size: %8; outline: none; }"
               "QAbstractItemView::item:hover { background: %9; }")
               .arg(css(s.surface), css(s.onSurface), border, line, radius, css(s.surfaceContainerLow),
                    css(withAlpha(s.primaryContainer, t.isDark() ? 0.58 : 0.5)), bodyMedium)
               .arg(css(t.isDark() ? s.surfaceContainerHigh : withAlpha(s.primary, 0.06)));
    out += QStringLiteral(
               "QHeaderView { background: transparent; border: none; }"
               "QHeaderView::section { background: %1; color: %2; border: none; border-bottom: %3 solid %4;"
               " padding: %5 %6; font-size: %7; font-weight: 700; }"
               "QTableCornerButton::section { background: %1; border: none; }")
               .arg(css(t.isDark() ? s.surfaceContainerLow : s.surfaceContainer), css(s.onSurfaceVariantOr()), border,
                    line, px(S::h(10)), px(S::w(12)), labelMedium);
    // Scroll bars: the thumb only, rounded.
    out += QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: %1; margin: 0; }"
               "QScrollBar:horizontal { background: transparent; height: %1; margin: 0; }"
               "QScrollBar::handle { background: %2; border-radius: %3; }"
               "QScrollBar::handle:vertical { min-height: %4; }"
               "QScrollBar::handle:horizontal { min-width: %4; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %5; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
               .arg(pxAtLeast1(std::min(12.0, S::w(12))), css(withAlpha(s.primary, 0.24)),
                    px(std::min(6.0, S::w(12)) / 2), px(std::min(120.0, S::h(120))), css(withAlpha(s.primary, 0.42)));
    // Menus, tool tips, tabs, check boxes, progress bars, dialogs.
    out += QStringLiteral(
               "QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: %4; padding: 4px; font-size: %5; }"
               "QMenu::item { padding: 6px 18px; border-radius: 4px; }"
               "QMenu::item:selected { background: %6; }"
               "QToolTip { background: %7; color: %8; border: none; border-radius: %9; padding: 4px 8px; }")
               .arg(css(s.surface), css(s.onSurface), css(withAlpha(s.outlineVariant, t.isDark() ? 1.0 : 0.82)),
                    radius, bodyMedium, css(t.hover()), css(s.inverseSurface), css(s.onInverseSurface))
               .arg(px(S::r(5)));
    out += QStringLiteral(
               "QToolTip { font-size: %1; }"
               "QTabBar::tab { background: transparent; color: %2; padding: 8px 16px; border: none;"
               " border-bottom: 2px solid transparent; font-size: %3; font-weight: 600; }"
               "QTabBar::tab:selected { color: %4; border-bottom: 2px solid %5; }"
               "QTabBar::tab:hover { background: %6; }"
               "QTabWidget::pane { border: none; border-top: 1px solid %7; }"
               "QProgressBar { background: %8; border: none; border-radius: 3px; height: 6px; text-align: center; }"
               "QProgressBar::chunk { background: %5; border-radius: 3px; }")
               .arg(labelSmall, css(s.onSurfaceVariantOr()), labelMedium, css(t.isDark() ? s.onSurface : s.primary),
                    css(s.primary), css(withAlpha(s.primary, t.isDark() ? 0.10 : 0.08)), line,
                    css(s.surfaceContainerHighest));
    out += QStringLiteral(
               "QCheckBox, QRadioButton { color: %1; spacing: 8px; }"
               "QDialog { background: %2; }"
               "QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { color: %3; }")
               .arg(css(s.onSurface), css(s.surface), line);
    return out;
}

namespace {
void install(const AppTheme& t)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(paletteFor(t));
    QFont f = QApplication::font();
    f.setFamilies(interfaceFontFamilies(t.fontFamily));
    f.setPixelSize(std::max(9, int(std::lround(ScreenAdapter::sp(t.typography.bodyMedium.size)))));
    QApplication::setFont(f);
    app->setStyleSheet(styleSheetFor(t));
    Q_EMIT ThemeNotifier::instance()->changed();
}

double& appliedScale()
{
    static double s = 0;
    return s;
}
}  // namespace

void applyTheme(const AppTheme& theme)
{
    current() = theme;
    appliedScale() = ScreenAdapter::scaleWidth();
    install(theme);
}

void rescaleTheme()
{
    // Re-polishing every widget is not free: only a change of a few percent
    // in the width factor is worth it.
    const double s = ScreenAdapter::scaleWidth();
    if (appliedScale() > 0 && std::abs(s - appliedScale()) / appliedScale() < 0.04)
        return;
    appliedScale() = s;
    install(current());
}

}  // namespace vantel::ui
