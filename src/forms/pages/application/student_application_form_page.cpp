#include "forms/pages/application/student_application_form_page.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/render/form_render_env.h"
#include "forms/render/section_renderer.h"
#include "forms/state/application_page_providers.h"
#include "forms/verification/enrollment_verification_section.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

QWidget* centredText(const QString& text)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* label = new ui::StyledLabel(text, ui::TextStyle::headlineLarge);
    label->setObjectName(u"gateText"_s);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    l->addStretch(1);
    l->addWidget(label);
    l->addStretch(1);
    return w;
}

QString errorKind(const QString& what) { return u"error:"_s + what; }

}  // namespace

StudentApplicationFormPage::StudentApplicationFormPage(const PageContext& context)
    : Page(context), m_id(values().text(u"id")), m_flow(values().text(u"flow")),
      m_fSId(values().optionalText(u"fSId")), m_hId(values().text(u"hId"))
{
    setObjectName(u"StudentApplicationFormPage"_s);
    // The applicant leaves by the header or the preview, never by a stray key.
    setRefusesSystemBack(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_detail.watch(scope(), getApplicationDetailProvider(m_id), this, [this] { refresh(); });
    refresh();
}

StudentApplicationFormPage::~StudentApplicationFormPage() = default;

void StudentApplicationFormPage::setStage(const QString& kind, QWidget* w)
{
    if (m_stage) {
        m_stage->hide();
        m_stage->deleteLater();  // a press inside it may be what led here
    }
    m_stage = w;
    m_stageKind = kind;
    if (kind != u"steps") {
        m_scaffold = nullptr;
        m_stepper = nullptr;
        m_summary = nullptr;
        m_stepHost = nullptr;
        m_section = nullptr;
        m_preview = nullptr;
        m_previewRow = nullptr;
        m_shownSectionId.clear();
        m_shownStep = -1;
    }
    if (kind != u"gate")
        m_gateText.clear();
    layout()->addWidget(w);
    w->show();
}

bool StudentApplicationFormPage::showLoadState(const QString& what, bool loading, bool failed,
                                               std::exception_ptr error, std::function<void()> retry)
{
    if (loading) {
        if (m_stageKind != u"loading")
            setStage(u"loading"_s, ui::LoadingIndicator());
        return true;
    }
    if (failed) {
        if (m_stageKind != errorKind(what)) {
            auto page = new ui::ErrorPage(
                [retry]() -> QCoro::Task<> {
                    retry();
                    co_return;
                },
                error);
            setStage(errorKind(what), page);
        }
        return true;
    }
    return false;
}

void StudentApplicationFormPage::refresh()
{
    // A re-key below tells this page at once: run again after this pass
    // rather than inside it.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
}

void StudentApplicationFormPage::refreshOnce()
{
    // 1. The application's detail.
    const auto& detail = (*m_detail)->state();
    QPointer<StudentApplicationFormPage> self(this);
    if (showLoadState(u"detail"_s, detail.isLoading() && !detail.hasValue(), detail.hasError(), detail.exception,
                      [self] {
                          if (self)
                              self->m_detail.invalidate();
                      }))
        return;
    if (!detail.hasValue())
        return;
    m_values = *detail.data;
    const OneApplyDetail& d = *m_values;

    // 2. The opening gate.
    if (const std::optional<QString> gate = applicationGateText(d, !m_flow.isEmpty(), QDateTime::currentDateTime())) {
        if (m_stageKind != u"gate" || m_gateText != *gate) {
            setStage(u"gate"_s, centredText(*gate));
            m_gateText = *gate;
        }
        return;
    }

    // 3. The admission's verification data (none for a hostel application).
    const bool hostel = d.hostelAdmin.has_value();
    if (!hostel) {
        const QString admissionId = d.formAdmissionId();
        if (!m_admission.isWatching())
            m_admission.watch(scope(), getAdmissionViaProvider(admissionId), this, [self] {
                if (self)
                    self->refresh();
            });
        else
            m_admission.rekey(getAdmissionViaProvider(admissionId));
        const auto& via = (*m_admission)->state();
        if (showLoadState(u"admission"_s, via.isLoading() && !via.hasValue(), via.hasError(), via.exception, [self] {
                if (self)
                    self->m_admission.invalidate();
            }))
            return;
        m_via = via.data;
    } else {
        m_admission.stop();
        m_via.reset();
    }
    m_app = applicationValues(d, m_via);

    // 4. The form area's state lives as long as the page.
    if (!m_verification) {
        m_verification = new VerificationState(this);
        connect(m_verification, &VerificationState::changed, this, [self] {
            if (self)
                QTimer::singleShot(0, self, [self] {
                    if (self)
                        self->refresh();
                });
        });
    }

    // 5. The form, prefilled for the selected student.
    const std::optional<QString> studentId = m_verification->selectedStudentId();
    const ApplicationFormKey key{m_app.instituteId, m_app.adminId, d.id, studentId};
    if (!m_form.isWatching())
        m_form.watch(scope(), getDynamicStudentApplicationFormProvider(key), this, [self] {
            if (self)
                self->refresh();
        });
    else
        m_form.rekey(getDynamicStudentApplicationFormProvider(key));
    const auto& form = (*m_form)->state();
    if (showLoadState(u"form"_s, form.isLoading() && !form.hasValue(), form.hasError() && !form.hasValue(),
                      form.exception, [self] {
                          if (self)
                              self->m_form.invalidate();
                      }))
        return;

    // 6. The subjects the selected student already has.
    if (studentId) {
        if (!m_prefill.isWatching())
            m_prefill.watch(scope(), studentPrefillSubjectProvider(*studentId), this, [self] {
                if (self)
                    self->refresh();
            });
        else
            m_prefill.rekey(studentPrefillSubjectProvider(*studentId));
        const auto& prefill = (*m_prefill)->state();
        if (showLoadState(u"prefill"_s, prefill.isLoading() && !prefill.hasValue(), prefill.hasError(),
                          prefill.exception, [self] {
                              if (self)
                                  self->m_prefill.invalidate();
                          }))
            return;
    } else {
        m_prefill.stop();
    }

    m_steps = applicationSteps(currentSections());
    if (!m_verification->verified())
        showVerification();
    else
        showSteps();
}

FormSections StudentApplicationFormPage::currentSections() const
{
    if (!m_form.isWatching())
        return {};
    const auto& s = (*m_form)->state();
    return s.data.value_or(FormSections{});
}

void StudentApplicationFormPage::showVerification()
{
    if (m_stageKind == u"verification")
        return;  // the card follows the state by itself
    const OneApplyDetail& d = *m_values;
    QStringList titles;
    for (const ApplicationStep& s : m_steps)
        titles << s.title;

    VerificationInputs in;
    in.applicationId = m_id;
    in.applicationType = d.applicationType;
    in.instituteId = m_app.instituteId;
    in.enrollmentOn = m_app.enrollmentOn;
    in.collectionForm = m_app.collectionForm;
    in.locked = m_app.locked;
    in.label = m_app.label;
    in.placeValue = m_app.placeValue;
    in.identityFieldKey = m_app.identityFieldKey;
    in.admissionId = m_app.admissionId;
    in.fieldWidth = formFieldWidth(int(formWindowWidth(this)));
    in.admissionData = m_via;
    in.hostelId = m_hId;
    in.admissionApplication = !m_app.hostel && !m_app.collectionForm;

    ResponsiveFormScaffold::Parts parts;
    parts.header = new ApplicationFormHeader(d.applicationName, !m_flow.isEmpty(), m_app.hostel);
    parts.stepper = new AppFormStepper(titles, 0);
    parts.summary = new ApplicationSummaryCard(d.applicationName, formVersionText(), int(m_steps.size()), 0, d.id);
    parts.body = new ModernFormCard(new EnrollmentVerificationSection(scope(), in, m_verification));
    auto* scaffold = new ResponsiveFormScaffold(parts);
    setStage(u"verification"_s, scaffold);
}

QWidget* StudentApplicationFormPage::buildBanner()
{
    const AccountBannerTexts t = accountBannerTexts(m_verification->selectedAccount(), m_verification->phoneText());
    QPointer<StudentApplicationFormPage> self(this);
    return new SelectedAccountBanner(t.photo, t.name, t.contact, t.caption, [self] {
        if (self)
            detach(self->resetAccount(), "change the account");
    });
}

void StudentApplicationFormPage::showSteps()
{
    if (m_stageKind != u"steps") {
        const OneApplyDetail& d = *m_values;
        m_formKey = std::make_shared<FormKey>();
        QPointer<StudentApplicationFormPage> self(this);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(buildBanner());
        column->addSpacing(int(ScreenAdapter::h(12)));
        m_stepHost = new QWidget;
        m_stepHost->setObjectName(u"applicationStep"_s);
        auto* host = new QVBoxLayout(m_stepHost);
        host->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_stepHost);
        m_formKey->attach(m_stepHost);

        ResponsiveFormScaffold::Parts parts;
        parts.header = new ApplicationFormHeader(d.applicationName, !m_flow.isEmpty(), m_app.hostel);
        m_stepper = new AppFormStepper({}, 0, [self](int i) {
            if (self)
                self->goToStep(i);
        }, m_formKey);
        parts.stepper = m_stepper;
        m_summary = new ApplicationSummaryCard(d.applicationName, formVersionText(), int(m_steps.size()), 1, d.id);
        parts.summary = m_summary;
        parts.body = body;
        m_scaffold = new ResponsiveFormScaffold(parts);
        auto* scaffold = m_scaffold;
        auto* stepper = m_stepper;
        auto* summary = m_summary;
        auto* stepHost = m_stepHost;
        setStage(u"steps"_s, scaffold);
        m_scaffold = scaffold;
        m_stepper = stepper;
        m_summary = summary;
        m_stepHost = stepHost;
        m_footerShownOnce = false;
        m_footer = StepFooter{};
    }
    updateSteps();
}

void StudentApplicationFormPage::updateSteps()
{
    const int count = int(m_steps.size());
    const int shown = clampedStep(m_step, count);
    if (shown != m_step) {
        // The stored step follows after this frame.
        QPointer<StudentApplicationFormPage> self(this);
        QTimer::singleShot(0, this, [self, shown] {
            if (self)
                self->m_step = shown;
        });
    }
    QStringList titles;
    for (const ApplicationStep& s : m_steps)
        titles << s.title;
    m_stepper->setSteps(titles, shown);
    m_summary->setProgress(shown + 1, count);

    const bool sameSection = shown == m_shownStep && shown < count && m_section
        && m_steps[shown].section.id == m_shownSectionId;
    if (sameSection) {
        // In place: the field being typed in keeps its focus.
        m_section->setState(m_steps[shown].section, currentSections());
        if (m_previewRow)
            m_previewRow->setVisible(shown == count - 1);
    } else {
        rebuildStepContent();
    }
    refreshFooter();
}

void StudentApplicationFormPage::rebuildStepContent()
{
    const int count = int(m_steps.size());
    const int shown = clampedStep(m_step, count);
    QLayout* host = m_stepHost->layout();
    while (QLayoutItem* item = host->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_section = nullptr;
    m_preview = nullptr;
    m_previewRow = nullptr;
    m_shownStep = shown;
    m_shownSectionId.clear();
    if (shown >= count)
        return;  // no steps: nothing to fill in
    const ApplicationStep& step = m_steps[shown];
    m_shownSectionId = step.section.id;
    const OneApplyDetail& d = *m_values;

    SectionRenderInputs inputs;
    inputs.formSettingId = d.studentFormSetting;
    for (const JsonObject& o : d.sectionSelectedKeys)
        inputs.prefillMaps.append(o.get());
    inputs.studentWise = m_app.studentWise;
    if (m_prefill.isWatching() && (*m_prefill)->state().hasValue())
        for (const MasterSubject& s : *(*m_prefill)->state().data)
            inputs.prefilledSubjectIds << s.subjectId;
    inputs.windowWidth = int(formWindowWidth(this));

    QPointer<StudentApplicationFormPage> self(this);
    FormRenderEnv env = formRenderEnv(scope(), [self]() -> FormStateHolder* {
        if (!self || !self->m_form.isWatching())
            return nullptr;
        return self->m_form.get().get();
    });
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_section = new AddFormSectionWidget(env, step.section, currentSections(), inputs);
    column->addWidget(m_section);

    m_preview = new FormPreviewButton(
        [self]() {
            FormPreviewInputs in;
            if (!self)
                return in;
            const OneApplyDetail& d = *self->m_values;
            const VerificationState& v = *self->m_verification;
            in.formRoot = self->m_stepHost;
            in.sections = self->currentSections();
            in.admissionVia = self->m_via;
            in.identityNumber = v.identityText();
            in.newAccountReason = v.newAccountReason();
            in.applicationId = self->m_id;
            in.flow = self->m_flow;
            in.applicationType = d.applicationType;
            in.fSId = self->m_fSId;
            in.instituteId = self->m_app.instituteId;
            in.hostel = self->m_app.hostel;
            in.selectedAccount = v.selectedAccount();
            in.chosenAuthAccount = v.chosenAuthAccount();
            in.phoneOrEmail = v.phoneText();
            in.paymentAllow = d.paymentAllow;
            in.enrollToggle = self->m_app.enrollmentOn;
            in.hostelId = !self->m_hId.isEmpty() ? self->m_hId : d.hostelAdmin ? d.hostelAdmin->id : QString();
            in.hostelUnitId = self->m_app.unitId;
            in.directAttachClass = d.directAttachClass;
            in.directLinkedStructure = d.directLinkedStructure;
            return in;
        },
        formServiceOf(scope()));
    auto* previewRow = new QWidget;
    auto* pl = new QVBoxLayout(previewRow);
    pl->setContentsMargins(0, int(ScreenAdapter::h(16)), 0, 0);
    pl->addWidget(m_preview, 0, Qt::AlignHCenter);
    column->addWidget(previewRow);
    previewRow->setVisible(shown == count - 1);
    m_previewRow = previewRow;

    auto* card = new ModernFormCard(content);
    if (step.subject && !m_app.studentWise) {
        // Staff choose the subjects: the step shows them without taking input.
        auto* dim = new QGraphicsOpacityEffect(card);
        dim->setOpacity(0.5);
        card->setGraphicsEffect(dim);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        auto* fade = new QGraphicsOpacityEffect(card);
        card->setGraphicsEffect(fade);
        auto* anim = new QPropertyAnimation(fade, "opacity", card);
        anim->setDuration(250);
        anim->setStartValue(0.0);
        anim->setEndValue(1.0);
        QObject::connect(anim, &QPropertyAnimation::finished, card, [card] { card->setGraphicsEffect(nullptr); });
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
    host->addWidget(card);
    card->show();
}

void StudentApplicationFormPage::refreshFooter()
{
    const StepFooter f = stepFooter(clampedStep(m_step, int(m_steps.size())), m_steps);
    if (m_footerShownOnce && f.shown == m_footer.shown && f.nextLabel == m_footer.nextLabel
        && f.hasNext == m_footer.hasNext && f.hasBack == m_footer.hasBack)
        return;
    m_footer = f;
    m_footerShownOnce = true;
    if (!f.shown) {
        m_scaffold->setFooter(nullptr);
        return;
    }
    QPointer<StudentApplicationFormPage> self(this);
    std::function<void()> onNext;
    if (f.hasNext)
        onNext = [self] {
            if (self)
                self->next();
        };
    std::function<void()> onBack;
    if (f.hasBack)
        onBack = [self] {
            if (self)
                self->back();
        };
    m_scaffold->setFooter(new FormFooterActions(onNext, f.nextLabel, onBack, f.backLabel));
}

void StudentApplicationFormPage::goToStep(int index)
{
    if (index < 0 || index >= int(m_steps.size()))
        return;
    m_step = index;
    if (m_stageKind == u"steps")
        updateSteps();
    if (m_scaffold && m_scaffold->scrollArea()) {
        QScrollBar* bar = m_scaffold->scrollArea()->verticalScrollBar();
        auto* anim = new QPropertyAnimation(bar, "value", bar);
        anim->setDuration(300);
        anim->setEasingCurve(QEasingCurve::OutCubic);
        anim->setStartValue(bar->value());
        anim->setEndValue(0);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void StudentApplicationFormPage::next()
{
    const std::optional<bool> valid = m_formKey ? m_formKey->validate() : std::nullopt;
    if (valid.value_or(false))
        goToStep(clampedStep(m_step, int(m_steps.size())) + 1);
}

void StudentApplicationFormPage::back()
{
    goToStep(clampedStep(m_step, int(m_steps.size())) - 1);
}

QCoro::Task<> StudentApplicationFormPage::resetAccount()
{
    QPointer<StudentApplicationFormPage> self(this);
    const std::optional<bool> yes = co_await ui::showConfirmationDialog(
        this, u"Change account? This clears the details filled so far and lets you pick a different account."_s);
    if (!self || yes != true || !m_verification)
        co_return;
    m_step = 0;
    m_verification->reset();
}

}  // namespace vantel

VANTEL_REGISTER(application_form_pages)
{
    vantel::registerPage<vantel::StudentApplicationFormPage>("StudentApplicationFormPage");
}
