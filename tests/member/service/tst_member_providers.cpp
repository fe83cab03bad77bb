// The member providers as pages use them: the current institute's id by its
// three roads, the institute record held for a while, the fee counts made of
// two calls, and the in-memory searches of the lookup lists.

#include "support/net/net_fixture.h"

#include "member/service/member_providers.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value answer(std::string_view text) { return json::parse(text); }

// Waits until a holder of an asynchronous state has settled.
template <class Holder>
bool settled(const std::shared_ptr<Holder>& holder, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return !holder->state().isLoading(); }, timeoutMs);
}

template <class Rows>
QStringList idsOf(const Rows& rows)
{
    QStringList ids;
    for (const auto& row : rows)
        ids << json::stringOf(toJson(row), "_id");
    return ids;
}

// A list that arrives when `arrive` completes.
template <class T>
typename SearchableList<T>::Fetch fetchWhen(SharedResult<std::vector<T>> arrive)
{
    return [arrive]() -> QCoro::Task<std::vector<T>> { co_return co_await arrive.wait(); };
}

template <class Holder, class T>
QStringList searched(const QByteArray& rows, const QString& search, bool searchFirst, bool* stayedLoading)
{
    SharedResult<std::vector<T>> arrive;
    auto holder = std::make_shared<Holder>(fetchWhen(arrive));
    if (searchFirst) {
        holder->search(search);
        *stayedLoading = holder->state().isLoading();
    }
    arrive.complete(fromJsonList<T>(json::parse(rows.toStdString())));
    if (!settled(holder))
        return {u"never arrived"_s};
    if (!searchFirst)
        holder->search(search);
    if (holder->fullList().size() != fromJsonList<T>(json::parse(rows.toStdString())).size())
        return {u"full list changed"_s};
    return idsOf(*holder->state().data);
}

const QByteArray departments = R"([
    {"_id":"d1","dName":"Arts","dTitle":"Science Dept"},
    {"_id":"d2","dName":"  Maths ","dTitle":""},
    {"_id":"d3","dName":"Physics","dTitle":"Lab"}])";
const QByteArray classMasters = R"([
    {"_id":"m1","className":"FY BSc"},
    {"_id":"m2","className":"SY BSc"},
    {"_id":"m3","className":"FY BCom"}])";
const QByteArray students = R"([
    {"_id":"s1","studentFirstName":"Asha","studentMiddleName":"","studentLastName":"Patil","studentGRNO":"GR-1023"},
    {"_id":"s2","studentFirstName":"Asha","studentLastName":"Kale","studentGRNO":"GR-2000"},
    {"_id":"s3","studentFirstName":"Ravi","studentMiddleName":"K","studentLastName":"Patil"}])";

void serveInstitute(StandInService& service, const QString& id)
{
    service.on("GET", u"api/v1/ins/"_s + id + u"/dash"_s,
               Reply::json(200, json::parse(("{\"institute\":{\"_id\":\"" + id + "\",\"moderator_role\":[]}}").toStdString())));
}

}  // namespace

class TestMemberProviders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored institute id, else the stored event id, without a request;
    // else the active role's institute; else a failure.
    void insIdByItsRoads()
    {
        NetFixture f;
        f.service.on("GET", u"api/v2/extra/u1/active/member/role"_s,
                     Reply::json(200, answer(R"({"active":true,"role":{"institute":{"_id":"i9"},"activeRole":"st"}})")));

        const auto valueOf = [&] {
            f.newContainer();
            QObject page;
            const auto holder = f.scope->watch(insIdProvider, &page);
            waitForValue(holder);
            return holder->state();
        };

        LocalStorageService::insIdSet(u"i1"_s);
        QCOMPARE(*valueOf().data, u"i1"_s);
        LocalStorageService::eventIdSet(u"e1"_s);  // clears the institute id
        QCOMPARE(*valueOf().data, u"e1"_s);
        QCOMPARE(f.service.requests().size(), 0);

        LocalStorageService::userIdSet(u"u1"_s);  // clears both
        QCOMPARE(*valueOf().data, u"i9"_s);
        QCOMPARE(f.service.count("GET", u"api/v2/extra/u1/active/member/role"_s), 1);
        // A role whose institute arrives as a bare id still gives it.
        f.service.on("GET", u"api/v2/extra/u1/active/member/role"_s,
                     Reply::json(200, answer(R"({"active":true,"role":{"institute":"i5"}})")));
        QCOMPARE(*valueOf().data, u"i5"_s);

        f.service.on("GET", u"api/v2/extra/u1/active/member/role"_s,
                     Reply::json(200, answer(R"({"active":true,"role":{"activeRole":"st"}})")));
        const auto noInstitute = valueOf();
        QVERIFY(noInstitute.hasError());
        QVERIFY(!noInstitute.error.isEmpty());

        LocalStorageService::userIdSet(QString());  // signed out: no role at all, no request
        f.service.clearRequests();
        QVERIFY(valueOf().hasError());
        QCOMPARE(f.service.requests().size(), 0);
    }

    // Held for its hold time after it is built: watched again within it, the
    // same value without a request; after it, a new request.
    void insTopDataHeldForAWhile()
    {
        NetFixture f;
        LocalStorageService::insIdSet(u"i1"_s);
        serveInstitute(f.service, u"i1"_s);
        f.scope = std::make_unique<state::Scope>(std::vector<state::Override>{
            state::Override::value(insTopDataHoldProvider.handle(), std::chrono::milliseconds(400))});

        auto first = std::make_unique<QObject>();
        const auto holder = f.scope->watch(getInsTopDataProvider, first.get());
        QVERIFY(waitForValue(holder));
        QCOMPARE(holder->state().data->id, u"i1"_s);
        first.reset();
        QTest::qWait(50);
        QVERIFY(f.scope->exists(getInsTopDataProvider.id()));

        auto again = std::make_unique<QObject>();
        QCOMPARE(f.scope->watch(getInsTopDataProvider, again.get()), holder);
        QCOMPARE(f.service.count("GET", u"api/v1/ins/i1/dash"_s), 1);
        again.reset();

        QTRY_VERIFY_WITH_TIMEOUT(!f.scope->exists(getInsTopDataProvider.id()), 3000);
        QObject later;
        const auto refetched = f.scope->watch(getInsTopDataProvider, &later);
        QVERIFY(refetched != holder);
        QVERIFY(waitForValue(refetched));
        QCOMPARE(f.service.count("GET", u"api/v1/ins/i1/dash"_s), 2);
    }

    // The institute id may come late (the role's road) or not at all.
    void insTopDataWaitsForTheId()
    {
        NetFixture f;
        LocalStorageService::userIdSet(u"u1"_s);
        Reply role = Reply::json(200, answer(R"({"active":true,"role":{"institute":{"_id":"i7"}}})"));
        role.delayMs = 100;
        f.service.on("GET", u"api/v2/extra/u1/active/member/role"_s, role);
        serveInstitute(f.service, u"i7"_s);
        {
            QObject page;
            f.scope->watch(getInsTopDataProvider, &page);
            QTRY_VERIFY(!f.scope->read(getInsTopDataProvider)->state().isLoading());
            QCOMPARE(f.scope->read(getInsTopDataProvider)->state().data->id, u"i7"_s);
            QCOMPARE(f.service.count("GET", u"api/v1/ins/i7/dash"_s), 1);
        }

        f.newContainer();
        f.service.on("GET", u"api/v2/extra/u1/active/member/role"_s, Reply::json(200, answer(R"({"active":false})")));
        QObject page;
        f.scope->watch(getInsTopDataProvider, &page);
        QTRY_VERIFY(f.scope->read(getInsTopDataProvider)->state().hasError());

        const auto one = f.scope->watch(getOneInsDataProvider(u"i7"_s), &page);
        QVERIFY(waitForValue(one));
        QCOMPARE(one->state().data->id, u"i7"_s);
    }

    // Other fees first, then admission fees, for every view.
    void feeCountsOfTwoCalls()
    {
        NetFixture f;
        f.service.on("GET", u"api/v2/fees/student/st1/miscellenous/queue"_s,
                     Reply::json(200, answer(R"({"student":{"total_fees":500,"total_paid_fees":100}})")));
        f.service.on("GET", u"api/v2/fees/student/st1"_s,
                     Reply::json(200, answer(R"({"student":{"_id":"st1","admissionRemainFeeCount":2,)"
                                                  R"("admission_amount_stats":{"total_fees":1000,"total_gov_fees":40}}})")));
        QObject page;
        const auto view = [&](const QString& name) {
            const auto holder = f.scope->watch(getStudentFeesCardCountProvider({u"st1"_s, u"i1"_s, name}), &page);
            waitForValue(holder);
            return *holder->state().data;
        };
        const StudentStats total = view(u"total_fees"_s);
        QCOMPARE(total.admissionRemainFeeCount, 0);
        QCOMPARE(total.id, QString());
        QCOMPARE(total.admissionAmountStats.totalFees, 1500);
        QCOMPARE(total.admissionAmountStats.totalPaidFees, 100);
        QCOMPARE(total.admissionAmountStats.totalGovFees, 40);
        const QList<RecordedRequest> sent = f.service.requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].path, u"api/v2/fees/student/st1/miscellenous/queue"_s);
        QCOMPARE(sent[1].path, u"api/v2/fees/student/st1"_s);
        QCOMPARE(sent[1].queryValue(u"insId"_s), u"i1"_s);

        const StudentStats admission = view(u"admission_fees"_s);
        QCOMPARE(admission.admissionRemainFeeCount, 2);
        QCOMPARE(admission.id, u"st1"_s);
        QCOMPARE(view(u"other_fees"_s).admissionAmountStats.totalFees, 500);
        QCOMPARE(f.service.requests().size(), 6);

        f.service.on("GET", u"api/v2/fees/student/st1"_s, Reply::json(200, answer(R"({})")));
        const auto failed = f.scope->watch(getStudentFeesCardCountProvider({u"st1"_s, u"i2"_s, u"other_fees"_s}), &page);
        QVERIFY(waitForValue(failed));
        QVERIFY(failed->state().hasError());
    }

    // The three search rules, and a search typed before the list arrives.
    void search_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("searchFirst");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("departments: empty keeps all") << u"department"_s << u""_s << false
                                                      << QStringList{u"d1"_s, u"d2"_s, u"d3"_s};
        QTest::newRow("departments: blanks and case") << u"department"_s << u"  sC "_s << false << QStringList{u"d1"_s};
        QTest::newRow("departments: name and title joined") << u"department"_s << u"tssc"_s << false << QStringList{u"d1"_s};
        QTest::newRow("departments: no separator") << u"department"_s << u"arts sc"_s << false << QStringList{};
        QTest::newRow("departments: name trimmed") << u"department"_s << u"maths"_s << false << QStringList{u"d2"_s};
        QTest::newRow("class masters: lower case") << u"classMaster"_s << u"Fy"_s << false << QStringList{u"m1"_s, u"m3"_s};
        QTest::newRow("class masters: not trimmed") << u"classMaster"_s << u" fy"_s << false << QStringList{};
        QTest::newRow("class masters: inner blank") << u"classMaster"_s << u"y b"_s << false
                                                    << QStringList{u"m1"_s, u"m2"_s, u"m3"_s};
        QTest::newRow("students: name and GR pieces") << u"student"_s << u"ash gr-10"_s << false << QStringList{u"s1"_s};
        QTest::newRow("students: pieces in any order") << u"student"_s << u" PATIL   asha "_s << false
                                                       << QStringList{u"s1"_s};
        QTest::newRow("students: one piece, order kept") << u"student"_s << u"patil"_s << false
                                                         << QStringList{u"s1"_s, u"s3"_s};
        QTest::newRow("students: blanks keep all") << u"student"_s << u"   "_s << false
                                                   << QStringList{u"s1"_s, u"s2"_s, u"s3"_s};
        QTest::newRow("students: middle name joined") << u"student"_s << u"ravi k patil"_s << false << QStringList{u"s3"_s};
        QTest::newRow("students: no match") << u"student"_s << u"asha ravi"_s << false << QStringList{};
        QTest::newRow("typed before arrival: departments") << u"department"_s << u"lab"_s << true << QStringList{u"d3"_s};
        QTest::newRow("typed before arrival: students") << u"student"_s << u"kale"_s << true << QStringList{u"s2"_s};
        QTest::newRow("typed before arrival: class masters") << u"classMaster"_s << u"bcom"_s << true
                                                             << QStringList{u"m3"_s};
    }

    void search()
    {
        QFETCH(QString, list);
        QFETCH(QString, search);
        QFETCH(bool, searchFirst);
        QFETCH(QStringList, ids);
        bool stayedLoading = true;
        QStringList got;
        if (list == u"department")
            got = searched<GetDepartment, Depart>(departments, search, searchFirst, &stayedLoading);
        else if (list == u"classMaster")
            got = searched<GetAllClassMasterByDIdIns, MasterClassMaster>(classMasters, search, searchFirst, &stayedLoading);
        else
            got = searched<GetApplyFilterStudent, MasterStudent>(students, search, searchFirst, &stayedLoading);
        QCOMPARE(got, ids);
        QVERIFY(stayedLoading);  // no empty result is shown while the list loads
    }

    // A failed fetch stays an error through later searches; the lookups are
    // wired to the service by their keys.
    void lookupsThroughTheService()
    {
        NetFixture f;
        f.service.on("GET", u"api/v3/department/i1/list"_s,
                     Reply::json(200, json::parse(("{\"department_list\":" + departments + "}").toStdString())));
        QObject page;
        const auto departmentsOfI1 = f.scope->watch(getDepartmentProvider(u"i1"_s), &page);
        QVERIFY(settled(departmentsOfI1));
        departmentsOfI1->searchMethod(u"phy"_s);
        QCOMPARE(idsOf(*departmentsOfI1->state().data), QStringList{u"d3"_s});
        QCOMPARE(departmentsOfI1->fullList().size(), size_t(3));

        f.service.on("GET", u"api/v3/department/i2/list"_s, Reply::json(500, answer("{}")));
        const auto failed = f.scope->watch(getDepartmentProvider(u"i2"_s), &page);
        QVERIFY(settled(failed, 10000));
        QVERIFY(failed->state().hasError());
        failed->searchMethod(u"a"_s);
        QVERIFY(failed->state().hasError());

        f.service.on("GET", u"api/v3/department/cls/master/d1/list"_s,
                     Reply::json(200, json::parse(("{\"class_master\":" + classMasters + "}").toStdString())));
        const auto masters = f.scope->watch(getAllClassMasterByDIdInsProvider({u"d1"_s, std::nullopt}), &page);
        QCOMPARE(f.scope->watch(getAllClassMasterByDIdInsProvider({u"d1"_s, u"No"_s}), &page), masters);
        QVERIFY(settled(masters));
        QCOMPARE(f.service.requests().last().queryValue(u"is_archieved"_s), u"No"_s);

        f.service.on("PATCH", u"api/v2/feed/filter/i1/all/student/message/filter/query"_s,
                     Reply::json(200, json::parse(("{\"all_student\":" + students + "}").toStdString())));
        SendStudentMessage filter;
        filter.departmentType = u"Particular Department"_s;
        filter.depart = Depart{.departmentid = u"d1"_s};
        filter.batchType = u"Particular Academic Year"_s;
        filter.batch = BatchFilter{.bid = u"b1"_s};
        filter.standard = {MasterClassMaster{.id = u"m1"_s}, MasterClassMaster{.id = u"m3"_s}};
        const auto chosen = f.scope->watch(getApplyFilterStudentProvider({u"i1"_s, filter}), &page);
        QVERIFY(settled(chosen));
        bj::value body = f.service.requests().last().body;
        body.as_object().erase("requestLogId");
        QCOMPARE(json::serialize(body),
                 std::string(R"({"all_depart":"PARTICULAR","depart":"d1","batch_status":"PARTICULAR_BATCH","batch":"b1","master":["m1","m3"],"category":""})"));
        chosen->search(u"kale"_s);
        QCOMPARE(idsOf(*chosen->state().data), QStringList{u"s2"_s});
    }

    // A required member missing in the answer is the provider's error.
    void designationFailuresReachTheProvider()
    {
        NetFixture f;
        f.service.on("GET", u"api/v1/user/staffdesignationdata/s1"_s, Reply::json(200, answer(R"({})")));
        QObject page;
        const auto staff = f.scope->watch(staffDesinationProvider(u"s1"_s), &page);
        QVERIFY(waitForValue(staff));
        QVERIFY(staff->state().hasError());
        QVERIFY2(staff->state().error.contains(u"staff"_s), qPrintable(staff->state().error));
    }
};

QTEST_GUILESS_MAIN(TestMemberProviders)
#include "tst_member_providers.moc"
