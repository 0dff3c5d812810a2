#include "panel/TVideoConversion_Unit.h"

#include "panel/Frame.h"
#include "panel/GoalChoice.h"
#include "panel/PreviewWindow.h"
#include "panel/SearchText.h"
#include "core/HarvoltError.h"
#include "core/TimeRange.h"
#include "core/Registry_Unit.h"
#include "core/SafeSave.h"
#include "core/Time_Unit.h"
#include "ffmpeg/PresetChoices.h"
#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "presets/PresetStore.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Twice the pictures' size on the page: sharp on a high-density screen, small through the pipe.
constexpr int kFrameSide = 160;
// The frame grabber's slots of the preview's pictures: the input's, then the sample's (the Trim
// page's are 0 and 1).
constexpr int kPreviewSlot = 2;
// The strip's frames, and the slider's moment, as large as they are shown on a high-density screen.
constexpr int kStripSide = 96;
constexpr int kScrubSide = 224;
constexpr int kStripFrames = 10;

ConversionJob::Request requestWith(const Tpreset &preset, const TimeRange &range)
{
    ConversionJob::Request request;
    request.presetCommand = preset.Command;
    request.presetTitle = preset.Title;
    request.range = range;
    request.softwareFallback = preset.SoftwareFallback;
    return request;
}

} // namespace

TVideoConversion::TVideoConversion(const JobSource &source, qint32 number, JobHost *host)
    : m_host(host), m_frames(&host->session().runs())
    , m_strip(&host->session().runs(), ThumbnailCache(MomentFrames::DefaultRoot()))
    , m_scrub(&host->session().runs(), ThumbnailCache(MomentFrames::DefaultRoot()))
    , m_preview(&host->session().runs())
{
    FNumber = number;
    m_frame = new TFrame1(&m_host->panelsShared());
    m_frame->setObjectName(QStringLiteral("Number_%1").arg(number));
    m_host->placePanel(m_frame);
    m_frame->setInputFile(QFileInfo(source.path).fileName(), source.path);

    QWidget *parent = m_host->dialogParent();
    connectPanel(parent);
    connectFrameGrabber();
    connectStrip();
    connectPreview();

    FillPresetCombo();
    ConversionSession &session = m_host->session();
    listEncodersFor(session);

    m_job = session.addJob(source);
    // Half a file must not pass for a finished one: an aborted run's own output goes.
    m_job->setRemoveAbortedOutput(true);
    ConversionJob *job = m_job;
    updatePlan();
    connectJob(job, parent);
}

void TVideoConversion::connectPanel(QWidget *parent)
{
    auto wire = [this, parent](void (TFrame1::*clicked)(), void (TVideoConversion::*handler)()) {
        connect(m_frame, clicked, this, guard(parent, [this, handler] { (this->*handler)(); }));
    };
    wire(&TFrame1::inputFolderClicked, &TVideoConversion::Input_Folder_BtnClick);
    wire(&TFrame1::outputFolderClicked, &TVideoConversion::Output_Folder_BtnClick);
    wire(&TFrame1::saveLogClicked, &TVideoConversion::Save_Log_BtnClick);
    wire(&TFrame1::convertClicked, &TVideoConversion::Convert_BtnClick);
    wire(&TFrame1::convertAgainClicked, &TVideoConversion::ConvertAgain_BtnClick);
    wire(&TFrame1::pauseClicked, &TVideoConversion::Pause_BtnClick);
    wire(&TFrame1::closeClicked, &TVideoConversion::Close_BtnClick);
    wire(&TFrame1::beginningSetClicked, &TVideoConversion::Beginning_Time_Set_BtnClick);
    wire(&TFrame1::endSetClicked, &TVideoConversion::End_Time_Set_BtnClick);
    wire(&TFrame1::presetPicked, &TVideoConversion::preset_ComboSelect);
    wire(&TFrame1::goalClicked, &TVideoConversion::Goal_BtnClick);
    connect(m_frame, &TFrame1::rangeEdited, this, [this] {
        updatePlan();
        requestFrames();
    });
    connect(m_frame, &TFrame1::trimOpened, this, [this] {
        requestFrames();
        requestStrip();
    });
    connect(m_frame, &TFrame1::scrubbed, this, [this](int seconds) { requestScrub(seconds); });
    // A waiting file converts with its preset as the Presets Manager left it.
    connect(m_frame, &TFrame1::presetsRefreshed, this, [this] { updatePlan(); });
    connect(m_frame, &TFrame1::built, this, [this] {
        m_shown = true;
        requestThumbnail();
    });
}

void TVideoConversion::connectFrameGrabber()
{
    connect(&m_frames, &FrameGrabber::grabbed, this, [this](const FrameGrabber::Request &request, const QImage &image) {
        if (!m_frame)
            return;
        if (request.slot >= kPreviewSlot) {
            const bool input = request.slot == kPreviewSlot;
            if (m_previewView)
                m_previewView->showFrame(input, image,
                                         input ? //: Preview window, under the input's picture; %1 is a time (hh:mm:ss.fff)
                                                 tr("Input at %1").arg(Time_Unit::SecondsToClockTime(request.seconds))
                                               : //: Preview window, under the sample's picture; %1 is the input's time it shows (hh:mm:ss.fff)
                                                 tr("Sample at %1").arg(Time_Unit::SecondsToClockTime(m_previewFrameAt)));
            return;
        }
        //: What the Trim page's picture shows for an audio file
        const QString caption = request.seconds < 0 ? tr("Cover art")
                                                    : //: What the Trim page's picture shows; %1 is a time (hh:mm:ss.fff)
                                                      tr("Frame at %1").arg(Time_Unit::SecondsToClockTime(request.seconds));
        m_frame->showFrame(request.slot == 0, image, caption, request.seconds < 0 ? caption : frameLabel(request.slot));
    });
}

QString TVideoConversion::frameLabel(int slot) const
{
    return slot == 0 ? //: Under the Trim page's first picture; %1 is the range's beginning (hh:mm:ss)
                       tr("Beginning: %1").arg(m_frameTimes[0])
                     : //: Under the Trim page's second picture; %1 is the range's end (hh:mm:ss)
                       tr("End: %1").arg(m_frameTimes[1]);
}

void TVideoConversion::connectStrip()
{
    connect(&m_strip, &MomentFrames::ready, this, [this](int slot, double, const QImage &image) {
        if (m_frame)
            m_frame->showStripFrame(slot, image);
    });
    connect(&m_scrub, &MomentFrames::ready, this, [this](int, double seconds, const QImage &image) {
        if (m_frame && scrubTime(m_frame->scrubPosition()) == seconds)
            m_frame->showScrubFrame(m_frame->scrubPosition(), image);
    });
}

void TVideoConversion::connectPreview()
{
    QWidget *parent = m_host->dialogParent();
    connect(m_frame, &TFrame1::previewClicked, this, guard(parent, [this] { Preview_BtnClick(); }));
    connect(&m_preview, &SamplePreview::progressed, this, [this](int percent) {
        if (m_previewView)
            m_previewView->showProgress(percent);
    });
    connect(&m_preview, &SamplePreview::finished, this, [this] { showPreviewEnd(); });
}

void TVideoConversion::Preview_BtnClick()
{
    if (m_job->state() != JobState::Waiting || !m_job->probeEnded())
        return;
    QWidget *parent = m_host->dialogParent();
    updatePlan();
    if (!conversionRequest()) {
        m_host->dialogs().message(parent, tr("No preset selected !"), IDialogs::Icon::Warning, IDialogs::Button::Ok,
                                  m_job->namePath());
        return;
    }
    QString refusal;
    switch (m_preview.start(*m_job, true, m_host->session().lowPriority())) {
    case SamplePreview::Refusal::None:
        break;
    case SamplePreview::Refusal::NoPreset:
        refusal = tr("No preset selected !");
        break;
    case SamplePreview::Refusal::BadInput:
        refusal = m_job->inputRefusal();
        break;
    case SamplePreview::Refusal::NoOutput:
        //: Preview pressed for a preset whose command names no output file (standard output, say)
        refusal = tr("This command names no output file : there is no sample to make of it.");
        break;
    case SamplePreview::Refusal::GoalUnfit:
        refusal = m_job->goalRefusal(m_job->plan());
        break;
    case SamplePreview::Refusal::NothingToSample:
        //: Preview pressed for a file whose duration is unknown, or whose range starts past its end
        refusal = tr("There is nothing to preview : the time to convert is empty.");
        break;
    }
    if (!refusal.isEmpty()) {
        m_host->dialogs().message(parent, refusal, IDialogs::Icon::Warning, IDialogs::Button::Ok, m_job->namePath());
        return;
    }
    if (!m_previewView) {
        m_previewView = new PreviewWindow(QFileInfo(m_job->namePath()).fileName(), m_frame);
        connect(m_previewView, &PreviewWindow::abortClicked, this, [this] { m_preview.abort(); });
        connect(m_previewView, &PreviewWindow::playClicked, this, [this] { m_preview.play(); });
    }
    m_previewView->showRunning(m_preview.figures().span, m_preview.percent());
    m_previewView->show();
    m_previewView->raise();
}

void TVideoConversion::showPreviewEnd()
{
    if (!m_previewView)
        return;
    switch (m_preview.state()) {
    case SamplePreview::State::Done: {
        const SampleEstimate::Figures &figures = m_preview.figures();
        m_previewView->showFigures(figures);
        const ProbeInfo &probe = m_job->probe();
        const QString video = probe.FReadableVideoCodec;
        if (video.isEmpty() || video == QLatin1String("?") || IsCoverArt(probe) || !figures.ssim)
            break;
        // The middle of the sample, in the input and in the sample.
        const double within = figures.span.seconds / 2;
        m_previewFrameAt = figures.span.start + within;
        m_frames.setLowPriority(m_host->session().lowPriority());
        m_frames.request({m_job->inputPath(), m_previewFrameAt, kFrameSide, kPreviewSlot});
        m_frames.request({m_preview.sampleFile(), within, kFrameSide, kPreviewSlot + 1});
        break;
    }
    case SamplePreview::State::Failed:
        m_previewView->showFailed(m_preview.failureReason());
        break;
    case SamplePreview::State::Aborted:
        m_previewView->showAborted();
        break;
    default:
        break;
    }
}

void TVideoConversion::dropPreview()
{
    if (m_preview.state() == SamplePreview::State::Idle && !m_previewView)
        return;
    m_preview.clear();
    if (m_previewView) {
        m_previewView->hide();
        m_previewView->deleteLater();
        m_previewView = nullptr;
    }
}

void TVideoConversion::listEncodersFor(ConversionSession &session)
{
    // Listed while the user is still choosing, so that the check is there when Convert is pressed.
    // Once it has started, a drop of many files does not gather the commands again for each.
    if (!session.encoders().started()) {
        QStringList commands;
        for (const Tpreset &p : presets())
            commands << p.Command;
        session.checkEncodersFor(commands);
    }
}

void TVideoConversion::connectJob(ConversionJob *job, QWidget *parent)
{
    connect(job, &ConversionJob::probed, this, guard(parent, [this] { showProbe(); }));
    connectMemo(job);
    connect(job, &ConversionJob::progressed, this, [this](const ProgressFigures &figures) {
        if (m_frame)
            m_frame->showProgress(PanelProgress(figures, m_job->readableOutputDuration()));
    });
    connect(job, &ConversionJob::stateChanged, this, [this] { showState(); });
    connect(job, &ConversionJob::planChanged, this, [this] { dropPreview(); });
    connect(job, &ConversionJob::pausedChanged, this, [this] {
        holdPictures();
        if (m_frame)
            m_frame->showPause(m_job->state() == JobState::Converting, m_job->paused());
    });
    connect(job, &ConversionJob::ended, this, [this] {
        m_frame->setConvertEnabled(false);
        if (m_job->state() == JobState::Failed)
            m_frame->showFailure(m_job->failureReason());
        else if (m_job->state() == JobState::Terminated)
            m_frame->showMeasures(measuresText(m_job->outcome().measures));
        // A replacement has taken its old file's name.
        if (m_job->state() == JobState::Terminated && m_job->outputIsFile())
            m_frame->setOutputFile(m_job->outputFilename());
        // The output's lock goes once the end has been heard.
        QTimer::singleShot(0, this, [this] {
            if (m_frame)
                m_frame->showConvertAgain(m_job->canRunAgain());
        });
        emit stateChanged();
    });
    connect(job, &ConversionJob::searched, this, [this](const QualitySearch::Figures &figures) {
        const SearchTexts texts = PanelSearch(figures);
        m_frame->showSearch(texts.line, texts.steps);
    });
    connect(job, &ConversionJob::previewPosition, this, [this, parent](bool beginning, const QString &time) {
        guarded(parent, [&] {
            if (beginning)
                Beginning_PlayOnEnd(time);
            else
                End_PlayOnEnd(time);
        });
    });
    connect(job, &ConversionJob::warning, this, [this, parent](const QString &text, JobWarning kind) {
        m_host->dialogs().message(parent, text, kind == JobWarning::ProbeFailed ? IDialogs::Icon::None : IDialogs::Icon::Warning,
                          IDialogs::Button::Ok, m_job->namePath());
    });
}

void TVideoConversion::connectMemo(ConversionJob *job)
{
    // The memo, once its page has been opened, shows the newest lines the job keeps; until then
    // a flood's batches cost the view nothing.
    connect(job, &ConversionJob::outputLines, this, [this](const QString &lines) {
        if (m_frame && m_frame->hasMemo())
            m_frame->appendMemo(OutputSpool::viewText(lines), m_job->output().shownCount(), m_job->output().earlierNote());
    });
    connect(m_frame, &TFrame1::memoBuilt, this, [this] {
        m_frame->showMemo(m_job->output().shownText(), m_job->output().earlierNote());
    });
}

TVideoConversion::~TVideoConversion()
{
    // The job goes first: nothing it still delivers reaches a panel on its way out.
    if (m_job) {
        m_job->disconnect(this);
        m_host->session().removeJob(m_job);
    }
    if (m_frame) {
        m_frame->hide();
        m_frame->deleteLater();
    }
}

const QList<Tpreset> &TVideoConversion::presets() const
{
    static const QList<Tpreset> none;
    const PresetStore *store = m_host->panelsShared().presets;
    return store ? store->publishedPresets() : none;
}

void TVideoConversion::FillPresetCombo()
{
    const QList<Tpreset> &presets = this->presets();
    // The last of that title, when several have it.
    const QList<int> last = PresetStore::PositionsOf(presets, Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")));
    m_frame->selectPreset(!last.isEmpty() ? last.constLast() : presets.isEmpty() ? -1 : 0);
}

int TVideoConversion::selectedPresetIndex() const
{
    const TFrame1::PresetChoice choice = m_frame->presetChoice();
    const QList<Tpreset> &presets = this->presets();
    auto title = [&presets](int i) { return i >= 0 && i < presets.size() ? presets.at(i).Title : QString(); };
    int index = choice.index;
    // A typed text that names no preset selects nothing.
    if (index < 0 || title(index) != choice.text) {
        const QList<int> titled = PresetStore::PositionsOf(presets, choice.text);
        index = titled.isEmpty() ? -1 : titled.constFirst();
    }
    if (index < 0 || index >= presets.size())
        return -1;
    return index;
}

void TVideoConversion::showProbe()
{
    m_frame->showProbe(m_job->probe(), m_job->readableInputFileSize());
    if (m_restoredRange)
        m_frame->setRange(*std::exchange(m_restoredRange, std::nullopt));
    updatePlan();
    requestFrames();
    requestStrip();
    requestThumbnail();
    // A job that has already finished keeps its button disabled.
    const JobState state = m_job->state();
    if (state == JobState::Waiting || state == JobState::Converting)
        m_frame->setConvertEnabled(true);
}

void TVideoConversion::holdPictures()
{
    // The file's own conversion has its CPUs: the Trim page's pictures still to make (its range is
    // fixed meanwhile) wait for its end, or a pause, and then come as they would have.
    const bool held = m_job->state() == JobState::Converting && !m_job->paused();
    m_frames.setHeld(held);
    // The strip serves choosing a range, which only a waiting file does: a queued, converting or
    // ended file's strip waits until it is waiting again (Convert Again), so that a batch makes
    // none of the frames nobody will pick from.
    m_strip.setHeld(held || m_job->state() != JobState::Waiting);
    m_scrub.setHeld(held);
}

void TVideoConversion::showState()
{
    holdPictures();
    if (m_frame) {
        const JobState state = m_job->state();
        // A queued job's choices are fixed until it leaves the queue again.
        if (state == JobState::Queued) {
            m_frame->setQueueLock(true);
        } else if (m_queueLocked) {
            m_frame->setQueueLock(false);
            if (state == JobState::Converting) {
                m_frame->lockForConversion(true);
                m_frame->setOutputFile(m_job->outputFilename());
            }
        }
        m_queueLocked = state == JobState::Queued;
        m_frame->setState(state);
        m_frame->showPause(state == JobState::Converting, m_job->paused());
        m_frame->showPreview(state == JobState::Waiting);
        m_frame->showConvertAgain(m_job->canRunAgain());
    }
    // At the end of the run the change is announced once the button has gone off.
    if (!thread()->ended())
        emit stateChanged();
}

std::optional<ConversionJob::Request> TVideoConversion::conversionRequest() const
{
    const int presetIndex = selectedPresetIndex();
    if (presetIndex < 0)
        return std::nullopt;
    const TFrame1::Range range = m_frame->range();
    // The combo shows the published list: its position designates a preset there.
    return withGoal(requestWith(presets().at(presetIndex), TimeRange::read(range.enabled, range.beginning, range.end)));
}

ConversionJob::Request TVideoConversion::withGoal(ConversionJob::Request request) const
{
    request.goal = m_goal;
    // What a search found holds for the plan it was found for only: the same command, the same
    // part of the input (an off range is off whatever its fields hold) and the same goal.
    if (request.goal.foundValue) {
        JobGoal bare = request.goal;
        bare.foundValue.reset();
        const bool sameRange = request.range.isOn() ? request.range == m_foundFor.range : !m_foundFor.range.isOn();
        if (request.presetCommand != m_foundFor.presetCommand || !sameRange || bare != m_foundFor.goal)
            request.goal.foundValue.reset();
    }
    return request;
}

GoalFit TVideoConversion::goalFit(JobGoal::Kind kind) const
{
    const int presetIndex = selectedPresetIndex();
    if (presetIndex < 0)
        return {};
    // A file without video makes audio of any preset.
    const ProbeInfo &probe = m_job->probe();
    const bool video = !m_job->probeEnded() || !m_job->inputRefusal().isEmpty()
                       || (!probe.FReadableVideoCodec.isEmpty() && probe.FReadableVideoCodec != QLatin1String("?") && !IsCoverArt(probe));
    return FitGoal(presets().at(presetIndex).Command, kind, video);
}

bool TVideoConversion::setGoal(const JobGoal &goal)
{
    if (m_job->state() != JobState::Waiting || !goalFit(goal.kind).available())
        return false;
    m_goal = goal;
    m_goalFromPreset = false;
    m_frame->showGoalNote(QString());
    showGoal();
    updatePlan();
    return true;
}

void TVideoConversion::showGoal()
{
    m_frame->showGoal(GoalChoice::shortText(m_goal), GoalChoice::longText(m_goal));
}

void TVideoConversion::dropUnfitGoal()
{
    if (!m_goal.isOn())
        return;
    const GoalFit fit = goalFit(m_goal.kind);
    if (fit.available())
        return;
    //: Under a waiting file's progress bar once its preset cannot take its goal: %1 is the goal
    //: ("≤ 25 MB"), %2 why not, in a sentence
    m_frame->showGoalNote(tr("The goal %1 does not apply to this preset and was dropped: %2")
                              .arg(GoalChoice::shortText(m_goal), GoalChoice::refusalText(fit)));
    m_goal = JobGoal::asPreset();
    showGoal();
}

void TVideoConversion::selectPreset(int position)
{
    m_frame->selectPreset(position);
    updatePlan();
}

void TVideoConversion::takePresetGoal()
{
    const int index = selectedPresetIndex();
    const QString presetGoal = index >= 0 ? presets().at(index).Goal : QString();
    if (presetGoal == m_presetGoal)
        return;
    m_presetGoal = presetGoal;
    // A preset's goal replaces the one before; a preset without one drops only a goal that came
    // with the preset before, not the user's own.
    const JobGoal fromPreset = PresetChoices::ReadGoalText(presetGoal);
    if (!fromPreset.isOn() && !m_goalFromPreset)
        return;
    m_goal = fromPreset;
    m_goalFromPreset = fromPreset.isOn();
    showGoal();
}

void TVideoConversion::updatePlan()
{
    if (!m_job || m_job->state() != JobState::Waiting)
        return;
    takePresetGoal();
    dropUnfitGoal();
    m_job->setPlan(conversionRequest().value_or(ConversionJob::Request()));
}

void TVideoConversion::requestFrames()
{
    if (!m_frame || !m_frame->trimBuilt() || !m_job->probeEnded() || !m_job->inputRefusal().isEmpty())
        return;
    const ProbeInfo &probe = m_job->probe();
    const QString video = probe.FReadableVideoCodec;
    if (video.isEmpty() || video == QLatin1String("?"))
        return;
    m_frames.setLowPriority(m_host->session().lowPriority());
    // An audio file's picture is its cover art, the same at every time.
    const bool cover = IsCoverArt(probe);
    const TFrame1::Range fields = m_frame->range();
    // The pictures show the fields' times in either mode.
    const TimeRange range = TimeRange::read(true, fields.beginning, fields.end);
    const double whole = probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration;
    double times[2] = {range.begin().seconds, range.endIn(probe.FInputDuration, whole).seconds};
    for (int slot = 0; slot < 2; ++slot) {
        double at = cover ? -1 : times[slot];
        // The end itself shows nothing: its picture is the last frame before it.
        if (!cover && whole > 0)
            at = qBound(0.0, at, qMax(0.0, whole - 0.1));
        if (cover && slot == 1)
            continue;
        const QString time = Time_Unit::SecondsToReadableTime(qint64(times[slot]));
        const bool retimed = std::exchange(m_frameTimes[slot], time) != time;
        if (at == m_framesAsked[slot]) {
            // Another time with the same picture (past the end): only its words change.
            if (retimed && !cover)
                m_frame->showFrameLabel(slot == 0, frameLabel(slot));
            continue;
        }
        m_framesAsked[slot] = at;
        m_frames.request({m_job->inputPath(), at, kFrameSide, slot});
    }
}

void TVideoConversion::requestStrip()
{
    if (m_stripAsked || !m_frame || !m_frame->trimBuilt() || !m_job->probeEnded())
        return;
    m_stripAsked = true;
    const ProbeInfo &probe = m_job->probe();
    const QString video = probe.FReadableVideoCodec;
    // A file that is not there or not media shows nothing more than its refusal says.
    if (!m_job->inputRefusal().isEmpty())
        return;
    if (video.isEmpty() || video == QLatin1String("?") || IsCoverArt(probe)) {
        m_frame->showNoStrip(TFrame1::NoStrip::NoVideo);
        return;
    }
    const double whole = probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration;
    if (!(whole > 0)) {
        m_frame->showNoStrip(TFrame1::NoStrip::UnknownLength);
        return;
    }
    m_stripLength = whole;
    // Whole seconds evenly spread, each frame a second of its own.
    const int count = int(qBound<double>(1, std::floor(whole), kStripFrames));
    QList<int> times;
    for (int i = 0; i < count; ++i)
        times << int(std::floor(whole * (i + 0.5) / count));
    const QString path = m_job->inputPath();
    m_strip.setLowPriority(m_host->session().lowPriority());
    m_scrub.setLowPriority(m_host->session().lowPriority());
    m_frame->showStrip(int(std::floor(whole)), times);
    for (int i = 0; i < count; ++i)
        m_strip.request(path, times.at(i), kStripSide, i);
}

void TVideoConversion::requestScrub(int seconds)
{
    if (!m_stripAsked || !(m_stripLength > 0))
        return;
    m_scrub.request(m_job->inputPath(), scrubTime(seconds), kScrubSide, 0);
}

double TVideoConversion::scrubTime(int seconds) const
{
    // The very end shows nothing: its picture is the last frame before it.
    return qBound(0.0, double(seconds), qMax(0.0, m_stripLength - 0.1));
}

void TVideoConversion::requestThumbnail()
{
    if (!m_shown || m_thumbnailAsked || !m_job->probeEnded() || !m_job->inputRefusal().isEmpty())
        return;
    const ProbeInfo &probe = m_job->probe();
    if (probe.FReadableVideoCodec.isEmpty() || probe.FReadableVideoCodec == QLatin1String("?"))
        return;
    m_thumbnailAsked = true;
    ThumbnailQueue &thumbnails = m_host->session().thumbnails();
    const QString path = m_job->inputPath();
    // Heard only while waited for: a drop of thousands does not make every panel hear every answer.
    auto answered = std::make_shared<QMetaObject::Connection>();
    auto failedToo = std::make_shared<QMetaObject::Connection>();
    *answered = connect(&thumbnails, &ThumbnailQueue::ready, this,
                        [this, path, answered, failedToo](const QString &file, const QImage &image, const QString &at) {
                            if (file != path)
                                return;
                            disconnect(*answered);
                            disconnect(*failedToo);
                            if (m_frame)
                                m_frame->showThumbnail(image, at);
                        });
    *failedToo = connect(&thumbnails, &ThumbnailQueue::failed, this, [path, answered, failedToo](const QString &file) {
        if (file != path)
            return;
        disconnect(*answered);
        disconnect(*failedToo);
    });
    // A tenth of the way in, where a title or a black lead-in is over; an audio file's cover.
    const double whole = probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration;
    thumbnails.request(path, IsCoverArt(probe) ? -1 : qMin(30.0, whole / 10));
}

std::optional<ConversionJob::Request> TVideoConversion::restore(const KeptJob &kept)
{
    const int found = PresetStore::FindKept(presets(), kept.plan.presetTitle, kept.plan.presetCommand);
    if (found >= 0)
        m_frame->selectPreset(found);
    // The goal comes back with what was found for it, which holds while the plan is the one kept.
    m_goal = kept.plan.goal;
    m_foundFor = kept.plan;
    // The kept goal is the job's, whatever the preset's own.
    m_presetGoal = found >= 0 ? presets().at(found).Goal : QString();
    m_goalFromPreset = false;
    m_foundFor.goal.foundValue.reset();
    showGoal();
    if (kept.plan.range.isOn()) {
        const TFrame1::Range range{true, kept.plan.range.begin().text, kept.plan.range.end().text};
        if (m_job->probeEnded())
            m_frame->setRange(range);
        else
            m_restoredRange = range;
    }
    updatePlan();
    if (kept.state == KeptJob::State::Converted || kept.state == KeptJob::State::Failed) {
        JobOutcome outcome;
        outcome.kind = kept.state == KeptJob::State::Converted ? JobOutcome::Kind::Converted : JobOutcome::Kind::Failed;
        outcome.reason = kept.reason;
        outcome.outputPath = kept.output;
        outcome.measures = kept.measures;
        showEnded(outcome);
    }
    if (found < 0)
        return std::nullopt;
    return withGoal(requestWith(presets().at(found), kept.plan.range));
}

void TVideoConversion::markMissing()
{
    if (!m_job->probeEnded()) {
        m_job->setUnattended(true);
        connect(m_job, &ConversionJob::probed, this, [this] { m_job->setUnattended(false); }, Qt::SingleShotConnection);
    }
    //: On a restored file's Progress page: the file is not there any more
    m_frame->showFailure(tr("missing"));
}

void TVideoConversion::restoreConverted(const QString &output)
{
    JobOutcome outcome;
    outcome.kind = JobOutcome::Kind::Converted;
    outcome.outputPath = output;
    showEnded(outcome);
}

void TVideoConversion::showEnded(const JobOutcome &outcome)
{
    m_job->restoreEnded(outcome);
    m_frame->lockForConversion(true);
    m_frame->setOutputFile(outcome.outputPath);
    m_frame->setConvertEnabled(false);
    if (outcome.kind == JobOutcome::Kind::Failed)
        m_frame->showFailure(outcome.reason);
    else
        m_frame->showMeasures(measuresText(outcome.measures));
}

QString TVideoConversion::measuresText(const JobOutcome::Measures &measures)
{
    QStringList parts;
    if (measures.seconds >= 0)
        //: Under a converted file's progress bar: its output was decoded whole; %1 is seconds
        parts << tr("Checked: %1 s long").arg(measures.seconds, 0, 'f', 1);
    if (measures.ssim)
        //: Under a converted file's progress bar: the whole output measured against the input; %1 is 0..1
        parts << tr("SSIM %1").arg(*measures.ssim, 0, 'f', 4);
    if (measures.value && !parts.isEmpty())
        //: Under a converted file's progress bar, after its SSIM; %1 is the encoder's value a quality search chose
        parts << tr("quality value %1").arg(*measures.value);
    return parts.join(QStringLiteral(", "));
}

void TVideoConversion::ConvertAgain_BtnClick()
{
    if (!m_job->again())
        return;
    m_frame->showFailure(QString());
    m_frame->showMeasures(QString());
    m_frame->showGoalNote(QString());
    m_frame->setQueueLock(false);
    m_frame->setConvertEnabled(m_job->probeEnded());
    m_frame->setOutputFile(QString());
    updatePlan();
}

void TVideoConversion::Convert_BtnClick()
{
    const JobState state = m_job->state();
    QWidget *parent = m_host->dialogParent();

    // A job waiting its turn is taken out of the queue, back to Convert.
    if (state == JobState::Queued) {
        m_host->session().queue().remove(m_job);
        return;
    }

    std::optional<ConversionJob::Request> request;
    if (state == JobState::Waiting) {
        request = conversionRequest();
        if (!request) {
            m_host->dialogs().message(parent, tr("No preset selected !"), IDialogs::Icon::Warning, IDialogs::Button::Ok,
                                      m_job->namePath());
            return;
        }
        // A hardware encoder the preset names is tried first (once per session); the press
        // goes on once it is known whether it works here.
        if (m_job->whenTrialsDecided(*request, this, [this] {
                if (m_job->state() != JobState::Waiting)
                    return;
                m_frame->setConvertEnabled(true);
                Convert_BtnClick();
            })) {
            m_frame->setConvertEnabled(false);
            return;
        }
    }

    m_frame->lockForConversion(state == JobState::Waiting);

    if (state == JobState::Waiting) {
        const std::optional<JobOutcome> refused = m_job->start(*request);
        m_frame->setOutputFile(m_job->outputFilename());
        if (refused && refused->outputTaken()) {
            m_host->dialogs().message(parent, ConversionJob::tr("Output file exists ! Conversion aborted !"),
                              IDialogs::Icon::Warning, IDialogs::Button::Yes, m_job->outputFilename());
            return;
        }
        if (refused) {
            // Another preset or another range helps: the choices open again.
            m_frame->setQueueLock(false);
            m_host->dialogs().message(parent, m_job->startRefusal(), IDialogs::Icon::Warning, IDialogs::Button::Ok,
                                      m_job->namePath());
            return;
        }
    } else if (state == JobState::Converting) {
        QPointer<TVideoConversion> self(this);
        const bool ok = m_host->dialogs().askOkCancel(parent, tr("Do you really want to abort ?"), IDialogs::Icon::None,
                                                      abortButton(), goOnButton());
        if (!self || !ok)
            return;
        // The run may have ended while the question was open: then the answer changes nothing.
        m_job->abort();
    }
}

QString TVideoConversion::abortButton()
{
    //: The button of "Do you really want to abort ?" that aborts the conversion. In a language where
    //: the word for "cancel" also means "abort", say "stop the conversion" here and "go on" on the other.
    return tr("OK", "abort question");
}

QString TVideoConversion::goOnButton()
{
    //: The button of "Do you really want to abort ?" that lets the conversion go on
    return tr("Cancel", "abort question");
}

void TVideoConversion::Pause_BtnClick()
{
    // The job decides: a run that has ended meanwhile is neither paused nor resumed.
    if (m_job->paused())
        m_job->resume();
    else
        m_job->pause();
}

void TVideoConversion::Close_BtnClick()
{
    QPointer<TVideoConversion> self(this);
    // A paused conversion is running as well: closing kills it.
    if (m_job->updateTimer()->isActive() || m_job->paused()) {
        const bool ok = m_host->dialogs().askOkCancel(m_host->dialogParent(),
                                              //: Asked when a converting file's panel is closed (the misspelling is the program's own)
                                              tr("Convertion is running. Abort ?"), IDialogs::Icon::None, abortButton(),
                                              goOnButton());
        if (!self || !ok)
            return;
    }
    m_frame->hide();
    m_job->close();
    m_host->removeJob(this);
}

void TVideoConversion::preset_ComboSelect()
{
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), m_frame->presetChoice().text);
    updatePlan();
}

void TVideoConversion::Goal_BtnClick()
{
    if (m_job->state() != JobState::Waiting)
        return;
    QWidget *parent = m_host->dialogParent();
    if (selectedPresetIndex() < 0) {
        m_host->dialogs().message(parent, tr("No preset selected !"), IDialogs::Icon::Warning, IDialogs::Button::Ok,
                                  m_job->namePath());
        return;
    }
    QPointer<TVideoConversion> self(this);
    const std::optional<JobGoal> chosen =
        GoalChoice::ask(m_host->dialogs(), parent,
                        //: The title of a file's goal dialog
                        tr("Goal"),
                        //: Over the choices of a file's goal dialog; %1 is the file's name
                        tr("What the output of %1 is to be:").arg(QFileInfo(m_job->namePath()).fileName()), m_goal,
                        goalFit(JobGoal::Kind::Size), goalFit(JobGoal::Kind::Quality));
    if (!self || !chosen)
        return;
    setGoal(*chosen);
}

void TVideoConversion::Save_Log_BtnClick()
{
    FlushMemo();
    // Input names always hold a dot, so the dialog would never add the default suffix itself.
    //: The name Save Log proposes: %1 is the input's file name (the misspelling is the program's own)
    const QString proposed = tr("%1 convertion log.txt").arg(QFileInfo(InputFilename()).fileName());
    const QString folder = OutputFilename().isEmpty() ? QString() : QFileInfo(OutputFilename()).absolutePath();
    //: The title of Save Log's file dialog (the misspelling is the program's own)
    const QString path = m_host->dialogs().chooseSaveFile(m_host->dialogParent(), tr("Chose Folder"), folder,
                                                  //: The file type in Save Log's file dialog; keep "(*.txt)"
                                                  proposed, tr("Text file (*.txt)"),
                                                  QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    const SafeSave::Result saved = m_job->saveLog(path);
    if (!saved.ok())
        throw HarvoltError(SafeSave::ErrorText(path, saved));
}

void TVideoConversion::Input_Folder_BtnClick()
{
    m_host->dialogs().openFolder(QFileInfo(m_job->namePath()).absolutePath() + QLatin1Char('/'));
}

void TVideoConversion::Output_Folder_BtnClick()
{
    if (OutputFilename().isEmpty())
        return;
    m_host->dialogs().openFolder(QFileInfo(OutputFilename()).absolutePath() + QLatin1Char('/'));
}

void TVideoConversion::Beginning_Time_Set_BtnClick()
{
    //: The title of ffplay's window when Set of the range's beginning opens it
    m_job->startPreview(true, tr("Quit (q) at the moment to set the beginning"));
}

void TVideoConversion::End_Time_Set_BtnClick()
{
    //: The title of ffplay's window when Set of the range's end opens it
    m_job->startPreview(false, tr("Quit (q) at the moment to set the end"));
}

void TVideoConversion::Beginning_PlayOnEnd(const QString &readableTime)
{
    m_frame->setBeginningTime(readableTime);
    updatePlan();
    requestFrames();
}

void TVideoConversion::End_PlayOnEnd(const QString &readableTime)
{
    m_frame->setEndTime(readableTime);
    m_frame->Beginning_Time_LblExit();
    updatePlan();
    requestFrames();
    const TFrame1::Range range = m_frame->range();
    if (Time_Unit::ReadableTimeToSeconds(range.beginning) > Time_Unit::ReadableTimeToSeconds(range.end))
        m_host->dialogs().message(m_host->dialogParent(), tr("Beginning Time is greater than EndTime"),
                          IDialogs::Icon::Warning, IDialogs::Button::Ok, m_job->namePath());
}

TVideoConversions::~TVideoConversions()
{
    // The host clears it while its session is still there; this is only for a host that did not.
    Clear();
}

TVideoConversion *TVideoConversions::Add(std::unique_ptr<TVideoConversion> job)
{
    TVideoConversion *added = job.release();
    m_panels.insert(added->job(), added);
    return added;
}

void TVideoConversions::Remove(TVideoConversion *job)
{
    const auto it = m_panels.find(job->job());
    if (it == m_panels.end() || it.value() != job)
        return;
    m_panels.erase(it);
    // The job may be inside one of its own handlers: it goes when that has returned.
    m_removed.removeAll(nullptr);
    m_removed.append(job);
    job->deleteLater();
}

void TVideoConversions::Clear()
{
    if (m_panels.isEmpty() && m_removed.isEmpty())
        return;
    // In the session's order, as they came.
    const QList<ConversionJob *> jobs = m_session.jobs();
    for (const ConversionJob *job : jobs)
        delete m_panels.take(job);
    for (TVideoConversion *left : std::exchange(m_panels, {}))
        delete left;
    // A job whose deferred deletion has not run yet must not outlive its host.
    for (const QPointer<TVideoConversion> &job : std::exchange(m_removed, {}))
        delete job.data();
}
