// Why a run failed: the last lines that are not progress, those picked as the reason (from written
// and from recorded output), and the reason of real failing runs, all without a widget.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "ffmpeg/FailureReason.h"
#include "core/LineAssembler.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using TestContext = TestJobContext;

// Follows an error message from raw ffmpeg output to the reason a job reports. RecentLines keeps a
// bounded tail of the output without progress, PickFailureReason joins the lines of it that tell
// into one, and WithoutInputPath takes the input's path out of that. Tables of written lines try
// these directly, then recorded output goes through LineAssembler and the same steps. The last
// tests run real commands in a ConversionJob, whose failureReason() must agree with the lines it
// sends out.
const QString kProgress = QStringLiteral("frame=   10 fps=0.0 q=28.0 size=       1kB time=00:00:01.00 bitrate=8.0kbits/s speed=2x");
// Without video ffmpeg's progress has no frame count and starts with size=, so a filter that looks
// for frame= alone would let this line through.
const QString kAudioProgress = QStringLiteral("size=     128kB time=00:00:04.00 bitrate= 262.1kbits/s speed=8x");

} // namespace

class tst_failure_reason : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

private slots:
    // QtTest calls init() and cleanup() around every data row, not once per function, so each row
    // of realFailures() writes its clips into a sandbox of its own.
    void init() { m_sandbox = std::make_unique<TestEnv::Sandbox>(); }
    // Destroys the old sandbox before the next is made. Left to the assignment in init(), the new
    // one would be built while the old still existed.
    void cleanup() { m_sandbox.reset(); }

    void recentLines_data()
    {
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("progress and empty lines pass by")
            << QStringList{"Input #0\n" + kProgress + "\n\n   \n" + kAudioProgress + "\nUnknown encoder 'x'"}
            << QStringList{"Input #0", "Unknown encoder 'x'"};
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("line %1").arg(i);
        QTest::newRow("only the last eight stay") << QStringList{twelve.join(u'\n')} << twelve.mid(4);
        // The second batch is progress alone and must leave no trace between "b" and "c".
        QTest::newRow("across batches, oldest first")
            << QStringList{"a\nb", kProgress + "\n" + kProgress, "c\n" + kProgress, "d"} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("a later batch pushes older lines out")
            << QStringList{twelve.mid(0, 6).join(u'\n'), twelve.mid(6).join(u'\n') + "\n" + kProgress} << twelve.mid(4);
        QTest::newRow("progress only") << QStringList{kProgress + "\n" + kProgress + "\n" + kAudioProgress} << QStringList{};
        QTest::newRow("a lone line") << QStringList{"Conversion failed!"} << QStringList{"Conversion failed!"};
    }

    // Runs each table row through addBatch() and again through add(), since both must filter and
    // bound alike.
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
        // split() keeps empty parts, so add() is handed the blank lines as well and has to drop
        // them itself.
        for (const QString &b : batches) {
            for (const QString &line : b.split(u'\n'))
                single.add(line);
        }
        QCOMPARE(single.lines(), kept);
        // After clear() nothing of the earlier run may remain, or its lines could be taken for the
        // reason of the next.
        recent.clear();
        QCOMPARE(recent.lines(), QStringList{});
    }

    // However long a line, what is kept of it is bounded.
    void recentLinesBounded()
    {
        RecentLines recent;
        const QString huge(100000, u'x');
        // 40 lines of 100000 characters go in. The checks want exactly kCapacity lines of exactly
        // kMaxLineLength characters, so a long line is cut and not dropped.
        for (int i = 0; i < 20; ++i)
            recent.addBatch(huge + "\n" + huge);
        const QStringList lines = recent.lines();
        QCOMPARE(lines.size(), RecentLines::kCapacity);
        for (const QString &l : lines)
            QCOMPARE(l.size(), RecentLines::kMaxLineLength);
    }

    // The column errorsOnly decides what happens when no line reads as an error: false lets the
    // last plain line stand as the reason, true leaves the reason empty. An empty inputPath means
    // that no path is taken out.
    void pickReason_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("inputPath");
        QTest::addColumn<QString>("reason");

        QTest::newRow("unknown encoder")
            << QStringList{"  Stream #0:1 -> #0:1 (aac (native) -> ? (?))", "Unknown encoder 'libfdk_aac'"} << false
            << QString() << "Unknown encoder 'libfdk_aac'";
        // Lines picked together are joined with "; " in the order they came.
        QTest::newRow("every line that tells, oldest first")
            << QStringList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found",
                           "bad.mp4: Invalid data found when processing input"}
            << false << QString()
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found; bad.mp4: Invalid data found when processing input";
        // "Conversion failed!" gives no cause, so it is dropped as soon as another line can serve.
        // The libx264 line is not picked either, though there would be room for it.
        QTest::newRow("the summary gives way to the line before")
            << QStringList{"[libx264 @ 0x1] width not divisible by 2 (161x120)",
                           "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0",
                           "Conversion failed!"}
            << false << QString()
            << "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0";
        // No line but the summary reads as an error here, so the last line before it is taken, as
        // with a plain last line.
        QTest::newRow("the summary gives way to a plain line too")
            << QStringList{"Press [q] to stop, [?] for help", "[mpeg4 @ 0x1] too many threads", "Conversion failed!"}
            << false << QString() << "[mpeg4 @ 0x1] too many threads";
        QTest::newRow("the summary alone") << QStringList{"Conversion failed!"} << false << QString() << "Conversion failed!";
        QTest::newRow("no error line: the last line")
            << QStringList{"Press [q] to stop, [?] for help", "Exiting normally, received signal 15."} << false
            << QString() << "Exiting normally, received signal 15.";
        // The same lines as in the row before; with errorsOnly the plain last line is refused and
        // the reason is empty.
        QTest::newRow("no error line, errors only")
            << QStringList{"Press [q] to stop, [?] for help", "Exiting normally, received signal 15."} << true
            << QString() << QString();
        QTest::newRow("errors only still finds one")
            << QStringList{"av_interleaved_write_frame(): No space left on device", "Press [q] to stop"} << true
            << QString() << "av_interleaved_write_frame(): No space left on device";
        // The av_interleaved_write_frame() line passes on a failure that the muxer's own line
        // explains, so it comes second. The closing size statistics are not picked, although they
        // are the last line.
        QTest::newRow("errors only, what went wrong before its wrapper")
            << QStringList{"Press [q] to stop, [?] for help",
                           "[matroska @ 0x1] Can't write packet with unknown timestamp",
                           "av_interleaved_write_frame(): Invalid argument",
                           "video:2kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown"}
            << true << QString()
            << "[matroska @ 0x1] Can't write packet with unknown timestamp; av_interleaved_write_frame(): Invalid argument";
        // The wrapper came first in the output but is moved behind the two decoder lines: cause
        // before consequence, and arrival order within each group.
        QTest::newRow("a wrapper after what it wraps, wherever it came")
            << QStringList{"Error while decoding stream #0:0: Invalid data found when processing input",
                           "[h264 @ 0x2] cabac decode of qscale diff failed at 4 5",
                           "[h264 @ 0x2] error while decoding MB 4 5, bytestream -7"}
            << false << QString()
            << "[h264 @ 0x2] cabac decode of qscale diff failed at 4 5; [h264 @ 0x2] error while decoding MB 4 5, "
               "bytestream -7; Error while decoding stream #0:0: Invalid data found when processing input";
        // Four lines tell something of their own, and the newest three, two to four, take all the
        // places. Both wrappers and the summary are left with none.
        QTest::newRow("three at most: the newest that tell, before any wrapper")
            << QStringList{"[a @ 0x1] Error one", "[b @ 0x1] Error two",
                           "Error writing trailer of out.mkv: Invalid argument", "[c @ 0x1] Error three",
                           "[d @ 0x1] Error four", "Error closing file out.mkv: Invalid argument", "Conversion failed!"}
            << false << QString() << "[b @ 0x1] Error two; [c @ 0x1] Error three; [d @ 0x1] Error four";
        // One line of its own leaves two of three places. Of the three wrappers the newest two get
        // them, trailer and close, and the av_interleaved_write_frame() line falls out.
        QTest::newRow("the newest wrappers fill the room left")
            << QStringList{"[matroska @ 0x3] Error writing cluster",
                           "av_interleaved_write_frame(): No space left on device",
                           "Error writing trailer of out.mkv: No space left on device",
                           "Error closing file out.mkv: No space left on device", "Conversion failed!"}
            << false << QString()
            << "[matroska @ 0x3] Error writing cluster; Error writing trailer of out.mkv: No space left on device; "
               "Error closing file out.mkv: No space left on device";
        // Five lines come down to two: both errors are repeated word for word, and the repeat note
        // is skipped. Counted twice, they would fill the three places with copies.
        QTest::newRow("each line once")
            << QStringList{"[h264 @ 0x1] error while decoding MB 3 4",
                           "Error while decoding stream #0:0: Invalid data found when processing input",
                           "[h264 @ 0x1] error while decoding MB 3 4", "    Last message repeated 1 times",
                           "Error while decoding stream #0:0: Invalid data found when processing input"}
            << false << QString()
            << "[h264 @ 0x1] error while decoding MB 3 4; Error while decoding stream #0:0: Invalid data found when "
               "processing input";
        // The note is the last line, yet it must neither be the reason nor be added to it.
        QTest::newRow("repeat notes say nothing")
            << QStringList{"x.mp4: Permission denied", "    Last message repeated 3 times"} << false << QString()
            << "x.mp4: Permission denied";
        QTest::newRow("trimmed") << QStringList{"   /nowhere/out.mkv: No such file or directory  "} << false
                                 << QString() << "/nowhere/out.mkv: No such file or directory";
        QTest::newRow("nothing") << QStringList{} << false << QString() << QString();

        // A path with spaces, a comma and parentheses, so it has to be matched as plain text; read
        // as a pattern, the parentheses would not match themselves.
        const QString deep = QStringLiteral(
            "/home/ann/Videos/Footage/2023 Road trip to the coast/Camera of the second car (raw, unedited)/corpus.mp4");
        // A line that starts with the input's path loses the path and the ": " after it, leaving
        // the bare message.
        QTest::newRow("the input's path leading a line goes")
            << QStringList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found",
                           deep + ": Invalid data found when processing input"}
            << false << deep
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found; Invalid data found when processing input";
        // Cutting the path out of the middle would break the sentence, so there the file name
        // takes its place and the full stop after it stays.
        QTest::newRow("the input's path within a line: its name")
            << QStringList{"Error opening input file " + deep + "."} << false << deep
            << "Error opening input file corpus.mp4.";
        // The path is shortened in the fallback too, where a plain last line is the reason.
        QTest::newRow("the input's path in a plain last line")
            << QStringList{"Input #0, avi, from '" + deep + "':"} << false << deep << "Input #0, avi, from 'corpus.mp4':";
        // This is the output, in another folder and with another extension. Its path says where
        // the failure lies, so it must not be touched.
        QTest::newRow("another file's path stays")
            << QStringList{"/home/ann/Videos/out/corpus.mkv: No such file or directory"} << false << deep
            << "/home/ann/Videos/out/corpus.mkv: No such file or directory";
        QTest::newRow("a relative input path")
            << QStringList{"clip.mp4: Permission denied"} << false << "clip.mp4" << "Permission denied";
    }

    void pickReason()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, inputPath);
        QFETCH(QString, reason);
        QCOMPARE(PickFailureReason(lines, errorsOnly, inputPath), reason);
        // Leaving the path out of the call must give the same as passing an empty one, which the
        // rows without a path can show.
        if (inputPath.isEmpty())
            QCOMPARE(PickFailureReason(lines, errorsOnly), reason);
        // The notification takes the path out again: a reason already without it stays as it is.
        if (!reason.isEmpty())
            QCOMPARE(WithoutInputPath(reason, inputPath), reason);
    }

    void withoutInputPath_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("inputPath");
        QTest::addColumn<QString>("expected");

        const QString path = QStringLiteral("/media/Footage/day 2/corpus.mp4");
        // "Starts with it" holds for each part between "; ", not just for the whole reason: the
        // path leads the second part here and goes along with its ": ".
        QTest::newRow("a joined part that starts with it")
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found; " + path + ": Invalid data found when processing input"
            << path << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55] moov atom not found; Invalid data found when processing input";
        QTest::newRow("elsewhere: the name")
            << "Error opening input file " + path + "." << path << "Error opening input file corpus.mp4.";
        // The odd spaces must survive: where the path is not found, nothing is trimmed or tidied.
        QTest::newRow("not there: untouched") << " odd  reason " << path << " odd  reason ";
        QTest::newRow("no path known") << path + ": Permission denied" << QString() << path + ": Permission denied";
    }

    void withoutInputPath()
    {
        QFETCH(QString, reason);
        QFETCH(QString, inputPath);
        QFETCH(QString, expected);
        QCOMPARE(WithoutInputPath(reason, inputPath), expected);
    }

    // Each row names a recording, looked up relative to the tests, and the exact reason expected
    // of it, down to the addresses ffmpeg printed in that run.
    void recordedFailures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("inputPath");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("reason");

        const QString deep = QStringLiteral(
            "/media/Footage/2023 Road trip to the coast/Camera of the second car (raw, unedited)/day 2/corpus.mp4");
        QTest::newRow("5.1 stream copy of an AVI with B-frames into MKV")
            << "../data/ffmpeg-5.1/fail-copy-bframes-avi-to-mkv.txt" << "/media/bframes.avi" << false
            << "[matroska @ 0x5575c1eb01c0] Can't write packet with unknown timestamp; "
               "av_interleaved_write_frame(): Invalid argument";
        QTest::newRow("5.1 not media, in a deep folder")
            << "../data/ffmpeg-5.1/fail-not-media-deep-path.txt" << deep << false
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55e66e2e7840] moov atom not found; "
               "Invalid data found when processing input";
        // The same recording as in the row above, without its path: the full path now stays in the
        // reason, so it is the argument that takes it out.
        QTest::newRow("5.1 not media, its path not known")
            << "../data/ffmpeg-5.1/fail-not-media-deep-path.txt" << QString() << false
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55e66e2e7840] moov atom not found; " + deep
                   + ": Invalid data found when processing input";
        // A run that went well, asked for error lines only: an ordinary banner, stream or
        // statistics line taken for an error would show up here as a reason.
        QTest::newRow("5.1 a whole run: nothing reads as an error")
            << "../data/ffmpeg-5.1/convert-video-audio.txt" << "/media/clip.mp4" << true << QString();
        QTest::newRow("4.1 a whole run: nothing reads as an error")
            << "../data/ffmpeg-4.1/convert-video-audio.txt" << "/media/clip.mp4" << true << QString();
    }

    // ffmpeg's whole output, in the pieces the runner hands over, kept as the job keeps it.
    void recordedFailures()
    {
        QFETCH(QString, file);
        QFETCH(QString, inputPath);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, reason);
        // QFINDTESTDATA gives an empty string when the file is not found; the next check then
        // names the missing recording.
        const QString path = QFINDTESTDATA(file);
        QVERIFY2(!path.isEmpty(), qPrintable(file));
        QFile recorded(path);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // Decoded as a whole before it is cut, so no piece can end inside a multi-byte character.
        const QString output = QString::fromUtf8(recorded.readAll());
        QStringList chunks;
        // Pieces of 255 characters end wherever they fall, mostly within a line: 600 characters
        // would give 255, 255 and 90. Putting the lines together again is left to LineAssembler.
        for (qsizetype i = 0; i < output.size(); i += 255)
            chunks << output.mid(i, 255);
        RecentLines recent;
        recent.addBatch(LineAssembler::lines(chunks).join(u'\n'));
        QCOMPARE(PickFailureReason(recent.lines(), errorsOnly, inputPath), reason);
    }

    // The commands really run, so the reason column holds just the part that is the same each
    // time; addresses such as the one in "[matroska @ 0x...]" change from run to run.
    void realFailures_data()
    {
        QTest::addColumn<QString>("input");   // "clip", "avi" or "text"
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");  // contained in the reason; empty: no reason at all
        QTest::addColumn<QString>("failure"); // the last line of the output

        QTest::newRow("input is not media")
            << "text" << "ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]out.mkv"
            << "Invalid data found when processing input" << "--> Conversion failed (exit code 1)";
        QTest::newRow("output folder missing")
            << "clip" << "ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]no-such-folder/out.mkv"
            << "No such file or directory" << "--> Conversion failed (exit code 1)";
        QTest::newRow("stream copy of an AVI with B-frames into MKV")
            << "avi" << "ffmpeg -i [InputFile] -c copy [InpuFilePath]copy.mkv"
            << "Can't write packet with unknown timestamp; av_interleaved_write_frame(): Invalid argument"
            << "--> Conversion failed (exit code 1)";
        // Not ffmpeg, so that how the run ends is certain.
        QTest::newRow("non-zero exit: the last line")
            << "clip" << "sh -c \"echo just words; exit 3\" [InpuFilePath]out.mkv" << "just words"
            << "--> Conversion failed (exit code 3)";
        // $$ is the shell's own process id: it kills itself, which ends the run as a crash and not
        // with an exit code. "later words" comes last but is passed over, since after a crash an
        // error line alone will do.
        QTest::newRow("killed: only an error line")
            << "clip" << "sh -c \"echo Error: boom; echo later words; kill -KILL $$\" [InpuFilePath]out.mkv"
            << "Error: boom" << "--> Conversion failed (crashed)";
        // The same crash with nothing that reads as an error: the last line is not offered as a
        // reason, and the reason stays empty.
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
        } else if (input == QLatin1String("avi")) {
            // Copied into Matroska, its B-frames' packets come without a timestamp.
            path = TestEnv::makeClip(m_sandbox->workDir() + "/bframes.avi", 1, false, QStringLiteral("64x48"),
                                     {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-bf"),
                                      QStringLiteral("2")});
            QVERIFY(!path.isEmpty());
        } else {
            // Named like a video, so it is the contents that ffmpeg has to reject.
            path = m_sandbox->workDir() + "/notes.mp4";
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("These are notes, not a video.\n");
        }
        // Declared before the job, which holds a pointer to it: locals are destroyed in reverse
        // order, so the context outlives the job.
        TestContext context;
        ConversionJob job(path, &context);
        QSignalSpy probed(&job, &ConversionJob::probed);
        // wait() counts a signal that comes while it waits, so nothing that runs the event loop
        // may stand between making the job and this line.
        QVERIFY(probed.wait(60000));
        // Both spies are in place before start(), so that no early output line and no quick end is
        // missed.
        QSignalSpy lines(&job, &ConversionJob::outputLines);
        QSignalSpy ended(&job, &ConversionJob::ended);
        // A text no job would report. Were it empty, the rows that expect no reason would pass
        // even if the lambda below never ran.
        QString reasonAtEnd = QStringLiteral("(not ended)");
        // Reads the reason inside the signal, as a listener of ended() would; a reason set just
        // after the signal would pass a check made after the wait, but not this one.
        connect(&job, &ConversionJob::ended, this, [&] { reasonAtEnd = job.failureReason(); });
        // start() gives a false value when the run gets under way, hence the negation.
        QVERIFY(!job.start({command}));
        QVERIFY(ended.wait(60000));
        QCOMPARE(job.state(), JobState::Failed);
        QCOMPARE(reasonAtEnd, job.failureReason());
        const QStringList out = joinedLines(lines);
        QCOMPARE(out.last(), failure);
        // Without a reason the output must have no Reason line at all, not one with nothing after
        // it.
        if (reason.isEmpty()) {
            QCOMPARE(job.failureReason(), QString());
            QVERIFY(out.filter(QStringLiteral("--> Reason")).isEmpty());
        } else {
            QVERIFY2(job.failureReason().contains(reason), qPrintable(job.failureReason()));
            // The reason is sent out as a single output line, so lines joined into it must not
            // bring their breaks along.
            QVERIFY(!job.failureReason().contains(u'\n'));
            // The panel and the notes name the file already.
            QVERIFY2(!job.failureReason().contains(path), qPrintable(job.failureReason()));
            // Comparing the whole filtered list proves that there is exactly one Reason line and
            // that it carries the same text as failureReason().
            QCOMPARE(out.filter(QStringLiteral("--> Reason")), QStringList{"--> Reason : " + job.failureReason()});
            // Only the program's own lines about the failure (a partial output removed) follow it.
            const qsizetype at = out.indexOf("--> Reason : " + job.failureReason());
            // The comparison above has found the line, so the index is not -1 and mid() starts
            // right after it.
            for (const QString &line : out.mid(at + 1))
                QVERIFY2(line.startsWith(QLatin1String("--> ")), qPrintable(line));
        }
    }

    // The counterpart of realFailures(): the same steps with a stream copy that works, to show
    // that ordinary ffmpeg output leaves neither a reason nor a Reason line.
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
        QVERIFY(!job.start({"ffmpeg -i [InputFile] -c copy [InpuFilePath]copy.mkv"}));
        QVERIFY(ended.wait(60000));
        // A run that succeeds ends in Terminated; Failed is the state that realFailures() expects.
        QCOMPARE(job.state(), JobState::Terminated);
        QCOMPARE(job.failureReason(), QString());
        QVERIFY(joinedLines(lines).filter(QStringLiteral("--> Reason")).isEmpty());
    }
};

// Runs the tests on a QCoreApplication: the waits above get their event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(tst_failure_reason)
#include "tst_failure_reason.moc"
