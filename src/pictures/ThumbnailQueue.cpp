/*
 * Gives each requested file one thumbnail, from the cache if possible and otherwise from a pool of
 * FrameGrabbers. request() tries the cache and then queues the file; startNext() pairs waiting
 * files with budget slots, and grabbed() stores the result, frees the slot and starts the next.
 * The queue holds the slots itself, in m_slots, so its grabbers are created without a budget.
 */
#include "pictures/ThumbnailQueue.h"

#include <QPointer>

ThumbnailQueue::ThumbnailQueue(QObject *parent)
    : ThumbnailQueue(*new RunBudget, parent)
{
    // Takes ownership of the budget created in the delegation above. m_ownRuns is declared before
    // the slots and the claim, so it is destroyed after them.
    m_ownRuns.reset(m_runs);
}

ThumbnailQueue::ThumbnailQueue(RunBudget &runs, QObject *parent)
    : QObject(parent), m_runs(&runs), m_claim(m_runs, RunBudget::Kind::Picture, [this](RunBudget::Slot slot) {
          startFirst(std::move(slot));
          startNext();
      })
{
}

ThumbnailQueue::~ThumbnailQueue() = default;

void ThumbnailQueue::request(const QString &path, double seconds)
{
    // Finished files stay in m_asked, so asking again does not repeat an answer; only cancel()
    // removes an entry.
    if (m_asked.contains(path))
        return;
    m_asked.insert(path, false);
    // Answered later, never inside the call: the asker may not be ready for the answer yet.
    if (m_cache.failedBefore(path)) {
        m_asked[path] = true;
        QMetaObject::invokeMethod(this, [this, path] { emit failed(path); }, Qt::QueuedConnection);
        return;
    }
    // A file manager may have made only the smaller one: it serves as well.
    for (const ThumbnailCache::Size size : {kSize, ThumbnailCache::Size::Normal}) {
        const std::optional<QImage> kept = m_cache.find(path, size);
        if (!kept)
            continue;
        m_asked[path] = true;
        const QImage image = *kept;
        const QString at = m_cache.thumbnailPath(path, size);
        QMetaObject::invokeMethod(this, [this, path, image, at] { emit ready(path, image, at); }, Qt::QueuedConnection);
        return;
    }
    m_waiting.append({path, seconds});
    startNext();
}

void ThumbnailQueue::cancel(const QString &path)
{
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).path == path) {
            // Only waiting files are searched, so a run already started goes on. The file may be
            // requested again afterwards, and the claim is dropped with the last waiting file.
            m_waiting.removeAt(i);
            m_asked.remove(path);
            m_claim.ask(!m_waiting.isEmpty());
            return;
        }
    }
}

void ThumbnailQueue::startNext()
{
    while (!m_waiting.isEmpty()) {
        RunBudget::Slot slot = m_runs->take(RunBudget::Kind::Picture);
        if (!slot)
            break;
        startFirst(std::move(slot));
    }
    // Files left over without a slot are started later by the claim's callback, one for each slot
    // granted.
    m_claim.ask(!m_waiting.isEmpty());
}

void ThumbnailQueue::startFirst(RunBudget::Slot slot)
{
    // The file a granted slot was meant for may have been cancelled meanwhile; the slot then ends
    // unused with this call.
    if (!m_waiting.isEmpty()) {
        const Waiting next = m_waiting.takeFirst();
        FrameGrabber *free = nullptr;
        // A grabber that has just answered already reports itself as not busy, so it can be reused
        // from within grabbed(). The pool grows only when all its grabbers are busy.
        for (const auto &g : m_grabbers) {
            if (!g->busy()) {
                free = g.get();
                break;
            }
        }
        if (!free) {
            m_grabbers.push_back(std::make_unique<FrameGrabber>());
            free = m_grabbers.back().get();
            connect(free, &FrameGrabber::grabbed, this,
                    [this, free](const FrameGrabber::Request &request, const QImage &image) { grabbed(free, request, image); });
        }
        free->setLowPriority(m_lowPriority);
        m_slots[free] = std::move(slot);
        ++m_runsStarted;
        free->request({next.path, next.seconds, ThumbnailCache::Pixels(kSize), 0});
    }
}

void ThumbnailQueue::grabbed(FrameGrabber *grabber, const FrameGrabber::Request &request, const QImage &image)
{
    // Given back once the answer is out, when the next run starts.
    RunBudget::Slot freed;
    if (const auto it = m_slots.find(grabber); it != m_slots.end()) {
        freed = std::move(it->second);
        m_slots.erase(it);
    }
    m_asked[request.input] = true;
    QPointer<ThumbnailQueue> self(this);
    if (image.isNull()) {
        m_cache.storeFailure(request.input);
        emit failed(request.input);
    } else {
        // A failed store does not lose the picture: it is still delivered, with an empty path.
        const bool kept = m_cache.store(request.input, kSize, image);
        emit ready(request.input, image, kept ? m_cache.thumbnailPath(request.input, kSize) : QString());
    }
    if (self) {
        freed.reset();
        startNext();
    }
}
