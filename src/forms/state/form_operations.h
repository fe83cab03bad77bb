#pragma once

// The changes a form state holder makes, as pure functions over its list of
// records. Each returns a new list holding every record in its place and
// order: records the change does not reach are carried over as they are (their
// lists and free JSON shared, not copied), and records on the way to a change
// are copies with one member replaced. Every matching record changes, not
// only the first. Counters move without floor or ceiling: the renderers grey
// a choice out at zero.
//
// Repeated rows ("list" of a section: group maps holding "list" of row maps
// holding "item_list" of items with "sr_no", "key", "map_key", "value"): a
// map without its list, or with something else than a list there, counts as
// empty; an "sr_no" counts only when it is a whole number (one stored as
// text never matches).

#include "forms/model/form_model.h"

#include <boost/json.hpp>

#include <optional>
#include <utility>

namespace vantel::form_ops {

// What an answer change empties besides the answer itself.
enum class UpdateKind {
    plain,        // nothing
    sameSection,  // the changed field's dependants in its own section
    acrossForm,   // the sections and fields that depend on it, over the whole form
};

// A template field of a repeated group: its key and its map keys.
using TemplateField = std::pair<QString, QStringList>;

// ---- answers ----

FormSections updateData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                        const QString& value, UpdateKind kind);
FormSections updateFirstNestedData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                                   const QString& nestedId, const QString& value);
FormSections updateSecondNestedData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                                    const QString& nestedId, const QString& secondId, const QString& value);
// Sets the answer and its fee segment; `acrossForm` then empties dependants.
FormSections updateFeeLinking(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                              const QString& answer, const JsonObject& segment, UpdateKind kind);

// A stored profile form: records found by `key` or `staticKey` (updateData)
// or by `staticKey` alone (the others), fields by `formChecklistKey`.
QList<StudentEditForm> updateData(const QList<StudentEditForm>& records, const QString& key, const QString& fieldKey,
                                  const QString& value);
QList<StudentEditForm> updateFirstNestedData(const QList<StudentEditForm>& records, const QString& staticKey,
                                             const QString& fieldKey, const QString& nestedKey, const QString& value);
QList<StudentEditForm> updateSecondNestedData(const QList<StudentEditForm>& records, const QString& staticKey,
                                              const QString& fieldKey, const QString& nestedKey,
                                              const QString& secondKey, const QString& value);

// ---- repeated rows ----
// Sections are found by `sectionKey`; profile records by `staticKey` for
// writing and removing one item, by `sectionKey` for adding and removing a batch.

// The first item of each row with that serial number and key takes the value.
FormSections updateMultiField(const FormSections& sections, const QString& sectionKey, qint64 srNo,
                              const QString& fieldKey, const QString& value);
QList<StudentEditForm> updateMultiField(const QList<StudentEditForm>& records, const QString& staticKey, qint64 srNo,
                                        const QString& fieldKey, const QString& value);
// Appends one batch numbered on from the highest serial number of the
// section; the group maps merge into one.
FormSections addButton(const FormSections& sections, const QString& sectionKey, const QList<TemplateField>& fields);
QList<StudentEditForm> addButton(const QList<StudentEditForm>& records, const QString& sectionKey,
                                 const QList<TemplateField>& fields);
// Drops the items numbered [first, first + count) and every row left empty.
FormSections removeBatchButton(const FormSections& sections, const QString& sectionKey, qint64 first, qint64 count);
QList<StudentEditForm> removeBatchButton(const QList<StudentEditForm>& records, const QString& sectionKey, qint64 first,
                                         qint64 count);
// Drops the one item with that key and serial number, and rows left empty.
QList<StudentEditForm> removeButton(const QList<StudentEditForm>& records, const QString& staticKey,
                                    const QString& key, qint64 srNo);

// ---- subject choice ----

// Toggles the entry in `mainValue` (or `disbleValue`) of every group of the section.
FormSections updateSubjectData(const FormSections& sections, const QString& sectionId, const SubjectEntry& entry);
FormSections updateDisbleData(const FormSections& sections, const QString& sectionId, const SubjectEntry& entry);
FormSections updateAllSubjectData(const FormSections& sections, const QString& sectionId,
                                  const QList<SubjectEntry>& entries);
// Toggles the entry in the group's `majorSubject` (`nestedSubject`) and moves
// the field's `nestedMajorSelectMax` (`formChecklistNestedSelectMin`) by one.
FormSections updateMajorSubject(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                const QString& fieldId, const SubjectEntry& entry);
FormSections updateNestedSubject(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                 const QString& fieldId, const SubjectEntry& entry);
// `formChecklistRule` and `formChecklistRuleMax` +1 when `restore`, else −1.
FormSections minusMinimumeSelectionCount(const FormSections& sections, const QString& sectionId,
                                         const QString& groupId, const QString& fieldId, bool restore);
// The optional group's `staticRuleMax` −1 when `picked`, else +1.
FormSections updateLastSubMinusCount(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                     const QString& fieldId, const QString& optionalId, bool picked);
// Ticks or unticks an optional group and puts its `staticRuleMax` back to the
// value in `fetched` (kept when `fetched` lacks it). Nothing when a position
// lies outside a matching section's lists.
std::optional<FormSections> updateIsChecked(const FormSections& sections, const FormSections& fetched,
                                            const QString& sectionId, int groupIndex, int fieldIndex,
                                            const QString& optionalId, bool ticked);
// The section as fetched, with the group at `groupIndex` ticked or not and
// its choices emptied; unchanged when `fetched` lacks the section or the group.
FormSections updateTopBool(const FormSections& sections, const FormSections& fetched, const QString& sectionId,
                           int groupIndex, bool ticked);

// ---- prefill ----

// Takes stored answers over into the top-level fields: by the field's own
// key (also an empty answer), else the non-empty answers of the sources
// named in its map keys, in source order, joined by one blank.
FormSections takeAnswersOver(const FormSections& sections, const QList<FormChecklist>& sources);

// Fills the sections with id `sectionId` from one spreadsheet row: a batch of
// a repeated group (the batch holding `srNo`), or else the fields by their map
// keys. Throws std::invalid_argument for a batch in a section without fields.
FormSections fillFromRow(const FormSections& sections, const QString& sectionId, const boost::json::object& row,
                         bool inBatch, std::optional<qint64> srNo);

// A row value as the form writes it: null as "", others in their text form.
QString cellText(const boost::json::value& v);

}  // namespace vantel::form_ops
