#pragma once

// The leave unit's records that other modules read: a leave request with its
// three approval stages, and a staff member's leave counts and switches.

#include "member/records/member_records.h"

namespace vantel {

struct Recommend {
    VANTEL_RECORD(Recommend,
        (QString, recommendStatus, "recommend_status")
        (std::optional<StaffMaster>, recommendBy, "recommend_by")
        (std::optional<QDateTime>, recommendOn, "recommend_on"));
};

struct Review {
    VANTEL_RECORD(Review,
        (QString, reviewStatus, "review_status")
        (std::optional<StaffMaster>, reviewBy, "review_by")
        (std::optional<QDateTime>, reviewOn, "review_on"));
};

struct Sanction {
    VANTEL_RECORD(Sanction,
        (QString, sanctionStatus, "sanction_status")
        (std::optional<StaffMaster>, sanctionBy, "sanction_by")
        (std::optional<QDateTime>, sanctionOn, "sanction_on"));
};

// One leave request of a staff member.
struct LmsAllLeave {
    VANTEL_RECORD(LmsAllLeave,
        (std::optional<Recommend>, recommend, "recommend")
        (std::optional<Review>, review, "review")
        (std::optional<Sanction>, sanction, "sanction")
        (QString, id, "_id", required)
        (QString, reason, "reason")
        (QStringList, date, "date")
        (QString, institute, "institute")
        (std::optional<StaffMaster>, staff, "staff")
        (QString, status, "status")
        (qint64, leaveGrant, "leave_grant")
        (std::optional<QString>, lms, "lms")
        (QDateTime, createdAt, "createdAt", required)
        (QString, leaveType, "leave_type")
        (std::optional<QString>, attach, "attach")
        (std::optional<QString>, generatedReport, "generated_report"));
};

// Leave counts per kind (-1: the kind does not apply), the pre-approval and
// carry-forward switches per kind, the staff member's names, the
// compensatory-off count and the weekly off days. The key order is the
// service's and is kept by the writer.
struct SetOffRules {
    VANTEL_RECORD(SetOffRules,
        (qint64, casualLeave, "casual_leave")
        (qint64, casualLeaveOverLimit, "casual_leave_over_limit")
        (qint64, medicalLeave, "medical_leave")
        (qint64, sickLeave, "sick_leave")
        (qint64, commutedLeave, "commuted_leave")
        (qint64, maternityLeave, "maternity_leave")
        (qint64, paternityLeave, "paternity_leave")
        (qint64, studyLeave, "study_leave")
        (qint64, halfPayLeave, "half_pay_leave")
        (qint64, quarantineLeave, "quarantine_leave")
        (qint64, sabbaticalLeave, "sabbatical_leave")
        (qint64, specialDisabilityLeave, "special_disability_leave")
        (qint64, winterVacationLeave, "winter_vacation_leave")
        (qint64, summerVacationLeave, "summer_vacation_leave")
        (qint64, childAdoptionLeave, "child_adoption_leave")
        (qint64, bereavementLeave, "bereavement_leave")
        (bool, bereavementLeaveApproval, "bereavement_leave_approval")
        (bool, bereavementLeaveForward, "bereavement_leave_forward")
        (bool, casualLeaveApproval, "casual_leave_approval")
        (bool, casualLeaveForward, "casual_leave_forward")
        (bool, childAdoptionLeaveApproval, "child_adoption_leave_approval")
        (bool, childAdoptionLeaveForward, "child_adoption_leave_forward")
        (bool, commutedLeaveApproval, "commuted_leave_approval")
        (bool, commutedLeaveForward, "commuted_leave_forward")
        (bool, halfPayLeaveApproval, "half_pay_leave_approval")
        (bool, halfPayLeaveForward, "half_pay_leave_forward")
        (bool, maternityLeaveApproval, "maternity_leave_approval")
        (bool, maternityLeaveForward, "maternity_leave_forward")
        (bool, medicalLeaveApproval, "medical_leave_approval")
        (bool, medicalLeaveForward, "medical_leave_forward")
        (bool, paternityLeaveApproval, "paternity_leave_approval")
        (bool, paternityLeaveForward, "paternity_leave_forward")
        (bool, quarantineLeaveApproval, "quarantine_leave_approval")
        (bool, quarantineLeaveForward, "quarantine_leave_forward")
        (bool, sabbaticalLeaveApproval, "sabbatical_leave_approval")
        (bool, sabbaticalLeaveForward, "sabbatical_leave_forward")
        (bool, sickLeaveApproval, "sick_leave_approval")
        (bool, sickLeaveForward, "sick_leave_forward")
        (bool, specialDisabilityLeaveApproval, "special_disability_leave_approval")
        (bool, specialDisabilityLeaveForward, "special_disability_leave_forward")
        (bool, studyLeaveApproval, "study_leave_approval")
        (bool, studyLeaveForward, "study_leave_forward")
        (bool, summerVacationLeaveApproval, "summer_vacation_leave_approval")
        (bool, summerVacationLeaveForward, "summer_vacation_leave_forward")
        (bool, winterVacationLeaveApproval, "winter_vacation_leave_approval")
        (bool, winterVacationLeaveForward, "winter_vacation_leave_forward")
        (qint64, earnedLeave, "earned_leave")
        (bool, earnedLeaveApproval, "earned_leave_approval")
        (bool, earnedLeaveForward, "earned_leave_forward")
        (QString, id, "_id")
        (QString, staffFirstName, "staffFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, staffLastName, "staffLastName")
        (QString, staffProfilePhoto, "staffProfilePhoto")
        (qint64, cOffLeave, "c_off_leave")
        (QStringList, weeklyLeave, "weekly_leave"));
};

}  // namespace vantel
