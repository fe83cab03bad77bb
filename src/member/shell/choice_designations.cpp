#include "member/shell/choice_designations.h"

#include "core/constant/app_constant.h"
#include "core/l10n/localization.h"
#include "core/routing/router.h"

#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace vantel {

QString MenuItemed::toString() const
{
    return QStringLiteral("MenuItemed(text: %1, title: %2, id: %3, path: %4, modeId: %5, isMobileApp: %6)")
        .arg(text, title, id, path, modeId.value_or(QStringLiteral("null")), isMobileApp ? u"true"_s : u"false"_s);
}

namespace {

using Text = std::function<QString()>;

// One catalogue row: which elements it takes (their key in `keys`, or every
// element when `keys` is empty) and how it labels and addresses them.
template <class E>
struct Rule {
    int row;
    QStringList keys;
    QString (*text)(const E&);
    const char* title;
    const char* path;
    QString (*id)(const E&);
    std::optional<QString> (*modeId)(const E&);
    int icon;
    bool mobile = false;
};

// A source: its elements, what its rules compare, and its rules in order.
template <class E>
void appendRows(std::vector<MenuItemed>& out, const std::vector<E>& elements, QString (*key)(const E&),
                const std::vector<Rule<E>>& rules, bool (*take)(const E&) = nullptr)
{
    for (const E& e : elements) {
        if (take && !take(e))
            continue;
        const QString k = key ? key(e) : QString();
        for (const Rule<E>& r : rules) {
            if (!r.keys.isEmpty() && !r.keys.contains(k))
                continue;
            out.push_back(MenuItemed{r.text(e), QString::fromLatin1(r.title), std::nullopt, designationIcon(r.icon), r.id(e),
                                     QString::fromLatin1(r.path), r.modeId ? r.modeId(e) : std::nullopt, r.mobile});
            break;
        }
    }
}

#define T(key) [](const auto&) -> QString { return tx(key); }
#define FIELD(f) [](const auto& e) -> QString { return e.f; }
#define MODE(f) [](const auto& e) -> std::optional<QString> { return e.f; }
#define NONE nullptr

template <class E>
QString accessRole(const E& e) { return e.accessRole; }

QString displayName(const QStringList& modes, const QStringList& names, const QString& role)
{
    const qsizetype at = modes.indexOf(role);
    return at >= 0 && at < names.size() ? names[at] : QStringLiteral("Moderator");
}

void departments(std::vector<MenuItemed>& out, const StaffDesination& d)
{
    using E = staff_designation::StaffDepartment;
    auto label = [](const E& e) -> QString { return e.dTitle + u" of "_s + e.dName; };
    static const std::vector<Rule<E>> rules{
        {1, {u"Normal"_s}, label, "department_head", "/department", FIELD(did), NONE, 1},
        {2, {u"PHD"_s}, label, "phd_department", "/user-phd-department", FIELD(did), NONE, 2},
        {3, {}, label, "academic_department", "/user-academic-depart", FIELD(did), NONE, 3},
    };
    appendRows<E>(out, d.staffDepartment, [](const E& e) { return e.departmentStatus; }, rules);
}

void classes(std::vector<MenuItemed>& out, const StaffDesination& d)
{
    using E = MasterClassroom;
    static const std::vector<Rule<E>> rules{
        {4, {}, [](const E& c) -> QString {
             return c.className + u" - "_s + c.classTitle + u" - ("_s + (c.batch ? c.batch->batchName : QString()) + u")"_s;
         }, "class_teacher", "/class", FIELD(id), NONE, 4},
    };
    appendRows<E>(out, d.staffClass, nullptr, rules);
}

QString subjectLabel(const staff_designation::StaffSubject& s)
{
    const auto& cls = s.staffSubjectClass;
    const QString classTitle = cls ? cls->classTitle : QString();
    const QString classBatch = cls && cls->batch ? cls->batch->batchName : QString();
    const QString practical = s.selectedBatchQuery ? s.selectedBatchQuery->batchName : QString();
    // The category's first letter; none when the category is empty.
    const QString batchPart = practical.isEmpty() ? QString() : u"("_s + s.subjectCategory.left(1) + u":"_s + practical + u") "_s;
    QString tab;
    if (cls && !cls->normalSettings.active.isEmpty()) {
        if (s.semType == u"ODD_SEM"_s)
            tab = cls->normalSettings.oddTabName;
        else if (s.semType == u"EVEN_SEM"_s)
            tab = cls->normalSettings.evenTabName;
    }
    return (tab.isEmpty() ? QString() : tab + u": "_s) + batchPart + s.subjectName + u" "_s
        + (classTitle.isEmpty() ? QString() : u"- "_s + classTitle) + u" "_s
        + (classBatch.isEmpty() ? QString() : u"- ("_s + classBatch + u")"_s);
}

void subjects(std::vector<MenuItemed>& out, const StaffDesination& d)
{
    std::vector<staff_designation::StaffSubject> all = d.staffSubject;
    for (const auto& m : d.subjectModerator)
        if (m.subject)
            all.push_back(*m.subject);
    for (const auto& s : all) {
        const bool moderated = std::any_of(d.subjectModerator.begin(), d.subjectModerator.end(),
                                           [&s](const auto& m) { return m.subject && m.subject->id == s.id; });
        out.push_back(MenuItemed{subjectLabel(s), u"subject_teacher"_s, std::nullopt, designationIcon(moderated ? 5 : 6), s.id,
                                 u"/subject"_s, std::nullopt, false});
    }
}

void financeAdmissionHostel(std::vector<MenuItemed>& out, const StaffDesination& d)
{
    using Id = staff_designation::AdmissionDepartment;
    static const std::vector<Rule<Id>> finance{{6, {}, T("finance_manager"), "finance", "/finance", FIELD(id), NONE, 7}};
    appendRows<Id>(out, d.financeDepartment, nullptr, finance);

    using F = staff_designation::FinanceModeratorDepartment;
    static const std::vector<Rule<F>> financeMods{
        {7, {u"DAYBOOK_AUTHORITY"_s}, T("daybook"), "daybook", "/fmod-daybook", FIELD(id), MODE(finance), 8},
        {8, {u"CASH_RECEIPT_ACCESS"_s}, T("transaction_history"), "transaction_history", "/fmod-trans-history", FIELD(id), MODE(finance), 8},
        {9, {u"DATA_EXPORT_ACCESS"_s}, T("data_export"), "data_export", "/fmod-data-export", FIELD(id), MODE(finance), 8},
        {10, {u"DEPOSIT_ACCESS"_s}, T("deposit_section"), "deposit_section", "/fmod-deposit", FIELD(id), MODE(finance), 8},
        {11, {u"BANK_ACCOUNT_ACCESS"_s}, T("bank_details"), "bank_details", "/fmod-bank", FIELD(id), MODE(finance), 8},
        {12, {u"SCHOLARSHIP_ACCESS"_s}, T("scholarship"), "scholarship", "/fmod-shollership", FIELD(id), MODE(finance), 8},
        {13, {u"EXCESS_FEE_REFUND_ACCESS"_s}, T("excess_fees_refund"), "excess_fees_refund", "/excess-refund", FIELD(id), MODE(finance), 8},
        {14, {u"MISCELLENOUS_NEW_FEES"_s}, T("quick_collect"), "quick_collect", "/quick-collect", FIELD(id), MODE(finance), 8},
        {15, {u"ADMISSION_PENDING_FEES_ACCESS"_s}, T("admission_fees"), "admission_fees", "/admission-fees", FIELD(id), MODE(finance), 8},
        {16, {u"MISCELLENOUS_FEE"_s}, T("miscellaneous_fees"), "miscellaneous_fees", "/fmod-miscellaneous", FIELD(id), MODE(finance), 8},
        {17, {u"ACCOUNT_CLEARANCE"_s}, T("account_clearance"), "account_clearance", "/fmod-clearance", FIELD(id), MODE(finance), 8},
        {18, {u"FEE_COLLECTION_REQUEST"_s}, T("fee_collection_request"), "fee_collection_request", "/fmod-fee-collect-req", FIELD(id), MODE(finance), 9},
    };
    appendRows<F>(out, d.financeModeratorDepartment, &accessRole<F>, financeMods);

    static const std::vector<Rule<Id>> admission{{19, {}, T("admission_manager"), "admission", "/admission", FIELD(id), NONE, 10}};
    appendRows<Id>(out, d.admissionDepartment, nullptr, admission);

    using A = staff_designation::AdmissionModeratorDepartment;
    static const std::vector<Rule<A>> admissionMods{
        {20, {u"ONGOING_ACCESS"_s, u"MULTI_APP_ACCESS"_s, u"ONE_TAB_ACCESS"_s}, [](const A& a) -> QString {
             if (a.accessRole == u"MULTI_APP_ACCESS"_s)
                 return u"Application Ongoing Admissions"_s;
             if (a.accessRole == u"ONGOING_ACCESS"_s)
                 return tx("ongoing_admissions");
             QString role;
             if (a.activeTab)
                 if (const auto* v = a.activeTab->if_contains("role"); v && !v->is_null())
                     role = v->is_string() ? QString::fromUtf8(v->get_string().data(), qsizetype(v->get_string().size()))
                                           : QString::fromStdString(boost::json::serialize(*v));
             return u"Ongoing Admission ("_s + role + u")"_s;
         }, "ongoing_admissions", "/admission-mod-ongoing", FIELD(id), MODE(admission), 11},
        {21, {u"COMBINED_APP_ACCESS"_s}, T("combined_application"), "combined_application", "/admission-mod-combined", FIELD(id), MODE(admission), 11},
        {22, {u"REQUIRED_DOCUMENTS"_s}, T("required_documents"), "required_documents", "/admission-mod-required-docs", FIELD(id), MODE(admission), 11},
        {23, {u"DATA_EXPORT_ACCESS"_s}, T("data_export_admission"), "data_export_admission", "/admission-mod-data-export", FIELD(id), MODE(admission), 11},
        {24, {u"ADMISSION_ADMIN"_s}, T("admission_manager"), "admission", "/admission", FIELD(admission), NONE, 10},
    };
    appendRows<A>(out, d.admissionModeratorDepartment, &accessRole<A>, admissionMods);

    static const std::vector<Rule<QString>> hostel{
        {25, {}, T("hostel_manager"), "hostel", "/user-hostel", [](const QString& h) { return h; }, NONE, 12}};
    appendRows<QString>(out, std::vector<QString>(d.hostelDepartment.begin(), d.hostelDepartment.end()), nullptr, hostel);

    using H = staff_designation::HostelModeratorDepartment;
    static const std::vector<Rule<H>> hostelMods{
        {26, {u"FULL_FUNCTIONALITY"_s}, T("hostel_manager"), "hostel", "/user-hostel", FIELD(hostel), NONE, 12}};
    appendRows<H>(out, d.hostelModeratorDepartment, &accessRole<H>, hostelMods);

    static const std::vector<Rule<QString>> warden{
        {27, {}, T("hostel_warden"), "hostel_warden", "/user-h-warden", [](const QString& h) { return h; }, NONE, 13}};
    appendRows<QString>(out, std::vector<QString>(d.hostelUnitDepartment.begin(), d.hostelUnitDepartment.end()), nullptr, warden);
}

void instituteModerators(std::vector<MenuItemed>& out, const StaffDesination& d)
{
    using I = staff_designation::InstituteModeratorDepartment;
    auto insId = [](const I& e) -> QString { return e.institute.id; };
    auto insMode = [](const I& e) -> std::optional<QString> { return e.institute.id; };
    static const std::vector<Rule<I>> rules{
        {28, {u"ACADEMIC_ADMINISTRATOR_ACCESS"_s}, [](const I& e) -> QString {
             return tx("academic_administrator") + u" ("_s + (e.academicDepartment ? e.academicDepartment->dName : QString()) + u")"_s;
         }, "academic_administrator", "/department", [](const I& e) -> QString {
             return e.academicDepartment ? e.academicDepartment->id : QString();
         }, NONE, 14},
        {29, {u"ID_CARD_ACCESS"_s}, T("id_card"), "id_card", "/id-card", FIELD(id), insMode, 15},
        {30, {u"STUDENT_PROMOTE_ACCESS"_s}, T("student_section"), "student_section", "/student-section", FIELD(id), insMode, 15},
        {31, {u"SITE_INFO_ACCESS"_s}, T("site_info"), "site_info", "/user-update-website-info", FIELD(id), NONE, 16},
        {32, {u"FEEDBACK_ACCESS"_s}, T("feedback"), "feedback", "/user-feedback", FIELD(id), NONE, 17},
        {33, {u"CALENDAR_ACCESS"_s}, T("academic_calendar"), "academic_calendar", "/ins-academic-calendar-unit", FIELD(id), NONE, 18},
        {34, {u"EXAM_MANAGER_ACCESS"_s}, T("exam_manager"), "exam_manager", "/user-exam-manager", FIELD(id), NONE, 19},
        {35, {u"REQUISTIONS_STAFF"_s}, T("requisition_staff"), "requisition_staff", "/requisition-staff", FIELD(id), NONE, 20},
        {36, {u"PRINCIPAL_CLEARANCE"_s}, T("principal_clearance"), "principal_clearance", "/principal-clearance", FIELD(id), NONE, 21},
        {37, {u"HOSTEL_CLEARANCE"_s}, T("hostel_clearance"), "hostel_clearance", "/hostel-clearance", FIELD(id), NONE, 21},
        {38, {u"FORM_MODERATOR"_s}, T("form_moderator"), "form_moderator", "/ins-collection-form-unit", FIELD(id), NONE, 22},
        {39, {u"FINANCE_OVERVIEW"_s}, T("finance_manager"), "finance", "/finance", [](const I& e) -> QString {
             return e.institute.financeDepart.isEmpty() ? QString() : e.institute.financeDepart.first();
         }, NONE, 7},
        {40, {u"EVENT_OTHER_REGISTRATION"_s}, T("other_registration"), "other_registration", "/user-event-registration", insId, NONE, 23},
        {41, {u"EVENT_OTHER_REGISTRATION_MANAGER"_s}, T("other_registration_manager"), "other_registration_manager", "/user-event-registration", FIELD(id), NONE, 24},
        {42, {u"EVENT_ENQUIRY"_s}, T("event_enquiry"), "event_enquiry", "/user-event-enquires", insId, NONE, 25},
        {43, {u"ALL_EVENTS_ACCESS"_s}, T("all_events"), "all_events", "/user-all-events", insId, NONE, 26},
        {44, {u"ATTENDANCE_MANAGER"_s}, T("attendance_manager"), "attendance_manager", "/attendance-manager", FIELD(id), NONE, 27},
    };
    appendRows<I>(out, d.instituteModeratorDepartment, &accessRole<I>, rules);
}

void libraryToTrust(std::vector<MenuItemed>& out, const StaffDesination& d, bool principal)
{
    using Id = staff_designation::LibraryModelD;
    static const std::vector<Rule<Id>> library{{45, {}, T("librarian"), "librarian", "/librarian", FIELD(id), NONE, 28}};
    appendRows<Id>(out, d.library, nullptr, library);

    using L = staff_designation::LibraryModeratorDepartment;
    static const std::vector<Rule<L>> libraryMods{
        {46, {u"FULL_FUNCTIONALITY"_s}, T("librarian"), "librarian", "/librarian", FIELD(library), NONE, 28},
        {47, {u"ALL_BOOKS"_s}, T("library_all_books"), "library_all_books", "/library-mod-all-books", FIELD(id), MODE(library), 29},
        {48, {u"ISSUED_BOOKS"_s}, T("library_issued_books"), "library_issued_books", "/library-mod-issued-books", FIELD(id), MODE(library), 30},
        {49, {u"COLLECTION_LOGS"_s}, T("library_collection_logs"), "library_collection_logs", "/library-mod-collection-logs", FIELD(id), MODE(library), 31},
        {50, {u"LIBRARY_FINES"_s}, T("library_fines"), "library_fines", "/library-mod-fines", FIELD(id), MODE(library), 32},
        {51, {u"MEMBERS"_s}, T("library_members"), "library_members", "/library-mod-members", FIELD(id), MODE(library), 14},
        {52, {u"DATA_EXPORT"_s}, T("library_data_export"), "library_data_export", "/library-mod-data-export", FIELD(id), MODE(library), 33},
        {53, {u"LIBRARY_APP_SETTINGS"_s}, T("library_app_settings"), "library_app_settings", "/library_app_settings", FIELD(id), MODE(library), 34, true},
        {54, {u"LIBRARY_APP_STOCKTAKE"_s}, T("library_app_stocktake"), "library_app_stocktake", "/library_app_stocktake", FIELD(id), MODE(library), 30, true},
    };
    appendRows<L>(out, d.libraryModeratorDepartment, &accessRole<L>, libraryMods);

    static const std::vector<Rule<Id>> lms{{55, {}, T("leave_manager"), "leave_manager", "/user-lms", FIELD(id), NONE, 34}};
    appendRows<Id>(out, d.lmsDepartment, nullptr, lms);

    using M = staff_designation::LmsModeratorDepartment;
    static const std::vector<Rule<M>> lmsMods{
        {56, {u"LEAVE_RECOMMENDATION_ACCESS"_s}, T("leave_recommendation_authoriy"), "leave_recommendation_authoriy", "/leave-recommendation-authoriy", FIELD(id), NONE, 35},
        {57, {u"LEAVE_SANCTION_ACCESS"_s}, T("leave_sanction_authority"), "leave_sanction_authority", "/leave-sanction-authority", FIELD(id), NONE, 35},
        {58, {u"LEAVE_REVIEW_ACCESS"_s}, T("leave_review_authoriy"), "leave_review_authoriy", "/leave-review-authoriy", FIELD(id), NONE, 35},
        {59, {u"LMS_APP_SETTINGS_ACCESS"_s}, T("lms_app_settings"), "lms_app_settings", "/lms_app_settings", FIELD(id), NONE, 35, true},
    };
    appendRows<M>(out, d.lmsModerator, &accessRole<M>, lmsMods);

    using C = staff_designation::CustomAuthority;
    static const std::vector<Rule<C>> custom{
        {60, {u"IQAC"_s}, T("iqac_naac_coordinator"), "iqav", "/iqsc", FIELD(id), NONE, 36},
        {61, {u"RND"_s}, T("r_d_co_ordinator"), "rnd", "/rnd", FIELD(id), NONE, 36},
        {62, {}, FIELD(customHeadName), "custom_authority", "/custom-authority", FIELD(id), NONE, 37},
    };
    appendRows<C>(out, d.customAuthority, [](const C& c) { return c.customHeadName; }, custom);

    using I = staff_designation::InstituteModeratorDepartment;
    auto certName = [](const I& e) {
        return displayName(AppConstant::certificateModreatorMode(), AppConstant::certificateModreatorName(), e.accessRole);
    };
    static const std::vector<Rule<I>> certificates{
        {63, {u"ISSUED_CERTIFICATE_ACCESS"_s}, certName, "certificate_moderator", "/one-certi-issued-tab", FIELD(id), MODE(accessRole), 38},
        {64, {u"OTHER_CERTIFICATE_ACCESS"_s}, certName, "certificate_moderator", "/one-certi-other-certificate", FIELD(id), MODE(accessRole), 38},
        {65, {u"CERTIFICATE_AUTHORITY_ACCESS"_s}, certName, "certificate_authority", "/certificate-authority", FIELD(certificateModule), NONE, 39},
    };
    appendRows<I>(out, d.certificateModerator, &accessRole<I>, certificates);

    static const std::vector<Rule<Id>> grievance{{66, {}, T("grievance_manager"), "grievance_manager", "/user-grievance", FIELD(id), NONE, 40}};
    appendRows<Id>(out, d.grievance, nullptr, grievance);

    using G = staff_designation::GrievanceModerator;
    static const std::vector<Rule<G>> grievanceMods{
        {67, {}, [](const G& g) -> QString { return u"Grievance - "_s + g.accessRole; }, "grievance_moderator", "/user-view-mode-grievance", FIELD(id), MODE(grievance), 41}};
    appendRows<G>(out, d.grievanceModerator, nullptr, grievanceMods);

    static const std::vector<Rule<Id>> store{{68, {}, [](const Id&) { return u"Store"_s; }, "store", "/store", FIELD(id), NONE, 42}};
    appendRows<Id>(out, d.storesDepartment, nullptr, store);

    using S = staff_designation::StaffGuideManager;
    static const std::vector<Rule<S>> guides{
        {69, {}, [](const S& g) -> QString {
             return displayName(AppConstant::departStaffGuideMode(), AppConstant::departStaffGuideName(), g.accessRole) + u" - "_s
                 + g.departmentGuideManager.dName;
         }, "guide", "/guide", [](const S& g) -> QString { return g.id + u"-"_s + g.accessRole + u"-"_s + g.guideEvaluation; },
         [](const S& g) -> std::optional<QString> { return g.departmentGuideManager.did; }, 43},
    };
    appendRows<S>(out, d.guideManager, nullptr, guides);

    static const std::vector<Rule<Id>> payroll{{70, {}, T("payroll_manager"), "payroll", "/user-payroll", FIELD(id), NONE, 44}};
    appendRows<Id>(out, d.payrollDepartment, nullptr, payroll);

    static const std::vector<Rule<QString>> events{
        {71, {}, T("event_seminars_management"), "event_seminars_management", "/user-evenet-seminar", [](const QString& e) { return e; }, NONE, 45}};
    appendRows<QString>(out, std::vector<QString>(d.eventManagerDepartment.begin(), d.eventManagerDepartment.end()), nullptr, events);

    // The moderator's routes read the event unit as their second id (":esId"),
    // so the unit goes second and the moderator record first.
    using V = staff_designation::EventSeminarModerator;
    static const std::vector<Rule<V>> eventMods{
        {72, {u"event"_s}, T("event_moderator"), "event_moderator", "/event-moderator", FIELD(id), MODE(eventManagerDepartment), 46},
        {73, {u"seminar"_s}, T("seminar_moderator"), "seminar_moderator", "/seminar-moderator", FIELD(id), MODE(eventManagerDepartment), 47},
    };
    appendRows<V>(out, d.eventManagerModerator, &accessRole<V>, eventMods,
                  [](const V& v) { return !v.eventManagerDepartment.isEmpty(); });

    static const std::vector<Rule<Id>> tpo{{74, {}, T("tpo_cell"), "tpo_cell", "/user-tpo-cell", FIELD(id), NONE, 48}};
    appendRows<Id>(out, d.tpo, nullptr, tpo);

    using P = staff_designation::TpoModModerator;
    static const std::vector<Rule<P>> tpoMods{{75, {}, T("tpo_department_co_ordinator"), "tpo_cell", "/user-tpo-cell", FIELD(tpo), NONE, 48}};
    appendRows<P>(out, d.tpoModerator, nullptr, tpoMods);

    using Y = staff_designation::SocietyMod;
    auto trust = [](const Y& y) -> std::optional<QString> { return y.manageAdmin.id; };
    static const std::vector<Rule<Y>> society{
        {76, {u"MASTER_TAB_ACCESS"_s}, T("society_master_tab"), "society_master_tab", "/u-society-master-tab", FIELD(id), trust, 49},
        {77, {u"VENDORS_TAB_ACCESS"_s}, T("society_vendor_tab"), "society_vendor_tab", "/u-society-vendor-tab", FIELD(id), trust, 50},
        {78, {u"REQUISTION_TAB_ACCESS"_s}, T("society_requisitions"), "society_requisitions", "/user-requisition", FIELD(id), trust, 51},
        {79, {u"VENDOR_QUOTATION_TAB_ACCESS"_s}, T("society_vendor_quotation"), "vendor_quotation", "/u-society-vendor-quotation", FIELD(id), trust, 52},
        {80, {u"FINALISATION_TAB_ACCESS"_s}, T("secretory"), "secretory", "/u-society-finalisation", FIELD(id), trust, 53},
        {81, {u"PO_DELIVERY_TAB_ACCESS"_s}, T("society_po_delivery"), "society_po_delivery", "/u-society-po-delivery", FIELD(id), trust, 54},
        {82, {u"PAYMENT_TAB_ACCESS"_s}, T("society_payment"), "society_payment", "/u-society-payment", FIELD(id), trust, 44},
    };
    appendRows<Y>(out, d.societyMods, &accessRole<Y>, society);

    using B = staff_designation::StaffSubject;
    static const std::vector<Rule<B>> masters{{83, {}, FIELD(subjectName), "subject_master", "/subject-master", FIELD(id), NONE, 55}};
    appendRows<B>(out, d.subjectMaster, nullptr, masters);

    if (principal)
        out.push_back(MenuItemed{tx("society_principal_authority"), u"society_principal_authority"_s, std::nullopt,
                                 designationIcon(20), u"AB28DJ"_s, u"/u-society-principal-authority"_s, std::nullopt, false});

    // A meeting without a text "_id" cannot be opened: it gives no row.
    for (const boost::json::object& m : d.eventDashboardDesignation) {
        const auto* id = m.if_contains("_id");
        if (!id || !id->is_string())
            continue;
        const auto* agenda = m.if_contains("agenda");
        const QString label = agenda && agenda->is_string()
            ? QString::fromUtf8(agenda->get_string().data(), qsizetype(agenda->get_string().size()))
            : QString();
        out.push_back(MenuItemed{label, u"event_mettings"_s, std::nullopt, designationIcon(56),
                                 QString::fromUtf8(id->get_string().data(), qsizetype(id->get_string().size())),
                                 u"/event-designation-metting"_s, std::nullopt, false});
    }

    using X = staff_designation::AdmissionDepartment;
    static const std::vector<Rule<X>> exams{{86, {}, T("exam_manager"), "exam_manager", "/user-exam-manager", FIELD(id), NONE, 19}};
    appendRows<X>(out, d.examModerator, nullptr, exams);
    appendRows<X>(out, d.staffExam, nullptr, exams);

    static const std::vector<Rule<X>> certificate{{87, {}, T("certificate_manager"), "certificate_manager", "/certificate-authority", FIELD(id), NONE, 39}};
    appendRows<X>(out, d.certificate, nullptr, certificate);
}

#undef T
#undef FIELD
#undef MODE
#undef NONE

}  // namespace

std::vector<MenuItemed> ChoiceDesignations::getStaffDesignationList(const StaffDesination& designation, bool principal)
{
    std::vector<MenuItemed> out;
    departments(out, designation);
    classes(out, designation);
    subjects(out, designation);
    financeAdmissionHostel(out, designation);
    instituteModerators(out, designation);
    libraryToTrust(out, designation, principal);
    return out;
}

std::vector<MenuItemed> ChoiceDesignations::getStudentDesignationList(const StudentMasterDesignation& designation)
{
    const auto& student = designation.student;
    if (!student.studentClass)
        return {};
    const auto& c = *student.studentClass;
    return {MenuItemed{c.className + u" - "_s + c.classTitle + u" - ("_s + c.batch.batchName + u")"_s, u"student_class"_s,
                       std::nullopt, designationIcon(4), student.studentId, u"/student-class"_s, c.cid, false}};
}

const MenuItemed& ChoiceDesignations::noDesignation()
{
    static const MenuItemed row{u"No Designation Selected"_s, u"No Designation Selected"_s, QString(), nullptr,
                                u"No Designation"_s, QString(), std::nullopt, false};
    return row;
}

QStringList locationSegments(const QString& location)
{
    QString path = location;
    const qsizetype q = path.indexOf(u'?');
    if (q >= 0)
        path.truncate(q);
    QStringList out;
    for (const QString& s : path.split(u'/', Qt::SkipEmptyParts))
        out << QUrl::fromPercentEncoding(s.toUtf8());
    return out;
}

MenuItemed ChoiceDesignations::getCurrentSelectedItem(const QString& location, const std::vector<MenuItemed>& items)
{
    const QStringList segments = locationSegments(location);
    // Fewer than two segments select nothing, also not a row without an id.
    if (segments.size() < 2)
        return noDesignation();
    const QString key = segments[1];
    for (const MenuItemed& item : items)
        if (item.id == key)
            return item;
    return noDesignation();
}

const QStringList& modeIdTitles()
{
    static const QStringList titles{
        u"student_class"_s, u"student_section"_s, u"id_card"_s, u"transaction_history"_s, u"data_export"_s,
        u"daybook"_s, u"deposit_section"_s, u"bank_details"_s, u"scholarship"_s, u"excess_fees_refund"_s,
        u"quick_collect"_s, u"admission_fees"_s, u"miscellaneous_fees"_s, u"certificate_moderator"_s,
        u"grievance_moderator"_s, u"guide"_s, u"event_moderator"_s, u"seminar_moderator"_s,
        u"ongoing_admissions"_s, u"combined_application"_s, u"required_documents"_s, u"data_export_admission"_s,
        u"society_master_tab"_s, u"society_vendor_tab"_s, u"society_requisitions"_s, u"vendor_quotation"_s,
        u"secretory"_s, u"society_po_delivery"_s, u"society_payment"_s, u"library_all_books"_s,
        u"library_issued_books"_s, u"library_collection_logs"_s, u"library_fines"_s, u"library_members"_s,
        u"account_clearance"_s, u"library_data_export"_s, u"fee_collection_request"_s};
    return titles;
}

QString designationLocation(const MenuItemed& item)
{
    QStringList ids{item.id};
    if (modeIdTitles().contains(item.title))
        ids << item.modeId.value_or(QString());
    return Router::locationWithIds(item.path, ids);
}

}  // namespace vantel
