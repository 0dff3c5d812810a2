// Hardware encoders tried before a preset's command runs: with the real ffmpeg every one this
// ffmpeg lists fails here (no device) and a job naming one is refused before it starts, with
// ffmpeg's reason; a fake ffmpeg whose trial passes lets jobs run, tried once for two; the
// preset's fallback runs the software twin. No widget.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionSession.h"
#include "engine/HardwareEncoderTrials.h"
#include "ffmpeg/EncoderListing.h"
#include "ffmpeg/HardwareEncoders.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

ConversionJob::Request request(const QString &command, bool fallback = false)
{
    ConversionJob::Request r;
    r.presetCommand = command;
    r.softwareFallback = fallback;
    return r;
}

// The outcome the session told for `job`; none yet.
std::optional<JobOutcome> outcomeOf(const QSignalSpy &spy, const ConversionJob *job)
{
    const QList<JobOutcome> told = outcomesOf(spy, job);
    return told.isEmpty() ? std::nullopt : std::optional<JobOutcome>(told.constFirst());
}

bool waitDecided(HardwareEncoderTrials &trials, const QString &program, const QString &encoder)
{
    return trials.result(program, encoder).decided() || QTest::qWaitFor([&] { return trials.result(program, encoder).decided(); }, 60000);
}

} // namespace

class tst_hardware_trials : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip; // 2 s

private slots:
    void init() { QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 2)); }
    void cleanup() { m_sandbox.reset(); }

    // Every hardware encoder this ffmpeg lists, tried on this computer, which has none of their
    // devices: each fails, with what ffmpeg said.
    void everyListedEncoderFailsHere_data()
    {
        QTest::addColumn<QString>("encoder");
        const QString listing = TestEnv::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
        const EncoderList list = ParseEncoderList(EncoderListing::ListingLines({listing}));
        for (const QString &name : list.video.names) {
            if (HardwareEncoders::IsHardware(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyListedEncoderFailsHere()
    {
        QFETCH(QString, encoder);
        RunBudget runs;
        HardwareEncoderTrials trials(runs);
        QVERIFY(!trials.request(QStringLiteral("ffmpeg"), {encoder}));
        QCOMPARE(trials.result(QStringLiteral("ffmpeg"), encoder).verdict, HardwareEncoderTrials::Verdict::Trying);
        QVERIFY(waitDecided(trials, QStringLiteral("ffmpeg"), encoder));
        const HardwareEncoderTrials::Result r = trials.result(QStringLiteral("ffmpeg"), encoder);
        QCOMPARE(r.verdict, HardwareEncoderTrials::Verdict::Fails);
        QVERIFY2(!r.reason.isEmpty(), qPrintable(encoder));
        QVERIFY(trials.working(QStringLiteral("ffmpeg")).isEmpty());
        QCOMPARE(trials.runsStarted(), 1);
        // Asked again, it is known: nothing more runs.
        QVERIFY(trials.request(QStringLiteral("ffmpeg"), {encoder}));
        QCOMPARE(trials.runsStarted(), 1);
    }

    // A job whose preset names one is refused before anything of its conversion runs, with
    // ffmpeg's reason as data, from the queue as from a start that waited for the trial.
    void refusedBeforeStart_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("queued");
        QTest::newRow("vaapi, queued") << "h264_vaapi" << "No VA display found" << true;
        QTest::newRow("nvenc, queued") << "h264_nvenc" << "Cannot load libcuda.so.1" << true;
        QTest::newRow("qsv, started") << "hevc_qsv" << "MFX session: unsupported" << false;
    }
    void refusedBeforeStart()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, said);
        QFETCH(bool, queued);
        ConversionSession session;
        QSignalSpy ended(&session, &ConversionSession::jobEnded);
        ConversionJob *job = probedIn(session, m_clip);
        QVERIFY(job);
        QSignalSpy lines(job, &ConversionJob::outputLines);
        const ConversionJob::Request r = request(QStringLiteral("ffmpeg -i [InputFile] -c:v %1 -c:a mp2 [InpuFilePath]hw.mkv").arg(encoder));
        std::optional<JobOutcome> outcome;
        if (queued) {
            session.queue().enqueue(job, r);
            QTRY_VERIFY_WITH_TIMEOUT(outcomeOf(ended, job), 60000);
            outcome = outcomeOf(ended, job);
        } else {
            bool decided = false;
            QVERIFY(job->whenTrialsDecided(r, this, [&decided] { decided = true; }));
            QTRY_VERIFY_WITH_TIMEOUT(decided, 60000);
            QVERIFY(!job->whenTrialsDecided(r, this, [] {}));
            outcome = job->start(r);
        }
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, JobOutcome::Kind::Refused);
        QCOMPARE(outcome->cause, JobOutcome::Cause::HardwareUnavailable);
        QVERIFY(outcome->failed());
        QCOMPARE(outcome->encoder, encoder);
        QVERIFY2(outcome->toolReason.contains(said), qPrintable(outcome->toolReason));
        QCOMPARE(outcome->reason, ConversionJob::hardwareUnavailableText(encoder, outcome->toolReason));
        QVERIFY(outcome->reason.startsWith(QStringLiteral("The hardware encoder '%1' does not work on this computer: ").arg(encoder)));
        QCOMPARE(job->startRefusal(), outcome->reason);
        QCOMPARE(job->state(), JobState::Waiting);
        QVERIFY(!job->conversionRunner()->started());
        QVERIFY(!QFileInfo::exists(m_sandbox->workDir() + QStringLiteral("/hw.mkv")));
        QCOMPARE(session.trials().runsStarted(), 1);
        if (queued)
            QVERIFY(joinedLines(lines).contains(QStringLiteral("--> ") + outcome->reason));
    }

    // A trial that passes lets both jobs of the preset run, and is run once for the two: they
    // asked at the same moment and share it.
    void passingTrialRunsOnceForTwoJobs()
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY(!real.isEmpty());
        const QString trialsFile = m_sandbox->workDir() + QStringLiteral("/trials");
        // Its trial passes; its conversions are the real ffmpeg's, with a software encoder in the
        // hardware one's place.
        TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"),
                             QStringLiteral("for a; do case \"$a\" in testsrc2=*) echo \"$*\" >> '%1'; echo trial; exit 0;; esac; done\n"
                                            "for a; do [ \"$a\" = h264_vaapi ] && a=libx264; set -- \"$@\" \"$a\"; shift; done\n"
                                            "exec '%2' \"$@\"\n")
                                 .arg(trialsFile, real));
        const QString second = m_sandbox->workDir() + QStringLiteral("/second.mkv");
        QVERIFY(QFile::copy(m_clip, second));
        ConversionSession session;
        QSignalSpy ended(&session, &ConversionSession::jobEnded);
        QSignalSpy finished(&session, &ConversionSession::queueFinished);
        ConversionJob *a = probedIn(session, m_clip);
        ConversionJob *b = probedIn(session, second);
        QVERIFY(a && b);
        const ConversionJob::Request r = request(QStringLiteral("ffmpeg -i [InputFile] -c:v h264_vaapi -c:a mp2 [InpuFilePath][InputFileName]_hw.mkv"));
        session.queue().enqueue({{a, r}, {b, r}});
        QVERIFY(finished.wait(120000));
        QCOMPARE(outcomeOf(ended, a)->kind, JobOutcome::Kind::Converted);
        QCOMPARE(outcomeOf(ended, b)->kind, JobOutcome::Kind::Converted);
        QVERIFY(a->arguments().contains(QStringLiteral("h264_vaapi")));
        QCOMPARE(QString::fromUtf8(TestEnv::readAll(trialsFile)).count(u'\n'), 1);
        QCOMPARE(session.trials().runsStarted(), 1);
        QCOMPARE(session.trials().working(QStringLiteral("ffmpeg")), QStringList{"h264_vaapi"});
    }

    // With the preset's fallback, the job runs the software twin at a comparable quality, and
    // its log says which encoder took whose place, and why.
    void fallbackRunsTheSoftwareTwin()
    {
        ConversionSession session;
        QSignalSpy ended(&session, &ConversionSession::jobEnded);
        ConversionJob *job = probedIn(session, m_clip);
        QVERIFY(job);
        QSignalSpy lines(job, &ConversionJob::outputLines);
        const ConversionJob::Request r =
            request(QStringLiteral("ffmpeg -vaapi_device /dev/dri/renderD128 -i [InputFile] -vf format=nv12,hwupload "
                                   "-c:v h264_vaapi -qp 30 -c:a mp2 [InpuFilePath]fallback.mkv"),
                    true);
        session.queue().enqueue(job, r);
        QTRY_VERIFY_WITH_TIMEOUT(outcomeOf(ended, job), 120000);
        QCOMPARE(outcomeOf(ended, job)->kind, JobOutcome::Kind::Converted);
        const QString output = m_sandbox->workDir() + QStringLiteral("/fallback.mkv");
        QCOMPARE(job->arguments(),
                 (QStringList{"ffmpeg", "-i", m_clip, "-vf", "format=nv12", "-c:v", "libx264", "-c:a", "mp2", "-crf", "30", output}));
        const HardwareEncoderTrials::Result tried = session.trials().result(QStringLiteral("ffmpeg"), QStringLiteral("h264_vaapi"));
        QCOMPARE(tried.verdict, HardwareEncoderTrials::Verdict::Fails);
        const QStringList log = joinedLines(lines);
        QVERIFY(log.contains(QStringLiteral("--> The hardware encoder 'h264_vaapi' does not work on this computer (%1): "
                                            "'libx264' encodes instead.")
                                 .arg(tried.reason)));
        QVERIFY(tried.reason.startsWith(QStringLiteral("No VA display found")));
        QCOMPARE(TestEnv::runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                              "stream=codec_name", "-of", "csv=p=0", output})
                     .trimmed(),
                 QStringLiteral("h264"));
    }
};

QTEST_GUILESS_MAIN(tst_hardware_trials)
#include "tst_hardware_trials.moc"
