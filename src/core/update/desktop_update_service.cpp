#include "core/update/desktop_update_service.h"

#include "core/async/latch.h"
#include "core/update/update_channel.h"
#include "core/update/update_log.h"

#include <QDesktopServices>
#include <QPointer>

namespace vantel {

namespace {
QCoro::Task<> silentCheck(QPointer<DesktopUpdateService> service)
{
    if (service)
        co_await service->checkForUpdates(true);
}
}  // namespace

QString phaseName(DesktopUpdatePhase phase)
{
    static const char* names[] = {"idle", "checking", "upToDate", "available", "downloading", "installing",
                                  "restartRequired", "completed", "failed"};
    return QString::fromLatin1(names[int(phase)]);
}

// ---- UpdateMenuChannel ----

UpdateMenuChannel* UpdateMenuChannel::instance()
{
    static auto* channel = new UpdateMenuChannel;  // lives as long as the process
    return channel;
}

bool UpdateMenuChannel::setUpdaterReady(bool ready)
{
    if (receivers(SIGNAL(updaterReadyChanged(bool))) == 0)
        return false;
    Q_EMIT updaterReadyChanged(ready);
    return true;
}

QCoro::Task<> UpdateMenuChannel::checkForUpdates()
{
    if (auto handler = m_handler)
        co_await handler();
}

void UpdateMenuChannel::requestCheck() { detach(checkForUpdates(), "update menu check"); }

// ---- DesktopUpdateService ----

DesktopUpdateService::DesktopUpdateService(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.installer)
        m_deps.installer = std::make_shared<UpdateInstaller>();
    if (!m_deps.openUrl)
        m_deps.openUrl = [](QUrl url) { return QDesktopServices::openUrl(url); };
    if (!m_deps.channel)
        m_deps.channel = UpdateMenuChannel::instance();
}

DesktopUpdateService* DesktopUpdateService::instance()
{
    static auto* service = new DesktopUpdateService;  // survives every restart of the tree
    return service;
}

void DesktopUpdateService::setStatus(DesktopUpdateStatus status)
{
    if (status == m_status)
        return;
    m_status = std::move(status);
    Q_EMIT statusChanged(m_status);
}

void DesktopUpdateService::setUpdateAvailable(bool available)
{
    if (available == m_updateAvailable)
        return;
    m_updateAvailable = available;
    Q_EMIT updateAvailableChanged(available);
}

void DesktopUpdateService::bindMenuChannel()
{
    if (m_menuBound)
        return;
    m_menuBound = true;
    QPointer<DesktopUpdateService> self(this);
    m_deps.channel->setHandler([self]() -> QCoro::Task<> {
        if (self)
            co_await self->checkForUpdates(false);
    });
}

QCoro::Task<bool> DesktopUpdateService::initialize()
{
    bindMenuChannel();
    if (m_initialised)
        co_return true;
    if (!UpdateChannelConfig::canCheckForUpdates())
        co_return false;
    m_initialised = true;
    if (!m_deps.channel->setUpdaterReady(true))
        qCInfo(lcUpdate) << "Updater readiness signal failed: no window listens on the update menu";
    detach(silentCheck(this), "silent update check");
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(m_deps.period);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer.get(), &QTimer::timeout, this, [this] { detach(silentCheck(this), "periodic update check"); });
    m_timer->start();
    co_return true;
}

QCoro::Task<bool> DesktopUpdateService::checkForUpdates(bool silent)
{
    if (!UpdateChannelConfig::canCheckForUpdates())
        co_return false;
    if (m_checkRunning || m_updateRunning)
        co_return m_updateAvailable;
    m_checkRunning = true;
    struct Clear {
        DesktopUpdateService* s;
        ~Clear() { s->m_checkRunning = false; }
    } clear{this};  // the service lives for the process
    if (!silent)
        setStatus({DesktopUpdatePhase::checking, std::nullopt, std::nullopt});
    const PypiUpdateChecker checker(m_deps.fetcher);
    const std::optional<PypiCheckResult> result = co_await checker.check();
    if (!result) {
        if (!silent && !m_updateAvailable)
            setStatus({DesktopUpdatePhase::failed, std::nullopt,
                       QStringLiteral("Could not check for updates. Check your connection.")});
        else if (!silent && m_status.phase == DesktopUpdatePhase::checking)
            // The update found before is still there: not left "checking" for good.
            setStatus({DesktopUpdatePhase::available, m_filesVersion, std::nullopt});
        co_return m_updateAvailable;
    }
    if (result->newer) {
        setUpdateAvailable(true);
        m_files = result->files;
        m_filesVersion = result->latest;
        using P = DesktopUpdatePhase;
        const P p = m_status.phase;
        if (p == P::idle || p == P::checking || p == P::upToDate || p == P::failed)
            setStatus({P::available, result->latest, std::nullopt});
        co_return true;
    }
    setUpdateAvailable(false);
    if (!silent)
        setStatus({DesktopUpdatePhase::upToDate, result->latest, std::nullopt});
    co_return false;
}

QCoro::Task<> DesktopUpdateService::startUpdate()
{
    if (!UpdateChannelConfig::canCheckForUpdates() || m_updateRunning)
        co_return;
    m_updateRunning = true;
    struct Clear {
        DesktopUpdateService* s;
        ~Clear() { s->m_updateRunning = false; }
    } clear{this};
    using P = DesktopUpdatePhase;
    const std::optional<QString> v = m_status.version;
    const QString page = UpdateChannelConfig::downloadPageUrl();
    setStatus({P::downloading, v, std::nullopt});
    auto installer = m_deps.installer;
    if (installer->launchedViaPip()) {
        // The checksums are those of the version the check found.
        const QList<ReleaseFile> files = v && *v == m_filesVersion ? m_files : QList<ReleaseFile>();
        QPointer<DesktopUpdateService> self(this);
        const PipUpgradeResult r = co_await installer->upgradeFromPyPI(v.value_or(QString()), files, [self, v] {
            if (self)
                self->setStatus({P::installing, v, std::nullopt});
        });
        switch (r.outcome) {
        case PipUpgradeOutcome::success:
            setStatus({P::restartRequired, v, QStringLiteral("Update installed. Restart Vantel to finish.")});
            break;
        case PipUpgradeOutcome::notPipManaged:
            if (co_await openDownloadPage())
                setStatus({P::completed, v, QStringLiteral("Opened the download page to finish updating.")});
            else
                setStatus({P::failed, v, QStringLiteral("Update this build from ") + page + u'.'});
            break;
        case PipUpgradeOutcome::failed:
            setStatus({P::failed, v, r.message.value_or(QStringLiteral("The update failed. Please try again."))});
            break;
        }
        co_return;
    }
    if (co_await openDownloadPage())
        setStatus({P::completed, v,
                   QStringLiteral("Opened the download page in your browser. Install the new version to finish updating.")});
    else
        setStatus({P::failed, v, QStringLiteral("Could not open the download page. Visit ") + page + QStringLiteral(" to update.")});
}

QCoro::Task<bool> DesktopUpdateService::openDownloadPage()
{
    const QUrl url(UpdateChannelConfig::downloadPageUrl(), QUrl::StrictMode);
    // Only a web page opens, never a file or another program's scheme.
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        co_return false;
    try {
        co_return m_deps.openUrl(url);
    } catch (const std::exception& e) {
        qCWarning(lcUpdate) << "Opening download page failed:" << e.what();
    }
    co_return false;
}

QCoro::Task<bool> DesktopUpdateService::restartToApplyUpdate()
{
    auto installer = m_deps.installer;
    const bool started = co_await installer->relaunch();
    if (started)
        detach(installer->quit(), "quit after relaunch");
    co_return started;
}

}  // namespace vantel
