#pragma once

#include "engine/StepPlan.h"
#include "ffmpeg/SampleEstimate.h"
#include "process/DOSThread.h"
#include "process/RunBudget.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

class ConversionJob;

// A waiting job's preview: a short sample of its input encoded with its plan as it stands (its
// preset's command and its goal) into a file of the preview's own, then measured against the same
// stretch of the input, and what it predicts of the whole output. Its runs are one after another
// in one conversion slot of the session's budget; the sample's file lives as long as the preview.
class SamplePreview : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, Waiting, Running, Done, Failed, Aborted };
    // Why a preview could not start.
    enum class Refusal {
        None,
        NoPreset,       // the plan has no command
        BadInput,       // the input is no file, or did not answer (the job's inputRefusal())
        NoOutput,       // the command names no output file whose kind a sample could take
        NothingToSample, // the stretch to convert is empty (no duration, a range past the end)
        GoalUnfit        // the goal cannot be had with this input and command (ConversionJob::goalRefusal says why)
    };

    // `runs`: the budget whose conversions' share the runs take a slot of; none: they take none.
    explicit SamplePreview(RunBudget *runs, QObject *parent = nullptr);
    // A run still going is killed, and the sample's file goes.
    ~SamplePreview() override;

    // Encodes the sample of `job`'s plan as it stands (its input probed). `atOnce`: the user asked,
    // the slot is taken over the share if need be (RunBudget::overdraw); otherwise it waits its
    // turn. A preview that was done or running starts again from nothing.
    Refusal start(const ConversionJob &job, bool atOnce, bool lowPriority = false);
    // Kills the run; the preview ends Aborted (finished() comes).
    void abort();
    // Nothing of the last preview is kept: its run is killed (nothing told) and its file goes.
    void clear();

    State state() const { return m_state; }
    bool busy() const { return m_state == State::Waiting || m_state == State::Running; }
    // 0..100 over the sample's runs.
    int percent() const { return m_percent; }
    // Done: the sample's file; empty otherwise.
    QString sampleFile() const { return m_state == State::Done ? m_sampleFile : QString(); }
    // Done: the figures; otherwise what was known when it ended.
    const SampleEstimate::Figures &figures() const { return m_figures; }
    // Failed: what ffmpeg said last; empty otherwise.
    const QString &failureReason() const { return m_failureReason; }
    // The runs' arguments so far, in order (the program first), for the log and for tests.
    const QList<QStringList> &runs() const { return m_ran; }

    // How the sample's runs are made from its inputs (MakeStepPlan unless set), as a job's are.
    using PlanMaker = std::function<std::unique_ptr<StepPlan>(const StepPlanInputs &inputs)>;
    void setPlanMaker(PlanMaker maker) { m_planMaker = std::move(maker); }

    // Plays the sample in ffplay (beside the budget, as the input's previews).
    void play();

    // The sample's plan for `job`'s plan: the command as built for the sample's stretch, with its
    // output made `sampleFile`, and the goal scaled to the sample (SampleEstimate::SampleGoal).
    // Nothing when the plan gives no output file.
    static std::optional<StepPlanInputs> SampleInputs(const ConversionJob &job, const QString &sampleFolder,
                                                      SampleEstimate::Span *span, Refusal *refusal);

signals:
    void progressed(int percent);
    // The preview is over: state() says how (Done, Failed, Aborted).
    void finished();

private:
    void begin(RunBudget::Slot slot);
    void runStep(qsizetype index);
    void stepChunk(const QString &chunk);
    void stepEnded(bool received);
    void measure();
    void end(State state);
    void killRun();
    QStringList tailLines() const;

    QPointer<RunBudget> m_runs;
    RunBudget::Slot m_slot;
    RunBudget::Ticket m_ticket = 0;
    bool m_lowPriority = false;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sampleFile;
    QString m_inputPath;
    PlanMaker m_planMaker;
    std::unique_ptr<StepPlan> m_plan;
    std::vector<JobStep> m_steps;
    qsizetype m_index = 0;
    bool m_measuring = false;
    bool m_measures = false; // the input has a picture to measure
    double m_wholeSeconds = 0;
    std::optional<double> m_goalValue; // a quality goal's value found before
    SampleEstimate::Span m_span;
    QList<SampleEstimate::RunTiming> m_timings;
    QElapsedTimer m_clock;

    DOSThreadPtr m_runner;
    QString m_tail; // the running step's newest output
    std::vector<DOSThreadPtr> m_players;

    State m_state = State::Idle;
    int m_percent = 0;
    SampleEstimate::Figures m_figures;
    QString m_failureReason;
    QList<QStringList> m_ran;
};
