/*
 * Connects the program to desktop services over D-Bus: locks against sleep and idling,
 * notifications, launcher progress, suspend and power off. Each bus is connected on a thread of
 * its own, and work for a bus waits in its Link until busReady() runs it. Method calls go through
 * call(), which counts them in m_pending so that whenSettled() can tell when the answers are in.
 * The lock is a small state machine in m_lock that tries logind first and the screen saver service
 * second. shutdown() withdraws the lock and the progress and stops further requests.
 */
#include "platform/DesktopSession.h"

#include "core/Translations.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kIconName = QStringLiteral("harvolt-video-converter");

// The desktop entry the notifications and the taskbar entry belong to: the one the application
// says it was started from.
QString desktopEntry()
{
    const QString name = QGuiApplication::desktopFileName();
    return name.isEmpty() ? kIconName : name;
}

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kLauncherEntry = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherPath = QStringLiteral("/org/harvolt/VideoConverter/LauncherEntry");

// An address's value with the bytes D-Bus wants escaped written as %XX.
QString escapedAddressValue(const QString &value)
{
    QString out;
    for (const char c : value.toUtf8()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
        // A space becomes "%20", and a two-byte letter such as "ü" becomes "%c3%bc". Without the
        // cast to uchar, bytes above 0x7f could be negative and widen into long hex numbers.
        out += plain ? QString(QLatin1Char(c)) : QStringLiteral("%%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// Where the buses are, as libdbus would find them, but never by launching a bus: without one there is
// simply nothing to tell.
QString sessionAddress()
{
    const QString env = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!env.isEmpty())
        return env;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + QStringLiteral("/bus");
    // The check for an empty runtime directory keeps "/bus" in the file system's root from being
    // taken for the socket.
    if (!runtime.isEmpty() && QFileInfo::exists(socket))
        return QStringLiteral("unix:path=") + escapedAddressValue(socket);
    return QString();
}

QString systemAddress()
{
    const QString env = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (!env.isEmpty())
        return env;
    const QString socket = QStringLiteral("/var/run/dbus/system_bus_socket");
    return QFileInfo::exists(socket) ? QStringLiteral("unix:path=") + socket : QString();
}

} // namespace

QString DesktopSession::SessionBusAddress()
{
    return sessionAddress();
}

DesktopSession::DesktopSession(QObject *parent)
    : QObject(parent)
{
    connectBus(Bus::Session, sessionAddress());
    connectBus(Bus::System, systemAddress());
}

DesktopSession::~DesktopSession()
{
    // Runs while the connections still exist, because releasing the lock and hiding the progress
    // both send messages.
    shutdown();
    for (Link *l : {&m_session, &m_system}) {
        if (l->thread) {
            // Connecting to a live bus takes a moment; a hung one keeps its thread, which ends by itself.
            if (!l->thread->wait(kCallTimeoutMs))
                continue;
            delete l->thread.data();
        }
        if (!l->name.isEmpty())
            QDBusConnection::disconnectFromBus(l->name);
    }
}

void DesktopSession::connectBus(Bus bus, const QString &address)
{
    static std::atomic<int> serial{0};
    Link &l = link(bus);
    if (address.isEmpty()) {
        // Ready means only that the connection attempt is over, not that there is a bus. Without
        // an address nothing will ever connect, so callers must not be left waiting.
        l.ready = true;
        return;
    }
    // Each session has connections of its own: a test may start another bus for the next one.
    l.name = QStringLiteral("harvolt-%1-%2")
                 .arg(bus == Bus::Session ? QStringLiteral("session") : QStringLiteral("system"))
                 .arg(++serial);
    const QString name = l.name;
    // connectToBus() can block, so it runs off the caller's thread. The lambda holds copies and
    // not `this`, because the destructor may leave a hung thread running after the object is gone.
    QThread *thread = QThread::create([address, name] { QDBusConnection::connectToBus(address, name); });
    l.thread = thread;
    // With `this` as context, busReady() runs in this object's thread, so the Link's state and the
    // waiting list need no locking.
    connect(thread, &QThread::finished, this, [this, bus] { busReady(bus); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void DesktopSession::busReady(Bus bus)
{
    Link &l = link(bus);
    l.ready = true;
    l.connected = QDBusConnection(l.name).isConnected();
    if (bus == Bus::System && l.connected)
        askPowerActions();
    // The list is taken out before it is run, so a callback cannot change it during the loop. As
    // ready is already set, anything a callback asks of this bus runs immediately.
    const QList<std::function<void()>> waiting = std::exchange(l.waiting, {});
    for (const auto &then : waiting)
        then();
}

void DesktopSession::whenReady(Bus bus, std::function<void()> then)
{
    Link &l = link(bus);
    if (l.ready)
        then();
    else
        l.waiting.append(std::move(then));
}

void DesktopSession::call(Bus bus, const QDBusMessage &message, std::function<void(const QDBusMessage &)> done)
{
    // Counted before the bus is ready, so whenSettled() also waits for calls that are still held
    // back.
    ++m_pending;
    whenReady(bus, [this, bus, message, done = std::move(done)] {
        const Link &l = link(bus);
        if (!l.connected) {
            // With no bus, `done` gets an error reply, possibly before call() itself returns.
            // Callers must therefore set their state before calling.
            done(QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("No bus")));
            callEnded();
            return;
        }
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(l.name).asyncCall(message, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, done] {
            const QDBusMessage reply = watcher->reply();
            // The answer may carry a descriptor: no copy of it stays behind.
            watcher->deleteLater();
            // `done` runs before callEnded() so that a follow-up call is counted first. When
            // logind refuses, the screen saver call takes m_pending from 1 to 2 and callEnded()
            // brings it back to 1, so nothing counts as settled between the two.
            done(reply);
            callEnded();
        });
    });
}

void DesktopSession::callEnded()
{
    if (--m_pending > 0)
        return;
    const QList<std::function<void()>> settled = std::exchange(m_settled, {});
    for (const auto &then : settled)
        then();
}

void DesktopSession::whenSettled(std::function<void()> then)
{
    if (m_pending == 0) {
        // Goes through the event loop even when nothing is pending, so `then` never runs inside
        // whenSettled().
        QTimer::singleShot(0, this, std::move(then));
        return;
    }
    m_settled.append(std::move(then));
    // A bus still connecting holds calls back; it does not hold the caller back for long.
    QTimer::singleShot(2 * kCallTimeoutMs, this, [this] {
        // The last callEnded() and this timer both empty the list as they take it, so each
        // callback runs once, whichever comes first.
        const QList<std::function<void()>> settled = std::exchange(m_settled, {});
        for (const auto &next : settled)
            next();
    });
}

void DesktopSession::setBusy(bool busy, const QString &why)
{
    // Only a change from idle to busy allows a new attempt. Repeated setBusy(true) calls during
    // the same work do not ask again after both services have refused.
    if (busy && !m_wantLock)
        m_gaveUp = false;
    m_wantLock = busy && !m_shutdown;
    m_why = why;
    updateLock();
}

void DesktopSession::updateLock()
{
    if (m_wantLock && m_lock == Lock::None && !m_gaveUp) {
        // Set before asking, because the whole chain can finish inside askLogind(): with neither
        // bus connected, m_lock goes from Asking back to None and m_gaveUp is set before this
        // returns.
        m_lock = Lock::Asking;
        askLogind();
    } else if (!m_wantLock && inhibited()) {
        releaseLock();
    }
}

void DesktopSession::askLogind()
{
    QDBusMessage m = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("Inhibit"));
    // The arguments are what to inhibit, who asks, why, and the mode. "block" holds the action off
    // for as long as the lock exists, where "delay" would only postpone it briefly.
    m << QStringLiteral("sleep:idle") << Translations::ProgramName() << m_why << QStringLiteral("block");
    call(Bus::System, m, [this](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const auto fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
            // A copy of our own that no child inherits: an ffmpeg still running would keep the lock.
            const int own = fd.isValid() ? ::fcntl(fd.fileDescriptor(), F_DUPFD_CLOEXEC, 3) : -1;
            if (own >= 0) {
                m_fd = own;
                m_lock = Lock::Fd;
                emit inhibitedChanged(true);
                // The work may have ended while the answer was on its way; updateLock() then
                // releases the new lock at once.
                updateLock();
                return;
            }
        }
        // Reached on an error, an empty reply, or a descriptor that could not be copied.
        askScreenSaver();
    });
}

void DesktopSession::askScreenSaver()
{
    // No longer wanted by the time logind has refused: going back to None lets the next busy
    // period start afresh.
    if (!m_wantLock) {
        m_lock = Lock::None;
        return;
    }
    QDBusMessage m = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, QStringLiteral("Inhibit"));
    m << Translations::ProgramName() << m_why;
    call(Bus::Session, m, [this](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            // The cookie identifies this lock to the service, and releaseLock() must send the same
            // one back.
            m_cookie = reply.arguments().constFirst().toUInt();
            m_lock = Lock::Cookie;
            emit inhibitedChanged(true);
            updateLock();
            return;
        }
        m_lock = Lock::None;
        // Given up only if the lock is still wanted; otherwise no later attempt should be held
        // back.
        m_gaveUp = m_wantLock;
    });
}

void DesktopSession::releaseLock()
{
    // logind keeps its lock while the descriptor is open, so closing it is the whole release. The
    // screen saver service needs an explicit call instead.
    if (m_lock == Lock::Fd) {
        ::close(m_fd);
        m_fd = -1;
    } else if (m_lock == Lock::Cookie) {
        QDBusMessage m = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, QStringLiteral("UnInhibit"));
        m << m_cookie;
        call(Bus::Session, m, [](const QDBusMessage &) {});
        m_cookie = 0;
    }
    m_lock = Lock::None;
    emit inhibitedChanged(false);
}

void DesktopSession::notify(const QString &summary, const QString &body)
{
    if (m_shutdown)
        return;
    // Notes collect here until the server's capabilities are known. The first one triggers the
    // question, later ones join the list, and the answer sends them all.
    m_notes.append({summary, body});
    if (m_markup == Markup::Unknown)
        askCapabilities();
    else if (m_markup != Markup::Asking)
        sendNotes();
}

void DesktopSession::askCapabilities()
{
    // A server that reads markup in the body would take a file name's '<' or '&' for it.
    m_markup = Markup::Asking;
    const QDBusMessage m = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                                          QStringLiteral("GetCapabilities"));
    call(Bus::Session, m, [this](const QDBusMessage &reply) {
        // An error or an empty reply counts as no markup, so the notes still go out, as plain
        // text.
        const bool markup = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                            && reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
        m_markup = markup ? Markup::Yes : Markup::No;
        sendNotes();
    });
}

void DesktopSession::sendNotes()
{
    const QList<Note> notes = std::exchange(m_notes, {});
    if (m_shutdown)
        return;
    for (const Note &n : notes) {
        QDBusMessage m = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                                        QStringLiteral("Notify"));
        const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry()}};
        // The id 0 asks for a new notification instead of replacing one, and -1 leaves the display
        // time to the server. For a server with markup, a body "a<b" is sent as "a&lt;b".
        m << Translations::ProgramName() << uint(0) << kIconName << n.summary
          << (m_markup == Markup::Yes ? n.body.toHtmlEscaped() : n.body) << QStringList() << hints << int(-1);
        call(Bus::Session, m, [](const QDBusMessage &) {});
    }
}

// Progress is clamped to 0..1 and rounded to thousandths: 0.1234 and 0.12345 both become 0.123, so
// the second is equal to what was sent and sendProgress() skips it.
void DesktopSession::setProgress(bool visible, double progress, int count)
{
    // Steps too small to see would only flood the bus.
    m_progressWanted = {visible, visible ? qRound(qBound(0.0, progress, 1.0) * 1000) / 1000.0 : 0, visible ? count : 0};
    if (m_shutdown)
        return;
    // The callback reads m_progressWanted when it runs. If several updates wait for the bus, the
    // first callback sends the newest values and the others find nothing changed.
    whenReady(Bus::Session, [this] { sendProgress(); });
}

void DesktopSession::sendProgress()
{
    if (!m_session.connected || m_progressWanted == m_progressSent)
        return;
    const Progress &p = m_progressWanted;
    const QVariantMap properties{
        {QStringLiteral("progress"), p.progress},
        {QStringLiteral("progress-visible"), p.visible},
        {QStringLiteral("count"), qint64(p.count)},
        {QStringLiteral("count-visible"), p.visible && p.count > 0},
    };
    QDBusMessage signal = QDBusMessage::createSignal(kLauncherPath, kLauncherEntry, QStringLiteral("Update"));
    signal << QStringLiteral("application://%1.desktop").arg(desktopEntry()) << properties;
    // A signal has no reply, so it is not counted in m_pending and whenSettled() does not wait for
    // it.
    QDBusConnection(m_session.name).send(signal);
    m_progressSent = m_progressWanted;
}

void DesktopSession::askPowerActions()
{
    for (const bool suspend : {true, false}) {
        const QDBusMessage m = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                              suspend ? QStringLiteral("CanSuspend")
                                                                      : QStringLiteral("CanPowerOff"));
        call(Bus::System, m, [this, suspend](const QDBusMessage &reply) {
            // "challenge" would ask for a password, and nobody may be there to give it.
            const bool can = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                             && reply.arguments().constFirst().toString() == QStringLiteral("yes");
            // Bound to the member this answer concerns, so that powerActionsChanged() is emitted
            // only when the value really changes.
            bool &known = suspend ? m_canSuspend : m_canPowerOff;
            if (known == can)
                return;
            known = can;
            emit powerActionsChanged();
        });
    }
}

void DesktopSession::suspend()
{
    powerAction(QStringLiteral("Suspend"));
}

void DesktopSession::powerOff()
{
    powerAction(QStringLiteral("PowerOff"));
}

void DesktopSession::powerAction(const QString &method)
{
    if (m_shutdown)
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, method);
    // The argument says whether logind may ask the user interactively for authorization; with
    // false, a request that needs it fails instead.
    m << false;
    call(Bus::System, m, [this](const QDBusMessage &reply) {
        // An absent system bus is reported here too, through the error that call() makes up.
        if (reply.type() == QDBusMessage::ErrorMessage)
            emit powerActionFailed(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
    });
}

void DesktopSession::shutdown()
{
    if (m_shutdown)
        return;
    // An answer still on its way is released when it comes.
    m_wantLock = false;
    // A lock already held is released now.
    updateLock();
    m_progressWanted = {};
    // Called directly and not through whenReady(): the reset is sent only if the session bus is
    // connected and something other than this state was sent last.
    sendProgress();
    m_notes.clear();
    m_shutdown = true;
}
