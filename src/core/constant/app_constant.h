#pragma once

// Fixed vocabularies shared by many modules. Texts are shown and sent as they
// are (they are not translation keys). Each list is built on its first use.
//
// Moderator roles come in pairs of lists of the same length, the display
// names and the access-role codes the service stores:
//   const QString code = AppConstant::leaveModeratorMode().value(
//       AppConstant::leaveModreatorName().indexOf(chosenName));
//   const QString shown = AppConstant::nameOfCode(AppConstant::leaveModreatorName(),
//                                                 AppConstant::leaveModeratorMode(), code)
//                             .value_or(QStringLiteral("Moderator"));

#include <QString>
#include <QStringList>

#include <optional>

namespace vantel {

class AppConstant {
public:
    // ---- moderator roles: names / codes ----
    static const QStringList& departStaffGuideName();
    static const QStringList& departStaffGuideMode();
    static const QStringList& certificateModreatorName();
    static const QStringList& certificateModreatorMode();
    static const QStringList& subjectModeratorName();
    static const QStringList& subjectModerator();
    static const QStringList& leaveModreatorName();
    static const QStringList& leaveModeratorMode();
    static const QStringList& admissionModeratorName();
    static const QStringList& admissionModeratorMode();
    static const QStringList& hostelModeratorName();
    static const QStringList& hostelModeratorMode();
    static const QStringList& eventSeminarModreatorName();
    static const QStringList& eventSeminarModreator();
    static const QStringList& tpoCellModeratorName();
    static const QStringList& tpoCellModerator();
    static const QStringList& examModuleModeratorName();
    static const QStringList& examModuleModerator();
    static const QStringList& phdModeratorName();
    static const QStringList& phdModerator();
    static const QStringList& financemodreatorName();
    static const QStringList& financemodreatorMode();
    static const QStringList& libraryModeratorName();
    static const QStringList& libraryModeratorMode();
    static const QStringList& insUnitModreatorName();
    static const QStringList& insUnitModreatorMode();
    static const QStringList& eventModeModeratorName();
    static const QStringList& eventModeratorMode();

    // ---- option lists ----
    static const QStringList& eventTypeList();
    static const QStringList& laungauageName();
    static const QStringList& bloodGroup();
    static const QStringList& departStaffDesignation();
    static const QStringList& behaviour();
    static const QStringList& courseDuration();
    static const QStringList& studyProgress();
    static const QStringList& religion();
    static const QStringList& nationality();
    static const QStringList& castCategory();
    static const QStringList& collectPaymentMode();
    static const QStringList& tabAuthority();

    // The 51 keys of the student record's fields, in order.
    static const QStringList& staticStudentKeyList();

    // The request key of the student search field with this label ("GR No"
    // gives "studentGRNO"); an unknown label gives the empty text.
    static QString getSearchFieldValue(const QString& label);
    // A form-field kind code's display title ("DOCUMENT" gives "Document"),
    // and a title's code ("Document" gives "FILE"); unknown: the empty text.
    static QString getTitleOfField(const QString& code);
    static QString getValueOfField(const QString& title);

    // The name at a stored code's position; nothing for a code not in the list.
    static std::optional<QString> nameOfCode(const QStringList& names, const QStringList& codes, const QString& code);
    // The code at a chosen name's position; nothing for a name not in the list.
    static std::optional<QString> codeOfName(const QStringList& names, const QStringList& codes, const QString& name);
};

// The sample workbooks import pages offer: the file address followed by a
// fixed path, joined at first use.
class ExcelDownloadUrl {
public:
    static const QString& mcq();
    static const QString& continuousSessionCard();
    static const QString& downloadSampleAcademicExcel();
};

}  // namespace vantel
