#pragma once

// Steps the sign-in forms share.

#include "auth/providers.h"
#include "core/ui/widgets/modal.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantel::auth {

// The end of a password sign-in (logInUser) on the member form and the event
// staff tab: a universal member's codes open the code dialog; a stored
// session restarts the tree once and says "login_success"; anything else is
// "login_failed". A universal member without codes has nothing to verify and
// stored nothing: that is a failed sign-in too.
void completePasswordSignIn(QWidget* form, const LogInResult& result);

// The service of the tree `w` is shown in.
QCoro::Task<AuthServicePtr> serviceFor(QPointer<QWidget> w);

// Runs `work` behind the blocking progress dialog, closed when it ends;
// nothing when `page` is gone by then.
template <class T>
QCoro::Task<std::optional<T>> behindProgress(QPointer<QWidget> page, std::function<QCoro::Task<T>()> work)
{
    if (!page)
        co_return std::nullopt;
    ui::ProgressOverlay overlay = ui::showActionProgressSkeleton(page);
    auto run = std::move(work);
    T result = co_await run();
    overlay.close();
    if (!page)
        co_return std::nullopt;
    co_return result;
}

}  // namespace vantel::auth
