// A paged list of 10,000 rows fed in pages of 20, offscreen: the time per
// appended page at the start and at the end (the goal: within 1.5× of each
// other), the memory per row, and the longest frame while scrolling the whole
// list (the goal: under 16 ms). Run by hand: build with -DVANTEL_BUILD_BENCH=ON.

#include "core/async/latch.h"
#include "core/ui/render/paged_list.h"
#include "core/ui/theme/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>
#include <fstream>
#include <string>

using namespace vantel;

namespace {

struct Book {
    QString id, name, author;
    qint64 copies = 0;
    bool operator==(const Book&) const = default;
};

long residentKb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Answers every page at once (the service is not what is measured).
QCoro::Task<std::vector<Book>> page(int p)
{
    std::vector<Book> rows;
    if (p > 500)
        co_return rows;
    for (int i = 0; i < 20; ++i) {
        const int n = (p - 1) * 20 + i;
        rows.push_back({QString::number(n), QStringLiteral("Book number %1 of the library").arg(n),
                        QStringLiteral("Author %1").arg(n % 97), n % 7});
    }
    co_return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::applyTheme(ui::CustomAppTheme::lightTheme());
    state::Scope scope;
    const state::Family<MasterPaginationPtr<Book>, QString> books([](state::Ref&, const QString&) {
        return std::make_shared<MasterPagination<Book>>([](int p) { return page(p); });
    });
    ui::PagedListOptions options;
    options.searchable = false;
    ui::PagedList<Book> list(scope, [&books](const QString& s) { return books(s); },
                             {{"name", 320, [](const Book& b) { return b.name; }},
                              {"author", 180, [](const Book& b) { return b.author; }},
                              {"copies", 0, [](const Book& b) { return QString::number(b.copies); }}},
                             options);
    list.resize(1000, 700);
    list.show();
    QCoreApplication::processEvents();
    auto& holder = *list.pagination();
    const long before = residentKb();
    std::vector<double> ms;
    QElapsedTimer t;
    while (list.model().rowCount() < 10000) {
        const int rows = list.model().rowCount();
        t.start();
        holder.maybeLoadNextPage();
        // The page is answered at once; wait for the list to show it.
        while (list.model().rowCount() == rows)
            QCoreApplication::processEvents();
        list.view()->viewport()->repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    const long after = residentKb();
    auto avg = [&ms](size_t from, size_t to) {
        double s = 0;
        for (size_t i = from; i < to; ++i)
            s += ms[i];
        return s / double(to - from);
    };
    // The first page arrived with the list; appended pages: rows 20..., 9,980.
    const double start = avg(0, 10), end = avg(ms.size() - 10, ms.size());
    // The first frame also runs what the appends left queued (the loop above
    // never returns to the event loop between pages, as a running program
    // does), so the frames after it are given apart.
    double worst = 0, worstAfterFirst = 0;
    auto* bar = list.view()->verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += list.view()->viewport()->height() / 2) {
        t.start();
        bar->setValue(v);
        list.view()->viewport()->repaint();
        QCoreApplication::processEvents();
        const double frame = t.nsecsElapsed() / 1e6;
        worst = std::max(worst, frame);
        if (v > 0)
            worstAfterFirst = std::max(worstAfterFirst, frame);
    }
    std::printf("rows: %d in %zu appended pages\n", list.model().rowCount(), ms.size());
    std::printf("time per appended page: %.3f ms at the start (rows 20-220), %.3f ms at the end (rows 9,800-10,000), ratio %.2f\n",
                start, end, end / start);
    std::printf("memory per row: %.0f bytes (resident growth %ld kB)\n", (after - before) * 1024.0 / 9980.0, after - before);
    std::printf("longest frame while scrolling the whole list: %.2f ms (after the first frame: %.2f ms)\n", worst,
                worstAfterFirst);
    return 0;
}
