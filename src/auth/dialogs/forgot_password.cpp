#include "auth/dialogs/forgot_password.h"

#include "auth/dialogs/code_entry.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/fields.h"

#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

QWidget* userNameLine(const QString& userName)
{
    QWidget* line = ui::HorizontalText(tx("username"), userName);
    line->setObjectName(QStringLiteral("userNameLine"));
    return line;
}

QVBoxLayout* pageColumn(QWidget* body)
{
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(std::lround(ScreenAdapter::h(14))));
    return column;
}

// The new password, its confirmation and "confirm".
class Password : public QWidget {
public:
    Password(QString userName, QString id) : m_id(std::move(id))
    {
        setObjectName(QStringLiteral("ForgotPasswordNewPassword"));
        auto* column = pageColumn(this);
        column->addWidget(userNameLine(userName));
        m_password = new PremiumTextField({QStringLiteral("assets/svg/lockon.svg"), tx("password"), tx("please_enter_password"),
                                           [](const QString& t) { return t.isEmpty() ? tx("please_enter_password") : QString(); },
                                           true, false, {}, {}, {}, QStringLiteral("passwordField")});
        column->addWidget(m_password);
        m_confirm = new PremiumTextField(
            {QStringLiteral("assets/svg/lockon.svg"), tx("confirm_password"), tx("please_enter_confirm_password"),
             [this](const QString& t) {
                 if (t.isEmpty())
                     return tx("please_enter_confirm_password");
                 return t != m_password->text() ? tx("password_not_match") : QString();
             },
             true, false, {}, {}, {}, QStringLiteral("confirmField")});
        column->addWidget(m_confirm);
        auto* button = new ui::ElevatedAsyncButton(txLabel("confirm"));
        button->setObjectName(QStringLiteral("confirmButton"));
        button->setFontSize(16);
        QPointer<Password> self(this);
        button->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
            if (!self || !validateFields({self->m_password, self->m_confirm}))
                co_return;
            const QString id = self->m_id;
            const QString password = self->m_password->text();
            auto service = co_await readServiceAuth(scopeOf(self));
            const bool changed = co_await service->forgotPassword(id, password);
            if (!self)
                co_return;
            if (!changed) {
                errorToast(self, tx("sww"));
                co_return;
            }
            okToast(self, QStringLiteral("Success"));
            if (auto* stack = DialogStack::of(self))
                stack->close();
        }));
        column->addWidget(button);
    }

private:
    QString m_id;
    PremiumTextField* m_password;
    PremiumTextField* m_confirm;
};

QWidget* verifyOtpPage(const QString& userName, const QString& id)
{
    CodeEntryPage::Options o;
    o.line = userNameLine(userName);
    o.countdownSeconds = 40;
    o.resend = [userName](QPointer<CodeEntryPage> page) -> QCoro::Task<bool> {
        // The page keeps the id it was given, whatever this request answers.
        auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
        co_return (co_await service->forgotPasswordSendOtp(userName)).success;
    };
    o.verify = [userName, id](QString code, QPointer<CodeEntryPage> page) -> QCoro::Task<CodeEntryPage::Outcome> {
        auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
        const bool verified = co_await service->forgotPasswordVerifyOtp(id, code);
        co_return [verified, userName, id](CodeEntryPage* page) {
            if (!verified) {
                page->rejected();
                errorToast(page, QStringLiteral("Incorrect OTP"));
                return;
            }
            if (auto* stack = DialogStack::of(page))
                stack->push(dialogPage(QString::fromLatin1(TX("reset_password")), new Password(userName, id), 600));
            okToast(page, QStringLiteral("Sucessfully Verify"));
        };
    };
    return codeEntryDialogPage(std::move(o), 600);
}

// The user name and "send_otp".
class UserNamePage : public QWidget {
public:
    UserNamePage()
    {
        setObjectName(QStringLiteral("ForgotPasswordUserName"));
        auto* column = pageColumn(this);
        ui::TextFieldOptions options;
        options.maxLines = 1;
        options.validator = [](const QString& t) { return t.isEmpty() ? tx("please_enter_your_username") : QString(); };
        m_userName = new ui::EditTextFormField(tx("username"), tx("please_enter_your_username"), options);
        m_userName->setObjectName(QStringLiteral("userNameField"));
        column->addWidget(m_userName);
        auto* button = new ui::ElevatedAsyncButton(txLabel("send_otp"));
        button->setObjectName(QStringLiteral("sendOtpButton"));
        button->setFontSize(16);
        QPointer<UserNamePage> self(this);
        button->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
            if (!self || !self->m_userName->validate())
                co_return;
            const QString userName = self->m_userName->text();
            auto service = co_await readServiceAuth(scopeOf(self));
            const IdResult sent = co_await service->forgotPasswordSendOtp(userName);
            if (!self)
                co_return;
            if (!sent.success) {
                errorToast(self, tx("sww"));
                co_return;
            }
            if (auto* stack = DialogStack::of(self))
                stack->push(verifyOtpPage(userName, sent.text));
            okToast(self, QStringLiteral("Success"));
        }));
        column->addWidget(button);
    }

private:
    ui::EditTextFormField* m_userName;
};

}  // namespace

QCoro::Task<> forgotPasswordPop(QWidget* context)
{
    co_await showDialogStack(context, [](DialogStack*) {
        return dialogPage(QString::fromLatin1(TX("forgot_password")), new UserNamePage, 500);
    });
}

}  // namespace vantel::auth
