// The staff office's calls of the member service and their neighbours against
// the stand-in REST service: each call's method, request target (path and
// query exactly as sent) and body as the service sees them, and what each
// canned answer gives.

#include "support/net/net_fixture.h"

#include "member/library/service_library.h"
#include "member/lms/service_lms.h"
#include "member/notification/service_notification.h"
#include "member/service/member_providers.h"
#include "member/service/office_providers.h"
#include "core/state/watch.h"
#include "member/service/service_member.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

QString describe(bool b) { return b ? u"true"_s : u"false"_s; }
QString describe(const Answered& a) { return describe(a.success) + u'|' + a.message; }
template <class T>
QString describe(const std::vector<T>& rows)
{
    QStringList ids;
    for (const T& row : rows)
        ids << json::stringOf(toJson(row), "_id");
    return ids.join(u',');
}
QString describe(const MasterDataExportDetail& d) { return d.id; }
QString describe(const Overview& o) { return QString::number(o.overview ? o.overview->totalLeaveTaken : -1); }

struct Services {
    std::shared_ptr<AbMember> member;
    std::shared_ptr<ServiceNotification> notification;
    std::shared_ptr<ServiceLms> lms;
    std::shared_ptr<ServiceLibrary> library;
};

using Call = std::function<QCoro::Task<QString>(Services)>;
template <class F>
Call call(F f)
{
    return [f](Services s) -> QCoro::Task<QString> { co_return describe(co_await f(s)); };
}

struct Case {
    const char* name;
    Call run;
    QByteArray method;  // empty: nothing may be sent
    QByteArray target;  // path and query exactly as sent
    QByteArray body;    // JSON body without "requestLogId"; empty: none
    int status;
    QByteArray answer;
    QString result;  // the description, or "fails: <part of the failure text>"
};

AcademicBatch batch(bool linked)
{
    const std::string_view text = linked
        ? R"({"_id":"b1","u_batch":{"_id":"u1","batchName":"2026-27","batchStatus":"UnLocked"}})"
        : R"({"_id":"b1"})";
    return fromJson<AcademicBatch>(json::parse(text));
}

UploadCommenExcel workbook()
{
    UploadCommenExcel w;
    w.excelCount = 1;
    w.excelSheetName = u"Sheet1"_s;
    return w;
}

LeaveRequest leave(bool halfDay, const QString& kind)
{
    LeaveRequest r;
    r.reason = u"fever"_s;
    r.dates = {u"05/01/2027"_s};
    r.leaveKind = kind;
    r.halfDay = halfDay;
    return r;
}

const QByteArray ok = R"({"message":"done"})";
const QByteArray exportRow = R"({"excel_arr":[{"_id":"e1","created_at":"2026-12-01T10:00:00Z"}]})";

QList<Case> cases()
{
    return {
        // Staff activities.
        {"activities page", call([](Services s) { return s.member->getStaffActivity(u"s 1"_s, u"NOTICE"_s, u"a&b"_s, 2); }),
         "GET", "/api/v1/site/all/activity/query?flow=NOTICE&search=a%26b&limit=20&page=2&sid=s%201", "", 200,
         R"({"all_act":[]})", u""_s},
        {"activity without a universal batch", call([](Services s) {
             return s.member->addStaffAcivity(u"d1"_s, u"s1"_s, u"Talk"_s, u"Seminar"_s, {}, batch(false), {});
         }),
         "", "", "", 200, ok, u"false"_s},
        {"activity added", call([](Services s) {
             return s.member->addStaffAcivity(u"d1"_s, u"s1"_s, u"Talk"_s, u"Seminar"_s, u"2026-12-01"_s, batch(true), {});
         }),
         "PATCH", "/api/v1/site/d1/add/activity/query",
         R"({"activity_name":"Talk","activity_type":"Seminar","activity_date":"2026-12-01","activity_department":"d1",
             "mou":null,"add_as":"","batch":{"_id":"b1","u_batch":{"_id":"u1","batchName":"2026-27","batchStatus":"UnLocked"}},
             "activity_batch":"b1","mid":"","staff_id":"s1"})",
         200, ok, u"true"_s},
        {"notice file replaced", call([](Services s) {
             return s.member->addEditActivityDetail(u"a1"_s, u"old.pdf"_s, u"Notice"_s, u"NOTICE"_s, u"new.pdf"_s);
         }),
         "PATCH", "/api/v1/site/acivity/one/a1/update/card/query",
         R"({"cardId":"old.pdf","new_attachment":"new.pdf","name":"Notice","attach":"new.pdf","flow":"NOTICE"})", 200, ok,
         u"true"_s},
        {"notice added", call([](Services s) {
             return s.member->addEditActivityDetail(u"a1"_s, {}, u"Notice"_s, u"NOTICE"_s, u"new.pdf"_s);
         }),
         "PATCH", "/api/v1/site/a1/add/documents/query", R"({"name":"Notice","attach":"new.pdf","flow":"NOTICE"})", 200,
         ok, u"true"_s},
        {"document removed with a body", call([](Services s) {
             return s.member->deleteActivityDetail(u"a1"_s, u"c1"_s, u"NOTICE"_s);
         }),
         "DELETE", "/api/v1/site/acivity/one/a1/remove/card/query", R"({"cardId":"c1","flow":"NOTICE"})", 200, ok,
         u"true"_s},
        {"classes after the bare page", call([](Services s) { return s.member->getInsAllClasses(u"i1"_s, u"fy"_s, 3); }),
         "GET", "/api/v1/ins/all/classes/i1/query?page&page=3&limit=20&search=fy", "", 200,
         R"({"all_classes":[{"_id":"c1"}]})", u"c1"_s},
        // Projects and library.
        {"project deleted with a body", call([](Services s) {
             return s.member->deleteStaffProject(u"s1"_s, u"d1"_s, u"p1"_s);
         }),
         "DELETE", "/api/v1/site/d1/delete/projects/query", R"({"pid":"p1","sid":"s1"})", 200, ok, u"true"_s},
        {"books held", call([](Services s) { return s.member->getStaffLibraryBorrow(u"s1"_s, {}, 1); }), "GET",
         "/api/v3/library/own/staff/s1/issued?page=1&limit=20", "", 200, R"({"borrow":[{"_id":"k1"}]})", u"k1"_s},
        {"student visits", call([](Services s) { return s.library->getInOutHistoryStudent(u"st1"_s, 2); }), "GET",
         "*", "", 200, R"({"history":[]})", u"*"_s},
        // Inward and outward letters.
        {"received pending", call([](Services s) { return s.member->getInwardOutwardRequest(u"s1"_s, {}, 1); }), "GET",
         "/api/v2/ward/reveive/pending/s1/query?page=1&limit=20", "", 200, R"({"outward":[{"_id":"w1","created_at":"2026-12-01T10:00:00Z"}]})", u"w1"_s},
        {"received approved", call([](Services s) { return s.member->getInwardOutwardApprove(u"s1"_s, {}, 1); }), "GET",
         "/api/v2/ward/reveive/approved/s1/query?page=1&limit=20", "", 200, R"({"outward":[]})", u""_s},
        {"outward letter, no files", call([](Services s) {
             return s.member->addMyOutward(u"r1"_s, u"notice"_s, u"Sub"_s, u"Body"_s, {}, {}, u"s1"_s,
                                           {WardApprover{u"s2"_s, u"Head"_s}});
         }),
         "POST", "/api/v2/ward/outward/add/r1/query",
         R"({"outward_type":"NOTICE","subject":"Sub","body":"Body","image":[],"attachment":[],"prepare_by":"s1",
             "approvals_for":[{"staff":"s2","designation":"Head"}]})",
         200, ok, u"true"_s},
        {"inward letter on the outward path", call([](Services s) {
             return s.member->addMyInward(u"r1"_s, u"letter"_s, u"Board"_s, u"12"_s, QDate(2026, 12, 5), {u"a.pdf"_s},
                                          u"s1"_s, {});
         }),
         "POST", "/api/v2/ward/outward/add/r1/query",
         R"({"outward_type":"LETTER","name":"Board","number":"12","date":"2026-12-05","attachment":["a.pdf"],
             "prepare_by":"s1","approvals_for":[],"isInward":"ADD_MANUAL"})",
         200, ok, u"true"_s},
        {"approve", call([](Services s) { return s.notification->approveWard(u"w1"_s, u"s1"_s); }), "PATCH",
         "/api/v2/ward/outward/w1/approve/staff/s1/query", "", 200, ok, u"true"_s},
        {"reject", call([](Services s) { return s.notification->rejectWard(u"w1"_s, u"s1"_s, u"typo"_s); }), "PATCH",
         "/api/v2/ward/outward/w1/reject/staff/s1/query", R"({"reason":"typo"})", 200, ok, u"true"_s},
        {"reject failed", call([](Services s) { return s.notification->rejectWard(u"w1"_s, u"s1"_s, u"typo"_s); }),
         "PATCH", "/api/v2/ward/outward/w1/reject/staff/s1/query", R"({"reason":"typo"})", 500, ok, u"false"_s},
        // Timetable.
        {"slot added, 12-hour clock", call([](Services s) {
             return s.member->addStaffTimeTable(u"Monday"_s, QTime(0, 15), QTime(13, 5), u"sub1"_s, {});
         }),
         "POST", "/api/v3/class/newtimetable/staff/subject/sub1",
         R"({"from":"12:15 Am","to":"01:05 Pm","day":"Monday","blockId":null})", 200, ok, u"true"_s},
        {"slot deleted with a body", call([](Services s) { return s.member->deleteStaffTimeTable(u"d1"_s, u"x1"_s); }),
         "DELETE", "/api/v3/class/newtimetable/one/day/d1/delete/query", R"({"innerId":"x1"})", 200, ok, u"true"_s},
        {"dated slots", call([](Services s) {
             return s.member->getScheduleStaff(ReqTimeTable{u"s1"_s, u"Monday"_s, u"04/01/2027"_s});
         }),
         "GET", "/api/v3/class/newtimetable/user/staff/s1/schedule?date=04%2F01%2F2027&status=Monday&flow=", "", 200,
         R"({"staffSchedlue":[]})", u""_s},
        {"replacement staff, times encoded in order", call([](Services s) {
             return s.member->getReplaceStaffList(u"i1"_s, u"Monday"_s, u"04/01/2027"_s, u"10:00 Am"_s, u"11:00 Am"_s);
         }),
         "GET",
         "/api/v3/lms/staff/institute/i1/list/query?date=04%2F01%2F2027&from=10%3A00%20Am&to=11%3A00%20Am&day=Monday&is_all=No",
         "", 200, R"({"st_list":[{"_id":"t1"}]})", u"t1"_s},
        {"replacement staff for the whole day", call([](Services s) {
             return s.member->getReplaceStaffList(u"i1"_s, u"Monday"_s, u"04/01/2027"_s, {}, u"x"_s);
         }),
         "GET", "/api/v3/lms/staff/institute/i1/list/query?date=04%2F01%2F2027&from=&to=x&day=Monday&is_all=Yes", "",
         200, R"({"st_list":[]})", u""_s},
        // Leaves and transfer.
        {"leave rows read without their staff", call([](Services s) { return s.member->getLeavesStaff(u"s1"_s, 1); }),
         "GET", "/api/v3/lms/staff/s1?page=1&limit=20", "", 200, R"({"all_leave":[{"_id":"l1","staff":"s1","createdAt":"2026-12-01T10:00:00Z"}]})",
         u"l1"_s},
        {"leave without pay, half day", call([](Services s) {
             return s.member->addLeavesStaff(u"s1"_s, leave(true, u"Leave Without Pay"_s));
         }),
         "POST", "/api/v3/lms/staff/s1", "*", 200, ok, u"true"_s},
        {"compensatory off", call([](Services s) {
             return s.member->addCoOffLeaveStaff(u"s1"_s, u"exam duty"_s, {u"31/12/2026"_s, u"01/01/2027"_s}, {});
         }),
         "POST", "/api/v3/lms/staff/s1/coff/query",
         R"({"reason":"exam duty","dates":["31/12/2026","01/01/2027"],"leave_type":"Compensation Off Leave","attach":null})",
         200, ok, u"true"_s},
        {"leave overview", call([](Services s) { return s.lms->getLeaveOverView(u"s1"_s, u"Yes"_s); }), "GET", "*", "",
         200, R"({"overview":{"total_leave_taken":3},"staff":{"_id":"s1"}})", u"3"_s},
        {"transfer message holding Error", call([](Services s) { return s.member->transferStaff(u"s1"_s, u"move"_s); }),
         "POST", "/api/v1/compleave/staff/s1/transfer", R"({"transferReason":"move"})", 200,
         R"({"message":"Error-free request recorded"})", u"true|Error-free request recorded"_s},
        {"transfer without a message", call([](Services s) { return s.member->transferStaff(u"s1"_s, u"move"_s); }),
         "POST", "/api/v1/compleave/staff/s1/transfer", R"({"transferReason":"move"})", 200, R"({})", u"false|Error"_s},
        {"transfer failed", call([](Services s) { return s.member->transferStaff(u"s1"_s, u"move"_s); }), "POST",
         "/api/v1/compleave/staff/s1/transfer", R"({"transferReason":"move"})", 500, ok, u"false|Error"_s},
        // Messages to students.
        {"message with a workbook", call([](Services s) {
             return s.member->sendAllMessageStudent(u"i1"_s, u"Normal"_s, {u"st1"_s}, u"s1"_s, u"Staff"_s, u"T"_s,
                                                    u"Hi"_s, {}, u"Only Parents"_s, workbook());
         }),
         "PATCH", "/api/v2/extra/send/filtered/message/query?id=i1",
         R"({"filtered_arr":["st1"],"flow":"Other","from":"s1","m_title":"T","message":"Hi","status":"Normal",
             "type":"Staff","sent_type":"Only_Parents","message_mutiple_document":[],
             "excel_file":[],"excel_count":1,"excel_sheet_name":"Sheet1"})",
         200, ok, u"true"_s},
        // Server-made exports.
        {"curriculum exports", call([](Services s) {
             return s.member->getExcelProcessData(u"i 1"_s, u"Carriculam"_s, u"fee"_s, 2);
         }),
         "GET", "/api/v3/carriculam/export/i%201/excel/query?search=fee&page=2&limit=20", "", 200, exportRow, u"e1"_s},
        {"unknown flow sends nothing", call([](Services s) {
             return s.member->getExcelProcessData(u"i1"_s, u"subject"_s, {}, 1);
         }),
         "", "", "", 200, exportRow, u"fails: subject"_s},
        {"export detail", call([](Services s) { return s.member->getOneExcelProcessData(u"p1"_s, u"LMS"_s); }), "GET",
         "/api/v3/lms/export/history/p1/detail/query", "", 200,
         R"({"history_detail":{"_id":"p1","created_at":"2026-12-01T10:00:00Z"}})", u"p1"_s},
        {"export detail of an unknown flow", call([](Services s) {
             return s.member->getOneExcelProcessData(u"p1"_s, u""_s);
         }),
         "", "", "", 200, R"({})", u"fails: flow"_s},
    };
}

bj::value withoutLogId(bj::value body)
{
    if (auto* o = body.if_object())
        o->erase("requestLogId");
    return body;
}

}  // namespace

class TestServiceMemberOffice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calls()
    {
        NetFixture f;
        const Services services{f.scope->read(serviceMemberProvider), f.scope->read(serviceNotificationProvider),
                                f.scope->read(serviceLmsProvider), f.scope->read(serviceLibraryProvider)};
        for (const Case& c : cases()) {
            const QString name = QString::fromLatin1(c.name);
            f.service.clearRoutes();
            f.service.clearRequests();
            Reply reply;
            reply.status = c.status;
            reply.body = c.answer;
            f.service.on(c.method.isEmpty() ? QByteArray("GET") : c.method, u"*"_s, reply);
            const Settled<QString> got = await(c.run(services));

            QString result;
            if (got.ok)
                result = *got.value;
            else if (got.failure)
                result = u"fails: "_s + got.failure->message.value_or(QString()) + u" "_s
                    + QString::fromUtf8(got.failure->what());
            else
                result = u"fails: "_s + got.other;
            if (c.result.startsWith(u"fails: "))
                QVERIFY2(!got.ok && result.contains(c.result.mid(7)), qPrintable(name + u": "_s + result));
            else if (c.result != u"*")
                QVERIFY2(result == c.result, qPrintable(name + u": "_s + result + u" != "_s + c.result));

            const QList<RecordedRequest> sent = f.service.requests();
            if (c.method.isEmpty()) {
                QVERIFY2(sent.isEmpty(), qPrintable(name + u": something was sent"_s));
                continue;
            }
            QVERIFY2(!sent.isEmpty(), qPrintable(name + u": nothing sent"_s));
            const RecordedRequest& r = sent.first();
            QVERIFY2(r.method == c.method, qPrintable(name + u": "_s + QString::fromLatin1(r.method)));
            if (c.target != "*")
                QVERIFY2(r.target == c.target, qPrintable(name + u": "_s + QString::fromLatin1(r.target)));
            if (c.body != "*") {
                const bj::value body = withoutLogId(r.body);
                const bool none = body.is_null() || (body.is_object() && body.as_object().empty());
                // Members in the order sent: the service reads some bodies by position.
                const bool same = c.body.isEmpty() ? none : json::serialize(body) == json::serialize(json::parse(c.body));
                QVERIFY2(same, qPrintable(name + u": body "_s + QString::fromStdString(json::serialize(r.body))));
            }
            if (c.method != "GET")
                QVERIFY2(sent.size() == 1, qPrintable(name + u": a change was sent more than once"_s));
        }
    }

    // A list that needs a flow fails its first page without one and sends
    // nothing; the sent messages ask for the administrator's flow by default.
    void listKeys()
    {
        NetFixture f;
        f.service.on("GET", u"*"_s, Reply::json(200, json::parse(std::string_view(R"({"all_message":[],"all_act":[]})"))));
        QObject page;
        state::Watch<MasterPaginationPtr<StaffAllAct>> activities;
        activities.watch(*f.scope, getStaffActivityProvider(MasterRequired{u"s1"_s, {}, {}, {}}), &page);
        QVERIFY(waitForList(*activities));
        QVERIFY((*activities)->state().errorMessage().contains(u"flow"_s));
        QVERIFY(f.service.requests().isEmpty());

        state::Watch<MasterPaginationPtr<AllMessage>> messages;
        messages.watch(*f.scope, getStudentMessageByStaffProvider(MasterRequired{u"i1"_s, {}, {}, {}}), &page);
        QVERIFY(waitForList(*messages));
        QCOMPARE(f.service.requests().size(), 1);
        QCOMPARE(f.service.requests().first().rawQuery, QByteArray("flow=INSTITUTE_ADMIN&page=1&limit=20"));
    }

    // The leave body: no replacements and no attachment still send their
    // members; a half day and the unpaid kind have their own words; the
    // workbook members of a message come after every other member.
    void leaveBodyAndMemberOrder()
    {
        const bj::object half = leaveRequestBody(leave(true, u"Leave Without Pay"_s));
        QCOMPARE(json::serialize(half.at("are")), std::string("[]"));
        QVERIFY(half.at("attach").is_null());
        QCOMPARE(json::toQString(half.at("other_type").as_string()), u"Half Leave"_s);
        QVERIFY(json::serialize(bj::value(half)).find("lwp_leave") != std::string::npos);
        const bj::object whole = leaveRequestBody(leave(false, u"casual"_s));
        QCOMPARE(json::toQString(whole.at("other_type").as_string()), QString());
    }
};

QTEST_GUILESS_MAIN(TestServiceMemberOffice)
#include "tst_service_member_office.moc"
