// The queue on its own: real ffmpeg, no widget. Everything is awaited through signals.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionQueue.h"

#include <QFile>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using TestContext = TestJobContext;

const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
// Paced at the input's speed, so that a run is still going when the test acts.
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

} // namespace

class tst_conversion_queue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    TestContext m_context;
    std::vector<std::unique_ptr<ConversionJob>> m_jobs;

    // `count` probed jobs on clips of `seconds` seconds.
    bool makeJobs(int count, int seconds)
    {
        const QString first = TestEnv::makeClip(m_sandbox->workDir() + "/c0.mp4", seconds, true, QStringLiteral("64x48"));
        if (first.isEmpty())
            return false;
        for (int i = 0; i < count; ++i) {
            const QString path = m_sandbox->workDir() + QStringLiteral("/c%1.mp4").arg(i);
            if (i > 0 && !QFile::copy(first, path))
                return false;
            m_jobs.push_back(std::make_unique<ConversionJob>(path, &m_context));
        }
        for (const auto &job : m_jobs) {
            if (!job->probeEnded() && !QSignalSpy(job.get(), &ConversionJob::probed).wait(60000))
                return false;
        }
        return true;
    }

    int converting() const
    {
        int n = 0;
        for (const auto &job : m_jobs)
            n += job->writingOutput() ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
    }

    void cleanup()
    {
        m_jobs.clear();
        m_sandbox.reset();
    }

    // The run at a glance: the share of media time done is the jobs' own figures summed, never
    // goes back, and the time left comes once there is a measure.
    void progressAtAGlance()
    {
        QVERIFY(makeJobs(3, 2));
        ConversionQueue queue;
        queue.setMaxRunning(1);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        double last = 0;
        int checks = 0;
        bool timeLeftTold = false;
        bool mismatch = false;
        auto check = [&] {
            if (!queue.busy())
                return;
            const ConversionQueue::Progress p = queue.progress();
            // The jobs' own figures: ended ones whole, the running one by its progress, the
            // queued ones by their probed length.
            double total = 0, done = 0;
            int ended = 0;
            for (const auto &job : m_jobs) {
                const double length = job->probe().FInputDuration;
                total += length;
                if (job->state() == JobState::Terminated) {
                    done += length;
                    ++ended;
                } else if (job->state() == JobState::Converting) {
                    done += length * qBound(0.0, job->progress().FProgression, 100.0) / 100;
                }
            }
            const bool wrong = p.total != 3 || p.done != ended || qAbs(p.fraction - done / total) > 1e-6
                               || p.fraction + 1e-9 < last;
            mismatch = mismatch || wrong;
            last = p.fraction;
            timeLeftTold = timeLeftTold || p.secondsLeft >= 0;
            ++checks;
        };
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, check);
        // Between turns of the event loop, as the window reads it.
        sampler.start(50);
        for (const auto &job : m_jobs)
            queue.enqueue(job.get(), {kPaced});
        QVERIFY(finished.wait(120000));
        QVERIFY(checks > 10);
        QVERIFY(!mismatch);
        QVERIFY(last > 0.6);
        QVERIFY(timeLeftTold);
        // Over: nothing to tell until the next run.
        QCOMPARE(queue.progress().total, 0);
    }

    // Twelve files, two at a time, every one converted.
    void boundedAndComplete()
    {
        QVERIFY(makeJobs(12, 1));
        ConversionQueue queue;
        queue.setMaxRunning(2);
        int most = 0;
        connect(&queue, &ConversionQueue::changed, this, [&] { most = qMax(most, converting()); });
        for (const auto &job : m_jobs)
            connect(job.get(), &ConversionJob::stateChanged, this, [&] { most = qMax(most, converting()); });
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        for (const auto &job : m_jobs)
            queue.enqueue(job.get(), {kQuick});
        QCOMPARE(queue.runningCount(), 2);
        QCOMPARE(queue.queuedCount(), 10);
        QCOMPARE(m_jobs.back()->state(), JobState::Queued);
        QVERIFY(finished.wait(240000));
        QCOMPARE(finished.count(), 1);
        const auto summary = finished.constFirst().constFirst().value<ConversionQueue::Summary>();
        QCOMPARE(summary.converted, 12);
        QCOMPARE(summary.failed + summary.skipped + summary.aborted, 0);
        for (const auto &job : m_jobs) {
            QCOMPARE(job->state(), JobState::Terminated);
            QVERIFY(QFile::exists(job->outputFilename()));
        }
        QVERIFY(most >= 1);
        QVERIFY2(most <= 2, qPrintable(QString::number(most)));
        QVERIFY(!queue.busy());
    }

    // Stop lets the running conversion finish; a queued job can be taken out on its own.
    void stopAndRemove()
    {
        QVERIFY(makeJobs(4, 3));
        ConversionQueue queue;
        queue.setMaxRunning(1);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        for (const auto &job : m_jobs)
            queue.enqueue(job.get(), {kPaced});
        QCOMPARE(m_jobs[0]->state(), JobState::Converting);

        QVERIFY(queue.remove(m_jobs[2].get()));
        QCOMPARE(m_jobs[2]->state(), JobState::Waiting);
        QVERIFY(!m_jobs[2]->unattended());
        QVERIFY(!queue.remove(m_jobs[2].get()));
        QCOMPARE(queue.queuedCount(), 2);

        queue.stop();
        QCOMPARE(queue.queuedCount(), 0);
        QCOMPARE(m_jobs[1]->state(), JobState::Waiting);
        QCOMPARE(m_jobs[3]->state(), JobState::Waiting);
        QCOMPARE(m_jobs[0]->state(), JobState::Converting);
        QVERIFY(finished.wait(60000));
        QCOMPARE(m_jobs[0]->state(), JobState::Terminated);
        QCOMPARE(finished.constFirst().constFirst().value<ConversionQueue::Summary>().converted, 1);
        for (int i = 1; i < 4; ++i)
            QVERIFY(!m_jobs[i]->conversionRunner()->started());
    }

    // Nothing in a queue waits for an answer: an existing output is skipped with its words in the
    // job's output, and a run that prints nothing says so there too.
    void unattended()
    {
        QVERIFY(makeJobs(3, 1));
        QFile existing(m_sandbox->workDir() + "/_c1.mkv");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        ConversionQueue queue;
        queue.setMaxRunning(3);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        QList<QSignalSpy *> warnings;
        QStringList output[3];
        for (int i = 0; i < 3; ++i) {
            warnings << new QSignalSpy(m_jobs[i].get(), &ConversionJob::warning);
            connect(m_jobs[i].get(), &ConversionJob::outputLines, this, [&output, i](const QString &l) { output[i] << l; });
        }
        queue.enqueue(m_jobs[0].get(), {kQuick});
        queue.enqueue(m_jobs[1].get(), {kQuick});
        queue.enqueue(m_jobs[2].get(), {"true [InputFile] [InpuFilePath]silent.mkv"});
        QVERIFY(finished.wait(60000));
        const auto summary = finished.constFirst().constFirst().value<ConversionQueue::Summary>();
        QCOMPARE(summary.converted, 1);
        QCOMPARE(summary.skipped, 1);
        QCOMPARE(summary.failed, 1);
        QCOMPARE(m_jobs[1]->state(), JobState::Waiting);
        QCOMPARE(output[1], QStringList{"--> Output file exists ! Conversion aborted !"});
        QCOMPARE(m_jobs[2]->state(), JobState::Failed);
        QVERIFY(output[2].contains(QStringLiteral("--> No conversion done ! No output for this command.")));
        for (QSignalSpy *spy : std::as_const(warnings))
            QCOMPARE(spy->count(), 0);
        qDeleteAll(warnings);
    }

    // A job closed while queued or converting leaves the queue going.
    void jobClosedMidQueue()
    {
        QVERIFY(makeJobs(3, 2));
        ConversionQueue queue;
        queue.setMaxRunning(1);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        for (const auto &job : m_jobs)
            queue.enqueue(job.get(), {kPaced});
        m_jobs[1].reset();
        m_jobs[0]->close();
        m_jobs[0].reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_jobs[2]->state(), JobState::Converting, 10000);
        QVERIFY(finished.wait(60000));
        QCOMPARE(m_jobs[2]->state(), JobState::Terminated);
    }
};

QTEST_GUILESS_MAIN(tst_conversion_queue)
#include "tst_conversion_queue.moc"
