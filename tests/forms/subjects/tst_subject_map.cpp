// The subject map against a fake holder: the calls of each tap, in order,
// with deferred chains only after the input event (linked subjects in
// another section included), greying at counts below zero, Or-group and
// select-group taps, validation, and the read-only view.

#include "forms/render/fake_form_holder.h"

#include "core/json/json.h"
#include "forms/subjects/subject_map.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

const char* kForm = R"([
 {"_id":"s1","nested_section":[{"_id":"g1","nested_section_name":"Major","isSelected":true,
   "mainValue":[{"i1":"p_Physics"},{"i2":"pol_Politics"}],"majorSubject":[{"i1":"p_Physics"}],
   "nestedSubject":[{"i2":"pol_Politics"}],"disbleValue":[{"i1":"m_Maths"}],
   "nested_form_checklist":[
    {"_id":"i0","form_checklist_name":"English","form_checklist_typo":"TEXT","form_checklist_subjectId":"eng"},
    {"_id":"i1","form_checklist_name":"Science","form_checklist_typo":"CHECKBOX","form_checklist_rule":1,
     "form_checklist_major_type":"Yes","form_checklist_major_select_max":0,
     "form_checklist_typo_option_pl":[{"_id":"p","subjectName":"Physics"},
       {"_id":"c","subjectName":"Chemistry","dependent_subject":["bio","zzz"]},{"_id":"m","subjectName":"Maths"}],
     "same_depend_key":[{"_id":"l1","group_wise":["j1"],"subjects":["c"]}],
     "diff_depend_key":[{"_id":"l2","group_wise":["j2"],"subjects":["c"]}]},
    {"_id":"i2","form_checklist_name":"Arts","form_checklist_typo":"CHECKBOX","form_checklist_rule":-1,
     "form_checklist_typo_option_pl":[{"_id":"h","subjectName":"History"}],
     "form_checklist_typo_option_pl_optional":[
       {"_id":"o1","isChecked":true,"staticRuleMax":-1,"options":[{"_id":"e","subjectName":"Economics"}]},
       {"_id":"o2","isChecked":true,"staticRuleMax":0,"options":[{"_id":"pol","subjectName":"Politics"}]},
       {"_id":"o3","options":[{"_id":"x","subjectName":"Music"},{"_id":"y","subjectName":"Dance"}]}]},
    {"_id":"sg1","form_checklist_name":"Package A","form_checklist_typo":"SELECT_GROUP","isSelected":true,
     "form_checklist_typo_option_pl":[{"_id":"a1","subjectName":"Botany"}]},
    {"_id":"sg2","form_checklist_name":"Package B","form_checklist_typo":"SELECT_GROUP",
     "form_checklist_typo_option_pl":[{"_id":"b1","subjectName":"Zoology"}]}]}]},
 {"_id":"s2","nested_section":[{"_id":"g2","nested_section_name":"Minor","nested_form_checklist":[
    {"_id":"j1","form_checklist_typo_option_pl":[{"_id":"c","subjectName":"Chemistry"},{"_id":"bio","subjectName":"Biology"}]},
    {"_id":"j2","form_checklist_typo_option_pl":[{"_id":"c","subjectName":"Chemistry"}]}]}]}])";

template <class W>
W* named(QWidget* root, const char* name, const QString& text)
{
    for (auto* w : root->findChildren<W*>(QLatin1String(name)))
        if (w->text() == text)
            return w;
    qFatal("no %s %s", name, qPrintable(text));
}

}  // namespace

class TestSubjectMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optionTapSchedulesItsChainAndLinks()
    {
        const FormSections form = readSections(json::parse(std::string_view(kForm)));
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        SubjectMap map(env, form[0], form, 0, false, {});
        named<QCheckBox>(&map, "optionBox", u"Chemistry"_s)->click();
        QVERIFY(holder.calls.isEmpty());  // only after the input event
        QCoreApplication::processEvents();
        QCOMPARE(holder.calls, (QStringList{
                                   u"updateSubjectData(s1,i1=c_Chemistry)"_s,
                                   u"minusMinimumeSelectionCount(s1,g1,i1,false)"_s,
                                   // chosen together (an id no section offers is skipped)
                                   u"updateSubjectData(s2,j1=bio_Biology)"_s,
                                   u"minusMinimumeSelectionCount(s2,g2,j1,false)"_s,
                                   // the same subject in the linked item
                                   u"updateSubjectData(s2,j1=c_Chemistry)"_s,
                                   u"minusMinimumeSelectionCount(s2,g2,j1,false)"_s,
                                   u"updateDisbleData(s2,j2=c_Chemistry)"_s,
                               }));

        holder.calls.clear();
        named<QCheckBox>(&map, "optionBox", u"Physics"_s)->click();
        QCoreApplication::processEvents();
        QCOMPARE(holder.calls, (QStringList{u"updateSubjectData(s1,i1=p_Physics)"_s,
                                            u"minusMinimumeSelectionCount(s1,g1,i1,true)"_s,
                                            u"updateMajorSubject(s1,g1,i1,i1=p_Physics)"_s}));

        // A marked subject keeps its DSE button with the count at 0; others have none.
        QCOMPARE(map.findChildren<QAbstractButton*>(u"dseButton"_s).size(), 1);

        // A fixed subject ignores taps; a struck-through one is inert.
        holder.calls.clear();
        named<QCheckBox>(&map, "subjectBox", u"English"_s)->click();
        QCoreApplication::processEvents();
        QVERIFY(holder.calls.isEmpty());
        QVERIFY(!named<QCheckBox>(&map, "optionBox", u"Maths"_s)->isEnabled());
    }

    void greyingAtZeroOrBelow()
    {
        const FormSections form = readSections(json::parse(std::string_view(kForm)));
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        SubjectMap map(env, form[0], form, 0, false, {});
        // Counts a prefill left below zero grey unticked options out.
        QVERIFY(!named<QCheckBox>(&map, "optionBox", u"History"_s)->isEnabled());
        QVERIFY(!named<QCheckBox>(&map, "optionBox", u"Economics"_s)->isEnabled());
        QVERIFY(named<QCheckBox>(&map, "optionBox", u"Politics"_s)->isEnabled());  // ticked: can be given up
        QVERIFY(!named<QCheckBox>(&map, "orGroupBox", u"Music Or Dance"_s)->isEnabled());
        QVERIFY(named<QCheckBox>(&map, "orGroupBox", u"Politics"_s)->isEnabled());
        QVERIFY(named<QCheckBox>(&map, "optionBox", u"Chemistry"_s)->isEnabled());
    }

    void orGroupAndSelectGroupActAtOnce()
    {
        const FormSections form = readSections(json::parse(std::string_view(kForm)));
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        SubjectMap map(env, form[0], form, 0, false, {});
        named<QCheckBox>(&map, "orGroupBox", u"Politics"_s)->click();
        QCOMPARE(holder.calls, (QStringList{u"updateIsChecked(s1,0,2,o2,false)"_s,
                                            u"updateSubjectData(s1,i2=pol_Politics)"_s,
                                            u"minusMinimumeSelectionCount(s1,g1,i2,true)"_s,
                                            u"updateLastSubMinusCount(s1,g1,i2,o2,false)"_s,
                                            u"updateNestedSubject(s1,g1,i2,i2=pol_Politics)"_s}));
        holder.calls.clear();
        named<QRadioButton>(&map, "selectGroupRadio", u"Package A"_s)->click();  // on: turns off
        named<QRadioButton>(&map, "selectGroupRadio", u"Package B"_s)->click();
        QCOMPARE(holder.calls, (QStringList{u"selectSelectGroup(s1,0,sg1,false)"_s, u"selectSelectGroup(s1,0,sg2,true)"_s}));
    }

    void topBoxAndValidation()
    {
        FormSections form = readSections(json::parse(std::string_view(kForm)));
        form[0].nestedSection[0].isSelected = false;
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        SubjectMap map(env, form[0], form, 0, true, {});
        QVERIFY(map.findChildren<QCheckBox*>(u"optionBox"_s).isEmpty());  // only the top box
        QVERIFY(!map.validate());
        SubjectMap notStudentWise(env, form[0], form, 0, false, {});
        QVERIFY(notStudentWise.validate());
        map.findChild<QCheckBox*>(u"subjectGroupBox"_s)->click();
        QCOMPARE(holder.calls, QStringList{u"updateTopBool(s1,0,true)"_s});
        QCoreApplication::processEvents();
        QCOMPARE(holder.calls.last(), u"updateAllSubjectData(s1,i0=eng_English)"_s);
    }

    void readOnlyView()
    {
        const FormSections form = readSections(json::parse(std::string_view(kForm)));
        ViewSubjectMap view(form[0].nestedSection[0]);
        QStringList shown;
        for (auto* box : view.findChildren<QCheckBox*>())
            shown << box->text() + (box->isChecked() ? u"+"_s : u"-"_s);
        // The compulsory subject unticked, chosen options only, taken Or-groups
        // with their chosen options; select groups not fully chosen show no name.
        QCOMPARE(shown, (QStringList{u"Major+"_s, u"English-"_s, u"Physics+"_s, u"Economics+"_s, u"Politics+"_s,
                                     u"Politics+"_s}));
    }
};

QTEST_MAIN(TestSubjectMap)
#include "tst_subject_map.moc"
