// The operations of the form state holders as pure functions: one table per
// operation (sections before, the call, sections after) on small forms,
// the sharing of untouched records, and the prefills.

#include "forms/form_test_support.h"

#include "forms/state/form_operations.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;
namespace ops = vantel::form_ops;

namespace {

FormSections S(const char* text) { return readSections(json::parse(std::string_view(text))); }

QList<StudentEditForm> E(const char* text)
{
    QList<StudentEditForm> out;
    JsonCodec<QList<StudentEditForm>>::read(json::parse(std::string_view(text)), out);
    return out;
}

template <class T>
QString dump(const T& value)
{
    return serialized(toJson(value));
}

SubjectEntry entry(const char* key, const char* value) { return SubjectEntry(QString::fromUtf8(key), QString::fromUtf8(value)); }

struct Row {
    const char* name;
    const char* before;
    std::function<FormSections(const FormSections&)> call;
    const char* after;
};

void runRows(const QList<Row>& rows)
{
    for (const Row& r : rows) {
        const FormSections before = S(r.before);
        const FormSections got = r.call(before);
        const FormSections want = S(r.after);
        QVERIFY2(got == want, qPrintable(QString::fromUtf8(r.name) + u"\n got: "_s + dump(got) + u"\nwant: "_s + dump(want)));
        QVERIFY2(before == S(r.before), r.name);  // the old list never changes
    }
}

// A section with a controlling field "a" and its dependants, and two sections
// that depend on "a" as a whole.
const char* kDependants = R"([
  {"_id":"s1","form_checklist":[
    {"_id":"a","mainValue":"old","value":"V"},
    {"_id":"b","parent_dependent":"a","dependent_value":["x"],"mainValue":"B"},
    {"_id":"c","parent_dependent":"a","mainValue":"C"},
    {"_id":"d","parent_dependent":"a","dependent_value":["y"],"mainValue":"D"},
    {"_id":"n","mainValue":"N","nested_form_checklist":[{"_id":"n1","mainValue":"N1",
       "nested_form_checklist_nested":[{"_id":"n2","mainValue":"N2"}]}]}]},
  {"_id":"s2","parent_dependent":"a","dependent_value":["y"],"form_checklist":[{"_id":"e","mainValue":"E"}]},
  {"_id":"s3","parent_dependent":"a","form_checklist":[{"_id":"f","mainValue":"F"}]}])";

std::string item(int sr, const char* key, const char* value = "")
{
    return R"({"item_list":[{"sr_no":)" + std::to_string(sr) + R"(,"key":")" + key + R"(","map_key":[],"value":")" + value
        + R"("}]})";
}

std::string batch(int from, int to)
{
    std::string out;
    for (int i = from; i <= to; ++i)
        out += (out.empty() ? "" : ",") + item(i, i % 2 ? "pk" : "qk");
    return out;
}

std::string group(const std::string& rows) { return R"({"section_key":"rk","list":[)" + rows + "]}"; }

struct RowsCase {
    const char* name;
    std::string before;  // the section's "list"
    std::function<FormSections(const FormSections&)> call;
    std::string after;
};

FormSections rowsSection(const std::string& list)
{
    return S((R"([{"_id":"s1","section_key":"rk","form_checklist":[{"_id":"p"},{"_id":"q"}],"list":)" + list + "}]").c_str());
}

const QList<ops::TemplateField> kTemplate{{u"pk"_s, {}}, {u"qk"_s, {}}};

// Subject groups: g1 and g2 of section s, one subject field "f1" in g1 with
// counters and an optional group.
const char* kSubjects = R"([
  {"_id":"s","form_checklist":[{"_id":"t","mainValue":"typed"}],"nested_section":[
    {"_id":"g1","mainValue":[{"f1":"m_Maths"}],"nested_form_checklist":[
      {"_id":"f1","form_checklist_rule":2,"form_checklist_rule_max":3,"form_checklist_major_select_max":2,
       "form_checklist_nested_select_min":1,
       "form_checklist_typo_option_pl_optional":[{"_id":"o1","staticRuleMax":1},{"_id":"o2","staticRuleMax":5}]}]},
    {"_id":"g2","mainValue":[{"f1":"m_Maths"},{"f9":"z_Zoo"}]}]},
  {"_id":"other","nested_section":[{"_id":"g1","mainValue":[{"f1":"m_Maths"}]}]}])";

}  // namespace

class TestFormOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers();
    void untouchedRecordsAreShared();
    void repeatedRows();
    void storedProfileForm();
    void subjects();
    void optionalGroupTick();
    void groupTick();
    void answersTakenOver();
    void spreadsheetRow();
};

void TestFormOperations::answers()
{
    const auto data = [](ops::UpdateKind k) {
        return [k](const FormSections& s) { return ops::updateData(s, u"s1"_s, u"a"_s, u"x"_s, k); };
    };
    runRows({
        {"plain: only the answer; value untouched", kDependants, data(ops::UpdateKind::plain), R"([
          {"_id":"s1","form_checklist":[{"_id":"a","mainValue":"x","value":"V"},
            {"_id":"b","parent_dependent":"a","dependent_value":["x"],"mainValue":"B"},
            {"_id":"c","parent_dependent":"a","mainValue":"C"},
            {"_id":"d","parent_dependent":"a","dependent_value":["y"],"mainValue":"D"},
            {"_id":"n","mainValue":"N","nested_form_checklist":[{"_id":"n1","mainValue":"N1",
               "nested_form_checklist_nested":[{"_id":"n2","mainValue":"N2"}]}]}]},
          {"_id":"s2","parent_dependent":"a","dependent_value":["y"],"form_checklist":[{"_id":"e","mainValue":"E"}]},
          {"_id":"s3","parent_dependent":"a","form_checklist":[{"_id":"f","mainValue":"F"}]}])"},
        {"same section: dependants lacking the answer emptied", kDependants, data(ops::UpdateKind::sameSection), R"([
          {"_id":"s1","form_checklist":[{"_id":"a","mainValue":"x","value":"V"},
            {"_id":"b","parent_dependent":"a","dependent_value":["x"],"mainValue":"B"},
            {"_id":"c","parent_dependent":"a","mainValue":""},
            {"_id":"d","parent_dependent":"a","dependent_value":["y"],"mainValue":""},
            {"_id":"n","mainValue":"N","nested_form_checklist":[{"_id":"n1","mainValue":"N1",
               "nested_form_checklist_nested":[{"_id":"n2","mainValue":"N2"}]}]}]},
          {"_id":"s2","parent_dependent":"a","dependent_value":["y"],"form_checklist":[{"_id":"e","mainValue":"E"}]},
          {"_id":"s3","parent_dependent":"a","form_checklist":[{"_id":"f","mainValue":"F"}]}])"},
        {"across the form: dependent sections too, not one with an empty list", kDependants,
         data(ops::UpdateKind::acrossForm), R"([
          {"_id":"s1","form_checklist":[{"_id":"a","mainValue":"x","value":"V"},
            {"_id":"b","parent_dependent":"a","dependent_value":["x"],"mainValue":"B"},
            {"_id":"c","parent_dependent":"a","mainValue":""},
            {"_id":"d","parent_dependent":"a","dependent_value":["y"],"mainValue":""},
            {"_id":"n","mainValue":"N","nested_form_checklist":[{"_id":"n1","mainValue":"N1",
               "nested_form_checklist_nested":[{"_id":"n2","mainValue":"N2"}]}]}]},
          {"_id":"s2","parent_dependent":"a","dependent_value":["y"],"form_checklist":[{"_id":"e","mainValue":""}]},
          {"_id":"s3","parent_dependent":"a","form_checklist":[{"_id":"f","mainValue":"F"}]}])"},
        {"fee link across the form: answer, segment and the reset",
         R"([{"_id":"s1","form_checklist":[{"_id":"a"},{"_id":"b","parent_dependent":"a","dependent_value":["A"],"mainValue":"B"},
             {"_id":"c","parent_dependent":"a","dependent_value":["A","x"],"mainValue":"C"}]}])",
         [](const FormSections& s) {
             return ops::updateFeeLinking(s, u"s1"_s, u"a"_s, u"x"_s, JsonObject(bj::object{{"amount", 500}}),
                                          ops::UpdateKind::acrossForm);
         },
         R"([{"_id":"s1","form_checklist":[{"_id":"a","mainValue":"x","feesLinkingValue":{"amount":500}},
             {"_id":"b","parent_dependent":"a","dependent_value":["A"],"mainValue":""},
             {"_id":"c","parent_dependent":"a","dependent_value":["A","x"],"mainValue":"C"}]}])"},
        {"fee link on an event form empties nothing",
         R"([{"_id":"s1","form_checklist":[{"_id":"a"},{"_id":"b","parent_dependent":"a","dependent_value":["A"],"mainValue":"B"}]}])",
         [](const FormSections& s) {
             return ops::updateFeeLinking(s, u"s1"_s, u"a"_s, u"x"_s, {}, ops::UpdateKind::sameSection);
         },
         R"([{"_id":"s1","form_checklist":[{"_id":"a","mainValue":"x"},{"_id":"b","parent_dependent":"a","dependent_value":["A"],"mainValue":"B"}]}])"},
        {"every matching section and field", R"([{"_id":"s","form_checklist":[{"_id":"a"},{"_id":"a"}]},{"_id":"s","form_checklist":[{"_id":"a"}]}])",
         [](const FormSections& s) { return ops::updateData(s, u"s"_s, u"a"_s, u"v"_s, ops::UpdateKind::plain); },
         R"([{"_id":"s","form_checklist":[{"_id":"a","mainValue":"v"},{"_id":"a","mainValue":"v"}]},{"_id":"s","form_checklist":[{"_id":"a","mainValue":"v"}]}])"},
    });

    // The nested rows: compare the one path that changes.
    const FormSections before = S(kDependants);
    const FormSections first = ops::updateFirstNestedData(before, u"s1"_s, u"n"_s, u"n1"_s, u"v"_s);
    QCOMPARE(first[0].formChecklist[4].mainValue, u"N"_s);
    QCOMPARE(first[0].formChecklist[4].nestedFormChecklist[0].mainValue, u"v"_s);
    QCOMPARE(first[0].formChecklist[4].nestedFormChecklist[0].nestedFormChecklistNested[0].mainValue, u"N2"_s);
    const FormSections second = ops::updateSecondNestedData(before, u"s1"_s, u"n"_s, u"n1"_s, u"n2"_s, u"v"_s);
    QCOMPARE(second[0].formChecklist[4].nestedFormChecklist[0].mainValue, u"N1"_s);
    QCOMPARE(second[0].formChecklist[4].nestedFormChecklist[0].nestedFormChecklistNested[0].mainValue, u"v"_s);
    QVERIFY(ops::updateFirstNestedData(before, u"s1"_s, u"n"_s, u"zz"_s, u"v"_s) == before);
}

void TestFormOperations::untouchedRecordsAreShared()
{
    const FormSections before = S(kDependants);
    const FormSections after = ops::updateData(before, u"s1"_s, u"a"_s, u"x"_s, ops::UpdateKind::plain);
    // Other sections keep their lists; in the changed section the other
    // fields keep theirs.
    QCOMPARE(after[1].formChecklist.constData(), before[1].formChecklist.constData());
    QCOMPARE(after[2].formChecklist.constData(), before[2].formChecklist.constData());
    QCOMPARE(after[0].formChecklist[4].nestedFormChecklist.constData(),
             before[0].formChecklist[4].nestedFormChecklist.constData());
    QVERIFY(after[0].formChecklist.constData() != before[0].formChecklist.constData());
    // Nothing matched: an equal list, every section sharing its parts.
    const FormSections same = ops::updateData(before, u"none"_s, u"a"_s, u"x"_s, ops::UpdateKind::plain);
    QVERIFY(same == before);
    QCOMPARE(same[0].formChecklist.constData(), before[0].formChecklist.constData());
}

void TestFormOperations::repeatedRows()
{
    const QList<RowsCase> cases{
        {"add to an empty group", "[]", [](const FormSections& s) { return ops::addButton(s, u"rk"_s, kTemplate); },
         "[" + group(batch(1, 2)) + "]"},
        {"add merges the group maps and numbers on", "[" + group(item(1, "pk")) + "," + group(item(2, "qk")) + "]",
         [](const FormSections& s) { return ops::addButton(s, u"rk"_s, kTemplate); }, "[" + group(batch(1, 4)) + "]"},
        {"add after a middle batch went numbers from the highest",
         "[" + group(batch(1, 2) + "," + batch(5, 6)) + "]",
         [](const FormSections& s) { return ops::addButton(s, u"rk"_s, kTemplate); },
         "[" + group(batch(1, 2) + "," + batch(5, 8)) + "]"},
        {"add with an empty template only merges", "[" + group(item(1, "pk")) + "," + group(item(2, "qk")) + "]",
         [](const FormSections& s) { return ops::addButton(s, u"rk"_s, {}); }, "[" + group(batch(1, 2)) + "]"},
        {"add over loose maps: no list, a list that is no list, a row without items",
         R"([{"other":1},{"section_key":"rk","list":5},{"section_key":"rk","list":[{"x":1}]}])",
         [](const FormSections& s) { return ops::addButton(s, u"rk"_s, kTemplate); },
         R"([{"section_key":"rk","list":[{"x":1},)" + batch(1, 2) + "]}]"},
        {"remove the second batch", "[" + group(batch(1, 4)) + "]",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"rk"_s, 3, 2); }, "[" + group(batch(1, 2)) + "]"},
        {"remove the first batch: no renumbering", "[" + group(batch(1, 4)) + "]",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"rk"_s, 1, 2); }, "[" + group(batch(3, 4)) + "]"},
        {"remove inside a row of three items",
         R"([{"section_key":"rk","list":[{"item_list":[{"sr_no":1,"key":"a"},{"sr_no":2,"key":"b"},{"sr_no":3,"key":"c"}]}]}])",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"rk"_s, 2, 1); },
         R"([{"section_key":"rk","list":[{"item_list":[{"sr_no":1,"key":"a"},{"sr_no":3,"key":"c"}]}]}])"},
        {"remove the only batch keeps the group map", "[" + group(batch(1, 2)) + "]",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"rk"_s, 1, 2); }, "[" + group("") + "]"},
        {"remove nothing still drops empty rows; loose maps do not crash",
         R"([{"section_key":"rk","list":[{"item_list":[]},{"x":1},7,{"item_list":[{"sr_no":1,"key":"a"}]}]},{"other":1}])",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"rk"_s, 9, 2); },
         R"([{"section_key":"rk","list":[{"item_list":[{"sr_no":1,"key":"a"}]}]},{"other":1}])"},
        {"remove on another key changes nothing", "[" + group(batch(1, 2)) + "]",
         [](const FormSections& s) { return ops::removeBatchButton(s, u"zz"_s, 1, 2); }, "[" + group(batch(1, 2)) + "]"},
        {"write the first item with that number and key only",
         R"([{"section_key":"rk","list":[{"item_list":[{"sr_no":3,"key":"pk","value":""},{"sr_no":3,"key":"pk","value":""}]},
             {"item_list":[{"sr_no":"3","key":"pk","value":""}]}]},{"section_key":"rk"}])",
         [](const FormSections& s) { return ops::updateMultiField(s, u"rk"_s, 3, u"pk"_s, u"v"_s); },
         R"([{"section_key":"rk","list":[{"item_list":[{"sr_no":3,"key":"pk","value":"v"},{"sr_no":3,"key":"pk","value":""}]},
             {"item_list":[{"sr_no":"3","key":"pk","value":""}]}]},{"section_key":"rk"}])"},
        {"write with a number no item has", "[" + group(batch(1, 2)) + "]",
         [](const FormSections& s) { return ops::updateMultiField(s, u"rk"_s, 7, u"pk"_s, u"v"_s); },
         "[" + group(batch(1, 2)) + "]"},
    };
    for (const RowsCase& c : cases) {
        const FormSections got = c.call(rowsSection(c.before));
        const FormSections want = rowsSection(c.after);
        QVERIFY2(got == want, qPrintable(QString::fromUtf8(c.name) + u"\n got: "_s + dump(got[0].multiData)
                                         + u"\nwant: "_s + dump(want[0].multiData)));
    }
    // Two sections with the key both change; the fields stay.
    const FormSections two = S(R"([{"section_key":"rk","form_checklist":[{"_id":"p"}]},{"section_key":"rk"}])");
    const FormSections added = ops::addButton(two, u"rk"_s, kTemplate);
    QCOMPARE(added[0].multiData.size(), qsizetype(1));
    QVERIFY(added[1].multiData == added[0].multiData);
    QVERIFY(added[0].formChecklist == two[0].formChecklist);
}

void TestFormOperations::storedProfileForm()
{
    const char* records = R"([
      {"key":"Personal","static_key":"personal","section_key":"pk","fields":[
         {"form_checklist_key":"name","mainValue":"A","nested_form_checklist":[{"form_checklist_key":"n1",
           "nested_form_checklist_nested":[{"form_checklist_key":"n2"}]}]}],
       "list":[{"section_key":"pk","list":[{"item_list":[{"sr_no":1,"key":"deg","value":""},{"sr_no":1,"key":"yr","value":""}]}]}]}])";
    const QList<StudentEditForm> before = E(records);
    // updateData finds the record by key or by static key; the others by static key only.
    QCOMPARE(ops::updateData(before, u"Personal"_s, u"name"_s, u"B"_s)[0].fields[0].mainValue, u"B"_s);
    QCOMPARE(ops::updateData(before, u"personal"_s, u"name"_s, u"C"_s)[0].fields[0].mainValue, u"C"_s);
    QVERIFY(ops::updateMultiField(before, u"Personal"_s, 1, u"deg"_s, u"BSc"_s) == before);
    const QList<StudentEditForm> written = ops::updateMultiField(before, u"personal"_s, 1, u"deg"_s, u"BSc"_s);
    QCOMPARE(serialized(written[0].multiData[0]->at("list").at(0).at("item_list").at(0).at("value")), u"\"BSc\""_s);
    QCOMPARE(ops::updateSecondNestedData(before, u"personal"_s, u"name"_s, u"n1"_s, u"n2"_s, u"x"_s)[0]
                 .fields[0].nestedFormChecklist[0].nestedFormChecklistNested[0].mainValue, u"x"_s);
    // removeButton: the one item with that key and number.
    const QList<StudentEditForm> removed = ops::removeButton(before, u"personal"_s, u"deg"_s, 1);
    QCOMPARE(serialized(removed[0].multiData[0]->at("list")), QString::fromUtf8(R"([{"item_list":[{"sr_no":1,"key":"yr","value":""}]}])"));
    // addButton finds the record by its section key and numbers on.
    QVERIFY(ops::addButton(before, u"personal"_s, {{u"deg"_s, {}}}) == before);
    const QList<StudentEditForm> added = ops::addButton(before, u"pk"_s, {{u"deg"_s, {u"Degree"_s}}});
    QCOMPARE(serialized(added[0].multiData[0].get()),
             QString::fromUtf8(R"({"section_key":"pk","list":[{"item_list":[{"sr_no":1,"key":"deg","value":""},{"sr_no":1,"key":"yr","value":""}]},)"
                               R"({"item_list":[{"sr_no":2,"key":"deg","map_key":["Degree"],"value":""}]}]})"));
}

void TestFormOperations::subjects()
{
    const SubjectEntry maths = entry("f1", "m_Maths");
    const SubjectEntry physics = entry("f1", "p_Physics");
    const FormSections before = S(kSubjects);
    const auto groupsOf = [](const FormSections& s) {
        QStringList out;
        for (const NestedSection& g : s[0].nestedSection) {
            QStringList m, d, major, nested, counts;
            const auto name = [](const SubjectEntry& e) { return e.value().section(u'_', 1); };
            for (const SubjectEntry& e : g.mainValue)
                m << name(e);
            for (const SubjectEntry& e : g.disbleValue)
                d << name(e);
            for (const SubjectEntry& e : g.majorSubject)
                major << name(e);
            for (const SubjectEntry& e : g.nestedSubject)
                nested << name(e);
            for (const NestedFormChecklist& f : g.nestedFormChecklist) {
                counts << QString::number(f.formChecklistRule) + u'/' + QString::number(f.formChecklistRuleMax)
                        + u'/' + QString::number(f.nestedMajorSelectMax) + u'/'
                        + QString::number(f.formChecklistNestedSelectMin);
                for (const FormChecklistTypoOptionPlOptional& o : f.formChecklistTypoOptionPlOptional)
                    counts << o.id + u'=' + QString::number(o.staticRuleMax) + (o.isChecked ? u"+"_s : u""_s);
            }
            out << g.id + (g.isSelected ? u"*"_s : u""_s) + u" ["_s + m.join(u',') + u"] dis["_s + d.join(u',')
                    + u"] maj["_s + major.join(u',') + u"] nes["_s + nested.join(u',') + u"] "_s + counts.join(u' ');
        }
        return out.join(u" | ");
    };
    struct Case {
        const char* name;
        std::function<FormSections(const FormSections&)> call;
        QString after;
    };
    const QString g2 = u" | g2 [Maths,Zoo] dis[] maj[] nes[] "_s;
    const QList<Case> cases{
        {"subject off in every group", [&](const FormSections& s) { return ops::updateSubjectData(s, u"s"_s, maths); },
         u"g1 [] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Zoo] dis[] maj[] nes[] "_s},
        {"subject on in every group, twice off again",
         [&](const FormSections& s) { return ops::updateSubjectData(s, u"s"_s, physics); },
         u"g1 [Maths,Physics] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Maths,Zoo,Physics] dis[] maj[] nes[] "_s},
        {"an equal entry built anew toggles back",
         [&](const FormSections& s) {
             return ops::updateSubjectData(ops::updateSubjectData(s, u"s"_s, physics), u"s"_s, entry("f1", "p_Physics"));
         },
         u"g1 [Maths] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5"_s + g2},
        {"another value or a second pair is another entry",
         [&](const FormSections& s) {
             SubjectEntry two = maths;
             two.insert(u"x"_s, u"y"_s);
             return ops::updateSubjectData(ops::updateSubjectData(s, u"s"_s, entry("f1", "m_Math")), u"s"_s, two);
         },
         u"g1 [Maths,Math,Maths] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Maths,Zoo,Math,Maths] dis[] maj[] nes[] "_s},
        {"a group lacking the entry gets it while a sister loses it",
         [&](const FormSections& s) { return ops::updateSubjectData(s, u"s"_s, entry("f9", "z_Zoo")); },
         u"g1 [Maths,Zoo] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Maths] dis[] maj[] nes[] "_s},
        {"disabled subjects", [&](const FormSections& s) { return ops::updateDisbleData(s, u"s"_s, maths); },
         u"g1 [Maths] dis[Maths] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Maths,Zoo] dis[Maths] maj[] nes[] "_s},
        {"all subjects set, then emptied",
         [&](const FormSections& s) { return ops::updateAllSubjectData(s, u"s"_s, {physics, physics}); },
         u"g1 [Physics,Physics] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [Physics,Physics] dis[] maj[] nes[] "_s},
        {"all subjects emptied", [&](const FormSections& s) { return ops::updateAllSubjectData(s, u"s"_s, {}); },
         u"g1 [] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5 | g2 [] dis[] maj[] nes[] "_s},
        {"major marked, counter down",
         [&](const FormSections& s) { return ops::updateMajorSubject(s, u"s"_s, u"g1"_s, u"f1"_s, maths); },
         u"g1 [Maths] dis[] maj[Maths] nes[] 2/3/1/1 o1=1 o2=5"_s + g2},
        {"major held twice: both go, counter up by one",
         [&](const FormSections& s) {
             FormSections twice = s;
             twice[0].nestedSection[0].majorSubject = {maths, physics, maths};
             return ops::updateMajorSubject(twice, u"s"_s, u"g1"_s, u"f1"_s, entry("f1", "m_Maths"));
         },
         u"g1 [Maths] dis[] maj[Physics] nes[] 2/3/3/1 o1=1 o2=5"_s + g2},
        {"major through a field the group lacks: list only",
         [&](const FormSections& s) { return ops::updateMajorSubject(s, u"s"_s, u"g1"_s, u"zz"_s, maths); },
         u"g1 [Maths] dis[] maj[Maths] nes[] 2/3/2/1 o1=1 o2=5"_s + g2},
        {"nested pick below zero",
         [&](const FormSections& s) {
             return ops::updateNestedSubject(ops::updateNestedSubject(s, u"s"_s, u"g1"_s, u"f1"_s, maths), u"s"_s,
                                             u"g1"_s, u"f1"_s, physics);
         },
         u"g1 [Maths] dis[] maj[] nes[Maths,Physics] 2/3/2/-1 o1=1 o2=5"_s + g2},
        {"counts down twice, then up",
         [&](const FormSections& s) {
             FormSections n = ops::minusMinimumeSelectionCount(s, u"s"_s, u"g1"_s, u"f1"_s, false);
             n = ops::minusMinimumeSelectionCount(n, u"s"_s, u"g1"_s, u"f1"_s, false);
             return ops::minusMinimumeSelectionCount(n, u"s"_s, u"g1"_s, u"f1"_s, true);
         },
         u"g1 [Maths] dis[] maj[] nes[] 1/2/2/1 o1=1 o2=5"_s + g2},
        {"counts without a floor",
         [&](const FormSections& s) {
             FormSections n = s;
             for (int i = 0; i < 4; ++i)
                 n = ops::minusMinimumeSelectionCount(n, u"s"_s, u"g1"_s, u"f1"_s, false);
             return n;
         },
         u"g1 [Maths] dis[] maj[] nes[] -2/-1/2/1 o1=1 o2=5"_s + g2},
        {"counts of a group or field that is not there",
         [&](const FormSections& s) {
             return ops::minusMinimumeSelectionCount(ops::minusMinimumeSelectionCount(s, u"s"_s, u"g2"_s, u"f1"_s, false),
                                                     u"s"_s, u"g1"_s, u"zz"_s, false);
         },
         u"g1 [Maths] dis[] maj[] nes[] 2/3/2/1 o1=1 o2=5"_s + g2},
        {"optional group picked, then one given back twice",
         [&](const FormSections& s) {
             FormSections n = ops::updateLastSubMinusCount(s, u"s"_s, u"g1"_s, u"f1"_s, u"o1"_s, true);
             n = ops::updateLastSubMinusCount(n, u"s"_s, u"g1"_s, u"f1"_s, u"o2"_s, false);
             return ops::updateLastSubMinusCount(n, u"s"_s, u"g1"_s, u"f1"_s, u"zz"_s, false);
         },
         u"g1 [Maths] dis[] maj[] nes[] 2/3/2/1 o1=0 o2=6"_s + g2},
    };
    for (const Case& c : cases) {
        const FormSections got = c.call(before);
        QVERIFY2(groupsOf(got) == c.after, qPrintable(QString::fromUtf8(c.name) + u": "_s + groupsOf(got)));
        // The same-named group of another section never changes.
        QVERIFY(got[1] == before[1]);
    }
}

void TestFormOperations::optionalGroupTick()
{
    const FormSections fetched = S(kSubjects);
    FormSections current = ops::updateLastSubMinusCount(fetched, u"s"_s, u"g1"_s, u"f1"_s, u"o1"_s, true);
    current = ops::updateLastSubMinusCount(current, u"s"_s, u"g1"_s, u"f1"_s, u"o2"_s, true);
    // o1 back to its count as loaded, ticked; o2 as it is.
    const std::optional<FormSections> ticked = ops::updateIsChecked(current, fetched, u"s"_s, 0, 0, u"o1"_s, true);
    QVERIFY(ticked);
    const auto& optional = (*ticked)[0].nestedSection[0].nestedFormChecklist[0].formChecklistTypoOptionPlOptional;
    QCOMPARE(optional[0].staticRuleMax, qint64(1));
    QVERIFY(optional[0].isChecked);
    QCOMPARE(optional[1].staticRuleMax, qint64(4));
    QCOMPARE((*ticked)[0].nestedSection[0].nestedFormChecklist[0].formChecklistRule, qint64(2));
    // One the loaded form lacks keeps its count.
    FormSections withNew = current;
    withNew[0].nestedSection[0].nestedFormChecklist[0].formChecklistTypoOptionPlOptional[1].id = u"o3"_s;
    const auto kept = ops::updateIsChecked(withNew, fetched, u"s"_s, 0, 0, u"o3"_s, false);
    QCOMPARE((*kept)[0].nestedSection[0].nestedFormChecklist[0].formChecklistTypoOptionPlOptional[1].staticRuleMax, qint64(4));
    // Positions outside the lists are refused.
    QVERIFY(!ops::updateIsChecked(current, fetched, u"s"_s, 0, 1, u"o1"_s, true));
    QVERIFY(!ops::updateIsChecked(current, fetched, u"s"_s, 2, 0, u"o1"_s, true));
    QVERIFY(!ops::updateIsChecked(current, fetched, u"s"_s, -1, 0, u"o1"_s, true));
    // A section id that matches nothing: an equal list, whatever the positions.
    QVERIFY(*ops::updateIsChecked(current, fetched, u"zz"_s, 9, 9, u"o1"_s, true) == current);
    QVERIFY(*ops::updateIsChecked(current.mid(1), fetched, u"s"_s, -1, -1, u"o1"_s, true) == current.mid(1));
}

void TestFormOperations::groupTick()
{
    const FormSections fetched = S(kSubjects);
    FormSections current = ops::updateData(fetched, u"s"_s, u"t"_s, u"changed"_s, ops::UpdateKind::plain);
    current = ops::updateSubjectData(current, u"s"_s, entry("f1", "p_Physics"));
    current = ops::updateMajorSubject(current, u"s"_s, u"g1"_s, u"f1"_s, entry("f1", "m_Maths"));
    // Ticking group 1: the section as loaded, group 1 ticked and emptied.
    const FormSections ticked = ops::updateTopBool(current, fetched, u"s"_s, 1, true);
    FormSection want = fetched[0];
    want.nestedSection[1].isSelected = true;
    want.nestedSection[1].mainValue = {};
    QVERIFY(ticked[0] == want);
    QVERIFY(ticked[1] == current[1]);
    // Outside the groups as loaded, or a section the loaded form lacks: unchanged.
    QVERIFY(ops::updateTopBool(current, fetched, u"s"_s, 2, true) == current);
    QVERIFY(ops::updateTopBool(current, fetched, u"s"_s, -1, true) == current);
    QVERIFY(ops::updateTopBool(current, {}, u"s"_s, 0, true) == current);
}

void TestFormOperations::answersTakenOver()
{
    const auto source = [](const char* key, const char* value) {
        FormChecklist f;
        f.formChecklistKey = QString::fromUtf8(key);
        f.mainValue = QString::fromUtf8(value);
        return f;
    };
    const FormSections form = S(R"([{"_id":"s","form_checklist":[
        {"_id":"own","form_checklist_key":"name","mainValue":"sent"},
        {"_id":"mapped","field_map_key_list":["k1","k2"],"mainValue":"sent"},
        {"_id":"blank","mainValue":"sent"},
        {"_id":"none","form_checklist_key":"zz","field_map_key_list":["zz"],"mainValue":"sent",
         "nested_form_checklist":[{"form_checklist_key":"name"}]}]}])");
    struct Case {
        const char* name;
        QList<FormChecklist> sources;
        QStringList answers;  // own, mapped, blank, none
    };
    const QList<Case> cases{
        {"by key, also an empty answer; map keys in source order",
         {source("name", ""), source("k1", "red"), source("k2", "blue")}, {"", "red blue", "sent", "sent"}},
        {"source order decides, empty sources skipped",
         {source("k2", "blue"), source("k1", ""), source("k1", "red"), source("", "x")},
         {"sent", "blue red", "sent", "sent"}},
        {"the first source of a key wins", {source("name", "A"), source("name", "B")}, {"A", "sent", "sent", "sent"}},
        {"no sources", {}, {"sent", "sent", "sent", "sent"}},
    };
    for (const Case& c : cases) {
        const FormSections got = ops::takeAnswersOver(form, c.sources);
        QStringList answers;
        for (const FormChecklist& f : got[0].formChecklist)
            answers << f.mainValue;
        QVERIFY2(answers == c.answers, qPrintable(QString::fromUtf8(c.name) + u": "_s + answers.join(u'|')));
        QVERIFY(got[0].formChecklist[3].nestedFormChecklist == form[0].formChecklist[3].nestedFormChecklist);
    }
}

void TestFormOperations::spreadsheetRow()
{
    const bj::object row = json::parse(std::string_view(R"({" Roll ":"R1","Class":"X","Roll":"R2","Year":2022,"Gap":null})")).as_object();
    const FormSections plain = S(R"([{"_id":"s","form_checklist":[
        {"_id":"a","field_map_key_list":["Class","Roll"]},
        {"_id":"b","field_map_key_list":["Nope"],"mainValue":"kept"},
        {"_id":"c","field_map_key_list":["Year"]},{"_id":"d","field_map_key_list":["Gap"],"mainValue":"x"}]},
        {"_id":"t","form_checklist":[{"_id":"a","field_map_key_list":["Class"]}]}])");
    const FormSections filled = ops::fillFromRow(plain, u"s"_s, row, false, std::nullopt);
    QStringList answers;
    for (const FormChecklist& f : filled[0].formChecklist)
        answers << f.mainValue;
    QCOMPARE(answers, (QStringList{u"X"_s, u"kept"_s, u"2022"_s, u""_s}));
    QVERIFY(filled[1] == plain[1]);
    // A trimmed column name does not count for a plain field.
    const FormSections trimmedOnly = ops::fillFromRow(S(R"([{"_id":"s","form_checklist":[{"_id":"a","field_map_key_list":["Roll"]}]}])"),
                                                      u"s"_s, bj::object{{" Roll ", "R1"}}, false, std::nullopt);
    QCOMPARE(trimmedOnly[0].formChecklist[0].mainValue, u""_s);

    // Batches of two fields, items 1–6: serial 5 or 6 fills 5–6, serial 4 fills 3–4.
    std::string items;
    for (int i = 1; i <= 6; ++i)
        items += std::string(i > 1 ? "," : "") + R"({"item_list":[{"sr_no":)" + std::to_string(i) + R"(,"key":"k)"
            + std::to_string(i) + R"(","map_key":[)" + (i % 2 ? R"(" Roll")" : R"("Class","Year")") + R"(],"value":"old"}]})";
    const FormSections rows = S((R"([{"_id":"s","form_checklist":[{"_id":"a"},{"_id":"b"}],"list":[{"section_key":"k","list":[)" + items
                                 + "]}]}]").c_str());
    const auto values = [](const FormSections& s) {
        QStringList out;
        for (const bj::value& r : s[0].multiData[0]->at("list").as_array())
            out << json::textForm(r.at("item_list").at(0).at("value"));
        return out.join(u',');
    };
    // The row's column order decides: " Roll " (trimmed) before "Roll"; "Class" before "Year".
    QCOMPARE(values(ops::fillFromRow(rows, u"s"_s, row, true, 5)), u"old,old,old,old,R1,X"_s);
    QCOMPARE(values(ops::fillFromRow(rows, u"s"_s, row, true, 6)), u"old,old,old,old,R1,X"_s);
    QCOMPARE(values(ops::fillFromRow(rows, u"s"_s, row, true, 4)), u"old,old,R1,X,old,old"_s);
    QCOMPARE(values(ops::fillFromRow(rows, u"s"_s, bj::object{{"Other", 1}}, true, 1)), u"old,old,old,old,old,old"_s);
    QVERIFY(ops::fillFromRow(rows, u"s"_s, row, true, 5)[0].formChecklist == rows[0].formChecklist);
    // In a batch without a serial number: the plain fill.
    QCOMPARE(values(ops::fillFromRow(rows, u"s"_s, row, true, std::nullopt)), values(rows));
    // A batch in a section without fields is an error; an unknown section changes nothing.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             ops::fillFromRow(S(R"([{"_id":"s"}])"), u"s"_s, row, true, 1));
    QVERIFY(ops::fillFromRow(rows, u"zz"_s, row, true, 1) == rows);
}

QTEST_GUILESS_MAIN(TestFormOperations)
#include "tst_form_operations.moc"
