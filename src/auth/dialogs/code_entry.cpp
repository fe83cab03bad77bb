#include "auth/dialogs/code_entry.h"

#include "auth/widgets/auth_kit.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/otp_pin_field.h"
#include "core/ui/widgets/timer_widget_auth.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

CodeEntryPage::CodeEntryPage(Options options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("CodeEntryPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(std::lround(ScreenAdapter::h(14))));
    if (m_options.line)
        column->addWidget(m_options.line);

    m_controller = ui::useOtpPinController(this);
    QPointer<CodeEntryPage> self(this);
    m_field = new ui::OtpPinField(m_controller, [self](const QString& code) {
        if (self)
            detach(self->submitOtp(code), "code check");
    }, false);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addStretch(1);
    fieldRow->addWidget(m_field);
    fieldRow->addStretch(1);
    column->addLayout(fieldRow);

    if (m_options.countdownSeconds > 0) {
        m_countdown = new ui::CountDownAuth(m_options.countdownSeconds, [self] {
            if (self)
                detach(self->resendCode(), "resend code");
        });
        column->addWidget(m_countdown, 0, Qt::AlignHCenter);
    }

    m_button = new ui::ElevatedAsyncButton(txLabel("verify"));
    m_button->setObjectName(QStringLiteral("verifyButton"));
    m_button->setFontSize(16);
    column->addWidget(m_button);
    setVerifying(false);
}

void CodeEntryPage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The cells take the keys as soon as the page shows.
    QPointer<ui::OtpPinController> controller(m_controller);
    QTimer::singleShot(0, this, [controller] {
        if (controller)
            controller->requestFocus();
    });
}

void CodeEntryPage::setVerifying(bool on)
{
    m_verifying = on;
    m_field->setVerifying(on);
    m_button->setText(on ? QStringLiteral("Verifying OTP...") : txLabel("verify"));
    if (on) {
        m_button->setAction(std::function<QCoro::Task<>()>{});
    } else {
        QPointer<CodeEntryPage> self(this);
        m_button->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
            if (self)
                co_await self->submitOtp(self->m_controller->text());
        }));
    }
}

QCoro::Task<> CodeEntryPage::submitOtp(QString code)
{
    if (m_verifying)
        co_return;
    QPointer<CodeEntryPage> self(this);
    setVerifying(true);
    auto verify = m_options.verify;  // this page may go while the check runs
    Outcome outcome;
    try {
        outcome = co_await verify(code, self);
    } catch (...) {
        if (self)
            self->setVerifying(false);
        throw;
    }
    if (!self)
        co_return;
    setVerifying(false);
    if (outcome)
        outcome(this);
}

void CodeEntryPage::rejected()
{
    m_controller->triggerError();
    m_controller->requestFocus();
}

QCoro::Task<> CodeEntryPage::resendCode()
{
    QPointer<CodeEntryPage> self(this);
    m_controller->clear();
    m_controller->requestFocus();
    if (!m_options.resend)
        co_return;
    auto resend = m_options.resend;
    const bool sent = co_await resend(self);
    if (!self)
        co_return;
    // Said only once the service has sent the new code.
    if (sent)
        okToast(this, QStringLiteral("Successfull Resend OTP"));
    else
        errorToast(this, tx("fail_to_send_otp"));
}

QWidget* codeEntryDialogPage(CodeEntryPage::Options options, double designWidth)
{
    return dialogPage(QString::fromLatin1(TX("verification_code")), new CodeEntryPage(std::move(options)), designWidth);
}

QWidget* sentToLine(const QString& address)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* lead = new ui::StyledLabel(tx("please_enter_phone_ending") + u' ', ui::TextStyle::bodyLarge);
    row->addWidget(lead);
    auto* value = new ui::StyledLabel(address, ui::TextStyle::bodyLarge, ui::role::primary());
    value->setObjectName(QStringLiteral("sentTo"));
    value->setWeight(600);
    row->addWidget(value);
    row->addStretch(1);
    return w;
}

}  // namespace vantel::auth
