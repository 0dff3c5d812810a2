#include "TVideoConversion_Unit.h"

#include "Frame.h"
#include "conversion/CommandBuilder.h"
#include "conversion/OutputTarget.h"
#include "conversion/PlayStatus.h"
#include "core/File_Unit.h"
#include "core/HarvoltError.h"
#include "core/Registry_Unit.h"
#include "core/SafeSave.h"
#include "core/Time_Unit.h"
#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "presets/Types_Unit.h"
#include "process/Process_Unit.h"
#include "process/Tools.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>

TVideoConversion::TVideoConversion(const QString &videofilepath, qint32 number, JobHost *host)
    : m_host(host)
{
    m_progress.FTimeElapsed = 0;
    m_updateTimer = new QTimer(this);
    m_updateTimer->setInterval(1000);
    connect(m_updateTimer, &QTimer::timeout, this, [this] { guarded(m_host->dialogParent(), [this] { Update_TimerTimer(); }); });

    FNumber = number;
    // No short path forms here: the path is kept as given and always travels as one argument.
    FInputFilename = videofilepath;
    FInputFileSize = File_Unit::FileSizeOf(FInputFilename);
    FreadableInputFileSize = File_Unit::BytesToReadableSize(qAbs(FInputFileSize));

    m_frame = new TFrame1;
    m_frame->setObjectName(QStringLiteral("Number_%1").arg(number));
    m_host->placePanel(m_frame);
    m_frame->FileName_Lbl->setText(QStringLiteral("File : ") + QFileInfo(videofilepath).fileName());
    m_frame->Input_File_Lbl->setText(QStringLiteral("Input File path : ") + videofilepath);

    QWidget *parent = m_host->dialogParent();
    auto wire = [this, parent](QPushButton *b, void (TVideoConversion::*handler)()) {
        connect(b, &QPushButton::clicked, this, guard(parent, [this, handler] { (this->*handler)(); }));
    };
    wire(m_frame->Input_Folder_Btn, &TVideoConversion::Input_Folder_BtnClick);
    wire(m_frame->Output_Folder_Btn, &TVideoConversion::Output_Folder_BtnClick);
    wire(m_frame->Save_Log_Btn, &TVideoConversion::Save_Log_BtnClick);
    wire(m_frame->Convert_Btn, &TVideoConversion::Convert_BtnClick);
    wire(m_frame->Close_Btn, &TVideoConversion::Close_BtnClick);
    wire(m_frame->Beginning_Time_Set_Btn, &TVideoConversion::Beginning_Time_Set_BtnClick);
    wire(m_frame->End_Time_Set_Btn, &TVideoConversion::End_Time_Set_BtnClick);
    connect(m_frame->preset_Combo, &QComboBox::activated, this,
            guard(parent, [this] { preset_ComboSelect(); }));

    FillPresetCombo();

    m_thread.reset(new TDOSThread);
    m_thread->Callback = [this](const QString &chunk) { ConversionCallback(chunk); };
    m_thread->OnEnd = [this](bool received) {
        guarded(m_host->dialogParent(), [this, received] { ConversionOnEnd(received); });
    };

    m_probeTicket = m_host->probeQueue().enqueue([this] { startProbe(); });
}

TVideoConversion::~TVideoConversion()
{
    ProbeQueue &queue = m_host->probeQueue();
    // A probe nobody will read is killed: one that hangs (a FIFO, a stalled mount) would
    // otherwise run until the program ends.
    if (m_infothread && m_infothread->running())
        m_infothread->Close();
    if (m_probeHoldsPlace)
        queue.done();
    else
        queue.cancel(m_probeTicket);
    m_updateTimer->stop();
    if (m_thread && m_thread->running())
        m_thread->Close();
    if (m_frame) {
        m_frame->hide();
        m_frame->deleteLater();
    }
}

QString TVideoConversion::state() const
{
    return m_frame ? m_frame->Convert_Btn->text() : QString();
}

void TVideoConversion::FillPresetCombo()
{
    QComboBox *combo = m_frame->preset_Combo;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const Tpreset &p : std::as_const(Types_Unit::PresetArray))
        combo->addItem(p.Title);
    combo->setCurrentIndex(0);
    const QString last = Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset"));
    for (int i = 0; i < Types_Unit::PresetArray.size(); ++i) {
        if (Types_Unit::PresetArray.at(i).Title == last)
            combo->setCurrentIndex(i);
    }
}

void TVideoConversion::startProbe()
{
    m_probeHoldsPlace = true;
    // A probe that takes long (a slow or stalled source) lets the next files be probed meanwhile.
    QTimer::singleShot(m_host->probeQueue().slowAfterMs(), this, [this] { giveUpProbePlace(); });
    m_infothread.reset(new TDOSThread);
    m_infothread->Callback = [this](const QString &chunk) { InfoCallback(chunk); };
    m_infothread->OnEnd = [this](bool received) {
        guarded(m_host->dialogParent(), [this, received] { InfoOnEnd(received); });
    };
    m_infothread->Command = Tools::JoinCommand({QStringLiteral("exes\\ffmpeg"), QStringLiteral("-i"), FInputFilename});
    m_infothread->Resume();
}

void TVideoConversion::InfoCallback(const QString &chunk)
{
    FInfooutput.append(chunk);
}

void TVideoConversion::giveUpProbePlace()
{
    if (m_probeHoldsPlace) {
        m_probeHoldsPlace = false;
        m_host->probeQueue().done();
    }
}

void TVideoConversion::InfoOnEnd(bool)
{
    m_probeEnded = true;
    giveUpProbePlace();
    QPointer<TVideoConversion> self(this);
    QWidget *parent = m_host->dialogParent();
    // Chunks split lines anywhere: the text is read as the child wrote it.
    const ProbeInfo info = ParseProbe(FInfooutput.join(QString()), m_probe);
    if (info.noOutput)
        dialogs().message(parent, QStringLiteral("An Error occured"));
    if (!self)
        return;
    if (info.noSuchFile)
        dialogs().message(parent, QStringLiteral("No such file or directory"));
    if (!self)
        return;
    m_probe = info;
    m_frame->End_Time_Lbl->setText(m_probe.FReadableInputDuration);
    m_frame->VideoCodec_Lbl->setText(QStringLiteral("Video Codec : ") + m_probe.FReadableVideoCodec);
    m_frame->AudioCodec_Lbl->setText(QStringLiteral("Audio Codec : ") + m_probe.FReadableAudioCodec);
    m_frame->Duration_Lbl->setText(QStringLiteral("Duration : ") + m_probe.FReadableInputDuration);
    m_frame->FileSize_Lbl->setText(QStringLiteral("File size : ") + FreadableInputFileSize);
    // A job that has already finished keeps its button disabled.
    const QString caption = state();
    if (caption == JobCaption::Convert || caption == JobCaption::Abort)
        m_frame->Convert_Btn->setEnabled(true);
}

int TVideoConversion::selectedPresetIndex() const
{
    const QComboBox *combo = m_frame->preset_Combo;
    int index = combo->currentIndex();
    // A typed text that names no preset selects nothing.
    if (index < 0 || combo->itemText(index) != combo->currentText())
        index = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 || index >= Types_Unit::PresetArray.size())
        return -1;
    return index;
}

void TVideoConversion::Convert_BtnClick()
{
    TFrame1 *f = m_frame;
    const QString caption = f->Convert_Btn->text();
    QWidget *parent = m_host->dialogParent();

    int presetIndex = -1;
    if (caption == JobCaption::Convert) {
        presetIndex = selectedPresetIndex();
        if (presetIndex < 0) {
            dialogs().message(parent, QStringLiteral("No preset selected !"), IDialogs::Icon::Warning);
            return;
        }
    }

    for (QWidget *w : {static_cast<QWidget *>(f->Conversion_All_RadioBtn), static_cast<QWidget *>(f->Conversion_Time_RadioBtn),
                       static_cast<QWidget *>(f->Beginning_Time_Lbl), static_cast<QWidget *>(f->Beginning_Time_Set_Btn),
                       static_cast<QWidget *>(f->End_Time_Set_Btn), static_cast<QWidget *>(f->End_Time_Lbl)})
        w->setEnabled(false);
    f->Output_Folder_Btn->setEnabled(true);
    f->Save_Log_Btn->setEnabled(true);

    if (caption == JobCaption::Convert) {
        f->preset_Combo->setEnabled(false);
        CommandRequest req;
        req.templ = Types_Unit::PresetArray.at(presetIndex).Command;
        req.inputPath = FInputFilename;
        req.inputDuration = m_probe.FInputDuration;
        req.readableInputDuration = m_probe.FReadableInputDuration;
        req.range = f->Conversion_Time_RadioBtn->isChecked();
        req.beginText = f->Beginning_Time_Lbl->text();
        req.endText = f->End_Time_Lbl->text();
        req.workDir = QDir::homePath();
        const ConversionCommand cmd = BuildConversionCommand(req);
        Fcommand = cmd.text;
        FOutputDuration = cmd.outputDuration;
        FReadableOutputDuration = cmd.readableOutputDuration;
        m_outputIsFile = !cmd.outputFilename.isEmpty() && OutputTarget::IsPlainFile(cmd.args.constLast());
        FOutputFilename = m_outputIsFile ? OutputTarget::Resolve(req.workDir, cmd.args.constLast())
                                         : cmd.outputFilename;
        f->Output_File_Lbl->setText(QStringLiteral("Output File path : ") + FOutputFilename);
        // Another job of this run writing the same file counts as the file being there already.
        const bool taken = m_outputIsFile && m_host->outputInUse(OutputTarget::Identity(FOutputFilename), this);
        if (!FOutputFilename.isEmpty() && (taken || QFileInfo::exists(FOutputFilename))) {
            dialogs().message(parent, QStringLiteral("Output file exists ! Conversion aborted !"),
                              IDialogs::Icon::Warning, IDialogs::Button::Yes);
            return;
        }
        appendMemoNow(QStringLiteral("--> ") + Fcommand + QLatin1Char('\n'));
        m_outputExistedBefore = !FOutputFilename.isEmpty() && QFileInfo::exists(FOutputFilename);
        m_thread->Command = Fcommand;
        m_thread->Resume();
        f->Convert_Btn->setText(JobCaption::Abort);
        m_updateTimer->start();
        emit stateChanged();
    } else if (caption == JobCaption::Abort) {
        QPointer<TVideoConversion> self(this);
        const bool ok = dialogs().askOkCancel(parent, QStringLiteral("Do you really want to abort ?"));
        if (!self || !ok)
            return;
        // The run may have ended while the question was open: then the answer changes nothing.
        if (!m_thread->running() || m_frame->Convert_Btn->text() != JobCaption::Abort)
            return;
        m_thread->Close();
        appendMemoNow(QStringLiteral("--> Aborted by user !\n"));
        m_frame->Convert_Btn->setText(JobCaption::Aborted);
        m_frame->ProgressBar->setValue(0);
        m_updateTimer->stop();
        emit stateChanged();
    }
}

void TVideoConversion::scheduleMemoFlush(bool needed)
{
    // Lines are laid out in batches: one append per line stalls the UI under a flood of output.
    if (needed)
        QMetaObject::invokeMethod(this, &TVideoConversion::FlushMemo, Qt::QueuedConnection);
}

void TVideoConversion::FlushMemo()
{
    if (!m_output.hasBatch() || !m_frame)
        return;
    m_frame->appendMemo(m_output.takeBatch());
}

void TVideoConversion::appendMemoNow(const QString &text)
{
    FlushMemo();
    m_frame->appendMemo(text);
}

void TVideoConversion::ConversionCallback(const QString &chunk)
{
    scheduleMemoFlush(m_output.add(chunk));
}

void TVideoConversion::ConversionOnEnd(bool received)
{
    m_output.finish();
    FlushMemo();
    QPointer<TVideoConversion> self(this);
    if (!received) {
        dialogs().message(m_host->dialogParent(), QStringLiteral("No conversion done ! No output for this command."),
                          IDialogs::Icon::Warning);
        if (!self)
            return;
    }
    TFrame1 *f = m_frame;
    const bool aborted = f->Convert_Btn->text() == JobCaption::Aborted;
    const TDOSThread::EndKind kind = m_thread->endKind();
    QString why;
    if (!aborted) {
        if (kind == TDOSThread::EndKind::Crashed)
            why = QStringLiteral("crashed");
        else if (kind == TDOSThread::EndKind::FailedToStart)
            why = QStringLiteral("could not start");
        else if (m_thread->exitCode() != 0 || !received)
            why = QStringLiteral("exit code %1").arg(m_thread->exitCode());
        else if (m_outputIsFile && !QFileInfo::exists(FOutputFilename))
            why = QStringLiteral("exit code 0, but no output file was written");
    }
    m_updateTimer->stop();
    f->Convert_Btn->setEnabled(false);
    f->ProgressBar->setValue(100);
    if (!why.isEmpty()) {
        f->Convert_Btn->setText(JobCaption::Failed);
        // What a failed run leaves is unplayable, and would make a second try refused as existing.
        if (m_outputIsFile && !m_outputExistedBefore && QFileInfo::exists(FOutputFilename)) {
            appendMemoNow((QFile::remove(FOutputFilename) ? QStringLiteral("--> Incomplete output file removed : ")
                                                          : QStringLiteral("--> Incomplete output file could not be removed : "))
                          + FOutputFilename);
        }
        appendMemoNow(QStringLiteral("--> Conversion failed (%1)").arg(why));
    } else if (!aborted) {
        f->Convert_Btn->setText(JobCaption::Terminated);
    }
    f->Progression_Lbl->setText(QStringLiteral("100 %"));
    f->MemoryUsage_Lbl->setText(QStringLiteral("Memory Usage : "));
    f->Process_ID_Lbl->setText(QStringLiteral("Process ID :"));
    f->Progression2_Lbl->setText(QStringLiteral("Progression : 100 %"));
    f->Estimated_Filesize_Lbl->setText(
        QStringLiteral("File size : ")
        + File_Unit::BytesToReadableSize(qAbs(File_Unit::FileSizeOf(FOutputFilename))));
    f->Estimated_Conversion_Time_Lbl->setText(QStringLiteral("Conversion Time : ")
                                              + m_progress.FreadeableEstimatedConversionTime);
    emit stateChanged();
}

void TVideoConversion::Update_TimerTimer()
{
    ProgressInputs in;
    in.lastLine = m_output.lastLine();
    in.outputDuration = FOutputDuration;
    in.readableOutputDuration = FReadableOutputDuration;
    in.outputFileSize = File_Unit::FileSizeOf(FOutputFilename);
    in.inputFileSize = FInputFileSize;
    in.memoryUsage = m_thread->MemoryUsage();
    in.totalMemory = m_host->totalMemory();
    in.processId = m_thread->ProcessId();
    const ProgressLabels out = ProgressTick(m_progress, in);
    TFrame1 *f = m_frame;
    if (out.progressBar)
        f->ProgressBar->setValue(qBound(0, *out.progressBar, 100));
    auto set = [](QLabel *l, const std::optional<QString> &text) {
        if (text)
            l->setText(*text);
    };
    set(f->Progression_Lbl, out.progression);
    set(f->Estimated_Filesize_Lbl, out.estimatedFilesize);
    set(f->MemoryUsage_Lbl, out.memoryUsage);
    set(f->Process_ID_Lbl, out.processId);
    set(f->Output_Duration_Lbl, out.outputDuration);
    set(f->Estimated_Conversion_Time_Lbl, out.estimatedConversionTime);
    set(f->Progression2_Lbl, out.progression2);
}

void TVideoConversion::Close_BtnClick()
{
    QPointer<TVideoConversion> self(this);
    const bool converting = m_updateTimer->isActive();
    if (converting) {
        const bool ok = dialogs().askOkCancel(m_host->dialogParent(),
                                              QStringLiteral("Convertion is running. Abort ?"));
        if (!self || !ok)
            return;
    }
    m_updateTimer->stop();
    const bool childRunning = m_thread->running();
    m_thread->Close();
    m_frame->hide();
    if (converting && childRunning && m_thread->running())
        Process_Unit::KillProcess(m_thread->ProcessId());
    m_host->removeJob(this);
}

void TVideoConversion::StopConversion()
{
    if (m_thread && m_thread->running())
        m_thread->Close();
}

void TVideoConversion::preset_ComboSelect()
{
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), m_frame->preset_Combo->currentText());
}

void TVideoConversion::Save_Log_BtnClick()
{
    FlushMemo();
    // Input names always hold a dot, so the dialog would never add the default suffix itself.
    const QString proposed = QFileInfo(FInputFilename).fileName() + QStringLiteral(" convertion log.txt");
    const QString folder = FOutputFilename.isEmpty() ? QString() : QFileInfo(FOutputFilename).absolutePath();
    const QString path = dialogs().chooseSaveFile(m_host->dialogParent(), QStringLiteral("Chose Folder"), folder,
                                                  proposed, QStringLiteral("Text file (*.txt)"),
                                                  QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    for (QTextBlock b = m_frame->FFmpeg_Memo->document()->begin(); b.isValid(); b = b.next()) {
        bytes += b.text().toUtf8();
        bytes += "\r\n";
    }
    const SafeSave::Result saved = SafeSave::WriteWholeFile(path, bytes);
    if (!saved.ok())
        throw HarvoltError(SafeSave::ErrorText(path, saved));
}

void TVideoConversion::Input_Folder_BtnClick()
{
    dialogs().openFolder(QFileInfo(FInputFilename).absolutePath() + QLatin1Char('/'));
}

void TVideoConversion::Output_Folder_BtnClick()
{
    if (FOutputFilename.isEmpty())
        return;
    dialogs().openFolder(QFileInfo(FOutputFilename).absolutePath() + QLatin1Char('/'));
}

void TVideoConversion::Beginning_Time_Set_BtnClick()
{
    startPreview(true);
}

void TVideoConversion::End_Time_Set_BtnClick()
{
    startPreview(false);
}

void TVideoConversion::startPreview(bool beginning)
{
    // Every preview keeps its own output: one that prints nothing never takes another's position.
    auto output = std::make_shared<QString>();
    DOSThreadPtr runner(new TDOSThread);
    runner->Callback = [output](const QString &chunk) {
        output->append(chunk);
        // ffplay prints a status line many times a second; only the newest lines matter.
        if (output->size() > 64 * 1024) {
            const qsizetype cut = qMax(output->lastIndexOf(u'\r', output->size() - 4096),
                                       output->lastIndexOf(u'\n', output->size() - 4096));
            output->remove(0, cut > 0 ? cut : output->size() - 4096);
        }
    };
    runner->OnEnd = [this, beginning, output](bool) {
        guarded(m_host->dialogParent(), [this, beginning, output] {
            if (beginning)
                Beginning_PlayOnEnd(*output);
            else
                End_PlayOnEnd(*output);
        });
        output->clear();
    };
    runner->Command = Tools::JoinCommand({QStringLiteral("ffplay"), FInputFilename});
    (beginning ? m_beginningPlay : m_endPlay) = runner.get();
    TDOSThread *started = runner.get();
    m_previews.push_back(std::move(runner));
    started->Resume();
}

std::optional<QString> TVideoConversion::previewPosition(const QString &output)
{
    const std::optional<qint32> position = LastPlayPosition(output);
    if (!position)
        return std::nullopt;
    return Time_Unit::SecondsToReadableTime(*position);
}

void TVideoConversion::Beginning_PlayOnEnd(const QString &output)
{
    if (const std::optional<QString> text = previewPosition(output))
        m_frame->Beginning_Time_Lbl->setText(*text);
}

void TVideoConversion::End_PlayOnEnd(const QString &output)
{
    const std::optional<QString> text = previewPosition(output);
    if (!text)
        return;
    m_frame->End_Time_Lbl->setText(*text);
    m_frame->Beginning_Time_LblExit();
    if (Time_Unit::ReadableTimeToSeconds(m_frame->Beginning_Time_Lbl->text())
        > Time_Unit::ReadableTimeToSeconds(m_frame->End_Time_Lbl->text()))
        dialogs().message(m_host->dialogParent(), QStringLiteral("Beginning Time is greater than EndTime"),
                          IDialogs::Icon::Warning);
}
