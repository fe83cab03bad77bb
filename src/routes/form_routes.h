#pragma once

#include "core/app/app_router.h"
#include "routes/route_types.h"

#include <any>

namespace vantel {

// The extra object of the application preview: the thirteen values the form
// hands to its preview, passed on unchanged.
struct ApplicationFormPreviewArgs {
    std::vector<FormSection> sections;  // the answered form sections
    QString userId;                     // the applicant's user id
    QString formText;                   // a text typed on the form
    QString flow;
    QString applicationType;  // "COLLECTION_FORM" for a collection form
    boost::json::object answers;
    std::any formValue;  // a further value of the form
    QString feeStructureId;
    QString applicationKind;  // "Hostel" or "Admission"
    QString formText2;        // a further text of the form
    QString studentId;        // empty when there is none
    std::any classroom;       // the class, may be absent
    std::any feeStructure;    // may be absent
};

// The extra object of the hostel bed-preference step.
struct BedPreferenceArgs {
    QString applicationId;
    QString formText;
    QString hostelId;
    ApplicationFormPreviewArgs preview;  // handed on to the preview once a bed is chosen
};

// The public form pages; present in every router, after the sign-in routes.
class FormModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
