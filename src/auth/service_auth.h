#pragma once

#include "auth/ab_authentication_service.h"
#include "core/net/api_clients.h"

#include <memory>

namespace vantel {

class ServiceLocal;

// The authentication calls: the event-user calls and the country and state
// lists on the v2 client, every other call on v3. logInUser stores the
// session it signs in (account, token, role id) through the accounts store.
class ServiceAuth : public AbAuthenticationService {
public:
    ServiceAuth(ApiClients clients, std::shared_ptr<ServiceLocal> accounts);

    QCoro::Task<LogInResult> logInUser(QString userName, QString password) override;
    QCoro::Task<AccessResult> sendOTP(QString identifier) override;
    QCoro::Task<VerifyResult> otpVerify(QString phone, QString code, QString userName) override;
    QCoro::Task<VerifyResult> otpVerifySocietyTrust(QString phone, QString code, QString userName) override;
    QCoro::Task<EventSignupVerifyResult> verifyEventSignupUserOtp(QString code, EventSignupDetails details) override;
    QCoro::Task<EventLoginVerifyResult> verifyEventLoginUserOtp(QString email, QString code) override;
    QCoro::Task<AccessResult> logInEventUser(QString email) override;
    QCoro::Task<AccessResult> createEventUserAccount(QString email) override;
    QCoro::Task<QStringList> allCountries() override;
    QCoro::Task<QStringList> allStates(QString country) override;
    QCoro::Task<bool> sendInsOTP(QString phone) override;
    QCoro::Task<bool> verifyInsOTP(QString phone, QString code) override;
    QCoro::Task<std::optional<QString>> registerInstiute(RegisterIns request) override;
    QCoro::Task<bool> createPassword(QString instituteId, QString password) override;
    QCoro::Task<IdResult> forgotPasswordSendOtp(QString userName) override;
    QCoro::Task<bool> forgotPasswordVerifyOtp(QString id, QString code) override;
    QCoro::Task<bool> forgotPassword(QString id, QString password) override;
    QCoro::Task<SocietyLoginResult> logInSocietyTrust(QString userName, QString password) override;
    QCoro::Task<bool> createParentAccount(QString studentId) override;
    QCoro::Task<bool> validateInstituteAuthority(QString admissionId, QString password) override;
    QCoro::Task<UserNameResult> updateUserName(QString newName, QString oldName) override;
    QCoro::Task<std::vector<boost::json::object>> getAdmissionFindUser(AdmissionFindUserQuery query) override;
    QCoro::Task<SevenAuthFields> getSevenAuthFields(QString instituteId) override;
    QCoro::Task<bool> updateSevenAuthFields(QString instituteId, SevenAuthFields fields) override;

private:
    ClientPtr m_eventClient;  // v2: the event-user calls
    ClientPtr m_listClient;   // v2 again: the country and state lists
    ClientPtr m_v3;
    std::shared_ptr<ServiceLocal> m_local;
};

}  // namespace vantel
