// A subject teacher's workspace.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef SubjectRoutes::route(const QString& mode)
{
    const int variant = variantFor(mode, "User", member, institute);
    // Pages pick the "_User" or "_JKS" names of the routes they open by it.
    const RouteArg memberFlag = fixed("member", variant == member);
    const Cell S{"subject_User", "subject_JKS"};
    const Cell mcq{"SubjectMcq_User", "SubjectMcq_JKS"};
    const Cell makeSet{"SubjectMcqMakeTestSet_User", "SubjectMcqMakeTestSet_JKS"};
    const std::vector<RouteRow> table{
        {{"/subject/:subId", "ins-subject/:subId"}, S, "SubjectPage", {path("subId"), fixed("firstFlag", false), fixed("classRoomView", false), fixed("thirdFlag", false)}},
        {{"user-catlog/:cId", "ins-catlog"}, {"subjectCatlog_User", "subjectCatlog_JKS"}, "SubjectCatlogPage", {pathOpt("dId"), path("subId"), query("batchId"), path("cId")}, S},
        {"ins-sub-student-profile", "subjectCatlogStudentName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::classTeacher), fixed("dialog", false)}, {"subjectCatlog_User", "subjectCatlog_JKS"}},
        {{"user-attendance/:cId", "ins-attendance"}, {"subjectAttendance_User", "subjectAttendance_JKS"}, "SubjectAttendancePage", {path("subId"), queryOr("subMId"), query("batchId"), path("cId"), query("wL"), query("pSD")}, S},
        {{"user-copo/:cId", "ins-co-po"}, {"SubjectCoPo_User", "SubjectCoPo_JKS"}, "CoMapAttaiPage", {path("subId")}, S},
        {{"user-assignment/:cId", "ins-assignment"}, {"subjectAssignment_User", "subjectAssignment_JKS"}, "SubjectAssigmentPage", {path("subId"), pathOpt("dId"), query("subMasterId"), path("cId"), query("batchId"), fixed("classRoomView", false), fixed("secondFlag", false), memberFlag, fixed("fourthFlag", false)}, S},
        {{"user-detail", "ins-assignment-detail"}, {"SubjectAssigmentDetail_User", "SubjectAssigmentDetail_JKS"}, "AssigmentDetailPage", {query("aId"), path("subId"), query("subMasterId"), path("cId"), query("batchId")}, {"subjectAssignment_User", "subjectAssignment_JKS"}},
        {{"user-academic-and-teaching/:cId", "ins-academic-and-teaching"}, {"subjectAcademicTeaching_User", "subjectAcademicTeaching_JKS"}, "SubjectAcademicTeachingPage", {pathOpt("dId"), path("subId"), query("subMasterId"), path("cId"), fixed("classRoomView", false), fixed("secondFlag", false), memberFlag}, S},
        {{"user-academic-teaching-plan", "ins-academic-teaching-plan"}, {"SubjectAcademicTeachingPlanPage_User", "SubjectAcademicTeachingPlanPage_JKS"}, "SubjectAcademicTeachingPlanPage", {path("subId")}, {"subjectAcademicTeaching_User", "subjectAcademicTeaching_JKS"}},
        {{"/user-evaluation/:cId", "/ins-evaluation"}, {"SubjectEvaluation_User", "SubjectEvaluation_JKS"}, "SubjectEvaluationtPage", {path("subId"), path("cId"), queryOpt("bId"), query("eId")}, S},
        {{"user-evaluation-detail", "ins-evaluation-detail"}, {"SubjectEvaluationDetail_User", "SubjectEvaluationDetail_JKS"}, "SubjectEvaluationDetailPage", {path("subId"), query("iETId"), query("iEType"), query("iEName")}, {"SubjectEvaluation_User", "SubjectEvaluation_JKS"}},
        {{"user-continuous-assessment/:cId", "ins-continuous-assessment"}, {"SubjectContinuousAssessment_User", "SubjectContinuousAssessment_JKS"}, "ContinuosAssementPage", {path("subId"), path("cId")}, S},
        {{"user-experiment-detail", "ins-experiment-detail"}, {"SubjectCAExperimentDetail_User", "SubjectCAExperimentDetail_JKS"}, "CAExperimentDetailPage", {path("subId"), query("expeId"), query("expeName")}, {"SubjectContinuousAssessment_User", "SubjectContinuousAssessment_JKS"}},
        {{"user-assesment-detail", "ins-assesment-detail"}, {"SubjectAssesmentDetail_User", "SubjectAssesmentDetail_JKS"}, "AssesmentDetailPage", {path("cId"), path("subId"), query("tabName")}, {"SubjectContinuousAssessment_User", "SubjectContinuousAssessment_JKS"}},
        {{"user-mcq/:cId", "ins-mcq"}, mcq, "McqSubjectPage", {path("subId"), path("cId"), pathOpt("dId"), memberFlag}, S},
        {{"user-mcq-exam", "ins-mcq-exam"}, {"SubjectMcqExam_User", "SubjectMcqExam_JKS"}, "McqExaminationPage", {path("subId")}, mcq},
        {{"user-mcq-detail", "ins-mcq-detail"}, {"SubjectMcqDetail_User", "SubjectMcqDetail_JKS"}, "TestSetDetailPage", {path("subId"), path("cId"), fixed("questionSelection", false), query("id"), pathOpt("dId"), memberFlag}, mcq},
        {{"user-mcq-search-question", "ins-mcq-search-question"}, {"SubjectMcqSearchQuestion_User", "SubjectMcqSearchQuestion_JKS"}, "SearchQuestionPage", {path("subId"), path("cId"), fixed("flag", false)}, mcq},
        {{"user-mcq-update-question", "ins-mcq-update-question"}, {"updateMcqQuestionName_User", "updateMcqQuestionName_JKS"}, "UpdateMCQQuestionsPage", {query("qId")}, {"SubjectMcqSearchQuestion_User", "SubjectMcqSearchQuestion_JKS"}},
        {{"user-mcq-add", "ins-mcq-add"}, {"SubjectMcqAdd_User", "SubjectMcqAdd_JKS"}, "AddTestSetPage", {path("subId"), path("cId"), queryOpt("editName"), queryOpt("editId"), pathOpt("dId"), memberFlag}, mcq},
        {{"user-mcq-make-test-set", "ins-mcq-make-test-set"}, makeSet, "MakeTestSetPage", {query("testName"), path("subId"), path("cId"), queryOpt("editId"), pathOpt("dId"), memberFlag}, {"SubjectMcqAdd_User", "SubjectMcqAdd_JKS"}},
        {{"user-select-mcq-detail", "ins-select-mcq-detail"}, {"SubjectSelectMcqDetail_User", "SubjectSelectMcqDetail_JKS"}, "TestSetDetailPage", {path("subId"), path("cId"), fixed("questionSelection", true), query("id"), pathOpt("dId"), memberFlag}, makeSet},
        {{"user-mcq-create-mcq-questions", "ins-mcq-create-mcq-questions"}, {"SubjectMcqCreateMCQQuestions_User", "SubjectMcqCreateMCQQuestions_JKS"}, "CreateMCQQuestionsPage", {query("testName"), path("subId"), path("cId"), queryOpt("editId"), pathOpt("dId"), memberFlag}, makeSet},
        {{"user-mcq-select-test-set", "ins-mcq-select-test-set"}, {"SubjectMcqSelectTestSet_User", "SubjectMcqSelectTestSet_JKS"}, "SelectTestSetPage", {query("testName"), path("subId"), path("cId"), queryOpt("editId"), pathOpt("dId"), memberFlag}, makeSet},
        {{"user-sub-grade-setting/:cId", "ins-sub-grade-setting"}, {"subjectGradeSettingName_User", "subjectGradeSettingName_JKS"}, "SubjectGradeSettingPage", {path("subId")}, S},
        {{"user-sub-exam/:cId", "ins-sub-exam"}, {"subjectExamName_User", "subjectExamName_JKS"}, "SubjectExamPage", {query("dId"), path("subId"), path("cId"), extraGiven("fromExam"), query("whichTab")}, S},
        {{"user-sub-exam-detail", "ins-sub-exam-detail"}, {"subjectExamDetailName_User", "subjectExamDetailName_JKS"}, "SubjectExamDetailPage", {path("subId"), queryOr("subMId"), queryOr("examName"), path("cId"), query("examId"), queryOr("paperId"), queryOr("paperEvaluation"), query("whichTab")}, {"subjectExamName_User", "subjectExamName_JKS"}},
        {{"user-sub-e-resources/:cId", "ins-sub-e-resources"}, {"subjectEResourcesName_User", "subjectEResourcesName"}, "SubjectEResourcesPage", {path("subId")}, S},
        {{"user-sub-exit-survey/:cId", "ins-sub-exit-survey"}, {"subjectExitSurveyName_User", "subjectExitSurveyName"}, "SubjectExitSurveyPage", {path("subId")}, S},
        {{"user-sub-data-export/:cId", "ins-sub-data-export"}, {"subjectDataExportName_User", "subjectDataExportName_JKS"}, "ExcelProccessDataExportPage", {as("unitId", path("subId")), fixed("kind", "Subject")}, S},
    };
    return tagged(routeOf(table, variant), "subject");
}

}  // namespace vantel
