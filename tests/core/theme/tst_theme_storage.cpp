// Theme persistence and the controller over a throwaway profile: preferences
// and record databases in a temporary folder.

#include "core/storage/app_paths.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/theme/theme_controller.h"
#include "core/theme/theme_preset.h"
#include "support/profile/test_profile.h"

#include <QCoroTask>
#include <QTest>

using namespace vantel;
using namespace vantel::theme;

namespace {

// A new record database file in the current profile's data folder.
std::shared_ptr<RecordDatabase> memoryDb()
{
    static int serial = 0;
    return RecordDatabase::open(AppPaths::dataDir() + QStringLiteral("/theme-test-%1.db").arg(++serial));
}

template <typename T>
T wait(QCoro::Task<T> t)
{
    return QCoro::waitFor(std::move(t));
}
void wait(QCoro::Task<> t) { QCoro::waitFor(std::move(t)); }

// Runs a task that may throw; gives its message or "" on success.
QString failureOf(QCoro::Task<> t)
{
    QString out;
    QCoro::waitFor([](QCoro::Task<> task, QString* o) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception& e) {
            *o = QString::fromUtf8(e.what());
            if (o->isEmpty())
                *o = QStringLiteral("error");
        }
    }(std::move(t), &out));
    return out;
}

ThemeConfig withCode(ThemeConfig c, const char* code)
{
    return c.copyWith({.codeThemeId = std::optional<QString>(QString::fromLatin1(code))});
}

void setPref(const char* key, bj::value v) { LocalStorageService::rawSet(QString::fromLatin1(key), std::move(v)); }
QString pref(const char* key) { return LocalStorageService::stringGet(QString::fromLatin1(key)); }

// A new run of the program: what was written reaches the disk first.
void restart(test::TestProfile& profile)
{
    QCoro::waitFor(LocalStorageService::flush());
    profile.reopen();
}

ThemeControllerPtr load(std::shared_ptr<RecordDatabase> db)
{
    auto c = std::make_shared<ThemeController>();
    wait(c->build(std::move(db)));
    return c;
}

}  // namespace

class TestThemeStorage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void preferencesRoundTrip()
    {
        test::TestProfile profile;
        auto db = memoryDb();
        auto storage = wait(ThemeStorage::create(db));
        QVERIFY(!storage->loadLight() && !storage->loadDark() && !storage->loadMode());
        QCOMPARE(storage->loadSchemaVersion(), 0);
        ThemeConfig light = ThemePreset::configFor(ThemePresetId::vercel, ThemeVariant::light);
        storage->saveLight(light);
        storage->saveDark(ThemeConfig::defaultDark());
        storage->saveMode(QStringLiteral("system"));
        storage->saveLightPresetId(QStringLiteral("vercel"));
        storage->saveSchemaVersion();
        restart(profile);
        auto again = wait(ThemeStorage::create(db));
        QVERIFY(again->loadLight() && sameConfig(*again->loadLight(), light));
        QVERIFY(sameConfig(*again->loadDark(), ThemeConfig::defaultDark()));
        QCOMPARE(again->loadMode(), QStringLiteral("system"));
        QCOMPARE(again->loadLightPresetId(), QStringLiteral("vercel"));
        QCOMPARE(again->loadSchemaVersion(), 2);
        // Unreadable stored configurations read as none.
        for (const char* bad : {"not json", "[1,2]", "{\"id\":4}", ""}) {
            setPref(ThemeKeys::lightConfigJson, bj::string(bad));
            QVERIFY2(!again->loadLight(), bad);
        }
        // The log-out wipe keeps the theme.
        QVERIFY(wait(LocalStorageService::deleteAll()));
        QCOMPARE(again->loadMode(), QStringLiteral("system"));
        QVERIFY(again->loadDark());
    }

    void importedRecords()
    {
        test::TestProfile profile;
        auto db = memoryDb();
        auto storage = wait(ThemeStorage::create(db));
        QCOMPARE(LocalStorageService::rawGet(QString::fromLatin1(ThemeKeys::importedThemesDbMigration)).to_number<int>(), 1);
        QVERIFY(wait(storage->loadImported()).empty());

        ThemeConfig first = withCode(ThemeConfig::defaultDark(), "Atom One Dark");
        auto list = wait(storage->addImported(first));
        QCOMPARE(list.size(), size_t(1));
        const auto created = ImportedThemeRecord::fromJson(*db->get(QString::fromLatin1(ThemeKeys::importedStore),
                                                                    QStringLiteral("atom_one_dark:dark")));
        QVERIFY(created);
        QTest::qWait(5);
        // The same identity in other letters replaces it, keeping its first import time.
        ThemeConfig second = withCode(ThemeConfig::defaultDark(), "atom one dark").copyWith({.accent = QColor(1, 2, 3)});
        list = wait(storage->addImported(second));
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list[0].accent.rgba(), QColor(1, 2, 3).rgba());
        QCOMPARE(list[0].id, QStringLiteral("imported_atom_one_dark_dark"));
        QCOMPARE(list[0].displayName, QStringLiteral("Atom One Dark"));
        const bj::value stored = *db->get(QString::fromLatin1(ThemeKeys::importedStore), QStringLiteral("atom_one_dark:dark"));
        const auto record = ImportedThemeRecord::fromJson(stored);
        QCOMPARE(record->createdAt, created->createdAt);
        QVERIFY(record->updatedAt > created->updatedAt);
        QVERIFY(json::stringOf(stored, "updatedAt").endsWith(u'Z'));
        QStringList keys;
        for (const auto& m : stored.as_object())
            keys << QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
        QCOMPARE(keys.join(u','), QStringLiteral("schemaVersion,source,codeThemeId,variant,createdAt,updatedAt,theme"));

        // Its own key with a hyphen; a light one of the same id sorts after the dark one.
        wait(storage->addImported(withCode(ThemeConfig::defaultDark(), "atom-one-dark")));
        list = wait(storage->addImported(withCode(ThemeConfig::defaultLight(), "atom-one-dark")));
        QStringList ids;
        for (const auto& c : list)
            ids << c.id;
        // Ordered by the stored code theme id ("atom one dark" before "atom-one-dark"), dark before light.
        QCOMPARE(ids.join(u' '), QStringLiteral("imported_atom_one_dark_dark imported_atom-one-dark_dark imported_atom-one-dark_light"));

        // Records as another writer may have left them.
        const QString store = QString::fromLatin1(ThemeKeys::importedStore);
        db->put(store, QStringLiteral("x:light"), json::parse(std::string_view("{\"codeThemeId\":\"x\",\"theme\":{\"variant\":\"dark\"},\"updatedAt\":\"2024-03-01T10:00:00+02:00\"}")));
        db->put(store, QStringLiteral("nothing"), json::parse(std::string_view("{\"codeThemeId\":\"y\"}")));
        db->put(store, QStringLiteral("nameless"), json::parse(std::string_view("{\"theme\":{}}")));
        list = wait(storage->loadImported());
        QCOMPARE(list.size(), size_t(4));
        const ThemeConfig x = list.back();
        QCOMPARE(x.variant, ThemeVariant::light);  // the top-level variant decides
        QCOMPARE(x.id, QStringLiteral("imported_x_light"));
        const auto xr = ImportedThemeRecord::fromJson(*db->get(store, QStringLiteral("x:light")));
        QCOMPARE(xr->updatedAt, QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(xr->createdAt, xr->updatedAt);

        // No code theme id: refused, nothing written.
        QVERIFY(!failureOf([](std::shared_ptr<ThemeStorage> s) -> QCoro::Task<> {
                     co_await s->addImported(withCode(ThemeConfig::defaultLight(), "   "));
                 }(storage)).isEmpty());
        // A record whose theme has a non-text id fails the whole list.
        db->put(store, QStringLiteral("bad"), json::parse(std::string_view("{\"codeThemeId\":\"b\",\"theme\":{\"id\":3}}")));
        QVERIFY(!failureOf([](std::shared_ptr<ThemeStorage> s) -> QCoro::Task<> { co_await s->loadImported(); }(storage)).isEmpty());
    }

    void legacyMigration()
    {
        test::TestProfile profile;
        // Two legacy themes, one without a code theme id; a stray element.
        bj::array legacy;
        legacy.push_back(withCode(ThemeConfig::defaultDark(), "dracula").toJson());
        legacy.push_back(ThemeConfig::defaultLight().toJson());
        legacy.push_back(7);
        const std::string text = json::serialize(legacy);
        setPref(ThemeKeys::importedThemes, bj::string(text));
        auto db = memoryDb();
        auto storage = wait(ThemeStorage::create(db));
        auto list = wait(storage->loadImported());
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list[0].id, QStringLiteral("imported_dracula_dark"));
        QCOMPARE(pref(ThemeKeys::importedThemes), QString::fromStdString(text));  // left in place
        // Once only: a removed record does not come back.
        db->remove(QString::fromLatin1(ThemeKeys::importedStore), QStringLiteral("dracula:dark"));
        wait(ThemeStorage::create(db));
        QVERIFY(wait(storage->loadImported()).empty());

        // An unreadable legacy list moves nothing and still sets the flag.
        test::TestProfile other;
        setPref(ThemeKeys::importedThemes, bj::string("[{\"id\":1,\"codeThemeId\":\"a\"}]"));
        auto db2 = memoryDb();
        auto s2 = wait(ThemeStorage::create(db2));
        QVERIFY(wait(s2->loadImported()).empty());
        QCOMPARE(LocalStorageService::rawGet(QString::fromLatin1(ThemeKeys::importedThemesDbMigration)).to_number<int>(), 1);
    }

    void controllerLoad()
    {
        {
            // Fresh installation.
            test::TestProfile profile;
            auto c = load(memoryDb());
            QVERIFY(c->current());
            QVERIFY(sameConfig(c->current()->lightConfig, ThemeConfig::defaultLight()));
            QVERIFY(sameConfig(c->current()->darkConfig, ThemeConfig::defaultDark()));
            QCOMPARE(c->current()->mode, ThemeMode::light);
            QVERIFY(c->current()->importedThemes.empty());
            QCOMPARE(LocalStorageService::rawGet(QString::fromLatin1(ThemeKeys::schemaVersion)).to_number<int>(), 2);
        }
        {
            // Only the legacy mode; preset ids without configurations; a vanished import.
            test::TestProfile profile;
            setPref(ThemeKeys::legacyThemeId, "Dark");
            setPref(ThemeKeys::darkPresetId, "dracula");
            setPref(ThemeKeys::lightPresetId, "imported_gone_light");
            auto c = load(memoryDb());
            QCOMPARE(c->current()->mode, ThemeMode::dark);
            QCOMPARE(c->current()->darkConfig.id, QStringLiteral("dracula"));
            QVERIFY(sameConfig(c->current()->lightConfig, ThemeConfig::defaultLight()));
            QVERIFY(pref(ThemeKeys::mode).isEmpty());
            wait(c->setMode(ThemeMode::system));
            QCOMPARE(pref(ThemeKeys::mode), QStringLiteral("system"));
            QCOMPARE(pref(ThemeKeys::legacyThemeId), QStringLiteral("System"));
        }
        // Mode texts.
        const std::pair<const char*, ThemeMode> modes[] = {{" DARK ", ThemeMode::dark}, {"Light", ThemeMode::light},
                                                           {"", ThemeMode::light},        {"auto", ThemeMode::light},
                                                           {"System", ThemeMode::system}};
        for (const auto& [text, mode] : modes)
            QCOMPARE(modeFromStorage(QString::fromLatin1(text)), mode);
        QCOMPARE(modeFromStorage(std::nullopt), ThemeMode::light);
        {
            // A failed load: an error without a value; edits do nothing, a reset still works.
            test::TestProfile profile;
            auto db = memoryDb();
            db->put(QString::fromLatin1(ThemeKeys::importedStore), QStringLiteral("bad"),
                    json::parse(std::string_view("{\"codeThemeId\":\"b\",\"theme\":{\"variant\":1}}")));
            auto c = load(db);
            QVERIFY(c->state().hasError());
            QVERIFY(!c->current());
            wait(c->setMode(ThemeMode::dark));
            QVERIFY(!c->current());
            QCOMPARE(c->exportCurrent(), QString());
            wait(c->resetToDefault());
            QCOMPARE(c->current()->mode, ThemeMode::light);
        }
    }

    void controllerOperations()
    {
        test::TestProfile profile;
        auto db = memoryDb();
        auto c = load(db);
        // An edited configuration of the other variant becomes a dark one.
        wait(c->updateDark(ThemePreset::configFor(ThemePresetId::github, ThemeVariant::light)));
        QCOMPARE(c->current()->darkConfig.variant, ThemeVariant::dark);

        // Importing a dark theme while light: dark becomes the import, and the mode dark.
        ThemeConfig imported = ThemePreset::configFor(ThemePresetId::dracula, ThemeVariant::dark);
        const QString share = CodexThemeCodec::encode(imported);
        const ThemeImportResult r = wait(c->importCodexString(share));
        QVERIFY(isSuccess(r));
        QCOMPARE(c->current()->mode, ThemeMode::dark);
        QCOMPARE(c->current()->darkConfig.id, QStringLiteral("imported_dracula_dark"));
        QCOMPARE(pref(ThemeKeys::darkPresetId), QStringLiteral("imported_dracula_dark"));
        QCOMPARE(c->current()->importedThemes.size(), size_t(1));
        QCOMPARE(c->exportCurrent(), share);
        // A code theme id of only two quotes decodes (to an empty id) but cannot be stored.
        QString quotesOnly = share;
        quotesOnly.replace(QStringLiteral("\"codeThemeId\":\"dracula\""), QStringLiteral("\"codeThemeId\":\"\\\"\\\"\""));
        QVERIFY(isSuccess(CodexThemeCodec::decode(quotesOnly)));
        wait(c->setMode(ThemeMode::light));
        QVERIFY(!failureOf([](ThemeControllerPtr c, QString s) -> QCoro::Task<> { co_await c->importCodexString(s); }(c, quotesOnly))
                     .isEmpty());
        QCOMPARE(c->current()->mode, ThemeMode::light);
        wait(c->setMode(ThemeMode::dark));
        // A failing string changes nothing.
        QVERIFY(!isSuccess(wait(c->importCodexString(QStringLiteral("nope")))));
        QCOMPARE(c->current()->mode, ThemeMode::dark);

        // A restart loads what was chosen.
        restart(profile);
        auto again = load(db);
        QCOMPARE(again->current()->mode, ThemeMode::dark);
        QCOMPARE(again->current()->darkConfig.id, QStringLiteral("imported_dracula_dark"));
        // Without stored configurations the imported preset id still resolves.
        LocalStorageService::rawRemove(QString::fromLatin1(ThemeKeys::darkConfigJson));
        auto third = load(db);
        QCOMPARE(third->current()->darkConfig.id, QStringLiteral("imported_dracula_dark"));
        QCOMPARE(third->current()->darkConfig.accent.rgba(), imported.accent.rgba());

        // System mode exports the light configuration; selecting a preset stores its id.
        wait(third->setMode(ThemeMode::system));
        wait(third->selectThemeConfig(ThemePreset::configFor(ThemePresetId::linear, ThemeVariant::light)));
        QCOMPARE(pref(ThemeKeys::lightPresetId), QStringLiteral("linear"));
        QCOMPARE(third->exportCurrent(), CodexThemeCodec::encode(ThemePreset::configFor(ThemePresetId::linear, ThemeVariant::light)));

        // Reset: defaults, light, imports kept.
        wait(third->resetToDefault());
        QCOMPARE(third->current()->mode, ThemeMode::light);
        QCOMPARE(pref(ThemeKeys::lightPresetId), QStringLiteral("vantel_default"));
        QCOMPARE(pref(ThemeKeys::darkPresetId), QStringLiteral("vantel_default"));
        QCOMPARE(pref(ThemeKeys::legacyThemeId), QStringLiteral("Light"));
        QCOMPARE(third->current()->importedThemes.size(), size_t(1));
        QVERIFY(sameConfig(third->current()->darkConfig, ThemeConfig::defaultDark()));
    }
};

QTEST_GUILESS_MAIN(TestThemeStorage)
#include "tst_theme_storage.moc"
