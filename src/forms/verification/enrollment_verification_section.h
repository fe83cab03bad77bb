#pragma once

// The verification card of the application page: the new applicant's
// account choice when the application's enrolment check is off; otherwise an
// identity number (or, for a collection form, a mobile number or e-mail
// address) proven by a one-time code, the accounts it belongs to, and the
// choice among them. The card keeps no state of its own: it is built again
// from the page's VerificationState whenever that changes.

#include "forms/verification/verification_dialogs.h"
#include "forms/verification/verification_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

namespace vantel {

namespace state {
class Scope;
}
namespace ui {
class EditTextFormField;
class ElevatedAsyncButton;
template <typename T>
class EditDropDownMenu;
}  // namespace ui
class NewAdmissionFlow;

class EnrollmentVerificationSection : public QWidget {
    Q_OBJECT
public:
    EnrollmentVerificationSection(state::Scope& scope, VerificationInputs inputs, VerificationState* state,
                                  QWidget* parent = nullptr);

    // The parts shown now (null when not shown).
    ui::EditTextFormField* identityField() const { return m_identity; }
    ui::ElevatedAsyncButton* verifyButton() const { return m_verify; }
    ui::EditTextFormField* phoneField() const { return m_phone; }
    ui::ElevatedAsyncButton* getOtpButton() const { return m_getOtp; }
    ui::EditDropDownMenu<int>* existingAccountList() const { return m_existing; }
    ui::EditDropDownMenu<int>* authAccountList() const { return m_authList; }
    ui::ElevatedAsyncButton* applyAsNewUserButton() const { return m_applyNew; }
    QWidget* applyAsNewUserLine() const { return m_applyNewLine; }
    NewAdmissionFlow* newAdmissionFlow() const { return m_newFlow; }

    // What the buttons and lists do (tests call them as a user's press).
    QCoro::Task<> verifyIdentity();
    QCoro::Task<> getOtp();
    QCoro::Task<> chooseExistingAccount(int index);
    void chooseAuthAccount(int index);
    QCoro::Task<> applyAsNewUser();

private:
    void rebuild();
    QWidget* identityPart();
    QWidget* phonePart();
    QWidget* existingAccountPart();
    QWidget* applyAsNewUserPart();
    // Red "Already Applied" for a refusal, red "sww" when the check failed;
    // true when the applicant may go on.
    bool reApplyAllowed(ReApply answer, const QString& contact);

    state::Scope& m_scope;
    VerificationInputs m_in;
    QPointer<VerificationState> m_state;
    VerificationServices m_services;
    QPointer<QWidget> m_content;
    ui::EditTextFormField* m_identity = nullptr;
    ui::ElevatedAsyncButton* m_verify = nullptr;
    ui::EditTextFormField* m_phone = nullptr;
    ui::ElevatedAsyncButton* m_getOtp = nullptr;
    ui::EditDropDownMenu<int>* m_existing = nullptr;
    ui::EditDropDownMenu<int>* m_authList = nullptr;
    ui::ElevatedAsyncButton* m_applyNew = nullptr;
    QWidget* m_applyNewLine = nullptr;
    NewAdmissionFlow* m_newFlow = nullptr;
};

}  // namespace vantel
