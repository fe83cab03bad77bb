#pragma once

// The route classes of the member modules and units. Each returns its routes
// built anew on every call; a class taking a mode text builds the variant the
// text selects (its own test word is given with it). The tables are in the
// files named after their module.

#include "routes/admission_routes.h"
#include "routes/finance_routes.h"
#include "routes/hostel_routes.h"

namespace vantel {

// ---- member events (member-events) ----
class EventDesignationRoutes {
public:
    static std::vector<RouteDef> routes();
};
class EventStaffAllModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};
// "Junction": the organiser's form ("/all-events"); any other text the member's.
class AllEventsRoutes {
public:
    static RouteDef route(const QString& mode);
};
class AttendanceModeratorRoutes {
public:
    static RouteDef route();
};

// ---- a student's subject master, collection forms and certificates ----
class SubjectMasterRoutes {
public:
    static RouteDef route();
};
class StudentCollectionFormRoutes {
public:
    static RouteDef route();
};
class StudentCertificateRoutes {
public:
    static RouteDef route();
};

// ---- procurement of a member (procurement) ----
class SocietyModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};
class VendorRoutes {
public:
    static std::vector<RouteDef> routes();
};

// ---- staff office (staff-office) ----
class StaffGuideRoutes {
public:
    static RouteDef route();
};
class StaffLibraryRoutes {
public:
    static RouteDef route();
};
class StaffInwardOutwardRoutes {
public:
    static RouteDef route();
};
class StaffActivityProjRoutes {
public:
    static RouteDef route();
};

// ---- academic administrator and clearances (academic-admin) ----
class HostelClearanceRoutes {
public:
    static RouteDef route();
};
class ClearanceRoutes {
public:
    static RouteDef route();
};
class StudentSectionRoutes {
public:
    static RouteDef route();
};
class IdCardRoutes {
public:
    static RouteDef route();
};
class AcademicAdminModeratorRoutes {
public:
    static RouteDef route();
};

// ---- moderators of a library and of a finance unit ----
class LibraryModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};
class FinanceModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};

// ---- a student's own class (student-class) ----
class StudentClassRoutes {
public:
    static RouteDef route();
};

// ---- placement, events and seminars, payroll, custom authorities ----
// Mode "User": the member variant.
class TpoCellRoutes {
public:
    static RouteDef route(const QString& mode);
};
class EventSeminarRoutes {
public:
    static RouteDef route(const QString& mode);
};
class EventSeminarModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};
class PayrollRoutes {
public:
    static RouteDef route(const QString& mode);
};
class CustomAuthorityRoutes {
public:
    static RouteDef route();
};

// ---- research, guides, store, grievances, certificate moderators ----
class RndRoutes {
public:
    static RouteDef route();
};
// "Depart": the head of department's variant; any other text the staff's.
class GuideRoutes {
public:
    static RouteDef route(const QString& mode);
};
class StoreRoutes {
public:
    static RouteDef route(const QString& mode);
};
class ModeratorGrievanceRoutes {
public:
    static RouteDef route();
};
class GrievanceRoutes {
public:
    static RouteDef route(const QString& mode);
};
class CertificateModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};

// ---- quality-assurance cell (iqac) ----
class IqscRoutes {
public:
    static RouteDef buildRoute();
};

// ---- feedback, reports, analytics, leave, doctoral departments ----
// "Junction": the institute variant; any other text the member's.
class FeedbackRoutes {
public:
    static RouteDef route(const QString& mode);
};
class ReportsRoutes {
public:
    static RouteDef route(const QString& mode);
};
class AnalaticsRoutes {
public:
    static RouteDef route(const QString& mode);
};
class LmsLeaveModeratorRoutes {
public:
    static RouteDef reviewRoute();
    static RouteDef sanctionRoute();
    static RouteDef recommendationRoute();
};
class LmsRoutes {
public:
    static RouteDef route(const QString& mode);
};
// "Junction": the institute variant; any other text the member's.
class PhdDepartmentRoutes {
public:
    static RouteDef route(const QString& mode);
};

// ---- academic department and department site information ----
class AcademicDepartRoutes {
public:
    static RouteDef route(const QString& mode);
};
// "SiteInfo", "InsSiteInfo", "Normal", "Academic"; any other text the
// institute's academic department variant.
class DepartSiteInfoRoutes {
public:
    static RouteDef route(const QString& mode);
};

// ---- institute website editor: "Junction" the institute variant ----
class WebsiteInfoRoutes {
public:
    static RouteDef route(const QString& mode);
};

// ---- collection forms and the examination manager: "User" the member's ----
class CollectionFormRoutes {
public:
    static RouteDef route(const QString& mode);
};
class ExamManagerRoutes {
public:
    static RouteDef route(const QString& mode);
};

// ---- certificate authority, library, subject, class room: "User" the member's ----
class CertificateAuthorityRoutes {
public:
    static RouteDef route(const QString& mode);
};
class LibraryRoutes {
public:
    static RouteDef route(const QString& mode);
};
class SubjectRoutes {
public:
    static RouteDef route(const QString& mode);
};
class ClassRoomRoutes {
public:
    static RouteDef route(const QString& mode);
};

// ---- the head of department ----
// "/department/:dId" when no institute id is stored, "/department" otherwise.
class DepartmentRoutes {
public:
    static RouteDef route();
};
// "InsCarriculam": the institute's curriculum unit; any other text the member's.
class CarricularDepartmentRoutes {
public:
    static RouteDef route(const QString& mode);
};

}  // namespace vantel
