// An application's detail read from the stand-in: the demo application's
// answer through the service and its provider, the defaults of absent
// members, the answers that must fail the read (never a half-read detail),
// and a writer that gives the keys back in order.

#include "support/net/net_fixture.h"

#include "core/json/json.h"
#include "forms/form_test_support.h"
#include "institute/admission/service_admission.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value js(const char* text) { return json::parse(std::string_view(text)); }

bj::object demoDetail() { return formFixture(u"demo/application_detail.json"_s).as_object().at("oneApply").as_object(); }

}  // namespace

class TstApplicationDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheDemoDetailThroughTheProvider();
    void absentMembersTakeTheirDefaults();
    void badMembersFailTheRead_data();
    void badMembersFailTheRead();
    void aFailedReadIsTheProvidersError();
    void writesEveryKeyInOrderAndReadsItBack();
};

void TstApplicationDetail::readsTheDemoDetailThroughTheProvider()
{
    NetFixture net;
    QString error;
    QVERIFY2(net.service.loadFixtures(QStringLiteral(VANTEL_SOURCE_DIR "/tests/support/fixtures"), &error), qPrintable(error));

    QObject page;  // the provider lives while something watches it
    auto holder = net.scope->watch(getApplicationDetailProvider(u"demo-application"_s), &page);
    QVERIFY(waitForValue(holder));
    QVERIFY2(holder->state().hasValue() && !holder->state().hasError(), qPrintable(holder->state().error));
    const OneApplyDetail d = *holder->state().data;

    QCOMPARE(net.service.requests().size(), 1);
    QCOMPARE(net.service.requests().first().method, QByteArray("GET"));
    QCOMPARE(net.service.requests().first().path, u"api/v3/admission/demo-application/application/query"_s);

    QCOMPARE(d.id, u"demo-application"_s);
    QCOMPARE(d.applicationDepartment.dName, u"Computer Science"_s);
    QCOMPARE(d.applicationBatch.activeBatch, u"Active"_s);
    QCOMPARE(d.applicationMaster->id, u"demo-class-master"_s);
    QCOMPARE(d.rejectCount, 1);
    QVERIFY(!d.applicationPhoto.has_value());
    QVERIFY(!d.hostelAdmin.has_value());
    QCOMPARE(d.admissionIntake->capIntake, 40);
    QCOMPARE(d.subjectSelectedGroup.first().groupName, u"Physics and Mathematics"_s);
    QCOMPARE(json::toQString(d.mappedFieldContent->at("label").as_string()), u"Admission via"_s);
    QCOMPARE(d.sectionSelectedKeys.size(), 1);
    QCOMPARE(d.formInstituteId(), u"demo-institute"_s);
    QCOMPARE(d.formAdmissionId(), u"demo-admission"_s);
}

void TstApplicationDetail::absentMembersTakeTheirDefaults()
{
    const OneApplyDetail d = fromJson<OneApplyDetail>(js(R"({"review_count": 3.9, "reject_count": -2.5,
        "institute": {"_id": "ins", "admissionDepart": ["adm-1", "adm-2"]}})"));
    QCOMPARE(d.applicationDepartment, ApplicationDetailDepartment{});
    QCOMPARE(d.applicationBatch.batchName, QString());
    QCOMPARE(d.applicationBatch.activeBatch, u"Not Active"_s);
    QCOMPARE(d.siteApplyLink, u"Open"_s);
    QCOMPARE(d.location, u"No"_s);
    QCOMPARE(d.latitude, u"0"_s);
    QCOMPARE(d.longitude, u"0"_s);
    QCOMPARE(d.radiusCircle, u"0"_s);
    QCOMPARE(d.reviewCount, 3);
    QCOMPARE(d.rejectCount, -2);
    QVERIFY(d.subjectSelectWise->empty());
    QVERIFY(!d.admissionAdmin && !d.applicationUnit && !d.studentMessage && !d.directLinkedStructure);
    // Without an admission department the ids come from the institute.
    QCOMPARE(d.formInstituteId(), u"ins"_s);
    QCOMPARE(d.formAdmissionId(), u"adm-1"_s);

    const OneApplyDetail hostel = fromJson<OneApplyDetail>(
        js(R"({"hostelAdmin": {"_id": "hostel", "institute": {"_id": "hostel-ins"}}, "institute": {"_id": "ins"}})"));
    QCOMPARE(hostel.formInstituteId(), u"hostel-ins"_s);
    QCOMPARE(hostel.formAdmissionId(), QString());
}

void TstApplicationDetail::badMembersFailTheRead_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("reads");
    QTest::newRow("department without id") << uR"("applicationDepartment": {"dName": "Science"})"_s << false;
    QTest::newRow("department null") << uR"("applicationDepartment": null)"_s << true;
    QTest::newRow("admission admin without institute") << uR"("admissionAdmin": {"_id": "a"})"_s << false;
    QTest::newRow("admission admin null") << uR"("admissionAdmin": null)"_s << true;
    QTest::newRow("hostel admin, institute null") << uR"("hostelAdmin": {"_id": "h", "institute": null})"_s << false;
    QTest::newRow("subject group without id") << uR"("subject_selected_group": [{"group_name": "G"}])"_s << false;
    QTest::newRow("key map holding a text") << uR"("excel_map_keys": [{"key": "a"}, "b"])"_s << false;
    QTest::newRow("count as text") << uR"("selectCount": "4")"_s << false;
    QTest::newRow("link switch as number") << uR"("site_apply_link": 1)"_s << false;
    QTest::newRow("map as list") << uR"("analysis_obj": [])"_s << false;
    QTest::newRow("hostel unit without id") << uR"("applicationUnit": {"hostel_unit_name": "A"})"_s << false;
    QTest::newRow("batch without id") << uR"("applicationBatch": {"batchName": "2026"})"_s << false;
    QTest::newRow("message without id") << uR"("student_fees_message": {"message": "Pay"})"_s << false;
    QTest::newRow("message institute as number") << uR"("student_message": {"_id": "m", "institute": 3})"_s << false;
    QTest::newRow("message institute as id") << uR"("student_message": {"_id": "m", "institute": "ins"})"_s << true;
    QTest::newRow("class without id") << uR"("direct_attach_class": {"className": "FY"})"_s << false;
    QTest::newRow("structure as text") << uR"("direct_linked_structure": "s")"_s << false;
}

void TstApplicationDetail::badMembersFailTheRead()
{
    QFETCH(QString, member);
    QFETCH(bool, reads);
    const QByteArray text = "{\"_id\": \"app\", " + member.toUtf8() + "}";
    bool read = true;
    try {
        (void)fromJson<OneApplyDetail>(json::parse(text));
    } catch (const RecordError&) {
        read = false;
    }
    QCOMPARE(read, reads);
}

void TstApplicationDetail::aFailedReadIsTheProvidersError()
{
    NetFixture net;
    // An answer without the detail, and one whose detail does not read.
    net.service.on("GET", u"api/v3/admission/missing/application/query"_s, Reply::json(200, js(R"({"message": "ok"})")));
    net.service.on("GET", u"api/v3/admission/broken/application/query"_s,
                   Reply::json(200, js(R"({"oneApply": {"_id": "broken", "applicationDepartment": {}}})")));
    QObject page;
    for (const QString& id : {u"missing"_s, u"broken"_s}) {
        auto holder = net.scope->watch(getApplicationDetailProvider(id), &page);
        QVERIFY(waitForValue(holder));
        QVERIFY2(holder->state().hasError() && !holder->state().hasValue(), qPrintable(id));
    }

    // The id is one segment of the path, whatever it holds.
    auto service = net.scope->read(serviceAdmissionProvider);
    net.service.clearRequests();
    const auto s = await(service->getApplicationDetail(u"a/b?c"_s));
    QVERIFY(!s.ok);
    QCOMPARE(net.service.requests().first().target, QByteArray("/api/v3/admission/a%2Fb%3Fc/application/query"));
}

void TstApplicationDetail::writesEveryKeyInOrderAndReadsItBack()
{
    const OneApplyDetail d = fromJson<OneApplyDetail>(demoDetail());
    const bj::value written = toJson(d);
    const bj::object& o = written.as_object();
    QCOMPARE(o.size(), std::size_t(54));
    QCOMPARE(json::toQString(o.begin()->key()), u"_id"_s);
    QCOMPARE(json::toQString((o.end() - 1)->key()), u"radius_circle"_s);
    QVERIFY(o.at("excel_map_keys").is_array());
    QVERIFY(o.at("hostelAdmin").is_null());
    QVERIFY(o.at("applicationDepartment").is_object());
    QCOMPARE(fromJson<OneApplyDetail>(written), d);

    // The three nested records that are never absent are written as objects.
    const bj::value empty = toJson(fromJson<OneApplyDetail>(js("{}")));
    for (const char* key : {"applicationDepartment", "applicationBatch", "institute"})
        QVERIFY2(empty.as_object().at(key).is_object(), key);
}

QTEST_GUILESS_MAIN(TstApplicationDetail)
#include "tst_application_detail.moc"
