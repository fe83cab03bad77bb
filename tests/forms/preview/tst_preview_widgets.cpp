// The read-only preview views: the item of each field kind, answer lines
// (links, "Select " in labels), repeated rows, which sections go to the
// subject grid, the masonry placement and the field widths.

#include "core/json/json.h"
#include "forms/form_test_support.h"
#include "core/ui/theme/text_styles.h"
#include "forms/preview/masonry_layout.h"
#include "forms/preview/preview_text_cache.h"
#include "forms/preview/preview_widgets.h"
#include "forms/subjects/subject_map.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

QStringList lines(QWidget* root)
{
    QStringList out;
    for (auto* line : root->findChildren<PreviewSubText*>())
        out << line->text();
    return out;
}

}  // namespace

class TestPreviewWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldGridShowsEachKind()
    {
        const FormSections form = readSections(formFixture(u"preview_sections.json"_s));
        PreviewFieldGrid grid(form[0]);
        QCOMPARE(lines(&grid), (QStringList{u"Gender: Male"_s, u"Hobbies: Chess, Music"_s,
                                            u"Website: school.example.in"_s, u"Remarks: "_s}));
        const auto subTexts = grid.findChildren<PreviewSubText*>();
        QVERIFY(!subTexts[1]->isLink());
        QVERIFY(subTexts[2]->isLink());

        const auto files = grid.findChildren<PreviewDocumentItem*>();
        QCOMPARE(files.size(), 2);
        QVERIFY(!files[0]->canOpen());
        QVERIFY(files[0]->findChild<QWidget*>(u"noFile"_s));
        QVERIFY(files[1]->canOpen());

        const auto boxes = grid.findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 3);
        QVERIFY(boxes[0]->isChecked());   // "Same As" exactly "true"
        QVERIFY(boxes[1]->isChecked());   // answered
        QVERIFY(!boxes[2]->isChecked());  // unanswered
        // Only the box with a text behind it has "view".
        QCOMPARE(grid.findChildren<QWidget*>(u"viewText"_s).size(), 1);
        QVERIFY(boxes[2]->parentWidget()->findChild<QWidget*>(u"viewText"_s));
        // A tap on a shown box changes nothing.
        QTest::mouseClick(boxes[1], Qt::LeftButton);
        QVERIFY(boxes[1]->isChecked());

        bool marked = false;
        for (auto* l : grid.findChildren<ui::StyledLabel*>())
            marked |= l->text().startsWith(u"Photo("_s);
        QVERIFY(marked);
    }

    void repeatedRowsShowMatchedItemsOnly()
    {
        const FormSections form = readSections(formFixture(u"preview_sections.json"_s));
        PreviewSectionFields fields({form[1]});
        QCOMPARE(lines(&fields), (QStringList{u"Sibling name: Asha"_s, u"Sibling name: 7"_s}));
    }

    void subjectGroupsMoveToTheSubjectGrid()
    {
        const FormSections form = readSections(formFixture(u"preview_sections.json"_s));
        PreviewSectionFields fields(form);
        QStringList titles;
        for (auto* bar : fields.findChildren<QWidget*>(u"previewTitleBar"_s))
            titles << bar->findChild<ui::StyledLabel*>()->text();
        // s3 is left out: its chosen group shows in the subject grid; s4's group has nested subjects.
        QCOMPARE(titles, (QStringList{u" Personal  Details"_s, u"Siblings"_s, u"Electives"_s}));

        PreviewSubjectSection subjects(form);
        QCOMPARE(subjects.findChildren<ViewSubjectMap*>().size(), 1);
        QCOMPARE(subjects.findChildren<QWidget*>(u"subjectGrid"_s).size(), 1);
        QCOMPARE(subjects.findChild<QWidget*>(u"previewTitleBar"_s)->findChild<ui::StyledLabel*>()->text(),
                 u"Select Subjects - Sem I"_s);
    }

    void itemWidths()
    {
        const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
        QCOMPARE(PreviewFieldGrid::itemWidth(0, 1), screen);  // unbounded: the screen's width
        QCOMPARE(PreviewFieldGrid::itemWidth(500, 1), 500);
        QCOMPARE(PreviewFieldGrid::itemWidth(500, 9), PreviewFieldGrid::itemWidth(500, 4));  // at most 4 columns
        QVERIFY(PreviewFieldGrid::itemWidth(500, 2) < 250);
    }

    void masonryFillsTheShortestColumn()
    {
        QWidget host;
        auto* layout = new MasonryLayout(2, &host);
        const QList<int> heights{100, 30, 30, 50};
        QList<QWidget*> tiles;
        for (int h : heights) {
            auto* t = new QWidget;
            t->setFixedHeight(h);
            layout->addWidget(t);
            tiles << t;
        }
        host.resize(400, 300);
        layout->setGeometry(QRect(0, 0, 400, 300));
        QCOMPARE(tiles[0]->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(tiles[1]->geometry(), QRect(200, 0, 200, 30));
        QCOMPARE(tiles[2]->geometry(), QRect(200, 30, 200, 30));
        QCOMPARE(tiles[3]->geometry(), QRect(200, 60, 200, 50));
        QCOMPARE(layout->heightForWidth(400), 110);
    }

    void gallery()
    {
        const FormSections form = readSections(formFixture(u"preview_sections.json"_s));
        QWidget page;
        page.setAutoFillBackground(true);
        auto* col = new QVBoxLayout(&page);
        col->addWidget(new PreviewFormHeader);
        col->addWidget(new PreviewSectionFields(form));
        col->addWidget(new PreviewSubjectSection(form));
        col->addWidget(new PreviewCollectionFormFields(300));
        col->addStretch(1);
        page.resize(900, 1100);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (const QByteArray out = qgetenv("VANTEL_PREVIEW_PNG"); !out.isEmpty())
            page.grab().save(QString::fromLocal8Bit(out));
    }
};

QTEST_MAIN(TestPreviewWidgets)
#include "tst_preview_widgets.moc"
