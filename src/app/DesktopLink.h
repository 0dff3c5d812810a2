#pragma once

#include "engine/ConversionSession.h"
#include "platform/DesktopSession.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class ConversionJob;

// The notification's text for what ended: how many converted, failed, were skipped (and aborted),
// then the failures in brief, one file a line: its name (a long one cut in the middle) and its
// reason without the file's path (cut only past 120 characters).
QString DesktopSummaryText(const JobTally &summary);

// Keeps the desktop told about a session's conversions: no sleep while any runs unpaused, a notification
// when its queue ends (or a lone conversion ends unseen), the queue's progress on the taskbar
// entry, and what the user chose to happen once the queue is done.
class DesktopLink : public QObject, private SessionTracker
{
    Q_OBJECT
public:
    enum class WhenDone { Nothing, Quit, Suspend, PowerOff };
    static constexpr int kCountdownSeconds = 60;

    explicit DesktopLink(ConversionSession &jobs, QObject *parent = nullptr);
    ~DesktopLink() override;

    DesktopSession &session() { return m_session; }
    WhenDone whenDone() const { return m_whenDone; }
    void setWhenDone(WhenDone action);
    // Whether the user is looking at the program: a lone conversion's end is announced only when not.
    void setAttended(std::function<bool()> attended) { m_attended = std::move(attended); }
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    // Whether that choice can be carried out here.
    bool available(WhenDone action) const;
    // The program is closing: the lock goes, and nothing of the choice happens any more.
    void shutdown();

signals:
    void whenDoneChanged(DesktopLink::WhenDone action);
    void availabilityChanged();
    // The queue has ended and the user chose to quit then.
    void quitRequested();

private:
    struct Running
    {
        QPointer<ConversionJob> job;
        bool fromQueue = false;
    };

    // SessionTracker
    void jobStateChanged(ConversionJob *job, JobState state) override;
    void jobPauseChanged(ConversionJob *job, bool paused) override;
    void jobProgressed(ConversionJob *job, const ProgressFigures &figures) override;
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override;
    void jobRemoved(ConversionJob *job) override;
    void queueFinished(const JobTally &summary) override;
    void queueChanged() override;

    void scheduleUpdate();
    void update();
    void carryOut();

    ConversionQueue &m_queue;
    DesktopSession m_session;
    QHash<const ConversionJob *, Running> m_running;
    WhenDone m_whenDone = WhenDone::Nothing;
    WhenDone m_lastAction = WhenDone::Nothing; // the one carried out last
    bool m_actionDue = false;
    bool m_updateQueued = false;
    bool m_shutdown = false;
    std::function<bool()> m_attended;
    QWidget *m_dialogParent = nullptr;
};
