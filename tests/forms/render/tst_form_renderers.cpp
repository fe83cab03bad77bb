// The field renderers and the section renderer, offscreen, against a fake
// holder that records every call: what each renderer writes per kind and
// mode, the dispatch and its hiding, repeated rows and their remove links,
// nested fields, validation messages, the prefill debouncer per section, and
// a published state shown in place (focus and cursor kept).

#include "fake_form_holder.h"
#include "forms/form_test_support.h"

#include "core/hooks/debounce.h"
#include "core/json/json.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/file_pick_option.h"
#include "forms/render/section_renderer.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

FormSection sectionFrom(const char* text)
{
    return fromJson<FormSection>(json::parse(std::string_view(text)));
}

FormRenderEnv envFor(FakeFormHolder& holder)
{
    FormRenderEnv env;
    env.holder = [&holder] { return &holder; };
    env.pickFile = [](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return u"files/doc.pdf"_s; };
    env.pickCropImage = [](QWidget*, double ratio) -> QCoro::Task<std::optional<QString>> {
        co_return u"images/%1.png"_s.arg(ratio, 0, 'f', 2);
    };
    return env;
}

QLineEdit* lineOf(QWidget* w) { return w->findChild<QLineEdit*>(); }

// The section of most cases: one field of each kind, the fields standing
// alone or in a repeated row.
const char* kKinds = R"({"_id":"s1","section_key":"rows","form_checklist":[
  {"_id":"t","form_checklist_key":"name","form_checklist_typo":"TEXT","form_checklist_name":"Name"},
  {"_id":"c","form_checklist_key":"born","form_checklist_typo":"CALENDAR"},
  {"_id":"sel","form_checklist_key":"sex","form_checklist_typo":"SELECT","form_checklist_typo_option_pl":["Male","Female"]},
  {"_id":"r","form_checklist_key":"shift","form_checklist_typo":"RADIO","form_checklist_typo_option_pl":["Day","Night"]},
  {"_id":"m","form_checklist_key":"langs","form_checklist_typo":"MULITSELECT","form_checklist_typo_option_pl":["A","B","C"],
   "mainValue":"not a list"},
  {"_id":"f","form_checklist_key":"doc","form_checklist_typo":"FILE"},
  {"_id":"img","form_checklist_key":"photo","form_checklist_typo":"CROPIMAGE","form_checklist_name":"Photo"},
  {"_id":"sig","form_checklist_key":"sign","form_checklist_typo":"CROPIMAGE","form_checklist_name":"Parent SIGNATURE"},
  {"_id":"same","form_checklist_key":"same","form_checklist_typo":"Same As"},
  {"_id":"fee","form_checklist_key":"cat","form_checklist_typo":"FEESLINKINGDROPDOWN",
   "form_checklist_typo_option_pl":["General","OBC"],"fees_linking_value_obj":[{"general":{"fee":5}}]}]})";

}  // namespace

class TestFormRenderers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesPerKindAndMode()
    {
        const FormSection section = sectionFrom(kKinds);
        auto fieldOf = [&](const char* id) {
            for (const auto& f : section.formChecklist)
                if (f.id == QLatin1String(id))
                    return f;
            qFatal("no field %s", id);
        };
        const RowPlace row{4, QString(), nullptr};
        struct Case {
            const char* name;
            std::function<FormFieldRenderer*(const FormRenderEnv&)> make;
            std::function<void(FormFieldRenderer*)> act;
            QStringList calls;
        };
        const QList<Case> cases{
            {"text single", [&](auto& e) { return new FormTextField(e, section, fieldOf("t"), 200, {}); },
             [](auto* r) { QTest::keyClicks(lineOf(r), u"ab"_s); },
             {u"updateData(s1,t,a)"_s, u"updateData(s1,t,ab)"_s}},
            {"text row", [&](auto& e) { return new FormTextField(e, section, fieldOf("t"), 200, {}, row); },
             [](auto* r) { QTest::keyClicks(lineOf(r), u"x"_s); }, {u"updateMultiField(rows,4,name,x)"_s}},
            {"date single", [&](auto& e) { return new FormCalendarField(e, section, fieldOf("c"), 200); },
             [](auto* r) { static_cast<FormCalendarField*>(r)->chooseDate(QDate(2024, 3, 5)); },
             {u"updateData(s1,c,2024-03-05)"_s}},
            {"date row", [&](auto& e) { return new FormCalendarField(e, section, fieldOf("c"), 200, row); },
             [](auto* r) { static_cast<FormCalendarField*>(r)->chooseDate(QDate(1999, 12, 31)); },
             {u"updateMultiField(rows,4,born,1999-12-31)"_s}},
            {"select single", [&](auto& e) { return new FormSelectField(e, section, fieldOf("sel"), 200); },
             [](auto* r) { static_cast<FormSelectField*>(r)->menu()->choose(1); }, {u"updateData(s1,sel,Female)"_s}},
            {"select row", [&](auto& e) { return new FormSelectField(e, section, fieldOf("sel"), 200, row); },
             [](auto* r) { static_cast<FormSelectField*>(r)->menu()->choose(0); },
             {u"updateMultiField(rows,4,sex,Male)"_s}},
            {"radio single", [&](auto& e) { return new FormRadioField(e, section, fieldOf("r"), 200); },
             [](auto* r) { static_cast<FormRadioField*>(r)->options()[1]->click(); }, {u"updateData(s1,r,Night)"_s}},
            {"radio row", [&](auto& e) { return new FormRadioField(e, section, fieldOf("r"), 200, row); },
             [](auto* r) { static_cast<FormRadioField*>(r)->options()[0]->click(); },
             {u"updateMultiField(rows,4,shift,Day)"_s}},
            // An answer that is no JSON list chooses nothing; a chip then starts a new list.
            {"multi single", [&](auto& e) { return new FormMultiSelectField(e, section, fieldOf("m"), 0); },
             [](auto* r) { static_cast<FormMultiSelectField*>(r)->chips()[1]->click(); },
             {u"updateData(s1,m,[\"B\"])"_s}},
            {"multi row", [&](auto& e) {
                 return new FormMultiSelectField(e, section, fieldOf("m"), 200, RowPlace{4, u"[\"A\",\"C\"]"_s, nullptr});
             },
             [](auto* r) {
                 auto* m = static_cast<FormMultiSelectField*>(r);
                 QVERIFY(m->chips()[0]->selected() && !m->chips()[1]->selected() && m->chips()[2]->selected());
                 m->chips()[0]->click();
                 m->chips()[1]->click();
             },
             {u"updateMultiField(rows,4,langs,[\"C\"])"_s, u"updateMultiField(rows,4,langs,[\"A\",\"C\",\"B\"])"_s}},
            {"file single", [&](auto& e) { return new FormFileField(e, section, fieldOf("f"), 200); },
             [](auto* r) { static_cast<FormFileField*>(r)->picker()->pickButton()->click(); },
             {u"updateData(s1,f,files/doc.pdf)"_s}},
            {"file row", [&](auto& e) { return new FormFileField(e, section, fieldOf("f"), 200, row); },
             [](auto* r) { static_cast<FormFileField*>(r)->pick(); }, {u"updateMultiField(rows,4,doc,files/doc.pdf)"_s}},
            {"file nested", [&](auto& e) { return new FormFileField(e, section, fieldOf("f"), 200, {}, u"P"_s); },
             [](auto* r) { static_cast<FormFileField*>(r)->pick(); },
             {u"updateFirstNestedData(s1,P,f,files/doc.pdf)"_s}},
            {"image crop", [&](auto& e) { return new FormCropImageField(e, section, fieldOf("img"), 200); },
             [](auto* r) { static_cast<FormCropImageField*>(r)->pick(); }, {u"updateData(s1,img,images/1.00.png)"_s}},
            {"image signature", [&](auto& e) { return new FormCropImageField(e, section, fieldOf("sig"), 200); },
             [](auto* r) { static_cast<FormCropImageField*>(r)->pick(); }, {u"updateData(s1,sig,images/1.78.png)"_s}},
            {"image row", [&](auto& e) { return new FormCropImageField(e, section, fieldOf("img"), 200, row); },
             [](auto* r) { static_cast<FormCropImageField*>(r)->pick(); },
             {u"updateMultiField(rows,4,photo,images/1.00.png)"_s}},
            {"same as", [&](auto& e) { return new FormSameAsField(e, section, fieldOf("same")); },
             [](auto* r) { static_cast<FormSameAsField*>(r)->box()->click(); }, {u"updateData(s1,same,true)"_s}},
            {"fee list", [&](auto& e) { return new FormFeesLinkingDropdown(e, section, fieldOf("fee"), 200); },
             [](auto* r) { static_cast<FormSelectField*>(r)->menu()->choose(0); },
             {u"updateFeeLinking(s1,fee,General,{\"fee\":5})"_s}},
        };
        for (const Case& c : cases) {
            FakeFormHolder holder;
            std::unique_ptr<FormFieldRenderer> r(c.make(envFor(holder)));
            r->show();
            c.act(r.get());
            QTRY_COMPARE_WITH_TIMEOUT(holder.calls.size(), c.calls.size(), 2000);
            QVERIFY2(holder.calls == c.calls, qPrintable(QLatin1String(c.name) + u": "_s + holder.calls.join(u" | "_s)));
        }
    }

    void selectShowsOnlyExactRowAnswers()
    {
        const FormSection section = sectionFrom(kKinds);
        FakeFormHolder holder;
        const FormChecklist sex = section.formChecklist[2];
        FormSelectField other(envFor(holder), section, sex, 200, RowPlace{1, u"Other"_s, nullptr});
        QVERIFY(!other.shownOption());
        FormSelectField male(envFor(holder), section, sex, 200, RowPlace{1, u" Male "_s, nullptr});
        QCOMPARE(male.shownOption(), std::optional<QString>(u"Male"_s));
        QVERIFY(holder.calls.isEmpty());  // showing never writes
    }

    void validationMessages()
    {
        FakeFormHolder holder;
        const FormSection section = sectionFrom(R"({"_id":"s","form_checklist":[
          {"_id":"a","form_checklist_typo":"CHECKBOX","form_checklist_required":true,"mainValue":"No"},
          {"_id":"b","form_checklist_typo":"CROPIMAGE","form_checklist_required":true},
          {"_id":"c","form_checklist_typo":"SELECT","form_checklist_required":true,"form_checklist_placeholder":"Pick one"},
          {"_id":"d","form_checklist_typo":"CALENDAR","form_checklist_required":true,"form_checklist_placeholder":"Birth date"},
          {"_id":"e","form_checklist_typo":"CHECKBOX","mainValue":""}]})");
        const auto& f = section.formChecklist;
        FCheckBox box(envFor(holder), section, u"Agree"_s, f[0]);
        FormCropImageField image(envFor(holder), section, f[1], 200);
        FormSelectField select(envFor(holder), section, f[2], 200);
        FormCalendarField date(envFor(holder), section, f[3], 200);
        FCheckBox optional(envFor(holder), section, u"Maybe"_s, f[4]);
        QVERIFY(!box.validate());
        QCOMPARE(box.errorText(), u"*Required"_s);
        QVERIFY(!image.validate());
        QCOMPARE(image.errorText(), u"*Required"_s);
        QVERIFY(!select.validate());
        QCOMPARE(select.errorText(), u"Pick one"_s);
        QVERIFY(!date.validate());
        QCOMPARE(date.errorText(), u"Birth date"_s);
        QVERIFY(optional.validate());
        // A date field never shows the optional mark.
        QVERIFY(!date.findChild<QWidget*>(u"requiredMark"_s));
        // Ticking clears the message on the next validation.
        FormChecklist ticked = f[0];
        ticked.mainValue = u"Yes"_s;
        box.refresh(section, ticked);
        QVERIFY(box.validate());
        QCOMPARE(box.errorText(), QString());
    }

    void dispatchAndHiding()
    {
        // d: controlling field (exactly "DEPENDENT"); l: one in lower case,
        // which the dispatcher does not count.
        const FormSection section = sectionFrom(R"({"_id":"s","form_checklist":[
          {"_id":"d","form_checklist_typo":"SELECT","input_control_type":"DEPENDENT","mainValue":"yes",
           "form_checklist_typo_option_pl":["yes","no"],"control_based_list":["shown","hidden","empty"]},
          {"_id":"l","form_checklist_typo":"TEXT","input_control_type":"dependent","mainValue":"z","control_based_list":["lower"]},
          {"_id":"shown","form_checklist_typo":"TEXT","dependent_value":["yes"]},
          {"_id":"hidden","form_checklist_typo":"TEXT","dependent_value":["no"]},
          {"_id":"empty","form_checklist_typo":"TEXT"},
          {"_id":"lower","form_checklist_typo":"TEXT","dependent_value":["q"]},
          {"_id":"same","form_checklist_typo":"Same As","mainValue":"true"},
          {"_id":"addr","form_checklist_typo":"TEXTAREA","form_checklist_key":"studentPincode"},
          {"_id":"addrSelect","form_checklist_typo":"SELECT","form_checklist_key":"studentState"},
          {"_id":"doc","form_checklist_typo":"DOCUMENT"},
          {"_id":"lowerKind","form_checklist_typo":"text"},
          {"_id":"box","form_checklist_typo":"CHECKBOX","mainValue":"Yes",
           "nested_form_checklist":[{"_id":"n","form_checklist_typo":"TEXT"}]}]})");
        FakeFormHolder holder;
        AddFormSectionWidget widget(envFor(holder), section, {section});
        QMap<QString, bool> drawn;
        for (auto* b : widget.findChildren<FormChecklistBuilder*>())
            for (const auto& [path, r] : b->renderers())
                drawn[path] = true;
        const QStringList expected{u"d"_s,    u"l"_s,          u"shown"_s, u"lower"_s,
                                   u"same"_s, u"addrSelect"_s, u"box"_s};
        QCOMPARE(drawn.keys(), [&] {
            QStringList sorted = expected;
            sorted.sort();
            return sorted;
        }());
        QVERIFY(holder.calls.isEmpty());
    }

    void nestedOnlyUnderAcademicDetails()
    {
        const char* form = R"({"_id":"s","section_key":"%1","form_checklist":[
          {"_id":"p","form_checklist_typo":"CHECKBOX","mainValue":"Yes","nested_form_checklist":[
            {"_id":"n1","form_checklist_typo":"TEXT","form_checklist_name":"Board"},
            {"_id":"n2","form_checklist_typo":"CHECKBOX","mainValue":"Yes","form_checklist_required":true,
             "nested_form_checklist_nested":[{"_id":"s1","form_checklist_typo":"TEXT"},{"_id":"s2","form_checklist_typo":"TEXTAREA"}]},
            {"_id":"n3","form_checklist_typo":"TEXT","form_checklist_visibility":false}]}]})";
        for (const QString& key : {u"academic_details"_s, u"other"_s}) {
            const FormSection section = fromJson<FormSection>(json::parse(QString::fromLatin1(form).arg(key).toUtf8()));
            FakeFormHolder holder;
            AddFormSectionWidget widget(envFor(holder), section, {section});
            const auto* builder = widget.findChild<FormChecklistBuilder*>();
            QStringList paths;
            for (const auto& [path, r] : builder->renderers())
                paths << path;
            if (key == u"other") {
                QCOMPARE(paths, QStringList{u"p"_s});
                continue;
            }
            QCOMPARE(paths, (QStringList{u"p"_s, u"p/n1"_s, u"p/n2"_s, u"p/n2/s1"_s, u"p/n2/s2"_s}));
            // Typing in a nested field, unticking the nested box, then the box.
            QTest::keyClicks(lineOf(builder->renderers().at(u"p/n1"_s)), u"Q"_s);
            static_cast<AcademicCheckList*>(builder->renderers().at(u"p/n2"_s))->box()->click();
            static_cast<FCheckBox*>(builder->renderers().at(u"p"_s))->box()->click();
            QCOMPARE(holder.calls, (QStringList{
                                       u"updateFirstNestedData(s,p,n1,Q)"_s,
                                       u"updateFirstNestedData(s,p,n2,No)"_s,
                                       u"updateSecondNestedData(s,p,n2,s1,)"_s,
                                       u"updateSecondNestedData(s,p,n2,s2,)"_s,
                                       u"updateData(s,p,No)"_s,
                                       u"updateFirstNestedData(s,p,n1,)"_s,
                                       u"updateFirstNestedData(s,p,n2,)"_s,
                                       u"updateFirstNestedData(s,p,n3,)"_s,
                                   }));
        }
    }

    void repeatedRowsAndRemoveLinks()
    {
        auto rows = [](int fields, int items) {
            QString fieldList;
            for (int i = 0; i < fields; ++i)
                fieldList += u"%1{\"_id\":\"f%2\",\"form_checklist_key\":\"k%2\",\"form_checklist_typo\":\"TEXT\","
                             "\"field_map_key_list\":[\"M%2\"]}"_s.arg(i ? u","_s : QString()).arg(i);
            QString groups;
            for (int n = 1; n <= items; ++n)
                groups += u"%1{\"item_list\":[{\"sr_no\":%2,\"key\":\"k%3\",\"value\":\"v%2\"}]}"_s
                              .arg(n > 1 ? u","_s : QString())
                              .arg(n)
                              .arg((n - 1) % fields);
            return fromJson<FormSection>(json::parse(
                u"{\"_id\":\"s\",\"section_key\":\"sk\",\"section_control_type\":\"ADD_BUTTON\",\"form_checklist\":[%1],"
                "\"list\":[{\"section_key\":\"sk\",\"list\":[%2,\"not a map\"]}]}"_s.arg(fieldList, groups)
                    .toUtf8()));
        };
        struct Case {
            int fields, items;
            QList<qint64> visible;
        } cases[] = {{1, 3, {1, 2, 3}}, {3, 7, {1, 4, 7}}};
        for (const Case& c : cases) {
            const FormSection section = rows(c.fields, c.items);
            FakeFormHolder holder;
            AddFormSectionWidget widget(envFor(holder), section, {section});
            const auto* area = widget.findChild<FormAddButtonSection*>();
            QVERIFY(area);
            QCOMPARE(int(area->renderers().size()), c.items);
            QList<qint64> visible;
            for (const auto& [sr, r] : area->renderers()) {
                auto* link = r->findChild<RemoveButton*>();
                QVERIFY(link);
                if (!link->isHidden())
                    visible << sr;
                QCOMPARE(static_cast<FormTextField*>(r)->edit()->text(), u"v%1"_s.arg(sr));
            }
            QCOMPARE(visible, c.visible);
            area->renderers().at(c.visible.last())->findChild<RemoveButton*>()->tap();
            area->renderers().at(2)->findChild<RemoveButton*>()->tap();  // hidden with 3 fields: no call
            area->addButton()->click();
            QStringList add{u"sk"_s};
            for (int i = 0; i < c.fields; ++i)
                add << u"k%1=M%1"_s.arg(i);
            QCOMPARE(holder.calls.size(), c.fields == 1 ? 3 : 2);
            QCOMPARE(holder.calls.first(), u"removeBatchButton(sk,%1,%2)"_s.arg(c.visible.last()).arg(c.fields));
            QCOMPARE(holder.calls.last(), u"addButton(%1)"_s.arg(add.join(u',')));
        }
    }

    void publishedStateKeepsFocusAndCursor()
    {
        // c governs g: answering "show" makes g appear, which changes the
        // section's structure; typing anywhere else only updates in place.
        const FormSection section = sectionFrom(R"({"_id":"s","form_checklist":[
          {"_id":"c","form_checklist_typo":"TEXT","input_control_type":"DEPENDENT","control_based_list":["g"]},
          {"_id":"t","form_checklist_typo":"TEXT","form_checklist_name":"Town"},
          {"_id":"g","form_checklist_typo":"TEXT","dependent_value":["show"]}]})");
        FakeFormHolder holder;
        holder.sections = {section};
        AddFormSectionWidget widget(envFor(holder), section, holder.sections);
        holder.publish = [&](const FormSections& s) { widget.setState(s.first(), s); };
        widget.resize(900, 600);
        widget.show();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        auto rendererOf = [&](const QString& id) -> FormTextField* {
            for (auto* r : widget.renderers())
                if (r->field().id == id)
                    return static_cast<FormTextField*>(r);
            return nullptr;
        };
        QLineEdit* town = lineOf(rendererOf(u"t"_s));
        town->setFocus();
        QTest::keyClicks(town, u"Pune"_s);
        town->setCursorPosition(2);
        town->setSelection(1, 2);
        QTest::keyClicks(town, u"X"_s);  // replaces the selection "un"
        QCOMPARE(lineOf(rendererOf(u"t"_s)), town);
        QCOMPARE(town->text(), u"PXe"_s);
        QCOMPARE(town->cursorPosition(), 2);
        QVERIFY(town->hasFocus());
        QCOMPARE(widget.buildCount(), 1);
        QCOMPARE(fieldById(holder.sections, u"t"_s).mainValue, u"PXe"_s);

        // An answer written elsewhere reaches the shown input.
        holder.updateData(u"s"_s, u"t"_s, u"Nagpur"_s);
        QCOMPARE(town->text(), u"Nagpur"_s);
        QCOMPARE(widget.buildCount(), 1);

        QVERIFY(!rendererOf(u"g"_s));
        QTest::keyClicks(lineOf(rendererOf(u"c"_s)), u"show"_s);
        QCOMPARE(widget.buildCount(), 2);
        QVERIFY(rendererOf(u"g"_s));
    }

    // On a phone-wide window a field takes the window's width, yet never
    // more than its section has: it must not spill out of its card.
    void fieldsFitTheirSection()
    {
        const FormSection section = sectionFrom(R"({"_id":"s","form_checklist":[
          {"_id":"t","form_checklist_typo":"TEXT","form_checklist_name":"Town"}]})");
        FakeFormHolder holder;
        holder.sections = {section};
        QWidget card;
        auto* widget = new AddFormSectionWidget(envFor(holder), section, holder.sections);
        (new QVBoxLayout(&card))->addWidget(widget);
        card.layout()->setContentsMargins(0, 0, 0, 0);
        widget->setWindowWidth(390);
        card.resize(330, 400);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QCOMPARE(widget->width(), 330);
        QCOMPARE(widget->renderers().first()->width(), 330);
        card.resize(900, 400);  // wider than the field wants: the field keeps its own width
        QTRY_COMPARE(widget->renderers().first()->width(), 390);
    }

    void prefillDebouncerPerSection()
    {
        const char* form = R"({"_id":"%1","form_checklist":[{"_id":"t%1","form_checklist_typo":"TEXT"}]})";
        const FormSection a = fromJson<FormSection>(json::parse(QString::fromLatin1(form).arg(u"A"_s).toUtf8()));
        const FormSection b = fromJson<FormSection>(json::parse(QString::fromLatin1(form).arg(u"B"_s).toUtf8()));
        SectionRenderInputs inputs;
        inputs.formSettingId = u"set1"_s;
        for (const char* id : {"A", "B"})
            inputs.prefillMaps << boost::json::object{{"sectionId", id},
                                                      {"section_selected_keys", boost::json::array{"Name"}}};
        FakeFormHolder holder;
        AddFormSectionWidget first(envFor(holder), a, {a, b}, inputs);
        AddFormSectionWidget second(envFor(holder), b, {a, b}, inputs);
        AddFormSectionWidget unmapped(envFor(holder), a, {a, b}, SectionRenderInputs{});
        QTest::keyClicks(lineOf(first.renderers().first()), u"ab"_s);
        QTest::keyClicks(lineOf(second.renderers().first()), u"xy"_s);
        QTest::keyClicks(lineOf(unmapped.renderers().first()), u"q"_s);
        QVERIFY(first.prefillDebouncer()->pending());
        QVERIFY(second.prefillDebouncer()->pending());
        QVERIFY(!unmapped.prefillDebouncer()->pending());
        const QString refreshKey = first.refreshKey();
        first.prefillDebouncer()->flush();
        second.prefillDebouncer()->flush();
        QTRY_COMPARE(first.buildCount(), 2);
        QVERIFY(first.refreshKey() != refreshKey);
        const QStringList lookups = holder.calls.filter(u"triggerExcelPrefill"_s);
        QCOMPARE(lookups, (QStringList{u"triggerExcelPrefill(set1,A,ab,false,none)"_s,
                                       u"triggerExcelPrefill(set1,B,xy,false,none)"_s}));
    }

    void calendarBounds()
    {
        std::unique_ptr<QCalendarWidget> c(FormCalendarField::makeCalendar());
        QCOMPARE(c->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(c->maximumDate(), QDate(2050, 1, 1));
        QCOMPARE(c->locale(), QLocale(QLocale::English, QLocale::India));
    }
};

QTEST_MAIN(TestFormRenderers)
#include "tst_form_renderers.moc"
