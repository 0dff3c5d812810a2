// Many short conversions through Convert All, against the same ffmpeg commands run by
// `xargs -P`, alternated; prints each round's wall time, the median ratio and how many
// conversions were alive at once on each side.

#include "core/String_Unit.h"
#include "BenchSupport.h"
#include "Controls.h"
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "ffmpeg/CommandBuilder.h"
#include "presets/PresetStore.h"
#include "process/Tools.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace Bench;

namespace {

// Both sides start from this one template: runProgram publishes it as the sole preset, and main
// has makeXargsPlan turn it into the argument lists, so the two sides are timed on the same
// conversion.
const QString kPreset = QStringLiteral("ffmpeg -i [InputFile] -c:a libmp3lame -q:a 4 [InpuFilePath][InputFileName].mp3");

// What one side achieved in one round. A field that a side does not measure keeps its default:
// runXargs leaves ownCpu and aliveBySignal at 0, and an early return from runProgram leaves wall
// at 0 and complete false.
struct Side
{
    double wall = 0;
    double ownCpu = 0;   // the program's own process
    double childCpu = 0; // ffmpeg (and xargs) as reaped
    int converted = 0;   // outputs written (and, for the program, jobs Terminated)
    // Peak number of jobs with writingOutput() true, sampled whenever the queue or a job signals a
    // change.
    int aliveBySignal = 0;
    // Peak number of child processes seen by the ResourceSampler, a count that does not depend on
    // what the program says about its own jobs.
    int aliveByProc = 0;
    // True only if the work ended before the time limit. main leaves a round out of the ratios
    // unless both sides have it set.
    bool complete = false;
    QString note;
};

using Plan = XargsPlan;

// The last argument of a list is taken as its output path, which fits kPreset. Only existence is
// tested, so the size and content of the file play no part.
int countExisting(const QList<QStringList> &commands)
{
    int n = 0;
    for (const QStringList &args : commands)
        n += QFile::exists(args.last()) ? 1 : 0;
    return n;
}

// Run before each side starts. Leftovers of the previous run would be counted by countExisting,
// and ffmpeg, given no -y by the preset, would not simply write over them.
void removeOutputs(const QList<QStringList> &commands)
{
    for (const QStringList &args : commands)
        QFile::remove(args.last());
}

// Expects argsFile to have been written by writeArgsFile from this same plan, since the words per
// command are worked out from the plan and not read from the file.
Side runXargs(const Plan &plan, int atOnce, const QString &argsFile, int timeoutSeconds)
{
    Side s;
    removeOutputs(plan.xargsArgs);
    const QString ffmpeg = Tools::ResolveProgram(plan.xargsArgs.first().first());
    // Words per command without the program, which xargs gets on its own command line. The preset
    // splits into 8 words, so a list of that length gives 7. writeArgsFile refuses lists of
    // unequal length, so the first one speaks for all.
    const qsizetype perCommand = plan.xargsArgs.first().size() - 1;
    QProcess p;
    p.setStandardInputFile(argsFile);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setWorkingDirectory(QDir::homePath());
    ResourceSampler sampler(10);
    // The counter runs on over the life of the process, so a round's share is the difference
    // between two readings.
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    clock.start();
    // -0 splits on NUL only, so blanks and quotes in a path survive; -n cuts the stream into
    // single commands and -P caps how many run together.
    p.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("-n"), QString::number(perCommand),
                                      QStringLiteral("-P"), QString::number(atOnce), ffmpeg});
    // The ffmpeg processes are children of xargs here, not of this program, so the sampler is
    // pointed at the xargs process.
    if (p.waitForStarted(10000))
        sampler.start(p.processId());
    s.complete = p.waitForFinished(timeoutSeconds * 1000);
    s.wall = double(clock.nsecsElapsed()) / 1e9;
    sampler.stop();
    if (!s.complete) {
        // kill() only requests the end; the second wait lets QProcess collect the process before p
        // is destroyed.
        p.kill();
        p.waitForFinished();
        s.note = QStringLiteral("xargs cut at the time limit");
    } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // A failing ffmpeg shows up as an xargs status, for example 123 when a command exits with
        // 1 to 125. The round still counts as complete, and the loss shows in converted.
        s.note = QStringLiteral("xargs exit %1").arg(p.exitCode());
    }
    // Read after the wait, because the CPU time of a child is added only once it has been reaped.
    s.childCpu = cpuChildrenSeconds() - child0;
    s.aliveByProc = sampler.maxChildren();
    s.converted = countExisting(plan.xargsArgs);
    return s;
}

int writingNow(const TMain_Frm &window)
{
    int n = 0;
    for (int i = 0; i < window.VideoConversions.Count(); ++i)
        n += window.VideoConversions.Items(i)->job()->writingOutput() ? 1 : 0;
    return n;
}

// A fresh window each round: Convert All takes only waiting jobs, and a new window starts every
// job from the same state. Adding the files and their probes is not timed.
Side runProgram(const Plan &plan, int atOnce, int timeoutSeconds)
{
    Side s;
    removeOutputs(plan.programArgs);
    PresetStore presets;
    auto window = std::make_unique<TMain_Frm>(presets);
    window->show();
    window->FormActivate();
    // The published list holds this single entry before any file is added, so the jobs have no
    // other preset to start from.
    presets.PresetArray() = {{QStringLiteral("MP3"), QString(), kPreset}};
    presets.publish();
    for (const QString &input : plan.inputs)
        window->AddFile(input);
    // Probing has to be over before the clock starts, or its time and its child processes would be
    // counted as conversion work.
    const bool probed = waitUntil(
        [&] {
            for (int i = 0; i < window->VideoConversions.Count(); ++i) {
                if (!window->VideoConversions.Items(i)->job()->probeEnded())
                    return false;
            }
            return true;
        },
        timeoutSeconds * 1000, 20);
    // The count is checked as well because the wait above succeeds at once on an empty list; this
    // catches inputs that did not become jobs.
    if (!probed || window->VideoConversions.Count() != plan.inputs.size()) {
        s.note = QStringLiteral("%1 jobs, probes %2").arg(window->VideoConversions.Count())
                     .arg(probed ? QStringLiteral("ended") : QStringLiteral("did not end"));
        return s;
    }
    // The action is found by object name, so 8 at once needs an action called Parallel8. A number
    // without an action ends the round here, with complete still false.
    auto *parallel = window->findChild<QAction *>(QStringLiteral("Parallel%1").arg(atOnce));
    if (!parallel) {
        s.note = QStringLiteral("the menu offers no Parallel%1").arg(atOnce);
        return s;
    }
    parallel->trigger();
    settle(100); // the probes' children reaped, the panels painted

    ConversionQueue &queue = window->conversionQueue();
    TMain_Frm *const w = window.get();
    // Keeps a reference to s and a bare pointer to the window, so the connections using it must be
    // gone before either of them is.
    auto sample = [&s, w] { s.aliveBySignal = qMax(s.aliveBySignal, writingNow(*w)); };
    // The loop is the context of every connection below: they go with it, before the window does.
    auto loopOwner = std::make_unique<QEventLoop>();
    QEventLoop &loop = *loopOwner;
    // Samples before testing for the end, so that every change is counted, the last one included.
    QObject::connect(&queue, &ConversionQueue::changed, &loop, [&] {
        sample();
        if (!queue.busy())
            loop.quit();
    });
    // Jobs can change state between two queue signals; listening to each of them keeps a short
    // peak from being missed.
    for (int i = 0; i < window->VideoConversions.Count(); ++i)
        QObject::connect(window->VideoConversions.Items(i), &TVideoConversion::stateChanged, &loop, sample);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

    ResourceSampler sampler(10);
    sampler.start();
    const double self0 = cpuSelfSeconds();
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    clock.start();
    ctl<QAction>(window.get(), "ConvertAll1")->trigger();
    // If nothing is running after the trigger, no further change may come to quit the loop, so it
    // is entered only while the queue is busy. The limit timer quits the same loop, which is why
    // busy() is asked again afterwards.
    if (queue.busy()) {
        limit.start(timeoutSeconds * 1000);
        loop.exec();
    }
    s.wall = double(clock.nsecsElapsed()) / 1e9;
    s.ownCpu = cpuSelfSeconds() - self0;
    s.childCpu = cpuChildrenSeconds() - child0;
    sampler.stop();
    s.complete = !queue.busy();
    s.aliveByProc = sampler.maxChildren();

    int terminated = 0, asPlanned = 0;
    for (int i = 0; i < window->VideoConversions.Count(); ++i) {
        const TVideoConversion *job = window->VideoConversions.Items(i);
        terminated += job->job()->state() == JobState::Terminated ? 1 : 0;
        // Jobs are matched to the plan by position, which relies on the files having been added in
        // the order of plan.inputs.
        asPlanned += job->job()->arguments() == plan.programArgs.at(i) ? 1 : 0;
    }
    // A conversion needs both a Terminated job and a file: 200 jobs terminated with 198 outputs
    // present gives 198.
    s.converted = qMin(terminated, countExisting(plan.programArgs));
    if (!s.complete)
        s.note = QStringLiteral("queue cut at the time limit");
    else if (asPlanned != plan.inputs.size())
        s.note = QStringLiteral("only %1 argument lists as planned").arg(asPlanned);
    // From here on the reference loop dangles and must not be used; signals sent while the window
    // closes no longer reach sample.
    loopOwner.reset();
    if (s.complete)
        settle(50); // the summary message delivered before the window goes
    // Destroyed by hand while presets still exists, with events run once more so that the
    // leftovers do not fall into the next side's timing.
    window.reset();
    settle(50);
    return s;
}

// Returns false if the file cannot be opened or the lists differ in length; main then stops before
// any round.
bool writeArgsFile(const QString &path, const QList<QStringList> &commands)
{
    // NUL-separated words without the program: `xargs -0 -n <words per command>` rebuilds each list.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QStringList &args : commands) {
        // xargs applies one -n to the whole file, so a single list with a word too many would
        // shift the words of every command after it.
        if (args.size() != commands.first().size())
            return false;
        for (qsizetype i = 1; i < args.size(); ++i) {
            f.write(QFile::encodeName(args.at(i)));
            // The length is given because a plain C string write would stop at the NUL and write
            // nothing.
            f.write("\0", 1);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which chooses its platform plugin when it is constructed.
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    const int cores = qMax(1, QThread::idealThreadCount());
    if (opt.help()) {
        printLine(QStringLiteral("bench_queue [--files N (200)] [--rounds N (2)] [--seconds S (5)] [--at-once N (cores: %1)]\n"
                                 "  [--timeout S (1800)]\n"
                                 "  --at-once must be one of the \"Conversions At Once\" choices (1, 2, 4, 8 or the cores)")
                      .arg(cores));
        return 0;
    }
    // Zero and negative values are raised to 1, so the plan has at least one input and the later
    // calls to first() have something to return.
    const int files = qMax(1, opt.integer(QStringLiteral("--files"), 200));
    const int rounds = qMax(1, opt.integer(QStringLiteral("--rounds"), 2));
    const int seconds = qMax(1, opt.integer(QStringLiteral("--seconds"), 5));
    const int atOnce = qMax(1, opt.integer(QStringLiteral("--at-once"), cores));
    const int timeoutSeconds = qMax(1, opt.integer(QStringLiteral("--timeout"), 1800));

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    const QDir work(sandbox.workDir());
    work.mkpath(QStringLiteral("xargs"));
    printLine(QStringLiteral("Making %1 inputs of %2 s (FLAC, sine)...").arg(files).arg(seconds));
    QStringList inputs;
    // The exit status is 0 even when the benchmark cannot run; the outcome is told by the printed
    // text alone.
    if (!makeTones(sandbox.workDir(), files, seconds, &inputs))
        return 0;
    const Plan plan = makeXargsPlan(kPreset, inputs, work.filePath(QStringLiteral("xargs")));
    const QString argsFile = work.filePath(QStringLiteral("xargs-args"));
    if (plan.programArgs.first().size() < 2 || !writeArgsFile(argsFile, plan.xargsArgs)) {
        printLine(QStringLiteral("the commands cannot be handed to xargs"));
        return 0;
    }
    printLine(QStringLiteral("Command: %1").arg(String_Unit::JoinCommand(plan.programArgs.first())));
    printLine(QStringLiteral("%1 at once (%2 cores)").arg(atOnce).arg(cores));

    QList<QStringList> rows;
    QList<double> ratios;
    int mostBySignal = 0, mostByProc = 0, mostXargs = 0;
    bool allConverted = true;
    for (int r = 0; r < rounds; ++r) {
        // Rounds 1, 3 and so on start with the program, the others with xargs, so a gain from
        // going first or second, such as warm file caches, does not fall to one side only.
        const bool programFirst = r % 2 == 0;
        printLine(QStringLiteral("Round %1...").arg(r + 1));
        Side prog, plain;
        if (programFirst) {
            prog = runProgram(plan, atOnce, timeoutSeconds);
            plain = runXargs(plan, atOnce, argsFile, timeoutSeconds);
        } else {
            plain = runXargs(plan, atOnce, argsFile, timeoutSeconds);
            prog = runProgram(plan, atOnce, timeoutSeconds);
        }
        for (const QString &note : {prog.note, plain.note}) {
            if (!note.isEmpty())
                printLine(QStringLiteral("round %1: %2").arg(r + 1).arg(note));
        }
        // Both times must also be above zero, which keeps the division valid. A program time of
        // 10.5 s against 10 s gives 1.05; an unusable round prints "-" and stays out of the
        // median.
        const bool usable = prog.complete && plain.complete && prog.wall > 0 && plain.wall > 0;
        const double ratio = usable ? prog.wall / plain.wall : 0;
        if (usable)
            ratios << ratio;
        allConverted = allConverted && prog.converted == files && plain.converted == files;
        mostBySignal = qMax(mostBySignal, prog.aliveBySignal);
        mostByProc = qMax(mostByProc, prog.aliveByProc);
        mostXargs = qMax(mostXargs, plain.aliveByProc);
        rows << QStringList{QString::number(r + 1),
                            programFirst ? QStringLiteral("program first") : QStringLiteral("xargs first"),
                            num(prog.wall, 3), num(plain.wall, 3), usable ? num(ratio, 4) : QStringLiteral("-"),
                            num(prog.ownCpu, 3), num(prog.childCpu, 3), num(plain.childCpu, 3),
                            QStringLiteral("%1/%2").arg(prog.converted).arg(plain.converted),
                            QString::number(prog.aliveBySignal), QString::number(prog.aliveByProc),
                            QString::number(plain.aliveByProc)};
    }

    printTable(QStringLiteral("Convert All vs xargs -P %1: %2 files of %3 s to MP3").arg(atOnce).arg(files).arg(seconds),
               {QStringLiteral("round"), QStringLiteral("order"), QStringLiteral("program wall s"),
                QStringLiteral("xargs wall s"), QStringLiteral("ratio"), QStringLiteral("program own CPU s"),
                QStringLiteral("program ffmpeg CPU s"), QStringLiteral("xargs CPU s"), QStringLiteral("converted p/x"),
                QStringLiteral("alive (jobs)"), QStringLiteral("alive (/proc)"), QStringLiteral("xargs alive (/proc)")},
               rows);
    const double m = median(ratios);
    const bool ratioMet = !ratios.isEmpty() && m <= 1.10;
    // Equality is asked for, not just a ceiling: a lower peak means the slots were never all
    // filled. With 4 files and 8 at once the peak cannot pass 4, so the target is missed.
    const bool boundMet = mostBySignal == atOnce && mostByProc == atOnce;
    printTable(QStringLiteral("Summary"),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")},
               {{QStringLiteral("median wall ratio program/xargs"), ratios.isEmpty() ? QStringLiteral("-") : num(m, 4),
                 QStringLiteral("<= 1.10"), verdict(ratioMet)},
                {QStringLiteral("most conversions alive (jobs writing output)"), QString::number(mostBySignal),
                 QStringLiteral("= %1").arg(atOnce), verdict(mostBySignal == atOnce)},
                {QStringLiteral("most ffmpeg children alive (/proc)"), QString::number(mostByProc),
                 QStringLiteral("= %1").arg(atOnce), verdict(mostByProc == atOnce)},
                {QStringLiteral("most ffmpeg under xargs (/proc)"), QString::number(mostXargs), QString(), QString()},
                {QStringLiteral("every file converted on both sides"), allConverted ? QStringLiteral("yes") : QStringLiteral("no"),
                 QStringLiteral("yes"), verdict(allConverted)},
                {QStringLiteral("rounds completed"), QStringLiteral("%1 of %2").arg(ratios.size()).arg(rounds), QString(), QString()}});
    // Repeated texts are listed once, while the number printed beside them counts every dialog
    // shown.
    QStringList distinct = dialogs.texts();
    distinct.removeDuplicates();
    printLine(QStringLiteral("targets: %1; dialogs shown: %2%3")
                  .arg(verdict(ratioMet && boundMet))
                  .arg(dialogs.shown.size())
                  .arg(distinct.isEmpty() ? QString() : QStringLiteral(" (") + distinct.join(QStringLiteral("; ")) + u')'));
    return 0;
}
