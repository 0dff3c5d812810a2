#pragma once

#include <functional>

class QObject;

namespace QuitSignals {

// Turns SIGTERM, SIGINT and SIGHUP into a call of `quit` on the event loop of the thread of
// `context` (while `context` lives), once: the program is being ended by the system, the
// desktop session or a terminal, and should close as it normally does, without asking anyone.
// Needs the application object. Called again, it replaces the receiver.
void Install(QObject *context, std::function<void()> quit);

} // namespace QuitSignals
