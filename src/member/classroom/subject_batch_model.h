#pragma once

#include "member/records/member_records.h"

namespace vantel {

// A subject as the class timetable holds it, with its batch and teacher.
struct SubjectBatchModel {
    VANTEL_RECORD(SubjectBatchModel,
        (QString, id, "_id", required)
        (QString, subjectName, "subjectName")
        (QString, subjectOptional, "subjectOptional")
        (QString, subjectCategory, "subject_category")
        (std::optional<BatchMasterModel>, selectedBatchQuery, "selected_batch_query")
        (std::optional<StaffMaster>, subjectTeacherName, "subjectTeacherName")
        (QString, semType, "sem_type"));
};

}  // namespace vantel
