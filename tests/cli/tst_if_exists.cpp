// --if-exists: what a batch does with an output that is there already. The real program on
// generated clips, in a sandbox, without a display.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/CommandLine.h"
#include "records/OutputLedger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <signal.h>

namespace {

// Milliseconds, the unit QProcess::waitForFinished takes. The clips last two seconds, so a wait
// that gets this far means a hang and not a slow run.
constexpr int kWait = 120000;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Each preset puts its own word before the input's name, so the tests can tell whose output they
// see: a.mp4 becomes quick_a.mkv here, paced_a.mkv and broken_a.mkv with the next two.
const Tpreset kQuick{S("Quick MKV"), QString(), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv")};
// At the input's pace, so that two programs overlap.
const Tpreset kPaced{S("Paced MKV"), QString(),
                     S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]paced[InputFileName].mkv")};
// ffmpeg itself refuses this one: there is no such filter.
const Tpreset kBroken{S("Broken"), QString(), S("ffmpeg -i [InputFile] -vf nosuchfilter [InpuFilePath]broken[InputFileName].mkv")};

// Plain text and no video, so a byte compare shows at once whether a conversion has written over
// it.
const QByteArray kOld("the old output, which must survive a run that does not finish\n");

} // namespace

// The parse and help tests call CommandLine directly; the others start the built program and judge
// it by exit code, error text and the files it leaves. Each test, and each data row, gets a new
// sandbox, so no output of one can be in the way of the next.
class tst_if_exists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_binary;
    // Set anew by init(), as it lies inside the current sandbox. The space in the file name also
    // checks that the path stays one argument.
    QString m_presets;

    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }
    // The preset is chosen by its title from the file init() wrote. The caller's part comes last,
    // so it can hold further options followed by the input.
    QStringList convertArgs(const Tpreset &preset, const QStringList &rest) const
    {
        return QStringList{S("--convert"), S("--presets"), m_presets, S("--preset"), preset.Title} + rest;
    }
    // Blocks until the program ends, so it serves only tests that need nothing to happen
    // meanwhile. The tests name the input as a bare a.mp4, which is found relative to the work
    // folder.
    ProcessWatch::ProgramRun run(const QStringList &args) const
    {
        return ProcessWatch::runProgram(m_binary, args, m_sandbox->workDir(), kWait);
    }
    // The work folder's files but the clip and the presets, hidden ones too.
    QStringList outputs() const
    {
        // Hidden files count, so a forgotten .quick_a.replacing.mkv makes a compare fail. QDir
        // sorts by name, and a space comes before a dot: "quick_a (1).mkv" stands before
        // "quick_a.mkv". The expected lists must keep that order.
        QStringList found = QDir(m_sandbox->workDir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        found.removeAll(S("a.mp4"));
        found.removeAll(S("my presets.xml"));
        return found;
    }

private slots:
    void initTestCase()
    {
        // Looked up once for all tests. When this function fails, Qt Test runs none of the test
        // functions.
        m_binary = ProcessWatch::programBinary();
        if (m_binary.isEmpty())
            QFAIL("build the target harvolt-video-converter first");
    }
    void init()
    {
        // Must come first: work() goes through m_sandbox, which is null until then and again after
        // cleanup().
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        m_presets = work(S("my presets.xml"));
        QVERIFY(TestEnv::writePresets(m_presets, {kQuick, kPaced, kBroken}));
        // Two seconds is the length the tests later expect of each finished output.
        QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 2, true, S("64x48")).isEmpty());
    }
    void cleanup() { m_sandbox.reset(); }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("error");
        // The first entry stands for the program's own name, as in a real argument list. The
        // preset "x" is defined nowhere; the rows without an error show that parsing does not
        // mind.
        const QStringList convert{S("prog"), S("--convert"), S("--preset"), S("x")};
        QTest::newRow("not given") << convert + QStringList{S("a.mp4")} << int(ExistingOutputPolicy::Refuse) << QString();
        QTest::newRow("refuse") << convert + QStringList{S("--if-exists"), S("refuse"), S("a.mp4")}
                                << int(ExistingOutputPolicy::Refuse) << QString();
        // The form with an equals sign has to work as well as the one with two arguments.
        QTest::newRow("number") << convert + QStringList{S("--if-exists=number"), S("a.mp4")}
                                << int(ExistingOutputPolicy::AddNumber) << QString();
        QTest::newRow("replace") << convert + QStringList{S("--if-exists"), S("replace"), S("a.mp4")}
                                 << int(ExistingOutputPolicy::Replace) << QString();
        QTest::newRow("unknown rule") << convert + QStringList{S("--if-exists"), S("overwrite"), S("a.mp4")}
                                      << int(ExistingOutputPolicy::Refuse)
                                      << S("--if-exists wants refuse, number or replace, not \"overwrite\"");
        // The rule itself is valid here, yet the policy expected beside an error is still Refuse,
        // not AddNumber.
        QTest::newRow("with --skip-existing") << convert + QStringList{S("--skip-existing"), S("--if-exists"), S("number"), S("a.mp4")}
                                              << int(ExistingOutputPolicy::Refuse)
                                              << S("--skip-existing and --if-exists cannot go together");
        QTest::newRow("without --convert") << QStringList{S("prog"), S("--if-exists"), S("number"), S("a.mp4")}
                                           << int(ExistingOutputPolicy::Refuse) << S("--if-exists goes with --convert");
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, policy);
        QFETCH(QString, error);
        // Holds for the row without --convert too: --if-exists alone is enough to count as a
        // command line request, which then gets its error from Parse.
        QVERIFY(CommandLine::Requested(args));
        const CommandLine::Options options = CommandLine::Parse(args);
        // Compared before the policy, so an unexpected refusal shows its message and not just a
        // wrong number.
        QCOMPARE(options.error, error);
        QCOMPARE(int(options.ifExists), policy);
    }

    void helpTellsTheRule()
    {
        const QString help = CommandLine::HelpText();
        QVERIFY2(help.contains(S("--if-exists <RULE>")), qPrintable(help));
        QVERIFY2(help.contains(S("Not with --skip-existing.")), qPrintable(help));
    }

    // Each rule, on an output that is there: the exit code, the names, and what became of the old file.
    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("oldKept");
        // An empty rule makes rules() leave the option out, and the result must equal that of
        // "refuse".
        QTest::newRow("not given") << QString() << 1 << QStringList{S("quick_a.mkv")} << true;
        QTest::newRow("refuse") << S("refuse") << 1 << QStringList{S("quick_a.mkv")} << true;
        // The new output has to be the first name in the list, since rules() takes constFirst() as
        // the file just made. Sorting gives that here, and "replace" has one name only.
        QTest::newRow("number") << S("number") << 0 << QStringList{S("quick_a (1).mkv"), S("quick_a.mkv")} << true;
        QTest::newRow("replace") << S("replace") << 0 << QStringList{S("quick_a.mkv")} << false;
    }
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(int, exitCode);
        QFETCH(QStringList, files);
        QFETCH(bool, oldKept);
        QVERIFY(TestEnv::writeAll(work(S("quick_a.mkv")), kOld));
        const QStringList extra = rule.isEmpty() ? QStringList() : QStringList{S("--if-exists"), rule};
        const ProcessWatch::ProgramRun r = run(convertArgs(kQuick, extra + QStringList{S("a.mp4")}));
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
        QCOMPARE(outputs(), files);
        // Compares two truth values: for "replace" the row wants the bytes to differ.
        QCOMPARE(TestEnv::readAll(work(S("quick_a.mkv"))) == kOld, oldKept);
        if (exitCode == 0) {
            // The ledger knows the output by the name it has now, finished, and nothing else.
            const QString made = work(files.constFirst());
            const OutputLedger ledger;
            QCOMPARE(int(ledger.judge(made)), int(OutputLedger::Verdict::Finished));
            // The replacement is written under this hidden name first. An entry left under it
            // would mean the record did not follow the file to its final name.
            QVERIFY(!ledger.entry(work(S(".quick_a.replacing.mkv"))));
            // Shows that the output is a readable video of full length: anything between 1.8 and
            // 2.2 seconds passes.
            const double seconds = TestEnv::probeDuration(made);
            QVERIFY2(qAbs(seconds - 2.0) < 0.2, qPrintable(QString::number(seconds) + u'\n' + r.err));
        } else {
            QVERIFY2(r.err.contains(S("refused (output file exists)")), qPrintable(r.err));
        }
    }

    // The next free number: taken ones are skipped, as are names another input made.
    void numberSkipsTakenNames()
    {
        QVERIFY(TestEnv::writeAll(work(S("quick_a.mkv")), kOld));
        QVERIFY(TestEnv::writeAll(work(S("quick_a (1).mkv")), kOld));
        const ProcessWatch::ProgramRun r = run(convertArgs(kQuick, {S("--if-exists"), S("number"), S("a.mp4")}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The search goes quick_a.mkv, taken, then (1), taken, then (2), free.
        QCOMPARE(outputs(), (QStringList{S("quick_a (1).mkv"), S("quick_a (2).mkv"), S("quick_a.mkv")}));
        QCOMPARE(TestEnv::readAll(work(S("quick_a (1).mkv"))), kOld);
    }

    // A dry run names the output the rule gives, and makes nothing.
    void dryRunNamesTheNumber()
    {
        QVERIFY(TestEnv::writeAll(work(S("quick_a.mkv")), kOld));
        QVERIFY(TestEnv::writeAll(work(S("quick_a (1).mkv")), kOld));
        const ProcessWatch::ProgramRun r = run(convertArgs(kQuick, {S("--dry-run"), S("--if-exists"), S("number"), S("a.mp4")}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err + r.out));
        const QString said = r.out + r.err;
        QVERIFY2(said.contains(S("[1/1] a.mp4 -> ") + work(S("quick_a (2).mkv"))), qPrintable(said));
        // The path must also end a line after a space, so quotes around it or text behind it would
        // fail.
        QVERIFY2(said.contains(S(" ") + work(S("quick_a (2).mkv")) + u'\n'), qPrintable(said));
        QCOMPARE(outputs(), (QStringList{S("quick_a (1).mkv"), S("quick_a.mkv")}));
    }

    // A conversion that fails leaves the old output as it was, and nothing beside it.
    void replaceKeepsTheOldOnFailure()
    {
        QVERIFY(TestEnv::writeAll(work(S("broken_a.mkv")), kOld));
        // Bytes alone would not show an old file that was removed and written back with the same
        // content; the stamp is compared for that.
        const TestEnv::FileStamp before = TestEnv::stampOf(work(S("broken_a.mkv")));
        const ProcessWatch::ProgramRun r = run(convertArgs(kBroken, {S("--if-exists"), S("replace"), S("a.mp4")}));
        QVERIFY2(r.exitCode == 1, qPrintable(r.err));
        QCOMPARE(outputs(), QStringList{S("broken_a.mkv")});
        QCOMPARE(TestEnv::readAll(work(S("broken_a.mkv"))), kOld);
        QVERIFY(TestEnv::stampOf(work(S("broken_a.mkv"))) == before);
    }

    // A program killed while it writes the replacement leaves the old output whole; the next run
    // removes what the dead one wrote and replaces the output.
    void replaceSurvivesAKill()
    {
        QVERIFY(TestEnv::writeAll(work(S("paced_a.mkv")), kOld));
        // Started by hand, because run() returns only after the program has ended and this one
        // must be killed midway.
        QProcess program;
        ProcessWatch::prepareHeadless(program, m_sandbox->workDir());
        program.start(m_binary, convertArgs(kPaced, {S("--if-exists"), S("replace"), S("a.mp4")}));
        QVERIFY(program.waitForStarted());
        const QString beside = work(S(".paced_a.replacing.mkv"));
        // Killed once the ledger knows the file its ffmpeg made: nothing else proves it the program's.
        const OutputLedger ledger;
        // The entry can exist before its file is known, and is null before that, hence both checks
        // in this order. The paced preset takes about as long as the clip, which leaves time to
        // kill.
        QTRY_VERIFY_WITH_TIMEOUT(ledger.entry(beside) && ledger.entry(beside)->file, 30000);
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(kWait));
        // SIGKILL ends the program but not the ffmpeg it started. Waiting until no process
        // mentions the file keeps the next run from meeting a live writer.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(beside), kWait);
        // Proves the kill came in time: after a finished replacement this file would be gone and
        // the second run would have nothing to remove.
        QVERIFY(QFileInfo::exists(beside));
        QCOMPARE(TestEnv::readAll(work(S("paced_a.mkv"))), kOld);

        const ProcessWatch::ProgramRun again = run(convertArgs(kPaced, {S("--if-exists"), S("replace"), S("a.mp4")}));
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QVERIFY2(again.err.contains(S("Incomplete output file of an interrupted run removed")), qPrintable(again.err));
        QCOMPARE(outputs(), QStringList{S("paced_a.mkv")});
        const double seconds = TestEnv::probeDuration(work(S("paced_a.mkv")));
        QVERIFY2(qAbs(seconds - 2.0) < 0.2, qPrintable(QString::number(seconds) + u'\n' + again.err));
    }

    // Two programs racing for numbered names of one output: both finish, each its own name, and
    // neither overwrote the other or the old file.
    void twoProgramsNumberApart_data()
    {
        QTest::addColumn<bool>("oldThere");
        QTest::addColumn<QStringList>("made");
        // "made" lists the new files only; the test adds the old one itself.
        QTest::newRow("an old output there") << true << QStringList{S("paced_a (1).mkv"), S("paced_a (2).mkv")};
        // The one that comes second finds the name being written: as good as there.
        QTest::newRow("none there") << false << QStringList{S("paced_a (1).mkv"), S("paced_a.mkv")};
    }
    void twoProgramsNumberApart()
    {
        QFETCH(bool, oldThere);
        QFETCH(QStringList, made);
        if (oldThere)
            QVERIFY(TestEnv::writeAll(work(S("paced_a.mkv")), kOld));
        QProcess first, second;
        // Both are started before either is waited for; otherwise they would run one after the
        // other and never compete.
        for (QProcess *p : {&first, &second}) {
            ProcessWatch::prepareHeadless(*p, m_sandbox->workDir());
            p->start(m_binary, convertArgs(kPaced, {S("--if-exists"), S("number"), S("a.mp4")}));
        }
        for (QProcess *p : {&first, &second})
            QVERIFY(p->waitForFinished(kWait));
        const QString err = QString::fromUtf8(first.readAllStandardError() + "\n----\n" + second.readAllStandardError());
        QVERIFY2(first.exitCode() == 0 && second.exitCode() == 0, qPrintable(err));
        QStringList all = made;
        if (oldThere) {
            all << S("paced_a.mkv");
            QCOMPARE(TestEnv::readAll(work(S("paced_a.mkv"))), kOld);
        }
        // Brings the added old name into the order outputs() gives. Which program got which name
        // is left open.
        all.sort();
        QCOMPARE(outputs(), all);
        // A full length for each name shows that neither program cut short or mixed up the other's
        // file.
        for (const QString &name : made) {
            const double seconds = TestEnv::probeDuration(work(name));
            QVERIFY2(qAbs(seconds - 2.0) < 0.2, qPrintable(QString::number(seconds) + u'\n' + err));
        }
    }
};

// Builds a QCoreApplication, so no display is needed. The moc include after it is required because
// a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_if_exists)
#include "tst_if_exists.moc"
