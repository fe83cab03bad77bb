#pragma once

#include "core/records/record.h"

#include <optional>

namespace vantel {

// A short summary of one user: rows of follower and circle lists, the
// administrator of a trust, the user linked to an institute staff entry.
struct UserMasterModel {
    VANTEL_RECORD(UserMasterModel,
        (QString, id, "_id", required)
        (QString, username, "username")
        (QString, userLegalName, "userLegalName")
        (std::optional<QString>, profilePhoto, "profilePhoto")
        (std::optional<QString>, blockStatus, "blockStatus")
        (QString, oneLineAbout, "one_line_about")
        (qint64, userPhoneNumber, "userPhoneNumber"));
};

}  // namespace vantel
