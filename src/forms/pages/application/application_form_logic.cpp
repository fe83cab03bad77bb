#include "forms/pages/application/application_form_logic.h"

#include "core/records/iso_date.h"
#include "forms/rules/dependency_rules.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

QString textMember(const boost::json::object& o, std::string_view key)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v || v->is_null())
        return {};
    if (const boost::json::string* s = v->if_string())
        return QString::fromUtf8(s->data(), qsizetype(s->size()));
    // Not text: its JSON form, as the other clients show it.
    return QString::fromStdString(boost::json::serialize(*v));
}

}  // namespace

ApplicationValues applicationValues(const OneApplyDetail& d, const std::optional<AdmissionVia>& admission)
{
    ApplicationValues v;
    v.instituteId = d.formInstituteId();
    v.adminId = d.admissionAdmin ? d.admissionAdmin->id : d.hostelAdmin ? d.hostelAdmin->id : QString();
    const QString admissionId = d.formAdmissionId();
    if (!admissionId.isEmpty())
        v.admissionId = admissionId;
    v.hostel = d.hostelAdmin.has_value();
    v.collectionForm = d.applicationType == u"COLLECTION_FORM";
    v.locked = d.lockUnlockStatus == u"Locked";
    v.enrollmentOn = v.collectionForm || d.enrollToggle;
    v.label = textMember(*d.mappedFieldContent, "label");
    v.placeValue = textMember(*d.mappedFieldContent, "place_value");
    // Students choose their subjects unless the switch says plainly otherwise.
    const boost::json::value* wise = d.subjectSelectWise->if_contains("student_wise");
    v.studentWise = !(wise && wise->is_bool() && !wise->get_bool());
    if (admission && !admission->mapped.isEmpty())
        v.identityFieldKey = admission->mapped.first().formChecklistKey;
    v.unitId = d.applicationUnit ? d.applicationUnit->id : QString();
    return v;
}

std::optional<QDateTime> lenientDate(const QString& text)
{
    const QByteArray utf8 = text.trimmed().toUtf8();
    if (utf8.isEmpty())
        return std::nullopt;
    const QDateTime t = records::parseIsoDateTime(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::optional<QString> applicationGateText(const OneApplyDetail& d, bool hasFlow, const QDateTime& now)
{
    if (!hasFlow) {
        if (d.siteApplyLink != u"Open")
            return d.applicationName + u" Application Closed"_s;
        if (const auto start = lenientDate(d.applicationStartDate); start && now < *start)
            return d.applicationName + u" Application Not Started"_s;
        if (const auto end = lenientDate(d.applicationEndDate); end && now > *end)
            return d.applicationName + u" Application Closed"_s;
    }
    if (d.formAdmissionId().isEmpty() && !d.hostelAdmin)
        return u"No Admission Id Found"_s;
    return std::nullopt;
}

QList<ApplicationStep> applicationSteps(const FormSections& sections)
{
    QList<FormChecklist> all;
    for (const FormSection& s : sections)
        all += s.formChecklist;
    QList<ApplicationStep> plain;
    QList<ApplicationStep> subjects;
    for (const FormSection& s : sections) {
        const QString title = s.sectionName.isEmpty() ? u"Section"_s : s.sectionName;
        if (!s.nestedSection.isEmpty())
            subjects.append({s, title, true});
        else if (!s.formChecklist.isEmpty() && isSectionVisible(s, all))
            plain.append({s, title, false});
    }
    return plain + subjects;
}

int clampedStep(int stored, int count)
{
    if (count <= 0)
        return 0;
    return std::clamp(stored, 0, count - 1);
}

StepFooter stepFooter(int current, const QList<ApplicationStep>& steps)
{
    const int count = int(steps.size());
    const bool first = current == 0;
    const bool last = current == count - 1;
    StepFooter f;
    if (first && last)
        return f;  // a single step has no footer
    f.shown = true;
    if (!last) {
        f.hasNext = true;
        const QString next = current + 1 < count ? steps[current + 1].title : QString();
        f.nextLabel = u"Next: "_s + next + u"  \u2192"_s;
    }
    if (!first) {
        f.hasBack = true;
        f.backLabel = u"\u2190  Back"_s;
    }
    return f;
}

AccountBannerTexts accountBannerTexts(const std::optional<UserStudentAccount>& selected, const QString& phoneText)
{
    AccountBannerTexts t;
    if (!selected) {
        t.name = u"New applicant"_s;
        t.caption = u"Applying as new user"_s;
        t.contact = phoneText;
        return t;
    }
    const UserStudentAccount& a = *selected;
    if (!a.studentFirstName.isEmpty() && a.studentFirstName != u"TempName") {
        QStringList parts;
        for (const QString& p : {a.studentFirstName, a.studentMiddleName, a.studentLastName})
            if (!p.trimmed().isEmpty())
                parts << p.trimmed();
        t.name = parts.join(u' ');
        t.photo = a.studentProfilePhoto;
        t.caption = u"Selected student account"_s;
    } else if (!a.userLegalName.isEmpty()) {
        t.name = a.userLegalName;
        t.photo = a.profilePhoto;
        t.caption = u"Selected account"_s;
    } else {
        t.name = a.username.isEmpty() ? u"Verified account"_s : a.username;
        t.photo = a.studentProfilePhoto.isEmpty() ? a.profilePhoto : a.studentProfilePhoto;
        t.caption = u"Selected account"_s;
    }
    if (t.name.isEmpty())
        t.name = u"Selected account"_s;
    const qint64 phone = a.userPhoneNumber != 0 ? a.userPhoneNumber : a.user.userPhoneNumber;
    const QString email = !a.userEmail.isEmpty() ? a.userEmail : a.user.userEmail;
    if (phone != 0)
        t.contact = QString::number(phone);
    else if (!email.isEmpty())
        t.contact = email;
    else
        t.contact = phoneText;
    return t;
}

}  // namespace vantel
