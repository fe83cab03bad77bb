#include "member/service/member_providers.h"

#include "core/net/api_clients.h"
#include "core/storage/local_storage_service.h"
#include "member/finance/service_finance.h"
#include "member/service/await_value.h"
#include "member/service/service_member.h"
#include "member/shell/service_pannel.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vantel {

const state::Provider<std::shared_ptr<AbMember>> serviceMemberProvider =
    serviceProvider<ServiceMember, AbMember>("serviceMemberProvider");

// ---- searchable lookups ----

const state::Family<std::shared_ptr<GetDepartment>, QString> getDepartmentProvider(
    [](state::Ref& ref, const QString& instituteId) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<GetDepartment>([service, instituteId] { return service->getInsDepartment(instituteId); });
    },
    {false, "getDepartmentProvider"});

const state::Family<std::shared_ptr<GetAllClassMasterByDIdIns>, ClassMasterKey> getAllClassMasterByDIdInsProvider(
    [](state::Ref& ref, const ClassMasterKey& key) {
        auto service = ref.watch(serviceMemberProvider);
        return std::make_shared<GetAllClassMasterByDIdIns>(
            [service, id = key.id, flag = key.flag()] { return service->getAllClassMasterByDIdIns(id, flag); });
    },
    {false, "getAllClassMasterByDIdInsProvider"});

const state::Family<std::shared_ptr<GetApplyFilterStudent>, std::pair<QString, SendStudentMessage>>
    getApplyFilterStudentProvider(
        [](state::Ref& ref, const std::pair<QString, SendStudentMessage>& key) {
            auto service = ref.watch(serviceMemberProvider);
            const SendStudentMessage& filter = key.second;
            QStringList masters;
            for (const MasterClassMaster& m : filter.standard)
                masters.append(m.id);
            return std::make_shared<GetApplyFilterStudent>(
                [service, id = key.first, departmentType = filter.departmentType.value_or(QString()),
                 departmentId = filter.depart ? filter.depart->departmentid : QString(),
                 batchType = filter.batchType.value_or(QString()),
                 batchId = filter.batch ? filter.batch->bid : QString(), masters,
                 category = filter.category.value_or(QString())] {
                    return service->getApplyFilterStudent(id, departmentType, departmentId, batchType, batchId,
                                                          masters, category);
                });
        },
        {false, "getApplyFilterStudentProvider"});

const state::Family<std::shared_ptr<GetApplyFilterAcademicStudent>, std::pair<QString, QString>>
    getApplyFilterAcademicStudentProvider(
        [](state::Ref& ref, const std::pair<QString, QString>& key) {
            auto service = ref.watch(serviceMemberProvider);
            return std::make_shared<GetApplyFilterAcademicStudent>(
                [service, key] { return service->getApplyFilterAcademicStudent(key.first, key.second); });
        },
        {false, "getApplyFilterAcademicStudentProvider"});

// ---- plain lookups ----

const state::Family<std::shared_ptr<GetAcademicDepart>, QString> getAcademicDepartProvider =
    state::asyncFamily<std::vector<MasterDepartment>, QString>(
        [](state::Ref& ref, const QString& instituteId) {
            return ref.watch(serviceMemberProvider)->getAcademicDepart(instituteId);
        },
        {false, "getAcademicDepartProvider"});

const state::Family<state::AsyncHolderPtr<std::vector<shollership::Application>>, ApplicationFilterKey>
    getApplicationDBtachClassProvider = state::asyncFamily<std::vector<shollership::Application>, ApplicationFilterKey>(
        [](state::Ref& ref, const ApplicationFilterKey& key) {
            return ref.watch(serviceMemberProvider)
                ->getApplicationDBtachClass(key.instituteId, key.departmentId, key.classMasterId, key.batchId);
        },
        {false, "getApplicationDBtachClassProvider"});

const state::Family<state::AsyncHolderPtr<std::vector<MasterDClass>>, QString> getAcademicStandardMasterProvider =
    state::asyncFamily<std::vector<MasterDClass>, QString>(
        [](state::Ref& ref, const QString& departmentId) {
            return ref.watch(serviceMemberProvider)->getAcademicStandardMaster(departmentId);
        },
        {false, "getAcademicStandardMasterProvider"});

const state::Family<state::AsyncHolderPtr<std::vector<BatchMasterModel>>, QString> getAcademicBatchProvider =
    state::asyncFamily<std::vector<BatchMasterModel>, QString>(
        [](state::Ref& ref, const QString& departmentId) {
            return ref.watch(serviceMemberProvider)->getAcademicBatch(departmentId);
        },
        {false, "getAcademicBatchProvider"});

// ---- designations ----

const state::Family<state::AsyncHolderPtr<StaffDesination>, QString> staffDesinationProvider =
    state::asyncFamily<StaffDesination, QString>(
        [](state::Ref& ref, const QString& staffId) {
            return ref.watch(serviceMemberProvider)->getStaffDesination(staffId);
        },
        {false, "staffDesinationProvider"});

const state::Family<state::AsyncHolderPtr<StudentMasterDesignation>, QString> studentDesinationProvider =
    state::asyncFamily<StudentMasterDesignation, QString>(
        [](state::Ref& ref, const QString& studentId) {
            return ref.watch(serviceMemberProvider)->getStudentDesignation(studentId);
        },
        {false, "studentDesinationProvider"});

// ---- fee counts ----

namespace {
QCoro::Task<StudentStats> feesCardCount(std::shared_ptr<AbMember> service, FeesCardCountKey key)
{
    StudentStats other = co_await service->getStudentOtherFeesCount(key.studentId);
    StudentStats admission = co_await service->getStudentFeesCount(key.studentId, key.instituteId);
    if (key.view == u"total_fees")
        co_return StudentStats::ofTotals(other.admissionAmountStats + admission.admissionAmountStats);
    if (key.view == u"admission_fees")
        co_return std::move(admission);
    co_return std::move(other);
}
}  // namespace

const state::Family<state::AsyncHolderPtr<StudentStats>, FeesCardCountKey> getStudentFeesCardCountProvider =
    state::asyncFamily<StudentStats, FeesCardCountKey>(
        [](state::Ref& ref, const FeesCardCountKey& key) {
            return feesCardCount(ref.watch(serviceMemberProvider), key);
        },
        {false, "getStudentFeesCardCountProvider"});

// ---- the current institute ----

namespace {

class NoInstitute : public std::runtime_error {
public:
    NoInstitute() : std::runtime_error("No institute is linked to the active account.") {}
};

QCoro::Task<QString> currentInstituteId(state::Ref ref)
{
    QString id = LocalStorageService::insIdGet();
    if (id.isEmpty())
        id = LocalStorageService::eventIdGet();
    if (!id.isEmpty())
        co_return id;
    const std::shared_ptr<ServicePannel> pannel = ref.read(servicePannelProvider);
    const std::optional<Role> role = co_await pannel->getDashRole();
    if (!role || !role->institute)
        throw NoInstitute();
    co_return role->institute->id;
}

QCoro::Task<InstituteDeatilAll> currentInstitute(state::Ref ref)
{
    state::cacheFor(ref, ref.read(insTopDataHoldProvider));
    const std::shared_ptr<AbFinance> finance = ref.read(serviceFinanceProvider);
    const QString id = co_await awaitValue<QString>(ref, ref.watch(insIdProvider));
    co_return co_await finance->getOneInsData(id);
}

}  // namespace

const state::Provider<state::AsyncHolderPtr<QString>> insIdProvider =
    state::asyncProvider<QString>([](state::Ref& ref) { return currentInstituteId(ref); }, {false, "insIdProvider"});

const state::Provider<std::chrono::milliseconds> insTopDataHoldProvider(
    [](state::Ref&) { return std::chrono::milliseconds(std::chrono::seconds(120)); }, {false, "insTopDataHoldProvider"});

const state::Provider<state::AsyncHolderPtr<InstituteDeatilAll>> getInsTopDataProvider =
    state::asyncProvider<InstituteDeatilAll>([](state::Ref& ref) { return currentInstitute(ref); },
                                             {false, "getInsTopDataProvider"});

const state::Family<state::AsyncHolderPtr<InstituteDeatilAll>, QString> getOneInsDataProvider =
    state::asyncFamily<InstituteDeatilAll, QString>(
        [](state::Ref& ref, const QString& instituteId) {
            return ref.read(serviceFinanceProvider)->getOneInsData(instituteId);
        },
        {false, "getOneInsDataProvider"});

}  // namespace vantel
