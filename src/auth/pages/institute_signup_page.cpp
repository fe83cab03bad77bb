#include "auth/pages/institute_signup_page.h"

#include "auth/dialogs/code_entry.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/pages/sign_in_flow.h"
#include "auth/widgets/auth_kit.h"
#include "auth/widgets/backgrounds.h"
#include "core/app/restart.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

int px(double units) { return int(std::lround(ScreenAdapter::w(units))); }
int pxh(double units) { return int(std::lround(ScreenAdapter::h(units))); }

const QString kEducational = QStringLiteral("Educational Institutions");

// A clickable card of the type panel; filled when chosen.
class TypeCard : public QWidget {
public:
    TypeCard(const QString& text, const QString& picture, std::function<void()> onTap, bool chip = false)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("typeCard"));
        setProperty("cardText", text);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(px(12), pxh(chip ? 6 : 10), px(12), pxh(chip ? 6 : 10));
        row->setSpacing(px(8));
        auto* icon = new QLabel;
        const int side = px(chip ? 18 : 28);
        icon->setPixmap(svgPicture(picture, QSize(side, side)));
        row->addWidget(icon);
        auto* label = new ui::StyledLabel(text, chip ? ui::TextStyle::bodySmall : ui::TextStyle::headlineMediumOne,
                                          ui::role::onSurface());
        label->setWordWrap(true);
        row->addWidget(label, 1);
    }
    void setChosen(bool chosen)
    {
        m_chosen = chosen;
        setProperty("chosen", chosen);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_chosen ? ui::withAlpha(ui::scheme().primary, 0.2) : ui::withAlpha(ui::argb(0xFFFFC700), 0.1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ScreenAdapter::r(10), ScreenAdapter::r(10));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_chosen = false;
};

QWidget* panelTitle(const QString& text)
{
    auto* title = new ui::StyledLabel(text, ui::TextStyle::headlineLarge, ui::role::onSurface());
    title->setObjectName(QStringLiteral("panelTitle"));
    return title;
}

QVBoxLayout* column(QWidget* w, double spacing = 12)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(pxh(spacing));
    return l;
}

PremiumTextField* passwordField(const char* label, const char* hint, std::function<QString(const QString&)> check,
                                const char* name)
{
    PremiumTextField::Options o;
    o.icon = QStringLiteral("assets/svg/lockon.svg");
    o.label = tx(label);
    o.hint = tx(hint);
    o.validator = std::move(check);
    o.obscure = true;
    o.objectName = QString::fromLatin1(name);
    return new PremiumTextField(o);
}

}  // namespace

// ---- the code dialog ----

QCoro::Task<std::optional<QString>> insSignUpValidateOtp(QWidget* context, QString phone)
{
    const std::any result = co_await showDialogStack(context, [phone](DialogStack*) -> QWidget* {
        CodeEntryPage::Options o;
        o.line = sentToLine(phone);
        o.countdownSeconds = 40;
        o.resend = [phone](QPointer<CodeEntryPage> page) -> QCoro::Task<bool> {
            auto service = co_await serviceFor(QPointer<QWidget>(page.data()));
            co_return co_await service->sendInsOTP(phone);
        };
        o.verify = [phone](QString code, QPointer<CodeEntryPage> page) -> QCoro::Task<CodeEntryPage::Outcome> {
            auto service = co_await serviceFor(QPointer<QWidget>(page.data()));
            const bool verified = co_await service->verifyInsOTP(phone, code);
            co_return [verified, phone](CodeEntryPage* page) {
                if (!verified) {
                    page->rejected();
                    errorToast(page, QStringLiteral("Incorrect OTP"));
                    return;
                }
                okToast(page, QStringLiteral("Sucessfully Verify"));
                if (auto* stack = DialogStack::of(page))
                    stack->close(phone);
            };
        };
        return codeEntryDialogPage(std::move(o));
    });
    if (const QString* verified = std::any_cast<QString>(&result))
        co_return *verified;
    co_return std::nullopt;
}

// ---- the password dialog ----

namespace {
class CreatePassword : public QWidget {
public:
    CreatePassword(QString userName, QString instituteId) : m_userName(std::move(userName)), m_id(std::move(instituteId))
    {
        setObjectName(QStringLiteral("CreatePassword"));
        auto* l = column(this, 14);
        m_password = passwordField(TX("password"), TX("please_enter_password"),
                                   [](const QString& t) { return t.isEmpty() ? tx("please_enter_password") : QString(); },
                                   "passwordField");
        l->addWidget(m_password);
        m_confirm = passwordField(TX("confirm_password"), TX("please_enter_confirm_password"),
                                  [this](const QString& t) {
                                      if (t.isEmpty())
                                          return tx("please_enter_confirm_password");
                                      return t != m_password->text() ? tx("password_not_match") : QString();
                                  },
                                  "confirmField");
        l->addWidget(m_confirm);
        auto* button = new ui::ElevatedAsyncButton(txLabel("confirm"));
        button->setObjectName(QStringLiteral("confirmButton"));
        button->setFontSize(16);
        QPointer<CreatePassword> self(this);
        button->setAction<std::optional<LogInResult>>(
            [self]() -> QCoro::Task<std::optional<LogInResult>> {
                if (!self || !validateFields({self->m_password, self->m_confirm}))
                    co_return std::nullopt;  // nothing sent, no toast
                const QString id = self->m_id, user = self->m_userName, password = self->m_password->text();
                auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
                if (!co_await service->createPassword(id, password))
                    co_return LogInResult{false, QString(), std::nullopt};
                co_return co_await service->logInUser(user, password);
            },
            [self](std::optional<LogInResult> r) {
                if (!self || !r)
                    return;
                if (!r->success || r->codes) {
                    errorToast(self, tx("sww"));
                    return;
                }
                // The sign-in stored the new identity; the restart opens its board.
                QPointer<QWidget> window(self->window());
                okToast(self, tx("login_success"));
                detach(restartMyApp(window), "restart");
                if (auto* stack = DialogStack::of(self))
                    stack->close();
            });
        l->addWidget(button);
    }

private:
    QString m_userName;
    QString m_id;
    PremiumTextField* m_password;
    PremiumTextField* m_confirm;
};
}  // namespace

QCoro::Task<> insSignUpCreatePassword(QWidget* context, QString userName, QString instituteId)
{
    co_await showDialogStack(context, [userName, instituteId](DialogStack*) -> QWidget* {
        return dialogPage(QString::fromLatin1(TX("create_password")), new CreatePassword(userName, instituteId), 500);
    });
}

// ---- the page ----

const QStringList& InstituteSignupPage::instituteKinds()
{
    static const QStringList kinds{QStringLiteral("K-12"),
                                   QStringLiteral("Pharmacy College"),
                                   QStringLiteral("Medical College"),
                                   QStringLiteral("Engineering College"),
                                   QStringLiteral("Polytechnic Institute "),
                                   QStringLiteral("Conventional College")};
    return kinds;
}

InstituteSignupPage::InstituteSignupPage(const PageContext& context) : Page(context)
{
    setObjectName(QStringLiteral("InstituteSignupPage"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    connect(AuthLocale::instance(), &AuthLocale::changed, this, [this] { build(); });
}

void InstituteSignupPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    const bool compact = width() <= kCompactWidth;
    if (!m_built || compact != m_compact) {
        m_compact = compact;
        build();
    }
}

bool InstituteSignupPage::phonePanelOpen() const { return !m_verifiedPhone; }
bool InstituteSignupPage::typePanelOpen() const { return m_verifiedPhone.has_value(); }
bool InstituteSignupPage::registrationPanelOpen() const { return m_verifiedPhone.has_value() && m_type.has_value(); }

void InstituteSignupPage::build()
{
    m_built = true;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_typeCards.clear();
    m_registrationFields.clear();
    if (m_compact) {
        // Up to 768 logical pixels wide the page stays empty.
        m_content = new QWidget;
        layout()->addWidget(m_content);
        return;
    }
    auto* stage = new QWidget;
    stage->setObjectName(QStringLiteral("signupStage"));
    auto* background = new PictureBackground(QStringLiteral("assets/bg_photos/bg_login.jpeg"), stage);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(scroll);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(px(40), pxh(36), px(40), pxh(36));
    outer->setSpacing(pxh(28));
    auto* pictures = new QHBoxLayout;
    pictures->addStretch(1);
    for (const char* p : {"assets/svg/business_card.svg", "assets/svg/crown_color.svg", "assets/svg/colored_list_card.svg"}) {
        auto* picture = new QLabel;
        picture->setPixmap(svgPicture(QString::fromLatin1(p), QSize(px(64), px(64))));
        pictures->addWidget(picture);
        pictures->addSpacing(px(36));
    }
    pictures->addStretch(1);
    outer->addLayout(pictures);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(px(24));
    m_phoneCard = new FrostedCard(phonePanel(), ui::argb(0xFFEEEEEE), 16);
    m_typeCard = new FrostedCard(typePanel(), ui::argb(0xFFEEEEEE), 16);
    m_registrationCard = new FrostedCard(registrationPanel(), ui::argb(0xFFEEEEEE), 16);
    m_phoneCard->setObjectName(QStringLiteral("phonePanel"));
    m_typeCard->setObjectName(QStringLiteral("typePanel"));
    m_registrationCard->setObjectName(QStringLiteral("registrationPanel"));
    for (QWidget* card : {static_cast<QWidget*>(m_phoneCard), static_cast<QWidget*>(m_typeCard),
                          static_cast<QWidget*>(m_registrationCard)})
        panels->addWidget(card, 1, Qt::AlignTop);
    outer->addLayout(panels);
    outer->addStretch(1);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on

    fillBehind(stage, background);
    m_content = stage;
    layout()->addWidget(stage);
    refresh();
}

QWidget* InstituteSignupPage::phonePanel()
{
    auto* w = new QWidget;
    auto* l = column(w, 14);
    l->addWidget(panelTitle(QStringLiteral("SignUp")));
    QPointer<InstituteSignupPage> self(this);
    PremiumTextField::Options o;
    o.icon = QStringLiteral("assets/svg/phone.svg");
    o.label = tx("mobile_bumber");
    o.hint = tx("please_enter_mobile_number");
    o.validator = [](const QString& t) { return t.isEmpty() ? tx("mobile_number_required") : QString(); };
    o.initialText = m_phone;
    o.onChanged = [self](const QString& t) {
        if (self)
            self->m_phone = t;
    };
    o.onSubmit = [self] {
        if (self)
            detach(self->sendCodeByKeyboard(), "send sign-up code");
    };
    o.objectName = QStringLiteral("phoneField");
    m_phoneField = new PremiumTextField(o);
    l->addWidget(m_phoneField);
    l->addWidget(textLine({{tx("term_condition") + u' '},
                           {tx("terms_conditions"), [] { ui::MyUtils::openLink(publicPage(QStringLiteral("terms"))); }},
                           {u' ' + tx("and") + u' '},
                           {tx("privacy_policy"), [] { ui::MyUtils::openLink(publicPage(QStringLiteral("privacy"))); }}}));
    m_sendButton = new ui::ElevatedAsyncButton(txLabel("send_otp"));
    m_sendButton->setObjectName(QStringLiteral("sendOtpButton"));
    m_sendButton->setAction<bool>([self]() -> QCoro::Task<bool> { co_return self && co_await self->sendCodeByButton(); },
                                  [self](bool sent) {
                                      if (self)
                                          self->codeSent(sent);
                                  });
    l->addWidget(m_sendButton);
    l->addStretch(1);
    return w;
}

QWidget* InstituteSignupPage::typePanel()
{
    auto* w = new QWidget;
    auto* l = column(w, 10);
    l->addWidget(panelTitle(QStringLiteral("Industry Type")));
    QPointer<InstituteSignupPage> self(this);
    auto card = [&](const QString& text, const char* picture, std::function<void()> tap, bool chip = false) {
        auto* c = new TypeCard(text, QString::fromLatin1(picture), std::move(tap), chip);
        m_typeCards << c;
        return c;
    };
    l->addWidget(card(kEducational, "assets/svg/office_bag_color.svg", [self] {
        if (self)
            self->chooseCategory();
    }));
    auto* pair = new QHBoxLayout;
    pair->setSpacing(px(10));
    for (const QString& kind : {QStringLiteral("Gym"), QStringLiteral("Clinics")})
        pair->addWidget(card(kind, kind == QLatin1String("Gym") ? "assets/svg/backpack_color.svg" : "assets/svg/billboard_color.svg",
                             [self, kind] {
                                 if (self)
                                     self->chooseType(kind);
                             }));
    l->addLayout(pair);
    l->addWidget(card(QStringLiteral("Events"), "assets/svg/event_baloons.svg", [self] {
        if (self)
            self->chooseType(QStringLiteral("Events"));
    }));
    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("instituteKinds"));
    auto* cl = column(chips, 8);
    cl->addWidget(new ui::StyledLabel(QStringLiteral("Select type of your institute"), ui::TextStyle::headlineMediumOne,
                                      ui::role::onSurface()));
    auto* grid = new QGridLayout;
    grid->setSpacing(px(8));
    int i = 0;
    for (const QString& kind : instituteKinds()) {
        grid->addWidget(card(kind, "assets/svg/curriculum_color.svg",
                             [self, kind] {
                                 if (self)
                                     self->chooseType(kind);
                             },
                             true),
                        i / 2, i % 2);
        ++i;
    }
    cl->addLayout(grid);
    m_chips = chips;
    l->addWidget(chips);
    l->addStretch(1);
    return w;
}

QWidget* InstituteSignupPage::registrationPanel()
{
    auto* w = new QWidget;
    auto* l = column(w, 4);
    l->addWidget(panelTitle(QStringLiteral("Register Your Institute")));
    QPointer<InstituteSignupPage> self(this);
    auto add = [&](const char* label, const char* hint, QString* storage, const char* name, bool digits = false) {
        ui::TextFieldOptions o;
        o.maxLines = 1;
        o.initialValue = *storage;
        o.topGap = 10;
        o.titleGap = 6;
        const QString message = tx(hint);
        o.validator = [message](const QString& t) { return t.isEmpty() ? message : QString(); };
        o.onChanged = [storage](const QString& t) { *storage = t; };
        auto* f = new ui::EditTextFormField(tx(label), tx(hint), o);
        f->setObjectName(QString::fromLatin1(name));
        if (digits) {
            // Every character but a digit is dropped as it is typed.
            auto* edit = qobject_cast<QLineEdit*>(f->input());
            QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& t) {
                QString digitsOnly;
                for (const QChar c : t)
                    if (c.isDigit() && c.unicode() < 128)
                        digitsOnly += c;
                if (digitsOnly != t)
                    edit->setText(digitsOnly);
            });
        }
        m_registrationFields << f;
        l->addWidget(f);
    };
    add(TX("institute_name"), TX("please_enter_your_institute_name"), &m_insName, "instituteNameField");
    add(TX("username"), TX("please_enter_your_username"), &m_userName, "userNameField");
    add(TX("email"), TX("please_enter_your_email"), &m_email, "emailField");
    add(TX("address"), TX("please_enter_your_address"), &m_address, "addressField");
    add(TX("pincode"), TX("please_enter_your_pincode"), &m_pincode, "pincodeField", true);
    l->addSpacing(pxh(12));
    m_confirm = new ui::ElevatedAsyncButton(QStringLiteral("Confirm"));
    m_confirm->setObjectName(QStringLiteral("registerButton"));
    m_confirm->setAction<std::optional<QString>>(
        [self]() -> QCoro::Task<std::optional<QString>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await self->registerByButton();
        },
        [self](std::optional<QString> id) {
            if (!self)
                return;
            if (!id) {
                errorToast(self, QStringLiteral("Failed to Register"));
                return;
            }
            okToast(self, QStringLiteral("Institute Registered"));
            detach(insSignUpCreatePassword(self, self->m_userName, *id), "create password");
        });
    l->addWidget(m_confirm);
    l->addStretch(1);
    return w;
}

void InstituteSignupPage::refresh()
{
    if (m_phoneCard)
        m_phoneCard->setEnabled(phonePanelOpen());
    if (m_typeCard)
        m_typeCard->setEnabled(typePanelOpen());
    if (m_registrationCard)
        m_registrationCard->setEnabled(registrationPanelOpen());
    if (m_sendButton)
        m_sendButton->setText(m_verifiedPhone ? QStringLiteral("Verified") : txLabel("send_otp"));
    if (m_confirm)
        m_confirm->setVisible(registrationPanelOpen());
    if (m_chips)
        m_chips->setVisible(m_category == kEducational);
    for (const auto& c : m_typeCards) {
        auto* card = static_cast<TypeCard*>(c.data());
        if (!card)
            continue;
        const QString text = card->property("cardText").toString();
        card->setChosen(text == kEducational ? m_category == kEducational : m_type == text);
    }
}

void InstituteSignupPage::chooseCategory()
{
    m_category = kEducational;
    m_type.reset();
    refresh();
}

void InstituteSignupPage::chooseType(const QString& type)
{
    m_type = type;
    if (type == QLatin1String("Gym") || type == QLatin1String("Clinics"))
        m_category.clear();
    refresh();
}

QCoro::Task<bool> InstituteSignupPage::sendCodeByButton()
{
    QPointer<InstituteSignupPage> self(this);
    if (!m_phoneField || !m_phoneField->validate())
        co_return false;
    const QString phone = m_phone;
    auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
    co_return co_await service->sendInsOTP(phone);
}

QCoro::Task<> InstituteSignupPage::sendCodeByKeyboard()
{
    QPointer<InstituteSignupPage> self(this);
    // Not validated on this road.
    const QString phone = m_phone;
    const std::optional<bool> sent =
        co_await behindProgress<bool>(QPointer<QWidget>(self.data()), [self, phone]() -> QCoro::Task<bool> {
            auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
            co_return co_await service->sendInsOTP(phone);
        });
    if (sent && self)
        self->codeSent(*sent);
}

void InstituteSignupPage::codeSent(bool sent)
{
    if (!sent) {
        errorToast(this, tx("fail_to_send_otp"));
        return;
    }
    QPointer<InstituteSignupPage> self(this);
    const QString phone = m_phone;
    auto run = [](QPointer<InstituteSignupPage> self, QString phone) -> QCoro::Task<> {
        const std::optional<QString> verified = co_await insSignUpValidateOtp(self, phone);
        if (self && verified)
            self->phoneVerified(*verified);
    };
    detach(run(self, phone), "sign-up code");
}

void InstituteSignupPage::phoneVerified(const QString& phone)
{
    m_verifiedPhone = phone;
    refresh();
}

RegisterIns InstituteSignupPage::registration() const
{
    RegisterIns r;
    r.insName = m_insName;
    r.name = m_userName;
    r.insEmail = m_email;
    r.insAddress = m_address;
    r.insPincode = m_pincode;
    r.insMode = QStringLiteral("Both");
    r.insType = m_type.value_or(QString());
    r.pincode = m_pincode;
    // The verified number as a whole number (leading zeros go); a text that
    // is no number is sent as it was verified.
    const QString phone = m_verifiedPhone.value_or(QString());
    bool ok = false;
    const qlonglong number = phone.toLongLong(&ok);
    r.insPhoneNumber = ok ? QString::number(number) : phone;
    r.insMobileStatus = QStringLiteral("approved");
    return r;
}

QCoro::Task<std::optional<QString>> InstituteSignupPage::registerByButton()
{
    QPointer<InstituteSignupPage> self(this);
    bool valid = true;
    for (auto* f : m_registrationFields)
        valid = f->validate() && valid;
    if (!valid || !registrationPanelOpen())
        co_return std::nullopt;
    const RegisterIns request = registration();
    auto service = co_await serviceFor(QPointer<QWidget>(self.data()));
    co_return co_await service->registerInstiute(request);
}

}  // namespace vantel::auth

VANTEL_REGISTER(auth_signup_page)
{
    vantel::registerPage<vantel::auth::InstituteSignupPage>("InstituteSignupPage");
}
