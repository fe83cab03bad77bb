#pragma once

// A form state holder for renderer tests: records every call as a line, and
// when `publish` is set applies the answer operations to `sections` and
// hands the new list on, as a page watching a real holder would.

#include "forms/state/form_operations.h"
#include "forms/state/form_state_holder.h"

#include <QStringList>

namespace vantel::test {

using namespace Qt::StringLiterals;

class FakeFormHolder : public FormStateHolder {
public:
    QStringList calls;
    FormSections sections;
    std::function<void(const FormSections&)> publish;

    const FormHolderKind& kind() const override
    {
        static const FormHolderKind k{"FakeFormHolder", ~0u, form_ops::UpdateKind::plain, true};
        return k;
    }
    void updateData(const QString& s, const QString& f, const QString& v) override
    {
        record(u"updateData"_s, {s, f, v});
        apply(form_ops::updateData(sections, s, f, v, form_ops::UpdateKind::plain));
    }
    void updateMultiField(const QString& key, qint64 sr, const QString& f, const QString& v) override
    {
        record(u"updateMultiField"_s, {key, QString::number(sr), f, v});
        apply(form_ops::updateMultiField(sections, key, sr, f, v));
    }
    void updateFirstNestedData(const QString& s, const QString& f, const QString& n, const QString& v) override
    {
        record(u"updateFirstNestedData"_s, {s, f, n, v});
        apply(form_ops::updateFirstNestedData(sections, s, f, n, v));
    }
    void updateSecondNestedData(const QString& s, const QString& f, const QString& n, const QString& m,
                                const QString& v) override
    {
        record(u"updateSecondNestedData"_s, {s, f, n, m, v});
        apply(form_ops::updateSecondNestedData(sections, s, f, n, m, v));
    }
    void addButton(const QString& key, const QList<form_ops::TemplateField>& fields) override
    {
        QStringList parts{key};
        for (const auto& [k, maps] : fields)
            parts << k + u'=' + maps.join(u'+');
        record(u"addButton"_s, parts);
    }
    void removeBatchButton(const QString& key, qint64 first, qint64 count) override
    {
        record(u"removeBatchButton"_s, {key, QString::number(first), QString::number(count)});
    }
    void removeButton(const QString& a, const QString& b, qint64 sr) override
    {
        record(u"removeButton"_s, {a, b, QString::number(sr)});
    }
    void selectSelectGroup(const QString& s, int g, const NestedFormChecklist& group, bool picked) override
    {
        record(u"selectSelectGroup"_s, {s, QString::number(g), group.id, picked ? u"true"_s : u"false"_s});
    }
    void updateFeeLinking(const QString& s, const QString& f, const QString& a, const JsonObject& segment) override
    {
        record(u"updateFeeLinking"_s,
               {s, f, a, QString::fromStdString(boost::json::serialize(segment.get()))});
    }
    QCoro::Task<> triggerExcelPrefill(QString id, boost::json::object setting, QString search, bool inBatch,
                                      std::optional<qint64> srNo) override
    {
        const auto* section = setting.if_contains("sectionId");
        record(u"triggerExcelPrefill"_s,
               {id, section ? QString::fromStdString(std::string(section->as_string())) : QString(), search,
                inBatch ? u"true"_s : u"false"_s, srNo ? QString::number(*srNo) : u"none"_s});
        co_return;
    }
    void updateIsChecked(const QString& s, int g, int f, const QString& o, bool t) override
    {
        record(u"updateIsChecked"_s, {s, QString::number(g), QString::number(f), o, t ? u"true"_s : u"false"_s});
    }
    void updateTopBool(const QString& s, int g, bool t) override
    {
        record(u"updateTopBool"_s, {s, QString::number(g), t ? u"true"_s : u"false"_s});
    }
    void updateMajorSubject(const QString& s, const QString& g, const QString& f, const SubjectEntry& e) override
    {
        record(u"updateMajorSubject"_s, {s, g, f, entry(e)});
    }
    void updateNestedSubject(const QString& s, const QString& g, const QString& f, const SubjectEntry& e) override
    {
        record(u"updateNestedSubject"_s, {s, g, f, entry(e)});
    }
    void minusMinimumeSelectionCount(const QString& s, const QString& g, const QString& f, bool restore) override
    {
        record(u"minusMinimumeSelectionCount"_s, {s, g, f, restore ? u"true"_s : u"false"_s});
    }
    void updateLastSubMinusCount(const QString& s, const QString& g, const QString& f, const QString& o,
                                 bool picked) override
    {
        record(u"updateLastSubMinusCount"_s, {s, g, f, o, picked ? u"true"_s : u"false"_s});
    }
    void updateSubjectData(const QString& s, const SubjectEntry& e) override
    {
        record(u"updateSubjectData"_s, {s, entry(e)});
    }
    void updateAllSubjectData(const QString& s, const QList<SubjectEntry>& entries) override
    {
        QStringList parts{s};
        for (const auto& e : entries)
            parts << entry(e);
        record(u"updateAllSubjectData"_s, parts);
    }
    void updateDisbleData(const QString& s, const SubjectEntry& e) override
    {
        record(u"updateDisbleData"_s, {s, entry(e)});
    }

private:
    static QString entry(const SubjectEntry& e) { return e.key() + u'=' + e.value(); }
    void record(const QString& op, const QStringList& args) { calls << op + u'(' + args.join(u',') + u')'; }
    void apply(FormSections next)
    {
        if (!publish)
            return;
        sections = std::move(next);
        publish(sections);
    }
};

}  // namespace vantel::test
