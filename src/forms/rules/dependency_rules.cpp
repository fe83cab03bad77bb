#include "forms/rules/dependency_rules.h"

#include "core/json/json.h"

#include <map>

namespace vantel {

namespace bj = boost::json;

namespace {

struct Link {
    QString controller;
    bj::array answers;
};
using Links = std::map<QString, Link>;

// The value's ordinary text: a text as it is, 12 as "12", null as "null".
QString textOf(const bj::value* v) { return v ? json::textForm(*v) : QString(); }

// A list gives the text of each element; anything else gives no answers.
bj::array toStringList(const bj::value& v)
{
    bj::array out;
    if (const bj::array* list = v.if_array()) {
        out.reserve(list->size());
        for (const bj::value& e : *list)
            out.push_back(json::fromQString(json::textForm(e)));
    }
    return out;
}

// The list under `key`: none when missing or null; anything else but a list
// fails the read of the whole form.
const bj::array* listAt(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    if (!v || v->is_null())
        return nullptr;
    if (const bj::array* a = v->if_array())
        return a;
    throw RecordError("dependency links: member \"" + std::string(key) + "\" is "
                      + std::string(records::kindOf(*v)) + ", not a list");
}

void collect(const bj::object& field, std::string_view key, const QString& controller, Links& into)
{
    const bj::array* links = listAt(field, key);
    if (!links)
        return;
    for (const bj::value& element : *links) {
        const bj::object* link = element.if_object();
        if (!link)
            continue;
        for (const auto& pair : *link) {
            const QString target = json::toQString(pair.key());
            if (target.isEmpty())
                continue;
            into[target] = Link{controller, toStringList(pair.value())};
        }
    }
}

// Collects the links of one field, when it controls others.
void harvest(const bj::object& field, Links& sectionLinks, Links& fieldLinks)
{
    if (textOf(field.if_contains("input_control_type")).toUpper() != u"DEPENDENT")
        return;
    const QString controller = textOf(field.if_contains("_id"));
    if (controller.isEmpty())
        return;
    collect(field, "section_dependent_value_obj", controller, sectionLinks);
    collect(field, "dependent_value_obj", controller, fieldLinks);
}

bool isBlank(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    if (!v || v->is_null())
        return true;
    if (const bj::string* s = v->if_string())
        return s->empty();
    if (const bj::array* a = v->if_array())
        return a->empty();
    return false;
}

void fill(bj::object& target, const Links& links)
{
    const auto it = links.find(textOf(target.if_contains("_id")));
    if (it == links.end())
        return;
    if (isBlank(target, "parent_dependent"))
        target["parent_dependent"] = json::fromQString(it->second.controller);
    if (isBlank(target, "dependent_value"))
        target["dependent_value"] = it->second.answers;
}

bool containsAnswer(const QStringList& values, const QString& answer) { return values.contains(answer); }

FormChecklist emptied(FormChecklist field)
{
    field.mainValue.clear();
    return field;
}

}  // namespace

bj::array& injectDependencyLinks(bj::array& sections)
{
    Links sectionLinks;
    Links fieldLinks;
    for (const bj::value& element : sections) {
        const bj::object* section = element.if_object();
        if (!section)
            continue;
        if (const bj::array* fields = listAt(*section, "form_checklist"))
            for (const bj::value& f : *fields)
                if (const bj::object* field = f.if_object())
                    harvest(*field, sectionLinks, fieldLinks);
    }
    if (sectionLinks.empty() && fieldLinks.empty())
        return sections;

    for (bj::value& element : sections) {
        bj::object* section = element.if_object();
        if (!section)
            continue;
        fill(*section, sectionLinks);
        if (!listAt(*section, "form_checklist"))
            continue;
        for (bj::value& f : section->at("form_checklist").as_array())
            if (bj::object* field = f.if_object())
                fill(*field, fieldLinks);
    }
    return sections;
}

QList<FormChecklist> allFieldsOf(const FormSections& sections)
{
    QList<FormChecklist> out;
    for (const FormSection& section : sections)
        out.append(section.formChecklist);
    return out;
}

bool isControllingField(const FormChecklist& field)
{
    return field.inputControlType.compare(u"DEPENDENT", Qt::CaseInsensitive) == 0;
}

bool isFieldHiddenInDispatch(const FormChecklist& field, const QList<FormChecklist>& allFields)
{
    for (const FormChecklist& c : allFields)
        if (c.inputControlType == u"DEPENDENT" && c.controlBasedList.contains(field.id)
            && !containsAnswer(field.dependentValue, c.mainValue))
            return true;
    return false;
}

std::optional<FormChecklist> sectionController(const QString& sectionId, const QList<FormChecklist>& fields)
{
    if (sectionId.isEmpty())
        return std::nullopt;
    for (const FormChecklist& c : fields)
        if (isControllingField(c) && c.controlBasedSectionList.contains(sectionId))
            return c;
    return std::nullopt;
}

bool isSectionVisible(const FormSection& section, const QList<FormChecklist>& fields)
{
    const std::optional<FormChecklist> c = sectionController(section.id, fields);
    if (!c)
        return true;
    if (c->mainValue.isEmpty())
        return false;
    if (section.dependentValue.isEmpty())
        return true;
    return containsAnswer(section.dependentValue, c->mainValue);
}

bool isFieldHiddenByDependency(const FormChecklist& field, const QList<FormChecklist>& fields)
{
    for (const FormChecklist& c : fields)
        if (isControllingField(c) && c.controlBasedList.contains(field.id)
            && !containsAnswer(field.dependentValue, c.mainValue))
            return true;
    return false;
}

FormSections filterDependentSections(const FormSections& sections)
{
    const QList<FormChecklist> all = allFieldsOf(sections);
    FormSections out;
    for (const FormSection& section : sections) {
        if (!section.nestedSection.isEmpty()) {
            out.append(section);
            continue;
        }
        if (!isSectionVisible(section, all))
            continue;
        QList<FormChecklist> shown;
        bool dropped = false;
        for (const FormChecklist& field : section.formChecklist) {
            if (isFieldHiddenByDependency(field, all))
                dropped = true;
            else
                shown.append(field);
        }
        if (shown.isEmpty())
            continue;
        if (!dropped) {
            out.append(section);
            continue;
        }
        FormSection copy = section;
        copy.formChecklist = std::move(shown);
        out.append(std::move(copy));
    }
    return out;
}

bool isSectionShownByParent(const FormSection& section, const QList<FormChecklist>& allFields)
{
    if (section.formChecklist.isEmpty())
        return false;
    const FormChecklist* controller = nullptr;
    for (const FormChecklist& f : allFields)
        if (f.id == section.parentDependent) {
            controller = &f;
            break;
        }
    if (!controller || controller->id.isEmpty())
        return true;
    if (!controller->controlBasedSectionList.contains(section.id))
        return true;
    return containsAnswer(section.dependentValue, controller->mainValue);
}

FormSections resetDependentValues(const FormSections& sections, const QString& fieldId, const QString& answer)
{
    FormSections out = sections;  // shares every section until one changes
    for (qsizetype s = 0; s < out.size(); ++s) {
        const FormSection& section = sections.at(s);
        const bool sectionEmptied = section.parentDependent == fieldId && !section.dependentValue.isEmpty()
            && !containsAnswer(section.dependentValue, answer);
        std::optional<QList<FormChecklist>> fields;
        for (qsizetype f = 0; f < section.formChecklist.size(); ++f) {
            const FormChecklist& field = section.formChecklist.at(f);
            const bool fieldEmptied = sectionEmptied
                || (field.parentDependent == fieldId && !containsAnswer(field.dependentValue, answer));
            if (!fieldEmptied || field.mainValue.isEmpty())
                continue;
            if (!fields)
                fields = section.formChecklist;
            (*fields)[f] = emptied(field);
        }
        if (fields)
            out[s].formChecklist = std::move(*fields);
    }
    return out;
}

QList<FormChecklist> clearSameSectionDependants(const QList<FormChecklist>& fields, const QString& fieldId,
                                                const QString& answer)
{
    QList<FormChecklist> out = fields;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FormChecklist& field = fields.at(i);
        if (field.id == fieldId || field.parentDependent != fieldId)
            continue;
        if (containsAnswer(field.dependentValue, answer) || field.mainValue.isEmpty())
            continue;
        out[i] = emptied(field);
    }
    return out;
}

}  // namespace vantel
