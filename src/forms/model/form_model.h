#pragma once

// The dynamic form as the service defines it and the user answers it: a list
// of sections, each with fields (which may hold two further levels of
// fields) and subject groups. One declaration per record, in the order and
// with the keys and defaults the service uses.
//
// Readers are strict, as the toolkit is: a missing or null key takes its
// default, and a value of the wrong JSON type anywhere fails the whole form
// (2.9 under a whole number reads 2; "3" there, or 50 under a text, fails).
// Writers emit every key, defaults and nulls included.
//
// Copies are cheap: record lists are implicitly shared (QList) and the free
// JSON a record carries is shared and immutable, so a state change copies
// only the records on the way to the answer it changes.

#include "core/records/record.h"
#include "forms/model/shared_json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vantel {

// ---- codecs of the form's own value types ----

// One chosen subject: a map of one pair from the `id` of the subject field it
// was chosen through to the subject's id, "_" and its name ({"f1": "s1_Physics"}).
// Read from any object whose values are all texts; equal by content.
class SubjectEntry {
public:
    SubjectEntry() = default;
    SubjectEntry(QString key, QString value) { m_pairs.append({std::move(key), std::move(value)}); }

    // The first pair's key and value (empty for an empty map).
    QString key() const { return m_pairs.isEmpty() ? QString() : m_pairs.first().first; }
    QString value() const { return m_pairs.isEmpty() ? QString() : m_pairs.first().second; }
    // The text of the first value before its first "_".
    QString subjectId() const { return value().section(u'_', 0, 0); }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    const QList<std::pair<QString, QString>>& pairs() const { return m_pairs; }
    // Sets `key` to `value`; a key already present keeps its place.
    void insert(const QString& key, const QString& value);

    // The same pairs, in any order.
    friend bool operator==(const SubjectEntry& a, const SubjectEntry& b);

private:
    QList<std::pair<QString, QString>> m_pairs;
};

template <>
struct JsonCodec<SubjectEntry> {
    static void read(const boost::json::value& v, SubjectEntry& out);
    static boost::json::value write(const SubjectEntry& value);
    static void appendText(QString& out, const SubjectEntry& value);
};

// The points of the options of a "SELECT" field: a JSON object from option
// text to number, kept as it came.
class OptionPoints {
public:
    OptionPoints() = default;
    explicit OptionPoints(boost::json::object points) : m_points(std::move(points)) {}

    // The option's points; 0 for an option without points.
    double points(const QString& option) const;
    bool isEmpty() const { return m_points->empty(); }
    const boost::json::object& object() const { return m_points.get(); }

    friend bool operator==(const OptionPoints&, const OptionPoints&) = default;

private:
    JsonObject m_points;
};

template <>
struct JsonCodec<OptionPoints> {
    static void read(const boost::json::value& v, OptionPoints& out);
    static boost::json::value write(const OptionPoints& value) { return value.object(); }
    static void appendText(QString& out, const OptionPoints& value)
    {
        out += QString::fromStdString(boost::json::serialize(value.object()));
    }
};

// ---- the records ----

// One field of a section; may hold first-level sub-fields, which hold
// second-level ones in `nestedFormChecklistNested`.
struct FormChecklist {
    VANTEL_RECORD(FormChecklist,
        (QString, id, "_id")
        (QString, formChecklistName, "form_checklist_name")
        (QString, formChecklistKey, "form_checklist_key")
        (bool, formChecklistVisibility, "form_checklist_visibility", true)
        (QString, formChecklistPlaceholder, "form_checklist_placeholder")
        (QString, formChecklistLable, "form_checklist_lable")
        (QString, formChecklistTypo, "form_checklist_typo")
        (QStringList, formChecklistTypoOptionPl, "form_checklist_typo_option_pl")
        (OptionPoints, formChecklistTypoOptionPoint, "form_checklist_typo_option_point")
        (bool, formChecklistRequired, "form_checklist_required")
        (QString, form, "form")
        (QString, formCommonKey, "form_common_key")
        (QString, formChecklistKeyStatus, "form_checklist_key_status")
        (QString, mainValue, "mainValue")
        (JsonValue, value, "value", JsonValue::emptyText())
        (JsonObject, feesLinkingValue, "feesLinkingValue")
        (QList<FormChecklist>, nestedFormChecklist, "nested_form_checklist")
        (QList<FormChecklist>, nestedFormChecklistNested, "nested_form_checklist_nested")
        (bool, editAllow, "edit_allow", true)
        (QString, inputControlType, "input_control_type", QStringLiteral("INDEPENDENT"))
        (QString, parentDependent, "parent_dependent")
        (QStringList, controlBasedList, "control_based_list")
        (QStringList, dependentValue, "dependent_value")
        (QStringList, fieldMapKeyList, "field_map_key_list")
        (QStringList, controlBasedSectionList, "control_based_section_list")
        (QStringList, sectionDependentValue, "section_dependent_value")
        (QString, textCharactorLimit, "text_charactor_limit")
        (QString, textCharacterMinLimit, "text_character_min_limit")
        (QString, formInstructionTitle, "form_instruction_title")
        (QString, formInstructionDescription, "form_instruction_description")
        (QString, formCriteriaMinLimit, "form_criteria_min_limit")
        (QList<JsonObject>, feesLinkingValueObj, "fees_linking_value_obj"));
};

// One subject offered by a subject field.
struct FormChecklistTypoOptionPlClass {
    VANTEL_RECORD(FormChecklistTypoOptionPlClass,
        (QString, id, "_id")
        (QString, subjectName, "subjectName")
        (QStringList, dependentSubject, "dependent_subject"));
};

// An optional ("Or") set of subjects; `staticRuleMax` counts down as its
// subjects are chosen.
struct FormChecklistTypoOptionPlOptional {
    VANTEL_RECORD(FormChecklistTypoOptionPlOptional,
        (QList<FormChecklistTypoOptionPlClass>, options, "options")
        (QString, id, "_id", required)
        (bool, isChecked, "isChecked")
        (qint64, staticRuleMax, "staticRuleMax", 1));
};

// A link from a subject field to subjects chosen with it, or switched off by it.
struct SameDependKey {
    VANTEL_RECORD(SameDependKey,
        (QStringList, groupWise, "group_wise")
        (QStringList, subjects, "subjects")
        (QString, id, "_id", required));
};

// One subject field of a subject group; "SELECT_GROUP" marks a select group,
// whose subjects are taken together.
struct NestedFormChecklist {
    VANTEL_RECORD(NestedFormChecklist,
        (QString, id, "_id")
        (QString, formChecklistName, "form_checklist_name")
        (QString, formChecklistKey, "form_checklist_key")
        (bool, formChecklistVisibility, "form_checklist_visibility")
        (QString, formChecklistPlaceholder, "form_checklist_placeholder")
        (QString, formChecklistLable, "form_checklist_lable")
        (QString, formChecklistTypo, "form_checklist_typo")
        (QList<FormChecklistTypoOptionPlClass>, formChecklistTypoOptionPl, "form_checklist_typo_option_pl")
        (qint64, formChecklistRule, "form_checklist_rule")
        (qint64, formChecklistRuleMax, "form_checklist_rule_max")
        (std::optional<QString>, formChecklistSample, "form_checklist_sample")
        (std::optional<QString>, formChecklistSubjectId, "form_checklist_subjectId")
        (bool, isSelected, "isSelected")
        (QList<FormChecklistTypoOptionPlOptional>, formChecklistTypoOptionPlOptional,
         "form_checklist_typo_option_pl_optional")
        (QString, nestedMajorType, "form_checklist_major_type", QStringLiteral("No"))
        (qint64, nestedMajorSelectMax, "form_checklist_major_select_max")
        (QString, formChecklistNestedSelectName, "form_checklist_nested_select_name")
        (qint64, formChecklistNestedSelectMin, "form_checklist_nested_select_min")
        (QList<SameDependKey>, sameDependKey, "same_depend_key")
        (QList<SameDependKey>, diffDependKey, "diff_depend_key")
        (bool, previousSelection, "previous_selection"));
};

// One subject group of a subject section, with the subjects chosen in it.
struct NestedSection {
    VANTEL_RECORD(NestedSection,
        (QString, id, "_id")
        (QString, nestedSectionName, "nested_section_name")
        (bool, nestedSectionVisibilty, "nested_section_visibilty")
        (QString, nestedSectionKey, "nested_section_key")
        (QList<NestedFormChecklist>, nestedFormChecklist, "nested_form_checklist")
        (QString, nestedSectionTypo, "nested_section_typo")
        (bool, isSelected, "isSelected")
        (QList<SubjectEntry>, mainValue, "mainValue")
        (QList<SubjectEntry>, disbleValue, "disbleValue")
        (QList<SubjectEntry>, majorSubject, "majorSubject")
        (QList<SubjectEntry>, nestedSubject, "nestedSubject"));
};

// One section of a form.
struct FormSection {
    VANTEL_RECORD(FormSection,
        (QString, id, "_id")
        (QString, parentDependent, "parent_dependent")
        (QString, sectionName, "section_name")
        (bool, sectionVisibilty, "section_visibilty", true)
        (QString, sectionKey, "section_key")
        (QString, sectionValue, "section_value")
        (QList<FormChecklist>, formChecklist, "form_checklist")
        (std::optional<QDateTime>, sectionDate, "section_date")
        (QList<NestedSection>, nestedSection, "nested_section")
        (QString, sectionControlType, "section_control_type")
        (QList<JsonObject>, multiData, "list")
        (bool, isSem, "is_sem")
        (QStringList, oddSemTypeList, "odd_sem_type_list")
        (QStringList, evenSemTypeList, "even_sem_type_list")
        (QString, evenSemTypeName, "even_sem_type_name")
        (QString, oddSemTypeName, "odd_sem_type_name")
        (QStringList, dependentValue, "dependent_value"));
};

// One section of a stored profile form (also the stored answers an
// application form is prefilled with).
struct StudentEditForm {
    VANTEL_RECORD(StudentEditForm,
        (QString, id, "_id")
        (QString, parentDependent, "parent_dependent")
        (QList<FormChecklist>, fields, "fields")
        (QString, key, "key")
        (QString, staticKey, "static_key")
        (QString, sectionKey, "section_key")
        (QList<JsonObject>, multiData, "list")
        (QString, sectionControlType, "section_control_type")
        (QStringList, dependentValue, "dependent_value"));
};

using FormSections = QList<FormSection>;

// Reads a list of sections (elements must be objects); throws RecordError.
FormSections readSections(const boost::json::value& list);

// Field kinds ("form_checklist_typo"), compared exactly.
namespace field_kind {
inline constexpr QStringView text = u"TEXT";
inline constexpr QStringView textArea = u"TEXTAREA";
inline constexpr QStringView continuousText = u"CONTINUOUSTEXT";
inline constexpr QStringView number = u"NUMBER";
inline constexpr QStringView select = u"SELECT";
inline constexpr QStringView multiSelect = u"MULITSELECT";
inline constexpr QStringView checkbox = u"CHECKBOX";
inline constexpr QStringView radio = u"RADIO";
inline constexpr QStringView calendar = u"CALENDAR";
inline constexpr QStringView file = u"FILE";
inline constexpr QStringView cropImage = u"CROPIMAGE";
inline constexpr QStringView feesLinkingDropdown = u"FEESLINKINGDROPDOWN";
inline constexpr QStringView sameAs = u"Same As";
inline constexpr QStringView document = u"DOCUMENT";
inline constexpr QStringView dateWord = u"DATEWORD";
inline constexpr QStringView extendedSelect = u"EXTENDED_SELECT";
// A subject field whose subjects are one package.
inline constexpr QStringView selectGroup = u"SELECT_GROUP";
}  // namespace field_kind

}  // namespace vantel
