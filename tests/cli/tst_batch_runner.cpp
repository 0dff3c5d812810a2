// The command line's batch on its own, without the program around it: what becomes of each file
// (one outcome each, and one end of the batch), how many convert at once, where a range and an
// output folder take the outputs, and what an interruption leaves. Real ffmpeg on clips made here.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/BatchRunner.h"
#include "engine/SessionTracker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

Q_DECLARE_METATYPE(JobOutcome::Kind)
Q_DECLARE_METATYPE(JobOutcome::Cause)

namespace {

constexpr int kWait = 120000;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

const QString kQuick = S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv");
// At the input's pace: a run lasts as long as its clip, so runs that were let go together overlap.
const QString kPaced = S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]paced[InputFileName].mkv");

using Kinds = QList<JobOutcome::Kind>;

// Follows the runner's session as the command line's printer does: how many conversions run at
// once at most, and every file's ends, by the file's place in the batch (a job is gone once its
// end is counted), with what its job said of its input then.
class Follower : public SessionTracker
{
public:
    explicit Follower(BatchRunner &runner) : m_runner(runner) {}

    QHash<int, QList<JobOutcome>> ends;
    QHash<int, QString> inputPaths;    // the job's, as it ended
    QHash<int, QString> inputRefusals; // the job's, as it ended
    QSet<int> queued; // ever
    int started = 0;
    int mostConverting = 0;
    int mostJobs = 0; // in the session at once
    QStringList notes;

    bool ended(int index) const { return ends.contains(index); }
    const JobOutcome &outcome(int index) const { return ends.find(index)->constFirst(); }

    void jobStateChanged(ConversionJob *job, JobState state) override
    {
        if (state == JobState::Queued)
            queued.insert(m_runner.indexOf(job));
        if (state == JobState::Converting)
            m_converting.insert(job);
        else
            m_converting.remove(job);
        mostConverting = qMax(mostConverting, int(m_converting.size()));
    }
    void jobAdded(ConversionJob *) override { mostJobs = qMax(mostJobs, int(m_runner.session().jobs().size())); }
    void jobStarted(ConversionJob *) override { ++started; }
    void jobNoted(ConversionJob *, const QString &text) override { notes << text; }
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override
    {
        const int index = m_runner.indexOf(job);
        QVERIFY2(index >= 0 && m_runner.job(index) == job, qPrintable(job->inputPath()));
        ends[index] << outcome;
        inputPaths.insert(index, job->inputPath());
        inputRefusals.insert(index, job->inputRefusal());
    }

private:
    BatchRunner &m_runner;
    QSet<const ConversionJob *> m_converting;
};

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

RangeTime clock(const QString &text)
{
    return text.isEmpty() ? RangeTime() : RangeTime::readClock(text).value_or(RangeTime{text, -1});
}

} // namespace

class tst_batch_runner : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }

    // Every file has one outcome, the same its session told, and the batch's end came once,
    // adding them up; `finished` is the runner's spy.
    void checkOneEndEach(BatchRunner &runner, const Follower &follower, QSignalSpy &finished)
    {
        // Nothing more comes once the event loop has had its turn.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
        const JobTally summary = finished.at(0).at(0).value<JobTally>();
        JobTally added;
        for (int i = 0; i < runner.count(); ++i) {
            QVERIFY2(follower.ended(i), qPrintable(QString::number(i)));
            const QList<JobOutcome> told = follower.ends.value(i);
            QCOMPARE(told.size(), 1);
            QCOMPARE(told.constFirst().inputPath, follower.inputPaths.value(i));
            QCOMPARE(told.constFirst().inputPath, runner.inputs().path(i));
            added.add(told.constFirst());
        }
        // Each file's job went once its end was counted.
        QTRY_VERIFY(runner.session().jobs().isEmpty());
        for (int i = 0; i < runner.count(); ++i)
            QVERIFY(!runner.job(i));
        QCOMPARE(summary.converted, added.converted);
        QCOMPARE(summary.alreadyConverted, added.alreadyConverted);
        QCOMPARE(summary.failed, added.failed);
        QCOMPARE(summary.skipped, added.skipped);
        QCOMPARE(summary.aborted, added.aborted);
        QCOMPARE(summary.notStarted, added.notStarted);
        QCOMPARE(summary.outputsRemoved, added.outputsRemoved);
        QCOMPARE(summary.failures.size(), added.failed);
    }

private slots:
    void init() { m_sandbox = std::make_unique<TestEnv::Sandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void mixedBatch_data();
    void mixedBatch();
    void ranges_data();
    void ranges();
    void interrupted_data();
    void interrupted();
    void outputFolder_data();
    void outputFolder();
    void claimOutlastsItsJob();
    void goals_data();
    void goals();
    void interruptedFarAhead();
};

void tst_batch_runner::mixedBatch_data()
{
    QTest::addColumn<int>("maxRunning");
    QTest::addColumn<bool>("skipExisting");
    QTest::addColumn<JobOutcome::Kind>("existingKind"); // the file whose output is there already
    QTest::addColumn<JobOutcome::Cause>("existingCause");
    QTest::newRow("one at a time") << 1 << false << JobOutcome::Kind::Refused << JobOutcome::Cause::OutputExists;
    QTest::newRow("two at once") << 2 << false << JobOutcome::Kind::Refused << JobOutcome::Cause::OutputExists;
    QTest::newRow("three at once, existing outputs count")
        << 3 << true << JobOutcome::Kind::Converted << JobOutcome::Cause::None;
}

// Files that convert, one whose output is there, one that is gone, one that is no media and a
// FIFO, which is refused before the queue: each ends once, as its kind and cause say, and never
// do more convert at once than the batch allows.
void tst_batch_runner::mixedBatch()
{
    QFETCH(int, maxRunning);
    QFETCH(bool, skipExisting);
    QFETCH(JobOutcome::Kind, existingKind);
    QFETCH(JobOutcome::Cause, existingCause);

    const QString clip = TestEnv::makeClip(work(S("a.mkv")), 2, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    QVERIFY(QFile::copy(clip, work(S("b.mkv"))));
    QVERIFY(QFile::copy(clip, work(S("c.mkv"))));
    QVERIFY(QFile::copy(clip, work(S("d.mkv"))));
    QVERIFY(TestEnv::writeAll(work(S("paced_b.mkv")), "mine"));
    QVERIFY(TestEnv::writeAll(work(S("notes.mkv")), "no media in here\n"));
    QCOMPARE(::mkfifo(QFile::encodeName(work(S("pipe.mkv"))).constData(), 0600), 0);
    const QStringList files{clip, work(S("b.mkv")), work(S("gone.mkv")), work(S("notes.mkv")), work(S("pipe.mkv")),
                            work(S("c.mkv")), work(S("d.mkv"))};
    const Kinds kinds{JobOutcome::Kind::Converted, existingKind, JobOutcome::Kind::Failed, JobOutcome::Kind::Failed,
                      JobOutcome::Kind::Refused, JobOutcome::Kind::Converted, JobOutcome::Kind::Converted};

    BatchRunner::Settings settings;
    settings.presetCommand = kPaced;
    settings.maxRunning = maxRunning;
    settings.skipExisting = skipExisting;
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(files);
    QCOMPARE(runner.count(), int(files.size()));
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    for (int i = 0; i < runner.count(); ++i) {
        const JobOutcome &outcome = follower.outcome(i);
        QCOMPARE(follower.inputPaths.value(i), files.at(i));
        QVERIFY2(outcome.kind == kinds.at(i), qPrintable(files.at(i)));
        if (outcome.kind == JobOutcome::Kind::Converted && !outcome.alreadyConverted)
            QVERIFY2(TestEnv::probeDuration(outcome.outputPath) > 1, qPrintable(outcome.outputPath));
    }
    QCOMPARE(follower.outcome(1).cause, existingCause);
    QCOMPARE(follower.outcome(1).alreadyConverted, skipExisting);
    QCOMPARE(follower.outcome(1).outputPath, work(S("paced_b.mkv")));
    QCOMPARE(TestEnv::readAll(work(S("paced_b.mkv"))), QByteArray("mine"));
    for (int i : {2, 3}) {
        QCOMPARE(follower.outcome(i).cause, JobOutcome::Cause::None);
        QVERIFY(follower.outcome(i).failure != JobOutcome::Failure::None);
    }
    // The FIFO is refused for what it is before the queue: no ffmpeg runs for it.
    QVERIFY(!follower.queued.contains(4));
    QVERIFY(follower.queued.contains(5));
    QCOMPARE(follower.outcome(4).cause, JobOutcome::Cause::BadInput);
    QVERIFY(!follower.outcome(4).reason.isEmpty());
    QCOMPARE(follower.outcome(4).reason, follower.inputRefusals.value(4));
    QVERIFY(!QFileInfo::exists(work(S("paced_pipe.mkv"))));
    QCOMPARE(follower.started, 5); // a, gone, notes, c, d

    const JobTally summary = finished.at(0).at(0).value<JobTally>();
    QCOMPARE(summary.converted, 3);
    QCOMPARE(summary.alreadyConverted, skipExisting ? 1 : 0);
    QCOMPARE(summary.skipped, skipExisting ? 0 : 1);
    QCOMPARE(summary.failed, 3);
    QCOMPARE(summary.aborted + summary.notStarted, 0);
    QVERIFY(!summary.interrupted);
    QVERIFY(follower.mostConverting >= 1);
    QVERIFY2(follower.mostConverting <= maxRunning, qPrintable(QString::number(follower.mostConverting)));
}

void tst_batch_runner::ranges_data()
{
    QTest::addColumn<bool>("knownLength"); // false: a raw stream, whose length ffmpeg does not tell
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<JobOutcome::Kind>("kind");
    QTest::addColumn<JobOutcome::Cause>("cause");
    QTest::addColumn<double>("duration"); // the output's; -1 for none

    QTest::newRow("from only") << true << S("00:00:01") << QString() << JobOutcome::Kind::Converted
                               << JobOutcome::Cause::None << 3.0;
    QTest::newRow("to only") << true << QString() << S("00:00:02.5") << JobOutcome::Kind::Converted
                             << JobOutcome::Cause::None << 2.5;
    QTest::newRow("both") << true << S("00:00:01") << S("00:00:03") << JobOutcome::Kind::Converted
                          << JobOutcome::Cause::None << 2.0;
    QTest::newRow("from only, length unknown") << false << S("00:00:01") << QString() << JobOutcome::Kind::Refused
                                               << JobOutcome::Cause::BadRange << -1.0;
    QTest::newRow("to only, length unknown") << false << QString() << S("00:00:02") << JobOutcome::Kind::Converted
                                             << JobOutcome::Cause::None << 2.0;
}

// --from and --to reach the output as the part of the input it holds; a file whose length
// nobody knows cannot be converted "to its end", and is refused before ffmpeg runs.
void tst_batch_runner::ranges()
{
    QFETCH(bool, knownLength);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(JobOutcome::Kind, kind);
    QFETCH(JobOutcome::Cause, cause);
    QFETCH(double, duration);

    const QString clip = knownLength
                             ? TestEnv::makeClip(work(S("a.mkv")), 4, true, S("64x48"))
                             : TestEnv::makeClip(work(S("a.m4v")), 4, false, S("64x48"), {S("-c:v"), S("mpeg4"), S("-f"), S("m4v")});
    QVERIFY(!clip.isEmpty());
    const QString output = work(S("quick_a.mkv"));

    BatchRunner::Settings settings;
    settings.presetCommand = kQuick;
    settings.from = clock(from);
    settings.to = clock(to);
    QVERIFY(settings.hasRange());
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(QStringList{clip});
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    const JobOutcome &outcome = follower.outcome(0);
    QVERIFY2(outcome.kind == kind, qPrintable(outcome.reason));
    QCOMPARE(outcome.cause, cause);
    if (duration < 0) {
        QCOMPARE(outcome.reason, S("The duration is unknown, so the range has no end"));
        QVERIFY(follower.notes.contains(outcome.reason));
        QCOMPARE(follower.started, 0);
        QVERIFY(!QFileInfo::exists(output));
        return;
    }
    QCOMPARE(outcome.outputPath, output);
    const double made = TestEnv::probeDuration(output);
    QVERIFY2(qAbs(made - duration) < 0.15, qPrintable(S("%1 s, not %2 s").arg(made).arg(duration)));
}

void tst_batch_runner::interrupted_data()
{
    QTest::addColumn<bool>("midBatch"); // false: at once, before anything has started
    QTest::addColumn<Kinds>("kinds");   // a short clip, then three long ones
    QTest::newRow("at once") << false
                             << Kinds{JobOutcome::Kind::NotStarted, JobOutcome::Kind::NotStarted,
                                      JobOutcome::Kind::NotStarted, JobOutcome::Kind::NotStarted};
    QTest::newRow("mid-batch") << true
                               << Kinds{JobOutcome::Kind::Converted, JobOutcome::Kind::Aborted,
                                        JobOutcome::Kind::Aborted, JobOutcome::Kind::NotStarted};
}

// Ctrl-C: what has converted stays, what converts is aborted and its incomplete output removed,
// the rest never starts; the batch ends once, as interrupted.
void tst_batch_runner::interrupted()
{
    QFETCH(bool, midBatch);
    QFETCH(Kinds, kinds);

    QVERIFY(!TestEnv::makeClip(work(S("s.mkv")), 1, true, S("64x48")).isEmpty());
    const QString longClip = TestEnv::makeClip(work(S("l0.mkv")), 40, true, S("64x48"));
    QVERIFY(!longClip.isEmpty());
    QVERIFY(QFile::copy(longClip, work(S("l1.mkv"))));
    QVERIFY(QFile::copy(longClip, work(S("l2.mkv"))));

    BatchRunner::Settings settings;
    settings.presetCommand = kPaced;
    settings.maxRunning = 2;
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(QStringList{work(S("s.mkv")), work(S("l0.mkv")), work(S("l1.mkv")), work(S("l2.mkv"))});
    if (midBatch) {
        // The short one done, and two long ones writing their outputs.
        const auto writing = [&runner](int i) {
            return runner.job(i) && runner.job(i)->state() == JobState::Converting && runner.job(i)->outputMade().has_value();
        };
        QTRY_VERIFY_WITH_TIMEOUT(follower.ended(0) && writing(1) && writing(2), kWait);
        QVERIFY(!follower.ended(3));
    }
    runner.interrupt();
    runner.interrupt(); // twice is once
    QVERIFY(finished.wait(kWait));
    runner.interrupt();
    checkOneEndEach(runner, follower, finished);

    for (int i = 0; i < runner.count(); ++i)
        QVERIFY2(follower.outcome(i).kind == kinds.at(i), qPrintable(QString::number(i)));
    const JobTally summary = finished.at(0).at(0).value<JobTally>();
    QVERIFY(summary.interrupted);
    QCOMPARE(summary.outputsRemoved, summary.aborted);
    QCOMPARE(follower.started, midBatch ? 3 : 0);
    for (int i = 1; i < runner.count(); ++i) {
        if (follower.outcome(i).kind == JobOutcome::Kind::Aborted) {
            QVERIFY(follower.outcome(i).outputRemoved);
            QVERIFY(!follower.outcome(i).outputPath.isEmpty());
        }
    }
    // The finished output stays whole; nothing else of the batch is left, and no ffmpeg of it runs.
    const QStringList left = QDir(m_sandbox->workDir()).entryList({S("paced*")}, QDir::Files);
    QCOMPARE(left, midBatch ? QStringList{S("paced_s.mkv")} : QStringList());
    if (midBatch)
        QVERIFY(TestEnv::probeDuration(work(S("paced_s.mkv"))) > 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(work(S("paced"))), kWait);
    // Nothing starts later either.
    QTest::qWait(500);
    QCOMPARE(runner.session().countStates().converting, 0);
    QCOMPARE(follower.started, midBatch ? 3 : 0);
}

void tst_batch_runner::outputFolder_data()
{
    QTest::addColumn<QString>("input");  // relative to the work folder
    QTest::addColumn<QString>("root");   // the folder walked to find it, relative to the work folder; empty: none
    QTest::addColumn<QString>("output"); // relative to the output folder
    QTest::newRow("below a walked folder") << S("in/a/b/c.mkv") << S("in") << S("a/b/quick_c.mkv");
    QTest::newRow("at a walked folder's top") << S("in/top.mkv") << S("in") << S("quick_top.mkv");
    QTest::newRow("found below a folder below") << S("in/a/b/c.mkv") << S("in/a") << S("b/quick_c.mkv");
    QTest::newRow("given by itself") << S("in/a/b/c.mkv") << QString() << S("quick_c.mkv");
}

// With an output folder, a file found by walking a folder keeps its subfolders below it there;
// a file given by itself goes straight into it.
void tst_batch_runner::outputFolder()
{
    QFETCH(QString, input);
    QFETCH(QString, root);
    QFETCH(QString, output);

    QVERIFY(QDir().mkpath(QFileInfo(work(input)).absolutePath()));
    QVERIFY(!TestEnv::makeClip(work(input), 1, true, S("64x48")).isEmpty());
    const QString folder = work(S("out"));
    QVERIFY(QDir().mkpath(folder));

    BatchRunner::Settings settings;
    settings.presetCommand = kQuick;
    settings.outputFolder = folder;
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(QList<JobSource>{{work(input), QByteArray(), root.isEmpty() ? QString() : work(root)}});
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    QVERIFY2(follower.outcome(0).kind == JobOutcome::Kind::Converted, qPrintable(follower.outcome(0).reason));
    QCOMPARE(follower.outcome(0).outputPath, folder + u'/' + output);
    QCOMPARE(filesBelow(folder), QStringList{output});
    QVERIFY(TestEnv::probeDuration(folder + u'/' + output) > 0.5);
    // Nothing beside the input.
    QCOMPARE(filesBelow(work(S("in"))), QStringList{QDir(work(S("in"))).relativeFilePath(work(input))});
}

// Two inputs of one name from two folders, with an output folder between them, with more files
// than have jobs at once: the first one's job is long gone when the second's turn comes, and the
// second is still refused the first one's output.
void tst_batch_runner::claimOutlastsItsJob()
{
    QVERIFY(QDir().mkpath(work(S("one"))));
    QVERIFY(QDir().mkpath(work(S("two"))));
    QVERIFY(QDir().mkpath(work(S("out"))));
    const QString first = TestEnv::makeClip(work(S("one/x.mkv")), 1, true, S("64x48"));
    QVERIFY(!first.isEmpty());
    QVERIFY(QFile::copy(first, work(S("two/x.mkv"))));
    QStringList files{first};
    const int fillers = BatchRunner::ahead(1) + 2;
    for (int i = 0; i < fillers; ++i) {
        files << work(S("f%1.mkv").arg(i));
        QVERIFY(QFile::link(first, files.last()) || QFile::copy(first, files.last()));
    }
    files << work(S("two/x.mkv"));

    BatchRunner::Settings settings;
    settings.presetCommand = kQuick;
    settings.outputFolder = work(S("out"));
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(files);
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    QVERIFY2(follower.mostJobs <= BatchRunner::ahead(1), qPrintable(QString::number(follower.mostJobs)));
    for (int i = 0; i <= fillers; ++i)
        QVERIFY2(follower.outcome(i).kind == JobOutcome::Kind::Converted, qPrintable(follower.outcome(i).reason));
    const JobOutcome &last = follower.outcome(fillers + 1);
    QCOMPARE(last.kind, JobOutcome::Kind::Refused);
    QCOMPARE(last.cause, JobOutcome::Cause::OutputClaimed);
    QVERIFY2(last.reason.contains(S(" is also the output of ") + first), qPrintable(last.reason));
    QVERIFY(TestEnv::probeDuration(work(S("out/quick_x.mkv"))) > 0.5);
}

// Ctrl-C in a batch far longer than the jobs it holds at once: the running ones are aborted and
// their outputs removed, and every other file, with a job or not yet, ends once as not started,
// in its order.
void tst_batch_runner::interruptedFarAhead()
{
    const QString longClip = TestEnv::makeClip(work(S("l0.mkv")), 40, true, S("64x48"));
    QVERIFY(!longClip.isEmpty());
    QStringList files{longClip};
    const int count = 3 * BatchRunner::ahead(2) + 1;
    for (int i = 1; i < count; ++i) {
        files << work(S("l%1.mkv").arg(i));
        QVERIFY(QFile::link(longClip, files.last()) || QFile::copy(longClip, files.last()));
    }

    BatchRunner::Settings settings;
    settings.presetCommand = kPaced;
    settings.maxRunning = 2;
    BatchRunner runner(settings);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    QList<int> order; // the files' ends, as told
    QObject::connect(&runner.session(), &ConversionSession::jobEnded, &runner,
                     [&](ConversionJob *job, const JobOutcome &outcome) {
                         if (outcome.kind == JobOutcome::Kind::NotStarted)
                             order << runner.indexOf(job);
                     });
    runner.start(files);
    const auto writing = [&runner](int i) {
        return runner.job(i) && runner.job(i)->state() == JobState::Converting && runner.job(i)->outputMade().has_value();
    };
    QTRY_VERIFY_WITH_TIMEOUT(writing(0) && writing(1), kWait);
    runner.interrupt();
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    QVERIFY2(follower.mostJobs <= BatchRunner::ahead(2) + 1, qPrintable(QString::number(follower.mostJobs)));
    for (int i = 0; i < count; ++i) {
        const JobOutcome::Kind kind = i < 2 ? JobOutcome::Kind::Aborted : JobOutcome::Kind::NotStarted;
        QVERIFY2(follower.outcome(i).kind == kind, qPrintable(QString::number(i)));
    }
    QList<int> expected;
    for (int i = 2; i < count; ++i)
        expected << i;
    QCOMPARE(order, expected);
    const JobTally summary = finished.at(0).at(0).value<JobTally>();
    QVERIFY(summary.interrupted);
    QCOMPARE(summary.aborted, 2);
    QCOMPARE(summary.outputsRemoved, 2);
    QCOMPARE(summary.notStarted, count - 2);
    QCOMPARE(QDir(m_sandbox->workDir()).entryList({S("paced*")}, QDir::Files), QStringList());
    QCOMPARE(follower.started, 2);
}

QTEST_GUILESS_MAIN(tst_batch_runner)
void tst_batch_runner::goals_data()
{
    QTest::addColumn<JobGoal>("goal");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("clip"); // "video", "unknown length", "audio"
    QTest::addColumn<bool>("probed");  // the file is probed first
    QTest::addColumn<JobOutcome::Kind>("kind");
    QTest::addColumn<QString>("reason"); // refused: why

    using Kind = JobOutcome::Kind;
    const QString copy = S("ffmpeg -i [InputFile] -c copy [InpuFilePath]copy[InputFileName].mkv");
    const QString mp3 = S("ffmpeg -i [InputFile] -vn -c:a libmp3lame [InpuFilePath]a[InputFileName].mp3");
    QTest::newRow("size") << JobGoal::size(100'000'000) << kQuick << S("video") << true << Kind::Converted << QString();
    // The job's own refusals, in its words.
    QTest::newRow("size, the length unknown")
        << JobGoal::size(100'000'000) << kQuick << S("unknown length") << true << Kind::Refused
        << S("The length of this file is not known, and a size can only be kept to over a known length.");
    QTest::newRow("quality, the length unknown")
        << JobGoal::quality(JobGoal::Level::High) << kQuick << S("unknown length") << true << Kind::Refused
        << S("The length of this file is not known, and a quality is searched for on samples spread over a known length.");
    QTest::newRow("quality of a file without video")
        << JobGoal::quality(JobGoal::Level::High) << kQuick << S("audio") << true << Kind::Refused
        << S("A quality goal measures the picture, and this output has sound only.");
    QTest::newRow("size, a copy") << JobGoal::size(100'000'000) << copy << S("video") << false << Kind::Refused
                                  << S("The preset copies the streams as they are: nothing is encoded that a goal could set.");
    QTest::newRow("quality, audio only") << JobGoal::quality(0.97) << mp3 << S("video") << false << Kind::Refused
                                         << S("A quality goal measures the picture, and this output has sound only.");
    QTest::newRow("quality, an unknown encoder")
        << JobGoal::quality(0.97) << S("ffmpeg -i [InputFile] -c:v ffv1 [InpuFilePath]f[InputFileName].mkv") << S("video")
        << false << Kind::Refused << S("The program does not know how to set the rate or the quality of the encoder 'ffv1'.");
}

void tst_batch_runner::goals()
{
    QFETCH(JobGoal, goal);
    QFETCH(QString, command);
    QFETCH(QString, clip);
    QFETCH(bool, probed);
    QFETCH(JobOutcome::Kind, kind);
    QFETCH(QString, reason);

    QString file;
    if (clip == QLatin1String("unknown length"))
        file = TestEnv::makeClip(work(S("a.m4v")), 2, false, S("64x48"), {S("-c:v"), S("mpeg4"), S("-f"), S("m4v")});
    else if (clip == QLatin1String("audio"))
        file = TestEnv::makeClip(work(S("a.m4a")), 2, true, S("64x48"), {S("-vn")});
    else
        file = TestEnv::makeClip(work(S("a.mkv")), 2, true, S("64x48"));
    QVERIFY(!file.isEmpty());

    BatchRunner::Settings settings;
    settings.presetCommand = command;
    settings.goal = goal;
    QVERIFY(!settings.hasRange());
    BatchRunner runner(settings);
    // A goal is planned from the file's length: the probe comes first, unless the preset cannot take it.
    QCOMPARE(runner.session().probeFirst(), probed);
    QCOMPARE(runner.goalFit().available(), probed);
    Follower follower(runner);
    runner.session().registerTracker(&follower);
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(QStringList{file});
    QVERIFY(finished.wait(kWait));
    checkOneEndEach(runner, follower, finished);

    const JobOutcome &outcome = follower.outcome(0);
    QVERIFY2(outcome.kind == kind, qPrintable(outcome.reason));
    if (kind == JobOutcome::Kind::Converted) {
        QVERIFY(QFileInfo(outcome.outputPath).size() <= goal.sizeBytes);
        return;
    }
    QCOMPARE(outcome.cause, JobOutcome::Cause::GoalUnavailable);
    QCOMPARE(outcome.reason, reason);
    QVERIFY(outcome.failed());
    QVERIFY(follower.notes.contains(reason));
    QCOMPARE(follower.started, 0);
}

#include "tst_batch_runner.moc"
