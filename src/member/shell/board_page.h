#pragma once

// The member's home board: the side bar beside the page (or in a drawer on
// narrow windows), the tiles' actions, and the log-out dialog.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "member/shell/service_pannel.h"
#include "member/shell/side_bar.h"

#include <QCoroTask>

namespace vantel {

class BoardPage : public Page {
    Q_OBJECT
public:
    explicit BoardPage(const PageContext& c);
    // The selection handler: `position` is the tile's place in the side bar.
    QCoro::Task<> onSelectIndexChanged(int position);
    Sidebar* sidebar() const { return m_sidebar; }
    SideDrawer* openDrawer();
    SideDrawer* drawer() const { return m_drawer; }
    bool wide() const { return m_wide; }
    QWidget* appBar() const { return m_appBar; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    SideDrawerValues values(bool withInstitutePhoto);
    void refreshValues();
    void closeDrawer();
    int tilePositionOfBranch(int branch) const;
    std::optional<Role> currentRole() const;
    QString currentUserId() const;

    state::Watch<state::AsyncHolderPtr<NotificationCountModel>> m_count;
    state::Watch<state::AsyncHolderPtr<MasterApiUserModel>> m_user;
    state::Watch<RoleAssignNotifierPtr> m_role;
    Sidebar* m_sidebar = nullptr;
    QWidget* m_appBar = nullptr;
    QWidget* m_overlay = nullptr;
    SideDrawer* m_drawer = nullptr;
    QString m_builtForUser;
    bool m_wide = true;
};

// The log-out dialog: on "confirm" the sign-in data is cleared (theme and
// custom service addresses stay), `loginFlow` is stored and the program
// restarts once, into the sign-in screen.
QCoro::Task<> logOutDialoge(QWidget* context, QString loginFlow = {});

}  // namespace vantel
