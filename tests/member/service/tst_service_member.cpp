// The member service against the stand-in REST service: each call's method,
// path (ids percent-encoded), query and body as the service sees them, and
// what each canned answer gives: the records, true or false, or a failure.

#include "support/net/call_cases.h"
#include "support/net/net_fixture.h"

#include "core/net/error_text.h"
#include "member/service/member_providers.h"
#include "member/service/service_member.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

QString describe(bool b) { return b ? u"true"_s : u"false"_s; }
template <class T>
QString describe(const std::vector<T>& rows)
{
    QStringList ids;
    for (const T& row : rows)
        ids << json::stringOf(toJson(row), "_id");
    return ids.join(u',');
}
QString describe(const StaffDesination& d) { return d.sid; }
QString describe(const StudentMasterDesignation& d) { return d.student.studentId; }
QString describe(const StudentStats& s) { return QString::fromStdString(json::serialize(toJson(s))); }
QString describe(const std::optional<NewCharges>& c) { return c ? c->id : u"none"_s; }
QString describe(const BankAccess& a) { return describe(a.allowed) + u'|' + a.message; }

using Call = std::function<QCoro::Task<QString>(std::shared_ptr<AbMember>)>;

template <class F>
Call call(F f)
{
    return [f](std::shared_ptr<AbMember> s) -> QCoro::Task<QString> { co_return describe(co_await f(*s)); };
}

struct Case {
    const char* name;
    Call run;
    QByteArray method;
    QString target;    // as sent, without the query
    QByteArray query;  // as sent
    QByteArray body;   // the JSON body without "requestLogId"; empty: none; "*": not checked
    int status;
    QByteArray answer;
    QString result;  // the description, or "fails: <part of the failure text>"
};

CollectInstallment collection(const QString& mode)
{
    CollectInstallment c;
    c.cardId = u"ac1"_s;
    c.rid = u"f1"_s;
    c.raid = u"r1"_s;
    c.amount = 300;
    c.feePaymentMode = mode;
    c.mode = mode == u"By Cash" ? u"Offline"_s : u"Online"_s;
    return c;
}

Call collect(QString kind, QString mode = u"By Cash"_s)
{
    return call([kind, mode](AbMember& s) {
        return s.collectInsatllment(u"st1"_s, u"ad1"_s, u"ap1"_s, collection(mode), kind);
    });
}

const QByteArray card = R"({"_id":"f1","created_at":"2024-01-01T00:00:00Z"})";

QList<Case> cases()
{
    const QByteArray ok = R"({"message":"done"})";
    return {
        // Shared lookups.
        {"universal batches", call([](AbMember& s) { return s.getAllInsUniBatch(u"i1"_s); }), "GET",
         u"/api/v2/ins/i1/all/universal/batch/query"_s, "page=1&limit=1000", "", 200,
         R"({"all_batch":[{"_id":"b1"},{"_id":"b2"}]})", u"b1,b2"_s},
        {"universal batches without all_batch", call([](AbMember& s) { return s.getAllInsUniBatch(u"i1"_s); }), "GET",
         u"/api/v2/ins/i1/all/universal/batch/query"_s, "page=1&limit=1000", "", 200, R"({})", u"fails: all_batch"_s},
        {"universal batches failed", call([](AbMember& s) { return s.getAllInsUniBatch(u"i1"_s); }), "GET",
         u"/api/v2/ins/i1/all/universal/batch/query"_s, "page=1&limit=1000", "", 500, R"({})", u"fails: 500"_s},
        {"class rooms, id encoded", call([](AbMember& s) { return s.getClassRoom(u"b/1?x"_s, 2, u"ab"_s); }), "GET",
         u"/api/v3/department/cls/b%2F1%3Fx/list"_s, "page=2&limit=20&search=ab", "", 200,
         R"({"cls_list":[{"_id":"c1"}]})", u"c1"_s},
        {"academic departments page", call([](AbMember& s) { return s.getAllAcademicDepart(u"i1"_s, std::nullopt, 1); }),
         "GET", u"/api/v2/academic/department/i1/department"_s, "page=1&limit=20", "", 200, R"({"all_depart":[]})",
         u""_s},
        {"academic departments", call([](AbMember& s) { return s.getAcademicDepart(u"i1"_s); }), "GET",
         u"/api/v2/academic/department/i1/department"_s, "page=1&limit=10000", "", 200,
         R"({"all_depart":[{"_id":"d1"}]})", u"d1"_s},
        {"academic standards", call([](AbMember& s) { return s.getAcademicStandardMaster(u"d1"_s); }), "GET",
         u"/api/v2/academic/department/d1/all/classes/query"_s, "page=1&limit=10000", "", 200,
         R"({"all_classes":[{"_id":"m1","department":{"_id":"d1"}}]})", u"m1"_s},
        {"academic batches", call([](AbMember& s) { return s.getAcademicBatch(u"d1"_s); }), "GET",
         u"/api/v2/academic/department/d1/all/universal/batch/query"_s, "page=1&limit=10000", "", 200,
         R"({"all_batch":[{"_id":"b1"}]})", u"b1"_s},
        {"standards by batch", call([](AbMember& s) { return s.getStandardMasterByDBatch(u"e1"_s, u"b1"_s, 3, std::nullopt); }),
         "GET", u"/api/v2/exam/e1/classmaster/b1"_s, "page=3&limit=20", "", 200,
         R"({"classMaster":[{"_id":"s1","classDivision":[{"_id":"x"}]}]})", u"s1"_s},
        {"institute departments", call([](AbMember& s) { return s.getInsDepartment(u"i1"_s); }), "GET",
         u"/api/v3/department/i1/list"_s, "which_type=Normal&page=1&limit=20000", "", 200,
         R"({"department_list":[{"_id":"d1"},{"_id":"d2"}]})", u"d1,d2"_s},
        {"class masters", call([](AbMember& s) { return s.getAllClassMasterByDIdIns(u"d1"_s, u"No"_s); }), "GET",
         u"/api/v3/department/cls/master/d1/list"_s, "page=1&is_archieved=No&limit=20000", "", 200,
         R"({"class_master":[{"_id":"m1"}]})", u"m1"_s},
        {"filtered students, no choices",
         call([](AbMember& s) { return s.getApplyFilterStudent(u"i1"_s, {}, {}, {}, {}, {}, {}); }), "PATCH",
         u"/api/v2/feed/filter/i1/all/student/message/filter/query"_s, "",
         R"({"all_depart":"","depart":"","batch_status":"ALL_BATCH","batch":"","master":[],"category":""})", 200,
         R"({"all_student":[{"_id":"st1"}]})", u"st1"_s},
        {"filtered students, particular choices", call([](AbMember& s) {
             return s.getApplyFilterStudent(u"i1"_s, u"Particular Department"_s, u"d1"_s, u"Particular Academic Year"_s,
                                            u"b1"_s, {u"m1"_s, u"m2"_s}, u"OBC"_s);
         }),
         "PATCH", u"/api/v2/feed/filter/i1/all/student/message/filter/query"_s, "",
         R"({"all_depart":"PARTICULAR","depart":"d1","batch_status":"PARTICULAR_BATCH","batch":"b1","master":["m1","m2"],"category":"OBC"})",
         200, R"({"all_student":[]})", u""_s},
        {"filtered students, all choices", call([](AbMember& s) {
             return s.getApplyFilterStudent(u"i1"_s, u"All Department"_s, {}, u"All Academic Year"_s, {}, {}, {});
         }),
         "PATCH", u"/api/v2/feed/filter/i1/all/student/message/filter/query"_s, "",
         R"({"all_depart":"ALL","depart":"","batch_status":"ALL_BATCH","batch":"","master":[],"category":""})", 200,
         R"({"all_student":[]})", u""_s},
        {"filtered students, unknown batch choice", call([](AbMember& s) {
             return s.getApplyFilterStudent(u"i1"_s, u"Some"_s, {}, u"Some"_s, {}, {}, {});
         }),
         "PATCH", u"/api/v2/feed/filter/i1/all/student/message/filter/query"_s, "",
         R"({"all_depart":"","depart":"","batch_status":"","batch":"","master":[],"category":""})", 200,
         R"({"all_student":[]})", u""_s},
        {"filtered students failed", call([](AbMember& s) { return s.getApplyFilterStudent(u"i1"_s, {}, {}, {}, {}, {}, {}); }),
         "PATCH", u"/api/v2/feed/filter/i1/all/student/message/filter/query"_s, "", "*", 400, R"({})",
         u"fails: 400"_s},
        {"academic students", call([](AbMember& s) { return s.getApplyFilterAcademicStudent(u"d1"_s, u"m1"_s); }),
         "PATCH", u"/api/v2/academic/department/m1/all/students/dynamic/query"_s, "page=1&limit=10000&did=d1", "", 200,
         R"({"all_students":[{"_id":"st1"}]})", u"st1"_s},
        {"applications", call([](AbMember& s) { return s.getApplicationDBtachClass(u"i1"_s, u"d1"_s, u"m1"_s, u"b1"_s); }),
         "GET", u"/api/v3/admission/filter/by/i1/three/function/query"_s, "departId=d1&masterId=m1&batchId=b1", "", 200,
         R"({"all_apps":[{"_id":"a1","applicationName":"A"}]})", u"a1"_s},
        {"link batch", call([](AbMember& s) { return s.linkBatchToUniBatch(false, u"u1"_s, u"b1"_s); }), "PATCH",
         u"/api/v3/department/u1/link/universal/batch/query"_s, "", R"({"link_batch":"b1"})", 200, ok, u"true"_s},
        {"unlink batch", call([](AbMember& s) { return s.linkBatchToUniBatch(true, u"u1"_s, u"b1"_s); }), "PATCH",
         u"/api/v3/department/u1/de/link/universal/batch/query"_s, "", R"({"link_batch":"b1"})", 200, ok, u"true"_s},
        {"link batch failed", call([](AbMember& s) { return s.linkBatchToUniBatch(false, u"u1"_s, u"b1"_s); }), "PATCH",
         u"/api/v3/department/u1/link/universal/batch/query"_s, "", "*", 500, ok, u"false"_s},
        {"follow", call([](AbMember& s) { return s.followStaffUser(u"u1"_s); }), "PATCH",
         u"/api/v2/user/one/click/follow/u1"_s, "", "", 200, ok, u"true"_s},

        // Designations.
        {"staff designation", call([](AbMember& s) { return s.getStaffDesination(u"s1"_s); }), "GET",
         u"/api/v1/user/staffdesignationdata/s1"_s, "", "", 200, R"({"staff":{"_id":"s1"}})", u"s1"_s},
        {"staff designation without staff", call([](AbMember& s) { return s.getStaffDesination(u"s1"_s); }), "GET",
         u"/api/v1/user/staffdesignationdata/s1"_s, "", "", 200, R"({"other":{}})", u"fails: \"staff\" is missing"_s},
        {"staff designation with null staff", call([](AbMember& s) { return s.getStaffDesination(u"s1"_s); }), "GET",
         u"/api/v1/user/staffdesignationdata/s1"_s, "", "", 200, R"({"staff":null})", u"fails: \"staff\""_s},
        {"staff designation staff not an object", call([](AbMember& s) { return s.getStaffDesination(u"s1"_s); }),
         "GET", u"/api/v1/user/staffdesignationdata/s1"_s, "", "", 200, R"({"staff":[]})", u"fails: StaffDesination"_s},
        {"student designation", call([](AbMember& s) { return s.getStudentDesignation(u"st1"_s); }), "GET",
         u"/api/v2/user/studentdesignationdata/st1"_s, "isApk=true", "", 200,
         R"({"student":{"_id":"st1"},"average_points":4})", u"st1"_s},
        {"student designation without student", call([](AbMember& s) { return s.getStudentDesignation(u"st1"_s); }),
         "GET", u"/api/v2/user/studentdesignationdata/st1"_s, "isApk=true", "", 200, R"({"average_points":4})",
         u"fails: student"_s},
        {"student designation not an object", call([](AbMember& s) { return s.getStudentDesignation(u"st1"_s); }),
         "GET", u"/api/v2/user/studentdesignationdata/st1"_s, "isApk=true", "", 200, R"([])", u"fails: StudentMasterDesignation"_s},

        // Fee cards: reads.
        {"fee cards", call([](AbMember& s) { return s.getStudentAdmissionFees(u"st1"_s); }), "GET",
         u"/api/v3/admission/st1/fees"_s, "page=1&limit=2000", "", 200, "{\"array\":[" + card + "]}", u"f1"_s},
        {"fee cards without array", call([](AbMember& s) { return s.getStudentAdmissionFees(u"st1"_s); }), "GET",
         u"/api/v3/admission/st1/fees"_s, "page=1&limit=2000", "", 200, R"({})", u""_s},
        {"fee cards array null", call([](AbMember& s) { return s.getStudentAdmissionFees(u"st1"_s); }), "GET",
         u"/api/v3/admission/st1/fees"_s, "page=1&limit=2000", "", 200, R"({"array":null})", u""_s},
        {"fee cards with a bad card", call([](AbMember& s) { return s.getStudentAdmissionFees(u"st1"_s); }), "GET",
         u"/api/v3/admission/st1/fees"_s, "page=1&limit=2000", "", 200, "{\"array\":[" + card + R"(,{"_id":"f2"}]})",
         u"fails: created_at"_s},
        {"payment charges", call([](AbMember& s) { return s.getInsPaymentCharges(u"i1"_s); }), "GET",
         u"/api/v3/admission/one/institute/charges/i1/query"_s, "", "", 200,
         R"({"new_charges":{"_id":"n1","platform_charges":{},"transaction_charges":{}}})", u"n1"_s},
        {"payment charges absent", call([](AbMember& s) { return s.getInsPaymentCharges(u"i1"_s); }), "GET",
         u"/api/v3/admission/one/institute/charges/i1/query"_s, "", "", 200, R"({"new_charges":null})", u"none"_s},
        {"fee counts", call([](AbMember& s) { return s.getStudentFeesCount(u"st1"_s, u"i1"_s); }), "GET",
         u"/api/v2/fees/student/st1"_s, "insId=i1", "", 200,
         R"({"student":{"_id":"st1","admissionRemainFeeCount":2,"admission_amount_stats":{"total_fees":100}}})",
         uR"({"_id":"st1","studentRemainingFeeCount":0,"studentPaidFeeCount":0,"admissionRemainFeeCount":2,"admissionPaidFeeCount":0,"hostelRemainFeeCount":0,"hostelPaidFeeCount":0,"applicable_fees_pending":0,"admission_amount_stats":{"total_fees":100,"total_paid_fees":0,"total_os_fees":0,"total_app_fees":0,"total_app_paid_fees":0,"total_app_os_fees":0,"total_gov_fees":0,"total_gov_paid_fees":0,"total_gov_os_fees":0}})"_s},
        {"fee counts without student", call([](AbMember& s) { return s.getStudentFeesCount(u"st1"_s, u"i1"_s); }), "GET",
         u"/api/v2/fees/student/st1"_s, "insId=i1", "", 200, R"({})", u"fails: \"student\" is missing"_s},
        {"other fee counts null", call([](AbMember& s) { return s.getStudentOtherFeesCount(u"st1"_s); }), "GET",
         u"/api/v2/fees/student/st1/miscellenous/queue"_s, "", "", 200, R"({"student":null})",
         describe(StudentStats())},
        {"other fee counts totals only", call([](AbMember& s) { return s.getStudentOtherFeesCount(u"st1"_s); }), "GET",
         u"/api/v2/fees/student/st1/miscellenous/queue"_s, "", "", 200,
         R"({"student":{"_id":"x","admissionRemainFeeCount":9,"total_fees":500}})",
         describe(StudentStats::ofTotals(AdmissionAmountStats{.totalFees = 500}))},
        {"approved students with a field", call([](AbMember& s) { return s.getInsAllStudent(u"i1"_s, u"ab"_s, 1, u"GR No"_s); }),
         "GET", u"/api/v3/student/i1/approve-student/list"_s, "selected_field=studentGRNO&page=1&limit=20&search=ab", "",
         200, R"({"studentIns":[{"_id":"st1"}]})", u"st1"_s},
        {"approved students without a field", call([](AbMember& s) { return s.getInsAllStudent(u"i1"_s, std::nullopt, 2); }),
         "GET", u"/api/v3/student/i1/approve-student/list"_s, "page=2&limit=20", "", 200, R"({"studentIns":[]})", u""_s},
        {"approved students with an unknown field",
         call([](AbMember& s) { return s.getInsAllStudent(u"i1"_s, std::nullopt, 1, u"Mother"_s); }), "GET",
         u"/api/v3/student/i1/approve-student/list"_s, "selected_field=&page=1&limit=20", "", 200,
         R"({"studentIns":[]})", u""_s},
        {"approved students not a list", call([](AbMember& s) { return s.getInsAllStudent(u"i1"_s, std::nullopt, 1); }),
         "GET", u"/api/v3/student/i1/approve-student/list"_s, "page=1&limit=20", "", 200, R"({"studentIns":{}})",
         u"fails: StudentIn list has the wrong type"_s},

        // Fee cards: changes.
        {"installment payment access", call([](AbMember& s) { return s.allowInstammentPayement(u"i1"_s, u"st1"_s, u"Granted"_s); }),
         "PATCH", u"/api/v2/extra/access/fees/editable/query"_s, "flow=Admission_Admin",
         R"({"id":"i1","sid":"st1","online_amount_edit_access":"Granted"})", 200, ok, u"true"_s},
        {"collect, government", collect(u"Goverment"_s), "POST",
         u"/api/v3/admission/ad1/paid/remaining/govt/fee/st1/student/ap1"_s, "receipt_status=", "*", 200, ok, u"true"_s},
        {"collect, scholarship", collect(u"Schollership"_s), "POST",
         u"/api/v3/admission/paid/government/grant/fee/st1/student/ap1"_s, "receipt_status=", "*", 200, ok, u"true"_s},
        {"collect, admission", collect(u"Admission"_s), "POST",
         u"/api/v3/admission/st1/student/ap1/pay/offline/confirm"_s, "receipt_status=", "*", 200, ok, u"true"_s},
        {"collect, hostel admission", collect(u"HostelAdmission"_s), "POST",
         u"/api/v3/hostel/st1/student/ap1/pay/offline/confirm"_s, "receipt_status=", "*", 200, ok, u"true"_s},
        {"collect, hostel", collect(u"Hostel"_s), "POST", u"/api/v3/hostel/ad1/paid/remaining/fee/st1/student/ap1"_s,
         "receipt_status=", "*", 200, ok, u"true"_s},
        {"collect, normal, exempted", collect(u"Normal"_s, u"Exempted/Unrecovered"_s), "POST",
         u"/api/v3/admission/ad1/paid/remaining/fee/st1/student/ap1"_s, "receipt_status=Exempted%2FUnrecovered",
         R"({"card_id":"ac1","rid":"f1","type":"","raid":"r1","amount":300,"mode":"Online","fee_payment_mode":"Exempted/Unrecovered","fee_payment_amount":0,"transaction_date":"","fee_bank_name":"","fee_bank_holder":"","fee_utr_reference":"","pay_remain":false,"fee_arr":[],"exempt_arr":[],"exe_reason":"","narration":"","staffId":"","fee_payment_mode_type":""})",
         200, ok, u"true"_s},
        {"collect failed", collect(u"Other"_s), "POST", u"/api/v3/admission/ad1/paid/remaining/fee/st1/student/ap1"_s,
         "receipt_status=", "*", 400, ok, u"false"_s},
        {"drop card", call([](AbMember& s) { return s.dropAdmissionCard(u"f1"_s, u"st1"_s); }), "PATCH",
         u"/api/v3/admission/f1/drop/fees/st1/query"_s, "", "", 200, ok, u"true"_s},
        {"drop card failed", call([](AbMember& s) { return s.dropAdmissionCard(u"f1"_s, u"st1"_s); }), "PATCH",
         u"/api/v3/admission/f1/drop/fees/st1/query"_s, "", "", 404, ok, u"false"_s},
        {"scholarship number", call([](AbMember& s) { return s.addSchollerShip(u"f1"_s, u"SN1"_s); }), "PATCH",
         u"/api/v3/admission/f1/add/scholar/number/query"_s, "", R"({"scholar_ship_number":"SN1"})", 200, ok,
         u"true"_s},
        {"transfer to applicable", call([](AbMember& s) { return s.transferGovCard(true, u"f1"_s, u"r1"_s, 250); }),
         "PATCH", u"/api/v3/admission/f1/shift/government/to/applicable/query"_s, "", R"({"raid":"r1","price":250})",
         200, ok, u"true"_s},
        {"transfer to government", call([](AbMember& s) { return s.transferGovCard(false, u"f1"_s, u"r1"_s, 250); }),
         "PATCH", u"/api/v3/admission/f1/shift/applicable/to/government/query"_s, "", R"({"raid":"r1","amount":250})",
         200, ok, u"true"_s},
        {"add card", call([](AbMember& s) { return s.addAdmissionCard(u"st1"_s, u"s1"_s, u"a1"_s); }), "POST",
         u"/api/v3/admission/st1/add/fees/card/query"_s, "", R"({"appId":"a1","struct":"s1"})", 200, ok, u"true"_s},
        {"card remark", call([](AbMember& s) { return s.admissionFeesCardRemark(u"f1"_s, u"late"_s); }), "PATCH",
         u"/api/v3/admission/f1/remark/query"_s, "", R"({"remark":"late"})", 200, ok, u"true"_s},

        // Checks with a result of their own.
        {"scholarship number free", call([](AbMember& s) { return s.schollershipValidation(u"SN1"_s); }), "PATCH",
         u"/api/v3/finance/valid/scholar/query"_s, "num=SN1", "", 200, R"({"count":0})", u"true"_s},
        {"scholarship number taken", call([](AbMember& s) { return s.schollershipValidation(u"SN1"_s); }), "PATCH",
         u"/api/v3/finance/valid/scholar/query"_s, "num=SN1", "", 200, R"({"count":1})", u"false"_s},
        {"scholarship number without count", call([](AbMember& s) { return s.schollershipValidation(u"SN1"_s); }),
         "PATCH", u"/api/v3/finance/valid/scholar/query"_s, "num=SN1", "", 200, R"({})", u"false"_s},
        {"scholarship number check failed", call([](AbMember& s) { return s.schollershipValidation(u"SN1"_s); }),
         "PATCH", u"/api/v3/finance/valid/scholar/query"_s, "num=SN1", "", 500, R"({"count":0})", u"false"_s},
        {"bank allowed", call([](AbMember& s) { return s.checkBankAccess(u"f1"_s, u"m1"_s, u"BY_HOSTEL"_s, {}); }),
         "PATCH", u"/api/v3/finance/f1/valid/bank/query/m1"_s, "flow=BY_HOSTEL&sid=", "", 200,
         R"({"denied":false,"message":"ok"})", u"true|ok"_s},
        {"bank restricted", call([](AbMember& s) { return s.checkBankAccess(u"f1"_s, u"m1"_s, u"BY_DEPARTMENT"_s, u"st1"_s); }),
         "PATCH", u"/api/v3/finance/f1/valid/bank/query/m1"_s, "flow=BY_DEPARTMENT&sid=st1", "", 200,
         R"({"restrict":true,"message":"No Bank"})", u"false|No Bank"_s},
        {"bank denied decides", call([](AbMember& s) { return s.checkBankAccess(u"f1"_s, u"m1"_s, u"BY_HOSTEL"_s, {}); }),
         "PATCH", u"/api/v3/finance/f1/valid/bank/query/m1"_s, "flow=BY_HOSTEL&sid=", "", 200,
         R"({"denied":false,"restrict":true,"message":"m"})", u"true|m"_s},
        {"bank without a verdict", call([](AbMember& s) { return s.checkBankAccess(u"f1"_s, u"m1"_s, u"BY_HOSTEL"_s, {}); }),
         "PATCH", u"/api/v3/finance/f1/valid/bank/query/m1"_s, "flow=BY_HOSTEL&sid=", "", 200, R"({"message":"m"})",
         u"false|bank access: member \"restrict\" is not a boolean"_s},
        {"bank check failed", call([](AbMember& s) { return s.checkBankAccess(u"f1"_s, u"m1"_s, u"BY_HOSTEL"_s, {}); }),
         "PATCH", u"/api/v3/finance/f1/valid/bank/query/m1"_s, "flow=BY_HOSTEL&sid=", "", 500,
         R"({"denied":false,"message":"m"})", u"false|[500]*"_s},
    };
}

}  // namespace

class TestServiceMember : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calls()
    {
        NetFixture f;
        const auto service = f.scope->read(serviceMemberProvider);
        runCallCases(f, cases(), service, [](const Case& c) {
            return CallCheck{c.method, c.target, c.query, c.body, c.status, c.answer, c.result};
        });
    }
};

QTEST_GUILESS_MAIN(TestServiceMember)
#include "tst_service_member.moc"
