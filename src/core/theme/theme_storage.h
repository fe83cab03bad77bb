#pragma once

// What the theme engine remembers between runs: the mode, the active light and
// dark configurations and the preset ids they came from live in the
// preferences under "theme.v2." keys (kept by the log-out wipe); imported
// themes are records of the store "theme_imported_themes" in the accounts
// database. Only the theme controller creates and uses it.

#include "core/theme/theme_config.h"

#include <QCoroTask>
#include <QDateTime>

#include <memory>
#include <vector>

namespace vantel {
class RecordDatabase;
}

namespace vantel::theme {

namespace ThemeKeys {
inline constexpr const char* schemaVersion = "theme.v2.schemaVersion";
inline constexpr const char* mode = "theme.v2.mode";
inline constexpr const char* lightPresetId = "theme.v2.lightPresetId";
inline constexpr const char* darkPresetId = "theme.v2.darkPresetId";
inline constexpr const char* lightConfigJson = "theme.v2.lightConfigJson";
inline constexpr const char* darkConfigJson = "theme.v2.darkConfigJson";
inline constexpr const char* importedThemes = "theme.v2.importedThemes";  // older versions only
inline constexpr const char* importedThemesDbMigration = "theme.v2.importedThemesDbMigration";
inline constexpr const char* legacyThemeId = "themeId";
inline constexpr const char* importedStore = "theme_imported_themes";
inline constexpr int currentSchemaVersion = 2;
}  // namespace ThemeKeys

// One imported theme as stored.
struct ImportedThemeRecord {
    ThemeConfig config;  // normalised
    QString codeThemeId;
    ThemeVariant variant = ThemeVariant::light;
    QDateTime createdAt;  // UTC
    QDateTime updatedAt;  // UTC

    QString key() const { return ImportedThemeIdentity::keyFor(codeThemeId, variant); }
    // No record without a "theme" object or without any code theme id; a
    // theme with a non-text "id", "displayName" or "variant" throws.
    static std::optional<ImportedThemeRecord> fromJson(const bj::value& value);
    bj::object toJson() const;

    // The identity rules (theme_config.h).
    static QString safeToken(const QString& t) { return ImportedThemeIdentity::safeToken(t); }
    static QString configIdFor(const QString& c, ThemeVariant v) { return ImportedThemeIdentity::configIdFor(c, v); }
    static QString keyFor(const QString& c, ThemeVariant v) { return ImportedThemeIdentity::keyFor(c, v); }
    static QString displayNameFor(const QString& c) { return ImportedThemeIdentity::displayNameFor(c); }
    static ThemeConfig normalizeConfig(const ThemeConfig& c) { return ImportedThemeIdentity::normalizeConfig(c); }
};

class ThemeStorage {
public:
    // Opens the accounts database (or uses `database`), then moves a legacy
    // list of imported themes into it once. Fails when the database fails or
    // a legacy theme cannot be stored; the migration then runs again next time.
    static QCoro::Task<std::shared_ptr<ThemeStorage>> create(std::shared_ptr<RecordDatabase> database = nullptr);

    QCoro::Task<std::vector<ThemeConfig>> addImported(ThemeConfig config);
    QCoro::Task<std::vector<ThemeConfig>> loadImported();
    QCoro::Task<> migrateLegacyImportedThemes();

    void saveLight(const ThemeConfig& config);
    void saveDark(const ThemeConfig& config);
    std::optional<ThemeConfig> loadLight() const;
    std::optional<ThemeConfig> loadDark() const;
    void saveMode(const QString& name);
    std::optional<QString> loadMode() const;
    void saveLightPresetId(const QString& id);
    void saveDarkPresetId(const QString& id);
    std::optional<QString> loadLightPresetId() const;
    std::optional<QString> loadDarkPresetId() const;
    void saveLegacyThemeId(const QString& text);
    std::optional<QString> loadLegacyThemeId() const;
    void saveSchemaVersion();
    int loadSchemaVersion() const;

    RecordDatabase& database() const { return *m_db; }

private:
    explicit ThemeStorage(std::shared_ptr<RecordDatabase> db) : m_db(std::move(db)) {}
    std::optional<ThemeConfig> loadConfig(const char* key) const;
    std::vector<ThemeConfig> loadLegacyImportedFromPrefs() const;
    std::shared_ptr<RecordDatabase> m_db;
};

}  // namespace vantel::theme
