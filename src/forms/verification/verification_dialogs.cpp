#include "forms/verification/verification_dialogs.h"

#include "auth/dialogs/validate_otp.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/otp_pin_field.h"
#include "core/ui/widgets/timer_widget_auth.h"
#include "core/ui/widgets/toast.h"
#include "forms/preview/form_preview_gate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

constexpr int kResendSeconds = 40;

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(u"color: rgba(128,128,128,0.35);"_s);
    return line;
}

// A text followed by a part in the headline style and the primary colour.
QWidget* lineWithValue(const QString& text, const QString& value, const char* valueName)
{
    auto* row = new QWidget;
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(new ui::StyledLabel(text, ui::TextStyle::bodyLarge));
    auto* v = new ui::StyledLabel(value, ui::TextStyle::headlineSmall, ui::role::primary());
    v->setObjectName(QString::fromLatin1(valueName));
    l->addWidget(v);
    l->addStretch(1);
    return row;
}

}  // namespace

VerificationServices VerificationServices::of(state::Scope* scope)
{
    QPointer<state::Scope> sc(scope);
    VerificationServices s;
    s.form = [sc]() -> QCoro::Task<std::shared_ptr<AbForm>> {
        if (!sc)
            throw state::ProviderDisposed();
        co_return co_await formServiceOf(*sc)();
    };
    s.auth = [sc]() -> QCoro::Task<AuthServicePtr> { co_return co_await readServiceAuth(sc.data()); };
    return s;
}

VerificationServices verificationServicesOf(const QWidget* context)
{
    return VerificationServices::of(context ? auth::scopeOf(context) : nullptr);
}

// ---- the shared code entry ----

VerificationCodeDialog::VerificationCodeDialog(ui::Modal* modal, QWidget* head, Check check, QWidget* parent)
    : QWidget(parent), m_modal(modal)
{
    setObjectName(u"verificationCodeDialog"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(head);
    m_controller = new ui::OtpPinController(this);
    QPointer<VerificationCodeDialog> self(this);
    m_field = new ui::OtpPinField(
        m_controller,
        [self, check](const QString& code) {
            if (self)
                detach(run(self, check, code), "check a verification code");
        },
        false);
    l->addWidget(m_field, 0, Qt::AlignHCenter);
    l->addSpacing(int(ScreenAdapter::h(12)));
    m_countdown = new ui::CountDownAuth(kResendSeconds, [self] {
        if (self)
            self->resendCode();
    });
    l->addWidget(m_countdown, 0, Qt::AlignHCenter);
    l->addSpacing(int(ScreenAdapter::h(30)));
    m_controller->requestFocus();
}

void VerificationCodeDialog::submit(const QString& code)
{
    m_controller->setText(code);
}

QCoro::Task<> VerificationCodeDialog::run(QPointer<VerificationCodeDialog> self, Check check, QString code)
{
    if (!self || self->m_checking)
        co_return;  // one check at a time
    self->m_checking = true;
    self->m_field->setVerifying(true);
    bool closed = false;
    try {
        closed = co_await check(code, self);
    } catch (...) {
        closed = false;
    }
    if (!self)
        co_return;
    self->m_checking = false;
    self->m_field->setVerifying(false);
    if (!closed)
        self->rejected();
}

void VerificationCodeDialog::rejected()
{
    m_controller->triggerError();
    m_controller->requestFocus();
    ui::successToast(this, u"Incorrect OTP"_s, ui::AppColor::error);
}

void VerificationCodeDialog::resendCode()
{
    m_controller->clear();
    m_controller->requestFocus();
    if (m_resend)
        m_resend();
}

// ---- the two dialogs ----

QCoro::Task<std::optional<std::vector<AuthAccount>>> validateMobileOtp(QWidget* context, QString contact)
{
    const VerificationServices services = verificationServicesOf(context);
    co_return co_await ui::showModal<std::vector<AuthAccount>>(context, [services, contact](ui::Modal* modal) -> QWidget* {
        auto* head = new QWidget;
        auto* l = new QVBoxLayout(head);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* titleRow = new QHBoxLayout;
        titleRow->addWidget(new ui::StyledLabel(tx("verification_code"), ui::TextStyle::headlineLarge), 1);
        auto* close = new QToolButton;
        close->setObjectName(u"closeCodeDialog"_s);
        close->setAutoRaise(true);
        close->setIcon(QIcon(ui::hugeIcon(ui::IconName::close, ui::scheme().error, 22)));
        close->setCursor(Qt::PointingHandCursor);
        QObject::connect(close, &QToolButton::clicked, modal, [modal] { modal->dismiss(); });
        titleRow->addWidget(close);
        l->addLayout(titleRow);
        l->addWidget(divider());
        l->addSpacing(int(ScreenAdapter::h(12)));
        l->addWidget(lineWithValue(tx("please_enter_phone_ending") + u' ', contact, "codeContact"));
        l->addSpacing(int(ScreenAdapter::h(32)));

        auto check = [services, contact](QString code, QPointer<VerificationCodeDialog> dialog) -> QCoro::Task<bool> {
            AuthServicePtr auth = co_await services.auth();
            const VerifyResult r = co_await auth->otpVerify(contact, code, contact);
            if (!dialog || !r.success)
                co_return false;
            if (ui::Modal* m = dialog->modal())
                m->close(std::any(r.accounts.value_or(std::vector<AuthAccount>{})));
            co_return true;
        };
        auto* dialog = new VerificationCodeDialog(modal, head, check);
        QPointer<VerificationCodeDialog> weak(dialog);
        // The resend does not wait for the service.
        dialog->setResendAction([services, contact, weak] {
            if (weak)
                ui::successToast(weak, u"Successfull Resend OTP"_s, ui::AppColor::success);
            detach([](VerificationServices s, QString c) -> QCoro::Task<> {
                AuthServicePtr auth = co_await s.auth();
                co_await auth->sendOTP(c);
            }(services, contact), "resend a contact code");
        });
        return ui::dialogPanel(dialog, 500);
    });
}

QCoro::Task<std::optional<std::vector<UserStudentAccount>>> adharValidateOtp(QWidget* context, QString applicationId,
                                                                          QString identityNumber, QString phone,
                                                                          QString identityFieldKey)
{
    const VerificationServices services = verificationServicesOf(context);
    co_return co_await ui::showModal<std::vector<UserStudentAccount>>(
        context, [services, applicationId, identityNumber, phone, identityFieldKey](ui::Modal* modal) -> QWidget* {
            auto* head = new QWidget;
            auto* l = new QVBoxLayout(head);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(0);
            l->addWidget(ui::AleartTitle(u"verification_code"_s, {}, [modal] { modal->dismiss(); }));
            l->addWidget(divider());
            l->addSpacing(int(ScreenAdapter::h(10)));
            l->addWidget(lineWithValue(tx("please_enter_phone_ending") + u" ******"_s,
                                       phone.size() >= 8 ? phone.mid(6) : QString(), "codeContact"));
            l->addSpacing(int(ScreenAdapter::h(10)));
            l->addWidget(lineWithValue(tx("aadhar_number") + u' ', identityNumber, "codeIdentity"));
            l->addSpacing(int(ScreenAdapter::h(30)));

            auto check = [services, applicationId, identityNumber, phone, identityFieldKey](
                             QString code, QPointer<VerificationCodeDialog> dialog) -> QCoro::Task<bool> {
                std::shared_ptr<AbForm> form = co_await services.form();
                const OtpChecked r =
                    co_await form->otpAdharValidation(applicationId, identityNumber, phone, code, identityFieldKey);
                if (!dialog || !r.verified)
                    co_return false;
                ui::successToast(dialog, u"OTP Verified"_s, ui::AppColor::success);
                if (ui::Modal* m = dialog->modal())
                    m->close(std::any(r.accounts));
                co_return true;
            };
            auto* dialog = new VerificationCodeDialog(modal, head, check);
            QPointer<VerificationCodeDialog> weak(dialog);
            dialog->setResendAction([services, applicationId, identityNumber, identityFieldKey, weak] {
                if (weak)
                    ui::successToast(weak, u"OTP Resent Successfully"_s, ui::AppColor::success);
                detach([](VerificationServices s, QString id, QString number, QString key) -> QCoro::Task<> {
                    std::shared_ptr<AbForm> form = co_await s.form();
                    co_await form->sendOTPMobAdhar(id, number, key);
                }(services, applicationId, identityNumber, identityFieldKey), "resend an identity code");
            });
            return ui::dialogPanel(dialog, 500);
        });
}

}  // namespace vantel
