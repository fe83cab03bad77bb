#pragma once

#include "core/records/record.h"
#include "member/classroom/odd_even_settings.h"

namespace vantel {

// A class as the institute's department lists show it.
struct CustomClassroomModel {
    VANTEL_RECORD(CustomClassroomModel,
        (QString, cid, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, classStatus, "classStatus")
        (bool, allowToEnableSettings, "allow_to_enable_settings")
        (OddEvenSettings, normalSettings, "normal_settings"));
};

}  // namespace vantel
