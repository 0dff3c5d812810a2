/*
 * Runs weston as a child process with its own runtime folder, configuration and log. start()
 * prepares all of that, forks, then polls until the socket takes a connection, the child ends or
 * the time is up. m_pid is above 0 while there is a child to end, and stop() relies on it; a
 * failed start leaves its reason in m_why.
 */
#include "HeadlessCompositor.h"

#include "TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The desktop shell would start a panel and a background, and the input method its keyboard: a
// kiosk without an input method starts no client of its own.
const char kConfig[] = "[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n";

bool accepts(const QByteArray &path)
{
    sockaddr_un addr{};
    // An equal size is refused too, as the path needs a closing zero: where sun_path has 108
    // bytes, 107 is the longest path that fits. The zeroed address supplies that byte.
    if (path.size() >= qsizetype(sizeof addr.sun_path))
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Connecting proves more than the file's existence would: the socket must be listening. The
    // connection is dropped at once.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

HeadlessCompositor::~HeadlessCompositor()
{
    // Runs before the members are destroyed, so weston has gone by the time its runtime folder is
    // removed.
    stop();
}

QString HeadlessCompositor::socketPath() const
{
    return m_runtime.filePath(m_socketName);
}

QString HeadlessCompositor::log() const
{
    return QString::fromUtf8(TestEnv::readAll(m_runtime.filePath(QStringLiteral("weston.log"))));
}

bool HeadlessCompositor::start(int timeoutMs)
{
    if (m_pid > 0)
        return true;
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_why = QStringLiteral("weston is not installed");
        return false;
    }
    // QTemporaryDir makes it 0700, as a runtime folder must be.
    if (!m_runtime.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return false;
    }
    const QString config = m_runtime.filePath(QStringLiteral("weston.ini"));
    if (!TestEnv::writeAll(config, kConfig)) {
        m_why = QStringLiteral("its configuration could not be written");
        return false;
    }
    m_socketName = QStringLiteral("wayland-harvolt-%1").arg(::getpid());

    // Everything the child needs is made before the fork: after it, only exec.
    const QList<QByteArray> args{QFile::encodeName(weston),
                                 "--backend=headless-backend.so",
                                 "--socket=" + m_socketName.toUtf8(),
                                 "--idle-time=0",
                                 "--config=" + QFile::encodeName(config),
                                 "--log=" + QFile::encodeName(m_runtime.filePath(QStringLiteral("weston.log")))};
    QList<QByteArray> env;
    for (char **e = environ; *e; ++e) {
        const QByteArray pair(*e);
        const QByteArray name = pair.left(pair.indexOf('='));
        // The variables that could lead weston to the display of the surrounding session are left
        // out, and the old runtime folder too, so that the one added below is the only one.
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "WAYLAND_SOCKET" && name != "XDG_RUNTIME_DIR")
            env.append(pair);
    }
    env.append("XDG_RUNTIME_DIR=" + QFile::encodeName(m_runtime.path()));
    // These arrays point into args and env, which must stay alive and unchanged until the child
    // has called execve. Both need a null pointer at their end.
    std::vector<char *> argv, envp;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    for (const QByteArray &e : env)
        envp.push_back(const_cast<char *>(e.constData()));
    envp.push_back(nullptr);
    const QByteArray devNull("/dev/null");
    const pid_t parent = ::getpid();

    const pid_t pid = ::fork();
    if (pid < 0) {
        m_why = QStringLiteral("fork failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Parent and child both set the process group, so it exists whichever runs first and a kill of
    // -pid finds it. The death signal is armed only from the prctl call on: had the parent died
    // before that, getppid() would already differ, and the child leaves by itself. The signal is
    // bound to the thread that forked, so that thread should live as long as the compositor.
    if (pid == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        const int in = ::open(devNull.constData(), O_RDWR);
        if (in >= 0) {
            ::dup2(in, 0);
            ::dup2(in, 1);
            ::dup2(in, 2);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    m_pid = pid;

    const QByteArray socket = QFile::encodeName(socketPath());
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // waitpid has reaped the child, so stop() must not signal this id again. The kill that
            // follows is for what else remains in its group.
            m_pid = 0;
            ::kill(-pid, SIGKILL);
            // The status is the raw one from waitpid: a failed execve, which exits with 127, shows
            // as 32512 (127 * 256).
            m_why = QStringLiteral("weston ended at its start (status %1):\n%2").arg(status).arg(log());
            return false;
        }
        if (accepts(socket))
            return true;
        QThread::msleep(20);
    }
    // Stopped before the log is read, so that the message includes what weston wrote while ending.
    stop();
    m_why = QStringLiteral("weston did not open its socket in time:\n%1").arg(log());
    return false;
}

void HeadlessCompositor::stop()
{
    if (m_pid <= 0)
        return;
    const pid_t pid = pid_t(m_pid);
    // Cleared first, so a second call, such as the destructor's after an explicit stop(), does
    // nothing.
    m_pid = 0;
    ::kill(-pid, SIGTERM);
    QDeadlineTimer deadline(10000);
    bool reaped = false;
    while (!deadline.hasExpired()) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            reaped = true;
            break;
        }
        QThread::msleep(10);
    }
    // Whatever is left of its group, weston itself too should it not have ended.
    ::kill(-pid, SIGKILL);
    // After SIGKILL this wait can block without a limit of its own; it leaves no zombie behind.
    if (!reaped)
        ::waitpid(pid, nullptr, 0);
}
