// One job driven through its panel with scripted tools and dialogs.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "core/Registry_Unit.h"
#include "presets/Types_Unit.h"
#include "process/DOSThread.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

namespace {

// Runs jobs from the press on Convert to their end with scripted tools, and checks what the panel,
// the memo, the dialogs and the disk show afterwards. openJob() picks the behaviour of the fake
// ffmpeg through FAKE_MODE, opens the window and adds a probed file; the tests then press buttons
// through the job's slots and wait on its state or its process. Answers for the dialogs are queued
// before the press that needs them. The environment is shared by the tests of the process, so
// cleanup() takes the FAKE_ variables out again. The other tests cover probes, previews and the
// failure label.
const QString kTemplate = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]out[InputFileName].mkv");

// Flushes before reading, since output can still wait outside the memo. An empty memo gives one
// empty string and not an empty list, because split() keeps empty parts.
QStringList memoLines(TVideoConversion *job)
{
    job->FlushMemo();
    return panel(job)->FFmpeg_Memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class tst_job : public QObject
{
    Q_OBJECT

private:
    // A window with one probed job and a preset running the fake ffmpeg.
    TVideoConversion *openJob(AppFixture &fx, const QString &mode, const QString &name = QStringLiteral("clip.mp4"))
    {
        // Set before the tools are started, as a child process takes a copy of the environment at
        // its start. An empty mode is the ordinary, successful run.
        qputenv("FAKE_MODE", mode.toUtf8());
        fx.installFakeTools();
        fx.setPresets({QStringLiteral("Fake")}, kTemplate);
        fx.open();
        return fx.addProbed(fx.makeFile(name));
    }

private slots:
    // Qt Test calls this after each data row too, and also when the test failed, so a mode cannot
    // leak into the next one.
    void cleanup()
    {
        qunsetenv("FAKE_MODE");
        qunsetenv("FAKE_PLAY");
        qunsetenv("FAKE_PROBE_SLEEP");
    }

    void outputBecomesLines_data()
    {
        // The raw text from the tool, the memo lines expected from it and the line Flastline() has
        // to return.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lastLine");

        const QString p1 = QStringLiteral("frame=   10 fps=0.0 q=28.0 size=       1kB time=00:00:01.00 bitrate=8.0kbits/s");
        const QString p2 = QStringLiteral("frame=   20 fps=0.0 q=28.0 size=       2kB time=00:00:02.00 bitrate=8.0kbits/s");
        QTest::newRow("progress lines end in CR") << (p1 + "\r" + p2 + "\r") << QStringList{p1, p2} << p2;
        QTest::newRow("CR LF and LF") << QStringLiteral("Input #0\r\n  Duration: x\nOutput #0\r\n")
                                      << QStringList{"Input #0", "  Duration: x", "Output #0"} << "Output #0";
        // Breaks without text between them produce no line, and the last line stays empty.
        QTest::newRow("only line breaks") << QStringLiteral("\r\n\r\n\n\r") << QStringList{} << QString();
        // Text without a line break is held back: "frame=   2" could still grow into "frame=
        // 20", so neither the memo nor Flastline() shows it.
        QTest::newRow("unfinished last line waits") << (p1 + "\r" + "frame=   2") << QStringList{p1} << p1;
        QTest::newRow("empty lines skipped") << QStringLiteral("a\n\n\nb\r\r") << QStringList{"a", "b"} << "b";
    }

    // However the runner cuts the output, the memo gets the same lines.
    void outputBecomesLines()
    {
        // The output is handed over in two pieces, cut at each possible place, and then character
        // by character. The result has to be the same for every cut.
        QFETCH(QString, output);
        QFETCH(QStringList, lines);
        QFETCH(QString, lastLine);
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        // The range includes both ends: at 0 the first piece is empty, at output.size() the second
        // one is. In between, a cut also falls between the CR and the LF of one line break.
        for (int cut = 0; cut <= output.size(); ++cut) {
            w->AddFile(fx.makeFile(QStringLiteral("cut%1.mp4").arg(cut)));
            // A file just added is the last item, so its job is found at Count() - 1.
            TVideoConversion *job = w->VideoConversions.Items(w->VideoConversions.Count() - 1);
            job->ConversionCallback(output.left(cut));
            job->ConversionCallback(output.mid(cut));
            job->FlushMemo();
            const QString memo = panel(job)->FFmpeg_Memo->toPlainText();
            // Splitting an empty string would give a list with one empty entry, which is not equal
            // to the empty list expected for no output.
            QCOMPARE(memo.isEmpty() ? QStringList{} : memo.split(QLatin1Char('\n')), lines);
            QCOMPARE(job->Flastline(), lastLine);
            // Closed inside the loop, so jobs do not pile up in the window, one per cut.
            job->Close_BtnClick();
        }
        // One character at a time.
        w->AddFile(fx.makeFile(QStringLiteral("bychar.mp4")));
        TVideoConversion *job = w->VideoConversions.Items(w->VideoConversions.Count() - 1);
        for (QChar c : output)
            job->ConversionCallback(QString(c));
        job->FlushMemo();
        QCOMPARE(job->Flastline(), lastLine);
        const QString memo = panel(job)->FFmpeg_Memo->toPlainText();
        QCOMPARE(memo.isEmpty() ? QStringList{} : memo.split(QLatin1Char('\n')), lines);
        job->Close_BtnClick();
        // AddFile() starts probes, and the jobs were closed without waiting for them. The queue
        // has to be empty before the fixture goes away.
        QTRY_COMPARE_WITH_TIMEOUT(w->session().probeQueue().running(), 0, 30000);
    }

    // Follows a successful run: the controls while it runs, then the final figures, the memo and a
    // further press that must have no effect.
    void normalEnd()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        PanelControls f = panel(job);
        QVERIFY(f->Convert_Btn->isEnabled());
        job->Convert_BtnClick();
        // state() follows the wording of the Convert button: "Convert" while waiting, "Abort"
        // while running, then the word for how the run ended.
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY(job->Update_Timer()->isActive());
        // The preset and the range are locked during the run, while the log and the output folder
        // become available.
        QVERIFY(!f->preset_Combo->isEnabled());
        QVERIFY(!f->Conversion_All_RadioBtn->isEnabled());
        QVERIFY(f->Save_Log_Btn->isEnabled());
        QVERIFY(f->Output_Folder_Btn->isEnabled());
        // The output kTemplate gives for clip.mp4 in the work directory.
        const QString out = fx.sandbox.workDir() + "/out_clip.mkv";
        QCOMPARE(job->OutputFilename(), out);
        QCOMPARE(f->Output_File_Lbl->text(), "Output File path : " + out);
        // QTRY keeps the event loop turning while it waits; the end of the process could not be
        // delivered to the job otherwise.
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Terminated"), 20000);
        QVERIFY(!f->Convert_Btn->isEnabled());
        QVERIFY(!job->Update_Timer()->isActive());
        QCOMPARE(f->ProgressBar->value(), 100);
        QCOMPARE(f->Progression_Lbl->text(), QStringLiteral("100 %"));
        QCOMPARE(f->Progression2_Lbl->text(), QStringLiteral("Progression : 100 %"));
        // Memory and process ID belong to a live process, so the labels go back to their bare
        // captions.
        QCOMPARE(f->MemoryUsage_Lbl->text(), QStringLiteral("Memory Usage : "));
        QCOMPARE(f->Process_ID_Lbl->text(), QStringLiteral("Process ID :"));
        QCOMPARE(f->Estimated_Filesize_Lbl->text(), QStringLiteral("File size : 4 bytes"));
        const QStringList lines = memoLines(job);
        // The memo opens with the command after an arrow, then a blank line; the tool's own output
        // starts at index 2.
        QCOMPARE(lines.value(0), "--> " + job->Command());
        QCOMPARE(lines.value(1), QString());
        QVERIFY(lines.value(2).startsWith(QStringLiteral("frame=   10")));
        QVERIFY(lines.value(3).startsWith(QStringLiteral("frame=   20")));
        QVERIFY(job->Flastline().contains(QStringLiteral("Lsize=")));
        QCOMPARE(fx.dialogs.shown.size(), 0);
        // A finished job converts no more.
        job->Convert_BtnClick();
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
    }

    void failedEnds_data()
    {
        // mode goes to the fake ffmpeg, warnings are the dialog texts, and memoEnd holds the last
        // memo lines. OUT in memoEnd stands for the output path, which is not known before the job
        // exists.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("memoEnd");
        QTest::newRow("non-zero exit") << "fail" << QStringList{} << QStringList{"--> Conversion failed (exit code 1)"};
        // Exit code 0 counts for nothing when the tool wrote no text at all. Of the four rows this
        // one also opens a warning.
        QTest::newRow("wrote nothing") << "silent"
                                       << QStringList{"No conversion done ! No output for this command."}
                                       << QStringList{"--> Conversion failed (exit code 0)"};
        // A clean exit code is not enough for success: the output file has to be there as well.
        QTest::newRow("exit 0 without an output file")
            << "nofile" << QStringList{}
            << QStringList{"--> Conversion failed (exit code 0, but no output file was written)"};
        // Its own half-written output goes, or a second try would be refused as existing.
        QTest::newRow("failed after writing part of the output")
            << "partial" << QStringList{}
            << QStringList{"--> Incomplete output file removed : OUT", "--> Conversion failed (exit code 1)"};
    }

    // A run that fails is never shown as a success.
    void failedEnds()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, memoEnd);
        AppFixture fx;
        TVideoConversion *job = openJob(fx, mode);
        QVERIFY(job);
        PanelControls f = panel(job);
        job->Convert_BtnClick();
        // What a live process showed must not stay on screen once it is gone.
        f->ProgressBar->setValue(37);
        // Made-up values that differ from those expected after the end, so the comparisons below
        // show that the job reset the labels itself.
        f->Progression_Lbl->setText(QStringLiteral("37 %"));
        f->Process_ID_Lbl->setText(QStringLiteral("Process ID : 4242"));
        f->MemoryUsage_Lbl->setText(QStringLiteral("Memory Usage : 1000 Kb ( 100 % )"));
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Failed"), 20000);
        QVERIFY(!f->Convert_Btn->isEnabled());
        QVERIFY(!job->Update_Timer()->isActive());
        // The bar fills on failure as it does on success, so the state and not the bar tells the
        // two apart.
        QCOMPARE(f->ProgressBar->value(), 100);
        QCOMPARE(f->Progression_Lbl->text(), QStringLiteral("100 %"));
        QCOMPARE(f->Process_ID_Lbl->text(), QStringLiteral("Process ID :"));
        QCOMPARE(f->MemoryUsage_Lbl->text(), QStringLiteral("Memory Usage : "));
        QCOMPARE(fx.dialogs.texts(), warnings);
        // Swaps the placeholder for the real path before the comparison.
        memoEnd.replaceInStrings(QStringLiteral("OUT"), job->OutputFilename());
        const QStringList lines = memoLines(job);
        // Compares as many lines from the end as the row expects, two for the partial output and
        // one for the others.
        QCOMPARE(lines.mid(lines.size() - memoEnd.size()), memoEnd);
        // Holds for all rows, including the one whose run had begun to write the file.
        QVERIFY(!QFile::exists(job->OutputFilename()));
        QCOMPARE(f->Estimated_Filesize_Lbl->text(), QStringLiteral("File size : 1 bytes"));
        QVERIFY(f->Estimated_Conversion_Time_Lbl->text().startsWith(QStringLiteral("Conversion Time : ")));
        // The status line is refreshed by calling the timer's slot by hand instead of waiting for
        // its next tick.
        fx.window->Timer1Timer();
        QVERIFY(ctl<QLabel>(fx.window.get(), "Status_Lbl")->text().endsWith(QStringLiteral("Failed : 1")));
    }

    void crashedRunFails()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QStringLiteral("slow"));
        QVERIFY(job);
        job->Convert_BtnClick();
        // The process ID is 0 until the child runs. kill() with 0 would signal the whole process
        // group, this test included, so the wait must come first.
        QTRY_VERIFY(job->thread()->ProcessId() != 0);
        // Waits for a first line, so the run has had output when it is killed and does not
        // resemble one that wrote nothing.
        QTRY_VERIFY(!job->Flastline().isEmpty());
        ::kill(pid_t(job->thread()->ProcessId()), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Failed"), 20000);
        QCOMPARE(memoLines(job).last(), QStringLiteral("--> Conversion failed (crashed)"));
    }

    // Goes through both answers to the abort question: a no leaves the run untouched, a yes marks
    // the job at once while the process ends a little later.
    void abortConfirmedAndCancelled()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QStringLiteral("slow"));
        QVERIFY(job);
        job->Convert_BtnClick();
        QTRY_VERIFY(job->thread()->ProcessId() != 0);
        // Kept in a local, because the process is still looked for after the run has ended.
        const quint32 pid = job->thread()->ProcessId();

        fx.dialogs.answers = {false};
        // On a running job the Convert button means abort, and it asks first.
        job->Convert_BtnClick();
        QCOMPARE(fx.dialogs.texts(), QStringList{"Do you really want to abort ?"});
        QCOMPARE(fx.dialogs.shown.last().icon, IDialogs::Icon::None);
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY(job->Update_Timer()->isActive());
        // The state alone could be right although the child was stopped, so the process itself is
        // looked up too.
        QVERIFY(TestEnv::processAlive(pid));

        fx.dialogs.answers = {true};
        // Any value other than 0 serves here; it makes the reset to 0 after the abort visible.
        panel(job)->ProgressBar->setValue(50);
        job->Convert_BtnClick();
        // Checked without waiting: the job counts as aborted as soon as the answer is given.
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        QCOMPARE(panel(job)->ProgressBar->value(), 0);
        QVERIFY(!job->Update_Timer()->isActive());
        QStringList lines = memoLines(job);
        // The message is followed by an empty line, so two lines are taken from the end.
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"--> Aborted by user !", ""}));
        // The run ends: the caption stays, the button goes off, the bar fills.
        QTRY_VERIFY_WITH_TIMEOUT(!panel(job)->Convert_Btn->isEnabled(), 20000);
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        // The bar went to 0 at the abort and fills when the process has ended, though the state
        // stays "Aborted".
        QCOMPARE(panel(job)->ProgressBar->value(), 100);
        QTRY_VERIFY(!TestEnv::processAlive(pid));
        fx.window->Timer1Timer();
        QCOMPARE(ctl<QLabel>(fx.window.get(), "Status_Lbl")->text(),
                 QStringLiteral("Waiting : 0   Converting : 0   Aborted : 1   Terminated : 0   Failed : 0"));
    }

    // The run ends while "Do you really want to abort ?" is open: OK changes nothing.
    void abortTooLate()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QStringLiteral("slow"));
        QVERIFY(job);
        job->Convert_BtnClick();
        QTRY_VERIFY(job->thread()->ProcessId() != 0);
        // Runs while the question is open. It ends the process and waits until the button is
        // disabled, so the answer below reaches a job whose run is already over.
        fx.dialogs.whileAsking = [&](const QString &) {
            ::kill(pid_t(job->thread()->ProcessId()), SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(!panel(job)->Convert_Btn->isEnabled(), 20000);
        };
        fx.dialogs.answers = {true};
        panel(job)->ProgressBar->setValue(40);
        job->Convert_BtnClick();
        // The end that came first decides: a late yes does not turn "Failed" into "Aborted".
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        // An abort carried out now would have set the bar to 0.
        QCOMPARE(panel(job)->ProgressBar->value(), 100);
        const QString memo = panel(job)->FFmpeg_Memo->toPlainText();
        QVERIFY(memo.endsWith(QStringLiteral("--> Conversion failed (crashed)")));
        QVERIFY(!memo.contains(QStringLiteral("Aborted by user")));
    }

    void existingOutputIsRefused()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        // Puts a file with known content at the path the job will write to.
        QFile existing(fx.sandbox.workDir() + "/out_clip.mkv");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();
        job->Convert_BtnClick();
        QCOMPARE(fx.dialogs.texts(), QStringList{"Output file exists ! Conversion aborted !"});
        QCOMPARE(fx.dialogs.shown.last().button, IDialogs::Button::Yes);
        QCOMPARE(fx.dialogs.shown.last().icon, IDialogs::Icon::Warning);
        PanelControls f = panel(job);
        // The job goes back to waiting and can be pressed again, yet the preset and time fields
        // stay locked after the refused press.
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        QVERIFY(f->Convert_Btn->isEnabled());
        QVERIFY(!f->preset_Combo->isEnabled());
        QVERIFY(!f->Beginning_Time_Lbl->isEnabled());
        QVERIFY(f->Output_Folder_Btn->isEnabled());
        QVERIFY(f->Save_Log_Btn->isEnabled());
        QCOMPARE(f->Output_File_Lbl->text(), "Output File path : " + existing.fileName());
        QVERIFY(!job->thread()->running());
        QVERIFY(existing.open(QIODevice::ReadOnly));
        // Reading the content back shows that the refusal came before anything touched the file.
        QCOMPARE(existing.readAll(), QByteArray("keep"));
        existing.close();
        // Once the file has gone, the same press converts.
        QVERIFY(QFile::remove(existing.fileName()));
        // The refusal is not remembered: the path is looked at again on this press.
        job->Convert_BtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Terminated"), 20000);
    }

    void takenOutputIsRefused_data()
    {
        // WORK in both paths is replaced by the sandbox's work directory when the row runs.
        QTest::addColumn<QString>("first");  // output of another job converting meanwhile; empty: none
        QTest::addColumn<QString>("second"); // output of the job pressed
        QTest::addColumn<bool>("existing");  // WORK/a/out.mkv exists beforehand
        QTest::addColumn<bool>("refused");
        // WORK/link points at WORK/a/b, so the system reads "link/.." as WORK/a.
        QTest::newRow("same path") << "WORK/a/out.mkv" << "WORK/a/out.mkv" << false << true;
        // Shortened as text, the second path would be WORK/out.mkv and look free. The system
        // follows the link first and arrives at WORK/a/out.mkv, the file the first job is writing.
        QTest::newRow("same file through a symlink and ..") << "WORK/a/out.mkv" << "WORK/link/../out.mkv" << false << true;
        // No other job runs in this row, so the file on disk is the reason for the refusal.
        QTest::newRow("existing file through a symlink and ..") << "" << "WORK/link/../out.mkv" << true << true;
        QTest::newRow("other file") << "WORK/a/out.mkv" << "WORK/a/other.mkv" << false << false;
        // The reverse case: shortened as text both would be WORK/out.mkv, but the second is really
        // WORK/a/out.mkv, so refusing it would be wrong.
        QTest::newRow("only looks alike") << "WORK/out.mkv" << "WORK/link/../out.mkv" << false << false;
    }

    // Two runs writing one file at once would leave it holding either; an existing file is
    // found where the system would open it.
    void takenOutputIsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, existing);
        QFETCH(bool, refused);
        AppFixture fx;
        // The first run has to last until the second button is pressed, or its output would no
        // longer be in use.
        qputenv("FAKE_MODE", "slow");
        fx.installFakeTools();
        const QString work = fx.sandbox.workDir();
        // mkpath() creates a and a/b in one go. The link needs a/b as its target, so that ".."
        // from it leads to a.
        QVERIFY(QDir().mkpath(work + "/a/b"));
        QVERIFY(QFile::link(work + "/a/b", work + "/link"));
        first.replace(QLatin1String("WORK"), work);
        second.replace(QLatin1String("WORK"), work);
        // The paths are written into the commands as they are, without placeholders, so the job
        // gets exactly the spelling under test. With -y the tool would overwrite, so the program
        // has to refuse by itself.
        fx.presets.PresetArray() = {{"First", QString(), "ffmpeg -i [InputFile] -y " + first},
                             {"Second", QString(), "ffmpeg -i [InputFile] -y " + second}};
        const QString kept = work + "/a/out.mkv";
        if (existing) {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        fx.open();
        TVideoConversion *a = fx.addProbed(fx.makeFile("one.mp4"));
        TVideoConversion *b = fx.addProbed(fx.makeFile("two.mp4"));
        QVERIFY(a && b);
        // With an empty first path, job a is left waiting.
        if (!first.isEmpty()) {
            a->Convert_BtnClick();
            QCOMPARE(a->state(), QStringLiteral("Abort"));
        }
        // Moves b to the second preset.
        panel(b)->preset_Combo->setCurrentIndex(1);
        b->Convert_BtnClick();
        if (refused) {
            QCOMPARE(fx.dialogs.texts(), QStringList{"Output file exists ! Conversion aborted !"});
            QCOMPARE(b->state(), QStringLiteral("Convert"));
            QVERIFY(!b->thread()->running());
        } else {
            QCOMPARE(fx.dialogs.texts(), QStringList{});
            QCOMPARE(b->state(), QStringLiteral("Abort"));
        }
        // The second run must not have changed the file, which is read again from disk.
        if (existing) {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }
    }

    // Probes that never end (a stalled mount) neither hold back the files after them nor outlive
    // their panels.
    void hungProbes()
    {
        // Starts more stalled probes than the queue runs at once, adds a good file behind them,
        // and then closes the stalled jobs while their processes still hang.
        AppFixture fx;
        // ffmpeg hangs on the files named so, as on a source that never answers.
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY(!ffmpeg.isEmpty());
        // The script stands in for ffmpeg and passes other files on to the real one. With exec the
        // sleep takes over the script's own process ID, so ending that process ends the sleep and
        // leaves no orphan.
        TestEnv::writeScript(fx.sandbox.toolsDir(), QStringLiteral("ffmpeg"),
                             QStringLiteral("case \"$*\" in *stalled*) exec sleep 120 ;; esac\nexec '%1' \"$@\"\n").arg(ffmpeg));
        TMain_Frm *w = fx.open();
        // A probe counts as slow after 200 ms here, which keeps the test short.
        w->session().probeQueue().setSlowAfterMs(200);
        // One more than may run at once: if slow probes kept their places, the last stalled file
        // and the clip behind it would not get a turn.
        const int hung = w->session().probeQueue().maxRunning() + 1;
        for (int i = 0; i < hung; ++i) {
            const QString stalled = fx.sandbox.workDir() + QStringLiteral("/stalled%1.mp4").arg(i);
            QFile f(stalled);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            w->AddFile(stalled);
        }
        const QString clip = TestEnv::makeClip(fx.sandbox.workDir() + "/clip.mkv", 1, false);
        QVERIFY(!clip.isEmpty());
        w->AddFile(clip);
        // The stalled files hold indexes 0 to hung - 1, so the clip is at hung.
        TVideoConversion *job = fx.job(hung);
        QTRY_VERIFY_WITH_TIMEOUT(job->job()->probeEnded(), 30000);
        QCOMPARE(panel(job)->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:01"));

        QList<quint32> pids;
        // The stalled probes have all started, even the one over the limit, and none has ended.
        // The process IDs are collected now because closing the jobs takes away the access to
        // them.
        for (int i = 0; i < hung; ++i) {
            QVERIFY(!fx.job(i)->job()->probeEnded());
            QTRY_VERIFY(fx.job(i)->Infothread() && fx.job(i)->Infothread()->ProcessId() != 0);
            pids << fx.job(i)->Infothread()->ProcessId();
        }
        // Closing a job removes it from the list and the next one moves to index 0.
        for (int i = 0; i < hung; ++i)
            fx.job(0)->Close_BtnClick();
        // The children would sleep for 120 seconds, so being gone within 10 means they were
        // stopped.
        for (quint32 pid : pids)
            QTRY_VERIFY_WITH_TIMEOUT(!TestEnv::processAlive(pid), 10000);
        QCOMPARE(w->session().probeQueue().running(), 0);
        QCOMPARE(fx.dialogs.shown.size(), 0);
    }

    void noPresetSelected_data()
    {
        // titles fills the preset list; typed is text put into the combo box, or empty to leave it
        // alone.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty list") << QStringList{} << QString();
        QTest::newRow("typed text names no preset") << QStringList{"A", "B"} << "Something else";
    }

    // A press without a usable preset is refused with a message before the panel is locked, so
    // another preset can be chosen straight away.
    void noPresetSelected()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, typed);
        AppFixture fx;
        fx.installFakeTools();
        fx.setPresets(titles, kTemplate);
        TMain_Frm *w = fx.open();
        w->AddFile(fx.makeFile("clip.mp4"));
        QVERIFY(fx.waitProbes());
        TVideoConversion *job = fx.job(0);
        if (!typed.isEmpty())
            panel(job)->preset_Combo->setEditText(typed);
        job->Convert_BtnClick();
        QCOMPARE(fx.dialogs.texts(), QStringList{"No preset selected !"});
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        // Unlike the refusal for an existing output, this one leaves the preset and range controls
        // enabled.
        QVERIFY(panel(job)->preset_Combo->isEnabled());
        QVERIFY(panel(job)->Conversion_All_RadioBtn->isEnabled());
        QVERIFY(!panel(job)->Save_Log_Btn->isEnabled());
        QVERIFY(!job->thread()->running());
    }

    // Closes a waiting job, which asks nothing, and then a running one, first with no and then
    // with yes as the answer.
    void closeButton()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QStringLiteral("slow"));
        QVERIFY(job);
        TMain_Frm *w = fx.window.get();
        w->AddFile(fx.makeFile("waiting.mp4"));
        QVERIFY(fx.waitProbes());
        // Waiting job: no question.
        TVideoConversion *waiting = fx.job(1);
        // QPointer turns null when the panel is destroyed, so it can be examined after the close
        // without touching freed memory.
        QPointer<TFrame1> waitingPanel = waiting->Frame();
        waiting->Close_BtnClick();
        QVERIFY(fx.dialogs.shown.isEmpty());
        QCOMPARE(w->VideoConversions.Count(), 1);
        // The panel may be deleted later than the close; until then it has to be hidden.
        QVERIFY(!waitingPanel || waitingPanel->isHidden());

        job->Convert_BtnClick();
        QTRY_VERIFY(job->thread()->ProcessId() != 0);
        const quint32 pid = job->thread()->ProcessId();
        // With no as the answer, the job stays in the list and its process goes on.
        fx.dialogs.answers = {false};
        job->Close_BtnClick();
        QCOMPARE(fx.dialogs.texts(), QStringList{"Convertion is running. Abort ?"});
        QCOMPARE(w->VideoConversions.Count(), 1);
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY(TestEnv::processAlive(pid));

        fx.dialogs.answers = {true};
        QPointer<TVideoConversion> gone(job);
        job->Close_BtnClick();
        // The job leaves the list at once, while its object is deleted later by the event loop.
        // The raw pointer must not be used from here on; the QPointer tells when the object has
        // gone.
        QCOMPARE(w->VideoConversions.Count(), 0);
        QTRY_VERIFY(!gone);
        QTRY_VERIFY(!TestEnv::processAlive(pid));
        w->Timer1Timer();
        // A closed job is not counted as aborted: it drops out of the totals.
        QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
                 QStringLiteral("Waiting : 0   Converting : 0   Aborted : 0   Terminated : 0   Failed : 0"));
    }

    // A job closed while its probe still runs: nothing reaches it afterwards.
    void closeWhileProbing()
    {
        AppFixture fx;
        fx.installFakeTools();
        // Makes the fake probe linger, so that the jobs are closed in the middle of it.
        qputenv("FAKE_PROBE_SLEEP", "1");
        TMain_Frm *w = fx.open();
        for (int i = 0; i < 3; ++i)
            w->AddFile(fx.makeFile(QStringLiteral("p%1.mp4").arg(i)));
        // At least the first probe must have started, or the test would close jobs that are merely
        // waiting for one.
        QTRY_VERIFY(w->VideoConversions.Items(0)->Infothread() != nullptr);
        // Item 0 is closed until the list is empty, since the remaining items move up.
        while (w->VideoConversions.Count() > 0)
            w->VideoConversions.Items(0)->Close_BtnClick();
        QVERIFY(fx.dialogs.shown.isEmpty());
        // The probes' places come back when their children end.
        QTRY_COMPARE_WITH_TIMEOUT(w->session().probeQueue().running(), 0, 20000);
        // A new file is probed normally, which shows that the closed jobs left the queue in
        // working order.
        w->AddFile(fx.makeFile("after.mp4"));
        QVERIFY(fx.waitProbes());
        QCOMPARE(panel(fx.job(0))->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:10"));
    }

    void saveLog()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString(), QStringLiteral("My clip.mp4"));
        QVERIFY(job);
        job->Convert_BtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Terminated"), 20000);

        // Cancelled: nothing written.
        fx.dialogs.saveFileAnswer.clear();
        job->Save_Log_BtnClick();
        QCOMPARE(fx.dialogs.saveRequests.size(), 1);
        // The fixture records a save request as one string with the parts joined by "|": title,
        // folder, proposed name, filter and suffix.
        QCOMPARE(fx.dialogs.saveRequests.first(),
                 "Chose Folder|" + fx.sandbox.workDir() + "|My clip.mp4 convertion log.txt|Text file (*.txt)|txt");

        const QString log = fx.sandbox.workDir() + "/log.txt";
        QFile old(log);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The file has content beforehand, so a save that appended instead of replacing would fail
        // the comparison of the bytes.
        old.write("old content that is longer than nothing at all\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        old.close();
        fx.dialogs.saveFileAnswer = log;
        job->Save_Log_BtnClick();
        QFile saved(log);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // Expected is the memo line by line in UTF-8, with CR LF after each line including the
        // last.
        QByteArray expected;
        for (const QString &line : memoLines(job))
            expected += line.toUtf8() + "\r\n";
        QCOMPARE(bytes, expected);
        // The command line comes first, with no byte order mark before it.
        QVERIFY(bytes.startsWith("--> "));
    }

    void folderButtons()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        PanelControls f = panel(job);
        // No output path has been settled before the first press on Convert, so there is no folder
        // to open yet.
        QVERIFY(!f->Output_Folder_Btn->isEnabled());
        job->Input_Folder_BtnClick();
        // The folder is passed with a slash at its end.
        QCOMPARE(fx.dialogs.openedFolders, QStringList{fx.sandbox.workDir() + "/"});
        job->Convert_BtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Terminated"), 20000);
        job->Output_Folder_BtnClick();
        QCOMPARE(fx.dialogs.openedFolders.size(), 2);
        QCOMPARE(fx.dialogs.openedFolders.last(), fx.sandbox.workDir() + "/");
    }

    void presetPickIsRemembered()
    {
        AppFixture fx;
        fx.installFakeTools();
        fx.setPresets({"One", "Two", "Three"}, kTemplate);
        TMain_Frm *w = fx.open();
        w->AddFile(fx.makeFile("a.mp4"));
        QComboBox *combo = panel(fx.job(0))->preset_Combo;
        combo->setCurrentIndex(1); // the program's own change is not a pick
        QCOMPARE(Registry_Unit::ReadRegistryString("LastPreset"), QString());
        combo->setCurrentIndex(2);
        // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so the
        // test emits it to play the user's part.
        emit combo->activated(2);
        QCOMPARE(Registry_Unit::ReadRegistryString("LastPreset"), QStringLiteral("Three"));
        w->AddFile(fx.makeFile("b.mp4"));
        // The panel of the next file starts on "Three", the preset just picked.
        QCOMPARE(panel(fx.job(1))->preset_Combo->currentIndex(), 2);
        // Both files were added without waiting, so their probes are allowed to finish before the
        // fixture is destroyed.
        QVERIFY(fx.waitProbes());
    }

    void previewSetsTimeFields_data()
    {
        // beginning selects which of the two time buttons is pressed; play is the status text of
        // the fake player; field is the time expected in the panel.
        QTest::addColumn<bool>("beginning");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("field");
        // The position in front of the clock name is rounded to whole seconds with halves going to
        // the even number: 5.50 becomes 6, while 4.50 in the next row becomes 4.
        QTest::newRow("beginning rounds half up to even") << true << "5.50 M-A:  0.000 fd=   0 aq=    0KB vq=    0KB sq=    0B f=0/0" << "00:00:06";
        QTest::newRow("beginning rounds half down to even") << true << "4.50 M-V:  0.000" << "00:00:04";
        // A player that reports no position yields zero and raises no message.
        QTest::newRow("no status line") << true << "" << "00:00:00";
        QTest::newRow("end") << false << "7.20 M-V:  0.010" << "00:00:07";
    }

    void previewSetsTimeFields()
    {
        QFETCH(bool, beginning);
        QFETCH(QString, play);
        QFETCH(QString, field);
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        // Set after openJob(), but before the button starts the player, which takes the value over
        // at its start.
        qputenv("FAKE_PLAY", play.toUtf8());
        PanelControls f = panel(job);
        // The time buttons can be used after the range option has been picked.
        f->Conversion_Time_RadioBtn->click();
        QVERIFY(f->Beginning_Time_Set_Btn->isEnabled());
        if (beginning) {
            f->Beginning_Time_Set_Btn->click();
            QVERIFY(job->Beginning_Playthread());
            // Waiting on the field's text would prove little in the row that expects 00:00:00, if
            // the field already reads so. The end of the preview is awaited instead, with a short
            // pause for the result to reach the panel.
            QTRY_VERIFY(job->Beginning_Playthread()->ended());
            QTest::qWait(50);
            QCOMPARE(f->Beginning_Time_Lbl->text(), field);
        } else {
            f->End_Time_Set_Btn->click();
            QVERIFY(job->End_Playthread());
            QTRY_COMPARE(f->End_Time_Lbl->text(), field);
        }
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    // The preview's ffplay is asked for Wayland in a Wayland session unless the user chose a video
    // driver; the probe's ffmpeg gets the program's environment as it is.
    void previewEnvironment_data()
    {
        // The first two columns set up the program's environment, the last two say what the player
        // and the probe have to find in theirs.
        QTest::addColumn<QString>("waylandDisplay"); // empty: not set
        QTest::addColumn<QString>("userDriver");     // "-": not set
        QTest::addColumn<QString>("playerTime");     // the fake ffplay tells its driver as a time
        QTest::addColumn<QString>("probeDriver");
        // The player is given the driver list "wayland,x11", which the fake reports as 7 seconds,
        // while the probe still sees no driver set.
        QTest::newRow("Wayland session") << "wayland-0" << "-" << "00:00:07" << "-";
        QTest::newRow("Wayland, user chose X11") << "wayland-0" << "x11" << "00:00:05" << "x11";
        QTest::newRow("no Wayland") << QString() << "-" << "00:00:01" << "-";
        QTest::newRow("no Wayland, user chose dummy") << QString() << "dummy" << "00:00:03" << "dummy";
    }

    void previewEnvironment()
    {
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, userDriver);
        QFETCH(QString, playerTime);
        QFETCH(QString, probeDriver);
        // These two variables belong to the user's session and cleanup() does not deal with them,
        // so they are saved before being changed.
        TestEnv::SavedVariable display("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
        if (waylandDisplay.isEmpty())
            qunsetenv("WAYLAND_DISPLAY");
        else
            qputenv("WAYLAND_DISPLAY", waylandDisplay.toUtf8());
        if (userDriver == "-")
            qunsetenv("SDL_VIDEODRIVER");
        else
            qputenv("SDL_VIDEODRIVER", userDriver.toUtf8());

        AppFixture fx;
        qputenv("FAKE_MODE", QByteArray());
        fx.installFakeTools();
        const QString tools = fx.sandbox.toolsDir();
        const QString note = fx.sandbox.workDir() + "/probe-driver";
        // The fake ffmpeg moves aside to make room for a wrapper that notes the driver and then
        // hands over to it.
        QVERIFY(QFile::rename(tools + "/ffmpeg", tools + "/ffmpeg.real"));
        // The shell form ${SDL_VIDEODRIVER--} gives "-" when the variable is not set, the same
        // mark the table uses. A variable set to an empty text would leave the note empty.
        TestEnv::writeScript(tools, "ffmpeg",
                             QStringLiteral("printf '%s' \"${SDL_VIDEODRIVER--}\" > '%1'\n"
                                            "exec \"$(dirname \"$0\")/ffmpeg.real\" \"$@\"\n").arg(note));
        // Turns the driver into a time: 7 for the list, 5 for x11, 3 for dummy, 1 for not set and
        // 9 for something else, which no row expects.
        TestEnv::writeScript(tools, "ffplay",
                             "case \"${SDL_VIDEODRIVER-unset}\" in\n"
                             "  wayland,x11) t=7 ;; x11) t=5 ;; dummy) t=3 ;; unset) t=1 ;; *) t=9 ;;\n"
                             "esac\n"
                             "printf '%d.00 M-V:  0.000 fd=   0 aq=    0KB vq=    0KB\\r' $t\n");
        fx.setPresets({QStringLiteral("Fake")}, kTemplate);
        fx.open();
        TVideoConversion *job = fx.addProbed(fx.makeFile("clip.mp4"));
        QVERIFY(job);
        // addProbed() has returned, so the wrapper has run and written its note.
        QCOMPARE(QString::fromUtf8(TestEnv::readAll(note)), probeDriver);
        PanelControls f = panel(job);
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Set_Btn->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->Beginning_Time_Lbl->text(), playerTime, 20000);
    }

    // A long preview keeps only its newest output, and the newest line still counts.
    void longPreview()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        // The 4000 lines run through 0 to 8 seconds, so 00:00:12 can come from the last line
        // alone: 12.40 rounded to 12.
        TestEnv::writeScript(fx.sandbox.toolsDir(), "ffplay",
                             "i=0; while [ $i -lt 4000 ]; do printf '%d.00 M-V:  0.000 fd=   0 aq=    0KB vq=    0KB\r' $((i % 9)); i=$((i+1)); done\n"
                             "printf '12.40 M-V:  0.000\r'\n");
        PanelControls f = panel(job);
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Set_Btn->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->Beginning_Time_Lbl->text(), QStringLiteral("00:00:12"), 20000);
    }

    void endBeforeBeginningWarns()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        PanelControls f = panel(job);
        f->Conversion_Time_RadioBtn->click();
        // Typed in directly, so one preview is enough to set an end that lies before it.
        f->Beginning_Time_Lbl->setText("00:00:08");
        qputenv("FAKE_PLAY", "3.00 M-V:  0.000");
        f->End_Time_Set_Btn->click();
        QTRY_COMPARE(f->End_Time_Lbl->text(), QStringLiteral("00:00:03"));
        // The warning does not take the end back: the field holds 00:00:03 and the user is told.
        QTRY_COMPARE(fx.dialogs.texts(), QStringList{"Beginning Time is greater than EndTime"});
    }

    // A preview still running when its job closes never reaches the destroyed job.
    void closeWhilePreviewRuns()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QString());
        QVERIFY(job);
        // The player waits a second before reporting, which leaves time to close the job first.
        const QString slowPlay = TestEnv::writeScript(fx.sandbox.toolsDir(), "ffplay",
                                                      "sleep 1; printf '3.00 M-V:  0.000\\r'\n");
        QVERIFY(!slowPlay.isEmpty());
        panel(job)->Conversion_Time_RadioBtn->click();
        panel(job)->Beginning_Time_Set_Btn->click();
        QPointer<TVideoConversion> gone(job);
        job->Close_BtnClick();
        QTRY_VERIFY(!gone);
        // Outlasts the player's one second, so a late report would arrive while the test is still
        // here to suffer from it.
        QTest::qWait(1500);
        QCOMPARE(fx.window->VideoConversions.Count(), 0);
    }

    // A failed run tells why on the Progress page, in the words ffmpeg used.
    void failureReasonShown()
    {
        AppFixture fx;
        TVideoConversion *job = openJob(fx, QStringLiteral("fail"));
        QVERIFY(job);
        // isVisible() is true only when the parents are shown as well, so the window must be on
        // screen. isHidden() looks at the label's own flag and works without that.
        fx.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        QLabel *reason = panel(job)->Failure_Lbl;
        QVERIFY(reason->isHidden());
        job->Convert_BtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), QStringLiteral("Failed"), 20000);
        QCOMPARE(job->job()->failureReason(), QStringLiteral("Unknown encoder 'nope'"));
        QVERIFY(!reason->isHidden());
        // The page with the label has to be the one in front, or the reason could not be read.
        QCOMPARE(panel(job)->AboutForm->currentWidget(), panel(job)->Convert);
        QTRY_VERIFY(reason->isVisible());
        QCOMPARE(reason->toolTip(), QStringLiteral("Unknown encoder 'nope'"));
        QCOMPARE(reason->text(), QStringLiteral("Unknown encoder 'nope'"));
        const QStringList lines = memoLines(job);
        // The reason stands just before the closing line with the exit code.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"--> Reason : Unknown encoder 'nope'", "--> Conversion failed (exit code 1)"}));
        QCOMPARE(fx.dialogs.shown.size(), 0);
    }

    void failureReasonOnlyWhenFailed_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("state");
        QTest::newRow("converted") << QString() << "Terminated";
        // This run fails for want of an output file and printed nothing but progress, so there is
        // no message to quote.
        QTest::newRow("failed, progress only") << "nofile" << "Failed";
    }

    // Nothing to tell: the label stays away.
    void failureReasonOnlyWhenFailed()
    {
        QFETCH(QString, mode);
        QFETCH(QString, state);
        AppFixture fx;
        TVideoConversion *job = openJob(fx, mode);
        QVERIFY(job);
        job->Convert_BtnClick();
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), state, 20000);
        // The state can change before the run is fully wound up, so the end is awaited too before
        // looking for things that must be absent.
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->job()->failureReason(), QString());
        QVERIFY(ctl<QLabel>(job->Frame(), "Failure_Lbl")->isHidden());
        QVERIFY(memoLines(job).filter(QStringLiteral("--> Reason")).isEmpty());
    }

    // However long the reason, it stays one line inside the page; the rest of the page keeps its place.
    void failureLabelFitsThePage()
    {
        // The frame is tested on its own, without a job or a main window.
        TFrame1 frame;
        frame.resize(530, 157);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        PanelControls f(&frame);
        auto *reason = ctl<QLabel>(&frame, "Failure_Lbl");
        // Widgets whose place must not move. AboutForm is last on purpose: the final loop leaves
        // it out.
        const QList<QWidget *> others = {f->preset_Combo, f->Panel5, f->Progression_Lbl, f->ProgressBar,
                                         f->Convert_Btn, f->Panel3, f->Panel4, f->AboutForm};
        QList<QRect> before;
        for (QWidget *w : others)
            before << w->geometry();
        // As high as its pages need in the font in use; a reason makes it no higher.
        const int height = frame.height();
        QVERIFY(height >= 157);

        const QString longReason =
            QStringLiteral("[matroska @ 0x5566778899aa] Error opening output file /a/very/long/folder/name/that/goes/on/and/on/")
            + QString(300, u'x') + QStringLiteral("/out.mkv: Permission denied");
        frame.showFailure(longReason);
        QTRY_VERIFY(reason->isVisible());
        // 0x2026 is the ellipsis, the sign that the text was shortened; the tooltip keeps the
        // whole of it.
        QTRY_VERIFY(reason->text().endsWith(QChar(0x2026)));
        QCOMPARE(reason->toolTip(), longReason);
        // Measured in the label's own font, so the check holds for whichever font is in use.
        QVERIFY(reason->fontMetrics().horizontalAdvance(reason->text()) <= reason->contentsRect().width());
        QVERIFY(reason->height() > 0);
        // Inside the left part of the Progress page, under the bar.
        QWidget *page = f->Panel4;
        // The label's rectangle is translated into the page's coordinates, since its own geometry
        // is relative to its direct parent.
        const QRect inPage(reason->mapTo(page, QPoint(0, 0)), reason->size());
        QVERIFY2(page->rect().contains(inPage), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                            .arg(inPage.x()).arg(inPage.y()).arg(inPage.width())
                                                            .arg(inPage.height()).arg(page->width()).arg(page->height())));
        // Bar and label are compared by their vertical places, so the label cannot cover the bar.
        QVERIFY(inPage.top() >= f->ProgressBar->geometry().bottom());
        QCOMPARE(frame.height(), height);
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(others.at(i)->geometry(), before.at(i));

        // A wider panel shows more of it.
        const int shown = reason->text().size();
        frame.resize(900, 157);
        // The text is shortened anew from the full reason on a resize; working from the shortened
        // text could not make it longer.
        QTRY_VERIFY(reason->text().size() > shown);
        QCOMPARE(reason->toolTip(), longReason);

        // An empty reason is the way to take the label away.
        frame.showFailure(QString());
        QVERIFY(reason->isHidden());
        // The frame is now 900 wide, so widths may differ from those recorded and the top edges
        // are compared instead.
        for (int i = 0; i < others.size() - 1; ++i)
            QCOMPARE(others.at(i)->geometry().top(), before.at(i).top());
    }
};

QTEST_MAIN(tst_job)
#include "tst_job.moc"
