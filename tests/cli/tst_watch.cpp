// --watch: the real program watching a folder of the sandbox, run with QProcess, fed generated
// one-second clips the way cameras, downloads and copies bring them.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/CommandLine.h"
#include "records/OutputLedger.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <signal.h>

#include <memory>

// Starts the built program with --watch on the folder in/ of a sandbox and judges it from outside:
// by the lines on its standard error, the files it leaves, and the JSON records in its state
// folder. Watcher owns one run of the program and gathers its output, while tst_watch makes the
// folder, presets and clip anew for each test. Most tests start a Watcher, wait until it says it
// is watching, bring files in, wait for a "converted" line, and then count how often each input
// was started. The parse tests alone start no process and call CommandLine directly.
#define S(x) QStringLiteral(x)

namespace {

// Milliseconds, and a ceiling rather than a delay: the QTRY waits poll and go on as soon as their
// condition holds.
constexpr int kWait = 120000;

// The tests look for the output of in/slow.mp4 at in/quick_slow.mkv, so the prefix here and the
// names they build have to change together. The same holds for kPaced and "paced_".
const Tpreset kQuick{S("Quick MKV"), S("fast"), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv")};
// At the input's pace, so that a run is still going when the test acts.
const Tpreset kPaced{S("Paced MKV"), QString(),
                     S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]paced[InputFileName].mkv")};

// The program watching, its standard error gathered as it comes.
class Watcher
{
public:
    // Each string of `env` is NAME=VALUE. A program that does not start is not reported here; it
    // shows as running() being false.
    Watcher(const QString &binary, const QStringList &args, const QString &workDir, const QStringList &env = {})
    {
        ProcessWatch::prepareHeadless(m_process, workDir);
        // Read back after prepareHeadless, so that the test's variables are added to what that set
        // up instead of replacing it.
        QProcessEnvironment environment = m_process.processEnvironment();
        // Cut at the first '=' only: "A=b=c" gives the name A and the value b=c.
        for (const QString &pair : env)
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        m_process.setProcessEnvironment(environment);
        m_process.start(binary, args);
        // The process id exists only once the start has succeeded, so the reaper is told after the
        // wait.
        if (m_process.waitForStarted(kWait))
            m_reaper.add(quint32(m_process.processId()));
    }
    ~Watcher()
    {
        // Runs also when a failed check leaves the test early. The state is tested first because
        // processId() is 0 without a process, and kill(0, ...) would signal the test's own process
        // group. SIGTERM lets the program stop its conversions itself; kill() comes only after
        // kWait.
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGTERM);
            if (!m_process.waitForFinished(kWait))
                m_process.kill();
        }
    }
    // Appends what has arrived since the last call and returns everything so far, so the queries
    // below search the whole history of the run. The reference shows later growth too; a test that
    // needs the text as it stood takes a copy.
    const QString &err()
    {
        m_err += QString::fromUtf8(m_process.readAllStandardError());
        return m_err;
    }
    // Used as `|| !running()` in the waits: if the program exits early the wait ends at once
    // instead of lasting kWait, and it is left to the checks after it to tell success from an
    // early exit.
    bool running() const { return m_process.state() == QProcess::Running; }
    bool watching() { return err().contains(S("Watching ")); }
    // The conversions started of the input at `path`.
    qsizetype starts(const QString &path) { return err().count(S(" : ffmpeg -i ") + path + u' ') + err().count(S(" : ffmpeg -re -i ") + path + u' '); }
    // Counts over all inputs; starts() counts for a single one.
    qsizetype converted() { return err().count(S(" : converted -> ")); }
    // The newline belongs to the match: a line that has only partly arrived does not count, nor
    // does a longer path that begins with `output`.
    bool convertedTo(const QString &output) { return err().contains(S(" : converted -> ") + output + u'\n'); }
    // Ends it with `signo`; its exit code, -1 for a crash.
    int stop(int signo = SIGTERM)
    {
        ::kill(pid_t(m_process.processId()), signo);
        // A value of its own for a program that ignored the signal for all of kWait, apart from a
        // crash and from any real exit code.
        if (!m_process.waitForFinished(kWait))
            return -2;
        err();
        // A process ended by an uncaught signal has no exit code of its own, hence -1 after
        // SIGKILL. A program that handles SIGTERM and exits by itself is a normal exit; the tests
        // expect 128 + 15 = 143 from it.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
    QString m_err;
    ProcessWatch::Reaper m_reaper;
};

} // namespace

// QtTest runs init() and cleanup() around every test and every data row, so no row sees the files
// or records of another. A slot ending in _data supplies the rows of the test it is named after.
class tst_watch : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Looked up once for all tests; the presets path and the clip are renewed by init().
    QString m_binary;
    QString m_presets;
    QString m_clip; // one second, outside the watched folder

    // Uses m_sandbox unchecked, so it is valid only between init() and cleanup().
    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }
    // in("") yields the folder with a trailing slash, which outputsNotConverted() uses as a prefix
    // for output paths.
    QString in(const QString &name) const { return work(S("in/") + name); }
    // The preset is chosen by its title in the presets file; `more` goes last, so a test adds only
    // the options it is about.
    QStringList watchArgs(const Tpreset &preset, const QStringList &more = {}) const
    {
        return QStringList{S("--watch"), work(S("in")), S("--presets"), m_presets, S("--preset"), preset.Title} + more;
    }
    // The test holds the only owner: leaving its scope ends the program, before cleanup() takes
    // the sandbox away.
    std::unique_ptr<Watcher> watcher(const QStringList &args, const QStringList &env = {}) const
    {
        return std::make_unique<Watcher>(m_binary, args, m_sandbox->workDir(), env);
    }
    // What the program noted of the input at `path` (the size it was converted at).
    QJsonObject record(const QString &path) const
    {
        // Looks through all records and compares their "input" field, so the test need not know
        // how the record files are named.
        QDirIterator it(m_sandbox->stateDir() + S("/harvolt-video-converter/watched"), QDir::Files);
        while (it.hasNext()) {
            // A file that does not parse gives an empty object, which matches no path, and the
            // search goes on.
            const QJsonObject json = QJsonDocument::fromJson(TestEnv::readAll(it.next())).object();
            if (json.value(S("input")).toString() == path)
                return json;
        }
        // An empty object means nothing noted. Callers tell a missing "converted" (no result yet)
        // from false (failed), so they ask contains() before they read the value.
        return {};
    }
    // Paths are relative to `folder` and sorted, since QDirIterator promises no order and the
    // lists are compared whole.
    QStringList filesBelow(const QString &folder, const QString &pattern) const
    {
        QStringList found;
        QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        found.sort();
        return found;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void slowWriter_data();
    void slowWriter();
    void hundredMovedIn();
    void partialRenamed();
    void restartConvertsNothingTwice();
    void outputsNotConverted_data();
    void outputsNotConverted();
    void rescanAlone();
    void failedRetriedOnChange();
    void sigtermMidConversion();
};

// A failure in this slot makes QtTest skip all the tests, so a missing binary is told once instead
// of as a row of timeouts.
void tst_watch::initTestCase()
{
    m_binary = ProcessWatch::programBinary();
    if (m_binary.isEmpty())
        QFAIL("build the target harvolt-video-converter first");
}

void tst_watch::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    m_presets = work(S("presets.xml"));
    // Both presets are always in the file; the --preset argument of each test picks one.
    QVERIFY(TestEnv::writePresets(m_presets, {kQuick, kPaced}));
    QVERIFY(QDir().mkpath(work(S("in"))));
    // Made beside in/ and not in it, so the watched folder stays empty until a test brings
    // something.
    m_clip = TestEnv::makeClip(work(S("clip.mp4")), 1, true, S("64x48"));
    QVERIFY(!m_clip.isEmpty());
}

// The Watchers are locals of the tests and already gone here, so no program is still using the
// folder.
void tst_watch::cleanup()
{
    m_sandbox.reset();
}

void tst_watch::parse_data()
{
    // The lists begin with the program's name, as an application's arguments do. `settle` is
    // compared only for accepted rows; in rows with an error its value is not looked at.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::addColumn<double>("settle");
    // Without --settle the expected time is the default of 10 seconds, so the rows that add
    // nothing for it expect 10.0.
    const QStringList watch{S("prog"), S("--watch"), S("dir"), S("--preset"), S("T")};
    QTest::newRow("the least") << watch << QString() << 10.0;
    QTest::newRow("everything") << watch + QStringList{S("--output-dir"), S("out"), S("--settle"), S("2.5"), S("--jobs"), S("3")}
                                << QString() << 2.5;
    // An option given as "--settle=" with nothing behind it counts as not given: no error, and the
    // default of 10 stays.
    QTest::newRow("a service's empty values") << watch + QStringList{S("--output-dir="), S("--settle="), S("--jobs=")} << QString()
                                              << 10.0;
    QTest::newRow("no preset") << QStringList{S("prog"), S("--watch"), S("dir")} << S("--watch needs --preset TITLE") << 10.0;
    QTest::newRow("files") << watch + QStringList{S("a.mp4")} << S("--watch takes no FILEs: it converts what appears in its folder")
                           << 10.0;
    // The lower bound is exclusive and the upper one inclusive; the message quotes the text as it
    // was typed.
    QTest::newRow("settle of 0") << watch + QStringList{S("--settle"), S("0")}
                                 << S("--settle wants seconds above 0, at most 86400, not \"0\"") << 0.0;
    QTest::newRow("settle of words") << watch + QStringList{S("--settle"), S("soon")}
                                     << S("--settle wants seconds above 0, at most 86400, not \"soon\"") << 0.0;
    QTest::newRow("settle alone") << QStringList{S("prog"), S("--convert"), S("--preset"), S("T"), S("--settle"), S("3"), S("a")}
                                  << S("--settle goes with --watch") << 10.0;
    QTest::newRow("with --convert") << watch + QStringList{S("--convert")} << S("--watch and --convert cannot go together") << 10.0;
    QTest::newRow("with --estimate") << watch + QStringList{S("--estimate")} << S("--estimate goes with --convert, not --watch") << 10.0;
    QTest::newRow("with --json") << watch + QStringList{S("--json")} << S("--json goes with --convert, not --watch") << 10.0;
    QTest::newRow("bad jobs") << watch + QStringList{S("--jobs"), S("0")} << S("--jobs wants a number from 1 to 256, not \"0\"") << 10.0;
}

void tst_watch::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QFETCH(double, settle);
    // Holds for the faulty rows too: wrong arguments still have to be recognized as a command-line
    // call, so that their error can be told.
    QVERIFY(CommandLine::Requested(args));
    const CommandLine::Options options = CommandLine::Parse(args);
    QCOMPARE(options.error, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(options.mode, CommandLine::Options::Mode::Watch);
    QCOMPARE(options.watchFolder, S("dir"));
    QCOMPARE(options.settleSeconds, settle);
    QVERIFY(options.files.isEmpty());
    QVERIFY(CommandLine::HelpText().contains(S("--watch <DIR>")));
}

// A file written bit by bit is converted once, after its last write, whole.
void tst_watch::slowWriter_data()
{
    QTest::addColumn<bool>("heldOpen"); // one open file throughout, else opened for each write
    QTest::newRow("held open") << true;
    QTest::newRow("opened for each write") << false;
}

void tst_watch::slowWriter()
{
    QFETCH(bool, heldOpen);
    const QByteArray bytes = TestEnv::readAll(m_clip);
    QVERIFY(bytes.size() > 1000);
    // Settling takes 2 seconds while a piece comes every half second, so the file is never quiet
    // long enough before its last write. The eight pieces take about 4 seconds, so settling
    // counted from the file's first appearance would start a conversion too early and fail the
    // test.
    auto w = watcher(watchArgs(kQuick, {S("--settle"), S("2")}));
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    const QString path = in(S("slow.mp4"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    constexpr int kPieces = 8;
    // Rounded up so that no tail is lost: 10007 bytes give pieces of 1251, seven of them make
    // 8757, and the last mid() returns the remaining 1250.
    const qsizetype piece = bytes.size() / kPieces + 1;
    for (int i = 0; i < kPieces; ++i) {
        // Append, because WriteOnly alone would truncate what was written before. The first round
        // finds the file still open from above.
        if (!heldOpen && !file.isOpen())
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(file.write(bytes.mid(i * piece, piece)) >= 0);
        // Hands the piece to the system; left in QFile's buffer, the file would not grow for the
        // watching program.
        QVERIFY(file.flush());
        if (!heldOpen)
            file.close();
        QTest::qWait(500);
    }
    if (heldOpen) {
        // Unchanged for longer than the settle time, but still open for writing.
        QTest::qWait(3000);
        QCOMPARE(w->starts(path), 0);
        file.close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("quick_slow.mkv"))) || !w->running(), kWait);
    QCOMPARE(w->starts(path), 1);
    QCOMPARE(qint64(record(path).value(S("size")).toDouble()), qint64(bytes.size()));
    QVERIFY(record(path).value(S("converted")).toBool());
    // Leaves a little room for frame rounding in a clip of one second, while a clearly cut-off
    // output would fall below it.
    QVERIFY(TestEnv::probeDuration(in(S("quick_slow.mkv"))) > 0.9);
}

// Many files arriving in one move are all converted, each once.
void tst_watch::hundredMovedIn()
{
    constexpr int kFiles = 100;
    // Outside the watched folder but in the same sandbox, so the renames below bring finished
    // files in without any write to them there.
    QVERIFY(QDir().mkpath(work(S("stage"))));
    for (int i = 0; i < kFiles; ++i)
        QVERIFY(QFile::copy(m_clip, work(S("stage/c%1.mp4").arg(i))));
    auto w = watcher(watchArgs(kQuick, {S("--settle"), S("1"), S("--jobs"), S("3"), S("--output-dir"), work(S("out"))}));
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    for (int i = 0; i < kFiles; ++i)
        QVERIFY(QFile::rename(work(S("stage/c%1.mp4").arg(i)), in(S("c%1.mp4").arg(i))));
    // At least, not exactly: a surplus conversion ends the wait too, and the exact comparison
    // after it then fails.
    QTRY_VERIFY_WITH_TIMEOUT(w->converted() >= kFiles || !w->running(), kWait);
    QCOMPARE(w->converted(), kFiles);
    for (int i = 0; i < kFiles; ++i)
        QCOMPARE(w->starts(in(S("c%1.mp4").arg(i))), 1);
    // The log lines alone could name one output twice; a hundred files on disk show that none
    // overwrote another.
    QCOMPARE(filesBelow(work(S("out")), S("*.mkv")).size(), kFiles);
}

// A download's name waits; the rename into its final name brings the file.
void tst_watch::partialRenamed()
{
    auto w = watcher(watchArgs(kQuick, {S("--settle"), S("1")}));
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    QVERIFY(QFile::copy(m_clip, in(S("movie.mp4.part"))));
    QVERIFY(QFile::copy(m_clip, in(S(".hidden.mp4"))));
    // Comes after them, settles after them.
    QTest::qWait(200);
    QVERIFY(QFile::copy(m_clip, in(S("marker.mp4"))));
    // The marker came last with the same settle time. Once it is converted, the two earlier files
    // would have had their turn, so counting no starts for them means they were passed by, not
    // merely late.
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("quick_marker.mkv"))) || !w->running(), kWait);
    QCOMPARE(w->starts(in(S("movie.mp4.part"))), 0);
    QCOMPARE(w->starts(in(S(".hidden.mp4"))), 0);
    QVERIFY(QFile::rename(in(S("movie.mp4.part")), in(S("movie.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("quick_movie.mkv"))) || !w->running(), kWait);
    QCOMPARE(w->starts(in(S("movie.mp4"))), 1);
    // The marker and the renamed movie; the hidden file stays out to the end.
    QCOMPARE(w->converted(), 2);
}

// Killed mid-batch and started again: what was converted stays converted.
void tst_watch::restartConvertsNothingTwice()
{
    constexpr int kFiles = 8;
    // Placed before the program starts, so this also covers files that are already there at the
    // start. That is why the test does not wait for watching() first.
    for (int i = 0; i < kFiles; ++i)
        QVERIFY(QFile::copy(m_clip, in(S("r%1.mp4").arg(i))));
    // One job at the input's pace needs about a second for each file, which leaves several of the
    // eight undone when the kill comes after two.
    const QStringList args = watchArgs(kPaced, {S("--settle"), S("1"), S("--jobs"), S("1")});
    auto first = watcher(args);
    QTRY_VERIFY_WITH_TIMEOUT(first->converted() >= 2 || !first->running(), kWait);
    QVERIFY2(first->running(), qPrintable(first->err()));
    QCOMPARE(first->stop(SIGKILL), -1);
    // A copy of the first run's full text, the list of what was done before the restart.
    const QString killed = first->err();
    QVERIFY2(first->converted() < kFiles, qPrintable(killed));
    // SIGKILL gives the program no chance to stop its ffmpeg, which may outlive it. The second run
    // starts only when no process names these outputs any more, or a leftover could still be
    // writing one of them.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(in(S("paced_"))), kWait);

    auto second = watcher(args);
    // A file is done if either run told it converted: the first run's text is fixed, the second's
    // grows while the wait polls.
    const auto allDone = [&] {
        for (int i = 0; i < kFiles; ++i) {
            const QString output = in(S("paced_r%1.mkv").arg(i));
            if (!killed.contains(S(" : converted -> ") + output + u'\n') && !second->convertedTo(output))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allDone() || !second->running(), kWait);
    for (int i = 0; i < kFiles; ++i) {
        const QString output = in(S("paced_r%1.mkv").arg(i));
        const bool before = killed.contains(S(" : converted -> ") + output + u'\n');
        // Converted to its end once over both runs; nothing started again for a file done before.
        QCOMPARE(int(before) + int(second->convertedTo(output)), 1);
        if (before)
            QCOMPARE(second->starts(in(S("r%1.mp4").arg(i))), 0);
        // The file in progress at the kill may have left a partial output; its full length shows
        // that it was made again to the end.
        QVERIFY(TestEnv::probeDuration(output) > 0.9);
    }
    // Read by the test itself: outputs of the killed run must count as finished just as those of
    // the second.
    OutputLedger ledger;
    for (int i = 0; i < kFiles; ++i)
        QCOMPARE(ledger.judge(in(S("paced_r%1.mkv").arg(i))), OutputLedger::Verdict::Finished);
}

// Its own outputs, beside the inputs or in an output folder below the watched one, are never
// inputs: not while it runs, not after a restart.
void tst_watch::outputsNotConverted_data()
{
    QTest::addColumn<QString>("outputDir"); // below in/; empty: beside each input
    QTest::newRow("beside the inputs") << QString();
    QTest::newRow("an output folder inside") << S("converted");
}

void tst_watch::outputsNotConverted()
{
    QFETCH(QString, outputDir);
    QStringList more{S("--settle"), S("1")};
    if (!outputDir.isEmpty())
        more << S("--output-dir") << in(outputDir);
    const QString outputs = outputDir.isEmpty() ? in(QString()) : in(outputDir + u'/');
    // Two runs over the same folder. The second finds a.mp4, later_a.mp4 and both their outputs in
    // place and may convert only the new b.mp4 and later_b.mp4.
    for (const QString &name : {S("a.mp4"), S("b.mp4")}) {
        auto w = watcher(watchArgs(kQuick, more));
        QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
        QVERIFY(QFile::copy(m_clip, in(name)));
        const QString output = outputs + S("quick_") + QFileInfo(name).baseName() + S(".mkv");
        QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(output) || !w->running(), kWait);
        // A later file settles after the output did.
        QTest::qWait(200);
        QVERIFY(QFile::copy(m_clip, in(S("later_") + name)));
        QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(outputs + S("quick_later_") + QFileInfo(name).baseName() + S(".mkv"))
                                     || !w->running(),
                                 kWait);
        // The second start found a.mp4 and its outputs there, and left them.
        QCOMPARE(w->converted(), 2);
        // Ended before the next round, so two programs never watch the folder at once.
        QCOMPARE(w->stop(), 128 + SIGTERM);
    }
    // An output taken as input would get the prefix twice, as in quick_quick_a.mkv.
    QCOMPARE(filesBelow(in(QString()), S("quick_quick*")), QStringList());
    // Two inputs in each of two rounds. The search goes into subfolders, so 4 holds for both rows.
    QCOMPARE(filesBelow(in(QString()), S("quick_*.mkv")).size(), 4);
}

// Without inotify, the rescans find a new file, also in a new subfolder.
void tst_watch::rescanAlone()
{
    auto w = watcher(watchArgs(kQuick, {S("--settle"), S("1")}),
                     {S("HARVOLT_WATCH_RESCAN_ONLY=1"), S("HARVOLT_WATCH_RESCAN_SECONDS=1")});
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    // Made after the watching began, two levels at once, so the rescan has to go down into folders
    // it did not know.
    QVERIFY(QDir().mkpath(in(S("deep/er"))));
    QVERIFY(QFile::copy(m_clip, in(S("deep/er/found.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("deep/er/quick_found.mkv"))) || !w->running(), kWait);
    QCOMPARE(w->starts(in(S("deep/er/found.mp4"))), 1);
}

// A file that failed waits until it changes, through rescans, and is tried again then.
void tst_watch::failedRetriedOnChange()
{
    auto w = watcher(watchArgs(kQuick, {S("--settle"), S("1")}),
                     {S("HARVOLT_WATCH_RESCAN_ONLY=1"), S("HARVOLT_WATCH_RESCAN_SECONDS=1")});
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    const QString bad = in(S("bad.mp4"));
    // The name passes for a video but the content is no media, so ffmpeg fails on it.
    QVERIFY(TestEnv::writeAll(bad, QByteArray(4096, 'x')));
    // Waits for the key itself: toBool() is false for a missing value too, so the next check alone
    // would pass before anything had been tried.
    QTRY_VERIFY_WITH_TIMEOUT(record(bad).contains(S("converted")) || !w->running(), kWait);
    QVERIFY(!record(bad).value(S("converted")).toBool());
    // The record is written before the failure's lines are told: counted once its batch has ended.
    QTRY_VERIFY_WITH_TIMEOUT(w->err().contains(S("Done : 0 converted, 1 failed.")) || !w->running(), kWait);
    const qsizetype told = w->err().count(S(" bad.mp4 : "));
    // Without this, comparing the counts further down would hold even if the failure had never
    // been told.
    QVERIFY(told > 0);
    // Found by a later rescan, which passes the failed file by.
    QVERIFY(QFile::copy(m_clip, in(S("marker.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("quick_marker.mkv"))) || !w->running(), kWait);
    QCOMPARE(w->err().count(S(" bad.mp4 : ")), told);
    // Replaced by a clip: tried again, and converted.
    QVERIFY(QFile::remove(bad));
    QVERIFY(QFile::copy(m_clip, bad));
    QTRY_VERIFY_WITH_TIMEOUT(w->convertedTo(in(S("quick_bad.mkv"))) || !w->running(), kWait);
    QVERIFY(record(bad).value(S("converted")).toBool());
}

// SIGTERM while a file converts: its run stopped, its incomplete output gone, 128 + 15.
void tst_watch::sigtermMidConversion()
{
    // Thirty seconds at the input's pace: the 10 % awaited below comes after about 3 seconds and
    // leaves plenty still to convert.
    const QString longClip = TestEnv::makeClip(work(S("long.mp4")), 30, true, S("64x48"));
    QVERIFY(!longClip.isEmpty());
    auto w = watcher(watchArgs(kPaced, {S("--settle"), S("1")}));
    QTRY_VERIFY_WITH_TIMEOUT(w->watching() || !w->running(), kWait);
    QVERIFY(QFile::rename(longClip, in(S("long.mp4"))));
    const QString output = in(S("paced_long.mkv"));
    // Both are needed: the file must exist for its removal to mean anything, and the progress line
    // shows that the conversion is under way.
    QTRY_VERIFY_WITH_TIMEOUT((QFileInfo::exists(output) && w->err().contains(S("long.mp4 : 10 %"))) || !w->running(), kWait);
    QVERIFY2(w->running(), qPrintable(w->err()));
    QCOMPARE(w->stop(SIGTERM), 128 + SIGTERM);
    QVERIFY2(w->err().contains(S(" : Incomplete output file removed : ") + output), qPrintable(w->err()));
    QVERIFY(!QFileInfo::exists(output));
    // The program's exit does not prove that its ffmpeg ended, so this waits until no process
    // names the output.
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(output), kWait);
    // Stopped, not failed: the next start converts it.
    QVERIFY(!record(in(S("long.mp4"))).contains(S("converted")));
}

QTEST_GUILESS_MAIN(tst_watch)
#include "tst_watch.moc"
