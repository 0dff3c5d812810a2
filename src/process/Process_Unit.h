#pragma once

#include <QtGlobal>

namespace Process_Unit {

// SIGKILL; true when delivered. Ids that would address a process group (0, negative) are refused.
bool KillProcess(quint32 processId);

} // namespace Process_Unit
