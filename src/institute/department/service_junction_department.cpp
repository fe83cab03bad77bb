#include "institute/department/service_junction_department.h"

#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

namespace {
// One request for the whole list.
Query wholeList() { return {{u"limit"_s, u"20000"_s}, {u"page"_s, u"1"_s}}; }
}  // namespace

ServiceJunctionDepartment::ServiceJunctionDepartment(ApiClients clients, QString instituteId)
    : m_c(std::move(clients)), m_instituteId(std::move(instituteId))
{
}

QCoro::Task<std::vector<MasterDepartment>> ServiceJunctionDepartment::getDepartment()
{
    const Query query{{u"which_type"_s, u"Normal"_s}, {u"page"_s, u"1"_s}, {u"limit"_s, u"20000"_s}};
    return readPage<MasterDepartment>(m_c.v3, u"department/"_s + seg(m_instituteId) + u"/list"_s, query,
                                      "department_list");
}

QCoro::Task<DepartmentDetail> ServiceJunctionDepartment::getDepartmentDetail(QString departmentId)
{
    return net_detail::readDecoded<DepartmentDetail>(
        m_c.v3, HttpRequest("GET", u"department/department-detail/"_s + seg(departmentId)),
        [](const bj::value& answer) {
            const bj::value* department = net_detail::memberOf(answer, "department");
            if (!department)
                throw RecordError("answer: member \"department\" is missing");
            return fromJson<DepartmentDetail>(*department);
        });
}

QCoro::Task<std::vector<BatchMasterModel>> ServiceJunctionDepartment::getAllDepartBatch(QString departmentId)
{
    return readPage<BatchMasterModel>(m_c.v3, u"department/batch/"_s + seg(departmentId) + u"/list"_s, wholeList(),
                                      "batch_list");
}

QCoro::Task<std::vector<MasterClassroom>> ServiceJunctionDepartment::getDepartmentClasses(QString batchId)
{
    return readPage<MasterClassroom>(m_c.v3, u"department/cls/"_s + seg(batchId) + u"/list"_s, wholeList(),
                                     "cls_list");
}

QCoro::Task<std::vector<MasterSubject>> ServiceJunctionDepartment::getDSubjectMaster(QString departmentId,
                                                                                     QString archived)
{
    Query query = wholeList();
    query.append({u"is_archieved"_s, archived.isNull() ? u""_s : archived});
    return readPage<MasterSubject>(m_c.v3, u"department/subject/master/"_s + seg(departmentId) + u"/list"_s, query,
                                   "subject_master");
}

QCoro::Task<std::vector<CustomClassroomModel>> ServiceJunctionDepartment::getClassroomByCMId(QString classMasterId)
{
    return readPage<CustomClassroomModel>(
        m_c.v1, u"copo/analytic/standard/"_s + seg(classMasterId) + u"/cls/list/query"_s, {}, "classes");
}

QCoro::Task<PaperMasterList> ServiceJunctionDepartment::getPaperMaster(QString departmentId, QString subjectId,
                                                                       QString semType)
{
    Query query = wholeList();
    query.append({u"sem_type"_s, semType.isNull() ? u""_s : semType});
    query.append({u"subjectId"_s, subjectId.isNull() ? u""_s : subjectId});
    return net_detail::readDecoded<PaperMasterList>(
        m_c.v1,
        HttpRequest("GET", u"exam/department/paper/master/"_s + seg(departmentId) + u"/list/query"_s,
                    std::move(query)),
        [](const bj::value& answer) {
            PaperMasterList out;
            out.papers = listOf<PaperMaster>(answer, "all_subject_master");
            if (const bj::value* semesters = net_detail::memberOf(answer, "sem_list")) {
                const bj::array* list = semesters->if_array();
                if (!list)
                    throw RecordError("answer: member \"sem_list\" is not a list");
                for (const bj::value& s : *list)
                    out.semList << json::textForm(s);
            }
            return out;
        });
}

const state::Provider<std::shared_ptr<AbJunctionDepartment>> serviceJunctionDepartmentProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbJunctionDepartment> {
        const QString institute = LocalStorageService::insIdGet();
        return std::make_shared<ServiceJunctionDepartment>(
            ref.watch(apiClientsProvider), institute.isEmpty() ? LocalStorageService::eventIdGet() : institute);
    },
    {false, "serviceJunctionDepartmentProvider"});

}  // namespace vantel
