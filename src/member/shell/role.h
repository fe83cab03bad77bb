#pragma once

#include "core/records/record.h"
#include "member/records/converters.h"

#include <optional>

namespace vantel {

// The member's active account as the service keeps it. Only the members read
// so far; the dashboard shell adds the trust and role data records. The
// institute is an object; a bare id is taken as an institute with that id
// rather than losing the whole role over it.
struct Role {
    VANTEL_RECORD(Role,
        (Converted<MasterInstituteConverter>, institute, "institute")
        (std::optional<QString>, member, "member")
        (std::optional<QString>, activeRole, "activeRole")
        (std::optional<QString>, nestedRole, "nested_role"));
};

}  // namespace vantel
