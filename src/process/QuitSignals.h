#pragma once

#include <functional>

class QObject;

namespace QuitSignals {

// Turns SIGTERM, SIGINT and SIGHUP into one call of `quit` from the main event loop, while
// `context` lives: the program is being ended by the system, the desktop session or a terminal,
// and should close as it normally does, without asking anyone. Needs the application object.
// Called again, it replaces the receiver.
void Install(QObject *context, std::function<void()> quit);
// The same, told which signal came first (SIGINT for Ctrl-C).
void Install(QObject *context, std::function<void(int signo)> quit);

} // namespace QuitSignals
