// The open feedback page against the stand-in service: when a campaign takes
// answers, the option letters, the answer fields' own pauses, the check of
// unanswered questions and a failed submission.

#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/toast.h"
#include "core/l10n/localization.h"
#include "forms/form_test_support.h"
#include "forms/pages/feedback/open_feedback_page.h"
#include "routes/form_routes.h"
#include "support/net/net_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

const QString kRead = u"api/v2/feedback/institute/one/fb7"_s;
const QString kSubmit = u"api/v2/feedback/link/student/give/outersider/query"_s;

// The page at "/feedback-form/fb7" under the program's form routes.
struct Opened {
    explicit Opened(NetFixture& f, const QString& location = u"/feedback-form/fb7?flow=LINK"_s)
    {
        RouterConfig config;
        config.scope = f.scope.get();
        config.routes = FormModuleRoutes().routes();
        config.initialLocation = location;
        router = std::make_unique<Router>(std::move(config));
        window.resize(1280, 900);
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        auto* view = router->widget();
        view->setParent(&window);
        view->resize(window.size());
        window.show();
    }
    OpenFeedbackPage* page() const { return window.findChild<OpenFeedbackPage*>(); }
    QWidget window;
    std::unique_ptr<Router> router;
};

void type(QWidget* input, const QString& text)
{
    input->setFocus();
    QTest::keyClicks(input, text);
}

QWidget* answerInput(FeedbackQuestionCard* card)
{
    QWidget* in = card->answerField()->input();
    return in;
}

const boost::json::object* lastSubmission(NetFixture& f)
{
    const auto& requests = f.service.requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->path == kSubmit)
            return &it->body.as_object();
    return nullptr;
}

int submissions(NetFixture& f)
{
    int n = 0;
    for (const auto& r : f.service.requests())
        n += r.path == kSubmit;
    return n;
}

void fillDetails(OpenFeedbackPage* page)
{
    type(page->nameField()->input(), u"Asha Rao"_s);
    type(page->mobileField()->input(), u"98a765"_s);  // letters never reach it
    type(page->emailField()->input(), u"asha@example.org"_s);
}

}  // namespace

class TestOpenFeedbackPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The form service opened the accounts database: close it before the
    // statics go.
    void cleanupTestCase() { DatabaseConfig::closeAll(); }
    void gate_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("evaluation");
        QTest::addColumn<int>("closesInSeconds");  // INT_MIN: no closing time
        QTest::addColumn<int>("gate");
        const int none = std::numeric_limits<int>::min();
        QTest::newRow("staff, open dates") << u"Staff"_s << true << 3600 << int(FeedbackGate::notApplicable);
        QTest::newRow("alumni, not started") << u"Alumni"_s << false << none << int(FeedbackGate::notApplicable);
        QTest::newRow("other stakeholder, closed") << u"Other_Stakeholder"_s << true << -60
                                                  << int(FeedbackGate::notApplicable);
        QTest::newRow("not started") << u"Student"_s << false << 3600 << int(FeedbackGate::notStarted);
        QTest::newRow("closes exactly now") << u"Student"_s << true << 0 << int(FeedbackGate::closed);
        QTest::newRow("closed a second ago") << u"Student"_s << true << -1 << int(FeedbackGate::closed);
        QTest::newRow("closes in a second") << u"Student"_s << true << 1 << int(FeedbackGate::open);
        QTest::newRow("no closing time") << u"Student"_s << true << none << int(FeedbackGate::open);
    }
    void gate()
    {
        QFETCH(QString, from);
        QFETCH(bool, evaluation);
        QFETCH(int, closesInSeconds);
        QFETCH(int, gate);
        const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        OneQueFeedbackModel feedback;
        feedback.feedbackFrom = from;
        feedback.evaluation = evaluation;
        if (closesInSeconds != std::numeric_limits<int>::min())
            feedback.feedbackCloseAt = now.addSecs(closesInSeconds).toTimeZone(QTimeZone(3600 * 5 + 1800));
        QCOMPARE(int(openFeedbackGate(feedback, now)), gate);
    }

    // A campaign that has closed shows its text only; an open one shows the
    // form with letters A to F and none for the seventh option.
    void closedAndOpenPages()
    {
        NetFixture f;
        auto closed = formFixture(u"feedback/open.json"_s);
        closed.as_object()["feedback"].as_object()["feedback_close_at"] = "2020-01-01T00:00:00.000Z";
        f.service.on("GET", kRead, Reply::json(200, closed));
        {
            Opened o(f);
            QTRY_VERIFY(o.page() && o.page()->findChild<QLabel*>(u"feedbackGate"_s));
            QCOMPARE(o.page()->findChild<QLabel*>(u"feedbackGate"_s)->text(), tx("feedback_is_closed"));
            QVERIFY(!o.page()->submitButton());
        }
        f.newContainer();
        f.service.on("GET", kRead, Reply::json(200, formFixture(u"feedback/open.json"_s)));
        Opened o(f);
        QTRY_VERIFY(o.page() && o.page()->cards().size() == 3);
        QStringList letters;
        for (QWidget* box : o.page()->cards().first()->optionBoxes())
            letters << box->findChild<QLabel*>(u"optionLetter"_s)->text();
        QCOMPARE(letters, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, QString()}));
        // Option texts from the service are plain text.
        auto* seventh = o.page()->cards().first()->optionBoxes().last()->findChild<QLabel*>(u"optionText"_s);
        QCOMPARE(seventh->textFormat(), Qt::PlainText);
        if (const QByteArray out = qgetenv("VANTEL_FEEDBACK_PNG"); !out.isEmpty()) {
            QTest::mouseClick(o.page()->cards().first()->optionBoxes().at(1), Qt::LeftButton);
            QTest::qWait(300);
            o.window.grab().save(QString::fromLocal8Bit(out));
        }
    }

    // Two answer fields typed within the pause keep both answers; an answer
    // typed just before the press is written before the check.
    void answersAndSubmission()
    {
        NetFixture f;
        f.service.on("GET", kRead, Reply::json(200, formFixture(u"feedback/open.json"_s)));
        f.service.on("POST", kSubmit, Reply::json(200, boost::json::object{{"message", "ok"}}));
        Opened o(f);
        QTRY_VERIFY(o.page() && o.page()->cards().size() == 3);
        OpenFeedbackPage* page = o.page();
        fillDetails(page);
        QCOMPARE(page->mobileField()->text(), u"98765"_s);

        // Unanswered questions: nothing is sent and all three turn red.
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(page->cards().at(0)->highlighted());
        QVERIFY(page->cards().at(1)->highlighted() && page->cards().at(2)->highlighted());
        QCOMPARE(submissions(f), 0);

        // Answering one clears only its highlight.
        QTest::mouseClick(page->cards().at(0)->optionBoxes().at(2), Qt::LeftButton);
        QTRY_VERIFY(!page->cards().at(0)->highlighted());
        QVERIFY(page->cards().at(1)->highlighted());

        type(answerInput(page->cards().at(1)), u"More journals"_s);
        type(answerInput(page->cards().at(2)), u"Less oil"_s);  // within 500 ms of the first
        QTRY_VERIFY(!page->cards().at(2)->highlighted());
        QVERIFY(!page->cards().at(1)->highlighted());

        // Changed just before the press: the new text is what is sent.
        QTRY_VERIFY(!page->submitButton()->busy());
        type(answerInput(page->cards().at(2)), u" please"_s);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(submissions(f), 1);
        const boost::json::object& sent = *lastSubmission(f);
        QCOMPARE(sent.at("ifid").as_string(), "fb7");
        QCOMPARE(sent.at("is_flow").as_string(), "LINK");
        QCOMPARE(sent.at("mobile_number").as_string(), "98765");
        const auto& questions = sent.at("questions").as_array();
        QCOMPARE(questions.size(), 3u);
        QCOMPARE(questions[0].at("options").as_array()[2].at("selected").as_bool(), true);
        QCOMPARE(questions[1].at("descriptive_answer").as_string(), "More journals");
        QCOMPARE(questions[2].at("descriptive_answer").as_string(), "Less oil please");
        for (const auto& q : questions)
            QVERIFY(q.at("isStaticMark").as_bool());
        const auto said = [&o](const QString& text) {
            for (auto* toast : ui::visibleToasts(&o.window))
                for (auto* l : toast->findChildren<QLabel*>())
                    if (l->text() == text)
                        return true;
            return false;
        };
        QTRY_VERIFY(said(tx("feedback_submitted_successfully")));
    }

    // A failed submission keeps the page, every answer and a ready button.
    void failedSubmissionKeepsEverything()
    {
        NetFixture f;
        f.service.on("GET", kRead, Reply::json(200, formFixture(u"feedback/open.json"_s)));
        f.service.on("POST", kSubmit, Reply::json(500, boost::json::object{{"message", "down"}}));
        Opened o(f);
        QTRY_VERIFY(o.page() && o.page()->cards().size() == 3);
        OpenFeedbackPage* page = o.page();
        fillDetails(page);
        QTest::mouseClick(page->cards().at(0)->optionBoxes().at(0), Qt::LeftButton);
        type(answerInput(page->cards().at(1)), u"One"_s);
        type(answerInput(page->cards().at(2)), u"Two"_s);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(submissions(f), 1);
        QTRY_VERIFY(!ui::visibleToasts(&o.window).isEmpty());
        bool said = false;
        for (auto* toast : ui::visibleToasts(&o.window))
            for (auto* l : toast->findChildren<QLabel*>())
                said |= l->text() == tx("sww");
        QVERIFY(said);
        QTRY_VERIFY(!page->submitButton()->busy());
        QCOMPARE(o.page(), page);
        QCOMPARE(page->nameField()->text(), u"Asha Rao"_s);
        QCOMPARE(page->cards().at(2)->answerField()->text(), u"Two"_s);
        // Sent again with the same answers.
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(submissions(f), 2);
        QCOMPARE(lastSubmission(f)->at("questions").as_array()[1].at("descriptive_answer").as_string(), "One");
    }
};

QTEST_MAIN(TestOpenFeedbackPage)
#include "tst_open_feedback_page.moc"
