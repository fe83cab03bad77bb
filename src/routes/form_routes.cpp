#include "routes/form_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "forms";
using A = ApplicationFormPreviewArgs;
}

QString FormModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> FormModuleRoutes::routes() const
{
    const std::vector<RouteRow> table{
        {"/application-form/:id", "ApplicationForm", "StudentApplicationFormPage", {path("id"), queryOr("flow"), queryOpt("fSId"), queryOr("hId")}},
        {"/application-preview", "ApplicationFormPreview", "PreviewStudentApplicationFormPage",
         {path("id"), extraMember("sections", &A::sections), extraMember("userId", &A::userId), extraMember("phoneOrEmail", &A::phoneOrEmail),
          extraMember("flow", &A::flow), extraMember("applicationType", &A::applicationType), extraMember("extraData", &A::extraData),
          extraMember("paymentAllow", &A::paymentAllow), extraMember("fSId", &A::fSId),
          extraMember("applyFor", &A::applyFor), extraMember("instituteId", &A::instituteId),
          extraMember("studentId", &A::studentId), extraMember("directAttachClass", &A::directAttachClass),
          extraMember("directLinkedStructure", &A::directLinkedStructure),
          redirectUnless<ApplicationFormPreviewArgs>()},
         "ApplicationForm"},
        {"/application-bed-preference", "ApplicationFormBedPreference", "BedPreferencePage", {extra<BedPreferenceArgs>("args"), redirectUnless<BedPreferenceArgs>()}, "ApplicationForm"},
        {"/feedback-form/:id", "OpenFeedbackForm", "OpenFeedbackPage", {path("id"), queryOr("flow")}},
        {"/student-mcq-exam/:id", "OpenStudentMcqExam", "StudentMcqExamPage", {path("id")}},
    };
    return tagged(routesOf(table), kModule);
}

}  // namespace vantel
