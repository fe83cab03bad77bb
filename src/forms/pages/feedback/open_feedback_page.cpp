#include "forms/pages/feedback/open_feedback_page.h"

#include "core/app/restart.h"
#include "core/hooks/debounce.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/service/ab_form.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

QWidget* centred(const QString& text, const char* name)
{
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    auto* label = new ui::StyledLabel(text, ui::TextStyle::headlineMediumOne);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    col->addWidget(label, 1);
    return box;
}

// One option: its letter in a grey circle, then its text; filled with the
// primary-to-secondary gradient, white text, when chosen.
class OptionBox : public QWidget {
public:
    OptionBox(int position, const QString& text, std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(u"optionBox"_s);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(w(10), h(8), w(10), h(8));
        row->setSpacing(w(10));
        m_letter = new ui::StyledLabel(feedbackOptionLetter(position), ui::TextStyle::bodyMedium,
                                       ui::role::fixed(Qt::black));
        m_letter->setObjectName(u"optionLetter"_s);
        m_letter->setAlignment(Qt::AlignCenter);
        m_letter->setFixedSize(w(26), w(26));
        row->addWidget(m_letter, 0, Qt::AlignTop);
        m_text = new ui::StyledLabel(text, ui::TextStyle::bodyMedium);
        m_text->setObjectName(u"optionText"_s);
        m_text->setWordWrap(true);
        row->addWidget(m_text, 1);
    }
    void setSelected(bool selected)
    {
        if (selected == m_selected)
            return;
        m_selected = selected;
        m_text->setColor(selected ? ui::role::fixed(Qt::white) : ui::StyledLabel::ColorFn());
        update();
    }
    bool selected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = ui::StaticAppSize::defaultRadius();
        if (m_selected) {
            QLinearGradient g(r.topLeft(), r.topRight());
            g.setColorAt(0, ui::scheme().primary);
            g.setColorAt(1, ui::scheme().secondary);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
        } else {
            p.setPen(QPen(ui::scheme().outlineVariantOr(), 1));
            p.setBrush(ui::scheme().surface);
        }
        p.drawRoundedRect(r, radius, radius);
        // The letter's grey circle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xE0, 0xE0));
        p.drawEllipse(QRectF(m_letter->geometry()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    ui::StyledLabel* m_letter;
    ui::StyledLabel* m_text;
    bool m_selected = false;
};

// What needs new widgets when it changes: the questions, their kinds and options.
QString structureOf(const OneQueFeedbackModel& feedback)
{
    QString s = feedback.id;
    for (const FeedbackQuestion& q : feedback.questions) {
        s += u'|' + q.id + u'/' + q.questionType + u'/' + q.questionSno + u'/' + q.questionTitle;
        for (const FeedbackOption& o : q.options)
            s += u'/' + o.id + u':' + o.option;
    }
    return s;
}

bool isWritten(const FeedbackQuestion& q) { return q.questionType == u"Desc"; }

}  // namespace

FeedbackGate openFeedbackGate(const OneQueFeedbackModel& feedback, const QDateTime& now)
{
    static const QStringList others{u"Alumni"_s, u"Other_Stakeholder"_s, u"Staff"_s};
    if (others.contains(feedback.feedbackFrom))
        return FeedbackGate::notApplicable;
    if (!feedback.evaluation)
        return FeedbackGate::notStarted;
    if (feedback.feedbackCloseAt && *feedback.feedbackCloseAt <= now)
        return FeedbackGate::closed;
    return FeedbackGate::open;
}

QString feedbackOptionLetter(int position)
{
    if (position < 0 || position > 5)
        return QString();
    return QString(QChar(u'A' + position));
}

// ---- question card ----

FeedbackQuestionCard::FeedbackQuestionCard(const FeedbackQuestion& question,
                                           std::function<void(int, bool)> onOption,
                                           std::function<void(const QString&)> onWritten, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"feedbackQuestion"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(w(16), h(14), w(16), h(14));
    col->setSpacing(h(8));
    auto* number = new ui::StyledLabel(tx("question_no") + u" "_s + question.questionSno, ui::TextStyle::bodySmall,
                                       ui::role::onSurfaceVariant());
    col->addWidget(number);
    auto* title = new ui::StyledLabel(question.questionTitle, ui::TextStyle::headlineMediumOne);
    title->setObjectName(u"questionTitle"_s);
    title->setWordWrap(true);
    col->addWidget(title);
    if (isWritten(question)) {
        ui::TextFieldOptions options;
        options.initialValue = question.descriptiveAnswer;
        options.onChanged = std::move(onWritten);
        options.topGap = 4;
        m_answer = new ui::EditTextFormField(tx("write_answer"), tx("please_enter_answer"), options);
        m_answer->setObjectName(u"writtenAnswer"_s);
        col->addWidget(m_answer);
    } else {
        for (int i = 0; i < question.options.size(); ++i) {
            auto* box = new OptionBox(i, question.options[i].option, [this, i, onOption] {
                auto* me = static_cast<OptionBox*>(m_options.value(i));
                if (me && onOption)
                    onOption(i, !me->selected());
            });
            m_options << box;
            col->addWidget(box);
        }
    }
    setQuestion(question, false);
}

void FeedbackQuestionCard::setQuestion(const FeedbackQuestion& question, bool highlighted)
{
    for (int i = 0; i < m_options.size() && i < question.options.size(); ++i)
        static_cast<OptionBox*>(m_options[i])->setSelected(question.options[i].selected);
    if (highlighted != m_highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

void FeedbackQuestionCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ui::BoxDecoration d = ui::boxDecoration();
    if (m_highlighted) {
        d.fill = ui::withAlpha(QColor(Qt::red), 0.2);
        d.shadows.clear();
    }
    ui::paintDecoration(p, QRectF(rect()).adjusted(2, 2, -2, -4), d);
}

// ---- page ----

OpenFeedbackPage::OpenFeedbackPage(const PageContext& context)
    : Page(context), m_id(values().text(u"id")), m_flow(values().text(u"flow"))
{
    setObjectName(u"OpenFeedbackPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_watch.watch(scope(), getFeedbackQuestionProvider(m_id), this, [this] { render(); });
    render();
}

GetFeedbackQuestion* OpenFeedbackPage::holder() const { return m_watch.isWatching() ? m_watch.get().get() : nullptr; }

void OpenFeedbackPage::show(QWidget* content)
{
    if (m_content == content)
        return;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_form = nullptr;
    m_cards.clear();
    m_answerDebouncers.clear();
    m_structure.clear();
    m_column = nullptr;
    m_name = m_mobile = m_email = nullptr;
    m_submit = nullptr;
    m_content = content;
    layout()->addWidget(content);
}

void OpenFeedbackPage::render()
{
    GetFeedbackQuestion* h = holder();
    if (!h)
        return;
    const state::AsyncValue<OneQueFeedbackModel>& v = h->state();
    if (v.isLoading()) {
        if (!m_form)
            show(ui::LoadingIndicator());
        return;
    }
    if (v.hasError()) {
        QPointer<OpenFeedbackPage> self(this);
        show(ui::ErrorPage::reloading(v.exception, v.error, [self] {
            if (self)
                self->m_watch.invalidate();
        }));
        return;
    }
    const OneQueFeedbackModel& feedback = *v.data;
    switch (openFeedbackGate(feedback, QDateTime::currentDateTimeUtc())) {
    case FeedbackGate::notApplicable: show(centred(tx("feedback_is_not_applicable"), "feedbackGate")); return;
    case FeedbackGate::notStarted: show(centred(tx("feedback_is_not_started_yet"), "feedbackGate")); return;
    case FeedbackGate::closed: show(centred(tx("feedback_is_closed"), "feedbackGate")); return;
    case FeedbackGate::open: break;
    }
    if (!m_form || m_structure != structureOf(feedback))
        buildForm(feedback);
    updateForm(feedback);
}

void OpenFeedbackPage::buildForm(const OneQueFeedbackModel& feedback)
{
    // The person's details survive a rebuild of the questions.
    const QString name = m_name ? m_name->text() : QString();
    const QString mobile = m_mobile ? m_mobile->text() : QString();
    const QString email = m_email ? m_email->text() : QString();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"feedbackForm"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    show(scroll);
    m_structure = structureOf(feedback);
    auto* column = new QWidget;
    m_column = column;
    auto* col = new QVBoxLayout(column);
    col->setSpacing(h(12));

    auto* head = new QHBoxLayout;
    auto* title = new ui::StyledLabel(feedback.feedbackName, ui::TextStyle::headlineLarge);
    title->setObjectName(u"feedbackName"_s);
    title->setWordWrap(true);
    head->addWidget(title, 1);
    auto* cancel = new QToolButton;
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setIcon(ui::hugeQIcon(ui::IconName::close, ui::scheme().error, 22));
    cancel->setAutoRaise(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setToolTip(tx("cancel"));
    QPointer<OpenFeedbackPage> self(this);
    connect(cancel, &QToolButton::clicked, this, [self] { detach(OpenFeedbackPage::cancel(self), "feedback cancel"); });
    head->addWidget(cancel);
    col->addLayout(head);

    ui::TextFieldOptions nameOptions;
    nameOptions.maxLines = 1;
    nameOptions.initialValue = name;
    nameOptions.validator = [](const QString& t) { return t.isEmpty() ? tx("please_enter_name") : QString(); };
    m_name = new ui::EditTextFormField(tx("full_name"), tx("please_enter_name"), nameOptions);
    m_name->setObjectName(u"fullName"_s);
    col->addWidget(m_name);
    ui::TextFieldOptions mobileOptions;
    mobileOptions.maxLines = 1;
    mobileOptions.initialValue = mobile;
    mobileOptions.validator = [](const QString& t) {
        return t.isEmpty() ? tx("please_enter_mobile_number") : QString();
    };
    m_mobile = new ui::EditTextFormField(tx("mobile_number"), tx("please_enter_mobile_number"), mobileOptions);
    m_mobile->setObjectName(u"mobileNumber"_s);
    // Digits only, of any length.
    if (auto* line = qobject_cast<QLineEdit*>(m_mobile->input())) {
        line->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), line));
        line->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    col->addWidget(m_mobile);
    ui::TextFieldOptions emailOptions;
    emailOptions.maxLines = 1;
    emailOptions.initialValue = email;
    emailOptions.validator = [](const QString& t) {
        if (t.isEmpty())
            return tx("please_enter_email");
        return ui::MyUtils::isValidEmail(t) ? QString() : tx("please_enter_valid_email");
    };
    m_email = new ui::EditTextFormField(tx("email_address"), tx("please_enter_email_address"), emailOptions);
    m_email->setObjectName(u"emailAddress"_s);
    if (auto* line = qobject_cast<QLineEdit*>(m_email->input()))
        line->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    col->addWidget(m_email);

    for (int i = 0; i < feedback.questions.size(); ++i) {
        // Each answer field has its own pause, so typing in one never drops
        // another's answer still waiting to be written.
        Debouncer* debounce = nullptr;
        if (isWritten(feedback.questions[i])) {
            debounce = new Debouncer(column, 500);
            m_answerDebouncers << debounce;
        }
        auto onOption = [self, i](int option, bool selected) {
            if (self && self->holder())
                self->holder()->selectOption(i, option, selected);
        };
        auto onWritten = [self, i, debounce](const QString& text) {
            if (!debounce)
                return;
            debounce->call([self, i, text] {
                if (self && self->holder())
                    self->holder()->writteAns(i, text);
            });
        };
        auto* card = new FeedbackQuestionCard(feedback.questions[i], onOption, onWritten);
        m_cards << card;
        col->addWidget(card);
    }

    m_submit = new ui::ElevatedAsyncButton(tx("submit"));
    m_submit->setObjectName(u"submitButton"_s);
    m_submit->setFixedWidth(w(120));
    m_submit->setAction<std::optional<bool>>([self] { return submit(self); },
                                             [self](std::optional<bool> sent) {
                                                 if (self)
                                                     self->settle(sent);
                                             });
    col->addSpacing(h(8));
    col->addWidget(m_submit, 0, Qt::AlignLeft);
    col->addStretch(1);
    scroll->setWidget(column);
    m_form = scroll;
    placeMargins();
}

void OpenFeedbackPage::updateForm(const OneQueFeedbackModel& feedback)
{
    for (int i = 0; i < m_cards.size() && i < feedback.questions.size(); ++i)
        m_cards[i]->setQuestion(feedback.questions[i], m_highlighted.contains(feedback.questions[i]));
}

void OpenFeedbackPage::placeMargins()
{
    if (!m_column)
        return;
    const double width = formWindowWidth(this);
    const int side = [&] {
        switch (breakpointFor(width)) {
        case Breakpoint::mobile: return w(16);
        case Breakpoint::tablet: return w(50);
        default: return w(300);
        }
    }();
    m_column->layout()->setContentsMargins(side, h(16), side, h(24));
}

void OpenFeedbackPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    placeMargins();
}

void OpenFeedbackPage::flushAnswers()
{
    for (Debouncer* d : m_answerDebouncers)
        d->flush();
}

QCoro::Task<std::optional<bool>> OpenFeedbackPage::submit(QPointer<OpenFeedbackPage> self)
{
    if (!self || !self->holder())
        co_return std::nullopt;
    // Answers typed within the last pause count: write them before the check.
    self->flushAnswers();
    bool valid = self->m_name->validate();
    valid = self->m_mobile->validate() && valid;
    valid = self->m_email->validate() && valid;
    if (!valid)
        co_return std::nullopt;
    const std::optional<OneQueFeedbackModel>& data = self->holder()->state().data;
    if (!data)
        co_return std::nullopt;
    QList<FeedbackQuestion> unmarked;
    for (const FeedbackQuestion& q : data->questions)
        if (!q.isStaticMark)
            unmarked << q;
    if (!unmarked.isEmpty()) {
        ui::successToast(self, u"Please mark all the question"_s, ui::AppColor::error);
        self->m_highlighted = unmarked;
        self->updateForm(*data);
        co_return std::nullopt;
    }
    const QList<FeedbackQuestion> questions = data->questions;
    const QString id = self->m_id;
    const QString flow = self->m_flow;
    const QString mobile = self->m_mobile->text();
    const QString email = self->m_email->text();
    const QString name = self->m_name->text();
    std::shared_ptr<AbForm> service = co_await formServiceOf(self->scope())();
    if (!service)
        co_return false;
    co_return co_await service->submitOpenFeedbackForm(id, questions, flow, mobile, email, name);
}

void OpenFeedbackPage::settle(std::optional<bool> sent)
{
    if (!sent)
        return;
    if (!*sent) {
        // The page stays with every answer; the button is ready again.
        ui::successToast(this, tx("sww"), ui::AppColor::error);
        return;
    }
    ui::successToast(this, tx("feedback_submitted_successfully"), ui::AppColor::success);
    detach(restartMyApp(QPointer<QWidget>(this)), "feedback submitted");
}

QCoro::Task<> OpenFeedbackPage::cancel(QPointer<OpenFeedbackPage> self)
{
    const std::optional<bool> confirmed = co_await ui::showConfirmationDialog(self);
    if (self && confirmed.value_or(false))
        co_await restartMyApp(QPointer<QWidget>(self));
}

}  // namespace vantel

VANTEL_REGISTER(open_feedback_page)
{
    vantel::registerPage<vantel::OpenFeedbackPage>("OpenFeedbackPage");
}
