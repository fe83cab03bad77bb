#pragma once

// Messages a staff member sent to students, with their recipients.

#include "member/records/member_records.h"

namespace vantel {

// One recipient of a message; the photo stays none when absent.
struct StudentList {
    VANTEL_RECORD(StudentList,
        (QString, id, "_id", required)
        (QString, studentFirstName, "studentFirstName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentIdProfilePhoto, "studentIdProfilePhoto")
        (QString, studentMessageStatus, "student_message_status")
        (QString, studentGrno, "studentGRNO"));
};

struct AllMessage {
    VANTEL_RECORD(AllMessage,
        (QString, messageTitle, "message_title")
        (QString, message, "message")
        (QString, messageDocument, "message_document")
        (std::vector<StudentList>, studentList, "student_list")
        (qint64, studentListCount, "student_list_count")
        (QString, messageType, "message_type")
        (QString, id, "_id", required)
        (QDateTime, createdAt, "created_at", required)
        (std::vector<StaffMaster>, staffList, "staff_list")
        (qint64, staffListCount, "staff_list_count"));
};

}  // namespace vantel
