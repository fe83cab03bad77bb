// The dynamic form's records: their defaults, the strict reading of every
// JSON type, the subject entry and option-point codecs, and a round trip of
// the stand-in application form that keeps the member order of the free JSON
// the records carry.

#include "forms/form_test_support.h"

#include "forms/model/form_model.h"
#include "forms/rules/dependency_rules.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

template <class T>
QString readOutcome(std::string_view text)
{
    try {
        return fromJson<T>(json::parse(std::string_view(text))).toString();
    } catch (const RecordError& e) {
        return u"fails: "_s + QString::fromUtf8(e.what());
    }
}

QStringList keysOf(const bj::value& v)
{
    QStringList keys;
    for (const auto& member : v.as_object())
        keys << json::toQString(member.key());
    return keys;
}

FormSections applicationForm()
{
    bj::value answer = formFixture(u"application_form.json"_s);
    bj::array& list = answer.as_object()["app_form"].as_array();
    injectDependencyLinks(list);
    return readSections(list);
}

}  // namespace

class TestFormModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyObjectsReadTheirDefaults()
    {
        const FormSection section = fromJson<FormSection>(bj::object{});
        QVERIFY(section.sectionVisibilty);
        QVERIFY(!section.isSem);
        QVERIFY(!section.sectionDate);
        QVERIFY(section.formChecklist.isEmpty() && section.nestedSection.isEmpty() && section.multiData.isEmpty());
        const bj::value written = toJson(section);
        QCOMPARE(keysOf(written),
                 (QStringList{u"_id"_s, u"parent_dependent"_s, u"section_name"_s, u"section_visibilty"_s,
                              u"section_key"_s, u"section_value"_s, u"form_checklist"_s, u"section_date"_s,
                              u"nested_section"_s, u"section_control_type"_s, u"list"_s, u"is_sem"_s,
                              u"odd_sem_type_list"_s, u"even_sem_type_list"_s, u"even_sem_type_name"_s,
                              u"odd_sem_type_name"_s, u"dependent_value"_s}));
        QVERIFY(written.at("section_date").is_null());

        const FormChecklist field = fromJson<FormChecklist>(bj::object{});
        QVERIFY(field.formChecklistVisibility && field.editAllow && !field.formChecklistRequired);
        QCOMPARE(field.inputControlType, u"INDEPENDENT"_s);
        QCOMPARE(serialized(toJson(field).at("value")), u"\"\""_s);
        QCOMPARE(toJson(field).as_object().size(), size_t(32));

        const NestedSection group = fromJson<NestedSection>(bj::object{});
        QVERIFY(!group.nestedSectionVisibilty && !group.isSelected);
        const NestedFormChecklist subjectField = fromJson<NestedFormChecklist>(bj::object{});
        QVERIFY(!subjectField.formChecklistVisibility);
        QCOMPARE(subjectField.nestedMajorType, u"No"_s);
        QVERIFY(!subjectField.formChecklistSample && !subjectField.formChecklistSubjectId);
        QVERIFY(toJson(subjectField).at("form_checklist_sample").is_null());

        const auto set = fromJson<FormChecklistTypoOptionPlOptional>(json::parse(std::string_view(R"({"_id":"o1"})")));
        QCOMPARE(set.staticRuleMax, 1);
        QVERIFY(!set.isChecked);
    }

    // A value of the wrong JSON type anywhere fails the whole read.
    void readsStrictly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");  // a piece of the text form, or "fails"

        QTest::newRow("2.9 as a whole number reads 2") << u"NestedFormChecklist"_s
                                                      << QByteArray(R"({"form_checklist_rule":2.9})")
                                                      << u"formChecklistRule: 2,"_s;
        QTest::newRow("the text 2 as a whole number fails")
            << u"NestedFormChecklist"_s << QByteArray(R"({"form_checklist_rule":"2"})") << u"fails"_s;
        QTest::newRow("the text 50 as a limit") << u"FormChecklist"_s
                                                << QByteArray(R"({"text_charactor_limit":"50"})")
                                                << u"textCharactorLimit: 50,"_s;
        QTest::newRow("the number 50 as a limit fails")
            << u"FormChecklist"_s << QByteArray(R"({"text_charactor_limit":50})") << u"fails"_s;
        QTest::newRow("the text true as a flag fails")
            << u"FormChecklist"_s << QByteArray(R"({"form_checklist_required":"true"})") << u"fails"_s;
        QTest::newRow("a number as value is kept") << u"FormChecklist"_s << QByteArray(R"({"value":5})")
                                                   << u"value: 5,"_s;
        QTest::newRow("null as value is the empty text") << u"FormChecklist"_s << QByteArray(R"({"value":null})")
                                                         << u"value: \"\","_s;
        QTest::newRow("null fields are no fields") << u"FormSection"_s << QByteArray(R"({"form_checklist":null})")
                                                   << u"formChecklist: [],"_s;
        QTest::newRow("an object as fields fails")
            << u"FormSection"_s << QByteArray(R"({"form_checklist":{}})") << u"fails"_s;
        QTest::newRow("a list element of another type fails")
            << u"FormSection"_s << QByteArray(R"({"dependent_value":["a",1]})") << u"fails"_s;
        QTest::newRow("a subject entry with a text value") << u"NestedSection"_s
                                                           << QByteArray(R"({"mainValue":[{"f1":"s1_Physics"}]})")
                                                           << u"mainValue: [{f1: s1_Physics}]"_s;
        QTest::newRow("a subject entry with a number fails")
            << u"NestedSection"_s << QByteArray(R"({"mainValue":[{"f1":7}]})") << u"fails"_s;
        QTest::newRow("an optional set without an id fails")
            << u"NestedFormChecklist"_s << QByteArray(R"({"form_checklist_typo_option_pl_optional":[{}]})")
            << u"fails"_s;
        QTest::newRow("a subject link without an id fails")
            << u"NestedFormChecklist"_s << QByteArray(R"({"same_depend_key":[{"subjects":["s1"]}]})") << u"fails"_s;
        QTest::newRow("a text point fails") << u"FormChecklist"_s
                                            << QByteArray(R"({"form_checklist_typo_option_point":{"A":"1"}})")
                                            << u"fails"_s;
        QTest::newRow("a fee segment that is a list fails")
            << u"FormChecklist"_s << QByteArray(R"({"feesLinkingValue":[]})") << u"fails"_s;
        QTest::newRow("a date that is no date fails")
            << u"FormSection"_s << QByteArray(R"({"section_date":"next monday"})") << u"fails"_s;
        QTest::newRow("a deep wrong type fails the section")
            << u"FormSection"_s
            << QByteArray(R"({"nested_section":[{"nested_form_checklist":[{"form_checklist_typo_option_pl":[{"_id":3}]}]}]})")
            << u"fails"_s;
    }
    void readsStrictly()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const std::string_view text(json.constData(), size_t(json.size()));
        QString got;
        if (record == u"FormSection")
            got = readOutcome<FormSection>(text);
        else if (record == u"FormChecklist")
            got = readOutcome<FormChecklist>(text);
        else if (record == u"NestedSection")
            got = readOutcome<NestedSection>(text);
        else
            got = readOutcome<NestedFormChecklist>(text);
        if (expected == u"fails")
            QVERIFY2(got.startsWith(u"fails: "), qPrintable(got));
        else
            QVERIFY2(got.contains(expected), qPrintable(got));
    }

    void subjectEntriesAndPoints()
    {
        const auto entry = [](const char* text) { return fromJson<NestedSection>(json::parse(std::string_view(text))).mainValue.first(); };
        const SubjectEntry physics = entry(R"({"mainValue":[{"f1":"s1_Physics_Honours"}]})");
        QCOMPARE(physics.key(), u"f1"_s);
        QCOMPARE(physics.subjectId(), u"s1"_s);
        QVERIFY(physics == SubjectEntry(u"f1"_s, u"s1_Physics_Honours"_s));
        QVERIFY(!(physics == SubjectEntry(u"f2"_s, u"s1_Physics_Honours"_s)));
        // Equal by content: the same pairs in another order.
        QVERIFY(entry(R"({"mainValue":[{"a":"1_x","b":"2_y"}]})") == entry(R"({"mainValue":[{"b":"2_y","a":"1_x"}]})"));
        // The first key rules are read in the order the service sent.
        QCOMPARE(entry(R"({"mainValue":[{"b":"2_y","a":"1_x"}]})").key(), u"b"_s);

        const FormChecklist select = fromJson<FormChecklist>(
            json::parse(std::string_view(R"({"form_checklist_typo_option_point":{"Yes":2,"No":0.5,"Maybe":-1}})")));
        QCOMPARE(select.formChecklistTypoOptionPoint.points(u"Yes"_s), 2.0);
        QCOMPARE(select.formChecklistTypoOptionPoint.points(u"No"_s), 0.5);
        QCOMPARE(select.formChecklistTypoOptionPoint.points(u"Other"_s), 0.0);
        QCOMPARE(serialized(toJson(select).at("form_checklist_typo_option_point")),
                 u"{\"Yes\":2,\"No\":5E-1,\"Maybe\":-1}"_s);
    }

    // Written back and read again, the stand-in form is the same form, and
    // the free JSON keeps the member order it came in.
    void applicationFormRoundTrip()
    {
        const FormSections form = applicationForm();
        QCOMPARE(form.size(), 9);
        const bj::value written = JsonCodec<FormSections>::write(form);
        const FormSections again = readSections(json::parse(json::serialize(written)));
        QVERIFY(again == form);
        QCOMPARE(serialized(JsonCodec<FormSections>::write(again)), serialized(written));

        const bj::value original = formFixture(u"application_form.json"_s);
        const auto originalSection = [&](const char* id) -> const bj::object& {
            for (const bj::value& s : original.at("app_form").as_array())
                if (s.at("_id") == id)
                    return s.as_object();
            qFatal("no section");
        };
        const FormChecklist& fee = fieldById(form, u"f_fee_plan"_s);
        const bj::value& originalFee = originalSection("sec_fees").at("form_checklist").at(0);
        QCOMPARE(serialized(fee.feesLinkingValue.get()), serialized(originalFee.at("feesLinkingValue")));
        QCOMPARE(serialized(toJson(fee.feesLinkingValueObj)), serialized(originalFee.at("fees_linking_value_obj")));
        QCOMPARE(serialized(toJson(sectionById(form, u"sec_schools"_s).multiData)),
                 serialized(originalSection("sec_schools").at("list")));
        const FormChecklist& category = fieldById(form, u"f_category"_s);
        QCOMPARE(json::serialize(category.formChecklistTypoOptionPoint.object()),
                 std::string(R"({"General":0,"OBC":2,"SC":3.5E0})"));
        QCOMPARE(serialized(fieldById(form, u"f_hsc"_s).value.get()),
                 u"\"The marks will be checked against the board's records.\""_s);
        QCOMPARE(sectionById(form, u"sec_personal"_s).sectionDate->toUTC().toString(Qt::ISODate),
                 u"2024-05-02T09:30:00Z"_s);
    }

    // A copy shares its lists until it changes; changing one section leaves
    // the others' lists shared with the original.
    void copiesShareUntouchedRecords()
    {
        const FormSections form = applicationForm();
        FormSections changed = form;
        changed[0].formChecklist[0].mainValue = u"Ravi"_s;
        QCOMPARE(fieldById(form, u"f_first_name"_s).mainValue, u"Asha"_s);
        QVERIFY(changed.at(1).formChecklist.isSharedWith(form.at(1).formChecklist));
        QVERIFY(changed.at(7).nestedSection.isSharedWith(form.at(7).nestedSection));
        // Within the changed section the other fields are shallow copies.
        QVERIFY(changed.at(0).formChecklist.at(2).controlBasedList.isSharedWith(
            form.at(0).formChecklist.at(2).controlBasedList));
    }
};

QTEST_GUILESS_MAIN(TestFormModel)
#include "tst_form_model.moc"
