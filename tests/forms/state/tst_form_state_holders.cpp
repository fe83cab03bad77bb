// The form state holders against the stand-in service: which kind offers
// which operation, calls without a list, the families and their loads (the
// profile and earlier-answer prefills), reloads, the spreadsheet prefill,
// and the providers of the application and feedback pages.

#include "support/net/net_fixture.h"

#include "core/storage/record_database.h"
#include "forms/form_test_support.h"
#include "forms/state/application_page_providers.h"
#include "forms/state/form_families.h"
#include "institute/feedback/get_feedback_question.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::value js(const char* text) { return json::parse(std::string_view(text)); }

// One small form served under every member a form read looks for.
const char* kForm = R"([{"_id":"s1","section_key":"rk","form_checklist":[
    {"_id":"a","form_checklist_key":"name","field_map_key_list":["Name"],
     "nested_form_checklist":[{"_id":"n","form_checklist_key":"n","nested_form_checklist_nested":[{"_id":"m","form_checklist_key":"m"}]}]},
    {"_id":"b","parent_dependent":"a","dependent_value":["x"],"mainValue":"B"}],
  "nested_section":[{"_id":"g1","nested_form_checklist":[{"_id":"f1","form_checklist_typo_option_pl_optional":[{"_id":"o1"}]}]}]}])";

Reply everything()
{
    const bj::value form = js(kForm);
    bj::object answer{{"app_form", form}, {"depart_form", form}, {"ins_form", form}, {"section", form},
                      {"types", bj::array{}},
                      {"result", js(R"([{"static_key":"rk","section_key":"rk","fields":[{"form_checklist_key":"name"}]}])")},
                      {"excel_data", js(R"([{"Name":"Asha"}])")}};
    return Reply::json(200, answer);
}

// Whether an operation that may raise ended without raising.
QCoro::Task<bool> succeeded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

bool run(QCoro::Task<> task) { return QCoro::waitFor(succeeded(std::move(task))); }

template <class T>
QString dump(const T& v)
{
    return serialized(toJson(v));
}

// A holder of any kind, seen through its interface.
struct Opened {
    QString name;
    std::shared_ptr<FormStateHolder> ops;
    state::NotifierBase* notifier = nullptr;
    std::function<QString()> state;
    std::function<QString()> fetched;
};

// The family's holder once loaded (a build may be replaced on the way, so
// the holder is read again while waiting).
template <class H, class K>
std::shared_ptr<H> loaded(state::Scope& scope, QObject* owner, const FormFamily<H, K>& family, const K& key)
{
    std::shared_ptr<H> h = scope.watch(family(key), owner);
    if (!QTest::qWaitFor([&] { return !(h = scope.read(family(key)))->state().isLoading(); }, 5000))
        qFatal("%s did not load", H::kKind.name);
    return h;
}

template <class H, class K>
Opened open(state::Scope& scope, QObject* owner, const FormFamily<H, K>& family, const K& key)
{
    std::shared_ptr<H> h = loaded(scope, owner, family, key);
    return {QString::fromLatin1(H::kKind.name), h, h.get(),
            [h] { return h->state().data ? dump(*h->state().data) : u"<none>"_s; },
            [h] { return dump(h->fetchedSections()); }};
}

FormSections sectionsOf(const std::shared_ptr<GetDynamicStudentApplicationForm>& h) { return h->state().data.value_or(FormSections{}); }

const bj::object kSetting{{"sectionId", "s1"}, {"section_selected_keys", bj::array{"Roll"}}};

}  // namespace

class TestFormStateHolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void capabilities();
    void nothingMatchedStillPublishes();
    void callsWithoutAList();
    void applicationFormFamily();
    void reloads();
    void otherRegistrationTakesEarlierAnswers();
    void spreadsheetPrefill();
    void applicationPageProviders();
    void feedbackQuestions();
    // The accounts store the form service opens is closed between tests.
    void init() { DatabaseConfig::resetForTests(); }
    void cleanup() { DatabaseConfig::resetForTests(); }
};

void TestFormStateHolders::capabilities()
{
    NetFixture f;
    f.service.on("GET", u"*"_s, everything());
    QObject owner;
    state::Scope& s = *f.scope;
    const QList<Opened> holders{
        open(s, &owner, getDynamicStudentApplicationFormProvider, ApplicationFormKey{u"i"_s, u"ad"_s, u"ap"_s, {}}),
        open(s, &owner, getDynamicEventUserApplicationFormProvider, u"e"_s),
        open(s, &owner, getDynamicSideEventUserApplicationFormProvider, u"se"_s),
        open(s, &owner, getSubjectDynamicFormProvider, std::pair(u"ap"_s, u"st"_s)),
        open(s, &owner, getStudentEditFormProvider, StudentEditFormKey{u"st"_s, u"i"_s, {}}),
        open(s, &owner, getDynamicStudentDepartFormProvider, u"d"_s),
        open(s, &owner, getDynamicEventUserOtherRegistrationFormProvider, std::pair(u"o"_s, false)),
        open(s, &owner, getDynamicStaffFormProvider, std::pair(u"i"_s, u"Teaching"_s)),
        open(s, &owner, getDynamicVendorFormProvider, u"v"_s),
    };
    const SubjectEntry entry(u"f1"_s, u"x_X"_s);
    using Call = std::function<void(FormStateHolder&)>;
    // The operations, and for each the kinds offering it, in the order of
    // `holders` (y: offered).
    const QList<std::tuple<FormOp, const char*, Call>> table{
        {FormOp::updateData, "yyyyyyyyy", [](FormStateHolder& h) { h.updateData(u"s1"_s, u"a"_s, u"v"_s); }},
        {FormOp::updateMultiField, "yyyyyyyy-", [](FormStateHolder& h) { h.updateMultiField(u"rk"_s, 1, u"name"_s, u"v"_s); }},
        {FormOp::updateFirstNestedData, "yyyyyyyyy",
         [](FormStateHolder& h) { h.updateFirstNestedData(u"s1"_s, u"a"_s, u"n"_s, u"v"_s); }},
        {FormOp::updateSecondNestedData, "yyyyyyyyy",
         [](FormStateHolder& h) { h.updateSecondNestedData(u"s1"_s, u"a"_s, u"n"_s, u"m"_s, u"v"_s); }},
        {FormOp::addButton, "yyyyyyyy-", [](FormStateHolder& h) { h.addButton(u"rk"_s, {{u"name"_s, {}}}); }},
        {FormOp::removeBatchButton, "yyyyyyyy-", [](FormStateHolder& h) { h.removeBatchButton(u"rk"_s, 1, 1); }},
        {FormOp::removeButton, "----y----", [](FormStateHolder& h) { h.removeButton(u"rk"_s, u"name"_s, 1); }},
        {FormOp::selectSelectGroup, "yyyy-yy--",
         [](FormStateHolder& h) { h.selectSelectGroup(u"s1"_s, 0, NestedFormChecklist{}, true); }},
        {FormOp::updateFeeLinking, "yyy---y--", [](FormStateHolder& h) { h.updateFeeLinking(u"s1"_s, u"a"_s, u"v"_s, {}); }},
        {FormOp::triggerExcelPrefill, "y--------",
         [](FormStateHolder& h) {
             QVERIFY(run(h.triggerExcelPrefill(u"ds"_s, kSetting, u"Asha"_s, false, std::nullopt)));
         }},
        {FormOp::updateIsChecked, "yyyy-yyy-", [](FormStateHolder& h) { h.updateIsChecked(u"s1"_s, 0, 0, u"o1"_s, true); }},
        {FormOp::updateTopBool, "yyyy-yy--", [](FormStateHolder& h) { h.updateTopBool(u"s1"_s, 0, true); }},
        {FormOp::updateMajorSubject, "yyyy-yy--",
         [&](FormStateHolder& h) { h.updateMajorSubject(u"s1"_s, u"g1"_s, u"f1"_s, entry); }},
        {FormOp::updateNestedSubject, "yyyy-yy--",
         [&](FormStateHolder& h) { h.updateNestedSubject(u"s1"_s, u"g1"_s, u"f1"_s, entry); }},
        {FormOp::minusMinimumeSelectionCount, "yyyy-yyy-",
         [](FormStateHolder& h) { h.minusMinimumeSelectionCount(u"s1"_s, u"g1"_s, u"f1"_s, false); }},
        {FormOp::updateLastSubMinusCount, "yyyy-yyy-",
         [](FormStateHolder& h) { h.updateLastSubMinusCount(u"s1"_s, u"g1"_s, u"f1"_s, u"o1"_s, true); }},
        {FormOp::updateSubjectData, "yyyy-yy--", [&](FormStateHolder& h) { h.updateSubjectData(u"s1"_s, entry); }},
        {FormOp::updateAllSubjectData, "yyyy-yy--", [&](FormStateHolder& h) { h.updateAllSubjectData(u"s1"_s, {entry}); }},
        {FormOp::updateDisbleData, "yyyy-yy--", [&](FormStateHolder& h) { h.updateDisbleData(u"s1"_s, entry); }},
    };
    QCOMPARE(table.size(), kFormOpCount);
    int published = 0;
    for (const Opened& h : holders) {
        const QString fetched = h.fetched();
        h.notifier->addListener([&] { ++published; });
        for (int k = 0; k < holders.size(); ++k) {
            if (holders[k].name != h.name)
                continue;
            for (const auto& [op, offered, call] : table) {
                const bool yes = offered[k] == 'y';
                QCOMPARE(h.ops->kind().offers(op), yes);
                const QString before = h.state();
                published = 0;
                call(*h.ops);
                const QString what = h.name + u' ' + QString::fromLatin1(formOpName(op));
                QVERIFY2(published == (yes ? 1 : 0), qPrintable(what + u" published "_s + QString::number(published)));
                if (!yes)
                    QVERIFY2(h.state() == before, qPrintable(what));
            }
        }
        // No operation touches the sections as read.
        QCOMPARE(h.fetched(), fetched);
    }
    // The vendor form keeps no sections as read; the others keep them.
    QCOMPARE(holders[8].fetched(), u"[]"_s);
    QVERIFY(holders[5].fetched() != u"[]"_s);
}

void TestFormStateHolders::nothingMatchedStillPublishes()
{
    NetFixture f;
    f.service.on("GET", u"*"_s, everything());
    QObject owner;
    const Opened h = open(*f.scope, &owner, getDynamicStudentDepartFormProvider, u"d"_s);
    const QString before = h.state();
    int published = 0;
    h.notifier->addListener([&] { ++published; });
    h.ops->updateData(u"none"_s, u"a"_s, u"v"_s);
    h.ops->updateSubjectData(u"none"_s, SubjectEntry(u"k"_s, u"v"_s));
    h.ops->removeBatchButton(u"none"_s, 1, 9);
    QCOMPARE(published, 3);
    QCOMPARE(h.state(), before);
}

void TestFormStateHolders::callsWithoutAList()
{
    NetFixture f;
    Reply slow = everything();
    slow.delayMs = 300;
    f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/query"_s, slow);
    f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/side/query"_s, Reply::json(500, js(R"({"message":"down"})")));
    QObject owner;
    // While the first load runs: ignored, and the load still ends normally.
    const auto loading = f.scope->watch(getDynamicEventUserApplicationFormProvider(u"e"_s), &owner);
    loading->updateData(u"s1"_s, u"a"_s, u"v"_s);
    loading->addButton(u"rk"_s, {{u"name"_s, {}}});
    QVERIFY(loading->state().isLoading() && !loading->state().hasValue());
    const auto done = loaded(*f.scope, &owner, getDynamicEventUserApplicationFormProvider, u"e"_s);
    QCOMPARE(dump(*done->state().data), dump(readSections(js(kForm))));
    // After a failed first load: ignored, still failed.
    const auto failed = loaded(*f.scope, &owner, getDynamicSideEventUserApplicationFormProvider, u"se"_s);
    QVERIFY(failed->state().hasError());
    failed->updateData(u"s1"_s, u"a"_s, u"v"_s);
    QVERIFY(failed->state().hasError() && !failed->state().hasValue());
    QVERIFY(failed->fetchedSections().isEmpty());
}

void TestFormStateHolders::applicationFormFamily()
{
    NetFixture f;
    f.service.on("GET", u"api/v3/form/dynamic/form/details/query"_s, Reply::json(200, js(R"({"app_form":[
        {"_id":"s1","form_checklist":[{"_id":"a","form_checklist_key":"name"},{"_id":"m","field_map_key_list":["first","last"]},
          {"_id":"e","form_checklist_key":"email","mainValue":"sent"}],
         "nested_section":[{"_id":"g1"}]}]})")));
    f.service.on("GET", u"api/v3/form/st1/dynamic/form/query/photo"_s, Reply::json(200, js(R"({"result":[
        {"static_key":"p","fields":[{"form_checklist_key":"last","value":"Patil"},{"form_checklist_key":"first","value":"Asha"}]},
        {"static_key":"q","fields":[{"form_checklist_key":"email","value":""},{"form_checklist_key":"name","value":"Asha Patil"}]}]})")));
    f.service.on("GET", u"api/v3/form/st2/dynamic/form/query/photo"_s, Reply::json(500, js(R"({"message":"down"})")));
    QObject owner;
    const auto answers = [](const auto& h) {
        QStringList out;
        for (const FormChecklist& field : h->state().data->at(0).formChecklist)
            out << field.mainValue;
        return out.join(u'|');
    };
    const auto key = [](std::optional<QString> student) {
        return ApplicationFormKey{u"i1"_s, u"ad1"_s, u"ap1"_s, std::move(student)};
    };
    const auto plain = loaded(*f.scope, &owner, getDynamicStudentApplicationFormProvider, key(std::nullopt));
    const auto prefilled = loaded(*f.scope, &owner, getDynamicStudentApplicationFormProvider, key(u"st1"_s));
    const auto noProfile = loaded(*f.scope, &owner, getDynamicStudentApplicationFormProvider, key(u"st2"_s));
    QVERIFY(plain != prefilled && prefilled != noProfile);
    // Equal keys (the student id compared by value) share one holder.
    QObject other;
    QVERIFY(f.scope->watch(getDynamicStudentApplicationFormProvider(key(QString(u"st"_s) + u"1"_s)), &other) == prefilled);
    QCOMPARE(answers(plain), u"||sent"_s);
    // By key (an empty answer too), else map keys in source order.
    QCOMPARE(answers(prefilled), u"Asha Patil|Patil Asha|"_s);
    QCOMPARE(answers(noProfile), u"||sent"_s);
    QVERIFY(!noProfile->state().hasError());
    // Profiles read: those of the two students, none for the key without one.
    QSet<QString> profilesRead;
    for (const RecordedRequest& r : f.service.requests())
        if (r.path.endsWith(u"/dynamic/form/query/photo")) {
            profilesRead << r.path.section(u'/', 3, 3);
            QCOMPARE(r.queryValue(u"apk"_s), u"APK"_s);
            QCOMPARE(r.queryValue(u"id"_s), u"i1"_s);
        }
    QCOMPARE(profilesRead, (QSet<QString>{u"st1"_s, u"st2"_s}));
    // The sections as read hold no answers taken over; ticking a group
    // puts the section back to them.
    QVERIFY(prefilled->fetchedSections() == plain->fetchedSections());
    prefilled->updateTopBool(u"s1"_s, 0, true);
    QCOMPARE(answers(prefilled), u"||sent"_s);
    QVERIFY(prefilled->state().data->at(0).nestedSection[0].isSelected);
}

void TestFormStateHolders::reloads()
{
    NetFixture f;
    const auto form = [](const char* answer) {
        return Reply::json(200, js((std::string(R"({"depart_form":[{"_id":"s1","form_checklist":[{"_id":"a","mainValue":")") + answer
                                    + R"("},{"_id":"b"}]}]})").c_str()));
    };
    const QString path = u"api/v3/form/dynamic/form/details/query"_s;
    f.service.on("GET", path, form("one"));
    QObject owner;
    const auto handle = getDynamicStudentDepartFormProvider(u"d"_s);
    auto first = loaded(*f.scope, &owner, getDynamicStudentDepartFormProvider, u"d"_s);
    first->updateData(u"s1"_s, u"b"_s, u"typed"_s);
    const auto answer = [](const std::shared_ptr<GetDynamicStudentDepartForm>& h, int i) {
        return h->state().data->at(0).formChecklist[i].mainValue;
    };

    // While a reload runs the previous list stays, and operations work on it.
    Reply slow = form("two");
    slow.delayMs = 300;
    f.service.on("GET", path, slow);
    f.scope->invalidate(handle);
    auto reloading = f.scope->read(handle);
    QVERIFY(reloading->state().isRefreshing());
    QCOMPARE(answer(reloading, 1), u"typed"_s);
    reloading->updateData(u"s1"_s, u"b"_s, u"again"_s);
    QCOMPARE(answer(reloading, 1), u"again"_s);
    QVERIFY(QTest::qWaitFor([&] { return answer(reloading, 0) == u"two"; }, 5000));
    QCOMPARE(answer(reloading, 1), u""_s);  // the reload's list replaces the answers

    // A failed reload keeps the list (and the sections as read); operations still apply.
    f.service.on("GET", path, Reply::json(500, js(R"({"message":"down"})")));
    f.scope->invalidate(handle);
    auto failed = f.scope->read(handle);
    QVERIFY(waitForValue<FormSections>(failed));
    QVERIFY(failed->state().hasError());
    QCOMPARE(answer(failed, 0), u"two"_s);
    failed->updateData(u"s1"_s, u"b"_s, u"after"_s);
    QVERIFY(!failed->state().hasError());
    QCOMPARE(answer(failed, 1), u"after"_s);
    QCOMPARE(failed->fetchedSections().at(0).formChecklist[0].mainValue, u"two"_s);
}

void TestFormStateHolders::otherRegistrationTakesEarlierAnswers()
{
    NetFixture f;
    f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/query/collection"_s, Reply::json(200, js(R"({"types":[],"app_form":[
        {"_id":"s1","form_checklist":[{"_id":"a","form_checklist_key":"name"},{"_id":"c","form_checklist_key":"city","mainValue":"sent"},
         {"_id":"j","field_map_key_list":["name","city"]}]}]})")));
    f.service.on("GET", u"api/v2/event/dashboard/*/show/all/dynamic/data/*"_s,
                 Reply::json(200, js(R"({"list":[{"key":"name","value":"Asha"},{"key":"city"}],"obj":{}})")));
    QObject owner;
    const auto without = loaded(*f.scope, &owner, getDynamicEventUserOtherRegistrationFormProvider, std::pair(u"fm"_s, false));
    for (const RecordedRequest& r : f.service.requests())
        QVERIFY2(!r.path.contains(u"/show/all/dynamic/data/"), qPrintable(r.path));
    // The earlier answers settle after the form: the holder is built again.
    const auto handle = getDynamicEventUserOtherRegistrationFormProvider(std::pair(u"fm"_s, true));
    auto with = f.scope->watch(handle, &owner);
    QVERIFY2(QTest::qWaitFor([&] {
                 with = f.scope->read(handle);
                 return with->state().hasValue() && with->state().data->at(0).formChecklist[0].mainValue == u"Asha";
             }, 5000),
             qPrintable(with->state().error));
    // Built again once, not over and over.
    QTest::qWait(300);
    int loads = 0;
    for (const RecordedRequest& r : f.service.requests())
        loads += r.path.endsWith(u"query/collection") ? 1 : 0;
    QVERIFY2(loads <= 3, qPrintable(QString::number(loads)));
    QCOMPARE(with->state().data->at(0).formChecklist[1].mainValue, u""_s);
    QCOMPARE(with->state().data->at(0).formChecklist[2].mainValue, u"Asha"_s);
    QVERIFY(with->fetchedSections() == *without->state().data);
}

void TestFormStateHolders::spreadsheetPrefill()
{
    NetFixture f;
    f.service.on("GET", u"api/v3/form/dynamic/form/details/query"_s, Reply::json(200, js(R"({"app_form":[
        {"_id":"s1","form_checklist":[{"_id":"a","field_map_key_list":["Class","Roll"]},{"_id":"b","field_map_key_list":["Nope"],"mainValue":"kept"}]},
        {"_id":"s2","form_checklist":[{"_id":"x"},{"_id":"y"}],"list":[{"section_key":"k","list":[
          {"item_list":[{"sr_no":1,"key":"x","map_key":["Roll"],"value":""}]},{"item_list":[{"sr_no":2,"key":"y","map_key":["Class"],"value":""}]},
          {"item_list":[{"sr_no":3,"key":"x","map_key":["Roll"],"value":""}]},{"item_list":[{"sr_no":4,"key":"y","map_key":["Class"],"value":""}]}]}]}]})")));
    f.service.on("GET", u"api/v3/admission/data/picker/all/data/*"_s, [](const RecordedRequest& r) {
        const QString search = r.queryValue(u"search"_s);
        if (search == u"none")
            return Reply::json(200, js(R"({"excel_data":[]})"));
        if (search == u"down")
            return Reply::json(500, js(R"({"message":"down"})"));
        Reply reply = Reply::json(200, js((R"({"excel_data":[{" Roll ":"R-)" + search.toStdString()
                                           + R"(","Class":"C-)" + search.toStdString() + R"("},{"Class":"ignored"}]})").c_str()));
        reply.delayMs = search == u"slow" ? 400 : 0;
        return reply;
    });
    QObject owner;
    const auto h = loaded(*f.scope, &owner, getDynamicStudentApplicationFormProvider,
                          ApplicationFormKey{u"i1"_s, u"ad1"_s, u"ap1"_s, {}});
    int published = 0;
    h->addListener([&] { ++published; });
    const auto setting = [](const char* section) {
        return bj::object{{"sectionId", section}, {"section_selected_keys", bj::array{"Roll", "Class"}}};
    };
    const auto fields = [&](int section) {
        QStringList out;
        const FormSections all = sectionsOf(h);
        for (const FormChecklist& field : all[section].formChecklist)
            out << field.mainValue;
        return out.join(u'|');
    };
    const auto items = [&] {
        QStringList out;
        const FormSections all = sectionsOf(h);
        for (const bj::value& row : all[1].multiData[0]->at("list").as_array())
            out << json::textForm(row.at("item_list").at(0).at("value"));
        return out.join(u'|');
    };

    // Plain: the field's own order of names decides; the request names the
    // section, the first key and the typed text.
    QVERIFY(run(h->triggerExcelPrefill(u"ds 1"_s, setting("s1"), u"7"_s, false, std::nullopt)));
    QCOMPARE(fields(0), u"C-7|kept"_s);
    const RecordedRequest sent = f.service.requests().last();
    QCOMPARE(sent.path, u"api/v3/admission/data/picker/all/data/ds 1/detail"_s);
    QCOMPARE(sent.queryValue(u"sectionId"_s), u"s1"_s);
    QCOMPARE(sent.queryValue(u"search_parameter"_s), u"Roll"_s);
    QCOMPARE(sent.queryValue(u"search"_s), u"7"_s);
    // Batch: serial 4 fills items 3–4; the trimmed column fills "Roll".
    QVERIFY(run(h->triggerExcelPrefill(u"ds"_s, setting("s2"), u"8"_s, true, 4)));
    QCOMPARE(items(), u"||R-8|C-8"_s);
    QCOMPARE(published, 2);

    // No rows: nothing published. Failures raise and publish nothing.
    QVERIFY(run(h->triggerExcelPrefill(u"ds"_s, setting("s1"), u"none"_s, false, std::nullopt)));
    QVERIFY(!run(h->triggerExcelPrefill(u"ds"_s, setting("s1"), u"down"_s, false, std::nullopt)));
    QVERIFY(!run(h->triggerExcelPrefill(u"ds"_s, bj::object{{"section_selected_keys", bj::array{"Roll"}}}, u"1"_s,
                                          false, std::nullopt)));
    QVERIFY(!run(h->triggerExcelPrefill(u"ds"_s, bj::object{{"sectionId", "s1"}, {"section_selected_keys", bj::array{}}},
                                          u"1"_s, false, std::nullopt)));
    QCOMPARE(published, 2);

    // Two overlapping requests answered in reverse order: the later one's
    // values stay; an answer typed meanwhile is kept.
    auto slow = succeeded(h->triggerExcelPrefill(u"ds"_s, setting("s1"), u"slow"_s, false, std::nullopt));
    auto fast = succeeded(h->triggerExcelPrefill(u"ds"_s, setting("s1"), u"fast"_s, false, std::nullopt));
    h->updateData(u"s1"_s, u"b"_s, u"typed"_s);
    QVERIFY(QCoro::waitFor(std::move(fast)));
    QCOMPARE(fields(0), u"C-fast|typed"_s);
    QVERIFY(QCoro::waitFor(std::move(slow)));
    QCOMPARE(fields(0), u"C-fast|typed"_s);
    // Another section's request does not hold back this one.
    QVERIFY(run(h->triggerExcelPrefill(u"ds"_s, setting("s2"), u"9"_s, true, 1)));
    QCOMPARE(items(), u"R-9|C-9|R-8|C-8"_s);
}

void TestFormStateHolders::applicationPageProviders()
{
    NetFixture f;
    f.service.on("PATCH", u"api/v3/admission/*/all/subjects/queue"_s, Reply::json(500, js(R"({"message":"down"})")));
    f.service.on("GET", u"api/v3/admission/ad1/all/student/ids"_s, Reply::json(200, js(R"({"section":[{"_id":"x","section_name":"Identity"}],
        "mapped":[{"_id":"m1","form_checklist_key":"studentAadharNumber"}]})")));
    f.service.on("GET", u"api/v3/admission/ad2/all/student/ids"_s, Reply::json(500, js(R"({"message":"down"})")));
    QObject owner;
    const auto subjects = f.scope->watch(studentPrefillSubjectProvider(u"st1"_s), &owner);
    QVERIFY(waitForValue(subjects));
    QVERIFY(subjects->state().hasValue() && subjects->state().data->empty());
    const auto via = f.scope->watch(getAdmissionViaProvider(u"ad1"_s), &owner);
    const auto failed = f.scope->watch(getAdmissionViaProvider(u"ad2"_s), &owner);
    QVERIFY(waitForValue(via) && waitForValue(failed));
    QCOMPARE(via->state().data->mapped.at(0).formChecklistKey, u"studentAadharNumber"_s);
    QCOMPARE(via->state().data->section.at(0).sectionName, u"Identity"_s);
    QVERIFY(failed->state().hasError());
}

void TestFormStateHolders::feedbackQuestions()
{
    NetFixture f;
    f.service.on("GET", u"api/v2/feedback/institute/one/*"_s, Reply::json(200, formFixture(u"feedback.json"_s)));
    QCOMPARE(getFeedbackQuestionProvider(u"fb1"_s).key, getFeedbackQuestionProvider(FeedbackQuestionKey(u"fb1"_s, u""_s)).key);
    QObject owner;
    auto h = f.scope->watch(getFeedbackQuestionProvider(u"fb1"_s), &owner);
    QVERIFY(QTest::qWaitFor([&] { return !(h = f.scope->read(getFeedbackQuestionProvider(u"fb1"_s)))->state().isLoading(); }, 5000));
    QCOMPARE(f.service.requests().last().queryValue(u"is_flow"_s), u"Notification_Side"_s);
    const QString subject = f.service.requests().last().queryValue(u"subject_master_id"_s);
    QVERIFY(!subject.isNull() && subject.isEmpty());
    const auto picks = [&](int q) {
        QString out;
        for (const FeedbackOption& o : h->state().data->questions[q].options)
            out += o.selected ? u'1' : u'0';
        return out + (h->state().data->questions[q].isStaticMark ? u"*"_s : u""_s);
    };
    h->selectOption(0, 1, true);
    QCOMPARE(picks(0), u"01*"_s);
    h->selectOption(0, 0, true);
    QCOMPARE(picks(0), u"10*"_s);
    h->selectOption(0, 0, false);
    QCOMPARE(picks(0), u"00*"_s);
    h->writteAns(1, u"More chairs"_s);
    QCOMPARE(h->state().data->questions[1].descriptiveAnswer, u"More chairs"_s);
    QVERIFY(h->state().data->questions[1].isStaticMark);
    const auto before = *h->state().data;
    h->selectOption(5, 0, true);
    h->writteAns(-1, u"x"_s);
    QVERIFY(*h->state().data == before);
}

QTEST_GUILESS_MAIN(TestFormStateHolders)
#include "tst_form_state_holders.moc"
