#pragma once

// What the service answers for one student record of a user: the student's
// own record with its class, mentor, hostel bed and unit, vehicle, institute
// and owning user, and two values of the student's standing. Institute,
// StudentClass and Batch repeat in other formats with other fields, so this
// format keeps its records in its own namespace.

#include "core/records/record.h"
#include "member/records/member_records.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vantel::student_designation {

struct Batch {
    VANTEL_RECORD(Batch,
        (QString, batchid, "_id")
        (QString, batchName, "batchName")
        (QString, batchStatus, "batchStatus"));
};

// A class without "batch" fails the read.
struct StudentClass {
    VANTEL_RECORD(StudentClass,
        (QString, cid, "_id")
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, classStatus, "classStatus")
        (Batch, batch, "batch", required));
};

struct HostelRoom {
    VANTEL_RECORD(HostelRoom,
        (QString, id, "_id")
        (QString, roomName, "room_name")
        (qint64, roomStrength, "room_strength"));
};

struct StudentBedNumber {
    VANTEL_RECORD(StudentBedNumber,
        (QString, id, "_id")
        (qint64, bedNumber, "bed_number", required)
        (QString, bedStatus, "bed_status")
        (HostelRoom, hostelRoom, "hostelRoom", required));
};

// Id-only references.
struct StudentMentorDepartment {
    VANTEL_RECORD(StudentMentorDepartment, (QString, id, "_id"));
};
struct Hostel {
    VANTEL_RECORD(Hostel, (QString, id, "_id"));
};

// A hostel unit.
struct StudentUnit {
    VANTEL_RECORD(StudentUnit,
        (QString, id, "_id")
        (QString, hostelUnitName, "hostel_unit_name")
        (std::optional<Hostel>, hostel, "hostel")
        (std::optional<QString>, hostelUnitPhoto, "hostel_unit_photo"));
};

struct VehicleStudent {
    VANTEL_RECORD(VehicleStudent,
        (QString, id, "_id")
        (QString, vehicleNumber, "vehicle_number"));
};

// The student's institute; the finance units are kept as received (the fee
// pages test their "allow_government_fees_payable").
struct Institute {
    VANTEL_RECORD(Institute,
        (QString, id, "_id")
        (QString, insName, "insName")
        (QString, name, "name")
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto")
        (QStringList, library, "library")
        (QStringList, transportDepart, "transportDepart")
        (std::vector<boost::json::object>, financeDepart, "financeDepart")
        (QString, universalSelectedBatch, "universal_selected_batch"));
};

// The 39 fields, in the service's order.
struct StudentDesignation {
    VANTEL_RECORD(StudentDesignation,
        (QString, studentId, "_id")
        (std::optional<StudentClass>, studentClass, "studentClass")
        (std::optional<StudentMentorDepartment>, mentor, "mentor")
        (std::optional<StudentBedNumber>, studentBedNumber, "student_bed_number")
        (std::optional<StudentUnit>, studentUnit, "student_unit")
        (std::optional<Institute>, institute, "institute")
        (std::optional<MasterUserData>, user, "user")
        (std::optional<VehicleStudent>, vehicle, "vehicle")
        (std::optional<QString>, studentGRNO, "studentGRNO")
        (std::optional<QString>, studentROLLNO, "studentROLLNO")
        (QString, formStatus, "form_status")
        (QString, studentFirstName, "studentFirstName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (QString, studentDOB, "studentDOB")
        (QString, studentGender, "studentGender")
        (QString, studentMotherName, "studentMotherName")
        (QString, studentPrnEnrollNumber, "student_prn_enroll_number")
        (QString, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentIdProfilePhoto, "studentIdProfilePhoto")
        (QString, onlineAmountEditAccess, "online_amount_edit_access", QStringLiteral("Not Granted"))
        (qint64, profilePercentage, "profile_percentage")
        (QString, queryLockStatus, "query_lock_status")
        (QString, studentCastCategory, "studentCastCategory")
        (QString, studentIdCard, "student_id_card")
        (qint64, studentPhoneNumber, "studentPhoneNumber")
        (qint64, studentParentsPhoneNumber, "studentParentsPhoneNumber")
        (QString, studentAadharNumber, "studentAadharNumber")
        (QString, studentCurrentAddress, "studentCurrentAddress")
        (QString, studentBloodGroup, "student_blood_group")
        (QString, idCardEditAccess, "id_card_edit_access", QStringLiteral("Yes"))
        (QString, admissionYear, "admission_year")
        (QString, admissionCategory, "admission_category")
        (QString, showAdmissionYear, "show_admission_year")
        (QString, showAdmissionCategory, "show_admission_category")
        (bool, paymentFlowDisable, "payment_flow_disable")
        (QString, studentProfileStatus, "student_profile_status")
        (QString, studentSignature, "student_signature")
        (std::optional<MasterDepartment>, department, "department"));
};

// The whole answer of the student designation call.
struct StudentMasterDesignation {
    VANTEL_RECORD(StudentMasterDesignation,
        (StudentDesignation, student, "student", required)
        (qint64, averagePoints, "average_points")
        (std::optional<QString>, reAdmissionTab, "re_admission_tab"));
};

}  // namespace vantel::student_designation

namespace vantel {
using student_designation::StudentDesignation;
using student_designation::StudentMasterDesignation;
}  // namespace vantel
