#pragma once

// The dependency rules of dynamic forms. A controlling field's answer shows or
// hides sections and fields, and a change of it empties answers that no
// longer apply. Five rules exist, and they disagree on purpose: each page and
// state holder uses its own, and merging them would change what a form shows
// or keeps. Read the comment of each before reusing it elsewhere.
//
//   1. injectDependencyLinks — the raw application-form JSON, before it is
//      read: copies the builder's controller-side links onto the dependent
//      sections and fields where the service left them blank.
//   2. isFieldHiddenInDispatch — the fill page's field dispatcher: hides a
//      field; "DEPENDENT" compared exactly as stored.
//   3. sectionController, isSectionVisible, isFieldHiddenByDependency,
//      filterDependentSections — the application page and its preview;
//      "DEPENDENT" in any letter case; a section is found through its
//      controller's control_based_section_list.
//   4. isSectionShownByParent — the event, collection and other-registration
//      pages: the section's own parentDependent decides; a section without
//      fields is hidden.
//   5. resetDependentValues (the application form, across the whole form) and
//      clearSameSectionDependants (event and other-registration forms, one
//      section): which answers a changed answer empties.

#include "forms/model/form_model.h"

#include <boost/json.hpp>

#include <optional>

namespace vantel {

// ---- 1. links on the raw JSON ----

// Fills "parent_dependent" and "dependent_value" of the sections and the
// top-level fields named by the links of controlling fields (those whose
// "input_control_type", upper-cased, is "DEPENDENT"): "section_dependent_value_obj"
// links sections, "dependent_value_obj" links fields. A value the service gave
// is never overwritten; a blank one (missing, null, "" or []) is always filled.
// When several controllers link one target, the last one collected wins
// whole. Sub-fields and subject groups are neither read nor filled. Elements
// that are not objects are skipped; a "form_checklist" or link list that is
// neither null nor a list fails with RecordError. Returns `sections`, changed
// in place (untouched when no link exists).
boost::json::array& injectDependencyLinks(boost::json::array& sections);

// ---- shared helpers ----

// The top-level fields of all sections, section by section.
QList<FormChecklist> allFieldsOf(const FormSections& sections);

// Whether the field's "input_control_type", in any letter case, is "DEPENDENT".
bool isControllingField(const FormChecklist& field);

// ---- 2. the fill page's field dispatcher ----

// Hidden when some field C of `allFields` whose input control type is exactly
// "DEPENDENT" (as stored, no case folding) lists the field's id in its
// control_based_list and the field's dependent_value lacks C's answer. So a
// controller typed "dependent" hides nothing here, unlike rule 3.
bool isFieldHiddenInDispatch(const FormChecklist& field, const QList<FormChecklist>& allFields);

// ---- 3. the application page and preview ----

// The first controlling field (any letter case) whose control_based_section_list
// holds `sectionId`; none for an empty id.
std::optional<FormChecklist> sectionController(const QString& sectionId, const QList<FormChecklist>& fields);

// No controller: visible. A controller with an empty answer: hidden. An empty
// dependent_value: visible. Otherwise visible when dependent_value holds the
// controller's answer.
bool isSectionVisible(const FormSection& section, const QList<FormChecklist>& fields);

// Hidden when any controlling field (any letter case) lists the field's id in
// its control_based_list and the field's dependent_value lacks its answer;
// every such controller is tested. An empty dependent_value is always hidden.
bool isFieldHiddenByDependency(const FormChecklist& field, const QList<FormChecklist>& fields);

// Keeps the sections with subject groups, and the others that are visible
// with only their fields that are not hidden; drops sections left with
// neither. Answers come from all fields, hidden ones included.
FormSections filterDependentSections(const FormSections& sections);

// ---- 4. the event, collection and other-registration pages ----

// A section without fields: hidden. Its controller is the first field of
// `allFields` whose id equals the section's parentDependent: none, or one
// with an empty id, shows the section; so does a controller whose
// control_based_section_list lacks the section's id. Otherwise shown when the
// section's dependent_value holds the controller's answer (an empty one never
// does, unlike rule 3). The controller's input control type is not looked at.
bool isSectionShownByParent(const FormSection& section, const QList<FormChecklist>& allFields);

// ---- 5. answer resets ----

// The application form, after field `fieldId` took `answer`: a section whose
// parentDependent is the field and whose non-empty dependent_value lacks the
// answer has all its fields emptied; every other field whose parentDependent
// is the field and whose dependent_value lacks the answer (an empty list
// lacks every answer) is emptied. Only mainValue changes; sub-fields, subject
// groups and rows are untouched; nothing cascades.
FormSections resetDependentValues(const FormSections& sections, const QString& fieldId, const QString& answer);

// The event and other-registration forms, in the section where field
// `fieldId` took `answer`: every other top-level field of `fields` whose
// parentDependent is that field keeps its answer when its dependent_value
// holds the answer and is emptied otherwise. Only this section, one level,
// and the changed field itself is left as it is.
QList<FormChecklist> clearSameSectionDependants(const QList<FormChecklist>& fields, const QString& fieldId,
                                                const QString& answer);

}  // namespace vantel
