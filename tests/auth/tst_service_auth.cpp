// The authentication calls against the stand-in service: what each sends
// (method, path, query, body in order) and the result it makes of answers
// and failures.

#include "auth/auth_fixture.h"

using namespace vantel;
using test::Reply;

namespace bj = boost::json;

namespace {

QString bodyOf(const test::RecordedRequest& r) { return QString::fromStdString(json::serialize(r.body)); }

bj::value parsed(const char* text) { return json::parse(std::string_view(text)); }

const char* kAccount = R"({"user":{"_id":"u1","username":"asha","userLegalName":"Asha K"},"login":true,"token":"t-1"})";

}  // namespace

class TstServiceAuth : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // "is_vid" is true for an identifier of exactly eight characters.
    void sendOtpShapeAndIdRule_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("isVid");
        QTest::newRow("8 characters") << "VNT00001" << true;
        QTest::newRow("7 characters") << "VNT0001" << false;
        QTest::newRow("10 digits") << "9000000001" << false;
    }
    void sendOtpShapeAndIdRule()
    {
        QFETCH(QString, identifier);
        QFETCH(bool, isVid);
        test::AuthFixture f;
        f.net.service.on("POST", "api/v3/auth/user-detail", Reply::json(200, {{"access", true}, {"message", "sent"}}));
        const AccessResult r = QCoro::waitFor(f.service()->sendOTP(identifier));
        QVERIFY(r.access);
        QCOMPARE(r.message, QStringLiteral("sent"));
        const auto req = f.net.service.requests().last();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(bodyOf(req), QStringLiteral(R"({"userPhoneNumber":"%1","status":"Not Verified","is_vid":%2})")
                                  .arg(identifier, isVid ? "true" : "false"));
    }

    // Answers without "access", and failures with the client's text.
    void sendOtpResults()
    {
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "api/v3/auth/user-detail", Reply::json(200, {{"message", "later"}}));
        AccessResult r = QCoro::waitFor(service->sendOTP(QStringLiteral("x")));
        QVERIFY(!r.access);
        QCOMPARE(r.message, QStringLiteral("later"));
        f.net.service.on("POST", "api/v3/auth/user-detail", Reply::json(500, {{"message", "down"}}));
        r = QCoro::waitFor(service->sendOTP(QStringLiteral("x")));
        QVERIFY(!r.access);
        QCOMPARE(r.message, QStringLiteral("[500] Server error at auth/user-detail. Please try again later."));
    }

    // The member and trust checks: where the user name and the phone go, and
    // "Invalid OTP" refusing an answer that also holds accounts.
    void codeChecks()
    {
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "api/v3/auth/user-detail-verify/*",
                         Reply::json(200, parsed((QByteArray(R"({"message":"OTP verified","accounts":[)") + kAccount + "]}").constData())));
        VerifyResult r = QCoro::waitFor(service->otpVerify(QStringLiteral("90 00/1"), QStringLiteral("1234"), QStringLiteral("asha+1")));
        QVERIFY(r.success);
        QCOMPARE(r.accounts->size(), size_t(1));
        QCOMPARE(r.accounts->front().token.value, QStringLiteral("t-1"));
        auto req = f.net.service.requests().last();
        QCOMPARE(req.path, QStringLiteral("api/v3/auth/user-detail-verify/90 00/1"));  // one encoded segment
        QVERIFY(req.target.startsWith("/api/v3/auth/user-detail-verify/90%2000%2F1?"));
        QCOMPARE(req.queryValue("u_name"), QStringLiteral("asha+1"));
        QCOMPARE(bodyOf(req), QStringLiteral(R"({"u_name":"asha+1","userOtpCode":"1234","userPhoneNumber":"90 00/1"})"));

        f.net.service.on("POST", "api/v3/manage/admin/user-detail-verify/*",
                         Reply::json(200, parsed((QByteArray(R"({"message":"Invalid OTP","accounts":[)") + kAccount + "]}").constData())));
        r = QCoro::waitFor(service->otpVerifySocietyTrust(QStringLiteral("9000000002"), QStringLiteral("1111"), QStringLiteral("trust.admin")));
        QVERIFY(!r.success);
        QVERIFY(!r.accounts);
        req = f.net.service.requests().last();
        QCOMPARE(req.queryValue("u_name"), QStringLiteral("9000000002"));
        QCOMPARE(bodyOf(req), QStringLiteral(R"({"u_name":"trust.admin","userOtpCode":"1111","userPhoneNumber":"9000000002"})"));

        // A missing list is no list; a failure is a refusal.
        f.net.service.on("POST", "api/v3/auth/user-detail-verify/*", Reply::json(200, {{"message", "ok"}}));
        r = QCoro::waitFor(service->otpVerify(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(r.success && !r.accounts);
        f.net.service.on("POST", "api/v3/auth/user-detail-verify/*", Reply::json(400, {{"message", "bad"}}));
        r = QCoro::waitFor(service->otpVerify(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(!r.success && !r.accounts);
    }

    // The event users' calls go to the v2 address with their own shapes.
    void eventCalls()
    {
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "api/v2/event/dashboard/login", Reply::json(200, {{"access", true}, {"message", "mail sent"}}));
        AccessResult a = QCoro::waitFor(service->logInEventUser(QStringLiteral("a+b@x.org")));
        QVERIFY(a.access);
        QCOMPARE(a.message, QStringLiteral("mail sent"));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"email":"a+b@x.org"})"));

        f.net.service.on("POST", "api/v2/event/dashboard/register/new", Reply::json(200, {{"message", "no access member"}}));
        a = QCoro::waitFor(service->createEventUserAccount(QStringLiteral("n@x.org")));
        QVERIFY(!a.access);  // "access" is required
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"userEmail":"n@x.org"})"));

        f.net.service.on("POST", "api/v2/event/dashboard/verify/otp/by/email",
                         Reply::json(200, parsed((QByteArray(R"({"accounts":[)") + kAccount + R"(],"message":"ok","access":true})").constData())));
        EventLoginVerifyResult v = QCoro::waitFor(service->verifyEventLoginUserOtp(QStringLiteral("a+b@x.org"), QStringLiteral("4321")));
        QVERIFY(v.access);
        QCOMPARE(v.accounts.size(), size_t(1));
        auto req = f.net.service.requests().last();
        QCOMPARE(req.queryValue("u_name"), QStringLiteral("a+b@x.org"));  // "+" arrives as "+"
        QCOMPARE(bodyOf(req), QStringLiteral(R"({"userOtpCode":"4321"})"));
        // "message" missing: a failure that keeps the accounts already read.
        f.net.service.on("POST", "api/v2/event/dashboard/verify/otp/by/email",
                         Reply::json(200, parsed((QByteArray(R"({"accounts":[)") + kAccount + R"(],"access":true})").constData())));
        v = QCoro::waitFor(service->verifyEventLoginUserOtp(QStringLiteral("a@x.org"), QStringLiteral("4321")));
        QVERIFY(!v.access);
        QCOMPARE(v.accounts.size(), size_t(1));

        f.net.service.on("POST", "api/v2/event/dashboard/verify/otp/by/email/new",
                         Reply::json(200, parsed((QByteArray(R"({"access":true,"message":"made","account":[)") + kAccount + "]}").constData())));
        EventSignupDetails d;
        d.userLegalName = QStringLiteral("Asha K");
        d.userSuffix = QStringLiteral("Dr");
        d.userPhoneNumber = 9000000003;
        d.userEmail = QStringLiteral("asha@x.org");
        d.samplePic = QStringLiteral("pics/1.png");
        d.eventCountry = QStringLiteral("India");
        d.institute = QStringLiteral("ins-9");
        const EventSignupVerifyResult s = QCoro::waitFor(service->verifyEventSignupUserOtp(QStringLiteral("5555"), d));
        QVERIFY(s.access);
        QCOMPARE(s.message, QStringLiteral("made"));
        QCOMPARE(s.account->user.id, QStringLiteral("u1"));
        req = f.net.service.requests().last();
        QCOMPARE(req.queryValue("u_name"), QStringLiteral("asha@x.org"));
        QCOMPARE(bodyOf(req), QStringLiteral(R"({"userOtpCode":"5555","userLegalName":"Asha K","userSuffix":"Dr",)"
                                             R"("userPhoneNumber":9000000003,"userEmail":"asha@x.org","sample_pic":"pics/1.png",)"
                                             R"("profilePhoto":"pics/1.png","event_country":"India","event_state":"","institute":"ins-9"})"));

        f.net.service.on("GET", "api/v2/event/dashboard/one/country/all/states/queue",
                         Reply::json(200, {{"all_country", bj::array{"Goa", 7}}}));
        QCOMPARE(QCoro::waitFor(service->allStates(QStringLiteral("Ind ia"))), (QStringList{"Goa", "7"}));
        QCOMPARE(f.net.service.requests().last().queryValue("name"), QStringLiteral("Ind ia"));
        f.net.service.on("GET", "api/v2/event/dashboard/all/country/queue", Reply::json(404, {}));
        QVERIFY(test::await(service->allCountries()).failure);  // the list's failure reaches the caller
    }

    // The exact texts that count as success, each refusing the other's form.
    void exactSuccessTexts_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("institute code: OTP verified") << 0 << "OTP verified" << true;
        QTest::newRow("institute code: Otp verified") << 0 << "Otp verified" << false;
        QTest::newRow("recovery code: Otp verified") << 1 << "Otp verified" << true;
        QTest::newRow("recovery code: OTP verified") << 1 << "OTP verified" << false;
        QTest::newRow("new password") << 2 << "Password Changed Successfully" << true;
        QTest::newRow("new password, other text") << 2 << "Password changed" << false;
    }
    void exactSuccessTexts()
    {
        QFETCH(int, call);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "*", Reply::json(200, {{"message", json::fromQString(message)}}));
        bool result = false;
        QString path, body;
        switch (call) {
        case 0:
            result = QCoro::waitFor(service->verifyInsOTP(QStringLiteral("9000000004"), QStringLiteral("1234")));
            path = "api/v3/auth/ins-detail-verify/9000000004";
            body = R"({"insOtpCode":"1234","insPhoneNumber":"9000000004"})";
            break;
        case 1:
            result = QCoro::waitFor(service->forgotPasswordVerifyOtp(QStringLiteral("id-1"), QStringLiteral("1234")));
            path = "api/v3/auth/user/forgot/id-1";
            body = R"({"userOtpCode":"1234"})";
            break;
        default:
            result = QCoro::waitFor(service->forgotPassword(QStringLiteral("id-1"), QStringLiteral("n3w")));
            path = "api/v3/auth/user/reset/password/id-1";
            body = R"({"userPassword":"n3w","userRePassword":"n3w"})";
        }
        QCOMPARE(result, accepted);
        QCOMPARE(f.net.service.requests().last().path, path);
        QCOMPARE(bodyOf(f.net.service.requests().last()), body);
    }

    // Institute sign-up, recovery, trust sign-in and the smaller calls.
    void otherCalls()
    {
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "api/v3/auth/ins-detail", Reply::json(200, {}));
        QVERIFY(QCoro::waitFor(service->sendInsOTP(QStringLiteral("09000000005"))));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"insPhoneNumber":"09000000005","status":"Not Verified"})"));

        RegisterIns reg;
        reg.insName = QStringLiteral("Sunrise");
        reg.name = QStringLiteral("sunrise.admin");
        reg.insType = QStringLiteral("Polytechnic Institute ");
        reg.insPhoneNumber = QStringLiteral("9000000005");
        f.net.service.on("POST", "api/v3/auth/ins/register", Reply::json(200, {{"institute", {{"_id", "ins-5"}}}}));
        QCOMPARE(QCoro::waitFor(service->registerInstiute(reg)), std::optional<QString>(QStringLiteral("ins-5")));
        QCOMPARE(bodyOf(f.net.service.requests().last()),
                 QStringLiteral(R"({"insName":"Sunrise","name":"sunrise.admin","insEmail":"","insAddress":"","insPincode":"",)"
                                R"("insMode":"","insType":"Polytechnic Institute ","pincode":"","insPhoneNumber":"9000000005","insMobileStatus":""})"));
        f.net.service.on("POST", "api/v3/auth/ins/register", Reply::json(200, {{"institute", nullptr}}));
        QVERIFY(!QCoro::waitFor(service->registerInstiute(reg)));

        f.net.service.on("POST", "api/v3/auth/ins/create-password/*", Reply::json(200, {}));
        QVERIFY(QCoro::waitFor(service->createPassword(QStringLiteral("ins-5"), QStringLiteral("pw"))));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"insPassword":"pw","insRePassword":"pw"})"));

        // The found user's id, else the institute's; neither is a failure with a text.
        f.net.service.on("POST", "api/v3/auth/user/forgot", Reply::json(200, {{"institute", {{"_id", "ins-5"}}}}));
        IdResult id = QCoro::waitFor(service->forgotPasswordSendOtp(QStringLiteral("sunrise.admin")));
        QVERIFY(id.success);
        QCOMPARE(id.text, QStringLiteral("ins-5"));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"username":"sunrise.admin"})"));
        f.net.service.on("POST", "api/v3/auth/user/forgot", Reply::json(200, {{"other", 1}}));
        id = QCoro::waitFor(service->forgotPasswordSendOtp(QStringLiteral("x")));
        QVERIFY(!id.success);
        QVERIFY(!id.text.isEmpty());

        f.net.service.on("POST", "api/v3/manage/admin/login", Reply::json(200, {{"user", {{"userPhoneNumber", 9000000006}}}}));
        SocietyLoginResult trust = QCoro::waitFor(service->logInSocietyTrust(QStringLiteral("t"), QStringLiteral("p")));
        QVERIFY(trust.success);
        QCOMPARE(trust.phone, QStringLiteral("9000000006"));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"userName":"t","password":"p"})"));
        f.net.service.on("POST", "api/v3/manage/admin/login", Reply::json(200, {{"admin", 1}}));
        trust = QCoro::waitFor(service->logInSocietyTrust(QStringLiteral("t"), QStringLiteral("p")));
        QVERIFY(!trust.success && trust.phone.isEmpty());

        f.net.service.on("POST", "api/v3/auth/new/parents/account/*", Reply::json(200, {}));
        QVERIFY(QCoro::waitFor(service->createParentAccount(QStringLiteral("s-1"))));
        QVERIFY(f.net.service.requests().last().rawBody.isEmpty());

        f.net.service.on("PATCH", "api/v3/admission/*/validate/password/enrollment", Reply::json(200, {{"access", "true"}}));
        QVERIFY(!QCoro::waitFor(service->validateInstituteAuthority(QStringLiteral("a-1"), QString())));  // not a boolean
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"pass":""})"));
        f.net.service.on("PATCH", "api/v3/admission/*/validate/password/enrollment", Reply::json(200, {{"access", true}}));
        QVERIFY(QCoro::waitFor(service->validateInstituteAuthority(QStringLiteral("a-1"), QStringLiteral("pw"))));

        f.net.service.on("PATCH", "api/v3/auth/username", Reply::json(200, {{"message", "changed"}, {"flag", true}}));
        UserNameResult name = QCoro::waitFor(service->updateUserName(QStringLiteral("new+1"), QStringLiteral("old")));
        QCOMPARE(name.message, QStringLiteral("changed"));
        QVERIFY(name.flag);
        QCOMPARE(f.net.service.requests().last().queryValue("n_name"), QStringLiteral("new+1"));
        QCOMPARE(f.net.service.requests().last().queryValue("o_name"), QStringLiteral("old"));
        f.net.service.on("PATCH", "api/v3/auth/username", Reply::fail(Reply::Drop));
        name = QCoro::waitFor(service->updateUserName(QStringLiteral("n"), QStringLiteral("o")));
        QCOMPARE(name.message, QStringLiteral("Something went wrong"));
        QVERIFY(!name.flag);
    }

    // The identity-field switches: the lookup sends only the switched-on
    // fields; settings read leniently.
    void identityFields()
    {
        test::AuthFixture f;
        auto service = f.service();
        f.net.service.on("POST", "api/v3/auth/user/all/*", Reply::json(200, {{"all_account", bj::array{bj::object{{"_id", "s1"}}}}}));
        AdmissionFindUserQuery q;
        q.isHostel = true;
        q.applicationId = QStringLiteral("app-1");
        q.phone = 9000000007;
        q.email = QStringLiteral("a@x.org");
        q.switches = SevenAuthFields{}.copyWith({.userPhoneNumber = false, .studentAadharNumber = false,
                                                 .studentParentsPhoneNumber = false, .studentPrnEnrollNumber = false,
                                                 .studentUniPrNumber = false, .studentAbcId = false});
        QCOMPARE(QCoro::waitFor(service->getAdmissionFindUser(q)).size(), size_t(1));
        QCOMPARE(f.net.service.requests().last().path, QStringLiteral("api/v3/auth/user/all/dynamic/account/at/platform"));
        QCOMPARE(bodyOf(f.net.service.requests().last()), QStringLiteral(R"({"is_hostel":true,"appid":"app-1","userEmail":"a@x.org"})"));
        q.switches.reset();
        QCoro::waitFor(service->getAdmissionFindUser(q));
        QCOMPARE(f.net.service.requests().last().path, QStringLiteral("api/v3/auth/user/all/account/at/platform"));
        QCOMPARE(f.net.service.requests().last().body.as_object().size(), size_t(9));

        f.net.service.on("GET", "api/v3/auth/*/all/seven/fields", Reply::json(200, parsed(R"({"all_type":{"userEmail":false}})")));
        SevenAuthFields s = QCoro::waitFor(service->getSevenAuthFields(QStringLiteral("ins-1")));
        QVERIFY(!s.userEmail);
        QVERIFY(s.userPhoneNumber && s.studentAadharNumber && s.studentParentsPhoneNumber && s.studentPrnEnrollNumber
                && s.studentUniPrNumber && s.studentAbcId);
        f.net.service.on("GET", "api/v3/auth/*/all/seven/fields", Reply::json(200, parsed("{}")));
        QCOMPARE(QCoro::waitFor(service->getSevenAuthFields(QStringLiteral("ins-1"))), defaultSevenAuthFields());
        QVERIFY(fromJson<SevenAuthFields>(parsed(R"({"userEmail":"false"})")).userEmail);

        f.net.service.on("PATCH", "api/v3/auth/*/change/seven/fields", Reply::json(200, {}));
        QVERIFY(QCoro::waitFor(service->updateSevenAuthFields(QStringLiteral("ins-1"), s)));
        QCOMPARE(bodyOf(f.net.service.requests().last()),
                 QStringLiteral(R"({"userPhoneNumber":true,"userEmail":false,"studentAadharNumber":true,"studentParentsPhoneNumber":true,)"
                                R"("student_prn_enroll_number":true,"student_uni_pr_number":true,"student_abc_id":true})"));
    }

    // Codes and tokens print masked: they never reach a log through a record.
    void secretsPrintMasked()
    {
        const auto code = fromJson<AuthCodeArr>(parsed(R"({"phone":9000000001.0,"code":"1234"})"));
        QCOMPARE(code.phone, qint64(9000000001));
        QVERIFY(!code.toString().contains(QStringLiteral("1234")));
        const auto account = fromJson<AuthAccount>(parsed(kAccount));
        QVERIFY(!account.toString().contains(QStringLiteral("t-1")));
    }
};

QTEST_MAIN(TstServiceAuth)
#include "tst_service_auth.moc"
