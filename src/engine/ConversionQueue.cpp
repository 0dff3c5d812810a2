#include "engine/ConversionQueue.h"

#include <algorithm>
#include <utility>

namespace {

// The media time a queued job will convert, from its probe and its range, measured as its command
// will measure it once started (ConversionJob::outputDuration()).
double plannedSeconds(const ConversionJob *job, const ConversionJob::Request &request)
{
    const ProbeInfo &probe = job->probe();
    const double whole = probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration;
    if (!request.range.isOn())
        return probe.FInputDuration;
    return qMax(0.0, request.range.endIn(probe.FInputDuration, whole).seconds - request.range.begin().seconds);
}

} // namespace

ConversionQueue::ConversionQueue(QObject *parent)
    : ConversionQueue(*new RunBudget, parent)
{
    m_ownRuns.reset(m_runs);
}

ConversionQueue::ConversionQueue(RunBudget &runs, QObject *parent)
    : QObject(parent), m_runs(&runs), m_claim(m_runs, RunBudget::Kind::Conversion, [this](RunBudget::Slot slot) {
          m_granted = std::move(slot);
          startNext();
      })
{
}

ConversionQueue::~ConversionQueue() = default;

int ConversionQueue::defaultMaxRunning()
{
    return RunBudget::defaultShare(RunBudget::Kind::Conversion);
}

void ConversionQueue::setMaxRunning(int n)
{
    m_runs->setShare(RunBudget::Kind::Conversion, n);
    startNext();
}

void ConversionQueue::enqueue(ConversionJob *job, const ConversionJob::Request &request)
{
    if (!job || job->state() != JobState::Waiting || isQueued(job))
        return;
    if (!m_followed.contains(job)) {
        m_followed.insert(job);
        connect(job, &ConversionJob::ended, this, [this, job] { jobEnded(job); });
        connect(job, &QObject::destroyed, this, [this, job] { forget(job); });
    }
    // A new run: its clock and its figures start over.
    if (!busy() && m_summary.isEmpty()) {
        m_runClock.start();
        m_endedSeconds = 0;
        m_heldMs = 0;
        m_heldSince = m_held ? 0 : -1;
    }
    job->setUnattended(true);
    job->setPlan(request);
    job->setQueued(true);
    m_waiting.append({job, request});
    emit changed();
    startNext();
}

void ConversionQueue::enqueue(const QList<QPair<ConversionJob *, ConversionJob::Request>> &jobs)
{
    const bool wasStarting = std::exchange(m_starting, true);
    for (const auto &[job, request] : jobs)
        enqueue(job, request);
    m_starting = wasStarting;
    startNext();
}

bool ConversionQueue::isQueued(const ConversionJob *job) const
{
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(), [job](const Entry &e) { return e.job == job; });
}

bool ConversionQueue::remove(ConversionJob *job)
{
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).job == job) {
            m_waiting.removeAt(i);
            job->setQueued(false);
            job->setUnattended(false);
            claimPlaces();
            emit changed();
            finishIfIdle();
            return true;
        }
    }
    return false;
}

void ConversionQueue::stop()
{
    const QList<Entry> waiting = std::exchange(m_waiting, {});
    for (const Entry &e : waiting) {
        if (e.job) {
            e.job->setQueued(false);
            e.job->setUnattended(false);
        }
    }
    claimPlaces();
    emit changed();
    finishIfIdle();
}

void ConversionQueue::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (m_runClock.isValid()) {
        if (held) {
            m_heldSince = m_runClock.elapsed();
        } else if (m_heldSince >= 0) {
            m_heldMs += m_runClock.elapsed() - m_heldSince;
            m_heldSince = -1;
        }
    }
    emit changed();
    m_runs->setHeld(held);
    startNext();
}

void ConversionQueue::claimPlaces()
{
    // A place granted while the first waits for a trial would only go back at once.
    m_claim.ask(!m_waiting.isEmpty() && !m_awaitingTrials);
}

RunBudget::Slot ConversionQueue::takeSlot(const ConversionJob *job)
{
    const auto it = m_slots.find(job);
    if (it == m_slots.end())
        return {};
    RunBudget::Slot slot = std::move(it->second);
    m_slots.erase(it);
    return slot;
}

void ConversionQueue::startNext()
{
    // A start reports synchronously (state, output): a handler that touches the queue meanwhile
    // must not start a second round inside this one.
    if (m_starting)
        return;
    if (m_held) {
        m_granted.reset();
        claimPlaces();
        return;
    }
    m_starting = true;
    bool any = false;
    // Its own wait would keep the queue out of the places it waits for.
    m_claim.ask(false);
    // A place kept from a job whose start was refused goes to the next one.
    RunBudget::Slot slot;
    while (!m_waiting.isEmpty() && !m_awaitingTrials) {
        // The first in line waits for its hardware encoders' trials, and the others behind it.
        const Entry &first = m_waiting.constFirst();
        if (first.job && first.job->whenTrialsDecided(first.request, this, [this] {
                m_awaitingTrials = false;
                startNext();
            })) {
            m_awaitingTrials = true;
            break;
        }
        if (!slot)
            slot = m_granted ? std::move(m_granted) : m_runs->take(RunBudget::Kind::Conversion);
        if (!slot)
            break;
        const Entry e = m_waiting.takeFirst();
        if (!e.job)
            continue;
        any = true;
        ConversionJob *job = e.job;
        m_startingJob = job;
        const std::optional<JobOutcome> settled = job->start(e.request);
        m_startingJob = nullptr;
        if (settled) {
            // Counted as converted by an earlier run: settled without running, like a refusal.
            const JobOutcome outcome = *settled;
            const bool done = outcome.kind == JobOutcome::Kind::Converted;
            if (!done)
                //: A file whose output exists already is not converted
                job->note(outcome.skipped() ? ConversionJob::tr("Output file exists ! Conversion aborted !") : outcome.reason);
            job->setUnattended(false);
            m_summary.add(outcome);
            m_endedSeconds += plannedSeconds(job, e.request);
            emit refused(job, outcome);
            continue;
        }
        m_running.append(job);
        m_slots[job] = std::move(slot);
    }
    m_starting = false;
    claimPlaces();
    // A place left over goes back: the probes that share it may take it.
    slot.reset();
    m_granted.reset();
    prepareNext();
    if (any) {
        emit changed();
        finishIfIdle();
    }
}

void ConversionQueue::prepareNext()
{
    // The jobs that take the places of those running now: each has its output locked and noted
    // while the others convert, and starts the moment a place is free.
    const int next = qMax(1, maxRunning());
    int prepared = 0;
    for (qsizetype i = 0; i < m_waiting.size() && prepared < next; ++i) {
        const Entry &e = m_waiting.at(i);
        if (!e.job)
            continue;
        ++prepared;
        // Tells nothing: the list stays as it is.
        e.job->prepare(e.request);
        // Their hardware encoders are tried meanwhile.
        e.job->whenTrialsDecided(e.request, nullptr, {});
    }
}

void ConversionQueue::jobEnded(ConversionJob *job)
{
    const qsizetype at = m_running.indexOf(job);
    if (at < 0)
        return;
    m_running.removeAt(at);
    RunBudget::Slot freed = takeSlot(job);
    m_summary.add(job->outcome());
    // Whatever its outcome, its part of the run is behind: the share done never goes back.
    m_endedSeconds += job->outputDuration();
    job->setUnattended(false);
    emit changed();
    freed.reset();
    startNext();
    finishIfIdle();
}

void ConversionQueue::forget(ConversionJob *job)
{
    // The job is being destroyed: its guarded pointers are null already, its address is only
    // a key.
    m_followed.remove(job);
    m_running.removeAll(nullptr);
    RunBudget::Slot freed = takeSlot(job);
    m_waiting.removeIf([](const Entry &e) { return e.job.isNull(); });
    emit changed();
    freed.reset();
    startNext();
    finishIfIdle();
}

void ConversionQueue::finishIfIdle()
{
    if (busy() || m_starting || m_summary.isEmpty())
        return;
    const Summary summary = std::exchange(m_summary, {});
    emit finished(summary);
}

ConversionQueue::Progress ConversionQueue::progress() const
{
    Progress p;
    p.done = m_summary.ended();
    p.total = p.done + int(m_running.size()) + int(m_waiting.size());
    double total = m_endedSeconds;
    double done = m_endedSeconds;
    double runningFiles = 0;
    for (const QPointer<ConversionJob> &job : m_running) {
        if (!job)
            continue;
        const double share = qBound(0.0, job->progress().FProgression, 100.0) / 100;
        total += job->outputDuration();
        done += job->outputDuration() * share;
        runningFiles += share;
    }
    for (const Entry &e : m_waiting) {
        if (e.job)
            total += plannedSeconds(e.job, e.request);
    }
    if (total > 0)
        p.fraction = qBound(0.0, done / total, 1.0);
    else if (p.total > 0)
        p.fraction = (p.done + runningFiles) / p.total;
    p.held = m_held;
    const qint64 clock = m_heldSince >= 0 ? m_heldSince : m_runClock.isValid() ? m_runClock.elapsed() : 0;
    const double elapsed = m_runClock.isValid() ? (clock - m_heldMs) / 1000.0 : 0;
    // A couple of seconds and some media converted make a measure worth telling.
    if (total > 0 && done > 0 && elapsed >= 2)
        p.secondsLeft = qMax(0.0, (total - done) * elapsed / done);
    return p;
}
