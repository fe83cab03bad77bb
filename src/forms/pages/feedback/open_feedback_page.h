#pragma once

// The page a public feedback link opens: anyone gives their name, mobile
// number and e-mail address, answers every question and submits; the
// application then restarts. The page keeps no copy of the answers: they
// live in the question state of the feedback.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "institute/feedback/get_feedback_question.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>

#include <optional>
#include <vector>

namespace vantel {

class Debouncer;

namespace ui {
class EditTextFormField;
class ElevatedAsyncButton;
}

// Whether a feedback takes answers at `now`, in this order: staff, alumni
// and other stakeholders' campaigns never; then not before its evaluation
// started; then not once its closing time has come (a closing time equal to
// `now` is closed).
enum class FeedbackGate { notApplicable, notStarted, closed, open };
FeedbackGate openFeedbackGate(const OneQueFeedbackModel& feedback, const QDateTime& now);

// "A" to "F" for the first six options, nothing from the seventh on.
QString feedbackOptionLetter(int position);

class FeedbackQuestionCard;

class OpenFeedbackPage : public Page {
    Q_OBJECT
public:
    explicit OpenFeedbackPage(const PageContext& context);

    ui::ElevatedAsyncButton* submitButton() const { return m_submit; }
    QList<FeedbackQuestionCard*> cards() const { return m_cards; }
    ui::EditTextFormField* nameField() const { return m_name; }
    ui::EditTextFormField* mobileField() const { return m_mobile; }
    ui::EditTextFormField* emailField() const { return m_email; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    void buildForm(const OneQueFeedbackModel& feedback);
    void updateForm(const OneQueFeedbackModel& feedback);
    void show(QWidget* content);
    void placeMargins();
    GetFeedbackQuestion* holder() const;
    // Writes every answer still waiting for its pause.
    void flushAnswers();
    static QCoro::Task<std::optional<bool>> submit(QPointer<OpenFeedbackPage> self);
    void settle(std::optional<bool> sent);
    static QCoro::Task<> cancel(QPointer<OpenFeedbackPage> self);

    QString m_id;
    QString m_flow;
    state::Watch<std::shared_ptr<GetFeedbackQuestion>> m_watch;
    QPointer<QWidget> m_content;
    QWidget* m_form = nullptr;  // part of m_content while the form shows
    QString m_structure;
    QList<FeedbackQuestionCard*> m_cards;
    QList<Debouncer*> m_answerDebouncers;
    QList<FeedbackQuestion> m_highlighted;
    ui::EditTextFormField* m_name = nullptr;
    ui::EditTextFormField* m_mobile = nullptr;
    ui::EditTextFormField* m_email = nullptr;
    ui::ElevatedAsyncButton* m_submit = nullptr;
    QWidget* m_column = nullptr;
};

// One question: its number and title, then a written answer or one box per
// option. Highlighted (red, no shadow) while it waits for an answer the
// person was asked to give.
class FeedbackQuestionCard : public QWidget {
    Q_OBJECT
public:
    FeedbackQuestionCard(const FeedbackQuestion& question, std::function<void(int option, bool selected)> onOption,
                         std::function<void(const QString&)> onWritten, QWidget* parent = nullptr);
    void setQuestion(const FeedbackQuestion& question, bool highlighted);
    bool highlighted() const { return m_highlighted; }
    // The answer field of a written question, else null.
    ui::EditTextFormField* answerField() const { return m_answer; }
    QList<QWidget*> optionBoxes() const { return m_options; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_highlighted = false;
    ui::EditTextFormField* m_answer = nullptr;
    QList<QWidget*> m_options;
};

}  // namespace vantel
