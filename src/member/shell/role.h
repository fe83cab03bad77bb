#pragma once

#include "core/records/record.h"
#include "member/records/member_records.h"

#include <optional>

namespace vantel {

// The member's active account as the service keeps it. Only the members read
// so far; the dashboard shell adds the trust and role data records.
struct Role {
    VANTEL_RECORD(Role,
        (std::optional<MasterInstitute>, institute, "institute")
        (std::optional<QString>, member, "member")
        (std::optional<QString>, activeRole, "activeRole")
        (std::optional<QString>, nestedRole, "nested_role"));
};

}  // namespace vantel
