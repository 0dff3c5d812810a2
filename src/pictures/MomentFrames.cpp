/*
 * Answers requests for pictures of a file's moments from the cache, or passes them to the grabber
 * and caches what it makes. m_latest holds the newest request of each slot, and both paths compare
 * against it before emitting ready().
 */
#include "pictures/MomentFrames.h"

#include <QStandardPaths>

MomentFrames::MomentFrames(RunBudget *runs, const ThumbnailCache &cache, QObject *parent)
    : QObject(parent), m_cache(cache), m_grabber(runs)
{
    connect(&m_grabber, &FrameGrabber::grabbed, this, &MomentFrames::grabbed);
}

QString MomentFrames::DefaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/frames");
}

void MomentFrames::request(const QString &input, double seconds, int side, int slot)
{
    const FrameGrabber::Request asked{input, seconds, side, slot};
    if (m_latest.value(slot, FrameGrabber::Request{{}, -2, 0, slot}) == asked)
        return;
    m_latest.insert(slot, asked);
    if (const std::optional<QImage> kept = m_cache.findMoment(input, seconds, side)) {
        // Answered later, never inside the call, as a made picture is.
        const QImage image = *kept;
        QMetaObject::invokeMethod(
            this,
            [this, asked, image] {
                if (m_latest.value(asked.slot) == asked)
                    emit ready(asked.slot, asked.seconds, image);
            },
            Qt::QueuedConnection);
        return;
    }
    m_grabber.request(asked);
}

void MomentFrames::grabbed(const FrameGrabber::Request &request, const QImage &image)
{
    // Stored even when the slot has moved on: the grabber is not told of requests answered from
    // the cache, so its older run still ends here.
    if (!image.isNull())
        m_cache.storeMoment(request.input, request.seconds, request.maxSide, image);
    // A cached answer for a newer request may have come first.
    if (m_latest.value(request.slot) == request)
        emit ready(request.slot, request.seconds, image);
}
