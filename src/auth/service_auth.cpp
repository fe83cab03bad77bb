#include "auth/service_auth.h"

#include "core/app/session_commit.h"
#include "core/net/error_text.h"
#include "core/net/service_helpers.h"
#include "core/storage/service_local.h"

namespace vantel {

namespace bj = boost::json;

namespace {

using namespace Qt::Literals::StringLiterals;

bj::value text(const QString& s) { return json::fromQString(s); }

const bj::object& objectOf(const HttpResponse& answer)
{
    if (const auto* o = answer.body.if_object())
        return *o;
    throw RecordError("answer: expected an object, got " + std::string(records::kindOf(answer.body)));
}

// The member, or nothing when it is absent or null.
const bj::value* present(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    return v && !v->is_null() ? v : nullptr;
}

const bj::object& requiredObject(const bj::object& o, std::string_view key)
{
    const bj::value* v = present(o, key);
    if (!v || !v->is_object())
        throw RecordError(records::memberMessage("answer", key, " is not an object"));
    return v->get_object();
}

QString requiredText(const bj::object& o, std::string_view key)
{
    const bj::value* v = present(o, key);
    if (!v || !v->is_string())
        throw RecordError(records::memberMessage("answer", key, " is not text"));
    return json::toQString(v->get_string());
}

bool requiredBool(const bj::object& o, std::string_view key)
{
    const bj::value* v = present(o, key);
    if (!v || !v->is_bool())
        throw RecordError(records::memberMessage("answer", key, " is not a boolean"));
    return v->get_bool();
}

// Text, or `fallback` when absent or null; another JSON type in its text form.
QString textOr(const bj::object& o, std::string_view key, const QString& fallback = {})
{
    const bj::value* v = present(o, key);
    if (!v)
        return fallback;
    return v->is_string() ? json::toQString(v->get_string()) : json::textForm(*v);
}

// The text form the service's other clients print: "null" when absent.
QString textFormOf(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    return v ? json::textForm(*v) : u"null"_s;
}

std::optional<QString> optionalText(const bj::object& o, std::string_view key)
{
    const bj::value* v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        throw RecordError(records::memberMessage("answer", key, " is not text"));
    return json::toQString(v->get_string());
}

QString failureText() { return getErrorMessage(std::current_exception()); }

QCoro::Task<HttpResponse> post(ClientPtr client, QString path, bj::object body, Query query = {})
{
    co_return co_await client->send(HttpRequest("POST", std::move(path), std::move(query), bj::value(std::move(body))));
}

QCoro::Task<bool> succeeds(ClientPtr client, QByteArray method, QString path, Body body = {}, Query query = {})
{
    try {
        co_await client->send(HttpRequest(std::move(method), std::move(path), std::move(query), std::move(body)));
        co_return true;
    } catch (...) {
        co_return false;
    }
}

// "Invalid OTP" refuses whatever else the answer holds; a missing list is no list.
VerifyResult readVerifyAnswer(const HttpResponse& answer)
{
    const bj::object& o = objectOf(answer);
    if (textOr(o, "message") == u"Invalid OTP"_s)
        return {false, std::nullopt};
    const bj::value* list = present(o, "accounts");
    if (!list)
        return {true, std::nullopt};
    return {true, fromJsonList<AuthAccount>(*list)};
}

AccessResult readAccess(const HttpResponse& answer)
{
    const bj::object& o = objectOf(answer);
    const bool access = requiredBool(o, "access");
    return {access, textFormOf(o, "message")};
}

bool isNonZeroInteger(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    return ok && n != 0;
}

}  // namespace

ServiceAuth::ServiceAuth(ApiClients clients, std::shared_ptr<ServiceLocal> accounts)
    : m_eventClient(clients.v2), m_listClient(clients.v2), m_v3(clients.v3), m_local(std::move(accounts))
{
}

QCoro::Task<LogInResult> ServiceAuth::logInUser(QString userName, QString password)
{
    const LogInResult failed{false, u"sww"_s, std::nullopt};
    try {
        const HttpResponse answer =
            co_await post(m_v3, u"auth/login"_s, {{"insUserName", text(userName)}, {"insPassword", text(password)}});
        const bj::object& o = objectOf(answer);
        const QString token = textOr(o, "token");

        SessionCommit session;
        session.account.sessionId = token;
        if (const bj::value* ins = present(o, "institute")) {
            const bj::object& i = ins->as_object();
            session.roleId = requiredText(i, "_id");
            session.account.name = requiredText(i, "insName");
            session.account.userName = requiredText(i, "name");
            session.account.userPhoto = optionalText(i, "insProfilePhoto");
            const bool events = textOr(i, "insType") == u"Events"_s;
            session.account.typeLogin = events ? u"Events"_s : u"Ins"_s;
            session.role = events ? AuthRole::eventOrganiser : AuthRole::institute;
        } else if (const bj::value* user = present(o, "user")) {
            const bj::object& u = user->as_object();
            session.roleId = requiredText(u, "_id");
            session.account.name = requiredText(u, "userLegalName");
            session.account.userName = requiredText(u, "username");
            session.account.userPhoto = optionalText(u, "profilePhoto");
            const bj::value* universal = present(u, "is_universal");
            if (universal && !universal->is_bool())
                throw RecordError("answer: member \"is_universal\" is not a boolean");
            if (universal && universal->get_bool()) {
                // Nothing is stored: the member proves one of the phones first.
                const std::optional<QString> phone =
                    present(u, "userPhoneNumber") ? std::optional(json::textForm(u.at("userPhoneNumber"))) : std::nullopt;
                const QString email = textOr(u, "userEmail");
                std::vector<AuthCodeArr> codes;
                if (const bj::value* list = present(o, "code_arr"))
                    codes = fromJsonList<AuthCodeArr>(*list);
                const QString identifier = phone && isNonZeroInteger(*phone) ? *phone : email;
                if (identifier.isEmpty())
                    co_return failed;
                co_return LogInResult{true, identifier, std::move(codes)};
            }
            session.account.typeLogin = u"User"_s;
            session.role = AuthRole::user;
        } else if (const bj::value* admin = present(o, "admin")) {
            const bj::object& a = admin->as_object();
            session.roleId = requiredText(a, "_id");
            session.account.name = requiredText(a, "adminName");
            session.account.userName = requiredText(a, "adminUserName");
            session.account.userPhoto = optionalText(a, "adminProfilePhoto");
            session.account.typeLogin = u"Admin"_s;
            session.role = AuthRole::admin;
        } else {
            co_return failed;
        }
        session.account.userId = session.roleId;
        const QString kind = session.account.typeLogin;
        co_await writeSession(m_local, std::move(session));
        co_return LogInResult{true, kind, std::nullopt};
    } catch (...) {
        co_return failed;
    }
}

QCoro::Task<AccessResult> ServiceAuth::sendOTP(QString identifier)
{
    try {
        const HttpResponse answer = co_await post(
            m_v3, u"auth/user-detail"_s,
            {{"userPhoneNumber", text(identifier)}, {"status", "Not Verified"}, {"is_vid", identifier.size() == 8}});
        const bj::object& o = objectOf(answer);
        const bj::value* access = present(o, "access");
        if (access && !access->is_bool())
            throw RecordError("answer: member \"access\" is not a boolean");
        co_return AccessResult{access && access->get_bool(), textOr(o, "message")};
    } catch (...) {
        co_return AccessResult{false, failureText()};
    }
}

QCoro::Task<VerifyResult> ServiceAuth::otpVerify(QString phone, QString code, QString userName)
{
    try {
        const HttpResponse answer = co_await post(
            m_v3, u"auth/user-detail-verify/"_s + seg(phone),
            {{"u_name", text(userName)}, {"userOtpCode", text(code)}, {"userPhoneNumber", text(phone)}},
            {{u"u_name"_s, userName}});
        co_return readVerifyAnswer(answer);
    } catch (...) {
        co_return VerifyResult{false, std::nullopt};
    }
}

QCoro::Task<VerifyResult> ServiceAuth::otpVerifySocietyTrust(QString phone, QString code, QString userName)
{
    try {
        const HttpResponse answer = co_await post(
            m_v3, u"manage/admin/user-detail-verify/"_s + seg(phone),
            {{"u_name", text(userName)}, {"userOtpCode", text(code)}, {"userPhoneNumber", text(phone)}},
            {{u"u_name"_s, phone}});
        co_return readVerifyAnswer(answer);
    } catch (...) {
        co_return VerifyResult{false, std::nullopt};
    }
}

QCoro::Task<EventSignupVerifyResult> ServiceAuth::verifyEventSignupUserOtp(QString code, EventSignupDetails d)
{
    try {
        const HttpResponse answer = co_await post(m_eventClient, u"event/dashboard/verify/otp/by/email/new"_s,
                                                  {{"userOtpCode", text(code)},
                                                   {"userLegalName", text(d.userLegalName)},
                                                   {"userSuffix", text(d.userSuffix)},
                                                   {"userPhoneNumber", d.userPhoneNumber},
                                                   {"userEmail", text(d.userEmail)},
                                                   {"sample_pic", text(d.samplePic)},
                                                   {"profilePhoto", text(d.samplePic)},
                                                   {"event_country", text(d.eventCountry)},
                                                   {"event_state", text(d.eventState)},
                                                   {"institute", text(d.institute)}},
                                                  {{u"u_name"_s, d.userEmail}});
        const bj::object& o = objectOf(answer);
        EventSignupVerifyResult result;
        result.access = requiredBool(o, "access");
        result.message = requiredText(o, "message");
        if (result.access) {
            const bj::value* list = present(o, "account");
            if (!list || !list->is_array())
                throw RecordError("answer: member \"account\" is not a list");
            if (!list->get_array().empty())
                result.account = fromJson<AuthAccount>(list->get_array().front());
        }
        co_return result;
    } catch (...) {
        co_return EventSignupVerifyResult{false, failureText(), std::nullopt};
    }
}

QCoro::Task<EventLoginVerifyResult> ServiceAuth::verifyEventLoginUserOtp(QString email, QString code)
{
    EventLoginVerifyResult result;
    try {
        // The e-mail travels as the query "u_name", encoded by the client.
        const HttpResponse answer = co_await post(m_eventClient, u"event/dashboard/verify/otp/by/email"_s,
                                                  {{"userOtpCode", text(code)}}, {{u"u_name"_s, email}});
        const bj::object& o = objectOf(answer);
        const bj::value* list = present(o, "accounts");
        if (!list)
            throw RecordError("answer: member \"accounts\" is missing");
        result.accounts = fromJsonList<AuthAccount>(*list);
        result.message = requiredText(o, "message");
        result.access = requiredBool(o, "access");
        co_return result;
    } catch (...) {
        co_return EventLoginVerifyResult{false, failureText(), std::move(result.accounts)};
    }
}

QCoro::Task<AccessResult> ServiceAuth::logInEventUser(QString email)
{
    try {
        co_return readAccess(co_await post(m_eventClient, u"event/dashboard/login"_s, {{"email", text(email)}}));
    } catch (...) {
        co_return AccessResult{false, failureText()};
    }
}

QCoro::Task<AccessResult> ServiceAuth::createEventUserAccount(QString email)
{
    try {
        co_return readAccess(co_await post(m_eventClient, u"event/dashboard/register/new"_s, {{"userEmail", text(email)}}));
    } catch (...) {
        co_return AccessResult{false, failureText()};
    }
}

namespace {
QStringList textsOfList(const HttpResponse& answer)
{
    const bj::object& o = objectOf(answer);
    const bj::value* list = present(o, "all_country");
    if (!list || !list->is_array())
        throw RecordError("answer: member \"all_country\" is not a list");
    QStringList out;
    for (const bj::value& v : list->get_array())
        out << (v.is_string() ? json::toQString(v.get_string()) : json::textForm(v));
    return out;
}
}  // namespace

QCoro::Task<QStringList> ServiceAuth::allCountries()
{
    co_return textsOfList(co_await m_listClient->get(u"event/dashboard/all/country/queue"_s));
}

QCoro::Task<QStringList> ServiceAuth::allStates(QString country)
{
    co_return textsOfList(
        co_await m_listClient->get(u"event/dashboard/one/country/all/states/queue"_s, {{u"name"_s, country}}));
}

QCoro::Task<bool> ServiceAuth::sendInsOTP(QString phone)
{
    co_return co_await succeeds(m_v3, "POST", u"auth/ins-detail"_s,
                                bj::value(bj::object{{"insPhoneNumber", text(phone)}, {"status", "Not Verified"}}));
}

QCoro::Task<bool> ServiceAuth::verifyInsOTP(QString phone, QString code)
{
    try {
        const HttpResponse answer = co_await post(m_v3, u"auth/ins-detail-verify/"_s + seg(phone),
                                                  {{"insOtpCode", text(code)}, {"insPhoneNumber", text(phone)}});
        co_return textOr(objectOf(answer), "message") == u"OTP verified"_s;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<QString>> ServiceAuth::registerInstiute(RegisterIns request)
{
    try {
        const HttpResponse answer = co_await m_v3->send(
            HttpRequest("POST", u"auth/ins/register"_s, {}, bj::value(toJson(request))));
        co_return requiredText(requiredObject(objectOf(answer), "institute"), "_id");
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> ServiceAuth::createPassword(QString instituteId, QString password)
{
    co_return co_await succeeds(m_v3, "POST", u"auth/ins/create-password/"_s + seg(instituteId),
                                bj::value(bj::object{{"insPassword", text(password)}, {"insRePassword", text(password)}}));
}

QCoro::Task<IdResult> ServiceAuth::forgotPasswordSendOtp(QString userName)
{
    try {
        const HttpResponse answer = co_await post(m_v3, u"auth/user/forgot"_s, {{"username", text(userName)}});
        const bj::object& o = objectOf(answer);
        const bj::value* found = present(o, "user");
        if (!found)
            found = present(o, "institute");
        if (!found || !found->is_object())
            throw RecordError("the answer names no account");
        const bj::object& account = found->get_object();
        const bj::value* id = present(account, "_id");
        if (!id)
            throw RecordError("the account has no id");
        co_return IdResult{true, id->is_string() ? json::toQString(id->get_string()) : json::textForm(*id)};
    } catch (...) {
        co_return IdResult{false, failureText()};
    }
}

QCoro::Task<bool> ServiceAuth::forgotPasswordVerifyOtp(QString id, QString code)
{
    try {
        const HttpResponse answer = co_await post(m_v3, u"auth/user/forgot/"_s + seg(id), {{"userOtpCode", text(code)}});
        co_return textFormOf(objectOf(answer), "message") == u"Otp verified"_s;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> ServiceAuth::forgotPassword(QString id, QString password)
{
    try {
        const HttpResponse answer =
            co_await post(m_v3, u"auth/user/reset/password/"_s + seg(id),
                          {{"userPassword", text(password)}, {"userRePassword", text(password)}});
        co_return textFormOf(objectOf(answer), "message") == u"Password Changed Successfully"_s;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<SocietyLoginResult> ServiceAuth::logInSocietyTrust(QString userName, QString password)
{
    try {
        const HttpResponse answer = co_await post(m_v3, u"manage/admin/login"_s,
                                                  {{"userName", text(userName)}, {"password", text(password)}});
        const bj::object& user = requiredObject(objectOf(answer), "user");
        // Without a phone there is nothing to send a code to.
        const bj::value* phone = present(user, "userPhoneNumber");
        if (!phone)
            co_return SocietyLoginResult{false, QString()};
        co_return SocietyLoginResult{true, phone->is_string() ? json::toQString(phone->get_string()) : json::textForm(*phone)};
    } catch (...) {
        co_return SocietyLoginResult{false, QString()};
    }
}

QCoro::Task<bool> ServiceAuth::createParentAccount(QString studentId)
{
    co_return co_await succeeds(m_v3, "POST", u"auth/new/parents/account/"_s + seg(studentId));
}

QCoro::Task<bool> ServiceAuth::validateInstituteAuthority(QString admissionId, QString password)
{
    try {
        const HttpResponse answer =
            co_await m_v3->send(HttpRequest("PATCH", u"admission/"_s + seg(admissionId) + u"/validate/password/enrollment"_s,
                                            {}, bj::value(bj::object{{"pass", text(password)}})));
        const bj::value* access = present(objectOf(answer), "access");
        co_return access && access->is_bool() && access->get_bool();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<UserNameResult> ServiceAuth::updateUserName(QString newName, QString oldName)
{
    try {
        const HttpResponse answer = co_await m_v3->send(
            HttpRequest("PATCH", u"auth/username"_s, {{u"o_name"_s, oldName}, {u"n_name"_s, newName}}));
        const bj::object& o = objectOf(answer);
        const QString message = textFormOf(o, "message");
        co_return UserNameResult{message, requiredBool(o, "flag")};
    } catch (...) {
        co_return UserNameResult{u"Something went wrong"_s, false};
    }
}

QCoro::Task<std::vector<bj::object>> ServiceAuth::getAdmissionFindUser(AdmissionFindUserQuery q)
{
    const SevenAuthFields& on = q.switches ? *q.switches : defaultSevenAuthFields();
    const QString path = q.switches ? u"auth/user/all/dynamic/account/at/platform"_s
                                    : u"auth/user/all/account/at/platform"_s;
    bj::object body{{"is_hostel", q.isHostel}, {"appid", text(q.applicationId)}};
    if (on.userPhoneNumber)
        body["userPhoneNumber"] = q.phone;
    if (on.userEmail)
        body["userEmail"] = text(q.email);
    if (on.studentAadharNumber)
        body["studentAadharNumber"] = text(q.aadharNumber);
    if (on.studentParentsPhoneNumber)
        body["studentParentsPhoneNumber"] = text(q.parentsPhone);
    if (on.studentPrnEnrollNumber)
        body["student_prn_enroll_number"] = text(q.prnEnrollNumber);
    if (on.studentUniPrNumber)
        body["student_uni_pr_number"] = text(q.uniPrNumber);
    if (on.studentAbcId)
        body["student_abc_id"] = text(q.abcId);
    const HttpResponse answer = co_await post(m_v3, path, std::move(body));
    try {
        const bj::value* list = present(objectOf(answer), "all_account");
        if (!list || !list->is_array())
            throw RecordError("answer: member \"all_account\" is not a list");
        std::vector<bj::object> out;
        for (const bj::value& v : list->get_array()) {
            if (!v.is_object())
                throw RecordError("answer: an element of \"all_account\" is not an object");
            out.push_back(v.get_object());
        }
        co_return std::move(out);
    } catch (const RecordError&) {
        net_detail::rethrowAsFailure(HttpRequest("POST", path), std::current_exception());
    }
}

QCoro::Task<SevenAuthFields> ServiceAuth::getSevenAuthFields(QString instituteId)
{
    const HttpResponse answer = co_await m_v3->get(u"auth/"_s + seg(instituteId) + u"/all/seven/fields"_s);
    const bj::object* o = answer.body.if_object();
    if (!o)
        co_return defaultSevenAuthFields();
    auto qualifies = [](const bj::value* candidate) {
        if (!candidate || !candidate->is_object())
            return false;
        for (std::string_view key : SevenAuthFields::jsonKeys())
            if (candidate->get_object().contains(key))
                return true;
        return false;
    };
    const bj::value* allType = o->if_contains("all_type");
    if (qualifies(allType))
        co_return fromJson<SevenAuthFields>(*allType);
    if (qualifies(&answer.body))
        co_return fromJson<SevenAuthFields>(answer.body);
    co_return defaultSevenAuthFields();
}

QCoro::Task<bool> ServiceAuth::updateSevenAuthFields(QString instituteId, SevenAuthFields fields)
{
    co_return co_await succeeds(m_v3, "PATCH", u"auth/"_s + seg(instituteId) + u"/change/seven/fields"_s,
                                bj::value(toJson(fields)));
}

}  // namespace vantel
