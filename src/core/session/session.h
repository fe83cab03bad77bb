#pragma once

// What the layers below the application report upwards about the session, and
// the window the current tree lives in. The application layer installs the
// handlers; the network layer only calls them.

#include <QCoroTask>
#include <QWidget>

#include <functional>

namespace vantel {

// The navigator context of the current tree: the parent of dialogs opened
// without a page at hand (the session-expired dialog, file dialogs).
void setRootContext(QWidget* w);
QWidget* rootContext();

class SessionEvents {
public:
    // The service refused the session (a 401 answer, a refused token
    // refresh). Runs the installed handler; any number of calls share one run
    // when the handler says so.
    static QCoro::Task<> sessionExpired();
    static void setSessionExpiredHandler(std::function<QCoro::Task<>()> handler);
};

}  // namespace vantel
