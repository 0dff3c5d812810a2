#pragma once

#include "engine/ConversionJob.h"
#include "engine/ConversionQueue.h"
#include "engine/EncoderCatalog.h"
#include "engine/HardwareEncoderTrials.h"
#include "engine/JobOutcome.h"
#include "engine/JobSource.h"
#include "records/OutputLedger.h"
#include "engine/ProbeQueue.h"
#include "engine/RetiredClaims.h"
#include "engine/SessionTracker.h"
#include "pictures/ThumbnailQueue.h"
#include "process/RunBudget.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <map>

// The one owner of a front end's jobs: the window and the command line each hold one, tests build
// their own. It makes and removes the jobs, probes them a few at a time, runs the queued ones,
// knows which outputs are being written and how much memory the conversions take, and tells
// what becomes of every job in typed events.
class ConversionSession : public QObject, public JobContext
{
    Q_OBJECT
public:
    struct StateCounts
    {
        int waiting = 0;
        int queued = 0;
        int converting = 0; // paused ones included
        int paused = 0;
        int aborted = 0;
        int terminated = 0;
        int failed = 0;
    };

    explicit ConversionSession(QObject *parent = nullptr);
    ~ConversionSession() override;

    // From now on `tracker` is told every event of the session (SessionTracker), before the
    // signals below, until it is unregistered or either of them goes. A tracker follows one session.
    void registerTracker(SessionTracker *tracker);
    void unregisterTracker(SessionTracker *tracker);

    // A job for that input, probed as soon as a place is free. `namePath` is the input's path as
    // the user knows it, where `inputPath` is a link standing for it.
    ConversionJob *addJob(const QString &inputPath, const QString &namePath = QString());
    // A job for that file with all that came with it: the name its link stands for, the folder
    // walked to find it, and for a restored file the plan it was kept with.
    ConversionJob *addJob(const JobSource &source);
    // Takes the job out of the queue and the list, stops what it runs, and destroys it once
    // control is back in the event loop (it may be inside one of its own handlers).
    void removeJob(ConversionJob *job);
    // Takes an ended job out as removeJob() does, but the output it claimed stays claimed for the
    // rest of the session, in 16 bytes (RetiredClaims): a batch that lets each finished job go
    // still never lets two inputs write one output. `key` names the job's input to the function
    // given to setRetiredInputs(); without one, the job is only removed.
    void retireJob(ConversionJob *job, quint32 key);
    // How the input of a retired job is known again from its key (as it is now), should another
    // job's output be the one it claimed.
    void setRetiredInputs(std::function<OutputLedger::Input(quint32 key)> inputOf) { m_retiredInput = std::move(inputOf); }
    // Room for that many retired claims, made at once.
    void reserveRetired(qsizetype count) { m_retired.reserve(count); }
    // Its holder has ended the job's turn without a run (refused before it was queued, or never
    // started): told as jobEnded, as the queue's refusals are.
    void endTurn(ConversionJob *job, const JobOutcome &outcome) { emit jobEnded(job, outcome); }
    // In the order they were added.
    const QList<ConversionJob *> &jobs() const { return m_jobs; }
    // Whether a job has this input (its path as opened); asked once per file of a drop of thousands.
    bool hasInput(const QString &inputPath) const { return m_inputs.contains(inputPath); }
    StateCounts countStates() const;

    // The one bound of the ffmpeg runs the session has at once: its probes, its conversions, its
    // thumbnails and its panels' frames draw on it.
    RunBudget &runs() { return m_runs; }
    const RunBudget &runs() const { return m_runs; }
    ConversionQueue &queue() { return m_queue; }
    const ConversionQueue &queue() const { return m_queue; }
    EncoderCatalog &encoders() { return m_encoders; }
    // Which hardware encoders work here, each tried once for the session's life; trials()'s
    // working() lists those that passed.
    HardwareEncoderTrials &trials() { return m_trials; }
    // The thumbnails of the files shown.
    ThumbnailQueue &thumbnails() { return m_thumbnails; }
    // Lists ffmpeg's encoders in the background, once, when one of these preset commands names one.
    void checkEncodersFor(const QStringList &commands);

    // The memory of every conversion now, read from the system (totalMemory() may give the sum
    // read up to half a second ago).
    quint64 measureMemory() const;

    // Where the outputs of conversions started from now on go.
    void setOutputPlace(const OutputTarget::Place &place) { m_outputPlace = place; }

    // Holds the queue and pauses every converting job; resumeAll() lets them go on and releases
    // the queue. canPauseAll() and canResumeAll() say whether either would change anything.
    void pauseAll();
    void resumeAll();
    bool canPauseAll() const;
    bool canResumeAll() const;

    // Probes and conversions started from now on run at low priority, or not.
    void setLowPriority(bool low)
    {
        m_lowPriority = low;
        m_thumbnails.setLowPriority(low);
    }

    // Jobs added from now on run a probe of their own before they can be converted (the
    // default), or take what they need from their conversion's first lines
    // (JobContext::probeFirst).
    void setProbeFirst(bool first) { m_probeFirst = first; }
    // Jobs started from now on decode their output whole once written and compare its length
    // with the planned one (Check Each Output, --verify).
    void setCheckOutputs(bool check) { m_checkOutputs = check; }

    // Stops everything at once (the program is closing): nothing queued starts, running
    // conversions are killed; nothing ends as if finished.
    void stopAll();
    // Aborts every conversion and waits up to `ms` for each to end (the user closes the program):
    // the jobs remove what they wrote, where it is proven theirs (setRemoveAbortedOutput).
    void abortAll(int ms);

    // The one record of which output is whose (ConversionJob never writes it itself).
    OutputLedger &ledger() { return m_ledger; }
    const OutputLedger &ledger() const { return m_ledger; }
    // Conversions writing to standard output ("-") have the program's own (a command line running
    // one file at a time); otherwise they are refused.
    void setPassesStandardOutput(bool passes) { m_passesStandardOutput = passes; }
    // What existingOutput() would answer now, with nothing changed (a dry run's question).
    ExistingOutputAnswer wouldAnswerExisting(const ConversionJob *job, const QString &output) const;
    // How an existing output is answered (JobContext::existingOutput).
    void setExistingOutputPolicy(ExistingOutputPolicy policy) { m_existingPolicy = policy; }

    // What a job restored from an earlier life of the program finds at the output `plan` gives
    // now, by the ledger: a finished output from its input; half a file a dead run of this
    // program left, removed here (under the output's lock); or nothing to act on.
    enum class LeftOutput { Nothing, Finished, Removed, CouldNotRemove };
    LeftOutput settleLeftOutput(const ConversionJob *job, const ConversionJob::Request &plan, QString *output);

    // JobContext
    ProbeQueue &probeQueue() override { return m_probeQueue; }
    bool outputInUse(const QString &outputIdentity, const ConversionJob *asker) const override;
    quint64 totalMemory() const override;
    const EncoderCatalog *encoderCatalog() const override { return &m_encoders; }
    HardwareEncoderTrials *hardwareTrials() override { return &m_trials; }
    QString outputStarting(ConversionJob *job) override;
    bool outputAhead(ConversionJob *job, const QString &output, const QString &identity) override;
    void outputNotStarting(ConversionJob *job) override;
    void releaseAhead(const QString &outputIdentity, const ConversionJob *asker) override;
    void outputEnded(ConversionJob *job) override;
    ExistingOutputAnswer existingOutput(const ConversionJob *job, const QString &output) override;
    std::optional<OutputClaimant> outputClaimedBy(const QString &outputIdentity, const ConversionJob *asker) const override;
    OutputTarget::Place outputPlace() const override { return m_outputPlace; }
    bool lowPriority() const override { return m_lowPriority; }
    bool passesStandardOutput() const override { return m_passesStandardOutput; }
    bool probeFirst() const override { return m_probeFirst; }
    bool checkOutputs() const override { return m_checkOutputs; }

signals:
    void jobAdded(ConversionJob *job);
    // The job has left the list; it is destroyed once control is back in the event loop.
    void jobRemoved(ConversionJob *job);
    void jobStateChanged(ConversionJob *job, JobState state);
    // The job's conversion was paused, or goes on again (also when a paused run is aborted or
    // ends).
    void jobPauseChanged(ConversionJob *job, bool paused);
    // A conversion has started: its command and output are known.
    void jobStarted(ConversionJob *job);
    void jobProgressed(ConversionJob *job, const ProgressFigures &figures);
    // A line of the program's own about the job (the command, a refusal, a failure's reason).
    void jobNoted(ConversionJob *job, const QString &text);
    // The job's ffmpeg is about to start writing its output file; handlers run before it does.
    void jobOutputStarting(ConversionJob *job);
    // The job's run has ended, or its turn in the queue came and its start was refused.
    void jobEnded(ConversionJob *job, const JobOutcome &outcome);
    // What the job is to be converted with has changed (ConversionJob::plan()).
    void jobPlanChanged(ConversionJob *job);
    // The output file the job's ffmpeg writes has been seen for the first time
    // (ConversionJob::outputMade()).
    void jobOutputSeen(ConversionJob *job);
    // The queue has run everything it was given.
    void queueFinished(const JobTally &tally);
    // The ledger could not be written (told once per session; conversions go on).
    void ledgerFailed(const QString &reason);

private:
    // Into the list, followed, and told.
    ConversionJob *adopt(ConversionJob *job);
    // Tells every tracker registered now that is still registered when its turn comes.
    template <typename... Params, typename... Args>
    void tell(void (SessionTracker::*event)(Params...), const Args &...args);
    void follow(ConversionJob *job);
    void stateChanged(ConversionJob *job, JobState state);
    void forgetOutput(ConversionJob *job);
    void forgetClaims(const ConversionJob *job);
    // The job's input, as the ledger names inputs.
    static OutputLedger::Input inputOf(const ConversionJob *job);
    ExistingOutput existingQuestion(const ConversionJob *job, const QString &output) const;

    RunBudget m_runs;
    // The places of the conversions started outside the queue, until their runs end.
    std::map<const ConversionJob *, RunBudget::Slot> m_byHand;
    ProbeQueue m_probeQueue;
    EncoderCatalog m_encoders;
    HardwareEncoderTrials m_trials;
    ConversionQueue m_queue;
    ThumbnailQueue m_thumbnails;
    QList<ConversionJob *> m_jobs;
    // How many of the jobs have each input.
    QHash<QString, int> m_inputs;
    QList<SessionTracker *> m_trackers;
    // The jobs writing an output file now (converting, or aborted and still ending), by the
    // file's identity.
    QHash<QString, ConversionJob *> m_writing;
    QHash<const ConversionJob *, QString> m_writes;
    // Every running job asks for the sum on its tick: it is read from the system at most twice
    // a second.
    mutable quint64 m_memory = 0;
    mutable QElapsedTimer m_memoryRead;
    OutputTarget::Place m_outputPlace;
    OutputLedger m_ledger;
    ExistingOutputPolicy m_existingPolicy = ExistingOutputPolicy::Refuse;
    // The ledger's entries of the outputs this session's jobs write now.
    QHash<const ConversionJob *, OutputLedger::Entry> m_ledgered;
    // The entries written ahead for the queued jobs whose turn is near (ConversionJob::prepare),
    // and those jobs by their outputs' identities.
    struct AheadEntry
    {
        std::optional<OutputLedger::Entry> entry; // nothing: it could not be written
        QString error;
        QString output;
        QString identity;
    };
    QHash<const ConversionJob *, AheadEntry> m_ahead;
    QHash<QString, ConversionJob *> m_aheadOf;
    // Which job's input each output of this session belongs to, by the output's identity.
    // Its input as it was when claimed: a link standing for a name may be gone since.
    struct Claim
    {
        const ConversionJob *job = nullptr;
        OutputLedger::Input input;
    };
    QHash<QString, Claim> m_claims;
    QHash<const ConversionJob *, QString> m_claimOf;
    // The claims of retired jobs (retireJob), and how their inputs are known again.
    RetiredClaims m_retired;
    std::function<OutputLedger::Input(quint32)> m_retiredInput;
    bool m_ledgerFailureTold = false;
    bool m_passesStandardOutput = false;
    bool m_lowPriority = false;
    bool m_probeFirst = true;
    bool m_checkOutputs = false;
};
