#include "member/service/service_member.h"

#include "core/constant/app_constant.h"
#include "core/net/error_text.h"
#include "member/service/member_reads.h"

using namespace Qt::StringLiterals;

// Ids and typed text go into paths through seg(): percent-encoded, so an id
// holding "/", "?" or "#" cannot reach another resource.

namespace vantel {

namespace bj = boost::json;

namespace {

using member_reads::orEmpty;
using member_reads::textArray;

Query allQuery(int limit) { return pageQuery(1, limit, QString()); }

}  // namespace

ServiceMember::ServiceMember(ApiClients clients) : m_c(std::move(clients)) {}

// ---- shared lookups ----

QCoro::Task<std::vector<BatchMasterModel>> ServiceMember::getAllInsUniBatch(QString instituteId)
{
    return readPage<BatchMasterModel>(m_c.v2, u"ins/"_s + seg(instituteId) + u"/all/universal/batch/query"_s,
                                      allQuery(1000), "all_batch");
}

QCoro::Task<std::vector<MasterClassroom>> ServiceMember::getClassRoom(QString batchId, int page,
                                                                      std::optional<QString> search)
{
    return readPage<MasterClassroom>(m_c.v3, u"department/cls/"_s + seg(batchId) + u"/list"_s,
                                     pageQuery(page, search.value_or(QString())), "cls_list");
}

QCoro::Task<std::vector<MasterDepartment>> ServiceMember::getAllAcademicDepart(QString instituteId,
                                                                               std::optional<QString> search, int page)
{
    return readPage<MasterDepartment>(m_c.v2, u"academic/department/"_s + seg(instituteId) + u"/department"_s,
                                      pageQuery(page, search.value_or(QString())), "all_depart");
}

QCoro::Task<std::vector<MasterDepartment>> ServiceMember::getAcademicDepart(QString instituteId)
{
    return readPage<MasterDepartment>(m_c.v2, u"academic/department/"_s + seg(instituteId) + u"/department"_s,
                                      allQuery(10000), "all_depart");
}

QCoro::Task<std::vector<MasterDClass>> ServiceMember::getAcademicStandardMaster(QString departmentId)
{
    return readPage<MasterDClass>(m_c.v2, u"academic/department/"_s + seg(departmentId) + u"/all/classes/query"_s,
                                  allQuery(10000), "all_classes");
}

QCoro::Task<std::vector<BatchMasterModel>> ServiceMember::getAcademicBatch(QString departmentId)
{
    return readPage<BatchMasterModel>(
        m_c.v2, u"academic/department/"_s + seg(departmentId) + u"/all/universal/batch/query"_s, allQuery(10000),
        "all_batch");
}

QCoro::Task<std::vector<MasterStandard>> ServiceMember::getStandardMasterByDBatch(QString id, QString batchId, int page,
                                                                                  std::optional<QString> search)
{
    return readPage<MasterStandard>(m_c.v2, u"exam/"_s + seg(id) + u"/classmaster/"_s + seg(batchId),
                                    pageQuery(page, search.value_or(QString())), "classMaster");
}

QCoro::Task<std::vector<Depart>> ServiceMember::getInsDepartment(QString instituteId)
{
    const Query query{{u"which_type"_s, u"Normal"_s}, {u"page"_s, u"1"_s}, {u"limit"_s, u"20000"_s}};
    return readPage<Depart>(m_c.v3, u"department/"_s + seg(instituteId) + u"/list"_s, query, "department_list");
}

QCoro::Task<std::vector<MasterClassMaster>> ServiceMember::getAllClassMasterByDIdIns(QString id, QString archived)
{
    const Query query{{u"page"_s, u"1"_s}, {u"is_archieved"_s, orEmpty(archived)}, {u"limit"_s, u"20000"_s}};
    return readPage<MasterClassMaster>(m_c.v3, u"department/cls/master/"_s + seg(id) + u"/list"_s, query,
                                       "class_master");
}

bj::object ServiceMember::applyFilterBody(const QString& departmentChoice, const QString& departmentId,
                                          const QString& batchChoice, const QString& batchId,
                                          const QStringList& classMasterIds, const QString& category)
{
    QString allDepart;
    if (departmentChoice == u"All Department")
        allDepart = u"ALL"_s;
    else if (departmentChoice == u"Particular Department")
        allDepart = u"PARTICULAR"_s;
    QString batchStatus;
    if (batchChoice.isEmpty() || batchChoice == u"All Academic Year")
        batchStatus = u"ALL_BATCH"_s;
    else if (batchChoice == u"Particular Academic Year")
        batchStatus = u"PARTICULAR_BATCH"_s;
    bj::object body;
    body.reserve(6);
    body["all_depart"] = json::fromQString(allDepart);
    body["depart"] = json::fromQString(departmentId);
    body["batch_status"] = json::fromQString(batchStatus);
    body["batch"] = json::fromQString(batchId);
    body["master"] = textArray(classMasterIds);
    body["category"] = json::fromQString(category);
    return body;
}

QCoro::Task<std::vector<MasterStudent>> ServiceMember::getApplyFilterStudent(QString id, QString departmentChoice,
                                                                             QString departmentId, QString batchChoice,
                                                                             QString batchId, QStringList classMasterIds,
                                                                             QString category)
{
    HttpRequest request("PATCH", u"feed/filter/"_s + seg(id) + u"/all/student/message/filter/query"_s, {},
                        bj::value(applyFilterBody(departmentChoice, departmentId, batchChoice, batchId, classMasterIds,
                                                  category)));
    return member_reads::readList<MasterStudent>(m_c.v2, std::move(request), "all_student");
}

QCoro::Task<std::vector<MasterStudent>> ServiceMember::getApplyFilterAcademicStudent(QString departmentId,
                                                                                     QString classMasterId)
{
    Query query = allQuery(10000);
    query.append({u"did"_s, orEmpty(departmentId)});
    HttpRequest request("PATCH", u"academic/department/"_s + seg(classMasterId) + u"/all/students/dynamic/query"_s,
                        std::move(query));
    return member_reads::readList<MasterStudent>(m_c.v2, std::move(request), "all_students");
}

QCoro::Task<std::vector<shollership::Application>> ServiceMember::getApplicationDBtachClass(QString instituteId,
                                                                                            QString departmentId,
                                                                                            QString classMasterId,
                                                                                            QString batchId)
{
    const Query query{{u"departId"_s, orEmpty(departmentId)},
                      {u"masterId"_s, orEmpty(classMasterId)},
                      {u"batchId"_s, orEmpty(batchId)}};
    return readPage<shollership::Application>(
        m_c.v3, u"admission/filter/by/"_s + seg(instituteId) + u"/three/function/query"_s, query, "all_apps");
}

QCoro::Task<bool> ServiceMember::linkBatchToUniBatch(bool unlink, QString universalBatchId, QString batchId)
{
    const QString path = u"department/"_s + seg(universalBatchId)
        + (unlink ? u"/de/link/universal/batch/query"_s : u"/link/universal/batch/query"_s);
    return change(m_c.v3, "PATCH", path, bj::value(bj::object{{"link_batch", json::fromQString(batchId)}}));
}

QCoro::Task<bool> ServiceMember::followStaffUser(QString userId)
{
    return change(m_c.v2, "PATCH", u"user/one/click/follow/"_s + seg(userId));
}

// ---- designations ----

QCoro::Task<StaffDesination> ServiceMember::getStaffDesination(QString staffId)
{
    return member_reads::readRequired<StaffDesination>(
        m_c.v1, HttpRequest("GET", u"user/staffdesignationdata/"_s + seg(staffId)), "staff");
}

QCoro::Task<StudentMasterDesignation> ServiceMember::getStudentDesignation(QString studentId)
{
    return member_reads::readRequired<StudentMasterDesignation>(
        m_c.v2,
        HttpRequest("GET", u"user/studentdesignationdata/"_s + seg(studentId), Query{{u"isApk"_s, u"true"_s}}), {});
}

// ---- fee cards ----

QCoro::Task<std::vector<StudentAdmissionFee>> ServiceMember::getStudentAdmissionFees(QString studentId)
{
    return member_reads::readList<StudentAdmissionFee>(
        m_c.v3, HttpRequest("GET", u"admission/"_s + seg(studentId) + u"/fees"_s, allQuery(2000)), "array",
        /*absentIsEmpty=*/true);
}

QCoro::Task<std::optional<NewCharges>> ServiceMember::getInsPaymentCharges(QString instituteId)
{
    return readOne<NewCharges>(m_c.v3, u"admission/one/institute/charges/"_s + seg(instituteId) + u"/query"_s, {},
                               "new_charges");
}

QCoro::Task<StudentStats> ServiceMember::getStudentFeesCount(QString studentId, QString instituteId)
{
    return member_reads::readRequired<StudentStats>(
        m_c.v2, HttpRequest("GET", u"fees/student/"_s + seg(studentId), Query{{u"insId"_s, orEmpty(instituteId)}}),
        "student");
}

QCoro::Task<StudentStats> ServiceMember::getStudentOtherFeesCount(QString studentId)
{
    return member_reads::readWith<StudentStats>(
        m_c.v2, HttpRequest("GET", u"fees/student/"_s + seg(studentId) + u"/miscellenous/queue"_s),
        [](const bj::value& answer) {
            const bj::value* totals = net_detail::memberOf(answer, "student");
            if (!totals)
                return StudentStats();
            return StudentStats::ofTotals(fromJson<AdmissionAmountStats>(*totals));
        });
}

QCoro::Task<std::vector<StudentIn>> ServiceMember::getInsAllStudent(QString instituteId, std::optional<QString> search,
                                                                    int page, QString selectedField)
{
    Query query;
    if (!selectedField.isEmpty())
        query.append({u"selected_field"_s, orEmpty(AppConstant::getSearchFieldValue(selectedField))});
    query.append(pageQuery(page, search.value_or(QString())));
    return readPage<StudentIn>(m_c.v3, u"student/"_s + seg(instituteId) + u"/approve-student/list"_s, query,
                               "studentIns");
}

QCoro::Task<bool> ServiceMember::allowInstammentPayement(QString instituteId, QString studentId, QString access)
{
    bj::object body{{"id", json::fromQString(instituteId)},
                    {"sid", json::fromQString(studentId)},
                    {"online_amount_edit_access", json::fromQString(access)}};
    return change(m_c.v2, "PATCH", u"extra/access/fees/editable/query"_s, bj::value(std::move(body)),
                  Query{{u"flow"_s, u"Admission_Admin"_s}});
}

QString ServiceMember::collectPath(const QString& kind, const QString& studentId, const QString& administrationId,
                                   const QString& applicationId)
{
    const QString student = seg(studentId);
    const QString administration = seg(administrationId);
    const QString application = seg(applicationId);
    if (kind == u"Goverment")
        return u"admission/"_s + administration + u"/paid/remaining/govt/fee/"_s + student + u"/student/"_s + application;
    if (kind == u"Schollership")
        return u"admission/paid/government/grant/fee/"_s + student + u"/student/"_s + application;
    if (kind == u"Admission")
        return u"admission/"_s + student + u"/student/"_s + application + u"/pay/offline/confirm"_s;
    if (kind == u"HostelAdmission")
        return u"hostel/"_s + student + u"/student/"_s + application + u"/pay/offline/confirm"_s;
    if (kind == u"Hostel")
        return u"hostel/"_s + administration + u"/paid/remaining/fee/"_s + student + u"/student/"_s + application;
    return u"admission/"_s + administration + u"/paid/remaining/fee/"_s + student + u"/student/"_s + application;
}

QCoro::Task<bool> ServiceMember::collectInsatllment(QString studentId, QString administrationId, QString applicationId,
                                                    CollectInstallment request, QString kind)
{
    // Path, body and query are formed inside the guard: a failure there is a
    // failed collection too, never an escaping error.
    QString path;
    Query query;
    bj::value body;
    try {
        path = collectPath(kind, studentId, administrationId, applicationId);
        const bool exempted = request.feePaymentMode == u"Exempted/Unrecovered";
        query = Query{{u"receipt_status"_s, exempted ? request.feePaymentMode : u""_s}};
        body = toJson(request);
    } catch (...) {
        net_detail::logChangeFailure("POST", path, std::current_exception());
        co_return false;
    }
    co_return co_await change(m_c.v3, "POST", std::move(path), std::move(body), std::move(query));
}

QCoro::Task<bool> ServiceMember::dropAdmissionCard(QString cardId, QString studentId)
{
    return change(m_c.v3, "PATCH", u"admission/"_s + seg(cardId) + u"/drop/fees/"_s + seg(studentId) + u"/query"_s);
}

QCoro::Task<bool> ServiceMember::addSchollerShip(QString cardId, QString scholarshipNumber)
{
    return change(m_c.v3, "PATCH", u"admission/"_s + seg(cardId) + u"/add/scholar/number/query"_s,
                  bj::value(bj::object{{"scholar_ship_number", json::fromQString(scholarshipNumber)}}));
}

QCoro::Task<bool> ServiceMember::transferGovCard(bool toApplicable, QString cardId, QString installmentId,
                                                 qint64 amount)
{
    const QString path = u"admission/"_s + seg(cardId)
        + (toApplicable ? u"/shift/government/to/applicable/query"_s : u"/shift/applicable/to/government/query"_s);
    bj::object body{{"raid", json::fromQString(installmentId)}};
    body[toApplicable ? "price" : "amount"] = std::int64_t(amount);
    return change(m_c.v3, "PATCH", path, bj::value(std::move(body)));
}

QCoro::Task<bool> ServiceMember::addAdmissionCard(QString studentId, QString structureId, QString applicationId)
{
    return change(m_c.v3, "POST", u"admission/"_s + seg(studentId) + u"/add/fees/card/query"_s,
                  bj::value(bj::object{{"appId", json::fromQString(applicationId)},
                                       {"struct", json::fromQString(structureId)}}));
}

QCoro::Task<bool> ServiceMember::admissionFeesCardRemark(QString cardId, QString remark)
{
    return change(m_c.v3, "PATCH", u"admission/"_s + seg(cardId) + u"/remark/query"_s,
                  bj::value(bj::object{{"remark", json::fromQString(remark)}}));
}

QCoro::Task<bool> ServiceMember::schollershipValidation(QString scholarshipNumber)
{
    const std::optional<bool> unregistered = co_await changeReading<bool>(
        m_c.v3, "PATCH", u"finance/valid/scholar/query"_s, {}, Query{{u"num"_s, orEmpty(scholarshipNumber)}},
        [](const bj::value& answer) {
            const bj::object* o = answer.if_object();
            const bj::value* count = o ? o->if_contains("count") : nullptr;
            return count && count->is_number() && count->to_number<double>() == 0;
        });
    co_return unregistered.value_or(false);
}

namespace {
// "denied", or "restrict" when "denied" is absent or null; it must be a
// boolean, and "message" a text.
BankAccess readBankAccess(const bj::value& answer)
{
    const bj::object* o = answer.if_object();
    if (!o)
        throw RecordError("bank access: expected an object, got " + std::string(records::kindOf(answer)));
    const char* key = "denied";
    const bj::value* verdict = o->if_contains(key);
    if (!verdict || verdict->is_null()) {
        key = "restrict";
        verdict = o->if_contains(key);
    }
    if (!verdict || !verdict->is_bool())
        throw RecordError(records::memberMessage("bank access", key, " is not a boolean"));
    const bj::value* message = o->if_contains("message");
    if (!message || !message->is_string())
        throw RecordError(records::memberMessage("bank access", "message", " is not a text"));
    return BankAccess{!verdict->get_bool(), json::toQString(message->get_string())};
}
}  // namespace

QCoro::Task<BankAccess> ServiceMember::checkBankAccess(QString financeId, QString moduleId, QString flow,
                                                       QString studentId)
{
    HttpRequest request("PATCH", u"finance/"_s + seg(financeId) + u"/valid/bank/query/"_s + seg(moduleId),
                        Query{{u"flow"_s, orEmpty(flow)}, {u"sid"_s, orEmpty(studentId)}});
    const ClientPtr client = m_c.v3;
    std::exception_ptr fault;
    try {
        const HttpResponse answer = co_await client->send(request);
        co_return readBankAccess(answer.body);
    } catch (...) {
        fault = std::current_exception();
    }
    net_detail::logChangeFailure(request.method, request.path, fault);
    co_return BankAccess{false, getErrorMessage(fault)};
}

}  // namespace vantel
