// The window's job list on disk: a batch killed, hung up on or crashed comes back; a close the
// user confirmed leaves nothing; a damaged file is put aside. The program that dies is a child
// process of this very test, running the window with scripted dialogs.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "conversion/SessionFile.h"
#include "conversion/SessionKeeper.h"
#include "core/FileIntake.h"
#include "core/Registry_Unit.h"
#include "process/QuitSignals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

namespace {

const char kChildVar[] = "HARVOLT_KEPT_SESSION_CHILD";
const QString kSlow = QStringLiteral("Paced");
// Paced at the clip's own speed: a three-second clip converts in about three seconds.
const QString kPacedCommand = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out[InputFileName].mkv");

// The window of a program run: it keeps its session, takes the files given, converts them all
// one at a time, and runs until it is killed or told to quit.
int runChild()
{
    FakeDialogs dialogs;
    TMain_Frm window;
    QuitSignals::Install(&window, [&window] { window.quitWithoutAsking(); });
    window.keepSession();
    window.FormActivate();
    const QStringList files = qEnvironmentVariable(kChildVar).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &file : files)
        window.AddFile(file);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        for (int i = 0; i < window.VideoConversions.Count(); ++i) {
            if (!window.VideoConversions.Items(i)->job()->probeEnded())
                return;
        }
        poll.stop();
        window.ConvertAll1Click();
    });
    poll.start(50);
    return QCoreApplication::exec();
}

const char kPlaceChildVar[] = "HARVOLT_WINDOW_PLACE_CHILD";

// A window on screen, moved and resized as a user would, that runs until it is killed.
int runPlaceChild()
{
    FakeDialogs dialogs;
    TMain_Frm window;
    window.show();
    const QStringList place = qEnvironmentVariable(kPlaceChildVar).split(u',');
    window.move(place.value(0).toInt(), place.value(1).toInt());
    window.resize(place.value(2).toInt(), place.value(3).toInt());
    return QCoreApplication::exec();
}

using TestEnv::FileStamp;
using TestEnv::stampOf;

QList<KeptJob> keptJobs(const QString &file)
{
    return SessionFile::FromJson(TestEnv::readAll(file), nullptr).value_or(QList<KeptJob>());
}

bool decodes(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && p.readAllStandardError().trimmed().isEmpty();
}

// In the sandbox's state folder.
QString sessionFile(const AppFixture &)
{
    return SessionFile::Folder() + QStringLiteral("/session.json");
}

} // namespace

class tst_kept_session : public QObject
{
    Q_OBJECT

private slots:
    void endedFromOutside_data()
    {
        QTest::addColumn<int>("signo");
        QTest::newRow("killed") << int(SIGKILL);
        QTest::newRow("hung up, as at logout") << int(SIGHUP);
    }

    // Mid-queue, with one file converted and the next half written: everything comes back, the
    // rest is converted once, the finished output is left as it was, the half one goes first.
    void endedFromOutside()
    {
        QFETCH(int, signo);
        AppFixture f;
        QStringList clips;
        for (int i = 1; i <= 4; ++i) {
            const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip%1.mkv").arg(i));
            QVERIFY(!TestEnv::makeClip(clip, 3).isEmpty());
            clips << clip;
        }
        QVERIFY(TestEnv::writePresets(f.sandbox.presetsFile(), {{kSlow, QString(), kPacedCommand}}));
        Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), kSlow);
        Registry_Unit::WriteRegistryInteger(QStringLiteral("ConversionsAtOnce"), 1);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVar), clips.join(u'\n'));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        auto cleanup = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });

        const QString file = sessionFile(f);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<KeptJob> jobs = keptJobs(file);
                return jobs.size() == 4 && jobs[0].state == KeptJob::State::Converted
                       && jobs[1].state == KeptJob::State::Converting && jobs[1].outputMade
                       && QFileInfo::exists(jobs[1].output);
            }(),
            120000);

        // Another instance meanwhile keeps nothing of its own, and asks nothing.
        {
            TMain_Frm other;
            other.keepSession();
            QVERIFY(!other.sessionKeeper());
        }

        const QList<KeptJob> before = keptJobs(file);
        const FileStamp firstOutput = stampOf(before[0].output);
        QVERIFY(firstOutput.inode != 0);
        QCOMPARE(::kill(pid_t(child.processId()), signo), 0);
        QVERIFY(child.waitForFinished(30000));
        if (signo == SIGHUP)
            QCOMPARE(child.exitCode(), 0);
        cleanup.dismiss();
        QVERIFY2(QFileInfo::exists(file), "an end from outside leaves the list");
        const QList<KeptJob> left = keptJobs(file);
        QCOMPARE(left.size(), 4);
        QVERIFY(left[1].state == KeptJob::State::Converting);

        f.dialogs.choices = {0}; // Restore and Continue
        TMain_Frm *w = f.open(true);
        QVERIFY(f.dialogs.texts().contains(
            QStringLiteral("Restore the 4 files of the last session?|Restore and Continue|Restore|Discard")));
        QCOMPARE(w->VideoConversions.Count(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    if (f.job(i)->job()->state() != JobState::Terminated)
                        return false;
                }
                return true;
            }(),
            180000);

        QCOMPARE(stampOf(before[0].output), firstOutput);
        for (int i = 0; i < 4; ++i) {
            const ConversionJob *job = f.job(i)->job();
            QCOMPARE(job->namePath(), clips[i]);
            if (i < 2)
                QCOMPARE(job->outputFilename(), before[i].output);
            QVERIFY2(decodes(job->outputFilename()), qPrintable(job->outputFilename()));
            const QString log = job->output().shownText();
            QCOMPARE(log.count(QStringLiteral("-re -i")), i == 0 ? 0 : 1);
        }
        const QString interrupted = f.job(1)->job()->output().shownText();
        const qsizetype removed = interrupted.indexOf(QStringLiteral("Incomplete output file removed : ") + before[1].output);
        QVERIFY2(removed >= 0, qPrintable(interrupted));
        QVERIFY(removed < interrupted.indexOf(QStringLiteral("-re -i")));
    }

    // "Restore" brings every state back as it was and starts nothing.
    void restoredAsLeft()
    {
        AppFixture f;
        f.installFakeTools();
        AppFixture::setPresets({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        QList<KeptJob> jobs(4);
        const QString done = f.makeFile(QStringLiteral("done.mp4"));
        const QString doneOutput = f.makeFile(QStringLiteral("done-out.mkv"));
        jobs[0].input = done;
        jobs[0].state = KeptJob::State::Converted;
        jobs[0].output = doneOutput;
        jobs[0].outputMade = jobs[0].outputFinished = true;
        jobs[1].input = f.makeFile(QStringLiteral("failed.mp4"));
        jobs[1].state = KeptJob::State::Failed;
        jobs[1].reason = QStringLiteral("Unknown encoder 'nope'");
        jobs[1].output = QDir(f.sandbox.workDir()).filePath(QStringLiteral("failed-out.mkv"));
        jobs[2].input = f.makeFile(QStringLiteral("waiting.mp4"));
        jobs[2].presetTitle = QStringLiteral("B");
        jobs[2].presetCommand = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv");
        jobs[2].range = true;
        jobs[2].begin = QStringLiteral("00:00:02");
        jobs[2].end = QStringLiteral("00:00:07");
        jobs[3].input = f.makeFile(QStringLiteral("queued.mp4"));
        jobs[3].presetTitle = QStringLiteral("A");
        jobs[3].presetCommand = jobs[2].presetCommand;
        jobs[3].state = KeptJob::State::Queued;
        QVERIFY(TestEnv::writeAll(sessionFile(f), SessionFile::ToJson(jobs)));
        const FileStamp doneStamp = stampOf(doneOutput);

        f.dialogs.choices = {1}; // Restore
        TMain_Frm *w = f.open(true);
        QCOMPARE(w->VideoConversions.Count(), 4);
        QVERIFY(f.waitProbes());
        QCOMPARE(f.job(0)->state(), QStringLiteral("Terminated"));
        QCOMPARE(f.job(0)->OutputFilename(), doneOutput);
        QCOMPARE(f.job(1)->state(), QStringLiteral("Failed"));
        QCOMPARE(f.job(1)->job()->failureReason(), jobs[1].reason);
        QCOMPARE(f.job(2)->state(), QStringLiteral("Convert"));
        QCOMPARE(f.job(3)->state(), QStringLiteral("Convert"));
        QCOMPARE(w->conversionQueue().queuedCount(), 0);
        const std::optional<ConversionJob::Request> waiting = f.job(2)->conversionRequest();
        QVERIFY(waiting);
        QCOMPARE(waiting->presetTitle, QStringLiteral("B"));
        QVERIFY(waiting->range);
        QCOMPARE(waiting->beginText, QStringLiteral("00:00:02"));
        QCOMPARE(waiting->endText, QStringLiteral("00:00:07"));
        QCOMPARE(f.job(3)->conversionRequest()->presetTitle, QStringLiteral("A"));
        QCOMPARE(stampOf(doneOutput), doneStamp);
        QCOMPARE(f.dialogs.unexpected, 0);

        // What is kept now is what came back.
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(written.wait(5000));
        const QList<KeptJob> now = keptJobs(sessionFile(f));
        QCOMPARE(now.size(), 4);
        QVERIFY(now[0].state == KeptJob::State::Converted && now[0].outputFinished);
        QVERIFY(now[1].state == KeptJob::State::Failed);
        QCOMPARE(now[1].reason, jobs[1].reason);
        QCOMPARE(now[2].presetTitle, QStringLiteral("B"));
        QVERIFY(now[2].range);
    }

    // A close the user confirmed, or one with no files, leaves nothing to restore; "Discard"
    // drops the list at once.
    void nothingLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("confirmed close") << QStringLiteral("close");
        QTest::newRow("discarded") << QStringLiteral("discard");
    }
    void nothingLeft()
    {
        QFETCH(QString, how);
        AppFixture f;
        f.installFakeTools();
        AppFixture::setPresets({QStringLiteral("A")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        TMain_Frm *w = f.open(true);
        w->AddFile(f.makeFile(QStringLiteral("one.mp4")));
        QVERIFY(f.waitProbes());
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(written.wait(5000));
        QCOMPARE(keptJobs(sessionFile(f)).size(), 1);
        if (how == QLatin1String("close")) {
            f.dialogs.answers = {true}; // Really close ? -> Yes
            QVERIFY(w->close());
        } else {
            f.window.reset(); // as a crash would leave it
            f.dialogs.choices = {2};
            f.open(true);
            QCOMPARE(f.window->VideoConversions.Count(), 0);
        }
        QVERIFY(!QFileInfo::exists(sessionFile(f)));
        f.dialogs.clear();
        f.open(true);
        QCOMPARE(f.window->VideoConversions.Count(), 0);
        QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(f.dialogs.texts().join(u'\n')));
    }

    // Damaged, unreadable or newer: the window starts empty, the file is put aside, and it is
    // said once.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{\"version\":1,\"jobs\":[{\"input\":\"/a\"");
        QTest::newRow("newer version") << QByteArray("{\"version\":99,\"jobs\":[]}");
        QTest::newRow("a job without a state") << QByteArray("{\"version\":1,\"jobs\":[{\"input\":\"/a\"}]}");
        QTest::newRow("not an object") << QByteArray("[1,2]");
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        AppFixture f;
        QVERIFY(TestEnv::writeAll(sessionFile(f), bytes));
        f.open(true);
        QCOMPARE(f.window->VideoConversions.Count(), 0);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.startsWith(QLatin1String("The list of files of the last session cannot be read (")));
        QVERIFY(f.dialogs.shown[0].text.endsWith(QStringLiteral("It was kept as %1.bad.").arg(sessionFile(f))));
        QCOMPARE(TestEnv::readAll(sessionFile(f) + QStringLiteral(".bad")), bytes);
        QVERIFY(!QFileInfo::exists(sessionFile(f)));
        f.dialogs.clear();
        f.open(true);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // A half-written output is removed only when the list proves this program made that very
    // file, and no other instance writes it now.
    void interruptedOutput_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("removed");
        QTest::newRow("made here") << QString() << true;
        QTest::newRow("replaced since") << QStringLiteral("replace") << false;
        QTest::newRow("not made here") << QStringLiteral("notMade") << false;
        QTest::newRow("finished") << QStringLiteral("finished") << false;
    }
    void interruptedOutput()
    {
        QFETCH(QString, change);
        QFETCH(bool, removed);
        TestEnv::Sandbox sandbox;
        const QString output = QDir(sandbox.workDir()).filePath(QStringLiteral("half.mkv"));
        QVERIFY(TestEnv::writeAll(output, "half"));
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &st), 0);
        KeptJob kept;
        kept.input = QStringLiteral("/in.mkv");
        kept.state = KeptJob::State::Converting;
        kept.output = output;
        kept.outputMade = change != QLatin1String("notMade");
        kept.outputFinished = change == QLatin1String("finished");
        kept.outputDevice = quint64(st.st_dev);
        kept.outputInode = quint64(st.st_ino);
        if (change == QLatin1String("replace")) {
            const QString other = output + QStringLiteral(".new");
            QVERIFY(TestEnv::writeAll(other, "someone else's"));
            QVERIFY(QFile::remove(output));
            QVERIFY(QFile::rename(other, output));
        }
        QCOMPARE(SessionKeeper::RemoveInterrupted(kept) == ConversionJob::Removal::Removed, removed);
        QCOMPARE(QFileInfo::exists(output), !removed);
    }

    // A name that is not UTF-8 comes back as the same file, by its bytes.
    void nameNotUtf8()
    {
        AppFixture f;
        f.installFakeTools();
        const QByteArray raw = QFile::encodeName(f.sandbox.workDir()) + "/caf\xe9.mp4";
        {
            FILE *c = ::fopen(raw.constData(), "w");
            QVERIFY(c);
            ::fputs("x", c);
            ::fclose(c);
        }
        TMain_Frm *w = f.open(true);
        const QString path = w->pathForName(raw);
        QVERIFY(!path.isEmpty());
        w->AddFile(path);
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(written.wait(5000));
        QCOMPARE(keptJobs(sessionFile(f)).value(0).inputName, raw);
        f.window.reset(); // as a crash would leave it
        f.dialogs.choices = {1};
        f.open(true);
        QCOMPARE(f.window->VideoConversions.Count(), 1);
        const QString restored = f.job(0)->job()->inputPath();
        struct stat a = {}, b = {};
        QCOMPARE(::stat(QFile::encodeName(restored).constData(), &a), 0);
        QCOMPARE(::stat(raw.constData(), &b), 0);
        QCOMPARE(a.st_ino, b.st_ino);
    }

    // Moved and resized, then killed: the next window opens where and as large as it was left.
    void windowPlaceAfterKill()
    {
        AppFixture f;
        const QRect place(70, 60, 640, 420);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPlaceChildVar), QStringLiteral("%1,%2,%3,%4")
                                                            .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        auto cleanup = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(Registry_Unit::ReadRegistryInteger(QStringLiteral("Height")) != 0, 30000);
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(30000));
        cleanup.dismiss();

        TMain_Frm *w = f.open();
        QCOMPARE(w->pos(), place.topLeft());
        QCOMPARE(w->size(), place.size());
    }

    // A flood of changes is written about once a second, whole, never half.
    void coalesced()
    {
        AppFixture f;
        f.installFakeTools();
        TMain_Frm *w = f.open(true);
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QStringList files;
        for (int i = 0; i < 200; ++i)
            files << f.makeFile(QStringLiteral("f%1.mp4").arg(i), 10);
        w->intake().append(files);
        QTRY_COMPARE_WITH_TIMEOUT(keptJobs(sessionFile(f)).size(), 200, 20000);
        QVERIFY(f.waitProbes(60000));
        // Hundreds of changes (each file added, then probed), a handful of writes.
        QVERIFY2(written.size() < 50, qPrintable(QString::number(written.size())));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVar))
        return runChild();
    if (qEnvironmentVariableIsSet(kPlaceChildVar))
        return runPlaceChild();
    tst_kept_session test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kept_session.moc"
