// vantel-pending-pages: the page classes that routes name and no module has
// built yet (shown as placeholders), grouped by module, for every role.
//   vantel-pending-pages [--check]   (--check: exit 1 when tables and pages disagree)

#include "support/routes/page_check.h"

#include "core/routing/page_registry.h"

#include <QApplication>
#include <QSet>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace vantel;
    const auto check = test::checkPages(test::allProgramRoutes(), PageRegistry::registered(),
                                        test::readPendingLists(QStringLiteral(VANTEL_SOURCE_DIR "/src/routes/pending")));
    int total = 0;
    QSet<QString> distinct;
    for (const auto& [module, classes] : check.placeholders) {
        if (classes.isEmpty())
            continue;
        std::printf("%s (%lld)\n", qPrintable(module.isEmpty() ? QStringLiteral("(no module)") : module),
                    static_cast<long long>(classes.size()));
        for (const QString& c : classes) {
            std::printf("  %s\n", qPrintable(c));
            distinct.insert(c);
        }
        total += int(classes.size());
    }
    // A class named by several modules is listed under each of them.
    std::printf("%lld page classes on placeholders (%d entries by module); %lld registered\n",
                static_cast<long long>(distinct.size()), total, static_cast<long long>(PageRegistry::registered().size()));
    if (!check.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(check.report()));
        return QCoreApplication::arguments().contains(QStringLiteral("--check")) ? 1 : 0;
    }
    return 0;
}
