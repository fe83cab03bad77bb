#pragma once

#include <QObject>

#include <functional>

namespace vantel {

// Runs `onTerminate` on the event loop when the process receives SIGTERM or
// SIGINT (a session log-out, `kill`, Ctrl+C), so that quitting by signal takes
// the same orderly road as quitting from the menu. Nothing but a write to a
// socket pair happens inside the signal handler itself. Call once per process.
void onTerminationSignal(QObject* context, std::function<void()> onTerminate);

}  // namespace vantel
