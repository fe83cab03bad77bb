#pragma once

// The signed-in member's dashboard records: the user record of the board, the
// person's combined accounts, a vendor, a timetable slot and the notification
// counts.

#include "core/records/record.h"
#include "member/records/member_records.h"
#include "trust/panel/society_list.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace vantel {

struct Quote {
    VANTEL_RECORD(Quote,
        (QString, id, "_id", required)
        (QString, quoteText, "quote_text", required)
        (QString, quoteAuthor, "quote_author")
        (QString, quoteTag, "quote_tag", required)
        (qint64, quoteLength, "quote_length", required)
        (QDateTime, createdAt, "created_at", required));
};

struct DailyQuoteQuery {
    VANTEL_RECORD(DailyQuoteQuery, (std::optional<Quote>, quote, "quote"));
};

// The signed-in user's dashboard record.
struct MasterApiUserModel {
    VANTEL_RECORD(MasterApiUserModel,
        (QString, id, "_id")
        (QString, username, "username")
        (QString, userLegalName, "userLegalName")
        (QString, ageRestrict, "ageRestrict")
        (std::optional<QString>, profilePhoto, "profilePhoto")
        (QString, blockStatus, "blockStatus")
        (QStringList, userBlock, "userBlock")
        (QStringList, insBlock, "user_block_institute")
        (QString, userAbout, "userAbout")
        (QString, oneLineAbout, "one_line_about")
        (QStringList, blockedBy, "blockedBy")
        (bool, isMentor, "is_mentor")
        (QString, usertagprivacy, "tag_privacy")
        (qint64, followerCount, "followerCount")
        (qint64, followingUICount, "followingUICount")
        (qint64, circleCount, "circleCount")
        (QString, userbirthprivacy, "user_birth_privacy")
        (QString, useraddressprivacy, "user_address_privacy")
        (QString, userfollowernotify, "user_follower_notify")
        (QString, usercommentnotify, "user_comment_notify")
        (QString, useranswernotify, "user_answer_notify")
        (std::optional<QString>, recoveryMail, "recoveryMail")
        (std::optional<qint64>, userPhoneNumber, "userPhoneNumber")
        (QString, userinstitutenotify, "user_institute_notify")
        (QStringList, followHashtag, "follow_hashtag")
        (std::optional<DailyQuoteQuery>, dailyQuoteQuery, "daily_quote_query")
        (QString, vantelId, "vantel_id")
        (QString, eventCountry, "event_country")
        (QString, eventState, "event_state")
        (std::optional<MasterInstitute>, institute, "institute"));

    // The one empty user: every text empty, lists empty, counts 0.
    static const MasterApiUserModel& empty();
};

// How an institute names its index and register numbers.
struct AliasPronounciation {
    VANTEL_RECORD(AliasPronounciation,
        (QString, staffAlias, "staff_alias", QStringLiteral("Index No."))
        (QString, studentAlias, "student_alias", QStringLiteral("GRNO")));
};

namespace combined_account {

struct ModsRole {
    VANTEL_RECORD(ModsRole, (QString, accessRole, "access_role"));
};

// The hostel unit of a hostel account.
struct StudentUnit {
    VANTEL_RECORD(StudentUnit,
        (QString, id, "_id", required)
        (QString, hostelUnitName, "hostel_unit_name", required)
        (std::optional<QString>, hostelUnitPhoto, "hostel_unit_photo"));
};

struct Institute {
    VANTEL_RECORD(Institute,
        (QString, insid, "_id", required)
        (QString, insName, "insName", required)
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto")
        (std::optional<AliasPronounciation>, aliasPronounciation, "alias_pronounciation"));
};

}  // namespace combined_account

// One account of the person; which names are present tells its kind.
struct CombinationStaffStudentVendorAccount {
    VANTEL_RECORD(CombinationStaffStudentVendorAccount,
        (QString, sid, "_id")
        (std::optional<QString>, staffFirstName, "staffFirstName")
        (std::optional<QString>, staffLastName, "staffLastName")
        (std::optional<QString>, staffProfilePhoto, "staffProfilePhoto")
        (std::optional<QString>, studentFirstName, "studentFirstName")
        (QString, staffMiddleName, "staffMiddleName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentJoinMode, "student_join_mode", QStringLiteral("ADMISSION_PROCESS"))
        (std::optional<QString>, studentLastName, "studentLastName")
        (std::optional<QString>, studentStatus, "studentStatus")
        (QString, studentIdProfilePhoto, "studentIdProfilePhoto")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto")
        (std::optional<combined_account::Institute>, institute, "institute")
        (std::optional<combined_account::StudentUnit>, studentUnit, "student_unit")
        (QString, studentGRNO, "studentGRNO")
        (QString, staffROLLNO, "staffROLLNO")
        (std::optional<QString>, vendorFirstName, "vendorFirstName")
        (std::optional<QString>, vendorMiddleName, "vendorMiddleName")
        (std::optional<QString>, vendorLastName, "vendorLastName")
        (std::optional<QString>, vendorProfilePhoto, "vendorProfilePhoto")
        (std::optional<SocietyList>, society, "society")
        (std::optional<SocietyList>, manage, "manage")
        (std::optional<StaffMaster>, staffMaster, "staff")
        (std::optional<combined_account::ModsRole>, mods, "mods"));
};

// A trust's vendor.
struct AllVendor {
    VANTEL_RECORD(AllVendor,
        (QString, id, "_id")
        (QString, vendorFirstName, "vendorFirstName")
        (QString, vendorMiddleName, "vendorMiddleName")
        (QString, vendorLastName, "vendorLastName")
        (QString, vendorGender, "vendorGender")
        (QString, vendorCompanyName, "vendor_company_name")
        (QString, vendorProfilePhoto, "vendorProfilePhoto")
        (boost::json::value, user, "user")
        (boost::json::value, vendorPhoneNumber, "vendorPhoneNumber")
        (QString, vendorEmail, "vendorEmail")
        (boost::json::value, category, "category")
        (boost::json::value, society, "society")
        (boost::json::value, bidStats, "bid_stats")
        (boost::json::value, totalQuotation, "total_quotation"));
};

// One slot of a day's timetable.
struct StudentTTDay {
    VANTEL_RECORD(StudentTTDay,
        (QString, from, "from")
        (QString, to, "to")
        (QString, subjectName, "subjectName")
        (QString, whichLecture, "which_lecture")
        (QString, subjectId, "subjectId")
        (std::optional<StaffMaster>, assignStaff, "assignStaff"));
};

// The member's unread counts.
struct NotificationCountModel {
    VANTEL_RECORD(NotificationCountModel,
        (qint64, count, "count")
        (qint64, notifyCount, "notifyCount")
        (qint64, activityCount, "activityCount")
        (qint64, announcementCount, "announcementCount")
        (qint64, studentMessage, "student_message"));
};

}  // namespace vantel
