#include "process/DOSThread.h"

#include <cstring>

#include "process/Process_Unit.h"
#include "process/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <utility>

namespace {
QSet<TDOSThread *> &liveRunners()
{
    static QSet<TDOSThread *> set;
    return set;
}
bool g_shuttingDown = false;
bool g_postRoutineAdded = false;
} // namespace

quint64 GetProcessMemoryUsage(quint32 processId)
{
    if (processId == 0)
        return 0;
    QFile statm(QStringLiteral("/proc/%1/statm").arg(processId));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    bool ok = false;
    const quint64 pages = fields.at(1).trimmed().toULongLong(&ok);
    if (!ok)
        return 0;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages * quint64(pageSize > 0 ? pageSize : 4096);
}

TDOSThread::TDOSThread(TProcedureStr proc)
    : Callback(std::move(proc))
{
    liveRunners().insert(this);
    if (!g_postRoutineAdded && QCoreApplication::instance()) {
        g_postRoutineAdded = true;
        qAddPostRoutine(&TDOSThread::KillAllRunning);
    }
}

TDOSThread::~TDOSThread()
{
    liveRunners().remove(this);
    if (m_process) {
        m_process->disconnect(this);
        if (m_process->state() != QProcess::NotRunning) {
            killChild();
            m_process->waitForFinished(1000);
        }
        // Reaps the child if the wait above did not.
        delete m_process;
        m_process = nullptr;
    }
    forgetChild();
    closeOutputFile();
}

void TDOSThread::Resume()
{
    if (m_state != State::Created)
        return;
    m_state = State::Running;

    const QStringList args = Arguments.isEmpty() ? QProcess::splitCommand(Command) : Arguments;
    const QString program = args.isEmpty() ? QString() : Tools::ResolveProgram(args.first());
    if (program.isEmpty()) {
        // Reported like any other failed start, and never from inside this call.
        m_state = State::Ending;
        QTimer::singleShot(0, this, [this] { finishRun(EndKind::FailedToStart, -1); });
        return;
    }

    m_process = new QProcess(this);
    if (OutputAtEnd && !ForwardStandardOutput)
        m_outputFd = ::memfd_create("harvolt-output", MFD_CLOEXEC);
    if (m_outputFd >= 0) {
        // The child's two channels are pointed at the file as it starts; the process object
        // has none to read.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(QProcess::nullDevice());
    } else {
        // What the child writes to its standard output goes straight to the program's own, where
        // asked: only its standard error is read then.
        m_process->setProcessChannelMode(ForwardStandardOutput ? QProcess::ForwardedOutputChannel : QProcess::MergedChannels);
        m_process->setReadChannel(ForwardStandardOutput ? QProcess::StandardError : QProcess::StandardOutput);
    }
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setWorkingDirectory(QDir::homePath());
    if (!Environment.isEmpty())
        m_process->setProcessEnvironment(Environment);
    // The id counts only once the program really runs: a start can still fail after the fork.
    connect(m_process, &QProcess::started, this, [this] { m_processId = quint32(m_process->processId()); });
    // Qt has reaped the child by then: its id may soon name another process.
    connect(m_process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            forgetChild();
    });
    if (m_outputFd < 0)
        connect(m_process, ForwardStandardOutput ? &QProcess::readyReadStandardError : &QProcess::readyReadStandardOutput,
                this, &TDOSThread::onReadyRead);
    connect(m_process, &QProcess::finished, this, &TDOSThread::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &TDOSThread::onErrorOccurred,
            Qt::QueuedConnection);
    Process_Unit::PrepareChild(*m_process, LowPriority, SmallPipe, m_outputFd);
    m_process->start(program, args.mid(1), QIODevice::ReadOnly);
    m_childPid = quint32(qMax<qint64>(0, m_process->processId()));
    Process_Unit::NoteChildStarted(m_childPid);
}

void TDOSThread::Close()
{
    m_closeFlag = true;
    if (m_state == State::Running || m_state == State::Ending) {
        // What Qt or this runner has already read stays undelivered.
        m_muted = true;
        if (m_pendingAt < m_pending.size())
            m_received = true;
        m_pending.clear();
        m_pendingAt = 0;
    }
    if (m_state == State::Running && m_process && m_process->state() != QProcess::NotRunning)
        killChild();
}

bool TDOSThread::SetStopped(bool stopped)
{
    if (stopped == m_stopped)
        return true;
    // A child still starting is stopped too: it then runs nothing before it is let go on.
    if (m_state != State::Running || !m_process || m_process->state() == QProcess::NotRunning || m_childPid == 0)
        return false;
    if (!(stopped ? Process_Unit::StopProcess(m_childPid) : Process_Unit::ContinueProcess(m_childPid)))
        return false;
    m_stopped = stopped;
    return true;
}

bool TDOSThread::WaitForEnd(int ms)
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        m_process->waitForFinished(ms);
    return !m_process || m_process->state() == QProcess::NotRunning;
}

void TDOSThread::killChild()
{
    Process_Unit::KillProcess(m_childPid);
    m_process->kill();
}

void TDOSThread::forgetChild()
{
    m_stopped = false;
    Process_Unit::NoteChildReaped(std::exchange(m_childPid, 0));
}

quint64 TDOSThread::MemoryUsage() const
{
    if (m_state != State::Running || !m_process || m_process->state() != QProcess::Running)
        return 0;
    return GetProcessMemoryUsage(m_processId);
}

void TDOSThread::release()
{
    Callback = nullptr;
    OnEnd = nullptr;
    OnFirstOutput = nullptr;
    m_released = true;
    if (g_shuttingDown && !m_delivering) {
        delete this;
        return;
    }
    if (m_delivering)
        return; // deleted once the delivery in progress returns
    if (m_state == State::Running || m_state == State::Ending)
        return; // deleted when the child has exited
    deleteLater();
}

void TDOSThread::KillAllRunning()
{
    g_shuttingDown = true;
    const QSet<TDOSThread *> runners = liveRunners();
    for (TDOSThread *t : runners) {
        if (t->m_process && t->m_process->state() != QProcess::NotRunning) {
            t->m_process->disconnect(t);
            t->killChild();
        }
    }
    // Runners nobody owns any more would otherwise never be freed.
    for (TDOSThread *t : runners) {
        if (t->m_released && !t->m_delivering)
            delete t;
    }
}

void TDOSThread::onReadyRead()
{
    if (!m_process)
        return;
    // Output proves the program runs, even when its start-up notice has not been handled yet.
    if (m_processId == 0)
        m_processId = quint32(m_process->processId());
    if (OnFirstOutput && m_processId != 0 && !m_muted)
        std::exchange(OnFirstOutput, nullptr)(m_processId);
    m_pending += m_process->readAll();
    drain();
}

void TDOSThread::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_state != State::Running)
        return;
    if (m_outputFd >= 0)
        takeOutputFile();
    else
        m_pending += m_process->readAll();
    m_state = State::Ending;
    m_exitCode = exitCode;
    m_endKind = status == QProcess::NormalExit ? EndKind::Exited : EndKind::Crashed;
    m_endPending = true;
    drain();
}

void TDOSThread::onErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart && m_state == State::Running) {
        m_state = State::Ending;
        m_processId = 0;
        finishRun(EndKind::FailedToStart, -1);
    }
}

void TDOSThread::takeOutputFile()
{
    // Read from its start: the child's copies share the file's offset, which its writes moved.
    if (!m_muted && !m_released) {
        char buffer[16384];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(m_outputFd, buffer, sizeof buffer, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            m_pending.append(buffer, qsizetype(n));
            at += n;
        }
    } else {
        // Nobody reads it, but it came.
        struct stat st{};
        if (::fstat(m_outputFd, &st) == 0 && st.st_size > 0)
            m_received = true;
    }
    closeOutputFile();
}

void TDOSThread::closeOutputFile()
{
    if (m_outputFd >= 0)
        ::close(std::exchange(m_outputFd, -1));
}

void TDOSThread::drain()
{
    if (m_delivering)
        return; // a callback spun an event loop; the outer drain carries on
    QPointer<TDOSThread> self(this);
    m_delivering = true;
    // Chunks are taken from where the last one ended; the buffer is let go once all is taken.
    while (m_pendingAt < m_pending.size()) {
        if (m_released || m_muted) {
            // Nobody listens any more: the output is only drained.
            m_received = true;
            break;
        }
        const qsizetype size = qMin<qsizetype>(kChunkSize, m_pending.size() - m_pendingAt);
        const char *data = m_pending.constData() + m_pendingAt;
        m_received = true;
        // A zero byte ends the chunk's text; the decoder still sees every byte before it.
        const char *nul = static_cast<const char *>(std::memchr(data, 0, size_t(size)));
        const QByteArrayView bytes(data, nul ? nul - data : size);
        // Decoded into the room the last chunk had, unless someone kept that text.
        m_text.resize(m_decoder.requiredSpace(bytes.size()));
        QChar *const end = m_decoder.appendToBuffer(m_text.data(), bytes);
        m_text.resize(end - m_text.constData());
        const QString text = m_text; // shared for the call: the owner may let the runner go
        m_pendingAt += size;
        if (Callback) {
            TProcedureStr callback = Callback; // the owner may release us from inside
            callback(text);
        }
        if (!self)
            return;
    }
    m_pending.clear();
    m_pendingAt = 0;
    m_delivering = false;
    if (m_endPending) {
        m_endPending = false;
        finishRun(m_endKind, m_exitCode);
        return;
    }
    if (m_released && m_state == State::Ended)
        deleteLater();
}

void TDOSThread::finishRun(EndKind kind, int exitCode)
{
    if (m_state == State::Ended)
        return;
    m_state = State::Ended;
    m_endKind = kind;
    m_exitCode = exitCode;
    closeOutputFile();
    m_text = QString(); // an idle runner keeps no room for chunks
    // The child is gone: its process object and buffers are not kept for as long as the owner
    // keeps the runner (a panel keeps its probe's for its life).
    if (m_process && m_process->state() == QProcess::NotRunning) {
        forgetChild();
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    if (OnEnd && !m_released) {
        QPointer<TDOSThread> self(this);
        m_delivering = true;
        TProcedureBool onEnd = OnEnd; // the owner may release us from inside
        onEnd(m_received);
        if (!self)
            return;
        m_delivering = false;
    }
    if (m_released)
        deleteLater();
}
