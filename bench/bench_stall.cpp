// The longest stall of the UI event loop while a large answer travels each
// read path of the client: get(), readOne, readPage, and an encrypted answer
// read by readPage and by get(). The stand-in service runs on its own thread,
// so only the client's work lands on the measured loop.
//
// Run: bench_stall [megabytes of JSON, default 30] [runs, default 5]

#include "bench_data.h"
#include "core/json/json.h"
#include "core/net/http_client.h"
#include "core/net/service_helpers.h"
#include "core/state/scope.h"
#include "core/net/api_clients.h"
#include "core/env/app_env.h"
#include "support/profile/test_profile.h"
#include "support/standin/standin_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <vector>

namespace bj = boost::json;
using namespace vantel;

namespace {

struct Guardian {
    VANTEL_RECORD(Guardian, (QString, name, "name")(QString, relation, "relation")(bj::value, verified, "verified"));
};
struct Row {
    VANTEL_RECORD(Row,
        (qint64, id, "id")
        (QString, name, "name")
        (qint64, roll, "roll")
        (qint64, phone, "phone")
        (double, fee, "fee")
        (bool, paid, "paid")
        (QString, address, "address")
        (std::vector<qint64>, marks, "marks")
        (Guardian, guardian, "guardian"));
};
struct Table {
    VANTEL_RECORD(Table, (bool, status, "status")(QString, message, "message")(std::vector<Row>, data, "data"));
};

QByteArray makeAnswer(qsizetype targetBytes) { return vantel::bench::makeStudentAnswer(targetBytes); }

// The salted layout of `openssl enc -aes-256-cbc -md md5`, base64.
QByteArray encrypt(const QByteArray& plain, const QString& passphrase)
{
    unsigned char salt[8];
    RAND_bytes(salt, 8);
    unsigned char key[32], iv[16];
    const QByteArray pass = passphrase.toLatin1();
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt, reinterpret_cast<const unsigned char*>(pass.constData()),
                   int(pass.size()), 1, key, iv);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    QByteArray out(plain.size() + 32, Qt::Uninitialized);
    int n = 0, tail = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(n + tail);
    return (QByteArray("Salted__") + QByteArray(reinterpret_cast<const char*>(salt), 8) + out).toBase64();
}

// Runs `work` while a 1 ms precise timer records the largest gap between its
// ticks: the longest time the event loop was blocked.
template <typename Work>
double probeStall(Work&& work)
{
    QElapsedTimer clock;
    qint64 lastTick = 0, worst = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - lastTick);
        lastTick = now;
    });
    probe.start();
    clock.start();
    work();
    worst = std::max(worst, clock.nsecsElapsed() - lastTick);
    return double(worst) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 30.0;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    test::TestProfile profile;

    const QByteArray plain = makeAnswer(qsizetype(megabytes * 1024 * 1024));
    const QString passphrase = QStringLiteral("bench-passphrase");
    const QByteArray encrypted = json::toBytes(bj::object{{"encrypt", bj::string(encrypt(plain, passphrase).toStdString())}});

    QThread serverThread;
    serverThread.start();
    auto* service = new test::StandInService;
    service->moveToThread(&serverThread);
    quint16 port = 0;
    QMetaObject::invokeMethod(service, [&] {
        service->listen();
        port = service->port();
        test::Reply answer;
        answer.body = plain;
        service->on("GET", QStringLiteral("api/v1/plain"), answer);
        test::Reply secret;
        secret.body = encrypted;
        service->on("GET", QStringLiteral("api/v1/secret"), secret);
    }, Qt::BlockingQueuedConnection);

    AppEnv env = AppEnv::instance();
    env.baseUrl = QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(port);
    env.decrpt = passphrase;
    AppEnv::setInstance(env);
    state::Scope scope;
    const ClientPtr client = scope.read(apiClientProvider);

    std::printf("plain answer %.1f MB, encrypted answer %.1f MB, %d runs per path\n",
                double(plain.size()) / 1048576.0, double(encrypted.size()) / 1048576.0, runs);
    // Each path keeps its result in `held`, dropped after the measured window:
    // what the caller later does with the answer is not the read path's time.
    std::any held;
    auto keep = [&](auto value, size_t rows) {
        held = std::make_shared<decltype(value)>(std::move(value));
        return rows;
    };
    struct Path {
        const char* name;
        std::function<size_t()> run;
    };
    const std::vector<Path> paths{
        {"get() plain", [&] {
             HttpResponse r = QCoro::waitFor(client->get(QStringLiteral("plain")));
             const size_t n = r.body.at("data").as_array().size();
             return keep(std::move(r), n);
         }},
        {"readOne plain", [&] {
             auto r = QCoro::waitFor(readOne<Table>(client, QStringLiteral("plain"), {}, ""));
             const size_t n = r->data.size();
             return keep(std::move(r), n);
         }},
        {"readPage plain", [&] {
             auto r = QCoro::waitFor(readPage<Row>(client, QStringLiteral("plain"), {}, "data"));
             const size_t n = r.size();
             return keep(std::move(r), n);
         }},
        {"get() encrypted", [&] {
             HttpResponse r = QCoro::waitFor(client->get(QStringLiteral("secret")));
             const size_t n = r.body.at("data").as_array().size();
             return keep(std::move(r), n);
         }},
        {"readPage encrypted", [&] {
             auto r = QCoro::waitFor(readPage<Row>(client, QStringLiteral("secret"), {}, "data"));
             const size_t n = r.size();
             return keep(std::move(r), n);
         }},
    };
    const QByteArray only = qgetenv("BENCH_STALL_PATH");  // run one path only, e.g. for a profiler
    for (const Path& path : paths) {
        if (!only.isEmpty() && only != path.name)
            continue;
        std::vector<double> stalls, totals, drops;
        size_t rows = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            stalls.push_back(probeStall([&] { rows = path.run(); }));
            totals.push_back(double(t.nsecsElapsed()) / 1e6);
            QElapsedTimer drop;
            drop.start();
            held.reset();
            drops.push_back(double(drop.nsecsElapsed()) / 1e6);
        }
        std::printf("%-20s rows %zu  total median %7.1f ms  longest stall median %6.2f ms, max %6.2f ms"
                    "  (dropping the result later: %.1f ms)\n",
                    path.name, rows, median(totals), median(stalls), *std::max_element(stalls.begin(), stalls.end()),
                    median(drops));
    }
    std::vector<double> idle;
    for (int i = 0; i < runs; ++i)
        idle.push_back(probeStall([] {
            QEventLoop loop;
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
            loop.exec();
        }));
    std::printf("%-20s longest stall median %6.2f ms, max %6.2f ms\n", "idle loop (300 ms)", median(idle),
                *std::max_element(idle.begin(), idle.end()));

    QMetaObject::invokeMethod(service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
