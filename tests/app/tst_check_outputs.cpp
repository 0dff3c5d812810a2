// The window's check of each output: its menu item, remembered, and what a panel shows of a
// check's findings, as they happen and once restored from the kept session.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "records/SessionFile.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

} // namespace

class tst_check_outputs : public QObject
{
    Q_OBJECT

private slots:
    // Off at first; on, it holds for the session at once and for the next window too. It comes
    // after the queue's other items.
    void menuItem()
    {
        AppFixture fx;
        TMain_Frm *w = fx.open();
        const QList<QAction *> actions = ctl<QMenu>(w, "Menu1")->actions();
        QAction *check = ctl<QAction>(w, "CheckOutputs1");
        const qsizetype whenDone = actions.indexOf(ctl<QMenu>(w, "WhenDone1")->menuAction());
        QVERIFY(whenDone >= 0);
        QCOMPARE(actions.value(whenDone + 1), check);
        QCOMPARE(check->text(), QStringLiteral("Check Each Output"));
        QVERIFY(check->isCheckable());
        QVERIFY(!check->isChecked());
        QVERIFY(!w->session().checkOutputs());
        check->trigger();
        QVERIFY(w->session().checkOutputs());

        w = fx.open();
        check = ctl<QAction>(w, "CheckOutputs1");
        QVERIFY(check->isChecked());
        QVERIFY(w->session().checkOutputs());
        check->trigger();
        QVERIFY(!w->session().checkOutputs());
        w = fx.open();
        QVERIFY(!ctl<QAction>(w, "CheckOutputs1")->isChecked());
    }

    void panelShowsIt_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << false;
        QTest::newRow("cut short") << true;
    }

    // A whole output: the line under the bar tells its decoded length. One cut short: the panel
    // has failed, saying what was found, and the kept session keeps it all.
    void panelShowsIt()
    {
        QFETCH(bool, cut);
        AppFixture fx;
        fx.setPresets({"Quick"}, kQuick);
        TMain_Frm *w = fx.open(true);
        ctl<QAction>(w, "CheckOutputs1")->trigger();
        const QString whole = TestEnv::makeClip(fx.sandbox.workDir() + "/whole.mp4", 4, true, QStringLiteral("160x120"),
                                                {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-movflags", "+faststart"});
        QVERIFY(!whole.isEmpty());
        QString input = whole;
        if (cut) {
            input = fx.sandbox.workDir() + "/cut.mp4";
            int rc = -1;
            TestEnv::runTool("sh", {"-c", QString("head -c %1 \"$0\" > \"$1\"").arg(QFileInfo(whole).size() / 2), whole, input}, &rc);
            QCOMPARE(rc, 0);
        }
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        const JobOutcome::Measures measures = job->job()->outcome().measures;
        const PanelControls c = panel(job);
        if (cut) {
            QCOMPARE(job->state(), QStringLiteral("Failed"));
            const QString found = QString("the output is %1 s long, 4.0 s were planned").arg(measures.seconds, 0, 'f', 1);
            QCOMPARE(c->Failure_Lbl->toolTip(), found);
        } else {
            QCOMPARE(job->state(), QStringLiteral("Terminated"));
            QCOMPARE(c->Failure_Lbl->toolTip(), QString("Checked: %1 s long").arg(measures.seconds, 0, 'f', 1));
        }
        QVERIFY(c->Failure_Lbl->isVisibleTo(c->Convert));
        QCOMPARE(fx.dialogs.unexpected, 0);
        const QString shown = c->Failure_Lbl->toolTip();

        // Kept, and shown again once restored.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<KeptJob> kept = SessionFile::FromJson(TestEnv::readAll(SessionFile::Folder() + "/session.json"), nullptr)
                                                .value_or(QList<KeptJob>());
                return kept.size() == 1 && kept.first().measures == measures;
            }(),
            10000);
        fx.window.reset(); // as a crash would leave it
        fx.dialogs.choices = {1}; // Restore
        w = fx.open(true);
        QCOMPARE(w->VideoConversions.Count(), 1);
        QVERIFY(fx.waitProbes());
        TVideoConversion *restored = fx.job(0);
        QCOMPARE(restored->state(), cut ? QStringLiteral("Failed") : QStringLiteral("Terminated"));
        QCOMPARE(restored->job()->outcome().measures, measures);
        QCOMPARE(panel(restored)->Failure_Lbl->toolTip(), shown);
    }
};

QTEST_MAIN(tst_check_outputs)
#include "tst_check_outputs.moc"
