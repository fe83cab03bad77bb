// Select groups (picks, the check of a form's picks, normalisation, the
// active pick) and the subject prefill of the subject-choice form.

#include "forms/form_test_support.h"

#include "forms/rules/select_group_utils.h"
#include "forms/service/service_form.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

// A subject group: a plain field "f" offering e and h, select group A
// ("Science": x, y), select group B ("Arts": z) and an empty select group E.
NestedSection group(const QByteArray& chosen, bool flagA = false, bool flagB = false,
                    const QByteArray& major = "[]", const QByteArray& nested = "[]")
{
    const QByteArray text = R"({"_id":"g","nestedSectionName":"G","nested_form_checklist":[
        {"_id":"f","form_checklist_name":"Plain","form_checklist_typo":"CHECKBOX",
         "form_checklist_typo_option_pl":[{"_id":"e","subjectName":"English"},{"_id":"h","subjectName":"Hindi"}]},
        {"_id":"A","form_checklist_name":"Science","form_checklist_typo":"SELECT_GROUP","isSelected":)"
        + QByteArray(flagA ? "true" : "false") + R"(,
         "form_checklist_typo_option_pl":[{"_id":"x","subjectName":"X"},{"_id":"y","subjectName":"Y"}]},
        {"_id":"B","form_checklist_name":"Arts","form_checklist_typo":"SELECT_GROUP","isSelected":)"
        + QByteArray(flagB ? "true" : "false") + R"(,
         "form_checklist_typo_option_pl":[{"_id":"z","subjectName":"Z"}]},
        {"_id":"E","form_checklist_name":"Empty","form_checklist_typo":"SELECT_GROUP"}],
        "mainValue":)" + chosen + R"(,"majorSubject":)" + major + R"(,"nestedSubject":)" + nested + "}";
    return fromJson<NestedSection>(json::parse(text.toStdString()));
}

const QByteArray kA = R"({"A":"x_X"},{"A":"y_Y"})";
const QByteArray kB = R"({"B":"z_Z"})";
const QByteArray kPlain = R"({"f":"e_English"})";

QString entries(const QList<SubjectEntry>& list)
{
    QStringList out;
    for (const SubjectEntry& e : list)
        out << e.key() + u':' + e.subjectId();
    return out.join(u' ');
}

QString values(const QList<SubjectEntry>& list)
{
    QStringList out;
    for (const SubjectEntry& e : list)
        out << e.key() + u':' + e.value();
    return out.join(u' ');
}

QString flags(const NestedSection& g)
{
    QStringList out;
    for (const NestedFormChecklist& f : SelectGroupUtils::selectGroupChecklists(g))
        if (f.isSelected)
            out << f.id;
    return out.join(u' ');
}

// mainValue | majorSubject | nestedSubject | flagged select groups
QString shape(const NestedSection& g)
{
    return entries(g.mainValue) + u" | "_s + entries(g.majorSubject) + u" | "_s + entries(g.nestedSubject) + u" | "_s
        + flags(g);
}

NestedFormChecklist field(const NestedSection& g, const QString& id)
{
    for (const NestedFormChecklist& f : g.nestedFormChecklist)
        if (f.id == id)
            return f;
    qFatal("no field");
}

FormSections sectionsOf(const NestedSection& g)
{
    FormSection s;
    s.id = u"s"_s;
    s.nestedSection = {g};
    return {s};
}

}  // namespace

Q_DECLARE_METATYPE(vantel::NestedSection)

class TestSelectGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picks_data()
    {
        QTest::addColumn<NestedSection>("before");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("expected");

        QTest::newRow("picking A") << group("[" + kPlain + "]") << u"A"_s << true << u"f:e A:x A:y |  |  | A"_s;
        QTest::newRow("picking B after A") << group("[" + kPlain + "," + kA + "]", true, false,
                                                    R"([{"A":"x_X"},{"f":"e_E"}])", R"([{"A":"y_Y"},{"B":"z_Z"}])")
                                           << u"B"_s << true << u"f:e B:z | f:e | B:z | B"_s;
        QTest::newRow("taking back B drops every select group's subjects, only B's marks")
            << group("[" + kA + "," + kB + "]", false, true, R"([{"A":"x_X"},{"B":"z_Z"}])") << u"B"_s << false
            << u" | A:x |  | "_s;
        QTest::newRow("picking a select group without options")
            << group("[" + kPlain + "," + kA + "]", true) << u"E"_s << true << u"f:e |  |  | E"_s;
        QTest::newRow("a plain field is no pick") << group("[" + kA + "]", true) << u"f"_s << true
                                                  << u"A:x A:y |  |  | A"_s;
    }
    void picks()
    {
        QFETCH(NestedSection, before);
        QFETCH(QString, pick);
        QFETCH(bool, picked);
        QFETCH(QString, expected);
        QCOMPARE(shape(SelectGroupUtils::applySelectGroupChange(before, field(before, pick), picked)), expected);
    }

    void picksInSections()
    {
        const NestedSection g = group("[]");
        const FormSections sections = sectionsOf(g);
        const NestedFormChecklist a = field(g, u"A"_s);
        QVERIFY(SelectGroupUtils::selectGroupInSections(sections, u"s"_s, -1, a, true) == sections);
        QVERIFY(SelectGroupUtils::selectGroupInSections(sections, u"s"_s, 1, a, true) == sections);
        QVERIFY(SelectGroupUtils::selectGroupInSections(sections, u"other"_s, 0, a, true) == sections);
        QCOMPARE(shape(SelectGroupUtils::selectGroupInSections(sections, u"s"_s, 0, a, true).first().nestedSection.first()),
                 u"A:x A:y |  |  | A"_s);
        // A group without select groups comes out of every operation unchanged.
        NestedSection plain = g;
        plain.nestedFormChecklist = {field(g, u"f"_s)};
        plain.mainValue = {SubjectEntry(u"f"_s, u"e_English"_s)};
        QVERIFY(SelectGroupUtils::applySelectGroupChange(plain, a, true) == plain);
        QVERIFY(SelectGroupUtils::normalizeNestedSection(plain) == plain);
        QVERIFY(!SelectGroupUtils::findValidationError(sectionsOf(plain)));
        QVERIFY(!SelectGroupUtils::activeSelectGroup(plain));
    }

    void checksAndNormalises_data()
    {
        QTest::addColumn<NestedSection>("before");
        QTest::addColumn<QString>("error");       // "" for none
        QTest::addColumn<QString>("normalised");  // shape
        QTest::addColumn<QString>("active");      // id, or ""

        QTest::newRow("two fully chosen, neither flagged") << group("[" + kA + "," + kB + "]")
                                                           << u"Only one subject group can be selected. Found: Science, Arts"_s
                                                           << u"A:x A:y |  |  | A"_s << u"A"_s;
        QTest::newRow("two fully chosen, B flagged")
            << group("[" + kB + "," + kA + "]", false, true) << u"Only one subject group can be selected. Found: Science, Arts"_s
            << u"B:z |  |  | B"_s << u"B"_s;
        QTest::newRow("only Science partly chosen")
            << group(R"([{"A":"x_X"},)" + kPlain + "]", false, false, R"([{"A":"x_X"}])", R"([{"A":"x_X"}])")
            << u"Please complete subject group selection for Science"_s << u"f:e |  |  | "_s << u""_s;
        QTest::newRow("one full beside one partly chosen")
            << group(R"([{"A":"x_X"},)" + kB + "]") << u""_s << u"B:z |  |  | B"_s << u"B"_s;
        QTest::newRow("a flag without its subjects") << group("[" + kPlain + "]", true) << u""_s
                                                     << u"f:e |  |  | "_s << u"A"_s;
        QTest::newRow("two flags, nothing chosen") << group("[]", true, true) << u""_s << u" |  |  | "_s << u"A"_s;
        QTest::newRow("nothing chosen") << group("[]") << u""_s << u" |  |  | "_s << u""_s;
        QTest::newRow("entries of another group key stay after normalising")
            << group("[" + kA + "," + kPlain + "]", true, false, R"([{"B":"z_Z"},{"A":"x_X"},{"f":"e_E"}])")
            << u""_s << u"f:e A:x A:y | A:x f:e |  | A"_s << u"A"_s;
    }
    void checksAndNormalises()
    {
        QFETCH(NestedSection, before);
        QFETCH(QString, error);
        QFETCH(QString, normalised);
        QFETCH(QString, active);
        QCOMPARE(SelectGroupUtils::findValidationError(sectionsOf(before)).value_or(QString()), error);
        const NestedSection normal = SelectGroupUtils::normalizeNestedSection(before);
        QCOMPARE(shape(normal), normalised);
        QVERIFY(!SelectGroupUtils::findValidationError(sectionsOf(normal)));
        QVERIFY(SelectGroupUtils::normalizeNestedSection(normal) == normal);
        QCOMPARE(SelectGroupUtils::activeSelectGroup(before).value_or(NestedFormChecklist()).id, active);
        QVERIFY(SelectGroupUtils::normalizeSections(sectionsOf(before)).first().nestedSection.first() == normal);
    }

    void helpers()
    {
        const NestedSection g = group("[" + kPlain + "," + kA + "," + kB + "]");
        QCOMPARE(SelectGroupUtils::selectGroupChecklistIds(g), (QSet<QString>{u"A"_s, u"B"_s, u"E"_s}));
        QCOMPARE(entries(SelectGroupUtils::comboSubjects(field(g, u"A"_s))), u"A:x A:y"_s);
        QCOMPARE(SelectGroupUtils::comboSubjects(field(g, u"A"_s)).first().value(), u"x_X"_s);
        QCOMPARE(entries(SelectGroupUtils::removeSelectGroupSubjects(g, g.mainValue)), u"f:e"_s);
        QCOMPARE(entries(SelectGroupUtils::removeSubjectsForChecklist(g.mainValue, u"A"_s)), u"f:e B:z"_s);
        QVERIFY(SelectGroupUtils::isGroupFullySelected(g.mainValue, field(g, u"B"_s)));
        QVERIFY(!SelectGroupUtils::isGroupFullySelected(g.mainValue, field(g, u"E"_s)));
    }

    // Subject prefill of the subject-choice form: each prefill pair ticks a
    // subject in the field it names and counts the field's rules down.
    void subjectPrefill_data()
    {
        QTest::addColumn<QByteArray>("prefill");
        QTest::addColumn<QString>("expected");  // rule/max, set state, group mainValue, isSelected; "same"

        QTest::newRow("a direct subject and one of an optional set")
            << QByteArray(R"([{"g1":"s1"},{"g1":"s2"}])") << u"0/1 o1:ticked/1 | g1:s1_History g1:s2_Economics | selected"_s;
        QTest::newRow("only the first pair of an object counts")
            << QByteArray(R"([{"g1":"s1","g1x":"s2"}])") << u"1/2 o1:open/2 | g1:s1_History | selected"_s;
        QTest::newRow("ids the field lacks leave the group untouched")
            << QByteArray(R"([{"g1":"s7"},{"other":"s1"}])") << u"same"_s;
        QTest::newRow("no lower bound on the rule")
            << QByteArray(R"([{"g1":"s1"},{"g1":"s1"},{"g1":"s1"}])") << u"-1/0 o1:open/2 | g1:s1_History g1:s1_History g1:s1_History | selected"_s;
        QTest::newRow("an empty prefill") << QByteArray("[]") << u"same"_s;
        QTest::newRow("non-objects and empty objects are skipped") << QByteArray(R"(["s1",{},7])") << u"same"_s;
        QTest::newRow("a numeric subject id is read as text")
            << QByteArray(R"([{"g1":12}])") << u"1/2 o1:open/2 | g1:12_Music | selected"_s;
    }
    void subjectPrefill()
    {
        QFETCH(QByteArray, prefill);
        QFETCH(QString, expected);
        const FormSections form = readSections(json::parse(std::string_view(R"([{"_id":"s","nested_section":[{"_id":"grp",
            "nested_form_checklist":[{"_id":"g1","form_checklist_typo":"CHECKBOX","form_checklist_rule":2,"form_checklist_rule_max":3,
              "form_checklist_typo_option_pl":[{"_id":"s1","subjectName":"History"},{"_id":"12","subjectName":"Music"}],
              "form_checklist_typo_option_pl_optional":[{"_id":"o1","options":[{"_id":"s2","subjectName":"Economics"}],"staticRuleMax":2}]}],
            "mainValue":[{"g1":"s9_Old"}]}]},{"_id":"plain","form_checklist":[{"_id":"f"}]}])")));
        const FormSections got = ServiceForm::applySubjectPrefill(form, json::parse(prefill.toStdString()).as_array());
        if (expected == u"same") {
            QVERIFY(got == form);
            return;
        }
        QVERIFY(got.at(1).formChecklist.isSharedWith(form.at(1).formChecklist));
        const NestedSection& g = got.first().nestedSection.first();
        const NestedFormChecklist& f = g.nestedFormChecklist.first();
        const FormChecklistTypoOptionPlOptional& set = f.formChecklistTypoOptionPlOptional.first();
        const QString text = QString::number(f.formChecklistRule) + u'/' + QString::number(f.formChecklistRuleMax)
            + u" o1:"_s + (set.isChecked ? u"ticked"_s : u"open"_s) + u'/' + QString::number(set.staticRuleMax)
            + u" | "_s + values(g.mainValue) + u" | "_s + (g.isSelected ? u"selected"_s : u"not selected"_s);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestSelectGroups)
#include "tst_select_groups.moc"
