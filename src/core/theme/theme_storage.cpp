#include "core/theme/theme_storage.h"

#include "core/log/log.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"

#include <QDebug>

#include <algorithm>

namespace vantel::theme {

namespace {

std::optional<QString> prefText(const char* key)
{
    const bj::value v = LocalStorageService::rawGet(QString::fromLatin1(key));
    if (const auto* s = v.if_string())
        return json::toQString(*s);
    return std::nullopt;
}

int prefInt(const char* key)
{
    const bj::value v = LocalStorageService::rawGet(QString::fromLatin1(key));
    if (const auto* i = v.if_int64())
        return int(std::clamp<qint64>(*i, INT_MIN, INT_MAX));
    if (const auto* u = v.if_uint64())
        return int(std::min<quint64>(*u, INT_MAX));
    return 0;
}

void setText(const char* key, const QString& value)
{
    LocalStorageService::rawSet(QString::fromLatin1(key), json::fromQString(value));
}

QString isoUtc(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

std::optional<QDateTime> readTime(const bj::value& v)
{
    const auto* s = v.if_string();
    if (!s)
        return std::nullopt;
    const QString text = json::toQString(*s).trimmed();
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t.toUTC();
}

QDateTime nowUtc() { return QDateTime::currentDateTimeUtc(); }

}  // namespace

// ---- ImportedThemeRecord ----

std::optional<ImportedThemeRecord> ImportedThemeRecord::fromJson(const bj::value& value)
{
    const bj::object* root = value.if_object();
    if (!root)
        return std::nullopt;
    const bj::object* theme = member(*root, "theme").if_object();
    if (!theme)
        return std::nullopt;
    const ThemeConfig normalized = normalizeConfig(ThemeConfig::fromJson(*theme));

    std::optional<QString> codeThemeId;
    if (const auto* s = member(*root, "codeThemeId").if_string()) {
        const QString t = json::toQString(*s).trimmed();
        if (!t.isEmpty())
            codeThemeId = t;
    }
    if (!codeThemeId)
        codeThemeId = ImportedThemeIdentity::cleanCodeThemeId(normalized.codeThemeId);
    if (!codeThemeId)
        return std::nullopt;

    const auto* variantText = member(*root, "variant").if_string();
    const ThemeVariant variant = variantText && *variantText == "dark" ? ThemeVariant::dark : ThemeVariant::light;

    ImportedThemeRecord r;
    r.updatedAt = readTime(member(*root, "updatedAt")).value_or(nowUtc());
    r.createdAt = readTime(member(*root, "createdAt")).value_or(r.updatedAt);
    r.codeThemeId = *codeThemeId;
    r.variant = variant;
    r.config = normalized.copyWith({.id = configIdFor(*codeThemeId, variant),
                                    .variant = variant,
                                    .codeThemeId = std::optional<QString>(*codeThemeId),
                                    .isBuiltIn = false});
    return r;
}

bj::object ImportedThemeRecord::toJson() const
{
    // Normalised again so that the members always agree with each other.
    const ThemeConfig normalized = normalizeConfig(config);
    bj::object o;
    o["schemaVersion"] = 1;
    o["source"] = "imported";
    o["codeThemeId"] = json::fromQString(normalized.codeThemeId.value_or(codeThemeId));
    o["variant"] = json::fromQString(variantName(normalized.variant));
    o["createdAt"] = json::fromQString(isoUtc(createdAt));
    o["updatedAt"] = json::fromQString(isoUtc(updatedAt));
    o["theme"] = normalized.toJson();
    return o;
}

// ---- ThemeStorage ----

QCoro::Task<std::shared_ptr<ThemeStorage>> ThemeStorage::create(std::shared_ptr<RecordDatabase> database)
{
    if (!database)
        database = co_await DatabaseConfig::getDatabaseInstance(DatabaseConfig::scannedSerialNo());
    std::shared_ptr<ThemeStorage> storage(new ThemeStorage(std::move(database)));
    co_await storage->migrateLegacyImportedThemes();
    co_return storage;
}

QCoro::Task<std::vector<ThemeConfig>> ThemeStorage::addImported(ThemeConfig config)
{
    const ThemeConfig normalized = ImportedThemeRecord::normalizeConfig(config);
    const auto codeThemeId = ImportedThemeIdentity::cleanCodeThemeId(normalized.codeThemeId);
    if (!codeThemeId)
        throw std::invalid_argument("Invalid argument (codeThemeId): a theme without a code theme id cannot be imported: "
                                    + normalized.codeThemeId.value_or(QStringLiteral("null")).toStdString());
    const QString key = ImportedThemeRecord::keyFor(*codeThemeId, normalized.variant);
    std::optional<ImportedThemeRecord> existing;
    if (auto stored = m_db->get(QString::fromLatin1(ThemeKeys::importedStore), key))
        existing = ImportedThemeRecord::fromJson(*stored);
    const QDateTime now = nowUtc();
    ImportedThemeRecord record;
    record.config = normalized;
    record.codeThemeId = *codeThemeId;
    record.variant = normalized.variant;
    record.createdAt = existing ? existing->createdAt : now;
    record.updatedAt = now;
    m_db->put(QString::fromLatin1(ThemeKeys::importedStore), key, record.toJson());
    co_return co_await loadImported();
}

QCoro::Task<std::vector<ThemeConfig>> ThemeStorage::loadImported()
{
    auto records = m_db->records(QString::fromLatin1(ThemeKeys::importedStore));
    auto text = [](const bj::value& v, std::string_view key) {
        if (const auto* o = v.if_object())
            return json::stringOf(*o, key);
        return QString();
    };
    std::stable_sort(records.begin(), records.end(), [&text](const RecordDatabase::Record& a, const RecordDatabase::Record& b) {
        const QString ca = text(a.value, "codeThemeId"), cb = text(b.value, "codeThemeId");
        if (ca != cb)
            return ca < cb;
        return text(a.value, "variant") < text(b.value, "variant");
    });
    std::vector<ThemeConfig> out;
    for (const auto& r : records)
        if (auto record = ImportedThemeRecord::fromJson(r.value))
            out.push_back(std::move(record->config));
    co_return out;
}

QCoro::Task<> ThemeStorage::migrateLegacyImportedThemes()
{
    if (prefInt(ThemeKeys::importedThemesDbMigration) >= 1)
        co_return;
    for (const ThemeConfig& config : loadLegacyImportedFromPrefs())
        if (config.codeThemeId)
            co_await addImported(config);
    LocalStorageService::rawSet(QString::fromLatin1(ThemeKeys::importedThemesDbMigration), 1);
}

std::vector<ThemeConfig> ThemeStorage::loadLegacyImportedFromPrefs() const
{
    const auto text = prefText(ThemeKeys::importedThemes);
    if (!text || text->isEmpty())
        return {};
    std::vector<ThemeConfig> out;
    try {
        bj::value parsed;
        if (!json::tryParse(json::view(text->toUtf8()), parsed))
            return {};
        const auto* list = parsed.if_array();
        if (!list)
            return {};
        for (const auto& item : *list)
            if (const auto* o = item.if_object())
                out.push_back(ThemeConfig::fromJson(*o));
    } catch (const ThemeReadError& e) {
        qCWarning(lcStorage) << "legacy imported themes unreadable; none moved:" << e.what();
        return {};
    }
    return out;
}

std::optional<ThemeConfig> ThemeStorage::loadConfig(const char* key) const
{
    const auto text = prefText(key);
    if (!text || text->isEmpty())
        return std::nullopt;
    bj::value parsed;
    if (!json::tryParse(json::view(text->toUtf8()), parsed))
        return std::nullopt;
    const auto* o = parsed.if_object();
    if (!o)
        return std::nullopt;
    try {
        return ThemeConfig::fromJson(*o);
    } catch (const ThemeReadError&) {
        return std::nullopt;
    }
}

void ThemeStorage::saveLight(const ThemeConfig& c)
{
    setText(ThemeKeys::lightConfigJson, QString::fromStdString(json::serialize(c.toJson())));
}
void ThemeStorage::saveDark(const ThemeConfig& c)
{
    setText(ThemeKeys::darkConfigJson, QString::fromStdString(json::serialize(c.toJson())));
}
std::optional<ThemeConfig> ThemeStorage::loadLight() const { return loadConfig(ThemeKeys::lightConfigJson); }
std::optional<ThemeConfig> ThemeStorage::loadDark() const { return loadConfig(ThemeKeys::darkConfigJson); }
void ThemeStorage::saveMode(const QString& name) { setText(ThemeKeys::mode, name); }
std::optional<QString> ThemeStorage::loadMode() const { return prefText(ThemeKeys::mode); }
void ThemeStorage::saveLightPresetId(const QString& id) { setText(ThemeKeys::lightPresetId, id); }
void ThemeStorage::saveDarkPresetId(const QString& id) { setText(ThemeKeys::darkPresetId, id); }
std::optional<QString> ThemeStorage::loadLightPresetId() const { return prefText(ThemeKeys::lightPresetId); }
std::optional<QString> ThemeStorage::loadDarkPresetId() const { return prefText(ThemeKeys::darkPresetId); }
void ThemeStorage::saveLegacyThemeId(const QString& text) { setText(ThemeKeys::legacyThemeId, text); }
std::optional<QString> ThemeStorage::loadLegacyThemeId() const { return prefText(ThemeKeys::legacyThemeId); }
void ThemeStorage::saveSchemaVersion()
{
    LocalStorageService::rawSet(QString::fromLatin1(ThemeKeys::schemaVersion), ThemeKeys::currentSchemaVersion);
}
int ThemeStorage::loadSchemaVersion() const { return prefInt(ThemeKeys::schemaVersion); }

}  // namespace vantel::theme
