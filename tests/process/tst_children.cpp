// How the program's children end: with an abort, with the program, and with what they started.
#include "ProcessWatch.h"
#include "TestJobContext.h"
#include "TestEnv.h"

#include "engine/ConversionJob.h"
#include "process/DOSThread.h"
#include "process/QuitSignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Starts real processes that write down their own pids, ends the program or the job above them,
// and polls until those pids are gone. The binary plays two parts: main() either runs the tests
// or, given the hold option, becomes the small host that childrenEndWithTheProgram() starts and
// signals. Other tests drive the built program or a ConversionJob against a fake ffmpeg script.
// The process tests check that the pids are running before they stop anything, as a pid that never
// ran would also count as gone.
constexpr int kWait = 30000;
const char *const kHoldOption = "--hold-child";

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// Announces itself and the process it starts, then waits for it, as a wrapper around the real
// encoder would.
const char *const kWrapper = "echo \"child $$\"\nsleep 1000 &\necho \"grandchild $!\"\nwait";

// Run as a separate program: a runner whose child is argv[2], its output passed on to standard
// output. A quit signal ends the event loop as the program's does ("quit"), or calls exit() from
// inside it ("exit"), as Qt's X11 plugin does when the display goes away.
int holdChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The two ways differ in what still runs: after exit(0) on the application, app.exec() returns
    // and KillAllRunning() below is reached, while std::exit() never comes back to this function.
    if (std::strcmp(argv[3], "exit") == 0)
        QuitSignals::Install(&app, [] { std::exit(0); });
    else
        QuitSignals::Install(&app, [] { QCoreApplication::exit(0); });
    TDOSThread runner;
    runner.Callback = [](const QString &chunk) {
        std::fputs(chunk.toLocal8Bit().constData(), stdout);
        // Standard output is a pipe here and therefore buffered in blocks: without the flush the
        // pid lines would stay in this process while the test waits for them.
        std::fflush(stdout);
    };
    runner.Arguments = {QString::fromLocal8Bit(argv[2])};
    runner.Resume();
    const int rc = app.exec();
    TDOSThread::KillAllRunning();
    return rc;
}

using TestContext = TestJobContext;

// A tools' folder ffmpeg: probes describe a clip, conversions run `conversion`.
QString fakeFfmpeg(const QString &folder, const QString &conversion)
{
    // The probe branch needs exactly two arguments, "-i" and a file, and leaves with 1 as ffmpeg
    // does when no output is named. Any other command line falls through to the conversion text
    // appended after it.
    return TestEnv::writeScript(folder, S("ffmpeg"), S(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf '  Duration: 00:00:10.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 320x240, 400 kb/s, 25 fps, 25 tbr\n'
  exit 1
fi
)SH") + conversion);
}

QByteArray readFile(const QString &path)
{
    return TestEnv::readAll(path);
}

} // namespace

class tst_children : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void childrenEndWithTheProgram_data();
    void childrenEndWithTheProgram();
    void programEndsCleanlyOnTerm();
    void abortStopsWrapperEncoder_data();
    void abortStopsWrapperEncoder();
    void conversionGetsItsArgumentList();

private:
    // Made anew for each data row and dropped after it, so pid files and scripts of one row are
    // not found by the next.
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
};

void tst_children::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
}

void tst_children::cleanup()
{
    m_sandbox.reset();
}

void tst_children::childrenEndWithTheProgram_data()
{
    QTest::addColumn<int>("signo");
    QTest::addColumn<QString>("how");
    // True where the program gets to run code of its own on the signal; only then are its exit
    // code and the grandchild's end checked.
    QTest::addColumn<bool>("handled");
    QTest::newRow("SIGTERM") << int(SIGTERM) << S("quit") << true;
    QTest::newRow("SIGINT") << int(SIGINT) << S("quit") << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << S("quit") << true;
    QTest::newRow("exit() inside the event loop") << int(SIGTERM) << S("exit") << true;
    // Nothing of the program runs: only its direct children can be made to follow it.
    QTest::newRow("SIGKILL") << int(SIGKILL) << S("quit") << false;
}

void tst_children::childrenEndWithTheProgram()
{
    QFETCH(int, signo);
    QFETCH(QString, how);
    QFETCH(bool, handled);
    const QString wrapper = TestEnv::writeScript(m_sandbox->workDir(), S("wrapper"), S(kWrapper));
    ProcessWatch::Reaper reaper;
    QProcess program;
    // Only the error channel is forwarded: standard output has to stay readable here, since the
    // pids come through it.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {S(kHoldOption), wrapper, how});
    QVERIFY(program.waitForStarted(kWait));
    QString output;
    // Each read drains the pipe, so the text is collected across the repeated calls of the polling
    // macro. Only finished lines count: "child 41" without its newline gives 0, which keeps a
    // half-written pid from being parsed.
    const auto lines = [&] {
        output += QString::fromLocal8Bit(program.readAllStandardOutput());
        return output.count(u'\n');
    };
    QTRY_VERIFY_WITH_TIMEOUT(lines() >= 2, kWait);
    const quint32 child = ProcessWatch::announced(output, S("child"));
    const quint32 grandchild = ProcessWatch::announced(output, S("grandchild"));
    // Registered before the checks below, because a failing QVERIFY returns from the function at
    // once.
    reaper.add(child);
    reaper.add(grandchild);
    QVERIFY(ProcessWatch::running(child));
    QVERIFY(ProcessWatch::running(grandchild));

    ::kill(pid_t(program.processId()), signo);
    QVERIFY(program.waitForFinished(kWait));
    if (handled) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
    // Polled, as a child may disappear a little later than the program that started it. This holds
    // for SIGKILL too.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(child), kWait);
    if (handled)
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(grandchild), kWait);
}

void tst_children::programEndsCleanlyOnTerm()
{
    // The program itself, with a file whose probe never ends.
    const QString binary = ProcessWatch::programBinary();
    if (binary.isEmpty())
        QFAIL("build the target harvolt-video-converter first");
    // The pids go through a file because the program's own channels are forwarded. The script
    // appends its own pid first and that of its sleep second.
    const QString pids = m_sandbox->workDir() + S("/pids");
    TestEnv::writeScript(m_sandbox->toolsDir(), S("ffmpeg"),
                         S("echo $$ >> '%1'\nsleep 1000 &\necho $! >> '%1'\nwait").arg(pids));
    // No preset names an encoder: the fake ffmpeg is run for the probe alone.
    QVERIFY(TestEnv::writePresets(m_sandbox->presetsFile(), {}));
    const QString input = m_sandbox->workDir() + S("/clip.mp4");
    // Opening for writing creates an empty file, closed again when the temporary goes. That is
    // enough, as the fake ffmpeg never reads it.
    QVERIFY(QFile(input).open(QIODevice::WriteOnly));

    ProcessWatch::Reaper reaper;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window program run on a machine without a display.
    env.insert(S("QT_QPA_PLATFORM"), S("offscreen"));
    program.setProcessEnvironment(env);
    program.start(binary, {input});
    QVERIFY(program.waitForStarted(kWait));
    QTRY_VERIFY_WITH_TIMEOUT(readFile(pids).count('\n') >= 2, kWait);
    // Trimming removes the last newline, which would otherwise add an empty entry: "41\n42\n"
    // becomes 41 and 42.
    const QList<QByteArray> ids = readFile(pids).trimmed().split('\n');
    const quint32 child = ids.value(0).toUInt();
    const quint32 grandchild = ids.value(1).toUInt();
    reaper.add(child);
    reaper.add(grandchild);
    QVERIFY(ProcessWatch::running(child));
    QVERIFY(ProcessWatch::running(grandchild));

    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(kWait));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(child), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(grandchild), kWait);
    // It closed as a confirmed close does: the window's place is remembered.
    QVERIFY(readFile(m_sandbox->settingsFile()).contains("Left"));
}

void tst_children::abortStopsWrapperEncoder_data()
{
    QTest::addColumn<bool>("closePanel");
    QTest::newRow("Abort") << false;
    QTest::newRow("panel closed while converting") << true;
}

void tst_children::abortStopsWrapperEncoder()
{
    QFETCH(bool, closePanel);
    const QString pidFile = m_sandbox->workDir() + S("/encoder");
    fakeFfmpeg(m_sandbox->toolsDir(), S("echo converting\nsleep 1000 &\necho $! > '%1'\nwait").arg(pidFile));
    const QString input = m_sandbox->workDir() + S("/clip.mp4");
    QVERIFY(QFile(input).open(QIODevice::WriteOnly));

    ProcessWatch::Reaper reaper;
    TestContext context;
    ConversionJob job(input, &context);
    // Attached before the event loop runs again, so that the end of the probe is not missed.
    QSignalSpy probed(&job, &ConversionJob::probed);
    QVERIFY(probed.wait(kWait));
    QVERIFY(!job.start({S("ffmpeg -i [InputFile] [InpuFilePath]out.mkv")}));
    // The shell creates the file before it writes to it; the closing newline shows that the whole
    // pid is there.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(pidFile).endsWith('\n'), kWait);
    const quint32 encoder = readFile(pidFile).trimmed().toUInt();
    // Taken while the conversion still runs, to have the wrapper's pid for the check after the
    // stop.
    const quint32 child = job.conversionRunner()->ProcessId();
    reaper.add(encoder);
    QVERIFY(ProcessWatch::running(encoder));

    if (closePanel)
        job.close();
    else
        job.abort();
    // The sleep would last 1000 seconds against a wait of 30, so its end within the wait comes
    // from the stop and not from running out. Ending the wrapper shell alone would leave it
    // behind.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(encoder), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(child), kWait);
}

void tst_children::conversionGetsItsArgumentList()
{
    // An empty range start and a quoted title: each reaches ffmpeg as the one argument it is.
    const QString argsFile = m_sandbox->workDir() + S("/args");
    // Brackets around each argument make empty ones and inner spaces visible. The probe exits
    // earlier in the script and so never writes this file.
    fakeFfmpeg(m_sandbox->toolsDir(), S("for a in \"$@\"; do printf '[%s]' \"$a\"; done > '%1'").arg(argsFile));
    const QString input = m_sandbox->workDir() + S("/clip.mp4");
    QVERIFY(QFile(input).open(QIODevice::WriteOnly));

    TestContext context;
    ConversionJob job(input, &context);
    QSignalSpy probed(&job, &ConversionJob::probed);
    QVERIFY(probed.wait(kWait));
    QSignalSpy ended(&job, &ConversionJob::ended);
    // The quotes group "title=a b" into one argument and are themselves dropped. [InpuFilePath]
    // stands for the input's folder with its slash, giving the out.mkv path expected below.
    QVERIFY(!job.start({S("ffmpeg -i [InputFile] -metadata \"title=a b\" [InpuFilePath]out.mkv"),
                        TimeRange::read(true, QString(), S("00:00:05"))}));
    // The script has finished writing its arguments once the job reports its end.
    QVERIFY(ended.wait(kWait));
    const QString out = m_sandbox->workDir() + S("/out.mkv");
    QCOMPARE(QString::fromUtf8(readFile(argsFile)),
             S("[-ss][][-t][00:00:05][-i][%1][-metadata][title=a b][%2]").arg(input, out));
}

int main(int argc, char *argv[])
{
    // Decided before any QCoreApplication exists, since holdChild() creates its own and a process
    // may have only one. The count is tested first, so argv[1] to argv[3] can be read.
    if (argc == 4 && std::strcmp(argv[1], kHoldOption) == 0)
        return holdChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_children test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_children.moc"
