// The certificate authority unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef CertificateAuthorityRoutes::route(const QString& mode)
{
    const Cell C{"certificateAuthorityName", "Certificate_JKS"};
    const std::vector<RouteRow> table{
        {{"/certificate-authority/:id", "/ins-certificate-unit"}, C, {"CertificateAuthorityPage", "CertificateUnitPage"}, {only(member, path("id"))}},
        {{"certificate-all-students", "certificate-all-students/:id"}, "certificateAllStudentsName", "MasterAllStudentPage", {path("id"), fixed("viewAs", V::institute)}, C},
        {"certificate-students-profile", "certificateStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::institute), fixed("dialog", false)}, "certificateAllStudentsName"},
        {{"other-certificate", "other-certificate/:id"}, "certificateOtherCertificate", "OtherCertificatePage", {path("id")}, C},
        {"certificate-assign-bonafide", "certificateAssignOtherCertiName", "AssignOtherCertificatePage", {queryOpt("cardId"), queryOpt("studentId"), query("certiType"), query("isExist")}, "certificateOtherCertificate"},
        {{"certificate-charges", "certificate-charges/:id"}, "certificateChargesName", "CertificateChargesPage", {}, C},
        {{"certificate-data-export", "certificate-data-export/:id"}, "certificateDataExportName", "ExcelProccessDataExportPage", {as("unitId", query("insId")), fixed("kind", "Certificate")}, C},
        {{"certificate-settings", "certificate-settings/:id"}, "certificateSettingsName", "CertificateSettingPage", {path("id")}, C},
        {{"certificate-moderator", "certificate-moderator/:id"}, "certificateModeratorName", "CertificateModetorPage", {path("id")}, C},
        {{"certificate-form-setting", "certificate-form-setting/:id"}, "certificateFormSettingName", "CertificateFormSettingPage", {query("certType")}, C},
        {{"lc-tc-certificate", "lc-tc-certificate/:id"}, "certificateLcTcCertificateName", "LcTcCertificatePage", {path("id")}, C},
        {"certificate-assign-leaving", "certificateAssignLeavingName", "AssignLeavingPage", {query("type"), queryOpt("cardId"), queryOpt("nonExistingSId"), queryOpt("studentId")}, "certificateLcTcCertificateName"},
        {"certificate-leaving-form", "certificateDyanmicLeavingFormName", "DynamicLeavingFormPage",
         {query("type"), queryOr("flow", "Other"), query("dataParsingFlow"), query("dataDuplicateFlow"), queryOpt("cardId"), queryOpt("certificateId"), queryOpt("studentId"), queryOpt("tcNumber")},
         "certificateLcTcCertificateName"},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "certificate-authority");
}

}  // namespace vantel
