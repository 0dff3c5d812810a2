// The same conversion run by the program's own job (window, panel, runner, ticks) and by ffmpeg
// alone, alternated; prints the median ratios of wall and CPU times.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "ffmpeg/CommandBuilder.h"
#include "panel/Frame.h"
#include "presets/PresetStore.h"
#include "process/Tools.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>

using namespace Bench;

namespace {

// One side's figures for one conversion, in seconds. runPlain leaves own at 0, because it counts
// child processes alone. ok starts false, so a run that returns early counts as failed.
struct Run
{
    double wall = 0;
    double cpu = 0;
    double own = 0; // the program's own process, part of cpu
    bool ok = false;
};

// Takes the first match in list order, and the comparison is case-sensitive. The index serves both
// PresetArray() and the panel's preset_Combo, so the two must list the presets in the same order.
int findPreset(const QList<Tpreset> &presets, const QString &titleStart)
{
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).Title.startsWith(titleStart))
            return i;
    }
    return -1;
}

// Drives one conversion through the window: add the file, wait for its probe, choose the preset,
// click convert, wait for the end, close the job. The probe ends before the clock starts, so its
// time is left out. On failure the reason goes into why and ok stays false.
Run runProgram(TMain_Frm &window, const QString &clip, int presetIndex, const QString &output, QString *why)
{
    Run r;
    // Both sides write the same output name. Without this removal, a file left by the previous run
    // would pass the exists() test below.
    QFile::remove(output);
    window.AddFile(clip);
    // The new job is taken from the end of the list, so nothing may add another one between these
    // two lines.
    TVideoConversion *job = window.VideoConversions.Items(window.VideoConversions.Count() - 1);
    if (!waitUntil([job] { return job->job()->probeEnded(); }, 60000)) {
        *why = QStringLiteral("probe did not end");
        return r;
    }
    panel(job)->preset_Combo->setCurrentIndex(presetIndex);
    settle(20); // the probe's child is reaped, so its CPU is not counted below

    // Both CPU counters are running totals, so each is read before and after the conversion and
    // the difference is used.
    const double child0 = cpuChildrenSeconds();
    const double self0 = cpuSelfSeconds();
    QElapsedTimer clock;
    clock.start();
    // Woken by the job itself, so the waiting adds no polling to the program's CPU time.
    auto finished = [job] {
        const QString s = job->state();
        return s == QLatin1String("Terminated") || s == QLatin1String("Failed") || s == QLatin1String("Aborted");
    };
    QEventLoop loop;
    // The loop is the connection's context object, so the connection ends with it on return. That
    // matters because the lambda holds locals of this function by reference.
    QObject::connect(job, &TVideoConversion::stateChanged, &loop, [&] {
        if (finished())
            loop.quit();
    });
    job->Convert_BtnClick();
    // The loop is entered only if the click left the job in the state "Abort". A job that had
    // already ended, or never started, might send no further stateChanged, and exec() would then
    // wait for ever.
    if (job->state() == QLatin1String("Abort") && !finished())
        loop.exec();
    const bool ended = finished();
    r.wall = double(clock.nsecsElapsed()) / 1e9;
    r.own = cpuSelfSeconds() - self0;
    // If the children's total grew by 40.0 s and this process used 0.3 s, own is 0.3 and cpu is
    // 40.3.
    r.cpu = (cpuChildrenSeconds() - child0) + r.own;
    r.ok = ended && job->state() == QLatin1String("Terminated") && QFile::exists(output);
    if (!r.ok)
        *why = QStringLiteral("job ended as \"%1\"; last output: %2").arg(job->state(), job->Flastline());
    // State and last output line are read above, since the job must not be used once it has been
    // closed.
    job->Close_BtnClick();
    settle(20);
    return r;
}

// Runs the same command without the window. The first element of args is the program and the rest
// are its arguments, so the list must not be empty.
Run runPlain(const QStringList &args, const QString &output, QString *why)
{
    Run r;
    QFile::remove(output);
    QProcess p;
    // With all three streams on the null device, ffmpeg cannot wait for a key and this process has
    // no output to read, which would add work to the plain side.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setWorkingDirectory(QDir::homePath());
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    clock.start();
    p.start(Tools::ResolveProgram(args.first()), args.mid(1));
    // Waits with no time limit. The wait also reaps the child, so it has to come before the second
    // reading of the children's CPU time.
    p.waitForFinished(-1);
    r.wall = double(clock.nsecsElapsed()) / 1e9;
    r.cpu = cpuChildrenSeconds() - child0;
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(output);
    if (!r.ok)
        *why = QStringLiteral("ffmpeg exit %1").arg(p.exitCode());
    return r;
}

} // namespace

// Every path returns 0, whether the setup failed, a pair failed or a target was missed. The
// outcome has to be read from the printed text.
int main(int argc, char **argv)
{
    // Has to run before QApplication is constructed, because Qt chooses its platform plugin there.
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_conversion_overhead [--pairs N (5)] [--seconds S (20)] [--size WxH (1280x720)]\n"
                                 "  [--preset TITLE-START (H.264)]"));
        return 0;
    }
    // Zero or negative values are raised to 1, so the loop runs at least one pair and the clip is
    // at least a second long.
    const int pairs = qMax(1, opt.integer(QStringLiteral("--pairs"), 5));
    const int seconds = qMax(1, opt.integer(QStringLiteral("--seconds"), 20));
    const QString size = opt.text(QStringLiteral("--size"), QStringLiteral("1280x720"));
    const QString presetStart = opt.text(QStringLiteral("--preset"), QStringLiteral("H.264"));

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    if (!sandbox.installStarterPresets()) {
        printLine(QStringLiteral("cannot copy the starter presets"));
        return 0;
    }
    const QString clip = QDir(sandbox.workDir()).filePath(QStringLiteral("clip.mp4"));
    printLine(QStringLiteral("Making a %1 s %2 clip...").arg(seconds).arg(size));
    if (TestEnv::makeClip(clip, seconds, true, size,
                          {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-c:a"), QStringLiteral("aac")},
                          QStringLiteral("testsrc2"), kClipTimeoutMs).isEmpty()) {
        printLine(QStringLiteral("ffmpeg could not make the clip"));
        return 0;
    }

    // The window is built on this store, so the store is declared first and therefore destroyed
    // after it.
    PresetStore presets;
    TMain_Frm window(presets);
    window.show();
    window.FormActivate();
    const int presetIndex = findPreset(presets.PresetArray(), presetStart);
    if (presetIndex < 0) {
        printLine(QStringLiteral("no preset whose title starts with \"%1\"").arg(presetStart));
        return 0;
    }
    const Tpreset preset = presets.PresetArray().at(presetIndex);

    // The plain side runs exactly the argument list the job builds.
    CommandRequest req;
    req.plan.presetCommand = preset.Command;
    req.inputPath = clip;
    req.inputDuration = seconds;
    req.workDir = QDir::homePath();
    const ConversionCommand cmd = BuildConversionCommand(req);
    printLine(QStringLiteral("Preset \"%1\": %2").arg(preset.Title, cmd.text));

    QList<QStringList> rows;
    QList<double> wallRatios, cpuRatios, progWall, plainWall, ownCpu;
    int failures = 0;
    for (int i = 0; i < pairs; ++i) {
        // Taking turns at going first spreads effects such as a warm file cache over both sides.
        // With the default 5 pairs the program leads in pairs 1, 3 and 5.
        const bool programFirst = i % 2 == 0;
        Run prog, plain;
        QString whyProg, whyPlain;
        if (programFirst) {
            prog = runProgram(window, clip, presetIndex, cmd.outputFilename, &whyProg);
            plain = runPlain(cmd.args, cmd.outputFilename, &whyPlain);
        } else {
            plain = runPlain(cmd.args, cmd.outputFilename, &whyPlain);
            prog = runProgram(window, clip, presetIndex, cmd.outputFilename, &whyProg);
        }
        // A pair counts when both sides succeeded. Skipping it whole keeps the lists below equally
        // long, with one entry per completed pair.
        if (!prog.ok || !plain.ok) {
            ++failures;
            printLine(QStringLiteral("pair %1 failed: %2 %3").arg(i + 1).arg(whyProg, whyPlain));
            continue;
        }
        // Each ratio compares two runs made back to back: 10.1 s against 10.0 s gives 1.01. The
        // summary takes the median of these ratios, not the ratio of the medians.
        const double wr = prog.wall / plain.wall;
        const double cr = prog.cpu / plain.cpu;
        wallRatios << wr;
        cpuRatios << cr;
        progWall << prog.wall;
        plainWall << plain.wall;
        rows << QStringList{QString::number(i + 1), programFirst ? QStringLiteral("program first") : QStringLiteral("ffmpeg first"),
                            num(prog.wall, 3), num(plain.wall, 3), num(wr, 4),
                            num(prog.cpu, 3), num(prog.own, 3), num(plain.cpu, 3), num(cr, 4)};
        ownCpu << prog.own;
    }
    // app.exec() is never called, so objects marked for deletion can still be waiting. This
    // delivers their deletion while the window exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    printTable(QStringLiteral("Conversion overhead: program job vs ffmpeg alone (%1 s %2 clip, %3)")
                   .arg(seconds).arg(size, preset.Title),
               {QStringLiteral("pair"), QStringLiteral("order"), QStringLiteral("program wall s"),
                QStringLiteral("ffmpeg wall s"), QStringLiteral("wall ratio"), QStringLiteral("program CPU s"), QStringLiteral("of which own s"),
                QStringLiteral("ffmpeg CPU s"), QStringLiteral("CPU ratio")},
               rows);
    // Stops before the medians, which need at least one value.
    if (wallRatios.isEmpty()) {
        printLine(QStringLiteral("No pair completed (%1 failed).").arg(failures));
        return 0;
    }
    // The verdicts use the unrounded medians: 1.02004 is printed as 1.0200 but misses the 1.02
    // target.
    const double mw = median(wallRatios);
    const double mc = median(cpuRatios);
    printTable(QStringLiteral("Summary (program CPU = ffmpeg child + the program's own process)"),
               {QStringLiteral("figure"), QStringLiteral("median"), QStringLiteral("target"), QStringLiteral("result")},
               {{QStringLiteral("wall time ratio"), num(mw, 4), QStringLiteral("<= 1.02"), verdict(mw <= 1.02)},
                {QStringLiteral("CPU time ratio"), num(mc, 4), QStringLiteral("<= 1.02"), verdict(mc <= 1.02)},
                {QStringLiteral("program wall s"), num(median(progWall), 3), QString(), QString()},
                {QStringLiteral("ffmpeg wall s"), num(median(plainWall), 3), QString(), QString()},
                {QStringLiteral("program's own CPU s"), num(median(ownCpu), 3), QString(), QString()}});
    printLine(QStringLiteral("pairs completed: %1 of %2; dialogs shown: %3%4")
                  .arg(wallRatios.size()).arg(pairs).arg(dialogs.shown.size())
                  .arg(dialogs.shown.isEmpty() ? QString() : QStringLiteral(" (") + dialogs.texts().join(QStringLiteral("; ")) + u')'));
    return 0;
}
