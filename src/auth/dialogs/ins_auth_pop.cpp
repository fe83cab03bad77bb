#include "auth/dialogs/ins_auth_pop.h"

#include "auth/dialogs/validate_otp.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"

#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

ui::EditTextFormField* passwordField()
{
    ui::TextFieldOptions options;
    options.maxLines = 1;
    options.obscureText = true;
    auto* field = new ui::EditTextFormField(tx("institute_password"), tx("please_enter_institute_password"), options);
    field->setObjectName(QStringLiteral("institutePasswordField"));
    return field;
}

QVBoxLayout* pageColumn(QWidget* body)
{
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(std::lround(ScreenAdapter::h(16))));
    return column;
}

}  // namespace

QCoro::Task<std::optional<bool>> validateInsAuthPop(QWidget* context, QString instituteId)
{
    const std::any result = co_await showDialogStack(context, [instituteId](DialogStack*) -> QWidget* {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("ValidateInsAuth"));
        auto* column = pageColumn(body);
        auto* field = passwordField();
        column->addWidget(field);
        auto* button = new ui::ElevatedAsyncButton(txLabel("confirm"));
        button->setObjectName(QStringLiteral("confirmButton"));
        QPointer<QWidget> self(body);
        QPointer<ui::EditTextFormField> input(field);
        button->setAction(std::function<QCoro::Task<>()>([self, input, instituteId]() -> QCoro::Task<> {
            if (!self || !input)
                co_return;
            const QString password = input->text();  // sent as typed, empty included
            auto service = co_await readServiceAuth(scopeOf(self));
            const bool accepted = co_await service->validateInstituteAuthority(instituteId, password);
            if (!self)
                co_return;
            if (!accepted) {
                errorToast(self, QStringLiteral("Invalid Password"));
                co_return;
            }
            okToast(self, QStringLiteral("Success"));
            if (auto* stack = DialogStack::of(self))
                stack->close(true);
        }));
        column->addWidget(button);
        return dialogPage(QString::fromLatin1(TX("validate_institute_auth")), body, 500);
    });
    if (const bool* accepted = std::any_cast<bool>(&result))
        co_return *accepted;
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> getValidateInsAuthPasswordPop(QWidget* context)
{
    const std::any result = co_await showDialogStack(context, [](DialogStack*) -> QWidget* {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("GetInsAuthPassword"));
        auto* column = pageColumn(body);
        auto* field = passwordField();
        column->addWidget(field);
        QPointer<ui::EditTextFormField> input(field);
        auto* button = new ui::ElevatedBigButton(txLabel("confirm"), [input] {
            if (!input)
                return;
            if (auto* stack = DialogStack::of(input))
                stack->close(input->text());
        });
        button->setObjectName(QStringLiteral("confirmButton"));
        column->addWidget(button);
        return dialogPage(QString::fromLatin1(TX("validate_institute_auth")), body, 500);
    });
    if (const QString* text = std::any_cast<QString>(&result))
        co_return *text;
    co_return std::nullopt;
}

}  // namespace vantel::auth
