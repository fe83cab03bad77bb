#pragma once

// The one-time-code dialogs of the applicant's verification, and the
// services they and the card reach through the page's provider scope.

#include "auth/providers.h"
#include "forms/service/ab_form.h"
#include "forms/verification/verification_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantel {

namespace state {
class Scope;
}
namespace ui {
class CountDownAuth;
class Modal;
class OtpPinController;
class OtpPinField;
}  // namespace ui

struct VerificationServices {
    std::function<QCoro::Task<std::shared_ptr<AbForm>>()> form;
    std::function<QCoro::Task<AuthServicePtr>()> auth;
    // The services of `scope` (null: every call fails as disposed).
    static VerificationServices of(state::Scope* scope);
};

// The services of the provider scope `context` is shown in (through its router).
VerificationServices verificationServicesOf(const QWidget* context);

// The code entry both dialogs share: the digit cells, the 40-second resend
// countdown, one check at a time.
class VerificationCodeDialog : public QWidget {
    Q_OBJECT
public:
    // What a checked code leads to: closes the dialog (with the dialog's
    // value) or refuses the code.
    using Check = std::function<QCoro::Task<bool>(QString code, QPointer<VerificationCodeDialog> dialog)>;
    VerificationCodeDialog(ui::Modal* modal, QWidget* head, Check check, QWidget* parent = nullptr);
    // What asks the service for a new code (not awaited).
    void setResendAction(std::function<void()> resend) { m_resend = std::move(resend); }

    // Checks `code` unless a check is running.
    void submit(const QString& code);
    // What the countdown's resend link does (after restarting the count).
    void resendCode();
    // Refused: the cells show their error state and take the focus.
    void rejected();

    ui::Modal* modal() const { return m_modal; }
    ui::OtpPinController* controller() const { return m_controller; }
    ui::OtpPinField* field() const { return m_field; }
    ui::CountDownAuth* countdown() const { return m_countdown; }
    bool checking() const { return m_checking; }

private:
    static QCoro::Task<> run(QPointer<VerificationCodeDialog> self, Check check, QString code);
    QPointer<ui::Modal> m_modal;
    ui::OtpPinController* m_controller = nullptr;
    ui::OtpPinField* m_field = nullptr;
    ui::CountDownAuth* m_countdown = nullptr;
    std::function<void()> m_resend;
    bool m_checking = false;
};

// The phone-or-e-mail code dialog: sends nothing itself (the caller has sent
// the first code); answers the accounts of the proven contact (possibly
// none), or nothing when closed without a proven code.
QCoro::Task<std::optional<std::vector<AuthAccount>>> validateMobileOtp(QWidget* context, QString contact);

// The identity-number code dialog: answers the accounts of the proven number
// (possibly none), or nothing when closed without a proven code.
QCoro::Task<std::optional<std::vector<UserStudentAccount>>> adharValidateOtp(QWidget* context, QString applicationId,
                                                                          QString identityNumber, QString phone,
                                                                          QString identityFieldKey);

}  // namespace vantel
