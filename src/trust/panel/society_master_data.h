#pragma once

#include "core/records/record.h"
#include "member/profile/user_master_model.h"
#include "trust/settings/financial_year_model.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vantel {

// One approved institute of a trust.
struct AffiliationInstituteApprove {
    VANTEL_RECORD(AffiliationInstituteApprove,
        (QString, id, "_id", required)
        (qint64, insBankBalance, "insBankBalance")
        (qint64, staffCount, "staffCount")
        (qint64, studentCount, "studentCount"));
};

// The master record of a trust.
struct SocietyMasterData {
    VANTEL_RECORD(SocietyMasterData,
        (QString, id, "_id", required)
        (QString, affiliationName, "affiliation_name")
        (QString, affiliationUsername, "affiliation_username")
        (std::vector<AffiliationInstituteApprove>, affiliationInstituteApprove, "affiliation_institute_approve")
        (qint64, affiliationInstituteApproveCount, "affiliation_institute_approve_count")
        (QString, photo, "photo")
        (std::optional<UserMasterModel>, affiliationAdmin, "affiliation_admin")
        (QStringList, storeDepart, "storeDepart")
        (QStringList, lmsDepart, "lms_depart")
        (boost::json::object, studentFormSetting, "student_form_setting")
        (boost::json::object, staffFormSetting, "staff_form_setting")
        (boost::json::object, nonTeachingStaffFormSetting, "nonteaching_staff_form_setting")
        (QString, societySite, "society_site")
        (QString, societySiteUrl, "society_site_url")
        (std::optional<FinancialYearModel>, selectedFinancialYear, "selected_financial_year")
        (bool, dscApproval, "dsc_approval"));
};

}  // namespace vantel
