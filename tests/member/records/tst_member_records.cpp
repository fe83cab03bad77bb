// The member records as the service's answers meet them: defaults, required
// members, numbers truncated, nested records and lists, what the writers
// give back, and the keys that never travel as JSON.

#include "core/json/json.h"
#include "core/payment/new_charges.h"
#include "member/finance/institute_deatil_all.h"
#include "member/finance/one_receipt.h"
#include "member/finance/shollership.h"
#include "member/records/converters.h"
#include "member/records/fee_card.h"
#include "member/records/fee_records.h"
#include "member/records/master_required.h"
#include "member/records/member_records.h"
#include "member/records/staff_designation.h"
#include "member/records/student_designation.h"
#include "member/records/upload_excel.h"
#include "member/student_profile/remaining_fee_head.h"

#include <QtTest>

#include <functional>

using namespace vantel;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

// Reads the text with one record's reader and writes the record back.
using Rewrite = std::function<bj::value(const bj::value&)>;

template <class T>
Rewrite rewriteAs()
{
    return [](const bj::value& v) { return toJson(fromJson<T>(v)); };
}

const QMap<QString, Rewrite>& readers()
{
    static const QMap<QString, Rewrite> all{
        {u"MasterInstitute"_s, rewriteAs<MasterInstitute>()},
        {u"StaffMaster"_s, rewriteAs<StaffMaster>()},
        {u"MasterStudent"_s, rewriteAs<MasterStudent>()},
        {u"MasterSubject"_s, rewriteAs<MasterSubject>()},
        {u"MasterDepartment"_s, rewriteAs<MasterDepartment>()},
        {u"Depart"_s, rewriteAs<Depart>()},
        {u"MasterClassroom"_s, rewriteAs<MasterClassroom>()},
        {u"BatchMasterModel"_s, rewriteAs<BatchMasterModel>()},
        {u"MasterClassMaster"_s, rewriteAs<MasterClassMaster>()},
        {u"MasterStandard"_s, rewriteAs<MasterStandard>()},
        {u"BatchFilter"_s, rewriteAs<BatchFilter>()},
        {u"MasterDoc"_s, rewriteAs<MasterDoc>()},
        {u"MasterAllDoc"_s, rewriteAs<MasterAllDoc>()},
        {u"MasterModerator"_s, rewriteAs<MasterModerator>()},
        {u"MasterUserData"_s, rewriteAs<MasterUserData>()},
        {u"StaffDesination"_s, rewriteAs<StaffDesination>()},
        {u"StudentMasterDesignation"_s, rewriteAs<StudentMasterDesignation>()},
        {u"StudentAdmissionFee"_s, rewriteAs<StudentAdmissionFee>()},
        {u"StudentStats"_s, rewriteAs<StudentStats>()},
        {u"StudentIn"_s, rewriteAs<StudentIn>()},
        {u"OneReceipt"_s, rewriteAs<OneReceipt>()},
        {u"RemainingFeeHead"_s, rewriteAs<RemainingFeeHead>()},
        {u"Application"_s, rewriteAs<shollership::Application>()},
        {u"NewCharges"_s, rewriteAs<NewCharges>()},
        {u"InstituteDeatilAll"_s, rewriteAs<InstituteDeatilAll>()},
    };
    return all;
}

// Follows a path of object keys and array indexes ("staffSubject/0/class").
const bj::value* at(const bj::value& root, const QString& path)
{
    const bj::value* v = &root;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const int i = step.toInt(&isIndex);
        if (isIndex) {
            const bj::array* a = v->if_array();
            if (!a || i >= int(a->size()))
                return nullptr;
            v = &(*a)[size_t(i)];
        } else {
            const bj::object* o = v->if_object();
            v = o ? o->if_contains(step.toStdString()) : nullptr;
            if (!v)
                return nullptr;
        }
    }
    return v;
}

bj::value parseText(std::string_view t) { return json::parse(t); }

QByteArray text(const bj::value& v) { return QByteArray::fromStdString(json::serialize(v)); }

// A record read from {} and written back: the written keys in order.
template <class T>
QStringList keysOfEmpty(const char* wrap = nullptr)
{
    const bj::value written = toJson(fromJson<T>(parseText(wrap ? wrap : "{}")));
    QStringList keys;
    const bj::object& o = written.as_object();
    const bj::object& inner = wrap ? o.at("student").as_object() : o;
    for (const auto& kv : inner)
        keys << QString::fromStdString(std::string(kv.key()));
    return keys;
}

}  // namespace

class TestMemberRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per rule: the record, the JSON read, then either "fails: <part
    // of the message>" or the expected JSON at paths of the written record
    // ("path=json; path=json").
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expect");

        // Shared member records.
        QTest::newRow("institute {} defaults") << u"MasterInstitute"_s << QByteArray("{}")
            << uR"(={"_id":"","insName":"","name":"","insProfilePhoto":null,"one_line_about":"","insProfileCoverPhoto":null})"_s;
        QTest::newRow("doc {} defaults") << u"MasterDoc"_s << QByteArray("{}")
            << uR"(={"documentName":"","documentKey":"","_id":"","documentType":null,"documentSize":null})"_s;
        QTest::newRow("all-doc {} defaults") << u"MasterAllDoc"_s << QByteArray("{}")
            << uR"(={"document_name":"","document_key":"","applicable_to":"","_id":""})"_s;
        QTest::newRow("user {} defaults") << u"MasterUserData"_s << QByteArray("{}")
            << uR"(={"_id":"","username":"","userLegalName":"","profilePhoto":null,"vantel_id":"","userEmail":"","userPhoneNumber":0})"_s;
        QTest::newRow("user phone 12.7") << u"MasterUserData"_s << QByteArray(R"({"userPhoneNumber":12.7})")
            << u"userPhoneNumber=12"_s;
        QTest::newRow("staff {} fails") << u"StaffMaster"_s << QByteArray("{}") << u"fails: \"_id\" is missing"_s;
        QTest::newRow("student {} fails") << u"MasterStudent"_s << QByteArray("{}") << u"fails: \"_id\" is missing"_s;
        QTest::newRow("department {} fails") << u"MasterDepartment"_s << QByteArray("{}") << u"fails: \"_id\""_s;
        QTest::newRow("staff id a number fails") << u"StaffMaster"_s << QByteArray(R"({"_id":7})") << u"fails: \"_id\""_s;
        QTest::newRow("staff phone 42.9") << u"StaffMaster"_s << QByteArray(R"({"_id":"s","staffPhoneNumber":42.9})")
            << u"staffPhoneNumber=42; staffProfilePhoto=null"_s;
        QTest::newRow("staff phone missing is 0") << u"StaffMaster"_s << QByteArray(R"({"_id":"s"})")
            << u"staffPhoneNumber=0"_s;
        QTest::newRow("staff phone as text fails") << u"StaffMaster"_s
            << QByteArray(R"({"_id":"s","staffPhoneNumber":"98"})") << u"fails: staffPhoneNumber"_s;
        QTest::newRow("batch without activeBatch") << u"BatchMasterModel"_s << QByteArray(R"({"_id":"b"})")
            << u"activeBatch=\"Not Active\"; createdAt=null; u_batch=null"_s;
        QTest::newRow("batch nests batches") << u"BatchMasterModel"_s
            << QByteArray(R"({"_id":"b","u_batch":{"_id":"u","u_batch":{"_id":"uu","activeBatch":"Active"}}})")
            << u"u_batch/_id=\"u\"; u_batch/activeBatch=\"Not Active\"; u_batch/u_batch/activeBatch=\"Active\""_s;
        QTest::newRow("batch nested without id fails") << u"BatchMasterModel"_s
            << QByteArray(R"({"_id":"b","u_hostel_batch":{}})") << u"fails: u_hostel_batch"_s;
        QTest::newRow("class room without normal_settings") << u"MasterClassroom"_s << QByteArray(R"({"_id":"c"})")
            << uR"(normal_settings={"active":"","even_tab_name":"","odd_tab_name":""}; ApproveStudent=[]; batch=null)"_s;
        QTest::newRow("class room students need ids") << u"MasterClassroom"_s
            << QByteArray(R"({"_id":"c","ApproveStudent":[{"studentFirstName":"A"}]})") << u"fails: ApproveStudent"_s;
        QTest::newRow("subject dependent_subject null") << u"MasterSubject"_s
            << QByteArray(R"({"_id":"x","dependent_subject":null})")
            << u"dependent_subject=[]; merged_master=null; is_merged=false; max_seat=0"_s;
        QTest::newRow("subject merged_master carried") << u"MasterSubject"_s
            << QByteArray(R"({"_id":"x","merged_master":{"name":"M","n":[1,2]}})")
            << uR"(merged_master={"name":"M","n":[1,2]})"_s;
        QTest::newRow("standard divisions") << u"MasterStandard"_s
            << QByteArray(R"({"_id":"s","classDivision":[{"_id":"d","classTitle":"A"}]})")
            << uR"(classDivision=[{"_id":"d","classTitle":"A"}])"_s;
        QTest::newRow("moderator without created_at fails") << u"MasterModerator"_s
            << QByteArray(R"({"_id":"m","access_role":"R"})") << u"fails: created_at"_s;
        QTest::newRow("moderator created_at not a date fails") << u"MasterModerator"_s
            << QByteArray(R"({"_id":"m","access_role":"R","created_at":"yesterday"})") << u"fails: created_at"_s;
        QTest::newRow("moderator written with created_at") << u"MasterModerator"_s
            << QByteArray(R"({"_id":"m","access_role":"R","created_at":"2024-01-05T10:20:30.000Z"})")
            << u"created_at=\"2024-01-05T10:20:30.000Z\"; department=[]; access_staff=null"_s;

        // Staff designation.
        QTest::newRow("designation {}") << u"StaffDesination"_s << QByteArray("{}")
            << u"_id=\"\"; staffDesignationCount=0; institute=null; user=null; staffROLLNO=null; staffMotherName=null; "
               u"staffClass=[]; hostelDepartment=[]; event_dashboard_designation=[]; staffProfilePhoto=\"\""_s;
        QTest::newRow("designation count 3.9") << u"StaffDesination"_s << QByteArray(R"({"staffDesignationCount":3.9})")
            << u"staffDesignationCount=3"_s;
        QTest::newRow("designation count null") << u"StaffDesination"_s << QByteArray(R"({"staffDesignationCount":null})")
            << u"staffDesignationCount=0"_s;
        QTest::newRow("staffClass id text fails") << u"StaffDesination"_s << QByteArray(R"({"staffClass":["c1"]})")
            << u"fails: staffClass"_s;
        QTest::newRow("subject class id text reads") << u"StaffDesination"_s
            << QByteArray(R"({"staffSubject":[{"class":"c1"}]})")
            << uR"(staffSubject/0/class/_id="c1"; staffSubject/0/class/normal_settings={"active":"","even_tab_name":"","odd_tab_name":""}; staffSubject/0/class/ApproveStudent=[])"_s;
        QTest::newRow("subject class number fails") << u"StaffDesination"_s
            << QByteArray(R"({"staffSubject":[{"class":5}]})") << u"fails: Invalid type for class"_s;
        QTest::newRow("hostelDepartment null element fails") << u"StaffDesination"_s
            << QByteArray(R"({"hostelDepartment":[null]})") << u"fails: hostelDepartment"_s;
        QTest::newRow("hostelDepartment null") << u"StaffDesination"_s << QByteArray(R"({"hostelDepartment":null})")
            << u"hostelDepartment=[]"_s;
        QTest::newRow("subject moderator without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"subject_moderator":[{}]})") << u"fails: subject_moderator"_s;
        QTest::newRow("grievance moderator without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"grievance_moderator":[{}]})") << u"fails: grievance_moderator"_s;
        QTest::newRow("tpo moderator without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"tpo_moderator":[{}]})") << u"fails: tpo_moderator"_s;
        QTest::newRow("event moderator without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"eventManagerModerator":[{}]})") << u"fails: eventManagerModerator"_s;
        QTest::newRow("guide manager without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"guide_manager":[{"department_guide_manager":{}}]})") << u"fails: guide_manager"_s;
        QTest::newRow("guide manager without department fails") << u"StaffDesination"_s
            << QByteArray(R"({"guide_manager":[{"_id":"g"}]})") << u"fails: department_guide_manager"_s;
        QTest::newRow("society mod without manage_admin fails") << u"StaffDesination"_s
            << QByteArray(R"({"society_mods":[{"_id":"s"}]})") << u"fails: manage_admin"_s;
        QTest::newRow("society mod trust without id fails") << u"StaffDesination"_s
            << QByteArray(R"({"society_mods":[{"_id":"s","manage_admin":{}}]})") << u"fails: manage_admin"_s;
        QTest::newRow("society mod reads its trust") << u"StaffDesination"_s
            << QByteArray(R"({"society_mods":[{"_id":"s","manage_admin":{"_id":"t"}}]})")
            << uR"(society_mods/0/manage_admin={"_id":"t","affiliation_name":"","affiliation_username":"","photo":""})"_s;
        QTest::newRow("unit references without id") << u"StaffDesination"_s
            << QByteArray(R"({"admissionDepartment":[{}],"library":[{}],"libraryModeratorDepartment":[{}]})")
            << uR"(admissionDepartment=[{"_id":""}]; library=[{"_id":""}]; libraryModeratorDepartment/0/_id="")"_s;
        QTest::newRow("institute moderator without institute fails") << u"StaffDesination"_s
            << QByteArray(R"({"instituteModeratorDepartment":[{"_id":"i"}]})") << u"fails: institute"_s;
        QTest::newRow("institute moderator academic department absent") << u"StaffDesination"_s
            << QByteArray(R"({"certificate_moderator":[{"institute":{}}]})")
            << u"certificate_moderator/0/academic_department=null; certificate_moderator/0/institute/student_message_approval=\"Off\""_s;
        QTest::newRow("mentor without department fails") << u"StaffDesination"_s
            << QByteArray(R"({"mentorDepartment":[{"_id":"m"}]})") << u"fails: mentorDepartment"_s;
        QTest::newRow("institute settings defaults") << u"StaffDesination"_s << QByteArray(R"({"institute":{}})")
            << u"institute/student_message_approval=\"Off\"; institute/student_section_form_show_query=false; institute/insProfilePhoto=null"_s;
        QTest::newRow("active tab carried") << u"StaffDesination"_s
            << QByteArray(R"({"admissionModeratorDepartment":[{"active_tab":{"role":"X","k":1}}]})")
            << uR"(admissionModeratorDepartment/0/active_tab={"role":"X","k":1})"_s;

        // Student designation.
        QTest::newRow("student designation defaults") << u"StudentMasterDesignation"_s << QByteArray(R"({"student":{}})")
            << u"student/online_amount_edit_access=\"Not Granted\"; student/id_card_edit_access=\"Yes\"; "
               u"student/profile_percentage=0; student/studentPhoneNumber=0; student/studentParentsPhoneNumber=0; "
               u"average_points=0; student/payment_flow_disable=false; student/studentClass=null; "
               u"student/studentGRNO=null; re_admission_tab=null; student/department=null"_s;
        QTest::newRow("student designation without student fails") << u"StudentMasterDesignation"_s
            << QByteArray("{}") << u"fails: student"_s;
        QTest::newRow("student phone real") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"studentPhoneNumber":9876543210.7}})")
            << u"student/studentPhoneNumber=9876543210"_s;
        QTest::newRow("student phone text fails") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"studentPhoneNumber":"98"}})") << u"fails: studentPhoneNumber"_s;
        QTest::newRow("class without batch fails") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"studentClass":{"_id":"c"}}})") << u"fails: batch"_s;
        QTest::newRow("class null absent") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"studentClass":null}})") << u"student/studentClass=null"_s;
        QTest::newRow("bed without number fails") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"student_bed_number":{"hostelRoom":{}}}})") << u"fails: bed_number"_s;
        QTest::newRow("bed without room fails") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"student_bed_number":{"bed_number":3}}})") << u"fails: hostelRoom"_s;
        QTest::newRow("bed room strength missing") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"student_bed_number":{"bed_number":3.5,"hostelRoom":{}}}})")
            << u"student/student_bed_number/bed_number=3; student/student_bed_number/hostelRoom/room_strength=0"_s;
        QTest::newRow("unit without hostel") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"student_unit":{"_id":"u"}}})") << u"student/student_unit/hostel=null"_s;
        QTest::newRow("institute finance units carried") << u"StudentMasterDesignation"_s
            << QByteArray(R"({"student":{"institute":{"financeDepart":[{"allow_government_fees_payable":true}]}}})")
            << uR"(student/institute/financeDepart=[{"allow_government_fees_payable":true}])"_s;

        // Fee card.
        QTest::newRow("card without created_at fails") << u"StudentAdmissionFee"_s << QByteArray("{}")
            << u"fails: created_at"_s;
        QTest::newRow("card created_at not a date fails") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"soon"})") << u"fails: created_at"_s;
        QTest::newRow("card defaults") << u"StudentAdmissionFee"_s << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z"})")
            << u"fee_structure=null; already_made=false; appId=null; remark=null; paid_fee=0"_s;
        QTest::newRow("card paid_fee 499.99") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","paid_fee":499.99})") << u"paid_fee=499"_s;
        QTest::newRow("structure without one_installments fails") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","fee_structure":{}})") << u"fails: one_installments"_s;
        QTest::newRow("structure defaults and converters") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","fee_structure":{"one_installments":{},"department":"d1","batch_master":"b1"}})")
            << u"fee_structure/total_installments=\"1\"; fee_structure/department/_id=\"d1\"; "
               u"fee_structure/department/dHead=null; fee_structure/batch_master/activeBatch=\"Not Active\"; "
               u"fee_structure/one_installments/fees=0"_s;
        QTest::newRow("structure department a number fails") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","fee_structure":{"one_installments":{},"department":3}})")
            << u"fails: Invalid type for department"_s;
        QTest::newRow("government installment without remainAmount fails") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","government_card":{"remaining_array":[{}]}})")
            << u"fails: remainAmount"_s;
        QTest::newRow("installment rules") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","applicable_card":{"remaining_array":[{"set_off":12}]},)"
                          R"("government_card":{"remaining_array":[{"remainAmount":70.5}]}})")
            << u"applicable_card/remaining_array/0/remainAmount=0; applicable_card/remaining_array/0/appId=null; "
               u"applicable_card/remaining_array/0/set_off=12.0; applicable_card/remaining_array/0/isEnable=false; "
               u"government_card/remaining_array/0/appId=\"\"; government_card/remaining_array/0/remainAmount=70; "
               u"government_card/remaining_array/0/revert_status=\"\""_s;
        QTest::newRow("component needs both shares") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","applicable_card":{"remaining_array":[{"component":{"app":1}}]}})")
            << u"fails: gov"_s;
        QTest::newRow("admission admin without institute fails") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","appId":{"admissionAdmin":{"_id":"a"}}})")
            << u"fails: institute"_s;
        QTest::newRow("admin institute finance ids default") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","appId":{"hostelAdmin":{"institute":{}}}})")
            << u"appId/hostelAdmin/institute/financeDepart=[]; appId/admissionAdmin=null"_s;
        QTest::newRow("receipt inside an installment") << u"StudentAdmissionFee"_s
            << QByteArray(R"({"created_at":"2024-03-01T00:00:00Z","applicable_card":{"remaining_array":[{"fee_receipt":)"
                          R"({"_id":"r","created_at":"2024-03-02T00:00:00Z","fee_payment_amount":250,"fee_transaction_date":"  "}}]}})")
            << u"applicable_card/remaining_array/0/fee_receipt/fee_transaction_date=null; "
               u"applicable_card/remaining_array/0/fee_receipt/fee_payment_amount=250.0"_s;
        QTest::newRow("receipt without id fails") << u"OneReceipt"_s << QByteArray(R"({"created_at":"2024-03-02T00:00:00Z"})")
            << u"fails: _id"_s;
        QTest::newRow("receipt transaction date to UTC") << u"OneReceipt"_s
            << QByteArray(R"({"_id":"r","created_at":"2024-03-02T00:00:00Z","fee_transaction_date":"2024-03-02T10:00:00.000+05:30"})")
            << u"fee_transaction_date=\"2024-03-02T04:30:00.000Z\""_s;

        // Fee statistics and fee students.
        QTest::newRow("stats without totals fails") << u"StudentStats"_s << QByteArray("{}")
            << u"fails: admission_amount_stats"_s;
        QTest::newRow("stats with empty totals") << u"StudentStats"_s << QByteArray(R"({"admission_amount_stats":{}})")
            << u"admission_amount_stats/total_fees=0; admission_amount_stats/total_gov_os_fees=0; _id=\"\""_s;
        QTest::newRow("fee student without user") << u"StudentIn"_s << QByteArray(R"({"_id":"s"})")
            << uR"(user={"_id":"","username":"","userLegalName":"","profilePhoto":null,"vantel_id":"","userEmail":"","userPhoneNumber":0}; studentClass=null)"_s;
        QTest::newRow("fee student card without id fails") << u"StudentIn"_s
            << QByteArray(R"({"_id":"s","remainingFeeList":[{"paid_fee":10}]})") << u"fails: remainingFeeList"_s;
        QTest::newRow("fee student class needs id") << u"StudentIn"_s
            << QByteArray(R"({"_id":"s","studentClass":{"classTitle":"A"}})") << u"fails: studentClass"_s;
        QTest::newRow("fee head {} keeps twelve keys") << u"RemainingFeeHead"_s << QByteArray("{}")
            << uR"(={"appId":"","head_name":"","applicable_fee":0,"remain_fee":0,"paid_fee":0,"fee_structure":"","master":"","original_paid":0,"is_society":false,"is_miscellenous":false,"is_discounted":false,"maxFee":0})"_s;
        QTest::newRow("application needs its name") << u"Application"_s << QByteArray(R"({"_id":"a"})")
            << u"fails: applicationName"_s;

        // Neighbours.
        QTest::newRow("charges need both charge objects") << u"NewCharges"_s
            << QByteArray(R"({"platform_charges":{"maximum":9.9}})") << u"fails: transaction_charges"_s;
        QTest::newRow("charges defaults") << u"NewCharges"_s
            << QByteArray(R"({"platform_charges":{"maximum":9.9},"transaction_charges":{}})")
            << uR"(platform_charges={"maximum":9,"percentage":0}; application_charges=0; created_at=null)"_s;
        QTest::newRow("institute settings need moderator_role") << u"InstituteDeatilAll"_s << QByteArray("{}")
            << u"fails: moderator_role"_s;
        QTest::newRow("institute settings defaults") << u"InstituteDeatilAll"_s << QByteArray(R"({"moderator_role":[]})")
            << u"_id=\"\"; factual_attendance/factual_attendance_toggle=\"No\"; factual_attendance/student_count=null; "
               u"certificate_tab_toggle/bonafide=false; control_tabs={}; attendance_overlap=\"No\"; "
               u"attendance_previous_date=\"Yes\"; attendance_next_date=\"Yes\"; block_condition=\"All_optional\"; "
               u"face_detection=\"No\"; latitude=0.0; certificate_original_leaving_count=null; staff_leave_config=null"_s;
        QTest::newRow("institute settings numbers") << u"InstituteDeatilAll"_s
            << QByteArray(R"({"moderator_role":[],"certificate_original_leaving_count":3.7,"factual_attendance":{"student_count":4}})")
            << u"certificate_original_leaving_count=3; factual_attendance/factual_attendance_toggle=\"No\""_s;
        QTest::newRow("institute settings text list with number fails") << u"InstituteDeatilAll"_s
            << QByteArray(R"({"moderator_role":[],"exam_module":[1]})") << u"fails: exam_module"_s;
        QTest::newRow("institute trusts read whole") << u"InstituteDeatilAll"_s
            << QByteArray(R"({"moderator_role":[],"affiliation_by":[{"_id":"t","affiliation_admin":{"_id":"u"}}]})")
            << u"affiliation_by/0/affiliation_admin/userPhoneNumber=0; affiliation_by/0/selected_financial_year=null; "
               u"affiliation_by/0/student_form_setting={}"_s;
    }

    void readAndWrite()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, expect);
        const Rewrite rewrite = readers().value(record);
        QVERIFY2(rewrite, qPrintable(record));
        const bj::value in = json::parse(input);

        if (expect.startsWith(u"fails: ")) {
            try {
                const bj::value out = rewrite(in);
                QFAIL(qPrintable(u"read without failing: "_s + QString::fromUtf8(text(out))));
            } catch (const RecordError& e) {
                const QString message = QString::fromUtf8(e.what());
                QVERIFY2(message.contains(expect.mid(7)), qPrintable(message));
            }
            return;
        }
        const bj::value out = rewrite(in);
        for (const QString& check : expect.split(u"; "_s)) {
            const qsizetype eq = check.indexOf(u'=');
            const QString path = check.left(eq);
            const QString want = check.mid(eq + 1);
            const bj::value* got = path == u"" ? &out : at(out, path);
            QVERIFY2(got, qPrintable(u"no "_s + path + u" in "_s + QString::fromUtf8(text(out))));
            const bj::value expected = json::parse(want.toStdString());
            QVERIFY2(*got == expected && got->kind() == expected.kind(),
                     qPrintable(path + u": "_s + QString::fromUtf8(text(*got)) + u" != "_s + want));
        }
        // Whatever was read reads back from what was written into the same record.
        QCOMPARE(text(rewrite(out)), text(out));
    }

    // Read from an empty object, the designation records write every key (52
    // and 39 of them, nulls included) and read back equal.
    void designationsWriteEveryKey()
    {
        const QStringList staffKeys = keysOfEmpty<StaffDesination>();
        QCOMPARE(staffKeys.size(), 52);
        QCOMPARE(staffKeys.first(), u"_id"_s);
        QCOMPARE(staffKeys.last(), u"lms_moderator"_s);
        const StaffDesination staff = fromJson<StaffDesination>(parseText("{}"));
        QCOMPARE(fromJson<StaffDesination>(toJson(staff)), staff);

        const QStringList studentKeys = keysOfEmpty<StudentMasterDesignation>(R"({"student":{}})");
        QCOMPARE(studentKeys.size(), 39);
        QCOMPARE(studentKeys.last(), u"department"_s);
        const auto student = fromJson<StudentMasterDesignation>(parseText(R"({"student":{}})"));
        const bj::value written = toJson(student);
        QCOMPARE(written.as_object().size(), size_t(3));
        QCOMPARE(fromJson<StudentMasterDesignation>(written), student);
    }

    // An id text gives a record with that id and the reader's defaults,
    // written back whole; null gives none; other kinds fail with the
    // converter's message.
    void converters()
    {
        const auto institute = MasterInstituteConverter::fromJson(bj::value("i1"));
        QVERIFY(institute);
        QCOMPARE(institute->id, u"i1"_s);
        QCOMPARE(text(MasterInstituteConverter::toJson(institute)),
                 QByteArray(R"({"_id":"i1","insName":"","name":"","insProfilePhoto":null,"one_line_about":"","insProfileCoverPhoto":null})"));
        QVERIFY(!MasterInstituteConverter::fromJson(nullptr));
        QCOMPARE(text(MasterInstituteConverter::toJson(std::nullopt)), QByteArray("null"));
        QCOMPARE(MasterInstituteConverter::fromJson(parseText(R"({"_id":"i2","insName":"Ins"})"))->insName, u"Ins"_s);

        const auto staff = StaffMasterConverter::fromJson(bj::value("s1"));
        QCOMPARE(staff->id, u"s1"_s);
        QCOMPARE(staff->staffPhoneNumber, 0);
        QVERIFY(!staff->staffProfilePhoto);
        QCOMPARE(BatchMasterModelConverter::fromJson(bj::value("b1"))->activeBatch, u"Not Active"_s);
        QCOMPARE(MasterClassConverter::fromJson(bj::value("c1"))->normalSettings, OddEvenSettings());
        QCOMPARE(MasterDepartmentConverter::fromJson(bj::value("d1"))->id, u"d1"_s);

        const struct {
            std::function<void()> read;
            const char* message;
        } failures[] = {
            {[] { MasterInstituteConverter::fromJson(bj::value(3)); }, "Invalid type for institute"},
            {[] { MasterInstituteConverter::fromJson(parseText("[]")); }, "Invalid type for institute"},
            {[] { StaffMasterConverter::fromJson(bj::value(true)); }, "Invalid type for institute"},
            {[] { MasterClassConverter::fromJson(parseText("[\"c\"]")); }, "Invalid type for class"},
            {[] { MasterDepartmentConverter::fromJson(bj::value(1.5)); }, "Invalid type for department"},
            {[] { BatchMasterModelConverter::fromJson(bj::value(false)); }, "Invalid type for batch"},
            {[] { StaffMasterConverter::fromJson(parseText("{}")); }, "\"_id\" is missing"},
        };
        for (const auto& f : failures) {
            try {
                f.read();
                QFAIL(f.message);
            } catch (const RecordError& e) {
                QVERIFY2(QString::fromUtf8(e.what()).contains(QString::fromUtf8(f.message)), e.what());
            }
        }
    }

    // None differs from the empty text; lists compare in order.
    void keys()
    {
        const MasterRequired a{u"ins"_s, std::nullopt, std::nullopt, std::nullopt};
        QCOMPARE((MasterRequired{u"ins"_s, {}, {}, {}}), a);
        QCOMPARE(state::keyText(MasterRequired{u"ins"_s, {}, {}, {}}), state::keyText(a));
        const MasterRequired emptySearch{u"ins"_s, u""_s, {}, {}};
        QVERIFY(!(emptySearch == a));
        QVERIFY(state::keyText(emptySearch) != state::keyText(a));
        QVERIFY(!(MasterRequired{u"ins"_s, {}, u""_s, {}} == MasterRequired{u"ins"_s, {}, {}, u""_s}));
        QVERIFY(state::keyText(MasterRequired{u"ins"_s, {}, u""_s, {}})
                != state::keyText(MasterRequired{u"ins"_s, {}, {}, u""_s}));
        QVERIFY(a.toString().startsWith(u"MasterRequired(id: ins, search: null"_s));

        const RequiredList ab{u"u"_s, {u"a"_s, u"b"_s}, u"Department"_s};
        const RequiredList ba{u"u"_s, {u"b"_s, u"a"_s}, u"Department"_s};
        QVERIFY(!(ab == ba));
        QVERIFY(state::keyText(ab) != state::keyText(ba));
        QCOMPARE((ReqTimeTable{u"s"_s, u"Monday"_s, u"01/02/2024"_s}), (ReqTimeTable{u"s"_s, u"Monday"_s, u"01/02/2024"_s}));
    }

    // Records that are only sent: their writers, and no reader.
    void writeOnlyRecords()
    {
        static_assert(!ReadableRecord<CollectInstallment>);
        static_assert(!ReadableRecord<TempAddNewFeesCardModel>);
        static_assert(!ReadableRecord<SendStudentMessage>);
        static_assert(ReadableRecord<StudentIn>);

        CollectInstallment cash;
        cash.mode = u"Offline"_s;
        cash.feePaymentMode = u"By Cash"_s;
        cash.amount = 500;
        cash.feeArr = {RemainingFeeHead{.appId = u"a"_s, .headName = u"Tuition"_s, .paidFee = 500}};
        const bj::object written = toJson(cash).as_object();
        QStringList keys;
        for (const auto& kv : written)
            keys << QString::fromStdString(std::string(kv.key()));
        QCOMPARE(keys, (QStringList{u"card_id"_s, u"rid"_s, u"type"_s, u"raid"_s, u"amount"_s, u"mode"_s,
                                    u"fee_payment_mode"_s, u"fee_payment_amount"_s, u"transaction_date"_s,
                                    u"fee_bank_name"_s, u"fee_bank_holder"_s, u"fee_utr_reference"_s, u"pay_remain"_s,
                                    u"fee_arr"_s, u"exempt_arr"_s, u"exe_reason"_s, u"narration"_s, u"staffId"_s,
                                    u"fee_payment_mode_type"_s}));
        QCOMPARE(written.at("mode"), bj::value("Offline"));
        QCOMPARE(written.at("fee_arr").as_array()[0].as_object().size(), size_t(12));

        const bj::value empty = toJson(TempAddNewFeesCardModel());
        QCOMPARE(text(empty), QByteArray(R"({"depart":null,"batchFilter":null,"masterStandard":null,"application":null,"allStructure":null})"));
        SendStudentMessage filter;
        filter.standard = {MasterClassMaster{.id = u"m1"_s}};
        QVERIFY(text(toJson(filter))
                    .startsWith(R"({"departmentType":null,"depart":null,"batchType":null,"batch":null,"standard":[{"_id":"m1")"));
        QVERIFY(text(toJson(filter)).endsWith(R"(}],"category":null})"));
    }

    // An upload made from a mapped workbook keeps the same rows under its own key.
    void uploadBodies()
    {
        UploadCommenExcel mapped;
        mapped.excelFile = {ExcelRow{{u"key0"_s, ExcelFileData{u""_s, u"Name"_s, u"Student Name"_s, u"studentFirstName"_s}}}};
        mapped.excelCount = 1;
        mapped.excelSheetName = u"students.xlsx"_s;
        const bj::object common = mapped.toJson().as_object();
        const bj::object mcq = UploadMCQExcel::from(mapped).toJson().as_object();
        QCOMPARE(mcq.size(), size_t(2));
        QCOMPARE(mcq.at("excel_arr"), common.at("excel_file"));
        QVERIFY(!mcq.contains("excel_sheet_name"));
        QCOMPARE(text(mcq.at("excel_arr")),
                 QByteArray(R"([{"key0":{"value":"","fomat_key":"Name","excel_key":"Student Name","db_key":"studentFirstName"}}])"));
        const bj::object scholarship = UploadShollershipExcel::from(mapped, u"ub1"_s).toJson().as_object();
        QVERIFY(text(scholarship).endsWith(R"("excel_count":1,"excel_sheet_name":"students.xlsx","scholar_batch":"ub1"})"));
        QCOMPARE(UploadMCQExcel::from(mapped), UploadMCQExcel::from(mapped));
    }
};

QTEST_GUILESS_MAIN(TestMemberRecords)
#include "tst_member_records.moc"
