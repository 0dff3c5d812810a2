/*
 * Hands out a limited number of slots for conversions, probes and pictures, and queues requests
 * that find no room. A slot counts in m_running from its grant until it is given back, and serve()
 * is where waiters are granted; returning a slot, changing a share, lifting the hold or cancelling
 * all lead there. A Claim keeps at most one request of its owner in the queue. Grant handlers run
 * inside serve(), so one may be called before the wait() that queued it has returned.
 */
#include "process/RunBudget.h"

#include <QThread>

#include <algorithm>
#include <utility>

RunBudget::Slot::Slot(Slot &&other) noexcept
    : m_budget(std::move(other.m_budget)), m_kind(other.m_kind), m_held(std::exchange(other.m_held, false))
{
}

// The slot held so far is given back before the other is taken over; without the self test,
// assigning a slot to itself would give it back.
RunBudget::Slot &RunBudget::Slot::operator=(Slot &&other) noexcept
{
    if (this != &other) {
        reset();
        m_budget = std::move(other.m_budget);
        m_kind = other.m_kind;
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

// The flag is cleared before giveBack(), which may run other waiters' handlers: a second reset()
// finds nothing to return, so a slot is counted down once.
void RunBudget::Slot::reset()
{
    if (!std::exchange(m_held, false))
        return;
    if (RunBudget *budget = m_budget.data())
        budget->giveBack(m_kind);
    m_budget.clear();
}

RunBudget::Claim::Claim(RunBudget *budget, Kind kind, Granted granted)
    : m_budget(budget), m_kind(kind), m_granted(std::move(granted))
{
}

void RunBudget::Claim::ask(bool wanted)
{
    RunBudget *budget = m_budget.data();
    if (!budget) {
        m_ticket = 0;
        return;
    }
    if (!wanted) {
        if (m_ticket)
            budget->cancel(std::exchange(m_ticket, 0));
        return;
    }
    if (m_ticket)
        return;
    // Served inside the call, its handler may ask again: the newer ticket is the one kept.
    constexpr Ticket kAsking = ~Ticket(0);
    // A nonzero placeholder marks the request as open while wait() runs. If ticket 7 is granted at
    // once and its handler asks again, getting 8, the placeholder is gone and 7 is not written
    // over 8.
    m_ticket = kAsking;
    const Ticket ticket = budget->wait(m_kind, [this](Slot slot) {
        m_ticket = 0;
        m_granted(std::move(slot));
    });
    if (m_ticket == kAsking)
        m_ticket = ticket;
}

RunBudget::RunBudget(QObject *parent)
    : QObject(parent)
{
    for (const Kind kind : {Kind::Conversion, Kind::Probe, Kind::Picture})
        m_share[index(kind)] = defaultShare(kind);
}

RunBudget::~RunBudget() = default;

// With 8 cores this gives 4 conversions, 16 probes and 8 pictures; with one core 1, 4 and 1.
int RunBudget::defaultShare(Kind kind)
{
    const int cores = QThread::idealThreadCount();
    switch (kind) {
    case Kind::Conversion: return qMax(1, cores / 2);
    case Kind::Probe: return qMax(4, 2 * cores);
    case Kind::Picture: return qMax(1, cores);
    }
    return 1;
}

void RunBudget::setShare(Kind kind, int n)
{
    // Only probes may have a share of 0, which lets none start while they have slots of their own.
    m_share[index(kind)] = kind == Kind::Probe ? qMax(0, n) : qMax(1, n);
    serve();
}

void RunBudget::setProbesShareConversions(bool shared)
{
    m_probesShareConversions = shared;
    serve();
}

// Probes that share the conversions' slots add nothing: shares of 4, 16 and 8 give 28, or 12 when
// shared. overdraw() can exceed this.
int RunBudget::bound() const
{
    return share(Kind::Conversion) + (m_probesShareConversions ? 0 : share(Kind::Probe)) + share(Kind::Picture);
}

void RunBudget::setHeld(bool held)
{
    m_held = held;
    serve();
}

int RunBudget::running() const
{
    return running(Kind::Conversion) + running(Kind::Probe) + running(Kind::Picture);
}

int RunBudget::waiting(Kind kind) const
{
    return int(std::count_if(m_waiters.cbegin(), m_waiters.cend(), [kind](const Waiter &w) { return w.kind == kind; }));
}

// The hold stops conversions, and probes only while they share slots with them; pictures go on.
bool RunBudget::hasRoom(Kind kind) const
{
    const int inConversions = running(Kind::Conversion) + (m_probesShareConversions ? running(Kind::Probe) : 0);
    switch (kind) {
    case Kind::Conversion:
        return !m_held && inConversions < share(Kind::Conversion);
    case Kind::Probe:
        if (!m_probesShareConversions)
            return running(Kind::Probe) < share(Kind::Probe);
        // What the conversions leave: they come first.
        return !m_held && inConversions < share(Kind::Conversion) && waiting(Kind::Conversion) == 0;
    case Kind::Picture:
        return running(Kind::Picture) < share(Kind::Picture);
    }
    return false;
}

RunBudget::Slot RunBudget::take(Kind kind)
{
    // A free slot is refused while others of the same kind wait, so nobody overtakes the queue.
    if (!hasRoom(kind) || waiting(kind) > 0)
        return {};
    ++m_running[index(kind)];
    return Slot(this, kind);
}

// Counts past the share: with 5 running of 4, two must end before the next is granted.
RunBudget::Slot RunBudget::overdraw(Kind kind)
{
    ++m_running[index(kind)];
    return Slot(this, kind);
}

RunBudget::Ticket RunBudget::wait(Kind kind, Granted granted)
{
    const Ticket ticket = m_next++;
    m_waiters.push_back({ticket, kind, std::move(granted)});
    serve();
    return ticket;
}

bool RunBudget::cancel(Ticket ticket)
{
    const auto it = std::find_if(m_waiters.begin(), m_waiters.end(), [ticket](const Waiter &w) { return w.ticket == ticket; });
    if (it == m_waiters.end())
        return false;
    m_waiters.erase(it);
    // A conversion that waited no longer keeps the probes that share its slots out.
    serve();
    return true;
}

void RunBudget::giveBack(Kind kind)
{
    int &running = m_running[index(kind)];
    if (running > 0)
        --running;
    // Set before serve(), so this round passes over the probes: a conversion asked for before the
    // event loop comes round again gets the freed slot first.
    if (kind == Kind::Probe && m_probesShareConversions)
        probesLater();
    serve();
}

void RunBudget::probesLater()
{
    // Several returns in a row need only one queued call.
    if (std::exchange(m_probesLater, true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        m_probesLater = false;
        serve();
    }, Qt::QueuedConnection);
}

void RunBudget::serve()
{
    // A grant's handler may give slots back, wait or cancel: the outer round serves what they free.
    if (m_serving)
        return;
    m_serving = true;
    // A handler may delete the budget; no member, m_serving included, may be touched after that.
    QPointer<RunBudget> self(this);
    for (;;) {
        // The first waiter of each kind is served first; a kind without room keeps its waiters.
        const auto next = std::find_if(m_waiters.begin(), m_waiters.end(), [this](const Waiter &w) {
            return hasRoom(w.kind) && !(w.kind == Kind::Probe && m_probesLater);
        });
        if (next == m_waiters.end())
            break;
        // Taken out of the queue and counted before the call, since the handler may change the
        // queue and must see the slot as used; the search then starts afresh.
        Waiter w = std::move(*next);
        m_waiters.erase(next);
        ++m_running[index(w.kind)];
        w.granted(Slot(this, w.kind));
        if (!self)
            return;
    }
    m_serving = false;
}
