#pragma once

// The one owner of the running program's theme state: the active light and
// dark configurations, the mode (system, light or dark) and the imported
// themes. It loads once per provider scope (a restart of the tree loads
// again), changes the state at once and then writes it through ThemeStorage.
// followTheme() applies the result to every window, open or to come.

#include "core/state/scope.h"
#include "core/theme/codex_theme_codec.h"
#include "core/theme/theme_storage.h"
#include "core/ui/theme/theme.h"

#include <QObject>

#include <memory>
#include <vector>

namespace vantel::theme {

enum class ThemeMode { system, light, dark };
QString modeName(ThemeMode m);  // "system", "light", "dark"

struct ThemeState {
    ThemeConfig lightConfig;
    ThemeConfig darkConfig;
    ThemeMode mode = ThemeMode::light;
    std::vector<ThemeConfig> importedThemes;

    struct Changes {
        std::optional<ThemeConfig> lightConfig;
        std::optional<ThemeConfig> darkConfig;
        std::optional<ThemeMode> mode;
        std::optional<std::vector<ThemeConfig>> importedThemes;
    };
    ThemeState copyWith(Changes c) const;
};

class ThemeController : public state::StateNotifier<state::AsyncValue<ThemeState>>,
                        public std::enable_shared_from_this<ThemeController> {
public:
    ThemeController();

    // Loads the stored state (the provider runs it once). `database` stands
    // in for the accounts database in tests.
    QCoro::Task<> build(std::shared_ptr<RecordDatabase> database = nullptr);

    // The data value, or during a reload or after an error the last one.
    const std::optional<ThemeState>& current() const { return state().data; }
    bool hasStorage() const { return bool(m_storage); }

    QCoro::Task<> setMode(ThemeMode mode);
    QCoro::Task<> updateLight(ThemeConfig config);
    QCoro::Task<> updateDark(ThemeConfig config);
    QCoro::Task<> selectThemeConfig(ThemeConfig config);
    QCoro::Task<ThemeImportResult> importCodexString(QString text);
    QString exportCurrent() const;
    QCoro::Task<> resetToDefault();

private:
    void setData(ThemeState s);
    ThemeConfig loadPresetConfig(ThemeVariant variant, const std::vector<ThemeConfig>& imported) const;
    void persistMode(ThemeMode mode);
    std::shared_ptr<ThemeStorage> m_storage;
};
using ThemeControllerPtr = std::shared_ptr<ThemeController>;

// "dark", "system" (trimmed, any letter case); anything else light.
ThemeMode modeFromStorage(const std::optional<QString>& text);
// The legacy "themeId" preference, or none when it cannot be read.
std::optional<QString> legacyThemeIdFallback();
ThemeMode legacyModeFallback();

// ---- providers ----

extern const state::Provider<ThemeControllerPtr> themeControllerProvider;
extern const state::Provider<std::optional<ThemeConfig>> lightThemeConfigProvider;
extern const state::Provider<std::optional<ThemeConfig>> darkThemeConfigProvider;
extern const state::Provider<ThemeMode> effectiveThemeModeProvider;

// The kit's themes for the root element: the fixed built-in theme until a
// configuration is loaded.
ui::AppTheme watchLightTheme(state::Ref& ref);
ui::AppTheme watchDarkTheme(state::Ref& ref);

// Whether the desktop asks for dark windows (the desktop portal's
// "color-scheme" setting, followed live). False where the platform does not
// say.
class SystemAppearance : public QObject {
    Q_OBJECT
public:
    static SystemAppearance* instance();
    bool prefersDark() const { return m_dark; }
    // Tests and platforms that report it another way.
    void setPrefersDark(bool dark);

Q_SIGNALS:
    void changed();

private:
    SystemAppearance();
    bool m_dark = false;
};

// The root element's hook: applies the theme the providers of `scope` give
// (the mode's variant; "system" follows SystemAppearance) now and after
// every change, while `owner` lives.
void followTheme(state::Scope* scope, QObject* owner);

}  // namespace vantel::theme
