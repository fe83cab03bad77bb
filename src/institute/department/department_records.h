#pragma once

// What the department service reads beside the shared member records: one
// department in full, and the exam paper masters of a department.

#include "core/records/record.h"
#include "member/department/academic_settings.h"
#include "member/records/member_records.h"

#include <QStringList>

#include <optional>

namespace vantel {

// The institute summary inside a department detail.
struct DepartInstitute {
    VANTEL_RECORD(DepartInstitute,
        (QString, id, "_id", required)
        (QString, insName, "insName")
        (QStringList, financeDepart, "financeDepart")
        (QStringList, admissionDepart, "admissionDepart")
        (QStringList, storeDepart, "storeDepart"));
};

// The department's own letter head.
struct FormLetterHead {
    VANTEL_RECORD(FormLetterHead,
        (QString, affliatedLogo, "affliatedLogo")
        (QString, insAddress, "insAddress")
        (QString, insAffiliated, "insAffiliated")
        (QString, insEmail, "insEmail")
        (QString, insName, "insName")
        (QString, insPhoneNumber, "insPhoneNumber")
        (QString, insProfilePhoto, "insProfilePhoto"));
};

// One department with everything a department page needs.
struct DepartmentDetail {
    VANTEL_RECORD(DepartmentDetail,
        (QString, id, "_id", required)
        (QString, dName, "dName")
        (QString, dTitle, "dTitle")
        (std::optional<StaffMaster>, dHead, "dHead")
        (std::optional<BatchMasterModel>, departmentSelectBatch, "departmentSelectBatch")
        (std::optional<QString>, cover, "cover")
        (std::optional<QString>, studentFormSetting, "student_form_setting")
        (QString, pinStatus, "pin_status", QStringLiteral("UnPinned"))
        (QString, pinStatusId, "pin_status_id")
        (QString, pinStatusFlow, "pin_status_flow")
        (bool, isFormLetterHead, "is_form_letter_head")
        (FormLetterHead, formLetterHead, "form_letter_head")
        (DepartInstitute, institute, "institute", required)
        (std::optional<BatchMasterModel>, activeAcademicBatch, "active_academic_batch")
        (double, internalAssesment, "internal_assesment")
        (double, externalAssesment, "external_assesment")
        (double, surveyAssesment, "survey_assesment")
        (std::optional<BatchMasterModel>, userBatch, "user_batch")
        (std::optional<AcademicSettings>, academicSettings, "academic_settings")
        (QString, activeSem, "active_sem")
        (std::optional<SemDate>, evenSem, "even_sem")
        (std::optional<SemDate>, oddSem, "odd_sem")
        (std::optional<QString>, continuousEvaluation, "continuous_evaluation")
        (std::optional<QString>, practicalContinuousEvaluation, "practical_continuous_evaluation")
        (std::optional<QString>, tutorialContinuousEvaluation, "tutorial_continuous_evaluation")
        (std::optional<QString>, internalEvaluation, "internal_evaluation")
        (std::optional<QString>, practicalInternalEvaluation, "practical_internal_evaluation")
        (std::optional<QString>, tutorialInternalEvaluation, "tutorial_internal_evaluation"));
};

// One exam paper of a department.
struct PaperMaster {
    VANTEL_RECORD(PaperMaster,
        (QString, id, "_id", required)
        (QString, subjectName, "subjectName")
        (QString, courseCode, "course_code")
        (QString, shortName, "short_name")
        (std::optional<qint64>, paperCreditPoint, "paper_credit_point"));
};

}  // namespace vantel
