// The plain helpers of the field renderers: the option shown for a row
// answer, fee segments, point totals, the text field's limits and
// validation order, and the word limit.

#include "core/json/json.h"
#include "forms/render/field_renderers.h"
#include "forms/render/form_utils.h"

#include <QTest>

using namespace vantel;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

FormChecklist fieldFrom(const char* text)
{
    return fromJson<FormChecklist>(json::parse(std::string_view(text)));
}

FormSections sectionsFrom(const char* text) { return readSections(json::parse(std::string_view(text))); }

}  // namespace

class TestFormUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closestMatchIsExactOnly()
    {
        const QStringList sexes{u"Male"_s, u"Female"_s};
        struct Case {
            QString value;
            QStringList options;
            std::optional<QString> shown;
        } cases[] = {
            {u"Male"_s, sexes, u"Male"_s},
            {u"  Female "_s, sexes, u"Female"_s},
            // No near option: a stored "Other" or "M" is no choice.
            {u"Other"_s, sexes, std::nullopt},
            {u"M"_s, sexes, std::nullopt},
            {u"male"_s, sexes, std::nullopt},
            {u"Male"_s, {}, std::nullopt},
        };
        for (const Case& c : cases)
            QCOMPARE(getClosestMatch(c.value, c.options), c.shown);
        QCOMPARE(getStringSimilarity(u"Male"_s, u"Other"_s), 1);
    }

    void feeSegments()
    {
        const QList<JsonObject> objects{
            JsonObject(json::parse(std::string_view(R"({"OBC":{"fee":10},"General":{"fee":20},"SC":"not a map"})")).as_object()),
            JsonObject(json::parse(std::string_view(R"({"Other":{"fee":99}})")).as_object())};
        QCOMPARE(bj::serialize(findSegmentFor(u"OBC"_s, objects)), std::string(R"({"fee":10})"));
        QCOMPARE(bj::serialize(findSegmentFor(u" general "_s, objects)), std::string(R"({"fee":20})"));
        QVERIFY(findSegmentFor(u"SC"_s, objects).empty());
        QVERIFY(findSegmentFor(u"Other"_s, objects).empty());  // only the first map counts
        QVERIFY(findSegmentFor(u"OBC"_s, {}).empty());
    }

    void pointTotals()
    {
        const FormSections sections = sectionsFrom(R"([
            {"_id":"s1","form_checklist":[
              {"_id":"a","form_checklist_typo":"SELECT","form_checklist_typo_option_point":{"X":1.5,"Y":7},"mainValue":"X"},
              {"_id":"b","form_checklist_typo":"TEXT","form_checklist_typo_option_point":{"X":100},"mainValue":"X"}]},
            {"_id":"s2","form_checklist":[
              {"_id":"c","form_checklist_typo":"SELECT","form_checklist_typo_option_point":{"P":2},"mainValue":"P"},
              {"_id":"d","form_checklist_typo":"SELECT","form_checklist_typo_option_point":{"P":2},"mainValue":"Q"}]}])");
        QVERIFY(hasPointEnabledDropdown(sections));
        QCOMPARE(computeDropdownPointsTotal(sections), 3.5);
        const FormSections none = sectionsFrom(R"([{"_id":"s","form_checklist":[
              {"_id":"a","form_checklist_typo":"SELECT","form_checklist_typo_option_point":{"X":1},"mainValue":"Z"},
              {"_id":"b","form_checklist_typo":"SELECT","mainValue":"X"}]}])");
        QVERIFY(hasPointEnabledDropdown(none));
        QCOMPARE(computeDropdownPointsTotal(none), 0.0);
        QVERIFY(!hasPointEnabledDropdown(sectionsFrom(R"([{"_id":"s","form_checklist":[{"_id":"b","form_checklist_typo":"SELECT"}]}])")));

        QList<StudentEditForm> edit(1);
        edit[0].fields = sections[0].formChecklist + sections[1].formChecklist;
        QVERIFY(hasPointEnabledDropdownEdit(edit));
        QCOMPARE(computeDropdownPointsTotalEdit(edit), 3.5);
    }

    void textLimits()
    {
        QVERIFY(!textMaxLength(fieldFrom(R"({"text_charactor_limit":"abc"})")));
        QCOMPARE(textMaxLength(fieldFrom(R"({"text_charactor_limit":"25"})")), std::optional<int>(25));
        QCOMPARE(textMaxLength(fieldFrom(R"({"form_checklist_key":"studentPhoneNumber","text_charactor_limit":"25"})")), std::optional<int>(10));
        QCOMPARE(textMaxLength(fieldFrom(R"({"form_checklist_key":"studentAadharNumber"})")), std::optional<int>(12));
        QCOMPARE(textFilter(fieldFrom(R"({"form_checklist_typo":"CONTINUOUSTEXT","form_checklist_key":"studentPhoneNumber"})")),
                 TextFilter::noWhiteSpace);
        QCOMPARE(textFilter(fieldFrom(R"({"form_checklist_typo":"TEXT","form_checklist_key":"studentParentsPhoneNumber"})")),
                 TextFilter::digitsOnly);
        QCOMPARE(textFilter(fieldFrom(R"({"form_checklist_typo":"NUMBER"})")), TextFilter::digitsOnly);
        QCOMPARE(textFilter(fieldFrom(R"({"form_checklist_typo":"TEXTAREA"})")), TextFilter::none);
    }

    void textValidationOrder()
    {
        const QString code = u"SPONSOR9"_s;
        struct Case {
            const char* field;
            QString text;
            QString message;
        } cases[] = {
            {R"({"form_checklist_required":true,"form_checklist_placeholder":"Enter name"})", {}, u"Enter name"_s},
            // Without a placeholder the message still says the field is needed.
            {R"({"form_checklist_required":true})", {}, u"*Required"_s},
            {R"({"form_checklist_key":"studentAadharNumber"})", u"12345678901"_s, {}},
            {R"({"form_checklist_key":"studentAadharNumber","form_checklist_required":true})", u"12345678901"_s,
             u"Please Enter 12 Digit Aadhar Number"_s},
            {R"({"form_checklist_key":"studentAadharNumber","form_checklist_required":true})", u"123456789012"_s, {}},
            {R"({"form_criteria_min_limit":"18"})", u"17"_s, u"Required Greater than 18 "_s},
            {R"({"form_criteria_min_limit":"18"})", u"18"_s, {}},
            {R"({"form_criteria_min_limit":"18"})", {}, {}},
            {R"({"form_criteria_min_limit":"18"})", u"abc"_s, u"Required Greater than 18 "_s},
            {R"({"form_criteria_min_limit":"1","text_character_min_limit":"5"})", u"20"_s,
             u"Required Minimum 5 Character"_s},
            {R"({"form_criteria_min_limit":"1","text_character_min_limit":"5"})", u"20000"_s, {}},
            // The minimum length alone is never tested.
            {R"({"text_character_min_limit":"5"})", u"ab"_s, {}},
            {R"({"form_checklist_key":"enter_sponsored_code1772464242607"})", u"sponsor9"_s, {}},
            {R"({"form_checklist_key":"enter_sponsored_code1772464242607"})", u"sponsor"_s,
             u"Invalid Sponsored Code"_s},
            // A number above the minimum skips the code check.
            {R"({"form_checklist_key":"enter_sponsored_code1772464242607","form_criteria_min_limit":"1"})", u"5"_s, {}},
        };
        for (const Case& c : cases)
            QCOMPARE(textFieldError(fieldFrom(c.field), c.text, code), c.message);
        // A build without a code leaves the check to the service.
        QCOMPARE(textFieldError(fieldFrom(R"({"form_checklist_key":"enter_sponsored_code1772464242607"})"), u"x"_s, {}),
                 QString());
    }

    void wordLimit()
    {
        const MaxWordFormatter limit(500);
        QStringList words;
        for (int i = 0; i < 500; ++i)
            words << u"w"_s;
        const QString five_hundred = words.join(u' ');
        QCOMPARE(limit.formatEditUpdate(u"old"_s, five_hundred), five_hundred);
        QCOMPARE(limit.formatEditUpdate(five_hundred, five_hundred + u" more"_s), five_hundred);
        const MaxWordFormatter two(2);
        QCOMPARE(two.formatEditUpdate(u"a"_s, u"  a\t\n  b  "_s), u"  a\t\n  b  "_s);
        QCOMPARE(two.formatEditUpdate(u"a b"_s, u"a b c d"_s), u"a b"_s);  // a paste is refused whole
        QCOMPARE(MaxWordFormatter::wordCount(QString()), 0);
    }
};

QTEST_GUILESS_MAIN(TestFormUtils)
#include "tst_form_utils.moc"
