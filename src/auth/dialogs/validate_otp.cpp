#include "auth/dialogs/validate_otp.h"

#include "auth/dialogs/code_entry.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/app/session_commit.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/error_text.h"
#include "core/routing/router.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/my_image.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

AccountKind kindOf(const AuthAccount& account, KindRule rule)
{
    if (rule.trust && !account.user.affiliationUsername.isEmpty())
        return AccountKind::trust;
    if (rule.eventAttendee && account.user.loginTypeValidate == QLatin1String("EVENT_USER"))
        return AccountKind::eventAttendee;
    return AccountKind::member;
}

AuthRole roleOf(AccountKind kind)
{
    switch (kind) {
    case AccountKind::trust: return AuthRole::society;
    case AccountKind::eventAttendee: return AuthRole::eventAttendee;
    case AccountKind::member: break;
    }
    return AuthRole::user;
}

PrimaryUser primaryUserOf(const AuthAccount& account, AccountKind kind)
{
    const AuthUserData& u = account.user;
    PrimaryUser p;
    p.userId = u.id;
    p.sessionId = account.token;
    if (kind == AccountKind::trust) {
        p.name = u.affiliationName;
        p.userName = u.affiliationUsername;
        p.typeLogin = QStringLiteral("Society");
        p.userPhoto = u.photo.isEmpty() ? std::nullopt : std::optional<QString>(u.photo);
    } else {
        p.name = u.userLegalName;
        p.userName = u.username;
        p.typeLogin = kind == AccountKind::eventAttendee ? QStringLiteral("Event User") : QStringLiteral("User");
        p.userPhoto = u.profilePhoto;
    }
    return p;
}

state::Scope* scopeOf(const QWidget* w)
{
    Router* r = Router::of(w);
    return r ? r->scope() : nullptr;
}

QCoro::Task<> saveUser(QPointer<QWidget> context, AuthAccount account, AccountKind kind)
{
    QPointer<state::Scope> scope = context ? scopeOf(context) : nullptr;
    std::exception_ptr failure;
    try {
        auto accounts = co_await readAccountsStore(scope.data());
        SessionCommit session{roleOf(kind), account.user.id, primaryUserOf(account, kind)};
        co_await commitSession(context, std::move(accounts), std::move(session));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (context)
        errorToast(context, tx("sww"), getErrorMessage(failure));
}

// ---- chooser ----

namespace {

QString subtitleOf(const AuthUserData& u)
{
    if (!u.affiliationUsername.isEmpty())
        return u.affiliationUsername;
    if (!u.loginTypeValidate.isEmpty())
        return u.username + QStringLiteral(" ( ") + ui::toCapitalized(u.loginTypeValidate) + QStringLiteral(" )");
    return u.username;
}

QWidget* accountRow(const AuthAccount& account, std::function<void()> onTap)
{
    const AuthUserData& u = account.user;
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(int(ScreenAdapter::w(10)), int(ScreenAdapter::h(6)), int(ScreenAdapter::w(10)),
                            int(ScreenAdapter::h(6)));
    row->setSpacing(int(ScreenAdapter::w(12)));
    row->addWidget(ui::MyImage::circularImage(u.profilePhoto.value_or(QString()), 42, 42));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = new ui::StyledLabel(u.affiliationUsername.isEmpty() ? u.userLegalName : u.affiliationName,
                                      ui::TextStyle::headlineMediumOne, ui::role::onSurface());
    title->setObjectName(QStringLiteral("accountTitle"));
    title->setMaxLines(1);
    texts->addWidget(title);
    auto* subtitle = new ui::StyledLabel(subtitleOf(u), ui::TextStyle::bodySmall);
    subtitle->setObjectName(QStringLiteral("accountSubtitle"));
    subtitle->setMaxLines(1);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto* tile = new ui::CommentHoverTile(content, std::move(onTap));
    tile->setObjectName(QStringLiteral("accountRow"));
    tile->setCursor(Qt::PointingHandCursor);
    return tile;
}

}  // namespace

ChoiceAuthAccount::ChoiceAuthAccount(std::vector<AuthAccount> accounts, QWidget* parent)
    : QWidget(parent), m_accounts(std::move(accounts))
{
    setObjectName(QStringLiteral("ChoiceAuthAccount"));
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(int(ScreenAdapter::h(4)));
    for (int i = 0; i < int(m_accounts.size()); ++i)
        rows->addWidget(accountRow(m_accounts[size_t(i)], [this, i] { choose(i); }));
    rows->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = int(ScreenAdapter::h(62));
    scroll->setMinimumHeight(std::min(int(m_accounts.size()), 6) * rowHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
}

void ChoiceAuthAccount::choose(int index)
{
    if (m_choosing || index < 0 || index >= int(m_accounts.size()))
        return;
    m_choosing = true;  // one sign-in, however many clicks
    const AuthAccount account = m_accounts[size_t(index)];
    const AccountKind kind = kindOf(account, {true, true});
    QPointer<ChoiceAuthAccount> self(this);
    auto run = [](QPointer<ChoiceAuthAccount> self, AuthAccount account, AccountKind kind) -> QCoro::Task<> {
        co_await saveUser(QPointer<QWidget>(self.data()), std::move(account), kind);
        if (self)
            self->m_choosing = false;  // still shown: the sign-in failed
    };
    detach(run(self, account, kind), "choose account");
}

void signInVerifiedAccounts(QWidget* page, const std::vector<AuthAccount>& accounts, KindRule rule)
{
    if (accounts.empty()) {
        errorToast(page, QStringLiteral("Account does not exist"));
        if (auto* stack = DialogStack::of(page))
            stack->close();
        return;
    }
    if (accounts.size() == 1) {
        detach(saveUser(QPointer<QWidget>(page), accounts.front(), kindOf(accounts.front(), rule)), "sign in");
        return;
    }
    if (auto* stack = DialogStack::of(page))
        stack->push(choiceAuthAccountPage(accounts));
}

QWidget* choiceAuthAccountPage(std::vector<AuthAccount> accounts)
{
    return dialogPage(QString::fromLatin1(TX("existing_accounts")), new ChoiceAuthAccount(std::move(accounts)), 500);
}

// ---- the code dialog ----

QCoro::Task<> validateOtp(QWidget* context, QString text, std::vector<AuthCodeArr> codes, bool trust)
{
    auto build = [text, codes, trust](DialogStack*) -> QWidget* {
        CodeEntryPage::Options o;
        o.line = sentToLine(text);
        if (codes.empty()) {
            o.countdownSeconds = 40;
            o.resend = [text](QPointer<CodeEntryPage> page) -> QCoro::Task<bool> {
                auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
                co_return (co_await service->sendOTP(text)).access;
            };
        }
        o.verify = [text, codes, trust](QString code, QPointer<CodeEntryPage> page) -> QCoro::Task<CodeEntryPage::Outcome> {
            VerifyResult result;
            if (!codes.empty()) {
                // The code must be one the sign-in handed out; the last match wins.
                const AuthCodeArr* match = nullptr;
                for (const AuthCodeArr& c : codes)
                    if (c.code.value == code)
                        match = &c;
                if (match) {
                    auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
                    result = co_await service->otpVerify(QString::number(match->phone), code, text);
                }
            } else {
                auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
                result = trust ? co_await service->otpVerifySocietyTrust(text, code, text)
                               : co_await service->otpVerify(text, code, text);
            }
            co_return [result](CodeEntryPage* page) {
                if (!result.success) {
                    page->rejected();
                    errorToast(page, QStringLiteral("Incorrect OTP"));
                    return;
                }
                const std::vector<AuthAccount> accounts = result.accounts.value_or(std::vector<AuthAccount>{});
                signInVerifiedAccounts(page, accounts, KindRule{true, false});
            };
        };
        return codeEntryDialogPage(std::move(o));
    };
    co_await showDialogStack(context, build);
}

}  // namespace vantel::auth
