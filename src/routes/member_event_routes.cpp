#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "member-events";
constexpr int organiser = 1;
}

std::vector<RouteDef> EventDesignationRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/event-designation-metting/:id", "eventDesignationMeetingName", "EventMeetingDesignation", {pathOr("id")}},
    };
    return tagged(routesOf(table), kModule);
}

std::vector<RouteDef> EventStaffAllModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/user-event-registration/:id", "otherRegistrationName_User", "EventFormCollectionPage", {path("id")}},
        {"/user-event-reg-detail/:evId", "qotherRegistrationDetail_User", "EventOtherRegistrationDetailPage", {query("appId"), checkPath("evId")}, "otherRegistrationName_User"},
        {"/user-event-collection-form-setting/:evId", "collectionAppSettingName_User", "EventCollectionAppFormSettingPage", {query("formId"), query("appId"), query("appName"), checkPath("evId")}, "otherRegistrationName_User"},
        {"/user-event-enquires/:id", "eventEnquiresName_User", "EventEnquiresPage", {path("id")}},
        mount(AllEventsRoutes::route(QStringLiteral("User"))),
    };
    return tagged(routesOf(table), kModule);
}

RouteDef AllEventsRoutes::route(const QString& mode)
{
    const Cell root{"allEventsName_User", "allEventsName"};
    const Cell detail{"allEventsDetailName_User", "allEventsDetailName"};
    const Cell form{"eventFormName_User", "eventFormName"};
    const std::vector<RouteRow> table{
        {{"/user-all-events/:id", "/all-events"}, root, {"AllEventDesigantionPage", "EventSectionTabs"}, {only(member, path("id"))}},
        {{"/user-all-events-details/:evId", "/all-events-details/:evId"}, detail, "EventDetailViewPage", {path("evId"), only(member, as("designationId", path("id")))}, root},
        {{"/user-side-events-form-setting", "/side-events-form-setting"}, {"sideEventsFormSettingName_User", "sideEventsFormSettingName"}, "EventFormSettingPage", {query("formId"), query("eTitle"), checkPath("evId")}, detail},
        {{"/user-event-collection-app-form-setting", "/event-collection-form-setting"}, {"eventCollectionAppSettingName_User", "collectionAppSettingName"}, "EventCollectionAppFormSettingPage", {query("formId"), query("appId"), query("appName"), checkPath("evId")}, detail},
        {{"/user-event-other-registration-detail", "/event-other-registration-detail"}, {"eventOtherRegistrationDetailName_User", "otherRegistrationDetailName"}, "EventOtherRegistrationDetailPage", {query("appId"), checkPath("evId")}, detail},
        {{"/user-event-side-event-detail", "/event-side-event-detail"}, {"sideEventDetailName_User", "sideEventDetailName"}, "EventSideEventDetail", {query("seId"), checkPath("evId")}, detail},
        {{"/user-event-form", "/event-form"}, form, "EventUserFormPage", {fixed("userId", ""), path("evId"), only(member, as("designationId", path("id")))}, detail},
        {{"/user-event-form-preview", "/event-form-preview"}, {"eventFormPreviewName_User", "eventFormPreviewName"}, "EventUserFormPreviewPage",
         {query("evId"), query("insId"), query("uId"), extraMember("newForm", &EventFormPreviewExtra::newForm), extraMember("userData", &EventFormPreviewExtra::userData), redirectWithoutExtra()}, form},
        {{"/user-all-events-form-setting/:evId", "/all-events-form-setting/:evId"}, {"allEventsFormSettingName_User", "allEventsFormSettingName"}, "EventFormSettingPage", {query("formId"), query("eTitle"), checkPath("evId")}, root},
    };
    return tagged(routeOf(table, variantFor(mode, "Junction", organiser, member)), kModule);
}

RouteDef AttendanceModeratorRoutes::route()
{
    return tagged(plainRoute("/attendance-manager/:id", "attendanceManagerName_User", "AttendanceManagerModerator", {checkPath("id")}), kModule);
}

}  // namespace vantel
