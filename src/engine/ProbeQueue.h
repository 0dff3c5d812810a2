#pragma once

#include "process/RunBudget.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

// Starts probes in creation order with a bound on how many run at once, so that a drop of
// hundreds of files does not start hundreds of ffmpeg processes together. The bound is the probes'
// share of a RunBudget: the session's, or one of its own.
class ProbeQueue : public QObject
{
    Q_OBJECT
public:
    using Ticket = quint64;

    explicit ProbeQueue(int maxRunning = defaultLimit(), QObject *parent = nullptr);
    explicit ProbeQueue(RunBudget &runs, QObject *parent = nullptr);
    ~ProbeQueue() override;

    // Twice the number of cores, and at least 4.
    static int defaultLimit();

    // Runs `start` now when a place is free, else when one frees; the started probe holds a
    // place until done() is called for it.
    Ticket enqueue(std::function<void()> start);
    // Drops a waiting entry; false when it is not waiting (already started or unknown).
    bool cancel(Ticket ticket);

    int running() const { return int(m_slots.size()); }
    int waiting() const { return int(m_waiting.size()); }
    // The probes' share, or the conversions' when the probes draw on theirs.
    int maxRunning() const;
    // Lowering the bound lets the running probes end; 0 starts none.
    void setMaxRunning(int n);
    // How long a started probe may hold its place; after that its owner gives the place up so
    // that one hanging source (a FIFO, a stalled mount) cannot hold back every later file.
    int slowAfterMs() const { return m_slowAfterMs; }
    void setSlowAfterMs(int ms) { m_slowAfterMs = qMax(0, ms); }
    // How long a probe may run at all before the file counts as not answering.
    int noAnswerAfterMs() const { return m_noAnswerAfterMs; }
    void setNoAnswerAfterMs(int ms) { m_noAnswerAfterMs = qMax(0, ms); }

public slots:
    // A started probe has ended: its place goes to the next waiting one.
    void done();

private:
    void startNext();
    void startFirst(RunBudget::Slot slot);
    void granted(RunBudget::Slot slot);

    struct Entry
    {
        Ticket ticket;
        std::function<void()> start;
    };
    std::unique_ptr<RunBudget> m_ownRuns;
    RunBudget *m_runs;
    std::deque<Entry> m_waiting;
    std::deque<RunBudget::Slot> m_slots; // one per started probe that holds its place
    RunBudget::Claim m_claim;            // while anything waits here
    int m_slowAfterMs = 10000;
    int m_noAnswerAfterMs = 60000;
    Ticket m_next = 1;
};
