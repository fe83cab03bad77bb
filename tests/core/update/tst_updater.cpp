// The updater: version reading and order, the latest stable release of an
// index description, the check's status flow, the pip installer (with a fake
// process runner: no process and no network), and the pill and dialog texts.

#include "core/async/latch.h"
#include "core/json/json.h"
#include "core/update/desktop_update_action.h"
#include "core/update/desktop_update_service.h"
#include "core/update/desktop_version.h"
#include "core/update/update_channel.h"
#include "core/update/update_installer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace vantel;

namespace {

UpdateBuildSettings settings(const QString& channel = QStringLiteral("direct"))
{
    UpdateBuildSettings s;
    s.channel = channel;
    s.indexBaseUrl = QStringLiteral("https://index.example.test");
    s.packageName = QStringLiteral("vantel");
    s.appVersion = QStringLiteral("1.0.518.559");
    s.downloadPageUrl = QStringLiteral("https://example.test/download");
    return s;
}

QByteArray description(const QString& releasesJson, const QString& info = QStringLiteral("{}"))
{
    return (QStringLiteral("{\"info\":") + info + QStringLiteral(",\"releases\":") + releasesJson + u'}').toUtf8();
}

// A fetcher that answers from a script and counts the requests.
struct FakeIndex {
    QByteArray body;
    bool fail = false;
    int calls = 0;
    std::optional<QUrl> lastUrl;
    std::shared_ptr<bool> hold = std::make_shared<bool>(false);
    IndexFetcher fetcher()
    {
        return [this](QUrl url) -> QCoro::Task<IndexAnswer> {
            ++calls;
            lastUrl = url;
            auto hold = this->hold;
            while (*hold)
                co_await sleepAtLeast(std::chrono::milliseconds(5));
            IndexAnswer a;
            a.ok = !fail;
            a.body = body;
            if (fail) {
                a.failureKind = QStringLiteral("network");
                a.failureMessage = QStringLiteral("refused");
            }
            co_return a;
        };
    }
};

template <class T>
T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// Records every child process and answers with scripted outcomes; a
// "download" writes `payload` into the --dest folder as `fileName`.
struct FakeProcesses {
    struct Call {
        QString program;
        QStringList args;
    };
    QList<Call> calls;
    QList<ProcessOutcome> installOutcomes;  // in order; the last repeats
    QString fileName = QStringLiteral("vantel-1.0.600-py3-none-any.whl");
    QByteArray payload = "wheel bytes";
    ProcessRunner runner()
    {
        return [this](QString program, QStringList args) -> QCoro::Task<ProcessOutcome> {
            calls.append({program, args});
            ProcessOutcome ok;
            ok.started = true;
            ok.exitCode = 0;
            if (args.value(2) == u"download") {
                QFile f(QDir(args.value(args.indexOf(QStringLiteral("--dest")) + 1)).filePath(fileName));
                if (f.open(QIODevice::WriteOnly))
                    f.write(payload);
                co_return ok;
            }
            const int installs = int(std::count_if(calls.begin(), calls.end(),
                                                   [](const Call& c) { return c.args.value(2) == u"install"; }));
            co_return installOutcomes.isEmpty() ? ok : installOutcomes.value(std::min<int>(installs, int(installOutcomes.size())) - 1);
        };
    }
};

DesktopUpdateDependencies deps(IndexFetcher fetcher, std::shared_ptr<UpdateInstaller> installer = {},
                               std::function<bool(QUrl)> openUrl = {}, UpdateMenuChannel* channel = nullptr)
{
    DesktopUpdateDependencies d;
    d.fetcher = std::move(fetcher);
    d.installer = std::move(installer);
    d.openUrl = std::move(openUrl);
    d.channel = channel;
    return d;
}

UpdateInstaller::Options opts(std::function<QString(const QString&)> env, QString file, ProcessRunner runner = {})
{
    UpdateInstaller::Options o;
    o.environment = std::move(env);
    o.contextFile = std::move(file);
    o.run = std::move(runner);
    return o;
}

QString sha(const QByteArray& b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }

}  // namespace

class TestUpdater : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { UpdateChannelConfig::setSettingsForTests(settings()); }
    void cleanup() { UpdateChannelConfig::setSettingsForTests(std::nullopt); }

    void versionsParseAndOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");  // sign of compareTo(a, b)
        QTest::newRow("trailing zero") << "1.0" << "1.0.0" << 0;
        QTest::newRow("rc below release") << "1.2rc1" << "1.2" << -1;
        QTest::newRow("numeric, not text") << "10.0" << "2.0" << 1;
        QTest::newRow("post is a release") << "v1.0.600.post2" << "1.0.600" << 0;
        QTest::newRow("epoch dropped") << "1!2.0" << "2.0" << 0;
        QTest::newRow("dev is pre-release") << "1.0.dev0" << "1.0" << -1;
        QTest::newRow("local is pre-release") << "1.0+local" << "1.0" << -1;
        QTest::newRow("longer wins") << "1.0.518.560" << "1.0.518.559" << 1;
        QTest::newRow("POST any case") << "2.0POST2" << "2.0" << 0;
    }
    void versionsParseAndOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto va = DesktopVersion::tryParse(a);
        const auto vb = DesktopVersion::tryParse(b);
        QVERIFY(va && vb);
        QCOMPARE((va->compareTo(*vb) > 0) - (va->compareTo(*vb) < 0), order);
        QCOMPARE(va->raw(), a);
    }

    void unreadableVersionsAndNewer()
    {
        for (const char* bad : {"", "  ", "v", "release", "1!x"})
            QVERIFY2(!DesktopVersion::tryParse(QString::fromLatin1(bad)), bad);
        QVERIFY(DesktopVersion::isNewer(QStringLiteral("1.0.519"), QStringLiteral("1.0.518.559")));
        QVERIFY(!DesktopVersion::isNewer(QStringLiteral("1.0.519rc1"), QStringLiteral("1.0.518.559")));
        QVERIFY(!DesktopVersion::isNewer(QStringLiteral("junk"), QStringLiteral("1.0")));
        QVERIFY(!DesktopVersion::isNewer(QStringLiteral("1.0"), QStringLiteral("1.0.0")));
    }

    void latestStableRelease_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("latest");  // empty: none
        const char* yanked = "[{\"filename\":\"a.whl\",\"yanked\":true},{\"filename\":\"b.tar.gz\",\"yanked\":true}]";
        QTest::newRow("all files of the newest yanked, rc skipped")
            << description(QStringLiteral("{\"1.0.518.559\":[],\"1.0.519.0rc1\":[],\"1.0.520.0\":%1}").arg(QLatin1String(yanked)))
            << "1.0.518.559";
        QTest::newRow("one file left is not yanked")
            << description(QStringLiteral("{\"1.0\":[],\"1.1\":[{\"yanked\":true},{\"yanked\":false}]}")) << "1.1";
        QTest::newRow("numeric order") << description(QStringLiteral("{\"2.0\":[],\"10.0\":[]}")) << "10.0";
        QTest::newRow("value not a list is kept") << description(QStringLiteral("{\"3.0\":{}}")) << "3.0";
        QTest::newRow("info when no releases") << QByteArray("{\"info\":{\"version\":\"1.0.600\"}}") << "1.0.600";
        QTest::newRow("info when no release is stable")
            << description(QStringLiteral("{\"2.0b1\":[]}"), QStringLiteral("{\"version\":\"1.5\"}")) << "1.5";
        QTest::newRow("pre-release info") << QByteArray("{\"info\":{\"version\":\"2.0rc1\"}}") << "";
        QTest::newRow("nothing") << QByteArray("{\"releases\":[]}") << "";
    }
    void latestStableRelease()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, latest);
        const auto r = resolveLatestStable(json::parse(json));
        QCOMPARE(r ? r->version : QString(), latest);
    }

    void indexAddressIsHttpsOnly()
    {
        QCOMPARE(UpdateChannelConfig::pypiJsonUri()->toString(), QStringLiteral("https://index.example.test/pypi/vantel/json"));
        auto s = settings();
        for (const char* base : {"http://index.example.test", "file:///etc", "https://", "not an address", ""}) {
            s.indexBaseUrl = QString::fromLatin1(base);
            UpdateChannelConfig::setSettingsForTests(s);
            QVERIFY2(!UpdateChannelConfig::pypiJsonUri(), base);
            QVERIFY(!UpdateChannelConfig::canCheckForUpdates());
        }
        s = settings();
        s.packageName = QStringLiteral("../evil");
        UpdateChannelConfig::setSettingsForTests(s);
        QVERIFY(!UpdateChannelConfig::pypiJsonUri());
    }

    // A store build (any letter case) never checks and never tells the menu.
    void storeBuildNeverChecks()
    {
        UpdateChannelConfig::setSettingsForTests(settings(QStringLiteral(" Store ")));
        FakeIndex index;
        UpdateMenuChannel channel;
        QSignalSpy ready(&channel, &UpdateMenuChannel::updaterReadyChanged);
        DesktopUpdateService service(deps(index.fetcher(), {}, {}, &channel));
        QVERIFY(!run(service.initialize()));
        QVERIFY(!run(service.checkForUpdates(false)));
        QCOMPARE(index.calls, 0);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!service.periodicTimer());
        QWidget page;
        QVERIFY(!DesktopUpdateActionOverlay::install(&page));
    }

    void initializeTellsTheMenuAndStartsTimer()
    {
        FakeIndex index;
        index.body = description(QStringLiteral("{\"1.0.600\":[]}"));
        UpdateMenuChannel channel;
        QSignalSpy ready(&channel, &UpdateMenuChannel::updaterReadyChanged);
        DesktopUpdateService service(deps(index.fetcher(), {}, {}, &channel));
        QVERIFY(run(service.initialize()));
        QVERIFY(run(service.initialize()));  // once only
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toBool(), true);
        QVERIFY(service.periodicTimer() && service.periodicTimer()->isActive());
        QCOMPARE(service.periodicTimer()->interval(), 6 * 60 * 60 * 1000);
        QTRY_VERIFY(service.updateAvailable());  // the silent start-up check
        QCOMPARE(service.status().phase, DesktopUpdatePhase::available);
        QCOMPARE(*service.status().version, QStringLiteral("1.0.600"));
        QCOMPARE(index.lastUrl->toString(), QStringLiteral("https://index.example.test/pypi/vantel/json"));
        // The menu's action runs a loud check.
        QVERIFY(channel.hasHandler());
        index.body = description(QStringLiteral("{\"1.0.518.559\":[]}"));
        run(channel.checkForUpdates());
        QCOMPARE(service.status().phase, DesktopUpdatePhase::upToDate);
        QVERIFY(!service.updateAvailable());
    }

    void loudAndSilentChecks()
    {
        FakeIndex index;
        DesktopUpdateService service(deps(index.fetcher()));
        // Up to date: the yanked newer release does not count.
        index.body = description(QStringLiteral("{\"1.0.518.559\":[],\"1.0.519.0rc1\":[],\"1.0.520.0\":[{\"yanked\":true}]}"));
        QVERIFY(!run(service.checkForUpdates(false)));
        QCOMPARE(service.status(), (DesktopUpdateStatus{DesktopUpdatePhase::upToDate, QStringLiteral("1.0.518.559"), {}}));
        // A failed silent check changes nothing; a loud one says so.
        index.fail = true;
        QVERIFY(!run(service.checkForUpdates(true)));
        QCOMPARE(service.status().phase, DesktopUpdatePhase::upToDate);
        QVERIFY(!run(service.checkForUpdates(false)));
        QCOMPARE(service.status(), (DesktopUpdateStatus{DesktopUpdatePhase::failed, {},
                                                         QStringLiteral("Could not check for updates. Check your connection.")}));
        // Found: available; a later failed loud check keeps it.
        index.fail = false;
        index.body = description(QStringLiteral("{\"1.0.600\":[]}"));
        QVERIFY(run(service.checkForUpdates(true)));
        QCOMPARE(service.status().phase, DesktopUpdatePhase::available);
        index.fail = true;
        QVERIFY(run(service.checkForUpdates(false)));
        // No failure over a known update, and the status does not stay "checking".
        QCOMPARE(service.status(), (DesktopUpdateStatus{DesktopUpdatePhase::available, QStringLiteral("1.0.600"), {}}));
        // A silent check during an update leaves the update's phase alone.
        index.fail = false;
        service.setStatus({DesktopUpdatePhase::downloading, QStringLiteral("1.0.600"), {}});
        QVERIFY(run(service.checkForUpdates(true)));
        QCOMPARE(service.status().phase, DesktopUpdatePhase::downloading);
    }

    // A second check while one runs gets the current answer at once.
    void overlappingChecks()
    {
        FakeIndex index;
        index.body = description(QStringLiteral("{\"9.0\":[]}"));
        *index.hold = true;
        DesktopUpdateService service(deps(index.fetcher()));
        auto first = service.checkForUpdates(false);
        QVERIFY(service.checkRunning());
        QVERIFY(!run(service.checkForUpdates(false)));
        QCOMPARE(index.calls, 1);
        *index.hold = false;
        QVERIFY(run(std::move(first)));
        QVERIFY(!service.checkRunning());
    }

    void launchContextSources()
    {
        QTemporaryDir dir;
        const QString python = QStandardPaths::findExecutable(QStringLiteral("sh"));
        QVERIFY(!python.isEmpty());
        const QString file = dir.filePath(QStringLiteral("launch-context.json"));
        QMap<QString, QString> env;
        auto environment = [&env](const QString& n) { return env.value(n); };
        auto write = [&](const QByteArray& body) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(body);
        };
        // A file naming a missing interpreter is ignored for the environment's.
        write("{\"python\":\"/nowhere/python3\",\"launchedViaPip\":true,\"module\":\"pkg.launch\"}");
        env = {{QStringLiteral("VANTEL_PYTHON"), QStringLiteral(" /usr/bin/python3 ")},
               {QStringLiteral("VANTEL_LAUNCHED_VIA_PIP"), QStringLiteral("1")}};
        UpdateInstaller a(opts(environment, file));
        QCOMPARE(*a.pythonExecutable(), QStringLiteral("/usr/bin/python3"));
        QVERIFY(a.launchedViaPip());
        QVERIFY(!a.launcherModule());
        // "true" is not "1".
        env[QStringLiteral("VANTEL_LAUNCHED_VIA_PIP")] = QStringLiteral("true");
        UpdateInstaller b(opts(environment, dir.filePath(QStringLiteral("none.json"))));
        QVERIFY(!b.launchedViaPip());
        // A usable file wins, and is read once.
        write(QStringLiteral("{\"python\":\"%1\",\"launchedViaPip\":true,\"module\":\" pkg.launch \"}").arg(python).toUtf8());
        UpdateInstaller c(opts(environment, file));
        QCOMPARE(*c.pythonExecutable(), python);
        QVERIFY(c.launchedViaPip());
        QCOMPARE(*c.launcherModule(), QStringLiteral("pkg.launch"));
        write("not json");
        QCOMPARE(*c.pythonExecutable(), python);
        // The file's place follows XDG_DATA_HOME, else HOME.
        QCOMPARE(launchContextPath([](const QString& n) { return n == u"XDG_DATA_HOME" ? QStringLiteral("/d") : QStringLiteral("/h"); }),
                 QStringLiteral("/d/Vantel/pypi/launch-context.json"));
        QCOMPARE(launchContextPath([](const QString& n) { return n == u"HOME" ? QStringLiteral("/h") : QString(); }),
                 QStringLiteral("/h/.local/share/Vantel/pypi/launch-context.json"));
        QCOMPARE(launchContextPath([](const QString&) { return QString(); }), QString());
    }

    void pipArgumentsChecksumAndUserRetry()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("sh"));
        FakeProcesses procs;
        ProcessOutcome denied;
        denied.started = true;
        denied.exitCode = 1;
        denied.standardError = QStringLiteral("Collecting vantel\nERROR: Could not install packages due to an OSError: "
                                              "[Errno 13] Permission denied: '/usr/lib/python3/dist-packages'\n\n");
        ProcessOutcome ok;
        ok.started = true;
        ok.exitCode = 0;
        procs.installOutcomes = {denied, ok};
        QMap<QString, QString> env{{QStringLiteral("VANTEL_PYTHON"), python}, {QStringLiteral("VANTEL_LAUNCHED_VIA_PIP"), QStringLiteral("1")}};
        UpdateInstaller installer(opts([&env](const QString& n) { return env.value(n); }, QString(), procs.runner()));
        bool verified = false;
        const QList<ReleaseFile> files{{procs.fileName, sha(procs.payload), false}, {QStringLiteral("vantel-1.0.600.tar.gz"), QStringLiteral("00"), false}};
        const auto r = run(installer.upgradeFromPyPI(QStringLiteral("1.0.600"), files, [&] { verified = true; }));
        QCOMPARE(int(r.outcome), int(PipUpgradeOutcome::success));
        QVERIFY(verified);
        QCOMPARE(procs.calls.size(), 3);
        for (const auto& c : procs.calls)
            QCOMPARE(c.program, python);
        const QStringList fetch = procs.calls[0].args;
        QCOMPARE(fetch.mid(0, 6), (QStringList{"-m", "pip", "download", "--no-deps", "--no-input", "--disable-pip-version-check"}));
        QCOMPARE(fetch.last(), QStringLiteral("vantel==1.0.600"));
        const QStringList install = procs.calls[1].args;
        QCOMPARE(install.mid(0, 6), (QStringList{"-m", "pip", "install", "--upgrade", "--no-input", "--disable-pip-version-check"}));
        QVERIFY(install.last().endsWith(procs.fileName));
        QCOMPARE(procs.calls[2].args, install + QStringList{QStringLiteral("--user")});

        // A file that does not match the index's checksum is never installed.
        FakeProcesses tampered;
        tampered.payload = "something else";
        UpdateInstaller second(opts([&env](const QString& n) { return env.value(n); }, QString(), tampered.runner()));
        const auto bad = run(second.upgradeFromPyPI(QStringLiteral("1.0.600"), files));
        QCOMPARE(int(bad.outcome), int(PipUpgradeOutcome::failed));
        QVERIFY(bad.message->contains(QStringLiteral("checksum")));
        QCOMPARE(tampered.calls.size(), 1);  // the download only

        // A version that is not a plain release, or an interpreter that is not
        // an absolute executable path, runs nothing.
        FakeProcesses none;
        UpdateInstaller third(opts([&env](const QString& n) { return env.value(n); }, QString(), none.runner()));
        QCOMPARE(int(run(third.upgradeFromPyPI(QStringLiteral("1.0 --index-url=x"), files)).outcome), int(PipUpgradeOutcome::failed));
        env[QStringLiteral("VANTEL_PYTHON")] = QStringLiteral("python3");
        UpdateInstaller fourth(opts([&env](const QString& n) { return env.value(n); }, QString(), none.runner()));
        QCOMPARE(int(run(fourth.upgradeFromPyPI(QStringLiteral("1.0.600"), files)).outcome), int(PipUpgradeOutcome::failed));
        QVERIFY(none.calls.isEmpty());
        // Not installed by pip.
        env.clear();
        UpdateInstaller fifth(opts([&env](const QString& n) { return env.value(n); }, QString(), none.runner()));
        const auto notPip = run(fifth.upgradeFromPyPI(QStringLiteral("1.0.600"), files));
        QCOMPARE(int(notPip.outcome), int(PipUpgradeOutcome::notPipManaged));
        QCOMPARE(*notPip.message, QStringLiteral("This build was not installed with pip."));
    }

    void pipFailureTexts()
    {
        QCOMPARE(*UpdateInstaller::lastMeaningfulLine(QStringLiteral("1\n2\n\n3  \n4\n5\n \n6\n7\n")), QStringLiteral("4\n5\n6\n7"));
        QVERIFY(!UpdateInstaller::lastMeaningfulLine(QStringLiteral(" \n\n")));
        QVERIFY(UpdateInstaller::looksLikePermissionError(QStringLiteral("OSError: [Errno 13]")));
        QVERIFY(UpdateInstaller::looksLikePermissionError(QStringLiteral("Access is denied")));
        QVERIFY(!UpdateInstaller::looksLikePermissionError(QStringLiteral("No matching distribution")));
        QVERIFY(!UpdateInstaller::looksLikePermissionError(std::nullopt));
        for (const char* ok : {"vantel_desktop", "pkg.launch", "_a.b2"})
            QVERIFY2(UpdateInstaller::isValidModuleName(QString::fromLatin1(ok)), ok);
        for (const char* bad : {"", "a b", "-c", "a;b", "a..b", "1abc", "os; import x"})
            QVERIFY2(!UpdateInstaller::isValidModuleName(QString::fromLatin1(bad)), bad);
    }

    void relaunchStartsTheLauncherModule()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("sh"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ctx.json"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"python\":\"%1\",\"launchedViaPip\":true,\"module\":\"  \"}").arg(python).toUtf8());
        f.close();
        QStringList started;
        int exits = 0;
        UpdateInstaller::Options o;
        o.environment = [](const QString&) { return QString(); };
        o.contextFile = file;
        o.startDetached = [&started](QString program, QStringList args, QString*) {
            started = QStringList{program} + args;
            return true;
        };
        o.exitProcess = [&exits] { ++exits; };
        auto installer = std::make_shared<UpdateInstaller>(o);
        DesktopUpdateService service(deps({}, installer));
        QVERIFY(run(service.restartToApplyUpdate()));
        QCOMPARE(started, (QStringList{python, "-m", "vantel_desktop"}));
        QTRY_COMPARE(exits, 1);  // 300 ms later
    }

    void startUpdateFlows()
    {
        // Not installed by pip: the download page opens.
        QList<QUrl> opened;
        auto installer = std::make_shared<UpdateInstaller>(opts([](const QString&) { return QString(); }, QString()));
        DesktopUpdateService service(deps({}, installer, [&opened](QUrl u) { opened << u; return true; }));
        service.setStatus({DesktopUpdatePhase::available, QStringLiteral("1.0.600"), {}});
        QSignalSpy spy(&service, &DesktopUpdateService::statusChanged);
        run(service.startUpdate());
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.test/download"))});
        QCOMPARE(spy.first().first().value<DesktopUpdateStatus>().phase, DesktopUpdatePhase::downloading);
        QCOMPARE(service.status().phase, DesktopUpdatePhase::completed);
        QVERIFY(!service.updateRunning());
        // A download page that is not https is never opened.
        auto s = settings();
        s.downloadPageUrl = QStringLiteral("file:///etc/passwd");
        UpdateChannelConfig::setSettingsForTests(s);
        run(service.startUpdate());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(service.status().phase, DesktopUpdatePhase::failed);
        QCOMPARE(*service.status().message, QStringLiteral("Could not open the download page. Visit file:///etc/passwd to update."));
    }

    void pillAndDialogTexts()
    {
        using P = DesktopUpdatePhase;
        QCOMPARE(updateDialogBody({P::available, {}, {}}),
                 QStringLiteral("A new version of Vantel is available. Update now to get the latest features and fixes."));
        QCOMPARE(updateDialogBody({P::available, QStringLiteral("2.0"), {}}),
                 QStringLiteral("A new version of Vantel is available (version 2.0). Update now to get the latest features and fixes."));
        QCOMPARE(updateDialogBody({P::failed, {}, QStringLiteral("Could not check for updates. Check your connection.")}),
                 QStringLiteral("Could not check for updates. Check your connection."));
        for (P p : {P::idle, P::checking, P::upToDate, P::completed})
            QVERIFY(!updatePillShown(p));
        for (P p : {P::available, P::downloading, P::installing, P::restartRequired, P::failed})
            QVERIFY(updatePillShown(p));
        UpdatePill pill;
        pill.setStatus({P::installing, {}, {}});
        QVERIFY(!pill.isEnabled());
        QCOMPARE(pill.text(), QStringLiteral("Installing…"));
        pill.setStatus({P::failed, {}, {}});
        QVERIFY(pill.isEnabled());
        QCOMPARE(pill.toolTip(), QStringLiteral("The last update attempt failed"));

        // The overlay follows the service and sits at the top right.
        QWidget page;
        page.resize(800, 600);
        DesktopUpdateService service(deps({}));
        auto* overlay = DesktopUpdateActionOverlay::install(&page, &service);
        QVERIFY(overlay);
        page.show();
        QVERIFY(overlay->isHidden());
        service.setStatus({P::available, QStringLiteral("2.0"), {}});
        QVERIFY(!overlay->isHidden());
        QTRY_COMPARE(overlay->geometry().right(), 800 - 16 - 1);
        QCOMPARE(overlay->y(), 16);
        service.setStatus({P::completed, {}, {}});
        QVERIFY(overlay->isHidden());
    }
};

QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
