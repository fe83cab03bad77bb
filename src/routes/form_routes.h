#pragma once

#include "core/app/app_router.h"
#include "member/finance/fee_structure.h"
#include "member/records/member_records.h"
#include "routes/route_types.h"

#include <any>

namespace vantel {

// The extra object of the application preview: what the form's preview
// gate hands to the preview, passed on unchanged.
struct ApplicationFormPreviewArgs {
    QList<FormSection> sections;  // normalised
    QString userId;
    QString phoneOrEmail;  // the verification card's entry
    QString flow;
    QString applicationType;
    boost::json::object extraData;  // additional answers, in insertion order
    bool paymentAllow = false;
    std::optional<QString> fSId;
    QString applyFor;  // "Hostel" or "Admission"
    QString instituteId;
    QString studentId;  // empty unless the selected account is a student's
    std::optional<MasterClassroom> directAttachClass;
    std::optional<AllStructure> directLinkedStructure;
};

// The extra object of the hostel bed-preference step.
struct BedPreferenceArgs {
    QString applicationId;
    QString hostelUnitId;
    QString hostelId;
    ApplicationFormPreviewArgs previewArgs;  // handed on to the preview once a bed is chosen
};

// The public form pages; present in every router, after the sign-in routes.
class FormModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
