#pragma once

#include "member/finance/institute_deatil_all.h"

#include <QCoroTask>

namespace vantel {

// The finance module's REST service: one coroutine per call.
class AbFinance {
public:
    virtual ~AbFinance() = default;

    // GET "ins/" + id + "/dash" (v1); the answer's "institute" object. Catches
    // nothing: a failed request, a missing "institute" and a failed read fail.
    virtual QCoro::Task<InstituteDeatilAll> getOneInsData(QString instituteId) = 0;
};

}  // namespace vantel
