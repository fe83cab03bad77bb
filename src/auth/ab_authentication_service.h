#pragma once

// The authentication calls of the service. Every operation but the lists
// returns its result instead of failing; only logInUser stores a session.

#include "auth/records.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace vantel {

// logInUser: (success, text, codes). The text is the kind of the stored
// account ("Ins", "Events", "User", "Admin"), a universal member's phone or
// e-mail, or the key "sww". Codes are present only for a universal member.
struct LogInResult {
    bool success = false;
    QString text;
    std::optional<std::vector<AuthCodeArr>> codes;
};

// (access, message): sending a code, the event sign-in and sign-up requests.
struct AccessResult {
    bool access = false;
    QString message;
};

// otpVerify, otpVerifySocietyTrust: (success, accounts or none).
struct VerifyResult {
    bool success = false;
    std::optional<std::vector<AuthAccount>> accounts;
};

// verifyEventLoginUserOtp: (access, message, accounts).
struct EventLoginVerifyResult {
    bool access = false;
    QString message;
    std::vector<AuthAccount> accounts;
};

// verifyEventSignupUserOtp: (access, message, account or none).
struct EventSignupVerifyResult {
    bool access = false;
    QString message;
    std::optional<AuthAccount> account;
};

// What the event code dialog sends with a sign-up code.
struct EventSignupDetails {
    QString userLegalName;
    QString userSuffix;
    qint64 userPhoneNumber = 0;
    QString userEmail;
    QString samplePic;
    QString eventCountry;
    QString eventState;
    QString institute;
};

// forgotPasswordSendOtp: (true, the account id) or (false, the failure's text).
struct IdResult {
    bool success = false;
    QString text;
};

// logInSocietyTrust: (true, the trust account's phone) or (false, "").
struct SocietyLoginResult {
    bool success = false;
    QString phone;
};

// updateUserName: (message, flag).
struct UserNameResult {
    QString message;
    bool flag = false;
};

class AbAuthenticationService {
public:
    virtual ~AbAuthenticationService() = default;

    virtual QCoro::Task<LogInResult> logInUser(QString userName, QString password) = 0;
    virtual QCoro::Task<AccessResult> sendOTP(QString identifier) = 0;
    virtual QCoro::Task<VerifyResult> otpVerify(QString phone, QString code, QString userName) = 0;
    virtual QCoro::Task<VerifyResult> otpVerifySocietyTrust(QString phone, QString code, QString userName) = 0;
    virtual QCoro::Task<EventSignupVerifyResult> verifyEventSignupUserOtp(QString code, EventSignupDetails details) = 0;
    virtual QCoro::Task<EventLoginVerifyResult> verifyEventLoginUserOtp(QString email, QString code) = 0;
    virtual QCoro::Task<AccessResult> logInEventUser(QString email) = 0;
    virtual QCoro::Task<AccessResult> createEventUserAccount(QString email) = 0;
    virtual QCoro::Task<QStringList> allCountries() = 0;
    virtual QCoro::Task<QStringList> allStates(QString country) = 0;
    virtual QCoro::Task<bool> sendInsOTP(QString phone) = 0;
    virtual QCoro::Task<bool> verifyInsOTP(QString phone, QString code) = 0;
    virtual QCoro::Task<std::optional<QString>> registerInstiute(RegisterIns request) = 0;
    virtual QCoro::Task<bool> createPassword(QString instituteId, QString password) = 0;
    virtual QCoro::Task<IdResult> forgotPasswordSendOtp(QString userName) = 0;
    virtual QCoro::Task<bool> forgotPasswordVerifyOtp(QString id, QString code) = 0;
    virtual QCoro::Task<bool> forgotPassword(QString id, QString password) = 0;
    virtual QCoro::Task<SocietyLoginResult> logInSocietyTrust(QString userName, QString password) = 0;
    virtual QCoro::Task<bool> createParentAccount(QString studentId) = 0;
    virtual QCoro::Task<bool> validateInstituteAuthority(QString admissionId, QString password) = 0;
    virtual QCoro::Task<UserNameResult> updateUserName(QString newName, QString oldName) = 0;
    // The "all_account" elements, each checked to be an object; the caller
    // reads them as student accounts with the reader of the form records.
    virtual QCoro::Task<std::vector<boost::json::object>> getAdmissionFindUser(AdmissionFindUserQuery query) = 0;
    virtual QCoro::Task<SevenAuthFields> getSevenAuthFields(QString instituteId) = 0;
    virtual QCoro::Task<bool> updateSevenAuthFields(QString instituteId, SevenAuthFields fields) = 0;
};

}  // namespace vantel
