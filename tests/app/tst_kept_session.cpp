// The window's job list on disk: a batch killed, hung up on or crashed comes back; a close the
// user confirmed leaves nothing; a damaged file is put aside. The program that dies is a child
// process of this very test, running the window with scripted dialogs.
#include "AppFixture.h"
#include "PanelControls.h"
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "records/OutputLedger.h"
#include "records/SessionFile.h"
#include "app/SessionKeeper.h"
#include "engine/FileIntake.h"
#include "core/Registry_Unit.h"
#include "process/QuitSignals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

namespace {

const char kChildVar[] = "HARVOLT_KEPT_SESSION_CHILD";
// The child answers "Restore the files" with this button (default: Restore and Continue) ...
const char kChoiceVar[] = "HARVOLT_KEPT_SESSION_CHOICE";
// ... converts once this many files are in (default: those it was given) ...
const char kCountVar[] = "HARVOLT_KEPT_SESSION_COUNT";
// ... and notes each end-of-queue summary as a line of this file.
const char kSummariesVar[] = "HARVOLT_KEPT_SESSION_SUMMARIES";
const QString kSlow = QStringLiteral("Paced");
// Paced at the clip's own speed: a three-second clip converts in about three seconds.
const QString kPacedCommand = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out[InputFileName].mkv");

// The window of a program run: it keeps its session, takes the files given, converts them all
// one at a time, and runs until it is killed or told to quit.
int runChild()
{
    FakeDialogs dialogs;
    if (qEnvironmentVariableIsSet(kChoiceVar))
        dialogs.choices = {qEnvironmentVariableIntValue(kChoiceVar)};
    PresetStore presets;
    TMain_Frm window(presets);
    if (const QString summaries = qEnvironmentVariable(kSummariesVar); !summaries.isEmpty()) {
        QObject::connect(&window.session(), &ConversionSession::queueFinished, &window, [summaries] {
            QFile f(summaries);
            if (f.open(QIODevice::Append))
                f.write("summary\n");
        });
    }
    QuitSignals::Install(&window, [&window] { window.quitWithoutAsking(); });
    window.keepSession();
    window.FormActivate();
    const QStringList files = qEnvironmentVariable(kChildVar).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &file : files)
        window.AddFile(file);
    const int expected = qEnvironmentVariableIsSet(kCountVar) ? qEnvironmentVariableIntValue(kCountVar) : int(files.size());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (window.VideoConversions.Count() < expected)
            return;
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
    PresetStore presets;
    TMain_Frm window(presets);
    window.show();
    const QStringList place = qEnvironmentVariable(kPlaceChildVar).split(u',');
    window.move(place.value(0).toInt(), place.value(1).toInt());
    window.resize(place.value(2).toInt(), place.value(3).toInt());
    return QCoreApplication::exec();
}

using TestEnv::FileStamp;
using TestEnv::stampOf;

// A missing or undecodable file gives an empty list, so callers can poll this while the file is
// still to be written and just see too few jobs.
QList<KeptJob> keptJobs(const QString &file)
{
    return SessionFile::FromJson(TestEnv::readAll(file), nullptr).value_or(QList<KeptJob>());
}

bool decodes(const QString &path)
{
    // Decodes the whole file and throws the result away. With "-v error" ffmpeg prints only
    // errors, so any text on stderr fails the file even when the exit code is 0. waitForFinished
    // comes first because the exit status means nothing until the process has ended.
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && p.readAllStandardError().trimmed().isEmpty();
}

// Two-second clips named PREFIX1.mkv, PREFIX2.mkv… in the work folder, and the paced preset,
// chosen, with that many conversions at once; none when a clip could not be made.
QStringList pacedQueue(AppFixture &f, const QString &prefix, int count, int atOnce)
{
    const QString first = QDir(f.sandbox.workDir()).filePath(prefix + QStringLiteral("1.mkv"));
    if (TestEnv::makeClip(first, 2).isEmpty())
        return {};
    QStringList clips{first};
    for (int i = 2; i <= count; ++i) {
        clips << QDir(f.sandbox.workDir()).filePath(prefix + QStringLiteral("%1.mkv").arg(i));
        if (!QFile::copy(first, clips.constLast()))
            return {};
    }
    if (!TestEnv::writePresets(f.sandbox.presetsFile(), {{kSlow, QString(), kPacedCommand}}))
        return {};
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), kSlow);
    Registry_Unit::WriteRegistryInteger(QStringLiteral("ConversionsAtOnce"), atOnce);
    return clips;
}

// The paced preset's output of `clip`.
QString outputOf(const QString &clip)
{
    return QFileInfo(clip).absolutePath() + QStringLiteral("/out_") + QFileInfo(clip).completeBaseName() + QStringLiteral(".mkv");
}

// In the sandbox's state folder.
QString sessionFile(const AppFixture &)
{
    // The path is worked out on each call, so a fixture must be alive for it to lie in the
    // sandbox; asking for one as an argument enforces that.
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
                       && jobs[1].state == KeptJob::State::Converting && QFileInfo::exists(jobs[1].output)
                       && OutputLedger().entry(jobs[1].output) && OutputLedger().entry(jobs[1].output)->file;
            }(),
            120000);

        // Another instance meanwhile keeps nothing of its own, and asks nothing.
        {
            PresetStore otherPresets;
            TMain_Frm other(otherPresets);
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
        f.setPresets({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        QList<KeptJob> jobs(4);
        const QString done = f.makeFile(QStringLiteral("done.mp4"));
        const QString doneOutput = f.makeFile(QStringLiteral("done-out.mkv"));
        jobs[0].input = done;
        jobs[0].state = KeptJob::State::Converted;
        jobs[0].output = doneOutput;
        jobs[1].input = f.makeFile(QStringLiteral("failed.mp4"));
        jobs[1].state = KeptJob::State::Failed;
        jobs[1].reason = QStringLiteral("Unknown encoder 'nope'");
        jobs[1].output = QDir(f.sandbox.workDir()).filePath(QStringLiteral("failed-out.mkv"));
        jobs[2].input = f.makeFile(QStringLiteral("waiting.mp4"));
        jobs[2].plan.presetTitle = QStringLiteral("B");
        jobs[2].plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv");
        jobs[2].plan.range = TimeRange::read(true, QStringLiteral("00:00:02"), QStringLiteral("00:00:07"));
        jobs[3].input = f.makeFile(QStringLiteral("queued.mp4"));
        jobs[3].plan.presetTitle = QStringLiteral("A");
        jobs[3].plan.presetCommand = jobs[2].plan.presetCommand;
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
        QVERIFY(waiting->range.isOn());
        QCOMPARE(waiting->range.begin().text, QStringLiteral("00:00:02"));
        QCOMPARE(waiting->range.end().text, QStringLiteral("00:00:07"));
        QCOMPARE(f.job(3)->conversionRequest()->presetTitle, QStringLiteral("A"));
        QCOMPARE(stampOf(doneOutput), doneStamp);
        QCOMPARE(f.dialogs.unexpected, 0);

        // What is kept now is what came back.
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(written.wait(5000));
        const QList<KeptJob> now = keptJobs(sessionFile(f));
        QCOMPARE(now.size(), 4);
        QVERIFY(now[0].state == KeptJob::State::Converted);
        QVERIFY(now[1].state == KeptJob::State::Failed);
        QCOMPARE(now[1].reason, jobs[1].reason);
        QCOMPARE(now[2].plan.presetTitle, QStringLiteral("B"));
        QVERIFY(now[2].plan.range.isOn());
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
        f.setPresets({QStringLiteral("A")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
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
        // One incomplete job is enough to have the whole file refused; the readable rest is not
        // restored on its own.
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
        // The copy put aside must match byte for byte, so nothing of the old list is lost even
        // though the window could not use it.
        QCOMPARE(TestEnv::readAll(sessionFile(f) + QStringLiteral(".bad")), bytes);
        QVERIFY(!QFileInfo::exists(sessionFile(f)));
        f.dialogs.clear();
        // The damaged file is no longer in its place, so a second start finds no list and has
        // nothing to report.
        f.open(true);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Killed at random moments (starts, mid-conversion, just after ends) of a six-file queue, and
    // restored each time: at the end every file is converted once, every output is whole, no
    // finished output was ever deleted or converted again, and each life sums its queue up once
    // at most.
    void randomKills()
    {
        AppFixture f;
        const QStringList clips = pacedQueue(f, QStringLiteral("k"), 6, 2);
        QVERIFY(!clips.isEmpty());
        const QString summaries = QDir(f.sandbox.workDir()).filePath(QStringLiteral("summaries.txt"));
        const QString file = sessionFile(f);
        OutputLedger ledger;
        QHash<QString, FileStamp> finished;
        QRandomGenerator random(QRandomGenerator::global()->generate());
        const auto allConverted = [&] {
            const QList<KeptJob> jobs = keptJobs(file);
            return jobs.size() == 6 && std::all_of(jobs.cbegin(), jobs.cend(), [](const KeptJob &k) {
                       return k.state == KeptJob::State::Converted;
                   });
        };
        const auto checkFinished = [&](int life) {
            for (const QString &clip : std::as_const(clips)) {
                const QString output = outputOf(clip);
                const auto known = finished.constFind(output);
                if (known != finished.cend()) {
                    QVERIFY2(stampOf(output) == *known, qPrintable(QStringLiteral("life %1: %2 was finished and is gone or made again").arg(life).arg(output)));
                } else if (ledger.judge(output) == OutputLedger::Verdict::Finished) {
                    finished.insert(output, stampOf(output));
                }
            }
        };

        constexpr int kKills = 20;
        int lives = 0;
        for (int life = 0;; ++life) {
            QFile::remove(summaries);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Later lives take their files from the restore alone, unless the life before was
            // killed before it had kept any (the list is written a second after a change): the
            // user then adds them again.
            const bool added = life == 0 || keptJobs(file).isEmpty();
            env.insert(QString::fromLatin1(kChildVar), added ? clips.join(u'\n') : QString());
            env.insert(QString::fromLatin1(kCountVar), QStringLiteral("6"));
            // Restore and Continue, or Restore (and Convert All).
            env.insert(QString::fromLatin1(kChoiceVar), QString::number(random.bounded(4) == 0 ? 1 : 0));
            env.insert(QString::fromLatin1(kSummariesVar), summaries);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            ++lives;
            if (life < kKills) {
                // Anywhere from the start-up to well into a conversion, or to its end.
                QTest::qWait(100 + int(random.bounded(2500)));
                ::kill(pid_t(child.processId()), SIGKILL);
                QVERIFY(child.waitForFinished(30000));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(allConverted() || child.state() == QProcess::NotRunning, 240000);
                QVERIFY(child.state() == QProcess::Running);
                QTest::qWait(300);
                ::kill(pid_t(child.processId()), SIGKILL);
                QVERIFY(child.waitForFinished(30000));
            }
            // No ffmpeg of that life outlives it.
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(f.sandbox.workDir()), 30000);
            QVERIFY2(TestEnv::readAll(summaries).count("summary") <= 1, qPrintable(QStringLiteral("life %1").arg(life)));
            checkFinished(life);
            if (QTest::currentTestFailed())
                return;
            if (life >= kKills)
                break;
        }
        QVERIFY(allConverted());
        for (const QString &clip : std::as_const(clips)) {
            const QString output = outputOf(clip);
            QVERIFY2(decodes(output), qPrintable(output));
            const double seconds = TestEnv::probeDuration(output);
            QVERIFY2(qAbs(seconds - 2.0) < 0.3, qPrintable(QStringLiteral("%1: %2 s").arg(output).arg(seconds)));
            QCOMPARE(int(ledger.judge(output)), int(OutputLedger::Verdict::Finished));
            if (finished.contains(output))
                QCOMPARE(stampOf(output), finished.value(output));
        }
        // Nothing half-written is left beside them.
        QCOMPARE(QDir(f.sandbox.workDir()).entryList({QStringLiteral("out*")}, QDir::Files).size(), 6);
    }

    // The window killed mid-queue, then the command line over the same files: what the window
    // finished counts as converted, its half output is converted again, the rest converted.
    void windowKilledThenCommandLine()
    {
        AppFixture f;
        const QStringList clips = pacedQueue(f, QStringLiteral("m"), 4, 1);
        QVERIFY(!clips.isEmpty());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVar), clips.join(u'\n'));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        OutputLedger ledger;
        // One finished, the next one under way (its file made; ffmpeg may not have flushed a byte yet).
        const auto underWay = [&] {
            const std::optional<OutputLedger::Entry> next = ledger.entry(outputOf(clips[1]));
            return next && next->stage == OutputLedger::Stage::Writing && next->file;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ledger.judge(outputOf(clips[0])) == OutputLedger::Verdict::Finished && underWay(), 120000);
        const FileStamp done = stampOf(outputOf(clips[0]));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::mentioning(f.sandbox.workDir() + QStringLiteral("/out_")), 30000);

        const ProcessWatch::ProgramRun run = ProcessWatch::runProgram(
            ProcessWatch::programBinary(),
            QStringList{QStringLiteral("--convert"), QStringLiteral("--preset"), kSlow, QStringLiteral("--skip-existing"),
                        QStringLiteral("--jobs"), QStringLiteral("2")} + clips,
            f.sandbox.workDir(), 240000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("m1.mkv : already converted")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Incomplete output file of an interrupted run removed : ") + outputOf(clips[1])),
                 qPrintable(run.err));
        QCOMPARE(stampOf(outputOf(clips[0])), done);
        for (const QString &clip : std::as_const(clips)) {
            const double seconds = TestEnv::probeDuration(outputOf(clip));
            QVERIFY2(qAbs(seconds - 2.0) < 0.3, qPrintable(QStringLiteral("%1: %2 s").arg(outputOf(clip)).arg(seconds)));
        }
    }

    // Abort, and a close the user confirmed, leave no half output behind: the run removes what the
    // ledger shows it made, and says so in its log.
    void abortAndCloseRemoveTheirOutput_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("abort") << false;
        QTest::newRow("confirmed close") << true;
    }
    void abortAndCloseRemoveTheirOutput()
    {
        QFETCH(bool, close);
        AppFixture f;
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("a.mkv"));
        QVERIFY(!TestEnv::makeClip(clip, 5).isEmpty());
        f.setPresets({kSlow}, kPacedCommand);
        f.open();
        TVideoConversion *job = f.addProbed(clip);
        QVERIFY(job);
        job->Convert_BtnClick();
        const QString output = QDir(f.sandbox.workDir()).filePath(QStringLiteral("out_a.mkv"));
        OutputLedger ledger;
        QTRY_VERIFY_WITH_TIMEOUT(ledger.entry(output) && ledger.entry(output)->file, 30000);
        QPointer<ConversionJob> engine = job->job();
        QString log;
        connect(engine, &ConversionJob::noted, this, [&log](const QString &text) { log += text + u'\n'; });
        f.dialogs.answers = {true};
        if (close) {
            QVERIFY(f.window->close());
        } else {
            job->Convert_BtnClick();
            QVERIFY(AppFixture::waitEnd(job));
        }
        QVERIFY2(log.contains(QStringLiteral("Incomplete output file removed : ") + output), qPrintable(log));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(!ledger.entry(output));
    }

    // What is at session.json's place is read only when it is a file: a FIFO is not waited for, a
    // link not read through; either is put aside as damaged, and the next write replaces it
    // with a file, leaving whatever a link pointed at as it was.
    void plantedSessionFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link") << QStringLiteral("link");
    }
    void plantedSessionFile()
    {
        QFETCH(QString, kind);
        AppFixture f;
        f.installFakeTools();
        f.setPresets({QStringLiteral("A")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        const QString file = sessionFile(f);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        // A list of jobs that a link would bring in, and its owner's file, which must stay as it is.
        KeptJob planted;
        planted.input = f.makeFile(QStringLiteral("planted.mp4"));
        planted.state = KeptJob::State::Queued;
        const QString target = QDir(f.sandbox.workDir()).filePath(QStringLiteral("someone's.json"));
        const QByteArray targetBytes = SessionFile::ToJson({planted});
        QVERIFY(TestEnv::writeAll(target, targetBytes));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, file));

        TMain_Frm *w = f.open(true);
        QCOMPARE(w->VideoConversions.Count(), 0);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY2(f.dialogs.shown[0].text.startsWith(QLatin1String("The list of files of the last session cannot be read (")),
                 qPrintable(f.dialogs.shown[0].text));
        w->AddFile(f.makeFile(QStringLiteral("new.mp4")));
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(written.wait(5000));
        QVERIFY(QFileInfo(file).isFile() && !QFileInfo(file).isSymLink());
        QCOMPARE(keptJobs(file).size(), 1);
        QCOMPARE(TestEnv::readAll(target), targetBytes);
    }

    // A list edited by hand restores only what it may: an output it names is never removed, and
    // a command no preset holds runs only once the user has said so; a preset's title brings
    // that preset's own command.
    void handEditedList()
    {
        AppFixture f;
        f.installFakeTools();
        const QString command = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o_[InputFileName].mkv");
        f.setPresets({QStringLiteral("A")}, command);
        const QString precious = f.makeFile(QStringLiteral("precious.doc"));
        const FileStamp preciousStamp = stampOf(precious);
        QList<KeptJob> jobs(2);
        jobs[0].input = f.makeFile(QStringLiteral("one.mp4"));
        jobs[0].state = KeptJob::State::Converting;
        jobs[0].plan.presetTitle = QStringLiteral("A");
        jobs[0].plan.presetCommand = QStringLiteral("rm -rf [InpuFilePath]");
        jobs[0].output = precious;
        jobs[1].input = f.makeFile(QStringLiteral("two.mp4"));
        jobs[1].state = KeptJob::State::Queued;
        jobs[1].plan.presetTitle = QStringLiteral("Gone");
        jobs[1].plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]evil.mkv");
        QVERIFY(TestEnv::writeAll(sessionFile(f), SessionFile::ToJson(jobs)));

        f.dialogs.choices = {0};     // Restore and Continue
        f.dialogs.answers = {false}; // ... but not with a command no preset holds
        TMain_Frm *w = f.open(true);
        QCOMPARE(w->VideoConversions.Count(), 2);
        QVERIFY(f.waitProbes());
        QVERIFY(AppFixture::waitEnd(f.job(0)));
        const QStringList texts = f.dialogs.texts();
        QVERIFY2(texts.filter(QStringLiteral("with a command that no preset holds any more")).size() == 1, qPrintable(texts.join(u'\n')));
        QVERIFY(texts.filter(QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]evil.mkv")).size() == 1);
        QCOMPARE(stampOf(precious), preciousStamp);
        // The preset's own command ran, not the one the list held.
        QVERIFY2(f.job(0)->job()->command().startsWith(QStringLiteral("ffmpeg -i ")) && f.job(0)->job()->command().endsWith(QStringLiteral("one.mkv")),
                 qPrintable(f.job(0)->job()->command()));
        QCOMPARE(f.job(1)->state(), QStringLiteral("Convert"));
        QVERIFY(!QFileInfo::exists(QDir(f.sandbox.workDir()).filePath(QStringLiteral("evil.mkv"))));
    }

    // Ten thousand files restored whose inputs are gone: one message names them, the panels say
    // so, and nothing is asked per file.
    void restoredInputsGone()
    {
        AppFixture f;
        f.installFakeTools();
        f.setPresets({QStringLiteral("A")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        constexpr int kFiles = 10000;
        QList<KeptJob> jobs(kFiles);
        for (int i = 0; i < kFiles; ++i) {
            jobs[i].input = QDir(f.sandbox.workDir()).filePath(QStringLiteral("gone%1.mp4").arg(i));
            jobs[i].plan.presetTitle = QStringLiteral("A");
            jobs[i].plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv");
            jobs[i].state = i % 2 ? KeptJob::State::Queued : KeptJob::State::Waiting;
        }
        QVERIFY(TestEnv::writeAll(sessionFile(f), SessionFile::ToJson(jobs)));
        f.dialogs.choices = {0};
        TMain_Frm *w = f.open(true);
        QTRY_COMPARE_WITH_TIMEOUT(w->VideoConversions.Count(), kFiles, 300000);
        QVERIFY(f.waitProbes(300000));
        QCoreApplication::processEvents();
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY(f.dialogs.shown[1].text.startsWith(QStringLiteral("10000 files of the last session are missing:")));
        QVERIFY(f.dialogs.shown[1].text.contains(jobs[0].input));
        QVERIFY(f.dialogs.shown[1].text.endsWith(QStringLiteral("… and 9990 more")));
        QCOMPARE(w->conversionQueue().queuedCount(), 0);
        QCOMPARE(f.job(0)->job()->output().shownText().count(QStringLiteral("No such file or directory")), 1);
    }

    // A state folder that cannot be written is told once, as a full disk is, and the conversions
    // go on.
    void unwritableStateFolder()
    {
        AppFixture f;
        f.setPresets({QStringLiteral("Q")}, QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]q_[InputFileName].mkv"));
        const QString blocker = QDir(f.sandbox.workDir()).filePath(QStringLiteral("not a folder"));
        QVERIFY(TestEnv::writeAll(blocker, "x"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocker));
        TMain_Frm *w = f.open(true);
        QVERIFY(!w->sessionKeeper());
        QStringList clips;
        for (int i = 0; i < 2; ++i) {
            clips << QDir(f.sandbox.workDir()).filePath(QStringLiteral("c%1.mkv").arg(i));
            QVERIFY(!TestEnv::makeClip(clips.constLast(), 1).isEmpty());
            w->AddFile(clips.constLast());
        }
        QVERIFY(f.waitProbes());
        w->ConvertAll1Click();
        for (int i = 0; i < 2; ++i)
            QVERIFY(AppFixture::waitEnd(f.job(i)));
        QCoreApplication::processEvents();
        const QStringList texts = f.dialogs.texts();
        QCOMPARE(texts.filter(QStringLiteral("The list of files cannot be kept on disk (")).size(), 1);
        QCOMPARE(texts.filter(QStringLiteral("The outputs being written cannot be noted on disk (")).size(), 1);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(f.job(i)->job()->state(), JobState::Terminated);
    }

    // A restored job's half-written output is removed only when the ledger proves that this
    // program's run made that very file, at the path its plan gives now, and is gone; never a path
    // only the list names.
    void interruptedOutput_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("expected");
        using Left = ConversionSession::LeftOutput;
        QTest::newRow("made here") << QString() << int(Left::Removed);
        QTest::newRow("replaced since") << QStringLiteral("replace") << int(Left::Nothing);
        QTest::newRow("no entry") << QStringLiteral("noEntry") << int(Left::Nothing);
        QTest::newRow("finished from this input") << QStringLiteral("finished") << int(Left::Finished);
        QTest::newRow("finished from another input") << QStringLiteral("other") << int(Left::Nothing);
        QTest::newRow("its writer still runs") << QStringLiteral("alive") << int(Left::Nothing);
    }
    void interruptedOutput()
    {
        QFETCH(QString, change);
        QFETCH(int, expected);
        TestEnv::Sandbox sandbox;
        const QString input = QDir(sandbox.workDir()).filePath(QStringLiteral("in.mkv"));
        const QString other = QDir(sandbox.workDir()).filePath(QStringLiteral("other.mkv"));
        QVERIFY(TestEnv::writeAll(input, "x") && TestEnv::writeAll(other, "y"));
        const QString output = QDir(sandbox.workDir()).filePath(QStringLiteral("half.mkv"));
        QVERIFY(TestEnv::writeAll(output, "half"));
        ConversionSession session;
        ConversionJob *job = session.addJob(input);
        OutputLedger::Entry entry;
        entry.output = output;
        entry.input = OutputLedger::InputOf(change == QLatin1String("other") ? other : input, QString());
        entry.writer = OutputLedger::Self();
        if (change != QLatin1String("alive"))
            entry.writer.started += 1;
        entry.file = File_Unit::IdOf(output);
        if (change == QLatin1String("finished") || change == QLatin1String("other"))
            entry.stage = OutputLedger::Stage::Finished;
        QString error;
        if (change != QLatin1String("noEntry"))
            QVERIFY2(session.ledger().put(entry, &error), qPrintable(error));
        if (change == QLatin1String("replace")) {
            const QString newer = output + QStringLiteral(".new");
            QVERIFY(TestEnv::writeAll(newer, "someone else's"));
            QVERIFY(QFile::remove(output));
            QVERIFY(QFile::rename(newer, output));
        }
        ConversionJob::Request plan;
        plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]half.mkv");
        QString planned;
        QCOMPARE(int(session.settleLeftOutput(job, plan, &planned)), expected);
        QCOMPARE(planned, output);
        QCOMPARE(QFileInfo::exists(output), expected != int(ConversionSession::LeftOutput::Removed));
    }

    // A name that is not UTF-8 comes back as the same file, by its bytes.
    void nameNotUtf8()
    {
        AppFixture f;
        f.installFakeTools();
        // E9 followed by a dot is not valid UTF-8, so decoding and encoding this name as ordinary
        // text would not give the same bytes back.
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
        // The list keeps the name as raw bytes, which is what lets a later run find the file
        // again.
        QCOMPARE(keptJobs(sessionFile(f)).value(0).inputName, raw);
        f.window.reset(); // as a crash would leave it
        f.dialogs.choices = {1};
        f.open(true);
        QCOMPARE(f.window->VideoConversions.Count(), 1);
        const QString restored = f.job(0)->job()->inputPath();
        struct stat a = {}, b = {};
        QCOMPARE(::stat(QFile::encodeName(restored).constData(), &a), 0);
        QCOMPARE(::stat(raw.constData(), &b), 0);
        // The restored path need not be spelled like the raw one, so the two are compared by the
        // inode they lead to.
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
        // Connected before any file is added, so no write of the flood goes uncounted.
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QStringList files;
        for (int i = 0; i < 200; ++i)
            files << f.makeFile(QStringLiteral("f%1.mp4").arg(i), 10);
        w->intake().append(files);
        // A list that could not be decoded would count as empty here, so reaching 200 also means
        // that a complete file was written.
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
