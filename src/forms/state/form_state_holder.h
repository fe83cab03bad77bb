#pragma once

// Form state holders: one per kind of dynamic form and key, holding the form
// with the user's answers inside it. Renderers call the operations of
// FormStateHolder by name without knowing the kind; every operation builds a
// new list with the shared pure functions of form_operations.h and publishes
// it. Each kind declares as data which operations it offers and how its
// updateData empties dependants. A call the kind lacks, or a call while the
// holder holds no list (first load running or failed), changes nothing and
// logs a warning. While a reload runs, and after it failed, the previous
// list stays and operations keep working on it.

#include "core/state/scope.h"
#include "forms/model/form_model.h"
#include "forms/state/form_operations.h"

#include <QCoroTask>

#include <boost/json.hpp>

#include <map>
#include <optional>

namespace vantel {

enum class FormOp {
    updateData,
    updateMultiField,
    updateFirstNestedData,
    updateSecondNestedData,
    addButton,
    removeBatchButton,
    removeButton,
    selectSelectGroup,
    updateFeeLinking,
    triggerExcelPrefill,
    updateIsChecked,
    updateTopBool,
    updateMajorSubject,
    updateNestedSubject,
    minusMinimumeSelectionCount,
    updateLastSubMinusCount,
    updateSubjectData,
    updateAllSubjectData,
    updateDisbleData,
};
inline constexpr int kFormOpCount = int(FormOp::updateDisbleData) + 1;
const char* formOpName(FormOp op);

// What one kind of holder offers.
struct FormHolderKind {
    const char* name;
    quint32 ops;  // bit per FormOp
    form_ops::UpdateKind updateKind;
    bool keepsFetched;  // keeps the sections as read (`fetchedSections`)
    bool offers(FormOp op) const { return ops & (1u << int(op)); }
};

class FormStateHolder {
public:
    virtual ~FormStateHolder() = default;
    virtual const FormHolderKind& kind() const = 0;

    virtual void updateData(const QString& sectionId, const QString& fieldId, const QString& value) = 0;
    virtual void updateMultiField(const QString& sectionKey, qint64 srNo, const QString& fieldKey,
                                  const QString& value) = 0;
    virtual void updateFirstNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                                       const QString& value) = 0;
    virtual void updateSecondNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                                        const QString& secondId, const QString& value) = 0;
    virtual void addButton(const QString& sectionKey, const QList<form_ops::TemplateField>& fields) = 0;
    virtual void removeBatchButton(const QString& sectionKey, qint64 first, qint64 count) = 0;
    virtual void removeButton(const QString& staticKey, const QString& key, qint64 srNo) = 0;
    virtual void selectSelectGroup(const QString& sectionId, int groupIndex, const NestedFormChecklist& selectGroup,
                                   bool picked) = 0;
    virtual void updateFeeLinking(const QString& sectionId, const QString& fieldId, const QString& answer,
                                  const JsonObject& segment) = 0;
    // Fills a section from the first spreadsheet row the search finds. Raises
    // on a failed request or a bad setting, publishing nothing.
    virtual QCoro::Task<> triggerExcelPrefill(QString dataSetId, boost::json::object setting, QString search,
                                              bool inBatch, std::optional<qint64> srNo) = 0;
    virtual void updateIsChecked(const QString& sectionId, int groupIndex, int fieldIndex, const QString& optionalId,
                                 bool ticked) = 0;
    virtual void updateTopBool(const QString& sectionId, int groupIndex, bool ticked) = 0;
    virtual void updateMajorSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                    const SubjectEntry& entry) = 0;
    virtual void updateNestedSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                     const SubjectEntry& entry) = 0;
    virtual void minusMinimumeSelectionCount(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                             bool restore) = 0;
    virtual void updateLastSubMinusCount(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                         const QString& optionalId, bool picked) = 0;
    virtual void updateSubjectData(const QString& sectionId, const SubjectEntry& entry) = 0;
    virtual void updateAllSubjectData(const QString& sectionId, const QList<SubjectEntry>& entries) = 0;
    virtual void updateDisbleData(const QString& sectionId, const SubjectEntry& entry) = 0;
};

// What a build gives: the first state, and the sections as read.
template <class R>
struct FormLoad {
    QList<R> state;
    FormSections fetched;
};

// The holder of records R (FormSection, or StudentEditForm for the stored
// profile form, which offers only the answer and row operations).
template <class R>
class FormHolder : public state::AsyncHolder<QList<R>>, public FormStateHolder {
public:
    using Record = R;
    using List = QList<R>;
    using Value = state::AsyncValue<List>;

    // `ref` is the provider's build (to reach the form service later);
    // `previous` the holder this one replaces on a reload, whose list and
    // sections as read stay until the reload ends.
    FormHolder(state::Ref ref, const FormHolder* previous);

    // The sections as read at the last successful load; empty before it, and
    // for kinds that keep none.
    const FormSections& fetchedSections() const { return m_fetched; }

    // The end of a build.
    void loaded(FormLoad<R> load);
    void failed(std::exception_ptr e);

    void updateData(const QString& sectionId, const QString& fieldId, const QString& value) override;
    void updateMultiField(const QString& sectionKey, qint64 srNo, const QString& fieldKey,
                          const QString& value) override;
    void updateFirstNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                               const QString& value) override;
    void updateSecondNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                                const QString& secondId, const QString& value) override;
    void addButton(const QString& sectionKey, const QList<form_ops::TemplateField>& fields) override;
    void removeBatchButton(const QString& sectionKey, qint64 first, qint64 count) override;
    void removeButton(const QString& staticKey, const QString& key, qint64 srNo) override;
    void selectSelectGroup(const QString& sectionId, int groupIndex, const NestedFormChecklist& selectGroup,
                           bool picked) override;
    void updateFeeLinking(const QString& sectionId, const QString& fieldId, const QString& answer,
                          const JsonObject& segment) override;
    QCoro::Task<> triggerExcelPrefill(QString dataSetId, boost::json::object setting, QString search, bool inBatch,
                                      std::optional<qint64> srNo) override;
    void updateIsChecked(const QString& sectionId, int groupIndex, int fieldIndex, const QString& optionalId,
                         bool ticked) override;
    void updateTopBool(const QString& sectionId, int groupIndex, bool ticked) override;
    void updateMajorSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                            const SubjectEntry& entry) override;
    void updateNestedSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                             const SubjectEntry& entry) override;
    void minusMinimumeSelectionCount(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                     bool restore) override;
    void updateLastSubMinusCount(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                 const QString& optionalId, bool picked) override;
    void updateSubjectData(const QString& sectionId, const SubjectEntry& entry) override;
    void updateAllSubjectData(const QString& sectionId, const QList<SubjectEntry>& entries) override;
    void updateDisbleData(const QString& sectionId, const SubjectEntry& entry) override;

private:
    // Publishes what `change` makes of the current list; nothing when the
    // kind lacks `op`, the holder holds no list, or `change` refuses.
    void apply(FormOp op, const std::function<std::optional<List>(const List&)>& change);
    bool allowed(FormOp op) const;
    // The subject and select-group operations exist for FormSection records only.
    void applySections(FormOp op, const std::function<std::optional<FormSections>(const FormSections&)>& change);

    state::Ref m_ref;
    FormSections m_fetched;
    std::map<QString, quint64> m_prefillRequests;  // the latest prefill request per section
};

extern template class FormHolder<FormSection>;
extern template class FormHolder<StudentEditForm>;

// ---- the kinds ----

#define VANTEL_FORM_HOLDER(Name, Record)                                      \
    class Name final : public FormHolder<Record> {                          \
    public:                                                                 \
        using FormHolder<Record>::FormHolder;                               \
        static const FormHolderKind kKind;                                  \
        const FormHolderKind& kind() const override { return kKind; }       \
    }

// An institute's admission or hostel application form (also its collection form).
VANTEL_FORM_HOLDER(GetDynamicStudentApplicationForm, FormSection);
VANTEL_FORM_HOLDER(GetDynamicEventUserApplicationForm, FormSection);
VANTEL_FORM_HOLDER(GetDynamicSideEventUserApplicationForm, FormSection);
// The subject choices of one applicant's application.
VANTEL_FORM_HOLDER(GetSubjectDynamicForm, FormSection);
// A student's stored profile form.
VANTEL_FORM_HOLDER(GetStudentEditForm, StudentEditForm);
VANTEL_FORM_HOLDER(GetDynamicStudentDepartForm, FormSection);
VANTEL_FORM_HOLDER(GetDynamicEventUserOtherRegistrationForm, FormSection);
VANTEL_FORM_HOLDER(GetDynamicStaffForm, FormSection);
VANTEL_FORM_HOLDER(GetDynamicVendorForm, FormSection);

#undef VANTEL_FORM_HOLDER

}  // namespace vantel
