#pragma once

// The preview gate of the application form: checks the subject-group
// choices and every field, asks the service for free seats, builds the
// preview arguments and opens the preview (a hostel application's bed
// preference page first).

#include "auth/records.h"
#include "forms/service/ab_form.h"
#include "forms/service/form_records.h"
#include "institute/admission/service_admission.h"
#include "routes/form_routes.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vantel {

namespace state {
class Scope;
}

// What the page holds at the moment of the press.
struct FormPreviewInputs {
    QPointer<QWidget> formRoot;  // the widget that holds the form's renderers
    FormSections sections;
    std::optional<AdmissionVia> admissionVia;  // none for hostel applications
    QString identityNumber;
    QString newAccountReason;
    QString applicationId;
    QString flow;
    QString applicationType;
    std::optional<QString> fSId;
    QString instituteId;
    bool hostel = false;
    std::optional<UserStudentAccount> selectedAccount;
    std::optional<AuthAccount> chosenAuthAccount;
    QString phoneOrEmail;
    bool paymentAllow = false;
    bool enrollToggle = false;
    QString hostelId;
    QString hostelUnitId;
    std::optional<MasterClassroom> directAttachClass;
    std::optional<AllStructure> directLinkedStructure;
};

struct PreviewIds {
    QString userId;
    QString studentId;
};
// The applicant's ids: the chosen sign-in account's user first, then the
// selected account's user (a student's account) or its own id.
PreviewIds previewIds(const std::optional<UserStudentAccount>& selected, const std::optional<AuthAccount>& chosen);
// The additional answers, keys in the order the preview expects.
boost::json::object previewExtraData(const FormPreviewInputs& in);

using FormPreviewDestination = std::variant<ApplicationFormPreviewArgs, BedPreferenceArgs>;
using FormServiceGetter = std::function<QCoro::Task<std::shared_ptr<AbForm>>()>;

// Runs the checks with their toasts (in the window of `context`); the
// destination to open, or nothing when a check stopped it.
QCoro::Task<std::optional<FormPreviewDestination>> runFormPreviewGate(QPointer<QWidget> context, FormPreviewInputs in,
                                                                    FormServiceGetter service);
// Opens the preview or the bed preference page; does not wait for it.
void openFormPreviewDestination(QWidget* context, const FormPreviewInputs& in, FormPreviewDestination destination);

// The form service of the scope's provider, once it is built.
FormServiceGetter formServiceOf(state::Scope& scope);

// The "preview" button under the last step; a press reads the page's
// inputs and runs the gate. A second press within 500 ms is ignored.
class FormPreviewButton : public QWidget {
    Q_OBJECT
public:
    FormPreviewButton(std::function<FormPreviewInputs()> inputs, FormServiceGetter service, QWidget* parent = nullptr);
    QWidget* button() const { return m_button; }

private:
    std::function<FormPreviewInputs()> m_inputs;
    FormServiceGetter m_service;
    QWidget* m_button;
};

}  // namespace vantel
