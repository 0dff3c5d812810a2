// The answers of the numbering and replacing policies to an output that is there, and the names
// they write.
#include "TestEnv.h"

#include "core/File_Unit.h"
#include "engine/ConversionSession.h"
#include "engine/ExistingOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// Tables pair each case with its expected result, and the test of the same name without "_data"
// runs once per row. The policy answers and the file names are checked as plain function calls
// with made-up paths, so nothing has to exist under /srv or /v. Only the restore test works on
// real files, in a sandbox with a session and its ledger. Enums go through the tables as ints and
// are cast back before use.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using Verdict = OutputLedger::Verdict;
using Action = ExistingOutputAnswer::Action;

} // namespace

class tst_output_rules : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<bool>("fromThisInput");
        QTest::addColumn<int>("action");
        // Rows that do not refuse carry 0 as a filler, since answers() compares the cause only for
        // Action::Refuse.
        QTest::addColumn<int>("cause"); // when refused
        const int number = int(ExistingOutputPolicy::AddNumber), replace = int(ExistingOutputPolicy::Replace);
        const int claimed = int(JobOutcome::Cause::OutputClaimed), unfinished = int(JobOutcome::Cause::OutputUnfinished);
        // Numbering ignores the verdict: all six give AddNumber, even when the output is another
        // input's or is still being written.
        for (const auto &[name, verdict] : std::initializer_list<std::pair<const char *, Verdict>>{
                 {"no entry", Verdict::NoEntry}, {"finished", Verdict::Finished}, {"interrupted", Verdict::Interrupted},
                 {"replaced", Verdict::Replaced}, {"writer alive", Verdict::WriterAlive}, {"unknown", Verdict::Unknown}}) {
            QTest::addRow("number: %s, another input's", name) << number << int(verdict) << false << int(Action::AddNumber) << 0;
        }
        QTest::newRow("replace: no entry") << replace << int(Verdict::NoEntry) << false << int(Action::ReplaceWhenDone) << 0;
        QTest::newRow("replace: finished from this input") << replace << int(Verdict::Finished) << true
                                                           << int(Action::ReplaceWhenDone) << 0;
        // Same verdict as the row before, but with fromThisInput false: a finished output is
        // replaced only by the input it came from, and any other is refused as claimed.
        QTest::newRow("replace: another input's") << replace << int(Verdict::Finished) << false << int(Action::Refuse) << claimed;
        QTest::newRow("replace: replaced since") << replace << int(Verdict::Replaced) << false << int(Action::ReplaceWhenDone) << 0;
        QTest::newRow("replace: unknown") << replace << int(Verdict::Unknown) << true << int(Action::ReplaceWhenDone) << 0;
        // A half file gives Replace, whereas the finished, unknown and unrecorded outputs above
        // give ReplaceWhenDone.
        QTest::newRow("replace: a dead run's half file") << replace << int(Verdict::Interrupted) << true << int(Action::Replace) << 0;
        // A live writer is refused even though the file comes from this very input.
        QTest::newRow("replace: its writer runs") << replace << int(Verdict::WriterAlive) << true << int(Action::Refuse)
                                                  << unfinished;
    }
    void answers()
    {
        QFETCH(int, policy);
        QFETCH(int, verdict);
        QFETCH(bool, fromThisInput);
        QFETCH(int, action);
        QFETCH(int, cause);
        ExistingOutput question;
        question.output = S("/srv/out.mkv");
        question.verdict = Verdict(verdict);
        question.fromThisInput = fromThisInput;
        // The entry is the same in each row, "no entry" included, so different answers can come
        // only from the policy, the verdict and fromThisInput.
        OutputLedger::Entry entry;
        entry.input.path = S("/srv/other.mp4");
        entry.writer = OutputLedger::Self();
        question.entry = entry;
        const ExistingOutputAnswer answer = AnswerExistingOutput(question, ExistingOutputPolicy(policy));
        QCOMPARE(int(answer.action), action);
        if (answer.action == Action::Refuse) {
            QCOMPARE(int(answer.cause), cause);
            QVERIFY(!answer.reason.isEmpty());
        }
    }

    void names_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("second"); // its number 2
        QTest::addColumn<QString>("beside");
        QTest::newRow("an extension") << S("/v/clip.mp4") << S("/v/clip (2).mp4") << S("/v/.clip.replacing.mp4");
        // Only the last dot starts the extension, so both the number and ".replacing" go between
        // "a.b" and ".mkv".
        QTest::newRow("two dots") << S("/v/a.b.mkv") << S("/v/a.b (2).mkv") << S("/v/.a.b.replacing.mkv");
        QTest::newRow("no extension") << S("/v/clip") << S("/v/clip (2)") << S("/v/.clip.replacing");
        // A leading dot starts no extension, so the number goes at the end. The replacement name
        // still gets its own dot in front, hence two.
        QTest::newRow("hidden") << S("/v/.clip") << S("/v/.clip (2)") << S("/v/..clip.replacing");
        QTest::newRow("spaces") << S("/v w/my clip.webm") << S("/v w/my clip (2).webm") << S("/v w/.my clip.replacing.webm");
    }
    void names()
    {
        QFETCH(QString, output);
        QFETCH(QString, second);
        QFETCH(QString, beside);
        QCOMPARE(NumberedOutput(output, 2), second);
        QCOMPARE(ReplacementOutput(output), beside);
    }

    // What a killed replacing run wrote beside the old output goes when its job is restored, only
    // where the ledger proves it that dead run's; the old output is never touched.
    void replacementLeftOnRestore_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a dead run's") << S("dead") << true;
        QTest::newRow("its writer still runs") << S("alive") << false;
        QTest::newRow("no entry") << QString() << false;
    }
    void replacementLeftOnRestore()
    {
        QFETCH(QString, entry);
        QFETCH(bool, removed);
        TestEnv::Sandbox sandbox;
        const QString input = QDir(sandbox.workDir()).filePath(S("in.mkv"));
        const QString output = QDir(sandbox.workDir()).filePath(S("out.mkv"));
        const QString beside = ReplacementOutput(output);
        QVERIFY(TestEnv::writeAll(input, "x") && TestEnv::writeAll(output, "old") && TestEnv::writeAll(beside, "half"));
        ConversionSession session;
        ConversionJob *job = session.addJob(input);
        if (!entry.isEmpty()) {
            OutputLedger::Entry noted;
            noted.output = beside;
            noted.input = OutputLedger::InputOf(input, QString());
            noted.writer = OutputLedger::Self();
            // A start value one off no longer matches this running process, so the ledger takes
            // the writer for a dead run. Left as it is, the writer is the test itself, which is
            // alive.
            if (entry == S("dead"))
                noted.writer.started += 1;
            // The id is read after the half file was written above, so that the entry describes
            // the very file on disk.
            noted.file = File_Unit::IdOf(beside);
            QString error;
            QVERIFY2(session.ledger().put(noted, &error), qPrintable(error));
        }
        ConversionJob::Request plan;
        plan.presetCommand = S("ffmpeg -i [InputFile] [InpuFilePath]out.mkv");
        QString planned;
        // The answer is Nothing in each row: clearing away a half-written replacement does not
        // count as a left output to settle.
        QCOMPARE(int(session.settleLeftOutput(job, plan, &planned)), int(ConversionSession::LeftOutput::Nothing));
        QCOMPARE(QFileInfo::exists(beside), !removed);
        // The entry goes together with its file. It stays only in the "alive" row, as the third
        // row never had one.
        QCOMPARE(session.ledger().entry(beside).has_value(), !removed && !entry.isEmpty());
        QCOMPARE(TestEnv::readAll(output), QByteArray("old"));
    }

    void policyNames()
    {
        for (ExistingOutputPolicy p : {ExistingOutputPolicy::Refuse, ExistingOutputPolicy::AddNumber, ExistingOutputPolicy::Replace})
            QCOMPARE(ExistingOutputPolicyFromName(ExistingOutputPolicyName(p)), p);
        // SkipFinished has no name of its own and is written as "refuse", so it could not survive
        // the round trip above and is left out of that loop.
        QCOMPARE(ExistingOutputPolicyName(ExistingOutputPolicy::SkipFinished), S("refuse"));
        // A name in the wrong case and an empty one give no policy at all, not a default.
        QVERIFY(!ExistingOutputPolicyFromName(S("Replace")));
        QVERIFY(!ExistingOutputPolicyFromName(QString()));
    }
};

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_output_rules)
#include "tst_output_rules.moc"
