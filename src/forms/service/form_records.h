#pragma once

// The records the form service reads beside the form itself: accounts found
// for an applicant, a feedback opened by link, and hostel rooms with beds.

#include "core/records/record.h"
#include "institute/feedback/feedback_records.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace vantel {

// An existing account offered to an applicant; a non-empty first name marks
// a student record.
struct UserStudentAccount {
    VANTEL_RECORD(UserStudentAccount,
        (QString, id, "_id")
        (QString, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentFirstName, "studentFirstName")
        (QString, studentLastName, "studentLastName")
        (QString, studentFatherName, "studentFatherName")
        (QString, studentMiddleName, "studentMiddleName")
        (MasterUserData, user, "user")
        (QString, studentGrno, "studentGRNO")
        (QString, username, "username")
        (QString, userLegalName, "userLegalName")
        (QString, profilePhoto, "profilePhoto")
        (QString, userEmail, "userEmail")
        (qint64, userPhoneNumber, "userPhoneNumber")
        (Converted<MasterInstituteConverter>, institute, "institute"));
};

// A feedback opened by its link, with its questions.
struct OneQueFeedbackModel {
    VANTEL_RECORD(OneQueFeedbackModel,
        (QString, id, "_id")
        (QString, feedbackName, "feedback_name")
        (QString, feedbackType, "feedback_type")
        (QString, institute, "institute")
        (QList<FeedbackQuestion>, questions, "questions")
        (bool, evaluation, "evaluation", required)
        (QDateTime, createdAt, "created_at", required)
        (std::optional<QDateTime>, feedbackCloseAt, "feedback_close_at")
        (QString, feedbackFrom, "feedback_from"));
};

// ---- lenient readers of the hostel rooms ----

// A whole number read leniently: an integer as it is, another number
// truncated toward zero, anything else by its text parsed as a decimal
// integer; null or a text that does not parse gives 0.
qint64 asInt(const boost::json::value& v);

struct LenientInt {
    qint64 value = 0;
    friend bool operator==(const LenientInt&, const LenientInt&) = default;
};

// A text read as the value's text form, whatever its type.
struct TextOf {
    QString value;
    friend bool operator==(const TextOf&, const TextOf&) = default;
};

// True only for the JSON value true; anything else reads false.
struct ExactlyTrue {
    bool value = false;
    friend bool operator==(const ExactlyTrue&, const ExactlyTrue&) = default;
};

template <>
struct JsonCodec<LenientInt> {
    static void read(const boost::json::value& v, LenientInt& out) { out.value = asInt(v); }
    static boost::json::value write(const LenientInt& v) { return v.value; }
    static void appendText(QString& out, const LenientInt& v) { out += QString::number(v.value); }
};

template <>
struct JsonCodec<TextOf> {
    static void read(const boost::json::value& v, TextOf& out) { out.value = json::textForm(v); }
    static boost::json::value write(const TextOf& v) { return json::fromQString(v.value); }
    static void appendText(QString& out, const TextOf& v) { out += v.value; }
};

template <>
struct JsonCodec<ExactlyTrue> {
    static void read(const boost::json::value& v, ExactlyTrue& out) { out.value = v.is_bool() && v.get_bool(); }
    static boost::json::value write(const ExactlyTrue& v) { return v.value; }
    static void appendText(QString& out, const ExactlyTrue& v) { out += v.value ? u"true" : u"false"; }
};

// A bed of a hostel room; `isPreference`: already someone's preference.
struct HostelBed {
    VANTEL_RECORD(HostelBed,
        (TextOf, id, "_id")
        (LenientInt, bedNumber, "bed_number")
        (ExactlyTrue, isPreference, "is_preference"));
};

// A hostel room with its beds; other members of the answer are not kept.
struct AllHostelRoom {
    VANTEL_RECORD(AllHostelRoom,
        (TextOf, id, "_id")
        (TextOf, roomName, "room_name")
        (LenientInt, roomStrength, "room_strength")
        (QList<HostelBed>, beds, "beds"));
};

}  // namespace vantel
