#pragma once

// The institute's register of inward and outward letters: the register with
// its running numbers, the rows of its lists and one letter in full. The
// service keeps every letter's state; the client only shows it.

#include "member/records/member_records.h"

namespace vantel {

struct InoutwardCount {
    VANTEL_RECORD(InoutwardCount,
        (QString, id, "_id", required)
        (qint64, outwardNumber, "outward_number")
        (qint64, monthlyOutwardNumber, "monthly_outward_number")
        (qint64, monthlyNumber, "monthly_number"));
};

struct MyOutward {
    VANTEL_RECORD(MyOutward,
        (QString, id, "_id", required)
        (QString, outwardType, "outward_type")
        (QString, subject, "subject")
        (std::optional<StaffMaster>, prepareBy, "prepare_by")
        (QString, outwardNumber, "outward_number")
        (QDateTime, createdAt, "created_at", required)
        (QString, generatedReport, "generated_report"));
};

struct MyInward {
    VANTEL_RECORD(MyInward,
        (QString, id, "_id", required)
        (QString, outwardType, "outward_type")
        (std::optional<StaffMaster>, prepareBy, "prepare_by")
        (QString, outwardStatus, "outward_status")
        (QString, name, "name")
        (QString, number, "number")
        (QDateTime, createdAt, "created_at", required)
        (QString, generatedReport, "generated_report"));
};

// A row of a staff member's received and sent lists: an inward letter (its
// name is not empty) or an outward one.
struct InwardOutward {
    VANTEL_RECORD(InwardOutward,
        (QString, id, "_id", required)
        (QString, outwardType, "outward_type")
        (std::optional<StaffMaster>, prepareBy, "prepare_by")
        (QString, outwardStatus, "outward_status")
        (QString, outwardNumber, "outward_number")
        (QString, modelType, "model_type")
        (QString, name, "name")
        (QString, number, "number")
        (QDateTime, createdAt, "created_at", required)
        (QString, subject, "subject")
        (QString, generatedReport, "generated_report"));

    bool isInward() const { return !name.isEmpty(); }
};

// An approver of a letter ready to publish: the staff member is only an id.
struct RTPApprovalsFor {
    VANTEL_RECORD(RTPApprovalsFor,
        (QString, staff, "staff")
        (QString, designation, "designation")
        (QString, id, "_id")
        (QString, status, "status"));
};

struct RtpOutward {
    VANTEL_RECORD(RtpOutward,
        (QString, id, "_id", required)
        (QString, outwardType, "outward_type")
        (QString, subject, "subject")
        (QString, body, "body")
        (QStringList, image, "image")
        (QStringList, attachment, "attachment")
        (std::optional<StaffMaster>, prepareBy, "prepare_by")
        (std::vector<RTPApprovalsFor>, approvalsFor, "approvals_for")
        (QString, outwardStatus, "outward_status")
        (QString, generatedReport, "generated_report"));
};

// An approver of a letter in the detail, with the whole staff record.
struct ApprovalsFor {
    VANTEL_RECORD(ApprovalsFor,
        (std::optional<StaffMaster>, staff, "staff")
        (QString, designation, "designation")
        (QString, id, "_id")
        (QString, status, "status"));
};

// One rejection of a letter by one approver.
struct CancleByStaff {
    VANTEL_RECORD(CancleByStaff,
        (QString, staff, "staff")
        (QString, resent, "resent")
        (QString, reason, "reason")
        (QString, id, "_id"));
};

struct WardDetail {
    VANTEL_RECORD(WardDetail,
        (QString, id, "_id", required)
        (QString, institute, "institute")
        (QString, outwardType, "outward_type")
        (QString, subject, "subject")
        (QString, body, "body")
        (QStringList, image, "image")
        (QStringList, attachment, "attachment")
        (std::optional<StaffMaster>, prepareBy, "prepare_by")
        (QString, isPrepareBy, "is_prepare_by")
        (std::vector<ApprovalsFor>, approvalsFor, "approvals_for")
        (QString, outwardStatus, "outward_status")
        (QString, publishedStatus, "published_status")
        (QString, inwardOutward, "inward_outward")
        (QString, outwardNumber, "outward_number")
        (QString, modelType, "model_type")
        (std::vector<CancleByStaff>, cancleByStaff, "cancle_by_staff")
        (QDateTime, createdAt, "created_at", required)
        (QString, name, "name")
        (QString, number, "number")
        (std::optional<QDateTime>, date, "date"));

    bool isInward() const { return !name.isEmpty(); }
};

// An approver chosen for a new letter: exactly "staff" and "designation".
struct WardApprover {
    QString staff;
    QString designation;
    friend bool operator==(const WardApprover&, const WardApprover&) = default;
};

}  // namespace vantel
