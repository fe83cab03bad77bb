// The examination manager: exams, university seats, report cards, grade
// settings, supervision, site information, clearance, moderators, exports
// and paper setting.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef ExamManagerRoutes::route(const QString& mode)
{
    const Cell top{"/user-exam-manager/:id", "/ins-exam-manager"};
    const std::vector<RouteRow> table{
        {top, "", {"ExamManagerPage", "ExamManagerUnit"}, {only(member, path("id"))}},
        {{"/em-exam", "/em-exam/:id"}, "examManagerExamName", "ExamPage", {path("id"), query("exId"), query("whichTab")}, top},
        {"/em-exam-depart", "examManagerExamDepartName", "ExamManagerDepart", {path("id"), query("exId"), query("cardId"), query("whichTab")}, "examManagerExamName"},
        {"/em-exam-class", "examManagerExamClassName", "ExamManagerClassPage", {path("id"), query("exId"), query("dId"), query("cardId"), query("whichTab")}, "examManagerExamDepartName"},
        {"/em-exam-subject", "examManagerExamSubjectName", "ExamManagerSubject", {path("id"), query("dId"), query("cId"), query("cardId"), query("whichTab"), checkQuery("exId")}, "examManagerExamClassName"},
        {{"/em-seat-depart", "/em-seat-depart/:id"}, "examManagerUniSeatDepartName", "ExamManagerUniSeatDepart", {path("id")}, top},
        {"/seat-class", "examManagerUniSeatClassName", "ExamManagerUniSeatClass", {path("id"), query("dId")}, "examManagerUniSeatDepartName"},
        {"/seat-subject", "examManagerUniSeatSubjectName", "ExamManagerUniSeatSubject", {path("id"), query("dId"), query("cId")}, "examManagerUniSeatClassName"},
        {"/seat-subject-marks", "examManagerUniSeatMarksName", "AssesmentDetailPage", {query("cId"), query("subId"), query("tabName")}, "examManagerUniSeatSubjectName"},
        {{"/em-exam-reportcard", "/em-exam-reportcard/:id"}, "examManagerReportCardDepartName", "ExamManagerReportCardDepart", {path("id"), query("exId")}, top},
        {"/em-exam-reportcard-class", "examManagerReportCardClassName", "ExamManagerReportCardClass", {path("id"), query("dId"), query("exId"), query("report_card_type")}, "examManagerReportCardDepartName"},
        {"/em-exam-reportcard-student", "examManagerReportCardStudentName", "ExamManagerReportCardStudent", {path("id"), query("dId"), query("cId"), query("cName"), query("exId"), query("report_card_type")}, "examManagerReportCardClassName"},
        {{"/em-exam-setting", "/em-exam-setting/:id"}, "examManagerSettingDepartName", "ExamManagerSettingDepart", {path("id")}, top},
        {"/em-exam-setting-class", "examManagerSettingClassName", "ExamManagerSettingClass", {query("dId"), checkPath("id")}, "examManagerSettingDepartName"},
        {{"/em-exam-supervision", "/em-exam-supervision/:id"}, "examManagerSupervisionName", "ExamManagerSupervision", {path("id"), query("exId")}, top},
        {"/em-exam-supervision-detail", "examManagerSupervisionDetailName", "ExamManagerSupervisionDetail", {query("superId"), checkPath("id"), checkQuery("exId")}, "examManagerSupervisionName"},
        {{"/em-exam-examination-site-info", "/em-exam-examination-site-info/:id"}, "examManagerExaminationSiteInfoName", "ExaminationSiteInfoPage", {path("id"), query("insId")}, top},
        {{"/em-exam-clearance", "/em-exam-clearance/:id"}, "examManagerClearanceName", "InsClearencePage", {fixed("kind", "examination_clearance")}, top},
        {{"/exam-module-moderator", "/exam-module-moderator/:id"}, "examManagerModeratorName", "ExamModuleModetorPage", {query("exId")}, top},
        {{"/exam-module-data-export", "/exam-module-data-export/:id"}, "examManagerDataExportName", "ExamModueleDataExportPage", {query("exId"), checkPath("id")}, top},
        {{"/exam-paper-setting", "/exam-paper-setting/:id"}, "examPaperSettingName", "ExamPaperSettingPage", {path("id"), query("exId")}, top},
        {"/exam-paper-setting-depart", "examPaperSettingDepartName", "ExamPaperSettingManagerDepart", {path("id"), query("exId"), query("cardId")}, "examPaperSettingName"},
        {"/exam-paper-setting-sub-master", "examPaperSettingSubMasterName", "ExamPaperSettingSubjectMasterPage", {path("id"), query("exId"), query("cardId"), query("dId")}, "examPaperSettingDepartName"},
        {"/exam-paper-setting-paper-sub", "examPaperSettingPaperSubName", "ExamPaperSettingPaperSubListPage", {path("id"), query("exId"), query("cardId"), query("dId"), query("subMId")}, "examPaperSettingSubMasterName"},
        {"/exam-paper-setting-co-paper-set", "examPaperSettingCOPaperSetName", "ExamPaperSettingPaperCOPaperSetListPage", {path("id"), query("exId"), query("cardId"), query("dId"), query("subMId"), query("paperId"), query("subId")}, "examPaperSettingPaperSubName"},
        {"/exam-paper-setting-co-detail", "examPaperSettingCODetailName", "ExamPaperSettingCoDetailPage", {query("cardId"), query("paperId"), query("subId"), query("coId"), query("coName"), checkPath("id"), checkQuery("exId"), checkQuery("dId"), checkQuery("subMId")}, "examPaperSettingCOPaperSetName"},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "exam-manager");
}

}  // namespace vantel
