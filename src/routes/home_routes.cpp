#include "routes/home_routes.h"

#include "core/storage/local_storage_service.h"
#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "dashboard";
}

QString DashboardModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> DashboardModuleRoutes::routes() const { return HomePageRoutes::routes(); }

std::vector<RouteDef> HomePageRoutes::routes()
{
    // Read once: the tree stays as built until the next restart.
    const bool hasUser = !LocalStorageService::userIdGet().isEmpty();
    std::vector<std::vector<RouteDef>> branches;
    branches.push_back(DashboardBranchRoutes::branch());
    branches.push_back(searchBranch());
    if (hasUser)
        branches.push_back(MemberModuleRoutes::branch());
    branches.push_back(notificationBranch());
    branches.push_back(switchAccountBranch());
    branches.push_back(tutorialBranch());
    branches.push_back(supportBranch());
    branches.push_back(instituteBranch());
    if (hasUser) {
        branches.push_back(branchOf(UserSettingRoutes::route()));
        branches.push_back(branchOf(UserProfileRoutes::route()));
    }
    branches.push_back(logoutBranch());
    std::vector<RouteDef> out;
    out.push_back(statefulShell("BoardPage", std::move(branches)));
    return tagged(std::move(out), kModule);
}

std::vector<RouteDef> DashboardBranchRoutes::branch()
{
    return tagged(branchOf(plainRoute("/dashboard", "Dashboard", "DashboardPannelPage", {noTransition()})), kModule);
}

std::vector<RouteDef> HomePageRoutes::searchBranch()
{
    const std::vector<RouteRow> table{
        {"/search", "Search", "SearchPage", {noTransition()}},
        {"userProfile/:userId", "UserProfileName", "UserProfilePage", {path("userId")}, "Search"},
        {"insProfile/:insId", "InsProfileName", "InsProfilePage", {path("insId")}, "Search"},
        {"open-admission", "insOpenAdmissionName", "InsOpenAdmissionPage", {path("insId")}, "InsProfileName"},
        {"hostel-profile", "insHostelProfileName", "HostelProfilePage", {queryOr("hId"), path("insId")}, "InsProfileName"},
        {"hostel-profile-unit", "insHosteProflieUnitName", "HostelUnitsPage", {as("hostelId", queryOr("hId")), fixed("viewer", true)}, "insHostelProfileName"},
        {"hostel-open-admission", "hostelOpenAdmissionName", "HostelOpenAdmissionPage", {path("insId"), queryOr("hId")}, "insHostelProfileName"},
        {"hostel-profile-rules-regulation", "insHosteProflieRulesRegulation", "HostelRuleRegulationPage", {as("hostelId", queryOr("hId")), fixed("viewer", true)}, "insHostelProfileName"},
    };
    return tagged(branchOf(routeOf(table)), kModule);
}

std::vector<RouteDef> HomePageRoutes::notificationBranch()
{
    const std::vector<RouteRow> notices{
        {"/notices-notification", "NoticesNotification", "NoticesTabPage", {noTransition()}},
        {"notices-detail", "NoticeNoticationDetail", "DetailNoticePage", {queryOr("aId")}, "NoticesNotification"},
    };
    return tagged(branchOf(statefulShell("NotificationBasePage",
                                         {
                                             branchOf(plainRoute("/social-notification", "SocialNotification", "SocialTabPage", {noTransition()})),
                                             branchOf(plainRoute("/activity-notification", "ActivityNotification", "ActivityTabPage", {noTransition()})),
                                             branchOf(plainRoute("/aleart-notification", "AleartNotification", "AleartTabPage", {noTransition()})),
                                             branchOf(routeOf(notices)),
                                         })),
                  kModule);
}

std::vector<RouteDef> HomePageRoutes::switchAccountBranch()
{
    return tagged(branchOf(plainRoute("/switchaccount", "SwitchAccount", "MEmptyPage", {noTransition()})), kModule);
}

std::vector<RouteDef> HomePageRoutes::tutorialBranch()
{
    const std::vector<RouteRow> table{
        {"/tutorial", "Tutorial", "TutorialLinkPage", {noTransition()}},
        {"t-category", "TutorialCategory", "TutorialCategoryPage", {query("sId"), query("sName")}, "Tutorial"},
        {"main-tutorial", "MainTutorialName", "MainTutorialPage", {query("sName"), query("cName"), query("cId"), checkQuery("sId")}, "TutorialCategory"},
    };
    return tagged(branchOf(routeOf(table)), kModule);
}

std::vector<RouteDef> HomePageRoutes::supportBranch()
{
    return tagged(branchOf(plainRoute("/name2", "name2", "MEmptyPage", {noTransition()})), kModule);
}

std::vector<RouteDef> HomePageRoutes::instituteBranch()
{
    return tagged(branchOf(plainRoute("/name3", "name3", "MEmptyPage", {noTransition()})), kModule);
}

std::vector<RouteDef> HomePageRoutes::logoutBranch()
{
    return tagged(branchOf(plainRoute("/name5", "name5", "MEmptyPage", {noTransition()})), kModule);
}

std::vector<RouteDef> MemberModuleRoutes::branch() { return branchOf(gerShellRoute()); }

RouteDef MemberModuleRoutes::gerShellRoute()
{
    const QString user = QStringLiteral("User");
    std::vector<RouteDef> routes;
    auto add = [&routes](RouteDef r) { routes.push_back(std::move(r)); };
    auto addAll = [&routes](std::vector<RouteDef> rs) {
        for (RouteDef& r : rs)
            routes.push_back(std::move(r));
    };
    add(staticInfoRoute());
    add(viewAllApplicationRoute());
    add(studentProfileRoute());
    add(staffProfileRoute());
    add(tagged(plainRoute("/temp-student-mcq-start/:id/:cId/:tId", "tempStudentClassMCQStartName", "SClassMCQStartPage",
                          {path("tId"), checkPath("id"), checkPath("cId")}),
               kModule));
    add(StudentClassRoutes::route());
    add(DepartmentRoutes::route());
    add(ClassRoomRoutes::route(user));
    add(SubjectRoutes::route(user));
    add(FinanceRoutes::route(user));
    addAll(FinanceModeratorRoutes::routes());
    add(AdmissionRoutes::route(user));
    addAll(AdmissionModeratorRoutes::routes());
    add(LibraryRoutes::route(user));
    addAll(LibraryModeratorRoutes::routes());
    add(HostelRoutes::route(user));
    add(HostelWardenRoutes::route());
    add(AcademicAdminModeratorRoutes::route());
    add(CertificateAuthorityRoutes::route(user));
    add(IdCardRoutes::route());
    add(StudentSectionRoutes::route());
    add(ExamManagerRoutes::route(user));
    add(ClearanceRoutes::route());
    add(HostelClearanceRoutes::route());
    add(CollectionFormRoutes::route(user));
    add(WebsiteInfoRoutes::route(user));
    add(AcademicDepartRoutes::route(user));
    add(PhdDepartmentRoutes::route(user));
    add(LmsRoutes::route(user));
    add(LmsLeaveModeratorRoutes::recommendationRoute());
    add(LmsLeaveModeratorRoutes::sanctionRoute());
    add(LmsLeaveModeratorRoutes::reviewRoute());
    add(AnalaticsRoutes::route(user));
    add(ReportsRoutes::route(user));
    add(FeedbackRoutes::route(user));
    add(IqscRoutes::buildRoute());
    addAll(CertificateModeratorRoutes::routes());
    add(GrievanceRoutes::route(user));
    add(ModeratorGrievanceRoutes::route());
    add(StoreRoutes::route(user));
    add(GuideRoutes::route(QStringLiteral("Staff")));
    add(RndRoutes::route());
    add(CustomAuthorityRoutes::route());
    add(PayrollRoutes::route(user));
    add(EventSeminarRoutes::route(user));
    addAll(EventSeminarModeratorRoutes::routes());
    add(TpoCellRoutes::route(user));
    add(StaffActivityProjRoutes::route());
    add(StaffInwardOutwardRoutes::route());
    add(StaffLibraryRoutes::route());
    add(StaffGuideRoutes::route());
    addAll(VendorRoutes::routes());
    addAll(SocietyModeratorRoutes::routes());
    add(StudentCertificateRoutes::route());
    add(StudentCollectionFormRoutes::route());
    add(SubjectMasterRoutes::route());
    addAll(EventDesignationRoutes::routes());
    addAll(EventStaffAllModeratorRoutes::routes());
    add(AttendanceModeratorRoutes::route());
    return tagged(frameShell("MemberPage", FramePage::transition, std::move(routes)), kModule);
}

}  // namespace vantel
