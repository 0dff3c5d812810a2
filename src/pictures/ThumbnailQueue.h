#pragma once

#include "pictures/FrameGrabber.h"
#include "pictures/ThumbnailCache.h"
#include "process/RunBudget.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// A thumbnail per file, asked for by whoever shows one: read from the desktop's shared cache when
// a current one is there (no ffmpeg), else made by ffmpeg, a few at a time (one per core by
// default), and kept in the cache; a file that gives none is noted there and not tried again while
// it is unchanged. Its runs draw on the pictures' share of a RunBudget: the session's, or one of
// its own.
class ThumbnailQueue : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailQueue(QObject *parent = nullptr);
    explicit ThumbnailQueue(RunBudget &runs, QObject *parent = nullptr);
    ~ThumbnailQueue() override;

    void setCache(const ThumbnailCache &cache) { m_cache = cache; }
    const ThumbnailCache &cache() const { return m_cache; }
    void setMaxRunning(int n) { m_runs->setShare(RunBudget::Kind::Picture, n); }
    int maxRunning() const { return m_runs->share(RunBudget::Kind::Picture); }
    void setLowPriority(bool low) { m_lowPriority = low; }

    // `seconds`: where the picture is taken; below 0, the file's first picture (cover art).
    // Asking again for a file already asked for does nothing.
    void request(const QString &path, double seconds);
    // The file's request is dropped, unless its run has started.
    void cancel(const QString &path);

    int runsStarted() const { return m_runsStarted; }
    int running() const { return int(m_slots.size()); }
    int waiting() const { return int(m_waiting.size()); }

    static constexpr ThumbnailCache::Size kSize = ThumbnailCache::Size::Large;

signals:
    // The file's thumbnail, and where the cache keeps it (empty when it could not be kept).
    void ready(const QString &path, const QImage &image, const QString &cachedAt);
    // The file gives no thumbnail.
    void failed(const QString &path);

private:
    struct Waiting
    {
        QString path;
        double seconds = 0;
    };
    void startNext();
    void startFirst(RunBudget::Slot slot);
    void grabbed(FrameGrabber *grabber, const FrameGrabber::Request &request, const QImage &image);

    std::unique_ptr<RunBudget> m_ownRuns;
    RunBudget *m_runs;
    ThumbnailCache m_cache;
    bool m_lowPriority = false;
    QList<Waiting> m_waiting;
    QHash<QString, bool> m_asked; // every file asked for, and whether it is done
    // The running grabbers' places, given back only once their runs are killed with them.
    std::map<const FrameGrabber *, RunBudget::Slot> m_slots;
    std::vector<std::unique_ptr<FrameGrabber>> m_grabbers;
    int m_runsStarted = 0;
    RunBudget::Claim m_claim; // while a file waits
};
