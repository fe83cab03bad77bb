// The shared widgets of the forms and pages: choice chips, top bars and
// segmented choosers, month calendars, the attachments viewer, the crop
// dialog and the input-history field.

#include "core/layout/screen.h"
#include "core/storage/input_history.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/common_month_calendar.h"
#include "core/ui/widgets/component_app_bar.h"
#include "core/ui/widgets/crop_my_image.h"
#include "core/ui/widgets/edit_single_choice_chip.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "core/ui/widgets/smart_autofill_text_form_field.h"
#include "support/net/net_fixture.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTest>

using namespace vantel;
using namespace vantel::ui;

class TestCoreWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choiceChips()
    {
        test::TestProfile profile;
        auto value = std::make_shared<ChoiceValue>();
        EditSingleChoiceChip single(QStringLiteral("required"), {"Yes", "No"}, value, true);
        QVERIFY(!single.validate());
        QVERIFY(!single.errorText().isEmpty());
        single.chips()[0]->click();
        QCOMPARE(value->state(), std::optional<QString>(QStringLiteral("Yes")));
        QVERIFY(single.validate());
        single.chips()[0]->click();  // the chosen chip clears the choice
        QVERIFY(!value->state());
        single.chips()[0]->click();
        QVERIFY(single.chips()[0]->selected());
        // No title: never validated.
        EditSingleChoiceChip untitled(QString(), {"A"}, std::make_shared<ChoiceValue>(), true);
        QVERIFY(untitled.validate());
        // The multiple group shows no star but reports an empty choice.
        QStringList taps;
        EditMultiChoiceChip multi(QStringLiteral("required"), {"A", "B"}, {}, [&taps](const QString& o) { taps << o; }, true);
        QVERIFY(!multi.validate());
        multi.chips()[1]->click();
        QCOMPARE(taps, QStringList{"B"});
    }

    void segmentedAndBars()
    {
        QCOMPARE(CustomMultiSegmented::toggled({"a"}, QStringLiteral("a"), false, false), QStringList{"a"});
        QCOMPARE(CustomMultiSegmented::toggled({"a"}, QStringLiteral("b"), true, false), QStringList{"b"});
        QCOMPARE(CustomMultiSegmented::toggled({"a"}, QStringLiteral("b"), true, true), (QStringList{"a", "b"}));
        QCOMPARE(CustomMultiSegmented::toggled({"a", "b"}, QStringLiteral("a"), false, true), QStringList{"b"});

        // Narrow window: two buttons wrap under the title, the spacer dropped;
        // one action, or keepActionsInline, stays in the row.
        ScreenAdapter::update(QSizeF(500, 800), QSizeF(500, 800));
        ComponentAppBar wrapped(QStringLiteral("Books"), {new QPushButton("A"), ComponentAppBar::spacer(10), new QPushButton("B")});
        QVERIFY(!wrapped.actionsInline());
        ComponentAppBar one(QStringLiteral("Books"), {new QPushButton("A")});
        QVERIFY(one.actionsInline());
        ComponentAppBar kept(QStringLiteral("Books"), {new QPushButton("A"), new QPushButton("B")}, true);
        QVERIFY(kept.actionsInline());
        ScreenAdapter::update(QSizeF(1300, 900), QSizeF(1300, 900));
        ComponentAppBar wide(QStringLiteral("Books"), {new QPushButton("A"), new QPushButton("B")});
        QVERIFY(wide.actionsInline());

        auto index = std::make_shared<IndexValue>(0);
        int reported = -1;
        SlidingTopBar bar(index, {"back", "close"}, {}, [&reported](int i) { reported = i; });
        bar.resize(400, 60);
        bar.show();
        QTest::mouseClick(bar.segments(), Qt::LeftButton, {}, QPoint(bar.segments()->width() - 20, 10));
        QCOMPARE(index->state(), 1);
        QCOMPARE(reported, 1);
        index->setState(0);
        QCOMPARE(bar.segments()->selected(), 0);
    }

    void monthCalendars()
    {
        ScreenAdapter::update(QSizeF(1300, 900), QSizeF(1300, 900));
        const double band = ScreenAdapter::h(88);
        QCOMPARE(monthCellAspectRatio(700, band + 600, {}), 1.0);
        QCOMPARE(monthCellAspectRatio(1400, band + 600, {}), 2.0);
        QCOMPARE(monthCellAspectRatio(2100, band + 600, {}), 2.2);
        QCOMPARE(monthCellAspectRatio(700, -1, {}), 1.15);
        QCOMPARE(monthCellAspectRatio(700, 500, 3.0), 2.2);
        QList<QDate> pages;
        CalendarEventController events;
        CommonMonthCalendar cal(&events, QDate(2025, 12, 10), [&pages](QDate d, int page) { pages << d; QCOMPARE(page, 0); },
                                [](const QList<CalendarEvent>&, QDate) {});
        cal.next();
        QCOMPARE(cal.month(), QDate(2026, 1, 1));
        cal.previous();
        QCOMPARE(cal.month(), QDate(2025, 12, 1));
        QCOMPARE(pages, (QList<QDate>{QDate(2026, 1, 1), QDate(2025, 12, 1)}));
        CommonMonthCalendar last(&events, QDate(2050, 1, 5), {}, {});
        last.next();  // beyond the range: nothing
        QCOMPARE(last.month(), QDate(2050, 1, 1));
        QCOMPARE(monthTitle(QDate(2025, 3, 1)), QStringLiteral("March - 2025"));
        auto month = std::make_shared<DateValue>(QDate(2025, 1, 31));
        OnlyMonthWidget only(month);
        only.next();
        QCOMPARE(month->state(), QDate(2025, 2, 1));
        month->setState(QDate(2025, 1, 31));
        only.previous();
        QCOMPARE(month->state(), QDate(2024, 12, 1));
    }

    void attachments()
    {
        const auto split = splitAttachments({"a.pdf", "b.png", "c.jpg", "D.JPEG", "noext"});
        QCOMPARE(split.images, (QStringList{"b.png", "c.jpg"}));
        QCOMPARE(split.documents, (QStringList{"a.pdf", "D.JPEG", "noext"}));
        using O = OpenUrlDocs::Opening;
        QCOMPARE(OpenUrlDocs::openingFor(QStringLiteral("D.JPEG")), O::image);
        QCOMPARE(OpenUrlDocs::openingFor(QStringLiteral("R/REPORT.PDF")), O::pdf);
        QCOMPARE(OpenUrlDocs::openingFor(QStringLiteral("sheet.xlsx")), O::browser);
        QCOMPARE(OpenUrlDocs::openingFor(QString()), O::nothing);
        test::TestProfile profile;
        QList<QUrl> opened;
        OpenUrlDocs::setBrowserForTests([&opened](const QUrl& u) { opened << u; });
        QWidget window;
        QCoro::waitFor(OpenUrlDocs::openImageDocs(&window, QStringLiteral("docs/sheet.xlsx")));
        QCOMPARE(opened, QList<QUrl>{OpenUrlDocs::addressOf(QStringLiteral("docs/sheet.xlsx"))});
        QVERIFY(opened.first().toString().endsWith(QStringLiteral("/docs/sheet.xlsx")));
        OpenUrlDocs::setBrowserForTests({});
        // Removing reports the key's place in the whole list.
        int removed = -1;
        MultiImageWithDocs strip({"a.pdf", "b.png", "c.jpg"}, [&removed](int i) { removed = i; });
        const auto buttons = strip.findChildren<QAbstractButton*>(QStringLiteral("removeAttachment"));
        QCOMPARE(buttons.size(), 2);
        buttons[1]->click();
        QCOMPARE(removed, 2);
        MultiImageWithDocs empty({});
        QVERIFY(empty.isHidden());
        // A data text: the picture after "base64,", whatever stands before it.
        QImage img(2, 2, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        QCOMPARE(base64ImageBytes(QStringLiteral("xx data:image/png;base64,") + QString::fromLatin1(png.toBase64())), png);
        QVERIFY(base64ImageBytes(QStringLiteral("no marker")).isEmpty());
    }

    void cropDialog()
    {
        QCOMPARE(cropDialogSize(QSizeF(499, 700)), QSizeF(474.05, 630));
        QCOMPARE(cropDialogSize(QSizeF(1600, 1000)), QSizeF(960, 780));
        QVERIFY(largeImageWarning(10485760).isEmpty());
        QCOMPARE(largeImageWarning(10485761), QStringLiteral("Large image (10.0MB) — crop may take longer"));
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QImage oval = QImage::fromData(encodeCrop(img, QRect(0, 0, 20, 20), true, "PNG"));
        QCOMPARE(oval.size(), QSize(20, 20));
        QCOMPARE(qAlpha(oval.pixel(0, 0)), 0);  // outside the circle
        QCOMPARE(qAlpha(oval.pixel(10, 10)), 255);

        // A ratio of 0 opens with 16:9 chosen; "Cancel" gives nothing.
        test::TestProfile profile;
        QWidget window;
        window.resize(1200, 900);
        window.show();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        PickedFile file;
        file.name = QStringLiteral("p.png");
        file.bytes = bytes;
        file.size = bytes.size();
        auto run = cropMyImage(&window, file, 0);
        QTRY_VERIFY(window.findChild<OutlineCustomButton*>(QStringLiteral("preset_16:9")));
        QVERIFY(window.findChild<OutlineCustomButton*>(QStringLiteral("preset_16:9"))->selected());
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("shapeToggle")));
        window.findChild<OutlineCustomButton*>(QStringLiteral("preset_1:1"))->click();
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("shapeToggle")));
        QTest::qWait(600);  // the buttons' tap lock
        window.findChild<QAbstractButton*>(QStringLiteral("cropButton"))->click();
        QTRY_VERIFY(window.findChild<QAbstractButton*>(QStringLiteral("useImage")));
        QTest::qWait(600);
        window.findChild<QAbstractButton*>(QStringLiteral("useImage"))->click();
        const auto cropped = QCoro::waitFor(std::move(run));
        QVERIFY(cropped);
        const QImage result = QImage::fromData(*cropped);
        QCOMPARE(result.width(), result.height());  // square
    }

    void inputHistoryField()
    {
        QCOMPARE(filterHistory({"Alpha", "Beta", "alpha two"}, QStringLiteral(" ALP ")), (QStringList{"Alpha", "alpha two"}));
        QCOMPARE(filterHistory({"a", "b"}, QString()), (QStringList{"a", "b"}));
        QVERIFY(emphasisedHistoryValue(QStringLiteral("<b>Alpha"), QStringLiteral("alp")).startsWith(QStringLiteral("&lt;b&gt;<span")));

        test::NetFixture f;
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
        auto service = f.scope->read(autofillHistoryServiceProvider);
        QVERIFY(test::waitForValue(service));
        (*service->state().data)->push(QStringLiteral("Remarks"), QStringLiteral("Alpha"));
        (*service->state().data)->push(QStringLiteral("Remarks"), QStringLiteral("Beta"));
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        AutofillFieldOptions one;
        one.maxLines = 1;
        auto* field = new SmartAutofillTextFormField(*f.scope, QStringLiteral("Remarks"), QStringLiteral("Type"), one);
        auto* next = new SmartAutofillTextFormField(*f.scope, QStringLiteral("Other"), QStringLiteral("Type"), one);
        l->addWidget(new SmartAutofillGroup([&] {
            auto* box = new QWidget;
            auto* bl = new QVBoxLayout(box);
            bl->addWidget(field);
            bl->addWidget(next);
            return box;
        }()));
        window.resize(600, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->input()->setFocus();
        QTRY_VERIFY(field->listShown());
        QCOMPARE(field->suggestions(), (QStringList{"Beta", "Alpha"}));  // newest first
        QTest::keyClick(field->input(), Qt::Key_Up);  // from none: the last
        QCOMPARE(field->highlightIndex(), 1);
        QTest::keyClick(field->input(), Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("Alpha"));
        QCOMPARE(field->lastPersisted(), QStringLiteral("Alpha"));
        // Typing records after 800 ms; Enter records and moves to the next field.
        field->input()->setFocus();
        static_cast<QLineEdit*>(field->input())->setText(QStringLiteral("Gamma"));
        QTest::keyClick(field->input(), Qt::Key_Return);
        QTRY_VERIFY(next->input()->hasFocus());
        QTRY_COMPARE(f.scope->read(autofillHistoryProvider(QStringLiteral("Remarks")))->state().data->first(), QStringLiteral("Gamma"));
        DatabaseConfig::resetForTests();
    }
};

QTEST_MAIN(TestCoreWidgets)
#include "tst_core_widgets.moc"
