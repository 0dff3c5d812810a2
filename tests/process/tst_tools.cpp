/*
 * Checks how a command's first word is turned into a program file, and how an argument list is
 * turned into one line of text and back. The lookup tests run against small scripts that init()
 * lays out in a sandbox: a tools' folder, a folder put first on PATH, and a work folder that
 * becomes the current one. Scripts with the same name in two places echo different words, so a
 * path or a line of output shows which one was chosen. The joining tests need none of these files;
 * they compare String_Unit::JoinCommand with fixed text or feed it to QProcess::splitCommand,
 * which must give the same list back.
 */
#include "core/String_Unit.h"
#include "process/DOSThread.h"
#include "process/Tools.h"

#include "TestEnv.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// Makes a file that looks like a script but cannot be run: QFile creates it without an execute
// bit. A failed QVERIFY returns from this helper alone, so the caller carries on although the test
// is already marked as failed.
void writePlainFile(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho not runnable\n");
}

// Sets an environment variable for one scope.
class EnvOverride
{
public:
    // The initializer list matters here: m_saved is built before the body runs, so it sees the
    // variable as it was before qputenv replaces it.
    EnvOverride(const char *name, const QByteArray &value)
        : m_saved(name)
    {
        qputenv(name, value);
    }

private:
    TestEnv::SavedVariable m_saved;
};

} // namespace

// QtTest calls init() and cleanup() around every data row, not once per test function, so a row
// may delete files or change the environment without disturbing the next.
class tst_tools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Finding a command's program
    void resolveProgram_data();
    void resolveProgram();
    void toolsFolderFromEnvironment();
    void toolsFolderBesideProgram_data();
    void toolsFolderBesideProgram();
    void ffmpegAvailable();
    void runsToolFromToolsFolder_data();
    void runsToolFromToolsFolder();

    // Command lines
    void joinCommandRoundTrip_data();
    void joinCommandRoundTrip();
    void joinCommandText_data();
    void joinCommandText();
    void joinCommandRoundTripRandom();

private:
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Held by pointer because the changed PATH must outlast init() and last until cleanup() drops
    // it.
    std::unique_ptr<EnvOverride> m_path;
    QString m_pathDir;
    QString m_oldCwd;
};

// Builds the files first and changes PATH and the current folder last. The names are chosen in
// pairs, so that a row can tell the tools' folder from PATH, and an exact match from a loose one.
void tst_tools::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    const QString tools = m_sandbox->toolsDir();
    m_pathDir = m_sandbox->workDir() + S("/bin");
    // The tools' folder: two tools, one file without execute permission.
    TestEnv::writeScript(tools, S("ffmpeg"), S("echo tools-ffmpeg"));
    TestEnv::writeScript(tools, S("onlyintools"), S("echo tools-only"));
    // Two files whose names differ in case alone, which takes a case-sensitive file system;
    // elsewhere the second would overwrite the first.
    TestEnv::writeScript(tools, S("Twin"), S("echo Twin"));
    TestEnv::writeScript(tools, S("twin"), S("echo twin"));
    writePlainFile(tools + S("/plain"));
    // A folder normally carries execute bits too, so a lookup that checked permission alone would
    // wrongly accept it.
    QDir(tools).mkdir(S("adir"));
    // A folder on PATH, ahead of the system's.
    TestEnv::writeScript(m_pathDir, S("ffmpeg"), S("echo path-ffmpeg"));
    TestEnv::writeScript(m_pathDir, S("onlyonpath"), S("echo path-only"));
    // Runnable namesakes of the two unusable entries in the tools' folder: a lookup that skips
    // those must end up here.
    TestEnv::writeScript(m_pathDir, S("plain"), S("echo path-plain"));
    TestEnv::writeScript(m_pathDir, S("adir"), S("echo path-adir"));
    TestEnv::writeScript(m_pathDir, S("PathTool"), S("echo path-tool"));
    TestEnv::writeScript(m_sandbox->workDir() + S("/sub"), S("local"), S("echo local"));
    writePlainFile(m_sandbox->workDir() + S("/sub/plainlocal"));
    // The system's folders stay on PATH behind the sandbox's own, so names that should be missing
    // must be ones no system has.
    m_path = std::make_unique<EnvOverride>("PATH", QFile::encodeName(m_pathDir) + ':' + qgetenv("PATH"));
    // Must be read before setCurrent() below, as cleanup() goes back to it. The work folder
    // becomes current so that "sub/local" can be found as a relative path.
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_sandbox->workDir());
}

// Undoes init() in reverse: the process leaves the work folder and PATH is put back while the
// sandbox still exists.
void tst_tools::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    m_path.reset();
    m_sandbox.reset();
}

// QtTest calls this before init(), when there is no sandbox yet, so rows cannot hold real paths.
// They carry marks that resolveProgram() fills in.
void tst_tools::resolveProgram_data()
{
    // Where the first word should lead: "{tools}/NAME", "{path}/NAME", "{work}/REL", or "" for nothing.
    QTest::addColumn<QString>("firstWord");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exes backslash name") << S("exes\\ffmpeg") << S("{tools}/ffmpeg");
    QTest::newRow("Exes in other case") << S("Exes\\ffmpeg") << S("{tools}/ffmpeg");
    QTest::newRow("exes slash name") << S("exes/ffmpeg") << S("{tools}/ffmpeg");
    QTest::newRow("bare name in tools folder") << S("ffmpeg") << S("{tools}/ffmpeg");
    QTest::newRow("bare name only in tools folder") << S("onlyintools") << S("{tools}/onlyintools");
    QTest::newRow("bare name falls back to PATH") << S("onlyonpath") << S("{path}/onlyonpath");
    QTest::newRow("exes name falls back to PATH") << S("exes\\onlyonpath") << S("{path}/onlyonpath");
    QTest::newRow("file without execute permission skipped") << S("plain") << S("{path}/plain");
    QTest::newRow("folder in tools folder skipped") << S("adir") << S("{path}/adir");
    QTest::newRow("missing bare name") << S("no-such-tool-hv") << QString();
    QTest::newRow("missing exes name") << S("exes\\no-such-tool-hv") << QString();
    QTest::newRow("empty") << QString() << QString();
    // The prefix is there but no name follows, so the result must be empty and not the tools'
    // folder itself.
    QTest::newRow("exes without a name") << S("exes\\") << QString();
    QTest::newRow("relative path") << S("sub/local") << S("{work}/sub/local");
    QTest::newRow("relative path with backslash") << S("sub\\local") << S("{work}/sub/local");
    QTest::newRow("relative path without execute permission") << S("sub/plainlocal") << QString();
    // The prefix stands for the tools' folder only when a single name follows. With a further
    // folder in between, the text is an ordinary relative path, and the work folder has no such
    // file.
    QTest::newRow("path below exes is a path as given") << S("exes\\sub\\ffmpeg") << QString();
    QTest::newRow("absolute path") << S("{path}/onlyonpath") << S("{path}/onlyonpath");
    QTest::newRow("absolute missing path") << S("/nonexistent/ffmpeg") << QString();
    QTest::newRow("absolute folder") << S("/tmp") << QString();
    // Presets written on Windows: the name's case and an ".exe" do not matter, an exact name wins.
    QTest::newRow("name in other case") << S("FFmpeg") << S("{tools}/ffmpeg");
    QTest::newRow("name with .exe") << S("ffmpeg.exe") << S("{tools}/ffmpeg");
    QTest::newRow("name and .EXE in capitals") << S("FFMPEG.EXE") << S("{tools}/ffmpeg");
    QTest::newRow("Exes folder and .exe") << S("Exes\\FFmpeg.exe") << S("{tools}/ffmpeg");
    QTest::newRow("other case only in tools folder") << S("OnlyInTools") << S("{tools}/onlyintools");
    QTest::newRow("other case found on PATH") << S("OnlyOnPath.exe") << S("{path}/onlyonpath");
    QTest::newRow("file in mixed case on PATH") << S("pathtool") << S("{path}/PathTool");
    QTest::newRow("exact name wins") << S("Twin") << S("{tools}/Twin");
    QTest::newRow("exact name wins, other file") << S("twin") << S("{tools}/twin");
    // Dropping ".exe" leaves "Twin", which must then prefer the file of that exact case over
    // "twin".
    QTest::newRow("exact name wins over .exe") << S("Twin.exe") << S("{tools}/Twin");
    QTest::newRow("loose match skips a file that cannot run") << S("PLAIN") << S("{path}/plain");
    // One ".exe" is dropped, leaving "ffmpeg.exe", and no file has that name in either folder.
    QTest::newRow("only one .exe is optional") << S("ffmpeg.exe.exe") << QString();
    QTest::newRow("only .exe") << S(".exe") << QString();
    QTest::newRow("exe without its dot") << S("ffmpegexe") << QString();
    QTest::newRow("relative path in other case is as given") << S("sub/LOCAL") << QString();
    QTest::newRow("absolute path in other case is as given") << S("{tools}/FFMPEG") << QString();
}

void tst_tools::resolveProgram()
{
    QFETCH(QString, firstWord);
    QFETCH(QString, expected);
    // Takes its text by value and swaps the marks for this row's sandbox paths; text without a
    // mark, such as "sub/local" or an empty string, comes back unchanged.
    const auto place = [this](QString s) {
        s.replace(S("{tools}/"), m_sandbox->toolsDir() + u'/');
        s.replace(S("{path}/"), m_pathDir + u'/');
        s.replace(S("{work}/"), m_sandbox->workDir() + u'/');
        return s;
    };
    QCOMPARE(Tools::ResolveProgram(place(firstWord)), place(expected));
}

// Each block's override ends with its scope, so the second block does not inherit the missing
// folder of the first.
void tst_tools::toolsFolderFromEnvironment()
{
    QCOMPARE(Tools::ToolsFolder(), m_sandbox->toolsDir());
    {
        // A tools' folder that does not exist: lookups go straight to PATH.
        EnvOverride missing("HARVOLT_TOOLS_DIR", QFile::encodeName(m_sandbox->workDir() + S("/nothing")));
        QCOMPARE(Tools::ToolsFolder(), QString());
        QCOMPARE(Tools::ResolveProgram(S("exes\\ffmpeg")), m_pathDir + S("/ffmpeg"));
        QCOMPARE(Tools::ResolveProgram(S("ffmpeg")), m_pathDir + S("/ffmpeg"));
    }
    {
        // A relative setting is taken from the current folder.
        EnvOverride relative("HARVOLT_TOOLS_DIR", "sub");
        QCOMPARE(Tools::ToolsFolder(), m_sandbox->workDir() + S("/sub"));
        QCOMPARE(Tools::ResolveProgram(S("local")), m_sandbox->workDir() + S("/sub/local"));
    }
}

void tst_tools::toolsFolderBesideProgram_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("Exes") << S("Exes");
    QTest::newRow("exes") << S("exes");
}

void tst_tools::toolsFolderBesideProgram()
{
    QFETCH(QString, folderName);
    const QDir appDir(QCoreApplication::applicationDirPath());
    // The test creates a folder here and later removes it with all its contents, so it must not
    // start if one already exists in whatever case.
    for (const QString &entry : appDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(S("exes"), Qt::CaseInsensitive) == 0)
            QSKIP("A tools' folder already stands beside the test program");
    }
    // With the variable set, the folder beside the program would not be what is tested. The two
    // checks that follow show the state with neither: no tools' folder, and PATH answers.
    qunsetenv("HARVOLT_TOOLS_DIR");
    QCOMPARE(Tools::ToolsFolder(), QString());
    QCOMPARE(Tools::ResolveProgram(S("exes\\ffmpeg")), m_pathDir + S("/ffmpeg"));

    const QString folder = appDir.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString tool = TestEnv::writeScript(folder, S("ffmpeg"), S("echo beside"));
    // All results are collected before the folder is removed and compared afterwards. A failing
    // QCOMPARE returns at once, and would otherwise leave the folder beside the test program for
    // later runs.
    const QString found = Tools::ToolsFolder();
    const QString resolved = Tools::ResolveProgram(S("exes\\ffmpeg"));
    const QString bare = Tools::ResolveProgram(S("ffmpeg"));
    QDir(folder).removeRecursively();
    QCOMPARE(found, folder);
    QCOMPARE(resolved, tool);
    QCOMPARE(bare, tool);
}

void tst_tools::ffmpegAvailable()
{
    QVERIFY(Tools::FfmpegAvailable());
    QFile::remove(m_sandbox->toolsDir() + S("/ffmpeg"));
    QVERIFY(Tools::FfmpegAvailable()); // from PATH
    // The "sub" folder holds no ffmpeg, and the copy in the tools' folder was removed above, so
    // both places now come up empty.
    EnvOverride path("PATH", QFile::encodeName(m_sandbox->workDir() + S("/sub")));
    QVERIFY(!Tools::FfmpegAvailable());
}

void tst_tools::runsToolFromToolsFolder_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("the probe's way") << S("exes\\ffmpeg -i x");
    QTest::newRow("a Windows preset's way") << S("FFmpeg.exe -i x");
    QTest::newRow("a Windows path") << S("Exes\\FFmpeg.exe -i x");
}

void tst_tools::runsToolFromToolsFolder()
{
    // Through the runner: the tools' folder comes first.
    QFETCH(QString, command);
    QStringList chunks;
    bool ended = false;
    // Declared after chunks and ended, so it is destroyed before the variables its callbacks refer
    // to, even when a check returns early.
    TDOSThread t;
    t.Callback = [&](const QString &c) { chunks << c; };
    t.OnEnd = [&](bool) { ended = true; };
    t.Command = command;
    t.Resume();
    // Runs the event loop until OnEnd has set the flag, and fails after 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
    // The output may come in several pieces, so they are joined first. Had PATH won, the text
    // would be "path-ffmpeg".
    QCOMPARE(chunks.join(QString()), S("tools-ffmpeg\n"));
}

void tst_tools::joinCommandRoundTrip_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("plain words") << QStringList{S("ffmpeg"), S("-i"), S("in.avi"), S("out.mp4")};
    QTest::newRow("path with spaces") << QStringList{S("ffmpeg"), S("-i"), S("/home/u/My Videos/a b.avi")};
    QTest::newRow("quote in the middle") << QStringList{S("a\"b")};
    QTest::newRow("quote at the start") << QStringList{S("\"x"), S("y")};
    QTest::newRow("quote at the end") << QStringList{S("x\""), S("y")};
    QTest::newRow("only a quote") << QStringList{S("\""), S("y")};
    // splitCommand reads three quotes in a row as one literal quote, so runs of quotes are where
    // joining is easiest to get wrong.
    QTest::newRow("only quotes") << QStringList{S("\"\"\""), S("y")};
    QTest::newRow("two quotes in a row") << QStringList{S("a\"\"b")};
    QTest::newRow("quoted phrase with spaces") << QStringList{S("say \"hello world\""), S("z")};
    QTest::newRow("quote then space") << QStringList{S("\" a"), S("b")};
    QTest::newRow("leading and trailing spaces") << QStringList{S(" padded "), S("x")};
    QTest::newRow("tab and newline") << QStringList{S("a\tb"), S("c\nd")};
    // The first argument ends in a backslash right before its closing quote; splitCommand gives
    // backslashes no special meaning, so it must not be doubled.
    QTest::newRow("backslashes") << QStringList{S("C:\\Program Files\\"), S("exes\\ffmpeg")};
    QTest::newRow("accents") << QStringList{S("caf\xc3\xa9 cr\xc3\xa8me.mkv")};
    QTest::newRow("filter with quotes and commas")
        << QStringList{S("-vf"), S("drawtext=text='a b':x=10,scale=320:-2")};
}

void tst_tools::joinCommandRoundTrip()
{
    QFETCH(QStringList, args);
    // No row holds an empty argument, because splitCommand drops an empty pair of quotes and the
    // lists would differ.
    QCOMPARE(QProcess::splitCommand(String_Unit::JoinCommand(args)), args);
}

void tst_tools::joinCommandText_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain words stay unquoted") << QStringList{S("ffmpeg"), S("-i"), S("x.avi")}
                                               << S("ffmpeg -i x.avi");
    QTest::newRow("spaces quoted") << QStringList{S("ffmpeg"), S("-i"), S("a b.avi")} << S("ffmpeg -i \"a b.avi\"");
    QTest::newRow("empty list") << QStringList() << QString();
    // Shown so the reader sees it; only a list (TDOSThread::Arguments) carries it to the child.
    QTest::newRow("empty argument shown as a pair of quotes") << QStringList{S("-ss"), QString(), S("-t")}
                                                              << S("-ss \"\" -t");
}

void tst_tools::joinCommandText()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QCOMPARE(String_Unit::JoinCommand(args), expected);
}

// Any list of hostile arguments survives the trip through the command text.
void tst_tools::joinCommandRoundTripRandom()
{
    const QStringList pieces{S(" "), S("\""), S("\"\""), S("'"), S("$(id)"), S(";"), S("\\"), S("\t"), S("\n"),
                             S("-"), S("a"), S("ffmpeg"), S("\xc3\xa9"), S("\xe6\x9d\xb1"), S("*"), S("&&"), S("`")};
    // A fixed seed gives the same 3000 lists on every run, so a failure can be repeated.
    QRandomGenerator rng(20261215);
    for (int round = 0; round < 3000; ++round) {
        QStringList args;
        const int count = 1 + int(rng.bounded(5));
        for (int a = 0; a < count; ++a) {
            QString arg;
            // bounded(8) yields 0 to 7, so an argument has 1 to 8 pieces and is never empty, which
            // the round trip could not carry.
            const int len = 1 + int(rng.bounded(8));
            for (int i = 0; i < len; ++i)
                arg += pieces.at(int(rng.bounded(pieces.size())));
            args << arg;
        }
        const QString text = String_Unit::JoinCommand(args);
        if (QProcess::splitCommand(text) != args)
            QFAIL(qPrintable(S("round %1: [%2] -> %3").arg(round).arg(args.join(S("|")), text)));
    }
}

// Supplies a QCoreApplication without needing a display; applicationDirPath() and the wait for the
// runner depend on it.
QTEST_GUILESS_MAIN(tst_tools)
#include "tst_tools.moc"
