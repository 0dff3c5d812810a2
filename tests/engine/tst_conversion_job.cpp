// The job engine on its own: no widget, no QApplication, the real ffmpeg. Everything is awaited
// through the job's signals.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "panel/ProgressText.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using TestContext = TestJobContext;

} // namespace

class tst_conversion_job : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip;

    // A probed job on the test clip.
    std::unique_ptr<ConversionJob> probedJob(TestContext &context, const QString &input = QString())
    {
        return ::probedJob(context, input.isEmpty() ? m_clip : input);
    }

private slots:
    void init()
    {
        QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 3));
    }

    void cleanup()
    {
        m_sandbox.reset();
    }

    void probeAndConvert()
    {
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QCOMPARE(job->probe().FReadableInputDuration, QStringLiteral("00:00:03"));
        QCOMPARE(job->state(), JobState::Waiting);

        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy states(job.get(), &ConversionJob::stateChanged);
        QSignalSpy progress(job.get(), &ConversionJob::progressed);
        QSignalSpy warnings(job.get(), &ConversionJob::warning);
        const QString out = m_sandbox->workDir() + "/out.mkv";
        QCOMPARE(job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out.mkv"}),
                 ConversionJob::StartResult::Started);
        QCOMPARE(job->state(), JobState::Converting);
        QCOMPARE(job->outputFilename(), out);
        QVERIFY(job->updateTimer()->isActive());
        QVERIFY(waitEnded(*job));

        QCOMPARE(job->state(), JobState::Terminated);
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.last().at(0).value<JobState>(), JobState::Terminated);
        QVERIFY(!job->updateTimer()->isActive());
        QVERIFY(QFile::exists(out));
        QCOMPARE(TestEnv::probeDuration(out) > 2.5, true);
        const QStringList text = joinedLines(lines);
        QCOMPARE(text.value(0), "--> " + job->command());
        QVERIFY(text.filter(QStringLiteral("Output #0")).size() == 1);
        const ProgressLabels last = PanelProgress(progress.last().at(0).value<ProgressFigures>(), job->readableOutputDuration());
        QCOMPARE(last.progression, std::optional<QString>(QStringLiteral("100 %")));
        QCOMPARE(last.processId, std::optional<QString>(QStringLiteral("Process ID :")));
        QCOMPARE(warnings.count(), 0);
        // A job converts once.
        QCOMPARE(job->start({"ffmpeg -i [InputFile] [InpuFilePath]again.mkv"}),
                 ConversionJob::StartResult::Started);
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/again.mkv"));
    }

    void abort()
    {
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // -re paces the run at the input's speed: it is still going when the abort comes.
        QCOMPARE(job->start({"ffmpeg -re -i [InputFile] -c:v mpeg4 [InpuFilePath]aborted.mkv"}),
                 ConversionJob::StartResult::Started);
        QTRY_VERIFY_WITH_TIMEOUT(job->conversionRunner()->ProcessId() != 0, 30000);
        const quint32 pid = job->conversionRunner()->ProcessId();
        job->abort();
        QCOMPARE(job->state(), JobState::Aborted);
        QVERIFY(!job->updateTimer()->isActive());
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Aborted);
        QVERIFY(!TestEnv::processAlive(pid));
        job->flushOutput();
        QVERIFY(joinedLines(lines).contains(QStringLiteral("--> Aborted by user !")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown encoder") << "ffmpeg -i [InputFile] -c:v no_such_codec [InpuFilePath]bad.mkv"
                                         << QStringList{} << "--> Conversion failed (exit code 1)";
        QTest::newRow("program prints nothing") << "true [InputFile] [InpuFilePath]bad.mkv"
                                                << QStringList{"No conversion done ! No output for this command."}
                                                << "--> Conversion failed (exit code 0)";
        QTest::newRow("program missing") << "no-such-program-here -i [InputFile] [InpuFilePath]bad.mkv"
                                         << QStringList{"No conversion done ! No output for this command."}
                                         << "--> Conversion failed (could not start)";
    }

    // Failures are told by signals: nothing waits on a dialog.
    void failures()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, warnings);
        QFETCH(QString, reason);
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy told(job.get(), &ConversionJob::warning);
        QCOMPARE(job->start({command}), ConversionJob::StartResult::Started);
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QStringList texts;
        for (const QList<QVariant> &args : told)
            texts << args.at(0).toString();
        QCOMPARE(texts, warnings);
        QCOMPARE(joinedLines(lines).last(), reason);
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/bad.mkv"));
    }

    void outputTaken_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("busy");
        QTest::newRow("file exists") << true << false;
        QTest::newRow("another job writes it") << false << true;
    }

    void outputTaken()
    {
        QFETCH(bool, exists);
        QFETCH(bool, busy);
        TestContext context;
        const QString out = m_sandbox->workDir() + "/taken.mkv";
        if (exists) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (busy)
            context.busyOutput = out;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QCOMPARE(job->start({"ffmpeg -i [InputFile] -y " + out}),
                 ConversionJob::StartResult::OutputExists);
        QCOMPARE(job->state(), JobState::Waiting);
        QVERIFY(!job->conversionRunner()->started());
        QCOMPARE(lines.count(), 0);
        QCOMPARE(job->outputFilename(), out);
    }
};

QTEST_GUILESS_MAIN(tst_conversion_job)
#include "tst_conversion_job.moc"
