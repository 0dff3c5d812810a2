#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// One window per user: the window owns the application's name on the session bus and answers
// the desktop's org.freedesktop.Application calls there; a later start finds the name owned and
// hands its files to that window instead of opening one of its own. Every call waits at most
// kCallTimeoutMs: a missing, refusing or silent bus only means each start opens its window.
class SingleWindow : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 3000;
    static const QString kInterface; // org.freedesktop.Application

    // Where the interface is, for a name: its dots made slashes, its dashes underscores, after a slash.
    static QString ObjectPath(const QString &appId);
    // Connects to the bus at `address` under `connectionName`, off this thread; true once
    // connected within the timeout. When false, nothing of QtDBus is to be asked for meanwhile:
    // a bus that took the connection and does not answer holds QtDBus up until it gives up.
    static bool Connect(const QString &address, const QString &connectionName);
    // The URIs of a start's file arguments (paths made absolute from `currentDir`, the bytes of
    // their names kept, percent-encoded; "file:" URIs as given).
    static QStringList UrisFor(const QByteArrayList &rawArguments, const QByteArray &currentDir);
    // The bytes of the local path a URI names; empty for one that names no local file.
    static QByteArray LocalName(const QUrl &uri);

    enum class Claim
    {
        Owner,  // this window answers for the name
        Taken,  // another window does
        NoBus,  // the bus did not say: the window runs as if it were alone
    };

    SingleWindow(const QDBusConnection &bus, const QString &appId, QObject *parent = nullptr);
    ~SingleWindow() override;

    // Exports the interface and asks for the name, never queued behind its owner.
    Claim claim();
    // Of a later start: the running window is given `uris` (Open), or asked to come to the front
    // when there are none (Activate). True once it has answered.
    bool handOver(const QStringList &uris, QString *why = nullptr);

public slots:
    // The desktop's calls, as the interface names them.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);
    Q_SCRIPTABLE void ActivateAction(const QString &actionName, const QVariantList &parameter,
                                     const QVariantMap &platformData);

signals:
    // The window is to take these in as dropped files and come to the front; `activationToken`
    // is the desktop's token for that, empty when it gave none.
    void openRequested(const QList<QUrl> &uris, const QString &activationToken);
    // The window is to come to the front.
    void activateRequested(const QString &activationToken);

private:
    QDBusConnection m_bus;
    QString m_appId;
    bool m_exported = false;
};
