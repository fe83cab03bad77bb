#pragma once

// The steps that turn answered sections into the members of a request body,
// shared by every submission of the form service and by its seat check.
//
// A field is dynamic when its form_checklist_key_status is not empty (its
// answer travels in the list of dynamic fields) and static otherwise (under
// its own key). The kind of a field does not decide where it travels.

#include "core/payment/new_charges.h"
#include "forms/model/form_model.h"

#include <QCoroTask>

#include <boost/json.hpp>

#include <optional>
#include <utility>

namespace vantel {

// The sections ready to be sent, or the select-group problem that stops the
// submission. The choices are checked before they are normalised: after
// normalising no problem is left to find, and a partly chosen select group
// would be dropped without a word.
struct PreparedSections {
    FormSections sections;
    std::optional<QString> error;
};
PreparedSections prepareSectionsForSubmit(const FormSections& sections);

// Where a ticked "Same As" field takes the current address from when several
// fields carry its key: the application form takes the last one, the vendor
// form the first.
enum class SameAsSource { lastFound, firstFound };

struct FormFields {
    boost::json::object staticAnswers;                  // keys in the order they first occur
    QList<std::pair<QString, QString>> dynamicAnswers;  // in form order
};
FormFields extractFormFields(const FormSections& sections, SameAsSource source = SameAsSource::lastFound);

// The chosen subjects of all subject groups: ids (each once) and {field id:
// subject id} pairs (each once per source), from mainValue, majorSubject and
// nestedSubject.
struct SubjectLists {
    boost::json::array chosenIds;    // "student_optional_subject"
    boost::json::array majorIds;     // "major_subject"
    boost::json::array nestedIds;    // "nested_subject"
    boost::json::array chosenPairs;  // "student_group_wise"
    boost::json::array majorPairs;   // "student_major_group"
    boost::json::array nestedPairs;  // "student_nested_group"
};
SubjectLists extractSubjects(const FormSections& sections);

// {"key": key, "value": answer} for each dynamic answer, in order.
boost::json::array transformDynamicKeys(const QList<std::pair<QString, QString>>& dynamicAnswers);

// The repeated-group rows of all sections, without the empty ones.
boost::json::array buildMultiField(const FormSections& sections);

boost::json::object buildChargesMap(const NewCharges& charges);

// {"key": field key, "value": answer} for every top-level field of every
// section, static and dynamic alike ("student_data_collection").
boost::json::array dataCollectionOf(const FormSections& sections);

// ---- the staff form's loose JSON ----

// {a: b, c: d} and lists of such objects, as the staff form stores them, made
// into JSON text whose values are all texts; control characters removed.
QString normalizeLooseJson(const QString& text);
// Decodes normalised loose JSON: in place below 102,400 characters, on a
// worker of its own from there on. Throws on text that does not decode.
QCoro::Task<boost::json::value> decodeLooseJson(QString normalized);
// How many decodes ran on a worker since the start (for tests).
int looseJsonWorkerDecodes();

inline constexpr qsizetype looseJsonWorkerThreshold = 102400;

}  // namespace vantel
