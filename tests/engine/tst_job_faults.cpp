// A job where the file system, the input or ffmpeg misbehave: the real ffmpeg, scripted stand-ins
// where a test must control exactly what happens.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "engine/OutputLock.h"
#include "ffmpeg/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using TestEnv::readAll;

class tst_job_faults : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip; // 3 s

    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }

    
private slots:
    void init()
    {
        QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 3));
    }

    void cleanup() { m_sandbox.reset(); }

    // A range that ffmpeg would turn into an output holding nothing is refused before it runs.
    void rangeChecked_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refusal"); // empty: it starts
        QTest::newRow("starts past the end") << "00:10:00" << "00:10:03" << "starts at 00:10:00, at or after the end";
        QTest::newRow("starts at the end") << "00:00:03" << "00:00:03" << "starts at 00:00:03, at or after the end";
        QTest::newRow("ends before it starts") << "00:00:02" << "00:00:01" << "ends at 00:00:01, not after its beginning at 00:00:02";
        QTest::newRow("ends where it starts") << "00:00:01" << "00:00:01" << "ends at 00:00:01, not after";
        QTest::newRow("the last two seconds") << "00:00:01" << "00:00:03" << "";
    }

    void rangeChecked()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, refusal);
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        const std::optional<JobOutcome> result =
            job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]cut.mkv", TimeRange::read(true, begin, end)});
        if (refusal.isEmpty()) {
            QVERIFY(!result);
            QVERIFY(waitEnded(*job));
            QCOMPARE(job->state(), JobState::Terminated);
            QVERIFY(qAbs(TestEnv::probeDuration(work("cut.mkv")) - 2.0) < 0.2);
        } else {
            QCOMPARE(refusedFor(result), JobOutcome::Cause::BadRange);
            QVERIFY2(job->startRefusal().contains(refusal), qPrintable(job->startRefusal()));
            QCOMPARE(job->state(), JobState::Waiting);
            QVERIFY(!job->conversionRunner()->started());
            QVERIFY(!QFile::exists(work("cut.mkv")));
        }
    }

    // ffmpeg exits 0 having encoded nothing: that is no conversion, and what it wrote goes.
    void emptyOutputFails()
    {
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -t 0 [InpuFilePath]empty.mp3"}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QVERIFY2(job->failureReason().startsWith(QStringLiteral("Output file is empty, nothing was encoded")),
                 qPrintable(job->failureReason()));
        QVERIFY(!QFile::exists(work("empty.mp3")));
    }

    // A file that appeared at the output's path after the run's own check belongs to someone else:
    // ffmpeg refuses to overwrite it, and the failed run leaves it alone.
    void anotherFileIsKept()
    {
        const QString tool = TestEnv::writeScript(
            work("bin"), QStringLiteral("intruded"),
            QStringLiteral("for last; do :; done\n"
                           "printf 'theirs' > \"$last\"\n"
                           "printf \"File '%s' already exists. Overwrite? [y/N] Not overwriting - exiting\\n\" \"$last\"\n"
                           "exit 1\n"));
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QVERIFY(!job->start({tool + " -i [InputFile] [InpuFilePath]out.mkv"}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QCOMPARE(readAll(work("out.mkv")), QByteArray("theirs"));
        QCOMPARE(job->removeOwnOutput(), ConversionJob::Removal::NotOwn);
        QCOMPARE(readAll(work("out.mkv")), QByteArray("theirs"));
    }

    // A run's own half-written output goes; one replaced meanwhile by another file does not.
    void ownOutputOnly()
    {
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QVERIFY(!job->start({"ffmpeg -re -i [InputFile] -c:v mpeg4 [InpuFilePath]slow.mkv"}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work("slow.mkv")), 30000);
        QTest::qWait(300);
        job->abort();
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Aborted);
        // Another file now stands at that path (as after a move and a new file in its place).
        QVERIFY(QFile::rename(work("slow.mkv"), work("moved.mkv")));
        QFile other(work("slow.mkv"));
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
        other.close();
        QCOMPARE(job->removeOwnOutput(), ConversionJob::Removal::NotOwn);
        QVERIFY(QFile::remove(work("slow.mkv")));
        QVERIFY(QFile::rename(work("moved.mkv"), work("slow.mkv")));
        QCOMPARE(job->removeOwnOutput(), ConversionJob::Removal::Removed);
        QVERIFY(!QFile::exists(work("slow.mkv")));
    }

    // An output another instance of the program is writing (it holds the output's lock) is
    // refused as one that exists, and nothing runs.
    void lockedOutputRefused()
    {
        const QString out = work("locked.mkv");
        OutputLock other;
        QVERIFY(other.tryLock(OutputTarget::Identity(OutputTarget::Resolve(m_sandbox->workDir(), out))));
        QVERIFY(other.isLocked());
        QVERIFY(OutputLock::folder().startsWith(m_sandbox->runtimeDir()));
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QCOMPARE(refusedFor(job->start({"ffmpeg -i [InputFile] " + out})), JobOutcome::Cause::OutputInUse);
        QVERIFY(!job->conversionRunner()->started());
        other.unlock();
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 " + out}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
    }

    // A holder that died leaves its lock's file behind, even an empty one when it was killed
    // while it made it: the lock is free at once all the same, and a second holder in the same
    // process is still refused.
    void deadHoldersLockIsFree()
    {
        const QString identity = OutputTarget::Identity(OutputTarget::Resolve(m_sandbox->workDir(), work("left.mkv")));
        OutputLock first;
        QVERIFY(first.tryLock(identity));
        OutputLock second;
        QVERIFY(!second.tryLock(identity));
        const QStringList locks = QDir(OutputLock::folder()).entryList({QStringLiteral("*.lock")}, QDir::Files);
        QCOMPARE(locks.size(), 1);
        first.unlock();
        QVERIFY(QDir(OutputLock::folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
        QFile left(OutputLock::folder() + u'/' + locks.first());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        QVERIFY(second.tryLock(identity));
        QVERIFY(second.isLocked());
    }

    // A FIFO never ends like a file: it is refused at once, with its reason, and never probed.
    void fifoRefused()
    {
        const QString fifo = work("in.mp4");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        TestJobContext context;
        ConversionJob job(fifo, &context);
        job.setUnattended(true);
        QSignalSpy lines(&job, &ConversionJob::outputLines);
        QVERIFY(waitProbed(job, 5000));
        QVERIFY(!job.probeRunner());
        QVERIFY(job.inputRefusal().contains(QStringLiteral("FIFO")));
        QVERIFY(joinedLines(lines).contains("--> " + job.inputRefusal()));
        QCOMPARE(refusedFor(job.start({"ffmpeg -i [InputFile] [InpuFilePath]o.mkv"})),
                 JobOutcome::Cause::BadInput);
        QVERIFY(!job.conversionRunner()->started());
    }

    // An input that does not answer (a stalled mount) is given up after a while.
    void silentInputGivenUp()
    {
        TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral("exec sleep 60\n"));
        TestJobContext context;
        context.queue.setNoAnswerAfterMs(300);
        ConversionJob job(m_clip, &context);
        QVERIFY(waitProbed(job, 20000));
        QCOMPARE(job.inputRefusal(), QStringLiteral("No answer while reading the file."));
        QVERIFY(!job.probeRunner()->running());
        QCOMPARE(refusedFor(job.start({"ffmpeg -i [InputFile] [InpuFilePath]o.mkv"})),
                 JobOutcome::Cause::BadInput);
    }

    // Without a probe of its own the conversion is what reads the input first: one that never
    // answers is given up the same way, refused with the same words, and leaves nothing running.
    void silentInputGivenUpWithoutProbe()
    {
        TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral("exec sleep 60\n"));
        TestJobContext context;
        context.probes = false;
        context.queue.setNoAnswerAfterMs(300);
        ConversionJob job(m_clip, &context);
        job.setUnattended(true);
        QSignalSpy noted(&job, &ConversionJob::noted);
        QVERIFY(waitProbed(job, 5000));
        QVERIFY(!job.probeRunner());
        QVERIFY(!job.start({"ffmpeg -i [InputFile] [InpuFilePath]o.mkv"}));
        QVERIFY(waitEnded(job, 20000));
        QCOMPARE(job.outcome().kind, JobOutcome::Kind::Refused);
        QCOMPARE(job.outcome().cause, JobOutcome::Cause::BadInput);
        QCOMPARE(job.outcome().reason, QStringLiteral("No answer while reading the file."));
        QCOMPARE(job.state(), JobState::Waiting);
        QVERIFY(!job.writingOutput());
        bool told = false;
        for (const QList<QVariant> &args : noted)
            told = told || args.at(0).toString() == QStringLiteral("No answer while reading the file.");
        QVERIFY(told);
    }

    // The input's length and streams come from the conversion's own first lines.
    void probedByItsConversion()
    {
        TestJobContext context;
        context.probes = false;
        ConversionJob job(m_clip, &context);
        QVERIFY(waitProbed(job, 5000));
        QVERIFY(!job.probeRunner());
        QCOMPARE(job.probe().FInputDuration, 0.0);
        const QString out = work("whole.mkv");
        QVERIFY(!job.start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 " + out}));
        QVERIFY(waitEnded(job));
        QCOMPARE(job.state(), JobState::Terminated);
        TestJobContext probing;
        const std::unique_ptr<ConversionJob> probed = probedJob(probing, m_clip);
        QVERIFY(probed);
        QCOMPARE(job.probe().FInputDuration, probed->probe().FInputDuration);
        QCOMPARE(job.probe().exactDuration, probed->probe().exactDuration);
        QCOMPARE(job.probe().FReadableVideoCodec, probed->probe().FReadableVideoCodec);
        QCOMPARE(job.probe().FReadableAudioCodec, probed->probe().FReadableAudioCodec);
        QCOMPARE(job.outputDuration(), probed->probe().FInputDuration);
    }
};

QTEST_GUILESS_MAIN(tst_job_faults)
#include "tst_job_faults.moc"
