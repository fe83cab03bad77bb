#pragma once

// The updater's state for the whole process: whether a newer release is
// known, the status the update pill and dialog show, the silent checks at
// start and every six hours, the loud check of the program's menu, and the
// update itself (pip, or the download page). Survives restarts of the tree.
//
//   DesktopUpdateService::instance()->initialize();   // once, from main
//   connect(service, &DesktopUpdateService::statusChanged, ...);

#include "core/update/pypi_update_checker.h"
#include "core/update/update_installer.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantel {

enum class DesktopUpdatePhase { idle, checking, upToDate, available, downloading, installing, restartRequired, completed, failed };

struct DesktopUpdateStatus {
    DesktopUpdatePhase phase = DesktopUpdatePhase::idle;
    std::optional<QString> version;
    std::optional<QString> message;
    friend bool operator==(const DesktopUpdateStatus&, const DesktopUpdateStatus&) = default;
};

// The update menu of the program's window: the updater says when checks are
// possible ("setUpdaterReady"), the window asks for a check ("checkForUpdates").
class UpdateMenuChannel : public QObject {
    Q_OBJECT
public:
    static UpdateMenuChannel* instance();
    // Application to window; false when no window listens.
    bool setUpdaterReady(bool ready);
    // Window to application: runs the installed handler; completes when it has.
    QCoro::Task<> checkForUpdates();
    void setHandler(std::function<QCoro::Task<>()> handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return bool(m_handler); }

public Q_SLOTS:
    void requestCheck();  // the menu item's action

Q_SIGNALS:
    void updaterReadyChanged(bool ready);

private:
    std::function<QCoro::Task<>()> m_handler;
};

struct DesktopUpdateDependencies {
    IndexFetcher fetcher;                       // default: the network
    std::shared_ptr<UpdateInstaller> installer;  // default: the process's launch context
    std::function<bool(QUrl)> openUrl;          // default: the system browser
    UpdateMenuChannel* channel = nullptr;       // default: UpdateMenuChannel::instance()
    std::chrono::milliseconds period = std::chrono::hours(6);
};

class DesktopUpdateService : public QObject {
    Q_OBJECT
public:
    using Dependencies = DesktopUpdateDependencies;
    explicit DesktopUpdateService(Dependencies dependencies = {}, QObject* parent = nullptr);
    static DesktopUpdateService* instance();

    // Whether checks are active; the first call with checks possible tells
    // the menu, starts a silent check and the periodic timer.
    QCoro::Task<bool> initialize();
    // Whether an update is available. A silent check never shows checking,
    // up to date or its own failure.
    QCoro::Task<bool> checkForUpdates(bool silent);
    void bindMenuChannel();
    QCoro::Task<> startUpdate();
    // False when the program could not start itself again (it keeps running).
    QCoro::Task<bool> restartToApplyUpdate();
    QCoro::Task<bool> openDownloadPage();

    const DesktopUpdateStatus& status() const { return m_status; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool initialised() const { return m_initialised; }
    bool checkRunning() const { return m_checkRunning; }
    bool updateRunning() const { return m_updateRunning; }
    const QTimer* periodicTimer() const { return m_timer.get(); }
    void setStatus(DesktopUpdateStatus status);

Q_SIGNALS:
    void statusChanged(const vantel::DesktopUpdateStatus& status);
    void updateAvailableChanged(bool available);

private:
    void setUpdateAvailable(bool available);
    Dependencies m_deps;
    DesktopUpdateStatus m_status;
    bool m_updateAvailable = false;
    bool m_initialised = false;
    bool m_menuBound = false;
    bool m_checkRunning = false;
    bool m_updateRunning = false;
    std::unique_ptr<QTimer> m_timer;
    QList<ReleaseFile> m_files;  // of the version last found newer
    QString m_filesVersion;
};

QString phaseName(DesktopUpdatePhase phase);

}  // namespace vantel
