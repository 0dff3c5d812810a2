// How a run's end is judged: from its facts alone (how it exited, what it printed, the output
// looked at), the outcome a job then finishes with. No process, no file, no widget.
#include "engine/JobEnd.h"

#include <QtTest>

namespace {

// The space in both paths is deliberate: a reason that has the input's path cut from it must lose
// all of "/media/in put.mp4: ", not just the part up to the space.
const QString kInput = QStringLiteral("/media/in put.mp4");
const QString kOutput = QStringLiteral("/media/in put.mkv");
// Rows compare the outcome's reason with this text exactly, including the one that prints it with
// two trailing spaces, so the judged reason has to come back trimmed.
const QString kEmpty = QStringLiteral("Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)");
const QString kProgress = QStringLiteral("frame=   10 fps=0.0 q=28.0 size=       1kB time=00:00:01.00 bitrate=8.0kbits/s");

using Exit = RunFacts::Exit;
using Kind = JobOutcome::Kind;
using Cause = JobOutcome::Cause;
using Failure = JobOutcome::Failure;

// A run of a command writing kOutput that exited with `code` having printed `lines`, its output
// there once it ended.
RunFacts exited(int code, const QStringList &lines = {QStringLiteral("Input #0, mov,mp4"), QStringLiteral("Output #0, matroska")})
{
    // Fields not set here keep the defaults of RunFacts. Rows about a step that has others after
    // it must therefore clear lastStep themselves.
    RunFacts run;
    run.exit = Exit::Exited;
    run.exitCode = code;
    run.received = true;
    run.outputIsFile = true;
    run.outputExists = true;
    run.lastLines = lines;
    // The same lines go in twice, raw in lastLines and read in lines. A row that needs other
    // output should pass it to exited() or ended(), since changing one field later would leave the
    // two out of step.
    run.lines = ReadRunLines(lines);
    run.inputPath = kInput;
    run.outputPath = kOutput;
    return run;
}

RunFacts ended(Exit exit, const QStringList &lines = {})
{
    // Any end other than a normal exit gets code 9, while the crash rows expect exitCode 0. This
    // shows that the code of a run that did not exit by itself is not carried into the outcome.
    // The output still counts as present, so those rows fail because of how the run ended.
    RunFacts run = exited(exit == Exit::Exited ? 0 : 9, lines);
    run.exit = exit;
    // A process that never started cannot have printed anything.
    if (exit == Exit::FailedToStart)
        run.received = false;
    return run;
}

// The run is taken by value, so each row changes its own copy. Calls can be nested to stack
// changes, as the last row does.
template <typename Change>
RunFacts with(RunFacts run, Change change)
{
    change(run);
    return run;
}

} // namespace

// Qt Test keeps table cells as metatypes, so the run column needs RunFacts declared as one. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RunFacts)

class tst_job_end : public QObject
{
    Q_OBJECT

private slots:
    void judged_data()
    {
        QTest::addColumn<RunFacts>("run");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        // Enums are stored as int, so they need no metatype of their own; judged() casts the
        // outcome's values the same way. The values must be streamed in the order the columns were
        // added.
        const auto row = [](const char *name, const RunFacts &run, Kind kind, Cause cause, Failure failure, int code,
                            const QString &reason) {
            QTest::newRow(name) << run << int(kind) << int(cause) << int(failure) << code << reason;
        };
        const QString unknown = QStringLiteral("Unknown encoder 'no_such_codec'");
        const QStringList failedLines{QStringLiteral("Input #0, mov,mp4"), unknown, QStringLiteral("Conversion failed!")};

        row("exit 0, the output written", exited(0), Kind::Converted, Cause::None, Failure::None, 0, {});
        // A missing file counts against a run only when its output is meant to be a file.
        row("exit 0, the output no file", with(exited(0), [](RunFacts &r) { r.outputIsFile = false; r.outputExists = false; }),
            Kind::Converted, Cause::None, Failure::None, 0, {});
        row("exit 0, no output file", with(exited(0), [](RunFacts &r) { r.outputExists = false; }), Kind::Failed, Cause::None,
            Failure::NoOutputFile, 0, {});
        row("exit 0, no output file, said why",
            with(exited(0, {QStringLiteral("Input #0"), QStringLiteral("[matroska @ 0x5] Error opening the file")}),
                 [](RunFacts &r) { r.outputExists = false; }),
            Kind::Failed, Cause::None, Failure::NoOutputFile, 0, QStringLiteral("[matroska @ 0x5] Error opening the file"));
        row("exit 0, no output file yet, a step follows", with(exited(0), [](RunFacts &r) { r.outputExists = false; r.lastStep = false; }),
            Kind::Converted, Cause::None, Failure::None, 0, {});
        // The reason is the middle line, which names the encoder, not the closing "Conversion
        // failed!".
        row("exit 1", exited(1, failedLines), Kind::Failed, Cause::None, Failure::ExitCode, 1, unknown);
        row("exit 1, a step follows", with(exited(1, failedLines), [](RunFacts &r) { r.lastStep = false; }), Kind::Failed,
            Cause::None, Failure::ExitCode, 1, unknown);
        // With no line that reads as an error, a failing exit code falls back to the last line
        // printed, here "b". A crash has no such fallback and leaves the reason empty.
        row("exit 1, nothing reads as an error", exited(1, {QStringLiteral("a"), QStringLiteral("b")}), Kind::Failed, Cause::None,
            Failure::ExitCode, 1, QStringLiteral("b"));
        row("exit 1, the input's path left out",
            exited(1, {kInput + QStringLiteral(": Invalid data found when processing input")}), Kind::Failed, Cause::None,
            Failure::ExitCode, 1, QStringLiteral("Invalid data found when processing input"));
        // Silence is judged before the missing output: the failure is ExitCode although the code
        // is 0, not NoOutputFile.
        row("exit 0, printed nothing", with(exited(0, {}), [](RunFacts &r) { r.received = false; r.outputExists = false; }),
            Kind::Failed, Cause::None, Failure::ExitCode, 0, {});
        row("exit 0, said its output is empty", exited(0, {QStringLiteral("Input #0"), kProgress, kEmpty + QStringLiteral("  ")}),
            Kind::Failed, Cause::None, Failure::EmptyOutput, 0, kEmpty);
        row("exit 0, said its output is empty, a step follows",
            with(exited(0, {QStringLiteral("Input #0"), kProgress, kEmpty}), [](RunFacts &r) { r.lastStep = false; }),
            Kind::Converted, Cause::None, Failure::None, 0, {});
        // The missing file decides the failure, and the printed message still supplies the reason.
        row("exit 0, no output file and said it is empty",
            with(exited(0, {kEmpty}), [](RunFacts &r) { r.outputExists = false; }), Kind::Failed, Cause::None,
            Failure::NoOutputFile, 0, kEmpty);
        // Two lines could explain this failure, and the later one is given.
        row("exit 1, said its output is empty", exited(1, {unknown, kEmpty}), Kind::Failed, Cause::None, Failure::ExitCode, 1, kEmpty);
        row("crashed, nothing reads as an error", ended(Exit::Crashed, {QStringLiteral("Input #0"), QStringLiteral("Press [q] to stop")}),
            Kind::Failed, Cause::None, Failure::Crashed, 0, {});
        row("crashed, with an error", ended(Exit::Crashed, {QStringLiteral("Input #0"), QStringLiteral("Error while decoding stream #0:0")}),
            Kind::Failed, Cause::None, Failure::Crashed, 0, QStringLiteral("Error while decoding stream #0:0"));
        row("crashed, said its output is empty", ended(Exit::Crashed, {kEmpty}), Kind::Failed, Cause::None, Failure::Crashed, 0, kEmpty);
        row("could not start", ended(Exit::FailedToStart), Kind::Failed, Cause::None, Failure::CouldNotStart, 0, {});
        // An abort outranks the crash, and the error among its lines is not reported as a reason.
        row("aborted, killed", with(ended(Exit::Crashed, failedLines), [](RunFacts &r) { r.aborted = true; }), Kind::Aborted,
            Cause::None, Failure::None, 0, {});
        row("aborted, exit 0 meanwhile", with(exited(0), [](RunFacts &r) { r.aborted = true; }), Kind::Aborted, Cause::None,
            Failure::None, 0, {});
        // The 255 is dropped as well: an aborted outcome carries code 0.
        row("aborted, no output file", with(exited(255), [](RunFacts &r) { r.aborted = true; r.outputExists = false; }),
            Kind::Aborted, Cause::None, Failure::None, 0, {});
        const QString noAnswer = QStringLiteral("No answer while reading the file.");
        const auto unanswered = [noAnswer](RunFacts &r) {
            r.noAnswer = true;
            r.inputRefusal = noAnswer;
        };
        row("no answer", with(ended(Exit::Crashed, {}), unanswered), Kind::Refused, Cause::BadInput, Failure::None, 0, noAnswer);
        // The refusal wins over the abort, so the user still learns that the input gave no answer.
        row("no answer, aborted meanwhile", with(with(ended(Exit::Crashed, {}), unanswered), [](RunFacts &r) { r.aborted = true; }),
            Kind::Refused, Cause::BadInput, Failure::None, 0, noAnswer);
    }

    void judged()
    {
        QFETCH(RunFacts, run);
        QFETCH(int, kind);
        QFETCH(int, cause);
        QFETCH(int, failure);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        const JobOutcome outcome = JudgeEnd(run);
        QCOMPARE(int(outcome.kind), kind);
        QCOMPARE(int(outcome.cause), cause);
        QCOMPARE(int(outcome.failure), failure);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.reason, reason);
        // Both paths are expected in every outcome, even for a run that never started or was
        // refused.
        QCOMPARE(outcome.inputPath, kInput);
        QCOMPARE(outcome.outputPath, kOutput);
        // Judging only reads facts, so neither flag may be set by it in any row.
        QVERIFY(!outcome.outputRemoved);
        QVERIFY(!outcome.alreadyConverted);
    }
};

QTEST_GUILESS_MAIN(tst_job_end)
#include "tst_job_end.moc"
