#pragma once

#include <QtGlobal>

class QProcess;

namespace Process_Unit {

// SIGKILL; true when delivered. Ids that would address a process group (0, negative) are refused.
// A child this program started (see PrepareChild) leads a process group made for it alone, so
// its whole group goes: a wrapper script's encoder must not outlive "Aborted". Any other process
// is killed alone, since its group may hold processes that are none of ours.
bool KillProcess(quint32 processId);

// SIGSTOP and SIGCONT, to the same processes KillProcess would kill: a paused conversion's
// encoder pauses with it. True when delivered; ids 0 and negative are refused.
bool StopProcess(quint32 processId);
bool ContinueProcess(quint32 processId);

// Makes a child about to be started die with the program, however the program ends, and lead a
// process group of its own. Call on the thread that starts it, which must live as long as it.
// `lowPriority`: it runs at nice 10 (or nicer, as the program already is) and in the idle I/O
// class, so that the desktop stays responsive while it works. `smallPipe`: the pipe its standard
// output goes to holds one page, so that it waits for the reader once that is full.
// `outputFd`, when not negative: its standard output and error both go to that descriptor
// instead of what the process object gave it (which the caller sets to the null device).
void PrepareChild(QProcess &process, bool lowPriority = false, bool smallPipe = false, int outputFd = -1);

// The children of this program whose groups are still ours to kill: from their start until
// they have been reaped.
void NoteChildStarted(quint32 processId);
void NoteChildReaped(quint32 processId);

// Kills the group of every child still noted. Also runs when the program calls exit() from
// anywhere (Qt's X11 plugin does when the display goes away), so that no conversion goes on.
void KillChildGroups();

} // namespace Process_Unit
