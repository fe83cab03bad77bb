// The feedback unit ("Junction": the institute variant).

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef FeedbackRoutes::route(const QString& mode)
{
    const Cell F{"Feedback_User", "Feedback_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-feedback/:id", "/ins-feedback-unit"}, F, "FeedbackUnitPage", {only(member, pathOpt("id"))}},
        {{"user-feedback-detail", "ins-feedback-detail"}, {"FeedbackDetail_User", "FeedbackDetail_JKS"}, "FeedbackDetailPage", {query("fbId"), pathOpt("id")}, F},
        {{"user-feedback-data-export", "ins-feedback-data-export"}, {"feedbackDataExportName_User", "feedbackDataExportName_JKS"}, "FeedbackDataExportPage", {query("fbId")}, {"FeedbackDetail_User", "FeedbackDetail_JKS"}},
        {{"user-feedback-unarchive", "ins-feedback-unarchive"}, {"unArchiveFeedbackUnitName_User", "unArchiveFeedbackUnitName_JKS"}, "UnArchiveFeedbackUnitPage", {pathOpt("id")}, F},
    };
    return tagged(routeOf(table, variantFor(mode, "Junction", institute, member)), "feedback");
}

}  // namespace vantel
