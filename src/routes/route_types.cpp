#include "routes/route_types.h"

namespace vantel {

QString routeValueText(ViewAsStudentProfile v)
{
    switch (v) {
    case ViewAsStudentProfile::student: return QStringLiteral("student");
    case ViewAsStudentProfile::admissionFees: return QStringLiteral("admissionFees");
    case ViewAsStudentProfile::analatics: return QStringLiteral("analatics");
    case ViewAsStudentProfile::searchStudent: return QStringLiteral("searchStudent");
    case ViewAsStudentProfile::schollershipManager: return QStringLiteral("schollershipManager");
    case ViewAsStudentProfile::misFeeRequest: return QStringLiteral("misFeeRequest");
    case ViewAsStudentProfile::financeAllStudent: return QStringLiteral("financeAllStudent");
    case ViewAsStudentProfile::classTeacher: return QStringLiteral("classTeacher");
    case ViewAsStudentProfile::institute: return QStringLiteral("institute");
    case ViewAsStudentProfile::studentSection: return QStringLiteral("studentSection");
    case ViewAsStudentProfile::otherStaff: return QStringLiteral("otherStaff");
    }
    return {};
}

QString routeValueText(ViewAsStaffProfile v)
{
    switch (v) {
    case ViewAsStaffProfile::myProfile: return QStringLiteral("myProfile");
    case ViewAsStaffProfile::institute: return QStringLiteral("institute");
    case ViewAsStaffProfile::societyStaff: return QStringLiteral("societyStaff");
    case ViewAsStaffProfile::otherStaff: return QStringLiteral("otherStaff");
    }
    return {};
}

ViewAsStudentProfile viewAsStudentFromQuery(const std::optional<QString>& viewAs)
{
    using V = ViewAsStudentProfile;
    for (V v : {V::schollershipManager, V::classTeacher, V::admissionFees, V::institute, V::student})
        if (viewAs == routeValueText(v))
            return v;
    return V::institute;
}

ViewAsStudentProfile viewAsStudentOfFinanceModerator(const std::optional<QString>& viewAs)
{
    if (viewAs == routeValueText(ViewAsStudentProfile::financeAllStudent))
        return ViewAsStudentProfile::financeAllStudent;
    return viewAsStudentFromQuery(viewAs);
}

ViewAsStaffProfile viewAsStaffFromQuery(const std::optional<QString>& viewAs)
{
    using V = ViewAsStaffProfile;
    for (V v : {V::myProfile, V::societyStaff})
        if (viewAs == routeValueText(v))
            return v;
    return V::otherStaff;
}

}  // namespace vantel
