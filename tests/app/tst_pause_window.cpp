// Pausing from the window: the panel's Pause button, Pause All and Resume All, the status line's
// paused count, closing while paused, and the Low Priority item, with the real ffmpeg.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "ProcessWatch.h"
#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "process/DOSThread.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int kWait = 60000;
// -re makes ffmpeg read its input at the speed it plays, so the 6 s clip takes about 6 s to
// convert and there is time to pause it midway.
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

// Gives the state letter of a process, 'T' for a stopped one. The command name stands in
// parentheses and may itself hold a ')', so the last one is looked for: in "123 (ffmpeg) T 1" it
// is at 11 and the letter at 13. '?' comes back when there is no letter to read.
char stateOf(quint32 pid)
{
    const QByteArray stat = TestEnv::readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close < 0 || close + 2 >= stat.size() ? '?' : stat.at(close + 2);
}

// The timer's own handler is called first, so the text is that of this moment and not of the last
// tick.
QString statusLine(TMain_Frm *w)
{
    w->Timer1Timer();
    return ctl<QLabel>(w, "Status_Lbl")->text();
}

} // namespace

// Apart from menuItems(), the tests get a job from addJob(), start it and pause it, then compare
// what the window shows with the state of the job, the queue or the ffmpeg process.
class tst_pause_window : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip; // 6 s, converted paced

    // A probed job of the window on a copy of the clip, with the paced preset selected.
    TVideoConversion *addJob(AppFixture &fx, const QString &name = QStringLiteral("clip.mp4"))
    {
        const QString path = fx.sandbox.workDir() + u'/' + name;
        // QFile::copy() does not overwrite, so two jobs of one window need different names.
        // Callers check for the nullptr.
        if (!QFile::copy(m_clip, path))
            return nullptr;
        // The window's first activation loads the presets file: the preset comes after it.
        if (!fx.window)
            fx.open();
        fx.setPresets({QStringLiteral("Paced")}, kPaced);
        return fx.addProbed(path);
    }

    // The process id is 0 until ffmpeg has been started, so it is waited for; 0 comes back if none
    // shows up within kWait, and the callers check for that.
    static quint32 childOf(TVideoConversion *job)
    {
        return QTest::qWaitFor([job] { return job->thread()->ProcessId() != 0; }, kWait) ? job->thread()->ProcessId() : 0;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() holds for the whole class.
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        m_clip = TestEnv::makeClip(m_media.filePath(QStringLiteral("clip.mp4")), 6, true, QStringLiteral("64x48"));
        QVERIFY(!m_clip.isEmpty());
    }

    // Runs after each test and data row, also when a failed check ended it early with its ffmpeg
    // still running.
    void cleanup()
    {
        TDOSThread::KillAllRunning();
    }

    // Shown only while converting, above Convert_Btn, which keeps its place; it pauses and
    // resumes the job, and the status line counts the paused one.
    void pauseButton()
    {
        AppFixture fx;
        TVideoConversion *job = addJob(fx);
        QVERIFY(job);
        TMain_Frm *w = fx.window.get();
        PanelControls f = panel(job);
        QVERIFY(f->Pause_Btn->isHidden());
        QCOMPARE(f->Convert_Btn->geometry(), QRect(11, 53, 87, 21));
        QCOMPARE(f->Pause_Btn->parentWidget(), static_cast<QWidget *>(f->Panel3));
        // QRect's bottom() and right() are the last row and column inside it. With Convert_Btn at
        // y 53 the Pause button must end at row 52 or above, and its right() below the panel's
        // width keeps it inside.
        QVERIFY(f->Pause_Btn->geometry().bottom() < f->Convert_Btn->geometry().top());
        QVERIFY(f->Pause_Btn->geometry().right() < f->Panel3->width());
        QVERIFY(!ctl<QAction>(w, "PauseAll1")->isEnabled());
        QVERIFY(!ctl<QAction>(w, "ResumeAll1")->isEnabled());

        job->Convert_BtnClick();
        // "Abort" is what state() reads during a conversion, and it stays so when the job is
        // paused; the pause shows in paused() and in the button's caption.
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY(!f->Pause_Btn->isHidden());
        QCOMPARE(f->Pause_Btn->text(), QStringLiteral("Pause"));
        QCOMPARE(f->Convert_Btn->geometry(), QRect(11, 53, 87, 21));
        const quint32 ffmpeg = childOf(job);
        QVERIFY(ffmpeg != 0);
        QVERIFY(ctl<QAction>(w, "PauseAll1")->isEnabled());

        f->Pause_Btn->click();
        QVERIFY(job->job()->paused());
        QCOMPARE(f->Pause_Btn->text(), QStringLiteral("Resume"));
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY2(f->Progression_Lbl->text().startsWith(QStringLiteral("Paused : ")), qPrintable(f->Progression_Lbl->text()));
        // Polled, because the process stops a moment after it is told to.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(ffmpeg), 'T', kWait);
        // The paused job counts twice, under Converting and under Paused; without a paused job the
        // Paused part is left out.
        QCOMPARE(statusLine(w),
                 QStringLiteral("Waiting : 0   Converting : 1   Paused : 1   Aborted : 0   Terminated : 0   Failed : 0"));
        QVERIFY(!ctl<QAction>(w, "PauseAll1")->isEnabled());
        QVERIFY(ctl<QAction>(w, "ResumeAll1")->isEnabled());

        f->Pause_Btn->click();
        QVERIFY(!job->job()->paused());
        QCOMPARE(f->Pause_Btn->text(), QStringLiteral("Pause"));
        QVERIFY2(!f->Progression_Lbl->text().contains(QStringLiteral("Paused")), qPrintable(f->Progression_Lbl->text()));
        // A letter other than 'T' will do: a resumed ffmpeg that paces itself is now running, now
        // sleeping.
        QTRY_VERIFY_WITH_TIMEOUT(stateOf(ffmpeg) != 'T', kWait);
        QCOMPARE(statusLine(w), QStringLiteral("Waiting : 0   Converting : 1   Aborted : 0   Terminated : 0   Failed : 0"));

        // Aborted while paused: nothing is left stopped.
        f->Pause_Btn->click();
        QVERIFY(job->job()->paused());
        // The answer is laid ready first, since the question comes up inside the click.
        fx.dialogs.answers = {true};
        job->Convert_BtnClick();
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        QVERIFY(f->Pause_Btn->isHidden());
        // A stopped process does not act on a signal like SIGTERM until it is continued, so an
        // abort that merely asked it to end would leave it here until the wait fails.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(ffmpeg), kWait);
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(statusLine(w), QStringLiteral("Waiting : 0   Converting : 0   Aborted : 1   Terminated : 0   Failed : 0"));
    }

    void closeWhilePaused_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("panel closed") << false;
        QTest::newRow("window closed") << true;
    }

    // Closing asks as for a running conversion, and leaves no stopped ffmpeg behind.
    void closeWhilePaused()
    {
        QFETCH(bool, window);
        AppFixture fx;
        TVideoConversion *job = addJob(fx);
        QVERIFY(job);
        ProcessWatch::Reaper reaper;
        job->Convert_BtnClick();
        const quint32 ffmpeg = childOf(job);
        QVERIFY(ffmpeg != 0);
        reaper.add(ffmpeg);
        QVERIFY(job->job()->pause());
        // The closing must meet an ffmpeg that is really stopped, so that is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(ffmpeg), 'T', kWait);
        fx.dialogs.answers = {true};
        if (window) {
            QVERIFY(fx.window->close());
            QVERIFY(fx.dialogs.texts().contains(QStringLiteral("Really close ?")));
        } else {
            job->Close_BtnClick();
            QVERIFY(fx.dialogs.texts().contains(QStringLiteral("Convertion is running. Abort ?")));
            QCOMPARE(fx.window->VideoConversions.Count(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(ffmpeg), kWait);
    }

    // Pause All holds the queue and pauses what converts; Resume All undoes both.
    void pauseAllAndResumeAll()
    {
        AppFixture fx;
        TVideoConversion *a = addJob(fx, QStringLiteral("a.mp4"));
        TVideoConversion *b = addJob(fx, QStringLiteral("b.mp4"));
        QVERIFY(a && b);
        TMain_Frm *w = fx.window.get();
        // With a limit of one, one job converts and the other stays queued. Which one started is
        // read from the job's state, not assumed.
        w->conversionQueue().setMaxRunning(1);
        w->ConvertAll1Click();
        TVideoConversion *running = a->job()->state() == JobState::Converting ? a : b;
        TVideoConversion *waiting = running == a ? b : a;
        QCOMPARE(waiting->state(), QStringLiteral("Queued"));
        QVERIFY(childOf(running) != 0);
        QAction *pauseAll = ctl<QAction>(w, "PauseAll1");
        QAction *resumeAll = ctl<QAction>(w, "ResumeAll1");
        QVERIFY(pauseAll->isEnabled());
        QVERIFY(!resumeAll->isEnabled());

        pauseAll->trigger();
        QVERIFY(running->job()->paused());
        QVERIFY(w->conversionQueue().held());
        QCOMPARE(panel(running)->Pause_Btn->text(), QStringLiteral("Resume"));
        QVERIFY(!pauseAll->isEnabled());
        QVERIFY(resumeAll->isEnabled());
        // Queued and Waiting are counted apart: the held job is Queued, so Waiting stays 0.
        QCOMPARE(statusLine(w), QStringLiteral("Waiting : 0   Queued : 1   Converting : 1   Paused : 1   Aborted : 0   "
                                               "Terminated : 0   Failed : 0"));

        resumeAll->trigger();
        QVERIFY(!running->job()->paused());
        QVERIFY(!w->conversionQueue().held());
        QCOMPARE(panel(running)->Pause_Btn->text(), QStringLiteral("Pause"));
        QVERIFY(pauseAll->isEnabled());
        QVERIFY(!resumeAll->isEnabled());
        // Resuming does not start the second job: the first still takes the single place, and the
        // second gets it when that one ends, which is why they are awaited in this order.
        QCOMPARE(waiting->state(), QStringLiteral("Queued"));
        QVERIFY(AppFixture::waitEnd(running));
        QCOMPARE(running->state(), QStringLiteral("Terminated"));
        QVERIFY(AppFixture::waitEnd(waiting));
        QCOMPARE(waiting->state(), QStringLiteral("Terminated"));
    }

    // While Pause All holds the queue the title says so, and the time left stands still: the
    // paused time is no converting time.
    void pausedQueueInTitle()
    {
        AppFixture fx;
        TVideoConversion *a = addJob(fx, QStringLiteral("a.mp4"));
        TVideoConversion *b = addJob(fx, QStringLiteral("b.mp4"));
        QVERIFY(a && b);
        TMain_Frm *w = fx.window.get();
        ConversionQueue &queue = w->conversionQueue();
        queue.setMaxRunning(1);
        w->ConvertAll1Click();
        // The title checked below ends in the time left, and secondsLeft is negative while there
        // is no estimate, so the pause waits for one.
        QTRY_VERIFY_WITH_TIMEOUT(queue.progress().secondsLeft >= 0, kWait);
        w->showQueueProgress();
        QVERIFY2(!w->windowTitle().contains(QStringLiteral("Paused")), qPrintable(w->windowTitle()));

        ctl<QAction>(w, "PauseAll1")->trigger();
        QVERIFY2(w->windowTitle().startsWith(QStringLiteral("Paused : ")), qPrintable(w->windowTitle()));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" left - Harvolt Video Converter")));
        const ConversionQueue::Progress before = queue.progress();
        QVERIFY(before.held);
        // Long enough for a clock that counted the pause to add a second or more.
        QTest::qWait(2500);
        const ConversionQueue::Progress after = queue.progress();
        QCOMPARE(after.secondsLeft, before.secondsLeft);
        QCOMPARE(after.fraction, before.fraction);
        w->showQueueProgress();
        QVERIFY2(w->windowTitle().startsWith(QStringLiteral("Paused : ")), qPrintable(w->windowTitle()));

        ctl<QAction>(w, "ResumeAll1")->trigger();
        QVERIFY(!queue.progress().held);
        QVERIFY2(!w->windowTitle().contains(QStringLiteral("Paused")), qPrintable(w->windowTitle()));
        QVERIFY(AppFixture::waitEnd(a));
        QVERIFY(AppFixture::waitEnd(b));
    }

    // Pause All and Resume All come right after Stop Queue; Low Priority is on until turned off,
    // and remembered.
    void menuItems()
    {
        AppFixture fx;
        TMain_Frm *w = fx.open();
        QStringList names;
        for (const QAction *a : ctl<QMenu>(w, "Menu1")->actions())
            names << a->objectName();
        const qsizetype stop = names.indexOf(QStringLiteral("StopQueue1"));
        QVERIFY(stop >= 0);
        QCOMPARE(names.mid(stop, 3), (QStringList{"StopQueue1", "PauseAll1", "ResumeAll1"}));
        QCOMPARE(ctl<QAction>(w, "PauseAll1")->text(), QStringLiteral("Pause All"));
        QCOMPARE(ctl<QAction>(w, "ResumeAll1")->text(), QStringLiteral("Resume All"));

        QAction *low = ctl<QAction>(w, "LowPriority1");
        QCOMPARE(low->text(), QStringLiteral("Low Priority"));
        QVERIFY(low->isCheckable());
        QVERIFY(low->isChecked());
        QVERIFY(w->session().lowPriority());
        // trigger() flips the check mark and runs the action's handler, as a click does.
        low->trigger();
        QVERIFY(!w->session().lowPriority());

        // open() gives a new window in the same sandbox, so the setting has to come from what was
        // stored. w and low are taken afresh, as the old ones belong to the window before.
        w = fx.open();
        low = ctl<QAction>(w, "LowPriority1");
        QVERIFY(!low->isChecked());
        QVERIFY(!w->session().lowPriority());
        low->trigger();
        QVERIFY(w->session().lowPriority());
        w = fx.open();
        QVERIFY(ctl<QAction>(w, "LowPriority1")->isChecked());
        QVERIFY(w->session().lowPriority());
    }
};

QTEST_MAIN(tst_pause_window)
#include "tst_pause_window.moc"
