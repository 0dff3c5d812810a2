#pragma once

#include <QList>
#include <QString>

// Looking at processes from outside, for tests of what outlives what.
namespace ProcessWatch {

// True while the process runs. A process that has exited counts as gone even while nobody has
// reaped it yet (an orphan's zombie may linger where init does not reap).
bool running(quint32 pid);

// The id a child announced with a line "NAME <pid>" in its output; 0 when there is none.
quint32 announced(const QString &output, const QString &name);

// The program itself, as built beside the tests; empty when it has not been built.
QString programBinary();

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
