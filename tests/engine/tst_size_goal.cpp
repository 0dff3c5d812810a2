// A job with a size goal, on the real ffmpeg: clips of different kinds made here, encoded in two
// passes to land under the size; a second attempt when the first comes out too big; the starts
// that a goal cannot be had for are refused before anything runs.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "engine/StepPlan.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sets only the preset and the size in bytes; the rest of the plan stays at its defaults.
JobPlan sizePlan(const QString &command, qint64 bytes)
{
    JobPlan plan;
    plan.presetCommand = command;
    plan.goal = JobGoal::size(bytes);
    return plan;
}

// The value after `option` in a step's arguments; empty when it has none.
QString valueOf(const QStringList &args, const QString &option)
{
    // The last occurrence is the one looked for, as ffmpeg lets a later option override an earlier
    // one for the same stream. An option standing last, with nothing after it, gives an empty
    // string too.
    const qsizetype i = args.lastIndexOf(option);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// The plan the goal makes, but with the output of its first `inflated` output-writing runs told
// as bigger than the size asked for: as an encoder that missed the rate would have made it.
class OvershootingPlan : public StepPlan
{
public:
    OvershootingPlan(const StepPlanInputs &inputs, int inflated)
        : m_inner(MakeStepPlan(inputs)), m_target(inputs.plan.goal.sizeBytes), m_inflated(inflated)
    {
    }
    std::vector<JobStep> steps() override { return m_inner->steps(); }
    StepVerdict stepEnded(const StepEnd &end) override
    {
        // `end` is const, so a copy carries the changed size to the inner plan.
        StepEnd told = end;
        // A first pass writes no output and so does not use up the count: with `inflated` at 1, it
        // is the second pass that is told as too big.
        if (end.step && end.step->writesOutput && m_inflated > 0) {
            --m_inflated;
            // 8 percent over the goal: 200000 becomes 216000. Multiplying before dividing keeps
            // the integer arithmetic from losing the fraction.
            told.outputBytes = m_target * 108 / 100;
        }
        return m_inner->stepEnded(told);
    }
    // The inner plan fills in the measures from what it was told, so an inflated size turns up in
    // the job's outcome as well.
    void addMeasures(JobOutcome &outcome) const override { m_inner->addMeasures(outcome); }

private:
    std::unique_ptr<StepPlan> m_inner;
    qint64 m_target;
    int m_inflated;
};

} // namespace

class tst_size_goal : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Filled once in initTestCase() and only read after that; the test functions and their rows
    // share these files.
    QHash<QString, QString> m_clips; // by kind

    // Encodes 4 s of a generated picture with stereo pink noise into the sandbox's work folder,
    // named after the kind. Returns the path, or an empty string when ffmpeg failed, which
    // initTestCase() checks for.
    QString makeClip(const QString &kind, const QString &source)
    {
        const QString path = m_sandbox->workDir() + "/" + kind + ".mkv";
        // Starts as a failure, so a run that never sets it is not taken for a success.
        int rc = -1;
        const QString said = TestEnv::runTool(
            "ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-f", "lavfi", "-i",
                       "anoisesrc=duration=4:color=pink:amplitude=0.3:sample_rate=48000", "-ac", "2", "-c:v", "libx264",
                       "-preset", "ultrafast", "-crf", "16", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "160k", "-shortest", path},
            &rc);
        return rc == 0 ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // One sandbox for the whole class: the outputs of all rows lie beside the same clips, so
        // each row has to name an output of its own.
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        const QString size = QStringLiteral("size=320x240:rate=25:duration=4");
        m_clips["testsrc2"] = makeClip("testsrc2", "testsrc2=" + size);
        // The mandelbrot source has no duration option and would go on without end; the trim
        // filter cuts it to the 4 s of the others.
        m_clips["mandelbrot"] = makeClip("mandelbrot", "mandelbrot=size=320x240:rate=25,trim=duration=4");
        m_clips["noisy"] = makeClip("noisy", "testsrc2=" + size + ",noise=alls=30:allf=t+u");
        // A failed check here makes Qt Test skip the test functions, so none of them starts with
        // an empty path.
        for (const QString &clip : std::as_const(m_clips))
            QVERIFY(!clip.isEmpty());
    }

    void cleanupTestCase() { m_sandbox.reset(); }

    void underTheSize_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("firstPassOption"); // what marks the first pass as one

        // %1 takes a name made of encoder and kind, so the rows sharing a folder do not meet each
        // other's output. The -crf is there on purpose: underTheSize() checks that it is gone once
        // a size is asked for.
        const QString x264 = "ffmpeg -i [InputFile] -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p -c:a aac -b:a 64k "
                             "-sn -movflags +faststart [InpuFilePath]%1.mp4";
        const QString vp9 = "ffmpeg -i [InputFile] -c:v libvpx-vp9 -crf 32 -b:v 0 -deadline good -cpu-used 5 -row-mt 1 "
                            "-c:a libopus -b:a 64k -sn [InpuFilePath]%1.webm";
        const QString x265 = "ffmpeg -i [InputFile] -c:v libx265 -preset superfast -crf 28 -pix_fmt yuv420p -c:a aac "
                             "-b:a 64k [InpuFilePath]%1.mkv";
        for (const char *kind : {"testsrc2", "mandelbrot", "noisy"}) {
            // Noise compresses badly, so that clip gets twice the room. Over 4 s, 200000 bytes are
            // 400 kb/s for picture, sound and container together, and 400000 bytes are 800 kb/s.
            const qint64 target = QByteArray(kind) == "noisy" ? 400000 : 200000;
            QTest::addRow("x264 %s", kind) << kind << x264.arg("x264_" + QString(kind)) << target << "-passlogfile";
            QTest::addRow("vp9 %s", kind) << kind << vp9.arg("vp9_" + QString(kind)) << target << "-passlogfile";
        }
        // x265 takes its pass and statistics file inside -x265-params, not through -passlogfile.
        // The cast is needed because the value has to have exactly the column's type, qint64.
        QTest::addRow("x265 testsrc2") << "testsrc2" << x265.arg("x265_testsrc2") << qint64(200000) << "-x265-params";
    }

    // Two passes, the first writing nothing, the second the output: under the size and above
    // 0.90 of it; the passes' files go with the run.
    void underTheSize()
    {
        QFETCH(QString, clip);
        QFETCH(QString, command);
        QFETCH(qint64, target);
        QFETCH(QString, firstPassOption);
        TestJobContext context;
        auto job = probedJob(context, m_clips.value(clip));
        QVERIFY(job);
        // Each progress with the step it came in, so that the loop at the end can tell the passes
        // apart.
        QList<std::pair<qsizetype, int>> percents;
        connect(job.get(), &ConversionJob::progressed, job.get(), [&percents, &job](const ProgressFigures &figures) {
            percents.append({job->stepIndex(), figures.percent});
        });
        // start() returns an outcome only when it refuses; an empty optional means the job is
        // under way.
        QVERIFY(!job->start(sizePlan(command, target)));
        QCOMPARE(job->steps().size(), size_t(2));
        // A copy, because the list can grow by another attempt while the job runs and a reference
        // into it might not survive that.
        const JobStep first = job->steps().front();
        QVERIFY(!first.writesOutput);
        QVERIFY(job->steps().back().writesOutput);
        // ffmpeg's null muxer throws the result away: the first pass is there only for its
        // statistics, and for these the sound is not needed either.
        QCOMPARE(first.arguments.mid(first.arguments.size() - 3), QStringList({"-f", "null", "-"}));
        QVERIFY(first.arguments.contains("-an"));
        QVERIFY(first.arguments.contains(firstPassOption));
        QVERIFY(!first.arguments.contains("-crf"));
        // The folder of the pass files, read from the first pass's own arguments. -passlogfile
        // gives a path prefix directly; for x265 the path is what follows "stats=", so
        // "stats=/w/p/log" gives "/w/p".
        const QString passes = firstPassOption == "-passlogfile"
                                   ? QFileInfo(valueOf(first.arguments, "-passlogfile")).absolutePath()
                                   : QFileInfo(valueOf(first.arguments, "-x265-params").section("stats=", 1)).absolutePath();
        // Checked while the job runs, so that its absence after the end means it was removed and
        // not that it was never there.
        QVERIFY(QDir(passes).exists());
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QVERIFY(waitEnded(*job, 300000));
        // On a failure the last 12 lines of the log are shown, where ffmpeg usually says what went
        // wrong.
        QVERIFY2(job->outcome().kind == JobOutcome::Kind::Converted, qPrintable(joinedLines(lines).mid(joinedLines(lines).size() - 12).join(u'\n')));
        const qint64 bytes = QFileInfo(job->outputFilename()).size();
        const QString share = QString::number(double(bytes) / double(target), 'f', 3);
        QVERIFY2(bytes <= target, qPrintable(share));
        // For 200000 bytes the output has to lie between 180001 and 200000: a file far below the
        // goal would have given away quality.
        QVERIFY2(bytes > target * 9 / 10, qPrintable(share));
        QCOMPARE(job->outcome().measures.bytes, bytes);
        // A short clip can take x264's two passes a few percent past the rate: then once more, lower.
        QVERIFY2(job->outcome().measures.attempts <= 2, qPrintable(joinedLines(lines).filter("--> The output is").join(u' ')));
        // The measure is in bits per second and the option in thousands: "300k" loses its "k" and
        // gets "000", giving "300000". The last step is the attempt that counted.
        QCOMPARE(QString::number(job->outcome().measures.videoBitrate), valueOf(job->steps().back().arguments, "-b:v").chopped(1) + "000");
        // The first pass runs once and each attempt adds one output pass: 2 steps for one attempt,
        // 3 for two.
        QCOMPARE(job->steps().size(), size_t(1 + job->outcome().measures.attempts));
        QVERIFY(!QDir(passes).exists());
        // One progress over both passes: the first's third, then the second's, never going back
        // (a second attempt, unplanned, starts on a progress made longer).
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last().second, 100);
        for (qsizetype i = 0; i < percents.size(); ++i) {
            const auto [step, percent] = percents.at(i);
            if (step > 1)
                break;
            // The passes meet at a third of the whole. The limits of 34 and 33 overlap by a point,
            // so rounding at the border is no failure.
            QVERIFY2(step == 0 ? percent <= 34 : percent >= 33, qPrintable(QString::number(percent)));
            if (i > 0)
                QVERIFY2(percent >= percents.at(i - 1).second, qPrintable(QString::number(percent)));
        }
    }

    void audioOnly_data()
    {
        // The rate is what the goal should turn into. 68000 bytes over 4 s are 136 kb/s, and the
        // MP3 rate at or under that is 128. 50000 bytes are 100 kb/s; AAC is not tied to MP3's
        // list of rates, and the 88k expected stays below that.
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("bitrate");
        // 4 s: 128 kb/s are 64 KB, LAME's standard rate at or under what the size leaves.
        QTest::newRow("mp3 -q:a") << "ffmpeg -i [InputFile] -vn -sn -c:a libmp3lame -q:a 2 [InpuFilePath]audio.mp3"
                                  << qint64(68000) << "128k";
        QTest::newRow("aac") << "ffmpeg -i [InputFile] -vn -sn -c:a aac -b:a 192k [InpuFilePath]audio.m4a" << qint64(50000) << "88k";
    }

    // Sound alone is given a size as an audio rate, in one run.
    void audioOnly()
    {
        QFETCH(QString, command);
        QFETCH(qint64, target);
        TestJobContext context;
        auto job = probedJob(context, m_clips.value("testsrc2"));
        QVERIFY(job);
        QVERIFY(!job->start(sizePlan(command, target)));
        QCOMPARE(job->steps().size(), size_t(1));
        const QStringList args = job->steps().front().arguments;
        QTEST(valueOf(args, "-b:a"), "bitrate");
        // The preset's quality has to go: with it, LAME would encode at a variable rate and pay no
        // heed to the one set.
        QVERIFY(!args.contains("-q:a"));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->outcome().kind, JobOutcome::Kind::Converted);
        const qint64 bytes = QFileInfo(job->outputFilename()).size();
        const QString share = QString::number(double(bytes) / double(target), 'f', 3);
        QVERIFY2(bytes <= target, qPrintable(share));
        QVERIFY2(bytes > target * 9 / 10, qPrintable(share));
        // With one step and one attempt there is no video rate to report, so that measure stays 0.
        QCOMPARE(job->outcome().measures.attempts, 1);
        QCOMPARE(job->outcome().measures.videoBitrate, qint64(0));
    }

    // An encoder without two passes in this ffmpeg runs once at the rate, and the log says so.
    void onePass()
    {
        TestJobContext context;
        auto job = probedJob(context, m_clips.value("testsrc2"));
        QVERIFY(job);
        // Made before start(), so that a line logged while the job is being started is caught too.
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const qint64 target = 200000;
        QVERIFY(!job->start(sizePlan("ffmpeg -i [InputFile] -c:v libsvtav1 -preset 12 -crf 35 -c:a libopus -b:a 64k "
                                     "[InpuFilePath]svt.mkv", target)));
        QCOMPARE(job->steps().size(), size_t(1));
        const QStringList args = job->steps().front().arguments;
        // The quality setting gives way to a rate, and no pass option may appear, since no other
        // run would write or read the statistics.
        QVERIFY(!args.contains("-crf"));
        QVERIFY(!args.contains("-pass"));
        QVERIFY(!valueOf(args, "-b:v").isEmpty());
        QVERIFY(waitEnded(*job, 300000));
        QCOMPARE(joinedLines(lines).filter("--> The encoder libsvtav1 has no two passes in this ffmpeg: it was run once at the bitrate.").size(), 1);
        QCOMPARE(job->outcome().kind, JobOutcome::Kind::Converted);
        // Only the upper limit is asked for here; the lower one of 0.90 is kept to the two-pass
        // and audio tests.
        QVERIFY(QFileInfo(job->outputFilename()).size() <= target);
    }

    void tooBig_data()
    {
        // How many outputs in a row are told as too big: with 1, the second attempt is judged by
        // its real size; with 2, both attempts miss.
        QTest::addColumn<int>("inflated");
        QTest::newRow("the second attempt fits") << 1;
        QTest::newRow("the second is too big as well") << 2;
    }

    // The first attempt's output told as too big: once more at a lower rate over the first's
    // output (its pass files kept), told in the log; too big again, the job fails and its output goes.
    void tooBig()
    {
        QFETCH(int, inflated);
        TestJobContext context;
        auto job = probedJob(context, m_clips.value("testsrc2"));
        QVERIFY(job);
        // Set before start(), which asks the maker for the plan. `inflated` is captured by value,
        // so each plan counts down from its own copy.
        job->setPlanMaker([inflated](const StepPlanInputs &inputs) { return std::make_unique<OvershootingPlan>(inputs, inflated); });
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const qint64 target = 200000;
        // The count goes into the name, big1.mp4 and big2.mp4, so the second row does not find the
        // first row's output in the shared folder.
        const QString command = "ffmpeg -i [InputFile] -c:v libx264 -preset veryfast -c:a aac -b:a 64k [InpuFilePath]big%1.mp4";
        QVERIFY(!job->start(sizePlan(command.arg(inflated), target)));
        // Taken before the run, while the last step is still the first attempt's output pass;
        // afterwards the last step is the retry.
        const QStringList firstArgs = job->steps().back().arguments;
        QVERIFY(waitEnded(*job, 300000));
        // First pass, output, output again: the statistics are not made a second time.
        QCOMPARE(job->steps().size(), size_t(3));
        const QStringList retry = job->steps().back().arguments;
        // Right after the program. The first attempt's file is still there, and without -y ffmpeg
        // would not overwrite it unasked; the first attempt itself had no leave to overwrite.
        QCOMPARE(retry.at(1), QStringLiteral("-y"));
        QVERIFY(!firstArgs.contains("-y"));
        // Still the second pass, reading the same statistics as before, which is why the pass
        // files have to outlive the first attempt.
        QCOMPARE(valueOf(retry, "-pass"), QStringLiteral("2"));
        QCOMPARE(valueOf(retry, "-passlogfile"), valueOf(firstArgs, "-passlogfile"));
        // The rates are compared in kb/s, with the "k" cut off. Text that is no number reads as 0,
        // which the check that lowerRate is above 0 catches.
        const qint64 firstRate = valueOf(firstArgs, "-b:v").chopped(1).toLongLong();
        const qint64 lowerRate = valueOf(retry, "-b:v").chopped(1).toLongLong();
        QVERIFY2(lowerRate > 0 && lowerRate < firstRate, qPrintable(QString("%1 %2").arg(firstRate).arg(lowerRate)));
        const QStringList told = joinedLines(lines).filter(QRegularExpression("^--> The output is .*, above the .* asked for: it is made again at \\d+ kb/s\\.$"));
        QCOMPARE(told.size(), 1);
        // The rate told in the log has to be the one in the retry's arguments, not one worked out
        // separately.
        QVERIFY2(told.front().endsWith(QString(" %1 kb/s.").arg(lowerRate)), qPrintable(told.front()));
        QCOMPARE(job->outcome().measures.attempts, 2);
        QCOMPARE(job->outcome().measures.videoBitrate, lowerRate * 1000);
        // Only the first output was inflated, so the second one's measure is the real file's size.
        if (inflated == 1) {
            QCOMPARE(job->outcome().kind, JobOutcome::Kind::Converted);
            QVERIFY(QFileInfo(job->outputFilename()).size() <= target);
            QCOMPARE(job->outcome().measures.bytes, QFileInfo(job->outputFilename()).size());
            return;
        }
        QCOMPARE(job->outcome().kind, JobOutcome::Kind::Failed);
        QCOMPARE(job->outcome().failure, JobOutcome::Failure::OverSize);
        // The size the plan was told, 216000 bytes, and not that of the real file. The failure
        // text shows it with 1024 bytes to the KB: 216000 / 1024 is 210.94.
        QCOMPARE(job->outcome().measures.bytes, target * 108 / 100);
        QVERIFY(!QFileInfo::exists(job->outputFilename()));
        QCOMPARE(joinedLines(lines).filter("--> Conversion failed (").last(),
                 QStringLiteral("--> Conversion failed (the output is 210.94 KB, above the size asked for)"));
    }

    void refused_data()
    {
        // Each row fails for a reason that can be known from the preset, the goal and the probed
        // clip, before a process is started.
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<JobOutcome::Cause>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("copy preset") << "ffmpeg -i [InputFile] -map 0:v? -map 0:a? -map 0:s? -c copy [InpuFilePath]copy.mkv"
                                     << qint64(200000) << JobOutcome::Cause::GoalUnavailable
                                     << "The preset copies the streams as they are: nothing is encoded that a goal could set.";
        // Refused by the encoder's name, so the row does not depend on the graphics hardware of
        // the machine.
        QTest::newRow("unknown encoder") << "ffmpeg -i [InputFile] -c:v h264_nvenc -c:a aac [InpuFilePath]gpu.mp4"
                                         << qint64(200000) << JobOutcome::Cause::GoalUnavailable
                                         << "The program does not know how to set the rate or the quality of the encoder 'h264_nvenc'.";
        QTest::newRow("lossless audio") << "ffmpeg -i [InputFile] -vn -c:a flac [InpuFilePath]sound.flac"
                                        << qint64(200000) << JobOutcome::Cause::GoalUnavailable
                                        << "The audio encoder 'flac' is lossless: no bitrate sets its size.";
        // 4 s of 64 kb/s audio alone take 32 KB.
        QTest::newRow("too small") << "ffmpeg -i [InputFile] -c:v libx264 -c:a aac -b:a 64k [InpuFilePath]small.mp4"
                                   << qint64(30000) << JobOutcome::Cause::SizeTooSmall
                                   << "The size asked for, 29.3 KB, is too small for 4.0 s of this file: it takes at least 45.81 KB.";
    }

    // A goal that cannot be had refuses the start, saying why; nothing runs and no output is claimed.
    void refused()
    {
        QFETCH(QString, command);
        QFETCH(qint64, target);
        TestJobContext context;
        auto job = probedJob(context, m_clips.value("testsrc2"));
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const std::optional<JobOutcome> started = job->start(sizePlan(command, target));
        // A job that started by mistake gives None, which no row expects, so the test ends here
        // before `started` is read below.
        QTEST(refusedFor(started).value_or(JobOutcome::Cause::None), "cause");
        QTEST(started->reason, "reason");
        // The job keeps the same reason itself, for those who did not see what start() returned.
        QTEST(job->startRefusal(), "reason");
        // A refusal leaves the job as it was before the start: still waiting, with no process and
        // no line in the log.
        QCOMPARE(job->state(), JobState::Waiting);
        QVERIFY(!job->conversionRunner()->started());
        QCOMPARE(lines.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_size_goal)
#include "tst_size_goal.moc"
