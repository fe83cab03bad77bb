// The institute master lists as pages watch them: what each holder asks the
// stand-in service, one request for all watchers of a key, a new one after
// the last watcher went, the in-memory searches on the kept full lists, and
// the optimistic follow list.

#include "support/net/net_fixture.h"

#include "forms/form_test_support.h"
#include "forms/masters/institute_masters.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value js(const char* text) { return json::parse(std::string_view(text)); }

template <class T>
bool settles(const state::AsyncHolderPtr<T>& holder)
{
    return QTest::qWaitFor([&] { return !holder->state().isLoading(); }, 5000);
}

template <class Rows>
QStringList idsOf(const Rows& rows)
{
    QStringList ids;
    for (const auto& row : rows)
        ids << json::stringOf(toJson(row), "_id");
    return ids;
}

// Watches `handle` for the life of `owner` and waits for its value.
template <class T>
state::AsyncHolderPtr<T> loaded(NetFixture& f, const state::ProviderHandle<state::AsyncHolderPtr<T>>& handle,
                                QObject* owner)
{
    f.scope->watch(handle, owner);
    auto holder = f.scope->read(handle);
    if (!settles(holder))
        qFatal("never settled");
    return f.scope->read(handle);
}

}  // namespace

class TestInstituteMasters : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // What each holder asks for, and what it holds.
    void requests()
    {
        NetFixture f;
        LocalStorageService::insIdSet(u"ins 1"_s);
        struct Row {
            const char* name;
            std::function<QString(NetFixture&, QObject*)> load;  // what it holds
            QByteArray method;
            QString target;
            QByteArray query;
            QByteArray answer;
            QString held;
        };
        const QList<Row> rows{
            {"followed institutes", [](NetFixture& f, QObject* o) { return loaded(f, getInsCountListProvider.handle(), o)->state().data->join(u','); },
             "GET", u"/api/v1/ins/ins%201/all-two-array"_s, "", formFixtureBytes(u"following.json"_s), u"ins2,ins3"_s},
            {"departments", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getAllInsDepartmentProvider.handle(), o)->state().data->shown).join(u','); },
             "GET", u"/api/v3/department/ins%201/list"_s, "which_type=Normal&page=1&limit=20000",
             R"({"department_list":[{"_id":"d1"},{"_id":"d2"}]})", u"d1,d2"_s},
            {"department detail", [](NetFixture& f, QObject* o) { return loaded(f, getDepartmentDetailsProvider(u"d1"_s), o)->state().data->pinStatus; },
             "GET", u"/api/v3/department/department-detail/d1"_s, "", R"({"department":{"_id":"d1","institute":{"_id":"i"}}})",
             u"UnPinned"_s},
            {"batches", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getAllDepartBatchProvider(u"d1"_s), o)->state().data->shown).join(u','); },
             "GET", u"/api/v3/department/batch/d1/list"_s, "limit=20000&page=1", R"({"batch_list":[{"_id":"b1"}]})", u"b1"_s},
            {"classes", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getDepartmentClassesProvider(u"b1"_s), o)->state().data->shown).join(u','); },
             "GET", u"/api/v3/department/cls/b1/list"_s, "limit=20000&page=1", R"({"cls_list":[{"_id":"c1"}]})", u"c1"_s},
            {"subject masters, active unless given", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getDSubjectMasterProvider({u"d1"_s, {}}), o)->state().data->shown).join(u','); },
             "GET", u"/api/v3/department/subject/master/d1/list"_s, "limit=20000&page=1&is_archieved=No",
             R"({"subject_master":[{"_id":"sm1"}]})", u"sm1"_s},
            {"classes of a class master", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getClassrommByCMIdProvider(u"m1"_s), o)->state().data->shown).join(u','); },
             "GET", u"/api/v1/copo/analytic/standard/m1/cls/list/query"_s, "", R"({"classes":[{"_id":"k1"}]})", u"k1"_s},
            {"paper masters without semesters", [](NetFixture& f, QObject* o) {
                 const auto p = *loaded(f, getPaperMasterProvider({u"d1"_s, u""_s, u""_s}), o)->state().data;
                 return idsOf(p.papers.shown).join(u',') + u'|' + p.semList.join(u',');
             },
             "GET", u"/api/v1/exam/department/paper/master/d1/list/query"_s, "limit=20000&page=1&sem_type=&subjectId=",
             R"({"all_subject_master":[{"_id":"p1","paper_credit_point":3.9}]})", u"p1|"_s},
            {"curriculum subjects", [](NetFixture& f, QObject* o) { return idsOf(loaded(f, getCarriculamSubjectMasterProvider(u"m1"_s), o)->state().data->shown).join(u','); },
             "GET", u"/api/v3/carriculam/one/standard/m1/master/list/query"_s, "", R"({"master_list":[{"_id":"cs1"}]})", u"cs1"_s},
            {"student form sections", [](NetFixture& f, QObject* o) {
                 const auto s = *loaded(f, getStudentFormSettingProvider(u"fs1"_s), o)->state().data;
                 return s.first().sectionControlType + u'|' + s.first().pdfViewType + u'|' + s.first().formChecklist.first().id;
             },
             "GET", u"/api/v1/ins/one/form/fs1/section/query"_s, "", R"({"section":[{"_id":"x","form_checklist":[{"_id":"c1","dependent_value_obj":[{"s2":["A","B"]}]}]}]})",
             u"NORMAL|Normal|c1"_s},
            {"department student form sections", [](NetFixture& f, QObject* o) { return QString::number(loaded(f, getDepartStudentFormSettingProvider(u"fs2"_s), o)->state().data->size()); },
             "GET", u"/api/v3/department/one/form/fs2/section/query"_s, "", R"({"section":[]})", u"0"_s},
            {"staff form sections", [](NetFixture& f, QObject* o) { return QString::number(loaded(f, getStaffFormSettingProvider(u"fs3"_s), o)->state().data->size()); },
             "GET", u"/api/v1/ins/one/form/fs3/section/staff/query"_s, "", R"({"section":[{},{}]})", u"2"_s},
            {"collection-form subjects", [](NetFixture& f, QObject* o) {
                 return serialized(toJson(loaded(f, getFormCollectionAppSubProvider(u"fs4"_s), o)->state().data->shown.toVector()));
             },
             "PATCH", u"/api/v2/form/fs4/all/subjects"_s, "", R"({"subjects":[{"key":"s1","value":"Physics"}]})",
             uR"([{"key":"s1","value":"Physics"}])"_s},
        };
        for (const Row& row : rows) {
            const QString name = QString::fromLatin1(row.name);
            f.service.clearRoutes();
            f.service.clearRequests();
            Reply reply;
            reply.body = row.answer;
            f.service.on(row.method, u"*"_s, reply);
            QObject owner;
            QCOMPARE(row.load(f, &owner), row.held);
            QCOMPARE(f.service.requests().size(), 1);
            const RecordedRequest r = f.service.requests().first();
            QVERIFY2(r.method == row.method, row.name);
            QVERIFY2(QString::fromLatin1(r.target).section(u'?', 0, 0) == row.target, qPrintable(name + u": "_s + QString::fromLatin1(r.target)));
            QVERIFY2(r.rawQuery == row.query, qPrintable(name + u": "_s + QString::fromLatin1(r.rawQuery)));
        }
    }

    void failuresBecomeTheHoldersError()
    {
        NetFixture f;
        f.service.on("GET", u"*"_s, Reply::json(200, js(R"({"department":{"_id":"d1"}})")));
        QObject owner;
        const auto detail = loaded(f, getDepartmentDetailsProvider(u"d1"_s), &owner);
        QVERIFY(detail->state().hasError());
        QVERIFY2(detail->state().error.contains(u"institute"_s), qPrintable(detail->state().error));
        f.service.on("GET", u"*"_s, Reply::json(500, js("{}")));
        QVERIFY(loaded(f, getAllDepartBatchProvider(u"d1"_s), &owner)->state().hasError());
    }

    void oneRequestPerKeyWhileWatched()
    {
        NetFixture f;
        f.service.on("GET", u"*"_s, Reply::json(200, js(R"({"batch_list":[{"_id":"b1"}]})")));
        {
            QObject first;
            QObject second;
            const auto a = loaded(f, getAllDepartBatchProvider(u"d1"_s), &first);
            const auto b = loaded(f, getAllDepartBatchProvider(u"d1"_s), &second);
            QCOMPARE(a.get(), b.get());
            QCOMPARE(f.service.requests().size(), 1);
        }
        QTest::qWait(50);  // the holder goes with its last watcher
        QObject again;
        loaded(f, getAllDepartBatchProvider(u"d1"_s), &again);
        QCOMPARE(f.service.requests().size(), 2);
    }

    void searchesNarrowTheFullList()
    {
        NetFixture f;
        QObject owner;
        f.service.on("GET", u"*/batch/*"_s, Reply::json(200, js(R"({"batch_list":[
            {"_id":"b1","batchName":"2024","batch_type":"UG"},{"_id":"b2","batchName":"2024","batch_type":"PG"},
            {"_id":"b3","batchName":"2023","batch_type":"UG"}]})")));
        const auto batches = loaded(f, getAllDepartBatchProvider(u"d1"_s), &owner);
        search(*batches, u" 2024UG "_s);
        QCOMPARE(idsOf(batches->state().data->shown), QStringList{u"b1"_s});
        search(*batches, u"ug"_s);  // from the full list again, not from the last result
        QCOMPARE(idsOf(batches->state().data->shown), (QStringList{u"b1"_s, u"b3"_s}));
        search(*batches, u""_s);
        QCOMPARE(batches->state().data->shown.size(), size_t(3));
        QCOMPARE(batches->state().data->full->size(), size_t(3));

        f.service.on("GET", u"*/paper/*"_s, Reply::json(200, js(R"({"all_subject_master":[
            {"_id":"p1","subjectName":"Applied Physics","short_name":"AP","course_code":"PH 101"},
            {"_id":"p2","subjectName":"Physics Lab","short_name":"PL","course_code":"PH 102"}],"sem_list":["ODD",2]})")));
        const auto papers = loaded(f, getPaperMasterProvider({u"d1"_s, u""_s, u"ODD"_s}), &owner);
        search(*papers, u"physics ap"_s);
        QCOMPARE(idsOf(papers->state().data->papers.shown), QStringList{u"p1"_s});
        QCOMPARE(papers->state().data->semList, (QStringList{u"ODD"_s, u"2"_s}));

        f.service.on("GET", u"*/subject/master/*"_s, Reply::json(200, js(R"({"subject_master":[
            {"_id":"m1","subjectName":"Maths","subjectTitle":"Core"},{"_id":"m2","subjectName":"Music","subjectTitle":""}]})")));
        const auto active = loaded(f, getDSubjectMasterProvider({u"d1"_s, {}}), &owner);
        const auto archived = loaded(f, getDSubjectMasterProvider({u"d1"_s, u"Yes"_s}), &owner);
        QVERIFY(active.get() != archived.get());
        search(*active, u"mathscore"_s);
        QCOMPARE(idsOf(active->state().data->shown), QStringList{u"m1"_s});
        QCOMPARE(archived->state().data->shown.size(), size_t(2));

        f.service.on("PATCH", u"*"_s, Reply::json(200, js(R"({"subjects":[{"key":"a","value":"Computer Science"},{"key":"b","value":"Science"}]})")));
        const auto subjects = loaded(f, getFormCollectionAppSubProvider(u"fs"_s), &owner);
        search(*subjects, u"computer sci"_s);
        QCOMPARE(subjects->state().data->shown.size(), size_t(1));
    }

    void followListChangesAtOnce()
    {
        NetFixture f;
        LocalStorageService::insIdSet(u"ins1"_s);
        f.service.on("GET", u"*"_s, Reply::json(200, formFixture(u"following.json"_s)));
        f.service.on("PATCH", u"*"_s, Reply::json(200, js(R"({"message":"Institute is Not Approved, you will not follow"})")));
        QObject owner;
        const auto following = loaded(f, getInsCountListProvider.handle(), &owner);
        auto followed = insFollowing(*f.scope, u"ins2"_s);
        QCOMPARE(following->state().data->join(u','), u"ins2,ins3,ins2"_s);  // before the answer
        QVERIFY(!*await(std::move(followed)).value);
        QCOMPARE(following->state().data->join(u','), u"ins2,ins3,ins2"_s);  // kept whatever the answer
        QVERIFY(!*await(insRemoveFollowing(*f.scope, u"ins2"_s)).value);
        QCOMPARE(following->state().data->join(u','), u"ins3"_s);
        const QList<RecordedRequest> sent = f.service.requests();
        QCOMPARE(sent.at(1).path, u"api/v1/ins/follow/"_s);
        QCOMPARE(sent.at(2).path, u"api/v1/ins/unfollow"_s);
        QCOMPARE(json::stringOf(sent.at(2).body, "followId"), u"ins2"_s);
    }
};

QTEST_GUILESS_MAIN(TestInstituteMasters)
#include "tst_institute_masters.moc"
