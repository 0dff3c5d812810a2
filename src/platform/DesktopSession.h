#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDBusMessage;
class QThread;

// What the program tells the desktop over D-Bus: keep the system awake, show a notification, show
// progress on the taskbar entry, suspend or power off. Every call is asynchronous with a short
// timeout and even connecting happens off the UI thread: a bus or service that is missing, failing
// or silent only means the desktop is not told.
class DesktopSession : public QObject
{
    Q_OBJECT
public:
    // How long a call may wait for its answer.
    static constexpr int kCallTimeoutMs = 3000;

    // Where the session bus is, as libdbus would find it, but never by launching one; empty
    // without a bus.
    static QString SessionBusAddress();

    explicit DesktopSession(QObject *parent = nullptr);
    ~DesktopSession() override;

    // While busy, the system neither sleeps nor idles: a logind inhibitor lock, else the session
    // screen saver's inhibition. `why` is given when the lock is taken.
    void setBusy(bool busy, const QString &why);
    // A lock is held now.
    bool inhibited() const { return m_lock == Lock::Fd || m_lock == Lock::Cookie; }
    void notify(const QString &summary, const QString &body);
    // Progress (0 to 1) and the count of files left on the program's taskbar entry.
    void setProgress(bool visible, double progress, int count);
    // What logind lets this session do without asking for a password; known once it has answered.
    bool canSuspend() const { return m_canSuspend; }
    bool canPowerOff() const { return m_canPowerOff; }
    void suspend();
    void powerOff();
    // Runs `then` once no call waits for its answer any more (each ends within the timeout).
    void whenSettled(std::function<void()> then);
    // The program ends: the lock goes now, the taskbar entry is cleared, nothing more is sent.
    void shutdown();

signals:
    void inhibitedChanged(bool held);
    void powerActionsChanged();
    void powerActionFailed(const QString &message);

private:
    enum class Bus { Session, System };
    enum class Lock { None, Asking, Fd, Cookie };
    struct Link
    {
        QString name;            // the connection's name in QtDBus
        QPointer<QThread> thread; // connecting
        bool ready = false;      // connected, or given up
        bool connected = false;
        QList<std::function<void()>> waiting;
    };
    struct Note
    {
        QString summary;
        QString body;
    };

    Link &link(Bus bus) { return bus == Bus::Session ? m_session : m_system; }
    void connectBus(Bus bus, const QString &address);
    void busReady(Bus bus);
    void whenReady(Bus bus, std::function<void()> then);
    void call(Bus bus, const QDBusMessage &message, std::function<void(const QDBusMessage &reply)> done);
    void callEnded();
    void updateLock();
    void askLogind();
    void askScreenSaver();
    void releaseLock();
    void askCapabilities();
    void sendNotes();
    void sendProgress();
    void askPowerActions();
    void powerAction(const QString &method);

    Link m_session;
    Link m_system;
    int m_pending = 0;
    QList<std::function<void()>> m_settled;
    bool m_shutdown = false;

    Lock m_lock = Lock::None;
    bool m_wantLock = false;
    bool m_gaveUp = false; // neither logind nor the screen saver took it in this busy spell
    QString m_why;
    int m_fd = -1;
    uint m_cookie = 0;

    enum class Markup { Unknown, Asking, Yes, No } m_markup = Markup::Unknown;
    QList<Note> m_notes;

    struct Progress
    {
        bool visible = false;
        double progress = 0;
        int count = 0;
        bool operator==(const Progress &) const = default;
    };
    Progress m_progressWanted;
    Progress m_progressSent;

    bool m_canSuspend = false;
    bool m_canPowerOff = false;
};
