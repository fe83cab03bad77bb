#pragma once

// What the student application page watches besides its form: the subjects
// a chosen student account already has, and the admission's verification data.

#include "core/state/scope.h"
#include "member/records/member_records.h"
#include "institute/admission/service_admission.h"

#include <vector>

namespace vantel {

// Keyed by the student id; an empty list when the call fails.
extern const state::Family<state::AsyncHolderPtr<std::vector<MasterSubject>>, QString> studentPrefillSubjectProvider;

// Keyed by the admission department's id; a failed call is the error state.
extern const state::Family<state::AsyncHolderPtr<AdmissionVia>, QString> getAdmissionViaProvider;

}  // namespace vantel
