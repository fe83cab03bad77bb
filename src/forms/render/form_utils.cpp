#include "forms/render/form_utils.h"

#include "core/json/json.h"

#include <cmath>
#include <cstdlib>

#ifndef VANTEL_SPONSORED_CODE
#define VANTEL_SPONSORED_CODE ""
#endif

namespace vantel {

std::optional<QString> getClosestMatch(const QString& value, const QStringList& options)
{
    const QString wanted = value.trimmed();
    if (options.contains(wanted))
        return wanted;
    return std::nullopt;
}

int getStringSimilarity(const QString& a, const QString& b) { return std::abs(int(a.size()) - int(b.size())); }

boost::json::object findSegmentFor(const QString& value, const QList<JsonObject>& objects)
{
    if (objects.isEmpty())
        return {};
    const boost::json::object& first = objects.first().get();
    const boost::json::value* found = first.if_contains(json::fromQString(value));
    if (!found) {
        const QString wanted = value.trimmed().toLower();
        for (const auto& member : first) {
            if (QString::fromUtf8(member.key().data(), qsizetype(member.key().size())).trimmed().toLower() == wanted) {
                found = &member.value();
                break;
            }
        }
    }
    if (!found || !found->is_object())
        return {};
    return boost::json::object(found->get_object(), boost::json::storage_ptr());
}

namespace {
template <class Fields>
bool anyPoints(const Fields& fields)
{
    for (const FormChecklist& f : fields)
        if (f.formChecklistTypo == field_kind::select && !f.formChecklistTypoOptionPoint.isEmpty())
            return true;
    return false;
}

double sumPoints(const QList<FormChecklist>& fields)
{
    double total = 0;
    for (const FormChecklist& f : fields)
        if (f.formChecklistTypo == field_kind::select && !f.formChecklistTypoOptionPoint.isEmpty()
            && !f.mainValue.isEmpty())
            total += f.formChecklistTypoOptionPoint.points(f.mainValue);
    return total;
}
}  // namespace

bool hasPointEnabledDropdown(const FormSections& sections)
{
    for (const FormSection& s : sections)
        if (anyPoints(s.formChecklist))
            return true;
    return false;
}

double computeDropdownPointsTotal(const FormSections& sections)
{
    double total = 0;
    for (const FormSection& s : sections)
        total += sumPoints(s.formChecklist);
    return total;
}

bool hasPointEnabledDropdownEdit(const QList<StudentEditForm>& sections)
{
    for (const StudentEditForm& s : sections)
        if (anyPoints(s.fields))
            return true;
    return false;
}

double computeDropdownPointsTotalEdit(const QList<StudentEditForm>& sections)
{
    double total = 0;
    for (const StudentEditForm& s : sections)
        total += sumPoints(s.fields);
    return total;
}

QString sponsoredCode() { return QStringLiteral(VANTEL_SPONSORED_CODE); }

bool isPhoneKey(const QString& key)
{
    return key == u"studentPhoneNumber" || key == u"studentParentsPhoneNumber";
}

std::optional<int> textMaxLength(const FormChecklist& field)
{
    if (field.formChecklistKey == u"studentAadharNumber")
        return 12;
    if (isPhoneKey(field.formChecklistKey))
        return 10;
    bool ok = false;
    const int limit = field.textCharactorLimit.toInt(&ok, 10);
    if (ok && limit > 0)
        return limit;
    return std::nullopt;
}

TextFilter textFilter(const FormChecklist& field)
{
    if (field.formChecklistTypo == field_kind::continuousText)
        return TextFilter::noWhiteSpace;
    if (isPhoneKey(field.formChecklistKey) || field.formChecklistTypo == field_kind::number)
        return TextFilter::digitsOnly;
    return TextFilter::none;
}

QString requiredFieldMessage(const FormChecklist& field)
{
    return field.formChecklistPlaceholder.isEmpty() ? QStringLiteral("*Required") : field.formChecklistPlaceholder;
}

QString textFieldError(const FormChecklist& field, const QString& text, const QString& sponsored)
{
    if (field.formChecklistRequired && text.isEmpty())
        return requiredFieldMessage(field);
    if (field.formChecklistRequired && field.formChecklistKey == u"studentAadharNumber" && text.size() != 12)
        return QStringLiteral("Please Enter 12 Digit Aadhar Number");
    if (!field.formCriteriaMinLimit.isEmpty() && !text.isEmpty()) {
        bool limitOk = false;
        bool textOk = false;
        const double limit = field.formCriteriaMinLimit.trimmed().toDouble(&limitOk);
        const double number = text.trimmed().toDouble(&textOk);
        // A text that is no number is not above any limit; a limit that is
        // no number sets none.
        if (limitOk && (!textOk || !std::isfinite(number) || number < limit))
            return QStringLiteral("Required Greater than ") + field.formCriteriaMinLimit + u' ';
        bool minOk = false;
        const int minimum = field.textCharacterMinLimit.toInt(&minOk, 10);
        if (!field.textCharacterMinLimit.isEmpty() && minOk && text.size() < minimum)
            return QStringLiteral("Required Minimum ") + field.textCharacterMinLimit + QStringLiteral(" Character");
        return {};
    }
    if (field.formChecklistKey == kSponsoredCodeKey && !sponsored.isEmpty() && text.toUpper() != sponsored)
        return QStringLiteral("Invalid Sponsored Code");
    return {};
}

}  // namespace vantel
