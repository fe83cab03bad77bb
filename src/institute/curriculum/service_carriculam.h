#pragma once

// The curriculum service, as far as the shared master lists read it: the
// subjects of one class master.

#include "core/net/api_clients.h"
#include "core/records/record.h"

#include <QCoroTask>

#include <vector>

namespace vantel {

// One subject of a class master as the curriculum lists it.
struct CarriculamSubject {
    VANTEL_RECORD(CarriculamSubject,
        (QString, id, "_id", required)
        (QString, subjectName, "subjectName")
        (QString, semType, "sem_type")
        (QString, label, "label"));
};

class AbCarriculam {
public:
    virtual ~AbCarriculam() = default;
    // Failures reach the caller.
    virtual QCoro::Task<std::vector<CarriculamSubject>> getCarricularSubject(QString standardId) = 0;
};

// Paths beginning "carriculam/" go to v3, the outcome calls to v1.
class ServiceCarriculam : public AbCarriculam {
public:
    ServiceCarriculam(ClientPtr v3, ClientPtr v1);
    QCoro::Task<std::vector<CarriculamSubject>> getCarricularSubject(QString standardId) override;

private:
    ClientPtr m_v3;
    ClientPtr m_v1;
};

extern const state::Provider<std::shared_ptr<AbCarriculam>> serviceCarriculamProvider;

}  // namespace vantel
