#include "forms/state/form_families.h"

#include "core/json/json.h"
#include "forms/rules/select_group_utils.h"
#include "forms/service/form_providers.h"
#include "forms/service/service_form.h"
#include "member/service/await_value.h"
#include "member/student_profile/service_student_profile.h"

namespace bj = boost::json;

namespace vantel {

namespace {

template <class H, class K>
using Build = std::function<QCoro::Task<FormLoad<typename H::Record>>(state::Ref&, const K&)>;

// Runs one build; the coroutine owns the build, its key and its Ref. A build
// replaced meanwhile (a reload, a disposal) publishes nothing.
template <class H, class K>
QCoro::Task<> runBuild(Build<H, K> build, K key, state::Ref ref, std::weak_ptr<H> weak)
{
    const std::weak_ptr<bool> alive = ref.aliveToken();
    try {
        FormLoad<typename H::Record> load = co_await build(ref, key);
        if (auto h = weak.lock(); h && !alive.expired())
            h->loaded(std::move(load));
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        if (auto h = weak.lock(); h && !alive.expired())
            h->failed(e);
    }
}

// A family whose holder starts from the list of the holder it replaces, so a
// reload keeps the previous list shown (and workable) until it ends.
template <class H, class K>
FormFamily<H, K> formFamily(Build<H, K> build, const char* name)
{
    return FormFamily<H, K>(
        [build](state::Ref& ref, const K& key) {
            const auto* previous = std::any_cast<std::shared_ptr<H>>(&ref.previous());
            state::Ref owned = ref;
            owned.setPrevious({});
            auto holder = std::make_shared<H>(owned, previous && *previous ? previous->get() : nullptr);
            runBuild<H, K>(build, key, owned, holder);
            return holder;
        },
        {false, name});
}

FormLoad<FormSection> asFetched(FormSections sections) { return {sections, sections}; }

QString joinKey(std::initializer_list<QString> parts, const std::optional<QString>& last)
{
    QString out;
    for (const QString& p : parts)
        out += QString::number(p.size()) + u':' + p;
    return out + (last ? u'+' + *last : QStringLiteral("-"));
}

}  // namespace

QString ApplicationFormKey::cacheKey() const
{
    return joinKey({instituteId, administratorId, applicationId}, studentId);
}

QString StudentEditFormKey::cacheKey() const { return joinKey({studentId, instituteId}, batchId); }

QList<FormChecklist> answerSources(const std::vector<bj::object>& rows)
{
    QList<FormChecklist> sources;
    for (const bj::object& row : rows) {
        FormChecklist source;
        source.formChecklistKey = json::stringOf(row, "key");
        if (const bj::value* v = row.if_contains("value"); v && !v->is_null())
            source.mainValue = v->is_string() ? json::toQString(v->as_string()) : json::textForm(*v);
        sources.append(std::move(source));
    }
    return sources;
}

const FormFamily<GetDynamicStudentApplicationForm, ApplicationFormKey> getDynamicStudentApplicationFormProvider =
    formFamily<GetDynamicStudentApplicationForm, ApplicationFormKey>(
        [](state::Ref& ref, const ApplicationFormKey& key) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            const FormSections fetched = co_await service->getApplicationStudentForm(key.administratorId,
                                                                                     key.applicationId);
            QList<FormChecklist> sources;
            if (key.studentId) {
                // Read once: a change of the profile service does not reload the form.
                const std::shared_ptr<AbStudentProfile> profile = ref.read(serviceStudentProfileProvider);
                const QList<StudentEditForm> forms =
                    co_await profile->getStudentAbout(*key.studentId, key.instituteId, std::nullopt);
                for (const StudentEditForm& form : forms)
                    sources += form.fields;
            }
            co_return FormLoad<FormSection>{
                SelectGroupUtils::normalizeSections(form_ops::takeAnswersOver(fetched, sources)), fetched};
        },
        "getDynamicStudentApplicationFormProvider");

const FormFamily<GetDynamicStudentDepartForm, QString> getDynamicStudentDepartFormProvider =
    formFamily<GetDynamicStudentDepartForm, QString>(
        [](state::Ref& ref, const QString& departmentId) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return asFetched(co_await service->getDepartStudentForm(departmentId));
        },
        "getDynamicStudentDepartFormProvider");

const FormFamily<GetDynamicEventUserApplicationForm, QString> getDynamicEventUserApplicationFormProvider =
    formFamily<GetDynamicEventUserApplicationForm, QString>(
        [](state::Ref& ref, const QString& eventId) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return asFetched(co_await service->getEventForm(eventId));
        },
        "getDynamicEventUserApplicationFormProvider");

const FormFamily<GetDynamicSideEventUserApplicationForm, QString> getDynamicSideEventUserApplicationFormProvider =
    formFamily<GetDynamicSideEventUserApplicationForm, QString>(
        [](state::Ref& ref, const QString& sideEventId) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return asFetched(co_await service->getSideEventForm(sideEventId));
        },
        "getDynamicSideEventUserApplicationFormProvider");

const FormFamily<GetDynamicEventUserOtherRegistrationForm, std::pair<QString, bool>>
    getDynamicEventUserOtherRegistrationFormProvider =
        formFamily<GetDynamicEventUserOtherRegistrationForm, std::pair<QString, bool>>(
            [](state::Ref& ref, const std::pair<QString, bool>& key) -> QCoro::Task<FormLoad<FormSection>> {
                // Watched from the start, so the earlier answers stay while the
                // form loads; new earlier answers build the holder again.
                state::AsyncHolderPtr<OtherRegistrationPrevious> earlier;
                if (key.second)
                    earlier = ref.watch(getOtherRegistrationPreviousDataProvider(key.first));
                const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
                const OtherRegistrationForm form = co_await service->getOtherRegistration(key.first);
                QList<FormChecklist> sources;
                if (earlier)
                    sources = answerSources((co_await awaitValue(ref, earlier)).rows);
                co_return FormLoad<FormSection>{form_ops::takeAnswersOver(form.sections, sources), form.sections};
            },
            "getDynamicEventUserOtherRegistrationFormProvider");

const FormFamily<GetDynamicStaffForm, std::pair<QString, QString>> getDynamicStaffFormProvider =
    formFamily<GetDynamicStaffForm, std::pair<QString, QString>>(
        [](state::Ref& ref, const std::pair<QString, QString>& key) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return asFetched(co_await service->getStaffForm(key.first, key.second));
        },
        "getDynamicStaffFormProvider");

const FormFamily<GetSubjectDynamicForm, std::pair<QString, QString>> getSubjectDynamicFormProvider =
    formFamily<GetSubjectDynamicForm, std::pair<QString, QString>>(
        [](state::Ref& ref, const std::pair<QString, QString>& key) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            const SubjectForm form = co_await service->getSubjectForm(key.first, key.second);
            co_return FormLoad<FormSection>{form.prefilled, form.asRead};
        },
        "getSubjectDynamicFormProvider");

const FormFamily<GetDynamicVendorForm, QString> getDynamicVendorFormProvider =
    formFamily<GetDynamicVendorForm, QString>(
        [](state::Ref& ref, const QString& formId) -> QCoro::Task<FormLoad<FormSection>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return FormLoad<FormSection>{co_await service->getVendorForm(formId), {}};
        },
        "getDynamicVendorFormProvider");

const FormFamily<GetStudentEditForm, StudentEditFormKey> getStudentEditFormProvider =
    formFamily<GetStudentEditForm, StudentEditFormKey>(
        [](state::Ref& ref, const StudentEditFormKey& key) -> QCoro::Task<FormLoad<StudentEditForm>> {
            const std::shared_ptr<AbStudentProfile> profile = ref.watch(serviceStudentProfileProvider);
            co_return FormLoad<StudentEditForm>{
                co_await profile->getStudentAbout(key.studentId, key.instituteId, key.batchId), {}};
        },
        "getStudentEditFormProvider");

}  // namespace vantel
