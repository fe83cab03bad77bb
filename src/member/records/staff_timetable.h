#pragma once

// A staff member's teaching timetable: the slots of one date, the whole week,
// and the staff members free to replace a teacher on leave. The format has
// its own Subject, Class and SelectedBatchQuery (this one requires "_id").

#include "member/classroom/subject_batch_model.h"
#include "member/records/member_records.h"
#include "member/store/block_unit.h"

namespace vantel::staff_timetable {

struct SelectedBatchQuery {
    VANTEL_RECORD(SelectedBatchQuery,
        (QString, id, "_id", required)
        (QString, batchName, "batchName")
        (QString, batchStatus, "batchStatus"));
};

struct Class {
    VANTEL_RECORD(Class,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, classHeadTitle, "classHeadTitle")
        (QString, classStatus, "classStatus")
        (std::optional<SelectedBatchQuery>, batch, "batch"));
};

struct Subject {
    VANTEL_RECORD(Subject,
        (QString, id, "_id", required)
        (QString, subjectName, "subjectName")
        (QString, subjectStatus, "subjectStatus")
        (QString, subjectTitle, "subjectTitle")
        (QString, subjectMasterName, "subjectMasterName")
        (QString, subjectOptional, "subjectOptional")
        (std::optional<SelectedBatchQuery>, selectedBatchQuery, "selected_batch_query")
        (std::optional<Class>, subjectClass, "class")
        (QString, subjectCategory, "subject_category"));
};

struct AssigmentS {
    VANTEL_RECORD(AssigmentS,
        (QString, assignmentName, "assignmentName", required));
};

// One slot of the staff member's timetable for a given date.
struct StaffSchedlue {
    VANTEL_RECORD(StaffSchedlue,
        (QString, id, "_id")
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, from, "from")
        (QString, subjectName, "subjectName")
        (QString, to, "to")
        (bool, offPeriod, "offPeriod")
        (QString, whichLecture, "which_lecture")
        (Subject, subject, "subject", required)
        (std::vector<AssigmentS>, assignment, "assignment")
        (QString, dayId, "dayId")
        (QString, innerId, "innerId")
        (std::optional<BlockUnit>, block, "block"));
};

// One slot of the week. Slots the class teacher made ("CLS_TEACHER") are not
// the staff member's to edit or delete.
struct StaffTTDay {
    VANTEL_RECORD(StaffTTDay,
        (QString, from, "from")
        (QString, to, "to")
        (QString, subjectName, "subjectName")
        (QString, whichLecture, "which_lecture")
        (QString, subjectId, "subjectId")
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, dayId, "dayId")
        (QString, whoUpdate, "who_update")
        (QString, innerId, "innerId", required)
        (QString, day, "day")
        (std::optional<BlockUnit>, block, "block")
        (std::optional<SubjectBatchModel>, subject, "subject"));

    bool editable() const { return whoUpdate != u"CLS_TEACHER"; }
};

// The whole week, by English weekday name.
struct SyncStaffScheduleList {
    VANTEL_RECORD(SyncStaffScheduleList,
        (std::vector<StaffTTDay>, monday, "Monday")
        (std::vector<StaffTTDay>, tuesday, "Tuesday")
        (std::vector<StaffTTDay>, wednesday, "Wednesday")
        (std::vector<StaffTTDay>, thursday, "Thursday")
        (std::vector<StaffTTDay>, friday, "Friday")
        (std::vector<StaffTTDay>, saturday, "Saturday")
        (std::vector<StaffTTDay>, sunday, "Sunday"));

    // The slots of a weekday ("Monday" .. "Sunday"); none for another text.
    const std::vector<StaffTTDay>& day(const QString& weekday) const;
};

// One lecture in a replacement candidate's schedule.
struct SRSchedule {
    VANTEL_RECORD(SRSchedule,
        (QString, from, "from")
        (QString, subjectName, "subjectName")
        (QString, subject, "subject")
        (QString, to, "to")
        (QString, assignStaff, "assignStaff")
        (std::vector<boost::json::value>, topic, "topic")
        (QString, whichLecture, "which_lecture")
        (QString, id, "_id"));
};

struct SubjectList {
    VANTEL_RECORD(SubjectList,
        (QString, id, "_id")
        (QString, day, "day")
        (std::vector<SRSchedule>, schedule, "schedule")
        (QString, subject, "subject")
        (QDateTime, createdAt, "createdAt", required));
};

// A staff member who could replace a teacher on leave, with that member's own
// lectures.
struct ReplaceStList {
    VANTEL_RECORD(ReplaceStList,
        (QString, id, "_id")
        (QString, staffFirstName, "staffFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, staffRollno, "staffROLLNO")
        (QString, staffProfilePhoto, "staffProfilePhoto")
        (QString, staffLastName, "staffLastName")
        (std::vector<SubjectList>, subjectList, "subject_list"));
};

}  // namespace vantel::staff_timetable

namespace vantel {
using staff_timetable::ReplaceStList;
using staff_timetable::StaffSchedlue;
using staff_timetable::StaffTTDay;
using staff_timetable::SyncStaffScheduleList;
}  // namespace vantel
