#pragma once

// The institute-wide settings record: which units the institute runs and
// which of them its units hub shows, the department ids of each module,
// certificate switches and layouts, attendance rules, leave allowances, form
// settings, the current universal academic year and the institute's names and
// images. Text flags hold "Yes" or "No".

#include "core/records/record.h"
#include "trust/panel/society_master_data.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vantel {

// Which certificate kinds students may request; all off by default.
struct CertificateTabToggle {
    VANTEL_RECORD(CertificateTabToggle,
        (bool, bonafide, "bonafide")
        (bool, leaving, "leaving")
        (bool, transfer, "transfer")
        (bool, migration, "migration")
        (bool, cancel, "cancel")
        (bool, attempt, "attempt")
        (bool, noobjection, "noobjection")
        (bool, character, "character")
        (bool, sgpa, "sgpa")
        (bool, cgpa, "cgpa")
        (bool, medium, "medium")
        (bool, certificateNoGenerateInSave, "certificate_no_generate_in_save")
        (bool, whenSaveGeneratePdf, "when_save_generate_pdf"));
};

struct FactualAttendance {
    VANTEL_RECORD(FactualAttendance,
        (std::optional<qint64>, factualAttendanceCriteria, "factual_attendance_criteria")
        (QString, factualAttendanceToggle, "factual_attendance_toggle", QStringLiteral("No"))
        (std::optional<qint64>, studentCount, "student_count"));
};

// Yearly leave allowances of staff.
struct StaffLeaveConfig {
    VANTEL_RECORD(StaffLeaveConfig,
        (qint64, casualLeave, "casual_leave")
        (qint64, medicalLeave, "medical_leave")
        (qint64, sickLeave, "sick_leave"));
};

struct CertificateFundCharges {
    VANTEL_RECORD(CertificateFundCharges,
        (qint64, bonaCharges, "bona_charges")
        (qint64, leavingCharges, "leaving_charges")
        (qint64, migrationCharges, "migration_charges")
        (qint64, transferCharges, "transfer_charges"));
};

// The 93 fields, in the service's order. Only "moderator_role" is required.
struct InstituteDeatilAll {
    VANTEL_RECORD(InstituteDeatilAll,
        (QString, id, "_id")
        (std::optional<QString>, insProfileCoverPhoto, "insProfileCoverPhoto")
        (QString, insName, "insName")
        (QString, name, "name")
        (qint64, insPhoneNumber, "insPhoneNumber")
        (QString, insAbout, "insAbout")
        (QString, status, "status")
        (std::optional<QString>, recoveryMail, "recoveryMail")
        (QStringList, financeDepart, "financeDepart")
        (QStringList, admissionDepart, "admissionDepart")
        (QStringList, sportDepart, "sportDepart")
        (QStringList, sportClassDepart, "sportClassDepart")
        (QStringList, library, "library")
        (QStringList, certificate, "certificate")
        (QString, libraryActivate, "libraryActivate")
        (qint64, followersCount, "followersCount")
        (QString, financeDetailStatus, "financeDetailStatus")
        (QString, accessFeature, "accessFeature")
        (qint64, unlockAmount, "unlockAmount")
        (QString, activateStatus, "activateStatus")
        (QString, financeStatus, "financeStatus")
        (QString, admissionStatus, "admissionStatus")
        (QString, sportStatus, "sportStatus")
        (QString, sportClassStatus, "sportClassStatus")
        (QStringList, transportDepart, "transportDepart")
        (QString, transportStatus, "transportStatus")
        (QString, coverId, "coverId")
        (QString, insProfilePhoto, "insProfilePhoto")
        (QStringList, eventManagerDepart, "eventManagerDepart")
        (QStringList, hostelDepart, "hostelDepart")
        (QString, eventManagerStatus, "eventManagerStatus")
        (QStringList, careerDepart, "careerDepart")
        (QString, careerStatus, "careerStatus")
        (QStringList, tenderDepart, "tenderDepart")
        (QString, tenderStatus, "tenderStatus")
        (QStringList, aluminiDepart, "aluminiDepart")
        (QString, aluminiStatus, "aluminiStatus")
        (QStringList, moderatorRole, "moderator_role", required)
        (qint64, certificateIssuedCount, "certificate_issued_count")
        (std::optional<CertificateFundCharges>, certificateFundCharges, "certificateFundCharges")
        (std::optional<StaffLeaveConfig>, staffLeaveConfig, "staff_leave_config")
        (QString, certificateLeavingFormStudent, "certificate_leaving_form_student", QStringLiteral("No"))
        (bool, originalCopy, "original_copy")
        (QString, insAffiliated, "insAffiliated")
        (QString, insEditableTextOne, "insEditableText_one")
        (QString, insEditableTextTwo, "insEditableText_two")
        (QString, authority, "authority")
        (QString, authoritySignature, "authority_signature")
        (std::optional<QString>, leaveCertificateSelection, "leave_certificate_selection")
        (QString, affliatedLogo, "affliatedLogo")
        (QString, isDublicateBonafide, "is_dublicate_bonafide", QStringLiteral("No"))
        (QString, isDublicateAttemptCertificate, "is_dublicate_attempt_certificate", QStringLiteral("No"))
        (QString, isDublicateNoObjectionCertificate, "is_dublicate_noobjection_certificate", QStringLiteral("No"))
        (QString, autorityStampProfile, "autority_stamp_profile")
        (QString, attendanceOverlap, "attendance_overlap", QStringLiteral("No"))
        (QString, attendancePreviousDate, "attendance_previous_date", QStringLiteral("Yes"))
        (QString, attendanceNextDate, "attendance_next_date", QStringLiteral("Yes"))
        (bool, blockToggle, "block_toggle")
        (QString, blockCondition, "block_condition", QStringLiteral("All_optional"))
        (QString, studentFormSetting, "student_form_setting")
        (QString, staffFormSetting, "staff_form_setting")
        (QString, nonteachingStaffFormSetting, "nonteaching_staff_form_setting")
        (QString, faceDetection, "face_detection", QStringLiteral("No"))
        (QStringList, storeDepart, "storeDepart")
        (QStringList, lmsDepart, "lms_depart")
        (QStringList, grievance, "grievance")
        (QStringList, iqacModule, "iqac_module")
        (QStringList, payrollModule, "payroll_module")
        (QStringList, tpo, "tpo")
        (bool, restrictAnalyticAccess, "restrict_analytic_access")
        (FactualAttendance, factualAttendance, "factual_attendance")
        (QString, vantelId, "vantel_id")
        (QString, universalSelectedBatch, "universal_selected_batch")
        (QString, universalSelectedBatchName, "universal_selected_batch_name")
        (std::vector<SocietyMasterData>, affiliationBy, "affiliation_by")
        (QString, leavingDynamicFormToggle, "leaving_dynamic_form_toggle", QStringLiteral("No"))
        (QString, leavingCertificateClearance, "leaving_certificate_clearance", QStringLiteral("No"))
        (CertificateTabToggle, certificateTabToggle, "certificate_tab_toggle")
        (QString, insType, "insType")
        (boost::json::object, controlTabs, "control_tabs")
        (QString, selectCurrentEvent, "select_current_event")
        (QString, nameCaseFormatQuery, "name_case_format_query")
        (std::optional<qint64>, certificateOriginalLeavingCount, "certificate_original_leaving_count")
        (std::optional<QString>, attemptCertificateType, "attempt_certificate_type")
        (std::optional<QString>, noObjectionCertificateType, "noobjection_certificate_type")
        (QStringList, examModule, "exam_module")
        (QString, isDublicateCharacterCertificate, "is_dublicate_character_certificate", QStringLiteral("No"))
        (std::optional<QString>, characterCertificateType, "character_certificate_type")
        (QString, randomInstituteCode, "random_institute_code")
        (double, latitude, "latitude")
        (double, longitude, "longitude")
        (double, premiseArea, "premise_area")
        (QString, placeName, "place_name"));
};

}  // namespace vantel
