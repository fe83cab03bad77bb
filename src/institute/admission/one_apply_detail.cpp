#include "institute/admission/one_apply_detail.h"

namespace vantel {

QString OneApplyDetail::formInstituteId() const
{
    if (admissionAdmin)
        return admissionAdmin->institute.id;
    if (hostelAdmin)
        return hostelAdmin->institute.id;
    return institute.id;
}

QString OneApplyDetail::formAdmissionId() const
{
    if (admissionAdmin)
        return admissionAdmin->id;
    return institute.admissionDepart.isEmpty() ? QString() : institute.admissionDepart.first();
}

}  // namespace vantel
