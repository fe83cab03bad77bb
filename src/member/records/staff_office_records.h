#pragma once

// The staff office's activity, project and library records.

#include "member/records/member_records.h"

namespace vantel {

namespace staff_activity {

// A named document of an activity.
struct Other {
    VANTEL_RECORD(Other,
        (QString, name, "name")
        (QString, attach, "attach")
        (QString, id, "_id", required));
};

// A student's attendance marked on site, with the position and time.
struct GeoTagStudentAttendance {
    VANTEL_RECORD(GeoTagStudentAttendance,
        (MasterStudent, student, "student", required)
        (QString, lat, "lat")
        (QString, log, "log")
        (QDateTime, date, "date", required)
        (QString, id, "_id", required));
};

// One activity in detail: its five document lists, location and radius, and
// the geo-tagged attendance.
struct SActivityDetail {
    VANTEL_RECORD(SActivityDetail,
        (QString, id, "_id", required)
        (QString, activityName, "activity_name", required)
        (QString, activityType, "activity_type", required)
        (QStringList, notice, "notice")
        (QStringList, permissionLetter, "permission_letter")
        (QStringList, activityReport, "activity_report")
        (QStringList, attendance, "attendance")
        (QDateTime, createdAt, "created_at", required)
        (std::vector<Other>, other, "other")
        (QString, lat, "lat")
        (QString, log, "log")
        (std::optional<QDateTime>, date, "date")
        (QString, time, "time")
        (QString, radius, "radius")
        (std::vector<GeoTagStudentAttendance>, geoTagAttendance, "geo_tag_attendance"));
};

}  // namespace staff_activity

using staff_activity::SActivityDetail;

// The document lists of an activity, by the flow that addresses them.
namespace activity_flows {
inline const QString notice = QStringLiteral("NOTICE");
inline const QString permissionLetter = QStringLiteral("PERMISSION_LETTER");
inline const QString activityReport = QStringLiteral("ACTIVITY_REPORT");
inline const QString attendance = QStringLiteral("ATTENDANCE");
inline const QString other = QStringLiteral("OTHER");
}  // namespace activity_flows

// One activity of a staff member, as the activity lists give it.
struct StaffAllAct {
    VANTEL_RECORD(StaffAllAct,
        (QString, id, "_id", required)
        (QString, activityName, "activity_name")
        (std::optional<MasterDepartment>, activityDepartment, "activity_department")
        (std::optional<BatchMasterModel>, activityBatch, "activity_batch")
        (QString, activityType, "activity_type")
        (QString, activityDate, "activity_date")
        (std::optional<StaffMaster>, activityStaff, "activity_staff"));
};

// The class of a project's student.
struct Classes {
    VANTEL_RECORD(Classes,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle"));
};

// A student project recorded by a staff member.
struct StaffProjectModel {
    VANTEL_RECORD(StaffProjectModel,
        (QString, srn, "srn")
        (QString, title, "title")
        (MasterStudent, student, "student", required)
        (Classes, classes, "classes", required)
        (std::optional<MasterDepartment>, department, "department")
        (QString, subject, "subject")
        (QString, guideName, "guide_name")
        (QString, link, "link")
        (QString, attach, "attach")
        (QString, staffProjectModelAbstract, "abstract")
        (QString, id, "_id", required));
};

// The body of a new project.
struct AddStaffProj {
    VANTEL_RECORD(AddStaffProj,
        (QString, srn, "srn")
        (QString, title, "title")
        (QString, subject, "subject")
        (QString, guideName, "guide_name")
        (QString, linkUrl, "linkUrl")
        (QString, attach, "attach")
        (QString, addAs, "add_as")
        (QString, addStaffProjAbstract, "abstract")
        (QString, link, "link")
        (QString, student, "student")
        (QString, classes, "classes")
        (QString, department, "department")
        (QString, sid, "sid"));
    VANTEL_WRITE_ONLY;
};

// One book of an issue.
struct MyBook {
    VANTEL_RECORD(MyBook,
        (QString, id, "_id", required)
        (QString, bookName, "bookName")
        (std::optional<QString>, photo, "photo")
        (QString, accessionNumber, "accession_number")
        (std::optional<QDateTime>, createdAt, "createdAt"));
};

// One issue of books to a staff member (borrowed, or a past issue).
struct StaffBook {
    VANTEL_RECORD(StaffBook,
        (QString, id, "_id", required)
        (std::optional<MyBook>, book, "book")
        (std::vector<MyBook>, bookList, "book_list")
        (std::optional<QDateTime>, issuedDate, "issuedDate")
        (std::optional<QDateTime>, createdAt, "createdAt")
        (std::optional<StaffMaster>, issuedStaff, "issued_staff")
        (std::optional<StaffMaster>, collectedStaff, "collected_staff"));
};

}  // namespace vantel
