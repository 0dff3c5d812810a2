#include "Process_Unit.h"

#include <csignal>
#include <limits>
#include <sys/types.h>

namespace Process_Unit {

bool KillProcess(quint32 processId)
{
    // kill(0) or kill(-1) would reach whole groups, never a single child.
    if (processId == 0 || processId > quint32(std::numeric_limits<pid_t>::max()))
        return false;
    return ::kill(pid_t(processId), SIGKILL) == 0;
}

} // namespace Process_Unit
