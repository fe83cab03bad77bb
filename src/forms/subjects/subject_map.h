#pragma once

// The subject groups of a form section. SubjectMap draws one group as it
// was given and turns every tap into calls of the holder's subject-choice
// operations; it keeps nothing between builds. Taps on option and subject
// boxes (and the second step of the top box) run after the current input
// event, in the order scheduled, with every decision taken from the group
// as drawn; the top box, Or-group boxes, select-group radios and the mark
// buttons act at once. ViewSubjectMap shows a filled group read-only.

#include "forms/render/form_render_env.h"

#include <QWidget>

class QCheckBox;

namespace vantel {

namespace ui {
class StyledLabel;
}

class SubjectMap : public QWidget {
    Q_OBJECT
public:
    SubjectMap(FormRenderEnv env, FormSection section, FormSections form, int groupIndex, bool studentWise,
               QStringList prefilledSubjectIds, QWidget* parent = nullptr);
    // "*Required" on the top box (student-wise, no group of the section
    // selected), on headings with subjects still to choose, and on select
    // groups neither fully chosen nor taken. True when all pass.
    bool validate();

    // The entry of item `itemId` for subject `subjectId` named `name`.
    static SubjectEntry entryOf(const QString& itemId, const QString& subjectId, const QString& name);

private:
    QWidget* item(const NestedFormChecklist& field, int index);
    QWidget* optionBox(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option,
                       const FormChecklistTypoOptionPlOptional* orGroup);
    QWidget* orGroupBox(const NestedFormChecklist& field, int index, const FormChecklistTypoOptionPlOptional& orGroup);
    QWidget* markButtons(const NestedFormChecklist& field, const SubjectEntry& entry);
    QWidget* selectGroupRow(const NestedFormChecklist& field);
    void tapOption(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option,
                   const FormChecklistTypoOptionPlOptional* orGroup, bool ticked);
    void pickSelectGroup(const NestedFormChecklist& field);
    bool shownOption(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option) const;

    FormRenderEnv m_env;
    FormSection m_section;
    FormSections m_form;
    NestedSection m_group;
    int m_groupIndex;
    bool m_studentWise;
    QStringList m_prefilled;
    struct Check {
        ui::StyledLabel* error;
        std::function<bool()> passes;
    };
    QList<Check> m_checks;
};

class ViewSubjectMap : public QWidget {
    Q_OBJECT
public:
    explicit ViewSubjectMap(const NestedSection& group, QWidget* parent = nullptr);
};

}  // namespace vantel
