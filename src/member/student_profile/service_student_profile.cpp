#include "member/student_profile/service_student_profile.h"

#include "core/json/json.h"
#include "core/log/log.h"
#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace vantel {

namespace {

// The stored answer as the form edits it: the text form of `value`.
FormChecklist withStoredAnswer(FormChecklist field)
{
    field.mainValue = field.value->is_string() ? json::toQString(field.value->as_string()) : json::textForm(*field.value);
    for (FormChecklist& nested : field.nestedFormChecklist)
        nested = withStoredAnswer(std::move(nested));
    for (FormChecklist& second : field.nestedFormChecklistNested)
        second = withStoredAnswer(std::move(second));
    return field;
}

}  // namespace

ServiceStudentProfile::ServiceStudentProfile(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<QList<StudentEditForm>> ServiceStudentProfile::getStudentAbout(QString studentId, QString instituteId,
                                                                           std::optional<QString> batchId)
{
    return [](ClientPtr v3, QString path, Query query) -> QCoro::Task<QList<StudentEditForm>> {
        try {
            QList<StudentEditForm> forms = co_await net_detail::readDecoded<QList<StudentEditForm>>(
                v3, HttpRequest("GET", path, query), [](const bj::value& answer) {
                    const bj::value* list = net_detail::memberOf(answer, "result");
                    if (!list)
                        throw RecordError("answer: member \"result\" is missing");
                    QList<StudentEditForm> read;
                    try {
                        JsonCodec<QList<StudentEditForm>>::read(*list, read);
                    } catch (const records::ValueFault& f) {
                        throw RecordError("StudentEditForm list" + f.text);
                    }
                    return read;
                });
            for (StudentEditForm& form : forms)
                for (FormChecklist& field : form.fields)
                    field = withStoredAnswer(std::move(field));
            co_return forms;
        } catch (...) {
            qCInfo(lcNet) << "student profile form not read; the form goes on without it";
        }
        co_return QList<StudentEditForm>{};
    }(m_c.v3, u"form/"_s + seg(studentId) + u"/dynamic/form/query/photo"_s,
      Query{{u"apk"_s, u"APK"_s}, {u"id"_s, instituteId}, {u"bid"_s, batchId.value_or(QString())}});
}

const state::Provider<std::shared_ptr<AbStudentProfile>> serviceStudentProfileProvider =
    serviceProvider<ServiceStudentProfile, AbStudentProfile>("serviceStudentProfileProvider");

}  // namespace vantel
