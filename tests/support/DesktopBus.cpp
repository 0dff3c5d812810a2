/*
 * Runs a private message bus and puts fake desktop services on it, so that code under test reaches
 * them through the usual bus addresses. PrivateBus starts the daemon and publishes its address;
 * FakeDesktop connects there and registers one object with an adaptor for each service asked for.
 * A call arrives in an adaptor's slot, passes through proceed(), which records it and applies the
 * chosen answer, and is then answered from FakeDesktop's fields. Logind locks are pipes whose read
 * ends FakeDesktop keeps, to tell later whether the other end is still open.
 */
#include "DesktopBus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A session-type bus that lets everyone own and call everything, and starts no services of the
// machine's own.
const char *const kConfig =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "%2"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

} // namespace

// Each early return leaves the address empty, so started() is false and the environment stays as
// it was.
PrivateBus::PrivateBus(const QString &servicesDir)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !m_dir.isValid())
        return;
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile f(config);
    // Both places are filled in one pass. The services folder is escaped because it lands in XML,
    // and the flush makes a failed write show here rather than in the daemon.
    if (!f.open(QIODevice::WriteOnly) || f.write(QString::fromLatin1(kConfig).arg(m_dir.path(), servicesDir.isEmpty() ? QString() : QStringLiteral("  <servicedir>%1</servicedir>\n").arg(servicesDir.toHtmlEscaped())).toUtf8()) < 0 || !f.flush())
        return;
    f.close();
    // The daemon goes with the test, however the test ends.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // It complains about limits it may not raise, which matters to nobody here.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    // Without forking, the daemon stays this QProcess's own child, so state() and kill() act on
    // the daemon itself.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                            QStringLiteral("--nofork")});
    QByteArray printed;
    const QDeadlineTimer deadline(20000);
    // The address may arrive in pieces, so output is gathered until a full line is there, the
    // daemon exits or 20 seconds pass.
    while (!printed.contains('\n') && !deadline.hasExpired() && m_daemon.state() != QProcess::NotRunning) {
        m_daemon.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        printed += m_daemon.readAllStandardOutput();
    }
    if (!printed.contains('\n'))
        return;
    m_address = QString::fromUtf8(printed.left(printed.indexOf('\n')).trimmed());
    // Processes the test starts from here on inherit both addresses.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

PrivateBus::~PrivateBus()
{
    // The daemon must be gone before the members are destroyed, as its configuration and socket
    // are in m_dir.
    stop();
}

bool PrivateBus::daemonInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

// Calling it again does nothing, so a test may stop the bus before the destructor does. The
// address is kept, so started() stays true afterwards.
void PrivateBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.kill();
    m_daemon.waitForFinished(10000);
}

// A fake service's object. Qt gives the call's context to the object an adaptor belongs to, so
// the adaptor can answer through it with an error or not at all.
class FakeServiceObject : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class FakeAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
public:
    // The adaptor must be a child of the registered object: that is how Qt finds it for
    // ExportAdaptors, and the object deletes it.
    FakeAdaptor(FakeServiceObject *object, FakeDesktop *desktop)
        : QDBusAbstractAdaptor(object), desktop(desktop), m_object(object)
    {
    }
    FakeDesktop *const desktop;

    // Records the call; false when the test wants no normal answer (the slot's value is then unused).
    bool proceed(FakeDesktop::Answer how, const QString &method, const QStringList &args = {})
    {
        // Recorded before the answer is chosen, so refused and unanswered calls count too. A call
        // without arguments keeps its trailing space ("CanSuspend "), which callsOf() relies on.
        desktop->calls << method + u' ' + args.join(u'|');
        if (how == FakeDesktop::Answer::Error) {
            m_object->sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Refused by the test"));
            return false;
        }
        if (how == FakeDesktop::Answer::Silent) {
            // The answer never comes.
            m_object->setDelayedReply(true);
            return false;
        }
        return true;
    }

private:
    FakeServiceObject *m_object;
};

// Qt builds the D-Bus interface from the public slots, so their names and parameter types are what
// callers see and must match logind's.
class LogindAdaptor : public FakeAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    using FakeAdaptor::FakeAdaptor;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        if (!proceed(desktop->logindAnswer, QStringLiteral("Inhibit"), {what, who, why, mode}))
            return {};
        // No write end may stay open here: the read end would then never reach end of file, and
        // lockHeld() would stay true after the caller let go.
        const int writeEnd = desktop->newLock();
        QDBusUnixFileDescriptor fd(writeEnd); // a copy of its own
        ::close(writeEnd);
        return fd;
    }
    void Suspend(bool interactive)
    {
        // The request is only recorded, as "Suspend true" or "Suspend false"; the machine is not
        // suspended.
        proceed(desktop->logindAnswer, QStringLiteral("Suspend"), {interactive ? QStringLiteral("true") : QStringLiteral("false")});
    }
    void PowerOff(bool interactive)
    {
        proceed(desktop->logindAnswer, QStringLiteral("PowerOff"), {interactive ? QStringLiteral("true") : QStringLiteral("false")});
    }
    QString CanSuspend()
    {
        return proceed(desktop->logindAnswer, QStringLiteral("CanSuspend")) ? desktop->canSuspend : QString();
    }
    QString CanPowerOff()
    {
        return proceed(desktop->logindAnswer, QStringLiteral("CanPowerOff")) ? desktop->canPowerOff : QString();
    }
};

class ScreenSaverAdaptor : public FakeAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    using FakeAdaptor::FakeAdaptor;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        // The cookie is raised before it is returned, so the first is 41 and the next 42; a
        // refused call uses none up. The prefix in the recorded name keeps these calls apart from
        // logind's Inhibit.
        return proceed(desktop->screenSaverAnswer, QStringLiteral("ScreenSaver.Inhibit"), {application, reason})
                   ? ++m_cookie
                   : 0;
    }
    void UnInhibit(uint cookie)
    {
        proceed(desktop->screenSaverAnswer, QStringLiteral("ScreenSaver.UnInhibit"), {QString::number(cookie)});
    }

private:
    uint m_cookie = 40;
};

class NotificationsAdaptor : public FakeAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    using FakeAdaptor::FakeAdaptor;

public slots:
    QStringList GetCapabilities()
    {
        if (!proceed(desktop->notificationsAnswer, QStringLiteral("GetCapabilities")))
            return {};
        QStringList caps{QStringLiteral("body")};
        if (desktop->bodyMarkup)
            caps << QStringLiteral("body-markup");
        return caps;
    }
    // The unnamed parameters (the id to replace, the actions and the timeout) are ignored, so a
    // replacing notification is added as a further note.
    uint Notify(const QString &appName, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        if (!proceed(desktop->notificationsAnswer, QStringLiteral("Notify"), {summary, body}))
            return 0;
        desktop->notes.append({appName, icon, summary, body, hints});
        // The id is the count after adding: the first note gets 1, and id n belongs to notes[n -
        // 1].
        return uint(desktop->notes.size());
    }
};

FakeDesktop::FakeDesktop(const QString &address, int services)
{
    static int serial = 0;
    // connectToBus() hands back an existing connection when the name is already in use, so the
    // serial gives each FakeDesktop its own.
    m_name = QStringLiteral("fake-desktop-%1").arg(++serial);
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_name);
    if (!bus.isConnected())
        return;
    const struct
    {
        Service which;
        const char *service;
        const char *path;
    } table[] = {
        {Logind, "org.freedesktop.login1", "/org/freedesktop/login1"},
        {ScreenSaver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
        {Notifications, "org.freedesktop.Notifications", "/org/freedesktop/Notifications"},
    };
    bool ok = true;
    for (const auto &t : table) {
        // The services are bits: 5 asks for Logind and Notifications, and 5 & 2 is 0, so
        // ScreenSaver is skipped.
        if (!(services & t.which))
            continue;
        auto *object = new FakeServiceObject(this);
        if (t.which == Logind)
            new LogindAdaptor(object, this);
        else if (t.which == ScreenSaver)
            new ScreenSaverAdaptor(object, this);
        else
            new NotificationsAdaptor(object, this);
        // The object is registered before the name, so whoever sees the name appear finds the
        // object there. After one failure nothing more is registered, and connected() stays false.
        ok = ok && bus.registerObject(QString::fromLatin1(t.path), object, QDBusConnection::ExportAdaptors)
             && bus.registerService(QString::fromLatin1(t.service));
    }
    // The empty service and path accept the signal from any sender and any object.
    ok = ok && bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                           QStringLiteral("Update"), this, SLOT(launcherUpdate(QString, QVariantMap)));
    m_connected = ok;
}

FakeDesktop::~FakeDesktop()
{
    QDBusConnection::disconnectFromBus(m_name);
    for (int fd : std::as_const(m_readEnds))
        ::close(fd);
}

QStringList FakeDesktop::callsOf(const QString &method) const
{
    QStringList found;
    for (const QString &c : calls) {
        // The space ends the method's name, and only the arguments are returned: "Suspend true"
        // gives "true". A call without arguments gives an empty string, which still counts as an
        // entry.
        if (c.startsWith(method + u' '))
            found << c.mid(method.size() + 1);
    }
    return found;
}

int FakeDesktop::newLock()
{
    int ends[2];
    // Non-blocking, so that lockHeld() can read without waiting; close-on-exec, so that programs
    // the test starts do not inherit an end and keep the lock alive.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    m_readEnds.append(ends[0]);
    return ends[1];
}

bool FakeDesktop::lockHeld(int index) const
{
    // A negative index means the newest lock: with three given, -1 picks index 2. An index past
    // the end gives -1 and thus false.
    const int fd = m_readEnds.value(index < 0 ? m_readEnds.size() - 1 : index, -1);
    if (fd < 0)
        return false;
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    // An empty pipe gives EAGAIN while a write end is open anywhere; once the last one is closed,
    // read() returns 0.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

QString FakeDesktop::lockPipe(int index) const
{
    const int fd = m_readEnds.value(index < 0 ? m_readEnds.size() - 1 : index, -1);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return QString();
    // The inode number names the pipe itself, so the text is the same in whichever process holds
    // an end.
    return QStringLiteral("pipe:[%1]").arg(quint64(st.st_ino));
}

void FakeDesktop::launcherUpdate(const QString &uri, const QVariantMap &properties)
{
    // Both lists grow together, so one index gives the address and properties of the same update.
    launcherUris << uri;
    launcher << properties;
}

bool processHoldsPipe(quint32 pid, const QString &pipe)
{
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    // QDir::System is needed because links to pipes lead to neither files nor folders and would
    // otherwise be left out.
    const QStringList fds = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString &fd : fds) {
        char target[256];
        const ssize_t n = ::readlink(QFile::encodeName(folder + u'/' + fd).constData(), target, sizeof target - 1);
        // readlink() adds no terminating null, so its length is used. A descriptor closed since
        // the listing gives -1 and is passed over.
        if (n > 0 && QString::fromLatin1(target, n) == pipe)
            return true;
    }
    return false;
}

#include "DesktopBus.moc"
