// Goals in the window: one goal for every waiting file, and each file's goal kept in the session
// and brought back with it.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "app/SessionKeeper.h"
#include "records/SessionFile.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The two presets are opposites on purpose: this one encodes with a -crf that a size or quality
// goal can act on, while kCopy below encodes nothing and so can only run as it is written.
const Tpreset kX264{QStringLiteral("H.264"), QString(),
                    QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -crf 23 -c:a aac [InpuFilePath]h[InputFileName].mp4")};
const Tpreset kCopy{QStringLiteral("Copy"), QString(), QStringLiteral("ffmpeg -i [InputFile] -c copy [InpuFilePath]c[InputFileName].mkv")};

QString sessionFile()
{
    return SessionFile::Folder() + QStringLiteral("/session.json");
}

// A list that does not parse comes back empty rather than as an error, so check the size before
// taking the first job.
QList<KeptJob> keptJobs()
{
    return SessionFile::FromJson(TestEnv::readAll(sessionFile()), nullptr).value_or(QList<KeptJob>());
}

// The order of the array matters: kX264 is index 0 and kCopy index 1, the numbers the tests pass
// to selectPreset().
void usePresets(AppFixture &f)
{
    f.installFakeTools();
    f.presets.PresetArray() = {kX264, kCopy};
    f.presets.publish();
}

QString goalCaption(const TVideoConversion *job)
{
    // Built only for its effect on the frame, before the button is looked up by name; nothing
    // reads the object itself.
    const PanelControls built(job->Frame());
    Q_UNUSED(built)
    return ctl<QPushButton>(job->Frame(), "Goal_Btn")->text();
}

} // namespace

// Each test builds its own fixture and scripts the dialog answers before the step that opens the
// dialog. Goals are then checked on the panel, in the engine job's plan or conversion request, and
// in session.json.
class tst_goal_window : public QObject
{
    Q_OBJECT

private slots:
    void oneGoalForAll();
    void oneGoalForAllOffersWhatSomeCanTake();
    void keptAndRestored();
    void restoredGoalThePresetCannotTake();
};

void tst_goal_window::oneGoalForAll()
{
    AppFixture f;
    usePresets(f);
    TMain_Frm *w = f.open();
    TVideoConversion *a = f.addProbed(f.makeFile(QStringLiteral("a.mp4")));
    TVideoConversion *b = f.addProbed(f.makeFile(QStringLiteral("b.mp4")));
    TVideoConversion *c = f.addProbed(f.makeFile(QStringLiteral("c.mp4")));
    QVERIFY(a && b && c);
    b->selectPreset(1);
    // One already given a goal of its own gets the new one too.
    QVERIFY(c->setGoal(JobGoal::quality(0.95)));

    // An answer is an option's index and its typed text. Index 1 is the size goal, and "100 MB" is
    // read in decimal units, giving 100,000,000 bytes.
    f.dialogs.optionAnswers = {{1, QStringLiteral("100 MB")}};
    ctl<QAction>(w, "OneGoal1")->trigger();
    QCOMPARE(f.dialogs.optionsShown.size(), 1);
    const IDialogs::Options &shown = f.dialogs.optionsShown.constFirst();
    QCOMPARE(shown.title, QStringLiteral("Use One Goal For All"));
    QCOMPARE(shown.label, QStringLiteral("Goal for every waiting file :"));
    QCOMPARE(shown.current, 0);
    // An empty reason means the option is offered: a and c can take a size, even though b, on the
    // copy preset, cannot.
    QCOMPARE(shown.options.at(1).unavailable, QString());
    QCOMPARE(a->goal(), JobGoal::size(100'000'000));
    QCOMPARE(a->job()->plan().goal, JobGoal::size(100'000'000));
    // b is passed over without stopping the others, and is the "1 waiting file" counted in the
    // warning below.
    QCOMPARE(b->goal(), JobGoal::asPreset());
    QCOMPARE(c->goal(), JobGoal::size(100'000'000));
    QCOMPARE(goalCaption(c), QStringLiteral("≤ 100 MB"));
    QCOMPARE(f.dialogs.texts(), QStringList({QStringLiteral("Use One Goal For All"),
                                             QStringLiteral("1 waiting file keeps its goal: its preset cannot take this one.")}));
    QCOMPARE(f.dialogs.shown.constLast().icon, IDialogs::Icon::Warning);

    // "As the preset says" for all: every one can take it.
    f.dialogs.clear();
    f.dialogs.optionAnswers = {{0, QString()}};
    w->OneGoal1Click();
    QCOMPARE(a->goal(), JobGoal::asPreset());
    QCOMPARE(c->goal(), JobGoal::asPreset());
    QCOMPARE(f.dialogs.texts(), QStringList({QStringLiteral("Use One Goal For All")}));
    QCOMPARE(f.dialogs.unexpected, 0);
}

void tst_goal_window::oneGoalForAllOffersWhatSomeCanTake()
{
    AppFixture f;
    usePresets(f);
    TMain_Frm *w = f.open();
    TVideoConversion *a = f.addProbed(f.makeFile(QStringLiteral("a.mp4")));
    QVERIFY(a);
    a->selectPreset(1);
    // -1 is the index of no option; this test looks only at what the dialog offered.
    f.dialogs.optionAnswers = {{-1, QString()}};
    w->OneGoal1Click();
    QCOMPARE(f.dialogs.optionsShown.constFirst().options.at(1).unavailable,
             QStringLiteral("The preset copies the streams as they are: nothing is encoded that a goal could set."));
    QCOMPARE(f.dialogs.optionsShown.constFirst().options.at(2).unavailable,
             QStringLiteral("The preset copies the streams as they are: nothing is encoded that a goal could set."));
    TVideoConversion *b = f.addProbed(f.makeFile(QStringLiteral("b.mp4")));
    QVERIFY(b);
    // One encoding file beside the copying one is enough to lift the reason from both goals, so an
    // option is barred only when no waiting file can take it.
    b->selectPreset(0);
    f.dialogs.optionAnswers = {{-1, QString()}};
    w->OneGoal1Click();
    QCOMPARE(f.dialogs.optionsShown.constLast().options.at(1).unavailable, QString());
    QCOMPARE(f.dialogs.optionsShown.constLast().options.at(2).unavailable, QString());
    QCOMPARE(f.dialogs.unexpected, 0);
}

void tst_goal_window::keptAndRestored()
{
    // foundValue stands for the result of a search already done, so the restore can be checked for
    // carrying it along.
    JobGoal searched = JobGoal::quality(JobGoal::Level::High);
    searched.foundValue = 26;
    {
        AppFixture f;
        usePresets(f);
        TMain_Frm *w = f.open(true);
        TVideoConversion *a = f.addProbed(f.makeFile(QStringLiteral("a.mp4")));
        QVERIFY(a);
        a->selectPreset(0);
        // The spy is made before the goal is set, so the write that follows cannot be missed.
        QSignalSpy written(w->sessionKeeper(), &SessionKeeper::written);
        QVERIFY(a->setGoal(JobGoal::size(25'000'000)));
        QVERIFY(written.wait(5000));
        const QList<KeptJob> kept = keptJobs();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.constFirst().plan.goal, JobGoal::size(25'000'000));
        QCOMPARE(kept.constFirst().plan.presetCommand, kX264.Command);
    }
    // The first fixture is gone by now. The restore is tested from a list written by hand, which
    // must be on disk before open(true) reads it.
    AppFixture f;
    usePresets(f);
    QList<KeptJob> jobs(2);
    jobs[0].input = f.makeFile(QStringLiteral("sized.mp4"));
    // The plan's fields go in the order command, range, title, goal.
    jobs[0].plan = {kX264.Command, TimeRange(), kX264.Title, JobGoal::size(25'000'000)};
    jobs[1].input = f.makeFile(QStringLiteral("searched.mp4"));
    jobs[1].plan = {kX264.Command, TimeRange(), kX264.Title, searched};
    QVERIFY(TestEnv::writeAll(sessionFile(), SessionFile::ToJson(jobs)));
    f.dialogs.choices = {1}; // Restore
    TMain_Frm *w = f.open(true);
    QCOMPARE(w->VideoConversions.Count(), 2);
    QVERIFY(f.waitProbes());
    QCOMPARE(f.job(0)->goal(), JobGoal::size(25'000'000));
    QCOMPARE(goalCaption(f.job(0)), QStringLiteral("≤ 25 MB"));
    QCOMPARE(f.job(0)->conversionRequest()->goal, JobGoal::size(25'000'000));
    // What the search found comes back with its plan: a restored job does not search again.
    QCOMPARE(f.job(1)->conversionRequest()->goal, searched);
    QCOMPARE(f.job(1)->job()->plan().goal, searched);
    // The High level is shown as its threshold, not by its name.
    QCOMPARE(goalCaption(f.job(1)), QStringLiteral("SSIM ≥ 0.98"));
    // Another range is another plan: found again.
    f.job(1)->Frame()->setRange({true, QStringLiteral("00:00:01"), QStringLiteral("00:00:05")});
    // Makes sure the range was accepted; otherwise the goal check below would not be testing a
    // changed plan.
    QVERIFY(f.job(1)->conversionRequest()->range.isOn());
    JobGoal unfound = searched;
    // Only the found value is dropped: the quality level asked for stays in the request.
    unfound.foundValue.reset();
    QCOMPARE(f.job(1)->conversionRequest()->goal, unfound);
    QCOMPARE(f.dialogs.unexpected, 0);
}

// A kept goal that the copy preset cannot take falls back to "as the preset says", in the panel
// and in the request alike. The file is still restored, and the tooltip of its failure label names
// the goal that was dropped.
void tst_goal_window::restoredGoalThePresetCannotTake()
{
    AppFixture f;
    usePresets(f);
    QList<KeptJob> jobs(1);
    jobs[0].input = f.makeFile(QStringLiteral("copied.mp4"));
    jobs[0].plan = {kCopy.Command, TimeRange(), kCopy.Title, JobGoal::size(25'000'000)};
    QVERIFY(TestEnv::writeAll(sessionFile(), SessionFile::ToJson(jobs)));
    f.dialogs.choices = {1}; // Restore
    f.open(true);
    QVERIFY(f.waitProbes());
    QCOMPARE(f.job(0)->goal(), JobGoal::asPreset());
    QCOMPARE(f.job(0)->conversionRequest()->goal, JobGoal::asPreset());
    const PanelControls p = panel(f.job(0));
    QVERIFY(p->Failure_Lbl->toolTip().startsWith(QStringLiteral("The goal ≤ 25 MB does not apply to this preset")));
}

// The class is declared in a .cpp file, so its generated moc code has to be included here, after
// the class.
QTEST_MAIN(tst_goal_window)
#include "tst_goal_window.moc"
