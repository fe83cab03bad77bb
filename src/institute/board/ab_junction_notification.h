#pragma once

// The institute side's notification service, as far as it is built: the
// paged activity notifications.

#include "institute/board/ins_activity_notify.h"

#include <QCoroTask>

#include <vector>

namespace vantel {

class AbJunctionNotification {
public:
    virtual ~AbJunctionNotification() = default;
    // One page (from 1) of at most 20 notifications; failures reach the caller.
    virtual QCoro::Task<std::vector<InsAcivityNotify>> getInsActivityNotify(int page) = 0;
};

}  // namespace vantel
