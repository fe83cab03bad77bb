#include "forms/pages/collection/collection_forms_list.h"

#include "core/state/scope.h"

namespace vantel {

namespace {
const void*& listFamily()
{
    static const void* family = nullptr;
    return family;
}
}  // namespace

void registerStudentCollectionFormsList(const void* familyId) { listFamily() = familyId; }

void invalidateStudentCollectionForms(state::Scope& scope)
{
    if (listFamily())
        scope.invalidateFamily(listFamily());
}

}  // namespace vantel
