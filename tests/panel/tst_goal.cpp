// A file's goal, chosen on its panel: the goals its preset cannot take are offered disabled with
// the reason, the one chosen is shown on the panel and goes into the job's plan, and a preset that
// cannot take it drops it and says so.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "core/Registry_Unit.h"
#include "presets/PresetStore.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Drives the goal choice of one job through its panel button and a scripted dialog, with fake
// tools in place of the real ones. openWith() publishes four presets, whose order gives the
// indexes 0 to 3 used in the tests, then opens the window and probes one file. The tests queue
// answers in f.dialogs, press the button or call its slot, and compare the job's goal, its plan
// and the button's caption. A refusal is read from the dialog's counters and recorded problems, or
// from the panel's failure label.
const Tpreset kX264{QStringLiteral("H.264"), QString(),
                    QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -crf 23 -c:a aac [InpuFilePath]h[InputFileName].mp4")};
const Tpreset kCopy{QStringLiteral("Copy"), QString(), QStringLiteral("ffmpeg -i [InputFile] -c copy [InpuFilePath]c[InputFileName].mkv")};
const Tpreset kUnknown{QStringLiteral("ProRes"), QString(),
                       QStringLiteral("ffmpeg -i [InputFile] -c:v prores_ks [InpuFilePath]p[InputFileName].mov")};
const Tpreset kMp3{QStringLiteral("MP3"), QString(),
                   QStringLiteral("ffmpeg -i [InputFile] -vn -c:a libmp3lame -q:a 2 [InpuFilePath]a[InputFileName].mp3")};

// Positions in the dialog's option list: the tests index shown.options with them, answer with them
// and compare them with shown.current, so their order has to match the order in which the dialog
// offers the goals.
enum { AsPreset = 0, Size = 1, Quality = 2 };

} // namespace

class tst_goal : public QObject
{
    Q_OBJECT

    // A window with the four presets, that one chosen, and a probed file.
    TVideoConversion *openWith(AppFixture &f, int preset)
    {
        // The tools and the presets are in place before open(), so the window starts with them and
        // the probe runs the fake tools.
        f.installFakeTools();
        f.presets.PresetArray() = {kX264, kCopy, kUnknown, kMp3};
        f.presets.publish();
        f.open();
        TVideoConversion *job = f.addProbed(f.makeFile(QStringLiteral("clip.mp4")));
        // A failed probe leaves job null and is passed on as it is. QVERIFY contains a plain
        // return and cannot be used in a function returning a value, so the callers check the
        // pointer.
        if (job)
            job->selectPreset(preset);
        return job;
    }

    static QPushButton *goalButton(TVideoConversion *job)
    {
        // A PanelControls is made on the frame before the button is looked up by its object name.
        // The object is not read, hence the Q_UNUSED.
        const PanelControls built(job->Frame());
        Q_UNUSED(built)
        return ctl<QPushButton>(job->Frame(), "Goal_Btn");
    }

private slots:
    void offered_data();
    void offered();
    void chosenIsShownAndPlanned_data();
    void chosenIsShownAndPlanned();
    void badValueRefused();
    void presetThatCannotTakeItDropsIt();
    void fixedWhileQueued();
};

void tst_goal::offered_data()
{
    // An index into the list set by openWith(): 0 is kX264, 1 kCopy, 2 kUnknown, 3 kMp3.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("size");    // the reason Size is disabled; empty: enabled
    QTest::addColumn<QString>("quality"); // the reason Quality is disabled; empty: enabled
    QTest::newRow("x264") << 0 << QString() << QString();
    const QString copy = QStringLiteral("The preset copies the streams as they are: nothing is encoded that a goal could set.");
    QTest::newRow("stream copy") << 1 << copy << copy;
    const QString unknown = QStringLiteral("The program does not know how to set the rate or the quality of the encoder 'prores_ks'.");
    QTest::newRow("unknown encoder") << 2 << unknown << unknown;
    // With -vn there is still an audio encoder whose rate can serve a size, so the two columns
    // differ in this row.
    QTest::newRow("audio only") << 3 << QString() << QStringLiteral("A quality goal measures the picture, and this output has sound only.");
}

void tst_goal::offered()
{
    QFETCH(int, preset);
    QFETCH(QString, size);
    QFETCH(QString, quality);
    AppFixture f;
    TVideoConversion *job = openWith(f, preset);
    QVERIFY(job);
    QPushButton *button = goalButton(job);
    QCOMPARE(button->text(), QStringLiteral("Goal..."));
    QVERIFY(button->isEnabled());
    // Option -1 stands for a dialog that was cancelled. The answer has to be queued before the
    // click, as the click asks at once.
    f.dialogs.optionAnswers = {{-1, QString()}};
    button->click();
    QCOMPARE(f.dialogs.optionsShown.size(), 1);
    const IDialogs::Options &shown = f.dialogs.optionsShown.constFirst();
    QCOMPARE(shown.title, QStringLiteral("Goal"));
    QCOMPARE(shown.label, QStringLiteral("What the output of clip.mp4 is to be:"));
    // No goal has been set yet, so the dialog starts on the preset's own command.
    QCOMPARE(shown.current, int(AsPreset));
    QCOMPARE(shown.options.size(), 3);
    QCOMPARE(shown.options.at(AsPreset).caption, QStringLiteral("As the preset says"));
    QCOMPARE(shown.options.at(AsPreset).unavailable, QString());
    QCOMPARE(shown.options.at(Size).caption, QStringLiteral("Size"));
    QCOMPARE(shown.options.at(Size).unavailable, size);
    QCOMPARE(shown.options.at(Quality).caption, QStringLiteral("Quality"));
    QCOMPARE(shown.options.at(Quality).unavailable, quality);
    QCOMPARE(shown.options.at(Quality).proposals,
             QStringList({QStringLiteral("Visually lossless (SSIM 0.99)"), QStringLiteral("High (SSIM 0.98)"),
                          QStringLiteral("Good (SSIM 0.96)")}));
    // Cancelled: nothing changes.
    QCOMPARE(job->goal(), JobGoal::asPreset());
    QCOMPARE(job->job()->plan().goal, JobGoal::asPreset());
    QCOMPARE(f.dialogs.unexpected, 0);
    // A disabled choice cannot be taken.
    if (!size.isEmpty()) {
        // The text is a good size, so the refusal can come from the disabled option alone. This
        // part runs for the stream copy and the unknown encoder; kX264 and kMp3 accept a size and
        // skip it.
        f.dialogs.optionAnswers = {{Size, QStringLiteral("25 MB")}};
        job->Goal_BtnClick();
        QCOMPARE(f.dialogs.unexpected, 1);
        QCOMPARE(job->goal(), JobGoal::asPreset());
        // Setting the goal without the dialog meets the same rule and reports it through the
        // return value.
        QVERIFY(!job->setGoal(JobGoal::size(25'000'000)));
    }
}

void tst_goal::chosenIsShownAndPlanned_data()
{
    // One row is a dialog answer (option and value), the goal it has to become and the caption the
    // button then shows.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<JobGoal>("goal");
    QTest::addColumn<QString>("caption");
    // Units are decimal: 25 MB is 25 × 1,000,000 bytes, not 25 × 1,048,576.
    QTest::newRow("25 MB") << int(Size) << QStringLiteral("25 MB") << JobGoal::size(25'000'000) << QStringLiteral("≤ 25 MB");
    // The unit may be a bare letter without a space; the caption is built from the goal, so it
    // reads 700 MB and not the text typed.
    QTest::newRow("700M") << int(Size) << QStringLiteral("700M") << JobGoal::size(700'000'000) << QStringLiteral("≤ 700 MB");
    QTest::newRow("1.4 GB") << int(Size) << QStringLiteral("1.4 GB") << JobGoal::size(1'400'000'000)
                            << QStringLiteral("≤ 1.4 GB");
    QTest::newRow("a level") << int(Quality) << QStringLiteral("High (SSIM 0.98)") << JobGoal::quality(JobGoal::Level::High)
                             << QStringLiteral("SSIM ≥ 0.98");
    // The level is given by its key instead of the caption offered in the dialog, and both forms
    // have to be understood.
    QTest::newRow("a level by its key") << int(Quality) << QStringLiteral("visually-lossless")
                                        << JobGoal::quality(JobGoal::Level::VisuallyLossless) << QStringLiteral("SSIM ≥ 0.99");
    QTest::newRow("a typed SSIM") << int(Quality) << QStringLiteral("0.97") << JobGoal::quality(0.97)
                                  << QStringLiteral("SSIM ≥ 0.97");
}

void tst_goal::chosenIsShownAndPlanned()
{
    QFETCH(int, option);
    QFETCH(QString, value);
    QFETCH(JobGoal, goal);
    QFETCH(QString, caption);
    AppFixture f;
    TVideoConversion *job = openWith(f, 0);
    QVERIFY(job);
    QPushButton *button = goalButton(job);
    f.dialogs.optionAnswers = {{option, value}};
    button->click();
    QCOMPARE(f.dialogs.unexpected, 0);
    QCOMPARE(job->goal(), goal);
    QCOMPARE(button->text(), caption);
    QVERIFY(!button->toolTip().isEmpty());
    // The goal is checked in the job, in its plan and in the conversion request. The request still
    // carries the preset's command unchanged: the goal travels beside it and is not written into
    // it.
    QCOMPARE(job->job()->plan().goal, goal);
    QCOMPARE(job->conversionRequest()->goal, goal);
    QCOMPARE(job->conversionRequest()->presetCommand, kX264.Command);

    // Asked again, it starts from the goal chosen; back to the preset's own command.
    f.dialogs.optionAnswers = {{AsPreset, QString()}};
    button->click();
    // The second dialog is the last one recorded; its current option is the one from the first
    // answer, for example 1 after a size.
    QCOMPARE(f.dialogs.optionsShown.constLast().current, option);
    QCOMPARE(job->goal(), JobGoal::asPreset());
    QCOMPARE(button->text(), QStringLiteral("Goal..."));
    QCOMPARE(job->job()->plan().goal, JobGoal::asPreset());
}

void tst_goal::badValueRefused()
{
    AppFixture f;
    TVideoConversion *job = openWith(f, 0);
    QVERIFY(job);
    // One answer is used up by each of the two presses below: "lots" has no number, and 1.5 lies
    // above the highest SSIM, which is 1.
    f.dialogs.optionAnswers = {{Size, QStringLiteral("lots")}, {Quality, QStringLiteral("1.5")}};
    job->Goal_BtnClick();
    job->Goal_BtnClick();
    QCOMPARE(f.dialogs.optionProblems,
             QStringList({QStringLiteral("Not a size: type a number and a unit, such as 25 MB or 4.7 GB."),
                          QStringLiteral("Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.")}));
    // Neither refused text left a partial goal behind.
    QCOMPARE(job->goal(), JobGoal::asPreset());
}

void tst_goal::presetThatCannotTakeItDropsIt()
{
    AppFixture f;
    TVideoConversion *job = openWith(f, 0);
    QVERIFY(job);
    const PanelControls p = panel(job);
    QVERIFY(job->setGoal(JobGoal::size(25'000'000)));
    // An audio-only preset takes a size.
    job->selectPreset(3);
    // The goal survives a change of preset as long as the new preset can take it, and no note is
    // shown.
    QCOMPARE(job->goal(), JobGoal::size(25'000'000));
    QVERIFY(p->Failure_Lbl->isHidden());
    // A copy does not.
    job->selectPreset(1);
    QCOMPARE(job->goal(), JobGoal::asPreset());
    QCOMPARE(job->job()->plan().goal, JobGoal::asPreset());
    // The preset change itself goes through; it is the goal that gives way.
    QCOMPARE(job->job()->plan().presetCommand, kCopy.Command);
    QCOMPARE(ctl<QPushButton>(job->Frame(), "Goal_Btn")->text(), QStringLiteral("Goal..."));
    QVERIFY(!p->Failure_Lbl->isHidden());
    QCOMPARE(p->Failure_Lbl->toolTip(),
             QStringLiteral("The goal ≤ 25 MB does not apply to this preset and was dropped: The preset copies the streams "
                            "as they are: nothing is encoded that a goal could set."));
    // A goal chosen again clears the note.
    job->selectPreset(0);
    QVERIFY(job->setGoal(JobGoal::quality(JobGoal::Level::Good)));
    QVERIFY(p->Failure_Lbl->isHidden());
    // Audio only takes no quality.
    job->selectPreset(3);
    QCOMPARE(job->goal(), JobGoal::asPreset());
    // The start is enough here, since it names the dropped goal; the reason for sound-only output
    // is compared in full by offered().
    QVERIFY(p->Failure_Lbl->toolTip().startsWith(QStringLiteral("The goal SSIM ≥ 0.96 does not apply")));
    // Dropping a goal is told on the panel and opens no message.
    QCOMPARE(f.dialogs.unexpected, 0);
    QVERIFY(f.dialogs.shown.isEmpty());
}

void tst_goal::fixedWhileQueued()
{
    AppFixture f;
    TVideoConversion *job = openWith(f, 0);
    QVERIFY(job);
    QPushButton *button = goalButton(job);
    QVERIFY(job->setGoal(JobGoal::size(10'000'000)));
    // Holding the queue keeps the job in "Queued"; otherwise it could start at once and the
    // waiting state could not be examined.
    f.window->conversionQueue().setHeld(true);
    f.window->ConvertAll1Click();
    QCOMPARE(job->state(), QStringLiteral("Queued"));
    // The queue starts it with its goal, as it does with its range.
    QCOMPARE(job->job()->plan().goal, JobGoal::size(10'000'000));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("≤ 10 MB"));
    // A disabled button ignores clicks, so the setter and the slot are called directly to show
    // that they refuse on their own as well.
    QVERIFY(!job->setGoal(JobGoal::asPreset()));
    job->Goal_BtnClick();
    QVERIFY(f.dialogs.optionsShown.isEmpty());
    // Taken out of the queue, it may be changed again.
    job->Convert_BtnClick();
    QCOMPARE(job->state(), QStringLiteral("Convert"));
    QVERIFY(button->isEnabled());
    // Leaving the queue gives back the right to change the goal without resetting it.
    QCOMPARE(job->goal(), JobGoal::size(10'000'000));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after it
// or the program does not link.
QTEST_MAIN(tst_goal)
#include "tst_goal.moc"
