// The hostel bed preference page against the stand-in: the rooms and beds it
// draws (hidden empty rooms, placeholders, vacancy, the staggered entrance),
// its failure and empty states, Continue's rules with and without linked
// institutes, and what Clear Selection and a second visit leave behind.

#include "forms/pages/form_page_fixture.h"

#include "core/json/json.h"
#include "core/ui/widgets/modal.h"
#include "forms/form_test_support.h"
#include "forms/pages/hostel/bed_preference_page.h"
#include "forms/pages/preview/preview_application_page.h"
#include "support/gallery/gallery_dir.h"

#include <QPushButton>
#include <QTest>

using namespace vantel;
using namespace vantel::bed_preference;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

const QString kRooms = u"api/v3/hostel/hu1/all/rooms/with/consecutive/beds"_s;
const QString kInstitutes = u"api/v3/hostel/h1/all/linked/institute/data-set"_s;

BedPreferenceArgs bedArgs(const QString& hostelId)
{
    ApplicationFormPreviewArgs preview;
    preview.applyFor = u"Hostel"_s;
    preview.instituteId = u"i1"_s;
    preview.fSId = u"fs1"_s;
    preview.phoneOrEmail = u"9876543210"_s;
    preview.extraData = boost::json::object{{"aadhar_num", "1234"}, {"isEnrollmentOn", false}};
    return BedPreferenceArgs{u"a1"_s, u"hu1"_s, hostelId, preview};
}

struct BedPage : FormPageFixture {
    BedPreferencePage* page = nullptr;

    BedPreferencePage* open(const QString& hostelId)
    {
        QMap<QString, QString> query;
        if (!hostelId.isEmpty())
            query.insert(u"hId"_s, hostelId);
        push(u"ApplicationFormBedPreference"_s, query, std::any(bedArgs(hostelId)));
        page = currentAs<BedPreferencePage>();
        return page;
    }
    BedSection* section() const { return page->findChild<BedSection*>(); }
    bool roomsShown() const
    {
        return QTest::qWaitFor([&] { return section()->showing() != BedSection::Showing::loading; });
    }
    RoomCard* card(int i) const { return section()->roomCards().value(i); }
    void tapBed(int room, const QString& bedId)
    {
        RoomCard* c = card(room);
        if (!c->expanded())
            c->toggle();
        for (BedTile* t : c->bedTiles())
            if (t->bed().id.value == bedId) {
                QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
                return;
            }
        QFAIL("no such bed");
    }
    QWidget* continueButton() const { return page->findChild<QWidget*>(u"continueButton"_s); }
    void tapContinue() { QTest::mouseClick(continueButton(), Qt::LeftButton, {}, continueButton()->rect().center()); }
    QString summary() const { return page->findChild<ui::StyledLabel*>(u"selectionSummary"_s)->fullText(); }
    // Picks an institute as a user does: the field, then a row of the dialog.
    void pickInstitute(int row)
    {
        QWidget* field = page->findChild<QWidget*>(u"instituteField"_s);
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTRY_COMPARE(window.findChildren<QWidget*>(u"instituteRow"_s).size(), 2);
        QWidget* r = window.findChildren<QWidget*>(u"instituteRow"_s).at(row);
        QTest::mouseClick(r, Qt::LeftButton, {}, r->rect().center());
        QTRY_VERIFY(!window.findChild<ui::Modal*>());
    }
};

}  // namespace

class TestBedPreferencePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the grid draws from the service's rooms.
    void gridNumbers()
    {
        BedPage b;
        b.f.service.on("GET", kRooms, Reply::json(200, formFixture(u"preview/rooms.json"_s)));
        QVERIFY(b.open(QString()));
        QVERIFY(b.roomsShown());
        QCOMPARE(b.section()->showing(), BedSection::Showing::rooms);

        struct Room {
            QString name;
            int beds, placeholders;
            QString vacancy;
            bool strengthLine;
        };
        // A room without listed beds is left out; a nameless room is "Room";
        // placeholders are strength − listed, at most 30; a bed whose
        // preference flag is not the boolean true counts as available.
        const QList<Room> expected{
            {u"A-101"_s, 2, 2, u"Almost Full"_s, true},
            {u"Room"_s, 3, 30, u"3 Available"_s, true},
            {u"C-303"_s, 1, 0, u"Full"_s, false},
        };
        QCOMPARE(b.section()->roomCards().size(), expected.size());
        QVERIFY(b.card(0)->expanded());
        QVERIFY(!b.card(1)->expanded() && !b.card(2)->expanded());
        for (int i = 0; i < expected.size(); ++i) {
            RoomCard* c = b.card(i);
            if (!c->expanded())
                c->toggle();
            QCOMPARE(c->findChild<ui::StyledLabel*>()->fullText(), expected[i].name);
            QCOMPARE(c->bedTiles().size(), expected[i].beds);
            QCOMPARE(c->placeholders().size(), expected[i].placeholders);
            QCOMPARE(c->vacancyText(), expected[i].vacancy);
            const auto labels = c->findChildren<ui::StyledLabel*>();
            QCOMPARE(labels.at(1)->isVisibleTo(c), expected[i].strengthLine);
        }
        QCOMPARE(b.page->findChild<QWidget*>(u"availableBeds"_s)->findChild<ui::StyledLabel*>()->text(), u"4 Available Beds"_s);

        // Locked beds never react.
        RoomCard* third = b.card(2);
        BedTile* locked = third->bedTiles().first();
        QCOMPARE(locked->look(), BedTile::Look::locked);
        QCOMPARE(locked->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseClick(locked, Qt::LeftButton, {}, locked->rect().center());
        QVERIFY(!b.page->selection().hasBed());

        // Collapsing and opening again replays the entrance from the start.
        RoomCard* first = b.card(0);
        QTRY_COMPARE(first->staggerValue(), 1.0);
        first->toggle();
        QVERIFY(!first->expanded());
        first->toggle();
        QVERIFY(first->staggerValue() < 0.5);
        QTRY_COMPARE(first->staggerValue(), 1.0);
    }

    // Tile i of n enters over [i/n·0.6, +0.4] on an overshooting curve.
    void staggeredEntrance()
    {
        struct Case {
            int index, count;
            double value, opacity, scale;
        };
        const QList<Case> cases{
            {0, 4, 0.0, 0.0, 0.6},  // not yet begun
            {3, 4, 0.45, 0.0, 0.6},  // the last tile begins at 0.45
            {3, 4, 0.85, 1.0, 1.0},  // ... and has settled at 0.85
            {0, 1, 1.0, 1.0, 1.0},
        };
        for (const Case& c : cases) {
            const StaggerFrame f = staggeredFrame(c.index, c.count, c.value);
            QVERIFY(qAbs(f.opacity - c.opacity) < 1e-9);
            QVERIFY(qAbs(f.scale - c.scale) < 1e-9);
        }
        // Mid-way a tile overshoots its size before settling, its opacity kept at 1.
        const StaggerFrame mid = staggeredFrame(0, 4, 0.3);
        QVERIFY(mid.scale > 1.0);
        QCOMPARE(mid.opacity, 1.0);
    }

    void emptyAndFailedRooms()
    {
        BedPage b;
        // Rooms exist, none lists a bed.
        b.f.service.on("GET", kRooms, Reply::json(200, json::parse(std::string_view(R"({"all_rooms":[{"_id":"r9","room_strength":3,"beds":[]}]})"))));
        QVERIFY(b.open(QString()));
        QVERIFY(b.roomsShown());
        QCOMPARE(b.section()->showing(), BedSection::Showing::empty);
        QVERIFY(b.section()->findChild<EmptyBeds*>());

        BedPage e;
        e.f.service.on("GET", kRooms, Reply::json(500, json::parse(std::string_view("{}"))));
        QVERIFY(e.open(QString()));
        QVERIFY(e.roomsShown());
        QCOMPARE(e.section()->showing(), BedSection::Showing::error);
        QCOMPARE(e.page->findChild<QWidget*>(u"availableBeds"_s)->findChild<ui::StyledLabel*>()->text(), u"0 Available Beds"_s);
        const int asked = e.f.service.count("GET", kRooms);
        e.f.service.on("GET", kRooms, Reply::json(200, formFixture(u"preview/rooms.json"_s)));
        auto* retry = e.section()->findChild<QPushButton*>(u"retryRooms"_s);
        QVERIFY(retry);
        retry->click();
        QTRY_COMPARE(e.section()->showing(), BedSection::Showing::rooms);
        QVERIFY(e.f.service.count("GET", kRooms) > asked);
    }

    // Continue: a bed first, an institute when the hostel has linked ones
    // (known at the moment of the tap), then the preview with "bed_id" and
    // the institute's id added to a fresh copy of the additional answers.
    void continueRules()
    {
        enum class Institutes { none, listed, empty, failed, loading };
        struct Case {
            const char* name;
            QString hostelId;
            Institutes institutes;
            bool pickInstitute;
            QStringList steps;
            QString toast;  // empty: the preview opens
        };
        const QStringList three{u"Select Institute"_s, u"Choose Room"_s, u"Select Bed"_s};
        const QStringList two{u"Choose Room"_s, u"Select Bed"_s};
        const QList<Case> cases{
            {"no hostel id", QString(), Institutes::none, false, two, QString()},
            {"institutes, none picked", u"h1"_s, Institutes::listed, false, three, u"Please select your institute"_s},
            {"institutes, one picked", u"h1"_s, Institutes::listed, true, three, QString()},
            {"institutes failed", u"h1"_s, Institutes::failed, false, two, QString()},
            {"no institutes linked", u"h1"_s, Institutes::empty, false, two, QString()},
            {"institutes still loading", u"h1"_s, Institutes::loading, false, three, QString()},
        };
        for (const Case& c : cases) {
            BedPage b;
            b.f.service.on("GET", kRooms, Reply::json(200, formFixture(u"preview/rooms.json"_s)));
            Reply institutes = Reply::json(200, formFixture(u"preview/linked_institutes.json"_s));
            if (c.institutes == Institutes::empty)
                institutes = Reply::json(200, json::parse(std::string_view(R"({"all_ins":[]})")));
            else if (c.institutes == Institutes::failed)
                institutes = Reply::json(500, json::parse(std::string_view("{}")));
            else if (c.institutes == Institutes::loading)
                institutes.delayMs = 4000;
            b.f.service.on("GET", kInstitutes, institutes);
            QVERIFY2(b.open(c.hostelId), c.name);
            QVERIFY(b.roomsShown());
            // The institute card stays whatever the institutes' answer.
            QCOMPARE(bool(b.page->findChild<QWidget*>(u"instituteField"_s)), !c.hostelId.isEmpty());
            QTRY_VERIFY2(b.page->steps() == c.steps, c.name);

            // A disabled Continue does nothing, not even a toast.
            b.tapContinue();
            QVERIFY2(b.toasts().isEmpty(), c.name);
            QCOMPARE(b.current(), static_cast<QWidget*>(b.page));

            QCOMPARE(b.page->currentStep(), 0);

            // Another bed replaces the first; the summary names the room and bed.
            b.tapBed(0, u"b1"_s);
            QCOMPARE(b.summary(), u"A-101   •   Bed 1"_s);
            b.tapBed(1, u"b5"_s);
            QCOMPARE(b.page->selection().bedId, u"b5"_s);
            QCOMPARE(b.summary(), u"Room   •   Bed 3"_s);
            if (c.pickInstitute) {
                b.pickInstitute(0);
                QCOMPARE(b.summary(), u"Green Valley College   •   Room   •   Bed 3"_s);
            }

            b.tapContinue();
            if (!c.toast.isEmpty()) {
                QTRY_COMPARE(b.toasts().size(), 1);
                QVERIFY2(b.toasts().first().contains(c.toast), qPrintable(b.toasts().first()));
                QCOMPARE(b.current(), static_cast<QWidget*>(b.page));
                continue;
            }
            QTRY_VERIFY2(b.currentAs<PreviewStudentApplicationFormPage>(), c.name);
            QVERIFY(b.toasts().isEmpty());
            const auto* preview = b.currentAs<PreviewStudentApplicationFormPage>();
            const boost::json::object extra = preview->values().get<boost::json::object>(u"extraData");
            QCOMPARE(json::stringOf(extra, "bed_id"), u"b5"_s);
            QCOMPARE(json::stringOf(extra, "aadhar_num"), u"1234"_s);  // the gate's answers stay
            QCOMPARE(extra.contains("previous_hostel_institute_name"), c.pickInstitute);
            if (c.pickInstitute)
                QCOMPARE(json::stringOf(extra, "previous_hostel_institute_name"), u"ins-77"_s);  // the id, not the name
            QCOMPARE(b.router->currentLocation().contains(u"hId=h1"_s), !c.hostelId.isEmpty());
            QVERIFY(b.router->currentLocation().contains(u"fSId=fs1"_s));
            // The page's own arguments are left as they were.
            QVERIFY(!b.page->args().previewArgs.extraData.contains("bed_id"));
        }
    }

    // The step progress with institutes, Clear Selection, and a second
    // Continue after coming back from the preview.
    void clearAndContinueAgain()
    {
        BedPage b;
        b.f.service.on("GET", kRooms, Reply::json(200, formFixture(u"preview/rooms.json"_s)));
        b.f.service.on("GET", kInstitutes, Reply::json(200, formFixture(u"preview/linked_institutes.json"_s)));
        QVERIFY(b.open(u"h1"_s));
        QVERIFY(b.roomsShown());
        QTRY_COMPARE(b.f.service.count("GET", kInstitutes), 1);
        QCOMPARE(b.page->steps().size(), 3);
        QCOMPARE(b.page->currentStep(), 0);

        b.tapBed(0, u"b1"_s);
        QCOMPARE(b.page->currentStep(), 0);  // the institute is still missing
        b.pickInstitute(1);
        QCOMPARE(b.page->selection().instituteName, u"Hill Side School"_s);  // "name" when "insName" is empty
        QCOMPARE(b.page->currentStep(), 2);
        QVERIFY(b.page->findChild<QWidget*>(u"clearSelection"_s)->isVisibleTo(b.page));

        const int fetched = b.f.service.count("GET", kRooms);
        b.page->findChild<QWidget*>(u"clearSelection"_s)->setFocus();
        QTest::mouseClick(b.page->findChild<QWidget*>(u"clearSelection"_s), Qt::LeftButton);
        QCOMPARE(b.page->selection(), BedPreferenceSelection::empty);
        QTRY_VERIFY(b.f.service.count("GET", kRooms) > fetched);
        QVERIFY(b.roomsShown());
        QTRY_VERIFY(!b.page->findChild<QWidget*>(u"clearSelection"_s)->isVisibleTo(b.page));
        QCOMPARE(b.page->currentStep(), 0);

        b.tapBed(0, u"b1"_s);
        b.pickInstitute(0);
        b.tapContinue();
        QTRY_VERIFY(b.currentAs<PreviewStudentApplicationFormPage>());
        b.router->pop();
        QTRY_COMPARE(b.current(), static_cast<QWidget*>(b.page));
        QCOMPARE(b.page->selection().bedId, u"b1"_s);  // kept while the preview was open
        b.tapBed(1, u"b3"_s);
        b.tapContinue();
        QTRY_VERIFY(b.currentAs<PreviewStudentApplicationFormPage>());
        const boost::json::object extra = b.currentAs<PreviewStudentApplicationFormPage>()->values().get<boost::json::object>(u"extraData");
        QCOMPARE(json::stringOf(extra, "bed_id"), u"b3"_s);
        QCOMPARE(json::stringOf(extra, "previous_hostel_institute_name"), u"ins-77"_s);
    }

    // Pictures of the page, light and dark, with a bed and an institute chosen.
    void pictures()
    {
        for (const bool dark : {false, true}) {
            ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
            BedPage b;
            b.f.service.on("GET", kRooms, Reply::json(200, formFixture(u"preview/rooms.json"_s)));
            b.f.service.on("GET", kInstitutes, Reply::json(200, formFixture(u"preview/linked_institutes.json"_s)));
            b.window.resize(1100, 1450);  // the whole page, beds included
            QVERIFY(b.open(u"h1"_s));
            QVERIFY(b.roomsShown());
            QTRY_COMPARE(b.f.service.count("GET", kInstitutes), 1);
            QTest::qWait(700);
            QVERIFY(b.window.grab().save(galleryDir(u"forms_pages"_s) + (dark ? u"/bed-empty-dark.png"_s : u"/bed-empty-light.png"_s)));
            b.tapBed(0, u"b1"_s);
            b.pickInstitute(0);
            QTest::qWait(700);  // the entrance and the fades settle
            QVERIFY(b.window.grab().save(galleryDir(u"forms_pages"_s) + (dark ? u"/bed-chosen-dark.png"_s : u"/bed-chosen-light.png"_s)));
        }
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }
};

QTEST_MAIN(TestBedPreferencePage)
#include "tst_bed_preference_page.moc"
