#pragma once

// The collection-form service, as far as the shared master lists read it:
// the subjects of a collection form's definition.

#include "core/net/api_clients.h"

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
};

// Every call goes to the v2 client.
class ServiceCollectionForm : public AbCollectionForm {
public:
    explicit ServiceCollectionForm(ClientPtr v2);
    QCoro::Task<std::vector<boost::json::object>> getApplicationSubjects(QString formSettingId) override;

private:
    ClientPtr m_v2;
};

extern const state::Provider<std::shared_ptr<AbCollectionForm>> serviceCollectionFormProvider;

}  // namespace vantel
