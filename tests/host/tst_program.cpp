#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program, started as a user would start it (offscreen, in a
// throwaway profile).
class TestProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Quitting (here by signal, which triggers the menu's Quit) ends with
    // status 0: the databases close before Qt's own registry is gone.
    void quitsCleanly()
    {
        QTemporaryDir profile;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VANTEL_DATA_DIR"), profile.path());
        env.insert(QStringLiteral("VANTEL_MEMORY_SECRETS"), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VANTEL_PROGRAM), {});
        QVERIFY(program.waitForStarted());

        // Start-up has opened the record databases.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(profile.filePath(QStringLiteral("autofill_history.db"))), 30000);
        QTest::qWait(300);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
