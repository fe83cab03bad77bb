#include "member/records/staff_leave.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

QString leaveTypeKey(const QString& kind)
{
    if (kind == u"Leave Without Pay")
        return u"lwp_leave"_s;
    if (kind == u"On Duty Leave")
        return u"off_duty_leave"_s;
    return kind;
}

namespace {
bj::value text(const QString& s) { return json::fromQString(s.isNull() ? u""_s : s); }
}  // namespace

bj::object leaveRequestBody(const LeaveRequest& request)
{
    bj::array dates;
    for (const QString& d : request.dates)
        dates.push_back(text(d));
    bj::array lectures;
    for (const LectureReplacement& r : request.lectures)
        lectures.push_back(bj::object{{"subject", text(r.subject)},
                                      {"staff", text(r.staff)},
                                      {"which_type", "Single"},
                                      {"date", text(r.date)},
                                      {"from", text(r.from)},
                                      {"to", text(r.to)}});
    bj::array days;
    for (const DayReplacement& r : request.days)
        days.push_back(bj::object{{"staff", text(r.staff)}, {"which_type", "Multiple"}, {"date", text(r.date)}});

    bj::object body;
    body.reserve(10);
    body["reason"] = text(request.reason);
    body["from"] = text(request.dates.isEmpty() ? QString() : request.dates.first());
    body["to"] = text(request.dates.isEmpty() ? QString() : request.dates.last());
    body["dates"] = std::move(dates);
    body["total_days"] = std::int64_t(request.dates.size());
    body["leave_type"] = text(leaveTypeKey(request.leaveKind));
    body["attach"] = request.attach ? text(*request.attach) : bj::value(nullptr);
    body["are"] = std::move(lectures);
    body["all_replace"] = std::move(days);
    body["other_type"] = request.halfDay ? "Half Leave" : "";
    return body;
}

}  // namespace vantel
