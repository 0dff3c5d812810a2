// What the window does with an output that is there already (its three rules, chosen beside
// Output Folder... and remembered), and a failed or aborted file converted again from its panel.
// The real ffmpeg on generated clips.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "core/Registry_Unit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

const QString kQuick = S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv");
// ffmpeg refuses it: there is no such filter.
const QString kBroken = S("ffmpeg -i [InputFile] -vf nosuchfilter [InpuFilePath]quick[InputFileName].mkv");
// At the input's pace, so that it is still running when aborted.
const QString kPaced = S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv");

// Plain text that no conversion would write, so comparing bytes is enough to tell whether the file
// at the output's path was left alone.
const QByteArray kOld("the old output\n");

// Finds the button by its object name among the frame's descendants. The result is null when there
// is none, so convertAgain() checks it before use.
QPushButton *againButton(TVideoConversion *job)
{
    return panel(job)->frame->findChild<QPushButton *>(S("ConvertAgain_Btn"));
}

// The files beside the clip, hidden ones too.
QStringList filesBeside(const QString &folder)
{
    // Hidden files are listed so that a temporary file left behind by a run shows up in the
    // comparison. QDir sorts by name, and the expected lists rely on it: "quick_a (1).mkv" comes
    // before "quick_a.mkv" because a space sorts before a dot.
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    found.removeAll(S("a.mp4"));
    return found;
}

} // namespace

class tst_existing_output : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, so no test below has to ask for ffmpeg
        // again.
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
    }

    // Refuse unless chosen otherwise; the choice holds for the session at once and for the next window.
    void menuChoiceIsRemembered()
    {
        AppFixture fx;
        TMain_Frm *w = fx.open();
        QMenu *menu = ctl<QMenu>(w, "IfExists1");
        const QList<QAction *> items = ctl<QMenu>(w, "Menu1")->actions();
        // The submenu has to come directly after Output Folder. A missing submenu gives -1 on the
        // left, which the right side, 0 or more, can never equal, so it cannot pass by accident.
        QCOMPARE(items.indexOf(menu->menuAction()), items.indexOf(ctl<QAction>(w, "OutputFolder1")) + 1);
        QStringList captions;
        for (const QAction *a : menu->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{S("Refuse"), S("Add a Number"), S("Replace")}));
        QVERIFY(ctl<QAction>(w, "IfExistsRefuse1")->isChecked());
        ctl<QAction>(w, "IfExistsReplace1")->trigger();
        QVERIFY(!ctl<QAction>(w, "IfExistsRefuse1")->isChecked());
        // Read while the first window is still the current one: the choice has to be stored when
        // it is made, not when the window closes.
        QCOMPARE(Registry_Unit::ReadRegistryString(S("IfOutputExists")), S("replace"));
        // The actions are looked up again through the new w, since it is the second window that
        // must have read the stored choice.
        w = fx.open();
        QVERIFY(ctl<QAction>(w, "IfExistsReplace1")->isChecked());
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    // Each row starts with a.mp4 and an old quick_a.mkv beside it, which is the very output that
    // both commands name for this clip.
    void rules_data()
    {
        QTest::addColumn<QString>("rule"); // the menu item's objectName
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("written"); // the output the panel names; empty: none
        QTest::addColumn<bool>("oldKept");
        // A refused job stays in the state "Convert", so it is still waiting, yet the panel names
        // the output that stood in the way.
        QTest::newRow("refuse") << S("IfExistsRefuse1") << kQuick << S("Convert") << QStringList{S("quick_a.mkv")}
                                << S("quick_a.mkv") << true;
        QTest::newRow("add a number") << S("IfExistsNumber1") << kQuick << S("Terminated")
                                      << QStringList{S("quick_a (1).mkv"), S("quick_a.mkv")} << S("quick_a (1).mkv") << true;
        QTest::newRow("replace") << S("IfExistsReplace1") << kQuick << S("Terminated") << QStringList{S("quick_a.mkv")}
                                 << S("quick_a.mkv") << false;
        // The old output has to outlive a replacement that fails, and the file list shows that no
        // partial file stays beside it.
        QTest::newRow("replace, the conversion fails") << S("IfExistsReplace1") << kBroken << S("Failed")
                                                       << QStringList{S("quick_a.mkv")} << QString() << true;
    }
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, command);
        QFETCH(QString, state);
        QFETCH(QStringList, files);
        QFETCH(QString, written);
        QFETCH(bool, oldKept);
        AppFixture fx;
        fx.setPresets({S("mkv")}, command);
        const QString folder = fx.sandbox.workDir();
        const QString input = TestEnv::makeClip(folder + S("/a.mp4"), 1, true, S("64x48"));
        QVERIFY(!input.isEmpty());
        // Written before the conversion is started, so that the job meets an output that is
        // already there.
        QVERIFY(TestEnv::writeAll(folder + S("/quick_a.mkv"), kOld));
        TMain_Frm *w = fx.open();
        ctl<QAction>(w, qPrintable(rule))->trigger();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        // A refusal starts no run that could be waited for. The state is then compared straight
        // after the click, so the refusal must be complete when Convert_BtnClick() returns.
        if (state != S("Convert"))
            QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), state);
        QCOMPARE(filesBeside(folder), files);
        // Compares two booleans: "replace" expects the bytes to differ from kOld, the other rows
        // expect them to be the same.
        QCOMPARE(TestEnv::readAll(folder + S("/quick_a.mkv")) == kOld, oldKept);
        if (!written.isEmpty())
            QCOMPARE(panel(job)->Output_File_Lbl->text(), S("Output File path : ") + folder + u'/' + written);
        // Only the refusal asks anything.
        QCOMPARE(fx.dialogs.shown.size(), state == S("Convert") ? 1 : 0);
        // The size check above leaves the function when it fails, so constFirst() is never called
        // on an empty list.
        if (state == S("Convert"))
            QCOMPARE(fx.dialogs.shown.constFirst().text, S("Output file exists ! Conversion aborted !"));
    }

    // Failed or aborted, the file waits again with its choices open: a second run with another
    // preset converts it, and the log keeps the first run above a separator.
    void convertAgain_data()
    {
        // The rows differ only in how the first run ends; the second run uses kQuick in both.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstState");
        QTest::newRow("after Failed") << kBroken << S("Failed");
        QTest::newRow("after Aborted") << kPaced << S("Aborted");
    }
    void convertAgain()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstState);
        AppFixture fx;
        fx.setPresets({S("mkv")}, first);
        const QString folder = fx.sandbox.workDir();
        // With -re a 10 second clip keeps ffmpeg busy for about 10 seconds, time enough to abort
        // it. The failing command ends by itself, so one second will do.
        const QString input = TestEnv::makeClip(folder + S("/a.mp4"), firstState == S("Aborted") ? 10 : 1, true, S("64x48"));
        QVERIFY(!input.isEmpty());
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        PanelControls f = panel(job);
        QPushButton *again = againButton(job);
        QVERIFY(again);
        // isHidden() reads the button's own flag; isVisible() would also be false merely because a
        // parent is not shown.
        QVERIFY(again->isHidden());
        QCOMPARE(again->text(), S("Convert Again"));
        job->Convert_BtnClick();
        if (firstState == S("Aborted")) {
            // "time=" comes with ffmpeg's progress, so the abort meets an encoder at work and not
            // one that is still starting.
            QTRY_VERIFY_WITH_TIMEOUT(job->Flastline().contains(S("time=")), 20000);
            // The answer is laid ready first, because the second click on the same button asks its
            // question before it returns.
            fx.dialogs.answers = {true};
            job->Convert_BtnClick();
        }
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), firstState);
        QCOMPARE(f->Convert_Btn->text(), firstState);
        // After the end this button only shows the result; the way to a new run is the other
        // button.
        QVERIFY(!f->Convert_Btn->isEnabled());
        QVERIFY(!f->preset_Combo->isEnabled());
        QTRY_VERIFY(!again->isHidden());
        // Kept before the click, so that the startsWith() check further down proves that the
        // second run removed nothing from the log.
        const QString firstLog = f->FFmpeg_Memo->toPlainText();

        again->click();
        QCOMPARE(job->state(), S("Convert"));
        QVERIFY(again->isHidden());
        QVERIFY(f->Convert_Btn->isEnabled());
        QVERIFY(f->preset_Combo->isEnabled());
        QVERIFY(f->Conversion_All_RadioBtn->isEnabled());
        QVERIFY(f->Failure_Lbl->text().isEmpty() || f->Failure_Lbl->isHidden());
        // The session's count has to follow the panel: the job counts as waiting again.
        QCOMPARE(fx.window->session().countStates().waiting, 1);

        // The one preset gets a working command in place. This comes before the second click, so
        // that the new run does not repeat the first command.
        fx.presets.PresetArray()[0].Command = kQuick;
        fx.presets.publish();
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), S("Terminated"));
        QVERIFY(again->isHidden());
        const QString log = f->FFmpeg_Memo->toPlainText();
        QVERIFY2(log.startsWith(firstLog), qPrintable(log));
        QVERIFY2(log.contains(S("--> ---------- Converted again ----------")), qPrintable(log));
        QVERIFY(QFileInfo::exists(folder + S("/quick_a.mkv")));
        // A file that merely exists could be empty. Both clips last at least one second, so more
        // than 0.5 shows that real content was written.
        QVERIFY(TestEnv::probeDuration(folder + S("/quick_a.mkv")) > 0.5);
    }
};

QTEST_MAIN(tst_existing_output)
#include "tst_existing_output.moc"
