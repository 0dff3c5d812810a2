// A preset that carries a goal: a file given it starts with that goal, another preset picked
// afterwards drops it, and a goal the user chose is the user's.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "presets/PresetStore.h"

#include <QPushButton>
#include <QtTest>

namespace {

const Tpreset kPlain{QStringLiteral("H.264"), QString(),
                     QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -crf 23 -c:a aac [InpuFilePath]h[InputFileName].mp4")};
const Tpreset kMail{QStringLiteral("Mail"), QString(),
                    QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -crf 23 -c:a aac [InpuFilePath]m[InputFileName].mp4"),
                    QStringLiteral("size 25MB")};
const Tpreset kFine{QStringLiteral("Fine"), QString(),
                    QStringLiteral("ffmpeg -i [InputFile] -c:v libx265 -crf 28 -c:a aac [InpuFilePath]f[InputFileName].mkv"),
                    QStringLiteral("quality high")};

} // namespace

class tst_preset_goal : public QObject
{
    Q_OBJECT

    TVideoConversion *openWith(AppFixture &f)
    {
        f.installFakeTools();
        f.presets.PresetArray() = {kPlain, kMail, kFine};
        f.presets.publish();
        f.open();
        return f.addProbed(f.makeFile(QStringLiteral("clip.mp4")));
    }

private slots:
    void presetGoalFollowsThePreset()
    {
        AppFixture f;
        TVideoConversion *job = openWith(f);
        QVERIFY(job);
        const PanelControls built(job->Frame());
        Q_UNUSED(built)
        auto *button = ctl<QPushButton>(job->Frame(), "Goal_Btn");
        job->selectPreset(0);
        QCOMPARE(job->goal(), JobGoal::asPreset());
        job->selectPreset(1);
        QCOMPARE(job->goal(), JobGoal::size(25'000'000));
        QCOMPARE(job->job()->plan().goal, JobGoal::size(25'000'000));
        QCOMPARE(button->text(), QStringLiteral("≤ 25 MB"));
        // One preset's goal replaces another's ...
        job->selectPreset(2);
        QCOMPARE(job->goal(), JobGoal::quality(JobGoal::Level::High));
        // ... and a preset without one drops it.
        job->selectPreset(0);
        QCOMPARE(job->goal(), JobGoal::asPreset());
        QCOMPARE(job->job()->plan().goal, JobGoal::asPreset());
        QCOMPARE(button->text(), QStringLiteral("Goal..."));
    }

    void theUsersGoalStays()
    {
        AppFixture f;
        TVideoConversion *job = openWith(f);
        QVERIFY(job);
        job->selectPreset(0);
        QVERIFY(job->setGoal(JobGoal::size(700'000'000)));
        job->selectPreset(0);
        QCOMPARE(job->goal(), JobGoal::size(700'000'000));
        // A preset's own goal is what the user picked the preset for.
        job->selectPreset(1);
        QCOMPARE(job->goal(), JobGoal::size(25'000'000));
        QVERIFY(job->setGoal(JobGoal::quality(0.97)));
        job->selectPreset(0);
        QCOMPARE(job->goal(), JobGoal::quality(0.97));
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(tst_preset_goal)
#include "tst_preset_goal.moc"
