#pragma once

// The page of every one-time-code step: the line saying where the code went,
// the four digit cells, the resend countdown and the verify button. A code is
// checked at most once at a time: the fourth digit and the button share one
// guard, and the button is disabled while a check runs.

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantel::ui {
class CountDownAuth;
class ElevatedAsyncButton;
class OtpPinController;
class OtpPinField;
}  // namespace vantel::ui

namespace vantel::auth {

class CodeEntryPage : public QWidget {
    Q_OBJECT
public:
    // What to do with a checked code, run once the guard is lifted.
    using Outcome = std::function<void(CodeEntryPage*)>;

    struct Options {
        QWidget* line = nullptr;   // shown under the title
        int countdownSeconds = 0;  // 0: no resend countdown
        // Asks for a new code; true when the service sent one.
        std::function<QCoro::Task<bool>(QPointer<CodeEntryPage> page)> resend;
        // Checks one code and says what follows. The page may be gone once
        // the check has suspended.
        std::function<QCoro::Task<Outcome>(QString code, QPointer<CodeEntryPage> page)> verify;
    };
    explicit CodeEntryPage(Options options, QWidget* parent = nullptr);

    // Checks `code` unless a check is running.
    QCoro::Task<> submitOtp(QString code);
    // The code was refused: the cells show their error state and take the focus.
    void rejected();
    // What the resend link does: clear and focus the cells, ask for a code,
    // and say "Successfull Resend OTP" once the service sent it.
    QCoro::Task<> resendCode();

    bool verifying() const { return m_verifying; }
    ui::OtpPinController* controller() const { return m_controller; }
    ui::OtpPinField* field() const { return m_field; }
    ui::ElevatedAsyncButton* verifyButton() const { return m_button; }
    ui::CountDownAuth* countdown() const { return m_countdown; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setVerifying(bool on);
    Options m_options;
    bool m_verifying = false;
    ui::OtpPinController* m_controller = nullptr;
    ui::OtpPinField* m_field = nullptr;
    ui::ElevatedAsyncButton* m_button = nullptr;
    ui::CountDownAuth* m_countdown = nullptr;
};

// The page as a dialog page: "verification_code" above it.
QWidget* codeEntryDialogPage(CodeEntryPage::Options options, double designWidth = 500);

// "please_enter_phone_ending" and the address, the address in the primary colour.
QWidget* sentToLine(const QString& address);

}  // namespace vantel::auth
