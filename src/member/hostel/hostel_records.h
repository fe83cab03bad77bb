#pragma once

#include "core/records/record.h"

#include <QStringList>

namespace vantel {

// An institute linked to a hostel.
struct AllInstitueLinkHostel {
    VANTEL_RECORD(AllInstitueLinkHostel,
        (QString, id, "_id", required)
        (QString, insName, "insName")
        (QString, name, "name")
        (QString, status, "status")
        (QStringList, hostelDepart, "hostelDepart")
        (QString, insProfilePhoto, "insProfilePhoto"));
};

}  // namespace vantel
