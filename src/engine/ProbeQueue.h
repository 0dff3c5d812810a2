#pragma once

#include <QObject>

#include <deque>
#include <functional>

// Starts probes in creation order with a bound on how many run at once, so that a drop of
// hundreds of files does not start hundreds of ffmpeg processes together.
class ProbeQueue : public QObject
{
    Q_OBJECT
public:
    using Ticket = quint64;

    explicit ProbeQueue(int maxRunning = defaultLimit(), QObject *parent = nullptr);

    // Twice the number of cores, and at least 4.
    static int defaultLimit();

    // Runs `start` now when a place is free, else when one frees; the started probe holds a
    // place until done() is called for it.
    Ticket enqueue(std::function<void()> start);
    // Drops a waiting entry; false when it is not waiting (already started or unknown).
    bool cancel(Ticket ticket);

    int running() const { return m_running; }
    int waiting() const { return int(m_waiting.size()); }
    int maxRunning() const { return m_max; }
    // Lowering the bound lets the running probes end; 0 starts none.
    void setMaxRunning(int n);
    // A freed place is filled from the event loop, not at once: whoever hears of the probe's end
    // first may take the place for something else (ConversionQueue::shareBoundWith).
    void setDeferredStarts(bool deferred) { m_deferred = deferred; }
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

    struct Entry
    {
        Ticket ticket;
        std::function<void()> start;
    };
    std::deque<Entry> m_waiting;
    int m_max;
    int m_running = 0;
    bool m_deferred = false;
    bool m_startQueued = false;
    int m_slowAfterMs = 10000;
    int m_noAnswerAfterMs = 60000;
    Ticket m_next = 1;
};
