#include "forms/pages/event/event_form_rules.h"

#include "forms/pages/collection/collection_preview_parts.h"
#include "core/json/json.h"
#include "forms/rules/dependency_rules.h"


namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

FormSections eventPreviewSections(const FormSections& sections)
{
    const QList<FormChecklist> all = allFieldsOf(sections);
    FormSections out;
    for (const FormSection& s : sections) {
        if (!s.nestedSection.isEmpty()) {
            out << s;
            continue;
        }
        if (!isSectionShownByParent(s, all))
            continue;
        QList<FormChecklist> fields;
        for (const FormChecklist& f : s.formChecklist)
            if (!isFieldHiddenByDependency(f, all))
                fields << f;
        if (fields.isEmpty())
            continue;
        FormSection kept = s;
        kept.formChecklist = std::move(fields);
        out << std::move(kept);
    }
    return out;
}

std::optional<bj::object> firstFeeLink(const FormSections& visible)
{
    const QList<bj::object> rows = collectionFeeRows(visible);
    return rows.isEmpty() ? std::nullopt : std::optional<bj::object>(rows.first());
}

QString payableAmountText(const bj::object& feeLink)
{
    if (const std::optional<qint64> whole = collectionPayableAmount(feeLink))
        return QString::number(*whole);
    const bj::value* v = feeLink.if_contains("payable_amount");
    if (!v || v->is_null())
        return QString();
    if (const bj::string* s = v->if_string())
        return json::toQString(*s);
    return QString::fromStdString(bj::serialize(*v));
}

bj::object onSpotRecord(const OnSpotDetails& d, const QString& instituteId)
{
    bj::object o;
    o["sample_pic"] = json::fromQString(d.picture);
    o["userSuffix"] = json::fromQString(d.prefix);
    o["userLegalName"] = json::fromQString(d.name);
    o["userEmail"] = json::fromQString(d.email);
    o["userPhoneNumber"] = json::fromQString(d.phone);
    o["institute"] = json::fromQString(instituteId);
    o["event_country"] = json::fromQString(d.country.value_or(QString()));
    o["event_state"] = json::fromQString(d.state.value_or(QString()));
    o["login_type_validate"] = "EVENT_USER";
    return o;
}

QString onSpotKeyTitle(const QString& key)
{
    QString t = key;
    t.replace(u'_', u' ');
    if (t.isEmpty())
        return t;
    return t.left(1).toUpper() + t.mid(1).toLower();
}

}  // namespace vantel
