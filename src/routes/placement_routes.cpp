// The training and placement cell.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef TpoCellRoutes::route(const QString& mode)
{
    const Cell T{"tpoCellName_User", "tpoCellName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-tpo-cell/:id", "/ins-tpo-cell"}, T, {"TpoCellMember", "TpoCellUnitPage"}, {only(member, path("id"))}},
        {{"/user-tpo-site-info", "/ins-tpo-site-info/:id"}, {"tpoCellSiteInfoName_User", "tpoCellSiteInfoName_JKS"}, "TpoSiteInfoPage", {path("id")}, T},
        {{"/user-tpo-recruiter-profile", "/ins-tpo-recruiter-profile/:id"}, {"tpoCelecuerPrleNme_User", "tpoCellRecruiterProfileName_JKS"}, "TpoRecruiterProfilePage", {path("id")}, T},
        {{"/user-tpo-recruiter-role", "/ins-tpo-recruiter-role"}, {"tpoCellRecruiterRoleName_User", "tpoCellRecruiterRoleName_JKS"}, "TpoRecruiterRolePage", {query("rId"), query("rName"), checkPath("id")}, {"tpoCelecuerPrleNme_User", "tpoCellRecruiterProfileName_JKS"}},
        {{"/user-tpo-uni-batch", "/ins-tpo-uni-batch/:id"}, {"tpoUniBatchRSName_User", "tpoUniBatchRSName_JKS"}, "TpoUniBatchRSPage", {path("id")}, T},
        {{"/user-tpo-register-student", "/ins-tpo-register-student"}, {"tpoCellRegisterStudentName_User", "tpoCellRegisterStudentName_JKS"}, "TpoRegisterStudentPage", {path("id"), query("uBId")}, {"tpoUniBatchRSName_User", "tpoUniBatchRSName_JKS"}},
        {"/user-tpo-app-form-student", "tpoCellAppFormStudentName", "TpoAppFormSettingPage", {query("formId"), query("title")}, {"tpoCellRegisterStudentName_User", "tpoCellRegisterStudentName_JKS"}},
        {{"/user-tpo-placement", "/ins-tpo-placement/:id"}, {"tpoCellPlacementName_User", "tpoCellPlacementName_JKS"}, "TpoPlacementPage", {path("id")}, T},
        {{"/user-tpo-form-setting", "/ins-tpo-form-setting/:id"}, {"tpoCellFormSettingName_User", "tpoCellFormSettingName_JKS"}, "TpoFormSettingPage", {path("id")}, T},
        {{"/user-tpo-moderator", "/ins-tpo-moderator/:id"}, {"tpoCellModeratorName_User", "tpoCellModeratorName_JKS"}, "TpoCellModetorPage", {path("id")}, T},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "placement");
}

}  // namespace vantel
