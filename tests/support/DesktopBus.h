#pragma once

#include "TestEnv.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// A message bus of the test's own: a dbus-daemon that both the session and the system bus
// addresses name while the object lives (restored afterwards). Create it after the Sandbox.
class PrivateBus
{
public:
    // With `servicesDir`, the bus starts the services whose files are there when they are called.
    explicit PrivateBus(const QString &servicesDir = QString());
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    static bool daemonInstalled();
    bool started() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // The bus goes away, as when its daemon dies; the addresses still name it.
    void stop();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    TestEnv::SavedVariable m_session{"DBUS_SESSION_BUS_ADDRESS"};
    TestEnv::SavedVariable m_system{"DBUS_SYSTEM_BUS_ADDRESS"};
};

// Desktop services that record what they are asked: logind's manager, the session's screen saver
// and notification server, and an ear for the taskbar entry's updates. They live in the test's
// process on a connection of their own and answer from its event loop.
class FakeDesktop : public QObject
{
    Q_OBJECT
public:
    enum Service { Logind = 1, ScreenSaver = 2, Notifications = 4, All = 7 };
    // How a service answers: as it should, with an error, or never.
    enum class Answer { Normal, Error, Silent };

    explicit FakeDesktop(const QString &address, int services = All);
    ~FakeDesktop() override;
    bool connected() const { return m_connected; }

    Answer logindAnswer = Answer::Normal;
    Answer screenSaverAnswer = Answer::Normal;
    Answer notificationsAnswer = Answer::Normal;
    QString canSuspend = QStringLiteral("yes");
    QString canPowerOff = QStringLiteral("yes");
    bool bodyMarkup = false;

    struct Note
    {
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    // Every call in order, as "Method arg|arg|...".
    QStringList calls;
    QList<Note> notes;
    // Each taskbar entry update: its application address and properties.
    QStringList launcherUris;
    QList<QVariantMap> launcher;

    // The calls of one method ("Inhibit", "ScreenSaver.Inhibit", "Suspend", ...).
    QStringList callsOf(const QString &method) const;
    // Each logind Inhibit hands out the write end of a pipe: while someone keeps it, its read end
    // sees no end of file.
    int locksGiven() const { return int(m_readEnds.size()); }
    bool lockHeld(int index = -1) const;
    // The pipe as /proc shows it among a process's descriptors ("pipe:[inode]").
    QString lockPipe(int index = -1) const;

    // From the services: a new lock's pipe, whose write end goes to the caller.
    int newLock();

private slots:
    void launcherUpdate(const QString &uri, const QVariantMap &properties);

private:
    QString m_name;
    bool m_connected = false;
    QList<int> m_readEnds;
};

// Whether a process has that pipe ("pipe:[inode]") among its open descriptors.
bool processHoldsPipe(quint32 pid, const QString &pipe);
