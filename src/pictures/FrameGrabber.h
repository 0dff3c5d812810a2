#pragma once

#include "process/RunBudget.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QMetaType>

#include <optional>

class QProcess;

// Pictures of a file's frames, each made by one short ffmpeg run (a PNG on its standard output),
// one run at a time, which takes a slot of the pictures' share of its RunBudget when it has one (a
// panel's, its session's) and may wait for it. Requests are for slots (the beginning's picture, the end's): a newer request
// for a slot replaces the one waiting and ends a run made for that slot, so the latest wins and an
// older picture never comes after a newer request's.
class FrameGrabber : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString input;
        double seconds = 0;     // the frame shown at that time; below 0: the file's first picture
                                // (an audio file's cover art)
        int maxSide = 0;        // scaled down to fit a square of that side; 0: the frame's own size
        int slot = 0;
        bool operator==(const Request &) const = default;
    };

    explicit FrameGrabber(QObject *parent = nullptr);
    explicit FrameGrabber(RunBudget *runs, QObject *parent = nullptr);
    // A run still going is killed.
    ~FrameGrabber() override;

    void request(const Request &request);
    void setLowPriority(bool low) { m_lowPriority = low; }
    // While held, no run starts: the requests wait (the newest per slot, as always) until it is let
    // go, and a run going on ends as it would. For pictures nobody needs before something else on
    // the same CPUs has ended.
    void setHeld(bool held);
    bool held() const { return m_held; }
    bool busy() const { return m_running.has_value(); }
    int waiting() const { return int(m_pending.size()); }
    // How many ffmpeg runs were started (what a drop costs).
    int runsStarted() const { return m_runsStarted; }

    // The ffmpeg arguments (program first) for a request.
    static QStringList Arguments(const Request &request);

signals:
    // The picture for `request`; a null image when ffmpeg made none (no picture at that time,
    // not a media file).
    void grabbed(const FrameGrabber::Request &request, const QImage &image);

private:
    void startNext();
    void finished();

    QPointer<RunBudget> m_runs;
    RunBudget::Slot m_slot; // while a run goes, when there is a budget
    RunBudget::Claim m_claim;
    QProcess *m_process = nullptr;
    quint32 m_pid = 0;
    std::optional<Request> m_running;
    QList<Request> m_pending; // one per slot, oldest first
    QByteArray m_output;
    bool m_lowPriority = false;
    bool m_held = false;
    int m_runsStarted = 0;
};

Q_DECLARE_METATYPE(FrameGrabber::Request)
