// How fast child output gets through the runner and the job's line assembly, compared with a
// plain pipe into /dev/null; then the same through one panel of the window (the job, its output
// view shown), with what that costs in memory per byte of output and how late the event loop
// gets; a 20-second flood through one panel; one line of 200 MB without a line break; and media
// written where the panel reads it (a preset ending in "-f nut pipe:2").

#include "core/String_Unit.h"
#include "BenchSupport.h"
#include "PanelControls.h"
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "engine/OutputLines.h"
#include "presets/PresetStore.h"
#include "process/DOSThread.h"
#include "process/Tools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

using namespace Bench;

namespace {

// This text is pasted between single quotes, inside double quotes for the panel runs, and then
// goes through further arg() calls, so it must hold no quotes and no percent markers. It must stay
// ASCII as well, because the flood run takes characters for bytes.
const QString kLine = QStringLiteral("frame=  123 fps= 25 q=28.0 size=  1024kB time=00:00:05.00 bitrate=1677.7kbits/s");

QString generator(qint64 bytes)
{
    // "yes" would repeat the line for ever; head closes the pipe after the wanted number of bytes,
    // which ends it. The cut falls wherever the count runs out, so the last line is usually a
    // partial one without a line break.
    return QStringLiteral("yes '%1' | head -c %2").arg(kLine).arg(bytes);
}

struct Result
{
    double seconds = 0;
    qint64 bytes = 0;  // as delivered (characters for the runner, bytes for the pipe)
    qint64 lines = 0;
    bool complete = true;
    // Gives 0 for a run that took no measurable time, which callers treat as having no rate.
    double mbPerSecond() const { return seconds > 0 ? double(bytes) / 1e6 / seconds : 0; }
};

// (b): the child's output goes straight through a pipe into /dev/null.
Result viaCat(qint64 bytes)
{
    Result r;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    // Forwarding keeps QProcess from reading anything, and cat has already sent the data to
    // /dev/null, so the figure is the shell pipe alone.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), generator(bytes) + QStringLiteral(" | cat > /dev/null")});
    // Blocks without a time limit; no event loop is needed because no signal is used.
    p.waitForFinished(-1);
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    // Taken from the request, not counted, since nothing here sees the data. The line count stays
    // 0 for the same reason.
    r.bytes = bytes;
    return r;
}

// RunnerOnly counts the characters of each chunk and drops them; Lines also passes each chunk
// through OutputLines, so the difference between the two is the price of line assembly.
enum class Mode { RunnerOnly, Lines };

// (a): the runner as a job uses it.
Result viaRunner(qint64 bytes, Mode mode, int timeoutSeconds)
{
    Result r;
    // Declared before the loop, so that it outlives any flush still queued there.
    OutputLines output;
    QEventLoop loop;
    DOSThreadPtr runner(new TDOSThread);
    runner->Command = String_Unit::JoinCommand({QStringLiteral("sh"), QStringLiteral("-c"), generator(bytes)});
    // The job's own treatment of each chunk: whole non-empty lines, batched, one batch taken per
    // turn of the event loop (and dropped here).
    auto flush = [&] { output.takeBatch(); };
    runner->Callback = [&](const QString &chunk) {
        // Counts UTF-16 units, which equal bytes here because the generated text is ASCII.
        r.bytes += chunk.size();
        if (mode == Mode::RunnerOnly)
            return;
        // A flush is posted only when add() returns true. Being queued, it runs after this
        // callback has returned to the loop, so chunks that arrive in the meantime can share one
        // batch.
        if (output.add(chunk))
            QMetaObject::invokeMethod(&loop, flush, Qt::QueuedConnection);
    };
    runner->OnEnd = [&](bool) {
        if (mode != Mode::RunnerOnly) {
            // finish() has to come before the last flush and before the count is read, because the
            // generator normally leaves an unfinished line at the end.
            output.finish();
            flush();
            r.lines = output.lineCount();
        }
        loop.quit();
    };
    QTimer cap;
    cap.setSingleShot(true);
    // The time limit only marks the run and closes the runner. The loop is still left through
    // OnEnd, so the closing steps are the same for a run that was cut short.
    QObject::connect(&cap, &QTimer::timeout, &loop, [&] {
        r.complete = false;
        runner->Close();
    });
    cap.start(timeoutSeconds * 1000);
    QElapsedTimer clock;
    // Started just before Resume(), so launching the shell is part of the time, as it is in
    // viaCat.
    clock.start();
    runner->Resume();
    loop.exec();
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    return r;
}

// One conversion through a panel of the window. Each runs in a fresh process of its own, so that
// memory figures do not carry over and a window that freezes can be given up on.
struct PanelRun
{
    Result out;             // characters as the job handed them on, lines taken
    qint64 outputBytes = 0; // what the child wrote, bytes
    qint64 rssBefore = 0;
    qint64 peakRss = 0;
    qint64 rssAtStop = 0; // when the run was stopped after `stopAfter` seconds
    qint64 rssAfter = 0;  // once the run has ended and the window has settled
    double maxLate = 0;
    double p99Late = 0;
    QString state;
    bool measured = false; // false: the process gave no figures within its time
    // Growth over the level before the run, divided by what the child wrote: from 100 MB to 110 MB
    // with 100 MB of output is 0.1. Gives 0 when the output size is not known.
    double perByte(qint64 rss) const { return outputBytes > 0 ? double(rss - rssBefore) / double(outputBytes) : 0; }
};

// `command` is the preset; a run not over after `stopAfter` seconds (0: none) is stopped. With
// `openPage` the panel's "Command Output" page is open, as for a user watching the output.
PanelRun viaPanel(const QString &input, const QString &command, int stopAfter, bool openPage, int timeoutSeconds)
{
    PanelRun r;
    // Declared before the window, which is built on a reference to it, so that it is destroyed
    // after the window.
    PresetStore presets;
    TMain_Frm window(presets);
    window.show();
    window.FormActivate();
    // The list is replaced by this single preset, which is why index 0 is the one selected below.
    presets.PresetArray() = {{QStringLiteral("Bench"), QString(), command}};
    presets.publish();
    window.AddFile(input);
    // Anything but exactly one conversion means the file was not taken as expected; returning here
    // leaves "measured" false.
    if (window.VideoConversions.Count() != 1)
        return r;
    TVideoConversion *job = window.VideoConversions.Items(0);
    // Lets the probe end first, so that neither its memory nor its time lands in the run. If a
    // minute passes without that, the run goes ahead anyway.
    waitUntil([&] { return job->job()->probeEnded(); }, 60000);
    job->selectPreset(0);
    if (openPage)
        openTab(job, QStringLiteral("Command Output"));
    // Each signal brings a batch of lines joined by line breaks with none at the end, hence the 1
    // added: "a", "b" and "c" hold two breaks and count as three lines.
    QObject::connect(job->job(), &ConversionJob::outputLines, [&r](const QString &lines) {
        r.out.bytes += lines.size();
        r.out.lines += lines.count(u'\n') + 1;
    });
    settle(300);
    // Read only after the window is shown, the page opened and the events settled, so that their
    // memory belongs to the baseline and not to the output.
    r.rssBefore = rssBytes();
    ResourceSampler sampler(10);
    sampler.start();
    LatenessMeter late;
    late.start();
    QElapsedTimer clock;
    clock.start();
    job->Convert_BtnClick();
    // A positive stopAfter replaces the general limit: 20 waits at most 20,000 ms, while 0 falls
    // back to timeoutSeconds.
    const bool over = waitUntil([&] { return job->thread()->ended(); },
                                (stopAfter > 0 ? stopAfter : timeoutSeconds) * 1000, 5);
    if (!over) {
        // Read before stopping, since ending the job may release memory.
        r.rssAtStop = rssBytes();
        // Being stopped is the expected end of a run with stopAfter set, so it still counts as
        // complete; without it, arriving here means the time limit was hit.
        r.out.complete = stopAfter > 0;
        job->StopConversion();
        waitUntil([&] { return job->thread()->ended(); }, 60000, 5);
    }
    // Includes the stopping and the wait for the thread, because output can still arrive until the
    // thread has ended.
    r.out.seconds = double(clock.nsecsElapsed()) / 1e9;
    // Stopped before the settling below, so the lateness covers only the conversion; the memory
    // sampler goes on, to catch a peak that comes after the end.
    late.stop();
    r.maxLate = late.max();
    r.p99Late = late.p99();
    r.state = job->state();
    settle(500);
    sampler.stop();
    // The extra reading covers a high level that the sampler's last sample came too early to see.
    r.peakRss = qMax(sampler.maxRss(), rssBytes());
    r.rssAfter = rssBytes();
    // Set only at the very end, so every early return is reported as a run without figures.
    r.measured = true;
    return r;
}

// These names travel on the command line from panelRun() to panelRunMain(), which picks the preset
// by them and also names its input file after them.
const QString kLinesRun = QStringLiteral("lines");
const QString kFloodRun = QStringLiteral("flood");
const QString kLongRun = QStringLiteral("long");
const QString kLongOpenRun = QStringLiteral("long-open");
const QString kMediaRun = QStringLiteral("media");
// Shared by the panel run and by the run in main() that writes the same media to a file. They must
// stay the same arguments, or the file's size would no longer stand for what the panel receives.
const QStringList kMediaArgs{QStringLiteral("-c:v"), QStringLiteral("rawvideo"), QStringLiteral("-c:a"),
                             QStringLiteral("pcm_s16le"), QStringLiteral("-f"), QStringLiteral("nut")};

// The measured side of one panel run, in its own process: prints one RESULT line.
int panelRunMain(const Options &opt)
{
    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    const QString run = opt.text(QStringLiteral("--panel-run"), QString());
    const QString outDir = QDir(sandbox.workDir()).absolutePath() + u'/';
    const QString input = outDir + run + QStringLiteral(".mp4");
    // Each run converts its own copy of the clip, inside the sandbox of its own process.
    QFile::copy(opt.text(QStringLiteral("--clip"), QString()), input);
    const qint64 bytes = qint64(opt.number(QStringLiteral("--bytes"), 0));
    const int timeout = opt.integer(QStringLiteral("--timeout"), 900);
    PanelRun r;
    // In the shell presets the trailing out.txt path reaches sh as $0, which the scripts do not
    // use. The flood has no head, so it goes on until it is stopped. For the long line, tr -c x x
    // turns every byte that is not an x into one, so the zeros become a single line of x with no
    // line break.
    if (run == kLinesRun)
        r = viaPanel(input, QStringLiteral("sh -c \"yes '%1' | head -c %2\" %3out.txt").arg(kLine).arg(bytes).arg(outDir), 0,
                     true, timeout);
    else if (run == kFloodRun)
        r = viaPanel(input, QStringLiteral("sh -c \"yes '%1'\" %2out.txt").arg(kLine).arg(outDir),
                     opt.integer(QStringLiteral("--stop-after"), 20), true, timeout);
    else if (run == kLongRun || run == kLongOpenRun)
        r = viaPanel(input, QStringLiteral("sh -c \"head -c %1 /dev/zero | tr -c x x\" %2out.txt").arg(bytes).arg(outDir), 0,
                     run == kLongOpenRun, timeout);
    else if (run == kMediaRun)
        // To its standard error, which the panel reads: standard output is the command line's alone.
        r = viaPanel(input, QStringLiteral("ffmpeg -i [InputFile] ") + kMediaArgs.join(u' ') + QStringLiteral(" pipe:2"), 0, true, timeout);
    // With no RESULT line printed, the parent keeps "measured" false; the exit status plays no
    // part.
    if (!r.measured)
        return 0;
    // panelRun() looks the values up by key, so a key renamed here must be renamed there too.
    // Pairs are separated by spaces, so a value must not contain one.
    printLine(QStringLiteral("RESULT chars=%1 lines=%2 seconds=%3 complete=%4 rss_before=%5 peak=%6 at_stop=%7 after=%8 "
                             "max_late=%9 p99_late=%10 state=%11")
                  .arg(r.out.bytes).arg(r.out.lines).arg(r.out.seconds, 0, 'f', 4).arg(r.out.complete ? 1 : 0)
                  .arg(r.rssBefore).arg(r.peakRss).arg(r.rssAtStop).arg(r.rssAfter)
                  .arg(r.maxLate, 0, 'f', 3).arg(r.p99Late, 0, 'f', 3).arg(r.state));
    return 0;
}

// Runs one panel run in a fresh process; a process still busy after `limitSeconds` is killed and
// the run counts as not measured.
PanelRun panelRun(const QString &run, const QString &clip, qint64 bytes, int stopAfter, int limitSeconds)
{
    QProcess p;
    // Standard error goes straight to the terminal, which leaves the captured standard output for
    // the RESULT line.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same program again; main() sees --panel-run and goes to panelRunMain() instead
    // of running the whole benchmark.
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--panel-run"), run, QStringLiteral("--clip"), clip, QStringLiteral("--bytes"),
             QString::number(bytes), QStringLiteral("--stop-after"), QString::number(stopAfter),
             QStringLiteral("--timeout"), QString::number(limitSeconds)});
    PanelRun r;
    // Set before anything can fail, so that a row for a frozen run still shows how much output was
    // asked for. The flood passes 0 and gets its size afterwards.
    r.outputBytes = bytes;
    // The child applies limitSeconds to the conversion itself; the extra 90 seconds leave room for
    // starting, probing, stopping and settling. A limit of 300 waits up to 390,000 ms.
    if (!p.waitForFinished(limitSeconds * 1000 + 90000)) {
        p.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        p.waitForFinished(-1);
        return r;
    }
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n')) {
        // Other text on standard output is passed over, so stray messages do not disturb the
        // figures.
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        // mid(7) drops "RESULT " with its space. Each pair is split at its first equals sign only:
        // "lines=42" gives the key "lines" and the value "42". A missing key reads as 0 or as
        // empty text.
        QHash<QString, QString> kv;
        for (const QString &pair : line.mid(7).split(u' ', Qt::SkipEmptyParts))
            kv.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        r.out.bytes = kv.value(QStringLiteral("chars")).toLongLong();
        r.out.lines = kv.value(QStringLiteral("lines")).toLongLong();
        r.out.seconds = kv.value(QStringLiteral("seconds")).toDouble();
        r.out.complete = kv.value(QStringLiteral("complete")) == QLatin1String("1");
        r.rssBefore = kv.value(QStringLiteral("rss_before")).toLongLong();
        r.peakRss = kv.value(QStringLiteral("peak")).toLongLong();
        r.rssAtStop = kv.value(QStringLiteral("at_stop")).toLongLong();
        r.rssAfter = kv.value(QStringLiteral("after")).toLongLong();
        r.maxLate = kv.value(QStringLiteral("max_late")).toDouble();
        r.p99Late = kv.value(QStringLiteral("p99_late")).toDouble();
        r.state = kv.value(QStringLiteral("state"));
        r.measured = true;
    }
    return r;
}

QStringList panelRow(const QString &name, const PanelRun &r, int limitSeconds)
{
    // A run without figures gets a short row of three cells, with the explanation where the line
    // count would be.
    if (!r.measured)
        return {name, num(double(r.outputBytes) / 1e6, 1), QStringLiteral("not over within %1 s: the window froze").arg(limitSeconds)};
    // The cells must stay in the order of the headings that main() gives the table of panel runs.
    return {name,
            num(double(r.outputBytes) / 1e6, 1),
            QString::number(r.out.lines),
            num(r.out.seconds, 2),
            num(r.maxLate, 1),
            num(r.p99Late, 1),
            mib(r.rssBefore),
            mib(r.peakRss),
            mib(r.rssAfter),
            num(r.perByte(r.peakRss), 3),
            num(r.perByte(r.rssAfter), 3),
            r.state};
}

QStringList row(const QString &name, const Result &r, double baseline)
{
    // The ratio is left empty when the baseline has no rate, which avoids dividing by zero.
    return {name, num(double(r.bytes) / 1e6, 1), QString::number(r.lines), num(r.seconds, 3), num(r.mbPerSecond(), 1),
            baseline > 0 ? num(r.mbPerSecond() / baseline, 3) : QString(),
            r.complete ? QString() : QStringLiteral("cut at time limit")};
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    // Checked before anything else is read or run, so that a child process does its one panel run
    // and does not start children of its own.
    if (opt.flag(QStringLiteral("--panel-run")))
        return panelRunMain(opt);
    if (opt.help()) {
        printLine(QStringLiteral("bench_output_throughput [--mb N (100)] [--memo-mb N (same)] [--rounds N (3)]\n"
                                 "  [--memo-timeout S (900)] [--skip-memo] [--flood-seconds S (20)] [--long-mb N (200)]\n"
                                 "  [--media-seconds S (10)] [--run-limit S (300)] [--skip-panel]\n"
                                 "  Each run through a panel is its own process, given up after --run-limit seconds."));
        return 0;
    }
    // Megabytes are decimal and may be fractions: --mb 0.5 asks for 500,000 bytes.
    const qint64 bytes = qint64(opt.number(QStringLiteral("--mb"), 100) * 1e6);
    const qint64 memoBytes = qint64(opt.number(QStringLiteral("--memo-mb"), double(bytes) / 1e6) * 1e6);
    const int rounds = qMax(1, opt.integer(QStringLiteral("--rounds"), 3));
    const int memoTimeout = qMax(1, opt.integer(QStringLiteral("--memo-timeout"), 900));

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;

    // (a) and (b) alternate; each figure is the median of its rounds.
    QList<double> catS, runnerS, linesS;
    // These keep the results of the last round. Bytes and lines come from there, while the seconds
    // are replaced by the medians after the loop.
    Result cat, runnerOnly, lines;
    QList<QStringList> rawRows;
    for (int i = 0; i < rounds; ++i) {
        cat = viaCat(bytes);
        runnerOnly = viaRunner(bytes, Mode::RunnerOnly, 3600);
        lines = viaRunner(bytes, Mode::Lines, 3600);
        catS << cat.seconds;
        runnerS << runnerOnly.seconds;
        linesS << lines.seconds;
        rawRows << QStringList{QString::number(i + 1), num(cat.seconds, 3), num(runnerOnly.seconds, 3), num(lines.seconds, 3)};
    }
    printTable(QStringLiteral("Rounds (seconds for %1 MB)").arg(num(double(bytes) / 1e6, 0)),
               {QStringLiteral("round"), QStringLiteral("(b) pipe to cat s"), QStringLiteral("runner only s"),
                QStringLiteral("(a) runner + lines s")},
               rawRows);
    // Must precede the rates below, because mbPerSecond() divides by whatever "seconds" holds at
    // that moment.
    cat.seconds = median(catS);
    runnerOnly.seconds = median(runnerS);
    lines.seconds = median(linesS);
    const double base = cat.mbPerSecond();

    QList<QStringList> rows{row(QStringLiteral("(b) pipe into /dev/null by cat"), cat, base),
                            row(QStringLiteral("runner only (chunks counted)"), runnerOnly, base),
                            row(QStringLiteral("(a) runner + line assembly"), lines, base)};

    // Either flag turns off all runs through a panel, not just the one with lines.
    const bool panels = !opt.flag(QStringLiteral("--skip-memo")) && !opt.flag(QStringLiteral("--skip-panel"));
    const int floodSeconds = qMax(1, opt.integer(QStringLiteral("--flood-seconds"), 20));
    const qint64 longBytes = qint64(opt.number(QStringLiteral("--long-mb"), 200) * 1e6);
    const int mediaSeconds = qMax(1, opt.integer(QStringLiteral("--media-seconds"), 10));
    const int runLimit = qMax(10, opt.integer(QStringLiteral("--run-limit"), 300));
    PanelRun memo, flood, longLine, longOpen, media;
    bool haveMedia = false;
    if (panels) {
        const QDir work(sandbox.workDir());
        const QString clip = work.filePath(QStringLiteral("clip.mp4"));
        printLine(QStringLiteral("Making a %1 s 640x360 clip...").arg(mediaSeconds));
        // An empty result means the clip was not made, and every panel run needs it as input.
        if (TestEnv::makeClip(clip, mediaSeconds, true, QStringLiteral("640x360"),
                              {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                               QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac")},
                              QStringLiteral("testsrc2"), kClipTimeoutMs).isEmpty()) {
            printLine(QStringLiteral("ffmpeg could not make the clip"));
            return 0;
        }
        printLine(QStringLiteral("(c) %1 MB through one panel...").arg(num(double(memoBytes) / 1e6, 0)));
        // The tighter of the two limits applies: 300 and 900 by default, so 300 seconds.
        memo = panelRun(kLinesRun, clip, memoBytes, 0, qMin(runLimit, memoTimeout));
        Result asWritten = memo.out;
        // The job's count is of characters handed on as lines; the rate is to be compared with the
        // plain pipe, so it uses the bytes the child wrote.
        asWritten.bytes = memoBytes;
        if (memo.measured)
            rows << row(QStringLiteral("(c) runner + job + panel memo"), asWritten, base);
        printLine(QStringLiteral("(d) %1 s flood through one panel...").arg(floodSeconds));
        // The limit has to exceed the flood itself: 20 seconds keeps the default 300, while a
        // flood of 600 raises it to 660.
        flood = panelRun(kFloodRun, clip, 0, floodSeconds, qMax(runLimit, floodSeconds + 60));
        flood.outputBytes = flood.out.bytes; // ASCII: one character per byte
        printLine(QStringLiteral("(e) one line of %1 MB, output page closed...").arg(num(double(longBytes) / 1e6, 0)));
        longLine = panelRun(kLongRun, clip, longBytes, 0, runLimit);
        printLine(QStringLiteral("(e') one line of %1 MB, output page open...").arg(num(double(longBytes) / 1e6, 0)));
        longOpen = panelRun(kLongOpenRun, clip, longBytes, 0, runLimit);
        // The same media once into a file, for its size.
        const QString sized = work.filePath(QStringLiteral("sized.nut"));
        // Starts as a failure, so the media run is skipped unless the tool reports a clean exit.
        int rc = -1;
        TestEnv::runTool(QStringLiteral("ffmpeg"),
                         QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), clip}
                             + kMediaArgs + QStringList{sized},
                         &rc, kClipTimeoutMs);
        // Read before the file is removed; a file that was not written gives 0, which also rules
        // the media run out.
        const qint64 mediaBytes = QFileInfo(sized).size();
        QFile::remove(sized);
        haveMedia = rc == 0 && mediaBytes > 0;
        if (haveMedia) {
            printLine(QStringLiteral("(f) %1 MB of media on standard output...").arg(num(double(mediaBytes) / 1e6, 0)));
            media = panelRun(kMediaRun, clip, mediaBytes, 0, runLimit);
        }
    }

    printTable(QStringLiteral("Output throughput (median of %1 rounds; MB = 10^6 bytes)").arg(rounds),
               {QStringLiteral("path"), QStringLiteral("MB"), QStringLiteral("lines"), QStringLiteral("seconds"),
                QStringLiteral("MB/s"), QStringLiteral("vs (b)"), QString()},
               rows);
    // At 400 MB/s against a pipe of 1000 MB/s the ratio is 0.4, which misses the target of 0.5.
    const double ratio = base > 0 ? lines.mbPerSecond() / base : 0;
    QList<QStringList> summary{{QStringLiteral("(a)/(b) throughput"), num(ratio, 3), QStringLiteral(">= 0.5"), verdict(ratio >= 0.5)}};
    if (panels) {
        // A run that gave no figures has 0 seconds and is reported with a rate of 0.
        const double memoRate = memo.out.seconds > 0 ? double(memoBytes) / 1e6 / memo.out.seconds : 0;
        summary << QStringList{QStringLiteral("(c)/(b) throughput"), num(base > 0 ? memoRate / base : 0, 3),
                               QStringLiteral("(reported)"), QString()};
    }
    printTable(QStringLiteral("Summary"),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")}, summary);
    if (panels) {
        QList<QStringList> runs{
            panelRow(QStringLiteral("(c) %1 MB of lines, page open").arg(num(double(memoBytes) / 1e6, 0)), memo, runLimit),
            panelRow(QStringLiteral("(d) %1 s flood, page open, then stopped").arg(floodSeconds), flood, runLimit),
            panelRow(QStringLiteral("(e) one %1 MB line, page closed").arg(num(double(longBytes) / 1e6, 0)), longLine, runLimit),
            panelRow(QStringLiteral("(e') one %1 MB line, page open").arg(num(double(longBytes) / 1e6, 0)), longOpen, runLimit)};
        if (haveMedia)
            runs << panelRow(QStringLiteral("(f) media on stderr (-f nut pipe:2), page open"), media, runLimit);
        printTable(QStringLiteral("Through one panel; lateness of a 10 ms timer; B/B: bytes of memory (RSS over the window "
                                  "before the run) per byte of output"),
                   {QStringLiteral("run"), QStringLiteral("MB out"), QStringLiteral("lines"), QStringLiteral("seconds"),
                    QStringLiteral("max late ms"), QStringLiteral("p99 late ms"), QStringLiteral("RSS before MiB"),
                    QStringLiteral("peak MiB"), QStringLiteral("after MiB"), QStringLiteral("B/B peak"),
                    QStringLiteral("B/B after"), QStringLiteral("state")},
                   runs);
        const QString frozen = QStringLiteral("froze > %1 s").arg(runLimit);
        auto perByteRow = [&](const QString &name, const PanelRun &r) {
            // Judges the worse of the two: 0.15 at the peak and 0.05 afterwards counts as 0.15. A
            // run without figures would come out as 0 or less and pass, which is why the verdict
            // also asks for "measured".
            const double v = qMax(r.perByte(r.peakRss), r.perByte(r.rssAfter));
            return QStringList{name, r.measured ? num(v, 3) : frozen, QStringLiteral("<= 0.2"), verdict(r.measured && v <= 0.2)};
        };
        // The same guard applies here, since the lateness of a run without figures is 0 and would
        // meet the target.
        auto lateRow = [&](const QString &name, const PanelRun &r) {
            return QStringList{name, r.measured ? num(r.maxLate, 1) : frozen, QStringLiteral("< 100"),
                               verdict(r.measured && r.maxLate < 100)};
        };
        // The reading taken just before stopping is included, in case it lies above the sampler's
        // highest. Divided down to MiB, the unit of the 150 limit.
        const double floodPeak = double(qMax(flood.peakRss, flood.rssAtStop)) / (1024.0 * 1024.0);
        QList<QStringList> targets{
            perByteRow(QStringLiteral("(c) bytes of memory per byte of output (peak or after)"), memo),
            lateRow(QStringLiteral("(c) max lateness, ms"), memo),
            {QStringLiteral("(d) program RSS during a %1 s flood through one panel, peak MiB").arg(floodSeconds),
             flood.measured ? num(floodPeak, 1) : frozen, QStringLiteral("< 150"), verdict(flood.measured && floodPeak < 150)},
            {QStringLiteral("(d) program RSS after the flood, MiB"), flood.measured ? mib(flood.rssAfter) : frozen,
             QStringLiteral("< 150"), verdict(flood.measured && double(flood.rssAfter) < 150.0 * 1024 * 1024)},
            lateRow(QStringLiteral("(d) max lateness during the flood, ms"), flood),
            perByteRow(QStringLiteral("(e) bytes of memory per byte of the long line, page closed"), longLine),
            lateRow(QStringLiteral("(e) max lateness during the long line, page closed, ms"), longLine),
            perByteRow(QStringLiteral("(e') bytes of memory per byte of the long line, page open"), longOpen),
            lateRow(QStringLiteral("(e') max lateness during the long line, page open, ms"), longOpen)};
        // The media rows appear only when that run took place, so a failed sizing step does not
        // show up as a missed target.
        if (haveMedia) {
            targets << perByteRow(QStringLiteral("(f) bytes of memory per byte of media on stdout"), media);
            targets << lateRow(QStringLiteral("(f) max lateness during the media, ms"), media);
        }
        printTable(QStringLiteral("Targets through one panel"),
                   {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")},
                   targets);
    }
    // Covers dialogs of this process only; each panel run has its own FakeDialogs in its own
    // process.
    if (!dialogs.shown.isEmpty())
        printLine(QStringLiteral("dialogs shown: %1").arg(dialogs.texts().join(QStringLiteral("; "))));
    // Missed targets show in the tables alone; the exit status is 0 either way.
    return 0;
}
