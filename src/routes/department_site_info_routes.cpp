// One department's public site information, reached from five places: the
// website editor (member "SiteInfo", institute "InsSiteInfo"), the head of
// department ("Normal") and the academic department (member "Academic",
// institute any other text).

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef DepartSiteInfoRoutes::route(const QString& mode)
{
    // Cells list the variants in this order.
    constexpr int siteInfo = 0, insSiteInfo = 1, normal = 2, academic = 3, insAcademic = 4;
    int variant = insAcademic;
    for (auto [text, v] : {std::pair{"SiteInfo", siteInfo}, {"InsSiteInfo", insSiteInfo}, {"Normal", normal}, {"Academic", academic}})
        if (mode == QLatin1String(text)) {
            variant = v;
            break;
        }
    const Cell menu{"wDSiteInfoName_User", "wDSiteInfoName_JKS", "dSiteInfo", "acDSiteInfo_User", "acDSiteInfo_JKS"};
    const std::vector<RouteRow> table{
        {{"user-w-site-info/:dId", "ins-w-site-info/:dId", "site-info", "user-site-info", "ins-site-info"}, menu, "DepartSiteInfoPage", {path("dId"), fixed("mode", mode), only(siteInfo, pathOpt("id"))}},
        {{"user-w-overview", "ins-w-overview", "overview", "user-overview", "ins-overview"}, {"wDSiteInfoOverviewName_User", "wDSiteInfoOverviewName_JKS", "dSiteInfoOverview", "acDSiteInfoOverview_User", "acDSiteInfoOverview_JKS"}, "DSiteAboutPage", {path("dId")}, menu},
        {{"user-w-about", "ins-w-about", "about", "user-about", "ins-about"}, {"wDSiteInfoAboutName_User", "wDSiteInfoAboutName_JKS", "dSiteInfoAbout", "acDSiteInfoAbout_User", "acDSiteInfoAbout_JKS"}, "DSiteInfoAboutPage", {path("dId")}, menu},
        {{"user-w-po-pso", "ins-w-po-pso", "po-pso", "user-po-pso", "ins-po-pso"}, {"wDSiteInfoPoPsoName_User", "wDSiteInfoPoPsoName_JKS", "dInfoPoPso", "acDInfoPoPso_User", "acDInfoPoPso_JKS"}, "DSiteInfoPoPSOPage", {path("dId")}, menu},
        {{"user-w-student-association", "ins-w-student-association", "student-association", "user-student-association", "ins-student-association"}, {"wDSiteInfoStudentAssociation_User", "wDSiteInfoStudentAssociation_JKS", "dSiteInfoStudentAssociation", "acDSiteInfoStudentAssociation_User", "acDSiteInfoStudentAssociation_JKS"}, "DSiteInfoStudentAssocianPage", {path("dId")}, menu},
        {{"user-w-student-achievement", "ins-w-student-achievement", "Student-achievement", "user-student-achievement", "ins-student-achievement"}, {"wDSiteInfoStudentAchievement_User", "wDSiteInfoStudentAchievement_JKS", "dSiteInfoStudentAchivement", "acDSiteInfoStudentAchivement_User", "acDSiteInfoStudentAchivement_JKS"}, "DSiteInfoStudentAchievementPage", {path("dId")}, menu},
        {{"user-w-innovative", "ins-w-innovative", "innovative", "user-innovative", "ins-innovative"}, {"wDSiteInfoInnovative_User", "wDSiteInfoInnovative_JKS", "dSiteInfoInnovative", "acDSiteInfoInnovative_User", "acDSiteInfoInnovative_JKS"}, "DSiteInfoInovativePracticesPage", {path("dId")}, menu},
        {{"user-w-syllabus", "ins-w-syllabus", "syllabus", "user-syllabus", "ins-syllabus"}, {"wDSiteInfoSyllabus_User", "wDSiteInfoSyllabus_JKS", "dSiteInfoSyllabus", "acDSiteInfoSyllabus_User", "acDSiteInfoSyllabus_JKS"}, "DSiteInfoSyllabusPage", {path("dId")}, menu},
        {{"user-w-project", "ins-w-project", "project", "user-project", "ins-project"}, {"wDSiteInfoProjectName_User", "wDSiteInfoProjectName_JKS", "dSiteInfoProject", "acDSiteInfoProject_User", "acDSiteInfoProject_JKS"}, "DSiteInfoProjectPage", {path("dId")}, menu},
        {{"user-w-laboratory", "ins-w-laboratory", "laboratory", "user-laboratory", "ins-laboratory"}, {"wDSiteInfoLaboratoryName_User", "wDSiteInfoLaboratoryName_JKS", "dSiteInfoLaboratory", "acDSiteInfoLaboratory_User", "acDSieInfLabtory_JKS"}, "DSiteInfoLaboratoryPage", {path("dId")}, menu},
        {{"user-w-mou-collabration", "ins-w-mou-collabration", "mou-collabration", "user-mou-collabration", "ins-mou-collabration"}, {"wDSiteInfoMouCollationNe_User", "wDSiteInfoMouCollationNe_JKS", "dSiteInfoMouCollabration", "acDSiteInfoMouCollabration_User", "acDSienfoMuColaon_JKS"}, "DSiteMouCollabrationPage", {path("dId")}, menu},
        {{"user-w-internal-exam", "ins-w-internal-exam", "internal-exam", "user-internal-exam", "ins-internal-exam"}, {"wDSiteInoernmName_User", "wDSiteInoernmName_JKS", "dSiteInfoInternalExam", "acDSiteInfoInternalExam_User", "acDSiteIontnalam_JKS"}, "DSiteInternalExamPage", {path("dId")}, menu},
    };
    return tagged(routeOf(table, variant), "department-site-info");
}

}  // namespace vantel
