#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>

#include <functional>
#include <memory>

// Runs one command once as a child process, with standard output and standard error merged,
// and hands its output to the owner on the UI thread's event loop, chunk by chunk (at most 255
// bytes each, in order), then reports the end exactly once. Deliveries are always queued: they
// never happen inside Resume, Close or any other call of the owner. The child leads a process
// group of its own and dies with the program; stopping it stops everything it started.
class TDOSThread : public QObject
{
    Q_OBJECT
public:
    using TProcedureStr = std::function<void(const QString &)>;
    using TProcedureBool = std::function<void(bool)>;

    enum class EndKind { NotEnded, Exited, Crashed, FailedToStart };

    explicit TDOSThread(TProcedureStr proc = {});
    ~TDOSThread() override;

    // Set by the owner before Resume and never changed afterwards. The program and its
    // arguments are Arguments when given (Command is then only the text shown for it), else
    // Command split into words.
    QStringList Arguments;
    QString Command;
    TProcedureStr Callback;
    TProcedureBool OnEnd;
    // The child runs at low priority (Process_Unit::PrepareChild).
    bool LowPriority = false;
    // The child's standard output is the program's own (media written to "-"); only its standard
    // error is delivered.
    bool ForwardStandardOutput = false;
    // The child's environment; when empty, the program's own.
    QProcessEnvironment Environment;
    // The pipe of the child's output holds one page: a child with more than that left to write
    // waits for the reader, and is still there when its first output is read.
    bool SmallPipe = false;
    // The child's standard output and error go to a file in memory instead of a pipe, and what
    // it wrote is delivered once it has ended, in chunks as ever: nothing wakes the program while
    // it runs. For a short run whose output is only read whole (the probe); where no such file
    // can be made, the output comes through a pipe as usual. Not with ForwardStandardOutput or
    // OnFirstOutput.
    bool OutputAtEnd = false;
    // Called once with the child's process id, from inside the runner, as soon as its first
    // output has been read (with SmallPipe, while a child with more to say still runs): for
    // looking at the child in /proc, never for calling the runner.
    std::function<void(quint32)> OnFirstOutput;

    // Starts the run; at most once per runner.
    void Resume();
    // Raises the stop flag and kills a running child with everything it started; before the
    // start or after the end it only sets the flag. After it returns nothing more is delivered
    // but OnEnd.
    void Close();

    // Stops the running child with everything it started (SIGSTOP), or lets it go on (SIGCONT);
    // false when there is no running child or the signal could not be sent. Close and the
    // program's end kill a stopped child as any other.
    bool SetStopped(bool stopped);
    // Waits up to `ms` for a killed child to be gone; what its end delivers (OnEnd) comes from
    // inside. True when no child is left.
    bool WaitForEnd(int ms);
    bool stopped() const { return m_stopped; }

    quint32 ProcessId() const { return m_processId; }
    // The child's resident memory now, in bytes; 0 before the start and once the run has ended.
    quint64 MemoryUsage() const;
    bool received() const { return m_received; }
    bool closeRequested() const { return m_closeFlag; }
    bool started() const { return m_state != State::Created; }
    bool running() const { return m_state == State::Running; }
    bool ended() const { return m_state == State::Ended; }

    // How the run ended (valid once OnEnd has come).
    EndKind endKind() const { return m_endKind; }
    int exitCode() const { return m_exitCode; }

    // The owner gives the runner up: no delivery reaches it any more. A runner whose child still
    // runs keeps draining the child's output and deletes itself when the child has exited.
    void release();

    // Kills every child still running, with what each started (used when the program quits;
    // nobody waits for them).
    static void KillAllRunning();

    static constexpr int kChunkSize = 255;

private:
    enum class State { Created, Running, Ending, Ended };

    void onReadyRead();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void drain();
    void takeOutputFile();
    void closeOutputFile();
    void finishRun(EndKind kind, int exitCode);
    void killChild();
    void forgetChild();

    QProcess *m_process = nullptr;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QByteArray m_pending;
    QString m_text; // the chunk being delivered
    qsizetype m_pendingAt = 0; // where the next chunk starts in m_pending
    int m_outputFd = -1;       // the file in memory the child writes to (OutputAtEnd)
    State m_state = State::Created;
    EndKind m_endKind = EndKind::NotEnded;
    int m_exitCode = 0;
    quint32 m_processId = 0;
    quint32 m_childPid = 0; // from the fork until the child is reaped
    bool m_received = false;
    bool m_stopped = false;
    bool m_closeFlag = false;
    bool m_muted = false; // closed while running: output is read and dropped
    bool m_released = false;
    bool m_delivering = false;
    bool m_endPending = false;
};

// Owners hold their runners through this: destroying the owner releases the runner.
struct DOSThreadReleaser
{
    void operator()(TDOSThread *t) const
    {
        if (t)
            t->release();
    }
};
using DOSThreadPtr = std::unique_ptr<TDOSThread, DOSThreadReleaser>;

// Resident set size of a process in bytes from /proc/<pid>/statm; 0 when unreadable.
quint64 GetProcessMemoryUsage(quint32 processId);
