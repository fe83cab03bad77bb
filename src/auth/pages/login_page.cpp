#include "auth/pages/login_page.h"

#include "auth/dialogs/forgot_password.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/pages/sign_in_flow.h"
#include "auth/widgets/auth_kit.h"
#include "auth/widgets/backgrounds.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/app_navigation.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dot_loader.h"

#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

int px(double units) { return int(std::lround(ScreenAdapter::w(units))); }
int pxh(double units) { return int(std::lround(ScreenAdapter::h(units))); }

bool animationsOn() { return !qEnvironmentVariableIsSet("VANTEL_TEST_MODE") && !ui::reducedMotion(); }

// Fades `w` in over `ms` after `delay` milliseconds.
void fadeIn(QWidget* w, int ms, int delay = 0)
{
    if (!animationsOn())
        return;
    auto* effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(0);
    w->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", w);
    anim->setDuration(ms);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    QPointer<QWidget> guard(w);
    QObject::connect(anim, &QPropertyAnimation::finished, w, [guard] {
        if (guard)
            guard->setGraphicsEffect(nullptr);
    });
    QTimer::singleShot(delay, anim, [anim] { anim->start(QAbstractAnimation::DeleteWhenStopped); });
}

QWidget* logoRow(double logoSize, double gap, double fontSize, double spacing)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("logoRow"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(gap));
    auto* logo = new QLabel;
    logo->setPixmap(svgPicture(QStringLiteral("assets/svg/vuantelLogo.svg"), QSize(px(logoSize), px(logoSize))));
    row->addWidget(logo);
    auto* word = new ui::StyledLabel(QStringLiteral("Vantel"), ui::TextStyle::headlineLarge, ui::role::primary());
    word->setSizeOverride(fontSize);
    word->setWeight(900);
    QFont f = word->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    word->setFont(f);
    row->addWidget(word);
    row->addStretch(1);
    return w;
}

class TrustChip : public QWidget {
public:
    explicit TrustChip(const QString& text) : m_text(text)
    {
        setObjectName(QStringLiteral("TrustChip"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        QFontMetrics fm(font());
        return {px(14) * 2 + px(13) + px(6) + fm.horizontalAdvance(m_text) + 2, std::max(fm.height(), px(13)) + pxh(8) * 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ui::ColorScheme& s = ui::scheme();
        const QColor fill = s.dark ? ui::withAlpha(s.surfaceContainerHigh.isValid() ? s.surfaceContainerHigh : s.surface, 0.6)
                                   : ui::withAlpha(Qt::white, 0.6);
        p.setBrush(fill);
        p.setPen(QPen(ui::withAlpha(s.primary, 0.1), 1));
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(r, ScreenAdapter::r(20), ScreenAdapter::r(20));
        const int icon = px(13);
        p.drawPixmap(QPoint(px(14), (height() - icon) / 2), ui::hugeIcon(ui::IconName::checkCircle, s.primary, icon));
        p.setFont(font());
        p.setPen(ui::withAlpha(s.onSurfaceVariantOr(), 0.8));
        p.drawText(QRectF(px(14) + icon + px(6), 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            updateGeometry();
    }

private:
    QString m_text;
};

QWidget* trustChip(const QString& text)
{
    auto* chip = new TrustChip(text);
    QFont f = ui::textFont(ui::TextStyle::bodySmall);
    f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(11.5)))));
    f.setWeight(QFont::DemiBold);
    chip->setFont(f);
    return chip;
}

QWidget* brandHero()
{
    auto* hero = new QWidget;
    hero->setObjectName(QStringLiteral("BrandHero"));
    auto* column = new QVBoxLayout(hero);
    column->setContentsMargins(0, 0, px(16), 0);
    column->setSpacing(0);
    column->addStretch(1);
    QWidget* logo = logoRow(38, 12, 34, -1.2);
    column->addWidget(logo);
    column->addSpacing(pxh(36));
    auto* headline = new ui::StyledLabel(QStringLiteral("The operating system for modern education."),
                                         ui::TextStyle::headlineLarge, ui::role::onSurface());
    headline->setObjectName(QStringLiteral("heroHeadline"));
    headline->setSizeOverride(38);
    headline->setWeight(800);
    headline->setWordWrap(true);
    QFont hf = headline->font();
    hf.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    headline->setFont(hf);
    column->addWidget(headline);
    column->addSpacing(pxh(16));
    auto* subtitle = new ui::StyledLabel(
        QStringLiteral("Deploy secure administrative systems, orchestrate academic networks, and govern student "
                       "activities in one elegant, unified workspace."),
        ui::TextStyle::bodyLarge, [] { return ui::withAlpha(ui::scheme().onSurfaceVariantOr(), 0.7); });
    subtitle->setSizeOverride(14);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(pxh(40));
    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(px(12));
    chipRow->addWidget(trustChip(tx("trustworthy_and_secure")));
    chipRow->addWidget(trustChip(tx("easy_to_use_tools")));
    chipRow->addStretch(1);
    column->addWidget(chips);
    column->addStretch(1);
    fadeIn(logo, 500);
    fadeIn(headline, 600, 150);
    fadeIn(subtitle, 600, 300);
    fadeIn(chips, 600, 450);
    return hero;
}

PremiumTextField::Options fieldOptions(const char* icon, QString label, QString hint, QString requiredMessage,
                                       QString* storage, QString objectName)
{
    PremiumTextField::Options o;
    o.icon = QString::fromLatin1(icon);
    o.label = std::move(label);
    o.hint = std::move(hint);
    o.validator = [requiredMessage](const QString& t) { return t.isEmpty() ? requiredMessage : QString(); };
    o.initialText = *storage;
    o.onChanged = [storage](const QString& t) { *storage = t; };
    o.objectName = std::move(objectName);
    return o;
}

ui::ElevatedAsyncButton* bigButton(const QString& label, const char* name)
{
    auto* button = new ui::ElevatedAsyncButton(label);
    button->setObjectName(QString::fromLatin1(name));
    button->setFontSize(14);
    return button;
}

QWidget* switchLink(const QString& text, const char* name, std::function<void()> onTap)
{
    auto* link = new TextLink(text, std::move(onTap));
    link->setObjectName(QString::fromLatin1(name));
    link->setSizeOverride(12.5);
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(link);
    row->addStretch(1);
    return w;
}

}  // namespace

namespace login {

FormLogin::FormLogin(FormState* state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormLogin"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(px(28), pxh(28), px(28), pxh(26));
    column->setSpacing(pxh(14));

    auto* header = new QHBoxLayout;
    auto* title = new TextLink(tx("log_in"), {}, {}, ui::TextStyle::headlineLarge);
    title->setObjectName(QStringLiteral("loginTitle"));
    title->setColor(ui::role::onSurface());
    title->setSizeOverride(24);
    title->setWeight(800);
    title->setCursor(Qt::ArrowCursor);
    QPointer<FormLogin> self(this);
    title->setOnDoubleClick([self] {
        if (self)
            navigation(self).toEventLogin();
    });
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new LanguagePillSelector);
    column->addLayout(header);

    auto* welcome = new ui::StyledLabel(QStringLiteral("Welcome to Vantel"), ui::TextStyle::bodyMedium,
                                        [] { return ui::withAlpha(ui::scheme().onSurfaceVariantOr(), 0.8); });
    welcome->setObjectName(QStringLiteral("welcome"));
    column->addWidget(welcome);

    auto* tabs = new AuthTabs({QString::fromLatin1(TX("user_staff_student")), QString::fromLatin1(TX("institute"))}, m_state->tab,
                              [self](int tab) {
                                  if (!self)
                                      return;
                                  self->m_state->tab = tab;
                                  self->rebuildFields();
                              });
    tabs->setObjectName(QStringLiteral("loginTabs"));
    column->addWidget(tabs);

    m_fields = new QWidget;
    m_fields->setObjectName(QStringLiteral("loginFields"));
    auto* fieldsLayout = new QVBoxLayout(m_fields);
    fieldsLayout->setContentsMargins(0, pxh(4), 0, 0);
    fieldsLayout->setSpacing(pxh(12));
    column->addWidget(m_fields);
    rebuildFields();
}

void FormLogin::rebuildFields()
{
    auto* layout = static_cast<QVBoxLayout*>(m_fields->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_userName = m_password = m_identifier = nullptr;
    QPointer<FormLogin> self(this);
    const bool memberTab = m_state->tab == 0;

    if (memberTab && m_state->codeMode) {
        m_identifier = new PremiumTextField(fieldOptions(
            "assets/svg/phone_email.svg", tx("mobile_bumber") + QStringLiteral(" / ") + tx("email") + QStringLiteral(" / Vantel Id"),
            tx("please_enter_mobile_number_email"), tx("mobile_number_required"), &m_state->identifier,
            QStringLiteral("identifierField")));
        m_identifier->edit()->connect(m_identifier->edit(), &QLineEdit::returnPressed, this, [self] {
            if (self)
                detach(self->sendCodeByKeyboard(), "send code");
        });
        layout->addWidget(m_identifier);
        layout->addWidget(textLine({{tx("term_condition") + u' '},
                                    {tx("terms_conditions"), [] { ui::MyUtils::openLink(publicPage(QStringLiteral("terms"))); }},
                                    {u' ' + tx("and") + u' '},
                                    {tx("privacy_policy"), [] { ui::MyUtils::openLink(publicPage(QStringLiteral("privacy"))); }}}));
        auto* send = bigButton(txLabel("send_otp"), "sendOtpButton");
        send->setAction<AccessResult>(
            [self]() -> QCoro::Task<AccessResult> {
                if (!self)
                    co_return AccessResult{};
                co_return co_await self->sendCodeByButton();
            },
                                      [self](AccessResult r) {
                                          if (self)
                                              self->onSendCodeResult(r);
                                      });
        layout->addWidget(send);
        layout->addWidget(switchLink(tx("login_with_username_and_password"), "toPasswordMode", [self] {
            if (!self)
                return;
            self->m_state->codeMode = false;
            self->rebuildFields();
        }));
        return;
    }

    m_userName = new PremiumTextField(fieldOptions("assets/svg/ppesss.svg", tx("username"), tx("please_enter_username"),
                                                   tx("please_enter_username"), &m_state->userName,
                                                   QStringLiteral("userNameField")));
    layout->addWidget(m_userName);
    auto passwordOptions = fieldOptions("assets/svg/lockon.svg", tx("password"), tx("please_enter_password"),
                                        tx("please_enter_password"), &m_state->password, QStringLiteral("passwordField"));
    passwordOptions.obscure = true;
    passwordOptions.onSubmit = [self] {
        if (self)
            detach(self->logInByKeyboard(), "sign in");
    };
    m_password = new PremiumTextField(passwordOptions);
    layout->addWidget(m_password);
    connect(m_userName->edit(), &QLineEdit::returnPressed, this, [self] {
        if (self && self->m_password)
            self->m_password->edit()->setFocus();
    });

    auto* logIn = bigButton(txLabel("log_in"), "logInButton");
    logIn->setAction<LogInResult>(
        [self]() -> QCoro::Task<LogInResult> {
            if (!self)
                co_return LogInResult{};
            co_return co_await self->logInByButton();
        },
                                  [self](LogInResult r) {
                                      if (self)
                                          completePasswordSignIn(self, r);
                                  });
    layout->addWidget(logIn);

    if (memberTab) {
        layout->addWidget(switchLink(tx("continue_with_mobile_number"), "toCodeMode", [self] {
            if (!self)
                return;
            self->m_state->codeMode = true;
            self->rebuildFields();
        }));
    }
    auto* forgot = new TextLink(
        tx("forgot_password"),
        [self] {
            if (self)
                detach(forgotPasswordPop(self), "password recovery");
        },
        [self] {
            if (self)
                navigation(self).toSocietyLogin();
        });
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    forgot->setSizeOverride(12.5);
    auto* forgotRow = new QWidget;
    auto* fr = new QHBoxLayout(forgotRow);
    fr->setContentsMargins(0, 0, 0, 0);
    fr->addStretch(1);
    fr->addWidget(forgot);
    fr->addStretch(1);
    layout->addWidget(forgotRow);
    if (!memberTab) {
        layout->addWidget(textLine({{tx("new_to_vantel") + QStringLiteral("? ")},
                                    {tx("signup_as_institute"),
                                     [self] {
                                         if (self)
                                             navigation(self).toInsSignup();
                                     },
                                     QStringLiteral("signupAsInstitute")}}));
    }
}

QCoro::Task<LogInResult> FormLogin::logInByButton()
{
    QPointer<FormLogin> self(this);
    // The button's road: an invalid form is a failed sign-in (messages and toast).
    if (!validateFields({m_userName, m_password}))
        co_return LogInResult{false, QString(), std::nullopt};
    const QString userName = m_state->userName, password = m_state->password;
    auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
    co_return co_await service->logInUser(userName, password);
}

QCoro::Task<> FormLogin::logInByKeyboard()
{
    QPointer<FormLogin> self(this);
    // The keyboard's road: an invalid form shows its messages only.
    if (!validateFields({m_userName, m_password}))
        co_return;
    const QString userName = m_state->userName, password = m_state->password;
    const std::optional<LogInResult> result = co_await behindProgress<LogInResult>(
        QPointer<QWidget>(self.data()), [self, userName, password]() -> QCoro::Task<LogInResult> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->logInUser(userName, password);
        });
    if (result && self)
        completePasswordSignIn(self, *result);
}

QCoro::Task<AccessResult> FormLogin::sendCodeByButton()
{
    QPointer<FormLogin> self(this);
    if (!validateFields({m_identifier}))
        co_return AccessResult{false, tx("sww")};
    const QString identifier = m_state->identifier;
    auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
    co_return co_await service->sendOTP(identifier);
}

void FormLogin::onSendCodeResult(const AccessResult& result)
{
    if (result.access)
        detach(validateOtp(this, m_state->identifier, {}), "code dialog");
    else
        errorToast(this, result.message);
}

QCoro::Task<> FormLogin::sendCodeByKeyboard()
{
    QPointer<FormLogin> self(this);
    // Not validated on this road: an empty identifier is sent as it is.
    const QString identifier = m_state->identifier;
    const std::optional<AccessResult> result =
        co_await behindProgress<AccessResult>(QPointer<QWidget>(self.data()), [self, identifier]() -> QCoro::Task<AccessResult> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->sendOTP(identifier);
        });
    if (!result || !self)
        co_return;
    if (result->access)
        detach(validateOtp(self, identifier, {}), "code dialog");
    else
        errorToast(self, tx("fail_to_send_otp"));
}

}  // namespace login

// ---- the page ----

LoginPage::LoginPage(const PageContext& context) : Page(context), m_pointer(new PointerPosition)
{
    setObjectName(QStringLiteral("LoginPage"));
    m_pointer->setParent(this);
    setAutoFillBackground(false);
    m_pointerPoll.setInterval(33);
    connect(&m_pointerPoll, &QTimer::timeout, this, &LoginPage::trackPointer);
    connect(AuthLocale::instance(), &AuthLocale::changed, this, [this] { build(); });
    // After the first build: the stored sign-in road may lead elsewhere.
    QTimer::singleShot(0, this, [this] { forwardLoginFlow(); });
}

LoginPage::~LoginPage() = default;

void LoginPage::forwardLoginFlow()
{
    const QString flow = LocalStorageService::loginFlowGet();
    if (flow == QLatin1String("Event"))
        navigation(this).toEventLogin();
    else if (flow == QLatin1String("Society"))
        navigation(this).toSocietyLogin();
}

bool LoginPage::event(QEvent* e)
{
    if (e->type() == QEvent::Leave)
        m_pointer->setValue(std::nullopt);
    return Page::event(e);
}

void LoginPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    const bool compact = width() <= kCompactWidth;
    if (!m_built || compact != m_compact) {
        m_compact = compact;
        build();
    }
    placeBackground();
}

void LoginPage::trackPointer()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (underMouse() && rect().contains(at))
        m_pointer->setValue(QPointF(at));
    else
        m_pointer->setValue(std::nullopt);
}

void LoginPage::build()
{
    m_built = true;
    delete m_background;
    delete m_foreground;
    m_pointerPoll.stop();
    m_pointer->setValue(std::nullopt);

    if (m_compact) {
        m_background = new StaticLightBackground(this);
    } else {
        m_background = new AntigravityBackground(m_pointer, this);
        m_pointerPoll.start();
    }
    m_background->setGeometry(rect());
    m_background->show();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("loginScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#loginContent { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("loginContent"));
    content->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(content);
    const int side = px(m_compact ? 40 : 128);
    outer->setContentsMargins(side, pxh(32), side, pxh(32));
    outer->addStretch(1);

    m_form = new login::FormLogin(&m_state);
    m_panel = new LoginGlassPanel(m_form, m_compact ? nullptr : m_background);

    if (m_compact) {
        auto* column = new QWidget;
        column->setMaximumWidth(px(440));
        auto* l = new QVBoxLayout(column);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        QWidget* logo = logoRow(32, 10, 28, -1);
        l->addWidget(logo);
        fadeIn(logo, 500);
        l->addSpacing(pxh(24));
        l->addWidget(m_panel);
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* centre = new QHBoxLayout;
        centre->addStretch(1);
        centre->addWidget(column, 100);
        centre->addStretch(1);
        outer->addLayout(centre);
    } else {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("DesktopLayout"));
        row->setMaximumWidth(px(1140));
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(brandHero(), 5);
        l->addSpacing(px(48));
        auto* right = new QWidget;
        auto* rl = new QVBoxLayout(right);
        rl->setContentsMargins(0, 0, 0, 0);
        m_panel->setFixedWidth(px(460));
        rl->addWidget(m_panel, 0, Qt::AlignCenter);
        l->addWidget(right, 5);
        outer->addWidget(row, 0, Qt::AlignHCenter);
    }
    outer->addStretch(1);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeBackground(); });
    m_foreground = scroll;
    m_foreground->setGeometry(rect());
    m_foreground->show();
    m_foreground->raise();
    // The shadow follows the panel wherever the layout puts it.
    for (QWidget* w = m_panel; w && w != this; w = w->parentWidget())
        w->installEventFilter(this);
}

bool LoginPage::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { placeBackground(); });
    return Page::eventFilter(o, e);
}

void LoginPage::placeBackground()
{
    if (m_background)
        m_background->setGeometry(rect());
    if (m_foreground)
        m_foreground->setGeometry(rect());
    if (!m_panel)
        return;
    const PanelShadow shadow{QRectF(m_panel->mapTo(this, QPoint(0, 0)), QSizeF(m_panel->size())), ScreenAdapter::r(28)};
    if (auto* animated = qobject_cast<AntigravityBackground*>(m_background))
        animated->setPanelShadow(shadow);
    else if (auto* still = qobject_cast<StaticLightBackground*>(m_background))
        still->setPanelShadow(shadow);
}

}  // namespace vantel::auth

VANTEL_REGISTER(auth_login_page)
{
    vantel::registerPage<vantel::auth::LoginPage>("LoginPage");
}
