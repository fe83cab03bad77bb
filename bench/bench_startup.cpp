// Time from process start to the first painted sign-in window, and peak RSS.
// `bench_startup` starts the program as the real one does (stores, gate,
// router) in a throwaway profile; `bench_startup --bare` paints a plain Qt
// window built in the same tree: the floor.
// Usage: farm-bench 'bench_startup' --vs 'bench_startup --bare'
#include "core/app/bootstrap.h"
#include "core/app/role_modules.h"
#include "core/async/latch.h"
#include "core/storage/app_paths.h"
#include "core/storage/secret_store.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Milliseconds since the process started, from the kernel's start time.
double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    const auto close = s.rfind(')');
    std::istringstream in(s.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && in >> field; ++i)
        if (i == 22)
            start = std::stoull(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - start * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const char* objectPrefix) : m_prefix(objectPrefix) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done && o->objectName().startsWith(QLatin1String(m_prefix))) {
            m_done = true;
            const double ms = sinceProcessStart();
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            std::printf("first paint %.1f ms, peak RSS %.1f MiB\n", ms, ru.ru_maxrss / 1024.0);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    const char* m_prefix;
    bool m_done = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::string(argv[1]) == "--bare";
    QApplication app(argc, argv);
    QTemporaryDir profile;
    vantel::AppPaths::setDataDir(profile.path());
    vantel::SecretStore::setInstance(std::make_shared<vantel::MemorySecretStore>());

    FirstPaint probe(bare ? "bare" : "placeholder:LoginPage");
    app.installEventFilter(&probe);
    QMainWindow window;
    window.resize(1300, 900);
    if (bare) {
        auto* label = new QLabel(QStringLiteral("Sign in"));
        label->setObjectName(QStringLiteral("bare"));
        window.setCentralWidget(label);
    } else {
        auto* host = new QWidget;
        window.setCentralWidget(host);
        vantel::detach(vantel::startApplication(host), "start-up");
    }
    window.show();
    return app.exec();
}
