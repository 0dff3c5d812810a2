#include "engine/ProbeQueue.h"

#include <QThread>

#include <utility>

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

void ProbeQueue::setMaxRunning(int n)
{
    m_max = qMax(0, n);
    startNext();
}

void ProbeQueue::done()
{
    if (m_running > 0)
        --m_running;
    if (!m_deferred) {
        startNext();
        return;
    }
    if (!std::exchange(m_startQueued, true)) {
        QMetaObject::invokeMethod(this, [this] {
            m_startQueued = false;
            startNext();
        }, Qt::QueuedConnection);
    }
}

void ProbeQueue::startNext()
{
    while (m_running < m_max && !m_waiting.empty()) {
        Entry e = std::move(m_waiting.front());
        m_waiting.pop_front();
        ++m_running;
        if (e.start)
            e.start();
    }
}
