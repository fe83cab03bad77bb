#pragma once

// Installs a newer release over a program that the package's launcher
// started with pip, and starts the launcher again. How the program was
// launched comes from the launcher's context file (in the application-data
// folder: $XDG_DATA_HOME/Vantel/pypi/launch-context.json, or
// ~/.local/share/... without XDG_DATA_HOME) or from the variables
// VANTEL_PYTHON, VANTEL_LAUNCHED_VIA_PIP ("1") and VANTEL_MODULE. It is read
// once per installer.
//
// What runs is held tight, since the interpreter path and the version come
// from outside the program: only an absolute path to an executable file is
// run, never through a shell; exactly the checked version is fetched
// ("vantel==X"); the fetched file must match the sha256 the index gave for
// it before pip installs it; the launcher module must be a dotted Python name.

#include "core/update/pypi_update_checker.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantel {

enum class PipUpgradeOutcome { success, notPipManaged, failed };

struct PipUpgradeResult {
    PipUpgradeOutcome outcome = PipUpgradeOutcome::failed;
    std::optional<QString> message;
};

// One finished child process.
struct ProcessOutcome {
    bool started = false;
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
    QString startError;  // the system's message when it could not start
};
using ProcessRunner = std::function<QCoro::Task<ProcessOutcome>(QString program, QStringList arguments)>;
// Starts a process that outlives this one; false (and the reason) when it could not.
using DetachedStarter = std::function<bool(QString program, QStringList arguments, QString* error)>;

// The launch context file's place; empty without HOME and XDG_DATA_HOME.
QString launchContextPath(const std::function<QString(const QString&)>& environment);

class UpdateInstaller {
public:
    struct Options {
        std::function<QString(const QString&)> environment;  // default: the process environment
        std::optional<QString> contextFile;                    // default: launchContextPath()
        ProcessRunner run;                                     // default: QProcess, non-interactive
        DetachedStarter startDetached;                         // default: QProcess::startDetached
        std::function<void()> exitProcess;                     // default: the event loop exits with 0
    };
    explicit UpdateInstaller(Options options = {});

    std::optional<QString> pythonExecutable();
    bool launchedViaPip();
    std::optional<QString> launcherModule();

    // Fetches `packageName==version` with pip into a private folder, checks
    // its sha256 against `files`, calls `onVerified`, then installs that file
    // with pip (again with "--user" after a permission error).
    QCoro::Task<PipUpgradeResult> upgradeFromPyPI(QString version, QList<ReleaseFile> files,
                                                  std::function<void()> onVerified = {});
    QCoro::Task<PipUpgradeResult> runPip(QString python, QStringList arguments);
    QCoro::Task<bool> relaunch();
    // Waits 300 ms, then ends the program with status 0.
    QCoro::Task<> quit();

    static bool looksLikePermissionError(const std::optional<QString>& message);
    // The last four non-blank lines (right-trimmed), or nothing.
    static std::optional<QString> lastMeaningfulLine(const QString& text);
    static bool isUsableInterpreter(const QString& path);
    static bool isValidModuleName(const QString& name);
    // A stable version as the index writes it: [v][N!]N(.N)*[.postN].
    static bool isInstallableVersion(const QString& version);
    static ProcessRunner processRunner();

private:
    struct LaunchContext {
        QString python;
        bool launchedViaPip = false;
        QString module;
    };
    const std::optional<LaunchContext>& context();
    QString env(const char* name) const;

    Options m_options;
    bool m_contextRead = false;
    std::optional<LaunchContext> m_context;
};

}  // namespace vantel
