// The dependency rules: the links copied onto the raw application form, and
// the stand-in application form through all five rules side by side, so the
// places where they disagree on purpose are seen together.

#include "forms/form_test_support.h"

#include "forms/rules/dependency_rules.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value parsed(const QByteArray& text) { return json::parse(text.toStdString()); }

// The application form's raw sections and the sections read from them.
struct Fixture {
    bj::array raw;       // as the service sent them
    bj::array injected;  // after the links were filled in
    FormSections form;   // read, with the answers the scenario sets
};

FormSections withAnswer(FormSections form, const QString& fieldId, const QString& answer)
{
    for (FormSection& section : form)
        for (FormChecklist& field : section.formChecklist)
            if (field.id == fieldId)
                field.mainValue = answer;
    return form;
}

Fixture fixture()
{
    Fixture f;
    f.raw = formFixture(u"application_form.json"_s).at("app_form").as_array();
    f.injected = f.raw;
    injectDependencyLinks(f.injected);
    // Category General (not OBC or SC) and a hostel stay.
    f.form = withAnswer(withAnswer(readSections(f.injected), u"f_category"_s, u"General"_s), u"f_stay"_s,
                        u"Hostel"_s);
    return f;
}

const bj::object* rawTarget(const bj::array& sections, const QString& id)
{
    for (const bj::value& s : sections) {
        if (json::stringOf(s, "_id") == id)
            return &s.as_object();
        if (const bj::value* fields = s.as_object().if_contains("form_checklist"))
            for (const bj::value& f : fields->as_array())
                if (json::stringOf(f, "_id") == id)
                    return &f.as_object();
    }
    return nullptr;
}

bool isSection(const FormSections& form, const QString& id)
{
    for (const FormSection& s : form)
        if (s.id == id)
            return true;
    return false;
}

QString shown(bool visible) { return visible ? u"shown"_s : u"hidden"_s; }

// What `rule` makes of `target` in the scenario.
QString outcome(const Fixture& f, const QString& rule, const QString& target)
{
    const QList<FormChecklist> all = allFieldsOf(f.form);
    if (rule == u"inject") {
        const bj::object* t = rawTarget(f.injected, target);
        const bj::value* parent = t->if_contains("parent_dependent");
        const bj::value* values = t->if_contains("dependent_value");
        return (parent && !parent->is_null() ? json::textForm(*parent) : QString()) + u" "_s
            + (values ? json::textForm(*values) : QString());
    }
    if (rule == u"dispatch")
        return shown(!isFieldHiddenInDispatch(fieldById(f.form, target), all));
    if (rule == u"application") {
        if (isSection(f.form, target))
            return shown(isSectionVisible(sectionById(f.form, target), all));
        return shown(!isFieldHiddenByDependency(fieldById(f.form, target), all));
    }
    if (rule == u"parent")
        return shown(isSectionShownByParent(sectionById(f.form, target), all));

    // "reset f=v" or "same f=v": answer v given to field f.
    const QString change = rule.section(u' ', 1);
    const QString fieldId = change.section(u'=', 0, 0);
    const QString answer = change.section(u'=', 1);
    const FormSections before = withAnswer(f.form, fieldId, answer);
    FormSections after;
    if (rule.startsWith(u"reset")) {
        after = resetDependentValues(before, fieldId, answer);
    } else {
        after = before;
        for (FormSection& section : after)
            for (const FormChecklist& field : section.formChecklist)
                if (field.id == fieldId) {
                    section.formChecklist = clearSameSectionDependants(section.formChecklist, fieldId, answer);
                    break;
                }
    }
    const QString was = fieldById(before, target).mainValue;
    const QString now = fieldById(after, target).mainValue;
    return was == now ? u"kept"_s : now.isEmpty() ? u"emptied"_s : u"changed to "_s + now;
}

}  // namespace

class TestDependencyRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void injectsLinks_data()
    {
        QTest::addColumn<QByteArray>("sections");
        QTest::addColumn<QByteArray>("expected");  // the sections after, or "fails"

        const QByteArray plain = R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"INDEPENDENT",
            "section_dependent_value_obj":[{"s1":["A"]}]}]},"not a section"])";
        QTest::newRow("no controller: untouched") << plain << plain;
        QTest::newRow("a controller without an id links nothing")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s1":["A"]}]}]}])")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s1":["A"]}]}]}])");
        QTest::newRow("a section's own controller stays, blank answers are filled")
            << QByteArray(R"([{"_id":"s1","parent_dependent":"mine","dependent_value":[],"form_checklist":[{"_id":"c","input_control_type":"dependent","section_dependent_value_obj":[{"s1":["A"]}]}]}])")
            << QByteArray(R"([{"_id":"s1","parent_dependent":"mine","dependent_value":["A"],"form_checklist":[{"_id":"c","input_control_type":"dependent","section_dependent_value_obj":[{"s1":["A"]}]}]}])");
        QTest::newRow("an empty text is filled, a zero is kept")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","dependent_value_obj":[{"f1":["A"],"f2":["B"]}]},
                {"_id":"f1","dependent_value":""},{"_id":"f2","parent_dependent":7,"dependent_value":0}]}])")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","dependent_value_obj":[{"f1":["A"],"f2":["B"]}]},
                {"_id":"f1","dependent_value":["A"],"parent_dependent":"c"},{"_id":"f2","parent_dependent":7,"dependent_value":0}]}])");
        QTest::newRow("the last controller wins whole, answers become texts")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c1","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s2":["A"]}]},
                {"_id":"c2","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s2":[2,null]}]}]},{"_id":"s2"}])")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c1","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s2":["A"]}]},
                {"_id":"c2","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s2":[2,null]}]}]},{"_id":"s2","parent_dependent":"c2","dependent_value":["2","null"]}])");
        QTest::newRow("sub-fields are neither read nor filled")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","dependent_value_obj":[{"n1":["A"]}],
                "nested_form_checklist":[{"_id":"n1"}]}]}])")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","dependent_value_obj":[{"n1":["A"]}],
                "nested_form_checklist":[{"_id":"n1"}]}]}])");
        QTest::newRow("section links reach sections only, field links fields only")
            << QByteArray(R"([{"_id":"x","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"x":["S"]}],"dependent_value_obj":[{"x":["F"]}]},{"_id":"x"}]}])")
            << QByteArray(R"([{"_id":"x","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"x":["S"]}],"dependent_value_obj":[{"x":["F"]}]},{"_id":"x","parent_dependent":"c","dependent_value":["F"]}],"parent_dependent":"c","dependent_value":["S"]}])");
        QTest::newRow("answers that are not a list give none")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s1":"A"}]}]}])")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s1":"A"}]}],"parent_dependent":"c","dependent_value":[]}])");
        QTest::newRow("fields that are not a list fail")
            << QByteArray(R"([{"_id":"s1","form_checklist":{"_id":"c"}}])") << QByteArray("fails");
        QTest::newRow("links that are not a list fail")
            << QByteArray(R"([{"_id":"s1","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","dependent_value_obj":"f1"}]}])")
            << QByteArray("fails");
    }
    void injectsLinks()
    {
        QFETCH(QByteArray, sections);
        QFETCH(QByteArray, expected);
        bj::array list = parsed(sections).as_array();
        if (expected == "fails") {
            QVERIFY_THROWS_EXCEPTION(RecordError, injectDependencyLinks(list));
            return;
        }
        bj::array& back = injectDependencyLinks(list);
        QCOMPARE(&back, &list);
        QCOMPARE(bj::value(list), parsed(expected));
    }

    // Category answered General (the caste section and number apply to OBC
    // and SC only), stay answered Hostel. The controller of stay is typed
    // "Dependent": only the rules that fold case see it.
    void fiveRulesSideBySide_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* rule, const char* target, const char* expected) {
            QTest::addRow("%s: %s", rule, target) << QString::fromLatin1(rule) << QString::fromLatin1(target)
                                                  << QString::fromLatin1(expected);
        };
        row("inject", "sec_caste", R"(f_category ["OBC","SC"])");
        row("inject", "f_caste_no", R"(f_category ["OBC","SC"])");
        row("inject", "sec_hostel", R"(f_stay ["Hostel"])");
        row("inject", "sec_transport", "f_stay []");

        row("dispatch", "f_caste_no", "hidden");
        row("application", "f_caste_no", "hidden");
        row("dispatch", "f_bus_route", "shown");  // "Dependent" is not "DEPENDENT" as stored
        row("application", "f_bus_route", "hidden");

        row("application", "sec_caste", "hidden");
        row("parent", "sec_caste", "hidden");
        row("application", "sec_hostel", "shown");
        row("parent", "sec_hostel", "shown");
        row("application", "sec_transport", "shown");  // an empty answer list shows it
        row("parent", "sec_transport", "hidden");      // an empty answer list never holds the answer
        row("application", "sec_subjects", "shown");
        row("parent", "sec_subjects", "hidden");  // a section without fields

        row("reset f_category=General", "f_caste_doc", "emptied");  // its section depends on category
        row("same f_category=General", "f_caste_doc", "kept");      // another section
        row("reset f_category=General", "f_caste_no", "emptied");
        row("same f_category=General", "f_caste_no", "emptied");
        row("reset f_category=OBC", "f_caste_no", "kept");
        row("reset f_stay=Hostel", "f_bus_route", "emptied");
        row("same f_stay=Hostel", "f_bus_route", "emptied");
        row("reset f_stay=Day scholar", "f_bus_route", "kept");
        row("reset f_stay=Hostel", "f_pickup", "kept");  // its section's empty answer list empties nothing
        row("reset f_stay=Hostel", "f_caste_no", "kept");
    }
    void fiveRulesSideBySide()
    {
        QFETCH(QString, rule);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        static const Fixture f = fixture();
        QCOMPARE(outcome(f, rule, target), expected);
    }

    void filterKeepsVisibleSectionsWithTheirVisibleFields()
    {
        const Fixture f = fixture();
        const FormSections kept = filterDependentSections(f.form);
        QStringList ids;
        for (const FormSection& s : kept)
            ids << s.id;
        QCOMPARE(ids, (QStringList{u"sec_personal"_s, u"sec_hostel"_s, u"sec_transport"_s, u"sec_address"_s,
                                   u"sec_academic"_s, u"sec_schools"_s, u"sec_subjects"_s, u"sec_fees"_s}));
        QStringList personal;
        for (const FormChecklist& field : kept.first().formChecklist)
            personal << field.id;
        QVERIFY(!personal.contains(u"f_caste_no"_s) && !personal.contains(u"f_bus_route"_s));
        QVERIFY(personal.contains(u"f_category"_s) && personal.contains(u"f_stay"_s));
        // Untouched sections are the same records.
        QVERIFY(kept.at(3).formChecklist.isSharedWith(sectionById(f.form, u"sec_address"_s).formChecklist));

        // A form whose sections all lose their fields keeps only its subject sections.
        FormSections hiddenAll;
        FormSection only = sectionById(f.form, u"sec_caste"_s);
        hiddenAll << sectionById(f.form, u"sec_personal"_s) << only << sectionById(f.form, u"sec_subjects"_s);
        hiddenAll[0].formChecklist = {fieldById(f.form, u"f_category"_s)};
        hiddenAll[0].formChecklist[0].controlBasedList = {u"f_category"_s};
        QStringList left;
        for (const FormSection& s : filterDependentSections(hiddenAll))
            left << s.id;
        QCOMPARE(left, QStringList{u"sec_subjects"_s});
    }
};

QTEST_GUILESS_MAIN(TestDependencyRules)
#include "tst_dependency_rules.moc"
