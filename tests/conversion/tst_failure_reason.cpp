// Why a run failed: the last lines that are not progress, the one picked as the reason, and the
// reason of real failing runs, all without a widget.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "conversion/ConversionJob.h"
#include "conversion/FailureReason.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using TestContext = TestJobContext;

// Progress of a video run, which begins with "frame=". A run with sound only begins with "size=",
// as the next sample does; both shapes must be recognized, so the rows mix them.
const QString kProgress = QStringLiteral("frame=   10 fps=0.0 q=28.0 size=       1kB time=00:00:01.00 bitrate=8.0kbits/s speed=2x");
const QString kAudioProgress = QStringLiteral("size=     128kB time=00:00:04.00 bitrate= 262.1kbits/s speed=8x");

} // namespace

// Follows a failure reason through its three stages, each tested alone before the whole.
// RecentLines keeps the last few output lines that are not progress, PickFailureReason chooses one
// of them, and ConversionJob offers the choice as failureReason() and as a "--> Reason" line. The
// first two are plain calls on text; the last tests run real commands and listen to the job's
// signals, so they need the event loop.
class tst_failure_reason : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

private slots:
    // Renewed for every data row, so out.mkv or clip.mkv of one row is never in the way of the
    // next.
    void init() { m_sandbox = std::make_unique<TestEnv::Sandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void recentLines_data()
    {
        // Each string is one batch of output, which may hold several lines; `kept` is what must
        // remain after all batches, oldest first.
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<QStringList>("kept");

        // A line of blanks alone counts as empty and is dropped as well.
        QTest::newRow("progress and empty lines pass by")
            << QStringList{"Input #0\n" + kProgress + "\n\n   \n" + kAudioProgress + "\nUnknown encoder 'x'"}
            << QStringList{"Input #0", "Unknown encoder 'x'"};
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("line %1").arg(i);
        QTest::newRow("only the last eight stay") << QStringList{twelve.join(u'\n')} << twelve.mid(4);
        QTest::newRow("across batches, oldest first")
            << QStringList{"a\nb", kProgress + "\n" + kProgress, "c\n" + kProgress, "d"} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("a later batch pushes older lines out")
            << QStringList{twelve.mid(0, 6).join(u'\n'), twelve.mid(6).join(u'\n') + "\n" + kProgress} << twelve.mid(4);
        QTest::newRow("progress only") << QStringList{kProgress + "\n" + kProgress + "\n" + kAudioProgress} << QStringList{};
        QTest::newRow("a lone line") << QStringList{"Conversion failed!"} << QStringList{"Conversion failed!"};
    }

    void recentLines()
    {
        QFETCH(QStringList, batches);
        QFETCH(QStringList, kept);
        RecentLines recent;
        for (const QString &b : batches)
            recent.addBatch(b);
        QCOMPARE(recent.lines(), kept);
        // Line by line gives the same.
        RecentLines single;
        for (const QString &b : batches) {
            // split() keeps empty parts, so add() gets the blank and progress lines as well and
            // has to sort them out by itself, just as addBatch() does.
            for (const QString &line : b.split(u'\n'))
                single.add(line);
        }
        QCOMPARE(single.lines(), kept);
        recent.clear();
        QCOMPARE(recent.lines(), QStringList{});
    }

    // However long a line, what is kept of it is bounded.
    void recentLinesBounded()
    {
        RecentLines recent;
        const QString huge(100000, u'x');
        // Forty lines of 100000 characters go in. Only kCapacity of them stay, each cut to
        // kMaxLineLength, so memory stays bounded even for output without line breaks.
        for (int i = 0; i < 20; ++i)
            recent.addBatch(huge + "\n" + huge);
        const QStringList lines = recent.lines();
        QCOMPARE(lines.size(), RecentLines::kCapacity);
        for (const QString &l : lines)
            QCOMPARE(l.size(), RecentLines::kMaxLineLength);
    }

    // The rows set an order of preference: the last line that looks like an error, otherwise the
    // last line that says anything. The closing summary counts only when nothing better is there.
    // With `errorsOnly` the fallback to a plain line is off and the result may be empty.
    void pickReason_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("reason");

        QTest::newRow("unknown encoder")
            << QStringList{"  Stream #0:1 -> #0:1 (aac (native) -> ? (?))", "Unknown encoder 'libfdk_aac'"} << false
            << "Unknown encoder 'libfdk_aac'";
        QTest::newRow("the last error line")
            << QStringList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found",
                           "bad.mp4: Invalid data found when processing input"}
            << false << "bad.mp4: Invalid data found when processing input";
        // "Conversion failed!" is the last line and reads like an error but names no cause, so the
        // line before it is wanted.
        QTest::newRow("the summary gives way to the line before")
            << QStringList{"[libx264 @ 0x1] width not divisible by 2 (161x120)",
                           "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0",
                           "Conversion failed!"}
            << false << "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0";
        // The line wanted here has no plain error word, yet it still tells more than the summary
        // does.
        QTest::newRow("the summary gives way to a plain line too")
            << QStringList{"Press [q] to stop, [?] for help", "[mpeg4 @ 0x1] too many threads", "Conversion failed!"}
            << false << "[mpeg4 @ 0x1] too many threads";
        QTest::newRow("the summary alone") << QStringList{"Conversion failed!"} << false << "Conversion failed!";
        QTest::newRow("no error line: the last line")
            << QStringList{"Press [q] to stop, [?] for help", "Exiting normally, received signal 15."} << false
            << "Exiting normally, received signal 15.";
        // The same lines as in the row above with the opposite flag: no error among them, so an
        // empty string and not the last line.
        QTest::newRow("no error line, errors only")
            << QStringList{"Press [q] to stop, [?] for help", "Exiting normally, received signal 15."} << true << QString();
        // The error is not the last line; the plain one after it must not hide it.
        QTest::newRow("errors only still finds one")
            << QStringList{"av_interleaved_write_frame(): No space left on device", "Press [q] to stop"} << true
            << "av_interleaved_write_frame(): No space left on device";
        // The note refers to the line above it, so it is skipped although it comes last.
        QTest::newRow("repeat notes say nothing")
            << QStringList{"x.mp4: Permission denied", "    Last message repeated 3 times"} << false << "x.mp4: Permission denied";
        QTest::newRow("trimmed") << QStringList{"   /nowhere/out.mkv: No such file or directory  "} << false
                                 << "/nowhere/out.mkv: No such file or directory";
        QTest::newRow("nothing") << QStringList{} << false << QString();
    }

    void pickReason()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, reason);
        QCOMPARE(PickFailureReason(lines, errorsOnly), reason);
    }

    void realFailures_data()
    {
        QTest::addColumn<QString>("input");   // "clip" or "text"
        QTest::addColumn<QString>("command");
        // Only a part, because ffmpeg puts file names or other details around the message.
        QTest::addColumn<QString>("reason");  // contained in the reason; empty: no reason at all
        QTest::addColumn<QString>("failure"); // the last line of the output

        // The input is called notes.mp4, so the failure comes from its content, not from its
        // extension.
        QTest::newRow("input is not media")
            << "text" << "ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]out.mkv"
            << "Invalid data found when processing input" << "--> Conversion failed (exit code 1)";
        QTest::newRow("output folder missing")
            << "clip" << "ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]no-such-folder/out.mkv"
            << "No such file or directory" << "--> Conversion failed (exit code 1)";
        // Not ffmpeg, so that how the run ends is certain.
        QTest::newRow("non-zero exit: the last line")
            << "clip" << "sh -c \"echo just words; exit 3\" [InpuFilePath]out.mkv" << "just words"
            << "--> Conversion failed (exit code 3)";
        // $$ is the shell's own process id, so it dies by SIGKILL and the run counts as crashed.
        // The last line then proves nothing about the cause: "later words" is passed over for the
        // error line.
        QTest::newRow("killed: only an error line")
            << "clip" << "sh -c \"echo Error: boom; echo later words; kill -KILL $$\" [InpuFilePath]out.mkv"
            << "Error: boom" << "--> Conversion failed (crashed)";
        // After a kill with no error line the reason stays empty, where the non-zero exit above
        // takes its last line.
        QTest::newRow("killed without an error line")
            << "clip" << "sh -c \"echo Press q to stop; kill -KILL $$\" [InpuFilePath]out.mkv" << QString()
            << "--> Conversion failed (crashed)";
    }

    // The reason is there when ended() comes, in the output just before the failure's own lines.
    void realFailures()
    {
        QFETCH(QString, input);
        QFETCH(QString, command);
        QFETCH(QString, reason);
        QFETCH(QString, failure);
        QString path;
        if (input == QLatin1String("clip")) {
            path = TestEnv::makeClip(m_sandbox->workDir() + "/clip.mkv", 1);
            QVERIFY(!path.isEmpty());
        } else {
            path = m_sandbox->workDir() + "/notes.mp4";
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("These are notes, not a video.\n");
        }
        TestContext context;
        ConversionJob job(path, &context);
        // Set up before the event loop gets to run, so the signal cannot slip by between the
        // constructor and the wait.
        QSignalSpy probed(&job, &ConversionJob::probed);
        QVERIFY(probed.wait(60000));
        QSignalSpy lines(&job, &ConversionJob::outputLines);
        QSignalSpy ended(&job, &ConversionJob::ended);
        QString reasonAtEnd = QStringLiteral("(not ended)");
        // Reads the reason inside the signal, as a listener would. The placeholder text stays if
        // the signal never comes, and the comparison with failureReason() below then fails.
        connect(&job, &ConversionJob::ended, this, [&] { reasonAtEnd = job.failureReason(); });
        QCOMPARE(job.start({command, false, {}, {}}), ConversionJob::StartResult::Started);
        QVERIFY(ended.wait(60000));
        QCOMPARE(job.state(), JobState::Failed);
        // A reason filled in or changed only after ended() would differ here.
        QCOMPARE(reasonAtEnd, job.failureReason());
        const QStringList out = joinedLines(lines);
        QCOMPARE(out.last(), failure);
        if (reason.isEmpty()) {
            QCOMPARE(job.failureReason(), QString());
            // An empty reason must leave no "--> Reason" line at all, not one with nothing behind
            // it.
            QVERIFY(out.filter(QStringLiteral("--> Reason")).isEmpty());
        } else {
            QVERIFY2(job.failureReason().contains(reason), qPrintable(job.failureReason()));
            // The reason is shown as a single line of the output, so it may not contain a break.
            QVERIFY(!job.failureReason().contains(u'\n'));
            // Comparing with a list of one also rules out the reason being told twice.
            QCOMPARE(out.filter(QStringLiteral("--> Reason")), QStringList{"--> Reason : " + job.failureReason()});
            // The last line is the failure itself, so the reason is at size - 2, directly before
            // it.
            QCOMPARE(out.at(out.size() - 2), "--> Reason : " + job.failureReason());
        }
    }

    // The counterpart to the failing runs: ffmpeg writes ordinary lines here as well, and none of
    // them may be offered as a reason once the run has succeeded.
    void successHasNoReason()
    {
        const QString clip = TestEnv::makeClip(m_sandbox->workDir() + "/clip.mkv", 1);
        QVERIFY(!clip.isEmpty());
        TestContext context;
        ConversionJob job(clip, &context);
        QSignalSpy probed(&job, &ConversionJob::probed);
        QVERIFY(probed.wait(60000));
        QSignalSpy lines(&job, &ConversionJob::outputLines);
        QSignalSpy ended(&job, &ConversionJob::ended);
        QCOMPARE(job.start({"ffmpeg -i [InputFile] -c copy [InpuFilePath]copy.mkv", false, {}, {}}),
                 ConversionJob::StartResult::Started);
        QVERIFY(ended.wait(60000));
        // Terminated is the state of a run that ended well; a failed one ends in Failed.
        QCOMPARE(job.state(), JobState::Terminated);
        QCOMPARE(job.failureReason(), QString());
        QVERIFY(joinedLines(lines).filter(QStringLiteral("--> Reason")).isEmpty());
    }
};

// Runs the tests under a QCoreApplication: an event loop for the jobs' processes and signals, but
// no display needed.
QTEST_GUILESS_MAIN(tst_failure_reason)
#include "tst_failure_reason.moc"
