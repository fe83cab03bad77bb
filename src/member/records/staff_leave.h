#pragma once

// A staff member's leave overview (the whole answer of the leave unit's
// overview read) and what a leave or compensatory-off request sends.

#include "member/lms/lms_records.h"

namespace vantel {

struct OverviewClass {
    VANTEL_RECORD(OverviewClass,
        (qint64, totalLeaveAvailable, "total_leave_available")
        (qint64, totalLeaveTaken, "total_leave_taken", required)
        (boost::json::object, leaveManageType, "leave_manage_type"));
};

struct Overview {
    VANTEL_RECORD(Overview,
        (std::optional<OverviewClass>, overview, "overview")
        (SetOffRules, staff, "staff", required)
        (boost::json::object, takenLeave, "takenLeave"));
};

// A lecture of a leave date given to another teacher ("which_type" "Single").
struct LectureReplacement {
    QString subject;  // subject id
    QString staff;    // replacing staff id
    QString date;     // "dd/MM/yyyy"
    QString from;     // as the dated timetable gave it
    QString to;
    friend bool operator==(const LectureReplacement&, const LectureReplacement&) = default;
};

// A whole leave date given to another teacher ("which_type" "Multiple").
struct DayReplacement {
    QString staff;
    QString date;  // "dd/MM/yyyy"
    friend bool operator==(const DayReplacement&, const DayReplacement&) = default;
};

// What the staff member asks for in a leave request.
struct LeaveRequest {
    QString reason;
    QStringList dates;      // the selected dates, "dd/MM/yyyy", in order
    QString leaveKind;      // the kind's key, or "Leave Without Pay" / "On Duty Leave"
    std::optional<QString> attach;  // the stored key of the attachment
    std::vector<LectureReplacement> lectures;
    std::vector<DayReplacement> days;
    bool halfDay = false;
    friend bool operator==(const LeaveRequest&, const LeaveRequest&) = default;
};

// The key a leave kind is sent under: "Leave Without Pay" is "lwp_leave" and
// "On Duty Leave" "off_duty_leave"; any other kind's key as it is.
QString leaveTypeKey(const QString& kind);

// The body of a leave request, in the service's order.
boost::json::object leaveRequestBody(const LeaveRequest& request);

}  // namespace vantel
