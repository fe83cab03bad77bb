#include "member/shell/board_page.h"

#include "core/app/restart.h"
#include "core/app/session_commit.h"
#include "core/async/latch.h"
#include "core/env/app_env.h"
#include "core/l10n/localization.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/switching_user_dialoge.h"
#include "core/ui/widgets/toast.h"
#include "member/shell/member_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {
// The branch a tile opens is its place in the full member list: tiles are
// known by name, so a shorter list (the support user's) shifts no action.
int branchOf(const QString& name)
{
    const auto& all = memberBoardTiles();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return int(i);
    return -1;
}

// A dimmed layer that closes the drawer on a tap outside it.
class DrawerOverlay : public QWidget {
public:
    DrawerOverlay(std::function<void()> onClose, QWidget* parent) : QWidget(parent), m_onClose(std::move(onClose)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (m_onClose)
            m_onClose();
    }

private:
    std::function<void()> m_onClose;
};
}  // namespace

BoardPage::BoardPage(const PageContext& c) : Page(c)
{
    setObjectName(u"BoardPage"_s);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::currentTheme().scaffold());
    setPalette(pal);

    m_count.watch(scope(), getNotificationCountProvider, this, [this] { refreshValues(); });
    m_user.watch(scope(), getMasterUserProvider, this, [this] { refreshValues(); });
    m_role.watch(scope(), getDashRoleProvider, this, [this] { refreshValues(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new QWidget;
    m_appBar->setObjectName(u"boardAppBar"_s);
    m_appBar->setFixedHeight(52);
    auto* bar = new QHBoxLayout(m_appBar);
    bar->setContentsMargins(8, 0, 8, 0);
    auto* open = new QToolButton;
    open->setObjectName(u"openDrawer"_s);
    open->setAutoRaise(true);
    open->setIcon(strokeQIcon(*shellIcon(ShellIcon::threeLines), ui::scheme().onSurface, 22));
    open->setIconSize(QSize(22, 22));
    connect(open, &QToolButton::clicked, this, [this] { openDrawer(); });
    bar->addWidget(open);
    auto* title = new ui::StyledLabel(u"Vantel"_s, ui::TextStyle::headlineMediumTwo);
    bar->addWidget(title, 1);
    column->addWidget(m_appBar);

    m_builtForUser = currentUserId();
    m_sidebar = new Sidebar(scope(), values(true), c.shell ? c.shell->branchContainer() : nullptr);
    column->addWidget(m_sidebar, 1);
    if (c.shell) {
        connect(c.shell, &ShellNavigation::currentIndexChanged, this, [this](int branch) {
            if (m_sidebar)
                m_sidebar->drawer()->setSelectedIndex(tilePositionOfBranch(branch));
        });
    }
    m_wide = true;
    m_appBar->hide();
}

std::optional<Role> BoardPage::currentRole() const
{
    const auto& data = m_role.get()->state().data;
    return data ? *data : std::nullopt;
}

QString BoardPage::currentUserId() const
{
    const auto& data = m_user.get()->state().data;
    return m_user.get()->state().kind == state::AsyncValue<MasterApiUserModel>::Kind::Data && data ? data->id : QString();
}

int BoardPage::tilePositionOfBranch(int branch) const
{
    const auto& all = memberBoardTiles();
    if (branch < 0 || size_t(branch) >= all.size())
        return -1;
    const auto tiles = visibleTiles(all, currentUserId());
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].name == all[size_t(branch)].name)
            return int(i);
    return -1;
}

SideDrawerValues BoardPage::values(bool withInstitutePhoto)
{
    SideDrawerValues v;
    v.tiles = memberBoardTiles();
    const QString userId = currentUserId();
    v.userId = userId;
    const auto visible = visibleTiles(v.tiles, userId);
    QPointer<BoardPage> self(this);
    v.onSelectIndexChanged = [self, visible](int position) {
        if (self)
            detach(self->onSelectIndexChanged(position), "board: tile");
    };
    v.selectedIndex = tilePositionOfBranch(context().shell ? context().shell->currentIndex() : 0);
    const auto& count = m_count.get()->state();
    v.notificationCount = count.kind == state::AsyncValue<NotificationCountModel>::Kind::Data && count.data ? count.data->count : 0;
    const auto& user = m_user.get()->state();
    if (user.kind == state::AsyncValue<MasterApiUserModel>::Kind::Data && user.data)
        v.profilePhoto = user.data->profilePhoto;
    if (withInstitutePhoto)
        if (const auto role = currentRole(); role && role->institute)
            v.institutePhoto = role->institute->insProfilePhoto;
    v.onMemberLongPress = [self] {
        if (!self)
            return;
        const auto role = self->currentRole();
        if (role && role->activeRole && !role->activeRole->isEmpty())
            detach(staffDesignationDialoge(self, *role->activeRole, false, true), "board: designations");
    };
    return v;
}

void BoardPage::refreshValues()
{
    if (!m_sidebar)
        return;
    auto names = [](const std::vector<SideBarTiles>& tiles) {
        QStringList out;
        for (const auto& t : tiles)
            out << t.name;
        return out;
    };
    const bool sameTiles = names(visibleTiles(memberBoardTiles(), currentUserId()))
        == names(visibleTiles(memberBoardTiles(), m_builtForUser));
    m_builtForUser = currentUserId();
    if (!sameTiles) {
        // The support user's tiles differ: a new side bar.
        auto* container = context().shell ? context().shell->branchContainer() : nullptr;
        auto* fresh = new Sidebar(scope(), values(true), container);
        delete layout()->replaceWidget(m_sidebar, fresh);
        m_sidebar->deleteLater();
        m_sidebar = fresh;
        fresh->setWide(m_wide);
        return;
    }
    const SideDrawerValues v = values(true);
    m_sidebar->drawer()->setNotificationCount(v.notificationCount);
    m_sidebar->drawer()->setPhotos(v.profilePhoto, v.institutePhoto);
}

void BoardPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    const bool wide = window()->width() > 768;
    if (wide == m_wide)
        return;
    m_wide = wide;
    m_appBar->setVisible(!wide);
    m_sidebar->setWide(wide);
    if (wide)
        closeDrawer();
}

SideDrawer* BoardPage::openDrawer()
{
    closeDrawer();
    m_overlay = new DrawerOverlay([this] { closeDrawer(); }, this);
    m_overlay->setGeometry(rect());
    m_drawer = new SideDrawer(scope(), values(false), true, m_overlay);
    m_drawer->setFixedHeight(height());
    connect(m_drawer, &SideDrawer::tileActivated, this, [this] { QTimer::singleShot(0, this, [this] { closeDrawer(); }); });
    m_overlay->show();
    m_drawer->show();
    return m_drawer;
}

void BoardPage::closeDrawer()
{
    if (m_overlay)
        m_overlay->deleteLater();
    m_overlay = nullptr;
    m_drawer = nullptr;
}

QCoro::Task<> BoardPage::onSelectIndexChanged(int position)
{
    QPointer<BoardPage> self(this);
    const auto tiles = visibleTiles(memberBoardTiles(), currentUserId());
    if (position < 0 || size_t(position) >= tiles.size())
        co_return;
    const QString name = tiles[size_t(position)].name;
    const int branch = branchOf(name);
    ShellNavigation* shell = context().shell;
    auto resync = [self, shell] {
        // An action tile leaves the branch as it was: the selection follows it.
        if (self && shell && self->m_sidebar)
            self->m_sidebar->drawer()->setSelectedIndex(self->tilePositionOfBranch(shell->currentIndex()));
    };
    if (name == u"switch_account") {
        resync();
        const auto restart = co_await ui::switchingLocalUserDialoge(this, QString(), &scope());
        if (!self || !restart.value_or(false))
            co_return;
        if (shell)
            shell->goBranch(branch);
        co_await restartMyApp(self.data());
        co_return;
    }
    if (name == u"support") {
        const QString support = AppEnv::instance().supportUserId;
        if (!support.isEmpty() && currentUserId() == support && shell)
            shell->goBranch(branch);
        else
            resync();
        co_return;
    }
    if (name == u"institute") {
        resync();
        const auto role = currentRole();
        if (!role || !role->institute || role->institute->name.isEmpty())
            ui::successToast(this, u"No Institute Found"_s, ui::AppColor::error);
        co_return;
    }
    if (name == u"log_out") {
        resync();
        co_await logOutDialoge(this);
        co_return;
    }
    if (shell && branch >= 0 && branch < shell->branchCount())
        shell->goBranch(branch);
}

QCoro::Task<> logOutDialoge(QWidget* context, QString loginFlow)
{
    QPointer<QWidget> anchor(context);
    const auto confirmed = co_await ui::showModal<bool>(context, [](ui::Modal* modal) {
        auto* body = new QWidget;
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new ui::StyledLabel(tx("logout_confirmation"), ui::TextStyle::headlineLarge));
        l->addSpacing(12);
        auto* m = new ui::StyledLabel(tx("are_you_sure_you_want_to_logout"), ui::TextStyle::bodyLarge);
        m->setWordWrap(true);
        l->addWidget(m);
        l->addSpacing(20);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPointer<ui::Modal> target(modal);
        auto* cancel = new QPushButton(txLabel("cancel"));
        cancel->setObjectName(u"cancelButton"_s);
        QObject::connect(cancel, &QPushButton::clicked, modal, [target] {
            if (target)
                target->close(false);
        });
        auto* confirm = new QPushButton(txLabel("confirm"));
        confirm->setObjectName(u"confirmButton"_s);
        QPalette pal = confirm->palette();
        pal.setColor(QPalette::ButtonText, ui::scheme().primary);
        confirm->setPalette(pal);
        QObject::connect(confirm, &QPushButton::clicked, modal, [target] {
            if (target)
                target->close(true);
        });
        buttons->addWidget(cancel);
        buttons->addWidget(confirm);
        l->addLayout(buttons);
        return ui::dialogPanel(body, 420);
    });
    if (!confirmed.value_or(false) || !anchor)
        co_return;
    // The wipe, the flow text and then exactly one restart; the wipe's role
    // notice does not move the current tree first.
    co_await commitRoleSwitch(anchor, RoleSwitch{AuthRole::unauthenticated, {}, {}, {}, loginFlow});
}

}  // namespace vantel

VANTEL_REGISTER(member_board)
{
    vantel::registerPage<vantel::BoardPage>("BoardPage");
}
