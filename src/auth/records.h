#pragma once

// The records of the sign-in calls. One-time codes and session tokens are
// SecretText: they stay in memory and print masked in a record's text form.

#include "core/records/record.h"
#include "core/storage/primary_user.h"

#include <QString>

#include <optional>
#include <vector>

namespace vantel {

// One code the service issued for one phone number of a universal member
// (an element of "code_arr" in the sign-in answer).
struct AuthCodeArr {
    VANTEL_RECORD(AuthCodeArr,
        (qint64, phone, "phone", required)
        (SecretText, code, "code", required));
};

// The user of an account that a checked code unlocks.
struct AuthUserData {
    VANTEL_RECORD(AuthUserData,
        (QString, id, "_id", required)
        (QString, username, "username")
        (QString, userLegalName, "userLegalName")
        (std::optional<QString>, profilePhoto, "profilePhoto")
        (QString, vantelId, "vantel_id")
        (QString, userEmail, "userEmail")
        (qint64, userPhoneNumber, "userPhoneNumber")
        (QString, affiliationName, "affiliation_name")
        (QString, affiliationUsername, "affiliation_username")
        (QString, photo, "photo")
        (QString, loginTypeValidate, "login_type_validate"));
};

// One account a checked code unlocks, with its session token.
struct AuthAccount {
    VANTEL_RECORD(AuthAccount,
        (AuthUserData, user, "user", required)
        (std::optional<bool>, login, "login")
        (SecretText, token, "token", required));
};

// The institute sign-up request; only written, every key as text.
struct RegisterIns {
    VANTEL_RECORD(RegisterIns,
        (QString, insName, "insName")
        (QString, name, "name")
        (QString, insEmail, "insEmail")
        (QString, insAddress, "insAddress")
        (QString, insPincode, "insPincode")
        (QString, insMode, "insMode")
        (QString, insType, "insType")
        (QString, pincode, "pincode")
        (QString, insPhoneNumber, "insPhoneNumber")
        (QString, insMobileStatus, "insMobileStatus"));
};

// A switch that reads as on unless the service sent the JSON boolean false:
// an absent member, null or a value of another type (the text "false"
// included) reads as true.
struct LenientSwitch {
    bool value = true;
    LenientSwitch() = default;
    LenientSwitch(bool v) : value(v) {}  // implicit on purpose
    operator bool() const { return value; }
    friend bool operator==(const LenientSwitch&, const LenientSwitch&) = default;
};

template <>
struct JsonCodec<LenientSwitch> {
    static void read(const boost::json::value& v, LenientSwitch& out) { out.value = v.is_bool() ? v.get_bool() : true; }
    static boost::json::value write(const LenientSwitch& s) { return s.value; }
    static void appendText(QString& out, const LenientSwitch& s) { out += s.value ? u"true" : u"false"; }
};

// On which identity fields the lookup of existing accounts for an admission
// application may match.
struct SevenAuthFields {
    VANTEL_RECORD(SevenAuthFields,
        (LenientSwitch, userPhoneNumber, "userPhoneNumber")
        (LenientSwitch, userEmail, "userEmail")
        (LenientSwitch, studentAadharNumber, "studentAadharNumber")
        (LenientSwitch, studentParentsPhoneNumber, "studentParentsPhoneNumber")
        (LenientSwitch, studentPrnEnrollNumber, "student_prn_enroll_number")
        (LenientSwitch, studentUniPrNumber, "student_uni_pr_number")
        (LenientSwitch, studentAbcId, "student_abc_id"));

    struct Changes {
        std::optional<bool> userPhoneNumber, userEmail, studentAadharNumber, studentParentsPhoneNumber,
            studentPrnEnrollNumber, studentUniPrNumber, studentAbcId;
    };
    SevenAuthFields copyWith(const Changes& c) const;
    // The seven keys this record reads.
    static const std::vector<std::string_view>& jsonKeys();
};

// All seven on: the one default the service and its callers share.
const SevenAuthFields& defaultSevenAuthFields();

// The values of the lookup of existing accounts (getAdmissionFindUser).
struct AdmissionFindUserQuery {
    bool isHostel = false;
    QString applicationId;
    std::optional<SevenAuthFields> switches;
    qint64 phone = 0;
    QString email;
    QString aadharNumber;
    QString parentsPhone;
    QString prnEnrollNumber;
    QString uniPrNumber;
    QString abcId;
};

}  // namespace vantel
