// The kept session's file keeps each job's goal; a file written before goals loads with none.
#include "records/SessionFile.h"

#include <QtTest>

// The tests take a job's goal through SessionFile in both directions: goalKept writes jobs with
// ToJson and reads them back, while goalRead feeds FromJson text put together by hand. Qt Test
// runs each of these two once per row of the slot with the same name plus _data;
// noGoalWrittenWithout has no table and runs once.
class tst_session_file : public QObject
{
    Q_OBJECT

private slots:
    void goalKept_data();
    void goalKept();
    void noGoalWrittenWithout();
    void goalRead_data();
    void goalRead();
};

namespace {

KeptJob jobWith(const JobGoal &goal)
{
    KeptJob job;
    job.input = QStringLiteral("/media/clip.mp4");
    job.plan.presetTitle = QStringLiteral("H.264");
    job.plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 [InpuFilePath]h[InputFileName].mp4");
    job.plan.goal = goal;
    job.state = KeptJob::State::Queued;
    return job;
}

// The goal is taken by value, so a temporary can be passed and the changed copy comes back.
JobGoal found(JobGoal goal, double value)
{
    goal.foundValue = value;
    return goal;
}

} // namespace

void tst_session_file::goalKept_data()
{
    QTest::addColumn<JobGoal>("goal");
    QTest::newRow("as the preset says") << JobGoal::asPreset();
    QTest::newRow("size") << JobGoal::size(25'000'000);
    // More than 32 bits can hold: cut to 32 bits, it would come back as 405,032,704.
    QTest::newRow("a large size") << JobGoal::size(4'700'000'000LL);
    QTest::newRow("a level") << JobGoal::quality(JobGoal::Level::High);
    QTest::newRow("visually lossless") << JobGoal::quality(JobGoal::Level::VisuallyLossless);
    QTest::newRow("a typed SSIM") << JobGoal::quality(0.973);
    QTest::newRow("with its found value") << found(JobGoal::quality(JobGoal::Level::Good), 27.5);
}

void tst_session_file::goalKept()
{
    QFETCH(JobGoal, goal);
    // The second job has no goal, so a goal carried over from one job to the next would show.
    const QList<KeptJob> jobs{jobWith(goal), jobWith(JobGoal::asPreset())};
    QString why;
    const std::optional<QList<KeptJob>> read = SessionFile::FromJson(SessionFile::ToJson(jobs), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(*read, jobs);
    // Checked apart from the list, so the goal counts even if comparing jobs were to leave it out.
    QCOMPARE(read->constFirst().plan.goal, goal);
}

void tst_session_file::noGoalWrittenWithout()
{
    QVERIFY(!SessionFile::ToJson({jobWith(JobGoal::asPreset())}).contains("goal"));
    // Shows that the check above can fail: the same search does find the key once a goal is set.
    QVERIFY(SessionFile::ToJson({jobWith(JobGoal::size(1000))}).contains("\"goal\""));
}

void tst_session_file::goalRead_data()
{
    QTest::addColumn<QByteArray>("goal"); // the job's "goal" member; empty: none
    QTest::addColumn<JobGoal>("expected");
    QTest::newRow("written before goals") << QByteArray() << JobGoal::asPreset();
    QTest::newRow("size") << QByteArray(R"(,"goal":{"kind":"size","bytes":700000000})") << JobGoal::size(700'000'000);
    QTest::newRow("level") << QByteArray(R"(,"goal":{"kind":"quality","ssim":0.98,"level":"high"})")
                           << JobGoal::quality(JobGoal::Level::High);
    QTest::newRow("ssim") << QByteArray(R"(,"goal":{"kind":"quality","ssim":0.95})") << JobGoal::quality(0.95);
    QTest::newRow("found") << QByteArray(R"(,"goal":{"kind":"quality","ssim":0.95,"found":31})")
                           << found(JobGoal::quality(0.95), 31);
    // From here on the goal is unusable, yet the job must still load: goalRead wants one job with
    // its input intact.
    QTest::newRow("unknown kind: none") << QByteArray(R"(,"goal":{"kind":"speed"})") << JobGoal::asPreset();
    QTest::newRow("no size: none") << QByteArray(R"(,"goal":{"kind":"size","bytes":0})") << JobGoal::asPreset();
    QTest::newRow("SSIM out of range: none") << QByteArray(R"(,"goal":{"kind":"quality","ssim":1.5})") << JobGoal::asPreset();
    QTest::newRow("not an object: none") << QByteArray(R"(,"goal":"size")") << JobGoal::asPreset();
}

void tst_session_file::goalRead()
{
    QFETCH(QByteArray, goal);
    QFETCH(JobGoal, expected);
    // The fragment follows the state member directly, which is why each non-empty one starts with
    // a comma; an empty one leaves valid JSON without a goal.
    const QByteArray json = R"({"version":1,"jobs":[{"input":"/media/a.mp4","preset":"P","command":"ffmpeg -i [InputFile] out.mkv",)"
                            R"("state":"waiting")" + goal + "}]}";
    QString why;
    const std::optional<QList<KeptJob>> read = SessionFile::FromJson(json, &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->size(), 1);
    QCOMPARE(read->constFirst().plan.goal, expected);
    QCOMPARE(read->constFirst().input, QStringLiteral("/media/a.mp4"));
}

QTEST_GUILESS_MAIN(tst_session_file)
#include "tst_session_file.moc"
