#pragma once

#include "cli/BatchInputs.h"
#include "engine/ConversionSession.h"
#include "engine/SamplePreview.h"
#include "core/TimeRange.h"
#include "ffmpeg/GoalFit.h"
#include "ffmpeg/JobGoal.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>

// Converts a list of files with one preset command, nobody watching: each file is a job of the
// runner's session, queued as soon as it is probed. The command line drives it; it only turns
// its settings into requests and the session's events into per-file outcomes. What it decides
// itself (a refusal before the queue, a file not started) its session tells like the rest, so
// that whoever follows the batch follows the session (registerTracker).
// Its memory does not grow with the batch: a file's job is made as its turn nears (ahead() of
// them wait their turn at most), and once its end is counted it is retired from the session,
// leaving nothing but its share of the tally and its output's claim (ConversionSession::retireJob).
class BatchRunner : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString presetCommand;
        bool softwareFallback = false; // the preset's: a hardware encoder that fails its trial gives way to its software twin
        RangeTime from; // "hh:nn:ss[.fff]"; with `to`, an empty text means the beginning
        RangeTime to;   // "hh:nn:ss[.fff]"; with `from`, an empty text means each file's end
        int maxRunning = 1;
        QString outputFolder; // empty: beside each input
        // An output that exists counts as converted, unless the ledger shows it another input's,
        // or left unfinished by a killed run (then it is removed and converted again).
        bool skipExisting = false;
        // What becomes of an output that exists otherwise (--if-exists): refused, or a numbered
        // name beside it, or replaced once the new one is finished.
        ExistingOutputPolicy ifExists = ExistingOutputPolicy::Refuse;
        // Every output is decoded whole once converted; a short one, or one that does not decode, fails.
        bool verify = false;
        // Each file's sample is encoded and measured instead of the file (SamplePreview): its
        // outcome is Converted with the predicted figures, and no output is made or noted.
        bool estimate = false;
        // Every file's; a goal needs each file's length, so the files are probed first.
        JobGoal goal = JobGoal();
        // Nothing runs: each file's planned output and command, or why its start would be
        // refused, is told (planned()) and its turn ends as not started. No ffmpeg is started,
        // not even to probe, and the ledger is only read.
        bool dryRun = false;
        bool hasRange() const { return !from.text.isEmpty() || !to.text.isEmpty(); }
    };
    using Summary = JobTally;

    explicit BatchRunner(const Settings &settings, QObject *parent = nullptr);
    ~BatchRunner() override;

    // Starts the batch; finished() comes once every file has its outcome. Paths are absolute; a
    // file whose name is not UTF-8 comes as a link with the name's bytes (JobSource::rawName).
    void start(const QStringList &files);
    void start(const QList<JobSource> &inputs);
    void start(BatchInputs inputs);
    // Stops everything: no new run starts, running ones are aborted and their incomplete
    // outputs deleted. finished() follows once they have ended.
    void interrupt();

    ConversionSession &session() { return m_session; }
    int count() const { return int(m_inputs.size()); }
    // The files as they were given.
    const BatchInputs &inputs() const { return m_inputs; }
    // The file's job from the time its turn nears until its end is counted; null before and after.
    ConversionJob *job(int index) const;
    // The file's index in the batch; -1 for a job that is none of it (or no longer).
    int indexOf(const ConversionJob *job) const;
    // The files with a job that has not ended, at most, for `maxRunning` at once.
    static int ahead(int maxRunning) { return qMax(8, 4 * maxRunning); }
    bool estimating() const { return m_settings.estimate; }
    bool dryRunning() const { return m_settings.dryRun; }
    // Whether the settings' preset can take their goal (it always can without one).
    GoalFit goalFit() const { return m_goalFit; }
    // Why a preset cannot take a goal, in a sentence.
    static QString goalRefusalText(const GoalFit &fit);

signals:
    // A file's sample has been measured (estimate): what it predicts; its end follows.
    void estimated(int index, const SampleEstimate::Figures &figures);
    void finished(const BatchRunner::Summary &summary);
    // Dry run: what the file's start would do. `outcome` is Converted (alreadyConverted when its
    // output would count as made) or Refused with the cause and reason; `arguments` are the
    // command's, program first (for a goal, before the goal sets its rate or value).
    void planned(int index, const QString &output, const QStringList &arguments, const JobOutcome &outcome);

private:
    struct File
    {
        ConversionJob *job = nullptr;
        bool enqueued = false;
        bool ended = false; // counted, to be retired
        std::shared_ptr<SamplePreview> preview; // estimate: the file's sample
    };

    // Jobs for the next files, up to ahead() of them not ended.
    void makeJobs();
    ConversionJob *makeJob(int index);
    void enqueueReady();
    // Estimate: the file's sample instead of its conversion, its end told as the file's.
    void startEstimate(int index, ConversionJob *job, const ConversionJob::Request &request);
    void estimateEnded(int index, ConversionJob *job);
    // Dry run: the start's checks that need no ffmpeg, told instead of the start.
    void planTurn(int index, ConversionJob *job, const ConversionJob::Request &request);
    void settle(ConversionJob *job, const JobOutcome &outcome);
    // Out of the session once their ends have been heard by all: the counted ones.
    void retireEnded();
    void finishIfDone();

    Settings m_settings;
    GoalFit m_goalFit;
    ConversionSession m_session;
    BatchInputs m_inputs;
    std::map<int, File> m_files; // the files with a job now, by index
    QHash<const ConversionJob *, int> m_index;
    int m_made = 0;    // the files that have had a job
    int m_ended = 0;   // the files whose end is counted
    int m_waiting = 0; // of the files with a job, those not ended
    JobTally m_tally;
    bool m_retireQueued = false;
    bool m_interrupted = false;
    bool m_finished = false;
};
