#pragma once

#include "engine/ConversionJob.h"
#include "engine/ConversionSession.h"
#include "engine/JobSource.h"
#include "engine/SamplePreview.h"
#include "ffmpeg/GoalFit.h"
#include "ffmpeg/JobGoal.h"
#include "pictures/FrameGrabber.h"
#include "pictures/MomentFrames.h"
#include "records/SessionFile.h"
#include "panel/Frame.h"
#include "panel/PreviewWindow.h"
#include "platform/Dialogs.h"
#include "presets/Types_Unit.h"
#include "process/DOSThread.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTimer;
class QWidget;

class TVideoConversion;

// What a job's panel needs from the window that holds it.
class JobHost
{
public:
    virtual ~JobHost() = default;
    // Owns the jobs; the panels only show them.
    virtual ConversionSession &session() = 0;
    // The presets the panels list, and whether they may build now.
    virtual const PanelsShared &panelsShared() const = 0;
    // Where new panels go (the top of the column).
    virtual void placePanel(TFrame1 *panel) = 0;
    // Takes the job out of the list and destroys it once its handler has returned.
    virtual void removeJob(TVideoConversion *job) = 0;
    virtual QWidget *dialogParent() = 0;
    // Where the panel's questions and messages go.
    virtual IDialogs &dialogs() = 0;
};

// One input file on screen: wires one ConversionJob to one panel. The panel shows what the job
// reports; the job's state decides every caption.
class TVideoConversion : public QObject
{
    Q_OBJECT
public:
    // The panel of a new job of the host's session for that file.
    TVideoConversion(const JobSource &source, qint32 number, JobHost *host);
    ~TVideoConversion() override;

    ConversionJob *job() const { return m_job; }

    qint32 Number() const { return FNumber; }
    const QString &InputFilename() const { return m_job->inputPath(); }
    const QString &OutputFilename() const { return m_job->outputFilename(); }
    const QString &Command() const { return m_job->command(); }
    TFrame1 *Frame() const { return m_frame; }
    TDOSThread *thread() const { return m_job->conversionRunner(); }
    TDOSThread *Infothread() const { return m_job->probeRunner(); }
    TDOSThread *Beginning_Playthread() const { return m_job->preview(true); }
    TDOSThread *End_Playthread() const { return m_job->preview(false); }
    // The Trim page's strip of frames and its scrubbed moment.
    const MomentFrames &stripFrames() const { return m_strip; }
    const MomentFrames &scrubFrames() const { return m_scrub; }
    QTimer *Update_Timer() const { return m_job->updateTimer(); }
    const QString &Flastline() const { return m_job->lastLine(); }
    double OutputDuration() const { return m_job->outputDuration(); }
    qint64 InputFileSize() const { return m_job->inputFileSize(); }
    // The job's state as its Convert button shows it.
    QString state() const { return JobStateCaption(m_job->state()); }

    // Handlers (public so that the window and tests can drive them like the buttons do).
    void Convert_BtnClick();
    // A failed or aborted file waits to be converted again, its choices open.
    void ConvertAgain_BtnClick();
    // Pauses the converting job, or lets the paused one go on.
    void Pause_BtnClick();
    // Encodes a sample of the waiting file with its plan and shows what it predicts, in the
    // file's preview window.
    void Preview_BtnClick();
    void Close_BtnClick();
    void Save_Log_BtnClick();
    void Input_Folder_BtnClick();
    void Output_Folder_BtnClick();
    void Beginning_Time_Set_BtnClick();
    void End_Time_Set_BtnClick();
    void preset_ComboSelect();
    // Asks for the file's goal beside its preset, with the goals its preset cannot take disabled.
    void Goal_BtnClick();
    void Update_TimerTimer() { m_job->tick(); }

    // Runner deliveries, handed on as the runners hand them.
    void ConversionCallback(const QString &chunk) { thread()->Callback(chunk); }
    void ConversionOnEnd(bool received) { thread()->OnEnd(received); }
    // The preview runners' ends, with where ffplay was quit.
    void Beginning_PlayOnEnd(const QString &readableTime);
    void End_PlayOnEnd(const QString &readableTime);

    // Writes the output lines still waiting for the memo.
    void FlushMemo() { m_job->flushOutput(); }

    // Stops a running conversion (used when the program closes).
    void StopConversion() { m_job->stop(); }

    // The file's preview: its sample, and the window that shows it (null until Preview is pressed).
    SamplePreview &samplePreview() { return m_preview; }
    PreviewWindow *previewWindow() const { return m_previewView; }

    // Fills the preset list from the preset array and selects the remembered preset.
    void FillPresetCombo();
    // What Convert would start with the panel as it stands; nothing when no preset is selected.
    std::optional<ConversionJob::Request> conversionRequest() const;
    // Selects the preset at that position of the panel's list, as a pick would (without writing
    // the remembered one).
    void selectPreset(int position);
    // The file's goal: what Convert starts with beside the preset.
    const JobGoal &goal() const { return m_goal; }
    // Whether the selected preset can take a goal of that kind (with no preset selected, it can).
    GoalFit goalFit(JobGoal::Kind kind) const;
    // Gives the waiting file that goal, as the goal dialog does; false, changing nothing, when its
    // preset cannot take it.
    bool setGoal(const JobGoal &goal);
    // Shows the job as an earlier life of the program left it: its preset (PresetStore::FindKept),
    // its range, and a run that had ended. What it would be converted with now: the preset's
    // current command with the kept range; nothing when no preset stands for the kept one.
    std::optional<ConversionJob::Request> restore(const KeptJob &kept);
    // A restored job whose input is gone: the panel says so, and its probe tells nobody else.
    void markMissing();
    // A restored job whose output the ledger shows finished from its input: converted.
    void restoreConverted(const QString &output);

signals:
    void stateChanged();

private:
    // The steps of the constructor: the panel's and the job's signals reach the handlers.
    void connectPanel(QWidget *parent);
    void connectFrameGrabber();
    void connectStrip();
    void connectPreview();
    // The preview's end shown, and the frames of the input and of the sample at the same time.
    void showPreviewEnd();
    // The plan has changed: the sample no longer stands for it.
    void dropPreview();
    void listEncodersFor(ConversionSession &session);
    void connectJob(ConversionJob *job, QWidget *parent);
    void connectMemo(ConversionJob *job);
    // A run of an earlier life that had ended.
    void showEnded(const JobOutcome &outcome);
    // The panel's words for what was found of an output; empty when nothing was.
    static QString measuresText(const JobOutcome::Measures &measures);
    // The buttons of the questions before an abort, in the user's language.
    static QString abortButton();
    static QString goOnButton();
    void showProbe();
    void showState();
    void holdPictures();
    // What the job is to be converted with follows the panel's choices while it waits.
    void updatePlan();
    // The pictures of the frames at the range's ends, once the Trim page is open.
    void requestFrames();
    // What the Trim page's picture of that end says under it.
    QString frameLabel(int slot) const;
    // The strip's frames along the file and its slider, once the Trim page is open and the file
    // probed; the picture of the slider's moment.
    void requestStrip();
    void requestScrub(int seconds);
    // Where the slider's moment's picture is taken.
    double scrubTime(int seconds) const;
    // The file's thumbnail, once the panel is on screen and the file probed.
    void requestThumbnail();
    int selectedPresetIndex() const;
    // The request with the file's goal.
    ConversionJob::Request withGoal(ConversionJob::Request request) const;
    // A goal the selected preset cannot take goes, and the panel says so.
    void dropUnfitGoal();
    // The selected preset's own goal, once it is picked.
    void takePresetGoal();
    void showGoal();
    // The presets the panel's list shows.
    const QList<Tpreset> &presets() const;

    JobHost *m_host;
    QPointer<TFrame1> m_frame;
    qint32 FNumber = 0;
    QPointer<ConversionJob> m_job;
    bool m_queueLocked = false;
    JobGoal m_goal;
    QString m_presetGoal;        // the goal text of the preset last taken
    bool m_goalFromPreset = false; // m_goal is that preset's, not the user's
    // The plan a restored goal's found value was found for: it holds only while the plan stays that.
    JobPlan m_foundFor;
    // A restored range, shown once the probe has set the range's defaults.
    std::optional<TFrame1::Range> m_restoredRange;
    FrameGrabber m_frames;
    MomentFrames m_strip;
    MomentFrames m_scrub;
    bool m_stripAsked = false;
    double m_stripLength = 0; // the probed length the strip spans
    SamplePreview m_preview;
    QPointer<PreviewWindow> m_previewView;
    double m_previewFrameAt = 0; // the input's time the preview's pictures show
    double m_framesAsked[2] = {-2, -2};
    QString m_frameTimes[2]; // the range's ends the pictures asked for stand for, in whole seconds
    bool m_shown = false;
    bool m_thumbnailAsked = false;
};

// The panels of the jobs of a session, which owns the jobs and their order: a view of its list,
// each panel found by its job. Owns the panels.
class TVideoConversions
{
public:
    explicit TVideoConversions(const ConversionSession &session) : m_session(session) {}
    ~TVideoConversions();
    TVideoConversions(const TVideoConversions &) = delete;
    TVideoConversions &operator=(const TVideoConversions &) = delete;

    // Takes the panel of a job of the session.
    TVideoConversion *Add(std::unique_ptr<TVideoConversion> job);
    // In the session's order.
    TVideoConversion *Items(int index) const { return Of(m_session.jobs().at(index)); }
    int Count() const { return int(m_session.jobs().size()); }
    // The panel of that job; null for none.
    TVideoConversion *Of(const ConversionJob *job) const { return m_panels.value(job); }
    // Takes the panel out and destroys it once control returns to the event loop.
    void Remove(TVideoConversion *job);
    void Clear();

private:
    const ConversionSession &m_session;
    QHash<const ConversionJob *, TVideoConversion *> m_panels;
    // Removed panels waiting for their deferred deletion; Clear() finishes them off.
    QList<QPointer<TVideoConversion>> m_removed;
};
