/*
 * Joins one conversion job to its panel: button presses go to the ConversionJob, and the job's
 * signals come back as texts and button states. The constructor builds the panel, wires the
 * buttons, fills the preset list and only then creates the job, whose handlers write to that
 * panel. The panel's own fields hold the user's choices until Convert_BtnClick() copies them into
 * a request. Handlers that ask a question must check that this object still exists before going
 * on, and closing ends with the host removing the job.
 */
#include "TVideoConversion_Unit.h"

#include "Frame.h"
#include "core/HarvoltError.h"
#include "core/Registry_Unit.h"
#include "core/SafeSave.h"
#include "core/Time_Unit.h"
#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "presets/Types_Unit.h"

#include <QComboBox>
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
    FNumber = number;
    m_frame = new TFrame1;
    m_frame->setObjectName(QStringLiteral("Number_%1").arg(number));
    m_host->placePanel(m_frame);
    m_frame->FileName_Lbl->setText(QStringLiteral("File : ") + QFileInfo(videofilepath).fileName());
    m_frame->Input_File_Lbl->setText(QStringLiteral("Input File path : ") + videofilepath);

    QWidget *parent = m_host->dialogParent();
    // One place to connect a button to a member function, so that every handler runs inside
    // guard() with the same dialog parent.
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
    // activated fires only when the user picks an entry, so selecting one from code does not
    // overwrite the stored LastPreset.
    connect(m_frame->preset_Combo, &QComboBox::activated, this,
            guard(parent, [this] { preset_ComboSelect(); }));

    FillPresetCombo();

    m_job = std::make_unique<ConversionJob>(videofilepath, m_host);
    ConversionJob *job = m_job.get();
    connect(job, &ConversionJob::probed, this, guard(parent, [this] { showProbe(); }));
    connect(job, &ConversionJob::outputLines, this, [this](const QString &lines) {
        // Output may still arrive when the panel is no longer there; the lines are then dropped.
        if (m_frame)
            m_frame->appendMemo(lines);
    });
    connect(job, &ConversionJob::progressed, this, [this](const ProgressLabels &labels) { showProgress(labels); });
    connect(job, &ConversionJob::stateChanged, this, [this] { showState(); });
    // The button goes off before the change is announced, so whoever listens to stateChanged finds
    // the panel in its final state. showState() leaves the announcement at the end of a run to
    // this handler.
    connect(job, &ConversionJob::ended, this, [this] {
        m_frame->Convert_Btn->setEnabled(false);
        emit stateChanged();
    });
    connect(job, &ConversionJob::previewPosition, this, [this, parent](bool beginning, const QString &time) {
        guarded(parent, [&] {
            if (beginning)
                Beginning_PlayOnEnd(time);
            else
                End_PlayOnEnd(time);
        });
    });
    connect(job, &ConversionJob::warning, this,
            [parent](const QString &text, IDialogs::Icon icon, IDialogs::Button button) {
                dialogs().message(parent, text, icon, button);
            });
}

TVideoConversion::~TVideoConversion()
{
    // The job goes first: nothing it still delivers reaches a panel on its way out.
    if (m_job)
        m_job->disconnect(this);
    m_job.reset();
    if (m_frame) {
        // Hidden at once, because deleteLater() destroys the panel only when control is back in
        // the event loop.
        m_frame->hide();
        m_frame->deleteLater();
    }
}

// Items are added in the order of PresetArray, so an item's index is also its preset's index;
// selectedPresetIndex() relies on this. Refilling must keep that order.
void TVideoConversion::FillPresetCombo()
{
    QComboBox *combo = m_frame->preset_Combo;
    // Clearing and refilling would otherwise signal index and text changes for selections the user
    // did not make.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const Tpreset &p : std::as_const(Types_Unit::PresetArray))
        combo->addItem(p.Title);
    // The first preset is the fallback when the stored title is empty or no longer exists.
    combo->setCurrentIndex(0);
    const QString last = Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset"));
    // The search does not stop at a match, so with duplicate titles the last one is selected.
    for (int i = 0; i < Types_Unit::PresetArray.size(); ++i) {
        if (Types_Unit::PresetArray.at(i).Title == last)
            combo->setCurrentIndex(i);
    }
}

// Gives an index that is valid for PresetArray, or -1 when no preset is selected.
int TVideoConversion::selectedPresetIndex() const
{
    const QComboBox *combo = m_frame->preset_Combo;
    // The current index may lag behind the text shown: with item 2 selected and the title of item
    // 5 typed over it, the texts differ and the search below gives 5.
    int index = combo->currentIndex();
    // A typed text that names no preset selects nothing.
    if (index < 0 || combo->itemText(index) != combo->currentText())
        index = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Callers pass the result straight to PresetArray.at(), which must not get an index outside
    // the array, also if the array has become shorter than the list.
    if (index < 0 || index >= Types_Unit::PresetArray.size())
        return -1;
    return index;
}

void TVideoConversion::showProbe()
{
    const ProbeInfo &probe = m_job->probe();
    // The end of the range starts as the full duration, replacing whatever the field held before
    // the probe finished.
    m_frame->End_Time_Lbl->setText(probe.FReadableInputDuration);
    m_frame->VideoCodec_Lbl->setText(QStringLiteral("Video Codec : ") + probe.FReadableVideoCodec);
    m_frame->AudioCodec_Lbl->setText(QStringLiteral("Audio Codec : ") + probe.FReadableAudioCodec);
    m_frame->Duration_Lbl->setText(QStringLiteral("Duration : ") + probe.FReadableInputDuration);
    m_frame->FileSize_Lbl->setText(QStringLiteral("File size : ") + m_job->readableInputFileSize());
    // A job that has already finished keeps its button disabled.
    const JobState state = m_job->state();
    if (state == JobState::Waiting || state == JobState::Converting)
        m_frame->Convert_Btn->setEnabled(true);
}

void TVideoConversion::showProgress(const ProgressLabels &labels)
{
    TFrame1 *f = m_frame;
    if (!f)
        return;
    // The optional is tested, not its value, so a progress of 0 still moves the bar.
    if (labels.progressBar)
        f->ProgressBar->setValue(qBound(0, *labels.progressBar, 100));
    // An unset entry leaves the label alone, while a set but empty text would clear it.
    auto set = [](QLabel *l, const std::optional<QString> &text) {
        if (text)
            l->setText(*text);
    };
    set(f->Progression_Lbl, labels.progression);
    set(f->Estimated_Filesize_Lbl, labels.estimatedFilesize);
    set(f->MemoryUsage_Lbl, labels.memoryUsage);
    set(f->Process_ID_Lbl, labels.processId);
    set(f->Output_Duration_Lbl, labels.outputDuration);
    set(f->Estimated_Conversion_Time_Lbl, labels.estimatedConversionTime);
    set(f->Progression2_Lbl, labels.progression2);
}

void TVideoConversion::showState()
{
    if (m_frame)
        m_frame->Convert_Btn->setText(JobStateCaption(m_job->state()));
    // At the end of the run the change is announced once the button has gone off.
    if (!m_job->conversionRunner()->ended())
        emit stateChanged();
}

// The button's meaning follows the job's state: Waiting starts a conversion, Converting asks
// whether to abort it. The state is read once at the top, so a start made here cannot fall into
// the abort branch of the same click.
void TVideoConversion::Convert_BtnClick()
{
    TFrame1 *f = m_frame;
    const JobState state = m_job->state();
    QWidget *parent = m_host->dialogParent();

    int presetIndex = -1;
    if (state == JobState::Waiting) {
        presetIndex = selectedPresetIndex();
        // Checked before anything is disabled, so the user can still pick a preset and press
        // again.
        if (presetIndex < 0) {
            dialogs().message(parent, QStringLiteral("No preset selected !"), IDialogs::Icon::Warning);
            return;
        }
    }

    // From here on the range on screen is the one the job was started with, and the fields no
    // longer accept changes.
    for (QWidget *w : {static_cast<QWidget *>(f->Conversion_All_RadioBtn), static_cast<QWidget *>(f->Conversion_Time_RadioBtn),
                       static_cast<QWidget *>(f->Beginning_Time_Lbl), static_cast<QWidget *>(f->Beginning_Time_Set_Btn),
                       static_cast<QWidget *>(f->End_Time_Set_Btn), static_cast<QWidget *>(f->End_Time_Lbl)})
        w->setEnabled(false);
    f->Output_Folder_Btn->setEnabled(true);
    f->Save_Log_Btn->setEnabled(true);

    if (state == JobState::Waiting) {
        f->preset_Combo->setEnabled(false);
        ConversionJob::Request request;
        // The index was checked above in this same state, so at() is within range.
        request.presetCommand = Types_Unit::PresetArray.at(presetIndex).Command;
        // Both time texts are always handed over; this flag tells whether they are to be used.
        request.range = f->Conversion_Time_RadioBtn->isChecked();
        request.beginText = f->Beginning_Time_Lbl->text();
        request.endText = f->End_Time_Lbl->text();
        const ConversionJob::StartResult result = m_job->start(request);
        // Read after start(), and shown before the result is examined, so the user can see which
        // file already exists.
        f->Output_File_Lbl->setText(QStringLiteral("Output File path : ") + m_job->outputFilename());
        if (result == ConversionJob::StartResult::OutputExists) {
            dialogs().message(parent, QStringLiteral("Output file exists ! Conversion aborted !"),
                              IDialogs::Icon::Warning, IDialogs::Button::Yes);
            return;
        }
    } else if (state == JobState::Converting) {
        // The question runs its own event loop, in which this object can be destroyed. The guarded
        // pointer is tested first, before any member is touched.
        QPointer<TVideoConversion> self(this);
        const bool ok = dialogs().askOkCancel(parent, QStringLiteral("Do you really want to abort ?"));
        if (!self || !ok)
            return;
        // The run may have ended while the question was open: then the answer changes nothing.
        m_job->abort();
    }
}

void TVideoConversion::Close_BtnClick()
{
    QPointer<TVideoConversion> self(this);
    // An active update timer is taken as the sign of a running conversion; without one the panel
    // closes with no question.
    if (m_job->updateTimer()->isActive()) {
        const bool ok = dialogs().askOkCancel(m_host->dialogParent(),
                                              QStringLiteral("Convertion is running. Abort ?"));
        // Cancelling leaves the job and the panel as they were. If the object went away during the
        // question, there is nothing left to close.
        if (!self || !ok)
            return;
    }
    // The panel disappears first, then the job is closed, and the host is told last: removeJob()
    // may destroy this object, so nothing may follow it.
    m_frame->hide();
    m_job->close();
    m_host->removeJob(this);
}

void TVideoConversion::preset_ComboSelect()
{
    // The title is stored and not the index, so the choice survives a change in the order of
    // presets; FillPresetCombo() looks it up by title.
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), m_frame->preset_Combo->currentText());
}

void TVideoConversion::Save_Log_BtnClick()
{
    // Must come before the memo's text is collected below.
    FlushMemo();
    // Input names always hold a dot, so the dialog would never add the default suffix itself.
    const QString proposed = QFileInfo(InputFilename()).fileName() + QStringLiteral(" convertion log.txt");
    // Until a conversion has been started there may be no output name; the dialog then gets an
    // empty folder.
    const QString folder = OutputFilename().isEmpty() ? QString() : QFileInfo(OutputFilename()).absolutePath();
    const QString path = dialogs().chooseSaveFile(m_host->dialogParent(), QStringLiteral("Chose Folder"), folder,
                                                  proposed, QStringLiteral("Text file (*.txt)"),
                                                  QStringLiteral("txt"));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // One block is one line of the memo, including what the user typed there. Each line gets CR
    // LF, the last one too, so an empty memo, which still has one block, is saved as a single line
    // end.
    for (QTextBlock b = m_frame->FFmpeg_Memo->document()->begin(); b.isValid(); b = b.next()) {
        bytes += b.text().toUtf8();
        bytes += "\r\n";
    }
    const SafeSave::Result saved = SafeSave::WriteWholeFile(path, bytes);
    // The handler was connected through wire(), so the exception leaves into the guard() around
    // it.
    if (!saved.ok())
        throw HarvoltError(SafeSave::ErrorText(path, saved));
}

void TVideoConversion::Input_Folder_BtnClick()
{
    dialogs().openFolder(QFileInfo(InputFilename()).absolutePath() + QLatin1Char('/'));
}

void TVideoConversion::Output_Folder_BtnClick()
{
    // An empty name would resolve to the program's current folder, which has nothing to do with
    // the job.
    if (OutputFilename().isEmpty())
        return;
    dialogs().openFolder(QFileInfo(OutputFilename()).absolutePath() + QLatin1Char('/'));
}

// Only starts the preview. The chosen position comes back later through the job's previewPosition
// signal, whose flag, true here, leads to Beginning_PlayOnEnd().
void TVideoConversion::Beginning_Time_Set_BtnClick()
{
    m_job->startPreview(true);
}

// The false flag makes the position arrive in End_PlayOnEnd() instead.
void TVideoConversion::End_Time_Set_BtnClick()
{
    m_job->startPreview(false);
}

void TVideoConversion::Beginning_PlayOnEnd(const QString &readableTime)
{
    m_frame->Beginning_Time_Lbl->setText(readableTime);
}

// Sets the end of the range and compares it with the beginning. Only this side makes the
// comparison, so setting the beginning through a preview gives no warning.
void TVideoConversion::End_PlayOnEnd(const QString &readableTime)
{
    m_frame->End_Time_Lbl->setText(readableTime);
    // Called before the comparison, which reads the beginning field afresh afterwards.
    m_frame->Beginning_Time_LblExit();
    // Compared as seconds, not as text: 00:01:30 against 00:01:00 is 90 against 60 and warns,
    // while equal times pass. The warning changes neither field.
    if (Time_Unit::ReadableTimeToSeconds(m_frame->Beginning_Time_Lbl->text())
        > Time_Unit::ReadableTimeToSeconds(m_frame->End_Time_Lbl->text()))
        dialogs().message(m_host->dialogParent(), QStringLiteral("Beginning Time is greater than EndTime"),
                          IDialogs::Icon::Warning);
}
