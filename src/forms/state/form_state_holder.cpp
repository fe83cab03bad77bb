#include "forms/state/form_state_holder.h"

#include "core/json/json.h"
#include "core/log/log.h"
#include "forms/rules/select_group_utils.h"
#include "forms/service/service_form.h"

#include <stdexcept>

namespace bj = boost::json;

namespace vantel {

namespace {

constexpr quint32 bit(FormOp op) { return 1u << int(op); }

constexpr quint32 kAnswers = bit(FormOp::updateData) | bit(FormOp::updateMultiField)
    | bit(FormOp::updateFirstNestedData) | bit(FormOp::updateSecondNestedData) | bit(FormOp::addButton)
    | bit(FormOp::removeBatchButton);
constexpr quint32 kSubjects = bit(FormOp::selectSelectGroup) | bit(FormOp::updateIsChecked)
    | bit(FormOp::updateTopBool) | bit(FormOp::updateMajorSubject) | bit(FormOp::updateNestedSubject)
    | bit(FormOp::minusMinimumeSelectionCount) | bit(FormOp::updateLastSubMinusCount)
    | bit(FormOp::updateSubjectData) | bit(FormOp::updateAllSubjectData) | bit(FormOp::updateDisbleData);

using form_ops::UpdateKind;

}  // namespace

const char* formOpName(FormOp op)
{
    static const char* const names[kFormOpCount] = {
        "updateData",         "updateMultiField",  "updateFirstNestedData",       "updateSecondNestedData",
        "addButton",          "removeBatchButton", "removeButton",                "selectSelectGroup",
        "updateFeeLinking",   "triggerExcelPrefill", "updateIsChecked",           "updateTopBool",
        "updateMajorSubject", "updateNestedSubject", "minusMinimumeSelectionCount", "updateLastSubMinusCount",
        "updateSubjectData",  "updateAllSubjectData", "updateDisbleData",
    };
    return names[int(op)];
}

const FormHolderKind GetDynamicStudentApplicationForm::kKind{
    "GetDynamicStudentApplicationForm",
    kAnswers | kSubjects | bit(FormOp::updateFeeLinking) | bit(FormOp::triggerExcelPrefill), UpdateKind::acrossForm,
    true};
const FormHolderKind GetDynamicEventUserApplicationForm::kKind{
    "GetDynamicEventUserApplicationForm", kAnswers | kSubjects | bit(FormOp::updateFeeLinking),
    UpdateKind::sameSection, true};
const FormHolderKind GetDynamicSideEventUserApplicationForm::kKind{
    "GetDynamicSideEventUserApplicationForm", kAnswers | kSubjects | bit(FormOp::updateFeeLinking),
    UpdateKind::sameSection, true};
const FormHolderKind GetSubjectDynamicForm::kKind{"GetSubjectDynamicForm", kAnswers | kSubjects, UpdateKind::plain,
                                                  true};
const FormHolderKind GetStudentEditForm::kKind{"GetStudentEditForm", kAnswers | bit(FormOp::removeButton),
                                               UpdateKind::plain, false};
const FormHolderKind GetDynamicStudentDepartForm::kKind{"GetDynamicStudentDepartForm", kAnswers | kSubjects,
                                                        UpdateKind::plain, true};
const FormHolderKind GetDynamicEventUserOtherRegistrationForm::kKind{
    "GetDynamicEventUserOtherRegistrationForm", kAnswers | kSubjects | bit(FormOp::updateFeeLinking),
    UpdateKind::sameSection, true};
const FormHolderKind GetDynamicStaffForm::kKind{
    "GetDynamicStaffForm",
    kAnswers | bit(FormOp::updateIsChecked) | bit(FormOp::minusMinimumeSelectionCount)
        | bit(FormOp::updateLastSubMinusCount),
    UpdateKind::plain, true};
const FormHolderKind GetDynamicVendorForm::kKind{
    "GetDynamicVendorForm",
    bit(FormOp::updateData) | bit(FormOp::updateFirstNestedData) | bit(FormOp::updateSecondNestedData),
    UpdateKind::plain, false};

template <class R>
FormHolder<R>::FormHolder(state::Ref ref, const FormHolder* previous)
    : state::AsyncHolder<List>(Value::loading(previous ? previous->state().data : std::nullopt)), m_ref(std::move(ref))
{
    if (previous)
        m_fetched = previous->m_fetched;
}

template <class R>
void FormHolder<R>::loaded(FormLoad<R> load)
{
    if (kind().keepsFetched)
        m_fetched = std::move(load.fetched);
    this->setState(Value::withData(std::move(load.state)));
}

template <class R>
void FormHolder<R>::failed(std::exception_ptr e)
{
    this->setState(Value::withError(state::describeFailure(e), e, this->state().data));
}

template <class R>
bool FormHolder<R>::allowed(FormOp op) const
{
    if (kind().offers(op))
        return true;
    qCWarning(lcState) << kind().name << "offers no" << formOpName(op) << "- the call is ignored";
    return false;
}

template <class R>
void FormHolder<R>::apply(FormOp op, const std::function<std::optional<List>(const List&)>& change)
{
    if (!allowed(op))
        return;
    const std::optional<List>& current = this->state().data;
    if (!current) {
        qCWarning(lcState) << kind().name << formOpName(op) << "called while no form is loaded - ignored";
        return;
    }
    std::optional<List> next = change(*current);
    if (!next)
        return;
    this->setState(Value::withData(std::move(*next)));
}

template <class R>
void FormHolder<R>::applySections(FormOp op,
                                  const std::function<std::optional<FormSections>(const FormSections&)>& change)
{
    if constexpr (std::is_same_v<R, FormSection>) {
        apply(op, change);
    } else {
        allowed(op);  // no kind of profile record offers these
    }
}

template <class R>
void FormHolder<R>::updateData(const QString& sectionId, const QString& fieldId, const QString& value)
{
    apply(FormOp::updateData, [&](const List& l) -> std::optional<List> {
        if constexpr (std::is_same_v<R, FormSection>)
            return form_ops::updateData(l, sectionId, fieldId, value, kind().updateKind);
        else
            return form_ops::updateData(l, sectionId, fieldId, value);
    });
}

template <class R>
void FormHolder<R>::updateMultiField(const QString& sectionKey, qint64 srNo, const QString& fieldKey,
                                     const QString& value)
{
    apply(FormOp::updateMultiField,
          [&](const List& l) -> std::optional<List> { return form_ops::updateMultiField(l, sectionKey, srNo, fieldKey, value); });
}

template <class R>
void FormHolder<R>::updateFirstNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                                          const QString& value)
{
    apply(FormOp::updateFirstNestedData, [&](const List& l) -> std::optional<List> {
        return form_ops::updateFirstNestedData(l, sectionId, fieldId, nestedId, value);
    });
}

template <class R>
void FormHolder<R>::updateSecondNestedData(const QString& sectionId, const QString& fieldId, const QString& nestedId,
                                           const QString& secondId, const QString& value)
{
    apply(FormOp::updateSecondNestedData, [&](const List& l) -> std::optional<List> {
        return form_ops::updateSecondNestedData(l, sectionId, fieldId, nestedId, secondId, value);
    });
}

template <class R>
void FormHolder<R>::addButton(const QString& sectionKey, const QList<form_ops::TemplateField>& fields)
{
    apply(FormOp::addButton, [&](const List& l) -> std::optional<List> { return form_ops::addButton(l, sectionKey, fields); });
}

template <class R>
void FormHolder<R>::removeBatchButton(const QString& sectionKey, qint64 first, qint64 count)
{
    apply(FormOp::removeBatchButton,
          [&](const List& l) -> std::optional<List> { return form_ops::removeBatchButton(l, sectionKey, first, count); });
}

template <class R>
void FormHolder<R>::removeButton(const QString& staticKey, const QString& key, qint64 srNo)
{
    if constexpr (std::is_same_v<R, StudentEditForm>)
        apply(FormOp::removeButton,
              [&](const List& l) -> std::optional<List> { return form_ops::removeButton(l, staticKey, key, srNo); });
    else
        allowed(FormOp::removeButton);
}

template <class R>
void FormHolder<R>::selectSelectGroup(const QString& sectionId, int groupIndex, const NestedFormChecklist& selectGroup,
                                      bool picked)
{
    applySections(FormOp::selectSelectGroup, [&](const FormSections& l) -> std::optional<FormSections> {
        return SelectGroupUtils::selectGroupInSections(l, sectionId, groupIndex, selectGroup, picked);
    });
}

template <class R>
void FormHolder<R>::updateFeeLinking(const QString& sectionId, const QString& fieldId, const QString& answer,
                                     const JsonObject& segment)
{
    applySections(FormOp::updateFeeLinking, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateFeeLinking(l, sectionId, fieldId, answer, segment, kind().updateKind);
    });
}

template <class R>
void FormHolder<R>::updateIsChecked(const QString& sectionId, int groupIndex, int fieldIndex,
                                    const QString& optionalId, bool ticked)
{
    applySections(FormOp::updateIsChecked, [&](const FormSections& l) -> std::optional<FormSections> {
        std::optional<FormSections> next =
            form_ops::updateIsChecked(l, m_fetched, sectionId, groupIndex, fieldIndex, optionalId, ticked);
        if (!next)
            qCWarning(lcState) << kind().name << "updateIsChecked: position" << groupIndex << fieldIndex
                               << "outside the section's lists - ignored";
        return next;
    });
}

template <class R>
void FormHolder<R>::updateTopBool(const QString& sectionId, int groupIndex, bool ticked)
{
    applySections(FormOp::updateTopBool, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateTopBool(l, m_fetched, sectionId, groupIndex, ticked);
    });
}

template <class R>
void FormHolder<R>::updateMajorSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                       const SubjectEntry& entry)
{
    applySections(FormOp::updateMajorSubject, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateMajorSubject(l, sectionId, groupId, fieldId, entry);
    });
}

template <class R>
void FormHolder<R>::updateNestedSubject(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                        const SubjectEntry& entry)
{
    applySections(FormOp::updateNestedSubject, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateNestedSubject(l, sectionId, groupId, fieldId, entry);
    });
}

template <class R>
void FormHolder<R>::minusMinimumeSelectionCount(const QString& sectionId, const QString& groupId,
                                                const QString& fieldId, bool restore)
{
    applySections(FormOp::minusMinimumeSelectionCount, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::minusMinimumeSelectionCount(l, sectionId, groupId, fieldId, restore);
    });
}

template <class R>
void FormHolder<R>::updateLastSubMinusCount(const QString& sectionId, const QString& groupId, const QString& fieldId,
                                            const QString& optionalId, bool picked)
{
    applySections(FormOp::updateLastSubMinusCount, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateLastSubMinusCount(l, sectionId, groupId, fieldId, optionalId, picked);
    });
}

template <class R>
void FormHolder<R>::updateSubjectData(const QString& sectionId, const SubjectEntry& entry)
{
    applySections(FormOp::updateSubjectData, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateSubjectData(l, sectionId, entry);
    });
}

template <class R>
void FormHolder<R>::updateAllSubjectData(const QString& sectionId, const QList<SubjectEntry>& entries)
{
    applySections(FormOp::updateAllSubjectData, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateAllSubjectData(l, sectionId, entries);
    });
}

template <class R>
void FormHolder<R>::updateDisbleData(const QString& sectionId, const SubjectEntry& entry)
{
    applySections(FormOp::updateDisbleData, [&](const FormSections& l) -> std::optional<FormSections> {
        return form_ops::updateDisbleData(l, sectionId, entry);
    });
}

template <class R>
QCoro::Task<> FormHolder<R>::triggerExcelPrefill(QString dataSetId, bj::object setting, QString search, bool inBatch,
                                                 std::optional<qint64> srNo)
{
    if (!allowed(FormOp::triggerExcelPrefill))
        co_return;
    if constexpr (std::is_same_v<R, FormSection>) {
        const bj::value* id = setting.if_contains("sectionId");
        if (!id || !id->is_string())
            throw std::invalid_argument("the prefill setting has no text \"sectionId\"");
        const QString sectionId = json::toQString(id->as_string());
        const bj::value* keys = setting.if_contains("section_selected_keys");
        if (!keys || !keys->is_array() || keys->as_array().empty())
            throw std::invalid_argument("the prefill setting names no search column");
        const bj::value& first = keys->as_array().front();
        const QString column = first.is_string() ? json::toQString(first.as_string()) : json::textForm(first);

        // Only the answer of the latest request for a section is applied: a
        // slower earlier answer must not overwrite what a later search filled.
        const quint64 request = ++m_prefillRequests[sectionId];
        const std::weak_ptr<bool> alive = this->aliveToken();
        const std::shared_ptr<AbForm> service = co_await awaitFormService(m_ref);
        if (alive.expired())
            co_return;
        const std::vector<bj::object> rows = co_await service->getAppExcelData(dataSetId, sectionId, column, search);
        if (alive.expired() || this->disposed() || m_prefillRequests[sectionId] != request)
            co_return;
        const std::optional<List>& current = this->state().data;
        if (rows.empty() || !current)
            co_return;
        List next = form_ops::fillFromRow(*current, sectionId, rows.front(), inBatch, srNo);
        this->setState(Value::withData(std::move(next)));
    }
}

template class FormHolder<FormSection>;
template class FormHolder<StudentEditForm>;

}  // namespace vantel
