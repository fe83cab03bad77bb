// The designation catalogue: designation records to menu rows (order, labels,
// ids, icons), the row of a location and the locations rows open, which the
// member module shell's routes resolve; and the account switch's kinds and
// search.

#include "core/json/json.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "member/shell/choice_designations.h"
#include "member/shell/member_dialogs.h"
#include "member/shell/service_pannel.h"
#include "routes/home_routes.h"
#include "support/profile/test_profile.h"

#include <QtTest>

using namespace vantel;
using namespace Qt::StringLiterals;

namespace {

StaffDesination staff(const QByteArray& json)
{
    return fromJson<StaffDesination>(boost::json::parse(std::string_view(json.constData(), size_t(json.size()))));
}

// A row as "text|title|path|id|modeId|icon" (+ "|mobile").
QString describe(const MenuItemed& r)
{
    int icon = 0;
    for (int n = 1; n <= 56; ++n)
        if (r.hugeIconData == designationIcon(n))
            icon = n;
    return QStringList{r.text, r.title, r.path, r.id, r.modeId.value_or(u"-"_s), QString::number(icon)}.join(u'|')
        + (r.isMobileApp ? u"|mobile"_s : QString());
}

QStringList rows(const QByteArray& json, bool principal = false)
{
    QStringList out;
    for (const MenuItemed& r : ChoiceDesignations::getStaffDesignationList(staff(json), principal))
        out << describe(r);
    return out;
}

CombinationStaffStudentVendorAccount account(const char* json)
{
    return fromJson<CombinationStaffStudentVendorAccount>(boost::json::parse(json));
}

}  // namespace

class TstDesignationCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Translations are those of the test run's English texts.
    void staffRows_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("principal");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << QByteArray("{}") << false << QStringList{};
        QTest::newRow("principal only") << QByteArray("{}") << true
                                        << QStringList{u"Principal Authority|society_principal_authority|/u-society-principal-authority|AB28DJ|-|20"_s};
        QTest::newRow("source order, status is exact")
            << QByteArray(R"({"staffClass":[{"_id":"c1","className":"FY","classTitle":"A"}],
                             "staffDepartment":[{"_id":"d1","dName":"Science","dTitle":"Head","department_status":"Normal"},
                                                {"_id":"d2","dName":"Arts","dTitle":"Head","department_status":"normal"},
                                                {"_id":"d3","dName":"Bio","dTitle":"HoD","department_status":"PHD"}]})")
            << false
            << QStringList{u"Head of Science|department_head|/department|d1|-|1"_s, u"Head of Arts|academic_department|/user-academic-depart|d2|-|3"_s,
                           u"HoD of Bio|phd_department|/user-phd-department|d3|-|2"_s, u"FY - A - ()|class_teacher|/class|c1|-|4"_s};
        QTest::newRow("subjects: labels, taught and moderated")
            << QByteArray(R"({"staffSubject":[
                  {"_id":"p1","subjectName":"Physics","subject_category":"Practical","sem_type":"ODD_SEM","selected_batch_query":{"batchName":"B2"},
                   "class":{"_id":"c1","classTitle":"FY","batch":{"_id":"b","batchName":"2024"},"normal_settings":{"active":"Yes","odd_tab_name":"Term 1"}}},
                  {"_id":"p2","subjectName":"Physics"},
                  {"_id":"p3","subjectName":"Maths","sem_type":"ODD_SEM","class":{"_id":"c2","classTitle":"SY","normal_settings":{"active":"","odd_tab_name":"Term 1"}}}],
                "subject_moderator":[{"_id":"m1","subject":{"_id":"p2","subjectName":"Physics"}},{"_id":"m2"}]})")
            << false
            << QStringList{u"Term 1: (P:B2) Physics - FY - (2024)|subject_teacher|/subject|p1|-|6"_s, u"Physics  |subject_teacher|/subject|p2|-|5"_s,
                           u"Maths - SY |subject_teacher|/subject|p3|-|6"_s, u"Physics  |subject_teacher|/subject|p2|-|5"_s};
        QTest::newRow("finance and admission moderators")
            << QByteArray(R"({"financeModeratorDepartment":[{"_id":"f1","finance":"F","access_role":"DAYBOOK_AUTHORITY"},
                                                          {"_id":"f2","finance":"F","access_role":"DATA_EXPORT"},
                                                          {"_id":"f3","finance":"F","access_role":"DATA_EXPORT_ACCESS"}],
                             "admissionModeratorDepartment":[{"_id":"a1","admission":"A","access_role":"ONE_TAB_ACCESS"},
                                                            {"_id":"a2","admission":"A","access_role":"ONE_TAB_ACCESS","active_tab":{"role":"Docs"}},
                                                            {"_id":"a3","admission":"A","access_role":"MULTI_APP_ACCESS"},
                                                            {"_id":"a4","admission":"A","access_role":"DATA_EXPORT_ACCESS"},
                                                            {"_id":"a5","admission":"A","access_role":"ADMISSION_ADMIN"}],
                             "hostelModeratorDepartment":[{"_id":"h1","hostel":"H","access_role":"FULL_FUNCTIONALITY"},{"_id":"h2","hostel":"H","access_role":"VIEW"}]})")
            << false
            << QStringList{u"Day Book|daybook|/fmod-daybook|f1|F|8"_s, u"Data Export|data_export|/fmod-data-export|f3|F|8"_s,
                           u"Ongoing Admission ()|ongoing_admissions|/admission-mod-ongoing|a1|A|11"_s,
                           u"Ongoing Admission (Docs)|ongoing_admissions|/admission-mod-ongoing|a2|A|11"_s,
                           u"Application Ongoing Admissions|ongoing_admissions|/admission-mod-ongoing|a3|A|11"_s,
                           u"Admission Data Export|data_export_admission|/admission-mod-data-export|a4|A|11"_s,
                           u"Admission Manager|admission|/admission|A|-|10"_s, u"Hostel Manager|hostel|/user-hostel|H|-|12"_s};
        QTest::newRow("institute moderators: empty ids stay")
            << QByteArray(R"({"instituteModeratorDepartment":[
                  {"_id":"i1","access_role":"FINANCE_OVERVIEW","institute":{"_id":"I","financeDepart":["F1","F2"]}},
                  {"_id":"i2","access_role":"FINANCE_OVERVIEW","institute":{"_id":"I"}},
                  {"_id":"i3","access_role":"ACADEMIC_ADMINISTRATOR_ACCESS","institute":{"_id":"I"}},
                  {"_id":"i4","access_role":"ID_CARD_ACCESS","institute":{"_id":"I"}}]})")
            << false
            << QStringList{u"Finance Manager|finance|/finance|F1|-|7"_s, u"Finance Manager|finance|/finance||-|7"_s,
                           u"Academic Administrator ()|academic_administrator|/department||-|14"_s, u"ID Card|id_card|/id-card|i4|I|15"_s};
        QTest::newRow("library to exams")
            << QByteArray(R"({"libraryModeratorDepartment":[{"_id":"l1","library":"L","access_role":"LIBRARY_APP_SETTINGS"}],
                             "custom_authority":[{"_id":"c1","custom_head_name":"iqac"},{"_id":"c2","custom_head_name":"IQAC"}],
                             "certificate_moderator":[{"_id":"m1","access_role":"CERTIFICATE_AUTHORITY_ACCESS","certificate_module":"CM","institute":{"_id":"I"}},
                                                      {"_id":"m2","access_role":"SOMETHING","institute":{"_id":"I"}}],
                             "grievance_moderator":[{"_id":"g1","grievance":"G","access_role":""}],
                             "guide_manager":[{"_id":"u1","access_role":"PROJECT_BASED_ADMIN","department_guide_manager":{"_id":"D","dName":"Physics"}},
                                              {"_id":"u2","access_role":"OTHER","guide_evaluation":"E","department_guide_manager":{"_id":"D","dName":"Physics"}}],
                             "eventManagerModerator":[{"_id":"e1","access_role":"seminar","eventManagerDepartment":"ED"},
                                                      {"_id":"e2","access_role":"event","eventManagerDepartment":""}],
                             "event_dashboard_designation":[{"_id":"mt1","agenda":"Board"},{"agenda":"no id"}],
                             "exam_moderator":[{"_id":"x1"}],"staff_exam":[{"_id":"x1"}]})")
            << false
            << QStringList{u"Library App Settings|library_app_settings|/library_app_settings|l1|L|34|mobile"_s,
                           u"iqac|custom_authority|/custom-authority|c1|-|37"_s, u"IQAC / NAAC Coordinator|iqav|/iqsc|c2|-|36"_s,
                           u"Certificate Authority|certificate_authority|/certificate-authority|CM|-|39"_s,
                           u"Grievance - |grievance_moderator|/user-view-mode-grievance|g1|G|41"_s,
                           u"Project Based Learning Admin - Physics|guide|/guide|u1-PROJECT_BASED_ADMIN-|D|43"_s,
                           u"Moderator - Physics|guide|/guide|u2-OTHER-E|D|43"_s,
                           // The moderator's record first, the event unit second (":esId").
                           u"Seminar Moderator|seminar_moderator|/seminar-moderator|e1|ED|47"_s,
                           u"Board|event_mettings|/event-designation-metting|mt1|-|56"_s,
                           u"Exam Manager|exam_manager|/user-exam-manager|x1|-|19"_s, u"Exam Manager|exam_manager|/user-exam-manager|x1|-|19"_s};
    }
    void staffRows()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, principal);
        QFETCH(QStringList, expected);
        QCOMPARE(rows(record, principal), expected);
    }

    void currentRowAndLocations()
    {
        const auto list = ChoiceDesignations::getStaffDesignationList(
            staff(R"({"staffDepartment":[{"_id":"d1","dName":"S","dTitle":"H","department_status":"Normal"}],
                      "instituteModeratorDepartment":[{"_id":"i1","access_role":"ACADEMIC_ADMINISTRATOR_ACCESS","institute":{"_id":"I"},"academic_department":{"_id":"d1","dName":"S"}}],
                      "financeModeratorDepartment":[{"_id":"f/1","finance":"F 2","access_role":"DAYBOOK_AUTHORITY"}],
                      "staffSubject":[{"_id":"p1","subjectName":"P"}]})"),
            false);
        QCOMPARE(ChoiceDesignations::getCurrentSelectedItem(u"/department/d1"_s, list).title, u"department_head"_s);
        QCOMPARE(ChoiceDesignations::getCurrentSelectedItem(u"/department"_s, list).text, u"No Designation Selected"_s);
        QCOMPARE(ChoiceDesignations::getCurrentSelectedItem(u"/fmod-daybook/f%2F1/F%202?x=1"_s, list).title, u"daybook"_s);
        QCOMPARE(designationLocation(list[2]), u"/fmod-daybook/f%2F1/F%202"_s);
        QCOMPARE(designationLocation(list[1]), u"/subject/p1"_s);
    }

    // Every row opens a location that the member module shell resolves (to
    // its page or its placeholder), except the calendar row, which has no
    // member page (its card tells so instead).
    void everyRowResolves()
    {
        test::TestProfile profile;
        LocalStorageService::userIdSet(u"u1"_s);
        state::Scope scope;
        RouterConfig config;
        config.scope = &scope;
        config.routes = DashboardModuleRoutes().routes();
        config.initialLocation = u"/dashboard"_s;
        Router router(std::move(config));
        QByteArray all = R"({"staffDepartment":[{"_id":"d","department_status":"Normal"},{"_id":"d","department_status":"PHD"},{"_id":"d"}],
            "staffClass":[{"_id":"c"}],"staffSubject":[{"_id":"s"}],"financeDepartment":[{"_id":"f"}],"admissionDepartment":[{"_id":"a"}],
            "hostelDepartment":["h"],"hostelUnitDepartment":["u"],"library":[{"_id":"l"}],"lms_department":[{"_id":"l"}],
            "grievance":[{"_id":"g"}],"stores_department":[{"_id":"s"}],"payrollDepartment":[{"_id":"p"}],"eventManagerDepartment":["e"],
            "tpo":[{"_id":"t"}],"tpo_moderator":[{"_id":"t","tpo":"T"}],"subject_master":[{"_id":"s"}],"exam_moderator":[{"_id":"x"}],
            "certificate":[{"_id":"c"}],"grievance_moderator":[{"_id":"g","grievance":"G"}],"event_dashboard_designation":[{"_id":"m"}],
            "custom_authority":[{"_id":"c","custom_head_name":"IQAC"},{"_id":"c","custom_head_name":"RND"},{"_id":"c","custom_head_name":"X"}],
            "guide_manager":[{"_id":"g","department_guide_manager":{"_id":"D"}}],)";
        auto moderators = [](const char* key, const char* unitKey, QStringList roles, const char* extra = "") {
            QStringList items;
            for (const QString& r : roles)
                items << u"{\"_id\":\"m\",\"%1\":\"U\",\"access_role\":\"%2\"%3}"_s.arg(QLatin1String(unitKey), r, QLatin1String(extra));
            return u"\"%1\":[%2],"_s.arg(QLatin1String(key), items.join(u',')).toUtf8();
        };
        all += moderators("financeModeratorDepartment", "finance",
                          {u"DAYBOOK_AUTHORITY"_s, u"CASH_RECEIPT_ACCESS"_s, u"DATA_EXPORT_ACCESS"_s, u"DEPOSIT_ACCESS"_s, u"BANK_ACCOUNT_ACCESS"_s,
                           u"SCHOLARSHIP_ACCESS"_s, u"EXCESS_FEE_REFUND_ACCESS"_s, u"MISCELLENOUS_NEW_FEES"_s, u"ADMISSION_PENDING_FEES_ACCESS"_s,
                           u"MISCELLENOUS_FEE"_s, u"ACCOUNT_CLEARANCE"_s, u"FEE_COLLECTION_REQUEST"_s});
        all += moderators("admissionModeratorDepartment", "admission",
                          {u"ONGOING_ACCESS"_s, u"COMBINED_APP_ACCESS"_s, u"REQUIRED_DOCUMENTS"_s, u"DATA_EXPORT_ACCESS"_s, u"ADMISSION_ADMIN"_s});
        all += moderators("hostelModeratorDepartment", "hostel", {u"FULL_FUNCTIONALITY"_s});
        all += moderators("libraryModeratorDepartment", "library",
                          {u"FULL_FUNCTIONALITY"_s, u"ALL_BOOKS"_s, u"ISSUED_BOOKS"_s, u"COLLECTION_LOGS"_s, u"LIBRARY_FINES"_s, u"MEMBERS"_s, u"DATA_EXPORT"_s});
        all += moderators("lms_moderator", "x", {u"LEAVE_RECOMMENDATION_ACCESS"_s, u"LEAVE_SANCTION_ACCESS"_s, u"LEAVE_REVIEW_ACCESS"_s});
        all += moderators("eventManagerModerator", "eventManagerDepartment", {u"event"_s, u"seminar"_s});
        all += moderators("society_mods", "x",
                          {u"MASTER_TAB_ACCESS"_s, u"VENDORS_TAB_ACCESS"_s, u"REQUISTION_TAB_ACCESS"_s, u"VENDOR_QUOTATION_TAB_ACCESS"_s,
                           u"FINALISATION_TAB_ACCESS"_s, u"PO_DELIVERY_TAB_ACCESS"_s, u"PAYMENT_TAB_ACCESS"_s},
                          ",\"manage_admin\":{\"_id\":\"T\"}");
        all += moderators("certificate_moderator", "certificate_module",
                          {u"ISSUED_CERTIFICATE_ACCESS"_s, u"OTHER_CERTIFICATE_ACCESS"_s, u"CERTIFICATE_AUTHORITY_ACCESS"_s}, ",\"institute\":{\"_id\":\"I\"}");
        all += moderators("instituteModeratorDepartment", "x",
                          {u"ACADEMIC_ADMINISTRATOR_ACCESS"_s, u"ID_CARD_ACCESS"_s, u"STUDENT_PROMOTE_ACCESS"_s, u"SITE_INFO_ACCESS"_s, u"FEEDBACK_ACCESS"_s,
                           u"CALENDAR_ACCESS"_s, u"EXAM_MANAGER_ACCESS"_s, u"REQUISTIONS_STAFF"_s, u"PRINCIPAL_CLEARANCE"_s, u"HOSTEL_CLEARANCE"_s,
                           u"FORM_MODERATOR"_s, u"FINANCE_OVERVIEW"_s, u"EVENT_OTHER_REGISTRATION"_s, u"EVENT_OTHER_REGISTRATION_MANAGER"_s,
                           u"EVENT_ENQUIRY"_s, u"ALL_EVENTS_ACCESS"_s, u"ATTENDANCE_MANAGER"_s},
                          ",\"institute\":{\"_id\":\"I\",\"financeDepart\":[\"F\"]},\"academic_department\":{\"_id\":\"A\"}");
        all.chop(1);
        all += "}";
        const auto list = ChoiceDesignations::getStaffDesignationList(staff(all), true);
        QCOMPARE(int(list.size()), 84);
        QStringList unresolved;
        for (const MenuItemed& row : list) {
            if (row.isMobileApp)
                continue;
            const auto r = router.resolve(designationLocation(row));
            if (!r.error.isEmpty())
                unresolved << row.title;
        }
        QCOMPARE(unresolved, QStringList{u"academic_calendar"_s});
    }

    void accountKinds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");  // "-": one line
        QTest::addColumn<QString>("id");
        QTest::newRow("hostel") << QByteArray(R"({"_id":"a","studentFirstName":"Ravi","studentLastName":"K","student_unit":{"_id":"u","hostel_unit_name":"North Wing"}})")
                                << "North Wing" << "Ravi  K (Hostel)" << "a";
        QTest::newRow("student") << QByteArray(R"({"_id":"a","studentFirstName":"Ravi","institute":{"_id":"i","insName":"Sunrise"}})")
                                 << "Sunrise" << "Ravi    (Student)" << "a";
        QTest::newRow("trust staff") << QByteArray(R"({"_id":"a","staffFirstName":"Ravi","staffLastName":"K","manage":{"_id":"t","affiliation_name":"Trust"}})")
                                     << "Trust" << "Ravi  K ( Society Staff )" << "a";
        QTest::newRow("staff") << QByteArray(R"({"_id":"a","staffFirstName":"Ravi","institute":{"_id":"i","insName":"Sunrise"},"manage":{"_id":"t"}})")
                               << "Sunrise" << "Ravi   ( Society Staff )" << "a";
        QTest::newRow("vendor") << QByteArray(R"({"_id":"a","vendorFirstName":"Ravi","society":{"_id":"t","affiliation_name":"Trust"}})")
                                << "Trust" << "Ravi   (Vendor)" << "a";
        QTest::newRow("principal authority") << QByteArray(R"({"_id":"a","staff":{"_id":"p","staffFirstName":"Ravi","staffLastName":"K"}})")
                                             << "Ravi  K ( Society Principal Authority )" << "-" << "p";
    }
    void accountKinds()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, id);
        const auto row = accountRow(account(json.constData()));
        QVERIFY(row);
        QCOMPARE(row->title, title);
        QCOMPARE(row->oneLine ? u"-"_s : row->subtitle, subtitle);
        QCOMPARE(row->accountId, id);
        QVERIFY(!accountRow(account(R"({"_id":"x"})")));
    }

    void accountSearch()
    {
        const QString ravi = combinedAccountSearchText(account(R"({"staffFirstName":"Ravi","staffLastName":"Kumar"})"));
        QVERIFY(ravi.contains(u"RA"_s.toLower()));
        QVERIFY(!ravi.contains(u"ravi kumar"_s));  // the empty middle name keeps its place
        QVERIFY(!combinedAccountSearchText(account(R"({"staff":{"_id":"p","staffFirstName":"Ravi"}})")).contains(u"ravi"_s));
    }
};

QTEST_MAIN(TstDesignationCatalogue)
#include "tst_designation_catalogue.moc"
