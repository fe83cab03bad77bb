#pragma once

// Select groups: subject fields of kind "SELECT_GROUP" in a subject group,
// whose subjects form one package taken as a whole. Within one subject group
// at most one select group counts, and only when all of its subjects are
// chosen. These operations apply a pick, check the picks of a form, and
// normalise the subject groups before a form is submitted, previewed or
// published after its load. None keeps state; each returns new records.

#include "forms/model/form_model.h"

#include <QSet>

#include <optional>

namespace vantel {

class SelectGroupUtils {
public:
    // The group's select groups, in field order.
    static QList<NestedFormChecklist> selectGroupChecklists(const NestedSection& group);
    // The ids of the group's select groups.
    static QSet<QString> selectGroupChecklistIds(const NestedSection& group);
    // One entry per option, in option order: {field id: option id "_" subject name}.
    static QList<SubjectEntry> comboSubjects(const NestedFormChecklist& field);
    // The entries whose key is not the id of one of the group's select groups.
    static QList<SubjectEntry> removeSelectGroupSubjects(const NestedSection& group, const QList<SubjectEntry>& entries);
    // The entries whose key is not `fieldId`.
    static QList<SubjectEntry> removeSubjectsForChecklist(const QList<SubjectEntry>& entries, const QString& fieldId);
    // Whether every one of the field's group entries (at least one) is in `chosen`.
    static bool isGroupFullySelected(const QList<SubjectEntry>& chosen, const NestedFormChecklist& field);
    // The group after picking (or taking back the pick of) `selectGroup`.
    static NestedSection applySelectGroupChange(const NestedSection& group, const NestedFormChecklist& selectGroup,
                                               bool picked);
    // The sections after a pick in subject group `groupIndex` of the section
    // `sectionId`; anything that matches nothing leaves them as they are.
    static FormSections selectGroupInSections(const FormSections& sections, const QString& sectionId, int groupIndex,
                                              const NestedFormChecklist& selectGroup, bool picked);
    // The text of the first problem: two fully chosen select groups in one
    // subject group, or a partly chosen one while none is fully chosen.
    static std::optional<QString> findValidationError(const FormSections& sections);
    // One flagged, fully chosen select group whose subjects are the only
    // select-group subjects kept, or none flagged and none kept.
    static NestedSection normalizeNestedSection(const NestedSection& group);
    static FormSections normalizeSections(const FormSections& sections);

    // The select group that counts as picked: the only flagged one; else the
    // first fully chosen; else the first flagged when several are; else none.
    static std::optional<NestedFormChecklist> activeSelectGroup(const NestedSection& group);

private:
    // Whether some but not all of the field's group entries are in `chosen`.
    static bool isGroupPartlySelected(const QList<SubjectEntry>& chosen, const NestedFormChecklist& field);
};

}  // namespace vantel
