// Many files at once through the window: Convert All, the queue's bound, Stop Queue, a queued
// job's button, one preset for all. Real ffmpeg on generated clips.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "core/Registry_Unit.h"
#include "presets/PresetStore.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
// With -re ffmpeg reads the input at its own speed, so a 3 second clip takes about 3 seconds. That
// leaves time to look at the queue while a job is still running; kQuick is for tests that only
// need the end.
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

// Counts the jobs that are writing output at this moment, taken from the jobs themselves and not
// from the queue's own count, so the two can be held against each other.
int convertingNow(TMain_Frm *w)
{
    int n = 0;
    for (int i = 0; i < w->VideoConversions.Count(); ++i)
        n += w->VideoConversions.Items(i)->job()->writingOutput() ? 1 : 0;
    return n;
}

} // namespace

// Each test sets its presets and then calls openWithClips(), which opens the window, so the jobs
// start out with a preset. Menu actions are triggered through choose(), and the queue is then
// followed by its signals or by polling. The job states compared here read like the button:
// "Convert" when a job can be started, "Abort" while it runs.
class tst_convert_all : public QObject
{
    Q_OBJECT

    // A window with `count` probed jobs on copies of one clip of `seconds` seconds.
    TMain_Frm *openWithClips(AppFixture &fx, int count, int seconds)
    {
        TMain_Frm *w = fx.open();
        const QString first = TestEnv::makeClip(fx.sandbox.workDir() + "/c0.mp4", seconds, true, QStringLiteral("64x48"));
        if (first.isEmpty())
            return nullptr;
        // The clip made above is already c0.mp4, so only the later ones are copied. QFile::copy()
        // does not overwrite and returns false if the target exists.
        for (int i = 0; i < count; ++i) {
            const QString path = fx.sandbox.workDir() + QStringLiteral("/c%1.mp4").arg(i);
            if (i > 0 && !QFile::copy(first, path))
                return nullptr;
            w->AddFile(path);
        }
        // A null window means that a clip, a copy or a probe failed; callers check it before going
        // on.
        return fx.waitProbes(60000) ? w : nullptr;
    }

    static void choose(TMain_Frm *w, const char *action)
    {
        ctl<QAction>(w, action)->trigger();
    }

private slots:
    void twelveFilesTwoAtATime()
    {
        AppFixture fx;
        fx.setPresets({"Quick"}, kQuick);
        TMain_Frm *w = openWithClips(fx, 12, 1);
        QVERIFY(w);
        choose(w, "Parallel2");
        QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("ConversionsAtOnce")), 2);
        int most = 0;
        // Sampled at every change of the queue or of a job, so that a third conversion starting
        // for a moment between two polls would be caught as well.
        connect(&w->conversionQueue(), &ConversionQueue::changed, this, [&] { most = qMax(most, convertingNow(w)); });
        for (int i = 0; i < 12; ++i)
            connect(fx.job(i), &TVideoConversion::stateChanged, this, [&] { most = qMax(most, convertingNow(w)); });

        choose(w, "ConvertAll1");
        // Two are running as soon as the action returns, with no wait for events.
        QCOMPARE(w->conversionQueue().runningCount(), 2);
        // Called directly to refresh the status line now, not when the timer next fires.
        w->Timer1Timer();
        // The 12 jobs split into 2 converting and 10 queued.
        QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
                 QStringLiteral("Waiting : 0   Queued : 10   Converting : 2   Aborted : 0   Terminated : 0   Failed : 0"));
        QCOMPARE(fx.job(11)->state(), QStringLiteral("Queued"));
        QCOMPARE(panel(fx.job(11))->Convert_Btn->text(), QStringLiteral("Queued"));
        QVERIFY(!panel(fx.job(11))->preset_Combo->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(!w->conversionQueue().busy(), 240000);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(fx.job(i)->state(), QStringLiteral("Terminated"));
        // Shows that the sampling saw a conversion at all; if most had stayed 0, the upper bound
        // would hold without proving anything.
        QVERIFY(most >= 1);
        QVERIFY2(most <= 2, qPrintable(QString::number(most)));
        // One summary, no question on the way.
        QCOMPARE(fx.dialogs.texts(), QStringList{"Convert All has ended : 12 converted, 0 failed."});
        w->Timer1Timer();
        // With no job queued, the Queued count is left out of the line.
        QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
                 QStringLiteral("Waiting : 0   Converting : 0   Aborted : 0   Terminated : 12   Failed : 0"));
    }

    // The title tells the run at a glance while it goes, and is the program's name again after.
    void titleAtAGlance()
    {
        AppFixture fx;
        fx.setPresets({"Paced"}, kPaced);
        TMain_Frm *w = openWithClips(fx, 3, 2);
        QVERIFY(w);
        // One at a time, so the files end one after another and the title passes through "1 of 3".
        w->conversionQueue().setMaxRunning(1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Harvolt Video Converter"));
        choose(w, "ConvertAll1");
        w->Timer1Timer();
        QVERIFY2(w->windowTitle().startsWith(QLatin1String("0 of 3 files, ")), qPrintable(w->windowTitle()));
        QVERIFY(w->windowTitle().endsWith(QLatin1String(" - Harvolt Video Converter")));
        // Each poll refreshes the title before reading it. The state looked for lasts only while
        // the second file converts, about 2 seconds for these paced clips, and must also give the
        // time left.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                w->Timer1Timer();
                return w->windowTitle().startsWith(QLatin1String("1 of 3 files, "))
                       && w->windowTitle().contains(QLatin1String(" left - "));
            }(),
            120000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->conversionQueue().busy(), 120000);
        w->Timer1Timer();
        QCOMPARE(w->windowTitle(), QStringLiteral("Harvolt Video Converter"));
    }

    void stopQueueAndTakeOut()
    {
        AppFixture fx;
        fx.setPresets({"Paced"}, kPaced);
        TMain_Frm *w = openWithClips(fx, 4, 3);
        QVERIFY(w);
        choose(w, "Parallel1");
        choose(w, "ConvertAll1");
        QVERIFY(ctl<QAction>(w, "StopQueue1")->isEnabled());
        TVideoConversion *first = fx.job(0);
        // "Abort" is what the button offers now, so it means that the job is running.
        QCOMPARE(first->state(), QStringLiteral("Abort"));

        // A queued job's button takes it out of the queue, and its choices come back.
        TVideoConversion *taken = fx.job(2);
        QCOMPARE(taken->state(), QStringLiteral("Queued"));
        QTest::mouseClick(panel(taken)->Convert_Btn, Qt::LeftButton);
        QCOMPARE(taken->state(), QStringLiteral("Convert"));
        QVERIFY(panel(taken)->preset_Combo->isEnabled());
        QVERIFY(panel(taken)->Conversion_All_RadioBtn->isEnabled());
        // Four jobs, less the one running and the one taken out.
        QCOMPARE(w->conversionQueue().queuedCount(), 2);

        // Stopping empties the queue but leaves the running conversion alone: jobs 1 and 3 can be
        // started again, and the first goes on to its end.
        choose(w, "StopQueue1");
        QCOMPARE(fx.job(1)->state(), QStringLiteral("Convert"));
        QCOMPARE(fx.job(3)->state(), QStringLiteral("Convert"));
        QVERIFY(!ctl<QAction>(w, "StopQueue1")->isEnabled());
        QCOMPARE(first->state(), QStringLiteral("Abort"));
        QVERIFY(AppFixture::waitEnd(first, 60000));
        QCOMPARE(first->state(), QStringLiteral("Terminated"));
        // Checked after the first job has ended, the moment at which the queue would otherwise
        // have started the next.
        for (int i = 1; i < 4; ++i)
            QVERIFY(!fx.job(i)->thread()->started());
        // The summary counts only what ran; the job taken out and the two stopped ones appear
        // nowhere in it.
        QCOMPARE(fx.dialogs.texts(), QStringList{"Convert All has ended : 1 converted, 0 failed."});
        // A job that left the queue converts on its own.
        QTest::mouseClick(panel(taken)->Convert_Btn, Qt::LeftButton);
        QCOMPARE(taken->state(), QStringLiteral("Abort"));
    }

    // Files with no preset are left out and counted; one that would overwrite is skipped with its
    // words in its output, and the queue goes on.
    void noPresetAndExistingOutput()
    {
        AppFixture fx;
        fx.setPresets({"Quick"}, kQuick);
        TMain_Frm *w = openWithClips(fx, 3, 1);
        QVERIFY(w);
        // Text that matches no preset leaves the job without one.
        panel(fx.job(0))->preset_Combo->setEditText(QStringLiteral("no such preset"));
        // The preset puts its output beside the input with an underscore in front, so this is
        // where c1.mp4 would go. An empty file is enough, as its being there is what counts.
        QFile existing(fx.sandbox.workDir() + "/_c1.mkv");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        choose(w, "ConvertAll1");
        // Said at once, before the queue has ended, so it is the only text so far.
        QCOMPARE(fx.dialogs.texts().join(u'|'), QStringLiteral("1 file has no preset selected and was not queued."));
        QCOMPARE(fx.job(0)->state(), QStringLiteral("Convert"));
        QTRY_VERIFY_WITH_TIMEOUT(!w->conversionQueue().busy(), 60000);
        QCOMPARE(fx.job(2)->state(), QStringLiteral("Terminated"));
        // A skipped job is not a failed one: it goes back to "Convert" and can be started again.
        QCOMPARE(fx.job(1)->state(), QStringLiteral("Convert"));
        QVERIFY(panel(fx.job(1))->FFmpeg_Memo->toPlainText().contains(QStringLiteral("--> Output file exists ! Conversion aborted !")));
        // Only the two queued jobs are counted, one converted and one skipped; the job without a
        // preset was reported earlier.
        QCOMPARE(fx.dialogs.texts().last(),
                 QStringLiteral("Convert All has ended : 1 converted, 0 failed, 1 skipped (output file exists)."));
    }

    void onePresetForAll()
    {
        AppFixture fx;
        fx.setPresets({"One", "Two", "Three"}, kQuick);
        TMain_Frm *w = openWithClips(fx, 3, 1);
        QVERIFY(w);
        // Answers are counted from 0, so 2 picks "Three".
        fx.dialogs.choices = {2};
        choose(w, "OnePreset1");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(panel(fx.job(i))->preset_Combo->currentText(), QStringLiteral("Three"));
        QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")), QStringLiteral("Three"));
        // New files start with it too.
        w->AddFile(fx.makeFile(QStringLiteral("later.mp4")));
        QCOMPARE(panel(fx.job(3))->preset_Combo->currentText(), QStringLiteral("Three"));
        // Cancelled: nothing changes.
        fx.dialogs.choices = {-1};
        choose(w, "OnePreset1");
        QCOMPARE(panel(fx.job(0))->preset_Combo->currentText(), QStringLiteral("Three"));
    }

    // Closing mid-queue asks as ever, then leaves nothing running and starts nothing more.
    void closeMidQueue()
    {
        AppFixture fx;
        fx.setPresets({"Paced"}, kPaced);
        TMain_Frm *w = openWithClips(fx, 3, 3);
        QVERIFY(w);
        choose(w, "Parallel1");
        choose(w, "ConvertAll1");
        // The id is 0 until the process has started. It has to be read before closing, to be able
        // to look for that process afterwards.
        QTRY_VERIFY(fx.job(0)->thread()->ProcessId() != 0);
        const quint32 pid = fx.job(0)->thread()->ProcessId();
        fx.dialogs.answers = {true};
        QVERIFY(w->close());
        QCOMPARE(fx.dialogs.texts(), QStringList{"Really close ?"});
        QTRY_VERIFY(!TestEnv::processAlive(pid));
        // Lets events still waiting be handled, so that a start set off by the first job's end
        // would happen before the check below.
        QCoreApplication::processEvents();
        for (int i = 1; i < 3; ++i)
            QVERIFY(!fx.job(i)->thread()->started());
    }
};

QTEST_MAIN(tst_convert_all)
#include "tst_convert_all.moc"
