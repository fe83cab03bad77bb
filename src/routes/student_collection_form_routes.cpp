// A student's collection (application) forms.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef StudentCollectionFormRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/student-collection-form/:sId", "studentCollectionFormName", "StudentCollectionFormPage", {path("sId")}},
        {"/student-collection-fill-form", "studentCollectionFillFormName", "StudentCollectionFillFormPage", {path("sId"), queryOr("appId")}, "studentCollectionFormName"},
        {"/student-collection-preview-form", "studentCollectionPreviewFormName", "PreviewStudentCollectionFormPage", {queryOr("appId"), path("sId"), queryOr("insId"), extra<std::vector<FormSection>>("sections"), redirectWithoutExtra()}, "studentCollectionFillFormName"},
    };
    return tagged(routeOf(table), "student-collection-form");
}

}  // namespace vantel
