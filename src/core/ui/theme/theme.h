#pragma once

// The look of the whole program: one AppTheme value (a colour scheme, the
// signal colours and the design tokens), applied program-wide by applyTheme
// as a palette plus one generated style sheet. Widgets that paint themselves
// read currentTheme() when they paint and repaint on ThemeNotifier::changed.
//
// The two built-in themes are CustomAppTheme::lightTheme() and darkTheme();
// a theme built from a user's configuration comes from fromColorScheme().

#include "core/ui/theme/color_scheme.h"
#include "core/ui/theme/tokens.h"

#include <QObject>
#include <QString>

namespace vantel::ui {

struct AppTheme {
    ColorScheme scheme;
    SemanticColors semantic;
    AppRadius radii;
    AppSpacing spacing;
    AppMotion motion;
    AppElevation elevation;
    AppLoaderTokens loader;
    AppTypography typography;
    QString fontFamily;                  // empty: the shipped interface font
    bool respectSchemeSurfaces = false;  // true for themes built from a configuration

    bool isDark() const { return scheme.dark; }
    // Global colours.
    QColor scaffold() const;
    QColor card() const { return scheme.surface; }
    QColor divider() const { return scheme.outlineVariant; }
    QColor hover() const;
    QColor focus() const { return withAlpha(scheme.primary, isDark() ? 0.22 : 0.16); }
    QColor splash() const { return withAlpha(scheme.primary, isDark() ? 0.14 : 0.12); }
    QColor highlight() const { return withAlpha(scheme.primary, isDark() ? 0.10 : 0.08); }
    QColor appBarBackground() const;
    QColor appBarForeground() const;
    QColor appBarIcon() const;
    QColor navigationRail() const;
    QColor inputFill() const;
    double borderWidth() const { return isDark() ? 1.0 : 0.8; }
};

namespace CustomAppTheme {
AppTheme lightTheme();
AppTheme darkTheme();
// A theme whose surfaces all come from the scheme (configured themes).
AppTheme fromColorScheme(const ColorScheme& scheme, const QString& fontFamily, bool dark,
                         const SemanticColors* semantic = nullptr);
AppTheme buildTheme(const ColorScheme& scheme, const QString& fontFamily, bool isDark, bool respectSchemeSurfaces,
                    const SemanticColors* semantic);
}  // namespace CustomAppTheme

// The theme in force (the built-in light theme until applyTheme runs).
const AppTheme& currentTheme();
inline const ColorScheme& scheme() { return currentTheme().scheme; }

// Makes `theme` the look of every window, open or still to come: palette,
// style sheet, interface font. Safe to call again at any time.
void applyTheme(const AppTheme& theme);
// Re-applies the sizes after the window's design-unit factors changed.
void rescaleTheme();

// The style sheet applyTheme installs (sizes at the current scale factors).
QString styleSheetFor(const AppTheme& theme);

// Tells self-painted widgets to restyle: a theme or the scale changed.
class ThemeNotifier : public QObject {
    Q_OBJECT
public:
    static ThemeNotifier* instance();
Q_SIGNALS:
    void changed();
};

// Runs `fn` now and after every theme change while `owner` lives.
void onThemeChanged(QObject* owner, std::function<void()> fn, bool runNow = true);

}  // namespace vantel::ui
