// A student's certificate requests.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef StudentCertificateRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/student-certificate/:sId", "studentCertificateName", "CertificateStudentRequestPage", {path("sId")}},
        {"/create-student-certificate", "createStudentCertificateName", "CreateStudentCertificatePage", {path("sId")}, "studentCertificateName"},
        {"/student-certificate-form", "studentCertificateFormName", "StudentCertificateDyanmicFormPage", {path("sId"), queryOpt("id"), queryOr("certType"), queryFlag("viewOnly"), query("parceOriginal")}, "createStudentCertificateName"},
    };
    return tagged(routeOf(table), "student-certificate");
}

}  // namespace vantel
