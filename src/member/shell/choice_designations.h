#pragma once

// The designation catalogue: a staff member's or student's designations as
// module entries, the entry of the current location and the location of an
// entry.

#include "member/records/staff_designation.h"
#include "member/records/student_designation.h"
#include "member/shell/menu_itemed.h"

#include <QStringList>

#include <vector>

namespace vantel {

class ChoiceDesignations {
public:
    // One row per recognised designation, source by source in the catalogue's
    // fixed order; `principal` adds the principal authority's row. Reads only
    // its arguments and the current locale's translations.
    static std::vector<MenuItemed> getStaffDesignationList(const StaffDesination& designation, bool principal);
    // The student's class row; none without a class.
    static std::vector<MenuItemed> getStudentDesignationList(const StudentMasterDesignation& designation);
    // The first row whose id is the second path segment of `location`, or
    // the fallback row.
    static MenuItemed getCurrentSelectedItem(const QString& location, const std::vector<MenuItemed>& items);
    static const MenuItemed& noDesignation();
};

// The titles whose location carries the row's modeId as a second id.
const QStringList& modeIdTitles();
// path + "/" + id (+ "/" + modeId for those titles), each id one encoded segment.
QString designationLocation(const MenuItemed& item);
// The path segments of a location (its query dropped), decoded.
QStringList locationSegments(const QString& location);

}  // namespace vantel
