// Files taken in slices between turns of the event loop: order, batches, pauses and drops, and
// what comes with each file reaching its job.
#include "TestEnv.h"

#include "engine/ConversionSession.h"
#include "engine/FileIntake.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList paths(const QString &prefix, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << prefix + QString::number(i);
    return list;
}

} // namespace

class tst_file_intake : public QObject
{
    Q_OBJECT
private slots:
    void smallBatchTakenWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("takenAtOnce");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("the most taken whole") << FileIntake::kWholeBatch << FileIntake::kWholeBatch;
        QTest::newRow("one more goes in slices") << FileIntake::kWholeBatch + 1 << 1;
    }

    // A small batch is in when append() returns, as before; a bigger one gets one slice at once.
    void smallBatchTakenWhole()
    {
        QFETCH(int, count);
        QFETCH(int, takenAtOnce);
        QStringList taken;
        FileIntake intake([&taken](const JobSource &file) {
            taken << file.path;
            return true;
        });
        intake.setSliceMs(0);
        intake.append(paths(QStringLiteral("a"), count));
        QCOMPARE(taken.size(), takenAtOnce);
        QCOMPARE(intake.waiting(), count - takenAtOnce);
    }

    // Ten thousand entries: the event loop turns between slices, every path is taken once, in
    // order, with one layout bracket per slice.
    void tenThousandInOrder()
    {
        QStringList taken;
        int turns = 0; // event loop turns seen while paths were still waiting
        FileIntake intake([&taken](const JobSource &file) {
            taken << file.path;
            return true;
        });
        intake.setSliceMs(0);
        QSignalSpy started(&intake, &FileIntake::sliceStarted);
        QSignalSpy ended(&intake, &FileIntake::sliceEnded);
        QSignalSpy drained(&intake, &FileIntake::drained);
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&] {
            if (intake.busy())
                ++turns;
        });
        turn.start();
        const QStringList all = paths(QStringLiteral("/media/clip "), 10000);
        intake.append(all);
        QCOMPARE(taken.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(drained.count(), 1, 60000);
        QCOMPARE(taken, all);
        QCOMPARE(started.count(), ended.count());
        QCOMPARE(started.count(), 10000);
        QVERIFY(turns > 100);
        QVERIFY(!intake.busy());
    }

    // A batch appended while another is being taken in goes behind it; each is told once its
    // last path is in, with how many were made something of.
    void appendedBehind()
    {
        QStringList taken;
        FileIntake intake([&taken](const JobSource &file) {
            taken << file.path;
            return !file.path.endsWith(QLatin1String("dup"));
        });
        intake.setSliceMs(0);
        QList<QPair<QString, int>> done;
        intake.append(paths(QStringLiteral("a"), 30), [&](int n) { done.append({QStringLiteral("a"), n}); });
        intake.append(paths(QStringLiteral("b"), 3) << QStringLiteral("b dup"),
                      [&](int n) { done.append({QStringLiteral("b"), n}); });
        QVERIFY(taken.size() < 30);
        QTRY_COMPARE(done.size(), 2);
        QCOMPARE(taken, paths(QStringLiteral("a"), 30) + paths(QStringLiteral("b"), 3) << QStringLiteral("b dup"));
        QCOMPARE(done.at(0), qMakePair(QStringLiteral("a"), 30));
        QCOMPARE(done.at(1), qMakePair(QStringLiteral("b"), 3));
        // Nothing to take: told at once.
        int empty = -1;
        intake.append(QStringList(), [&](int n) { empty = n; });
        QCOMPARE(empty, 0);
    }

    void pauseAndClear()
    {
        QStringList taken;
        FileIntake intake([&taken](const JobSource &file) {
            taken << file.path;
            return true;
        });
        intake.setSliceMs(0);
        bool told = false;
        intake.setPaused(true);
        intake.append(paths(QStringLiteral("p"), 3), [&](int) { told = true; });
        QCoreApplication::processEvents();
        QVERIFY(taken.isEmpty());
        intake.setPaused(false);
        QTRY_COMPARE(taken.size(), 3);
        QVERIFY(told);

        told = false;
        intake.append(paths(QStringLiteral("c"), 40), [&](int) { told = true; });
        const qsizetype before = taken.size();
        intake.clear();
        QVERIFY(!intake.busy());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(taken.size(), before);
        QVERIFY(!told);
    }

    // A path whose taking-in runs a nested event loop (a message box) does not let another slice
    // start inside it: no path is taken twice or out of order.
    void nestedEventLoop()
    {
        QStringList taken;
        FileIntake *self = nullptr;
        FileIntake intake([&](const JobSource &file) {
            taken << file.path;
            if (file.path.endsWith(u'5')) {
                QEventLoop loop;
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
                loop.exec();
                // Appended from inside: still behind everything waiting.
                self->append({QStringLiteral("late")});
            }
            return true;
        });
        self = &intake;
        intake.setSliceMs(0);
        intake.append(paths(QStringLiteral("n"), 20));
        QTRY_VERIFY(!intake.busy());
        QCOMPARE(taken, paths(QStringLiteral("n"), 20) + QStringList{QStringLiteral("late")} + QStringList{QStringLiteral("late")});
    }

    void fieldsReachTheJob_data()
    {
        QTest::addColumn<int>("at"); // the file's place in a batch of two whole batches' size
        QTest::addColumn<QByteArray>("rawName");
        QTest::addColumn<QString>("namePath");
        QTest::addColumn<QString>("sourceRoot");
        QTest::addColumn<bool>("restored");
        const int later = FileIntake::kWholeBatch + 3; // past the first slice
        QTest::newRow("given by itself") << 0 << QByteArray() << QString() << QString() << false;
        QTest::newRow("walked, in a later slice") << later << QByteArray() << QString() << QStringLiteral("/media/shoot/") << false;
        QTest::newRow("not UTF-8, in a later slice")
            << later << QByteArray("/media/shoot/caf\xe9.mp4") << QString::fromUtf8("/media/shoot/caf\uFFFD.mp4")
            << QStringLiteral("/media/shoot/") << false;
        QTest::newRow("restored, the last") << 2 * FileIntake::kWholeBatch - 1 << QByteArray() << QString()
                                            << QStringLiteral("/media/") << true;
    }

    // What comes with a file (the name its link stands for, the folder walked, a restored file's
    // plan) is on its job when the intake hands it to the session, whichever slice it is in.
    void fieldsReachTheJob()
    {
        QFETCH(int, at);
        QFETCH(QByteArray, rawName);
        QFETCH(QString, namePath);
        QFETCH(QString, sourceRoot);
        QFETCH(bool, restored);
        TestEnv::Sandbox sandbox;
        ConversionSession session;
        session.setProbeFirst(false); // no ffmpeg: nothing here is converted
        FileIntake intake([&session](const JobSource &file) { return session.addJob(file) != nullptr; });
        intake.setSliceMs(0);
        QSignalSpy slices(&intake, &FileIntake::sliceStarted);
        QList<JobSource> files;
        for (const QString &path : paths(QStringLiteral("/media/clip"), 2 * FileIntake::kWholeBatch))
            files.append({path});
        JobSource &file = files[at];
        file.rawName = rawName;
        file.sourceRoot = sourceRoot;
        const ConversionJob::Request kept{QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]kept.mkv"), true,
                                          QStringLiteral("00:00:01"), QStringLiteral("00:00:02"), QStringLiteral("Kept")};
        if (restored) {
            KeptJob record;
            record.input = file.path;
            record.sourceRoot = sourceRoot;
            record.presetTitle = kept.presetTitle;
            record.presetCommand = kept.presetCommand;
            record.range = kept.range;
            record.begin = kept.beginText;
            record.end = kept.endText;
            record.state = KeptJob::State::Queued;
            file.kept = record;
        }
        intake.append(files);
        QTRY_VERIFY(!intake.busy());
        QVERIFY(slices.count() > 1);
        QCOMPARE(session.jobs().size(), files.size());
        const ConversionJob *job = session.jobs().at(at);
        QCOMPARE(job->inputPath(), file.path);
        QCOMPARE(job->namePath(), namePath.isEmpty() ? file.path : namePath);
        QCOMPARE(job->sourceRoot(), sourceRoot);
        QVERIFY(job->plan() == (restored ? kept : ConversionJob::Request()));
        // Its neighbour got none of it.
        const ConversionJob *other = session.jobs().at(at == 0 ? 1 : at - 1);
        QCOMPARE(other->namePath(), other->inputPath());
        QCOMPARE(other->sourceRoot(), QString());
        QVERIFY(other->plan() == ConversionJob::Request());
    }
};

QTEST_GUILESS_MAIN(tst_file_intake)
#include "tst_file_intake.moc"
