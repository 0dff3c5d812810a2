#pragma once

#include "conversion/OutputLines.h"
#include "conversion/ProbeParser.h"
#include "conversion/ProbeQueue.h"
#include "conversion/ProgressTick.h"
#include "conversion/ui/Frame.h"
#include "process/DOSThread.h"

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

// The captions of Convert_Btn, which show a job's state.
namespace JobCaption {
inline const QString Convert = QStringLiteral("Convert");
inline const QString Abort = QStringLiteral("Abort");
inline const QString Aborted = QStringLiteral("Aborted");
inline const QString Terminated = QStringLiteral("Terminated");
inline const QString Failed = QStringLiteral("Failed");
} // namespace JobCaption

// What a job needs from the window that holds it.
class JobHost
{
public:
    virtual ~JobHost() = default;
    // Where new panels go (the top of the column).
    virtual void placePanel(TFrame1 *panel) = 0;
    // Takes the job out of the list and destroys it once its handler has returned.
    virtual void removeJob(TVideoConversion *job) = 0;
    // Sum of the memory of every job's conversion process, bytes.
    virtual quint64 totalMemory() const = 0;
    virtual ProbeQueue &probeQueue() = 0;
    // True when a job other than `asker` is converting into the file of that identity.
    virtual bool outputInUse(const QString &outputIdentity, const TVideoConversion *asker) const = 0;
    virtual QWidget *dialogParent() = 0;
};

// One input file: its panel, its probe, its conversion and its previews.
class TVideoConversion : public QObject
{
    Q_OBJECT
public:
    TVideoConversion(const QString &videofilepath, qint32 number, JobHost *host);
    ~TVideoConversion() override;

    qint32 Number() const { return FNumber; }
    const QString &InputFilename() const { return FInputFilename; }
    const QString &OutputFilename() const { return FOutputFilename; }
    const QString &Command() const { return Fcommand; }
    TFrame1 *Frame() const { return m_frame; }
    TDOSThread *thread() const { return m_thread.get(); }
    TDOSThread *Infothread() const { return m_infothread.get(); }
    TDOSThread *Beginning_Playthread() const { return m_beginningPlay; }
    TDOSThread *End_Playthread() const { return m_endPlay; }
    QTimer *Update_Timer() const { return m_updateTimer; }
    const ProbeInfo &probe() const { return m_probe; }
    const ProgressState &progress() const { return m_progress; }
    const QString &Flastline() const { return m_output.lastLine(); }
    double OutputDuration() const { return FOutputDuration; }
    qint64 InputFileSize() const { return FInputFileSize; }
    bool probeEnded() const { return m_probeEnded; }
    // The job's state as its Convert button shows it.
    QString state() const;
    // True while its conversion child runs (converting, or aborted and still ending).
    bool writingOutput() const { return m_thread && m_thread->running(); }

    // Handlers (public so that the window and tests can drive them like the buttons do).
    void Convert_BtnClick();
    void Close_BtnClick();
    void Save_Log_BtnClick();
    void Input_Folder_BtnClick();
    void Output_Folder_BtnClick();
    void Beginning_Time_Set_BtnClick();
    void End_Time_Set_BtnClick();
    void preset_ComboSelect();
    void Update_TimerTimer();

    // Runner deliveries.
    void ConversionCallback(const QString &chunk);
    void ConversionOnEnd(bool received);
    void InfoCallback(const QString &chunk);
    void InfoOnEnd(bool received);
    // The preview runners' ends, with what ffplay printed.
    void Beginning_PlayOnEnd(const QString &output);
    void End_PlayOnEnd(const QString &output);

    // Writes the output lines still waiting for the memo.
    void FlushMemo();

    // Stops a running conversion (used when the program closes).
    void StopConversion();

    // Fills the preset list from the preset array and selects the remembered preset.
    void FillPresetCombo();

signals:
    void stateChanged();

private:
    void startProbe();
    void startPreview(bool beginning);
    static std::optional<QString> previewPosition(const QString &output);
    void giveUpProbePlace();
    void scheduleMemoFlush(bool needed);
    void appendMemoNow(const QString &text);
    int selectedPresetIndex() const;

    JobHost *m_host;
    QPointer<TFrame1> m_frame;
    QTimer *m_updateTimer = nullptr;

    qint32 FNumber = 0;
    QString FInputFilename;
    qint64 FInputFileSize = -1;
    QString FreadableInputFileSize;
    QString Fcommand;
    QString FOutputFilename;
    bool m_outputIsFile = false;
    bool m_outputExistedBefore = false;
    double FOutputDuration = 0;
    QString FReadableOutputDuration;
    OutputLines m_output;

    QStringList FInfooutput;
    ProbeInfo m_probe;
    bool m_probeEnded = false;
    bool m_probeHoldsPlace = false;
    ProbeQueue::Ticket m_probeTicket = 0;

    ProgressState m_progress;

    DOSThreadPtr m_thread;
    DOSThreadPtr m_infothread;
    std::vector<DOSThreadPtr> m_previews;
    TDOSThread *m_beginningPlay = nullptr;
    TDOSThread *m_endPlay = nullptr;
};
