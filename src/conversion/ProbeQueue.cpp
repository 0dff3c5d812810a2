/*
 * Holds start functions and runs them first in, first out while fewer than m_max places are taken.
 * Both enqueue() and done() end in startNext(), so a free place is filled at once.
 */
#include "ProbeQueue.h"

#include <QThread>

ProbeQueue::ProbeQueue(int maxRunning, QObject *parent)
    : QObject(parent), m_max(qMax(1, maxRunning))
{
}

int ProbeQueue::defaultLimit()
{
    return qMax(4, 2 * QThread::idealThreadCount());
}

ProbeQueue::Ticket ProbeQueue::enqueue(std::function<void()> start)
{
    const Ticket t = m_next++;
    m_waiting.push_back({t, std::move(start)});
    startNext();
    return t;
}

bool ProbeQueue::cancel(Ticket ticket)
{
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if (it->ticket == ticket) {
            m_waiting.erase(it);
            return true;
        }
    }
    return false;
}

void ProbeQueue::done()
{
    if (m_running > 0)
        --m_running;
    startNext();
}

void ProbeQueue::startNext()
{
    while (m_running < m_max && !m_waiting.empty()) {
        Entry e = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Counted before start() runs, so a done() called from inside it finds its own place to
        // free.
        ++m_running;
        if (e.start)
            e.start();
    }
}
