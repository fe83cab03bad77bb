#pragma once

// The collection-form service, as far as other modules read it: the
// subjects of a collection form's definition and a student's open forms.

#include "core/net/api_clients.h"
#include "core/pagination/master_pagination.h"
#include "institute/collection_form/student_collection_records.h"
#include "member/records/master_required.h"

#include <QCoroTask>

#include <boost/json.hpp>

#include <vector>

namespace vantel {

class AbCollectionForm {
public:
    virtual ~AbCollectionForm() = default;
    // The subject rows ({"key", "value", ...}) as the service sends them;
    // failures reach the caller.
    virtual QCoro::Task<std::vector<boost::json::object>> getApplicationSubjects(QString formSettingId) = 0;
    // One page (20 rows) of the collection forms open to a student.
    virtual QCoro::Task<std::vector<StudentCollectionModel>> getAllCollectionFormsForStudent(
        QString studentId, std::optional<QString> search, int page) = 0;
};

// Every call goes to the v2 client.
class ServiceCollectionForm : public AbCollectionForm {
public:
    explicit ServiceCollectionForm(ClientPtr v2);
    QCoro::Task<std::vector<boost::json::object>> getApplicationSubjects(QString formSettingId) override;
    QCoro::Task<std::vector<StudentCollectionModel>> getAllCollectionFormsForStudent(
        QString studentId, std::optional<QString> search, int page) override;

private:
    ClientPtr m_v2;
};

extern const state::Provider<std::shared_ptr<AbCollectionForm>> serviceCollectionFormProvider;

// The collection forms open to a student, by (student id, search text or
// none); a submitted form invalidates the family so the list reloads.
extern const state::Family<MasterPaginationPtr<StudentCollectionModel>, MasterRequired>
    getAllCollectionFormsForStudentProvider;

}  // namespace vantel
