#pragma once

// Records of neighbouring units that an application's detail nests: the
// hostel unit of a hostel application and a stored message to students.

#include "core/records/record.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace vantel {

// A hostel unit.
struct HostelUnit {
    VANTEL_RECORD(HostelUnit,
        (QString, id, "_id", required)
        (QString, hostelUnitName, "hostel_unit_name")
        (std::optional<QDateTime>, createdAt, "created_at")
        (std::optional<StaffMaster>, hostelUnitHead, "hostel_unit_head"));
};

// A stored message to students. "institute" comes as a bare id or a whole
// institute and is written back whole.
struct FStudentMessage {
    VANTEL_RECORD(FStudentMessage,
        (QString, id, "_id", required)
        (QString, message, "message")
        (QString, messageTitle, "message_title")
        (QString, messageDocument, "message_document")
        (QStringList, messageMutipleDocument, "message_mutiple_document")
        (qint64, studentListCount, "student_list_count")
        (QString, messageType, "message_type")
        (QString, fromName, "from_name")
        (std::optional<StaffMaster>, from, "from")
        (Converted<MasterInstituteConverter>, institute, "institute")
        (QString, messageMode, "message_mode")
        (std::optional<QDateTime>, createdAt, "created_at"));
};

}  // namespace vantel
