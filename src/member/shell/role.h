#pragma once

#include "core/records/record.h"

namespace vantel {

// The member's active account as the service keeps it. Only the members the
// core reads so far; the dashboard shell adds the institute, trust and role
// data records.
struct Role {
    VANTEL_RECORD(Role,
        (std::optional<QString>, member, "member")
        (std::optional<QString>, activeRole, "activeRole")
        (std::optional<QString>, nestedRole, "nested_role"));
};

}  // namespace vantel
