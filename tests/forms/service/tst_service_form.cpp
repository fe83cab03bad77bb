// The form service against the stand-in REST service: each operation's
// method, path (ids and typed text one encoded segment each), query and body
// with its member order, what each answer gives, and what each failure gives
// (never a success); the application paths and payment kinds; the staff
// form's loose JSON, also on the worker; the re-apply answers; and how a
// sign-in returned by an application is handed over and committed.

#include "support/net/net_fixture.h"

#include "core/session/auth_role.h"
#include "core/storage/record_database.h"
#include "core/storage/secret_store.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/service_local.h"
#include "forms/form_test_support.h"
#include "forms/service/form_providers.h"
#include "forms/rules/dependency_rules.h"
#include "forms/service/form_submission.h"
#include "forms/service/service_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value js(const char* text) { return json::parse(std::string_view(text)); }

// ---- describing results ----

QString describe(bool b) { return b ? u"true"_s : u"false"_s; }
QString describe(const Answered& a) { return describe(a.success) + u'|' + a.message; }
QString describe(ReApply r)
{
    switch (r) {
    case ReApply::allowed:
        return u"allowed"_s;
    case ReApply::refused:
        return u"refused"_s;
    case ReApply::failed:
        return u"failed"_s;
    }
    return {};
}
QString describe(const FormSections& sections)
{
    QStringList ids;
    for (const FormSection& s : sections)
        ids << s.id;
    return ids.join(u',');
}
QString describe(const SubjectForm& f) { return describe(f.asRead) + u'|' + describe(f.prefilled); }
QString describe(const OneQueFeedbackModel& m)
{
    return m.id + u'|' + QString::number(m.questions.size()) + u'|' + describe(m.evaluation);
}
QString describe(const std::vector<bj::object>& rows)
{
    bj::array a;
    for (const bj::object& o : rows)
        a.push_back(o);
    return serialized(a);
}
template <class T>
QString describe(const std::vector<T>& rows)
{
    return serialized(toJson(rows));
}
QString describe(const OtherRegistrationForm& f) { return describe(f.types) + u'|' + describe(f.sections); }
QString describe(const OtherRegistrationPrevious& p) { return describe(p.rows) + u'|' + serialized(p.data); }
QString describe(const OtpChecked& c)
{
    QStringList ids;
    for (const UserStudentAccount& a : c.accounts)
        ids << a.id;
    return describe(c.verified) + u'|' + ids.join(u',');
}
QString describe(const SeatCheck& c) { return describe(c.success) + u'|' + c.subjects.join(u','); }

using Call = std::function<QCoro::Task<QString>(std::shared_ptr<AbForm>)>;

template <class F>
Call call(F f)
{
    return [f](std::shared_ptr<AbForm> s) -> QCoro::Task<QString> { co_return describe(co_await f(*s)); };
}

struct Case {
    const char* name;
    Call run;
    QByteArray method;
    QString target;    // as sent, without the query
    QByteArray query;  // as sent
    // The body without "requestLogId": its exact JSON (member order
    // included); "keys:a,b" for its top-level keys in order; "" for none;
    // "*" not checked.
    QByteArray body;
    int status;
    QByteArray answer;
    QString result;  // the description, or "fails: <part of the failure>"
};

bj::value withoutLogId(const bj::value& body)
{
    const bj::object* o = body.if_object();
    if (!o)
        return body;
    bj::object out;
    for (const auto& member : *o)
        if (member.key() != "requestLogId")
            out[member.key()] = member.value();
    return out;
}

QString keysOf(const bj::value& body)
{
    QStringList keys;
    if (const bj::object* o = body.if_object())
        for (const auto& member : *o)
            keys << json::toQString(member.key());
    return keys.join(u',');
}

// ---- sections for the bodies ----

FormSections sections(std::string_view text) { return readSections(json::parse(text)); }

// A static field, a dynamic field with two levels of sub-fields, repeated rows
// (one empty), and one subject chosen through two subject fields.
const char* const kSmall = R"([
  {"_id":"s1","form_checklist":[
     {"_id":"a","form_checklist_key":"studentFirstName","mainValue":"Asha"},
     {"_id":"d","form_checklist_key":"aadhar","form_checklist_key_status":"DYNAMIC","mainValue":"1234",
      "nested_form_checklist":[{"_id":"dn","form_checklist_key":"aadhar_note","mainValue":"n1",
        "nested_form_checklist_nested":[{"_id":"dnn","form_checklist_key":"deep","mainValue":"d1"}]}]}],
   "list":[{"section_key":"s1","list":[]},{}]},
  {"_id":"s2","nested_section":[{"_id":"g","nested_form_checklist":[{"_id":"f1"},{"_id":"f2"}],
     "mainValue":[{"f1":"s1_Physics"},{"f2":"s1_Physics"}],"majorSubject":[{"f1":"s1_Physics"}]}]}])";

const QByteArray kSmallMembers =
    R"("student_dynamic_field":[{"key":"aadhar","value":"1234"},{"key":"aadhar_note","value":"n1"},{"key":"deep","value":"d1"}],)"
    R"("student_dynamic_multi_field":[{"section_key":"s1","list":[]}],)"
    R"("student_optional_subject":["s1"],"major_subject":["s1"],"nested_subject":[],)"
    R"("student_group_wise":[{"f1":"s1"},{"f2":"s1"}],"student_major_group":[{"f1":"s1"}],"student_nested_group":[])";

const QByteArray kSmallCollection =
    R"("student_data_collection":[{"key":"studentFirstName","value":"Asha"},{"key":"aadhar","value":"1234"}],)";
const QByteArray kSmallCollectionTail =
    R"("student_dynamic_multi_field":[{"section_key":"s1","list":[]}],)"
    R"("student_data_collection_subject":["s1"],"major_data_collection_subject":["s1"],"nested_data_collection_subject":[],)"
    R"("student_data_collection_group_wise":[{"f1":"s1"},{"f2":"s1"}],"student_data_collection_major_group":[{"f1":"s1"}],)"
    R"("student_data_collection_nested_group":[])";

// A select group half chosen: the check stops every submission that normalises.
const char* const kHalfChosen = R"([{"_id":"s","nested_section":[{"_id":"g","nested_form_checklist":[
    {"_id":"A","form_checklist_name":"Science","form_checklist_typo":"SELECT_GROUP",
     "form_checklist_typo_option_pl":[{"_id":"x","subjectName":"X"},{"_id":"y","subjectName":"Y"}]}],
    "mainValue":[{"A":"x_X"}]}]}])";

bj::object fees(int amount) { return bj::object{{"payable_amount", amount}, {"fee_structure", "fs1"}}; }

NewCharges charges()
{
    NewCharges c;
    c.platformCharges = Charges{.maximum = 50, .percentage = 2};
    c.transactionCharges = Charges{.maximum = 30, .percentage = 1};
    c.applicationCharges = 10;
    return c;
}

const QByteArray kCharges =
    R"({"num_platform_percent":2,"num_platform_max":50,"num_trans_pecent":1,"num_trans_max":30,"num_app_max":10})";
const QByteArray kPaymentTail =
    R"("form_no":"","amount_nocharges":500,"isApk":"DESKTOP","paidBy":null,"paidTo":"i1","institute":"i1","flow":"",)"
    R"("error_multiple_modules":[],"moduleId":null)";
const QByteArray kRedirect = R"({"response":{"redirectUrl":"https://pay.example.test/o1"}})";

Call apply(bool byPhone, QString kind, std::optional<QString> structure, bool paymentAllowed,
           QString applicant = u"u1"_s, bj::object extra = {}, bj::object fee = {}, bool store = false)
{
    return call([=](AbForm& s) {
        if (byPhone)
            return s.applyForApplicationWithPhoneNo(u"i1"_s, store, applicant, u"a1"_s, sections(kSmall), kind,
                                                    structure, extra, paymentAllowed, u""_s, fee, std::nullopt);
        return s.applyForApplication(u"i1"_s, store, u"a1"_s, applicant, sections(kSmall), kind, structure, extra,
                                     paymentAllowed, u""_s, fee, std::nullopt);
    });
}

QList<Case> operations()
{
    const QByteArray ok = R"({"message":"done"})";
    const QByteArray small = "[" + QByteArray(R"({"_id":"s1"})") + "]";
    return {
        // Fetching.
        {"application form", call([](AbForm& s) { return s.getApplicationStudentForm(u"ad 1"_s, u"a/1"_s); }), "GET",
         u"/api/v3/form/dynamic/form/details/query"_s, "flow=APPLICATION&did=a%2F1&apk=APK&aid=ad%201", "", 200,
         formFixtureBytes(u"application_form.json"_s),
         u"sec_personal,sec_caste,sec_hostel,sec_transport,sec_address,sec_academic,sec_schools,sec_subjects,sec_fees"_s},
        {"department form", call([](AbForm& s) { return s.getDepartStudentForm(u"d1"_s); }), "GET",
         u"/api/v3/form/dynamic/form/details/query"_s, "flow=DEPARTMENT&did=d1&apk=APK&aid=", "", 200,
         formFixtureBytes(u"department_form.json"_s), u"dsec_basic"_s},
        {"event form", call([](AbForm& s) { return s.getEventForm(u"e1"_s); }), "GET",
         u"/api/v2/event/dashboard/dynamic/form/details/query"_s, "did=e1&apk=WEB", "", 200,
         formFixtureBytes(u"event_form.json"_s), u"esec_participant"_s},
        {"side-event form", call([](AbForm& s) { return s.getSideEventForm(u"se1"_s); }), "GET",
         u"/api/v2/event/dashboard/dynamic/form/details/side/query"_s, "did=se1&apk=WEB", "", 200,
         "{\"app_form\":" + small + "}", u"s1"_s},
        {"staff form", call([](AbForm& s) { return s.getStaffForm(u"i1"_s, u"Teaching"_s); }), "GET",
         u"/api/v1/ins/dynamic/form/details/query"_s, "flow=INSTITUTE&did=i1&which_flow_form=Teaching", "", 200,
         formFixtureBytes(u"staff_form.json"_s), u"ssec_personal"_s},
        {"subject form", call([](AbForm& s) { return s.getSubjectForm(u"a1"_s, u"st1"_s); }), "GET",
         u"/api/v3/form/dynamic/form/details/staff/query"_s, "flow=APPLICATION&did=a1&sid=st1", "", 200,
         formFixtureBytes(u"subject_form.json"_s), u"sub_sec|sub_sec"_s},
        {"vendor form", call([](AbForm& s) { return s.getVendorForm(u"v 1"_s); }), "GET",
         u"/api/v3/manage/admin/one/form/v%201/section/query"_s, "", "", 200, formFixtureBytes(u"vendor_form.json"_s),
         u"vsec_vendor"_s},
        {"feedback", call([](AbForm& s) { return s.getFeedbackQuetion(u"fb1"_s, u""_s); }), "GET",
         u"/api/v2/feedback/institute/one/fb1"_s, "is_flow=Notification_Side&subject_master_id=", "", 200,
         formFixtureBytes(u"feedback.json"_s), u"fb1|2|true"_s},

        // Applications without a fee.
        {"application", apply(false, u"Admission"_s, std::nullopt, false, u"u1"_s, bj::object{{"user_account_reason", "new"}}),
         "POST", u"/api/v3/admission/u1/user/a1/apply"_s, "",
         R"({"studentFirstName":"Asha","fileArray":[],)" + kSmallMembers
             + R"(,"linked_ins":"i1","user_account_reason":"new","studentid":"","userId":"u1"})",
         200, formFixtureBytes(u"apply_success.json"_s), u"true|Successfully Applied"_s},
        {"application by phone, with a fee structure", apply(true, u"Hostel"_s, u"fs1"_s, false, u"9876500000"_s),
         "POST", u"/api/v3/auth/direct/hostel/fee/collect/join/9876500000/apply/a1"_s, "",
         R"({"studentFirstName":"Asha","fileArray":[],)" + kSmallMembers
             + R"(,"struct":"fs1","linked_ins":"i1","studentid":"","userPhoneNumber":"9876500000"})",
         200, formFixtureBytes(u"apply_success.json"_s), u"true|Successfully Applied"_s},

        // Applications with a fee: one payment request, nothing else.
        {"application with a fee",
         call([](AbForm& s) {
             return s.applyForApplication(u"i1"_s, true, u"a1"_s, u"u1"_s, sections(kSmall), u"Admission"_s,
                                          std::nullopt, bj::object{{"isEnrollmentOn", false}}, true, u"st9"_s,
                                          fees(500), charges());
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"id":"i1","amount":500,"type":"APPLICATION_DIRECT_PAYMENT","aid":"a1","data_collection":{"studentFirstName":"Asha","fileArray":[],)"
             + kSmallMembers
             + R"(,"linked_ins":"i1","isEnrollmentOn":false,"studentid":"st9","fees":{"payable_amount":500,"fee_structure":"fs1"},"userId":"u1"},)"
             + R"("form_no":"","amount_nocharges":500,"isApk":"DESKTOP","user_id":"u1","paidBy":"st9","paidTo":"i1","institute":"i1","flow":"",)"
             + R"("error_multiple_modules":[],"moduleId":null,"charge":)" + kCharges
             + R"(,"isEnrollmentOn":false,"studentid":"st9"})",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"application by phone with a zero fee still pays",
         call([](AbForm& s) {
             return s.applyForApplicationWithPhoneNo(u"i1"_s, true, u"9876500000"_s, u"a1"_s, sections(kSmall),
                                                     u"Admission"_s, std::nullopt, {}, true, u""_s, fees(0),
                                                     std::nullopt);
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         "keys:id,amount,type,aid,data_collection,form_no,amount_nocharges,isApk,paidBy,paidTo,institute,flow,"
         "error_multiple_modules,moduleId,studentid",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},

        // Staff, vendors and students.
        {"staff", call([](AbForm& s) {
             return s.addStaff(u"i1"_s, u""_s, 9876500000, u"u7"_s, u"Teaching"_s,
                               readSections(formFixture(u"staff_form.json"_s).at("ins_form")), u"Other"_s);
         }),
         "POST", u"/api/v3/auth/direct/join/staff/9876500000/institute/i1"_s, "existingUser=u7",
         R"({"staffFirstName":"Ravi","staffCurrentAddress":"4 Park Street","staffSameAs":"true","staffAddress":"4 Park Street",)"
         R"("staff_department":"64ab","staff_qualification_details":[{"degree":"BSc","year":"2010"},{"degree":"MSc","year":"2012"}],)"
         R"("staff_past_experience_details":[],"which_flow_form":"Teaching","fileArray":[],)"
         R"("staff_dynamic_field":[{"key":"staffPanNumber","value":"ABCDE1234F"}],"staff_dynamic_multi_field":[],)"
         R"("is_flow":"Other","is_phone_insert":true,"is_trasnfer_side":"No"})",
         200, ok, u"true"_s},
        {"staff of a trust, no phone, library transfer", call([](AbForm& s) {
             return s.addStaff(u""_s, u"t1"_s, 0, u""_s, u"NonTeaching"_s, sections(R"([{"form_checklist":[
                 {"form_checklist_key":"staff_department","mainValue":""}]}])"), u"LibraryTransfer"_s);
         }),
         "POST", u"/api/v3/auth/direct/join/society/staff/0/institute/t1"_s, "existingUser=",
         R"({"staff_department":null,"which_flow_form":"NonTeaching","fileArray":[],"staff_dynamic_field":[],)"
         R"("staff_dynamic_multi_field":[],"is_flow":"LIBRARY","is_phone_insert":false,"is_trasnfer_side":"Yes"})",
         200, ok, u"true"_s},
        {"vendor", call([](AbForm& s) {
             return s.addVendorInStore(u"t1"_s, 9876500000, u""_s,
                                       readSections(formFixture(u"vendor_form.json"_s).at("section")),
                                       {u"Stationery"_s, u"Furniture"_s});
         }),
         "PATCH", u"/api/v3/manage/admin/9876500000/new/vendors/t1/society"_s, "existingUser=",
         R"({"vendorName":"Shree Traders","studentCurrentAddress":"Market Yard","vendorSameAs":"true","studentAddress":"Market Yard",)"
         R"("fileArray":[],"vendor_dyanmic_field":[{"key":"vendorGst","value":"27ABCDE1234F1Z5"}],"vendor_category":["Stationery","Furniture"]})",
         200, ok, u"true"_s},
        {"student into a class", call([](AbForm& s) {
             return s.addDirectStudentInClass(u"c1"_s, 9876500000, u"u3"_s, sections(kSmall));
         }),
         "POST", u"/api/v3/auth/direct/institute/join/student/9876500000/class/c1"_s, "existingUser=u3",
         R"({"studentFirstName":"Asha","fileArray":[],)" + kSmallMembers + "}", 200, ok, u"true"_s},

        // Collection forms.
        {"collection form from outside", call([](AbForm& s) {
             return s.applyGlobalCollectionForm(u"i1"_s, u"cf1"_s, u"98/76"_s, u"Asha"_s, u"a@x.com"_s,
                                                sections(kSmall), {}, std::nullopt);
         }),
         "PATCH", u"/api/v2/form/98%2F76/form/outside"_s, "",
         R"({"studentFirstName":"Asha","aid":"cf1","name":"Asha","email":"a@x.com","mobile":"98/76",)" + kSmallCollection
             + kSmallCollectionTail + "}",
         200, formFixtureBytes(u"collection_outside.json"_s), u"true|documents/collection-81.pdf"_s},
        {"collection form from outside with a fee", call([](AbForm& s) {
             return s.applyGlobalCollectionForm(u"i1"_s, u"cf1"_s, u"9876"_s, u"Asha"_s, u"a@x.com"_s,
                                                sections(kSmall), fees(500), charges());
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"id":"i1","amount":500,"type":"DATA_COLLECTION","aid":"cf1","data_collection":{"studentFirstName":"Asha","aid":"cf1","name":"Asha","email":"a@x.com","mobile":"9876",)"
             + kSmallCollection + R"("fees":{"payable_amount":500,"fee_structure":"fs1"},)" + kSmallCollectionTail
             + "}," + kPaymentTail + R"(,"charge":)" + kCharges + "}",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"collection form of a student, paid offline", call([](AbForm& s) {
             return s.applyCollectionForm(u"st1"_s, u"cf1"_s, sections(kSmall), fees(500));
         }),
         "PATCH", u"/api/v2/form/st1/fill/cf1/form"_s, "",
         R"({"studentFirstName":"Asha",)" + kSmallCollection + kSmallCollectionTail
             + R"(,"fees":{"payable_amount":500,"fee_structure":"fs1"}})",
         200, ok, u"true|"_s},
        {"collection form of a student without fees", call([](AbForm& s) {
             return s.applyCollectionForm(u"st1"_s, u"cf1"_s, sections(kSmall), {});
         }),
         "PATCH", u"/api/v2/form/st1/fill/cf1/form/without/fee/linking"_s, "", "keys:studentFirstName,"
         "student_data_collection,student_dynamic_multi_field,student_data_collection_subject,major_data_collection_subject,"
         "nested_data_collection_subject,student_data_collection_group_wise,student_data_collection_major_group,"
         "student_data_collection_nested_group",
         200, ok, u"true|"_s},
        {"collection form of a student, paid online, half chosen group sent as it is", call([](AbForm& s) {
             return s.applyStudentCollectionForm(u"i1"_s, u"cf1"_s, sections(kHalfChosen), fees(500), std::nullopt);
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"id":"i1","amount":500,"type":"STUDENT_SIDE_DATA_COLLECTION","aid":"cf1","data_collection":{"aid":"cf1","student_data_collection":[],)"
         R"("fees":{"payable_amount":500,"fee_structure":"fs1"},"student_dynamic_multi_field":[],"student_data_collection_subject":["x"],)"
         R"("major_data_collection_subject":[],"nested_data_collection_subject":[],"student_data_collection_group_wise":[{"A":"x"}],)"
         R"("student_data_collection_major_group":[],"student_data_collection_nested_group":[]},)" + kPaymentTail + "}",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"spreadsheet rows", call([](AbForm& s) {
             return s.getAppExcelData(u"ds1"_s, u"sec1"_s, u"School"_s, u"Modern"_s);
         }),
         "GET", u"/api/v3/admission/data/picker/all/data/ds1/detail"_s,
         "sectionId=sec1&search_parameter=School&search=Modern", "", 200, formFixtureBytes(u"excel_data.json"_s),
         uR"([{"School":"Modern High School","Name":"Asha Patil","Year":2022}])"_s},

        // Events.
        {"event registration on the spot", call([](AbForm& s) {
             return s.registerEventForm(u"i1"_s, u"e1"_s, u""_s, sections(kSmall), fees(500), std::nullopt,
                                        bj::object{{"name", "Asha"}, {"photo", "p.png"}});
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"meid":"e1","uid":null,"id":"i1","amount":500,"type":"ON_SPOT_REGISTRATION","data_collection":{)" + kSmallCollection
             + R"("fees":{"payable_amount":500,"fee_structure":"fs1"},"name":"Asha","photo":"p.png"},)" + kPaymentTail + "}",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"side-event registration", call([](AbForm& s) {
             return s.registerSideEventForm(u"i1"_s, u"se1"_s, u""_s, sections(kSmall), fees(500), charges());
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"msid":"se1","uid":"","id":"i1","amount":500,"type":"SIDE_EVENT_REGISTRATION","data_collection":{)" + kSmallCollection
             + R"("fees":{"payable_amount":500,"fee_structure":"fs1"}},)" + kPaymentTail + R"(,"charge":)" + kCharges + "}",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"other registration, edited", call([](AbForm& s) {
             return s.otherRegistrationApply(true, u"u1"_s, u"of1"_s, u"e1"_s, sections(kSmall), u"T"_s, u"D"_s,
                                             bj::object{{"value", "Presenter"}}, u"OT"_s, u"OD"_s);
         }),
         "PATCH", u"/api/v2/event/dashboard/u1/show/all/dynamic/data/of1/queue/modify"_s, "",
         "{" + kSmallCollection
             + R"("eventId":"e1","abstract_title":"T","abstract_description":"D","old_abstract_title":"OT","old_abstract_description":"OD","pay_data":{"value":"Presenter"}})",
         200, formFixtureBytes(u"other_registration_apply.json"_s), u"true|Registration updated"_s},
        {"other registration, new, no flags", call([](AbForm& s) {
             return s.otherRegistrationApply(false, u"u1"_s, u"of1"_s, u"e1"_s, {}, u""_s, u""_s, {}, u""_s, u""_s);
         }),
         "PATCH", u"/api/v2/event/dashboard/u1/fill/of1/form"_s, "", "*", 200, "{}", u"false|Something went wrong"_s},
        {"other registration paid", call([](AbForm& s) {
             return s.payOtherRegistrationApply(u"i1"_s, u"u1"_s, u"of1"_s, u"e1"_s, {}, fees(500), std::nullopt,
                                                u"T"_s, u"D"_s, bj::object{{"value", "Presenter"}}, u""_s, u""_s);
         }),
         "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s, "",
         R"({"meid":"e1","uid":"u1","id":"i1","aid":"of1","amount":500,"type":"EVENT_OTHER_FORM","data_collection":{"student_data_collection":[],)"
         R"("fees":{"payable_amount":500,"fee_structure":"fs1"}},)" + kPaymentTail
             + R"(,"abstract_title":"T","abstract_description":"D","pay_data":{"value":"Presenter"},"old_abstract_title":"","old_abstract_description":""})",
         200, kRedirect, u"true|https://pay.example.test/o1"_s},
        {"payment check", call([](AbForm& s) { return s.otherRegPaymentValidation(u"of1"_s, u"u1"_s); }), "POST",
         u"/api/v2/event/dashboard/of1/event/validation/u1/queue"_s, "", "", 200,
         formFixtureBytes(u"payment_validation.json"_s), u"true"_s},
        {"payment check without the flag", call([](AbForm& s) { return s.otherRegPaymentValidation(u"of1"_s, u"u1"_s); }),
         "POST", u"/api/v2/event/dashboard/of1/event/validation/u1/queue"_s, "", "", 200, R"({"obj":{}})", u"false"_s},
        {"earlier answers", call([](AbForm& s) { return s.getOtherRegistrationPreviousData(u"of1"_s, u"eu1"_s); }),
         "GET", u"/api/v2/event/dashboard/eu1/show/all/dynamic/data/of1/queue"_s, "", "", 200,
         formFixtureBytes(u"other_registration_previous.json"_s),
         uR"([{"key":"track","value":"Systems"},{"key":"co_author"}]|{"title":"Fast Graph Search","description":"An abstract."})"_s},
        {"earlier answers, none", call([](AbForm& s) { return s.getOtherRegistrationPreviousData(u"of1"_s, u"eu1"_s); }),
         "GET", u"/api/v2/event/dashboard/eu1/show/all/dynamic/data/of1/queue"_s, "", "", 200, "null", u"[]|{}"_s},
        {"other-registration form", call([](AbForm& s) { return s.getOtherRegistration(u"of1"_s); }), "GET",
         u"/api/v2/event/dashboard/dynamic/form/details/query/collection"_s, "did=of1&apk=WEB", "", 200,
         formFixtureBytes(u"other_registration.json"_s),
         uR"([{"value":"Presenter","amount":1500,"is_foreign":false,"fee_heads":"Registration"},{"value":"Listener","amount":0,"is_foreign":false,"fee_heads":""}]|osec_paper)"_s},

        // Checks and look-ups.
        {"identity code sent", call([](AbForm& s) { return s.sendOTPMobAdhar(u"a1"_s, u"123412341234"_s, u""_s); }),
         "POST", u"/api/v3/auth/aadhar-detail"_s, "", R"({"aid":"a1","aadhar_num":"123412341234","flow":""})", 200,
         formFixtureBytes(u"aadhar_detail.json"_s), u"true|9876500000"_s},
        {"identity code sent under the form's key",
         call([](AbForm& s) { return s.sendOTPMobAdhar(u"a1"_s, u"123412341234"_s, u"studentAadharNumber"_s); }),
         "POST", u"/api/v3/auth/aadhar-detail"_s, "",
         R"({"aid":"a1","flow":"studentAadharNumber","studentAadharNumber":"123412341234"})", 200,
         R"({"message":"Aadhar Authentication Failed"})", u"true|"_s},
        {"identity code checked", call([](AbForm& s) {
             return s.otpAdharValidation(u"a1"_s, u"123412341234"_s, u"9876500000"_s, u"4321"_s, u""_s);
         }),
         "POST", u"/api/v3/auth/aadhar-detail-verify-search/123412341234"_s, "",
         R"({"aid":"a1","userOtpCode":"4321","userPhoneNumber":"9876500000","userAadharNumber":"123412341234","flow":""})",
         200, formFixtureBytes(u"aadhar_verify.json"_s), u"true|st81,u82"_s},
        {"enrolment number", call([](AbForm& s) { return s.enrollmentValidNo(u"a1"_s, u"EN-7"_s); }), "PATCH",
         u"/api/v3/admission/validate/a1/excel/enroll/data"_s, "", R"({"eid":"EN-7"})", 200,
         formFixtureBytes(u"enrollment.json"_s), u"true|Enrolment number found"_s},
        {"fees pending", call([](AbForm& s) { return s.checkStudentFeesPending(u"a1"_s, u"st1"_s); }), "PATCH",
         u"/api/v3/admission/st1/previous/a1/applicable"_s, "", "", 200, formFixtureBytes(u"fees_pending.json"_s),
         u"true|1500"_s},
        {"no fees pending", call([](AbForm& s) { return s.checkStudentFeesPending(u"a1"_s, u"st1"_s); }), "PATCH",
         u"/api/v3/admission/st1/previous/a1/applicable"_s, "", "", 200, R"({})", u"false|0"_s},
        {"seats", call([](AbForm& s) { return s.subjectMaxSeatValidation(u"a1"_s, sections(kSmall)); }), "PATCH",
         u"/api/v3/admission/a1/subject/validation/seats"_s, "",
         R"({"group_wise":[{"f1":"s1"},{"f2":"s1"}],"optional_subject":["s1"]})", 200,
         formFixtureBytes(u"seats.json"_s), u"true|Biology"_s},
        {"saved subjects", call([](AbForm& s) { return s.studentPrefillSubject(u"st1"_s); }), "PATCH",
         u"/api/v3/admission/st1/all/subjects/queue"_s, "", "", 200, formFixtureBytes(u"prefill_subjects.json"_s),
         u"*sb201*"_s},
        {"subject choices saved", call([](AbForm& s) { return s.subjectSubjectForm(u"st1"_s, u"Staff"_s, sections(kSmall)); }),
         "PATCH", u"/api/v3/admission/st1/student/staff/subject/queue"_s, "",
         R"({"student_optional_subject":["s1"],"major_subject":["s1"],"nested_subject":[],"student_group_wise":[{"f1":"s1"},{"f2":"s1"}],)"
         R"("student_major_group":[{"f1":"s1"}],"student_nested_group":[],"updated_form_by":"Staff"})",
         200, ok, u"true|Successfully"_s},
        {"accounts by phone", call([](AbForm& s) { return s.getUserByPhoneNo(9876500000); }), "GET",
         u"/api/v3/auth/select/account"_s, "phoneKey=9876500000", "", 200, formFixtureBytes(u"select_account.json"_s),
         uR"([{"_id":"u81","userLegalName":"Asha Patil","username":"asha.patil"}])"_s},
        {"linked institutes", call([](AbForm& s) { return s.getLinkendInstitute(u"h1"_s); }), "GET",
         u"/api/v3/hostel/h1/all/linked/institute/data-set"_s, "", "", 200, formFixtureBytes(u"linked_institutes.json"_s),
         u"*\"insName\":\"Vantel Institute\"*"_s},
        {"linked institutes, none", call([](AbForm& s) { return s.getLinkendInstitute(u"h1"_s); }), "GET",
         u"/api/v3/hostel/h1/all/linked/institute/data-set"_s, "", "", 200, R"({})", u"[]"_s},
        {"rooms read leniently", call([](AbForm& s) { return s.getConsectiveBeds(u"h1"_s); }), "GET",
         u"/api/v3/hostel/h1/all/rooms/with/consecutive/beds"_s, "", "", 200, formFixtureBytes(u"consecutive_beds.json"_s),
         uR"([{"_id":"r1","room_name":"A-101","room_strength":4,"beds":[{"_id":"b1","bed_number":1,"is_preference":true},)"
         uR"({"_id":"b2","bed_number":2,"is_preference":false}]},{"_id":"17","room_name":"102","room_strength":4,"beds":[]}])"_s},
        {"rooms, none", call([](AbForm& s) { return s.getConsectiveBeds(u"h1"_s); }), "GET",
         u"/api/v3/hostel/h1/all/rooms/with/consecutive/beds"_s, "", "", 200, R"({"all_rooms":null})", u"[]"_s},
        {"open feedback", call([](AbForm& s) {
             FeedbackQuestion q;
             q.id = u"q1"_s;
             q.questionTitle = u"Useful?"_s;
             q.options = {FeedbackOption{u"1"_s, u"Very"_s, u"o1"_s, true}};
             return s.submitOpenFeedbackForm(u"fb1"_s, {q}, u""_s, u"98"_s, u"a@x.com"_s, u"Asha"_s);
         }),
         "POST", u"/api/v2/feedback/link/student/give/outersider/query"_s, "",
         R"({"ifid":"fb1","questions":[{"question_sno":"","question_title":"Useful?","options":[{"option_sno":"1","option":"Very","_id":"o1","selected":true}],)"
         R"("_id":"q1","analytic":null,"is_sss_background":"No","question_type":"","descriptive_answer":"","isStaticMark":false}],)"
         R"("is_flow":"","mobile_number":"98","email":"a@x.com","full_name":"Asha"})",
         200, ok, u"true"_s},
    };
}

// Every failure gives the operation's failure result, never a success.
QList<Case> faults()
{
    const QByteArray list = "[1,2]";
    const auto staff = [](AbForm& s) { return s.addStaff(u"i1"_s, u""_s, 0, u""_s, u"F"_s, {}, u"x"_s); };
    const auto global = [](AbForm& s) {
        return s.applyGlobalCollectionForm(u"i1"_s, u"cf1"_s, u"98"_s, u"n"_s, u"e"_s, {}, {}, std::nullopt);
    };
    const auto globalPaid = [](AbForm& s) {
        return s.applyGlobalCollectionForm(u"i1"_s, u"cf1"_s, u"98"_s, u"n"_s, u"e"_s, {}, fees(5), std::nullopt);
    };
    const auto event = [](AbForm& s) {
        return s.registerEventForm(u"i1"_s, u"e1"_s, u"u1"_s, {}, fees(5), std::nullopt, {});
    };
    const auto other = [](AbForm& s) {
        return s.otherRegistrationApply(false, u"u1"_s, u"of1"_s, u"e1"_s, {}, u""_s, u""_s, {}, u""_s, u""_s);
    };
    const auto seats = [](AbForm& s) { return s.subjectMaxSeatValidation(u"a1"_s, {}); };
    const auto otp = [](AbForm& s) { return s.otpAdharValidation(u"a1"_s, u"1234"_s, u"98"_s, u"1"_s, u""_s); };
    const auto sent = [](AbForm& s) { return s.sendOTPMobAdhar(u"a1"_s, u"1234"_s, u""_s); };
    const auto enroll = [](AbForm& s) { return s.enrollmentValidNo(u"a1"_s, u"7"_s); };
    const auto pending = [](AbForm& s) { return s.checkStudentFeesPending(u"a1"_s, u"st1"_s); };
    const auto form = [](AbForm& s) { return s.getApplicationStudentForm(u"ad1"_s, u"a1"_s); };
    return {
        {"application refused", apply(false, u"Admission"_s, std::nullopt, true), "POST",
         u"/api/v3/auth/u1/user/a1/apply/payment/allow"_s, "", "*", 200, formFixtureBytes(u"apply_refused.json"_s),
         u"false|You have already applied for this application"_s},
        {"application refused without a text", apply(false, u"Admission"_s, std::nullopt, true), "POST",
         u"/api/v3/auth/u1/user/a1/apply/payment/allow"_s, "", "*", 200, "{}", u"false|null"_s},
        {"application 500", apply(false, u"Admission"_s, std::nullopt, true), "POST",
         u"/api/v3/auth/u1/user/a1/apply/payment/allow"_s, "", "*", 500, "{}", u"false|[500]*"_s},
        {"application answered with a list", apply(false, u"Admission"_s, std::nullopt, true), "POST",
         u"/api/v3/auth/u1/user/a1/apply/payment/allow"_s, "", "*", 200, list, u"false|*"_s},
        {"application payment without an address",
         apply(false, u"Admission"_s, std::nullopt, true, u"u1"_s, {}, fees(5)), "POST",
         u"/api/v3/payment/phone/pe/generateTxnToken"_s, "", "*", 200, R"({"response":{"redirectUrl":7}})",
         u"false|*redirectUrl*"_s},
        {"global collection 500", call(global), "PATCH", u"/api/v2/form/98/form/outside"_s, "", "*", 500, "{}",
         u"false|"_s},
        {"global collection without its key", call(global), "PATCH", u"/api/v2/form/98/form/outside"_s, "", "*", 200,
         "{}", u"false|"_s},
        {"global collection payment 500", call(globalPaid), "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s,
         "", "*", 500, "{}", u"false|"_s},
        {"student collection 403 refused", call([](AbForm& s) { return s.applyCollectionForm(u"st1"_s, u"cf1"_s, {}, {}); }),
         "PATCH", u"/api/v2/form/st1/fill/cf1/form/without/fee/linking"_s, "", "*", 400, "{}", u"false|[400]*"_s},
        {"event payment answered with a list", call(event), "POST", u"/api/v3/payment/phone/pe/generateTxnToken"_s,
         "", "*", 200, list, u"false|"_s},
        {"other registration refused", call(other), "PATCH", u"/api/v2/event/dashboard/u1/fill/of1/form"_s, "", "*",
         200, R"({"status":false,"access":true,"message":"Registrations closed"})", u"false|Registrations closed"_s},
        {"other registration 500", call(other), "PATCH", u"/api/v2/event/dashboard/u1/fill/of1/form"_s, "", "*", 500,
         "{}", u"false|[500]*"_s},
        {"other registration with a text flag", call(other), "PATCH", u"/api/v2/event/dashboard/u1/fill/of1/form"_s,
         "", "*", 200, R"({"status":"true"})", u"false|*"_s},
        {"staff 500", call(staff), "POST", u"/api/v3/auth/direct/join/staff/0/institute/i1"_s, "existingUser=", "*",
         500, "{}", u"false"_s},
        {"seats 500", call(seats), "PATCH", u"/api/v3/admission/a1/subject/validation/seats"_s, "", "*", 500, "{}",
         u"false|"_s},
        {"seats answered without a list", call(seats), "PATCH", u"/api/v3/admission/a1/subject/validation/seats"_s,
         "", "*", 200, "{}", u"false|"_s},
        {"identity code 500", call(sent), "POST", u"/api/v3/auth/aadhar-detail"_s, "", "*", 500, "{}", u"false|sww"_s},
        {"identity code without a phone", call(sent), "POST", u"/api/v3/auth/aadhar-detail"_s, "", "*", 200,
         R"({"message":"sent"})", u"false|sww"_s},
        {"identity code wrong", call(otp), "POST", u"/api/v3/auth/aadhar-detail-verify-search/1234"_s, "", "*", 200,
         R"({"message":"Invalid OTP","accounts":[{"_id":"x"}]})", u"false|"_s},
        {"identity code check 500", call(otp), "POST", u"/api/v3/auth/aadhar-detail-verify-search/1234"_s, "", "*",
         500, "{}", u"false|"_s},
        {"enrolment without its flag", call(enroll), "PATCH", u"/api/v3/admission/validate/a1/excel/enroll/data"_s, "",
         "*", 200, R"({"queue":"yes"})", u"false|Something went wrong"_s},
        {"pending as text", call(pending), "PATCH", u"/api/v3/admission/st1/previous/a1/applicable"_s, "", "*", 200,
         R"({"pending":"1500"})", u"false|"_s},
        {"pending 500", call(pending), "PATCH", u"/api/v3/admission/st1/previous/a1/applicable"_s, "", "*", 500, "{}",
         u"false|"_s},
        {"saved subjects 500", call([](AbForm& s) { return s.studentPrefillSubject(u"st1"_s); }), "PATCH",
         u"/api/v3/admission/st1/all/subjects/queue"_s, "", "*", 500, "{}", u"[]"_s},
        {"subject choices 500", call([](AbForm& s) { return s.subjectSubjectForm(u"st1"_s, u"Student"_s, {}); }),
         "PATCH", u"/api/v3/admission/st1/student/staff/subject/queue"_s, "", "*", 500, "{}", u"false|[500]*"_s},
        {"feedback 500", call([](AbForm& s) { return s.submitOpenFeedbackForm(u"f"_s, {}, u""_s, u""_s, u""_s, u""_s); }),
         "POST", u"/api/v2/feedback/link/student/give/outersider/query"_s, "", "*", 500, "{}", u"false"_s},

        // Reads let failures reach the caller.
        {"form 500", call(form), "GET", u"/api/v3/form/dynamic/form/details/query"_s, "*", "", 500, "{}",
         u"fails: 500"_s},
        {"form without its list", call(form), "GET", u"/api/v3/form/dynamic/form/details/query"_s, "*", "", 200,
         R"({"depart_form":[]})", u"fails: app_form"_s},
        {"form with a section that is no object, after linking", call(form), "GET",
         u"/api/v3/form/dynamic/form/details/query"_s, "*", "", 200,
         R"({"app_form":[{"_id":"s","form_checklist":[{"_id":"c","input_control_type":"DEPENDENT","section_dependent_value_obj":[{"s":["A"]}]}]},"x"]})",
         u"fails: element 1"_s},
        {"subject form with a prefill that is no list", call([](AbForm& s) { return s.getSubjectForm(u"a1"_s, u"st1"_s); }),
         "GET", u"/api/v3/form/dynamic/form/details/staff/query"_s, "*", "", 200, R"({"app_form":[],"mainValue":{}})",
         u"fails: mainValue"_s},
        {"feedback without its date", call([](AbForm& s) { return s.getFeedbackQuetion(u"fb1"_s, u"m1"_s); }), "GET",
         u"/api/v2/feedback/institute/one/fb1"_s, "*", "", 200, R"({"feedback":{"evaluation":true}})",
         u"fails: created_at"_s},
        {"payment check without obj", call([](AbForm& s) { return s.otherRegPaymentValidation(u"of1"_s, u"u1"_s); }),
         "POST", u"/api/v2/event/dashboard/of1/event/validation/u1/queue"_s, "", "", 200, "{}", u"fails: obj"_s},
        {"other-registration form without types", call([](AbForm& s) { return s.getOtherRegistration(u"of1"_s); }),
         "GET", u"/api/v2/event/dashboard/dynamic/form/details/query/collection"_s, "*", "", 200, R"({"app_form":[]})",
         u"fails: types"_s},
        {"accounts by phone, not objects", call([](AbForm& s) { return s.getUserByPhoneNo(1); }), "GET",
         u"/api/v3/auth/select/account"_s, "*", "", 200, R"({"all_account":["u1"]})", u"fails: all_account"_s},
        {"spreadsheet rows 404", call([](AbForm& s) { return s.getAppExcelData(u"d"_s, u"s"_s, u"c"_s, u"x"_s); }),
         "GET", u"/api/v3/admission/data/picker/all/data/d/detail"_s, "*", "", 404, "{}", u"fails: 404"_s},
    };
}

// `pattern` with each "*" standing for any text.
bool globMatch(const QString& pattern, const QString& text)
{
    const QStringList pieces = pattern.split(u'*');
    if (pieces.size() == 1)
        return pattern == text;
    if (!text.startsWith(pieces.first()) || !text.endsWith(pieces.last()))
        return false;
    qsizetype at = pieces.first().size();
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        at = text.indexOf(pieces.at(i), at);
        if (at < 0)
            return false;
        at += pieces.at(i).size();
    }
    return at <= text.size() - pieces.last().size();
}

QString failureOf(const Settled<QString>& got)
{
    if (got.failure)
        return u"fails: "_s + got.failure->message.value_or(QString()) + u" "_s + QString::fromUtf8(got.failure->what());
    return u"fails: "_s + got.other;
}

// A ServiceForm on the fixture's clients, without an accounts store, whose
// session commits are recorded.
struct Service {
    explicit Service(NetFixture& f)
        : service(std::make_shared<ServiceForm>(f.scope->read(apiClientsProvider), nullptr,
                                                [log = handovers](SessionHandover h) -> QCoro::Task<> {
                                                    log->push_back(std::move(h));
                                                    co_return;
                                                }))
    {
    }
    std::shared_ptr<std::vector<SessionHandover>> handovers = std::make_shared<std::vector<SessionHandover>>();
    std::shared_ptr<AbForm> service;
};

void runCases(const QList<Case>& cases)
{
    NetFixture f;
    Service s(f);
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        f.service.clearRoutes();
        f.service.clearRequests();
        Reply reply;
        reply.status = c.status;
        reply.body = c.answer;
        f.service.on(c.method, u"*"_s, reply);
        const Settled<QString> got = await(c.run(s.service));
        const QString result = got.ok ? *got.value : failureOf(got);
        // "fails: X": a failure holding X; otherwise the result, where "*"
        // stands for any text.
        if (c.result.startsWith(u"fails: "))
            QVERIFY2(!got.ok && result.contains(c.result.mid(7)), qPrintable(name + u": "_s + result));
        else
            QVERIFY2(got.ok && globMatch(c.result, result),
                     qPrintable(name + u": "_s + result + u" != "_s + c.result));

        const QList<RecordedRequest> sent = f.service.requests();
        QVERIFY2(!sent.isEmpty(), qPrintable(name + u": nothing sent"_s));
        const RecordedRequest& r = sent.first();
        QVERIFY2(r.method == c.method, qPrintable(name + u": "_s + QString::fromLatin1(r.method)));
        const QString target = QString::fromLatin1(r.target).section(u'?', 0, 0);
        QVERIFY2(target == c.target, qPrintable(name + u": "_s + target));
        if (c.query != "*")
            QVERIFY2(r.rawQuery == c.query, qPrintable(name + u": "_s + QString::fromLatin1(r.rawQuery)));
        const bj::value body = withoutLogId(r.body);
        if (c.body.startsWith("keys:")) {
            QVERIFY2(keysOf(body) == QString::fromLatin1(c.body.mid(5)), qPrintable(name + u": keys "_s + keysOf(body)));
        } else if (c.body != "*") {
            const bool none = body.is_null() || (body.is_object() && body.as_object().empty());
            const bool same = c.body.isEmpty() ? none : serialized(body) == serialized(json::parse(c.body));
            QVERIFY2(same, qPrintable(name + u": body "_s + serialized(body)));
        }
        if (c.method != "GET")
            QVERIFY2(sent.size() == 1, qPrintable(name + u": a change was sent more than once"_s));
    }
}

}  // namespace

class TestServiceForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operations() { runCases(::operations()); }
    void faultsNeverSucceed() { runCases(::faults()); }

    // Where an application without a fee goes: kind, fee structure and
    // payment setting, by user id and by phone number.
    void applicationPaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("structure");
        QTest::addColumn<bool>("paymentAllowed");
        QTest::addColumn<QString>("byUser");
        QTest::addColumn<QString>("byPhone");
        QTest::newRow("admission, payment allowed") << u"Admission"_s << false << true
                                                    << u"auth/U/user/A/apply/payment/allow"_s
                                                    << u"auth/direct/join/admission/P/apply/A/payment/allow"_s;
        QTest::newRow("admission") << u"Admission"_s << false << false << u"admission/U/user/A/apply"_s
                                   << u"auth/direct/join/admission/P/apply/A"_s;
        QTest::newRow("admission with a fee structure")
            << u"Admission"_s << true << true << u"admission/U/user/A/fee/collect"_s
            << u"auth/direct/fee/collect/join/P/apply/A"_s;
        QTest::newRow("hostel") << u"Hostel"_s << false << true << u"hostel/U/user/A/apply"_s
                                << u"auth/direct/join/hostel/P/apply/A"_s;
        QTest::newRow("hostel with a fee structure") << u"Hostel"_s << true << false
                                                     << u"hostel/U/user/A/fee/collect"_s
                                                     << u"auth/direct/hostel/fee/collect/join/P/apply/A"_s;
    }
    void applicationPaths()
    {
        QFETCH(QString, kind);
        QFETCH(bool, structure);
        QFETCH(bool, paymentAllowed);
        QFETCH(QString, byUser);
        QFETCH(QString, byPhone);
        NetFixture f;
        Service s(f);
        f.service.on("POST", u"*"_s, Reply::json(200, formFixture(u"apply_success.json"_s)));
        const std::optional<QString> fs = structure ? std::optional<QString>(u"F"_s) : std::nullopt;
        for (const bool phone : {false, true}) {
            f.service.clearRequests();
            const Settled<Answered> got =
                phone ? await(s.service->applyForApplicationWithPhoneNo(u"I"_s, false, u"P"_s, u"A"_s, {}, kind, fs,
                                                                        {}, paymentAllowed, u""_s, {}, std::nullopt))
                      : await(s.service->applyForApplication(u"I"_s, false, u"A"_s, u"U"_s, {}, kind, fs, {},
                                                             paymentAllowed, u""_s, {}, std::nullopt));
            QVERIFY(got.ok && got.value->success);
            QCOMPARE(f.service.requests().first().path, u"api/v3/"_s + (phone ? byPhone : byUser));
        }
        QVERIFY(s.handovers->empty());
    }

    void paymentKinds_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("type");  // or the failure
        QTest::newRow("attached directly") << QByteArray(R"({"isDirectAttach":true,"isEnrollmentOn":true})")
                                           << u"DIRECT_APPLICATION_PAYMENT"_s;
        QTest::newRow("enrolment") << QByteArray(R"({"isDirectAttach":false,"isEnrollmentOn":true})")
                                   << u"ENROLLMENT_APPLICATION_PAYMENT"_s;
        QTest::newRow("neither flag") << QByteArray(R"({"bed_id":"b1","isDirectAttach":null})")
                                      << u"APPLICATION_DIRECT_PAYMENT"_s;
        QTest::newRow("a flag that is not a flag") << QByteArray(R"({"isDirectAttach":"yes"})") << u"fails"_s;
    }
    void paymentKinds()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, type);
        NetFixture f;
        Service s(f);
        f.service.on("POST", u"*"_s, Reply::json(200, json::parse(kRedirect.toStdString())));
        const Settled<Answered> got = await(s.service->applyForApplication(
            u"i1"_s, false, u"a1"_s, u"u1"_s, {}, u"Hostel"_s, std::nullopt, json::parse(extra.toStdString()).as_object(),
            false, u""_s, fees(100), std::nullopt));
        QVERIFY(got.ok);
        if (type == u"fails") {
            QVERIFY(!got.value->success);
            QVERIFY(f.service.requests().isEmpty());
            return;
        }
        QVERIFY(got.value->success);
        QCOMPARE(json::stringOf(f.service.requests().first().body, "type"), type);
    }

    // Typed contact details stay one path segment: "/", "?" and "#" cannot
    // reach another resource or start a query.
    void typedContactIsOneSegment()
    {
        NetFixture f;
        Service s(f);
        f.service.on("POST", u"*"_s, Reply::json(200, formFixture(u"apply_success.json"_s)));
        f.service.on("PATCH", u"*"_s, Reply::json(200, js(R"({"block":false})")));
        const QString email = u"a/b?c#d@x.com"_s;
        QVERIFY(await(s.service->applyForApplicationWithPhoneNo(u"i1"_s, false, email, u"a1"_s, {}, u"Admission"_s,
                                                                std::nullopt, {}, false, u""_s, {}, std::nullopt))
                    .value->success);
        QVERIFY(await(s.service->checkStudentReApply(u"cf1"_s, email, u"COLLECTION_FORM"_s)).value == ReApply::allowed);
        for (const RecordedRequest& r : f.service.requests()) {
            QVERIFY2(r.rawQuery.isEmpty(), r.target.constData());
            QVERIFY2(r.target.split('/').contains("a%2Fb%3Fc%23d%40x.com"), r.target.constData());
            QVERIFY2(r.path.contains(u"/"_s + email + u"/"_s), qPrintable(r.path));
            QVERIFY2(!r.target.contains('?') && !r.target.contains('#'), r.target.constData());
        }
        QCOMPARE(f.service.requests().size(), 2);
    }

    void reApplyAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("may apply") << u"Admission"_s << 200 << QByteArray(R"({"denied":false})") << u"allowed"_s;
        QTest::newRow("applied already") << u"Admission"_s << 200 << QByteArray(R"({"denied":true})") << u"refused"_s;
        QTest::newRow("no flag") << u"Admission"_s << 200 << QByteArray(R"({"message":"ok"})") << u"failed"_s;
        QTest::newRow("a text flag") << u"Admission"_s << 200 << QByteArray(R"({"denied":"false"})") << u"failed"_s;
        QTest::newRow("500") << u"Admission"_s << 500 << QByteArray(R"({"denied":false})") << u"failed"_s;
        QTest::newRow("collection form blocked") << u"COLLECTION_FORM"_s << 200 << QByteArray(R"({"block":true})")
                                                 << u"refused"_s;
        QTest::newRow("collection form reads block, not denied")
            << u"COLLECTION_FORM"_s << 200 << QByteArray(R"({"denied":false})") << u"failed"_s;
    }
    void reApplyAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        NetFixture f;
        Service s(f);
        Reply reply;
        reply.status = status;
        reply.body = answer;
        f.service.on(kind == u"COLLECTION_FORM" ? "PATCH" : "POST", u"*"_s, reply);
        QCOMPARE(describe(*await(s.service->checkStudentReApply(u"a1"_s, u"9876500000"_s, kind)).value), expected);
        QCOMPARE(f.service.requests().first().path, kind == u"COLLECTION_FORM"
                                                        ? u"api/v2/form/9876500000/form/outside/validation/a1"_s
                                                        : u"api/v3/admission/9876500000/user/a1/apply/valid/query"_s);
    }

    // A select-group choice left half way stops the submissions that
    // normalise, with the check's text, before anything is sent.
    void halfChosenSelectGroupStopsSubmissions()
    {
        NetFixture f;
        Service s(f);
        const QString expected = u"Please complete subject group selection for Science"_s;
        QCOMPARE(await(s.service->applyForApplication(u"i1"_s, false, u"a1"_s, u"u1"_s, sections(kHalfChosen),
                                                      u"Admission"_s, std::nullopt, {}, false, u""_s, {}, std::nullopt))
                     .value->message,
                 expected);
        QCOMPARE(await(s.service->applyCollectionForm(u"st1"_s, u"cf1"_s, sections(kHalfChosen), {})).value->message,
                 expected);
        QCOMPARE(await(s.service->subjectMaxSeatValidation(u"a1"_s, sections(kHalfChosen))).value->subjects,
                 QStringList{expected});
        QVERIFY(f.service.requests().isEmpty());
    }

    void looseJsonOnTheWorker()
    {
        // A line break is lost before decoding.
        QCOMPARE(normalizeLooseJson(u"{_id: 64ab, dName: Phys\nics\t}"_s), u"{\"_id\": \"64ab\", \"dName\": \"Physics\"}"_s);
        NetFixture f;
        Service s(f);
        f.service.on("POST", u"*"_s, Reply::json(200, js(R"({"message":"done"})")));
        QStringList rows;
        for (int i = 0; i < 5000; ++i)
            rows << u"{degree: BSc %1, year: 2010}"_s.arg(i);
        const QString longAnswer = u'[' + rows.join(u", "_s) + u']';
        QVERIFY(longAnswer.size() >= looseJsonWorkerThreshold);
        FormSection section;
        FormChecklist qualification;
        qualification.formChecklistKey = u"staff_qualification_details"_s;
        qualification.mainValue = longAnswer;
        FormChecklist short1;
        short1.formChecklistKey = u"staff_research_and_publication"_s;
        short1.mainValue = u"[{title: Graphs}]"_s;
        section.formChecklist = {qualification, short1};

        const int before = looseJsonWorkerDecodes();
        QVERIFY(*await(s.service->addStaff(u"i1"_s, u""_s, 0, u""_s, u"F"_s, {section}, u""_s)).value);
        QCOMPARE(looseJsonWorkerDecodes(), before + 1);  // the long answer only
        const bj::value body = f.service.requests().first().body;
        QCOMPARE(body.at("staff_qualification_details").as_array().size(), size_t(5000));
        QCOMPARE(body.at("staff_qualification_details").at(4999).at("degree"), bj::value("BSc 4999"));
        QCOMPARE(body.at("staff_research_and_publication").at(0).at("title"), bj::value("Graphs"));
        QVERIFY(!body.as_object().contains("is_flow"));

        // A list answer that decodes to an object, or does not decode: nothing sent.
        f.service.clearRequests();
        section.formChecklist = {qualification};
        section.formChecklist[0].mainValue = u"{degree: BSc}"_s;
        QVERIFY(!*await(s.service->addStaff(u"i1"_s, u""_s, 0, u""_s, u"F"_s, {section}, u""_s)).value);
        section.formChecklist[0].mainValue = u"[{degree: BSc, year}]"_s;
        QVERIFY(!*await(s.service->addStaff(u"i1"_s, u""_s, 0, u""_s, u"F"_s, {section}, u""_s)).value);
        QVERIFY(f.service.requests().isEmpty());
    }

    // The stand-in application form's answers as a submission sends them: the
    // ticked "Same As" copies the current address (and, with no current
    // state anywhere, sends an empty state); sub-fields follow their parent;
    // the dynamic identity number travels among the dynamic answers only.
    void applicationFormAnswers()
    {
        bj::array raw = formFixture(u"application_form.json"_s).at("app_form").as_array();
        injectDependencyLinks(raw);
        const PreparedSections prepared = prepareSectionsForSubmit(readSections(raw));
        QVERIFY(!prepared.error);
        const FormFields fields = extractFormFields(prepared.sections);
        const bj::object& a = fields.staticAnswers;
        QCOMPARE(a.at("studentAddress"), bj::value("12 MG Road, Kothrud"));
        QCOMPARE(a.at("studentPincode"), bj::value("411038"));
        QCOMPARE(a.at("studentDistrict"), bj::value("Pune"));
        QCOMPARE(a.at("studentState"), bj::value(""));
        QCOMPARE(a.at("studentHscMarks"), bj::value("512"));
        QCOMPARE(a.at("studentGapReason"), bj::value("Illness"));
        QVERIFY(!a.contains("studentAadharNumber"));
        QCOMPARE(fields.dynamicAnswers, (QList<std::pair<QString, QString>>{{u"studentAadharNumber"_s, u"123412341234"_s}}));
        QCOMPARE(serialized(buildMultiField(prepared.sections)),
                 uR"([{"section_key":"previous_schools","list":[{"item_list":[{"sr_no":1,"key":"school_name","map_key":["School"],"value":"Modern High School"}]},{"item_list":[{"sr_no":2,"key":"passing_year","map_key":[],"value":"2022"}]}]}])"_s);
        // The flagged, fully chosen select group stays; the partly chosen one and its mark go.
        const SubjectLists subjects = extractSubjects(prepared.sections);
        QCOMPARE(serialized(subjects.chosenIds), uR"(["sb101","sb302","sb201","sb202","sb203"])"_s);
        QCOMPARE(serialized(subjects.majorPairs), uR"([{"n_pcm":"sb201"}])"_s);

        // Without "Same As" the permanent address goes as typed.
        FormSections typed = prepared.sections;
        for (FormSection& section : typed)
            for (FormChecklist& field : section.formChecklist)
                if (field.formChecklistTypo == u"Same As")
                    field.mainValue = u"false"_s;
        QCOMPARE(extractFormFields(typed).staticAnswers.at("studentAddress"), bj::value("Old village house"));
    }

    void staffFormFlowFollowsTheStoredTrust()
    {
        NetFixture f;
        Service s(f);
        f.service.on("GET", u"*"_s, Reply::json(200, js(R"({"ins_form":[]})")));
        LocalStorageService::societyIdSet(u"t1"_s);
        QVERIFY(await(s.service->getStaffForm(u"t1"_s, u"Teaching"_s)).ok);
        LocalStorageService::insIdSet(u"i1"_s);  // clears the trust id
        QVERIFY(await(s.service->getStaffForm(u"i1"_s, u"Teaching"_s)).ok);
        QCOMPARE(f.service.requests().at(0).queryValue(u"flow"_s), u"AFFILIATION"_s);
        QCOMPARE(f.service.requests().at(1).queryValue(u"flow"_s), u"INSTITUTE"_s);
    }

    // The service hands over what a session commit needs; only with the
    // store-account flag and a token.
    void signInHandedOver()
    {
        NetFixture f;
        Service s(f);
        f.service.on("POST", u"*"_s, Reply::json(200, formFixture(u"apply_success.json"_s)));
        const auto applyByPhone = [&](bool store) {
            return await(s.service->applyForApplicationWithPhoneNo(u"i1"_s, store, u"9876500000"_s, u"a1"_s, {},
                                                                   u"Admission"_s, std::nullopt, {}, false, u""_s, {},
                                                                   std::nullopt))
                .value->success;
        };
        QVERIFY(applyByPhone(false));
        QVERIFY(s.handovers->empty());
        QVERIFY(applyByPhone(true));
        QCOMPARE(s.handovers->size(), size_t(1));
        const SessionHandover& h = s.handovers->front();
        QCOMPARE(h.role, AuthRole::user);
        QCOMPARE(h.roleId, u"u81"_s);
        QCOMPARE(h.account.userId, u"u81"_s);
        QCOMPARE(h.account.sessionId.value, u"applicant-token-81"_s);
        QCOMPARE(h.account.name, u"Asha Patil"_s);
        QCOMPARE(h.account.userName, u"asha.patil"_s);
        QCOMPARE(h.account.typeLogin, u"User"_s);
        QVERIFY(!h.account.userPhoto);

        // A success without a token stores nothing; a token without a user fails.
        f.service.on("POST", u"*"_s, Reply::json(200, js(R"({"student":{"_id":"st1"}})")));
        QVERIFY(applyByPhone(true));
        f.service.on("POST", u"*"_s, Reply::json(200, js(R"({"student":{},"token":"t"})")));
        QVERIFY(!applyByPhone(true));
        QCOMPARE(s.handovers->size(), size_t(1));
    }

    // The hand-over goes through the session commit: the account, the token
    // (secure store) and the user id are written; without a root to restart
    // the commit fails after writing, and the role notifier is not told.
    void commitGoesThroughTheSessionCommit()
    {
        TestProfile profile;
        SecretStore::setInstance(std::make_shared<MemorySecretStore>());
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
        {
            auto accounts = std::make_shared<ServiceLocal>(
                QCoro::waitFor(DatabaseConfig::getDatabaseInstance(DatabaseConfig::scannedSerialNo())));
            AppAuthNotifier notifier;
            AppAuthNotifier::setCurrent(&notifier);
            QSignalSpy switched(&notifier, &AppAuthNotifier::changed);
            PrimaryUser account;
            account.userId = u"u81"_s;
            account.sessionId = u"applicant-token-81"_s;
            account.name = u"Asha Patil"_s;
            account.userName = u"asha.patil"_s;
            account.typeLogin = u"User"_s;
            // No root to restart here: the commit fails after writing.
            const bool restarted = QCoro::waitFor([](SessionHandover h) -> QCoro::Task<bool> {
                try {
                    co_await commitFormSignIn(std::move(h));
                    co_return true;
                } catch (const std::runtime_error&) {
                    co_return false;
                }
            }(SessionHandover{AuthRole::user, u"u81"_s, account, accounts}));
            QVERIFY(!restarted);
            QCOMPARE(switched.count(), 0);
            QCOMPARE(QCoro::waitFor(SecretStore::instance().read(u"tokenId"_s)).value, u"applicant-token-81"_s);
            QCOMPARE(LocalStorageService::userIdGet(), u"u81"_s);
            const std::vector<PrimaryUser> stored = QCoro::waitFor(accounts->users());
            QCOMPARE(stored.size(), size_t(1));
            QCOMPARE(stored.front().sessionId.value, u"applicant-token-81"_s);
            AppAuthNotifier::setCurrent(nullptr);
        }
        DatabaseConfig::resetForTests();
    }

    // The provider waits for the accounts store and builds one service for
    // every watcher; the reads built on it follow.
    void providersWaitForTheAccountsStore()
    {
        NetFixture f;
        DatabaseConfig::resetForTests();
        {
            f.service.on("GET", u"*"_s, Reply::json(200, formFixture(u"consecutive_beds.json"_s)));
            auto holder = f.scope->read(serviceFormProvider);
            QObject owner;
            f.scope->watch(serviceFormProvider, &owner);
            QVERIFY(waitForValue(holder = f.scope->read(serviceFormProvider)));
            QVERIFY2(f.scope->read(serviceFormProvider)->state().hasValue(),
                     qPrintable(f.scope->read(serviceFormProvider)->state().error));
            const auto service = *f.scope->read(serviceFormProvider)->state().data;
            QVERIFY(service);

            auto beds = f.scope->watch(getConsectiveBedsProvider(u"h1"_s), &owner);
            QVERIFY(QTest::qWaitFor([&] {
                beds = f.scope->read(getConsectiveBedsProvider(u"h1"_s));
                return beds->state().hasValue() || beds->state().hasError();
            }));
            QCOMPARE(beds->state().data->size(), size_t(2));
            QCOMPARE(f.service.requests().last().path, u"api/v3/hostel/h1/all/rooms/with/consecutive/beds"_s);
        }
        f.scope.reset();
        DatabaseConfig::resetForTests();
    }
};

QTEST_GUILESS_MAIN(TestServiceForm)
#include "tst_service_form.moc"
