/*
 * Checks the one-window rule on two levels: SingleWindow objects inside the test, and the built
 * program started as a separate process. Tests that need a bus start a private one and connect to
 * it under fixed connection names. In some the test itself owns the application's name and records
 * the signals that a second start causes; in others the program is the owner, and the test reads
 * the session file it writes. Which side owns the name decides how a test may wait: while the test
 * owns it, its event loop must keep turning or the other process gets no answer. cleanup() takes
 * everything down in reverse order, so each row starts with nothing claimed.
 */
#include "DesktopBus.h"
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "platform/SingleWindow.h"
#include "records/SessionFile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// One window per user: the window owns the application's name on the session bus, a later start
// hands it its files (or asks it to the front) and ends; --new-window, or no bus, opens a window
// of its own as before.
class tst_single_window : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void objectPath_data();
    void objectPath();
    void uris_data();
    void uris();
    void withoutBusNothingIsClaimed();
    void oneOwnerTakesTheCalls();
    void laterStartHandsOver_data();
    void laterStartHandsOver();
    void ownWindow_data();
    void ownWindow();
    void runningWindowTakesFiles();
    void startedByTheBus();

private:
    QString file(const QString &name) const;
    // The private bus, and the running window on it, here in the test.
    void startRunningWindow();
    // The program started as the window, in the work folder; its own environment changed by `env`.
    void startWindow(QProcess &program, const QStringList &args, const QProcessEnvironment &env = {});
    // It ends as on SIGTERM, cleanly.
    void endWindow(QProcess &program);
    // The inputs of the list the running window keeps.
    static QStringList keptInputs();

    // Made anew by init() for every test row, so state, runtime and work folders start out fresh.
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Null until a test makes it; the tests of plain conversions and of the missing bus do
    // without.
    std::unique_ptr<PrivateBus> m_bus;
    // Lives on a connection to m_bus, so it has to go before the bus does.
    std::unique_ptr<SingleWindow> m_window;
    QString m_appId;
};

namespace {

// The bus gives a name to a connection, not to a process. With two connections the test can play
// both sides: kOwnConnection is the running window's, kConnection the later caller's or a mere
// observer's.
const char *const kConnection = "tst-single-window";
const char *const kOwnConnection = "tst-single-window-own";

// Compares URLs in their encoded form, so that "c%20d" and "c d" stay distinguishable in a failed
// comparison.
QStringList uriTexts(const QList<QUrl> &urls)
{
    QStringList out;
    for (const QUrl &url : urls)
        out << QString::fromLatin1(url.toEncoded());
    return out;
}

} // namespace

void tst_single_window::init()
{
    // A skip in init() skips the test function about to run, so without the daemon even the pure
    // conversion tests are left out.
    if (!PrivateBus::daemonInstalled())
        QSKIP("dbus-daemon is not installed");
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    // The application's name as the program uses it: the window's tests would otherwise meet a
    // test of another's on the same bus.
    m_appId = QStringLiteral(HARVOLT_APP_ID);
}

void tst_single_window::cleanup()
{
    // The order matters: the window uses its connection, and the connection its bus. The
    // connection names are global to the process and used again by the next test, so they are
    // dropped here; otherwise the next test could meet a connection to a bus that has ended.
    m_window.reset();
    QDBusConnection::disconnectFromBus(QString::fromLatin1(kConnection));
    QDBusConnection::disconnectFromBus(QString::fromLatin1(kOwnConnection));
    m_bus.reset();
    m_sandbox.reset();
}

QString tst_single_window::file(const QString &name) const
{
    return QDir(m_sandbox->workDir()).filePath(name);
}

void tst_single_window::startRunningWindow()
{
    // A failed QVERIFY returns from this helper only, not from the test that called it. Callers
    // therefore look at currentTestFailed() before they touch m_window.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->started());
    QVERIFY(SingleWindow::Connect(m_bus->address(), QString::fromLatin1(kOwnConnection)));
    m_window = std::make_unique<SingleWindow>(QDBusConnection(QString::fromLatin1(kOwnConnection)), m_appId);
    QCOMPARE(m_window->claim(), SingleWindow::Claim::Owner);
}

void tst_single_window::startWindow(QProcess &program, const QStringList &args, const QProcessEnvironment &env)
{
    ProcessWatch::prepareHeadless(program, m_sandbox->workDir(), true);
    // Read back after prepareHeadless, so that `env` is laid over what that set up and wins where
    // both name a variable. The default, empty `env` changes nothing.
    QProcessEnvironment all = program.processEnvironment();
    for (const QString &key : env.keys())
        all.insert(key, env.value(key));
    program.setProcessEnvironment(all);
    // The program's output goes straight to the test's own, so nothing has to be read from the
    // pipes here.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(ProcessWatch::programBinary(), args);
    QVERIFY(program.waitForStarted());
}

void tst_single_window::endWindow(QProcess &program)
{
    // terminate() sends SIGTERM on Unix. A process that the signal itself killed would be reported
    // as CrashExit, so NormalExit with code 0 shows that the program caught it and left by its
    // usual way.
    program.terminate();
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QStringList tst_single_window::keptInputs()
{
    QStringList inputs;
    // Text that does not parse counts as an empty list and not as an error, so the QTRY_ loops can
    // go on asking while the program has yet to write its file.
    const QList<KeptJob> jobs =
        SessionFile::FromJson(TestEnv::readAll(SessionFile::Folder() + QStringLiteral("/session.json")), nullptr).value_or(QList<KeptJob>());
    for (const KeptJob &job : jobs)
        inputs << job.input;
    return inputs;
}

void tst_single_window::objectPath_data()
{
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("invalid.harvolt.VideoConverter") << QStringLiteral("/invalid/harvolt/VideoConverter");
    // Elements of a D-Bus object path may hold only letters, digits and underscores, while a bus
    // name may have dashes: dots become slashes and the dash an underscore.
    QTest::newRow("dashes") << QStringLiteral("org.example.Foo-Viewer") << QStringLiteral("/org/example/Foo_Viewer");
}

void tst_single_window::objectPath()
{
    QFETCH(QString, appId);
    QFETCH(QString, path);
    QCOMPARE(SingleWindow::ObjectPath(appId), path);
}

void tst_single_window::uris_data()
{
    // `uris` is what goes over the bus, `names` the file name in raw bytes that the receiving side
    // gets back from it.
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QStringList>("uris");
    QTest::addColumn<QByteArrayList>("names");
    QTest::newRow("relative and absolute")
        << QByteArrayList{"clip.mkv", "sub/a b.mp4", "/abs/x.mov"}
        << QStringList{QStringLiteral("file:///home/u/clip.mkv"), QStringLiteral("file:///home/u/sub/a%20b.mp4"),
                       QStringLiteral("file:///abs/x.mov")}
        << QByteArrayList{"/home/u/clip.mkv", "/home/u/sub/a b.mp4", "/abs/x.mov"};
    // A lone 0xE9 is not valid UTF-8. It has to travel as %E9 and come back as that one byte;
    // decoding it to text on the way would lose it.
    QTest::newRow("bytes that are not UTF-8") << QByteArrayList{"caf\xe9.mkv"} << QStringList{QStringLiteral("file:///home/u/caf%E9.mkv")}
                                              << QByteArrayList{"/home/u/caf\xe9.mkv"};
    QTest::newRow("uri as given") << QByteArrayList{"file:///srv/v%C3%A9.mp4"} << QStringList{QStringLiteral("file:///srv/v%C3%A9.mp4")}
                                  << QByteArrayList{"/srv/v\xc3\xa9.mp4"};
    // Only local files are the window's to take.
    QTest::newRow("not local") << QByteArrayList{"file://host/x.mp4"} << QStringList{} << QByteArrayList{};
    // The host stays in the URI as it was given, and only the path makes the local name.
    QTest::newRow("this machine's") << QByteArrayList{"file://localhost/x.mp4"} << QStringList{QStringLiteral("file://localhost/x.mp4")}
                                    << QByteArrayList{"/x.mp4"};
}

void tst_single_window::uris()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QStringList, uris);
    QFETCH(QByteArrayList, names);
    const QStringList made = SingleWindow::UrisFor(arguments, "/home/u");
    QCOMPARE(made, uris);
    QByteArrayList back;
    for (const QString &uri : made)
        back << SingleWindow::LocalName(QUrl(uri));
    QCOMPARE(back, names);
}

void tst_single_window::withoutBusNothingIsClaimed()
{
    // No bus at the address: not connected, nothing claimed, nothing handed over.
    QVERIFY(!SingleWindow::Connect(QStringLiteral("unix:path=/nonexistent/bus"), QString::fromLatin1(kConnection)));
    QVERIFY(!SingleWindow::Connect(QString(), QString::fromLatin1(kOwnConnection)));
    // After the failed Connect no connection has this name, and QtDBus gives a disconnected one
    // for it. claim() must tell that from a name held by someone else: NoBus, not Taken.
    SingleWindow window(QDBusConnection(QString::fromLatin1(kConnection)), m_appId);
    QCOMPARE(window.claim(), SingleWindow::Claim::NoBus);
    QVERIFY(!window.handOver({QStringLiteral("file:///x.mkv")}));
}

void tst_single_window::oneOwnerTakesTheCalls()
{
    startRunningWindow();
    // Without this check a failed start would go on to a null m_window.
    if (QTest::currentTestFailed())
        return;
    // Asked again, it keeps it.
    QCOMPARE(m_window->claim(), SingleWindow::Claim::Owner);
    QSignalSpy opened(m_window.get(), &SingleWindow::openRequested);
    QSignalSpy activated(m_window.get(), &SingleWindow::activateRequested);

    QVERIFY(SingleWindow::Connect(m_bus->address(), QString::fromLatin1(kConnection)));
    SingleWindow later(QDBusConnection(QString::fromLatin1(kConnection)), m_appId);
    QCOMPARE(later.claim(), SingleWindow::Claim::Taken);
    // The calls are answered from the owner's event loop, which a blocking caller in the same
    // thread would hold up: they are made as the desktop makes them, asynchronously.
    QDBusConnection caller(QString::fromLatin1(kConnection));
    const QString path = SingleWindow::ObjectPath(m_appId);
    QDBusMessage open = QDBusMessage::createMethodCall(m_appId, path, SingleWindow::kInterface, QStringLiteral("Open"));
    open << QStringList{QStringLiteral("file:///a/b.mkv"), QStringLiteral("file:///a/c%20d.mp4")}
         << QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("token-1")}};
    QDBusPendingCall pending = caller.asyncCall(open, SingleWindow::kCallTimeoutMs);
    // QTRY_COMPARE turns the event loop in which the owner takes the call. Only then does
    // waitForFinished below block this thread for the reply.
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(uriTexts(opened.at(0).at(0).value<QList<QUrl>>()), (QStringList{QStringLiteral("file:///a/b.mkv"), QStringLiteral("file:///a/c%20d.mp4")}));
    QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("token-1"));
    pending.waitForFinished();
    QVERIFY(!pending.isError());

    QDBusMessage activate = QDBusMessage::createMethodCall(m_appId, path, SingleWindow::kInterface, QStringLiteral("Activate"));
    // Here the token comes under the older key, desktop-startup-id, and the signal must carry it
    // just as it does activation-token above.
    activate << QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("id-2")}};
    pending = caller.asyncCall(activate, SingleWindow::kCallTimeoutMs);
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("id-2"));

    // An action it does not have is answered too.
    QDBusMessage action = QDBusMessage::createMethodCall(m_appId, path, SingleWindow::kInterface, QStringLiteral("ActivateAction"));
    action << QStringLiteral("new-window") << QVariantList{} << QVariantMap{};
    pending = caller.asyncCall(action, SingleWindow::kCallTimeoutMs);
    // The unknown action counts as a plain activation: the second activateRequested, with
    // openRequested still at the one from before.
    QTRY_COMPARE(activated.size(), 2);
    pending.waitForFinished();
    QVERIFY(!pending.isError());
    QCOMPARE(opened.size(), 1);
}

void tst_single_window::laterStartHandsOver_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("uris"); // below the work folder; none: Activate
    QTest::newRow("two files") << QStringList{QStringLiteral("clip.mkv"), QStringLiteral("sub/a b.mp4")}
                               << QStringList{QStringLiteral("/clip.mkv"), QStringLiteral("/sub/a%20b.mp4")};
    // The rows are built before init() makes the sandbox, so %1 holds the place of the work folder
    // until the test runs.
    QTest::newRow("a uri") << QStringList{QStringLiteral("file://%1/x.mov")} << QStringList{QStringLiteral("/x.mov")};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void tst_single_window::laterStartHandsOver()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, uris);
    startRunningWindow();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy opened(m_window.get(), &SingleWindow::openRequested);
    QSignalSpy activated(m_window.get(), &SingleWindow::activateRequested);

    const QString work = m_sandbox->workDir();
    const QString workUri = QString::fromLatin1(QUrl::fromLocalFile(work).toEncoded());
    for (QString &arg : args) {
        if (arg.contains(QLatin1String("%1")))
            arg = arg.arg(work);
    }
    QProcess later;
    // None of the named files is created: handing over a name does not depend on the file being
    // there.
    startWindow(later, args);
    // Not waitForFinished: the later start waits for an answer from m_window, which lives in this
    // thread. Blocking here would stop the event loop that has to give it.
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 60000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    if (uris.isEmpty()) {
        QCOMPARE(activated.size(), 1);
        QCOMPARE(opened.size(), 0);
    } else {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(activated.size(), 0);
        QStringList expected;
        for (const QString &uri : uris)
            expected << workUri + uri;
        QCOMPARE(uriTexts(opened.at(0).at(0).value<QList<QUrl>>()), expected);
    }
    // It ended before it came near the window's state: its kept list, its lock, its links.
    QVERIFY(QDir(m_sandbox->stateDir()).isEmpty());
    QVERIFY(QDir(m_sandbox->runtimeDir()).isEmpty());
}

void tst_single_window::ownWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("busAddress"); // the window's; empty: the test's bus
    // The bus is reachable in this row, so the option alone keeps the program from handing over.
    QTest::newRow("new window") << QStringList{QStringLiteral("--new-window"), QStringLiteral("clip.mkv")} << QString();
    QTest::newRow("no bus") << QStringList{QStringLiteral("clip.mkv")} << QStringLiteral("unix:path=/nonexistent/bus");
    QTest::newRow("a bus that refuses") << QStringList{QStringLiteral("clip.mkv")} << QStringLiteral("tcp:host=localhost,port=1");
    // It takes the connection and never says a word.
    QTest::newRow("a silent bus") << QStringList{QStringLiteral("clip.mkv")} << QStringLiteral("silent");
}

void tst_single_window::ownWindow()
{
    QFETCH(QStringList, args);
    QFETCH(QString, busAddress);
    // The running window keeps no list of files here: nothing to claim it from.
    startRunningWindow();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy opened(m_window.get(), &SingleWindow::openRequested);
    QSignalSpy activated(m_window.get(), &SingleWindow::activateRequested);
    QVERIFY(TestEnv::writeAll(file(QStringLiteral("clip.mkv")), "not really"));

    // A listening socket that nobody accepts from: connecting succeeds, and nothing more comes.
    int silent = -1;
    // Set up before the checks below, since each QVERIFY returns at once on failure. It captures
    // by reference because the descriptor is only assigned later.
    auto closeSilent = qScopeGuard([&silent] {
        if (silent >= 0)
            ::close(silent);
    });
    if (busAddress == QLatin1String("silent")) {
        const QByteArray socket = QFile::encodeName(file(QStringLiteral("silent-bus")));
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Strictly less, so that one zero byte of the cleared structure is left to end the path:
        // with the 108 bytes Linux has here, 107 fit and 108 do not.
        QVERIFY(size_t(socket.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
        silent = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(silent >= 0);
        QVERIFY(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
        // The kernel completes connections to a listening Unix socket by itself while the backlog
        // has room, so no accept() is needed for connect to succeed.
        QVERIFY(::listen(silent, 16) == 0);
        busAddress = QStringLiteral("unix:path=") + QFile::decodeName(socket);
    }
    QProcess own;
    QProcessEnvironment env;
    if (!busAddress.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    startWindow(own, args, env);
    // Its own window, which keeps its file as any first window does.
    QTRY_COMPARE_WITH_TIMEOUT(keptInputs(), QStringList{file(QStringLiteral("clip.mkv"))}, 60000);
    QCOMPARE(own.state(), QProcess::Running);
    // Looked at only after the program has written its list, which is past its choice between
    // handing over and opening a window. Zero right after the start would prove nothing.
    QCOMPARE(opened.size(), 0);
    QCOMPARE(activated.size(), 0);
    // The name stays the first window's.
    QDBusConnection bus(QString::fromLatin1(kOwnConnection));
    // serviceOwner gives the unique name of the owning connection, and baseService is that of the
    // test's own.
    QCOMPARE(bus.interface()->serviceOwner(m_appId).value(), bus.baseService());
    if (silent >= 0) {
        // QtDBus waits for the silent bus at the program's end, as it always has: not this test's subject.
        own.kill();
        QVERIFY(own.waitForFinished(60000));
        // endWindow would demand a clean exit, which a killed process cannot show.
        return;
    }
    endWindow(own);
}

void tst_single_window::runningWindowTakesFiles()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->started());
    // This connection claims nothing; it only asks the bus who has the name. The owner here is the
    // program itself.
    QVERIFY(SingleWindow::Connect(m_bus->address(), QString::fromLatin1(kConnection)));
    QDBusConnection bus(QString::fromLatin1(kConnection));
    QDir(m_sandbox->workDir()).mkpath(QStringLiteral("sub"));
    for (const QString &name : {QStringLiteral("one.mkv"), QStringLiteral("sub/two.mp4"), QStringLiteral("first.mov")})
        QVERIFY(TestEnv::writeAll(file(name), "not really"));

    QProcess first;
    startWindow(first, {QStringLiteral("first.mov")});
    // The second start must find the name taken, or it could become the window itself.
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(m_appId).value(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(keptInputs(), QStringList{file(QStringLiteral("first.mov"))}, 60000);

    QProcess second;
    startWindow(second, {QStringLiteral("one.mkv"), QStringLiteral("sub/two.mp4")});
    // Blocking is fine here, unlike where the test is the owner: the first process answers from
    // its own event loop.
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // Taken in as dropped files, behind those it had.
    const QStringList all{file(QStringLiteral("first.mov")), file(QStringLiteral("one.mkv")), file(QStringLiteral("sub/two.mp4"))};
    QTRY_COMPARE_WITH_TIMEOUT(keptInputs(), all, 60000);

    QProcess third;
    startWindow(third, {});
    QVERIFY(third.waitForFinished(60000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // A start without files only asks for the window, so the list stays as it was, neither emptied
    // nor doubled.
    QCOMPARE(keptInputs(), all);
    endWindow(first);
}

void tst_single_window::startedByTheBus()
{
    // The package's service file, with the program as built.
    QTemporaryDir services;
    QVERIFY(services.isValid());
    const QString service = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(m_appId, ProcessWatch::programBinary());
    QVERIFY(TestEnv::writeAll(services.filePath(m_appId + QStringLiteral(".service")), service.toUtf8()));
    // What the bus starts has the environment the bus has: the test's display and folders.
    m_bus = std::make_unique<PrivateBus>(services.path());
    QVERIFY(m_bus->started());
    QVERIFY(SingleWindow::Connect(m_bus->address(), QString::fromLatin1(kConnection)));
    QDBusConnection bus(QString::fromLatin1(kConnection));
    QVERIFY(TestEnv::writeAll(file(QStringLiteral("clip.mkv")), "not really"));

    QDBusMessage open = QDBusMessage::createMethodCall(m_appId, SingleWindow::ObjectPath(m_appId), SingleWindow::kInterface,
                                                       QStringLiteral("Open"));
    open << QStringList{QString::fromLatin1(QUrl::fromLocalFile(file(QStringLiteral("clip.mkv"))).toEncoded())} << QVariantMap{};
    // Nobody owns the name yet. The bus starts the service for the call and holds the message
    // until the name is claimed, so the long timeout has to cover the program's whole start.
    // Blocking is possible because the answer comes from another process.
    const QDBusMessage reply = bus.call(open, QDBus::Block, 120000);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // The bus started the program, so there is no QProcess to ask; the process is known only
    // through the name it owns.
    const quint32 pid = bus.interface()->servicePid(m_appId).value();
    QVERIFY(pid != 0);
    ProcessWatch::Reaper reaper;
    reaper.add(pid);
    QTRY_COMPARE_WITH_TIMEOUT(keptInputs(), QStringList{file(QStringLiteral("clip.mkv"))}, 60000);
    ::kill(pid_t(pid), SIGTERM);
    // Without a QProcess the exit code is not to be had here, so the test checks only that the
    // process ends.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(pid), 60000);
}

QTEST_MAIN(tst_single_window)
#include "tst_single_window.moc"
