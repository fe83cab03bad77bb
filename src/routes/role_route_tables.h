#pragma once

// The role modules: two present in every tree (sign-in, public forms), then
// exactly one for the stored role. Each builds its route list anew on every
// read. The route tables live in the files named after their module; the
// page classes they name that no module has built yet are listed in
// src/routes/pending/<module>.txt.

#include "routes/admin_routes.h"
#include "routes/event_board_routes.h"
#include "routes/form_routes.h"
#include "routes/home_routes.h"
#include "routes/junction_routes.h"
#include "routes/sign_in_routes.h"
#include "routes/society_routes.h"
