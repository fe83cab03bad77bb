// The form page frame: the layout chosen at the width edges, the size
// functions, the stepper's tap rule against a real form, connectors, the
// summary's progress, the footer's buttons, section titles and the
// direct-attach lines.

#include "forms/form_test_support.h"
#include "forms/render/fake_form_holder.h"

#include "core/layout/screen.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_frame_parts.h"
#include "forms/frame/form_sizes.h"
#include "forms/render/section_renderer.h"
#include "member/records/member_records.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

// Scales design units for a window of that width, as the program's root does.
void scaleFor(int width) { ScreenAdapter::update(QSizeF(width, 900), designSizeFor(width, QSizeF(1300, 900))); }

int units(double w) { return int(ScreenAdapter::w(w) + 0.5); }

QWidget* tallBody()
{
    auto* body = new QWidget;
    body->setObjectName(u"body"_s);
    body->setMinimumHeight(3000);
    return body;
}

const char* kRequiredText = R"([{"_id":"s1","section_name":"Personal","form_checklist":[
  {"_id":"t","form_checklist_key":"studentFirstName","form_checklist_typo":"TEXT","form_checklist_name":"First Name",
   "form_checklist_placeholder":"Enter first name","form_checklist_required":true}]}])";

}  // namespace

class TestFormFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { scaleFor(1300); }

    void layoutAtWidthEdges_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("padding");
        QTest::addColumn<double>("stepperWidth");  // 0: the horizontal strip
        QTest::newRow("576") << 576 << int(ResponsiveFormScaffold::Layout::mobile) << 16.0 << 0.0;
        QTest::newRow("577") << 577 << int(ResponsiveFormScaffold::Layout::tablet) << 24.0 << 180.0;
        QTest::newRow("768") << 768 << int(ResponsiveFormScaffold::Layout::tablet) << 24.0 << 180.0;
        QTest::newRow("769") << 769 << int(ResponsiveFormScaffold::Layout::desktop) << 40.0 << 160.0;
        QTest::newRow("1280") << 1280 << int(ResponsiveFormScaffold::Layout::desktop) << 40.0 << 160.0;
        QTest::newRow("1281") << 1281 << int(ResponsiveFormScaffold::Layout::desktop) << 60.0 << 140.0;
    }
    // The layout, padding and stepper follow the window's class; on mobile
    // the stepper stays above the scrolling body and the summary takes no room.
    void layoutAtWidthEdges()
    {
        QFETCH(int, width);
        QFETCH(int, layout);
        QFETCH(double, padding);
        QFETCH(double, stepperWidth);
        scaleFor(width);
        auto* stepper = new AppFormStepper({u"Personal"_s, u"Address"_s}, 0);
        auto* summary = new ApplicationSummaryCard(u"B.Sc."_s, u"1.0.518"_s, 2, 1, u"a1"_s);
        ResponsiveFormScaffold scaffold({new ApplicationFormHeader(u"B.Sc."_s, true, false), stepper, tallBody(),
                                         summary, new FormFooterActions([] {}, u"Next"_s)});
        scaffold.resize(width, 800);
        scaffold.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaffold));

        QCOMPARE(int(scaffold.currentLayout()), layout);
        const QMargins m = scaffold.scrollArea()->widget()->layout()->contentsMargins();
        QCOMPARE(m.left(), units(padding));
        QCOMPARE(m.right(), units(padding));
        const bool mobile = stepperWidth == 0;
        QCOMPARE(stepper->horizontal(), mobile);
        QCOMPARE(scaffold.scrollArea()->isAncestorOf(stepper), !mobile);
        if (mobile) {
            QCOMPARE(summary->height(), 0);
            const QPoint before = stepper->mapTo(&scaffold, QPoint());
            scaffold.scrollArea()->verticalScrollBar()->setValue(1000);
            QVERIFY(scaffold.scrollArea()->verticalScrollBar()->value() > 0);
            QCOMPARE(stepper->mapTo(&scaffold, QPoint()), before);
            QVERIFY(stepper->isVisible());
        } else {
            QCOMPARE(stepper->width(), units(stepperWidth));
            QVERIFY(summary->height() > 0);
        }
    }

    // The five sizes by class (W is the window width).
    void sizeFunctions()
    {
        struct Case {
            int width;
            double field, button, preview;
            double topPaddingUnits;
            int columns;
        };
        const Case cases[] = {
            {576, 576, 576, 576, 16, 1},
            {577, 0.4 * 577, 0.8 * 577, 0.4 * 577, 16, 2},
            {769, 0.27 * 769, 0.5 * 769, 0.25 * 769, 120, 2},
            {1400, 0.27 * 1400, 0.5 * 1400, 0.25 * 1400, 120, 2},
        };
        for (const Case& c : cases) {
            scaleFor(c.width);
            QWidget window;
            window.resize(c.width, 600);
            QCOMPARE(formFieldWidth(&window), c.field);
            QCOMPARE(formFieldWidth(c.width), int(c.field));
            QCOMPARE(formButtonWidth(&window), c.button);
            QCOMPARE(previewFieldWidth(&window), c.preview);
            QCOMPARE(previewTopPadding(&window), ScreenAdapter::w(c.topPaddingUnits));
            QCOMPARE(formColumnCount(&window), c.columns);
        }
    }

    // A later step is reached only over a filled-in form; an earlier one is
    // reached without validating; without a tap action nothing reacts.
    void stepperTapRule()
    {
        scaleFor(1300);
        FormSections form = readSections(json::parse(std::string_view(kRequiredText)));
        FakeFormHolder holder;
        FormRenderEnv env;
        env.holder = [&holder] { return &holder; };
        QWidget page;
        page.resize(1300, 800);
        auto* l = new QVBoxLayout(&page);
        auto* section = new AddFormSectionWidget(env, form[0], form);
        l->addWidget(section);
        auto key = std::make_shared<FormKey>();
        QVERIFY(!key->validate().has_value());  // no form yet
        key->attach(section);

        QList<int> taps;
        auto* stepper = new AppFormStepper({u"A"_s, u"B"_s, u"C"_s}, 1, [&taps](int i) { taps << i; }, key);
        l->addWidget(stepper);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* field = section->findChild<FormTextField*>();
        QVERIFY(field);

        auto tapOn = [stepper](int index) {
            for (auto* item : stepper->findChildren<QWidget*>(u"stepItem"_s))
                if (item->property("stepIndex").toInt() == index)
                    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(4, 4));
        };
        tapOn(0);
        QCOMPARE(taps, QList<int>{0});
        QVERIFY(field->errorText().isEmpty());  // a backward tap never validates

        tapOn(2);
        QCOMPARE(taps, QList<int>{0});  // refused
        QVERIFY(!field->errorText().isEmpty());

        tapOn(1);
        QCOMPARE(taps, (QList<int>{0, 1}));  // the current step is passed on

        form[0].formChecklist[0].mainValue = u"Asha"_s;
        section->setState(form[0], form);
        tapOn(2);
        QCOMPARE(taps, (QList<int>{0, 1, 2}));

        // The verification stage: no action, nothing reacts.
        AppFormStepper still({u"A"_s, u"B"_s}, 0);
        QVERIFY(!still.tappable());
        for (auto* item : still.findChildren<QWidget*>(u"stepItem"_s))
            QCOMPARE(item->cursor().shape(), Qt::ArrowCursor);
        still.tapStep(1);  // no action to call: no crash, nothing happens
    }

    // One connector fewer than steps, in the list and in the strip; a single
    // step has none. Done steps show a check, the current one its number.
    void connectors()
    {
        for (int width : {1300, 400}) {
            scaleFor(width);
            for (int count : {1, 3}) {
                QStringList titles;
                for (int i = 0; i < count; ++i)
                    titles << u"Step %1"_s.arg(i + 1);
                QWidget window;
                window.resize(width, 600);
                auto* stepper = new AppFormStepper(titles, count - 1, {}, {}, &window);
                Q_UNUSED(stepper);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                const QString row = u"width %1, %2 steps"_s.arg(width).arg(count);
                QVERIFY2(window.findChildren<frame_parts::StepDot*>().size() == count, qPrintable(row));
                QVERIFY2(window.findChildren<QWidget*>(u"stepConnector"_s).size() == count - 1, qPrintable(row));
                const auto dots = window.findChildren<frame_parts::StepDot*>();
                QCOMPARE(dots.last()->state(), frame_parts::StepDot::State::current);
                if (count > 1)
                    QCOMPARE(dots.first()->state(), frame_parts::StepDot::State::done);
            }
        }
    }

    // "Step N of M" and the bar's target; with no steps " of 0" and an empty bar.
    void summaryProgress()
    {
        scaleFor(1300);
        QWidget window;
        window.resize(1300, 800);
        auto* l = new QVBoxLayout(&window);
        auto* none = new ApplicationSummaryCard(u"B.Sc."_s, u"1.0.518"_s, 0, 1, u"a1"_s);
        auto* two = new ApplicationSummaryCard(u"B.Sc."_s, u"1.0.518"_s, 4, 2, u"a1"_s);
        l->addWidget(none);
        l->addWidget(two);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(none->stepText().endsWith(u" of 0"_s));
        QCOMPARE(two->stepText(), u"Step 2 of 4"_s);
        QCOMPARE(none->progressTarget(), 0.0);
        QCOMPARE(two->progressTarget(), 0.5);
        auto* emptyBar = static_cast<frame_parts::ProgressTrack*>(none->findChild<QWidget*>(u"progressBar"_s));
        auto* halfBar = static_cast<frame_parts::ProgressTrack*>(two->findChild<QWidget*>(u"progressBar"_s));
        QTRY_COMPARE(halfBar->value(), 0.5);
        QCOMPARE(emptyBar->value(), 0.0);
        two->setProgress(4, 4);
        QCOMPARE(two->findChild<QLabel*>(u"stepText"_s)->text(), u"Step 4 of 4"_s);
        QTRY_COMPARE(halfBar->value(), 1.0);
    }

    // Which footer buttons show, and whether the next one can be pressed.
    void footerButtons_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("nextLabel");
        QTest::addColumn<bool>("nextAction");
        QTest::addColumn<QString>("backLabel");
        QTest::addColumn<bool>("backAction");
        QTest::addColumn<int>("next");  // 0 none, 1 disabled, 2 enabled
        QTest::addColumn<bool>("back");
        QTest::newRow("wide, empty label") << 1300 << QString() << true << QString() << false << 0 << false;
        QTest::newRow("mobile, empty label, no action") << 400 << QString() << false << QString() << false << 1 << false;
        QTest::newRow("mobile, empty label, action") << 400 << QString() << true << QString() << false << 2 << false;
        QTest::newRow("wide, no action") << 1300 << u"Next: Address"_s << false << u"Back"_s << true << 1 << true;
        QTest::newRow("wide, back label only") << 1300 << u"Next"_s << true << u"Back"_s << false << 2 << false;
        QTest::newRow("mobile, both") << 400 << u"Next"_s << true << u"Back"_s << true << 2 << true;
    }
    void footerButtons()
    {
        QFETCH(int, width);
        QFETCH(QString, nextLabel);
        QFETCH(bool, nextAction);
        QFETCH(QString, backLabel);
        QFETCH(bool, backAction);
        QFETCH(int, next);
        QFETCH(bool, back);
        scaleFor(width);
        int nextPressed = 0, backPressed = 0;
        QWidget window;
        window.resize(width, 300);
        auto* l = new QVBoxLayout(&window);
        auto* footer = new FormFooterActions(nextAction ? std::function<void()>([&] { ++nextPressed; }) : nullptr,
                                             nextLabel,
                                             backAction ? std::function<void()>([&] { ++backPressed; }) : nullptr,
                                             backLabel);
        l->addWidget(footer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAbstractButton* n = footer->nextButton();
        QCOMPARE(n ? (n->isEnabled() ? 2 : 1) : 0, next);
        QCOMPARE(footer->backButton() != nullptr, back);
        if (next == 2) {
            QTRY_VERIFY(!footer->graphicsEffect());  // entrance over
            QTest::mouseClick(n, Qt::LeftButton);
            QCOMPARE(nextPressed, 1);
        }
        if (back) {
            QTest::mouseClick(footer->backButton(), Qt::LeftButton);
            QCOMPARE(backPressed, 1);
        }
    }

    void sectionTitle_data()
    {
        QTest::addColumn<bool>("isSem");
        QTest::addColumn<QString>("odd");
        QTest::addColumn<QString>("even");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << false << u"Sem I"_s << u"Sem II"_s << u"Subjects"_s;
        QTest::newRow("odd") << true << u"Sem I"_s << u"Sem II"_s << u"Subjects - Sem I"_s;
        QTest::newRow("even") << true << QString() << u"Sem II"_s << u"Subjects - Sem II"_s;
        QTest::newRow("none") << true << QString() << QString() << u"Subjects - "_s;
    }
    void sectionTitle()
    {
        QFETCH(bool, isSem);
        QFETCH(QString, odd);
        QFETCH(QString, even);
        QFETCH(QString, title);
        FormSectionHeader header(u"Subjects"_s, isSem, odd, even);
        QCOMPARE(header.findChild<QLabel*>(u"sectionTitle"_s)->text(), title);
    }

    void directAttachLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("classTitle");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("both") << u"FY B.Sc."_s << u"Division A"_s << u"FY B.Sc."_s << u"Division A"_s;
        QTest::newRow("no name") << QString() << u"Division A"_s << u"Division A"_s << QString();
        QTest::newRow("same") << u"FY B.Sc."_s << u"FY B.Sc."_s << u"FY B.Sc."_s << QString();
        QTest::newRow("no title") << u"FY B.Sc."_s << QString() << u"FY B.Sc."_s << QString();
    }
    void directAttachLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, classTitle);
        QFETCH(QString, first);
        QFETCH(QString, second);
        MasterClassroom c;
        c.id = u"c1"_s;
        c.className = name;
        c.classTitle = classTitle;
        DirectAttachClassCard card(c);
        QCOMPARE(card.findChild<QLabel*>(u"classTitleLine"_s)->text(), first);
        auto* secondLine = card.findChild<QLabel*>(u"classSecondLine"_s);
        QCOMPARE(secondLine ? secondLine->text() : QString(), second);
    }

    // The badge carries the program's version as three parts.
    void badgeText()
    {
        QCOMPARE(ApplicationFormHeader::badgeText(u"B.Sc. Admission"_s), u"B.Sc. Admission (v-1.0.518)"_s);
    }
};

QTEST_MAIN(TestFormFrame)
#include "tst_form_frame.moc"
