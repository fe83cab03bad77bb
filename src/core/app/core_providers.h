#pragma once

#include "core/session/auth_role.h"
#include "core/routing/router.h"
#include "core/state/scope.h"

#include <QDateTime>
#include <QSizeF>

namespace vantel {

using SizeHolder = state::StateNotifier<QSizeF>;
using FlagHolder = state::StateNotifier<bool>;

// The tree's role notifier and router; the bootstrap overrides both.
extern const state::Provider<AppAuthNotifier*> authNotifierProvider;
extern const state::Provider<Router*> routerProvider;

// The design size large windows scale against (1300 x 900 unless stored).
extern const state::Provider<std::shared_ptr<SizeHolder>> designSizeProvider;
// Whether the boards' side menus start extended.
extern const state::Provider<std::shared_ptr<FlagHolder>> isExtendedProvider;

// Display texts of a date-time in local time; one formatter each.
extern const state::Family<QString, QDateTime> dateTimeAllProvider;
extern const state::Family<QString, QDateTime> dateAllProvider;
extern const state::Family<QString, QDateTime> timeOfDate;

}  // namespace vantel
