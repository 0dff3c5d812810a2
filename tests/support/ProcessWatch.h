#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

// Looking at processes from outside, for tests of what outlives what.
namespace ProcessWatch {

// True while the process runs. A process that has exited counts as gone even while nobody has
// reaped it yet (an orphan's zombie may linger where init does not reap).
bool running(quint32 pid);

// The fields of /proc/<pid>/stat after the name (the state first, then the parent, the process
// group, ...); empty when there is no such process.
QList<QByteArray> statFields(quint32 pid);
// The processes that still run (zombies left out) whose stat field `field` (as statFields counts)
// is `value`.
QList<quint32> livingWhere(int field, quint32 value);
// True while a process other than this one runs whose command line holds `text`.
bool mentioning(const QString &text);
// The processes whose parent is `parent` and that still run (zombies left out).
QList<quint32> childrenOf(quint32 parent);

// The id a child announced with a line "NAME <pid>" in its output; 0 when there is none.
quint32 announced(const QString &output, const QString &name);

// The program itself, as built beside the tests; empty when it has not been built.
QString programBinary();

// How a run of the program ended and what it printed.
struct ProgramRun
{
    int exitCode = -1; // -1: it crashed, or did not end in time (err says so)
    QString out;
    QString err;
};

// `program` set up as a user would run the command line: no display (unless `display`, then the
// offscreen one), in `workDir`, nothing on standard input.
void prepareHeadless(QProcess &program, const QString &workDir, bool display = false);
// Runs the program to its end; killed after `timeoutMs`.
ProgramRun runProgram(const QString &binary, const QStringList &args, const QString &workDir, int timeoutMs);

// Kills what a test started and may have left behind, whatever the test's outcome.
class Reaper
{
public:
    Reaper() = default;
    ~Reaper();
    Reaper(const Reaper &) = delete;
    Reaper &operator=(const Reaper &) = delete;
    void add(quint32 pid);

private:
    QList<quint32> m_pids;
};

} // namespace ProcessWatch
