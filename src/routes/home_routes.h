#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The member role's module: the member's home shell.
class DashboardModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

// The member's home board: one stateful shell, a branch per side-bar entry.
// The member, settings and profile branches exist only when a user id is
// stored when the routes are built.
class HomePageRoutes {
public:
    static std::vector<RouteDef> routes();
    static std::vector<RouteDef> searchBranch();
    static std::vector<RouteDef> notificationBranch();
    static std::vector<RouteDef> switchAccountBranch();
    static std::vector<RouteDef> tutorialBranch();
    static std::vector<RouteDef> supportBranch();
    static std::vector<RouteDef> instituteBranch();
    static std::vector<RouteDef> logoutBranch();
};

// Branch 0 of the home shell: the dashboard panel.
class DashboardBranchRoutes {
public:
    static std::vector<RouteDef> branch();
};

// The member module shell: every member module page, framed by `MemberPage`.
class MemberModuleRoutes {
public:
    static std::vector<RouteDef> branch();
    static RouteDef gerShellRoute();
    // The four routes at the head of the member module shell.
    static RouteDef staticInfoRoute();
    static RouteDef viewAllApplicationRoute();
    static RouteDef studentProfileRoute();
    static RouteDef staffProfileRoute();
};

// The member's settings ("/settings"), also a branch of the attendee's board.
class UserSettingRoutes {
public:
    static RouteDef route();
};

// The member's own profile ("/myProfile"), also a branch of the attendee's board.
class UserProfileRoutes {
public:
    static RouteDef route();
};

}  // namespace vantel
