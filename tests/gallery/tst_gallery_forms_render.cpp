// Pictures of a dynamic form's sections (build/gallery): one section with a
// field of each kind and one with repeated rows, in the light and the dark
// theme, at a desktop width, with validation shown.

#include "support/gallery/gallery_dir.h"
#include "forms/render/section_renderer.h"
#include "forms/form_test_support.h"
#include "forms/render/fake_form_holder.h"

#include "core/json/json.h"
#include "core/ui/theme/theme.h"
#include "support/profile/test_profile.h"

#include <QDir>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

QString outDir() { return vantel::test::galleryDir(); }

const char* kForm = R"([
 {"_id":"s1","section_name":"Personal Details","form_checklist":[
  {"_id":"t","form_checklist_key":"studentFirstName","form_checklist_typo":"TEXT","form_checklist_name":"First Name",
   "form_checklist_placeholder":"Enter first name","form_checklist_required":true,"mainValue":"Asha"},
  {"_id":"p","form_checklist_key":"studentPhoneNumber","form_checklist_typo":"NUMBER","form_checklist_name":"Phone",
   "form_checklist_placeholder":"10 digit number","form_checklist_required":true},
  {"_id":"c","form_checklist_typo":"CALENDAR","form_checklist_name":"Date of Birth","form_checklist_placeholder":"Pick a date",
   "mainValue":"2008-04-12"},
  {"_id":"g","form_checklist_typo":"SELECT","form_checklist_name":"Gender","form_checklist_placeholder":"Select gender",
   "form_checklist_typo_option_pl":["Male","Female","Other"],"form_instruction_title":"Why we ask",
   "form_instruction_description":"Used for the scholarship report."},
  {"_id":"r","form_checklist_typo":"RADIO","form_checklist_lable":"Shift","form_checklist_typo_option_pl":["Morning","Evening"],
   "mainValue":"Evening"},
  {"_id":"f","form_checklist_typo":"FILE","form_checklist_lable":"Birth certificate","form_checklist_placeholder":"PDF or image"},
  {"_id":"i","form_checklist_typo":"CROPIMAGE","form_checklist_lable":"Photo","form_checklist_name":"Photo",
   "form_checklist_required":true},
  {"_id":"m","form_checklist_typo":"MULITSELECT","form_checklist_lable":"Languages",
   "form_checklist_typo_option_pl":["Marathi","Hindi","English"]},
  {"_id":"s","form_checklist_typo":"Same As","mainValue":"false"},
  {"_id":"a","form_checklist_key":"studentAddress","form_checklist_typo":"TEXTAREA","form_checklist_name":"Address",
   "form_checklist_placeholder":"House, street, town"},
  {"_id":"k","form_checklist_typo":"CHECKBOX","form_checklist_name":"I confirm the details are true",
   "form_checklist_required":true}]},
 {"_id":"s2","section_name":"Siblings","section_key":"siblings","section_control_type":"ADD_BUTTON","form_checklist":[
  {"_id":"n","form_checklist_key":"name","form_checklist_typo":"TEXT","form_checklist_name":"Name"},
  {"_id":"cl","form_checklist_key":"class","form_checklist_typo":"SELECT","form_checklist_name":"Class",
   "form_checklist_typo_option_pl":["5th","6th"]}],
  "list":[{"section_key":"siblings","list":[
   {"item_list":[{"sr_no":1,"key":"name","value":"Ravi"}]},{"item_list":[{"sr_no":2,"key":"class","value":"6th"}]},
   {"item_list":[{"sr_no":3,"key":"name","value":""}]},{"item_list":[{"sr_no":4,"key":"class","value":""}]}]}]},
 {"_id":"s3","section_name":"Subjects","is_sem":true,"odd_sem_type_name":"Semester I","nested_section":[
  {"_id":"g1","nested_section_name":"B.Sc. subjects","isSelected":true,
   "mainValue":[{"i0":"eng_English"},{"i1":"p_Physics"}],"majorSubject":[{"i1":"p_Physics"}],"disbleValue":[{"i1":"m_Maths"}],
   "nested_form_checklist":[
    {"_id":"i0","form_checklist_name":"English","form_checklist_typo":"TEXT","form_checklist_subjectId":"eng"},
    {"_id":"i1","form_checklist_name":"Choose two sciences","form_checklist_typo":"CHECKBOX","form_checklist_rule":1,
     "form_checklist_major_type":"Yes","form_checklist_major_select_max":0,
     "form_checklist_typo_option_pl":[{"_id":"p","subjectName":"Physics"},{"_id":"c","subjectName":"Chemistry"},
       {"_id":"m","subjectName":"Maths"}]},
    {"_id":"i2","form_checklist_name":"One language","form_checklist_typo":"CHECKBOX","form_checklist_rule":-1,
     "form_checklist_typo_option_pl_optional":[{"_id":"o1","isChecked":true,"staticRuleMax":0,
       "options":[{"_id":"h","subjectName":"Hindi"},{"_id":"mr","subjectName":"Marathi"}]}]}]}]}])";

}  // namespace

class TestGalleryFormsRender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sections_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void sections()
    {
        QFETCH(bool, dark);
        test::TestProfile profile;
        ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
        FormSections form = readSections(json::parse(std::string_view(kForm)));
        form[0].formChecklist[7].mainValue = u"[\"Hindi\"]"_s;
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        QWidget window;
        window.resize(1280, 1900);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(24, 24, 24, 24);
        SectionRenderInputs inputs;
        inputs.windowWidth = 1280;
        QList<AddFormSectionWidget*> sections;
        for (const FormSection& s : form) {
            auto* w = new AddFormSectionWidget(env, s, form, inputs);
            sections << w;
            l->addWidget(w);
        }
        l->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (auto* s : sections)
            s->validate();
        QTest::qWait(50);
        QVERIFY(window.grab().save(outDir() + u"/form-sections-"_s + (dark ? u"dark"_s : u"light"_s) + u".png"_s));
    }
};

QTEST_MAIN(TestGalleryFormsRender)
#include "tst_gallery_forms_render.moc"
