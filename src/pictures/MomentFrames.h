#pragma once

#include "pictures/FrameGrabber.h"
#include "pictures/ThumbnailCache.h"
#include "process/RunBudget.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

// Pictures of a file's moments for the Trim page (its strip, its scrubbed frame): each read from
// the program's own cache when a current one is there (no ffmpeg), else made by a FrameGrabber in
// the pictures' share of the budget, one run at a time, and kept. Requests are for slots, as the
// grabber's: the newest request for a slot wins, and an older answer for it is never told.
class MomentFrames : public QObject
{
    Q_OBJECT
public:
    MomentFrames(RunBudget *runs, const ThumbnailCache &cache, QObject *parent = nullptr);

    // The program's cache of moments ($XDG_CACHE_HOME/<program>/frames).
    static QString DefaultRoot();

    void request(const QString &input, double seconds, int side, int slot);
    void setHeld(bool held) { m_grabber.setHeld(held); }
    bool held() const { return m_grabber.held(); }
    void setLowPriority(bool low) { m_grabber.setLowPriority(low); }
    int runsStarted() const { return m_grabber.runsStarted(); }
    const ThumbnailCache &cache() const { return m_cache; }

signals:
    // The picture for the slot's newest request; a null image when ffmpeg made none.
    void ready(int slot, double seconds, const QImage &image);

private:
    void grabbed(const FrameGrabber::Request &request, const QImage &image);

    ThumbnailCache m_cache;
    FrameGrabber m_grabber;
    QHash<int, FrameGrabber::Request> m_latest;
};
