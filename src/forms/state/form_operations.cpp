#include "forms/state/form_operations.h"

#include "core/json/json.h"
#include "forms/rules/dependency_rules.h"

#include <limits>
#include <stdexcept>

namespace bj = boost::json;

namespace vantel::form_ops {

namespace {

// A new list: matching records changed, the others carried over.
template <class R, class Match, class Change>
QList<R> mapMatching(const QList<R>& list, Match match, Change change)
{
    QList<R> out;
    out.reserve(list.size());
    for (const R& r : list)
        out.append(match(r) ? change(r) : r);
    return out;
}

template <class R>
auto byId(const QString& id)
{
    return [id](const R& r) { return r.id == id; };
}

auto byFieldKey(const QString& key)
{
    return [key](const FormChecklist& f) { return f.formChecklistKey == key; };
}

FormChecklist withAnswer(FormChecklist f, const QString& value)
{
    f.mainValue = value;
    return f;
}

// ---- repeated rows ----

const bj::array* listAt(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    return v ? v->if_array() : nullptr;
}

std::optional<qint64> srNoOf(const bj::object& item)
{
    const bj::value* v = item.if_contains("sr_no");
    if (!v)
        return std::nullopt;
    if (v->is_int64())
        return v->as_int64();
    if (v->is_uint64() && v->as_uint64() <= uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(v->as_uint64());
    if (v->is_double()) {
        const double d = v->as_double();
        if (d == double(qint64(d)))
            return qint64(d);
    }
    return std::nullopt;
}

bool keyIs(const bj::object& item, const QString& key)
{
    const bj::value* v = item.if_contains("key");
    return v && v->is_string() && json::toQString(v->as_string()) == key;
}

// Every group map with a list rebuilt row by row by `rowChange`, which gives
// the new row or nothing to drop it. Group maps without a list stay.
template <class RowChange>
QList<JsonObject> mapRows(const QList<JsonObject>& groups, RowChange rowChange)
{
    QList<JsonObject> out;
    out.reserve(groups.size());
    for (const JsonObject& group : groups) {
        const bj::array* rows = listAt(*group, "list");
        if (!rows) {
            out.append(group);
            continue;
        }
        bj::array newRows;
        for (const bj::value& row : *rows)
            if (std::optional<bj::value> changed = rowChange(row))
                newRows.push_back(std::move(*changed));
        bj::object copy = *group;
        copy["list"] = std::move(newRows);
        out.append(JsonObject(std::move(copy)));
    }
    return out;
}

QList<JsonObject> writeItem(const QList<JsonObject>& groups, qint64 srNo, const QString& key, const QString& value)
{
    return mapRows(groups, [&](const bj::value& row) -> std::optional<bj::value> {
        const bj::object* r = row.if_object();
        const bj::array* items = r ? listAt(*r, "item_list") : nullptr;
        if (!items)
            return row;
        bj::array newItems = *items;
        for (bj::value& item : newItems) {
            bj::object* it = item.if_object();
            if (it && srNoOf(*it) == srNo && keyIs(*it, key)) {
                (*it)["value"] = json::fromQString(value);
                break;
            }
        }
        bj::object copy = *r;
        copy["item_list"] = std::move(newItems);
        return bj::value(std::move(copy));
    });
}

// Keeps the items `keep` accepts; rows left without items (or without an
// item list at all) are dropped.
template <class Keep>
QList<JsonObject> keepItems(const QList<JsonObject>& groups, Keep keep)
{
    return mapRows(groups, [&](const bj::value& row) -> std::optional<bj::value> {
        const bj::object* r = row.if_object();
        const bj::array* items = r ? listAt(*r, "item_list") : nullptr;
        if (!items)
            return std::nullopt;
        bj::array kept;
        for (const bj::value& item : *items) {
            const bj::object* it = item.if_object();
            if (!it || keep(*it))
                kept.push_back(item);
        }
        if (kept.empty())
            return std::nullopt;
        bj::object copy = *r;
        copy["item_list"] = std::move(kept);
        return bj::value(std::move(copy));
    });
}

QList<JsonObject> appendBatch(const QList<JsonObject>& groups, const QString& sectionKey,
                              const QList<TemplateField>& fields)
{
    bj::array rows;
    qint64 highest = 0;
    for (const JsonObject& group : groups) {
        const bj::array* list = listAt(*group, "list");
        if (!list)
            continue;
        for (const bj::value& row : *list) {
            rows.push_back(row);
            const bj::object* r = row.if_object();
            const bj::array* items = r ? listAt(*r, "item_list") : nullptr;
            if (!items)
                continue;
            for (const bj::value& item : *items)
                if (const bj::object* it = item.if_object())
                    if (const std::optional<qint64> n = srNoOf(*it); n && *n > highest)
                        highest = *n;
        }
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        bj::array mapKeys;
        for (const QString& k : fields[i].second)
            mapKeys.push_back(json::fromQString(k));
        bj::object item;
        item["sr_no"] = highest + i + 1;
        item["key"] = json::fromQString(fields[i].first);
        item["map_key"] = std::move(mapKeys);
        item["value"] = "";
        bj::object row;
        row["item_list"] = bj::array{std::move(item)};
        rows.push_back(std::move(row));
    }
    bj::object group;
    group["section_key"] = json::fromQString(sectionKey);
    group["list"] = std::move(rows);
    return {JsonObject(std::move(group))};
}

template <class R>
QList<R> withRows(const QList<R>& records, std::function<bool(const R&)> match,
                  std::function<QList<JsonObject>(const QList<JsonObject>&)> change)
{
    return mapMatching(records, match, [&](R r) {
        r.multiData = change(r.multiData);
        return r;
    });
}

auto sectionKeyIs(const QString& key)
{
    return std::function<bool(const FormSection&)>([key](const FormSection& s) { return s.sectionKey == key; });
}

auto recordSectionKeyIs(const QString& key)
{
    return std::function<bool(const StudentEditForm&)>([key](const StudentEditForm& r) { return r.sectionKey == key; });
}

auto staticKeyIs(const QString& key)
{
    return std::function<bool(const StudentEditForm&)>([key](const StudentEditForm& r) { return r.staticKey == key; });
}

// ---- subjects ----

QList<SubjectEntry> toggled(const QList<SubjectEntry>& list, const SubjectEntry& entry)
{
    if (!list.contains(entry)) {
        QList<SubjectEntry> out = list;
        out.append(entry);
        return out;
    }
    QList<SubjectEntry> out;
    for (const SubjectEntry& e : list)
        if (!(e == entry))
            out.append(e);
    return out;
}

template <class Change>
FormSections mapGroups(const FormSections& sections, const QString& sectionId, Change change)
{
    return mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        QList<NestedSection> groups;
        groups.reserve(s.nestedSection.size());
        for (const NestedSection& g : s.nestedSection)
            groups.append(change(g));
        s.nestedSection = std::move(groups);
        return s;
    });
}

template <class Change>
FormSections mapSubjectFields(const FormSections& sections, const QString& sectionId, const QString& groupId,
                              const QString& fieldId, Change change)
{
    return mapGroups(sections, sectionId, [&](const NestedSection& g) {
        if (g.id != groupId)
            return g;
        NestedSection copy = g;
        copy.nestedFormChecklist = mapMatching(g.nestedFormChecklist, byId<NestedFormChecklist>(fieldId), change);
        return copy;
    });
}

FormSections markSubject(const FormSections& sections, const QString& sectionId, const QString& groupId,
                         const QString& fieldId, const SubjectEntry& entry, QList<SubjectEntry> NestedSection::*list,
                         qint64 NestedFormChecklist::*counter)
{
    return mapGroups(sections, sectionId, [&](const NestedSection& g) {
        if (g.id != groupId)
            return g;
        const bool present = (g.*list).contains(entry);
        NestedSection copy = g;
        copy.nestedFormChecklist = mapMatching(g.nestedFormChecklist, byId<NestedFormChecklist>(fieldId),
                                               [&](NestedFormChecklist f) {
                                                   f.*counter += present ? 1 : -1;
                                                   return f;
                                               });
        copy.*list = toggled(g.*list, entry);
        return copy;
    });
}

}  // namespace

// ---- answers ----

FormSections updateData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                        const QString& value, UpdateKind kind)
{
    FormSections out = mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        s.formChecklist = mapMatching(s.formChecklist, byId<FormChecklist>(fieldId),
                                      [&](const FormChecklist& f) { return withAnswer(f, value); });
        if (kind == UpdateKind::sameSection)
            s.formChecklist = clearSameSectionDependants(s.formChecklist, fieldId, value);
        return s;
    });
    if (kind == UpdateKind::acrossForm)
        return resetDependentValues(out, fieldId, value);
    return out;
}

FormSections updateFirstNestedData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                                   const QString& nestedId, const QString& value)
{
    return mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        s.formChecklist = mapMatching(s.formChecklist, byId<FormChecklist>(fieldId), [&](FormChecklist f) {
            f.nestedFormChecklist = mapMatching(f.nestedFormChecklist, byId<FormChecklist>(nestedId),
                                                [&](const FormChecklist& n) { return withAnswer(n, value); });
            return f;
        });
        return s;
    });
}

FormSections updateSecondNestedData(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                                    const QString& nestedId, const QString& secondId, const QString& value)
{
    return mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        s.formChecklist = mapMatching(s.formChecklist, byId<FormChecklist>(fieldId), [&](FormChecklist f) {
            f.nestedFormChecklist = mapMatching(f.nestedFormChecklist, byId<FormChecklist>(nestedId), [&](FormChecklist n) {
                n.nestedFormChecklistNested = mapMatching(n.nestedFormChecklistNested, byId<FormChecklist>(secondId),
                                                          [&](const FormChecklist& m) { return withAnswer(m, value); });
                return n;
            });
            return f;
        });
        return s;
    });
}

FormSections updateFeeLinking(const FormSections& sections, const QString& sectionId, const QString& fieldId,
                              const QString& answer, const JsonObject& segment, UpdateKind kind)
{
    FormSections out = mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        s.formChecklist = mapMatching(s.formChecklist, byId<FormChecklist>(fieldId), [&](FormChecklist f) {
            f.mainValue = answer;
            f.feesLinkingValue = segment;
            return f;
        });
        return s;
    });
    if (kind == UpdateKind::acrossForm)
        return resetDependentValues(out, fieldId, answer);
    return out;
}

QList<StudentEditForm> updateData(const QList<StudentEditForm>& records, const QString& key, const QString& fieldKey,
                                  const QString& value)
{
    return mapMatching(
        records, [&](const StudentEditForm& r) { return r.key == key || r.staticKey == key; },
        [&](StudentEditForm r) {
            r.fields = mapMatching(r.fields, byFieldKey(fieldKey), [&](const FormChecklist& f) { return withAnswer(f, value); });
            return r;
        });
}

QList<StudentEditForm> updateFirstNestedData(const QList<StudentEditForm>& records, const QString& staticKey,
                                             const QString& fieldKey, const QString& nestedKey, const QString& value)
{
    return mapMatching(records, staticKeyIs(staticKey), [&](StudentEditForm r) {
        r.fields = mapMatching(r.fields, byFieldKey(fieldKey), [&](FormChecklist f) {
            f.nestedFormChecklist = mapMatching(f.nestedFormChecklist, byFieldKey(nestedKey),
                                                [&](const FormChecklist& n) { return withAnswer(n, value); });
            return f;
        });
        return r;
    });
}

QList<StudentEditForm> updateSecondNestedData(const QList<StudentEditForm>& records, const QString& staticKey,
                                              const QString& fieldKey, const QString& nestedKey,
                                              const QString& secondKey, const QString& value)
{
    return mapMatching(records, staticKeyIs(staticKey), [&](StudentEditForm r) {
        r.fields = mapMatching(r.fields, byFieldKey(fieldKey), [&](FormChecklist f) {
            f.nestedFormChecklist = mapMatching(f.nestedFormChecklist, byFieldKey(nestedKey), [&](FormChecklist n) {
                n.nestedFormChecklistNested = mapMatching(n.nestedFormChecklistNested, byFieldKey(secondKey),
                                                          [&](const FormChecklist& m) { return withAnswer(m, value); });
                return n;
            });
            return f;
        });
        return r;
    });
}

// ---- repeated rows ----

FormSections updateMultiField(const FormSections& sections, const QString& sectionKey, qint64 srNo,
                              const QString& fieldKey, const QString& value)
{
    return withRows<FormSection>(sections, sectionKeyIs(sectionKey),
                                 [&](const QList<JsonObject>& g) { return writeItem(g, srNo, fieldKey, value); });
}

QList<StudentEditForm> updateMultiField(const QList<StudentEditForm>& records, const QString& staticKey, qint64 srNo,
                                        const QString& fieldKey, const QString& value)
{
    return withRows<StudentEditForm>(records, staticKeyIs(staticKey),
                                     [&](const QList<JsonObject>& g) { return writeItem(g, srNo, fieldKey, value); });
}

FormSections addButton(const FormSections& sections, const QString& sectionKey, const QList<TemplateField>& fields)
{
    return withRows<FormSection>(sections, sectionKeyIs(sectionKey),
                                 [&](const QList<JsonObject>& g) { return appendBatch(g, sectionKey, fields); });
}

QList<StudentEditForm> addButton(const QList<StudentEditForm>& records, const QString& sectionKey,
                                 const QList<TemplateField>& fields)
{
    return withRows<StudentEditForm>(records, recordSectionKeyIs(sectionKey),
                                     [&](const QList<JsonObject>& g) { return appendBatch(g, sectionKey, fields); });
}

FormSections removeBatchButton(const FormSections& sections, const QString& sectionKey, qint64 first, qint64 count)
{
    const auto keep = [first, count](const bj::object& item) {
        const std::optional<qint64> n = srNoOf(item);
        return !n || *n < first || *n >= first + count;
    };
    return withRows<FormSection>(sections, sectionKeyIs(sectionKey),
                                 [&](const QList<JsonObject>& g) { return keepItems(g, keep); });
}

QList<StudentEditForm> removeBatchButton(const QList<StudentEditForm>& records, const QString& sectionKey, qint64 first,
                                         qint64 count)
{
    const auto keep = [first, count](const bj::object& item) {
        const std::optional<qint64> n = srNoOf(item);
        return !n || *n < first || *n >= first + count;
    };
    return withRows<StudentEditForm>(records, recordSectionKeyIs(sectionKey),
                                     [&](const QList<JsonObject>& g) { return keepItems(g, keep); });
}

QList<StudentEditForm> removeButton(const QList<StudentEditForm>& records, const QString& staticKey,
                                    const QString& key, qint64 srNo)
{
    const auto keep = [&](const bj::object& item) { return !(srNoOf(item) == srNo && keyIs(item, key)); };
    return withRows<StudentEditForm>(records, staticKeyIs(staticKey),
                                     [&](const QList<JsonObject>& g) { return keepItems(g, keep); });
}

// ---- subject choice ----

FormSections updateSubjectData(const FormSections& sections, const QString& sectionId, const SubjectEntry& entry)
{
    return mapGroups(sections, sectionId, [&](NestedSection g) {
        g.mainValue = toggled(g.mainValue, entry);
        return g;
    });
}

FormSections updateDisbleData(const FormSections& sections, const QString& sectionId, const SubjectEntry& entry)
{
    return mapGroups(sections, sectionId, [&](NestedSection g) {
        g.disbleValue = toggled(g.disbleValue, entry);
        return g;
    });
}

FormSections updateAllSubjectData(const FormSections& sections, const QString& sectionId,
                                  const QList<SubjectEntry>& entries)
{
    return mapGroups(sections, sectionId, [&](NestedSection g) {
        g.mainValue = entries;
        return g;
    });
}

FormSections updateMajorSubject(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                const QString& fieldId, const SubjectEntry& entry)
{
    return markSubject(sections, sectionId, groupId, fieldId, entry, &NestedSection::majorSubject,
                       &NestedFormChecklist::nestedMajorSelectMax);
}

FormSections updateNestedSubject(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                 const QString& fieldId, const SubjectEntry& entry)
{
    return markSubject(sections, sectionId, groupId, fieldId, entry, &NestedSection::nestedSubject,
                       &NestedFormChecklist::formChecklistNestedSelectMin);
}

FormSections minusMinimumeSelectionCount(const FormSections& sections, const QString& sectionId,
                                         const QString& groupId, const QString& fieldId, bool restore)
{
    const qint64 step = restore ? 1 : -1;
    return mapSubjectFields(sections, sectionId, groupId, fieldId, [step](NestedFormChecklist f) {
        f.formChecklistRule += step;
        f.formChecklistRuleMax += step;
        return f;
    });
}

FormSections updateLastSubMinusCount(const FormSections& sections, const QString& sectionId, const QString& groupId,
                                     const QString& fieldId, const QString& optionalId, bool picked)
{
    const qint64 step = picked ? -1 : 1;
    return mapSubjectFields(sections, sectionId, groupId, fieldId, [&](NestedFormChecklist f) {
        f.formChecklistTypoOptionPlOptional =
            mapMatching(f.formChecklistTypoOptionPlOptional, byId<FormChecklistTypoOptionPlOptional>(optionalId),
                        [step](FormChecklistTypoOptionPlOptional o) {
                            o.staticRuleMax += step;
                            return o;
                        });
        return f;
    });
}

std::optional<FormSections> updateIsChecked(const FormSections& sections, const FormSections& fetched,
                                            const QString& sectionId, int groupIndex, int fieldIndex,
                                            const QString& optionalId, bool ticked)
{
    for (const FormSection& s : sections) {
        if (s.id != sectionId)
            continue;
        if (groupIndex < 0 || groupIndex >= s.nestedSection.size())
            return std::nullopt;
        if (fieldIndex < 0 || fieldIndex >= s.nestedSection[groupIndex].nestedFormChecklist.size())
            return std::nullopt;
    }
    // The optional group's count as loaded, when the loaded form has it there.
    std::optional<qint64> loaded;
    for (const FormSection& s : fetched) {
        if (s.id != sectionId)
            continue;
        if (groupIndex >= 0 && groupIndex < s.nestedSection.size()) {
            const NestedSection& g = s.nestedSection[groupIndex];
            if (fieldIndex >= 0 && fieldIndex < g.nestedFormChecklist.size())
                for (const FormChecklistTypoOptionPlOptional& o : g.nestedFormChecklist[fieldIndex].formChecklistTypoOptionPlOptional)
                    if (o.id == optionalId) {
                        loaded = o.staticRuleMax;
                        break;
                    }
        }
        break;
    }
    return mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        NestedSection g = s.nestedSection[groupIndex];
        NestedFormChecklist f = g.nestedFormChecklist[fieldIndex];
        f.formChecklistTypoOptionPlOptional =
            mapMatching(f.formChecklistTypoOptionPlOptional, byId<FormChecklistTypoOptionPlOptional>(optionalId),
                        [&](FormChecklistTypoOptionPlOptional o) {
                            o.isChecked = ticked;
                            if (loaded)
                                o.staticRuleMax = *loaded;
                            return o;
                        });
        g.nestedFormChecklist[fieldIndex] = std::move(f);
        s.nestedSection[groupIndex] = std::move(g);
        return s;
    });
}

FormSections updateTopBool(const FormSections& sections, const FormSections& fetched, const QString& sectionId,
                           int groupIndex, bool ticked)
{
    const FormSection* loaded = nullptr;
    for (const FormSection& s : fetched)
        if (s.id == sectionId) {
            loaded = &s;
            break;
        }
    if (!loaded || groupIndex < 0 || groupIndex >= loaded->nestedSection.size())
        return mapMatching(sections, byId<FormSection>(sectionId), [](const FormSection& s) { return s; });
    FormSection fresh = *loaded;
    NestedSection g = fresh.nestedSection[groupIndex];
    g.isSelected = ticked;
    g.mainValue = {};
    g.majorSubject = {};
    g.nestedSubject = {};
    fresh.nestedSection[groupIndex] = std::move(g);
    return mapMatching(sections, byId<FormSection>(sectionId), [&](const FormSection&) { return fresh; });
}

// ---- prefill ----

FormSections takeAnswersOver(const FormSections& sections, const QList<FormChecklist>& sources)
{
    if (sources.isEmpty())
        return sections;
    const auto answerFor = [&](const FormChecklist& field) -> std::optional<QString> {
        if (!field.formChecklistKey.isEmpty())
            for (const FormChecklist& source : sources)
                if (source.formChecklistKey == field.formChecklistKey)
                    return source.mainValue;
        QStringList mapped;
        for (const FormChecklist& source : sources)
            if (!source.mainValue.isEmpty() && field.fieldMapKeyList.contains(source.formChecklistKey))
                mapped << source.mainValue;
        if (mapped.isEmpty())
            return std::nullopt;
        return mapped.join(u' ');
    };
    return mapMatching(sections, [](const FormSection&) { return true; }, [&](FormSection s) {
        s.formChecklist = mapMatching(s.formChecklist, [](const FormChecklist&) { return true; }, [&](const FormChecklist& f) {
            const std::optional<QString> answer = answerFor(f);
            return answer ? withAnswer(f, *answer) : f;
        });
        return s;
    });
}

QString cellText(const bj::value& v)
{
    return v.is_null() ? QString() : json::textForm(v);
}

FormSections fillFromRow(const FormSections& sections, const QString& sectionId, const bj::object& row, bool inBatch,
                         std::optional<qint64> srNo)
{
    const bool batch = inBatch && srNo.has_value();
    return mapMatching(sections, byId<FormSection>(sectionId), [&](FormSection s) {
        if (!batch) {
            s.formChecklist = mapMatching(s.formChecklist, [](const FormChecklist&) { return true; }, [&](const FormChecklist& f) {
                for (const QString& name : f.fieldMapKeyList)
                    if (const bj::value* cell = row.if_contains(json::fromQString(name)))
                        return withAnswer(f, cellText(*cell));
                return f;
            });
            return s;
        }
        const qint64 n = s.formChecklist.size();
        if (n == 0)
            throw std::invalid_argument("a batch prefill in a section without fields");
        const qint64 k = (*srNo - 1) / n;
        const qint64 from = k * n + 1;
        const qint64 to = k * n + n;
        s.multiData = mapRows(s.multiData, [&](const bj::value& rowMap) -> std::optional<bj::value> {
            const bj::object* r = rowMap.if_object();
            const bj::array* items = r ? listAt(*r, "item_list") : nullptr;
            if (!items)
                return rowMap;
            bj::array newItems = *items;
            for (bj::value& item : newItems) {
                bj::object* it = item.if_object();
                const std::optional<qint64> number = it ? srNoOf(*it) : std::nullopt;
                if (!number || *number < from || *number > to)
                    continue;
                QStringList names;
                if (const bj::array* mapKeys = listAt(*it, "map_key"))
                    for (const bj::value& k : *mapKeys)
                        names << (k.is_string() ? json::toQString(k.as_string()) : json::textForm(k)).trimmed();
                for (const auto& column : row) {
                    if (names.contains(json::toQString(column.key()).trimmed())) {
                        (*it)["value"] = json::fromQString(cellText(column.value()));
                        break;
                    }
                }
            }
            bj::object copy = *r;
            copy["item_list"] = std::move(newItems);
            return bj::value(std::move(copy));
        });
        return s;
    });
}

}  // namespace vantel::form_ops
