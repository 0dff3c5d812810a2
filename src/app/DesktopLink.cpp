#include "app/DesktopLink.h"

#include "cli/TallyText.h"
#include "engine/ConversionJob.h"
#include "ffmpeg/FailureReason.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kReasonsShown = 5;
// The limit includes the three dots: a longer reason keeps at most 117 characters of its own.
constexpr qsizetype kReasonLength = 120;
// A longer name is cut in its middle: its start and its extension still tell which file it is, and
// the reason keeps its room.
constexpr qsizetype kNameLength = 40;
const QLatin1String kCut("...");

// Where a cut before `at` falls without splitting a surrogate pair: one back, or with `forward` on.
qsizetype cutAt(const QString &text, qsizetype at, bool forward = false)
{
    // If position 20 holds the second half of a pair, the cut moves to 19 for a start piece and to
    // 21 for an end piece, so the character is dropped whole.
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
        return forward ? at + 1 : at - 1;
    return at;
}

QString briefName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.size() <= kNameLength)
        return name;
    // For a name of 60 characters, 37 are kept: the first 18 and the last 19, from position 41,
    // which with the dots makes 40.
    const qsizetype kept = kNameLength - kCut.size();
    const qsizetype head = cutAt(name, kept / 2);
    const qsizetype tail = cutAt(name, name.size() - (kept - kept / 2), true);
    return name.left(head) + kCut + name.mid(tail);
}

// The reason's first line, without the path the line already names.
QString brief(const QString &reason, const QString &path)
{
    QString line = WithoutInputPath(reason.section(u'\n', 0, 0).trimmed(), path);
    if (line.isEmpty())
        //: In a desktop notification, after a failed file's name
        return QCoreApplication::translate("DesktopLink", "no reason given");
    if (line.size() > kReasonLength)
        line = line.left(cutAt(line, kReasonLength - kCut.size())) + kCut;
    return line;
}

} // namespace

QString DesktopSummaryText(const JobTally &summary)
{
    QString text = TallyText(summary, TallyWording::Notification);
    for (qsizetype i = 0; i < summary.failures.size() && i < kReasonsShown; ++i) {
        const JobOutcome &f = summary.failures.at(i);
        text += u'\n' + briefName(f.inputPath) + QStringLiteral(" : ") + brief(f.reason, f.inputPath);
    }
    if (summary.failures.size() > kReasonsShown)
        //: After the first five failed files of a notification; %1 counts the others
        text += u'\n' + QCoreApplication::translate("DesktopLink", "... and %1 more").arg(summary.failures.size() - kReasonsShown);
    return text;
}

DesktopLink::DesktopLink(ConversionSession &jobs, QObject *parent)
    : QObject(parent), m_queue(jobs.queue())
{
    jobs.registerTracker(this);
    connect(&m_session, &DesktopSession::powerActionsChanged, this, &DesktopLink::availabilityChanged);
    connect(&m_session, &DesktopSession::powerActionFailed, this, [this](const QString &message) {
        m_session.notify(m_lastAction == WhenDone::Suspend ? tr("The computer could not be suspended")
                                                           : tr("The computer could not be powered off"),
                         message);
    });
}

DesktopLink::~DesktopLink() = default;

void DesktopLink::setWhenDone(WhenDone action)
{
    if (m_whenDone == action)
        return;
    m_whenDone = action;
    emit whenDoneChanged(action);
}

bool DesktopLink::available(WhenDone action) const
{
    switch (action) {
    case WhenDone::Suspend: return m_session.canSuspend();
    case WhenDone::PowerOff: return m_session.canPowerOff();
    case WhenDone::Nothing:
    case WhenDone::Quit: break;
    }
    return true;
}

void DesktopLink::shutdown()
{
    // Set before the session closes, because work that is still pending tests this flag when it
    // gets its turn.
    m_shutdown = true;
    m_actionDue = false;
    m_session.shutdown();
}

void DesktopLink::jobStateChanged(ConversionJob *job, JobState state)
{
    // The queue marks its jobs unattended before it starts them.
    if (state == JobState::Converting)
        m_running.insert(job, {job, job->unattended()});
    scheduleUpdate();
}

void DesktopLink::jobPauseChanged(ConversionJob *, bool)
{
    scheduleUpdate();
}

void DesktopLink::jobProgressed(ConversionJob *job, const ProgressFigures &)
{
    if (m_running.value(job).fromQueue)
        scheduleUpdate();
}

void DesktopLink::jobRemoved(ConversionJob *job)
{
    m_running.remove(job);
    scheduleUpdate();
}

void DesktopLink::queueChanged()
{
    scheduleUpdate();
}

void DesktopLink::jobEnded(ConversionJob *job, const JobOutcome &outcome)
{
    const auto it = m_running.constFind(job);
    if (it == m_running.cend())
        return;
    const bool fromQueue = it->fromQueue;
    m_running.erase(it);
    scheduleUpdate();
    // A queue's files are summed up when it ends.
    if (fromQueue || m_shutdown || (m_attended && m_attended()))
        return;
    JobTally summary;
    summary.add(outcome);
    //: A desktop notification's title; %1 is a file's name
    m_session.notify(tr("Conversion of %1 has ended").arg(QFileInfo(job->inputPath()).fileName()),
                     DesktopSummaryText(summary));
}

void DesktopLink::queueFinished(const JobTally &summary)
{
    if (m_shutdown)
        return;
    //: A desktop notification's title
    m_session.notify(tr("Convert All has ended"), DesktopSummaryText(summary));
    if (m_whenDone != WhenDone::Nothing)
        m_actionDue = true;
    scheduleUpdate();
}

void DesktopLink::scheduleUpdate()
{
    // Counts settle first: the queue starts the next job as the last one ends.
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    // The timer is bound to this object, so a pending update is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        m_updateQueued = false;
        update();
    });
}

void DesktopLink::update()
{
    if (m_shutdown)
        return;
    const int running = int(m_running.size());
    const int left = running + m_queue.queuedCount();
    // A paused conversion does not need the computer awake.
    const bool working = std::any_of(m_running.cbegin(), m_running.cend(),
                                     [](const Running &r) { return r.job && !r.job->paused(); });
    //: Why the computer is kept awake, as the desktop's power settings show it
    m_session.setBusy(working, tr("Converting %n files", nullptr, left));
    if (m_queue.busy()) {
        // The same figure as the window's.
        const ConversionQueue::Progress progress = m_queue.progress();
        m_session.setProgress(true, progress.fraction, progress.total - progress.done);
    } else {
        m_session.setProgress(false, 0, 0);
    }
    if (m_actionDue && m_running.isEmpty() && !m_queue.busy())
        carryOut();
}

void DesktopLink::carryOut()
{
    m_actionDue = false;
    const WhenDone action = m_whenDone;
    // Done once: the next queue does nothing unless asked again.
    setWhenDone(WhenDone::Nothing);
    if (action == WhenDone::Quit) {
        // The notification goes out first.
        m_session.whenSettled([this] {
            if (!m_shutdown)
                emit quitRequested();
        });
        return;
    }
    if (action == WhenDone::Nothing || !available(action))
        return;
    //: A countdown with a Cancel button: %1 counts the seconds down from 60 to 1
    const QString text = action == WhenDone::Suspend
                             ? tr("The queue has ended. The computer will be suspended in %1 seconds.")
                             : //: A countdown with a Cancel button: %1 counts the seconds down from 60 to 1
                               tr("The queue has ended. The computer will be powered off in %1 seconds.");
    const QPointer<DesktopLink> self(this);
    const bool go = dialogs().countdown(m_dialogParent, text, kCountdownSeconds);
    if (!self || !go || m_shutdown)
        return;
    m_lastAction = action;
    if (action == WhenDone::Suspend)
        m_session.suspend();
    else
        m_session.powerOff();
}
