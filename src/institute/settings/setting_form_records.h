#pragma once

// A form's definition as the form builders read it: sections and their
// fields. Answers are never carried here; the fill-in records (FormSection,
// FormChecklist) are a separate family and are never converted into these.

#include "core/records/record.h"
#include "forms/model/form_model.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

namespace vantel {

// One stored dependency link of a builder field: a map from the id of a
// section or field to the controller's answers that show it, member order
// kept.
class DependencyLinks {
public:
    DependencyLinks() = default;
    const QList<std::pair<QString, QStringList>>& targets() const { return m_targets; }
    void append(QString target, QStringList answers) { m_targets.append({std::move(target), std::move(answers)}); }
    friend bool operator==(const DependencyLinks&, const DependencyLinks&) = default;

private:
    QList<std::pair<QString, QStringList>> m_targets;
};

template <>
struct JsonCodec<DependencyLinks> {
    static void read(const boost::json::value& v, DependencyLinks& out);
    static boost::json::value write(const DependencyLinks& value);
    static void appendText(QString& out, const DependencyLinks& value);
};

// One field of a built form.
struct SettingFormChecklist {
    VANTEL_RECORD(SettingFormChecklist,
        (QString, id, "_id", required)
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
        (QString, name, "name")
        (QString, attach, "attach")
        (QString, inputControlType, "input_control_type", QStringLiteral("INDEPENDENT"))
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
        (QList<DependencyLinks>, sectionDependentValueObj, "section_dependent_value_obj")
        (QList<DependencyLinks>, dependentValueObj, "dependent_value_obj")
        (bool, multiSelectSubfieldToggle, "multi_select_subfield_toggle")
        (QList<JsonObject>, feesLinkingValueObj, "fees_linking_value_obj")
        (bool, mapViaExcelDataKey, "map_via_excel_data_key"));
};

// One section of a built form.
struct SettingFormSection {
    VANTEL_RECORD(SettingFormSection,
        (QString, id, "_id")
        (QString, sectionName, "section_name")
        (bool, sectionVisibilty, "section_visibilty", true)
        (QString, sectionKey, "section_key")
        (QString, sectionControlType, "section_control_type", QStringLiteral("NORMAL"))
        (QList<SettingFormChecklist>, formChecklist, "form_checklist")
        (std::optional<QDateTime>, sectionDate, "section_date")
        (QString, sectionValue, "section_value")
        (QString, sectionStats, "section_stats")
        (QString, sectionStatus, "section_status")
        (QString, sectionView, "section_view")
        (QString, pdfViewType, "pdf_view_type", QStringLiteral("Normal")));
};

}  // namespace vantel
