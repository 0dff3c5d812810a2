#include "process/Process_Unit.h"

#include <QProcess>
#include <QSet>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <limits>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace Process_Unit {

namespace {

struct Children
{
    pid_t owner = 0; // a forked copy of the program must not kill the original's children
    QSet<pid_t> groups;
};

// Never destroyed: the exit handler may run after static destructors.
Children &children()
{
    static Children *c = new Children;
    return *c;
}

bool validId(quint32 processId)
{
    // kill(0) or kill(-1) would reach whole groups, never a single child.
    return processId != 0 && processId <= quint32(std::numeric_limits<pid_t>::max());
}

bool signalChild(quint32 processId, int signalNumber)
{
    if (!validId(processId))
        return false;
    const pid_t pid = pid_t(processId);
    bool delivered = false;
    if (children().owner == ::getpid() && children().groups.contains(pid))
        delivered = ::kill(-pid, signalNumber) == 0;
    // Alone as well: a child just forked may not have made its group yet.
    delivered = ::kill(pid, signalNumber) == 0 || delivered;
    return delivered;
}

// From linux/ioprio.h, which not every system's headers have.
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassIdle = 3;
constexpr int kIoprioClassShift = 13;
constexpr int kLowNice = 10;

} // namespace

bool StopProcess(quint32 processId)
{
    return signalChild(processId, SIGSTOP);
}

bool ContinueProcess(quint32 processId)
{
    return signalChild(processId, SIGCONT);
}

bool KillProcess(quint32 processId)
{
    return signalChild(processId, SIGKILL);
}

void PrepareChild(QProcess &process, bool lowPriority, bool smallPipe, int outputFd)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent, lowPriority, smallPipe, outputFd] {
        // Only async-signal-safe calls here: this runs in the child between fork and exec, once
        // its standard channels are set.
        ::setpgid(0, 0);
        // The copies dup2 makes are kept across exec; the descriptor itself is closed by it.
        if (outputFd >= 0) {
            ::dup2(outputFd, STDOUT_FILENO);
            ::dup2(outputFd, STDERR_FILENO);
        }
        // The smallest a pipe can be; a failure leaves it as it was, which only waits less.
        if (smallPipe)
            ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096);
        if (lowPriority) {
            // A program run with nice already above 10 is not made less nice. Failures leave
            // the child at normal priority, which still converts.
            if (::getpriority(PRIO_PROCESS, 0) < kLowNice)
                ::setpriority(PRIO_PROCESS, 0, kLowNice);
            ::syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, kIoprioClassIdle << kIoprioClassShift);
        }
        // An ignored SIGPIPE is inherited through exec: ffmpeg writing to a closed pipe must end
        // as it would anywhere else.
        ::signal(SIGPIPE, SIG_DFL);
        // The signal comes when the thread that started the child ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program died before the line above: nobody would ever stop this child.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

void NoteChildStarted(quint32 processId)
{
    if (!validId(processId))
        return;
    Children &c = children();
    if (c.owner != ::getpid()) {
        c.owner = ::getpid();
        c.groups.clear();
        static bool handlerAdded = false;
        if (!handlerAdded)
            handlerAdded = std::atexit(&KillChildGroups) == 0;
    }
    c.groups.insert(pid_t(processId));
}

void NoteChildReaped(quint32 processId)
{
    if (validId(processId) && children().owner == ::getpid())
        children().groups.remove(pid_t(processId));
}

void KillChildGroups()
{
    Children &c = children();
    if (c.owner != ::getpid())
        return;
    for (const pid_t group : std::as_const(c.groups)) {
        ::kill(-group, SIGKILL);
        ::kill(group, SIGKILL);
    }
}

} // namespace Process_Unit
