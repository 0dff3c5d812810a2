#pragma once

#include "ffmpeg/CommandBuilder.h"
#include "engine/ExistingOutput.h"
#include "engine/JobEnd.h"
#include "ffmpeg/FailureReason.h"
#include "ffmpeg/JobPlan.h"
#include "engine/JobOutcome.h"
#include "engine/OutputLock.h"
#include "engine/OutputLines.h"
#include "engine/OutputSpool.h"
#include "engine/StepPlan.h"
#include "ffmpeg/OutputTarget.h"
#include "ffmpeg/ProbeParser.h"
#include "engine/ProbeQueue.h"
#include "ffmpeg/ProgressTick.h"
#include "ffmpeg/RateControl.h"
#include "core/File_Unit.h"
#include "core/SafeSave.h"
#include "process/DOSThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTimer;
class ConversionJob;
class EncoderCatalog;
class HardwareEncoderTrials;

enum class JobState { Waiting, Queued, Converting, Aborted, Terminated, Failed };

// What a job has to tell whoever holds it; the holder chooses how to show it.
enum class JobWarning {
    InputRefused, // the input is no file, or did not answer
    ProbeFailed,  // the probe printed nothing, or said the file is not there
    NoOutput      // the conversion printed nothing
};

// What a job needs from whoever holds it: the session, or a test.
class JobContext
{
public:
    virtual ~JobContext() = default;
    virtual ProbeQueue &probeQueue() = 0;
    // True when a job other than `asker` is converting into the file of that identity.
    virtual bool outputInUse(const QString &outputIdentity, const ConversionJob *asker) const = 0;
    // Sum of the memory of every job's conversion process, bytes.
    virtual quint64 totalMemory() const = 0;
    // Where outputs go.
    virtual OutputTarget::Place outputPlace() const { return {}; }
    // The encoders ffmpeg has, to refuse a command that asks for another; none: not checked.
    virtual const EncoderCatalog *encoderCatalog() const { return nullptr; }
    // Whether the hardware encoders a command names work here, each tried once; none: not tried.
    virtual HardwareEncoderTrials *hardwareTrials() { return nullptr; }
    // The job's ffmpeg is about to be started to write its output file (outputFilename()):
    // whatever must be on disk before the file can exist is written now. The reason when it
    // could not be.
    virtual QString outputStarting(ConversionJob *) { return QString(); }
    // The job's turn is near, and its output `output` (resolved; `identity` its
    // OutputTarget::Identity) is locked and not there: what outputStarting() is to write may be
    // written now, ahead of the start, for outputStarting() to find. False when it is not.
    virtual bool outputAhead(ConversionJob *, const QString &output, const QString &identity)
    {
        Q_UNUSED(output);
        Q_UNUSED(identity);
        return false;
    }
    // What outputAhead() wrote goes: the run it was written for does not start (or not so).
    virtual void outputNotStarting(ConversionJob *) {}
    // `asker` is about to lock the output of that identity: another job that holds its lock only
    // for a start still ahead lets it go, as if it had never taken it.
    virtual void releaseAhead(const QString &outputIdentity, const ConversionJob *asker)
    {
        Q_UNUSED(outputIdentity);
        Q_UNUSED(asker);
    }
    // The job's run has ended and its outcome is decided (outcome()); nobody has heard of it yet.
    virtual void outputEnded(ConversionJob *) {}
    // The job's output file is there already (`output`, resolved): what is to become of it.
    virtual ExistingOutputAnswer existingOutput(const ConversionJob *, const QString &output)
    {
        ExistingOutput question;
        question.output = output;
        return AnswerExistingOutput(question, ExistingOutputPolicy::Refuse);
    }
    // Another input than `asker`'s whose output this is in this run; nothing when none.
    struct OutputClaimant
    {
        QString namePath;     // that input's path as the user knows it
        bool writing = false; // its job writes the output now
    };
    virtual std::optional<OutputClaimant> outputClaimedBy(const QString &outputIdentity, const ConversionJob *asker) const
    {
        Q_UNUSED(outputIdentity);
        Q_UNUSED(asker);
        return std::nullopt;
    }
    // A conversion whose output is standard output ("-") may have the program's own: one run at a
    // time of the command line. Elsewhere nobody would read it.
    virtual bool passesStandardOutput() const { return false; }
    // Probes and conversions started from now on run at low priority (nice, idle I/O).
    virtual bool lowPriority() const { return false; }
    // False: jobs made from now on run no probe of their own. Only the input's kind is looked at
    // first; what a conversion needs of the probe (the duration, the streams) is read from the
    // lines its own ffmpeg prints before it encodes. For a batch that needs no range check, where
    // a second ffmpeg start per file would cost as much as converting a short one.
    virtual bool probeFirst() const { return true; }
    // Every output is decoded whole once written, and its length compared with the planned one.
    virtual bool checkOutputs() const { return false; }
};

// One input file: its probe, its conversion, its previews and its progress. Holds no widget:
// whoever shows it follows its signals, and asks the user whatever must be asked before
// calling start() or abort().
class ConversionJob : public QObject
{
    Q_OBJECT
public:
    ConversionJob(const QString &inputPath, JobContext *context, QObject *parent = nullptr);
    ~ConversionJob() override;

    // The preset's command and the range, read where they were chosen.
    using Request = JobPlan;
    // The runs a start makes of the command it has built, in order; the last writes the output
    // the command names, which is what the start checked, locked and noted, and what the end
    // looks for. Made at the start, after the checks.
    using StepPlanner = std::function<std::vector<JobStep>(const ConversionCommand &command)>;
    // How a start's plan is made from what the job knows then (MakeStepPlan unless set).
    using PlanMaker = std::function<std::unique_ptr<StepPlan>(const StepPlanInputs &inputs)>;

    // What the job is to be converted with, as chosen so far (the start's request once started).
    void setPlan(const Request &plan);
    const Request &plan() const { return m_plan; }
    // Why a goal cannot be had with a command (RateControl::SupportFor), in a sentence; empty when it can.
    static QString goalUnavailableText(const RateControl::GoalSupport &support);
    // Why `request`'s goal cannot be had with this input and the command it builds (the preset
    // cannot take it, no length, a size too small), in a sentence; empty when it can.
    QString goalRefusal(const Request &request) const;
    // A run that ended in an earlier life of the program: the state (Terminated or Failed), the
    // output and the reason come back, and nothing runs.
    void restoreEnded(const JobOutcome &outcome);
    // Builds the command and starts the conversion (from Waiting or Queued); nothing when it
    // started (or had started already). Otherwise the outcome of the start, and nothing runs:
    // refused (refusal()) with its cause, the state back to Waiting: OutputExists, the output file
    // is there already; OutputInUse, another job (of this or another instance of the program)
    // is writing it; OutputClaimed, it is another input's (outputTaken() while that one still
    // writes it); OutputUnfinished, it may be unfinished and nothing proves whose;
    // MissingEncoder, the command asks for an encoder that ffmpeg lacks; BadRange, the range
    // starts at or after the input's end, or does not end after it starts; BadInput, the input
    // is no file (a FIFO, a device) or did not answer the probe (inputRefusal()); StandardOutput,
    // the command writes to standard output, which the holder cannot pass on. startRefusal()
    // says why for all but OutputExists and OutputInUse. Or converted (alreadyConverted): the
    // holder counts the existing output as this job's, Terminated, nothing ran.
    std::optional<JobOutcome> start(const Request &request);
    // The hardware encoders the command `request` builds names are tried (once per session, in
    // the background): true while one of them is still being tried, and `then` runs once all are
    // decided, unless `receiver` has gone. Whoever starts the job waits so, for a start that
    // finds one untried is refused (HardwareUnavailable) without a trial's verdict.
    bool whenTrialsDecided(const Request &request, QObject *receiver, std::function<void()> then);
    // Why a hardware encoder cannot be used here, in a sentence: `encoder` failed its trial, and
    // ffmpeg said `reason` (may be empty).
    static QString hardwareUnavailableText(const QString &encoder, const QString &reason);
    // The log's line when `encoder` failed its trial and `twin` takes its place.
    static QString fallbackText(const QString &encoder, const QString &twin, const QString &reason);
    // A queued job whose turn is near does now what its start with `request` would do before
    // ffmpeg runs, where nothing says the start would be refused: the output is locked, found
    // not there, and noted ahead (JobContext::outputAhead), so that the start has nothing to wait
    // for. Nothing is told and nothing changes that anyone sees; whatever stands in the way is
    // left for the start to find. True when the job is so prepared.
    bool prepare(const Request &request);
    bool prepared() const { return m_ahead.has_value(); }
    // Lets go of what prepare() took: the job's start is not near any more.
    void dropPreparation();
    // How the next starts plan their runs: fixed steps, or a plan that follows each step's end;
    // none: the plan the goal and the checks ask for (MakeStepPlan).
    void setStepPlanner(StepPlanner planner) { m_planner = std::move(planner); }
    void setPlanMaker(PlanMaker maker) { m_planMaker = std::move(maker); }
    // The started run's steps as known so far, and the step running (or the one that ended it).
    const std::vector<JobStep> &steps() const { return m_steps; }
    qsizetype stepIndex() const { return m_stepIndex; }
    // The output file `request` would write now (resolved), without starting anything; empty
    // when its output is no plain file.
    QString plannedOutput(const Request &request) const;
    // The command `request` would run now, built as a start builds it (no folder is made).
    ConversionCommand plannedCommand(const Request &request) const;
    // Words for the user about the last refused start; empty otherwise.
    const QString &startRefusal() const { return m_startRefusal; }
    // The last refused start as an outcome (Refused, with its cause).
    const JobOutcome &refusal() const { return m_refusal; }
    // The input's path as the user knows it, where inputPath() is a link standing for it: the
    // output's folder and name come from it.
    void setNamePath(const QString &path) { m_namePath = path; }
    const QString &namePath() const { return m_namePath.isEmpty() ? m_inputPath : m_namePath; }
    // The input is opened through a link that stands for namePath().
    bool hasNamePath() const { return !m_namePath.isEmpty() && m_namePath != m_inputPath; }
    // The folder that was walked to find the input (Add Folder, a folder on the command line): an
    // output folder keeping subfolders mirrors the tree below it.
    void setSourceRoot(const QString &folder) { m_sourceRoot = folder; }
    const QString &sourceRoot() const { return m_sourceRoot; }
    // Where this job's output goes instead of where its session's go (a watched folder's rule);
    // nothing: the session's place.
    void setOwnOutputPlace(const std::optional<OutputTarget::Place> &place) { m_ownPlace = place; }
    // A waiting job waits its turn in a queue (Queued), or is taken out again (Waiting).
    void setQueued(bool queued);
    // Nobody is there to answer: what the job would tell the user goes to its output instead.
    void setUnattended(bool unattended) { m_unattended = unattended; }
    bool unattended() const { return m_unattended; }
    // A line of the program's own in the job's output ("--> " and the text); noted() tells it.
    void note(const QString &text);
    // Only the newest lines of the output are kept, in memory, and none on disk: nobody will read
    // the whole of it (output() then holds only those; a log saved holds only them).
    void setOutputInMemoryOnly(bool memoryOnly) { m_spool.setMemoryOnly(memoryOnly); }
    // An aborted run's own incomplete output is removed once it has ended (nobody will finish it).
    void setRemoveAbortedOutput(bool remove) { m_removeAborted = remove; }
    // Kills the running conversion; the job is Aborted (its run still ending until ended()).
    void abort();
    // A Failed or Aborted job whose run has wholly ended waits to be converted again (Waiting):
    // its outcome and reason are forgotten, its output keeps the earlier run's lines above a
    // separator. False when the job is in no such state.
    bool again();
    bool canRunAgain() const;
    // Kills a running conversion without changing the state (the program is closing).
    void stop();
    // Stops the conversion's processes where they are, or lets them go on; only while
    // Converting with the child running. The state stays Converting; the elapsed time, and with
    // it the estimates, leave the paused time out. False when nothing changed.
    bool pause();
    bool resume();
    bool paused() const { return m_paused; }
    // The job goes away: nothing is delivered any more, every child it started is stopped.
    void close();
    // Plays the input in ffplay; where it was quit comes back through previewPosition().
    void startPreview(bool beginning, const QString &windowTitle = QString());
    // The once-a-second progress step while converting (run by updateTimer()).
    void tick();
    // Hands the output lines still waiting to outputLines() now.
    void flushOutput();
    // Everything outputLines() has handed on: its newest lines, and the whole of it on disk.
    const OutputSpool &output() const { return m_spool; }
    enum class Removal { NothingThere, Removed, CouldNotRemove, NotOwn };
    // Removes what the run left of its output, only when this run is proven to have made that
    // file: it was not there at the start, ffmpeg did not refuse to overwrite it, and it is
    // still the file seen while ffmpeg was writing.
    Removal removeOwnOutput();
    // Writes the whole output to `path` as a log.
    SafeSave::Result saveLog(const QString &path) const;

    JobState state() const { return m_state; }
    // Converting, or aborted with the child still ending.
    bool writingOutput() const { return m_conversion && m_conversion->running(); }
    const QString &inputPath() const { return m_inputPath; }
    qint64 inputFileSize() const { return m_inputFileSize; }
    QString readableInputFileSize() const;
    bool probeEnded() const { return m_probeEnded; }
    // No ffmpeg probe: probe() is filled from the conversion's own first lines (JobContext::probeFirst).
    bool probedByConversion() const { return !m_probeFirst; }
    // Why the input cannot be converted at all, found by the probe; empty when it can.
    const QString &inputRefusal() const { return m_inputRefusal; }
    const ProbeInfo &probe() const { return m_probe; }
    const QStringList &arguments() const { return m_arguments; }
    // The command as shown in the output and the log.
    const QString &command() const { return m_command; }
    const QString &outputFilename() const { return m_outputFilename; }
    // The output is one ordinary file (not a pipe, a device or a pattern).
    bool outputIsFile() const { return m_outputIsFile; }
    // The file the run replaces once finished (outputFilename() is where it writes meanwhile);
    // empty when it replaces none.
    const QString &replacing() const { return m_replacing; }
    double outputDuration() const { return m_outputDuration; }
    const ProgressState &progress() const { return m_progress; }
    // The length converted, as the command gives it to ffmpeg.
    const QString &readableOutputDuration() const { return m_readableOutputDuration; }
    const QString &lastLine() const { return m_output.lastLine(); }
    // What ffmpeg said about why the run failed (one of its last lines), once ended() has come
    // with the state Failed; empty otherwise, and when it said nothing that tells.
    const QString &failureReason() const { return m_failureReason; }
    // How the run ended, once ended() has come.
    const JobOutcome &outcome() const { return m_outcome; }
    using FileId = File_Unit::FileId;
    // The output file this run's ffmpeg created (it was not there before, and ffmpeg did not
    // refuse to overwrite it), once seen (outputSeen()); nothing otherwise.
    std::optional<FileId> outputMade() const { return m_overwriteRefused ? std::nullopt : m_outputSeen; }
    TDOSThread *conversionRunner() const { return m_conversion.get(); }
    TDOSThread *probeRunner() const { return m_probeRunner.get(); }
    // The probe runner's deliveries: a piece of what ffmpeg printed, and the probe's end, which
    // reads it all (whatever was received, the text decides).
    void InfoCallback(const QString &chunk);
    void InfoOnEnd(bool received);
    QTimer *updateTimer() const { return m_updateTimer; }
    // The preview last started for the beginning (or the end); null before.
    TDOSThread *preview(bool beginning) const { return beginning ? m_beginningPreview : m_endPreview; }

signals:
    // The probe has ended; probe() holds what it found.
    void probed();
    // Lines for the output view, joined by LF; output() has them by then.
    void outputLines(const QString &lines);
    void progressed(const ProgressFigures &figures);
    void stateChanged(JobState state);
    // The conversion was paused or goes on again; an abort, a stop or the end of a paused run
    // tells false first.
    void pausedChanged(bool paused);
    // The conversion run is over (state() and outcome() tell how, failureReason() why it failed).
    void ended();
    // A line of the program's own went to the output (without its "--> ").
    void noted(const QString &text);
    // plan() has changed.
    void planChanged();
    // A quality search has come further (a try measured, the value chosen), or its value was kept
    // from an earlier search: its figures so far. Before the encode that writes the output. A run
    // without a search after one with tells empty figures (no option).
    void searched(const QualitySearch::Figures &figures);
    // The output file this run's ffmpeg writes has been seen for the first time (outputMade()).
    void outputSeen();
    // ffplay was quit at that position ("hh:nn:ss").
    void previewPosition(bool beginning, const QString &readableTime);
    // Something the user must be told; the job goes on once the handler returns.
    void warning(const QString &text, JobWarning kind);

private:
    void conversionChunk(const QString &chunk);
    // A step's run has ended: its facts are judged, and the plan goes on or the job ends.
    void conversionEnded(bool received);
    RunFacts runFacts(bool received) const;
    // The plan's step that writes the output: the one that says so, else the last.
    qsizetype outputStep() const;
    StepEnd stepEnd() const;
    // The plan's verdict on a step that exited well: its notes told, its steps taken in; the
    // failure it makes, if any.
    std::optional<JobOutcome> heedPlan();
    // What the plan's search has come to since last told: the notes for it, and searched().
    std::vector<std::function<void()>> searchTells();
    static QStringList searchNotes(const QualitySearch::Figures &before, const QualitySearch::Figures &now);
    // Runs the plan's step `index`: the first in the runner the job was made with, each later
    // one in a runner of its own.
    void startStep(qsizetype index);
    // The step's part of the job's progress: the percent done before it, and its share (0..1).
    std::pair<double, double> stepShare(qsizetype index) const;
    // The end of the job's run, as judged: the state, the removal of what must not stay, the
    // notes, and the end told once.
    void finish(const JobOutcome &judged);
    void finishJudged(const JobOutcome &judged);
    // What the job's output says of a removal; empty when there was nothing to remove.
    QString removalNote(Removal removal) const;
    // The words for how a failed run went wrong, in "Conversion failed (%1)".
    static QString failureText(const JobOutcome &outcome);
    // Does `acts` in turn (signals, notes, warnings, and what must come between them) until one
    // has deleted the job, as any handler may; true when it is still there.
    bool inTurn(const std::vector<std::function<void()>> &acts);
    void startProbe();
    // Without a probe of its own: the kind was looked at, the rest comes with the conversion.
    void lookedAt();
    // The conversion's first lines, until ffmpeg has said what the input holds.
    void readInputHeader(const QString &chunk);
    void noAnswer();
    static QString noAnswerText();
    // Runs `then` once after `ms` unless unwatch() comes first; one watch at a time.
    void watch(int ms, std::function<void()> then);
    void unwatch();
    void giveUpProbePlace();
    void emitOutput(const QString &text);
    void deliver(const QString &lines);
    // The one place the state changes; `tell` false: stateChanged() comes later, once the change
    // is wholly settled.
    void setState(JobState state, bool tell = true);
    // The pause is over because the run is (killed, or ended).
    void dropPause(bool tell);
    void tell(const QString &text, JobWarning kind);
    // The start refused for `cause`, startRefusal() saying why.
    std::optional<JobOutcome> refuse(JobOutcome::Cause cause);
    // The start's checks, in turn, each the refusal it makes; nothing: go on.
    std::optional<JobOutcome> refuseInput(const Request &request);
    std::optional<JobOutcome> refuseCommand(bool toStandardOutput);
    // A hardware encoder that failed its trial: the start refused, or with the preset's fallback
    // the software twin put in its place in `cmd` (told in the log).
    std::optional<JobOutcome> refuseHardware(ConversionCommand &cmd);
    // A goal the command cannot be given, or a size too small for the length.
    std::optional<JobOutcome> refuseGoal(const Request &request, const ConversionCommand &cmd);
    QString goalRefusal(const Request &request, const ConversionCommand &cmd, JobOutcome::Cause *cause) const;
    // The output is nobody else's: the lock is taken and an existing file answered for.
    std::optional<JobOutcome> claimOutput();
    // The command built for the start, kept: its arguments, its text, its output and its length.
    void takeCommand(const ConversionCommand &cmd, const QString &workDir);
    // The checks passed: the plan's steps made, the command noted, and the first step started.
    void beginRun(const Request &request, const ConversionCommand &cmd, bool toStandardOutput);
    // The output is there already: the holder says what becomes of it. Nothing: go on.
    std::optional<JobOutcome> existingOutput();
    // The output there is kept: the run writes the first free numbered name instead, locked.
    std::optional<JobOutcome> takeNumberedOutput();
    // The output there is replaced once the run has finished: it writes beside it meanwhile.
    std::optional<JobOutcome> writeBeside();
    // The run writes `output` instead of what the command named.
    void retarget(const QString &output);
    // A finished replacement takes the old file's place; false (with the system's reason) when it could not.
    bool putInPlace(QString *error);
    void observeOutput();
    QString rangeRefusal(const TimeRange &range) const;
    ConversionCommand buildCommand(const Request &request, bool makeFolder, QString *workDir) const;
    std::optional<JobOutcome> startChecked(const Request &request);

    JobContext *m_context;
    QTimer *m_updateTimer = nullptr;
    QTimer *m_watch = nullptr; // the probe's (or a conversion's first lines') time limits
    JobState m_state = JobState::Waiting;
    bool m_unattended = false;
    bool m_paused = false;

    QString m_inputPath;
    QString m_namePath;
    QString m_sourceRoot;
    std::optional<OutputTarget::Place> m_ownPlace;
    qint64 m_inputFileSize = -1;

    QStringList m_probeOutput;
    ProbeInfo m_probe;
    bool m_probeEnded = false;
    bool m_probeHoldsPlace = false;
    bool m_missing = false; // the input was not there when its probe's turn came
    bool m_probeFirst = true;
    bool m_headerRead = false; // the conversion has told what the input holds
    bool m_noAnswer = false;   // the conversion was stopped because its input did not answer
    QString m_header;
    bool m_rangeRun = false;   // the running conversion has a range
    ProbeQueue::Ticket m_probeTicket = 0;

    QStringList m_arguments;
    QString m_command;
    QString m_outputFilename;
    QString m_replacing;
    bool m_outputIsFile = false;
    double m_outputDuration = 0;
    OutputLock m_outputLock;
    // What prepare() did for the start it was asked for: that plan, its output (locked) and the
    // output's identity.
    struct Ahead
    {
        Request plan;
        QString output;
        QString identity;
    };
    std::optional<Ahead> m_ahead;
    // The output file's device and inode as first seen while this run's ffmpeg wrote it.
    std::optional<FileId> m_outputSeen;
    bool m_overwriteRefused = false;
    Request m_plan;
    QString m_readableOutputDuration;
    OutputLines m_output;
    OutputSpool m_spool;
    RecentLines m_recent;
    QString m_failureReason;
    QString m_startRefusal;
    JobOutcome m_refusal;
    JobOutcome m_outcome;
    bool m_removeAborted = false;
    QString m_inputRefusal;
    bool m_flushQueued = false;
    ProgressState m_progress;

    StepPlanner m_planner;
    PlanMaker m_planMaker;
    std::unique_ptr<StepPlan> m_stepPlan; // the running plan's; gone with its run
    std::optional<QualitySearch::Figures> m_search; // the running plan's search, as last told
    std::vector<JobStep> m_steps;
    qsizetype m_stepIndex = 0;
    qint64 m_stepFirstLine = 0; // the output's lines before the running step's
    bool m_toStandardOutput = false; // the media goes to the program's standard output

    DOSThreadPtr m_conversion; // the running step's
    DOSThreadPtr m_probeRunner;
    std::vector<DOSThreadPtr> m_previews;
    TDOSThread *m_beginningPreview = nullptr;
    TDOSThread *m_endPreview = nullptr;
};
