/*
 * Ties jobs, queue, trackers and output ledger together for one front end. A job enters through
 * addJob(), is wired up by follow(), and from then on its signals pass through the session, which
 * updates its own maps first and then emits its own signal, heard by the trackers before other
 * listeners. Outputs are tracked by file identity in separate maps: claimed (whose it is), being
 * written (until the run ends), and prepared ahead of a start. Most of these come in pairs,
 * identity to job and job to identity, and both sides must change together. A start goes through
 * outputStarting(), an end through outputEnded(), and removeJob() clears what is left, partly only
 * once the job is destroyed.
 */
#include "engine/ConversionSession.h"

#include "engine/OutputLock.h"
#include "ffmpeg/OutputTarget.h"

#include <QFile>

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

// The signal's parameters and the arguments are two separate packs, so an event declared with
// const references can be told with plain values without the two deductions clashing.
template <typename... Params, typename... Args>
void ConversionSession::tell(void (SessionTracker::*event)(Params...), const Args &...args)
{
    // One may unregister another, or itself, while it is told.
    const QList<SessionTracker *> trackers = m_trackers;
    // The copy fixes who is told: a tracker registered by a handler hears from the next event on.
    // One unregistered meanwhile is skipped by comparing pointers only, without touching the
    // object.
    for (SessionTracker *tracker : trackers) {
        if (m_trackers.contains(tracker))
            (tracker->*event)(args...);
    }
}

// The probe queue, trials, conversion queue and thumbnails hold on to m_runs, which is declared
// before them: it must be built first and destroyed last, so keep the members' order.
ConversionSession::ConversionSession(QObject *parent)
    : QObject(parent), m_probeQueue(m_runs), m_trials(m_runs), m_queue(m_runs), m_thumbnails(m_runs)
{
    // A refused job has had no run, so its own ended signal does not tell of it; this gives
    // listeners the same jobEnded for both cases.
    connect(&m_queue, &ConversionQueue::refused, this,
            [this](ConversionJob *job, const JobOutcome &outcome) { emit jobEnded(job, outcome); });
    connect(&m_queue, &ConversionQueue::finished, this,
            [this](const ConversionQueue::Summary &summary) { emit queueFinished(summary); });
    // The trackers hear of each event first: these are the signals' first connections.
    connect(this, &ConversionSession::jobAdded, this, [this](ConversionJob *job) { tell(&SessionTracker::jobAdded, job); });
    connect(this, &ConversionSession::jobRemoved, this, [this](ConversionJob *job) { tell(&SessionTracker::jobRemoved, job); });
    connect(this, &ConversionSession::jobStateChanged, this,
            [this](ConversionJob *job, JobState state) { tell(&SessionTracker::jobStateChanged, job, state); });
    connect(this, &ConversionSession::jobPauseChanged, this,
            [this](ConversionJob *job, bool paused) { tell(&SessionTracker::jobPauseChanged, job, paused); });
    connect(this, &ConversionSession::jobStarted, this, [this](ConversionJob *job) { tell(&SessionTracker::jobStarted, job); });
    connect(this, &ConversionSession::jobProgressed, this, [this](ConversionJob *job, const ProgressFigures &figures) {
        tell(&SessionTracker::jobProgressed, job, figures);
    });
    connect(this, &ConversionSession::jobNoted, this,
            [this](ConversionJob *job, const QString &text) { tell(&SessionTracker::jobNoted, job, text); });
    connect(this, &ConversionSession::jobEnded, this,
            [this](ConversionJob *job, const JobOutcome &outcome) { tell(&SessionTracker::jobEnded, job, outcome); });
    connect(this, &ConversionSession::jobPlanChanged, this,
            [this](ConversionJob *job) { tell(&SessionTracker::jobPlanChanged, job); });
    connect(this, &ConversionSession::queueFinished, this,
            [this](const JobTally &tally) { tell(&SessionTracker::queueFinished, tally); });
    // The queue's changed() has no signal of the session's own: trackers get it straight from the
    // queue, other listeners connect to queue().
    connect(&m_queue, &ConversionQueue::changed, this, [this] { tell(&SessionTracker::queueChanged); });
}

ConversionSession::~ConversionSession()
{
    // A tracker may outlive the session. Were m_tracked left set, registering it elsewhere would
    // call unregisterTracker() on a destroyed object.
    for (SessionTracker *tracker : std::as_const(m_trackers))
        tracker->m_tracked = nullptr;
    m_trackers.clear();
    // Nothing queued may start while the jobs go, and nobody hears of them any more.
    m_queue.stop();
    m_queue.disconnect();
    // Removed ones whose deletion has not come yet go too, while the probe queue they leave is there.
    m_jobs.clear();
    // The jobs are children, so QObject's destructor would delete them too, but only after the
    // queues and maps here are gone. The children are searched, not m_jobs, because a removed job
    // waiting for its deletion is no longer in the list.
    for (ConversionJob *job : findChildren<ConversionJob *>(Qt::FindDirectChildrenOnly)) {
        // Cuts the handlers of follow() and the destroyed handler of removeJob(), so a dying job
        // does not call back into a session half taken down.
        job->disconnect(this);
        delete job;
    }
}

void ConversionSession::registerTracker(SessionTracker *tracker)
{
    // A second registration with the same session is ignored; a tracker listed twice would be told
    // each event twice.
    if (!tracker || tracker->m_tracked == this)
        return;
    if (tracker->m_tracked)
        tracker->m_tracked->unregisterTracker(tracker);
    tracker->m_tracked = this;
    m_trackers.append(tracker);
}

void ConversionSession::unregisterTracker(SessionTracker *tracker)
{
    // The check on m_tracked makes this harmless for a tracker that follows another session or
    // none.
    if (!tracker || tracker->m_tracked != this)
        return;
    tracker->m_tracked = nullptr;
    m_trackers.removeOne(tracker);
}

ConversionJob *ConversionSession::addJob(const QString &inputPath, const QString &namePath)
{
    // The session is passed twice: once as the job's context (JobContext), once as its parent.
    auto *job = new ConversionJob(inputPath, this, this);
    if (!namePath.isEmpty() && namePath != inputPath)
        job->setNamePath(namePath);
    return adopt(job);
}

ConversionJob *ConversionSession::addJob(const JobSource &source)
{
    auto *job = new ConversionJob(source.path, this, this);
    // The name, source root and plan are set before adopt(), so handlers of jobAdded see the job
    // complete, and the plan given here is not told as a change.
    if (const QString namePath = source.namePath(); namePath != source.path)
        job->setNamePath(namePath);
    job->setSourceRoot(source.sourceRoot);
    if (const std::optional<ConversionJob::Request> plan = source.keptPlan())
        job->setPlan(*plan);
    return adopt(job);
}

ConversionJob *ConversionSession::adopt(ConversionJob *job)
{
    m_jobs.append(job);
    // A count, not a flag: with two jobs on one input it is 2, and removing one leaves 1, so
    // hasInput() still says yes.
    ++m_inputs[job->inputPath()];
    // Before jobAdded is emitted, so whatever a handler does to the job there is already passed
    // on.
    follow(job);
    emit jobAdded(job);
    return job;
}

void ConversionSession::follow(ConversionJob *job)
{
    // These connections have the session as receiver, which is what lets job->disconnect(this) cut
    // them in one call when the job is removed or the session goes.
    connect(job, &ConversionJob::stateChanged, this, [this, job](JobState state) { stateChanged(job, state); });
    connect(job, &ConversionJob::progressed, this,
            [this, job](const ProgressFigures &figures) { emit jobProgressed(job, figures); });
    connect(job, &ConversionJob::noted, this, [this, job](const QString &text) { emit jobNoted(job, text); });
    connect(job, &ConversionJob::pausedChanged, this, [this, job](bool paused) { emit jobPauseChanged(job, paused); });
    connect(job, &ConversionJob::planChanged, this, [this, job] { emit jobPlanChanged(job); });
    connect(job, &ConversionJob::outputSeen, this, [this, job] {
        // The file ffmpeg made is noted at once: it alone proves a cut-off output this run's.
        const auto entry = m_ledgered.find(job);
        // Without an entry in m_ledgered (the ledger could not be written at the start) there is
        // nothing to add the file's identity to, and only the signal below goes out.
        if (const std::optional<ConversionJob::FileId> made = job->outputMade(); made && entry != m_ledgered.end()) {
            QString error;
            if (!m_ledger.seen(*entry, *made, &error)) {
                //: %1 is the system's reason
                job->note(QCoreApplication::translate("BatchRunner", "The output file could not be noted (%1) : were this run cut off, "
                                                      "its incomplete output would be left in place").arg(error));
                // m_ledgerFailureTold is shared by each place that writes the ledger, so
                // ledgerFailed comes once per session, while the note above goes to each job
                // concerned.
                if (!std::exchange(m_ledgerFailureTold, true))
                    emit ledgerFailed(error);
            }
        }
        emit jobOutputSeen(job);
    });
    // The output and the place taken by hand are given up before jobEnded is told, so a handler
    // that starts another job finds both free.
    connect(job, &ConversionJob::ended, this, [this, job] {
        forgetOutput(job);
        m_byHand.erase(job);
        emit jobEnded(job, job->outcome());
    });
}

void ConversionSession::stateChanged(ConversionJob *job, JobState state)
{
    // Waiting again after a run (ConversionJob::again): the output the next run writes is claimed
    // when it starts, and what the last one claimed is nobody's now (a failed or aborted run's
    // output is gone).
    if (state == JobState::Waiting) {
        // The claim is dropped only if it is still this job's; the reverse entry in m_claimOf goes
        // either way.
        const auto claimed = m_claimOf.constFind(job);
        if (claimed != m_claimOf.cend()) {
            if (m_claims.value(*claimed).job == job)
                m_claims.remove(*claimed);
            m_claimOf.erase(claimed);
        }
    }
    // Terminated counts here as well: a job whose output was accepted as converted already never
    // went through Converting, yet the output is its own and must be kept from other inputs.
    if ((state == JobState::Converting || state == JobState::Terminated) && job->outputIsFile()) {
        // A run that replaces a file claims that file, not the name it writes meanwhile.
        const QString identity = OutputTarget::Identity(job->replacing().isEmpty() ? job->outputFilename() : job->replacing());
        // The first claim stands. If jobs A and B with different inputs both lead to out.mp4 and A
        // starts first, the entry stays A's, and outputClaimedBy() names A to B. A job holds one
        // claim at a time, and a retired job's claim is not taken over.
        if (!m_claims.contains(identity) && !m_claimOf.contains(job) && !m_retired.contains(identity)) {
            const auto entry = m_ledgered.constFind(job);
            // The ledger entry's input is preferred because it was taken when the output was
            // begun; a link standing for the name may no longer resolve now.
            m_claims.insert(identity, {job, entry != m_ledgered.cend() ? entry->input : inputOf(job)});
            m_claimOf.insert(job, identity);
        }
        // Only a running conversion writes. Both maps are filled together and emptied together by
        // forgetOutput().
        if (state == JobState::Converting) {
            m_writing.insert(identity, job);
            m_writes.insert(job, identity);
        }
    }
    // A conversion started by hand (its panel's Convert) starts at once, but counts in the
    // conversions' share until its run is over: the queue starts no other meanwhile.
    if (state == JobState::Converting && !m_queue.holdsPlaceOf(job) && !m_byHand.count(job))
        m_byHand[job] = m_runs.overdraw(RunBudget::Kind::Conversion);
    // A handler of jobStateChanged may destroy the job, so jobStarted is sent only if it survived.
    QPointer<ConversionJob> alive(job);
    emit jobStateChanged(job, state);
    if (alive && state == JobState::Converting)
        emit jobStarted(job);
}

OutputLedger::Input ConversionSession::inputOf(const ConversionJob *job)
{
    return OutputLedger::InputOf(job->inputPath(), job->namePath());
}

void ConversionSession::forgetClaims(const ConversionJob *job)
{
    m_ledgered.remove(job);
    const auto claimed = m_claimOf.constFind(job);
    if (claimed == m_claimOf.cend())
        return;
    // Another job may hold the claim on this identity by now; its claim must stay.
    if (m_claims.value(*claimed).job == job)
        m_claims.remove(*claimed);
    m_claimOf.erase(claimed);
}

void ConversionSession::forgetOutput(ConversionJob *job)
{
    const auto it = m_writes.constFind(job);
    if (it == m_writes.cend())
        return;
    // The identity may have been entered again by a later writer since. Only this job's own entry
    // is removed, or outputInUse() would call a file free that is still being written.
    if (m_writing.value(*it) == job)
        m_writing.remove(*it);
    m_writes.erase(it);
}

void ConversionSession::removeJob(ConversionJob *job)
{
    // A job no longer in the list has been removed already, so a second call does nothing.
    const qsizetype at = m_jobs.indexOf(job);
    if (at < 0)
        return;
    m_jobs.removeAt(at);
    if (const auto input = m_inputs.find(job->inputPath()); input != m_inputs.end() && --*input <= 0)
        m_inputs.erase(input);
    // Out of the queue before it is closed, so its turn cannot come while it is being shut down.
    m_queue.remove(job);
    job->close();
    // Its child may still be ending: the output counts as written until it has.
    if (!job->writingOutput()) {
        forgetOutput(job);
        m_byHand.erase(job);
    }
    forgetClaims(job);
    job->disconnect(this);
    // Connected after the disconnect above, which would have cut it too. The job is nearly gone
    // when this runs, so the pointer serves only as a key and for comparison. Where the child was
    // still ending, this is the point at which its output and its place become free.
    connect(job, &QObject::destroyed, this, [this, job] {
        forgetOutput(job);
        forgetClaims(job);
        m_byHand.erase(job);
    });
    // Deletion waits for the event loop, so the pointer given with jobRemoved is still valid in
    // directly connected handlers.
    job->deleteLater();
    emit jobRemoved(job);
}

void ConversionSession::retireJob(ConversionJob *job, quint32 key)
{
    // The claim must be copied before removeJob(), which forgets it. Without a function to turn
    // the key back into an input, a retired claim could not be compared with anyone, so none is
    // kept.
    if (m_retiredInput) {
        const auto claimed = m_claimOf.constFind(job);
        if (claimed != m_claimOf.cend() && m_claims.value(*claimed).job == job)
            m_retired.add(*claimed, key);
    }
    removeJob(job);
}

ConversionSession::StateCounts ConversionSession::countStates() const
{
    StateCounts counts;
    for (const ConversionJob *job : m_jobs) {
        switch (job->state()) {
        case JobState::Waiting: ++counts.waiting; break;
        case JobState::Queued: ++counts.queued; break;
        case JobState::Converting:
            ++counts.converting;
            // Paused jobs are counted twice on purpose: three conversions with one paused give
            // converting 3 and paused 1.
            if (job->paused())
                ++counts.paused;
            break;
        case JobState::Aborted: ++counts.aborted; break;
        case JobState::Terminated: ++counts.terminated; break;
        case JobState::Failed: ++counts.failed; break;
        }
    }
    return counts;
}

void ConversionSession::checkEncodersFor(const QStringList &commands)
{
    // Only the first start counts: commands passed once the listing has started are ignored.
    if (!m_encoders.started())
        m_encoders.startFor(commands);
}

void ConversionSession::pauseAll()
{
    // The queue first: a job ending meanwhile must not make room for one that would run.
    m_queue.setHeld(true);
    // Pausing emits signals whose handlers may remove jobs, so the loop runs over a copy, and the
    // guarded pointers turn null for any that are destroyed.
    const QList<QPointer<ConversionJob>> jobs(m_jobs.cbegin(), m_jobs.cend());
    for (const QPointer<ConversionJob> &job : jobs) {
        if (job && job->state() == JobState::Converting)
            job->pause();
    }
}

void ConversionSession::resumeAll()
{
    const QList<QPointer<ConversionJob>> jobs(m_jobs.cbegin(), m_jobs.cend());
    for (const QPointer<ConversionJob> &job : jobs) {
        if (job && job->paused())
            job->resume();
    }
    // Released last, the reverse of pauseAll(): the paused conversions go on before the queue
    // fills its free places.
    m_queue.setHeld(false);
}

bool ConversionSession::canPauseAll() const
{
    // Waiting jobs alone are enough: holding the queue would keep them from starting even if
    // nothing runs now.
    if (!m_queue.held() && m_queue.queuedCount() > 0)
        return true;
    return std::any_of(m_jobs.cbegin(), m_jobs.cend(), [](const ConversionJob *job) {
        return job->state() == JobState::Converting && !job->paused() && job->writingOutput();
    });
}

bool ConversionSession::canResumeAll() const
{
    // A held queue can be released even with no paused job, for instance when the paused ones were
    // aborted meanwhile.
    return m_queue.held() || std::any_of(m_jobs.cbegin(), m_jobs.cend(), [](const ConversionJob *job) { return job->paused(); });
}

void ConversionSession::stopAll()
{
    // First the queue: a conversion stopped here must not make room for the next one.
    m_queue.stop();
    m_trials.stop();
    for (ConversionJob *job : std::as_const(m_jobs))
        job->stop();
}

void ConversionSession::abortAll(int ms)
{
    // Emptied first, or each aborted conversion would make room for a queued one.
    m_queue.stop();
    const QList<QPointer<ConversionJob>> jobs(m_jobs.cbegin(), m_jobs.cend());
    for (const QPointer<ConversionJob> &job : jobs) {
        if (job && job->state() == JobState::Converting)
            job->abort();
    }
    // A second loop, so that the children end side by side while the first is waited for. The
    // limit is per job: with `ms` at 3000 and two that do not end, the call can take 6 seconds.
    // Jobs aborted earlier and still ending are waited for too.
    for (const QPointer<ConversionJob> &job : jobs) {
        if (job && job->writingOutput())
            job->conversionRunner()->WaitForEnd(ms);
    }
}

bool ConversionSession::outputAhead(ConversionJob *job, const QString &output, const QString &identity)
{
    // A job has at most one preparation; an earlier one is dropped with its ledger entry before
    // the new one is written.
    outputNotStarting(job);
    // The wait for the disk comes while the runs before it go on, not between one's end and the
    // next one's start.
    AheadEntry ahead{std::nullopt, QString(), output, identity};
    // A failure is not told here. The empty entry and its error are kept until outputStarting()
    // reports them, and the preparation still counts as made.
    ahead.entry = m_ledger.begin(output, inputOf(job), &ahead.error);
    m_ahead.insert(job, ahead);
    m_aheadOf.insert(identity, job);
    return true;
}

void ConversionSession::outputNotStarting(ConversionJob *job)
{
    const auto ahead = m_ahead.constFind(job);
    if (ahead == m_ahead.cend())
        return;
    // A copy, because erasing the element ends the iterator while its identity, entry and output
    // are still needed.
    const AheadEntry dropped = *ahead;
    m_ahead.erase(ahead);
    if (m_aheadOf.value(dropped.identity) == job)
        m_aheadOf.remove(dropped.identity);
    // Nothing ran: the entry would only tell of a run that never was.
    if (dropped.entry)
        m_ledger.forget(dropped.output);
}

void ConversionSession::releaseAhead(const QString &outputIdentity, const ConversionJob *asker)
{
    ConversionJob *holder = m_aheadOf.value(outputIdentity);
    // The asker's own preparation is left alone; only another job that prepared the same output is
    // made to drop it.
    if (holder && holder != asker)
        holder->dropPreparation();
}

QString ConversionSession::outputStarting(ConversionJob *job)
{
    QString error;
    std::optional<OutputLedger::Entry> entry;
    const auto ahead = m_ahead.constFind(job);
    // The preparation counts only if the output is still the same. Prepared for a.mp4 but started
    // with b.mp4, the entry for a.mp4 is forgotten and one for b.mp4 is written now, at the cost
    // of waiting for the disk.
    if (ahead != m_ahead.cend() && ahead->output == job->outputFilename()) {
        // On the disk already: written while the runs before it went on.
        const AheadEntry taken = *ahead;
        m_ahead.erase(ahead);
        if (m_aheadOf.value(taken.identity) == job)
            m_aheadOf.remove(taken.identity);
        // If writing ahead had failed, the entry is empty and the old error is reported now; it is
        // not tried again.
        entry = taken.entry;
        error = taken.error;
    } else {
        outputNotStarting(job);
        entry = m_ledger.begin(job->outputFilename(), inputOf(job), &error);
    }
    // From here the entry belongs to the running job: the outputSeen handler adds to it and
    // outputEnded() closes it. Without one, both leave the ledger alone for this run.
    if (entry)
        m_ledgered.insert(job, *entry);
    else if (!std::exchange(m_ledgerFailureTold, true))
        emit ledgerFailed(error);
    emit jobOutputStarting(job);
    return error;
}

void ConversionSession::outputEnded(ConversionJob *job)
{
    const auto entry = m_ledgered.find(job);
    if (entry == m_ledgered.end())
        return;
    // Copied before the erase, so the job is out of m_ledgered on each way out below.
    OutputLedger::Entry ended = *entry;
    m_ledgered.erase(entry);
    QString error;
    const bool converted = job->outcome().kind == JobOutcome::Kind::Converted;
    // A replacement has taken the old file's place: the entry goes with it, under its new name.
    if (converted && job->outputIsFile() && ended.output != job->outputFilename()) {
        // The entry was begun under the name ffmpeg wrote to, while outputFilename() now gives the
        // place it was moved to. The finished entry is stored under the final name, then the one
        // under the working name is forgotten.
        const QString written = std::exchange(ended.output, job->outputFilename());
        if (!m_ledger.end(ended, true, &error) && !std::exchange(m_ledgerFailureTold, true))
            emit ledgerFailed(error);
        m_ledger.forget(written);
        return;
    }
    if (!m_ledger.end(ended, converted, &error)
        && !std::exchange(m_ledgerFailureTold, true))
        emit ledgerFailed(error);
}

ExistingOutput ConversionSession::existingQuestion(const ConversionJob *job, const QString &output) const
{
    ExistingOutput question;
    question.output = output;
    question.verdict = m_ledger.judge(output, &question.entry);
    // Without an entry the ledger knows nothing of the file, so it is not taken as made from this
    // input, whatever its name.
    question.fromThisInput = question.entry && OutputLedger::SameInput(question.entry->input, inputOf(job));
    return question;
}

ExistingOutputAnswer ConversionSession::wouldAnswerExisting(const ConversionJob *job, const QString &output) const
{
    // The same question and policy as existingOutput(), but the ledger is left as it is, which
    // keeps this const.
    return AnswerExistingOutput(existingQuestion(job, output), m_existingPolicy);
}

ExistingOutputAnswer ConversionSession::existingOutput(const ConversionJob *job, const QString &output)
{
    const ExistingOutput question = existingQuestion(job, output);
    const ExistingOutputAnswer answer = AnswerExistingOutput(question, m_existingPolicy);
    // An entry about a file that is gone tells nothing any more.
    if (answer.action == ExistingOutputAnswer::Action::CountAsConverted && question.verdict == OutputLedger::Verdict::Replaced)
        m_ledger.forget(output);
    return answer;
}

std::optional<JobContext::OutputClaimant> ConversionSession::outputClaimedBy(const QString &outputIdentity,
                                                                            const ConversionJob *asker) const
{
    const Claim claim = m_claims.value(outputIdentity);
    if (claim.job) {
        // Claims keep different inputs apart. A second job on the same input gets no claimant
        // here, even though another job holds the claim.
        if (claim.job == asker || OutputLedger::SameInput(claim.input, inputOf(asker)))
            return std::nullopt;
        return OutputClaimant{claim.job->namePath(), claim.job->writingOutput()};
    }
    // A retired job has ended: it writes nothing any more.
    if (const std::optional<quint32> key = m_retiredInput ? m_retired.find(outputIdentity) : std::nullopt) {
        // The input is worked out from the key only on a match, so the retired claims can stay
        // small.
        const OutputLedger::Input input = m_retiredInput(*key);
        if (!OutputLedger::SameInput(input, inputOf(asker)))
            return OutputClaimant{input.path, false};
    }
    return std::nullopt;
}

ConversionSession::LeftOutput ConversionSession::settleLeftOutput(const ConversionJob *job, const ConversionJob::Request &plan,
                                                                  QString *output)
{
    *output = job->plannedOutput(plan);
    if (output->isEmpty())
        return LeftOutput::Nothing;
    // Two files can be left: the output itself, and the one a replacing run wrote beside it.
    // `output` is changed to the second when the result is about that one.
    const QString beside = ReplacementOutput(*output);
    const bool besideLeft = File_Unit::IdOf(beside).has_value();
    if (!besideLeft && !File_Unit::IdOf(*output))
        return LeftOutput::Nothing;
    // Another instance may have taken the file up meanwhile.
    OutputLock lock;
    // A lock that cannot be had is answered with Nothing, not an error: whoever holds it may be
    // writing the file, so neither is judged or removed.
    if (!lock.tryLock(OutputTarget::Identity(*output)))
        return LeftOutput::Nothing;
    // What a dead run that was to replace the output wrote beside it: the old file is whole.
    if (besideLeft && m_ledger.judge(beside) == OutputLedger::Verdict::Interrupted) {
        // The ledger entry is forgotten only after the file is gone; if removal fails, the entry
        // stays and still marks the file as incomplete.
        if (!QFile::remove(beside)) {
            *output = beside;
            return LeftOutput::CouldNotRemove;
        }
        m_ledger.forget(beside);
        // With no older output there is nothing more to judge, and the removal is the result. If
        // the older file is there, it is judged below, so a finished one gives Finished although a
        // leftover was just removed.
        if (!File_Unit::IdOf(*output)) {
            *output = beside;
            return LeftOutput::Removed;
        }
    }
    // Reached with no output when the file beside it was not judged interrupted; that file is left
    // untouched.
    if (!File_Unit::IdOf(*output))
        return LeftOutput::Nothing;
    std::optional<OutputLedger::Entry> entry;
    switch (m_ledger.judge(*output, &entry)) {
    case OutputLedger::Verdict::Finished:
        // Finished counts only for the same input. A finished file made from another one is
        // nothing this job may act on.
        return entry && OutputLedger::SameInput(entry->input, inputOf(job)) ? LeftOutput::Finished : LeftOutput::Nothing;
    case OutputLedger::Verdict::Interrupted:
        if (!QFile::remove(*output))
            return LeftOutput::CouldNotRemove;
        m_ledger.forget(*output);
        return LeftOutput::Removed;
    default:
        break;
    }
    return LeftOutput::Nothing;
}

bool ConversionSession::outputInUse(const QString &outputIdentity, const ConversionJob *asker) const
{
    const ConversionJob *writer = m_writing.value(outputIdentity);
    // The asker does not block itself, and an entry in the map is not enough: the writer must
    // still have its output open for writing.
    return writer && writer != asker && writer->writingOutput();
}

quint64 ConversionSession::totalMemory() const
{
    // On the first call the clock is not valid yet, so the sum is measured. After that, calls at 0
    // to 499 ms get the stored sum, and the first one from 500 ms on reads anew.
    if (m_memoryRead.isValid() && m_memoryRead.elapsed() < 500)
        return m_memory;
    return measureMemory();
}

quint64 ConversionSession::measureMemory() const
{
    m_memory = 0;
    // Goes over the jobs writing an output, not m_jobs, so an aborted or removed conversion still
    // counts while its process is ending.
    for (const ConversionJob *job : m_writing)
        m_memory += job->conversionRunner()->MemoryUsage();
    // A direct call restarts the clock too, so totalMemory() reuses this sum for the next half
    // second.
    m_memoryRead.start();
    return m_memory;
}
