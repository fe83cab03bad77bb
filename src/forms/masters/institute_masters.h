#pragma once

// The master lists the institute-side pages pick from: followed institutes,
// departments, one department's detail, batches, classes, subject and paper
// masters, the classes and curriculum subjects of a class master, the form
// builders' sections and the subjects of a collection form. Each holder
// fetches once when a page first watches its key, is shared by every page
// watching that key, and is disposed when the last one goes; invalidating it
// fetches again. No holder catches a failure: it becomes the holder's error.
//
// Most keep the full list beside what they show, for a search that narrows
// it in memory (`search(holder, text)`); an empty text shows the full list
// again, and a search always starts from the full list. A search made before
// the list has arrived does nothing.

#include "core/state/scope.h"
#include "institute/department/ab_junction_department.h"
#include "institute/curriculum/service_carriculam.h"
#include "institute/settings/setting_form_records.h"
#include "member/service/searchable_list.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vantel {

// A list as fetched and the rows a search shows, which share it.
template <class T>
struct Searchable {
    std::shared_ptr<const std::vector<T>> full;
    ListRows<T> shown;

    static Searchable of(std::vector<T> rows)
    {
        auto all = std::make_shared<const std::vector<T>>(std::move(rows));
        return {all, ListRows<T>(all)};
    }
};

// The paper masters with the semester types the service lists beside them.
struct PaperMasters {
    Searchable<PaperMaster> papers;
    QStringList semList;
};

// ---- holders and their providers ----

// The ids of the institutes the signed-in institute follows.
using GetInsCountList = state::AsyncHolder<QStringList>;
extern const state::Provider<state::AsyncHolderPtr<QStringList>> getInsCountListProvider;
// Follows an institute: the id joins the held list at once, then the service
// is asked; its answer changes nothing (the list is read again next visit).
QCoro::Task<bool> insFollowing(state::Scope& scope, const QString& instituteId);
// Unfollows: every copy of the id leaves the held list at once, then the
// service is asked.
QCoro::Task<bool> insRemoveFollowing(state::Scope& scope, const QString& instituteId);

using GetAllInsDepartment = state::AsyncHolder<Searchable<MasterDepartment>>;
extern const state::Provider<state::AsyncHolderPtr<Searchable<MasterDepartment>>> getAllInsDepartmentProvider;
// Name followed by title, trimmed and lower-cased, holds the trimmed, lower-cased text.
void search(GetAllInsDepartment& holder, const QString& text);

// Keyed by department id.
using GetDepartmentDetails = state::AsyncHolder<DepartmentDetail>;
extern const state::Family<state::AsyncHolderPtr<DepartmentDetail>, QString> getDepartmentDetailsProvider;

// Keyed by department id.
using GetAllDepartBatch = state::AsyncHolder<Searchable<BatchMasterModel>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<BatchMasterModel>>, QString> getAllDepartBatchProvider;
// Batch name followed by batch type, trimmed and lower-cased.
void search(GetAllDepartBatch& holder, const QString& text);

// Keyed by batch id.
using GetDepartmentClasses = state::AsyncHolder<Searchable<MasterClassroom>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<MasterClassroom>>, QString> getDepartmentClassesProvider;
// Class name followed by class title, trimmed and lower-cased.
void search(GetDepartmentClasses& holder, const QString& text);

// A department's subject masters, active ("No", unless given) or archived ("Yes").
struct DSubjectMasterKey {
    QString departmentId;
    std::optional<QString> archived;

    QString flag() const { return archived.value_or(QStringLiteral("No")); }
    std::string cacheKey() const { return state::keyText(std::pair{departmentId, flag()}); }
};
using GetDSubjectMaster = state::AsyncHolder<Searchable<MasterSubject>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<MasterSubject>>, DSubjectMasterKey> getDSubjectMasterProvider;
// Subject name followed by subject title, trimmed and lower-cased.
void search(GetDSubjectMaster& holder, const QString& text);

// Keyed by class-master id.
using GetClassrommByCMId = state::AsyncHolder<Searchable<CustomClassroomModel>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<CustomClassroomModel>>, QString> getClassrommByCMIdProvider;
// Class name followed by class title, every blank removed, lower-cased.
void search(GetClassrommByCMId& holder, const QString& text);

// An empty subject id or semester type restricts nothing.
struct PaperMasterKey {
    QString departmentId;
    QString subjectId;
    QString semType;

    std::string cacheKey() const { return state::keyText(std::pair{departmentId, std::pair{subjectId, semType}}); }
};
using GetPaperMaster = state::AsyncHolder<PaperMasters>;
extern const state::Family<state::AsyncHolderPtr<PaperMasters>, PaperMasterKey> getPaperMasterProvider;
// Subject name, short name and course code run together, every blank
// removed, lower-cased; the semester types stay.
void search(GetPaperMaster& holder, const QString& text);

// Keyed by class-master id.
using GetCarriculamSubjectMaster = state::AsyncHolder<Searchable<CarriculamSubject>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<CarriculamSubject>>, QString>
    getCarriculamSubjectMasterProvider;
// Subject name, trimmed and lower-cased.
void search(GetCarriculamSubjectMaster& holder, const QString& text);

// The form builders' sections, keyed by form-setting id.
using GetStudentFormSetting = state::AsyncHolder<QList<SettingFormSection>>;
using GetDepartStudentFormSetting = GetStudentFormSetting;
using GetStaffFormSetting = GetStudentFormSetting;
extern const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString> getStudentFormSettingProvider;
extern const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString>
    getDepartStudentFormSettingProvider;
extern const state::Family<state::AsyncHolderPtr<QList<SettingFormSection>>, QString> getStaffFormSettingProvider;

// The subject rows ({"key", "value"}) of a collection form, keyed by its
// form-setting id, kept as the service sent them.
using GetFormCollectionAppSub = state::AsyncHolder<Searchable<boost::json::object>>;
extern const state::Family<state::AsyncHolderPtr<Searchable<boost::json::object>>, QString>
    getFormCollectionAppSubProvider;
// The row's "value", every blank removed, lower-cased.
void search(GetFormCollectionAppSub& holder, const QString& text);

}  // namespace vantel
