#pragma once

// The small records that nearly every member module exchanges with the
// service. Readers and writers follow the record toolkit: an absent or null
// text reads empty, numbers are truncated, absent lists are empty, optional
// nested records stay none, and a required "_id" that is absent or not a text
// fails the read of the whole answer. Writers emit every key, nulls included.

#include "core/records/record.h"
#include "member/classroom/odd_even_settings.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantel {

// Institute summary.
struct MasterInstitute {
    VANTEL_RECORD(MasterInstitute,
        (QString, id, "_id")
        (QString, insName, "insName")
        (QString, name, "name")
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto")
        (QString, oneLineAbout, "one_line_about")
        (std::optional<QString>, insProfileCoverPhoto, "insProfileCoverPhoto"));
};

// Staff summary.
struct StaffMaster {
    VANTEL_RECORD(StaffMaster,
        (QString, id, "_id", required)
        (QString, staffFirstName, "staffFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, staffLastName, "staffLastName")
        (std::optional<QString>, staffProfilePhoto, "staffProfilePhoto")
        (QString, staffRollno, "staffROLLNO")
        (qint64, staffPhoneNumber, "staffPhoneNumber")
        (QString, staffEmail, "staffEmail"));
};

// Student summary.
struct MasterStudent {
    VANTEL_RECORD(MasterStudent,
        (QString, id, "_id", required)
        (QString, studentFirstName, "studentFirstName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentIdProfilePhoto, "studentIdProfilePhoto")
        (QString, studentGrno, "studentGRNO")
        (QString, studentRollno, "studentROLLNO"));
};

// A batch, also a universal batch (which links batches of several
// departments); the two nested batches make the record recursive.
struct BatchMasterModel {
    VANTEL_RECORD(BatchMasterModel,
        (QString, id, "_id", required)
        (QString, batchName, "batchName")
        (QString, batchStatus, "batchStatus")
        (QString, batchType, "batch_type")
        (QString, designationSend, "designation_send")
        (QString, activeBatch, "activeBatch", QStringLiteral("Not Active"))
        (std::optional<QDateTime>, createdAt, "createdAt")
        (QString, evenSemDesignation, "even_sem_designation")
        (QString, oddSemDesignation, "odd_sem_designation")
        (QString, evenSemFreeze, "even_sem_freeze")
        (QString, oddSemFreeze, "odd_sem_freeze")
        (Boxed<BatchMasterModel>, uHostelBatch, "u_hostel_batch")
        (Boxed<BatchMasterModel>, uBatch, "u_batch"));
};

struct DependentSubject {
    VANTEL_RECORD(DependentSubject,
        (QString, id, "_id", required)
        (QString, subjectName, "subjectName"));
};

// A subject of a class.
struct MasterSubject {
    VANTEL_RECORD(MasterSubject,
        (QString, subjectId, "_id", required)
        (QString, subjectName, "subjectName")
        (QString, subjectStatus, "subjectStatus")
        (QString, subjectTitle, "subjectTitle")
        (QString, subjectCategory, "subject_category")
        (QString, subjectType, "subjectType")
        (std::optional<StaffMaster>, subjectTeacherName, "subjectTeacherName")
        (QString, courseCode, "course_code")
        (std::vector<DependentSubject>, dependentSubject, "dependent_subject")
        (qint64, maxSeat, "max_seat")
        (bool, isMerged, "is_merged")
        (std::optional<boost::json::object>, mergedMaster, "merged_master")
        (std::optional<BatchMasterModel>, selectedBatchQuery, "selected_batch_query")
        (QString, shortName, "short_name"));
};

// A department as the academic and member modules see it.
struct MasterDepartment {
    VANTEL_RECORD(MasterDepartment,
        (QString, id, "_id", required)
        (QString, dName, "dName")
        (QString, dTitle, "dTitle")
        (QString, grInitials, "gr_initials")
        (qint64, classMasterCount, "classMasterCount")
        (qint64, classCount, "classCount")
        (std::optional<StaffMaster>, dHead, "dHead")
        (std::optional<QString>, departmentSelectBatch, "departmentSelectBatch")
        (std::optional<QString>, studentFormSetting, "student_form_setting"));
};

// A department as the institute's department list gives it (filters).
struct Depart {
    VANTEL_RECORD(Depart,
        (QString, departmentid, "_id", required)
        (QString, dName, "dName")
        (QString, dTitle, "dTitle")
        (qint64, classMasterCount, "classMasterCount")
        (std::optional<QString>, photo, "photo")
        (qint64, classCount, "classCount")
        (std::optional<StaffMaster>, dHead, "dHead")
        (std::optional<QString>, departmentSelectBatch, "departmentSelectBatch")
        (QString, departmentReportCardType, "department_report_card_type"));
};

// A class room of a batch. "normal_settings" is always written as an object,
// also when it was absent on reading.
struct MasterClassroom {
    VANTEL_RECORD(MasterClassroom,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, classStatus, "classStatus")
        (qint64, boyCount, "boyCount")
        (qint64, girlCount, "girlCount")
        (qint64, otherCount, "otherCount")
        (std::optional<StaffMaster>, classTeacher, "classTeacher")
        (std::optional<BatchMasterModel>, batch, "batch")
        (OddEvenSettings, normalSettings, "normal_settings")
        (std::vector<MasterStudent>, approveStudent, "ApproveStudent"));
};

// A class master: the standard that classes of a department are made from.
struct MasterClassMaster {
    VANTEL_RECORD(MasterClassMaster,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (qint64, classCount, "classCount")
        (std::optional<StaffMaster>, classTeacher, "classTeacher")
        (std::optional<boost::json::object>, mergedMaster, "merged_master"));
};

// A class master of an academic department, with its department.
struct MasterDClass {
    VANTEL_RECORD(MasterDClass,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (qint64, classCount, "classCount")
        (std::optional<StaffMaster>, classTeacher, "classTeacher")
        (std::optional<MasterDepartment>, department, "department"));
};

struct ClassDivision {
    VANTEL_RECORD(ClassDivision,
        (QString, divisionid, "_id", required)
        (QString, classTitle, "classTitle"));
};

// A standard with its divisions, as the examination and fee screens list them.
struct MasterStandard {
    VANTEL_RECORD(MasterStandard,
        (QString, classId, "_id", required)
        (QString, className, "className")
        (std::vector<ClassDivision>, classDivision, "classDivision"));
};

// A batch choice in filters.
struct BatchFilter {
    VANTEL_RECORD(BatchFilter,
        (QString, bid, "_id", required)
        (QString, batchName, "batchName")
        (std::optional<QDateTime>, createdAt, "createdAt"));
};

// An uploaded document (camel-case keys).
struct MasterDoc {
    VANTEL_RECORD(MasterDoc,
        (QString, documentName, "documentName")
        (QString, documentKey, "documentKey")
        (QString, id, "_id")
        (std::optional<QString>, documentType, "documentType")
        (std::optional<QString>, documentSize, "documentSize"));
};

// A required-document definition (snake-case keys).
struct MasterAllDoc {
    VANTEL_RECORD(MasterAllDoc,
        (QString, documentName, "document_name")
        (QString, documentKey, "document_key")
        (QString, applicableTo, "applicable_to")
        (QString, id, "_id"));
};

// A staff member with an access role over departments. Note "created_at"
// here against "createdAt" in the batch records.
struct MasterModerator {
    VANTEL_RECORD(MasterModerator,
        (QString, id, "_id", required)
        (QDateTime, createdAt, "created_at", required)
        (QString, accessRole, "access_role", required)
        (std::optional<StaffMaster>, accessStaff, "access_staff")
        (std::vector<MasterDepartment>, department, "department"));
};

// The short summary of a user, nested under "user" in the designation
// records, the fee-student record and other member records. (Some module
// notes call it `MasterApiUserModel`; that name belongs to the dashboard
// shell's own, larger record of the signed-in user.)
struct MasterUserData {
    VANTEL_RECORD(MasterUserData,
        (QString, id, "_id")
        (QString, username, "username")
        (QString, userLegalName, "userLegalName")
        (std::optional<QString>, profilePhoto, "profilePhoto")
        (QString, vantelId, "vantel_id")
        (QString, userEmail, "userEmail")
        (qint64, userPhoneNumber, "userPhoneNumber"));
};

// The audience filter of a message to students, built step by step while the
// user chooses; only ever written. The filtered-student lookups take their
// choices from it.
struct SendStudentMessage {
    VANTEL_RECORD(SendStudentMessage,
        (std::optional<QString>, departmentType, "departmentType")
        (std::optional<Depart>, depart, "depart")
        (std::optional<QString>, batchType, "batchType")
        (std::optional<BatchFilter>, batch, "batch")
        (std::vector<MasterClassMaster>, standard, "standard")
        (std::optional<QString>, category, "category"));
    VANTEL_WRITE_ONLY;

    // One text per filter, for the families keyed by it.
    std::string cacheKey() const { return boost::json::serialize(toJson(*this)); }
};

}  // namespace vantel
