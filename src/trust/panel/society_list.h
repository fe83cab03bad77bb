#pragma once

#include "core/records/record.h"

namespace vantel {

// A trust in a list: its id, name, user name and photo key.
struct SocietyList {
    VANTEL_RECORD(SocietyList,
        (QString, id, "_id", required)
        (QString, affiliationName, "affiliation_name")
        (QString, affiliationUsername, "affiliation_username")
        (QString, photo, "photo"));
};

}  // namespace vantel
