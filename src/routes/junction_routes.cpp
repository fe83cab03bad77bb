// The institute board and its units hub.

#include "routes/junction_routes.h"

#include "core/storage/local_storage_service.h"
#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

namespace {
constexpr const char* kModule = "junction";
}

QString JunctionModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> JunctionModuleRoutes::routes() const
{
    // Read once: the tree stays as built until the next restart.
    const bool hasInstitute = !LocalStorageService::insIdGet().isEmpty();
    std::vector<RouteRow> board{{"/junction", "Junction_JKS", "InsDashboardJunctionPage"}};
    if (hasInstitute)
        board.push_back(mount(frameShell("BackTopBasePage", FramePage::transition, {WebsiteInfoRoutes::route(QStringLiteral("Junction"))},
                                         {fixed("title", "update_website_information"), fixed("flag", true)}),
                              "Junction_JKS"));
    const std::vector<RouteRow> announcements{
        {"/announcement", "Announcement_JKS", "AnnoucementTabPage"},
        {"annoucement-detail", "NoticeDetail_JKS", "DetailNoticePage", {queryOr("aId")}, "Announcement_JKS"},
    };
    const std::vector<RouteRow> tutorial{
        {"/ins-tutorial", "Tutorial_JKS", "TutorialLinkPage"},
        {"ins-t-category", "TutorialCategory_JKS", "TutorialCategoryPage", {query("sId"), query("sName")}, "Tutorial_JKS"},
        {"ins-main-tutorial", "MainTutorialName_JKS", "MainTutorialPage", {query("sName"), query("cName"), query("cId"), checkQuery("sId")}, "TutorialCategory_JKS"},
    };
    const std::vector<RouteRow> settings{
        {"/ins-settings", "settingName_JKS", "SettingPage"},
        {"ins-account-setting", "acountSettingName_JKS", "InsAcountSettingPage", {}, "settingName_JKS"},
    };
    std::vector<RouteDef> out;
    out.push_back(statefulShell("JunctionBoardPage",
                                {
                                    branchOf(routeOf(board)),
                                    branchOf(JunctionUnitRoutes::route()),
                                    branchOf(statefulShell("InsNotiBasePage",
                                                           {
                                                               branchOf(plainRoute("/ins-activity", "Activity_JKS", "InsNotiActivityTab")),
                                                               branchOf(routeOf(announcements)),
                                                               branchOf(plainRoute("/internal-query", "InternalQuery_JKS", "InternalQueryTab")),
                                                           })),
                                    branchOf(plainRoute("/insswitchacount", "InsSwitchAcount", "MEmptyPage")),
                                    branchOf(routeOf(tutorial)),
                                    branchOf(routeOf(settings)),
                                    branchOf(JunctionOwnProfileRoutes::route()),
                                    branchOf(plainRoute("/name6", "name6", "MEmptyPage")),
                                }));
    return tagged(std::move(out), kModule);
}

RouteDef JunctionUnitRoutes::route()
{
    const QString junction = QStringLiteral("Junction");
    const std::vector<RouteRow> academicDepartment{
        {"/ins-academic-department-unit", "AcademicDepartment_JKS", "AcademicDeparmentUnitPage"},
        mount(AcademicDepartRoutes::route(junction), "AcademicDepartment_JKS"),
    };
    const std::vector<RouteRow> phdDepartment{
        {"/ins-phd-department-unit", "PhdDepartment_JKS", "PhdDeparmentUnitPage"},
        mount(PhdDepartmentRoutes::route(junction), "PhdDepartment_JKS"),
        {"/ins-phd-form-setting", "phdFormSettingName_JKS", "PHDFormSettingPage", {}, "PhdDepartment_JKS"},
    };
    const std::vector<RouteRow> students{
        {"/ins-student-unit", "Student_JKS", "StudentUnitPage"},
        {"/student-unit", "studentUnitProfileName_JKS", "StudentProfilePage", {query("sId"), fixed("viewAs", V::institute), fixed("dialog", false)}, "Student_JKS"},
    };
    const std::vector<RouteRow> committees{
        {"/ins-commitee-unit", "committeUnitName", "CommiteeUnit"},
        mount(IqscRoutes::buildRoute(), "committeUnitName"),
        mount(RndRoutes::route(), "committeUnitName"),
        mount(CustomAuthorityRoutes::route(), "committeUnitName"),
    };
    return tagged(statefulShell("UnitBasePage",
                                {
                                    branchOf(JunctionDepartmentRoutes::route()),
                                    branchOf(routeOf(academicDepartment)),
                                    branchOf(routeOf(phdDepartment)),
                                    branchOf(JunctionStaffRoutes::route()),
                                    branchOf(routeOf(students)),
                                    branchOf(FinanceRoutes::route(junction)),
                                    branchOf(AdmissionRoutes::route(junction)),
                                    branchOf(LibraryRoutes::route(junction)),
                                    branchOf(EventSeminarRoutes::route(junction)),
                                    branchOf(plainRoute("/ins-moderator-unit", "Moderator_JKS", "ModeratorUnitPage")),
                                    branchOf(CarricularRoutes::route()),
                                    branchOf(plainRoute("/ins-alumni-unit", "Alumni_JKS", "AlumniUnitPage")),
                                    branchOf(HostelRoutes::route(junction)),
                                    branchOf(LmsRoutes::route(junction)),
                                    branchOf(FeedbackRoutes::route(junction)),
                                    branchOf(ExamManagerRoutes::route(junction)),
                                    branchOf(TpoCellRoutes::route(junction)),
                                    branchOf(UnitSettingRoutes::route()),
                                    branchOf(plainRoute("/ins-excel-import-unit", "ExcelImport_JKS", "ExcelImportsUnitPage")),
                                    branchOf(StoreRoutes::route(junction)),
                                    branchOf(GrievanceRoutes::route(junction)),
                                    branchOf(PayrollRoutes::route(junction)),
                                    branchOf(routeOf(committees)),
                                    branchOf(plainRoute("/ins-universal-batch-unit", "UniversalBatch_JKS", "UniversalUnit")),
                                    branchOf(CollectionFormRoutes::route(junction)),
                                    branchOf(CertificateAuthorityRoutes::route(junction)),
                                    branchOf(AcademicCalendarRoutes::route()),
                                    branchOf(AnalaticsRoutes::route(junction)),
                                    branchOf(ReportsRoutes::route(junction)),
                                }),
                  kModule);
}

RouteDef JunctionOwnProfileRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-profile", "Profile_JKS", "MyOwnInsProfilePage", {fixed("insId", "")}},
        {"following", "Following_JKS", "InsProfileFollowingPage", {query("insId")}, "Profile_JKS"},
        {"followers", "Followers_JKS", "InsProfileFollowersPage", {query("insId")}, "Profile_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef JunctionDepartmentRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-department-unit", "Department_JKS", "DeparmentUnitPage"},
        {"department-view/:dId", "DepartmentView_JKS", "DeparmentViewPage", {path("dId")}, "Department_JKS"},
        mount(DepartmentRoutes::route(), "DepartmentView_JKS"),
        mount(ClassRoomRoutes::route(QStringLiteral("Junction")), "DepartmentView_JKS"),
        {"depart-student-profile", "DepartStudentProfileName_JKS", "StudentProfilePage", {query("sId"), fixed("viewAs", V::institute), fixed("dialog", false)}, "DepartmentView_JKS"},
        {"depart-student-form", "DepartStudentForm_JKS", "DepartStudentFormSettingPage", {query("id"), checkQuery("dName"), checkPath("dId")}, "DepartmentView_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef JunctionStaffRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-staff-unit", "Staff_JKS", "StaffUnitPage"},
        {"/staff-profile/:sId", "staffProfileName_JKS", "StaffProfilePage", {path("sId"), fixed("viewAs", ViewAsStaffProfile::institute)}, "Staff_JKS"},
        {"/add-staff/:flow", "addStaffName_JKS", "AddStaffInInsPage", {path("flow"), query("location")}, "Staff_JKS"},
        {"/assign-staff-designation/:sId", "assignStaffDesignationName_JKS", "AssignStaffDesignation", {path("sId")}, "Staff_JKS"},
        {"/assign-multiple-teacher", "assignMultipleTeacherName", "SubjectModeratorPage", {query("subId"), path("sId")}, "assignStaffDesignationName_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef CarricularRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-carriculam-unit", "Carriculam_JKS", "CarriculamUnitPage"},
        mount(CarricularDepartmentRoutes::route(QStringLiteral("InsCarriculam")), "Carriculam_JKS"),
        {"/ins-carriculam-class-master/:bId/:subMId", "carriculamClassMName_JKS", "CurriculumClassMPage", {path("subMId"), path("bId")}, "Carriculam_JKS"},
        {"/ins-carriculam-universal-sub-master", "carriculamUlSubMasterName_JKS", "UniversalSubMasterDetailPage", {path("subMId"), path("bId"), query("cMId")}, "carriculamClassMName_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef UnitSettingRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-settings-unit", "Settings_JKS", "SettingsUnitPage"},
        {"ins-student-form-setting", "StudentFormSetting_JKS", "StudentFormSettingPage", {}, "Settings_JKS"},
        {"ins-staff-form-setting", "StaffFormSetting_JKS", "StaffFormSettingPage", {}, "Settings_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef AcademicCalendarRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/ins-academic-calendar-unit", "AcademicCalendar_JKS", "InstituteAcademicCalendarPage"},
        {"ins-academic-calendar-moderator", "academicCalendarModeratorName_JKS", "CalendarModeratorPage", {fixed("flag", false)}, "AcademicCalendar_JKS"},
    };
    return tagged(routeOf(table), kModule);
}

}  // namespace vantel
