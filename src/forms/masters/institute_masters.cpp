#include "forms/masters/institute_masters.h"

#include "core/json/json.h"
#include "institute/collection_form/service_collection_form.h"
#include "institute/department/service_junction_department.h"
#include "institute/profile/service_junction_profile.h"
#include "institute/settings/service_junction_setting.h"

#include <QRegularExpression>

namespace vantel {

namespace {

// ---- searching ----

QString trimmedLower(const QString& s) { return s.trimmed().toLower(); }

QString withoutBlanks(QString s)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return s.remove(blanks).toLower();
}

// The rows of the full list whose prepared text holds the prepared search
// text; the full list itself for an empty search.
template <class T, class Text>
Searchable<T> narrowed(const Searchable<T>& from, const QString& search, Text textOf)
{
    if (search.isEmpty() || search.trimmed().isEmpty())
        return {from.full, ListRows<T>(from.full)};
    auto picked = std::make_shared<std::vector<std::uint32_t>>();
    for (size_t i = 0; i < from.full->size(); ++i)
        if (textOf((*from.full)[i]).contains(search))
            picked->push_back(std::uint32_t(i));
    return {from.full, ListRows<T>(from.full, std::move(picked))};
}

// Searches what the holder has loaded; nothing before the list arrives.
template <class T, class Text>
void searchHeld(state::AsyncHolder<Searchable<T>>& holder, const QString& search, Text textOf)
{
    const auto& current = holder.state();
    if (current.isLoading() || !current.hasValue())
        return;
    holder.setState(state::AsyncValue<Searchable<T>>::withData(narrowed(*current.data, search, textOf)));
}

// ---- loading ----

template <class T>
QCoro::Task<Searchable<T>> searchable(QCoro::Task<std::vector<T>> fetch)
{
    co_return Searchable<T>::of(co_await std::move(fetch));
}

}  // namespace

// ---- followed institutes ----

const state::Provider<state::AsyncHolderPtr<QStringList>> getInsCountListProvider = state::asyncProvider<QStringList>(
    [](state::Ref& ref) { return ref.watch(serviceJunctionOwnProfileProvider)->getInsFollowingArrayId(); },
    {false, "getInsCountListProvider"});

QCoro::Task<bool> insFollowing(state::Scope& scope, const QString& instituteId)
{
    const auto holder = scope.read(getInsCountListProvider);
    if (holder->state().hasValue()) {
        QStringList ids = *holder->state().data;
        ids.append(instituteId);
        holder->setState(state::AsyncValue<QStringList>::withData(std::move(ids)));
    }
    return scope.read(serviceJunctionOwnProfileProvider)->addInstituteFollowing(instituteId);
}

QCoro::Task<bool> insRemoveFollowing(state::Scope& scope, const QString& instituteId)
{
    const auto holder = scope.read(getInsCountListProvider);
    if (holder->state().hasValue()) {
        QStringList ids = *holder->state().data;
        ids.removeAll(instituteId);
        holder->setState(state::AsyncValue<QStringList>::withData(std::move(ids)));
    }
    return scope.read(serviceJunctionOwnProfileProvider)->removeInstituteFollowing(instituteId);
}

// ---- departments, batches, classes and masters ----

const state::Provider<state::AsyncHolderPtr<Searchable<MasterDepartment>>> getAllInsDepartmentProvider =
    state::asyncProvider<Searchable<MasterDepartment>>(
        [](state::Ref& ref) { return searchable(ref.watch(serviceJunctionDepartmentProvider)->getDepartment()); },
        {false, "getAllInsDepartmentProvider"});

void search(GetAllInsDepartment& holder, const QString& text)
{
    searchHeld(holder, trimmedLower(text), [](const MasterDepartment& d) { return trimmedLower(d.dName + d.dTitle); });
}

const state::Family<state::AsyncHolderPtr<DepartmentDetail>, QString> getDepartmentDetailsProvider =
    state::asyncFamily<DepartmentDetail, QString>(
        [](state::Ref& ref, const QString& departmentId) {
            return ref.watch(serviceJunctionDepartmentProvider)->getDepartmentDetail(departmentId);
        },
        {false, "getDepartmentDetailsProvider"});

const state::Family<state::AsyncHolderPtr<Searchable<BatchMasterModel>>, QString> getAllDepartBatchProvider =
    state::asyncFamily<Searchable<BatchMasterModel>, QString>(
        [](state::Ref& ref, const QString& departmentId) {
            return searchable(ref.watch(serviceJunctionDepartmentProvider)->getAllDepartBatch(departmentId));
        },
        {false, "getAllDepartBatchProvider"});

void search(GetAllDepartBatch& holder, const QString& text)
{
    searchHeld(holder, trimmedLower(text),
               [](const BatchMasterModel& b) { return trimmedLower(b.batchName + b.batchType); });
}

const state::Family<state::AsyncHolderPtr<Searchable<MasterClassroom>>, QString> getDepartmentClassesProvider =
    state::asyncFamily<Searchable<MasterClassroom>, QString>(
        [](state::Ref& ref, const QString& batchId) {
            return searchable(ref.watch(serviceJunctionDepartmentProvider)->getDepartmentClasses(batchId));
        },
        {false, "getDepartmentClassesProvider"});

void search(GetDepartmentClasses& holder, const QString& text)
{
    searchHeld(holder, trimmedLower(text),
               [](const MasterClassroom& c) { return trimmedLower(c.className + c.classTitle); });
}

const state::Family<state::AsyncHolderPtr<Searchable<MasterSubject>>, DSubjectMasterKey> getDSubjectMasterProvider =
    state::asyncFamily<Searchable<MasterSubject>, DSubjectMasterKey>(
        [](state::Ref& ref, const DSubjectMasterKey& key) {
            return searchable(ref.watch(serviceJunctionDepartmentProvider)->getDSubjectMaster(key.departmentId, key.flag()));
        },
        {false, "getDSubjectMasterProvider"});

void search(GetDSubjectMaster& holder, const QString& text)
{
    searchHeld(holder, trimmedLower(text),
               [](const MasterSubject& s) { return trimmedLower(s.subjectName + s.subjectTitle); });
}

const state::Family<state::AsyncHolderPtr<Searchable<CustomClassroomModel>>, QString> getClassrommByCMIdProvider =
    state::asyncFamily<Searchable<CustomClassroomModel>, QString>(
        [](state::Ref& ref, const QString& classMasterId) {
            return searchable(ref.watch(serviceJunctionDepartmentProvider)->getClassroomByCMId(classMasterId));
        },
        {false, "getClassrommByCMIdProvider"});

void search(GetClassrommByCMId& holder, const QString& text)
{
    searchHeld(holder, withoutBlanks(text),
               [](const CustomClassroomModel& c) { return withoutBlanks(c.className + c.classTitle); });
}

const state::Family<state::AsyncHolderPtr<PaperMasters>, PaperMasterKey> getPaperMasterProvider =
    state::asyncFamily<PaperMasters, PaperMasterKey>(
        [](state::Ref& ref, const PaperMasterKey& key) -> QCoro::Task<PaperMasters> {
            // The service is taken before the first suspension; the key is the load's own.
            auto service = ref.watch(serviceJunctionDepartmentProvider);
            PaperMasterList list = co_await service->getPaperMaster(key.departmentId, key.subjectId, key.semType);
            co_return PaperMasters{Searchable<PaperMaster>::of(std::move(list.papers)), std::move(list.semList)};
        },
        {false, "getPaperMasterProvider"});

void search(GetPaperMaster& holder, const QString& text)
{
    const auto& current = holder.state();
    if (current.isLoading() || !current.hasValue())
        return;
    PaperMasters searched = *current.data;
    searched.papers = narrowed(current.data->papers, withoutBlanks(text), [](const PaperMaster& p) {
        return withoutBlanks(p.subjectName + p.shortName + p.courseCode);
    });
    holder.setState(state::AsyncValue<PaperMasters>::withData(std::move(searched)));
}

const state::Family<state::AsyncHolderPtr<Searchable<CarriculamSubject>>, QString> getCarriculamSubjectMasterProvider =
    state::asyncFamily<Searchable<CarriculamSubject>, QString>(
        [](state::Ref& ref, const QString& classMasterId) {
            return searchable(ref.watch(serviceCarriculamProvider)->getCarricularSubject(classMasterId));
        },
        {false, "getCarriculamSubjectMasterProvider"});

void search(GetCarriculamSubjectMaster& holder, const QString& text)
{
    searchHeld(holder, trimmedLower(text), [](const CarriculamSubject& s) { return trimmedLower(s.subjectName); });
}

// ---- form settings ----

const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString> getStudentFormSettingProvider =
    state::asyncFamily<QList<SettingFormSection>, QString>(
        [](state::Ref& ref, const QString& formId) {
            return ref.watch(serviceJunctionSettingProvider)->getStudentFormSetting(formId);
        },
        {false, "getStudentFormSettingProvider"});

const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString> getDepartStudentFormSettingProvider =
    state::asyncFamily<QList<SettingFormSection>, QString>(
        [](state::Ref& ref, const QString& formId) {
            return ref.watch(serviceJunctionSettingProvider)->getDepartmentStudentFormSetting(formId);
        },
        {false, "getDepartStudentFormSettingProvider"});

const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString> getStaffFormSettingProvider =
    state::asyncFamily<QList<SettingFormSection>, QString>(
        [](state::Ref& ref, const QString& formId) {
            return ref.watch(serviceJunctionSettingProvider)->getStaffFormSetting(formId);
        },
        {false, "getStaffFormSettingProvider"});

// ---- collection-form subjects ----

const state::Family<state::AsyncHolderPtr<Searchable<boost::json::object>>, QString> getFormCollectionAppSubProvider =
    state::asyncFamily<Searchable<boost::json::object>, QString>(
        [](state::Ref& ref, const QString& formSettingId) {
            return searchable(ref.watch(serviceCollectionFormProvider)->getApplicationSubjects(formSettingId));
        },
        {false, "getFormCollectionAppSubProvider"});

void search(GetFormCollectionAppSub& holder, const QString& text)
{
    searchHeld(holder, withoutBlanks(text), [](const boost::json::object& row) {
        const boost::json::value* value = row.if_contains("value");
        return withoutBlanks(value ? json::textForm(*value) : QString());
    });
}

}  // namespace vantel
