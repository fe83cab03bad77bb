// The staff office's calls of the member service: activities, projects and
// library history, inward and outward letters, the timetable, leaves and
// transfer, messages to students, and the server-made exports.

#include "member/service/service_member.h"

#include "core/format/date_time_format.h"
#include "core/net/page_size.h"
#include "member/service/member_reads.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

namespace {

using member_reads::orEmpty;
using member_reads::textArray;

bj::value text(const QString& s) { return json::fromQString(orEmpty(s)); }

// "search" when there is one (typed text: the client encodes it), then the
// rest of a page query in the order given.
void appendSearch(Query& query, const std::optional<QString>& search)
{
    if (search && !search->isEmpty())
        query.append({u"search"_s, *search});
}

Query flowSearchLimitPage(const QString& flow, const std::optional<QString>& search, int page)
{
    Query query{{u"flow"_s, orEmpty(flow)}};
    appendSearch(query, search);
    query.append({u"limit"_s, QString::number(masterPageSize)});
    query.append({u"page"_s, QString::number(page)});
    return query;
}

// A request that never reaches the service: a read that cannot be formed
// fails like any other read.
class UnformedRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// ---- staff activities ----

QCoro::Task<SActivityDetail> ServiceMember::getAcivitiyDetail(QString activityId)
{
    return member_reads::readRequired<SActivityDetail>(
        m_c.v1, HttpRequest("GET", u"site/"_s + seg(activityId) + u"/one/activity/query"_s), "act");
}

QCoro::Task<bool> ServiceMember::addEditActivityDetail(QString activityId, std::optional<QString> cardId, QString name,
                                                       QString flow, QString fileKey)
{
    bj::object body;
    QString path;
    if (cardId) {
        path = u"site/acivity/one/"_s + seg(activityId) + u"/update/card/query"_s;
        body["cardId"] = text(*cardId);
        body["new_attachment"] = text(fileKey);
    } else {
        path = u"site/"_s + seg(activityId) + u"/add/documents/query"_s;
    }
    body["name"] = text(name);
    body["attach"] = text(fileKey);
    body["flow"] = text(flow);
    return change(m_c.v1, "PATCH", std::move(path), bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::deleteActivityDetail(QString activityId, QString cardId, QString flow)
{
    return change(m_c.v1, "DELETE", u"site/acivity/one/"_s + seg(activityId) + u"/remove/card/query"_s,
                  bj::value(bj::object{{"cardId", text(cardId)}, {"flow", text(flow)}}));
}

QCoro::Task<std::vector<StaffAllAct>> ServiceMember::getStaffActivity(QString staffId, QString flow,
                                                                      std::optional<QString> search, int page)
{
    Query query = flowSearchLimitPage(flow, search, page);
    query.append({u"sid"_s, orEmpty(staffId)});
    return readPage<StaffAllAct>(m_c.v1, u"site/all/activity/query"_s, std::move(query), "all_act");
}

bj::object ServiceMember::addStaffAcivityBody(const QString& departmentId, const QString& staffId, const QString& name,
                                              const QString& type, const std::optional<QString>& date,
                                              const AcademicBatch& batch, const std::optional<DsiteMouCollbration>& mou)
{
    if (!batch.acadenicBatch)
        throw std::invalid_argument("the chosen batch is not linked to a universal batch");
    const AcademicBatch& universal = *batch.acadenicBatch;
    bj::object body;
    body.reserve(10);
    body["activity_name"] = text(name);
    body["activity_type"] = text(type);
    body["activity_date"] = text(date.value_or(QString()));
    body["activity_department"] = text(departmentId);
    body["mou"] = mou ? toJson(*mou) : bj::value(nullptr);
    body["add_as"] = "";
    body["batch"] = bj::object{{"_id", text(batch.id)},
                               {"u_batch", bj::object{{"_id", text(universal.id)},
                                                      {"batchName", text(universal.batchName)},
                                                      {"batchStatus", text(universal.batchStatus)}}}};
    body["activity_batch"] = text(batch.id);
    body["mid"] = text(mou ? mou->id : QString());
    body["staff_id"] = text(staffId);
    return body;
}

QCoro::Task<bool> ServiceMember::addStaffAcivity(QString departmentId, QString staffId, QString name, QString type,
                                                 std::optional<QString> date, AcademicBatch batch,
                                                 std::optional<DsiteMouCollbration> mou)
{
    const QString path = u"site/"_s + seg(departmentId) + u"/add/activity/query"_s;
    bj::object body;
    try {
        body = addStaffAcivityBody(departmentId, staffId, name, type, date, batch, mou);
    } catch (...) {
        net_detail::logChangeFailure("PATCH", path, std::current_exception());
        co_return false;
    }
    co_return co_await change(m_c.v1, "PATCH", path, bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::deleteStaffActivity(QString activityId)
{
    return change(m_c.v1, "DELETE", u"site/"_s + seg(activityId) + u"/delete/activity/query"_s);
}

QCoro::Task<std::vector<MasterClassroom>> ServiceMember::getInsAllClasses(QString instituteId,
                                                                          std::optional<QString> search, int page)
{
    // The path ends in a bare "?page" of its own; the page query follows it.
    return readPage<MasterClassroom>(m_c.v1, u"ins/all/classes/"_s + seg(instituteId) + u"/query?page"_s,
                                     pageQuery(page, search.value_or(QString())), "all_classes");
}

// ---- staff projects and library ----

QCoro::Task<std::vector<StaffProjectModel>> ServiceMember::getStaffProject(QString ownerId, QString flow,
                                                                           std::optional<QString> search, int page)
{
    Query query = flowSearchLimitPage(flow, search, page);
    query.append({u"did"_s, orEmpty(ownerId)});
    return readPage<StaffProjectModel>(m_c.v1, u"site/all/projects/query"_s, std::move(query), "all_act");
}

QCoro::Task<bool> ServiceMember::addStaffProject(QString departmentId, AddStaffProj project)
{
    return change(m_c.v1, "PATCH", u"site/"_s + seg(departmentId) + u"/add/projects/query"_s, toJson(project));
}

QCoro::Task<bool> ServiceMember::deleteStaffProject(QString staffId, QString departmentId, QString projectId)
{
    return change(m_c.v1, "DELETE", u"site/"_s + seg(departmentId) + u"/delete/projects/query"_s,
                  bj::value(bj::object{{"pid", text(projectId)}, {"sid", text(staffId)}}));
}

QCoro::Task<std::vector<StaffBook>> ServiceMember::getStaffLibraryHistory(QString staffId,
                                                                          std::optional<QString> search, int page)
{
    return readPage<StaffBook>(m_c.v3, u"library/own/staff/"_s + seg(staffId) + u"/history"_s,
                               pageQuery(page, search.value_or(QString())), "history");
}

QCoro::Task<std::vector<StaffBook>> ServiceMember::getStaffLibraryBorrow(QString staffId,
                                                                         std::optional<QString> search, int page)
{
    return readPage<StaffBook>(m_c.v3, u"library/own/staff/"_s + seg(staffId) + u"/issued"_s,
                               pageQuery(page, search.value_or(QString())), "borrow");
}

// ---- inward and outward letters ----

namespace {
template <class T>
QCoro::Task<std::vector<T>> wardPage(ClientPtr v2, QString path, std::optional<QString> search, int page)
{
    return readPage<T>(std::move(v2), std::move(path), pageQuery(page, search.value_or(QString())), "outward");
}

bj::value approversJson(const std::vector<WardApprover>& approvers)
{
    bj::array a;
    a.reserve(approvers.size());
    for (const WardApprover& ap : approvers)
        a.push_back(bj::object{{"staff", text(ap.staff)}, {"designation", text(ap.designation)}});
    return a;
}
}  // namespace

QCoro::Task<std::vector<MyInward>> ServiceMember::getPendinInward(QString id, std::optional<QString> search, int page)
{
    return wardPage<MyInward>(m_c.v2, u"ward/inward/"_s + seg(id) + u"/list/query"_s, search, page);
}

QCoro::Task<std::vector<MyInward>> ServiceMember::getApprovedInward(QString id, std::optional<QString> search, int page)
{
    return wardPage<MyInward>(m_c.v2, u"ward/inward/approved/"_s + seg(id) + u"/list/query"_s, search, page);
}

QCoro::Task<std::vector<MyOutward>> ServiceMember::getPendingOutward(QString id, std::optional<QString> search, int page)
{
    return wardPage<MyOutward>(m_c.v2, u"ward/outward/"_s + seg(id) + u"/list/query"_s, search, page);
}

QCoro::Task<std::vector<MyOutward>> ServiceMember::getApprovedOutward(QString id, std::optional<QString> search,
                                                                      int page)
{
    return wardPage<MyOutward>(m_c.v2, u"ward/outward/approved/"_s + seg(id) + u"/list/query"_s, search, page);
}

QCoro::Task<std::vector<RtpOutward>> ServiceMember::getRTBOutward(QString id, std::optional<QString> search, int page)
{
    return wardPage<RtpOutward>(m_c.v2, u"ward/ready/to/publish/"_s + seg(id) + u"/query"_s, search, page);
}

// "reveive" is the service's spelling.
QCoro::Task<std::vector<InwardOutward>> ServiceMember::getInwardOutwardRequest(QString id,
                                                                              std::optional<QString> search, int page)
{
    return wardPage<InwardOutward>(m_c.v2, u"ward/reveive/pending/"_s + seg(id) + u"/query"_s, search, page);
}

QCoro::Task<std::vector<InwardOutward>> ServiceMember::getInwardOutwardApprove(QString id,
                                                                              std::optional<QString> search, int page)
{
    return wardPage<InwardOutward>(m_c.v2, u"ward/reveive/approved/"_s + seg(id) + u"/query"_s, search, page);
}

QCoro::Task<std::vector<InwardOutward>> ServiceMember::getInwardOutwardSendRequest(QString id,
                                                                                  std::optional<QString> search,
                                                                                  int page)
{
    return wardPage<InwardOutward>(m_c.v2, u"ward/sent/pending/"_s + seg(id) + u"/query"_s, search, page);
}

QCoro::Task<std::vector<InwardOutward>> ServiceMember::getInwardOutwardSendApprove(QString id,
                                                                                  std::optional<QString> search,
                                                                                  int page)
{
    return wardPage<InwardOutward>(m_c.v2, u"ward/sent/approved/"_s + seg(id) + u"/query"_s, search, page);
}

QCoro::Task<InoutwardCount> ServiceMember::getInwardOutwardCount(QString instituteId)
{
    return member_reads::readRequired<InoutwardCount>(
        m_c.v2, HttpRequest("GET", u"ward/institute/"_s + seg(instituteId) + u"/query"_s), "inoutward");
}

QCoro::Task<WardDetail> ServiceMember::getWardDetail(QString letterId)
{
    return member_reads::readRequired<WardDetail>(
        m_c.v2, HttpRequest("GET", u"ward/one/inward/outward/"_s + seg(letterId) + u"/detail/query"_s), "outward");
}

QCoro::Task<bool> ServiceMember::addMyOutward(QString registerId, QString outwardType, QString subject, QString body,
                                              QStringList imageKeys, QStringList attachmentKeys, QString prepareBy,
                                              std::vector<WardApprover> approvers)
{
    bj::object b;
    b.reserve(7);
    b["outward_type"] = text(outwardType.toUpper());
    b["subject"] = text(subject);
    b["body"] = text(body);
    b["image"] = textArray(imageKeys);
    b["attachment"] = textArray(attachmentKeys);
    b["prepare_by"] = text(prepareBy);
    b["approvals_for"] = approversJson(approvers);
    return change(m_c.v2, "POST", u"ward/outward/add/"_s + seg(registerId) + u"/query"_s, bj::value(std::move(b)));
}

QCoro::Task<bool> ServiceMember::addMyInward(QString registerId, QString inwardType, QString name, QString number,
                                             QDate date, QStringList attachmentKeys, QString prepareBy,
                                             std::vector<WardApprover> approvers)
{
    bj::object b;
    b.reserve(8);
    b["outward_type"] = text(inwardType.toUpper());
    b["name"] = text(name);
    b["number"] = text(number);
    b["date"] = text(date.toString(u"yyyy-MM-dd"_s));
    b["attachment"] = textArray(attachmentKeys);
    b["prepare_by"] = text(prepareBy);
    b["approvals_for"] = approversJson(approvers);
    b["isInward"] = "ADD_MANUAL";
    // Inward letters are recorded on the outward path; "isInward" tells them apart.
    return change(m_c.v2, "POST", u"ward/outward/add/"_s + seg(registerId) + u"/query"_s, bj::value(std::move(b)));
}

QCoro::Task<bool> ServiceMember::publishToDashboard(QString letterId)
{
    return change(m_c.v2, "PATCH", u"ward/publish/feed/announcement/"_s + seg(letterId) + u"/query"_s);
}

QCoro::Task<bool> ServiceMember::resendToRejectStaffWard(QString letterId)
{
    return change(m_c.v2, "PATCH", u"ward/outward/resent/"_s + seg(letterId) + u"/query"_s);
}

// ---- staff timetable ----

// The date (and the times and weekday of the replacement list) travel inside
// the path's own query: each value is percent-encoded there, so a blank in a
// time or a "&" in a value cannot split the query.

QCoro::Task<std::vector<StaffSchedlue>> ServiceMember::getScheduleStaff(ReqTimeTable request)
{
    const QString path = u"class/newtimetable/user/staff/"_s + seg(request.cId) + u"/schedule?date="_s
        + percentEncode(request.date);
    return readPage<StaffSchedlue>(m_c.v3, path, Query{{u"status"_s, orEmpty(request.day)}, {u"flow"_s, u""_s}},
                                   "staffSchedlue");
}

QCoro::Task<SyncStaffScheduleList> ServiceMember::getStaffWeekTimeTable(QString staffId)
{
    return member_reads::readRequired<SyncStaffScheduleList>(
        m_c.v3,
        HttpRequest("GET", u"class/newtimetable/sync/staff/"_s + seg(staffId) + u"/schedule"_s,
                    pageQuery(1, 20000, QString())),
        "syncScheduleList");
}

namespace {
bj::value blockValue(const std::optional<QString>& blockId)
{
    return blockId ? text(*blockId) : bj::value(nullptr);
}
}  // namespace

QCoro::Task<bool> ServiceMember::addStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId,
                                                   std::optional<QString> blockId)
{
    bj::object body{{"from", text(ui::MyUtils::formatTimeOfDay(from))},
                    {"to", text(ui::MyUtils::formatTimeOfDay(to))},
                    {"day", text(weekday)},
                    {"blockId", blockValue(blockId)}};
    return change(m_c.v3, "POST", u"class/newtimetable/staff/subject/"_s + seg(subjectId), bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::editStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId,
                                                    QString slotId, QString dayId, std::optional<QString> blockId)
{
    bj::object body{{"from", text(ui::MyUtils::formatTimeOfDay(from))},
                    {"to", text(ui::MyUtils::formatTimeOfDay(to))},
                    {"day", text(weekday)},
                    {"innerId", text(slotId)},
                    {"subjectId", text(subjectId)},
                    {"blockId", blockValue(blockId)}};
    return change(m_c.v3, "PATCH", u"class/newtimetable/one/day/"_s + seg(dayId) + u"/updated"_s,
                  bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::deleteStaffTimeTable(QString dayId, QString slotId)
{
    return change(m_c.v3, "DELETE", u"class/newtimetable/one/day/"_s + seg(dayId) + u"/delete/query"_s,
                  bj::value(bj::object{{"innerId", text(slotId)}}));
}

QCoro::Task<std::vector<ReplaceStList>> ServiceMember::getReplaceStaffList(QString instituteId, QString weekday,
                                                                           QString date, QString from, QString to)
{
    const QString path = u"lms/staff/institute/"_s + seg(instituteId) + u"/list/query?date="_s + percentEncode(date)
        + u"&from="_s + percentEncode(from) + u"&to="_s + percentEncode(to) + u"&day="_s + percentEncode(weekday);
    return readPage<ReplaceStList>(m_c.v3, path, Query{{u"is_all"_s, from.isEmpty() ? u"Yes"_s : u"No"_s}},
                                   "st_list");
}

// ---- staff leaves and transfer ----

namespace {
// The rows of "all_leave", each read with its "staff" member set to null: the
// staff member is the one asked about, whatever the service puts there.
std::vector<LmsAllLeave> leaveRows(const bj::value& answer)
{
    const bj::value* list = net_detail::memberOf(answer, "all_leave");
    if (!list)
        throw RecordError("LmsAllLeave list: member \"all_leave\" is missing");
    const bj::array* rows = list->if_array();
    if (!rows)
        throw RecordError("LmsAllLeave list has the wrong type");
    std::vector<LmsAllLeave> out;
    out.reserve(rows->size());
    for (const bj::value& row : *rows) {
        if (const bj::object* o = row.if_object(); o && o->contains("staff")) {
            bj::object copy = *o;
            copy["staff"] = nullptr;
            out.push_back(fromJson<LmsAllLeave>(copy));
        } else {
            out.push_back(fromJson<LmsAllLeave>(row));
        }
    }
    return out;
}
}  // namespace

QCoro::Task<std::vector<LmsAllLeave>> ServiceMember::getLeavesStaff(QString staffId, int page)
{
    return member_reads::readWith<std::vector<LmsAllLeave>>(
        m_c.v3, HttpRequest("GET", u"lms/staff/"_s + seg(staffId), pageQuery(page)), leaveRows);
}

QCoro::Task<std::vector<LmsAllLeave>> ServiceMember::getcompensitionOff(QString staffId, int page)
{
    Query query{{u"category"_s, u"Compensation Off Leave"_s}};
    query.append(pageQuery(page));
    return member_reads::readWith<std::vector<LmsAllLeave>>(
        m_c.v3, HttpRequest("GET", u"lms/staff/"_s + seg(staffId), std::move(query)), leaveRows);
}

QCoro::Task<bool> ServiceMember::addLeavesStaff(QString staffId, LeaveRequest request)
{
    return change(m_c.v3, "POST", u"lms/staff/"_s + seg(staffId), bj::value(leaveRequestBody(request)));
}

QCoro::Task<bool> ServiceMember::addCoOffLeaveStaff(QString staffId, QString reason, QStringList dates,
                                                    std::optional<QString> attach)
{
    bj::object body{{"reason", text(reason)},
                    {"dates", textArray(dates)},
                    {"leave_type", "Compensation Off Leave"},
                    {"attach", attach ? text(*attach) : bj::value(nullptr)}};
    return change(m_c.v3, "POST", u"lms/staff/"_s + seg(staffId) + u"/coff/query"_s, bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::deleteLeavesStaff(QString leaveId)
{
    return change(m_c.v3, "DELETE", u"lms/staff/leave/"_s + seg(leaveId));
}

QCoro::Task<Answered> ServiceMember::transferStaff(QString staffId, QString reason)
{
    // Success and message travel apart: a message that merely contains
    // "Error" is still a success.
    const std::optional<QString> message = co_await changeReading<QString>(
        m_c.v1, "POST", u"compleave/staff/"_s + seg(staffId) + u"/transfer"_s,
        bj::value(bj::object{{"transferReason", text(reason)}}), {}, [](const bj::value& answer) {
            const bj::object* o = answer.if_object();
            const bj::value* m = o ? o->if_contains("message") : nullptr;
            if (!m || !m->is_string())
                throw RecordError("transfer: member \"message\" is not a text");
            return json::toQString(m->get_string());
        });
    if (!message)
        co_return Answered{false, u"Error"_s};
    co_return Answered{true, *message};
}

// ---- messages to students ----

QString ServiceMember::sentTypeFor(const QString& audience)
{
    if (audience == u"Only Student")
        return u"Only_Student"_s;
    if (audience == u"Only Parents")
        return u"Only_Parents"_s;
    if (audience == u"Parent / Student")
        return u"Parents_Student"_s;
    return {};
}

QCoro::Task<bool> ServiceMember::sendAllMessageStudent(QString instituteId, QString channel, QStringList studentIds,
                                                       QString staffId, QString senderType, QString title,
                                                       QString textBody, QStringList documentKeys, QString audience,
                                                       std::optional<UploadCommenExcel> workbook)
{
    bj::object body;
    body["filtered_arr"] = textArray(studentIds);
    body["flow"] = "Other";
    body["from"] = text(staffId);
    body["m_title"] = text(title);
    body["message"] = text(textBody);
    body["status"] = text(channel);
    body["type"] = text(senderType);
    body["sent_type"] = text(sentTypeFor(audience));
    body["message_mutiple_document"] = textArray(documentKeys);
    if (workbook) {
        const bj::value members = workbook->toJson();
        if (const bj::object* o = members.if_object())
            for (const auto& member : *o)
                body[member.key()] = member.value();
    }
    return change(m_c.v2, "PATCH", u"extra/send/filtered/message/query"_s, bj::value(std::move(body)),
                  Query{{u"id"_s, orEmpty(instituteId)}});
}

QCoro::Task<std::vector<AllMessage>> ServiceMember::getStudentFromStaffMessage(QString instituteId, QString flow,
                                                                              int page)
{
    Query query{{u"flow"_s, orEmpty(flow)}};
    query.append(pageQuery(page));
    return readPage<AllMessage>(m_c.v2, u"extra/all/filtered/message/"_s + seg(instituteId) + u"/query"_s,
                                std::move(query), "all_message");
}

QCoro::Task<bool> ServiceMember::trunOnOffStudMessApproReject(QString instituteId, QString onOff)
{
    return change(m_c.v2, "PATCH", u"extra/"_s + seg(instituteId) + u"/approval/notification/query"_s,
                  bj::value(bj::object{{"student_message_approval", text(onOff)}}));
}

// ---- server-made exports ----

std::optional<QString> ServiceMember::exportPathWord(const QString& flow)
{
    static const std::pair<const char16_t*, const char16_t*> words[] = {
        {u"Department", u"department"}, {u"Guide", u"guide"},       {u"Class", u"class"},
        {u"Subject", u"subject"},       {u"Library", u"library"},   {u"Carriculam", u"carriculam"},
        {u"Staff", u"staff"},           {u"Idcard", u"idcard"},     {u"Certificate", u"certificate"},
        {u"Admission", u"admission"},   {u"Finance", u"finance"},   {u"LMS", u"lms"},
        {u"Hostel", u"hostel"},
    };
    for (const auto& [name, word] : words)
        if (flow == QStringView(name))
            return QString::fromUtf16(word);
    return std::nullopt;
}

namespace {
// An unknown flow would send the request to the client's base address
// itself: it fails here instead, before anything is sent.
QString exportPath(const QString& flow, const QString& middle, const QString& id, const QString& tail)
{
    const std::optional<QString> word = ServiceMember::exportPathWord(flow);
    if (!word)
        throw UnformedRequest("No export list belongs to the flow \"" + flow.toStdString() + "\".");
    return *word + middle + seg(id) + tail;
}

template <class T>
QCoro::Task<T> failedRead(std::exception_ptr e)
{
    std::rethrow_exception(e);
    co_return T();
}
}  // namespace

QCoro::Task<std::vector<MasterDataExportProcess>> ServiceMember::getExcelProcessData(QString ownerId, QString flow,
                                                                                     std::optional<QString> search,
                                                                                     int page)
{
    QString path;
    try {
        path = exportPath(flow, u"/export/"_s, ownerId, u"/excel/query"_s);
    } catch (...) {
        return failedRead<std::vector<MasterDataExportProcess>>(std::current_exception());
    }
    Query query;
    appendSearch(query, search);
    query.append({u"page"_s, QString::number(page)});
    query.append({u"limit"_s, QString::number(masterPageSize)});
    return readPage<MasterDataExportProcess>(m_c.v3, std::move(path), std::move(query), "excel_arr");
}

QCoro::Task<MasterDataExportDetail> ServiceMember::getOneExcelProcessData(QString processId, QString flow)
{
    QString path;
    try {
        path = exportPath(flow, u"/export/history/"_s, processId, u"/detail/query"_s);
    } catch (...) {
        return failedRead<MasterDataExportDetail>(std::current_exception());
    }
    return member_reads::readRequired<MasterDataExportDetail>(m_c.v3, HttpRequest("GET", std::move(path)),
                                                              "history_detail");
}

}  // namespace vantel
