// Decryption of a large encrypted answer: the worker path of
// decryptEncryptedResponseData against `openssl enc -d` plus a Boost.JSON
// parse of the same payload, and the longest stall of the calling thread's
// event loop while the worker runs.
//
// Run: bench_decrypt [megabytes of plain JSON, default 8]

#include "bench_data.h"
#include "core/json/json.h"
#include "core/net/answer_cipher.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bj = boost::json;
using vantel::decryptAnswerText;
using vantel::decryptEncryptedResponseData;

namespace {

constexpr int kRuns = 7;
const char* const kOpenssl = "/usr/bin/openssl";
// Handed to openssl through the environment so that it stays off the
// process list; a bench-only value.
const char* const kPassEnv = "VANTEL_BENCH_PASS";
const QString kPassphrase = QStringLiteral("vantel-bench-passphrase");

QByteArray makeAnswer(qsizetype targetBytes) { return vantel::bench::makeStudentAnswer(targetBytes); }

QByteArray runOpenssl(const QStringList& args, const QByteArray& input)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kPassEnv, kPassphrase);
    proc.setProcessEnvironment(env);
    proc.start(kOpenssl, args);
    if (!proc.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", kOpenssl);
        std::exit(1);
    }
    proc.write(input);
    proc.closeWriteChannel();
    proc.waitForFinished(-1);
    if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        std::fprintf(stderr, "openssl failed: %s\n", proc.readAllStandardError().constData());
        std::exit(1);
    }
    return proc.readAllStandardOutput();
}

const QStringList kEncArgs{"enc", "-aes-256-cbc", "-md", "md5", "-base64", "-A",
                           "-pass", QStringLiteral("env:") + kPassEnv};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Runs `work` while a 1 ms timer on this thread records the largest gap
// between its ticks, i.e. the longest time the event loop was blocked.
// Returns that gap; `elapsedMs` receives the duration of `work`.
template <typename Work>
double probeStall(Work&& work, double& elapsedMs)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 worstGap = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worstGap = std::max(worstGap, now - lastTick);
        lastTick = now;
    });
    probe.start();
    clock.start();
    work();
    const qint64 end = clock.nsecsElapsed();
    worstGap = std::max(worstGap, end - lastTick);
    elapsedMs = double(end) / 1e6;
    return double(worstGap) / 1e6;
}

// The same probe over an idle event loop: the noise floor of the machine.
double idleStall(int ms)
{
    double elapsed = 0;
    return probeStall(
        [ms] {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        },
        elapsed);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 8.0;

    const QByteArray plain = makeAnswer(qsizetype(megabytes * 1024 * 1024));
    const bj::value reference = vantel::json::parse(plain);
    const QByteArray payload = runOpenssl(QStringList(kEncArgs) << "-salt", plain);
    std::printf("plain JSON %.2f MB, payload %.2f MB of base64, %d runs each\n",
                double(plain.size()) / 1048576.0, double(payload.size()) / 1048576.0, kRuns);

    const bj::value member = bj::string(payload.constData(), size_t(payload.size()));
    std::vector<double> worker, workerStall, idle, inlineRun, cli, cliProcess, cliParse;
    for (int run = 0; run < kRuns; ++run) {
        // Coroutine path (worker thread), with the event-loop probe.
        double elapsed = 0;
        bj::value copy = member;  // copied outside the measured window
        bj::value viaWorker;
        const double stall = probeStall(
            [&] {
                viaWorker = QCoro::waitFor(
                    decryptEncryptedResponseData(std::move(copy), kPassphrase));
            },
            elapsed);
        if (viaWorker != reference) {
            std::fprintf(stderr, "worker result differs from the plain answer\n");
            return 1;
        }
        worker.push_back(elapsed);
        workerStall.push_back(stall);
        idle.push_back(idleStall(int(elapsed)));

        // Same work inline, for reference: this is what the event loop would
        // be blocked for without the worker.
        QElapsedTimer t;
        t.start();
        const bj::value direct = decryptAnswerText(payload, kPassphrase);
        inlineRun.push_back(msSince(t));

        // The command line tool, then the same parser.
        t.restart();
        const QByteArray decrypted = runOpenssl(QStringList(kEncArgs) << "-d", payload);
        cliProcess.push_back(msSince(t));
        QElapsedTimer p;
        p.start();
        const bj::value parsed = vantel::json::parse(decrypted);
        cliParse.push_back(msSince(p));
        cli.push_back(msSince(t));
        if (parsed != reference || direct != reference) {
            std::fprintf(stderr, "results differ\n");
            return 1;
        }
    }

    const double w = median(worker);
    const double c = median(cli);
    std::printf("decryptEncryptedResponseData (worker)   median %8.1f ms\n", w);
    std::printf("decryptAnswerText inline (reference)    median %8.1f ms\n", median(inlineRun));
    std::printf("openssl enc -d + Boost.JSON parse       median %8.1f ms  (openssl %.1f ms, parse %.1f ms)\n",
                c, median(cliProcess), median(cliParse));
    std::printf("ratio worker path / openssl path        %8.2f\n", w / c);
    std::printf("longest event-loop stall, worker path   median %8.2f ms, max %.2f ms (1 ms probe)\n",
                median(workerStall), *std::max_element(workerStall.begin(), workerStall.end()));
    std::printf("same probe over an idle event loop      median %8.2f ms, max %.2f ms\n",
                median(idle), *std::max_element(idle.begin(), idle.end()));
    return 0;
}
