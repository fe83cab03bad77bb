#pragma once

// Plain helpers of the field renderers: the option shown for a row answer,
// the fee segment of a fee-linked option, the point totals of choice fields
// and the text field's validation.

#include "forms/model/form_model.h"

#include <optional>

namespace vantel {

// The option equal to `value` (surrounding blanks trimmed), or none. A near
// option is never offered: showing "Male" for a stored "Other" would let a
// required check pass while the stored answer is no option at all.
std::optional<QString> getClosestMatch(const QString& value, const QStringList& options);
// The absolute difference of the lengths (UTF-16 code units).
int getStringSimilarity(const QString& a, const QString& b);

// The fee segment of `value` in the first map of `objects`: its entry under
// `value`, else under the first key equal to it once both are lower-cased and
// trimmed; an empty map when none is found or the entry is not a map.
boost::json::object findSegmentFor(const QString& value, const QList<JsonObject>& objects);

// Whether some "SELECT" field has option points, and the sum of the points
// of the answers of such fields (an answer without points counts 0).
bool hasPointEnabledDropdown(const FormSections& sections);
double computeDropdownPointsTotal(const FormSections& sections);
bool hasPointEnabledDropdownEdit(const QList<StudentEditForm>& sections);
double computeDropdownPointsTotalEdit(const QList<StudentEditForm>& sections);

// ---- text fields ----

inline constexpr QStringView kSponsoredCodeKey = u"enter_sponsored_code1772464242607";

// The sponsored code this build checks; empty when the build sets none, and
// then the check is left to the service (which alone can enforce it).
QString sponsoredCode();

// The maximum length of a text field: 12 for the Aadhar key, 10 for a phone
// key, else "text_charactor_limit" when it is a decimal integer.
std::optional<int> textMaxLength(const FormChecklist& field);
bool isPhoneKey(const QString& key);
// Which characters a text field refuses.
enum class TextFilter { none, noWhiteSpace, digitsOnly };
TextFilter textFilter(const FormChecklist& field);

// The first validation message of a text field's text, or the empty text.
// The message of a required field left empty: its placeholder, or
// "*Required" when it has none (an empty message would read as valid).
QString requiredFieldMessage(const FormChecklist& field);
QString textFieldError(const FormChecklist& field, const QString& text, const QString& sponsored = sponsoredCode());

}  // namespace vantel
