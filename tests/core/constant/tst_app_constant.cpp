// The shared vocabularies: lookups compare whole texts, name and code lists
// stay in step.

#include "core/constant/app_constant.h"
#include "support/profile/test_profile.h"

#include <QTest>

using namespace vantel;

class TestAppConstant : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookups()
    {
        QCOMPARE(AppConstant::getTitleOfField(QStringLiteral("DOCUMENT")), QStringLiteral("Document"));
        QCOMPARE(AppConstant::getValueOfField(QStringLiteral("Document")), QStringLiteral("FILE"));
        QCOMPARE(AppConstant::getValueOfField(QStringLiteral("Extended Dropdown")), QStringLiteral("EXTENDED_SELECT"));
        QCOMPARE(AppConstant::getTitleOfField(QStringLiteral("text")), QString());
        QCOMPARE(AppConstant::getSearchFieldValue(QStringLiteral("Roll No")), QStringLiteral("studentROLLNO"));
        QCOMPARE(AppConstant::getSearchFieldValue(QStringLiteral("roll no")), QString());
        QCOMPARE(AppConstant::nameOfCode(AppConstant::leaveModreatorName(), AppConstant::leaveModeratorMode(),
                                         QStringLiteral("LEAVE_REVIEW_ACCESS")),
                 QStringLiteral("Leave Review Authority"));
        QVERIFY(!AppConstant::nameOfCode(AppConstant::leaveModreatorName(), AppConstant::leaveModeratorMode(),
                                         QStringLiteral("UNKNOWN")));
        QCOMPARE(*AppConstant::codeOfName(AppConstant::eventSeminarModreatorName(), AppConstant::eventSeminarModreator(),
                                          QStringLiteral("Seminar")),
                 QStringLiteral("seminar"));
    }

    void pairedListsHaveOneLength()
    {
        const std::pair<const QStringList&, const QStringList&> pairs[] = {
            {AppConstant::departStaffGuideName(), AppConstant::departStaffGuideMode()},
            {AppConstant::certificateModreatorName(), AppConstant::certificateModreatorMode()},
            {AppConstant::subjectModeratorName(), AppConstant::subjectModerator()},
            {AppConstant::leaveModreatorName(), AppConstant::leaveModeratorMode()},
            {AppConstant::admissionModeratorName(), AppConstant::admissionModeratorMode()},
            {AppConstant::hostelModeratorName(), AppConstant::hostelModeratorMode()},
            {AppConstant::eventSeminarModreatorName(), AppConstant::eventSeminarModreator()},
            {AppConstant::tpoCellModeratorName(), AppConstant::tpoCellModerator()},
            {AppConstant::examModuleModeratorName(), AppConstant::examModuleModerator()},
            {AppConstant::phdModeratorName(), AppConstant::phdModerator()},
            {AppConstant::financemodreatorName(), AppConstant::financemodreatorMode()},
            {AppConstant::libraryModeratorName(), AppConstant::libraryModeratorMode()},
            {AppConstant::insUnitModreatorName(), AppConstant::insUnitModreatorMode()},
            {AppConstant::eventModeModeratorName(), AppConstant::eventModeratorMode()},
        };
        for (const auto& [names, codes] : pairs)
            QCOMPARE(names.size(), codes.size());
        QCOMPARE(AppConstant::insUnitModreatorName().size(), 17);
        QCOMPARE(AppConstant::financemodreatorName().size(), 12);
        QCOMPARE(AppConstant::staticStudentKeyList().size(), 51);
        test::TestProfile profile;  // the file address may be a stored custom one
        QVERIFY(ExcelDownloadUrl::mcq().endsWith(QStringLiteral("/sample_subject/mqimport.xlsx")));
    }
};

QTEST_GUILESS_MAIN(TestAppConstant)
#include "tst_app_constant.moc"
