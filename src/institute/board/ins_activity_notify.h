#pragma once

// One activity notification of an institute (also read by the trust side for
// its own activity list) and the small sender records it may carry.

#include "core/records/record.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantel {

// A user who caused a notification.
struct NotifyByPhoto {
    VANTEL_RECORD(NotifyByPhoto,
        (QString, userId, "_id", required)
        (QString, username, "username")
        (std::optional<QString>, profilePhoto, "profilePhoto"));
};

struct NotifyByStaff {
    VANTEL_RECORD(NotifyByStaff,
        (QString, id, "_id", required)
        (QString, staffFirstName, "staffFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, staffLastName, "staffLastName")
        (std::optional<QString>, staffProfilePhoto, "staffProfilePhoto"));
};

struct NotifyByStudentPhoto {
    VANTEL_RECORD(NotifyByStudentPhoto,
        (QString, sId, "_id", required)
        (QString, studentFirstName, "studentFirstName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto"));
};

struct NotifyByInsPhoto {
    VANTEL_RECORD(NotifyByInsPhoto,
        (QString, insId, "_id", required)
        (QString, name, "name")
        (QString, insName, "insName")
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto"));
};

// A required member that is missing or of another type (a "notifyTime" that
// is no ISO-8601 text included) fails the read, and with it the page.
struct InsAcivityNotify {
    VANTEL_RECORD(InsAcivityNotify,
        (QString, id, "_id", required)
        (QString, notifyReadStatus, "notifyReadStatus", required)
        (QString, notifyVisibility, "notifyVisibility", required)
        (QDateTime, notifyTime, "notifyTime", required)
        (QString, notifyContent, "notifyContent", required)
        (std::optional<QString>, notifySender, "notifySender")
        (QString, notifyReceiever, "notifyReceiever", required)
        (std::optional<QString>, notifyCategory, "notifyCategory")
        (std::optional<QString>, user, "user")
        (std::optional<NotifyByPhoto>, notifyByPhoto, "notifyByPhoto")
        (std::optional<NotifyByStaff>, notifyByStaffPhoto, "notifyByStaffPhoto")
        (std::optional<NotifyByStudentPhoto>, notifyByStudentPhoto, "notifyByStudentPhoto")
        (std::optional<NotifyByInsPhoto>, notifyByInsPhoto, "notifyByInsPhoto")
        (std::optional<QString>, notifyBySuperAdminPhoto, "notifyBySuperAdminPhoto"));
};

}  // namespace vantel
