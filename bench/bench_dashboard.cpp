// The designation catalogue and grid with 500 rows, offscreen.
//
//   1. The catalogue: a designation record whose sources give 500 rows into
//      menu rows (it runs on every build of its callers; goal under 1 ms per
//      100 rows).
//   2. The grid: building the 500 cards.
//   3. A resize of the grid (re-placing every card; goal under 16 ms, one
//      frame).
//   4. Hover: the pointer entering and leaving every card once, with the
//      events processed.
//
// Times are the median and the slowest of the runs. Usage: bench_dashboard [runs]

#include "member/shell/choice_designations.h"
#include "member/shell/designation_grid.h"

#include <QApplication>
#include <QEnterEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantel;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %8.3f ms   slowest %8.3f ms\n", what, times[times.size() / 2], times.back());
}

// 100 elements in each of five sources: 500 rows.
StaffDesination record()
{
    std::string json = "{";
    auto list = [&json](const char* key, const char* element) {
        json += std::string("\"") + key + "\":[";
        for (int i = 0; i < 100; ++i)
            json += (i ? "," : "") + std::string("{\"_id\":\"id") + std::to_string(i) + "\"" + element + "}";
        json += "],";
    };
    list("staffDepartment", ",\"dName\":\"Science\",\"dTitle\":\"Head\",\"department_status\":\"Normal\"");
    list("staffSubject", ",\"subjectName\":\"Physics\",\"subject_category\":\"Practical\",\"sem_type\":\"ODD_SEM\","
                         "\"selected_batch_query\":{\"batchName\":\"B2\"},\"class\":{\"_id\":\"c\",\"classTitle\":\"FY\","
                         "\"batch\":{\"_id\":\"b\",\"batchName\":\"2024\"},\"normal_settings\":{\"active\":\"Yes\",\"odd_tab_name\":\"Term 1\"}}");
    list("financeModeratorDepartment", ",\"finance\":\"F\",\"access_role\":\"DAYBOOK_AUTHORITY\"");
    list("libraryModeratorDepartment", ",\"library\":\"L\",\"access_role\":\"ALL_BOOKS\"");
    list("guide_manager", ",\"access_role\":\"PROJECT_ADMIN\",\"department_guide_manager\":{\"_id\":\"D\",\"dName\":\"Physics\"}");
    json.back() = '}';
    return fromJson<StaffDesination>(boost::json::parse(json));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const StaffDesination designation = record();

    std::vector<double> catalogue, build, resize, hover;
    size_t rows = 0;
    for (int r = 0; r < runs; ++r) {
        auto t = Clock::now();
        const auto list = ChoiceDesignations::getStaffDesignationList(designation, false);
        catalogue.push_back(msSince(t) / (double(list.size()) / 100.0));
        rows = list.size();

        QWidget window;
        window.resize(1300, 900);
        t = Clock::now();
        auto* grid = new StudentStaffDesignationGrid(list, true, &window);
        grid->resize(1200, grid->heightForWidth(1200));
        window.show();
        QCoreApplication::processEvents();
        build.push_back(msSince(t));

        t = Clock::now();
        grid->resize(900, grid->heightForWidth(900));
        QCoreApplication::processEvents();
        resize.push_back(msSince(t));

        t = Clock::now();
        for (DesignationItemCard* card : grid->cells()) {
            auto* frame = card->findChild<DesignationCardHover*>();
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(frame, &enter);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(frame, &leave);
        }
        QCoreApplication::processEvents();
        hover.push_back(msSince(t));
    }
    std::printf("%zu rows, %d runs\n", rows, runs);
    report("catalogue, per 100 rows", catalogue);
    report("grid build (500 cards, shown)", build);
    report("grid resize", resize);
    report("hover over every card", hover);
    return 0;
}
