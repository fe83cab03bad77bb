#include "core/update/update_installer.h"

#include "core/async/latch.h"
#include "core/json/json.h"
#include "core/update/update_channel.h"
#include "core/update/update_log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QCoroProcess>

#include <memory>

namespace vantel {

namespace {

QString processEnvironment(const QString& name) { return qEnvironmentVariable(name.toLatin1().constData()); }

QString sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

QString launchContextPath(const std::function<QString(const QString&)>& environment)
{
    QString base = environment(QStringLiteral("XDG_DATA_HOME")).trimmed();
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = environment(QStringLiteral("HOME"));
        if (home.trimmed().isEmpty())
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    return base + QStringLiteral("/Vantel/pypi/launch-context.json");
}

UpdateInstaller::UpdateInstaller(Options options) : m_options(std::move(options))
{
    if (!m_options.environment)
        m_options.environment = processEnvironment;
    if (!m_options.contextFile)
        m_options.contextFile = launchContextPath(m_options.environment);
    if (!m_options.run)
        m_options.run = processRunner();
    if (!m_options.startDetached)
        m_options.startDetached = [](QString program, QStringList arguments, QString* error) {
            QProcess p;
            p.setProgram(program);
            p.setArguments(arguments);
            p.setStandardInputFile(QProcess::nullDevice());
            const bool ok = p.startDetached();
            if (!ok && error)
                *error = p.errorString();
            return ok;
        };
    if (!m_options.exitProcess)
        m_options.exitProcess = [] { QCoreApplication::exit(0); };
}

QString UpdateInstaller::env(const char* name) const { return m_options.environment(QString::fromLatin1(name)); }

const std::optional<UpdateInstaller::LaunchContext>& UpdateInstaller::context()
{
    if (m_contextRead)
        return m_context;
    m_contextRead = true;
    const QString path = *m_options.contextFile;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return m_context;
    try {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(f.errorString().toStdString());
        const auto value = json::parse(f.read(1024 * 1024));
        const auto* o = value.if_object();
        if (!o)
            return m_context;
        const auto* python = o->if_contains("python");
        if (!python || !python->is_string())
            return m_context;
        const QString pythonPath = json::toQString(python->get_string());
        if (!QFileInfo::exists(pythonPath.trimmed()))
            return m_context;
        LaunchContext c;
        c.python = pythonPath;
        if (const auto* pip = o->if_contains("launchedViaPip"); pip && pip->is_bool())
            c.launchedViaPip = pip->get_bool();
        if (const auto* module = o->if_contains("module"); module && module->is_string())
            c.module = json::toQString(module->get_string());
        m_context = c;
    } catch (const std::exception& e) {
        qCWarning(lcUpdate) << "Reading launch context failed:" << e.what();
    }
    return m_context;
}

std::optional<QString> UpdateInstaller::pythonExecutable()
{
    if (const auto& c = context(); c && !c->python.trimmed().isEmpty())
        return c->python.trimmed();
    const QString fromEnv = env("VANTEL_PYTHON").trimmed();
    if (!fromEnv.isEmpty())
        return fromEnv;
    return std::nullopt;
}

bool UpdateInstaller::launchedViaPip()
{
    const auto& c = context();
    const bool flagged = (c && c->launchedViaPip) || env("VANTEL_LAUNCHED_VIA_PIP") == u"1";
    const auto python = pythonExecutable();
    return flagged && python && !python->isEmpty();
}

std::optional<QString> UpdateInstaller::launcherModule()
{
    if (const auto& c = context(); c && !c->module.trimmed().isEmpty())
        return c->module.trimmed();
    const QString raw = env("VANTEL_MODULE");
    if (raw.isNull())
        return std::nullopt;
    return raw;
}

bool UpdateInstaller::looksLikePermissionError(const std::optional<QString>& message)
{
    if (!message)
        return false;
    const QString m = message->toLower();
    return m.contains(u"permission denied") || m.contains(u"errno 13") || m.contains(u"access is denied")
        || m.contains(u"could not install packages due to an oserror");
}

std::optional<QString> UpdateInstaller::lastMeaningfulLine(const QString& text)
{
    QStringList kept;
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (!line.trimmed().isEmpty())
            kept << line;
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.mid(std::max<qsizetype>(0, kept.size() - 4)).join(u'\n');
}

bool UpdateInstaller::isUsableInterpreter(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && QDir::isAbsolutePath(path) && info.exists() && info.isFile() && info.isExecutable();
}

bool UpdateInstaller::isValidModuleName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    return valid.match(name).hasMatch();
}

bool UpdateInstaller::isInstallableVersion(const QString& version)
{
    static const QRegularExpression valid(QStringLiteral("^[vV]?(?:[0-9]+!)?[0-9]+(?:\\.[0-9]+)*(?:\\.?[pP][oO][sS][tT][0-9]*)?$"));
    return valid.match(version).hasMatch();
}

ProcessRunner UpdateInstaller::processRunner()
{
    return [](QString program, QStringList arguments) -> QCoro::Task<ProcessOutcome> {
        auto process = std::make_unique<QProcess>();
        process->setStandardInputFile(QProcess::nullDevice());
        ProcessOutcome outcome;
        const bool started = co_await qCoro(*process).start(program, arguments);
        if (!started) {
            outcome.startError = process->errorString();
            co_return outcome;
        }
        outcome.started = true;
        // An install that takes half an hour has hung.
        if (!co_await qCoro(*process).waitForFinished(std::chrono::minutes(30))) {
            process->kill();
            process->waitForFinished(2000);
            outcome.standardError = QStringLiteral("pip did not finish within 30 minutes.");
            co_return outcome;
        }
        outcome.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        outcome.standardOutput = QString::fromUtf8(process->readAllStandardOutput());
        outcome.standardError = QString::fromUtf8(process->readAllStandardError());
        co_return outcome;
    };
}

QCoro::Task<PipUpgradeResult> UpdateInstaller::runPip(QString python, QStringList arguments)
{
    auto run = m_options.run;
    try {
        const ProcessOutcome r = co_await run(python, arguments);
        if (!r.started)
            co_return PipUpgradeResult{PipUpgradeOutcome::failed, QStringLiteral("Could not start the updater: ") + r.startError};
        qCInfo(lcUpdate) << "pip exit=" << r.exitCode;
        if (r.exitCode == 0)
            co_return PipUpgradeResult{PipUpgradeOutcome::success, std::nullopt};
        co_return PipUpgradeResult{PipUpgradeOutcome::failed,
                                   lastMeaningfulLine(!r.standardError.isEmpty() ? r.standardError : r.standardOutput)};
    } catch (const std::exception& e) {
        co_return PipUpgradeResult{PipUpgradeOutcome::failed, QString::fromUtf8(e.what())};
    }
}

QCoro::Task<PipUpgradeResult> UpdateInstaller::upgradeFromPyPI(QString version, QList<ReleaseFile> files,
                                                               std::function<void()> onVerified)
{
    const auto python = pythonExecutable();
    if (!launchedViaPip() || !python)
        co_return PipUpgradeResult{PipUpgradeOutcome::notPipManaged, QStringLiteral("This build was not installed with pip.")};
    if (!isUsableInterpreter(*python))
        co_return PipUpgradeResult{PipUpgradeOutcome::failed,
                                   QStringLiteral("Could not start the updater: the Python interpreter is not an "
                                                  "absolute path to an executable file.")};
    const QString package = UpdateChannelConfig::packageName();
    if (!isInstallableVersion(version) || !isValidPackageName(package))
        co_return PipUpgradeResult{PipUpgradeOutcome::failed,
                                   QStringLiteral("The package index named a version that cannot be installed.")};

    QStringList index;
    if (UpdateChannelConfig::usesTestIndex() && !UpdateChannelConfig::testIndexSimpleUrl().isEmpty())
        index << QStringLiteral("--index-url") << UpdateChannelConfig::testIndexSimpleUrl();

    // 1. Exactly the checked version, into a folder only this user can read.
    QTemporaryDir folder;
    if (!folder.isValid())
        co_return PipUpgradeResult{PipUpgradeOutcome::failed, QStringLiteral("Could not create a folder for the download.")};
    QStringList fetch{QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("download"), QStringLiteral("--no-deps"),
                      QStringLiteral("--no-input"), QStringLiteral("--disable-pip-version-check")};
    fetch << index << QStringLiteral("--dest") << folder.path() << package + QStringLiteral("==") + version;
    const PipUpgradeResult fetched = co_await runPip(*python, fetch);
    if (fetched.outcome != PipUpgradeOutcome::success)
        co_return fetched;

    // 2. The file must be one the index listed for that version, with its checksum.
    const QStringList downloaded = QDir(folder.path()).entryList(QDir::Files);
    if (downloaded.size() != 1)
        co_return PipUpgradeResult{PipUpgradeOutcome::failed, QStringLiteral("The update could not be downloaded.")};
    const QString fileName = downloaded.first();
    QString expected;
    for (const ReleaseFile& f : files)
        if (f.filename == fileName)
            expected = f.sha256;
    if (expected.isEmpty())
        co_return PipUpgradeResult{PipUpgradeOutcome::failed,
                                   QStringLiteral("The package index gave no checksum for the downloaded update; "
                                                  "nothing was installed.")};
    const QString filePath = QDir(folder.path()).filePath(fileName);
    if (sha256Of(filePath).compare(expected, Qt::CaseInsensitive) != 0) {
        qCWarning(lcUpdate) << "update download does not match its sha256";
        co_return PipUpgradeResult{PipUpgradeOutcome::failed,
                                   QStringLiteral("The downloaded update does not match the package index's checksum; "
                                                  "nothing was installed.")};
    }
    if (onVerified)
        onVerified();

    // 3. Install that file.
    QStringList install{QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("install"), QStringLiteral("--upgrade"),
                        QStringLiteral("--no-input"), QStringLiteral("--disable-pip-version-check")};
    install << index << filePath;
    const PipUpgradeResult first = co_await runPip(*python, install);
    if (first.outcome != PipUpgradeOutcome::success && looksLikePermissionError(first.message)) {
        qCInfo(lcUpdate) << "pip upgrade hit a permission error — retrying with --user.";
        co_return co_await runPip(*python, install << QStringLiteral("--user"));
    }
    co_return first;
}

QCoro::Task<bool> UpdateInstaller::relaunch()
{
    const auto python = pythonExecutable();
    if (!launchedViaPip() || !python)
        co_return false;
    const auto configured = launcherModule();
    const QString module = configured && !configured->trimmed().isEmpty() ? configured->trimmed()
                                                                           : QStringLiteral("vantel_desktop");
    if (!isUsableInterpreter(*python) || !isValidModuleName(module)) {
        qCWarning(lcUpdate) << "Relaunch via launcher failed: the interpreter or the launcher module is not usable";
        co_return false;
    }
    QString error;
    if (!m_options.startDetached(*python, {QStringLiteral("-m"), module}, &error)) {
        qCWarning(lcUpdate).noquote() << "Relaunch via launcher failed:" << error;
        co_return false;
    }
    co_return true;
}

QCoro::Task<> UpdateInstaller::quit()
{
    auto exitProcess = m_options.exitProcess;
    co_await sleepAtLeast(std::chrono::milliseconds(300));
    exitProcess();
}

}  // namespace vantel
