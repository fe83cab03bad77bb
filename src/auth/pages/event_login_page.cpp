#include "auth/pages/event_login_page.h"

#include "auth/dialogs/event_otp_verify.h"
#include "auth/pages/sign_in_flow.h"
#include "auth/pages/sign_in_frame.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/render/async_view.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

int pxh(double units) { return int(std::lround(ScreenAdapter::h(units))); }

std::function<QString(const QString&)> required(const char* key)
{
    return [key](const QString& t) { return t.isEmpty() ? tx(key) : QString(); };
}

QString emailCheck(const QString& t)
{
    if (t.isEmpty())
        return tx("please_enter_email");
    return ui::MyUtils::isValidEmail(t) ? QString() : tx("please_enter_valid_email");
}

// A list of texts from an asynchronous provider: a small loader while it
// loads; on failure a box saying "Error" whose tap loads again.
QWidget* dropdownOf(state::Scope& scope, state::ProviderHandle<state::AsyncHolderPtr<QStringList>> handle,
                    const QString& title, const QString& hint, std::optional<QString> value,
                    std::function<void(const QString&)> onChanged)
{
    auto view = std::make_shared<QPointer<ui::AsyncView<QStringList>>>();
    ui::AsyncViewOptions options;
    options.loadingWidget = [] { return ui::VantelFullPageLoader(ui::VantelLoaderSize::small); };
    options.errorWidget = [view, title](const QString&) {
        return ui::EmptyDropdown(title, QStringLiteral("Error"), [view] {
            if (*view)
                (*view)->invalidate();
        });
    };
    auto* v = new ui::AsyncView<QStringList>(
        scope, std::move(handle),
        [title, hint, value, onChanged](const QStringList& names) -> QWidget* {
            std::vector<ui::EditDropDownMenu<QString>::Item> items;
            for (const QString& n : names)
                items.push_back({n, n});
            return new ui::EditDropDownMenu<QString>(title, hint, std::move(items), onChanged, value);
        },
        options);
    *view = v;
    return v;
}

}  // namespace

namespace event {

FormLogin::FormLogin(FormState* state, QString instituteId, state::Scope* scope, QWidget* parent)
    : QWidget(parent), m_state(state), m_instituteId(std::move(instituteId)), m_scope(scope)
{
    setObjectName(QStringLiteral("EventFormLogin"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, pxh(12), 0, pxh(12));
    column->setSpacing(pxh(12));
    auto* title = new ui::StyledLabel(tx("event_log_in"), ui::TextStyle::headlineLarge, ui::role::onSurface());
    title->setSizeOverride(22);
    column->addWidget(title);
    column->addWidget(new LanguagePillSelector({{QStringLiteral("English"), QStringLiteral("en")},
                                                {QStringLiteral("हिन्दी"), QStringLiteral("hi")},
                                                {QStringLiteral("मराठी"), QStringLiteral("mr")}}),
                      0, Qt::AlignLeft);
    column->addWidget(new ui::StyledLabel(QStringLiteral("Welcome to Vantel"), ui::TextStyle::bodyMedium));
    QPointer<FormLogin> self(this);
    auto* tabs = new AuthTabs({QString::fromLatin1(TX("signUp")), QString::fromLatin1(TX("login")), QString::fromLatin1(TX("event_staff"))},
                              m_state->tab, [self](int tab) {
                                  if (!self)
                                      return;
                                  self->m_state->tab = tab;
                                  self->rebuildTab();
                              });
    tabs->setObjectName(QStringLiteral("eventTabs"));
    column->addWidget(tabs);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("eventFields"));
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(pxh(10));
    column->addWidget(m_body);
    column->addStretch(1);
    rebuildTab();
}

PremiumTextField* FormLogin::field(const QString& objectName) const
{
    for (auto* f : m_fields)
        if (f && f->objectName() == objectName)
            return f;
    return nullptr;
}

EventSignupDetails FormLogin::signupDetails() const
{
    EventSignupDetails d;
    d.userLegalName = m_state->name;
    d.userSuffix = m_state->prefix;
    bool ok = false;
    const qlonglong phone = m_state->phone.toLongLong(&ok);
    d.userPhoneNumber = ok ? phone : 0;
    d.userEmail = m_state->signUpEmail;
    d.samplePic = m_state->picture->state().value_or(QString());
    d.eventCountry = m_state->country.value_or(QString());
    d.eventState = m_state->state.value_or(QString());
    d.institute = m_instituteId;
    return d;
}

void FormLogin::rebuildTab()
{
    auto* layout = static_cast<QVBoxLayout*>(m_body->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_fields.clear();
    m_stateHost = nullptr;
    QPointer<FormLogin> self(this);
    auto add = [&](const char* icon, const char* label, const char* hint, std::function<QString(const QString&)> check,
                   QString* storage, const char* name, bool obscure = false, bool digits = false,
                   std::function<void()> onSubmit = {}) {
        PremiumTextField::Options o;
        o.icon = QString::fromLatin1(icon);
        o.label = tx(label);
        o.hint = tx(hint);
        o.validator = std::move(check);
        o.obscure = obscure;
        o.digitsOnly = digits;
        o.initialText = *storage;
        o.onChanged = [storage](const QString& t) { *storage = t; };
        o.onSubmit = std::move(onSubmit);
        o.objectName = QString::fromLatin1(name);
        auto* f = new PremiumTextField(o);
        m_fields << f;
        layout->addWidget(f);
        return f;
    };

    switch (m_state->tab) {
    case 0: {
        layout->addWidget(new ProfileImagePicWidget(tx("profile_picture"), m_state->picture));
        add("assets/svg/ppesss.svg", TX("prefix"), TX("please_enter_prefix"), {}, &m_state->prefix, "prefixField");
        add("assets/svg/ppesss.svg", TX("name"), TX("please_enter_name"), required(TX("please_enter_name")),
            &m_state->name, "nameField");
        add("assets/svg/phone_email.svg", TX("email"), TX("please_enter_email"), emailCheck, &m_state->signUpEmail,
            "signUpEmailField");
        add("assets/svg/phone_email.svg", TX("phone_number"), TX("please_enter_phone_number"), {}, &m_state->phone,
            "phoneField", false, true);
        if (state::Scope* scope = m_scope.data()) {
            layout->addWidget(dropdownOf(*scope, allCountriesProvider.handle(), tx("select_country"),
                                         tx("please_select_country"), m_state->country, [self](const QString& c) {
                                             if (!self || self->m_state->country == c)
                                                 return;
                                             // A new country: the state list of that country, nothing chosen.
                                             self->m_state->country = c;
                                             self->m_state->state.reset();
                                             self->rebuildStates();
                                         }));
        }
        m_stateHost = new QWidget;
        m_stateHost->setObjectName(QStringLiteral("stateHost"));
        auto* sh = new QVBoxLayout(m_stateHost);
        sh->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_stateHost);
        rebuildStates();
        auto* create = new ui::ElevatedAsyncButton(txLabel("create_account"));
        create->setObjectName(QStringLiteral("createAccountButton"));
        create->setAction<std::optional<AccessResult>>(
            [self]() -> QCoro::Task<std::optional<AccessResult>> {
                if (!self || !validateFields(self->m_fields))
                    co_return std::nullopt;
                const QString email = self->m_state->signUpEmail;
                auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
                co_return co_await service->createEventUserAccount(email);
            },
            [self](std::optional<AccessResult> r) {
                if (self && r)
                    self->onEventSuccess(*r, true);
            });
        layout->addWidget(create);
        break;
    }
    case 1: {
        add("assets/svg/phone_email.svg", TX("email"), TX("please_enter_email"), emailCheck, &m_state->signInEmail,
            "signInEmailField", false, false, [self] {
                if (self)
                    detach(self->eventlogin(), "event sign-in");
            });
        auto* logIn = new ui::ElevatedAsyncButton(txLabel("log_in"));
        logIn->setObjectName(QStringLiteral("logInButton"));
        logIn->setAction<std::optional<AccessResult>>(
            [self]() -> QCoro::Task<std::optional<AccessResult>> {
                if (!self || !validateFields(self->m_fields))
                    co_return std::nullopt;
                const QString email = self->m_state->signInEmail;
                auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
                co_return co_await service->logInEventUser(email);
            },
            [self](std::optional<AccessResult> r) {
                if (self && r)
                    self->onEventSuccess(*r, false);
            });
        layout->addWidget(logIn);
        break;
    }
    default: {
        add("assets/svg/ppesss.svg", TX("username"), TX("please_enter_username"), required(TX("please_enter_username")),
            &m_state->staffUserName, "staffUserNameField");
        add("assets/svg/lockon.svg", TX("password"), TX("please_enter_password"), required(TX("please_enter_password")),
            &m_state->staffPassword, "staffPasswordField", true, false, [self] {
                if (self)
                    detach(self->login(), "event staff sign-in");
            });
        auto* logIn = new ui::ElevatedAsyncButton(txLabel("log_in"));
        logIn->setObjectName(QStringLiteral("logInButton"));
        logIn->setAction<LogInResult>(
            [self]() -> QCoro::Task<LogInResult> {
                if (!self || !validateFields(self->m_fields))
                    co_return LogInResult{false, QString(), std::nullopt};
                const QString user = self->m_state->staffUserName, password = self->m_state->staffPassword;
                auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
                co_return co_await service->logInUser(user, password);
            },
            [self](LogInResult r) {
                if (self)
                    completePasswordSignIn(self, r);  // onSuccess
            });
        layout->addWidget(logIn);
        break;
    }
    }
}

void FormLogin::rebuildStates()
{
    if (!m_stateHost)
        return;
    auto* layout = m_stateHost->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    state::Scope* scope = m_scope.data();
    if (!m_state->country || !scope)
        return;
    QPointer<FormLogin> self(this);
    layout->addWidget(dropdownOf(*scope, allStatesProvider(*m_state->country), tx("select_state"),
                                 tx("please_select_state"), m_state->state, [self](const QString& s) {
                                     if (self)
                                         self->m_state->state = s;
                                 }));
}

QCoro::Task<> FormLogin::login()
{
    QPointer<FormLogin> self(this);
    if (!validateFields(m_fields))
        co_return;
    const QString user = m_state->staffUserName, password = m_state->staffPassword;
    const std::optional<LogInResult> result = co_await behindProgress<LogInResult>(
        QPointer<QWidget>(self.data()), [self, user, password]() -> QCoro::Task<LogInResult> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->logInUser(user, password);
        });
    if (result && self)
        completePasswordSignIn(self, *result);
}

QCoro::Task<> FormLogin::eventlogin()
{
    QPointer<FormLogin> self(this);
    if (!validateFields(m_fields))
        co_return;
    const QString email = m_state->signInEmail;
    const std::optional<AccessResult> result = co_await behindProgress<AccessResult>(
        QPointer<QWidget>(self.data()), [self, email]() -> QCoro::Task<AccessResult> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->logInEventUser(email);
        });
    if (result && self)
        self->onEventSuccess(*result, false);
}

void FormLogin::onEventSuccess(const AccessResult& result, bool signUp)
{
    if (!result.access) {
        errorToast(this, tx("sww"), result.message);
        return;
    }
    if (signUp)
        detach(eventOtpVerify(this, m_state->signUpEmail, signupDetails()), "event code dialog");
    else
        detach(eventOtpVerify(this, m_state->signInEmail, std::nullopt), "event code dialog");
}

}  // namespace event

EventLoginPage::EventLoginPage(const PageContext& context) : Page(context)
{
    setObjectName(QStringLiteral("EventLoginPage"));
    const QString insId = values().text(u"insId");
    m_instituteId = insId.isEmpty() ? defaultEventInstituteId() : insId;
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FrameLook look;
    look.picture = QStringLiteral("assets/bg_photos/event_login.jpg");
    look.top = 50;
    const ui::ColorScheme& s = ui::scheme();
    look.border = ui::withAlpha(s.outlineVariant.isValid() ? s.outlineVariant : s.onBackground, 0.62);
    look.radius = ui::currentTheme().radii.md;
    look.sidePaddingH = ui::currentTheme().spacing.lg;
    look.sidePaddingV = ui::currentTheme().spacing.sm;
    m_frame = new SignInFrame(look, [this] {
        m_form = new event::FormLogin(&m_state, m_instituteId, &scope());
        return m_form.data();
    });
    l->addWidget(m_frame);
    connect(AuthLocale::instance(), &AuthLocale::changed, this, [this] { m_frame->rebuild(); });
    QTimer::singleShot(0, this, [] { LocalStorageService::loginFlowSet(QString()); });
}

}  // namespace vantel::auth

VANTEL_REGISTER(auth_event_page)
{
    vantel::registerPage<vantel::auth::EventLoginPage>("EventLoginPage");
}
