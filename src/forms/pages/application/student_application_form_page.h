#pragma once

// The public application page ("/application-form/:id"): an admission,
// hostel or collection application opened by link without signing in. It
// loads the application's detail and refuses the form when the application
// is not open, loads the admission's verification data and the form, shows
// the verification card until the applicant may apply, then walks the form
// one section at a time up to the preview button.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "forms/pages/application/application_form_logic.h"
#include "forms/state/form_families.h"
#include "forms/verification/verification_state.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace vantel {

class AddFormSectionWidget;
class AppFormStepper;
class ApplicationSummaryCard;
class FormKey;
class FormPreviewButton;
class ResponsiveFormScaffold;

class StudentApplicationFormPage : public Page {
    Q_OBJECT
public:
    explicit StudentApplicationFormPage(const PageContext& context);
    ~StudentApplicationFormPage() override;

    // What shows now: "loading", "error", "gate", "verification" or "steps".
    QString stage() const { return m_stageKind; }
    // The gate's text while the gate shows.
    QString gateText() const { return m_gateText; }
    VerificationState* verification() const { return m_verification; }
    const QList<ApplicationStep>& steps() const { return m_steps; }
    int currentStep() const { return m_step; }
    // The step's section as drawn now (null outside the steps).
    AddFormSectionWidget* stepSection() const { return m_section; }
    ResponsiveFormScaffold* scaffold() const { return m_scaffold; }
    FormPreviewButton* previewButton() const { return m_preview; }
    QWidget* stageWidget() const { return m_stage; }

    // What the footer, the stepper and the banner do.
    void goToStep(int index);
    void next();
    void back();
    QCoro::Task<> resetAccount();

private:
    void refresh();
    void refreshOnce();
    bool showLoadState(const QString& what, bool loading, bool failed, std::exception_ptr error, std::function<void()> retry);
    void setStage(const QString& kind, QWidget* w);
    void showVerification();
    void showSteps();
    void updateSteps();
    void rebuildStepContent();
    void refreshFooter();
    QWidget* buildBanner();
    FormSections currentSections() const;

    bool m_refreshing = false;
    bool m_refreshAgain = false;
    QString m_id;
    QString m_flow;
    std::optional<QString> m_fSId;
    QString m_hId;

    state::Watch<state::AsyncHolderPtr<OneApplyDetail>> m_detail;
    state::Watch<state::AsyncHolderPtr<AdmissionVia>> m_admission;
    state::Watch<std::shared_ptr<GetDynamicStudentApplicationForm>> m_form;
    state::Watch<state::AsyncHolderPtr<std::vector<MasterSubject>>> m_prefill;

    std::optional<OneApplyDetail> m_values;  // the detail the page works from
    ApplicationValues m_app;
    std::optional<AdmissionVia> m_via;

    VerificationState* m_verification = nullptr;
    QString m_stageKind;
    QString m_gateText;
    QPointer<QWidget> m_stage;

    // Step mode.
    QList<ApplicationStep> m_steps;
    int m_step = 0;
    std::shared_ptr<FormKey> m_formKey;
    ResponsiveFormScaffold* m_scaffold = nullptr;
    AppFormStepper* m_stepper = nullptr;
    ApplicationSummaryCard* m_summary = nullptr;
    QWidget* m_stepHost = nullptr;
    AddFormSectionWidget* m_section = nullptr;
    FormPreviewButton* m_preview = nullptr;
    QWidget* m_previewRow = nullptr;
    QString m_shownSectionId;
    int m_shownStep = -1;
    StepFooter m_footer;
    bool m_footerShownOnce = false;
};

}  // namespace vantel
