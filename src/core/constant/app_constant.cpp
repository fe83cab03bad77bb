#include "core/constant/app_constant.h"

#include "core/net/api_config_resolver.h"

#include <utility>

#define VANTEL_LIST(name, ...)                                   \
    const QStringList& AppConstant::name()                       \
    {                                                            \
        static const QStringList list{__VA_ARGS__};              \
        return list;                                             \
    }

namespace vantel {

VANTEL_LIST(departStaffGuideName, "Mentor Admin", "Project Admin", "Seminar Admin", "Internship Admin",
            "Project Based Learning Admin", "Community Program Admin")
VANTEL_LIST(departStaffGuideMode, "MENTOR_ADMIN", "PROJECT_ADMIN", "SEMINAR_ADMIN", "INTERNSHIP_ADMIN", "PROJECT_BASED_ADMIN",
            "COMMUNITY_PROGRAM_ADMIN")
VANTEL_LIST(certificateModreatorName, "Certificate Authority", "Other Certificate", "Issued Certificate")
VANTEL_LIST(certificateModreatorMode, "CERTIFICATE_AUTHORITY_ACCESS", "OTHER_CERTIFICATE_ACCESS", "ISSUED_CERTIFICATE_ACCESS")
VANTEL_LIST(subjectModeratorName, "Full Access")
VANTEL_LIST(subjectModerator, "FULL_ACCESS")
VANTEL_LIST(leaveModreatorName, "Leave Recommendation Authority", "Leave Review Authority", "Leave Sanction Authority",
            "LMS App Settings")
VANTEL_LIST(leaveModeratorMode, "LEAVE_RECOMMENDATION_ACCESS", "LEAVE_REVIEW_ACCESS", "LEAVE_SANCTION_ACCESS",
            "LMS_APP_SETTINGS_ACCESS")
VANTEL_LIST(admissionModeratorName, "All Application Manager", "Application Manager", "Combined Application", "Tab Authority",
            "Document Co-ordinator", "Data Export Authority", "Admission Admin")
VANTEL_LIST(admissionModeratorMode, "ONGOING_ACCESS", "MULTI_APP_ACCESS", "COMBINED_APP_ACCESS", "ONE_TAB_ACCESS",
            "REQUIRED_DOCUMENTS", "DATA_EXPORT_ACCESS", "ADMISSION_ADMIN")
VANTEL_LIST(hostelModeratorName, "As Hostel Manager")
VANTEL_LIST(hostelModeratorMode, "FULL_FUNCTIONALITY")
VANTEL_LIST(eventSeminarModreatorName, "Event", "Seminar")
VANTEL_LIST(eventSeminarModreator, "event", "seminar")
VANTEL_LIST(tpoCellModeratorName, "Department Co-ordinator")
VANTEL_LIST(tpoCellModerator, "dco")
VANTEL_LIST(examModuleModeratorName, "Exam Manager")
VANTEL_LIST(examModuleModerator, "EXAM_MANAGER")
VANTEL_LIST(phdModeratorName, "Academic Research Co-ordinator", "Academic Research Department Co-ordinator", "IQAC", "Principal")
VANTEL_LIST(phdModerator, "ARC", "ARD", "IQAC", "PRINCIPAL")
VANTEL_LIST(financemodreatorName, "Transaction History", "Deposit Section", "Bank Detail", "Data Export", "Scholarship",
            "Excess Fees Refund", "Admission Fees", "Miscellaneous Fees", "Daybook", "Quick Collect", "Account Clearance",
            "Fee Collection Request")
VANTEL_LIST(financemodreatorMode, "CASH_RECEIPT_ACCESS", "DEPOSIT_ACCESS", "BANK_ACCOUNT_ACCESS", "DATA_EXPORT_ACCESS",
            "SCHOLARSHIP_ACCESS", "EXCESS_FEE_REFUND_ACCESS", "ADMISSION_PENDING_FEES_ACCESS", "MISCELLENOUS_FEE",
            "DAYBOOK_AUTHORITY", "MISCELLENOUS_NEW_FEES", "ACCOUNT_CLEARANCE", "FEE_COLLECTION_REQUEST")
VANTEL_LIST(libraryModeratorName, "As Librarian", "All Books", "Issued Books", "Collection Logs", "Library Fines", "Members",
            "Data Export", "Library App Settings", "Library App StockTake")
VANTEL_LIST(libraryModeratorMode, "FULL_FUNCTIONALITY", "ALL_BOOKS", "ISSUED_BOOKS", "COLLECTION_LOGS", "LIBRARY_FINES",
            "MEMBERS", "DATA_EXPORT", "LIBRARY_APP_SETTINGS", "LIBRARY_APP_STOCKTAKE")
VANTEL_LIST(insUnitModreatorName, "Student Section", "Id Card Section", "Academic Administrator", "Institute Admin",
            "Technical Assistant", "Principal View", "Cashier", "Feedback", "Site Info", "Student Profile Edit",
            "CPC Principal Authority", "CPC Requisition Staff", "Online Cashier", "CPC Principal Clearance",
            "Hostel Clearance", "Form Moderator", "Academic Calendar")
VANTEL_LIST(insUnitModreatorMode, "STUDENT_PROMOTE_ACCESS", "ID_CARD_ACCESS", "ACADEMIC_ADMINISTRATOR_ACCESS", "INSTITUTE_ADMIN",
            "SOCIAL_MEDIA_ASSISTANT_ACCESS", "PRINCIPAL_ACCESS", "CASHIER_ACCESS", "FEEDBACK_ACCESS", "SITE_INFO_ACCESS",
            "STUDENT_PROFILE_EDIT", "PRINCIPLE_AUTHORITY", "REQUISTIONS_STAFF", "ONLINE_CASHIER_ACCESS",
            "PRINCIPAL_CLEARANCE", "HOSTEL_CLEARANCE", "FORM_MODERATOR", "CALENDAR_ACCESS")
VANTEL_LIST(eventModeModeratorName, "Admin Login", "Enquiry", "Finance Overview", "Social Media Assistant",
            "Other Registration", "Other Registration Manager", "All Events", "Attendance Manager")
VANTEL_LIST(eventModeratorMode, "EVENT_ADMIN", "EVENT_ENQUIRY", "FINANCE_OVERVIEW", "EVENT_SOCIAL_MEDIA_ASSISTANT",
            "EVENT_OTHER_REGISTRATION", "EVENT_OTHER_REGISTRATION_MANAGER", "ALL_EVENTS_ACCESS", "ATTENDANCE_MANAGER")

VANTEL_LIST(eventTypeList, "Poster Presentation", "Paper Presentation Only", "Paper Publication Only",
            "Paper Publication and Presentation")
VANTEL_LIST(laungauageName, "English", "Hindi", "Marathi", "Assamese", "Bengali", "Bodo", "Gujrati", "Kannada", "Kashmiri",
            "Malayalam", "Manipuri", "Maithili", "Nepali", "Oriya", "Panjabi", "Sanskrit", "Santhali", "Sindhi", "Tamil",
            "Telugu", "Urdu")
VANTEL_LIST(bloodGroup, "A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-")
VANTEL_LIST(departStaffDesignation, "Professor", "Assistant Professor", "Associate Professor", "HOD", "Vice Principal",
            "Principal")
VANTEL_LIST(behaviour, "Excellent", "Very Good", "Good", "Bad", "Very Bad")
VANTEL_LIST(courseDuration, "Two Year", "Three Year", "Four Year")
VANTEL_LIST(studyProgress, "Beginner", "Intermediate", "Advanced")
VANTEL_LIST(religion, "Hindu", "Muslim", "Sikh", "Christian", "Parsi", "Jews", "Indigenous Faith", "Buddhism", "Jainism")
VANTEL_LIST(nationality, "Indian", "Non-resident Indian")
VANTEL_LIST(castCategory, "General", "OBC", "SC", "ST", "NT-A", "NT-B", "NT-C", "NT-D", "VJ", "SBC")
VANTEL_LIST(collectPaymentMode, "By Cash", "UPI Transfer", "Net Banking", "NEFT/RTGS/IMPS", "Cheque", "Demand Draft")
VANTEL_LIST(tabAuthority, "Application", "Document", "Fees", "Confirm", "Review", "Alloted", "Cancel")

VANTEL_LIST(staticStudentKeyList, "studentFirstName", "studentMiddleName", "studentLastName", "studentDOB", "studentGender",
            "studentNationality", "studentMTongue", "studentMotherName", "studentCast", "studentCastCategory",
            "studentReligion", "studentBirthPlace", "studentBirthPlacePincode", "studentBirthPlaceState",
            "studentBirthPlaceDistrict", "studentBookNo", "studentDistrict", "studentPincode", "studentState",
            "studentAddress", "studentCurrentPincode", "studentCurrentDistrict", "studentCurrentState",
            "studentCurrentAddress", "studentPhoneNumber", "studentAadharNumber", "studentParentsName",
            "studentParentsPhoneNumber", "studentFatherRationCardColor", "studentParentsOccupation",
            "studentParentsAnnualIncom", "studentPreviousSchool", "studentAadharFrontCard", "studentAadharBackCard",
            "studentCasteCertificatePhoto", "studentUidaiNumber", "studentROLLNO", "studentGRNO", "studentAdmissionDate",
            "student_prn_enroll_number", "student_uni_pr_number", "valid_full_name", "studentEmail", "student_blood_group",
            "student_abc_id", "studentFatherName", "studentNameAsMarksheet", "studentNameAsCertificate",
            "studentParentsEmail", "student_scholarship_name", "student_apar_id")

namespace {

using Pair = std::pair<const char16_t*, const char16_t*>;

// The first row whose left text equals `text` exactly.
QString lookUp(std::initializer_list<Pair> rows, const QString& text, bool backwards = false)
{
    for (const auto& [a, b] : rows) {
        const QStringView from = backwards ? QStringView(b) : QStringView(a);
        if (text == from)
            return (backwards ? QStringView(a) : QStringView(b)).toString();
    }
    return {};
}

}  // namespace

QString AppConstant::getSearchFieldValue(const QString& label)
{
    return lookUp({{u"Name", u"Name"},
                   {u"GR No", u"studentGRNO"},
                   {u"Roll No", u"studentROLLNO"},
                   {u"Phone No", u"studentPhoneNumber"},
                   {u"ABC Id", u"student_abc_id"},
                   {u"PRN Enroll No", u"student_prn_enroll_number"},
                   {u"Uni PR No", u"student_uni_pr_number"},
                   {u"APAR Id", u"student_apar_id"}},
                  label);
}

namespace {

// Field kinds and their titles, read both ways. "Document" belongs to "FILE",
// the first row that has it, when a title is read back.
constexpr std::initializer_list<Pair> fieldKinds = {{u"TEXT", u"Text Field"},
                                                    {u"TEXTAREA", u"Text Area"},
                                                    {u"CONTINUOUSTEXT", u"Continuous Text"},
                                                    {u"NUMBER", u"Number"},
                                                    {u"SELECT", u"Dropdown"},
                                                    {u"MULITSELECT", u"Multiselect"},
                                                    {u"CHECKBOX", u"Checkbox"},
                                                    {u"RADIO", u"Radio Button"},
                                                    {u"CALENDAR", u"Date Picker"},
                                                    {u"FILE", u"Document"},
                                                    {u"DOCUMENT", u"Document"},
                                                    {u"CROPIMAGE", u"Crop Photo"},
                                                    {u"DATEWORD", u"Date Word"},
                                                    {u"EXTENDED_SELECT", u"Extended Dropdown"},
                                                    {u"FEESLINKINGDROPDOWN", u"Feeslinking Dropdown"}};

}  // namespace

QString AppConstant::getTitleOfField(const QString& code) { return lookUp(fieldKinds, code); }

QString AppConstant::getValueOfField(const QString& title) { return lookUp(fieldKinds, title, true); }

std::optional<QString> AppConstant::nameOfCode(const QStringList& names, const QStringList& codes, const QString& code)
{
    const qsizetype i = codes.indexOf(code);
    if (i < 0 || i >= names.size())
        return std::nullopt;
    return names.at(i);
}

std::optional<QString> AppConstant::codeOfName(const QStringList& names, const QStringList& codes, const QString& name)
{
    const qsizetype i = names.indexOf(name);
    if (i < 0 || i >= codes.size())
        return std::nullopt;
    return codes.at(i);
}

const QString& ExcelDownloadUrl::mcq()
{
    static const QString url = ApiConfigResolver::resolvedCdnUrl() + QStringLiteral("sample_subject/mqimport.xlsx");
    return url;
}

const QString& ExcelDownloadUrl::continuousSessionCard()
{
    static const QString url = ApiConfigResolver::resolvedCdnUrl() + QStringLiteral("sample_subject/cexpimport.xlsx");
    return url;
}

const QString& ExcelDownloadUrl::downloadSampleAcademicExcel()
{
    static const QString url = ApiConfigResolver::resolvedCdnUrl() + QStringLiteral("be529db11c362364191e4e31735dc39e");
    return url;
}

}  // namespace vantel
