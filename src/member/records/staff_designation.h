#pragma once

// What one staff record of a user holds at its institute: the departments it
// heads, the classes and subjects it teaches, the units it manages and every
// moderator role, with the member's name and profile fields, the institute
// and the owning user. The dashboard shell makes one module entry per element
// of the lists. Several names (Institute, SelectedBatchQuery) repeat in other
// formats with other fields, so this format keeps its records in its own
// namespace.

#include "core/records/record.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"
#include "trust/panel/society_list.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vantel::staff_designation {

// A department ("department_status": "Normal", "PHD" or an academic one).
struct StaffDepartment {
    VANTEL_RECORD(StaffDepartment,
        (QString, did, "_id")
        (QString, dName, "dName")
        (QString, dTitle, "dTitle")
        (QString, departmentStatus, "department_status"));
};

// The batch chosen for a subject.
struct SelectedBatchQuery {
    VANTEL_RECORD(SelectedBatchQuery,
        (QString, id, "_id")
        (QString, batchName, "batchName")
        (QString, batchStatus, "batchStatus"));
};

// A subject the member teaches; "class" arrives as an id or a whole class.
struct StaffSubject {
    VANTEL_RECORD(StaffSubject,
        (QString, id, "_id")
        (QString, subjectName, "subjectName")
        (QString, subjectStatus, "subjectStatus")
        (QString, subjectTitle, "subjectTitle")
        (QString, subjectCategory, "subject_category")
        (Converted<MasterClassConverter>, staffSubjectClass, "class")
        (std::optional<SelectedBatchQuery>, selectedBatchQuery, "selected_batch_query")
        (QString, semType, "sem_type"));
};

struct SubjectModerator {
    VANTEL_RECORD(SubjectModerator,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (std::optional<StaffSubject>, subject, "subject"));
};

// Id-only unit references.
struct AdmissionDepartment {
    VANTEL_RECORD(AdmissionDepartment, (QString, id, "_id"));
};
struct LibraryModelD {
    VANTEL_RECORD(LibraryModelD, (QString, id, "_id"));
};
struct AluminiDepartment {
    VANTEL_RECORD(AluminiDepartment, (QString, id, "_id"));
};

// A vehicle.
struct TransportD {
    VANTEL_RECORD(TransportD,
        (QString, id, "_id")
        (QString, vehicleNumber, "vehicle_number"));
};

// Moderator roles: the role's id, its access code and the unit moderated.
struct AdmissionModeratorDepartment {
    VANTEL_RECORD(AdmissionModeratorDepartment,
        (QString, admission, "admission")
        (QString, accessRole, "access_role")
        (std::optional<boost::json::object>, activeTab, "active_tab")
        (QString, id, "_id"));
};
struct FinanceModeratorDepartment {
    VANTEL_RECORD(FinanceModeratorDepartment,
        (QString, finance, "finance")
        (QString, accessRole, "access_role")
        (QString, id, "_id"));
};
struct LibraryModeratorDepartment {
    VANTEL_RECORD(LibraryModeratorDepartment,
        (QString, id, "_id")
        (QString, accessRole, "access_role")
        (QString, library, "library"));
};
struct LmsModeratorDepartment {
    VANTEL_RECORD(LmsModeratorDepartment,
        (QString, id, "_id")
        (QString, accessRole, "access_role"));
};
struct HostelModeratorDepartment {
    VANTEL_RECORD(HostelModeratorDepartment,
        (QString, id, "_id")
        (QString, accessRole, "access_role")
        (QString, hostel, "hostel"));
};
struct GrievanceModerator {
    VANTEL_RECORD(GrievanceModerator,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (QString, grievance, "grievance"));
};
struct TpoModModerator {
    VANTEL_RECORD(TpoModModerator,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (QString, tpo, "tpo"));
};
struct EventSeminarModerator {
    VANTEL_RECORD(EventSeminarModerator,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (QString, eventManagerDepartment, "eventManagerDepartment"));
};

// The institute of this record, with the few settings member pages need.
struct Institute {
    VANTEL_RECORD(Institute,
        (QString, id, "_id")
        (QString, insName, "insName")
        (QString, name, "name")
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto")
        (QStringList, library, "library")
        (QStringList, financeDepart, "financeDepart")
        (QString, studentMessageApproval, "student_message_approval", QStringLiteral("Off"))
        (bool, studentSectionFormShowQuery, "student_section_form_show_query"));
};

struct AcademicDepartment {
    VANTEL_RECORD(AcademicDepartment,
        (QString, id, "_id")
        (QString, dName, "dName")
        (QString, dTitle, "dTitle")
        (std::optional<QString>, departmentSelectBatch, "departmentSelectBatch"));
};

// An institute-level or certificate moderator role.
struct InstituteModeratorDepartment {
    VANTEL_RECORD(InstituteModeratorDepartment,
        (QString, id, "_id")
        (QString, accessRole, "access_role")
        (Institute, institute, "institute", required)
        (std::optional<AcademicDepartment>, academicDepartment, "academic_department")
        (QString, certificateModule, "certificate_module"));
};

// "custom_head_name": "IQAC", "RND" or a general custom authority.
struct CustomAuthority {
    VANTEL_RECORD(CustomAuthority,
        (QString, id, "_id")
        (QString, customHeadName, "custom_head_name"));
};

struct MentorDepartment {
    VANTEL_RECORD(MentorDepartment,
        (QString, id, "_id")
        (StaffDepartment, department, "department", required));
};

// A moderator role on the trust that runs the institute.
struct SocietyMod {
    VANTEL_RECORD(SocietyMod,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (SocietyList, manageAdmin, "manage_admin", required));
};

struct StaffGuideManager {
    VANTEL_RECORD(StaffGuideManager,
        (QString, id, "_id", required)
        (QString, accessRole, "access_role")
        (StaffDepartment, departmentGuideManager, "department_guide_manager", required)
        (QString, guideEvaluation, "guide_evaluation"));
};

// The 52 fields, in the service's order.
struct StaffDesination {
    VANTEL_RECORD(StaffDesination,
        (QString, sid, "_id")
        (QString, staffStatus, "staffStatus")
        (qint64, staffDesignationCount, "staffDesignationCount")
        (std::vector<StaffDepartment>, staffDepartment, "staffDepartment")
        (std::vector<MasterClassroom>, staffClass, "staffClass")
        (std::vector<StaffSubject>, staffSubject, "staffSubject")
        (std::vector<AdmissionDepartment>, financeDepartment, "financeDepartment")
        (std::vector<AdmissionDepartment>, admissionDepartment, "admissionDepartment")
        (std::vector<LibraryModelD>, library, "library")
        (std::vector<LibraryModelD>, transportDepartment, "transportDepartment")
        (std::vector<TransportD>, vehicle, "vehicle")
        (QStringList, eventManagerDepartment, "eventManagerDepartment")
        (std::vector<AdmissionModeratorDepartment>, admissionModeratorDepartment, "admissionModeratorDepartment")
        (std::vector<FinanceModeratorDepartment>, financeModeratorDepartment, "financeModeratorDepartment")
        (std::vector<AluminiDepartment>, aluminiDepartment, "aluminiDepartment")
        (std::vector<InstituteModeratorDepartment>, instituteModeratorDepartment, "instituteModeratorDepartment")
        (std::vector<HostelModeratorDepartment>, hostelModeratorDepartment, "hostelModeratorDepartment")
        (QStringList, hostelDepartment, "hostelDepartment")
        (QStringList, hostelUnitDepartment, "hostelUnitDepartment")
        (std::vector<MentorDepartment>, mentorDepartment, "mentorDepartment")
        (std::vector<LibraryModelD>, lmsDepartment, "lms_department")
        (std::vector<CustomAuthority>, customAuthority, "custom_authority")
        (std::optional<Institute>, institute, "institute")
        (std::optional<MasterUserData>, user, "user")
        (std::optional<QString>, staffRollno, "staffROLLNO")
        (QString, currentDesignation, "current_designation")
        (QString, staffFirstName, "staffFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, staffLastName, "staffLastName")
        (QString, staffDOB, "staffDOB")
        (QString, staffGender, "staffGender")
        (std::optional<QString>, staffMotherName, "staffMotherName")
        (QString, staffProfilePhoto, "staffProfilePhoto")
        (std::vector<InstituteModeratorDepartment>, certificateModerator, "certificate_moderator")
        (std::vector<LibraryModelD>, grievance, "grievance")
        (std::vector<GrievanceModerator>, grievanceModerator, "grievance_moderator")
        (std::vector<LibraryModelD>, storesDepartment, "stores_department")
        (std::vector<StaffGuideManager>, guideManager, "guide_manager")
        (std::vector<LibraryModelD>, payrollDepartment, "payrollDepartment")
        (std::vector<EventSeminarModerator>, eventManagerModerator, "eventManagerModerator")
        (std::vector<LibraryModelD>, tpo, "tpo")
        (std::vector<TpoModModerator>, tpoModerator, "tpo_moderator")
        (QString, whichFlowForm, "which_flow_form")
        (std::vector<SocietyMod>, societyMods, "society_mods")
        (std::vector<StaffSubject>, subjectMaster, "subject_master")
        (std::vector<LibraryModeratorDepartment>, libraryModeratorDepartment, "libraryModeratorDepartment")
        (std::vector<SubjectModerator>, subjectModerator, "subject_moderator")
        (std::vector<boost::json::object>, eventDashboardDesignation, "event_dashboard_designation")
        (std::vector<AdmissionDepartment>, staffExam, "staff_exam")
        (std::vector<AdmissionDepartment>, examModerator, "exam_moderator")
        (std::vector<AdmissionDepartment>, certificate, "certificate")
        (std::vector<LmsModeratorDepartment>, lmsModerator, "lms_moderator"));
};

}  // namespace vantel::staff_designation

namespace vantel {
using staff_designation::StaffDesination;
}  // namespace vantel
