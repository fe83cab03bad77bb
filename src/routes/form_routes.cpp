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
         {path("id"), extraMember("sections", &A::sections), extraMember("userId", &A::userId), extraMember("formText", &A::formText),
          extraMember("flow", &A::flow), extraMember("applicationType", &A::applicationType), extraMember("answers", &A::answers),
          extraMember("formValue", &A::formValue), extraMember("feeStructureId", &A::feeStructureId),
          extraMember("applicationKind", &A::applicationKind), extraMember("formText2", &A::formText2),
          extraMember("studentId", &A::studentId), extraMember("classroom", &A::classroom), extraMember("feeStructure", &A::feeStructure),
          redirectUnless<ApplicationFormPreviewArgs>()},
         "ApplicationForm"},
        {"/application-bed-preference", "ApplicationFormBedPreference", "BedPreferencePage", {extra<BedPreferenceArgs>("args"), redirectUnless<BedPreferenceArgs>()}, "ApplicationForm"},
        {"/feedback-form/:id", "OpenFeedbackForm", "OpenFeedbackPage", {path("id"), queryOr("flow")}},
        {"/student-mcq-exam/:id", "OpenStudentMcqExam", "StudentMcqExamPage", {path("id")}},
    };
    return tagged(routesOf(table), kModule);
}

}  // namespace vantel
