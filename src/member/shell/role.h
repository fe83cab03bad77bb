#pragma once

#include "core/records/record.h"
#include "member/records/converters.h"
#include "trust/panel/society_list.h"

#include <optional>

namespace vantel {

// The record of the active account (the trust a trust account manages).
struct ActiveRoleData {
    VANTEL_RECORD(ActiveRoleData,
        (QString, id, "_id", required)
        (std::optional<SocietyList>, manage, "manage"));
};

// The member's active account as the service keeps it: `member` is "Staff",
// "Student" or "Vendor", `activeRole` that account's id. The institute is an
// object; a bare id is taken as an institute with that id rather than losing
// the whole role over it (the panel service builds such a role field by
// field instead).
struct Role {
    VANTEL_RECORD(Role,
        (Converted<MasterInstituteConverter>, institute, "institute")
        (std::optional<QString>, member, "member")
        (std::optional<QString>, activeRole, "activeRole")
        (std::optional<QString>, nestedRole, "nested_role")
        (std::optional<SocietyList>, society, "society")
        (std::optional<ActiveRoleData>, activeRoleData, "active_role_data"));
};

}  // namespace vantel
