#include "member/service/office_providers.h"

#include "member/library/service_library.h"
#include "member/service/member_providers.h"

#include <QRegularExpression>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

// A list whose key must name a flow: without one every page fails, and the
// list shows that failure.
class MissingFlow : public std::runtime_error {
public:
    explicit MissingFlow(const char* list)
        : std::runtime_error(std::string("The ") + list + " list was opened without a flow.")
    {
    }
};

template <class T>
QCoro::Task<std::vector<T>> missingFlow(const char* list)
{
    throw MissingFlow(list);
    co_return std::vector<T>();
}

// A paged family over one service call of (id, search, page).
template <class T>
using SearchPage = QCoro::Task<std::vector<T>> (AbMember::*)(QString, std::optional<QString>, int);

template <class T>
state::Family<MasterPaginationPtr<T>, MasterRequired> pagedBySearch(SearchPage<T> call, const char* name)
{
    return state::Family<MasterPaginationPtr<T>, MasterRequired>(
        [call](state::Ref& ref, const MasterRequired& key) {
            auto service = ref.watch(serviceMemberProvider);
            return std::make_shared<MasterPagination<T>>(
                [service, call, key](int page) { return ((*service).*call)(key.id, key.search, page); });
        },
        {false, name});
}

}  // namespace

// ---- the universal-batch pickers ----

const state::Family<state::AsyncHolderPtr<std::vector<BatchMasterModel>>, QString> getAllInsUniBatchProvider =
    state::asyncFamily<std::vector<BatchMasterModel>, QString>(
        [](state::Ref& ref, const QString& instituteId) {
            return ref.watch(serviceMemberProvider)->getAllInsUniBatch(instituteId);
        },
        {false, "getAllInsUniBatchProvider"});

// ---- staff activities, projects and library ----

const state::Family<state::AsyncHolderPtr<SActivityDetail>, QString> getAcivitiyDetailProvider =
    state::asyncFamily<SActivityDetail, QString>(
        [](state::Ref& ref, const QString& activityId) {
            return ref.watch(serviceMemberProvider)->getAcivitiyDetail(activityId);
        },
        {false, "getAcivitiyDetailProvider"});

const state::Family<MasterPaginationPtr<StaffAllAct>, MasterRequired> getStaffActivityProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<StaffAllAct>>([service, key](int page) {
            if (!key.flow)
                return missingFlow<StaffAllAct>("activity");
            return service->getStaffActivity(key.id, *key.flow, key.search, page);
        });
    },
    {false, "getStaffActivityProvider"});

const state::Family<MasterPaginationPtr<MasterClassroom>, MasterRequired> getInsAllClassesProvider =
    pagedBySearch<MasterClassroom>(&AbMember::getInsAllClasses, "getInsAllClassesProvider");

const state::Family<MasterPaginationPtr<StaffProjectModel>, MasterRequired> getStaffProjectProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<StaffProjectModel>>([service, key](int page) {
            if (!key.flow)
                return missingFlow<StaffProjectModel>("project");
            return service->getStaffProject(key.id, *key.flow, key.search, page);
        });
    },
    {false, "getStaffProjectProvider"});

const state::Family<MasterPaginationPtr<StaffBook>, MasterRequired> getStaffLibraryBorrowProvider =
    pagedBySearch<StaffBook>(&AbMember::getStaffLibraryBorrow, "getStaffLibraryBorrowProvider");
const state::Family<MasterPaginationPtr<StaffBook>, MasterRequired> getStaffLibraryHistoryProvider =
    pagedBySearch<StaffBook>(&AbMember::getStaffLibraryHistory, "getStaffLibraryHistoryProvider");

const state::Family<MasterPaginationPtr<InOutHistory>, QString> getInOutHistoryStaffProvider(
    [](state::Ref& ref, const QString& staffId) {
        auto library = ref.watch(serviceLibraryProvider);
        return std::make_shared<MasterPagination<InOutHistory>>(
            [library, staffId](int page) { return library->getInOutHistoryStudent(staffId, page); });
    },
    {false, "getInOutHistoryStaffProvider"});

// ---- inward and outward letters ----

const state::Family<state::AsyncHolderPtr<InoutwardCount>, QString> getInwardOutwardCountProvider =
    state::asyncFamily<InoutwardCount, QString>(
        [](state::Ref& ref, const QString& instituteId) {
            return ref.watch(serviceMemberProvider)->getInwardOutwardCount(instituteId);
        },
        {false, "getInwardOutwardCountProvider"});

const state::Family<state::AsyncHolderPtr<WardDetail>, QString> getWardDetailProvider =
    state::asyncFamily<WardDetail, QString>(
        [](state::Ref& ref, const QString& letterId) { return ref.watch(serviceMemberProvider)->getWardDetail(letterId); },
        {false, "getWardDetailProvider"});

const state::Family<MasterPaginationPtr<MyInward>, MasterRequired> getPendinInwardProvider =
    pagedBySearch<MyInward>(&AbMember::getPendinInward, "getPendinInwardProvider");
const state::Family<MasterPaginationPtr<MyInward>, MasterRequired> getApprovedInwardProvider =
    pagedBySearch<MyInward>(&AbMember::getApprovedInward, "getApprovedInwardProvider");
const state::Family<MasterPaginationPtr<MyOutward>, MasterRequired> getPendingOutwardProvider =
    pagedBySearch<MyOutward>(&AbMember::getPendingOutward, "getPendingOutwardProvider");
const state::Family<MasterPaginationPtr<MyOutward>, MasterRequired> getApprovedOutwardProvider =
    pagedBySearch<MyOutward>(&AbMember::getApprovedOutward, "getApprovedOutwardProvider");
const state::Family<MasterPaginationPtr<RtpOutward>, MasterRequired> getRTBOutwardProvider =
    pagedBySearch<RtpOutward>(&AbMember::getRTBOutward, "getRTBOutwardProvider");
const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardRequestProvider =
    pagedBySearch<InwardOutward>(&AbMember::getInwardOutwardRequest, "getInwardOutwardRequestProvider");
const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardApproveProvider =
    pagedBySearch<InwardOutward>(&AbMember::getInwardOutwardApprove, "getInwardOutwardApproveProvider");
const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardSendRequestProvider =
    pagedBySearch<InwardOutward>(&AbMember::getInwardOutwardSendRequest, "getInwardOutwardSendRequestProvider");
const state::Family<MasterPaginationPtr<InwardOutward>, MasterRequired> getInwardOutwardSendApproveProvider =
    pagedBySearch<InwardOutward>(&AbMember::getInwardOutwardSendApprove, "getInwardOutwardSendApproveProvider");

// ---- staff timetable ----

const state::Family<state::AsyncHolderPtr<std::vector<StaffSchedlue>>, ReqTimeTable> getStaffScheduleProvider =
    state::asyncFamily<std::vector<StaffSchedlue>, ReqTimeTable>(
        [](state::Ref& ref, const ReqTimeTable& key) { return ref.watch(serviceMemberProvider)->getScheduleStaff(key); },
        {false, "getStaffScheduleProvider"});

const state::Family<state::AsyncHolderPtr<SyncStaffScheduleList>, QString> getStaffWeekTimeTableProvider =
    state::asyncFamily<SyncStaffScheduleList, QString>(
        [](state::Ref& ref, const QString& staffId) {
            return ref.watch(serviceMemberProvider)->getStaffWeekTimeTable(staffId);
        },
        {false, "getStaffWeekTimeTableProvider"});

SearchableList<ReplaceStList>::Rule search_rules::replaceStaff()
{
    return {[](const ReplaceStList& s) {
                QStringList parts;
                for (const QString* p : {&s.staffFirstName, &s.staffMiddleName, &s.staffLastName, &s.staffRollno})
                    if (!p->isEmpty())
                        parts << *p;
                return parts.join(u' ').toLower();
            },
            [](const QString& search) {
                static const QRegularExpression blanks(u"\\s+"_s);
                return search.trimmed().toLower().split(blanks, Qt::SkipEmptyParts);
            }};
}

std::string ReplaceStaffKey::cacheKey() const
{
    std::string out;
    for (const QString* part : {&instituteId, &weekday, &date, &from, &to})
        member_keys::appendPart(out, *part);
    return out;
}

const state::Family<std::shared_ptr<GetReplaceStaffList>, ReplaceStaffKey> getReplaceStaffListProvider(
    [](state::Ref& ref, const ReplaceStaffKey& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<GetReplaceStaffList>([service, key] {
            return service->getReplaceStaffList(key.instituteId, key.weekday, key.date, key.from, key.to);
        });
    },
    {false, "getReplaceStaffListProvider"});

// ---- staff leaves ----

const state::Family<MasterPaginationPtr<LmsAllLeave>, MasterRequired> getStaffLeaveProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<LmsAllLeave>>(
            [service, id = key.id](int page) { return service->getLeavesStaff(id, page); });
    },
    {false, "getStaffLeaveProvider"});

const state::Family<MasterPaginationPtr<LmsAllLeave>, MasterRequired> getcompensitionOffProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<LmsAllLeave>>(
            [service, id = key.id](int page) { return service->getcompensitionOff(id, page); });
    },
    {false, "getcompensitionOffProvider"});

// ---- messages to students ----

const state::Family<MasterPaginationPtr<AllMessage>, MasterRequired> getStudentMessageByStaffProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<AllMessage>>(
            [service, id = key.id, flow = key.flow.value_or(u"INSTITUTE_ADMIN"_s)](int page) {
                return service->getStudentFromStaffMessage(id, flow, page);
            });
    },
    {false, "getStudentMessageByStaffProvider"});

// ---- server-made exports ----

const state::Family<MasterPaginationPtr<MasterDataExportProcess>, ExportListKey> getExcelProcessDataProvider(
    [](state::Ref& ref, const ExportListKey& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<MasterPagination<MasterDataExportProcess>>(
            [service, key](int page) { return service->getExcelProcessData(key.ownerId, key.flow, key.search, page); });
    },
    {false, "getExcelProcessDataProvider"});

const state::Family<state::AsyncHolderPtr<MasterDataExportDetail>, std::pair<QString, QString>> getExportOneDataProvider =
    state::asyncFamily<MasterDataExportDetail, std::pair<QString, QString>>(
        [](state::Ref& ref, const std::pair<QString, QString>& key) {
            return ref.watch(serviceMemberProvider)->getOneExcelProcessData(key.first, key.second);
        },
        {false, "getExportOneDataProvider"});

const state::Provider<std::chrono::milliseconds> exportPollIntervalProvider(
    [](state::Ref&) { return std::chrono::milliseconds(3000); }, {false, "exportPollIntervalProvider"});

}  // namespace vantel
