#include "platform/SingleWindow.h"

#include <QDBusMessage>
#include <QThread>

const QString SingleWindow::kInterface = QStringLiteral("org.freedesktop.Application");

namespace {

// The bus's answers to RequestName.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;

// The token the desktop gave for bringing a window to the front, under either of its names.
QString activationToken(const QVariantMap &platformData)
{
    for (const char *key : {"activation-token", "desktop-startup-id"}) {
        const QString token = platformData.value(QLatin1String(key)).toString();
        if (!token.isEmpty())
            return token;
    }
    return QString();
}

// What this start was given by whoever started it, passed on to the running window.
QVariantMap ownPlatformData()
{
    QVariantMap data;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), id);
    return data;
}

// A file of this machine: a "file:" URL with no host or this one's own.
bool isLocal(const QUrl &url)
{
    return url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
}

} // namespace

QString SingleWindow::ObjectPath(const QString &appId)
{
    QString path = u'/' + appId;
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path;
}

bool SingleWindow::Connect(const QString &address, const QString &connectionName)
{
    if (address.isEmpty())
        return false;
    // Connecting to a bus that takes the connection but never answers would wait far longer.
    QThread *thread = QThread::create([address, connectionName] { QDBusConnection::connectToBus(address, connectionName); });
    thread->start();
    if (thread->wait(kCallTimeoutMs)) {
        delete thread;
        return QDBusConnection(connectionName).isConnected();
    }
    // Left to end by itself; the window runs as if there were no bus.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return false;
}

QStringList SingleWindow::UrisFor(const QByteArrayList &rawArguments, const QByteArray &currentDir)
{
    QStringList uris;
    for (const QByteArray &arg : rawArguments) {
        if (arg.isEmpty())
            continue;
        if (arg.startsWith("file:")) {
            const QUrl url(QString::fromUtf8(arg));
            if (isLocal(url))
                uris << QString::fromLatin1(url.toEncoded());
            continue;
        }
        QByteArray path = arg.startsWith('/') ? arg : (currentDir.endsWith('/') ? currentDir : currentDir + '/') + arg;
        uris << QStringLiteral("file://") + QString::fromLatin1(path.toPercentEncoding("/"));
    }
    return uris;
}

QByteArray SingleWindow::LocalName(const QUrl &uri)
{
    if (!isLocal(uri))
        return QByteArray();
    // The URL keeps the name's bytes, which its text may not.
    return QByteArray::fromPercentEncoding(uri.path(QUrl::FullyEncoded).toLatin1());
}

SingleWindow::SingleWindow(const QDBusConnection &bus, const QString &appId, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_appId(appId)
{
}

SingleWindow::~SingleWindow()
{
    if (m_exported)
        m_bus.unregisterObject(ObjectPath(m_appId));
}

SingleWindow::Claim SingleWindow::claim()
{
    if (!m_bus.isConnected())
        return Claim::NoBus;
    // Exported first: a call that comes the moment the name is ours finds the interface.
    if (!m_exported)
        m_exported = m_bus.registerObject(ObjectPath(m_appId), kInterface, this, QDBusConnection::ExportScriptableSlots);
    if (!m_exported)
        return Claim::NoBus;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    ask << m_appId << kDoNotQueue;
    const QDBusMessage reply = m_bus.call(ask, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return Claim::NoBus;
    const uint answer = reply.arguments().constFirst().toUInt();
    if (answer == kPrimaryOwner || answer == kAlreadyOwner)
        return Claim::Owner;
    m_bus.unregisterObject(ObjectPath(m_appId));
    m_exported = false;
    return Claim::Taken;
}

bool SingleWindow::handOver(const QStringList &uris, QString *why)
{
    if (!m_bus.isConnected()) {
        if (why)
            *why = QStringLiteral("not connected");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(m_appId, ObjectPath(m_appId), kInterface,
                                                       uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!uris.isEmpty())
        call << uris;
    call << ownPlatformData();
    // Never started by the bus: only a window that runs now may take the files.
    call.setAutoStartService(false);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (why)
        *why = reply.errorMessage();
    return false;
}

void SingleWindow::Activate(const QVariantMap &platformData)
{
    emit activateRequested(activationToken(platformData));
}

void SingleWindow::Open(const QStringList &uris, const QVariantMap &platformData)
{
    QList<QUrl> urls;
    for (const QString &uri : uris)
        urls << QUrl(uri);
    emit openRequested(urls, activationToken(platformData));
}

void SingleWindow::ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &platformData)
{
    // The entry declares no actions: any is taken as a wish to see the window.
    Q_UNUSED(actionName);
    Q_UNUSED(parameter);
    emit activateRequested(activationToken(platformData));
}
