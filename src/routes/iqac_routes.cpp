// The internal quality-assurance cell with its accreditation documents.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef IqscRoutes::buildRoute()
{
    const Cell Q = "iqscName";
    const std::vector<RouteRow> table{
        {"/iqsc/:id", Q, "IQACDesigntation", {path("id")}},
        {"/iqsc-member", "iqscMember", "IqacMemberPage", {path("id")}, Q},
        {"/iqsc-academic-calendar", "iqscAcademicCalendarName", "IqacAcademicCalendarPage", {path("id")}, Q},
        {"/iqsc-iqac", "iqscIqac", "IqacIQACPage", {path("id")}, Q},
        {"/iqsc-ssr-reports", "iqscSsrReportsName", "IqacSsrReportsPage", {path("id")}, Q},
        {"/iqsc-ssr-document", "iqscSsrDocumentName", "IqacSsrDocumentPage", {path("id")}, Q},
        {"/iqsc-syllabus-feedback", "iqscSyllabusFeedbackName", "IqacSyllabusFeedbackPage", {path("id")}, Q},
        {"/iqsc-student-statis-factory", "iqscStudentStatisfactoryName", "IqacStudentStatisfactoryPage", {path("id")}, Q},
        {"/iqsc-annual-reports", "iqscAnnualReportsName", "IqacAnnualReportPage", {path("id")}, Q},
        {"/iqsc-naac-ssr-three", "iqscNaacSsrThreeName", "NaacSSR3Page", {path("id")}, Q},
        {"/iqsc-naac-ssr-four", "iqscNaacSsrFourName", "NaacSSR4Page", {path("id")}, Q},
        {"/iqsc-naac-dvv", "iqscNaacDvvName", "NaacDVVPage", {path("id")}, Q},
        {"/iqsc-naac-iiqa", "iqscNaacIIQAName", "NaacIIQAPage", {path("id")}, Q},
        {"/iqsc-naac-certificate", "iqscNaacCertificateName", "NaacCertificatePage", {path("id")}, Q},
        {"/iqsc-naac-student-statis-factory", "iqscNaacStudentStatisfactoryName", "NaacStudentSatisfactoryPage", {path("id")}, Q},
        {"/iqsc-naac-undertaking", "iqscNaacUndertakingName", "NaacUndertakingPage", {path("id")}, Q},
        {"/iqsc-naac-policy", "iqscNaacPolicyName", "IqacNaacPolicyPage", {path("id"), fixed("body", "IQAC"), fixed("kind", "IQAC_POLICY")}, Q},
        {"/iqsc-naac-best-practice", "iqscNaacBestPracticeName", "IqacNaacPolicyPage", {path("id"), fixed("body", "IQAC"), fixed("kind", "IQAC_BP")}, Q},
        {"/iqsc-naac-ins-disti", "iqscNaacInsDistiName", "IqacNaacPolicyPage", {path("id"), fixed("body", "IQAC"), fixed("kind", "IQAC_ID")}, Q},
        {"/iqsc-naac-ins-perspective", "iqscNaacInsPerspectiveName", "IqacNaacPolicyPage", {path("id"), fixed("body", "NAAC"), fixed("kind", "NAAC_IIP")}, Q},
        {"/iqsc-siteinfo-first/:detailId/:type", "iqscSiteInfoFirstName", "IqscFirstSiteInfoPage", {path("id"), path("detailId"), path("type")}, Q},
        {"/iqsc-siteinfo-second/:firstId", "iqscSiteInfoSecondName", "IqacSecondLevelPage", {path("id"), path("detailId"), path("firstId"), path("type")}, "iqscSiteInfoFirstName"},
        {"/iqsc-siteinfo-third/:secondId", "iqscSiteInfoThird", "IqacThirdLevelPage", {path("id"), path("detailId"), path("firstId"), path("secondId"), path("type")}, "iqscSiteInfoSecondName"},
        {"/iqsc-siteinfo-forth/:thirdId", "iqscSiteInfoForth", "IqacForthLevelPage", {path("id"), path("detailId"), path("firstId"), path("secondId"), path("thirdId"), path("type")}, "iqscSiteInfoThird"},
        {"/iqsc-siteinfo-fifth/:fourthId", "iqscSiteInfoFifthName", "IqacFifthLevelPage", {path("id"), path("detailId"), path("firstId"), path("secondId"), path("thirdId"), path("fourthId"), path("type")}, "iqscSiteInfoForth"},
        {"/iqsc-siteinfo-sixth/:fifthId", "iqscSiteInfoSixthName", "IqacSixthLevelPage", {path("detailId"), path("firstId"), path("secondId"), path("thirdId"), path("fourthId"), path("fifthId"), path("type"), checkPath("id")}, "iqscSiteInfoFifthName"},
        {"/iqsc-naac-report-of-audit", "iqscNaacReportOfAuditName", "IqacNaacReportOfAuditPage", {path("id")}, Q},
        {"/report-tab", "iqscNaacReportOfAuditTabName", "IqacNaacReportTabPage", {path("id"), query("type")}, "iqscNaacReportOfAuditName"},
    };
    return tagged(routeOf(table), "iqac");
}

}  // namespace vantel
