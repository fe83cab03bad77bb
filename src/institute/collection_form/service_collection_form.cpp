#include "institute/collection_form/service_collection_form.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

ServiceCollectionForm::ServiceCollectionForm(ClientPtr v2) : m_v2(std::move(v2)) {}

QCoro::Task<std::vector<bj::object>> ServiceCollectionForm::getApplicationSubjects(QString formSettingId)
{
    // A change that answers a list: its failures reach the caller like a read's.
    const HttpResponse answer =
        co_await m_v2->send(HttpRequest("PATCH", u"form/"_s + seg(formSettingId) + u"/all/subjects"_s));
    const bj::value* subjects = net_detail::memberOf(answer.body, "subjects");
    const bj::array* list = subjects ? subjects->if_array() : nullptr;
    if (!list)
        throw RecordError("answer: member \"subjects\" is not a list");
    std::vector<bj::object> rows;
    rows.reserve(list->size());
    for (const bj::value& row : *list) {
        const bj::object* o = row.if_object();
        if (!o)
            throw RecordError("answer: an element of \"subjects\" is not an object");
        rows.emplace_back(*o, bj::storage_ptr());
    }
    co_return std::move(rows);
}

QCoro::Task<std::vector<StudentCollectionModel>> ServiceCollectionForm::getAllCollectionFormsForStudent(
    QString studentId, std::optional<QString> search, int page)
{
    return readPage<StudentCollectionModel>(m_v2, u"form/"_s + seg(studentId) + u"/show/form"_s,
                                            pageQuery(page, search.value_or(QString())), "request");
}

const state::Provider<std::shared_ptr<AbCollectionForm>> serviceCollectionFormProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbCollectionForm> {
        return std::make_shared<ServiceCollectionForm>(ref.watch(apiClientV2Provider));
    },
    {false, "serviceCollectionFormProvider"});

const state::Family<MasterPaginationPtr<StudentCollectionModel>, MasterRequired> getAllCollectionFormsForStudentProvider(
    [](state::Ref& ref, const MasterRequired& key) {
        auto service = ref.watch(serviceCollectionFormProvider);
        return std::make_shared<MasterPagination<StudentCollectionModel>>(
            [service, key](int page) { return service->getAllCollectionFormsForStudent(key.id, key.search, page); });
    },
    {false, "getAllCollectionFormsForStudentProvider"});

}  // namespace vantel
