#pragma once

// Types that route tables hand to pages of other subsystems: the view modes of
// the profile pages and the records that travel as extra objects.
//
// The records are owned by the subsystems that build their pages (finance,
// library, fee cards, the dynamic form model). They are declared here as far
// as the routes need them, so that a page receives them typed from the first
// day; the owning subsystem replaces a declaration here with its full record
// (same name) when it is built.

#include "forms/model/form_model.h"

#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <vector>

namespace vantel {

// Who looks at a student profile; it decides what the page offers.
enum class ViewAsStudentProfile {
    student,
    admissionFees,
    analatics,
    searchStudent,
    schollershipManager,
    misFeeRequest,
    financeAllStudent,
    classTeacher,
    institute,
    studentSection,
    otherStaff,
};
QString routeValueText(ViewAsStudentProfile v);

// Who looks at a staff profile.
enum class ViewAsStaffProfile { myProfile, institute, societyStaff, otherStaff };
QString routeValueText(ViewAsStaffProfile v);

// The query value "viewAs" of the student profiles: "schollershipManager",
// "classTeacher", "admissionFees", "institute" and "student" name their view;
// anything else, and no value, gives `institute`.
ViewAsStudentProfile viewAsStudentFromQuery(const std::optional<QString>& viewAs);
// The same, where "financeAllStudent" also names its view (finance moderators).
ViewAsStudentProfile viewAsStudentOfFinanceModerator(const std::optional<QString>& viewAs);
// The query value "viewAs" of the staff profile: "myProfile" and
// "societyStaff" name their view; anything else gives `otherStaff`.
ViewAsStaffProfile viewAsStaffFromQuery(const std::optional<QString>& viewAs);

// Records handed through as extra objects; the routes read none of their fields.
struct AllIncome {};            // one income of a finance unit
struct AllExpense {};           // one expense of a finance unit
struct AllBankaccount {};       // one bank account of a finance unit
struct BookDetail {};           // one book of a library
struct StudentAdmissionFee {};  // one admission fee card of a student

// The extra object of the event registration previews: the filled sections
// ("newForm") and the user's data ("userData").
struct EventFormPreviewExtra {
    std::vector<FormSection> newForm;
    boost::json::object userData;
};

}  // namespace vantel
