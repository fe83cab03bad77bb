// A 300-field application form served by the stand-in service and loaded
// through the application form's state holder, offscreen: the time to build
// each step's widgets, and per keystroke in a text field the time from the
// key event to updated widgets, split into the holder's operation with its
// answer resets, the visibility rules (the step list), and the widget update.
// Reports medians and 90th percentiles, and checks that no widget of the typed
// section is built again (the goal: a keystroke under 16 ms at the median).
// Run by hand: build with -DVANTEL_BUILD_BENCH=ON (a Release build).

#include "forms/form_test_support.h"
#include "support/net/net_fixture.h"

#include "core/layout/screen.h"
#include "core/storage/record_database.h"
#include "core/ui/theme/theme.h"
#include "forms/frame/form_frame.h"
#include "forms/render/section_renderer.h"
#include "forms/rules/dependency_rules.h"
#include "forms/state/form_families.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

constexpr int kNormalSections = 8;
constexpr int kFieldsPerSection = 34;  // 8 × 34 + 8 row fields + 20 subject fields = 300

bj::object field(const std::string& id, const char* kind, const std::string& name)
{
    return {{"_id", id},
            {"form_checklist_name", name},
            {"form_checklist_lable", name},
            {"form_checklist_key", id},
            {"form_checklist_placeholder", "Enter " + name},
            {"form_checklist_typo", kind},
            {"form_checklist_visibility", true},
            {"form_checklist_required", true},
            {"mainValue", ""}};
}

// Section s: 34 fields of six kinds, two or three of them controlling two
// fields each; the controllers answer "Yes", so their fields show.
bj::object normalSection(int s, int& controllers)
{
    bj::array fields;
    const std::string sid = "s" + std::to_string(s);
    const int count = s < 4 ? 3 : 2;
    std::vector<std::string> dependants;
    for (int c = 0; c < count; ++c, ++controllers) {
        const std::string cid = sid + "_c" + std::to_string(c);
        bj::object ctl = field(cid, "SELECT", "Controller " + std::to_string(controllers + 1));
        ctl["form_checklist_typo_option_pl"] = bj::array{"Yes", "No"};
        ctl["input_control_type"] = "DEPENDENT";
        const std::string d1 = cid + "_d1", d2 = cid + "_d2";
        ctl["control_based_list"] = bj::array{bj::string(d1), bj::string(d2)};
        ctl["mainValue"] = "Yes";
        fields.push_back(ctl);
        for (const std::string& d : {d1, d2}) {
            bj::object dep = field(d, "TEXT", "Dependent " + d);
            dep["parent_dependent"] = cid;
            dep["dependent_value"] = bj::array{"Yes"};
            fields.push_back(dep);
        }
    }
    const char* kinds[] = {"TEXT", "TEXT", "TEXT", "NUMBER", "TEXT", "CALENDAR", "TEXTAREA", "SELECT", "RADIO", "TEXT"};
    for (int i = 0; int(fields.size()) < kFieldsPerSection; ++i) {
        const char* kind = kinds[i % std::size(kinds)];
        bj::object f = field(sid + "_f" + std::to_string(i), kind, "Field " + std::to_string(s) + "." + std::to_string(i));
        if (std::string_view(kind) == "SELECT" || std::string_view(kind) == "RADIO")
            f["form_checklist_typo_option_pl"] = bj::array{"One", "Two", "Three"};
        if (std::string_view(kind) == "NUMBER")
            f["text_charactor_limit"] = "10";
        fields.push_back(f);
    }
    return {{"_id", sid},
            {"section_name", "Section " + std::to_string(s + 1)},
            {"section_key", "section_" + std::to_string(s)},
            {"section_visibilty", true},
            {"form_checklist", fields}};
}

bj::object repeatedSection()
{
    bj::array fields, rows;
    for (int i = 0; i < 8; ++i)
        fields.push_back(field("r_f" + std::to_string(i), i % 3 == 2 ? "NUMBER" : "TEXT", "Row field " + std::to_string(i)));
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 8; ++i)
            rows.push_back(bj::object{{"item_list", bj::array{bj::object{{"sr_no", r * 8 + i + 1},
                                                                         {"key", "r_f" + std::to_string(i)},
                                                                         {"value", ""}}}}});
    return {{"_id", "s_rows"},
            {"section_name", "Previous Schools"},
            {"section_key", "previous_schools"},
            {"section_control_type", "ADD_BUTTON"},
            {"form_checklist", fields},
            {"list", bj::array{bj::object{{"section_key", "previous_schools"}, {"list", rows}}}}};
}

// Five subject groups of four subject fields, from the stand-in's own form.
bj::object subjectSection()
{
    const bj::value form = formFixture(u"application_form.json"_s);
    for (const bj::value& s : form.at("app_form").as_array()) {
        const bj::object& section = s.as_object();
        const bj::value* nested = section.if_contains("nested_section");
        if (!nested || !nested->is_array() || nested->as_array().empty())
            continue;
        bj::object out = section;
        bj::array groups;
        const bj::object group = section.at("nested_section").as_array().at(0).as_object();
        for (int g = 0; g < 5; ++g) {
            bj::object copy = group;
            copy["_id"] = "g" + std::to_string(g);
            copy["isSelected"] = g == 0;
            groups.push_back(copy);
        }
        out["nested_section"] = groups;
        return out;
    }
    qFatal("the stand-in's application form has no subject section");
}

bj::value benchForm()
{
    bj::array sections;
    int controllers = 0;
    for (int s = 0; s < kNormalSections; ++s)
        sections.push_back(normalSection(s, controllers));
    sections.push_back(repeatedSection());
    sections.push_back(subjectSection());
    if (controllers != 20)
        qFatal("expected 20 controlling fields, made %d", controllers);
    return bj::object{{"app_form", sections}};
}

// The steps as the application page works them out: the visible plain
// sections, then the subject sections.
FormSections stepsOf(const FormSections& sections)
{
    const QList<FormChecklist> all = allFieldsOf(sections);
    FormSections plain, subjects;
    for (const FormSection& s : sections) {
        if (!s.nestedSection.isEmpty())
            subjects << s;
        else if (!s.formChecklist.isEmpty() && isSectionVisible(s, all))
            plain << s;
    }
    return plain + subjects;
}

struct Stats {
    double median = 0, p90 = 0, max = 0;
};

Stats stats(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, size_t(v.size() * 0.9))], v.back()};
}

void print(const char* what, const Stats& s)
{
    std::printf("  %-34s median %7.3f ms   p90 %7.3f ms   max %7.3f ms\n", what, s.median, s.p90, s.max);
}

double ms(qint64 ns) { return double(ns) / 1e6; }

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int result = 0;
    {
        NetFixture f;
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
        ScreenAdapter::update(QSizeF(1366, 900), designSizeFor(1366, QSizeF(1300, 900)));
        f.service.on("GET", u"api/v3/form/dynamic/form/details/query"_s, Reply::json(200, benchForm()));

        QObject owner;
        const auto family = getDynamicStudentApplicationFormProvider;
        const ApplicationFormKey key{u"i1"_s, u"ad1"_s, u"ap1"_s, std::nullopt};
        std::shared_ptr<GetDynamicStudentApplicationForm> holder = f.scope->watch(family(key), &owner);
        QElapsedTimer load;
        load.start();
        if (!QTest::qWaitFor([&] { return !(holder = f.scope->read(family(key)))->state().isLoading(); }, 20000)
            || !holder->state().data) {
            std::fprintf(stderr, "the form did not load\n");
            return 1;
        }
        const double loadMs = ms(load.nsecsElapsed());
        FormSections form = *holder->state().data;
        int fieldCount = 0;
        for (const FormSection& s : form) {
            fieldCount += int(s.formChecklist.size());
            for (const NestedSection& n : s.nestedSection)
                fieldCount += int(n.nestedFormChecklist.size());
        }
        const FormSections steps = stepsOf(form);
        std::printf("Form: %d sections, %d fields, %d steps; loaded from the stand-in in %.1f ms\n",
                    int(form.size()), fieldCount, int(steps.size()), loadMs);

        FormRenderEnv env;
        // The holder the page watches (as the page's own watch handle would give).
        env.holder = [&holder] { return static_cast<FormStateHolder*>(holder.get()); };
        SectionRenderInputs inputs;
        inputs.windowWidth = 1366;

        // Each step's widgets: the section renderer in its card, shown and laid out.
        QWidget window;
        window.resize(1366, 900);
        auto* column = new QVBoxLayout(&window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        std::vector<double> builds, totals;
        for (int round = 0; round < 5; ++round) {
            double total = 0;
            for (const FormSection& step : steps) {
                QElapsedTimer t;
                t.start();
                auto* card = new ModernFormCard(new AddFormSectionWidget(env, step, form, inputs));
                column->addWidget(card);
                column->activate();
                QCoreApplication::sendPostedEvents();
                const double took = ms(t.nsecsElapsed());
                builds.push_back(took);
                total += took;
                delete card;
            }
            totals.push_back(total);
        }

        // Typing into the first step: the page's path from a publish to the
        // widgets, timed in parts.
        auto* section = new AddFormSectionWidget(env, steps[0], form, inputs);
        column->addWidget(new ModernFormCard(section));
        column->activate();
        QCoreApplication::processEvents();
        const int buildsBefore = section->buildCount();
        const QList<FormTextField*> typed = [section] {
            QList<FormTextField*> out;
            for (auto* r : section->findChildren<FormTextField*>())
                if (qobject_cast<QLineEdit*>(r->input()) && out.size() < 12)
                    out << r;
            return out;
        }();
        QList<QWidget*> widgetsBefore = section->findChildren<QWidget*>();

        QElapsedTimer clock;
        qint64 keyStart = 0, published = 0, rulesDone = 0, updated = 0;
        holder->addListener([&] {
            published = clock.nsecsElapsed();
            const FormSections now = holder->state().data.value_or(FormSections{});
            const FormSections nowSteps = stepsOf(now);
            rulesDone = clock.nsecsElapsed();
            for (const FormSection& s : nowSteps)
                if (s.id == section->section().id)
                    section->setState(s, now);
            updated = clock.nsecsElapsed();
        });
        clock.start();
        std::vector<double> holderOp, rules, widgets, keystroke;
        const QString text = u"Asha Patil"_s;
        for (FormTextField* field : typed) {
            auto* line = qobject_cast<QLineEdit*>(field->input());
            line->setFocus();
            for (QChar ch : text) {
                published = rulesDone = updated = 0;
                keyStart = clock.nsecsElapsed();
                QTest::keyClick(line, ch.toLatin1());
                QCoreApplication::sendPostedEvents();
                const qint64 end = clock.nsecsElapsed();
                if (!published)
                    continue;  // the key changed nothing (refused by the input)
                holderOp.push_back(ms(published - keyStart));
                rules.push_back(ms(rulesDone - published));
                widgets.push_back(ms(end - rulesDone));
                keystroke.push_back(ms(end - keyStart));
            }
        }
        QCoreApplication::processEvents();
        const QList<QWidget*> widgetsAfter = section->findChildren<QWidget*>();
        bool recreated = section->buildCount() != buildsBefore;
        for (QWidget* w : widgetsAfter)
            recreated |= !widgetsBefore.contains(w);

        std::printf("Step widgets (%d steps, 5 rounds):\n", int(steps.size()));
        print("one step", stats(builds));
        print("all steps", stats(totals));
        std::printf("Keystrokes (%d, in %d text fields of the first step):\n", int(keystroke.size()), int(typed.size()));
        print("holder operation and reset", stats(holderOp));
        print("visibility rules (step list)", stats(rules));
        print("widget update", stats(widgets));
        print("key event to updated widgets", stats(keystroke));
        std::printf("Widgets of the typed section built again: %s\n", recreated ? "YES" : "none");
        std::printf("Goal (median under 16 ms): %s\n", stats(keystroke).median < 16 ? "met" : "MISSED");
        if (recreated || keystroke.empty())
            result = 1;
    }
    DatabaseConfig::resetForTests();
    return result;
}
