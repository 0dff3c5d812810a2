// The program on a Wayland display of its own (weston, headless): the window, on Qt's Wayland
// platform, takes a file as the program's start hands it over, converts it with Convert All and
// quits when the queue ends; the program itself starts there with a file on its command line and
// ends cleanly on SIGTERM. No X display at any time.
#include "AppFixture.h"
#include "Controls.h"
#include "HeadlessCompositor.h"
#include "PanelControls.h"
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdio>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kWait = 120000;

// Orphans of this test's children come to it (see main), so they are its children too.
QList<quint32> childrenLeft(qint64 compositor)
{
    QList<quint32> left = ProcessWatch::childrenOf(quint32(::getpid()));
    left.removeAll(quint32(compositor));
    return left;
}

QString describe(const QList<quint32> &pids)
{
    QStringList names;
    for (quint32 pid : pids) {
        const QByteArray command = TestEnv::readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
        names << QStringLiteral("%1 %2").arg(pid).arg(QString::fromUtf8(command).replace(u'\0', u' '));
    }
    return names.join(QStringLiteral("; "));
}

// A file that ffmpeg decodes to its end without a word of error.
bool decodes(const QString &path, QString *why)
{
    int code = -1;
    *why = TestEnv::runTool(QStringLiteral("ffmpeg"),
                            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                             QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                            &code);
    return code == 0 && why->trimmed().isEmpty();
}

} // namespace

class tst_wayland : public QObject
{
    Q_OBJECT
public:
    explicit tst_wayland(const HeadlessCompositor &compositor) : m_compositor(compositor) {}

private:
    const HeadlessCompositor &m_compositor;
    QTemporaryDir m_media;
    QString m_clip;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(TestEnv::haveTool("ffmpeg"));
        m_clip = TestEnv::makeClip(m_media.filePath("clip.mkv"), 1, true, QStringLiteral("64x48"));
        QVERIFY(!m_clip.isEmpty());
    }

    // As the program's start does it: the files before the window shows, the first activation
    // takes them in. Then the user's part: a starter preset, "When the queue ends → Quit the
    // program", Convert All.
    void windowConvertsAndQuits()
    {
        AppFixture fx;
        QVERIFY(fx.sandbox.installStarterPresets());
        const QString input = fx.sandbox.workDir() + "/clip.mkv";
        QVERIFY(QFile::copy(m_clip, input));
        fx.window = std::make_unique<TMain_Frm>(fx.presets);
        TMain_Frm *w = fx.window.get();
        w->setStartupFiles({input});
        w->show();
        // The compositor has mapped it: a Wayland surface with a buffer on the headless output.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->windowHandle()->handle());
        QTRY_COMPARE_WITH_TIMEOUT(w->VideoConversions.Count(), 1, kWait);
        QVERIFY(fx.waitProbes(kWait));
        TVideoConversion *job = fx.job(0);
        const PanelControls f = panel(job);
        const int h264 = f->preset_Combo->findText(QStringLiteral("H.264 / AAC MP4"));
        QVERIFY(h264 >= 0);
        f->preset_Combo->setCurrentIndex(h264);

        ctl<QAction>(w, "WhenDoneQuit1")->trigger();
        ctl<QAction>(w, "ConvertAll1")->trigger();
        // Should it never quit, the loop ends anyway, with a code of its own.
        QTimer never;
        never.setSingleShot(true);
        connect(&never, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        never.start(kWait);
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        const QString output = job->OutputFilename();
        QCOMPARE(output, fx.sandbox.workDir() + "/h264_clip.mp4");
        QString why;
        QVERIFY2(decodes(output, &why), qPrintable(why));
        QVERIFY(TestEnv::probeDuration(output) > 0.5);
        QCOMPARE(fx.dialogs.texts(), QStringList{"Convert All has ended : 1 converted, 0 failed."});
        QCOMPARE(fx.dialogs.unexpected, 0);
        fx.window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY2_WITH_TIMEOUT(childrenLeft(m_compositor.processId()).isEmpty(),
                                  qPrintable(describe(childrenLeft(m_compositor.processId()))), 10000);
    }

    // The program itself, started as a desktop starts it on Wayland, with a file to take in; ended
    // from outside, it quits with 0 and keeps the list of files for the next start.
    void programStartsAndEndsOnWayland()
    {
        const QString binary = ProcessWatch::programBinary();
        QVERIFY(!binary.isEmpty());
        TestEnv::Sandbox sandbox;
        const QString input = sandbox.workDir() + "/clip.mkv";
        QVERIFY(QFile::copy(m_clip, input));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", m_compositor.socketPath());
        // libwayland tells the requests the program makes and the events it gets.
        env.insert("WAYLAND_DEBUG", "client");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(sandbox.workDir());
        program.setStandardInputFile(QProcess::nullDevice());
        QByteArray err;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { err += program.readAllStandardError(); });
        program.start(binary, {input});
        QVERIFY(program.waitForStarted());
        ProcessWatch::Reaper reaper;
        reaper.add(quint32(program.processId()));
        const quint32 pid = quint32(program.processId());

        // Its window is a toplevel of the compositor's, which configured it, and it has drawn into it.
        QTRY_VERIFY_WITH_TIMEOUT(err.contains("wl_surface@") && err.contains(".attach(wl_buffer@"), kWait);
        QVERIFY(err.contains("xdg_toplevel@"));
        QVERIFY(err.contains(".set_title(\"Harvolt Video Converter\")"));
        QVERIFY(err.contains(".set_app_id(\"" HARVOLT_APP_ID "\")"));
        QVERIFY(QRegularExpression("xdg_surface@\\d+\\.configure\\(").match(QString::fromUtf8(err)).hasMatch());
        // Taken in: the kept list of files names it.
        const QString kept = sandbox.stateDir() + "/harvolt-video-converter/session.json";
        QTRY_VERIFY_WITH_TIMEOUT(TestEnv::readAll(kept).contains("clip.mkv"), kWait);
        QVERIFY(program.state() == QProcess::Running);
        // Qt's Wayland platform is what it runs on.
        const QByteArray maps = TestEnv::readAll(QStringLiteral("/proc/%1/maps").arg(pid));
        QVERIFY2(maps.contains("/platforms/libqwayland-generic.so"), "the Wayland platform is not loaded");
        QVERIFY(!maps.contains("/platforms/libqxcb.so"));
        QVERIFY(!maps.contains("/platforms/libqoffscreen.so"));

        QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        QVERIFY(program.waitForFinished(kWait));
        err += program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1\n%2").arg(program.exitCode()).arg(QString::fromUtf8(err.right(4000)))));
        // Ended from outside: the list stays for the next start.
        QVERIFY(TestEnv::readAll(kept).contains("clip.mkv"));
        QTRY_VERIFY2_WITH_TIMEOUT(childrenLeft(m_compositor.processId()).isEmpty(),
                                  qPrintable(describe(childrenLeft(m_compositor.processId()))), 10000);
    }
};

namespace {

// On CI the deps are installed (scripts/deps.sh): a compositor that does not start there fails.
bool mustRun()
{
    const QByteArray ci = qgetenv("CI");
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

int cannotRun(const QString &why)
{
    std::fprintf(stderr, "tst_wayland: no Wayland display to test on: %s\n", qPrintable(why));
    if (mustRun())
        return 1;
    std::fprintf(stderr, "tst_wayland: skipped\n");
    return 77;
}

} // namespace

int main(int argc, char *argv[])
{
    // What the program leaves running once it has gone comes here, where it is seen.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    qunsetenv("DISPLAY");
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!QFile::exists(plugin))
        return cannotRun(QStringLiteral("Qt's Wayland platform (Debian package qt6-wayland) is not installed"));
    HeadlessCompositor compositor;
    if (!compositor.start())
        return cannotRun(compositor.why());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(compositor.socketPath()));
    int rc = 0;
    {
        QApplication app(argc, argv);
        QTEST_SET_MAIN_SOURCE_PATH
        tst_wayland test(compositor);
        rc = QTest::qExec(&test, argc, argv);
    }
    compositor.stop();
    return rc;
}

#include "tst_wayland.moc"
