#include "auth/pages/society_login_page.h"

#include "auth/dialogs/validate_otp.h"
#include "auth/pages/sign_in_flow.h"
#include "auth/pages/sign_in_frame.h"
#include "auth/widgets/auth_kit.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/widgets/buttons.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {
int pxh(double units) { return int(std::lround(ScreenAdapter::h(units))); }

QList<LanguagePillSelector::Choice> formLanguages()
{
    return {{QStringLiteral("English"), QStringLiteral("en")},
            {QStringLiteral("हिन्दी"), QStringLiteral("hi")},
            {QStringLiteral("मराठी"), QStringLiteral("mr")}};
}
}  // namespace

namespace society {

FormLogin::FormLogin(FormState* state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("SocietyFormLogin"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, pxh(18), 0, pxh(18));
    column->setSpacing(pxh(14));
    auto* header = new QHBoxLayout;
    auto* title = new ui::StyledLabel(tx("society_log_in"), ui::TextStyle::headlineLarge, ui::role::onSurface());
    title->setSizeOverride(22);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new LanguagePillSelector(formLanguages()));
    column->addLayout(header);
    column->addWidget(new ui::StyledLabel(QStringLiteral("Welcome to Vantel"), ui::TextStyle::bodyMedium));

    PremiumTextField::Options user;
    user.icon = QStringLiteral("assets/svg/ppesss.svg");
    user.label = tx("username");
    user.hint = tx("please_enter_username");
    user.validator = [](const QString& t) { return t.isEmpty() ? tx("please_enter_username") : QString(); };
    user.initialText = m_state->userName;
    user.onChanged = [state](const QString& t) { state->userName = t; };
    user.objectName = QStringLiteral("userNameField");
    m_userName = new PremiumTextField(user);
    column->addWidget(m_userName);

    QPointer<FormLogin> self(this);
    PremiumTextField::Options pass;
    pass.icon = QStringLiteral("assets/svg/lockon.svg");
    pass.label = tx("password");
    pass.hint = tx("please_enter_password");
    pass.validator = [](const QString& t) { return t.isEmpty() ? tx("please_enter_password") : QString(); };
    pass.obscure = true;
    pass.initialText = m_state->password;
    pass.onChanged = [state](const QString& t) { state->password = t; };
    pass.onSubmit = [self] {
        if (self)
            detach(self->societylogin(), "trust sign-in");
    };
    pass.objectName = QStringLiteral("passwordField");
    m_password = new PremiumTextField(pass);
    column->addWidget(m_password);

    auto* button = new ui::ElevatedAsyncButton(txLabel("log_in"));
    button->setObjectName(QStringLiteral("logInButton"));
    button->setMinimumWidth(int(ScreenAdapter::w(200)));
    // Invalid: nothing happens (no result reaches the handler).
    button->setAction<std::optional<SocietyLoginResult>>(
        [self]() -> QCoro::Task<std::optional<SocietyLoginResult>> {
            if (!self || !validateFields({self->m_userName, self->m_password}))
                co_return std::nullopt;
            const QString user = self->m_state->userName, password = self->m_state->password;
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->logInSocietyTrust(user, password);
        },
        [self](std::optional<SocietyLoginResult> r) {
            if (self && r)
                self->onSocietySuccess(*r);
        });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}

QCoro::Task<> FormLogin::societylogin()
{
    QPointer<FormLogin> self(this);
    if (!validateFields({m_userName, m_password}))
        co_return;
    const QString user = m_state->userName, password = m_state->password;
    const std::optional<SocietyLoginResult> result = co_await behindProgress<SocietyLoginResult>(
        QPointer<QWidget>(self.data()), [self, user, password]() -> QCoro::Task<SocietyLoginResult> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->logInSocietyTrust(user, password);
        });
    if (result && self)
        self->onSocietySuccess(*result);
}

void FormLogin::onSocietySuccess(const SocietyLoginResult& result)
{
    if (result.success)
        detach(validateOtp(this, result.phone, {}, true), "code dialog");
    else
        errorToast(this, tx("login_failed"));
}

}  // namespace society

SocietyLoginPage::SocietyLoginPage(const PageContext& context) : Page(context)
{
    setObjectName(QStringLiteral("SocietyLoginPage"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FrameLook look;
    look.picture = QStringLiteral("assets/bg_photos/society_login_bg.jpeg");
    look.top = 100;
    look.border = ui::argb(0xFFEEEEEE);
    look.radius = ui::boxDecoration().radius;
    look.sidePaddingH = 20;
    look.sidePaddingV = 10;
    m_frame = new SignInFrame(look, [this] {
        m_form = new society::FormLogin(&m_state);
        return m_form.data();
    });
    l->addWidget(m_frame);
    connect(AuthLocale::instance(), &AuthLocale::changed, this, [this] { m_frame->rebuild(); });
    // Once shown, a later visit of the sign-in page is not sent here again.
    QTimer::singleShot(0, this, [] { LocalStorageService::loginFlowSet(QString()); });
}

}  // namespace vantel::auth

VANTEL_REGISTER(auth_society_page)
{
    vantel::registerPage<vantel::auth::SocietyLoginPage>("SocietyLoginPage");
}
