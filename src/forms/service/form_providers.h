#pragma once

// The form service's reads that pages watch. All are disposed automatically
// when no page watches them; failures become their error state.

#include "forms/service/service_form.h"

#include <utility>

namespace vantel {

// The rooms with consecutive free beds of a hostel (the bed-preference step).
extern const state::Family<state::AsyncHolderPtr<std::vector<AllHostelRoom>>, QString> getConsectiveBedsProvider;

// Whether online payment is open, keyed by (form id, user id); the preview
// page invalidates it to ask again.
extern const state::Family<state::AsyncHolderPtr<bool>, std::pair<QString, QString>> otherRegPaymentValidationProvider;

// The stored attendee's earlier answers to an other-registration form, keyed
// by the form id.
extern const state::Family<state::AsyncHolderPtr<OtherRegistrationPrevious>, QString>
    getOtherRegistrationPreviousDataProvider;

}  // namespace vantel
