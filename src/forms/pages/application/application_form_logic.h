#pragma once

// What the application page works out from what it loaded: the values taken
// from the application's detail, the opening gate, the steps of the form,
// the footer of a step and the account banner. Plain functions, so the page
// only lays out their results.

#include "forms/model/form_model.h"
#include "forms/service/form_records.h"
#include "institute/admission/service_admission.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vantel {

struct ApplicationValues {
    QString instituteId;
    QString adminId;
    std::optional<QString> admissionId;
    bool hostel = false;
    bool collectionForm = false;
    bool locked = false;
    bool enrollmentOn = false;
    QString label;
    QString placeValue;
    bool studentWise = true;
    QString identityFieldKey;
    QString unitId;
};
ApplicationValues applicationValues(const OneApplyDetail& detail, const std::optional<AdmissionVia>& admission);

// The text shown instead of the form, or none when the form may open. A
// page opened from inside the system (with a flow) is never closed by the
// switch or the dates.
std::optional<QString> applicationGateText(const OneApplyDetail& detail, bool hasFlow, const QDateTime& now);

// A date of the detail read leniently: ISO-8601 with or without a time;
// empty or unreadable text is no date.
std::optional<QDateTime> lenientDate(const QString& text);

struct ApplicationStep {
    FormSection section;
    QString title;  // the section name, or "Section"
    bool subject = false;
};
// The plain sections that are visible and have fields, in order, then every
// section with subject groups.
QList<ApplicationStep> applicationSteps(const FormSections& sections);

// The step shown for a stored step among `count` steps.
int clampedStep(int stored, int count);

struct StepFooter {
    bool shown = false;
    bool hasNext = false;
    QString nextLabel;
    bool hasBack = false;
    QString backLabel;
};
StepFooter stepFooter(int current, const QList<ApplicationStep>& steps);

struct AccountBannerTexts {
    QString name;
    QString photo;
    QString caption;
    QString contact;
};
AccountBannerTexts accountBannerTexts(const std::optional<UserStudentAccount>& selected, const QString& phoneText);

}  // namespace vantel
