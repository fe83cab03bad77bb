#include "routes/hostel_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef HostelRoutes::route(const QString& mode)
{
    const Cell H{"hostelName_User", "Hostel_JKS"};
    const Cell units{"hosteUnitsName_User", "hosteUnitsName_JKS"};
    const Cell oneUnit{"hostelOneUnit_User", "hostelOneUnit_JKS"};
    const Cell onGoing{"hosteOnGoingName_User", "hosteOnGoingName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-hostel/:id", "/ins-hostel-unit"}, H, {"HostelPage", "HostelUnitPage"}, {only(member, as("hostelId", path("id")))}},
        {{"/user-h-annoucement", "/ins-h-annoucement/:id"}, {"hosteAnnoucement_User", "hosteAnnoucement_JKS"}, "HostelAnoucementPage", {as("hostelId", path("id")), fixed("oneUnit", false)}, H},
        {{"/user-h-staff", "/ins-h-staff/:id"}, {"hosteStaff_User", "hosteStaff_JKS"}, "HostelStaffPage", {as("hostelId", path("id"))}, H},
        {{"/user-h-total-hostelites", "/ins-h-total-hostelites/:id"}, {"hosteTotalHostelites_User", "hosteTotalHostelites_JKS"}, "HostelTotalHostelitesPage", {as("hostelId", path("id"))}, H},
        {{"/user-h-pending-fee", "/ins-h-pending-fee/:id"}, {"hostePendingFee_User", "hostePendingFee_JKS"}, "HostelPendingFeePage", {as("hostelId", path("id"))}, H},
        {{"/user-h-rules-regulation", "/ins-h-rules-regulation/:id"}, {"hosteRulesRegulation_User", "hosteRulesRegulation_JKS"}, "HostelRuleRegulationPage", {as("hostelId", path("id")), fixed("viewer", false)}, H},
        {{"/user-h-moderator", "/ins-h-moderator/:id"}, {"hosteRulesModeratorName_User", "hosteRulesModeratorName_JKS"}, "HostelModetorPage", {as("hostelId", path("id"))}, H},
        {{"/user-h-units", "/ins-h-units/:id"}, units, "HostelUnitsPage", {as("hostelId", path("id")), fixed("viewer", false)}, H},
        {{"/user-h-one-unit", "/ins-h-one-unit"}, oneUnit, "WardenUnitPage", {query("uId"), as("hostelId", path("id"))}, units},
        {{"/user-h-one-unit-hostelites", "/ins-h-one-unit-hostelites"}, {"hostelOneUnitHostelitesName_User", "hostelOneUnitHostelitesName_JKS"}, "OneRoomTotalHostelitesPage", {as("hostelId", path("id")), query("uId")}, oneUnit},
        {{"/user-h-one-unit-annoucement", "/ins-h-one-unit-annoucement"}, {"hosteUnitAnnoucementName_User", "hosteUnitAnnoucementName_JKS"}, "HostelAnoucementPage", {as("hostelId", path("id")), fixed("oneUnit", true)}, oneUnit},
        {{"/user-h-one-unit-room", "/ins-h-one-unit-room"}, {"hostelOneUnitRoomName_User", "hostelOneUnitRoomName_JKS"}, "HostelUniOneRoomPage", {query("rId"), query("uId"), checkPath("id")}, oneUnit},
        {{"/user-h-data-export", "/ins-h-data-export/:id"}, {"hosteDataExportName_User", "hosteDataExportName_JKS"}, "ExcelProccessDataExportPage", {as("unitId", path("id")), fixed("kind", "Hostel")}, H},
        {{"/user-h-linked-ins", "/ins-h-linked-ins/:id"}, {"hosteLinkedInstituteName_User", "hosteLinkedInstituteName_JKS"}, "HostelLinkedInstitutePage", {as("hostelId", path("id"))}, H},
        {{"/user-h-qr-code", "/ins-h-qr-code/:id"}, {"hosteQrCodeName_User", "hosteQrCodeName_JKS"}, "HostelQrPage", {as("hostelId", path("id"))}, H},
        {{"/user-h-ongoing", "/ins-h-ongoing/:id"}, onGoing, "HostelOnGoingPage", {as("hostelId", path("id"))}, H},
        {{"/user-h-application-flow", "/ins-h-application-flow"}, {"hostelApplicationFlow_User", "hostelApplicationFlowName_JKS"}, "HostelApplicationFlowPage", {as("hostelId", path("id")), query("appId"), extraNumber("firstTab")}, onGoing},
        {{"/user-h-student-profile", "/ins-h-student-profile"}, {"hostelAppStudentProfie_User", "hostelAppStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, {"hostelApplicationFlow_User", "hostelApplicationFlowName_JKS"}},
        {{"/user-h-form-hostelOneUnit", "/ins-h-form-setting"}, {"hostelApplicationetting_User", "hostelApplicationetting_JKS"}, "ApplicationFormSettingPage", {query("formId"), query("appId"), query("appName")}, onGoing},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "hostel");
}

}  // namespace vantel
