// File names on the command line that look like Qt's options are still files.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "core/StartupArguments.h"

#include <QtTest>

#include <csignal>

namespace {

// Milliseconds given to each wait on the started program: its start, its probes and its exit can
// each take up to 30 seconds.
constexpr int kWait = 30000;

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

// Checks that command-line names that look like options still reach the program as files, at two
// levels. The table calls ForApplication() with a made-up file lookup, so its rows need no such
// files on disk. The last test starts the built program in a folder holding such files and reads
// from a log which paths a fake ffmpeg was given.
class tst_startup_arguments : public QObject
{
    Q_OBJECT
private slots:
    void forApplication_data();
    void forApplication();
    void programTakesOptionNamesAsFiles();
};

void tst_startup_arguments::forApplication_data()
{
    QTest::addColumn<QByteArrayList>("argv");
    QTest::addColumn<QByteArrayList>("files"); // what exists, as given relative to the folder
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArrayList>("expected");
    const QByteArray w = "/w";
    QTest::newRow("no arguments") << QByteArrayList{"prog"} << QByteArrayList{} << w << QByteArrayList{"prog"};
    QTest::newRow("file named like a flag") << QByteArrayList{"prog", "-reverse"} << QByteArrayList{"-reverse"} << w
                                            << QByteArrayList{"prog", "/w/-reverse"};
    QTest::newRow("file named like an option with a value")
        << QByteArrayList{"prog", "-platform", "a.mp4"} << QByteArrayList{"-platform", "a.mp4"} << w
        << QByteArrayList{"prog", "/w/-platform", "/w/a.mp4"};
    // No file is called -platform here, so the option and its value pass unchanged; a.mp4 is
    // listed, so it gets the folder.
    QTest::newRow("Qt's option when no such file")
        << QByteArrayList{"prog", "-platform", "offscreen", "a.mp4"} << QByteArrayList{"a.mp4"} << w
        << QByteArrayList{"prog", "-platform", "offscreen", "/w/a.mp4"};
    QTest::newRow("absolute file as given") << QByteArrayList{"prog", "/x/-reverse"} << QByteArrayList{"/x/-reverse"}
                                            << w << QByteArrayList{"prog", "/x/-reverse"};
    QTest::newRow("missing file as given") << QByteArrayList{"prog", "missing.mp4"} << QByteArrayList{} << w
                                           << QByteArrayList{"prog", "missing.mp4"};
    // The list of files is empty, yet both names get the folder: after -- existence does not
    // matter. An absolute path stays as it is.
    QTest::newRow("after -- everything is a file")
        << QByteArrayList{"prog", "--", "-reverse", "-style", "/abs"} << QByteArrayList{} << w
        << QByteArrayList{"prog", "/w/-reverse", "/w/-style", "/abs"};
    QTest::newRow("only the first -- is left out") << QByteArrayList{"prog", "--", "--"} << QByteArrayList{} << w
                                                   << QByteArrayList{"prog", "/w/--"};
    QTest::newRow("options before --")
        << QByteArrayList{"prog", "-platform", "offscreen", "--", "x.mkv"} << QByteArrayList{} << w
        << QByteArrayList{"prog", "-platform", "offscreen", "/w/x.mkv"};
    // The first argument stays as it is even though a file of that name is listed.
    QTest::newRow("program's own name untouched") << QByteArrayList{"-reverse"} << QByteArrayList{"-reverse"} << w
                                                  << QByteArrayList{"-reverse"};
    // An empty argument must stay empty, not turn into the folder's own path.
    QTest::newRow("empty argument") << QByteArrayList{"prog", ""} << QByteArrayList{} << w
                                    << QByteArrayList{"prog", ""};
    // 0xff and 0xfe never occur in UTF-8, so a trip through QString would lose them and fail this
    // row: paths must stay bytes.
    QTest::newRow("bytes that are not UTF-8") << QByteArrayList{"prog", "\xff\xfe.mp4"}
                                              << QByteArrayList{"\xff\xfe.mp4"} << w
                                              << QByteArrayList{"prog", "/w/\xff\xfe.mp4"};
    // This folder already ends in a slash, so the result must not start with two.
    QTest::newRow("root folder") << QByteArrayList{"prog", "-reverse"} << QByteArrayList{"-reverse"}
                                 << QByteArray("/") << QByteArrayList{"prog", "/-reverse"};
}

void tst_startup_arguments::forApplication()
{
    QFETCH(QByteArrayList, argv);
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArrayList, expected);
    // The lookup gets the argument as typed: the rows list "-reverse", so asking for "/w/-reverse"
    // would find nothing.
    const auto isFile = [&files](const QByteArray &path) { return files.contains(path); };
    QCOMPARE(StartupArguments::ForApplication(argv, folder, isFile), expected);
}

void tst_startup_arguments::programTakesOptionNamesAsFiles()
{
    // The program in a folder whose files are named like Qt's options: each one is probed.
    const QString binary = ProcessWatch::programBinary();
    if (binary.isEmpty())
        QFAIL("build the target harvolt-video-converter first");
    TestEnv::Sandbox sandbox;
    // No preset names an encoder: the fake ffmpeg is run for the probes alone.
    QVERIFY(TestEnv::writePresets(sandbox.presetsFile(), {}));
    const QString probed = sandbox.workDir() + S("/probed");
    // Each run of the fake appends its second argument as one line, so the log holds one path for
    // each probe.
    TestEnv::writeScript(sandbox.toolsDir(), S("ffmpeg"), S("echo \"$2\" >> '%1'").arg(probed));
    const QString folder = sandbox.workDir() + S("/media");
    QVERIFY(QDir().mkpath(folder));
    // A missing file is told without a probe: each one here exists.
    for (const char *name : {"-platform", "a.mp4", "-reverse", "-style"})
        QVERIFY(QFile(folder + u'/' + S(name)).open(QIODevice::WriteOnly));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The platform comes from the environment because "-platform" on this command line has to be a
    // file.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(S("QT_QPA_PLATFORM"), S("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    // The first three count as files because they exist, -style because it follows the --.
    program.start(binary, {S("-platform"), S("a.mp4"), S("-reverse"), S("--"), S("-style")});
    QVERIFY(program.waitForStarted(kWait));
    const auto probedFiles = [&probed] {
        QFile f(probed);
        QStringList lines = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                         : QStringList();
        // Probes may end in any order, so the lines are sorted before they are compared.
        lines.sort();
        return lines;
    };
    // An early exit also ends the wait, and the state check below then fails at once instead of
    // after the full time.
    QTRY_VERIFY_WITH_TIMEOUT(probedFiles().size() >= 4 || program.state() == QProcess::NotRunning, kWait);
    QCOMPARE(program.state(), QProcess::Running);
    // In sorted order '-' comes before 'a', which puts a.mp4 last. A file probed twice would fail
    // here too.
    QCOMPARE(probedFiles(), QStringList({folder + S("/-platform"), folder + S("/-reverse"), folder + S("/-style"),
                                         folder + S("/a.mp4")}));
    // The probes printed nothing, so message boxes are open: a quit signal still ends it cleanly.
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(kWait));
    // A process killed by the signal itself would be reported as CrashExit, so this needs the
    // program to handle SIGTERM and leave by itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_startup_arguments)
#include "tst_startup_arguments.moc"
