#include "core/update/update_channel.h"

#include "core/env/app_env.h"

#include "update_config.h"

#include <QRegularExpression>

namespace vantel {

namespace {
std::optional<UpdateBuildSettings>& overrideSlot()
{
    static std::optional<UpdateBuildSettings> s;
    return s;
}
}  // namespace

UpdateBuildSettings UpdateBuildSettings::fromBuild()
{
    UpdateBuildSettings s;
    s.channel = QStringLiteral(VANTEL_CFG_UPDATE_CHANNEL);
    s.indexBaseUrl = QStringLiteral(VANTEL_CFG_PACKAGE_INDEX_URL);
    s.packageName = QStringLiteral(VANTEL_CFG_PACKAGE_NAME);
    s.appVersion = AppEnv::instance().version;
    s.downloadPageUrl = QStringLiteral(VANTEL_CFG_DOWNLOAD_PAGE_URL);
    s.testIndexBaseUrl = QStringLiteral(VANTEL_CFG_PACKAGE_TEST_INDEX_URL);
    s.testIndexSimpleUrl = QStringLiteral(VANTEL_CFG_PACKAGE_TEST_SIMPLE_URL);
    return s;
}

const UpdateBuildSettings& UpdateChannelConfig::settings()
{
    static const UpdateBuildSettings build = UpdateBuildSettings::fromBuild();
    return overrideSlot() ? *overrideSlot() : build;
}

void UpdateChannelConfig::setSettingsForTests(std::optional<UpdateBuildSettings> settings)
{
    overrideSlot() = std::move(settings);
}

DesktopUpdateChannel UpdateChannelConfig::channel()
{
    const QString c = settings().channel.trimmed().toLower();
    if (c == u"store")
        return DesktopUpdateChannel::store;
    if (c == u"direct")
        return DesktopUpdateChannel::direct;
    return DesktopUpdateChannel::unknown;
}

bool isValidPackageName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?$"));
    return valid.match(name).hasMatch();
}

std::optional<QUrl> UpdateChannelConfig::pypiJsonUri()
{
    const QString base = settings().indexBaseUrl.trimmed();
    const QString name = packageName();
    if (base.isEmpty() || name.isEmpty() || !isValidPackageName(name))
        return std::nullopt;
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    url.setPath(QStringLiteral("/pypi/") + name + QStringLiteral("/json"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

bool UpdateChannelConfig::canCheckForUpdates()
{
    return isDirectDesktop() && pypiJsonUri().has_value() && !appVersion().isEmpty();
}

bool UpdateChannelConfig::usesTestIndex()
{
    const QString test = settings().testIndexBaseUrl.trimmed();
    if (test.isEmpty())
        return false;
    const QUrl a(settings().indexBaseUrl.trimmed());
    const QUrl b(test);
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

}  // namespace vantel
