#include "core/theme/theme_controller.h"

#include "core/async/latch.h"
#include "core/log/log.h"
#include "core/storage/local_storage_service.h"
#include "core/theme/theme_data_builder.h"
#include "core/theme/theme_preset.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace vantel::theme {

QString modeName(ThemeMode m)
{
    switch (m) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::light:
        break;
    }
    return QStringLiteral("light");
}

ThemeState ThemeState::copyWith(Changes c) const
{
    ThemeState s = *this;
    if (c.lightConfig)
        s.lightConfig = std::move(*c.lightConfig);
    if (c.darkConfig)
        s.darkConfig = std::move(*c.darkConfig);
    if (c.mode)
        s.mode = *c.mode;
    if (c.importedThemes)
        s.importedThemes = std::move(*c.importedThemes);
    return s;
}

ThemeMode modeFromStorage(const std::optional<QString>& text)
{
    if (!text)
        return ThemeMode::light;
    const QString t = text->trimmed().toLower();
    if (t == QLatin1String("dark"))
        return ThemeMode::dark;
    if (t == QLatin1String("system"))
        return ThemeMode::system;
    return ThemeMode::light;
}

std::optional<QString> legacyThemeIdFallback()
{
    try {
        return LocalStorageService::themeGet();
    } catch (...) {
        return std::nullopt;
    }
}

ThemeMode legacyModeFallback()
{
    try {
        const QString t = LocalStorageService::themeGet().trimmed().toLower();
        if (t == QLatin1String("dark"))
            return ThemeMode::dark;
        if (t == QLatin1String("system"))
            return ThemeMode::system;
    } catch (...) {
    }
    return ThemeMode::light;
}

// ---- ThemeController ----

ThemeController::ThemeController() : StateNotifier(state::AsyncValue<ThemeState>::loading()) {}

void ThemeController::setData(ThemeState s) { setState(state::AsyncValue<ThemeState>::withData(std::move(s))); }

QCoro::Task<> ThemeController::build(std::shared_ptr<RecordDatabase> database)
{
    auto self = shared_from_this();
    try {
        m_storage = co_await ThemeStorage::create(std::move(database));
        if (m_storage->loadSchemaVersion() < ThemeKeys::currentSchemaVersion)
            m_storage->saveSchemaVersion();
        std::vector<ThemeConfig> imported = co_await m_storage->loadImported();
        ThemeState s;
        auto light = m_storage->loadLight();
        s.lightConfig = light ? *light : loadPresetConfig(ThemeVariant::light, imported);
        auto dark = m_storage->loadDark();
        s.darkConfig = dark ? *dark : loadPresetConfig(ThemeVariant::dark, imported);
        std::optional<QString> modeText = m_storage->loadMode();
        if (!modeText)
            modeText = m_storage->loadLegacyThemeId();
        if (!modeText)
            modeText = legacyThemeIdFallback();
        s.mode = modeFromStorage(modeText);
        s.importedThemes = std::move(imported);
        setData(std::move(s));
    } catch (...) {
        const auto e = std::current_exception();
        const QString text = state::describeFailure(e);
        qCWarning(lcState).noquote() << "theme: the stored theme could not be loaded:" << text;
        setState(state::AsyncValue<ThemeState>::withError(text, e, current()));
    }
}

ThemeConfig ThemeController::loadPresetConfig(ThemeVariant variant, const std::vector<ThemeConfig>& imported) const
{
    const std::optional<QString> id =
        variant == ThemeVariant::dark ? m_storage->loadDarkPresetId() : m_storage->loadLightPresetId();
    if (id && id->startsWith(QLatin1String("imported_")))
        for (const auto& c : imported)
            if (c.id == *id && c.variant == variant)
                return c;
    return ThemePreset::configFor(ThemePresetIds::fromId(id), variant);
}

void ThemeController::persistMode(ThemeMode mode)
{
    if (!m_storage)
        return;
    m_storage->saveMode(modeName(mode));
    const char* legacy = mode == ThemeMode::system ? "System" : mode == ThemeMode::dark ? "Dark" : "Light";
    m_storage->saveLegacyThemeId(QString::fromLatin1(legacy));
}

QCoro::Task<> ThemeController::setMode(ThemeMode mode)
{
    if (!current())
        co_return;
    setData(current()->copyWith({.mode = mode}));
    persistMode(mode);
}

QCoro::Task<> ThemeController::updateLight(ThemeConfig config)
{
    if (!current())
        co_return;
    ThemeConfig copy = config.copyWith({.variant = ThemeVariant::light});
    setData(current()->copyWith({.lightConfig = copy}));
    if (m_storage)
        m_storage->saveLight(copy);
}

QCoro::Task<> ThemeController::updateDark(ThemeConfig config)
{
    if (!current())
        co_return;
    ThemeConfig copy = config.copyWith({.variant = ThemeVariant::dark});
    setData(current()->copyWith({.darkConfig = copy}));
    if (m_storage)
        m_storage->saveDark(copy);
}

QCoro::Task<> ThemeController::selectThemeConfig(ThemeConfig config)
{
    auto self = shared_from_this();
    if (!config.isBuiltIn)
        config = ImportedThemeIdentity::normalizeConfig(config);
    if (config.isDark()) {
        co_await updateDark(config);
        if (m_storage)
            m_storage->saveDarkPresetId(config.id);
    } else {
        co_await updateLight(config);
        if (m_storage)
            m_storage->saveLightPresetId(config.id);
    }
}

QCoro::Task<ThemeImportResult> ThemeController::importCodexString(QString text)
{
    auto self = shared_from_this();
    ThemeImportResult result = CodexThemeCodec::decode(text);
    auto* success = std::get_if<ThemeImportSuccess>(&result);
    if (!success)
        co_return result;
    const ThemeConfig config = success->config;
    std::optional<std::vector<ThemeConfig>> imported;
    if (m_storage)
        imported = co_await m_storage->addImported(config);
    if (config.isDark()) {
        co_await updateDark(config);
        if (m_storage)
            m_storage->saveDarkPresetId(config.id);
        co_await setMode(ThemeMode::dark);
    } else {
        co_await updateLight(config);
        if (m_storage)
            m_storage->saveLightPresetId(config.id);
        co_await setMode(ThemeMode::light);
    }
    if (current() && imported)
        setData(current()->copyWith({.importedThemes = std::move(imported)}));
    co_return result;
}

QString ThemeController::exportCurrent() const
{
    if (!current())
        return {};
    return CodexThemeCodec::encode(current()->mode == ThemeMode::dark ? current()->darkConfig : current()->lightConfig);
}

QCoro::Task<> ThemeController::resetToDefault()
{
    ThemeState s;
    s.lightConfig = ThemeConfig::defaultLight();
    s.darkConfig = ThemeConfig::defaultDark();
    s.mode = ThemeMode::light;
    if (current())
        s.importedThemes = current()->importedThemes;
    setData(s);
    if (m_storage) {
        m_storage->saveLight(s.lightConfig);
        m_storage->saveDark(s.darkConfig);
        m_storage->saveLightPresetId(QString::fromLatin1(kVantelDefaultId));
        m_storage->saveDarkPresetId(QString::fromLatin1(kVantelDefaultId));
    }
    persistMode(ThemeMode::light);
    co_return;
}

// ---- providers ----

const state::Provider<ThemeControllerPtr> themeControllerProvider(
    [](state::Ref&) {
        auto controller = std::make_shared<ThemeController>();
        detach(controller->build(), "theme load");
        return controller;
    },
    {.keepAlive = true, .name = "themeControllerProvider"});

const state::Provider<std::optional<ThemeConfig>> lightThemeConfigProvider(
    [](state::Ref& ref) -> std::optional<ThemeConfig> {
        const ThemeControllerPtr controller = ref.watch(themeControllerProvider);
        const auto& c = controller->current();
        return c ? std::optional<ThemeConfig>(c->lightConfig) : std::nullopt;
    },
    {.name = "lightThemeConfigProvider"});

const state::Provider<std::optional<ThemeConfig>> darkThemeConfigProvider(
    [](state::Ref& ref) -> std::optional<ThemeConfig> {
        const ThemeControllerPtr controller = ref.watch(themeControllerProvider);
        const auto& c = controller->current();
        return c ? std::optional<ThemeConfig>(c->darkConfig) : std::nullopt;
    },
    {.name = "darkThemeConfigProvider"});

const state::Provider<ThemeMode> effectiveThemeModeProvider(
    [](state::Ref& ref) {
        const ThemeControllerPtr controller = ref.watch(themeControllerProvider);
        const auto& c = controller->current();
        return c ? c->mode : legacyModeFallback();
    },
    {.name = "effectiveThemeModeProvider"});

ui::AppTheme watchLightTheme(state::Ref& ref)
{
    const auto config = ref.watch(lightThemeConfigProvider);
    return config ? ThemeDataBuilder::buildLight(*config) : ui::CustomAppTheme::lightTheme();
}

ui::AppTheme watchDarkTheme(state::Ref& ref)
{
    const auto config = ref.watch(darkThemeConfigProvider);
    return config ? ThemeDataBuilder::buildDark(*config) : ui::CustomAppTheme::darkTheme();
}

// ---- the desktop's preference ----

namespace {
const char* const kPortalService = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";
const char* const kPortalSettings = "org.freedesktop.portal.Settings";

// The portal's "color-scheme": 1 asks for dark, 2 for light, 0 says nothing.
std::optional<bool> darkFromPortal(QVariant v)
{
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return scheme == 1;
}

class PortalListener : public QObject {
    Q_OBJECT
public:
    explicit PortalListener(std::function<void(bool)> onChange, QObject* parent)
        : QObject(parent), m_onChange(std::move(onChange))
    {
    }

public Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return;
        if (auto dark = darkFromPortal(value.variant()))
            m_onChange(*dark);
    }

private:
    std::function<void(bool)> m_onChange;
};
}  // namespace

SystemAppearance* SystemAppearance::instance()
{
    static SystemAppearance* s = new SystemAppearance;
    return s;
}

SystemAppearance::SystemAppearance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* listener = new PortalListener([this](bool dark) { setPrefersDark(dark); }, this);
    bus.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath), QString::fromLatin1(kPortalSettings),
                QStringLiteral("SettingChanged"), listener,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                                                       QString::fromLatin1(kPortalSettings), QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // Asked without waiting: the first frames use light until the answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        if (auto dark = darkFromPortal(reply.arguments().first()))
            setPrefersDark(*dark);
    });
}

void SystemAppearance::setPrefersDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

// ---- applying ----

namespace {
struct AppliedThemes {
    ui::AppTheme light;
    ui::AppTheme dark;
    ThemeMode mode;
};

const state::Provider<std::shared_ptr<const AppliedThemes>> appliedThemesProvider(
    [](state::Ref& ref) {
        return std::make_shared<const AppliedThemes>(
            AppliedThemes{watchLightTheme(ref), watchDarkTheme(ref), ref.watch(effectiveThemeModeProvider)});
    },
    {.name = "appliedThemesProvider"});
}  // namespace

void followTheme(state::Scope* scope, QObject* owner)
{
    QPointer<state::Scope> guard(scope);
    auto apply = [guard] {
        if (!guard)
            return;
        const auto themes = guard->read(appliedThemesProvider);
        const bool dark = themes->mode == ThemeMode::dark
            || (themes->mode == ThemeMode::system && SystemAppearance::instance()->prefersDark());
        ui::applyTheme(dark ? themes->dark : themes->light);
    };
    // One change of the controller reaches this through several providers:
    // the windows are restyled once, after they all settled.
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, owner, apply);
    scope->watch(appliedThemesProvider, owner, [timer] { timer->start(); });
    QObject::connect(SystemAppearance::instance(), &SystemAppearance::changed, timer, [timer] { timer->start(); });
    apply();
}

}  // namespace vantel::theme

#include "theme_controller.moc"
