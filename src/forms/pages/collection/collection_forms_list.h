#pragma once

// The list of the collection forms open to a student lives with the
// student's menus; the form pages only refresh it after a submission. Its
// module names its family here when it registers.

namespace vantel {

namespace state {
class Scope;
}

void registerStudentCollectionFormsList(const void* familyId);
// Reloads the list (nothing while no module registered it).
void invalidateStudentCollectionForms(state::Scope& scope);

}  // namespace vantel
