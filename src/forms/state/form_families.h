#pragma once

// The families of the form state holders: one holder per key, disposed when
// nothing watches it; equal keys share one holder. Each build loads its form
// through the form service and prepares the first state:
//
//   application      getApplicationStudentForm; with a student id the profile
//                    answers are taken over, then select groups normalised
//   department, event, side event, staff
//                    the form as fetched
//   subject          the form with the applicant's saved subjects
//   vendor           the form as fetched; no sections as read kept
//   other registration
//                    the form, with the earlier answers taken over when asked
//                    (the holder is built again when they change)
//   student edit     the stored profile form; never fails

#include "forms/state/form_state_holder.h"

#include <optional>
#include <utility>

namespace vantel {

// The application form's key: institute id, administrator id, application
// id, and the id of the student whose profile prefills it (or none).
struct ApplicationFormKey {
    QString instituteId;
    QString administratorId;
    QString applicationId;
    std::optional<QString> studentId;
    QString cacheKey() const;
    friend bool operator==(const ApplicationFormKey&, const ApplicationFormKey&) = default;
};

// The stored profile form's key: student id, institute id, batch id or none.
struct StudentEditFormKey {
    QString studentId;
    QString instituteId;
    std::optional<QString> batchId;
    QString cacheKey() const;
    friend bool operator==(const StudentEditFormKey&, const StudentEditFormKey&) = default;
};

template <class H, class K>
using FormFamily = state::Family<std::shared_ptr<H>, K>;

extern const FormFamily<GetDynamicStudentApplicationForm, ApplicationFormKey> getDynamicStudentApplicationFormProvider;
extern const FormFamily<GetDynamicStudentDepartForm, QString> getDynamicStudentDepartFormProvider;
extern const FormFamily<GetDynamicEventUserApplicationForm, QString> getDynamicEventUserApplicationFormProvider;
extern const FormFamily<GetDynamicSideEventUserApplicationForm, QString>
    getDynamicSideEventUserApplicationFormProvider;
// (form id, use the earlier answers)
extern const FormFamily<GetDynamicEventUserOtherRegistrationForm, std::pair<QString, bool>>
    getDynamicEventUserOtherRegistrationFormProvider;
// (the id sent as "did", the form flow)
extern const FormFamily<GetDynamicStaffForm, std::pair<QString, QString>> getDynamicStaffFormProvider;
// (application id, student id)
extern const FormFamily<GetSubjectDynamicForm, std::pair<QString, QString>> getSubjectDynamicFormProvider;
extern const FormFamily<GetDynamicVendorForm, QString> getDynamicVendorFormProvider;
extern const FormFamily<GetStudentEditForm, StudentEditFormKey> getStudentEditFormProvider;

// The answers of other records taken over as answer sources: one source per
// earlier answer ({"key", "value"}, each "" when missing).
QList<FormChecklist> answerSources(const std::vector<boost::json::object>& rows);

}  // namespace vantel
