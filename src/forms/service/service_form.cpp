#include "forms/service/service_form.h"

#include "core/module/registration.h"
#include "core/net/error_text.h"
#include "core/net/request_log.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/service_local.h"
#include "forms/rules/dependency_rules.h"
#include "forms/rules/select_group_utils.h"
#include "forms/service/form_submission.h"
#include "member/service/await_value.h"

#include <array>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

// Every operation here is a plain function that hands its values to a free
// coroutine: the coroutine owns clients and arguments, so a service disposed
// while a call is under way leaves nothing dangling. Ids and typed text go
// into paths through seg().

namespace vantel {

namespace bj = boost::json;

VANTEL_REGISTER(form_secret_paths)
{
    // The identity number travels in this path: logs show it masked.
    addSecretPathPrefix(u"auth/aadhar-detail-verify-search/"_s);
}

namespace {

const QString kSuccessfullyApplied = u"Successfully Applied"_s;
const QString kSomethingWentWrong = u"Something went wrong"_s;

bj::string text(const QString& s) { return json::fromQString(s); }

// ---- reading answers ----

const bj::object& objectOf(const bj::value& answer)
{
    const bj::object* o = answer.if_object();
    if (!o)
        throw RecordError("answer: expected an object, got " + std::string(records::kindOf(answer)));
    return *o;
}

// The member, or nothing when it is missing or null.
const bj::value* optionalMember(const bj::value& answer, std::string_view key)
{
    return net_detail::memberOf(answer, key);
}

const bj::value& requiredMember(const bj::value& answer, std::string_view key)
{
    const bj::value* v = net_detail::memberOf(answer, key);
    if (!v)
        throw RecordError("answer: member \"" + std::string(key) + "\" is missing");
    return *v;
}

const bj::array& listMember(const bj::value& answer, std::string_view key)
{
    const bj::value& v = requiredMember(answer, key);
    const bj::array* a = v.if_array();
    if (!a)
        throw RecordError("answer: member \"" + std::string(key) + "\" is not a list");
    return *a;
}

// Objects of a list, copied out of the answer's arena.
std::vector<bj::object> objectsOf(const bj::array& list, std::string_view key)
{
    std::vector<bj::object> out;
    out.reserve(list.size());
    for (const bj::value& e : list) {
        const bj::object* o = e.if_object();
        if (!o)
            throw RecordError("answer: an element of \"" + std::string(key) + "\" is not an object");
        out.push_back(records::ownedCopy(*o));
    }
    return out;
}

QString redirectUrlOf(const bj::value& answer)
{
    const bj::value& response = requiredMember(answer, "response");
    const bj::value* url = response.is_object() ? response.as_object().if_contains("redirectUrl") : nullptr;
    if (!url || !url->is_string())
        throw RecordError("answer: \"response\".\"redirectUrl\" is not a text");
    return json::toQString(url->get_string());
}

// A flag of a map: false when missing or null; anything but a flag fails.
bool flagOf(const bj::object& map, std::string_view key)
{
    const bj::value* v = map.if_contains(key);
    if (!v || v->is_null())
        return false;
    if (!v->is_bool())
        throw RecordError("\"" + std::string(key) + "\" is not a flag");
    return v->get_bool();
}

// ---- one request, its failure kept ----

struct Tried {
    bj::value answer;
    std::exception_ptr fault;
    bool ok() const { return !fault; }
};

QCoro::Task<Tried> tryRequest(ClientPtr client, HttpRequest request)
{
    Tried t;
    try {
        HttpResponse response = co_await client->send(request);
        json::adopt(t.answer, std::move(response.body));
        co_return t;
    } catch (...) {
        t.fault = std::current_exception();
    }
    net_detail::logChangeFailure(request.method, request.path, t.fault);
    co_return t;
}

// A failure met while reading an answer of another shape (the request's own
// failures are logged by tryRequest): logged without the answer.
QString shapeFailure(std::exception_ptr fault)
{
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        qCWarning(lcNet).noquote() << "form service:" << e.what();
    } catch (...) {
    }
    return getErrorMessage(fault);
}

// ---- fetching ----

QCoro::Task<FormSections> fetchSections(ClientPtr client, QString path, Query query, std::string member,
                                        bool withLinks)
{
    return net_detail::readDecoded<FormSections>(
        std::move(client), HttpRequest("GET", std::move(path), std::move(query)),
        [member = std::move(member), withLinks](const bj::value& answer) {
            const bj::array& list = listMember(answer, member);
            if (!withLinks)
                return readSections(list);
            bj::array sections = records::ownedCopy(list);
            injectDependencyLinks(sections);
            return readSections(sections);
        });
}

// ---- the payment request ----

// Posts a payment request; (true, the gateway page's address).
QCoro::Task<Answered> requestPayment(ClientPtr v3, bj::object body, bool failureAsText)
{
    const Tried t = co_await tryRequest(v3, HttpRequest("POST", u"payment/phone/pe/generateTxnToken"_s, {},
                                                        bj::value(std::move(body))));
    if (!t.ok())
        co_return Answered{false, failureAsText ? getErrorMessage(t.fault) : QString()};
    try {
        co_return Answered{true, redirectUrlOf(t.answer)};
    } catch (...) {
        const QString failure = shapeFailure(std::current_exception());
        co_return Answered{false, failureAsText ? failure : QString()};
    }
}

bj::value amountOf(const bj::object& fees)
{
    const bj::value* amount = fees.if_contains("payable_amount");
    return amount ? *amount : bj::value();
}

// The members every payment request of a form carries from "form_no" to
// "moduleId", after the ones given.
void paymentTail(bj::object& body, const bj::object& fees, const QString& instituteId, const bj::value& paidBy,
                 bool withUserId = false, const bj::value& userId = nullptr)
{
    body["form_no"] = "";
    body["amount_nocharges"] = amountOf(fees);
    body["isApk"] = "DESKTOP";
    if (withUserId)
        body["user_id"] = userId;
    body["paidBy"] = paidBy;
    body["paidTo"] = text(instituteId);
    body["institute"] = text(instituteId);
    body["flow"] = "";
    body["error_multiple_modules"] = bj::array();
    body["moduleId"] = nullptr;
}

void putSubjects(bj::object& body, SubjectLists lists, const std::array<const char*, 6>& names)
{
    body[names[0]] = std::move(lists.chosenIds);
    body[names[1]] = std::move(lists.majorIds);
    body[names[2]] = std::move(lists.nestedIds);
    body[names[3]] = std::move(lists.chosenPairs);
    body[names[4]] = std::move(lists.majorPairs);
    body[names[5]] = std::move(lists.nestedPairs);
}

constexpr std::array<const char*, 6> kStudentSubjects{"student_optional_subject", "major_subject", "nested_subject",
                                                      "student_group_wise", "student_major_group",
                                                      "student_nested_group"};
constexpr std::array<const char*, 6> kCollectionSubjects{
    "student_data_collection_subject",     "major_data_collection_subject",
    "nested_data_collection_subject",      "student_data_collection_group_wise",
    "student_data_collection_major_group", "student_data_collection_nested_group"};

bj::value textOrNull(const QString& s) { return s.isEmpty() ? bj::value() : bj::value(text(s)); }

// ---- applications ----

bj::object applicationBody(const FormSections& sections, const QString& instituteId,
                           const std::optional<QString>& feeStructureId, const bj::object& extra,
                           const QString& studentId, const bj::object& fees, bool byPhone, const QString& applicant)
{
    FormFields fields = extractFormFields(sections);
    bj::object body = std::move(fields.staticAnswers);
    body["fileArray"] = bj::array();
    body["student_dynamic_field"] = transformDynamicKeys(fields.dynamicAnswers);
    body["student_dynamic_multi_field"] = buildMultiField(sections);
    putSubjects(body, extractSubjects(sections), kStudentSubjects);
    if (feeStructureId)
        body["struct"] = text(*feeStructureId);
    body["linked_ins"] = text(instituteId);
    for (const auto& member : extra)
        body[member.key()] = member.value();
    body["studentid"] = text(studentId);
    if (!fees.empty())
        body["fees"] = fees;
    body[byPhone ? "userPhoneNumber" : "userId"] = text(applicant);
    return body;
}

QString paymentTypeOf(const bj::object& extra)
{
    if (flagOf(extra, "isDirectAttach"))
        return u"DIRECT_APPLICATION_PAYMENT"_s;
    if (flagOf(extra, "isEnrollmentOn"))
        return u"ENROLLMENT_APPLICATION_PAYMENT"_s;
    return u"APPLICATION_DIRECT_PAYMENT"_s;
}

// Hands a sign-in the answer carries (a "token" with its "user") over to the
// session commit; nothing when the answer has no token.
QCoro::Task<> saveUserToLocal(bj::value answer, FormSessionCommit commit, std::shared_ptr<ServiceLocal> accounts)
{
    const bj::value* token = optionalMember(answer, "token");
    if (!token)
        co_return;
    if (!token->is_string())
        throw RecordError("answer: member \"token\" is not a text");
    const MasterUserData user = fromJson<MasterUserData>(requiredMember(answer, "user"));
    if (user.id.isEmpty())
        throw RecordError("answer: the signed-in user has no id");
    PrimaryUser account;
    account.userId = user.id;
    account.sessionId = json::toQString(token->get_string());
    account.name = user.userLegalName;
    account.userName = user.username;
    account.typeLogin = u"User"_s;
    account.userPhoto = user.profilePhoto;
    co_await commit(SessionHandover{AuthRole::user, user.id, std::move(account), std::move(accounts)});
}

struct ApplyCall {
    ClientPtr v3;
    std::shared_ptr<ServiceLocal> accounts;
    FormSessionCommit commit;
    QString instituteId;
    bool storeAccount = false;
    bool byPhone = false;
    QString applicant;
    QString applicationId;
    FormSections sections;
    QString applicationKind;
    std::optional<QString> feeStructureId;
    bj::object extra;
    bool paymentAllowed = false;
    QString studentId;
    bj::object fees;
    std::optional<NewCharges> charges;
};

QCoro::Task<Answered> applyTask(ApplyCall c)
{
    const PreparedSections prepared = prepareSectionsForSubmit(c.sections);
    if (prepared.error)
        co_return Answered{false, *prepared.error};

    std::exception_ptr fault;
    try {
        bj::object body = applicationBody(prepared.sections, c.instituteId, c.feeStructureId, c.extra, c.studentId,
                                          c.fees, c.byPhone, c.applicant);
        if (!c.fees.empty()) {
            bj::object payment;
            payment["id"] = text(c.instituteId);
            payment["amount"] = amountOf(c.fees);
            payment["type"] = text(paymentTypeOf(c.extra));
            payment["aid"] = text(c.applicationId);
            payment["data_collection"] = std::move(body);
            bj::value paidBy;
            if (!c.byPhone)
                paidBy = !c.studentId.isEmpty() ? textOrNull(c.studentId) : textOrNull(c.applicant);
            paymentTail(payment, c.fees, c.instituteId, paidBy, !c.byPhone, c.byPhone ? bj::value() : textOrNull(c.applicant));
            if (c.charges)
                payment["charge"] = buildChargesMap(*c.charges);
            for (const auto& member : c.extra)
                payment[member.key()] = member.value();
            payment["studentid"] = text(c.studentId);
            co_return co_await requestPayment(c.v3, std::move(payment), true);
        }

        const QString path = ServiceForm::applicationPath(c.byPhone, c.applicationKind, c.feeStructureId.has_value(),
                                                          c.paymentAllowed, c.applicant, c.applicationId);
        const Tried t = co_await tryRequest(c.v3, HttpRequest("POST", path, {}, bj::value(std::move(body))));
        if (!t.ok())
            co_return Answered{false, getErrorMessage(t.fault)};
        if (!optionalMember(t.answer, "student")) {
            const bj::object& answer = objectOf(t.answer);
            const bj::value* error = answer.if_contains("error");
            co_return Answered{false, error ? json::textForm(*error) : u"null"_s};
        }
        if (c.storeAccount)
            co_await saveUserToLocal(t.answer, c.commit, c.accounts);
        co_return Answered{true, kSuccessfullyApplied};
    } catch (...) {
        fault = std::current_exception();
    }
    co_return Answered{false, shapeFailure(fault)};
}

// ---- staff, vendors and students ----

const QStringList kStaffAddressKeys{u"staffAddress"_s, u"staffPincode"_s, u"staffDistrict"_s, u"staffState"_s};
const QStringList kLooseJsonLists{u"staff_past_experience_details"_s, u"staff_qualification_details"_s,
                                  u"staff_research_and_publication"_s};

bool sectionHasTickedSameAs(const FormSection& section)
{
    for (const FormChecklist& f : section.formChecklist)
        if (f.formChecklistTypo == field_kind::sameAs && f.mainValue == u"true")
            return true;
    return false;
}

QString lastAnswerKeyed(const FormSections& sections, const QString& key)
{
    QString found;
    for (const FormSection& section : sections)
        for (const FormChecklist& f : section.formChecklist)
            if (f.formChecklistKey == key)
                found = f.mainValue;
    return found;
}

QCoro::Task<bj::value> looseJson(QString answer)
{
    co_return co_await decodeLooseJson(normalizeLooseJson(answer));
}

QCoro::Task<bool> addStaffTask(ClientPtr v3, QString instituteId, QString trustId, qint64 phoneNumber,
                               QString existingUserId, QString formFlow, FormSections sections, QString location)
{
    const QString phone = QString::number(phoneNumber);
    QString path;
    if (!instituteId.isEmpty())
        path = u"auth/direct/join/staff/"_s + phone + u"/institute/"_s + seg(instituteId);
    else if (!trustId.isEmpty())
        path = u"auth/direct/join/society/staff/"_s + phone + u"/institute/"_s + seg(trustId);
    else
        co_return false;  // nobody to add the staff member to

    bj::object answers;
    QList<std::pair<QString, QString>> dynamicAnswers;
    try {
        for (const FormSection& section : sections) {
            const bool sameAs = sectionHasTickedSameAs(section);
            for (const FormChecklist& field : section.formChecklist) {
                const QString& key = field.formChecklistKey;
                if (!field.formChecklistKeyStatus.isEmpty()) {
                    dynamicAnswers.append({key, field.mainValue});
                } else if (sameAs && kStaffAddressKeys.contains(key)) {
                    answers[text(key)] = text(lastAnswerKeyed(sections, u"staffCurrent"_s + key.mid(5)));
                } else if (kLooseJsonLists.contains(key)) {
                    if (field.mainValue.isEmpty()) {
                        answers[text(key)] = bj::array();
                    } else {
                        bj::value list = co_await looseJson(field.mainValue);
                        if (!list.is_array())
                            throw RecordError("staff form: \"" + key.toStdString() + "\" is not a list");
                        answers[text(key)] = std::move(list);
                    }
                } else if (key == u"staff_department") {
                    if (field.mainValue.isEmpty()) {
                        answers[text(key)] = nullptr;
                    } else {
                        const bj::value department = co_await looseJson(field.mainValue);
                        if (!department.is_object())
                            throw RecordError("staff form: \"staff_department\" is not an object");
                        const bj::value* id = department.as_object().if_contains("_id");
                        answers[text(key)] = id ? *id : bj::value();
                    }
                } else {
                    answers[text(key)] = text(field.mainValue);
                }
            }
        }
    } catch (const std::exception& e) {
        // The answers are not logged: they are a person's details.
        qCWarning(lcNet).noquote() << "staff form not sent:" << e.what();
        co_return false;
    }

    bj::object body = std::move(answers);
    body["which_flow_form"] = text(formFlow);
    body["fileArray"] = bj::array();
    body["staff_dynamic_field"] = transformDynamicKeys(dynamicAnswers);
    body["staff_dynamic_multi_field"] = buildMultiField(sections);
    if (location == u"Other")
        body["is_flow"] = "Other";
    else if (location == u"Library" || location == u"LibraryTransfer")
        body["is_flow"] = "LIBRARY";
    body["is_phone_insert"] = phoneNumber != 0;
    body["is_trasnfer_side"] = location == u"LibraryTransfer" ? "Yes" : "No";
    co_return co_await change(v3, "POST", path, bj::value(std::move(body)), {{u"existingUser"_s, existingUserId}});
}

// ---- collection forms ----

bj::object collectionBody(const FormSections& sections, const bj::object& own, const bj::object& fees,
                          bool feesLast)
{
    bj::object body = extractFormFields(sections).staticAnswers;
    for (const auto& member : own)
        body[member.key()] = member.value();
    body["student_data_collection"] = dataCollectionOf(sections);
    if (!fees.empty() && !feesLast)
        body["fees"] = fees;
    body["student_dynamic_multi_field"] = buildMultiField(sections);
    putSubjects(body, extractSubjects(sections), kCollectionSubjects);
    if (!fees.empty() && feesLast)
        body["fees"] = fees;
    return body;
}

bj::object collectionPayment(const QString& instituteId, const QString& formId, const QString& type,
                             bj::object dataCollection, const bj::object& fees,
                             const std::optional<NewCharges>& charges)
{
    bj::object payment;
    payment["id"] = text(instituteId);
    payment["amount"] = amountOf(fees);
    payment["type"] = text(type);
    payment["aid"] = text(formId);
    payment["data_collection"] = std::move(dataCollection);
    paymentTail(payment, fees, instituteId, nullptr);
    if (charges)
        payment["charge"] = buildChargesMap(*charges);
    return payment;
}

QCoro::Task<Answered> globalCollectionTask(ClientPtr v2, ClientPtr v3, QString instituteId, QString formId,
                                           QString mobile, QString name, QString email, FormSections sections,
                                           bj::object fees, std::optional<NewCharges> charges)
{
    const PreparedSections prepared = prepareSectionsForSubmit(sections);
    if (prepared.error)
        co_return Answered{false, *prepared.error};
    const bj::object own{{"aid", text(formId)}, {"name", text(name)}, {"email", text(email)}, {"mobile", text(mobile)}};
    bj::object body = collectionBody(prepared.sections, own, fees, false);
    if (!fees.empty())
        co_return co_await requestPayment(
            v3, collectionPayment(instituteId, formId, u"DATA_COLLECTION"_s, std::move(body), fees, charges), false);

    const Tried t = co_await tryRequest(
        v2, HttpRequest("PATCH", u"form/"_s + seg(mobile) + u"/form/outside"_s, {}, bj::value(std::move(body))));
    if (!t.ok())
        co_return Answered{false, QString()};
    try {
        const bj::value* key = objectOf(t.answer).if_contains("key");
        if (!key || !key->is_string())
            throw RecordError("answer: member \"key\" is not a text");
        co_return Answered{true, json::toQString(key->get_string())};
    } catch (...) {
        shapeFailure(std::current_exception());
    }
    co_return Answered{false, QString()};
}

QCoro::Task<Answered> collectionTask(ClientPtr v2, QString studentId, QString formId, FormSections sections,
                                     bj::object fees)
{
    const PreparedSections prepared = prepareSectionsForSubmit(sections);
    if (prepared.error)
        co_return Answered{false, *prepared.error};
    QString path = u"form/"_s + seg(studentId) + u"/fill/"_s + seg(formId) + u"/form"_s;
    if (fees.empty())
        path += u"/without/fee/linking"_s;
    const Tried t =
        co_await tryRequest(v2, HttpRequest("PATCH", path, {}, bj::value(collectionBody(prepared.sections, {}, fees, true))));
    if (!t.ok())
        co_return Answered{false, getErrorMessage(t.fault)};
    co_return Answered{true, QString()};
}

// ---- events ----

bj::object registrationData(const FormSections& sections, const bj::object& fees)
{
    bj::object data;
    data["student_data_collection"] = dataCollectionOf(sections);
    if (!fees.empty())
        data["fees"] = fees;
    return data;
}

QString answerMessage(const bj::value& answer)
{
    const bj::value* message = optionalMember(answer, "message");
    return message ? json::textForm(*message) : kSomethingWentWrong;
}

// ---- prefill ----

struct Resolved {
    QString name;
    std::optional<QString> setId;
};

std::optional<Resolved> resolveSubject(const NestedFormChecklist& field, const QString& subjectId)
{
    if (field.formChecklistSubjectId && *field.formChecklistSubjectId == subjectId)
        return Resolved{field.formChecklistName, std::nullopt};
    for (const FormChecklistTypoOptionPlClass& option : field.formChecklistTypoOptionPl)
        if (option.id == subjectId)
            return Resolved{option.subjectName, std::nullopt};
    for (const FormChecklistTypoOptionPlOptional& set : field.formChecklistTypoOptionPlOptional)
        for (const FormChecklistTypoOptionPlClass& option : set.options)
            if (option.id == subjectId)
                return Resolved{option.subjectName, set.id};
    return std::nullopt;
}

}  // namespace

// ---- ServiceForm ----

ServiceForm::ServiceForm(ApiClients clients, std::shared_ptr<ServiceLocal> accounts, FormSessionCommit commit)
    : m_c(std::move(clients)), m_accounts(std::move(accounts)), m_commit(std::move(commit))
{
}

QCoro::Task<FormSections> ServiceForm::getApplicationStudentForm(QString administratorId, QString applicationId)
{
    return fetchSections(m_c.v3, u"form/dynamic/form/details/query"_s,
                         {{u"flow"_s, u"APPLICATION"_s}, {u"did"_s, applicationId}, {u"apk"_s, u"APK"_s},
                          {u"aid"_s, administratorId}},
                         "app_form", true);
}

QCoro::Task<FormSections> ServiceForm::getDepartStudentForm(QString departmentId)
{
    return fetchSections(m_c.v3, u"form/dynamic/form/details/query"_s,
                         {{u"flow"_s, u"DEPARTMENT"_s}, {u"did"_s, departmentId}, {u"apk"_s, u"APK"_s},
                          {u"aid"_s, u""_s}},
                         "depart_form", false);
}

QCoro::Task<FormSections> ServiceForm::getEventForm(QString eventId)
{
    return fetchSections(m_c.v2, u"event/dashboard/dynamic/form/details/query"_s,
                         {{u"did"_s, eventId}, {u"apk"_s, u"WEB"_s}}, "app_form", false);
}

QCoro::Task<FormSections> ServiceForm::getSideEventForm(QString sideEventId)
{
    return fetchSections(m_c.v2, u"event/dashboard/dynamic/form/details/side/query"_s,
                         {{u"did"_s, sideEventId}, {u"apk"_s, u"WEB"_s}}, "app_form", false);
}

QCoro::Task<FormSections> ServiceForm::getStaffForm(QString instituteId, QString formFlow)
{
    const QString flow = LocalStorageService::societyIdGet().isEmpty() ? u"INSTITUTE"_s : u"AFFILIATION"_s;
    return fetchSections(m_c.v1, u"ins/dynamic/form/details/query"_s,
                         {{u"flow"_s, flow}, {u"did"_s, instituteId}, {u"which_flow_form"_s, formFlow}}, "ins_form",
                         false);
}

QCoro::Task<SubjectForm> ServiceForm::getSubjectForm(QString applicationId, QString studentId)
{
    return net_detail::readDecoded<SubjectForm>(
        m_c.v3,
        HttpRequest("GET", u"form/dynamic/form/details/staff/query"_s,
                    {{u"flow"_s, u"APPLICATION"_s}, {u"did"_s, applicationId}, {u"sid"_s, studentId}}),
        [](const bj::value& answer) {
            SubjectForm form;
            form.asRead = readSections(listMember(answer, "app_form"));
            bj::array prefill;
            if (const bj::value* chosen = optionalMember(answer, "mainValue")) {
                if (!chosen->is_array())
                    throw RecordError("answer: member \"mainValue\" is not a list");
                prefill = records::ownedCopy(chosen->get_array());
            }
            form.prefilled = applySubjectPrefill(form.asRead, prefill);
            return form;
        });
}

QCoro::Task<FormSections> ServiceForm::getVendorForm(QString formSettingId)
{
    return fetchSections(m_c.v3, u"manage/admin/one/form/"_s + seg(formSettingId) + u"/section/query"_s, {},
                         "section", false);
}

QCoro::Task<OneQueFeedbackModel> ServiceForm::getFeedbackQuetion(QString feedbackId, QString subjectMasterId)
{
    return net_detail::readDecoded<OneQueFeedbackModel>(
        m_c.v2,
        HttpRequest("GET", u"feedback/institute/one/"_s + seg(feedbackId),
                    {{u"is_flow"_s, u"Notification_Side"_s}, {u"subject_master_id"_s, subjectMasterId}}),
        [](const bj::value& answer) {
            const bj::value& feedback = requiredMember(answer, "feedback");
            if (!feedback.is_object())
                throw RecordError("answer: member \"feedback\" is not an object");
            return fromJson<OneQueFeedbackModel>(feedback);
        });
}

FormSections ServiceForm::applySubjectPrefill(const FormSections& sections, const bj::array& prefill)
{
    if (prefill.empty())
        return sections;
    std::map<QString, QStringList> table;
    for (const bj::value& element : prefill) {
        const bj::object* pair = element.if_object();
        if (!pair || pair->empty())
            continue;
        const auto& first = *pair->begin();
        table[json::toQString(first.key())] << json::textForm(first.value());
    }
    if (table.empty())
        return sections;

    FormSections out = sections;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QList<NestedSection>& groups = sections.at(s).nestedSection;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const NestedSection& group = groups.at(g);
            QList<SubjectEntry> entries;
            QList<NestedFormChecklist> fields = group.nestedFormChecklist;
            bool changed = false;
            for (qsizetype f = 0; f < fields.size(); ++f) {
                const NestedFormChecklist& field = group.nestedFormChecklist.at(f);
                const auto wanted = table.find(field.id);
                if (wanted == table.end() || wanted->second.isEmpty())
                    continue;
                NestedFormChecklist ticked = field;
                for (const QString& subjectId : wanted->second) {
                    const std::optional<Resolved> subject = resolveSubject(field, subjectId);
                    if (!subject)
                        continue;
                    entries.append(SubjectEntry(field.id, subjectId + u'_' + subject->name));
                    changed = true;
                    if (subject->setId)
                        for (FormChecklistTypoOptionPlOptional& set : ticked.formChecklistTypoOptionPlOptional)
                            if (set.id == *subject->setId) {
                                set.isChecked = true;
                                set.staticRuleMax -= 1;
                            }
                    ticked.formChecklistRuleMax -= 1;
                    ticked.formChecklistRule -= 1;
                }
                if (!(ticked == field))
                    fields[f] = std::move(ticked);
            }
            if (!changed)
                continue;
            NestedSection prefilled = group;
            prefilled.isSelected = true;
            prefilled.nestedFormChecklist = std::move(fields);
            prefilled.mainValue = std::move(entries);
            out[s].nestedSection[g] = SelectGroupUtils::normalizeNestedSection(prefilled);
        }
    }
    return out;
}

QString ServiceForm::applicationPath(bool byPhone, const QString& applicationKind, bool hasFeeStructure,
                                     bool paymentAllowed, const QString& applicant, const QString& applicationId)
{
    const QString who = seg(applicant);
    const QString app = seg(applicationId);
    if (applicationKind == u"Admission") {
        if (hasFeeStructure)
            return byPhone ? u"auth/direct/fee/collect/join/"_s + who + u"/apply/"_s + app
                           : u"admission/"_s + who + u"/user/"_s + app + u"/fee/collect"_s;
        if (paymentAllowed)
            return byPhone ? u"auth/direct/join/admission/"_s + who + u"/apply/"_s + app + u"/payment/allow"_s
                           : u"auth/"_s + who + u"/user/"_s + app + u"/apply/payment/allow"_s;
        return byPhone ? u"auth/direct/join/admission/"_s + who + u"/apply/"_s + app
                       : u"admission/"_s + who + u"/user/"_s + app + u"/apply"_s;
    }
    if (hasFeeStructure)
        return byPhone ? u"auth/direct/hostel/fee/collect/join/"_s + who + u"/apply/"_s + app
                       : u"hostel/"_s + who + u"/user/"_s + app + u"/fee/collect"_s;
    return byPhone ? u"auth/direct/join/hostel/"_s + who + u"/apply/"_s + app
                   : u"hostel/"_s + who + u"/user/"_s + app + u"/apply"_s;
}

QCoro::Task<Answered> ServiceForm::applyForApplication(QString instituteId, bool storeAccount, QString applicationId,
                                                       QString userId, FormSections sections,
                                                       QString applicationKind, std::optional<QString> feeStructureId,
                                                       bj::object extra, bool paymentAllowed, QString studentId,
                                                       bj::object fees, std::optional<NewCharges> charges)
{
    return applyTask(ApplyCall{m_c.v3, m_accounts, m_commit, std::move(instituteId), storeAccount, false,
                               std::move(userId), std::move(applicationId), std::move(sections),
                               std::move(applicationKind), std::move(feeStructureId), std::move(extra),
                               paymentAllowed, std::move(studentId), std::move(fees), std::move(charges)});
}

QCoro::Task<Answered> ServiceForm::applyForApplicationWithPhoneNo(QString instituteId, bool storeAccount,
                                                                  QString contact, QString applicationId,
                                                                  FormSections sections, QString applicationKind,
                                                                  std::optional<QString> feeStructureId,
                                                                  bj::object extra, bool paymentAllowed,
                                                                  QString studentId, bj::object fees,
                                                                  std::optional<NewCharges> charges)
{
    return applyTask(ApplyCall{m_c.v3, m_accounts, m_commit, std::move(instituteId), storeAccount, true,
                               std::move(contact), std::move(applicationId), std::move(sections),
                               std::move(applicationKind), std::move(feeStructureId), std::move(extra),
                               paymentAllowed, std::move(studentId), std::move(fees), std::move(charges)});
}

QCoro::Task<bool> ServiceForm::addStaff(QString instituteId, QString trustId, qint64 phoneNumber,
                                        QString existingUserId, QString formFlow, FormSections sections,
                                        QString location)
{
    return addStaffTask(m_c.v3, std::move(instituteId), std::move(trustId), phoneNumber, std::move(existingUserId),
                        std::move(formFlow), std::move(sections), std::move(location));
}

QCoro::Task<bool> ServiceForm::addVendorInStore(QString trustId, qint64 phoneNumber, QString existingUserId,
                                                FormSections sections, QStringList vendorCategories)
{
    FormFields fields = extractFormFields(sections, SameAsSource::firstFound);
    bj::object body = std::move(fields.staticAnswers);
    body["fileArray"] = bj::array();
    body["vendor_dyanmic_field"] = transformDynamicKeys(fields.dynamicAnswers);
    body["vendor_category"] = JsonCodec<QStringList>::write(vendorCategories);
    return change(m_c.v3, "PATCH",
                  u"manage/admin/"_s + QString::number(phoneNumber) + u"/new/vendors/"_s + seg(trustId) + u"/society"_s,
                  bj::value(std::move(body)), {{u"existingUser"_s, existingUserId}});
}

QCoro::Task<bool> ServiceForm::addDirectStudentInClass(QString classId, qint64 phoneNumber, QString existingUserId,
                                                       FormSections sections)
{
    FormFields fields = extractFormFields(sections);
    bj::object body = std::move(fields.staticAnswers);
    body["fileArray"] = bj::array();
    body["student_dynamic_field"] = transformDynamicKeys(fields.dynamicAnswers);
    body["student_dynamic_multi_field"] = buildMultiField(sections);
    putSubjects(body, extractSubjects(sections), kStudentSubjects);
    return change(m_c.v3, "POST",
                  u"auth/direct/institute/join/student/"_s + QString::number(phoneNumber) + u"/class/"_s + seg(classId),
                  bj::value(std::move(body)), {{u"existingUser"_s, existingUserId}});
}

QCoro::Task<Answered> ServiceForm::applyGlobalCollectionForm(QString instituteId, QString formId, QString mobile,
                                                             QString name, QString email, FormSections sections,
                                                             bj::object fees, std::optional<NewCharges> charges)
{
    return globalCollectionTask(m_c.v2, m_c.v3, std::move(instituteId), std::move(formId), std::move(mobile),
                                std::move(name), std::move(email), std::move(sections), std::move(fees),
                                std::move(charges));
}

QCoro::Task<Answered> ServiceForm::applyCollectionForm(QString studentId, QString formId, FormSections sections,
                                                       bj::object fees)
{
    return collectionTask(m_c.v2, std::move(studentId), std::move(formId), std::move(sections), std::move(fees));
}

QCoro::Task<Answered> ServiceForm::applyStudentCollectionForm(QString instituteId, QString formId,
                                                              FormSections sections, bj::object fees,
                                                              std::optional<NewCharges> charges)
{
    bj::object body = collectionBody(sections, bj::object{{"aid", text(formId)}}, fees, false);
    return requestPayment(m_c.v3,
                          collectionPayment(instituteId, formId, u"STUDENT_SIDE_DATA_COLLECTION"_s, std::move(body),
                                            fees, charges),
                          false);
}

QCoro::Task<std::vector<bj::object>> ServiceForm::getAppExcelData(QString dataSetId, QString sectionId,
                                                                  QString searchColumn, QString search)
{
    return net_detail::readDecoded<std::vector<bj::object>>(
        m_c.v3,
        HttpRequest("GET", u"admission/data/picker/all/data/"_s + seg(dataSetId) + u"/detail"_s,
                    {{u"sectionId"_s, sectionId}, {u"search_parameter"_s, searchColumn}, {u"search"_s, search}}),
        [](const bj::value& answer) { return objectsOf(listMember(answer, "excel_data"), "excel_data"); });
}

QCoro::Task<Answered> ServiceForm::registerEventForm(QString instituteId, QString eventId, QString userId,
                                                     FormSections sections, bj::object fees,
                                                     std::optional<NewCharges> charges, bj::object registrant)
{
    bj::object data = registrationData(sections, fees);
    for (const auto& member : registrant)
        data[member.key()] = member.value();
    bj::object payment;
    payment["meid"] = text(eventId);
    payment["uid"] = textOrNull(userId);
    payment["id"] = text(instituteId);
    payment["amount"] = amountOf(fees);
    payment["type"] = registrant.empty() ? "EVENT_REGISTRATION" : "ON_SPOT_REGISTRATION";
    payment["data_collection"] = std::move(data);
    paymentTail(payment, fees, instituteId, nullptr);
    if (charges)
        payment["charge"] = buildChargesMap(*charges);
    return requestPayment(m_c.v3, std::move(payment), false);
}

QCoro::Task<Answered> ServiceForm::registerSideEventForm(QString instituteId, QString sideEventId, QString userId,
                                                         FormSections sections, bj::object fees,
                                                         std::optional<NewCharges> charges)
{
    bj::object payment;
    payment["msid"] = text(sideEventId);
    payment["uid"] = text(userId);
    payment["id"] = text(instituteId);
    payment["amount"] = amountOf(fees);
    payment["type"] = "SIDE_EVENT_REGISTRATION";
    payment["data_collection"] = registrationData(sections, fees);
    paymentTail(payment, fees, instituteId, nullptr);
    if (charges)
        payment["charge"] = buildChargesMap(*charges);
    return requestPayment(m_c.v3, std::move(payment), false);
}

QCoro::Task<Answered> ServiceForm::otherRegistrationApply(bool edit, QString userId, QString formId, QString eventId,
                                                          FormSections sections, QString abstractTitle,
                                                          QString abstractDescription, bj::object eventType,
                                                          QString oldAbstractTitle, QString oldAbstractDescription)
{
    bj::object body;
    body["student_data_collection"] = dataCollectionOf(sections);
    body["eventId"] = text(eventId);
    body["abstract_title"] = text(abstractTitle);
    body["abstract_description"] = text(abstractDescription);
    body["old_abstract_title"] = text(oldAbstractTitle);
    body["old_abstract_description"] = text(oldAbstractDescription);
    body["pay_data"] = std::move(eventType);
    const QString path = edit ? u"event/dashboard/"_s + seg(userId) + u"/show/all/dynamic/data/"_s + seg(formId)
                                    + u"/queue/modify"_s
                              : u"event/dashboard/"_s + seg(userId) + u"/fill/"_s + seg(formId) + u"/form"_s;
    return [](ClientPtr v2, QString path, bj::object body) -> QCoro::Task<Answered> {
        const Tried t = co_await tryRequest(v2, HttpRequest("PATCH", path, {}, bj::value(std::move(body))));
        if (!t.ok())
            co_return Answered{false, getErrorMessage(t.fault)};
        try {
            bool accepted = false;
            for (const char* flag : {"status", "access"})
                if (const bj::value* v = optionalMember(t.answer, flag)) {
                    if (!v->is_bool())
                        throw RecordError(std::string("answer: member \"") + flag + "\" is not a flag");
                    accepted = v->get_bool();
                    break;
                }
            co_return Answered{accepted, answerMessage(t.answer)};
        } catch (...) {
            co_return Answered{false, shapeFailure(std::current_exception())};
        }
    }(m_c.v2, path, std::move(body));
}

QCoro::Task<Answered> ServiceForm::payOtherRegistrationApply(QString instituteId, QString userId, QString formId,
                                                             QString eventId, FormSections sections, bj::object fees,
                                                             std::optional<NewCharges> charges, QString abstractTitle,
                                                             QString abstractDescription, bj::object eventType,
                                                             QString oldAbstractTitle, QString oldAbstractDescription)
{
    bj::object payment;
    payment["meid"] = text(eventId);
    payment["uid"] = text(userId);
    payment["id"] = text(instituteId);
    payment["aid"] = text(formId);
    payment["amount"] = amountOf(fees);
    payment["type"] = "EVENT_OTHER_FORM";
    payment["data_collection"] = registrationData(sections, fees);
    paymentTail(payment, fees, instituteId, nullptr);
    if (charges)
        payment["charge"] = buildChargesMap(*charges);
    payment["abstract_title"] = text(abstractTitle);
    payment["abstract_description"] = text(abstractDescription);
    payment["pay_data"] = std::move(eventType);
    payment["old_abstract_title"] = text(oldAbstractTitle);
    payment["old_abstract_description"] = text(oldAbstractDescription);
    return requestPayment(m_c.v3, std::move(payment), false);
}

QCoro::Task<bool> ServiceForm::otherRegPaymentValidation(QString formId, QString userId)
{
    return [](ClientPtr v2, QString path) -> QCoro::Task<bool> {
        // A POST that reads: its failures reach the caller.
        const HttpResponse answer = co_await v2->send(HttpRequest("POST", path));
        const bj::value& obj = requiredMember(answer.body, "obj");
        if (!obj.is_object())
            throw RecordError("answer: member \"obj\" is not an object");
        const bj::value* allow = optionalMember(obj, "allow_for_payment");
        if (!allow)
            co_return false;
        if (!allow->is_bool())
            throw RecordError("answer: member \"allow_for_payment\" is not a flag");
        co_return allow->get_bool();
    }(m_c.v2, u"event/dashboard/"_s + seg(formId) + u"/event/validation/"_s + seg(userId) + u"/queue"_s);
}

QCoro::Task<OtherRegistrationPrevious> ServiceForm::getOtherRegistrationPreviousData(QString formId,
                                                                                     QString attendeeId)
{
    return net_detail::readDecoded<OtherRegistrationPrevious>(
        m_c.v2,
        HttpRequest("GET", u"event/dashboard/"_s + seg(attendeeId) + u"/show/all/dynamic/data/"_s + seg(formId)
                               + u"/queue"_s),
        [](const bj::value& answer) {
            OtherRegistrationPrevious out;
            if (answer.is_null())
                return out;
            objectOf(answer);
            if (const bj::value* list = optionalMember(answer, "list")) {
                if (!list->is_array())
                    throw RecordError("answer: member \"list\" is not a list");
                for (const bj::value& row : list->get_array())
                    if (const bj::object* o = row.if_object())
                        out.rows.push_back(records::ownedCopy(*o));
            }
            if (const bj::value* obj = optionalMember(answer, "obj")) {
                if (!obj->is_object())
                    throw RecordError("answer: member \"obj\" is not an object");
                out.data = records::ownedCopy(obj->get_object());
            }
            return out;
        });
}

QCoro::Task<OtherRegistrationForm> ServiceForm::getOtherRegistration(QString formId)
{
    return net_detail::readDecoded<OtherRegistrationForm>(
        m_c.v2,
        HttpRequest("GET", u"event/dashboard/dynamic/form/details/query/collection"_s,
                    {{u"did"_s, formId}, {u"apk"_s, u"WEB"_s}}),
        [](const bj::value& answer) {
            OtherRegistrationForm out;
            out.sections = readSections(listMember(answer, "app_form"));
            for (const bj::value& type : listMember(answer, "types")) {
                if (const bj::object* o = type.if_object()) {
                    out.types.push_back(records::ownedCopy(*o));
                    continue;
                }
                out.types.push_back(bj::object{
                    {"value", text(json::textForm(type))}, {"amount", 0}, {"is_foreign", false}, {"fee_heads", ""}});
            }
            return out;
        });
}

QCoro::Task<ReApply> ServiceForm::checkStudentReApply(QString formId, QString applicant, QString formKind)
{
    const bool collection = formKind == u"COLLECTION_FORM";
    HttpRequest request =
        collection ? HttpRequest("PATCH", u"form/"_s + seg(applicant) + u"/form/outside/validation/"_s + seg(formId))
                   : HttpRequest("POST", u"admission/"_s + seg(applicant) + u"/user/"_s + seg(formId)
                                             + u"/apply/valid/query"_s);
    return [](ClientPtr client, HttpRequest request, std::string flag) -> QCoro::Task<ReApply> {
        const Tried t = co_await tryRequest(client, std::move(request));
        if (!t.ok())
            co_return ReApply::failed;
        const bj::value* refused = optionalMember(t.answer, flag);
        if (!refused || !refused->is_bool()) {
            qCWarning(lcNet).noquote() << "re-apply check: the answer has no flag" << QString::fromStdString(flag);
            co_return ReApply::failed;
        }
        co_return refused->get_bool() ? ReApply::refused : ReApply::allowed;
    }(collection ? m_c.v2 : m_c.v3, std::move(request), collection ? "block" : "denied");
}

QCoro::Task<Answered> ServiceForm::sendOTPMobAdhar(QString applicationId, QString identityNumber, QString identityKey)
{
    bj::object body;
    body["aid"] = text(applicationId);
    if (identityKey.isEmpty())
        body["aadhar_num"] = text(identityNumber);
    body["flow"] = text(identityKey);
    if (!identityKey.isEmpty())
        body[text(identityKey)] = text(identityNumber);
    return [](ClientPtr v3, bj::object body) -> QCoro::Task<Answered> {
        const Tried t = co_await tryRequest(v3, HttpRequest("POST", u"auth/aadhar-detail"_s, {}, bj::value(std::move(body))));
        if (t.ok() && t.answer.is_object()) {
            if (json::stringOf(t.answer, "message") == u"Aadhar Authentication Failed")
                co_return Answered{true, QString()};
            if (const bj::value* phone = optionalMember(t.answer, "ePhone"))
                co_return Answered{true, json::textForm(*phone)};
        }
        co_return Answered{false, u"sww"_s};
    }(m_c.v3, std::move(body));
}

QCoro::Task<OtpChecked> ServiceForm::otpAdharValidation(QString applicationId, QString identityNumber, QString phone,
                                                        QString code, QString identityKey)
{
    bj::object body;
    body["aid"] = text(applicationId);
    body["userOtpCode"] = text(code);
    body["userPhoneNumber"] = text(phone);
    body["userAadharNumber"] = text(identityNumber);
    body["flow"] = text(identityKey);
    return [](ClientPtr v3, QString path, bj::object body) -> QCoro::Task<OtpChecked> {
        const Tried t = co_await tryRequest(v3, HttpRequest("POST", path, {}, bj::value(std::move(body))));
        if (!t.ok())
            co_return OtpChecked{};
        try {
            if (json::stringOf(t.answer, "message") == u"Invalid OTP")
                co_return OtpChecked{};
            co_return OtpChecked{true, fromJsonList<UserStudentAccount>(requiredMember(t.answer, "accounts"))};
        } catch (...) {
            shapeFailure(std::current_exception());
        }
        co_return OtpChecked{};
    }(m_c.v3, u"auth/aadhar-detail-verify-search/"_s + seg(identityNumber), std::move(body));
}

QCoro::Task<Answered> ServiceForm::enrollmentValidNo(QString applicationId, QString enrollmentNumber)
{
    return [](ClientPtr v3, QString path, QString number) -> QCoro::Task<Answered> {
        const Tried t =
            co_await tryRequest(v3, HttpRequest("PATCH", path, {}, bj::value(bj::object{{"eid", text(number)}})));
        if (!t.ok())
            co_return Answered{false, kSomethingWentWrong};
        try {
            const bj::object& answer = objectOf(t.answer);
            const bj::value* queue = answer.if_contains("queue");
            if (!queue || !queue->is_bool())
                throw RecordError("answer: member \"queue\" is not a flag");
            const bj::value* dynamic = answer.if_contains("dynamic_queue");
            co_return Answered{queue->get_bool(), dynamic ? json::textForm(*dynamic) : u"null"_s};
        } catch (...) {
            shapeFailure(std::current_exception());
        }
        co_return Answered{false, kSomethingWentWrong};
    }(m_c.v3, u"admission/validate/"_s + seg(applicationId) + u"/excel/enroll/data"_s, std::move(enrollmentNumber));
}

QCoro::Task<Answered> ServiceForm::checkStudentFeesPending(QString applicationId, QString studentId)
{
    return [](ClientPtr v3, QString path) -> QCoro::Task<Answered> {
        const Tried t = co_await tryRequest(v3, HttpRequest("PATCH", path));
        if (!t.ok())
            co_return Answered{false, QString()};
        try {
            objectOf(t.answer);
            qint64 pending = 0;
            if (const bj::value* v = optionalMember(t.answer, "pending")) {
                if (v->is_int64())
                    pending = v->get_int64();
                else if (v->is_uint64() && v->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
                    pending = qint64(v->get_uint64());
                else
                    throw RecordError("answer: member \"pending\" is not an integer");
            }
            co_return Answered{pending > 0, QString::number(pending)};
        } catch (...) {
            shapeFailure(std::current_exception());
        }
        co_return Answered{false, QString()};
    }(m_c.v3, u"admission/"_s + seg(studentId) + u"/previous/"_s + seg(applicationId) + u"/applicable"_s);
}

QCoro::Task<SeatCheck> ServiceForm::subjectMaxSeatValidation(QString applicationId, FormSections sections)
{
    return [](ClientPtr v3, QString path, FormSections sections) -> QCoro::Task<SeatCheck> {
        const PreparedSections prepared = prepareSectionsForSubmit(sections);
        if (prepared.error)
            co_return SeatCheck{false, {*prepared.error}};
        SubjectLists lists = extractSubjects(prepared.sections);
        bj::object body;
        body["group_wise"] = std::move(lists.chosenPairs);
        body["optional_subject"] = std::move(lists.chosenIds);
        const Tried t = co_await tryRequest(v3, HttpRequest("PATCH", path, {}, bj::value(std::move(body))));
        if (!t.ok())
            co_return SeatCheck{};
        try {
            SeatCheck check{true, {}};
            for (const bj::value& subject : listMember(t.answer, "subjects_queue")) {
                const bj::object* o = subject.if_object();
                if (!o)
                    throw RecordError("answer: an element of \"subjects_queue\" is not an object");
                const bj::value* name = o->if_contains("subjectName");
                check.subjects << (name ? json::textForm(*name) : u"null"_s);
            }
            co_return check;
        } catch (...) {
            shapeFailure(std::current_exception());
        }
        co_return SeatCheck{};
    }(m_c.v3, u"admission/"_s + seg(applicationId) + u"/subject/validation/seats"_s, std::move(sections));
}

QCoro::Task<std::vector<MasterSubject>> ServiceForm::studentPrefillSubject(QString studentId)
{
    return [](ClientPtr v3, QString path) -> QCoro::Task<std::vector<MasterSubject>> {
        const Tried t = co_await tryRequest(v3, HttpRequest("PATCH", path));
        if (!t.ok())
            co_return std::vector<MasterSubject>{};
        try {
            co_return listOf<MasterSubject>(t.answer, "all_subjects");
        } catch (...) {
            shapeFailure(std::current_exception());
        }
        co_return std::vector<MasterSubject>{};
    }(m_c.v3, u"admission/"_s + seg(studentId) + u"/all/subjects/queue"_s);
}

QCoro::Task<Answered> ServiceForm::subjectSubjectForm(QString studentId, QString changedBy, FormSections sections)
{
    return [](ClientPtr v3, QString path, QString changedBy, FormSections sections) -> QCoro::Task<Answered> {
        const PreparedSections prepared = prepareSectionsForSubmit(sections);
        if (prepared.error)
            co_return Answered{false, *prepared.error};
        bj::object body;
        putSubjects(body, extractSubjects(prepared.sections), kStudentSubjects);
        body["updated_form_by"] = text(changedBy);
        const Tried t = co_await tryRequest(v3, HttpRequest("PATCH", path, {}, bj::value(std::move(body))));
        if (!t.ok())
            co_return Answered{false, getErrorMessage(t.fault)};
        co_return Answered{true, u"Successfully"_s};
    }(m_c.v3, u"admission/"_s + seg(studentId) + u"/student/staff/subject/queue"_s, std::move(changedBy),
      std::move(sections));
}

QCoro::Task<std::vector<bj::object>> ServiceForm::getUserByPhoneNo(qint64 phoneNumber)
{
    return net_detail::readDecoded<std::vector<bj::object>>(
        m_c.v3, HttpRequest("GET", u"auth/select/account"_s, {{u"phoneKey"_s, QString::number(phoneNumber)}}),
        [](const bj::value& answer) { return objectsOf(listMember(answer, "all_account"), "all_account"); });
}

namespace {
// A list under `key`, empty when missing or null.
template <class T>
std::vector<T> listOrEmpty(const bj::value& answer, std::string_view key)
{
    const bj::value* list = optionalMember(answer, key);
    return list ? fromJsonList<T>(*list) : std::vector<T>{};
}
}  // namespace

QCoro::Task<std::vector<AllInstitueLinkHostel>> ServiceForm::getLinkendInstitute(QString hostelId)
{
    return net_detail::readDecoded<std::vector<AllInstitueLinkHostel>>(
        m_c.v3, HttpRequest("GET", u"hostel/"_s + seg(hostelId) + u"/all/linked/institute/data-set"_s),
        [](const bj::value& answer) { return listOrEmpty<AllInstitueLinkHostel>(answer, "all_ins"); });
}

QCoro::Task<std::vector<AllHostelRoom>> ServiceForm::getConsectiveBeds(QString hostelId)
{
    return net_detail::readDecoded<std::vector<AllHostelRoom>>(
        m_c.v3, HttpRequest("GET", u"hostel/"_s + seg(hostelId) + u"/all/rooms/with/consecutive/beds"_s),
        [](const bj::value& answer) { return listOrEmpty<AllHostelRoom>(answer, "all_rooms"); });
}

QCoro::Task<bool> ServiceForm::submitOpenFeedbackForm(QString feedbackId, QList<FeedbackQuestion> questions,
                                                      QString flow, QString mobileNumber, QString email,
                                                      QString fullName)
{
    bj::object body;
    body["ifid"] = text(feedbackId);
    body["questions"] = JsonCodec<QList<FeedbackQuestion>>::write(questions);
    body["is_flow"] = text(flow);
    body["mobile_number"] = text(mobileNumber);
    body["email"] = text(email);
    body["full_name"] = text(fullName);
    return change(m_c.v2, "POST", u"feedback/link/student/give/outersider/query"_s, bj::value(std::move(body)));
}

// ---- providers ----

const state::Provider<state::AsyncHolderPtr<std::shared_ptr<AbForm>>> serviceFormProvider =
    state::asyncProvider<std::shared_ptr<AbForm>>(
        [](state::Ref& ref) -> QCoro::Task<std::shared_ptr<AbForm>> {
            ApiClients clients = ref.watch(apiClientsProvider);
            FormSessionCommit commit = ref.watch(formSessionCommitProvider);
            std::shared_ptr<ServiceLocal> accounts = co_await awaitValue(ref, ref.watch(localDataBaseProvider));
            co_return std::make_shared<ServiceForm>(std::move(clients), std::move(accounts), std::move(commit));
        },
        {false, "serviceFormProvider"});

QCoro::Task<std::shared_ptr<AbForm>> awaitFormService(state::Ref ref)
{
    co_return co_await awaitValue(ref, ref.watch(serviceFormProvider));
}

}  // namespace vantel
