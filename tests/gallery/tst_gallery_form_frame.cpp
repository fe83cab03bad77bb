// Pictures of the application page's frame (build/gallery): header, stepper,
// the account banner and a sample step in a card, the summary and the
// footer, at a mobile, a tablet and a desktop width, light and dark.

#include "support/gallery/gallery_dir.h"
#include "forms/form_test_support.h"
#include "forms/render/fake_form_holder.h"

#include "core/json/json.h"
#include "core/layout/screen.h"
#include "core/ui/theme/theme.h"
#include "forms/frame/form_frame.h"
#include "forms/render/section_renderer.h"
#include "member/records/member_records.h"
#include "support/profile/test_profile.h"

#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

const char* kStep = R"([
 {"_id":"s1","section_name":"Personal Details","form_checklist":[
  {"_id":"t","form_checklist_key":"studentFirstName","form_checklist_typo":"TEXT","form_checklist_name":"First Name",
   "form_checklist_placeholder":"Enter first name","form_checklist_required":true,"mainValue":"Asha"},
  {"_id":"l","form_checklist_key":"studentLastName","form_checklist_typo":"TEXT","form_checklist_name":"Last Name",
   "form_checklist_placeholder":"Enter last name","form_checklist_required":true},
  {"_id":"c","form_checklist_typo":"CALENDAR","form_checklist_name":"Date of Birth","form_checklist_placeholder":"Pick a date",
   "mainValue":"2008-04-12"},
  {"_id":"g","form_checklist_typo":"SELECT","form_checklist_name":"Gender","form_checklist_placeholder":"Select gender",
   "form_checklist_typo_option_pl":["Male","Female","Other"]}]}])";

}  // namespace

class TestGalleryFormFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("name");
        for (bool dark : {false, true}) {
            const QString mode = dark ? u"dark"_s : u"light"_s;
            QTest::newRow(qPrintable(u"mobile "_s + mode)) << 390 << 844 << dark << u"mobile-"_s + mode;
            QTest::newRow(qPrintable(u"tablet "_s + mode)) << 700 << 1000 << dark << u"tablet-"_s + mode;
            QTest::newRow(qPrintable(u"desktop "_s + mode)) << 1366 << 900 << dark << u"desktop-"_s + mode;
        }
    }
    void frame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, dark);
        QFETCH(QString, name);
        test::TestProfile profile;
        ScreenAdapter::update(QSizeF(width, height), designSizeFor(width, QSizeF(1300, 900)));
        ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());

        const FormSections form = readSections(json::parse(std::string_view(kStep)));
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        SectionRenderInputs inputs;
        inputs.windowWidth = width;

        auto* body = new QWidget;
        auto* col = new QVBoxLayout(body);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        col->addWidget(new SelectedAccountBanner({}, u"Asha Patil"_s, u"9876543210"_s,
                                                 u"Applying for this account"_s, [] {}));
        col->addSpacing(12);
        auto* section = new AddFormSectionWidget(env, form[0], form, inputs);
        col->addWidget(new ModernFormCard(section));
        MasterClassroom classroom;
        classroom.id = u"c1"_s;
        classroom.className = u"FY B.Sc."_s;
        classroom.classTitle = u"Division A"_s;
        col->addSpacing(12);
        col->addWidget(new DirectAttachClassCard(classroom));

        const QStringList steps{u"Personal Details"_s, u"Address"_s, u"Academic Details"_s, u"Documents"_s};
        ResponsiveFormScaffold scaffold(
            {new ApplicationFormHeader(u"B.Sc. Computer Science 2026-27"_s, true, false),
             new AppFormStepper(steps, 1, [](int) {}),
             body,
             new ApplicationSummaryCard(u"B.Sc. Computer Science 2026-27"_s, u"1.0.518"_s, 4, 2, u"6650f0c2a1b3"_s),
             new FormFooterActions([] {}, u"Next: Academic Details"_s, [] {}, u"Back"_s)});
        scaffold.resize(width, height);
        scaffold.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaffold));
        section->validate();
        QTest::qWait(400);  // entrance and progress animations
        QVERIFY(scaffold.grab().save(galleryDir(u"form-frame"_s) + u'/' + name + u".png"_s));
    }
};

QTEST_MAIN(TestGalleryFormFrame)
#include "tst_gallery_form_frame.moc"
