/*
 * Makes pictures of video frames by running ffmpeg as a child process and decoding the PNG it
 * writes to its standard output. request() queues work, startNext() gets a budget slot if there is
 * a budget and launches the process, and finished() collects the result, reports it and moves on
 * to the next request. m_running, m_pid and m_output describe the current run, while m_pending
 * holds what waits.
 */
#include "pictures/FrameGrabber.h"

#include "ffmpeg/ToolCommands.h"
#include "process/Process_Unit.h"
#include "process/Tools.h"

#include <QDir>
#include <QPointer>
#include <QProcess>

#include <algorithm>

FrameGrabber::FrameGrabber(QObject *parent)
    : FrameGrabber(nullptr, parent)
{
}

// The claim's callback stores the granted slot before calling startNext(), which then finds m_slot
// filled and does not take a second one.
FrameGrabber::FrameGrabber(RunBudget *runs, QObject *parent)
    : QObject(parent), m_runs(runs), m_claim(runs, RunBudget::Kind::Picture, [this](RunBudget::Slot slot) {
          m_slot = std::move(slot);
          startNext();
      })
{
}

FrameGrabber::~FrameGrabber()
{
    m_claim.ask(false);
    if (m_process) {
        // Disconnected first, so that the end of the killed process cannot call finished() on an
        // object being destroyed.
        m_process->disconnect(this);
        Process_Unit::KillProcess(m_pid);
        m_process->kill();
        m_process->waitForFinished(1000);
        Process_Unit::NoteChildReaped(m_pid);
    }
}

QStringList FrameGrabber::Arguments(const Request &request)
{
    return ToolCommands::FrameGrab(request.input, request.seconds, request.maxSide);
}

void FrameGrabber::request(const Request &request)
{
    // Removing and appending also moves the slot to the back: with slots 0 and 1 waiting, a new
    // request for 0 leaves the order 1, 0.
    m_pending.removeIf([&request](const Request &r) { return r.slot == request.slot; });
    m_pending.append(request);
    if (!m_running)
        startNext();
    else if (m_running->slot == request.slot && m_pid != 0)
        // Its picture would only be dropped.
        Process_Unit::KillProcess(m_pid);
}

void FrameGrabber::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (!m_held && !m_running)
        startNext();
}

void FrameGrabber::startNext()
{
    // The claim can still be granted after setHeld(true), since that does not withdraw it; the
    // slot that comes with it is handed back here.
    if (m_held) {
        // A held grabber neither keeps a place nor waits for one.
        m_claim.ask(false);
        m_slot.reset();
        return;
    }
    if (m_pending.isEmpty()) {
        m_slot.reset();
        return;
    }
    if (m_runs && !m_slot) {
        m_slot = m_runs->take(RunBudget::Kind::Picture);
        m_claim.ask(!m_slot);
        if (!m_slot)
            return;
    }
    m_running = m_pending.takeFirst();
    m_output.clear();
    const QStringList args = Arguments(*m_running);
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(QDir::homePath());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { m_output += m_process->readAllStandardOutput(); });
    connect(m_process, &QProcess::finished, this, &FrameGrabber::finished);
    // QProcess emits no finished() when the program fails to start, so it is called from here. It
    // is queued because the error may be raised inside start(), before m_pid is set below.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            QMetaObject::invokeMethod(this, &FrameGrabber::finished, Qt::QueuedConnection);
    });
    Process_Unit::PrepareChild(*m_process, m_lowPriority);
    ++m_runsStarted;
    m_process->start(Tools::ResolveProgram(args.first()), args.mid(1), QIODevice::ReadOnly);
    m_pid = quint32(qMax<qint64>(0, m_process->processId()));
    Process_Unit::NoteChildStarted(m_pid);
}

void FrameGrabber::finished()
{
    if (!m_process || !m_running)
        return;
    m_output += m_process->readAllStandardOutput();
    // m_pid becomes 0 at once, so a later request() cannot kill a process that has since been
    // given the same id.
    Process_Unit::NoteChildReaped(std::exchange(m_pid, 0));
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    const Request done = *std::exchange(m_running, std::nullopt);
    // A newer request for the slot makes this picture stale: it is not shown, the newer one is made.
    const bool stale = std::any_of(m_pending.cbegin(), m_pending.cend(), [&done](const Request &r) { return r.slot == done.slot; });
    const QImage image = stale ? QImage() : QImage::fromData(m_output, "png");
    m_output.clear();
    // A handler of grabbed() may delete this object, so members are touched afterwards only if it
    // still exists.
    QPointer<FrameGrabber> self(this);
    if (!stale)
        emit grabbed(done, image);
    if (self) {
        // The next picture waits its turn behind whoever waited meanwhile.
        m_slot.reset();
        startNext();
    }
}
