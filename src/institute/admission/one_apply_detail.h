#pragma once

// The full record of one application (admission, hostel or collection form),
// as every page that shows or fills an application reads it. Maps and lists
// are shared and read-only; two details with equal contents are equal.

#include "core/records/record.h"
#include "forms/model/shared_json.h"
#include "institute/admission/nested_records.h"
#include "member/finance/fee_structure.h"
#include "member/records/member_records.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace vantel {

// The department that offers an application.
struct ApplicationDetailDepartment {
    VANTEL_RECORD(ApplicationDetailDepartment,
        (QString, id, "_id", required)
        (QString, dName, "dName"));
};

// The institute of an application with its finance and admission departments.
struct InstituteId {
    VANTEL_RECORD(InstituteId,
        (QString, id, "_id")
        (QStringList, financeDepart, "financeDepart")
        (QStringList, admissionDepart, "admissionDepart"));
};

// The admission department (or hostel) that runs an application.
struct AdmissionAdmin {
    VANTEL_RECORD(AdmissionAdmin,
        (QString, id, "_id")
        (InstituteId, institute, "institute", required));
};

struct AdmissionIntake {
    VANTEL_RECORD(AdmissionIntake,
        (bool, intakeVisibility, "intake_visibility")
        (qint64, totalIntake, "total_intake")
        (qint64, capIntake, "cap_intake")
        (qint64, ilIntake, "il_intake"));
};

// A subject group offered with an application.
struct AppSubGroupSelect {
    VANTEL_RECORD(AppSubGroupSelect,
        (QString, id, "_id", required)
        (QString, groupName, "group_name"));
};

struct OneApplyDetail {
    VANTEL_RECORD(OneApplyDetail,
        (QString, id, "_id")
        (QString, applicationName, "applicationName")
        (ApplicationDetailDepartment, applicationDepartment, "applicationDepartment")
        (std::optional<HostelUnit>, applicationUnit, "applicationUnit")
        (BatchMasterModel, applicationBatch, "applicationBatch")
        (std::optional<MasterClassMaster>, applicationMaster, "applicationMaster")
        (qint64, applicationSeats, "applicationSeats")
        (QString, applicationType, "applicationType")
        (QString, grInitials, "gr_initials")
        (QString, applicationStartDate, "applicationStartDate")
        (QString, applicationEndDate, "applicationEndDate")
        (qint64, admissionFee, "admissionFee")
        (qint64, remainingFee, "remainingFee")
        (QString, applicationAbout, "applicationAbout")
        (QString, applicationStatus, "applicationStatus")
        (qint64, receievedCount, "receievedCount")
        (qint64, selectCount, "selectCount")
        (qint64, confirmCount, "confirmCount")
        (qint64, feeCollectCount, "fee_collect_count")
        (qint64, reviewCount, "review_count")
        (qint64, cancelCount, "cancelCount")
        (qint64, refundCount, "refundCount")
        (qint64, allotCount, "allotCount")
        (qint64, rejectCount, "reject_count")
        (qint64, collectedFeeCount, "collectedFeeCount")
        (std::optional<QString>, applicationPhoto, "applicationPhoto")
        (qint64, offlineFee, "offlineFee")
        (qint64, onlineFee, "onlineFee")
        (std::optional<AdmissionAdmin>, admissionAdmin, "admissionAdmin")
        (std::optional<AdmissionAdmin>, hostelAdmin, "hostelAdmin")
        (std::optional<AdmissionIntake>, admissionIntake, "admission_intake")
        (bool, collectDocs, "collect_docs")
        (QList<AppSubGroupSelect>, subjectSelectedGroup, "subject_selected_group")
        (std::optional<MasterClassroom>, directAttachClass, "direct_attach_class")
        (std::optional<AllStructure>, directLinkedStructure, "direct_linked_structure")
        (bool, enrollToggle, "enroll_toggle")
        (JsonObject, subjectSelectWise, "subject_select_wise")
        (bool, paymentAllow, "payment_allow")
        (qint64, paymentPrice, "payment_price")
        (JsonObject, mappedFieldContent, "mapped_field_content")
        (QString, lockUnlockStatus, "lock_unlock_status")
        (std::optional<FStudentMessage>, studentMessage, "student_message")
        (std::optional<FStudentMessage>, studentFeesMessage, "student_fees_message")
        (std::optional<FStudentMessage>, studentConfirmMessage, "student_confirm_message")
        (bool, fixedAdmissionFlow, "fixed_admission_flow")
        (QString, studentFormSetting, "student_form_setting")
        (InstituteId, institute, "institute")
        (QString, siteApplyLink, "site_apply_link", QStringLiteral("Open"))
        (JsonObject, analysisObj, "analysis_obj")
        (QList<JsonObject>, sectionSelectedKeys, "excel_map_keys")
        (QString, location, "location", QStringLiteral("No"))
        (QString, latitude, "latitude", QStringLiteral("0"))
        (QString, longitude, "longitude", QStringLiteral("0"))
        (QString, radiusCircle, "radius_circle", QStringLiteral("0")));

    // The ids the form pages send with their calls: the institute from the
    // admission department, else the hostel, else the application's own
    // institute; the admission department from `admissionAdmin`, else the
    // institute's first admission department.
    QString formInstituteId() const;
    QString formAdmissionId() const;
};

}  // namespace vantel
