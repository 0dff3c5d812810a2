/*
 * Holds start callbacks in a first-in, first-out line and runs one for each place obtained from
 * the budget. Places come in two ways: taken directly in startNext(), or handed over through the
 * claim, which is kept up while the line is not empty. A started entry's place stays in m_slots
 * until done() gives one back.
 */
#include "engine/ProbeQueue.h"

#include <utility>

ProbeQueue::ProbeQueue(int maxRunning, QObject *parent)
    : ProbeQueue(*new RunBudget, parent)
{
    // Delegation has already put the bare pointer in m_runs; ownership follows here.
    m_ownRuns.reset(m_runs);
    m_runs->setShare(RunBudget::Kind::Probe, qMax(1, maxRunning));
}

ProbeQueue::ProbeQueue(RunBudget &runs, QObject *parent)
    : QObject(parent), m_runs(&runs),
      m_claim(m_runs, RunBudget::Kind::Probe, [this](RunBudget::Slot slot) { granted(std::move(slot)); })
{
}

ProbeQueue::~ProbeQueue() = default;

int ProbeQueue::defaultLimit()
{
    return RunBudget::defaultShare(RunBudget::Kind::Probe);
}

int ProbeQueue::maxRunning() const
{
    return m_runs->share(m_runs->probesShareConversions() ? RunBudget::Kind::Conversion : RunBudget::Kind::Probe);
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
            m_claim.ask(!m_waiting.empty());
            return true;
        }
    }
    return false;
}

void ProbeQueue::setMaxRunning(int n)
{
    m_runs->setShare(RunBudget::Kind::Probe, n);
    startNext();
}

void ProbeQueue::done()
{
    if (m_slots.empty())
        return;
    // The place goes back to the budget, which hands it to whoever waits next.
    RunBudget::Slot freed = std::move(m_slots.front());
    // Places are interchangeable, so the oldest goes whichever probe ended. It leaves the deque
    // before `freed` is destroyed.
    m_slots.pop_front();
}

void ProbeQueue::startNext()
{
    while (!m_waiting.empty()) {
        RunBudget::Slot slot = m_runs->take(RunBudget::Kind::Probe);
        if (!slot)
            break;
        startFirst(std::move(slot));
    }
    m_claim.ask(!m_waiting.empty());
}

void ProbeQueue::granted(RunBudget::Slot slot)
{
    startFirst(std::move(slot));
    startNext();
}

void ProbeQueue::startFirst(RunBudget::Slot slot)
{
    if (m_waiting.empty())
        return;
    // Taken out of the line before its callback runs, so the callback may itself call enqueue() or
    // cancel().
    Entry e = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_slots.push_back(std::move(slot));
    if (e.start)
        e.start();
}
