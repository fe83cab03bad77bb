// A collection forms unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef CollectionFormRoutes::route(const QString& mode)
{
    const std::vector<RouteRow> table{
        {{"/ins-collection-form-unit/:id", "/ins-collection-form-unit"}, "CollectionForm_JKS", "CollectionFormUnitPage", {pathOpt("id")}},
        {"/collection-app-form-setting/:appId", "collectionAppSettingName_JKS", "ApplicationFormSettingPage", {query("formId"), path("appId"), query("appName")}, "CollectionForm_JKS"},
        {"/one-collection-application/:appId", "oneCollectionApplicationName_JKS", "OneCollectionApplicationPage", {path("appId"), pathOpt("id")}, "CollectionForm_JKS"},
        {"/student-collection-form-profile", "studentCollectionFormProfileName_JKS", "StudentProfilePage", {query("sId"), fixed("viewAs", ViewAsStudentProfile::institute), fixed("dialog", false)}, "oneCollectionApplicationName_JKS"},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "collection-form");
}

}  // namespace vantel
