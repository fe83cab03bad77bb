#include "core/ui/widgets/switching_user_dialoge.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/api_config_resolver.h"
#include "core/net/token_refresh.h"
#include "core/routing/router.h"
#include "core/state/watch.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/snack_bar.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vantel {

using state::AsyncValue;

// ---- the stored accounts ----

GetLocalUserData::GetLocalUserData(state::AsyncHolderPtr<std::shared_ptr<ServiceLocal>> store)
    : StateNotifier(AsyncValue<std::vector<PrimaryUser>>::loading()), m_store(std::move(store)),
      m_context(std::make_unique<QObject>())
{
    attach();
}

GetLocalUserData::~GetLocalUserData()
{
    if (m_store && m_storeListener)
        m_store->removeListener(m_storeListener);
}

void GetLocalUserData::attach()
{
    const auto& s = m_store->state();
    if (s.isLoading()) {
        if (!m_storeListener)
            m_storeListener = m_store->addListener([this] {
                if (!m_store->state().isLoading()) {
                    m_store->removeListener(m_storeListener);
                    m_storeListener = 0;
                    attach();
                }
            });
        return;
    }
    if (!s.data || !*s.data) {
        setState(AsyncValue<std::vector<PrimaryUser>>::withError(s.error, nullptr));
        return;
    }
    std::weak_ptr<bool> alive = aliveToken();
    (*s.data)->getUserToLocal(
        m_context.get(),
        [this, alive](const std::vector<PrimaryUser>& list) {
            if (alive.expired())
                return;
            m_accounts = list;
            setState(AsyncValue<std::vector<PrimaryUser>>::withData(list));
        },
        [this, alive](std::exception_ptr e) {
            if (!alive.expired())
                setState(AsyncValue<std::vector<PrimaryUser>>::withError(state::describeFailure(e), e));
        });
}

QStringList GetLocalUserData::userTypeList() const
{
    std::set<QString> kinds;  // QString orders by code units
    for (const auto& a : m_accounts)
        kinds.insert(a.typeLogin);
    return QStringList(kinds.begin(), kinds.end());
}

void GetLocalUserData::filter(const QString& kind)
{
    const QString k = kind.trimmed();
    if (k.isEmpty()) {
        m_selectedType.reset();
        setState(AsyncValue<std::vector<PrimaryUser>>::withData(m_accounts));
        return;
    }
    m_selectedType = k;
    std::vector<PrimaryUser> kept;
    for (const auto& a : m_accounts)
        if (a.typeLogin.toLower().contains(k.toLower()))
            kept.push_back(a);
    setState(AsyncValue<std::vector<PrimaryUser>>::withData(std::move(kept)));
}

void GetLocalUserData::search(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty()) {
        setState(AsyncValue<std::vector<PrimaryUser>>::withData(m_accounts));
        return;
    }
    std::vector<PrimaryUser> kept;
    for (const auto& a : m_accounts)
        if (a.name.toLower().contains(t) || a.userName.toLower().contains(t))
            kept.push_back(a);
    setState(AsyncValue<std::vector<PrimaryUser>>::withData(std::move(kept)));
}

const state::Provider<std::shared_ptr<GetLocalUserData>> getLocalUserDataProvider(
    [](state::Ref& ref) { return std::make_shared<GetLocalUserData>(ref.watch(localDataBaseProvider)); },
    {false, "getLocalUserDataProvider"});

bool isKnownLoginKind(const QString& typeLogin)
{
    static const QStringList kinds{"User", "Ins", "Society", "Admin", "Events", "Event User"};
    return kinds.contains(typeLogin);
}

QCoro::Task<bool> applyLocalUserSwitch(PrimaryUser account, QString token)
{
    const QString& kind = account.typeLogin;
    const QString& id = account.userId;
    if (kind == u"User")
        LocalStorageService::userIdSet(id);
    else if (kind == u"Ins")
        LocalStorageService::insIdSet(id);
    else if (kind == u"Society")
        LocalStorageService::societyIdSet(id);
    else if (kind == u"Admin")
        LocalStorageService::adminIdSet(id);
    else if (kind == u"Events")
        LocalStorageService::eventIdSet(id);
    else if (kind == u"Event User")
        LocalStorageService::eventUserIdSet(id);
    else
        co_return false;
    co_await LocalStorageService::tokenSet(token);
    co_return true;
}

namespace ui {

namespace {

const QString kSwitchFailed = QStringLiteral("Could not switch account. Please try again.");

QString withoutBearer(const QString& token)
{
    static const QRegularExpression prefixes(QStringLiteral("^(?:\\s*bearer(?:\\s+|$))+"), QRegularExpression::CaseInsensitiveOption);
    QString t = token;
    t.remove(prefixes);
    return t.trimmed();
}

// A tile of the list: picture, title (with the "current" badge), subtitle
// and an optional bin button.
class AccountSwitchTile : public QWidget {
public:
    AccountSwitchTile(const std::optional<QString>& photo, const QString& title, const QString& subtitle, bool current,
                      std::function<void()> onTap, std::function<void()> onDelete)
        : m_current(current), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("accountSwitchTile"));
        setProperty("accountTitle", title);
        setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
        setAccessibleName(title + QStringLiteral(" – ") + subtitle);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(int(ScreenAdapter::w(12)), int(ScreenAdapter::h(10)), int(ScreenAdapter::w(12)),
                                int(ScreenAdapter::h(10)));
        row->addWidget(MyImage::circularImage(photo.value_or(QString()), 44, 44));
        row->addSpacing(int(ScreenAdapter::w(12)));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* top = new QHBoxLayout;
        auto* t = new StyledLabel(title, TextStyle::headlineMediumOne);
        t->setMaxLines(1);
        top->addWidget(t, 1);
        if (current) {
            top->addSpacing(8);
            auto* badge = new StyledLabel(tx("current"), TextStyle::bodySmall, role::primary());
            badge->setObjectName(QStringLiteral("currentBadge"));
            badge->setSizeOverride(10.5);
            badge->setWeight(600);
            badge->setContentsMargins(8, 2, 8, 2);
            badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 9px;").arg(withAlpha(scheme().primary, 0.14).name(QColor::HexArgb)));
            top->addWidget(badge);
        }
        texts->addLayout(top);
        auto* s = new StyledLabel(subtitle, TextStyle::bodySmall);
        s->setMaxLines(1);
        texts->addWidget(s);
        row->addLayout(texts, 1);
        if (onDelete) {
            row->addSpacing(6);
            m_delete = new QToolButton;
            m_delete->setObjectName(QStringLiteral("deleteAccountButton"));
            m_delete->setAutoRaise(true);
            m_delete->setFixedSize(36, 36);
            m_delete->setToolTip(tx("delete_account"));
            m_delete->setAccessibleName(tx("delete_account"));
            m_delete->setCursor(Qt::PointingHandCursor);
            QObject::connect(m_delete, &QToolButton::clicked, m_delete, std::move(onDelete));
            row->addWidget(m_delete);
            highlightDelete(false);
        }
    }
    bool enabledTile() const { return bool(m_onTap); }
    void tap()
    {
        if (m_onTap)
            m_onTap();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& s = scheme();
        const bool active = (m_hovered || hasFocus()) && m_onTap;
        QColor fill = s.surface;
        QColor border = withAlpha(s.outlineVariantOr(), 0.55);
        double width = 0.8;
        if (m_current) {
            fill = withAlpha(s.primary, 0.08);
            border = withAlpha(s.primary, 0.55);
            width = 1.2;
        } else if (active) {
            fill = blend(withAlpha(s.primary, 0.06), s.surface);
            border = withAlpha(s.primary, 0.30);
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_pressed ? 0.5 : 1.0);
        p.setPen(QPen(border, width));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 14, 14);
    }
    void enterEvent(QEnterEvent*) override
    {
        m_hovered = bool(m_onTap);
        highlightDelete(true);
        update();
    }
    void leaveEvent(QEvent*) override
    {
        m_hovered = false;
        highlightDelete(false);
        update();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        m_pressed = bool(m_onTap) && e->button() == Qt::LeftButton;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool fire = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        update();
        if (fire)
            tap();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (m_onTap && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space))
            tap();
        else
            QWidget::keyPressEvent(e);
    }

private:
    void highlightDelete(bool on)
    {
        if (!m_delete)
            return;
        // The bin is fully visible while the tile is hovered, dimmed otherwise.
        m_delete->setIcon(hugeQIcon(IconName::cancel, withAlpha(QColor(0xFFFF5252), on ? 0.8 : 0.8 * 0.55), 20));
    }
    bool m_current;
    std::function<void()> m_onTap;
    QToolButton* m_delete = nullptr;
    bool m_hovered = false;
    bool m_pressed = false;
};

// The "add account" card.
class AddAccountTile : public QWidget {
public:
    explicit AddAccountTile(std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("addAccountTile"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(tx("add_account"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        auto* circle = new QLabel;
        circle->setFixedSize(42, 42);
        circle->setAlignment(Qt::AlignCenter);
        circle->setPixmap(hugeIcon(IconName::add, scheme().primary, 20));
        circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 21px;").arg(withAlpha(scheme().primary, 0.14).name(QColor::HexArgb)));
        row->addWidget(circle);
        row->addSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new StyledLabel(tx("add_account"), TextStyle::headlineMediumOne, role::primary()));
        texts->addWidget(new StyledLabel(tx("new_member"), TextStyle::bodySmall));
        row->addLayout(texts, 1);
        auto* arrow = new QLabel(QStringLiteral("›"));
        arrow->setStyleSheet(QStringLiteral("color: %1; font-size: 18px;").arg(withAlpha(scheme().primary, 0.65).name(QColor::HexArgb)));
        row->addWidget(arrow);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool active = m_hovered || hasFocus();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_pressed ? 0.85 : 1.0);
        p.setPen(QPen(withAlpha(scheme().primary, active ? 0.40 : 0.18), 1));
        p.setBrush(withAlpha(scheme().primary, active ? 0.08 : 0.04));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
    void enterEvent(QEnterEvent*) override { m_hovered = true; update(); }
    void leaveEvent(QEvent*) override { m_hovered = false; update(); }
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; update(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool fire = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        update();
        if (fire && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_hovered = false;
    bool m_pressed = false;
};

// A login-kind chip of the filter row.
class RoleChip : public QAbstractButton {
public:
    RoleChip(const QString& kind, bool selected) : m_selected(selected)
    {
        setText(kind);
        setObjectName(QStringLiteral("roleChip"));
        setCursor(Qt::PointingHandCursor);
        setCheckable(true);
        setChecked(selected);
        setAccessibleName(kind);
    }
    QSize sizeHint() const override
    {
        QFont f = font();
        f.setPointSizeF(ScreenAdapter::sp(12.5) * 0.75);
        return {QFontMetrics(f).horizontalAdvance(text()) + 24, 32};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& s = scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6);
        p.setPen(QPen(m_selected ? withAlpha(s.primary, 0.55) : withAlpha(s.outlineVariantOr(), 0.65), m_selected ? 1.1 : 0.8));
        p.setBrush(m_selected ? withAlpha(s.primary, 0.12) : s.surfaceContainerLow);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        QFont f = font();
        f.setPointSizeF(ScreenAdapter::sp(12.5) * 0.75);
        f.setWeight(m_selected ? QFont::DemiBold : QFont::Medium);
        p.setFont(f);
        p.setPen(m_selected ? s.primary : s.onSurfaceVariantOr());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_selected;
};

class SwitchAccountDialog : public QWidget {
public:
    SwitchAccountDialog(state::Scope& scope, Modal* modal, QString loginFlow)
        : m_scope(&scope), m_modal(modal), m_loginFlow(std::move(loginFlow))
    {
        setObjectName(QStringLiteral("switchAccountDialog"));
        // The role ids as they are when the dialog opens.
        m_roleIds = {LocalStorageService::userIdGet(),  LocalStorageService::insIdGet(),   LocalStorageService::societyIdGet(),
                     LocalStorageService::adminIdGet(), LocalStorageService::eventIdGet(), LocalStorageService::eventUserIdGet()};
        m_memberId = m_roleIds[0];
        m_insId = m_roleIds[1];

        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        m_content = new QWidget;
        outer->addWidget(m_content);
        auto* l = new QVBoxLayout(m_content);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);

        auto* header = new QHBoxLayout;
        header->setContentsMargins(16, 16, 8, 8);
        auto* titles = new QVBoxLayout;
        titles->setSpacing(2);
        titles->addWidget(new StyledLabel(tx("switch_account"), TextStyle::headlineLarge));
        titles->addWidget(new StyledLabel(tx("choose_an_account_to_continue"), TextStyle::bodySmall));
        header->addLayout(titles, 1);
        auto* close = new QToolButton;
        close->setObjectName(QStringLiteral("closeButton"));
        close->setFixedSize(36, 36);
        close->setIcon(hugeQIcon(IconName::close, scheme().onSurfaceVariantOr(), 18));
        close->setToolTip(tx("close"));
        close->setAccessibleName(tx("close"));
        close->setCursor(Qt::PointingHandCursor);
        close->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 10px; }")
                                 .arg(withAlpha(scheme().surfaceContainerHighest, 0.6).name(QColor::HexArgb)));
        QObject::connect(close, &QToolButton::clicked, this, [this] { finish(std::nullopt); });
        header->addWidget(close, 0, Qt::AlignTop);
        l->addLayout(header);

        auto* add = new AddAccountTile([this] { detach(handleAddAccount(), "add account"); });
        auto* addBox = new QVBoxLayout;
        addBox->setContentsMargins(16, 4, 16, 8);
        addBox->addWidget(add);
        l->addLayout(addBox);

        m_search = new SearchInput([this](const QString& t) {
            if (m_accounts.isWatching())
                m_accounts.get()->search(t);
        }, tx("search"));
        auto* searchBox = new QVBoxLayout;
        searchBox->setContentsMargins(16, 4, 16, 0);
        searchBox->addWidget(m_search);
        l->addLayout(searchBox);

        m_chips = new QWidget;
        m_chips->setObjectName(QStringLiteral("roleChips"));
        m_chipsLayout = new FlowLayout(m_chips, 8, 8);
        m_chipsLayout->setContentsMargins(16, 8, 16, 8);
        l->addWidget(m_chips);

        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("accountList"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setStyleSheet(QStringLiteral("QScrollArea#accountList { background: %1; border-top: 1px solid %2; }")
                                  .arg(scheme().surfaceContainerLowest.name(QColor::HexArgb),
                                       withAlpha(scheme().outlineVariantOr(), 0.45).name(QColor::HexArgb)));
        m_list = new QWidget;
        m_list->setObjectName(QStringLiteral("accountListBody"));
        m_listLayout = new QVBoxLayout(m_list);
        m_listLayout->setContentsMargins(0, 0, 0, 0);
        scroll->setWidget(m_list);
        l->addWidget(scroll, 1);

        m_overlay = new QWidget(this);
        m_overlay->setObjectName(QStringLiteral("switchingOverlay"));
        m_overlay->setAutoFillBackground(true);
        QPalette pal = m_overlay->palette();
        pal.setColor(QPalette::Window, withAlpha(scheme().surface, 0.6));
        m_overlay->setPalette(pal);
        auto* ol = new QVBoxLayout(m_overlay);
        ol->addStretch(1);
        ol->addWidget(VantelFullPageLoader(VantelLoaderSize::medium, scheme().primary, QStringLiteral("Switching account")), 0,
                      Qt::AlignCenter);
        ol->addStretch(1);
        m_overlay->hide();

        m_accounts.watch(scope, getLocalUserDataProvider, this, [this] { rebuild(); });
        m_tokens.watch(scope, switchToInsProvider, this, [this] { rebuild(); });
        rebuild();
    }

    bool busy() const { return m_busy; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        m_overlay->setGeometry(rect());
    }

private:
    void setBusy(bool on)
    {
        m_busy = on;
        m_content->setEnabled(!on);
        m_overlay->setGeometry(rect());
        m_overlay->setVisible(on);
        if (on)
            m_overlay->raise();
    }

    bool shown() const { return !m_modal.isNull(); }

    void finish(std::optional<bool> result)
    {
        if (!m_modal)
            return;
        if (result)
            m_modal->close(*result);
        else
            m_modal->dismiss();
    }

    bool isActiveAccount(const QString& id) const { return std::find(m_roleIds.begin(), m_roleIds.end(), id) != m_roleIds.end(); }

    void rebuild()
    {
        const auto holder = m_accounts.get();
        const auto& value = holder->state();
        // Chips: one per login kind, while the accounts have loaded.
        while (QLayoutItem* item = m_chipsLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_chips->setVisible(value.data.has_value());
        for (const QString& kind : holder->userTypeList()) {
            auto* chip = new RoleChip(kind, holder->selectedType() == kind);
            QObject::connect(chip, &QAbstractButton::clicked, this, [this, kind] {
                if (m_accounts.isWatching())
                    m_accounts.get()->filter(kind);
            });
            m_chipsLayout->addWidget(chip);
        }

        while (QLayoutItem* item = m_listLayout->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        auto* accounts = new QWidget;
        auto* al = new QVBoxLayout(accounts);
        al->setContentsMargins(16, 8, 16, 8);
        al->setSpacing(8);
        if (value.isLoading() && !value.data) {
            auto* sk = ShimmerStudentList(4);
            al->addSpacing(18);
            al->addWidget(sk);
            al->addSpacing(18);
        } else if (!value.error.isEmpty() && !value.data) {
            al->addWidget(new ErrorPage(
                [this]() -> QCoro::Task<> {
                    m_accounts.invalidate();
                    co_return;
                },
                value.error));
        } else if (value.data->empty()) {
            al->addWidget(emptyView());
        } else {
            for (const PrimaryUser& a : *value.data) {
                const bool current = isActiveAccount(a.userId);
                std::function<void()> tap;
                if (!current)
                    tap = [this, a] { detach(handleLocalUserSwitch(a), "switch account"); };
                al->addWidget(new AccountSwitchTile(a.userPhoto, a.name, a.userName + QStringLiteral(" (") + a.typeLogin + u')',
                                                    current, tap, [this, id = a.userId] { deleteAccount(id); }));
            }
        }
        m_listLayout->addWidget(accounts);

        const auto& tokens = m_tokens.get()->state();
        if (!tokens.error.isEmpty() && !tokens.data) {
            m_listLayout->addWidget(new ErrorPage(
                [this]() -> QCoro::Task<> {
                    m_tokens.invalidate();
                    co_return;
                },
                tokens.error));
        } else if (tokens.data && !tokens.data->empty()) {
            auto* section = new QWidget;
            section->setObjectName(QStringLiteral("instituteSection"));
            auto* sl = new QVBoxLayout(section);
            sl->setContentsMargins(16, 4, 16, 16);
            sl->setSpacing(8);
            auto* heading = new QHBoxLayout;
            auto line = [] {
                auto* f = new QFrame;
                f->setFrameShape(QFrame::HLine);
                f->setStyleSheet(QStringLiteral("color: %1;").arg(withAlpha(scheme().outlineVariantOr(), 0.6).name(QColor::HexArgb)));
                return f;
            };
            heading->addWidget(line(), 1);
            heading->addSpacing(10);
            heading->addWidget(new StyledLabel(tx("institute_admin"), TextStyle::title));
            heading->addSpacing(10);
            heading->addWidget(line(), 1);
            sl->addLayout(heading);
            for (const InsLoginToken& t : *tokens.data)
                sl->addWidget(new AccountSwitchTile(t.insProfilePhoto, t.name, t.insName, t.id == m_insId,
                                                    [this, t] { detach(handleInsSwitch(t), "switch institute"); }, {}));
            m_listLayout->addWidget(section);
        }
        m_listLayout->addStretch(1);
    }

    QWidget* emptyView()
    {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("emptyAccountsView"));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(16, 32, 16, 32);
        auto* circle = new QLabel;
        circle->setFixedSize(52, 52);
        circle->setAlignment(Qt::AlignCenter);
        circle->setPixmap(hugeIcon(IconName::search, scheme().onSurfaceVariantOr(), 26));
        circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 26px;").arg(scheme().surfaceContainerHighest.name(QColor::HexArgb)));
        l->addWidget(circle, 0, Qt::AlignHCenter);
        l->addSpacing(12);
        auto* t = new StyledLabel(tx("no_accounts_found"), TextStyle::headlineMediumOne);
        t->setAlignment(Qt::AlignCenter);
        l->addWidget(t);
        l->addSpacing(4);
        auto* s = new StyledLabel(tx("try_different_search"), TextStyle::bodySmall);
        s->setAlignment(Qt::AlignCenter);
        l->addWidget(s);
        return w;
    }

    void deleteAccount(const QString& userId)
    {
        const auto holder = m_scope ? m_scope->read(localDataBaseProvider) : nullptr;
        if (holder && holder->state().data && *holder->state().data)
            detach((*holder->state().data)->deleteUserToLocal(userId), "delete stored account");
    }

    QCoro::Task<> handleLocalUserSwitch(PrimaryUser account)
    {
        if (m_busy)
            co_return;
        QPointer<SwitchAccountDialog> self(this);
        // An account this program cannot open is refused before anything
        // changes: the session stays as it is.
        if (!isKnownLoginKind(account.typeLogin)) {
            showSnackBar(this, kSwitchFailed, std::chrono::seconds(4));
            co_return;
        }
        setBusy(true);
        // The stored account's token is refreshed on a client of its own: a
        // refusal of that old token must not end the current session.
        auto client = HttpClient::create({ApiConfigResolver::resolvedBaseUrlV3(), [](int s) { return s >= 200 && s < 300; }});
        const std::optional<QString> token
            = co_await refreshTokenForSwitchAccount(client, account.sessionId.value, account.userId);
        client->close(true);
        if (!self || !self->shown()) {
            if (self)
                self->setBusy(false);
            co_return;
        }
        if (!token) {
            setBusy(false);
            showSnackBar(this, kSwitchFailed, std::chrono::seconds(4));
            co_return;
        }
        co_await logMatrixOut();
        if (!self || !self->shown()) {
            if (self)
                self->setBusy(false);
            co_return;
        }
        const bool applied = co_await applyLocalUserSwitch(account, *token);
        if (applied) {
            const auto holder = m_scope ? m_scope->read(localDataBaseProvider) : nullptr;
            if (holder && holder->state().data && *holder->state().data) {
                auto store = *holder->state().data;
                co_await store->updateSessionId(account.userId, withoutBearer(*token));
            }
        }
        if (!self)
            co_return;
        setBusy(false);
        finish(applied);
    }

    QCoro::Task<> handleInsSwitch(InsLoginToken token)
    {
        if (m_busy)
            co_return;
        if (token.id == m_insId) {
            finish(std::nullopt);  // already the current institute
            co_return;
        }
        QPointer<SwitchAccountDialog> self(this);
        setBusy(true);
        const QString memberId = m_memberId;
        co_await logMatrixOut();
        if (!self || !self->shown()) {
            if (self)
                self->setBusy(false);
            co_return;
        }
        if (token.accessBy == u"INSTITUTE_ADMIN")
            LocalStorageService::insIdSet(token.id);
        else
            LocalStorageService::eventIdSet(token.id);
        LocalStorageService::backToUserIdSet(memberId);
        co_await LocalStorageService::tokenSet(token.token.value);
        if (!self)
            co_return;
        setBusy(false);
        finish(true);
    }

    QCoro::Task<> handleAddAccount()
    {
        if (m_busy)
            co_return;
        QPointer<SwitchAccountDialog> self(this);
        setBusy(true);
        const QString flow = m_loginFlow;
        co_await logMatrixOut();
        if (!self)
            co_return;
        setBusy(false);
        if (!shown())
            co_return;
        LocalStorageService::loginFlowSet(flow);
        finish(true);
    }

    QPointer<state::Scope> m_scope;
    QPointer<Modal> m_modal;
    QString m_loginFlow;
    std::vector<QString> m_roleIds;
    QString m_memberId, m_insId;
    bool m_busy = false;
    state::Watch<std::shared_ptr<GetLocalUserData>> m_accounts;
    state::Watch<state::AsyncHolderPtr<std::vector<InsLoginToken>>> m_tokens;
    QWidget* m_content = nullptr;
    QWidget* m_overlay = nullptr;
    SearchInput* m_search = nullptr;
    QWidget* m_chips = nullptr;
    FlowLayout* m_chipsLayout = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
};

}  // namespace

QCoro::Task<std::optional<bool>> switchingLocalUserDialoge(QWidget* context, QString loginFlow, state::Scope* scope)
{
    QPointer<state::Scope> sc(scope);
    if (!sc)
        if (Router* r = Router::of(context))
            sc = r->scope();
    if (!sc || !context)
        co_return std::nullopt;
    co_return co_await showModal<bool>(context, [sc, loginFlow](Modal* modal) -> QWidget* {
        auto* dialog = new SwitchAccountDialog(*sc, modal, loginFlow);
        auto* frame = new QWidget;
        frame->setObjectName(QStringLiteral("switchAccountFrame"));
        auto* fl = new QVBoxLayout(frame);
        fl->setContentsMargins(0, 0, 0, 0);
        fl->addWidget(dialog);
        QWidget* window = modal->parentWidget();
        const bool narrow = window && window->width() <= 576;
        const int width = narrow ? window->width() - 24 : 480;
        const int height = window ? int(window->height() * (narrow ? 0.96 : 0.86)) : 640;
        frame->setFixedSize(width, height);
        const int radius = int(ScreenAdapter::r(narrow ? 18 : 20));
        frame->setStyleSheet(QStringLiteral("QWidget#switchAccountFrame { background: %1; border: 0.6px solid %2; border-radius: %3px; }")
                                 .arg(scheme().surface.name(QColor::HexArgb),
                                      withAlpha(scheme().outlineVariantOr(), 0.4).name(QColor::HexArgb))
                                 .arg(radius));
        frame->setAttribute(Qt::WA_StyledBackground);
        return frame;
    });
}

}  // namespace ui

}  // namespace vantel
