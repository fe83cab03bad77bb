#include "forms/rules/select_group_utils.h"

namespace vantel {

namespace {

bool isSelectGroup(const NestedFormChecklist& field) { return field.formChecklistTypo == field_kind::selectGroup; }

qsizetype foundIn(const QList<SubjectEntry>& chosen, const QList<SubjectEntry>& entries)
{
    qsizetype found = 0;
    for (const SubjectEntry& e : entries)
        if (chosen.contains(e))
            ++found;
    return found;
}

QList<SubjectEntry> keepKeys(const QList<SubjectEntry>& entries, const auto& keep)
{
    QList<SubjectEntry> out;
    out.reserve(entries.size());
    for (const SubjectEntry& e : entries)
        if (keep(e.key()))
            out.append(e);
    return out;
}

}  // namespace

QList<NestedFormChecklist> SelectGroupUtils::selectGroupChecklists(const NestedSection& group)
{
    QList<NestedFormChecklist> out;
    for (const NestedFormChecklist& field : group.nestedFormChecklist)
        if (isSelectGroup(field))
            out.append(field);
    return out;
}

QSet<QString> SelectGroupUtils::selectGroupChecklistIds(const NestedSection& group)
{
    QSet<QString> ids;
    for (const NestedFormChecklist& field : group.nestedFormChecklist)
        if (isSelectGroup(field))
            ids.insert(field.id);
    return ids;
}

QList<SubjectEntry> SelectGroupUtils::comboSubjects(const NestedFormChecklist& field)
{
    QList<SubjectEntry> out;
    out.reserve(field.formChecklistTypoOptionPl.size());
    for (const FormChecklistTypoOptionPlClass& option : field.formChecklistTypoOptionPl)
        out.append(SubjectEntry(field.id, option.id + u'_' + option.subjectName));
    return out;
}

QList<SubjectEntry> SelectGroupUtils::removeSelectGroupSubjects(const NestedSection& group,
                                                                const QList<SubjectEntry>& entries)
{
    const QSet<QString> ids = selectGroupChecklistIds(group);
    return keepKeys(entries, [&](const QString& key) { return !ids.contains(key); });
}

QList<SubjectEntry> SelectGroupUtils::removeSubjectsForChecklist(const QList<SubjectEntry>& entries,
                                                                 const QString& fieldId)
{
    return keepKeys(entries, [&](const QString& key) { return key != fieldId; });
}

bool SelectGroupUtils::isGroupFullySelected(const QList<SubjectEntry>& chosen, const NestedFormChecklist& field)
{
    const QList<SubjectEntry> entries = comboSubjects(field);
    return !entries.isEmpty() && foundIn(chosen, entries) == entries.size();
}

bool SelectGroupUtils::isGroupPartlySelected(const QList<SubjectEntry>& chosen, const NestedFormChecklist& field)
{
    const QList<SubjectEntry> entries = comboSubjects(field);
    const qsizetype found = foundIn(chosen, entries);
    return found > 0 && found < entries.size();
}

NestedSection SelectGroupUtils::applySelectGroupChange(const NestedSection& group,
                                                       const NestedFormChecklist& selectGroup, bool picked)
{
    const QSet<QString> ids = selectGroupChecklistIds(group);
    if (ids.isEmpty() || !isSelectGroup(selectGroup))
        return group;

    NestedSection out = group;
    out.mainValue = removeSelectGroupSubjects(group, group.mainValue);
    if (picked)
        out.mainValue.append(comboSubjects(selectGroup));

    // A pick keeps only its own marks among select groups; taking it back
    // drops its own marks and leaves the others.
    const auto keepMark = [&](const QString& key) {
        if (picked)
            return key == selectGroup.id || !ids.contains(key);
        return key != selectGroup.id;
    };
    out.majorSubject = keepKeys(group.majorSubject, keepMark);
    out.nestedSubject = keepKeys(group.nestedSubject, keepMark);

    for (NestedFormChecklist& field : out.nestedFormChecklist) {
        if (!isSelectGroup(field))
            continue;
        const bool flag = field.id == selectGroup.id ? picked : false;
        if (field.isSelected != flag)
            field.isSelected = flag;
    }
    return out;
}

FormSections SelectGroupUtils::selectGroupInSections(const FormSections& sections, const QString& sectionId,
                                                     int groupIndex, const NestedFormChecklist& selectGroup,
                                                     bool picked)
{
    FormSections out = sections;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const FormSection& section = sections.at(s);
        if (section.id != sectionId || groupIndex < 0 || groupIndex >= section.nestedSection.size())
            continue;
        out[s].nestedSection[groupIndex] =
            applySelectGroupChange(section.nestedSection.at(groupIndex), selectGroup, picked);
    }
    return out;
}

std::optional<QString> SelectGroupUtils::findValidationError(const FormSections& sections)
{
    for (const FormSection& section : sections) {
        for (const NestedSection& group : section.nestedSection) {
            const QList<NestedFormChecklist> selectGroups = selectGroupChecklists(group);
            if (selectGroups.isEmpty())
                continue;
            QStringList full;
            std::optional<QString> firstPartly;
            for (const NestedFormChecklist& field : selectGroups) {
                if (isGroupFullySelected(group.mainValue, field))
                    full << field.formChecklistName;
                else if (!firstPartly && isGroupPartlySelected(group.mainValue, field))
                    firstPartly = field.formChecklistName;
            }
            if (full.size() >= 2)
                return QStringLiteral("Only one subject group can be selected. Found: ") + full.join(u", ");
            if (firstPartly && full.isEmpty())
                return QStringLiteral("Please complete subject group selection for ") + *firstPartly;
        }
    }
    return std::nullopt;
}

NestedSection SelectGroupUtils::normalizeNestedSection(const NestedSection& group)
{
    const QList<NestedFormChecklist> selectGroups = selectGroupChecklists(group);
    if (selectGroups.isEmpty())
        return group;
    const QSet<QString> ids = selectGroupChecklistIds(group);

    std::optional<NestedFormChecklist> active;
    for (const NestedFormChecklist& field : selectGroups) {
        if (!isGroupFullySelected(group.mainValue, field))
            continue;
        if (!active)
            active = field;
        if (field.isSelected) {
            active = field;
            break;
        }
    }

    NestedSection out = group;
    const QString activeId = active ? active->id : QString();
    const auto keep = [&](const QString& key) { return !ids.contains(key) || (active && key == activeId); };
    out.mainValue = removeSelectGroupSubjects(group, group.mainValue);
    if (active)
        out.mainValue.append(comboSubjects(*active));
    out.majorSubject = keepKeys(group.majorSubject, keep);
    out.nestedSubject = keepKeys(group.nestedSubject, keep);
    for (NestedFormChecklist& field : out.nestedFormChecklist) {
        if (!isSelectGroup(field))
            continue;
        const bool flag = active && field.id == activeId;
        if (field.isSelected != flag)
            field.isSelected = flag;
    }
    return out;
}

FormSections SelectGroupUtils::normalizeSections(const FormSections& sections)
{
    FormSections out = sections;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QList<NestedSection>& groups = sections.at(s).nestedSection;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            NestedSection normal = normalizeNestedSection(groups.at(g));
            if (!(normal == groups.at(g)))
                out[s].nestedSection[g] = std::move(normal);
        }
    }
    return out;
}

std::optional<NestedFormChecklist> SelectGroupUtils::activeSelectGroup(const NestedSection& group)
{
    const QList<NestedFormChecklist> selectGroups = selectGroupChecklists(group);
    if (selectGroups.isEmpty())
        return std::nullopt;
    QList<NestedFormChecklist> flagged;
    for (const NestedFormChecklist& field : selectGroups)
        if (field.isSelected)
            flagged.append(field);
    if (flagged.size() == 1)
        return flagged.first();
    for (const NestedFormChecklist& field : selectGroups)
        if (isGroupFullySelected(group.mainValue, field))
            return field;
    if (flagged.size() >= 2)
        return flagged.first();
    return std::nullopt;
}

}  // namespace vantel
