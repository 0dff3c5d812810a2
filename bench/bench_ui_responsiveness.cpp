// The main thread's event-loop delay, measured as the lateness of a 10 ms timer: first with the
// program idle, then with 8 conversions running and one child flooding its panel with output.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "presets/PresetStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace Bench;

namespace {

// Each lateness is that of one single-shot timer, so a late tick never makes the next look early.
QList<double> measureLateness(int seconds)
{
    QList<double> late;
    // A nested loop on the main thread: the window's own events are handled in it too, and the
    // time they take is what delays the probe.
    QEventLoop loop;
    QTimer probe;
    probe.setSingleShot(true);
    // The default coarse timer may shift its timeout by a few percent of the interval, which would
    // be mixed into the figures.
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QElapsedTimer armed;
    QElapsedTimer total;
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        // Nanoseconds to milliseconds, less the 10 ms asked for: a tick after 12.5 ms records 2.5,
        // and one that comes slightly early records 0.
        late << qMax(0.0, double(armed.nsecsElapsed()) / 1e6 - 10.0);
        // Tested only on a tick, so a blocked main thread makes the phase run longer than asked.
        // The default 20 s gives at most about 2000 samples.
        if (total.elapsed() >= qint64(seconds) * 1000) {
            loop.quit();
            return;
        }
        // Restarted right before the probe, so the handler's own work is not counted as lateness.
        armed.start();
        probe.start();
    });
    total.start();
    armed.start();
    probe.start();
    loop.exec();
    return late;
}

// The maximum is guarded because max_element on an empty list returns end(), which must not be
// dereferenced.
QStringList latenessRow(const QString &name, const QList<double> &late)
{
    return {name, QString::number(late.size()), num(percentile(late, 50), 3), num(percentile(late, 99), 3),
            num(late.isEmpty() ? 0 : *std::max_element(late.begin(), late.end()), 3)};
}

// Called with just "-i file", the script plays the probe: it prints stream details and exits with
// 1, as ffmpeg does when no output is named. Otherwise it creates the file named by the last
// argument and prints a progress line every half second, ended by a carriage return. 2400 rounds
// last about 20 minutes, so a default run stops it long before it ends. The interpreter line is
// added when main writes it out.
const char *kFakeFfmpeg = R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '%s':\n" "$2"
  printf '  Duration: 00:10:00.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 640x360, 400 kb/s, 25 fps, 25 tbr\n'
  printf 'At least one output file must be specified\n'
  exit 1
fi
for last; do :; done
: > "$last"
i=0
while [ $i -lt 2400 ]; do
  i=$((i+1))
  printf 'frame=%5d fps= 25 q=28.0 size=  %5dkB time=00:00:%02d.00 bitrate=1677.7kbits/s speed=1.0x    \r' $((i*12)) $i $((i/2%60))
  sleep 0.5
done
)SH";

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_ui_responsiveness [--seconds S (20)] [--jobs N (8)] [--fake] [--size WxH (640x360)]\n"
                                 "  [--watch-flood]\n"
                                 "  --fake: the conversions are a script printing ffmpeg-like progress twice a second\n"
                                 "  (default: real ffmpeg converting at the input's own pace, -re)\n"
                                 "  --watch-flood: the flooding panel's \"Command Output\" page is open"));
        return 0;
    }
    const int seconds = qMax(1, opt.integer(QStringLiteral("--seconds"), 20));
    // Zero is allowed and leaves the flooding job as the only one.
    const int jobs = qMax(0, opt.integer(QStringLiteral("--jobs"), 8));
    const bool fake = opt.flag(QStringLiteral("--fake"));
    const QString size = opt.text(QStringLiteral("--size"), QStringLiteral("640x360"));
    const bool watchFlood = opt.flag(QStringLiteral("--watch-flood"));

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    const QDir work(sandbox.workDir());
    QString clip = work.filePath(QStringLiteral("clip.mp4"));
    if (fake) {
        QFile script(QDir(sandbox.toolsDir()).filePath(QStringLiteral("ffmpeg")));
        script.open(QIODevice::WriteOnly);
        script.write(QByteArray("#!/bin/sh\n") + kFakeFfmpeg);
        script.close();
        // Without the execute permission the script could not be started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(clip);
        f.open(QIODevice::WriteOnly);
        // Filler is enough, since the script never reads its input.
        f.write(QByteArray(100000, 'x'));
    } else {
        // With -re a conversion lasts about as long as its clip. The default 20 s makes a 35 s
        // clip, which covers the second of settling and the measured phase with time to spare.
        printLine(QStringLiteral("Making a %1 s %2 clip...").arg(seconds + 15).arg(size));
        if (TestEnv::makeClip(clip, seconds + 15, true, size,
                              {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                               QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac")},
                              QStringLiteral("testsrc2"), kClipTimeoutMs).isEmpty()) {
            printLine(QStringLiteral("ffmpeg could not make the clip"));
            return 0;
        }
    }

    PresetStore presets;
    TMain_Frm window(presets);
    window.show();
    window.FormActivate();
    // Conversions at the input's own pace, so that 8 of them load the machine the way a user's
    // batch does without starving everything else; the flood prints progress lines without pause.
    presets.PresetArray() = {
        {QStringLiteral("Load"), QString(),
         QStringLiteral("ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast -c:a aac [InpuFilePath]load[InputFileName].mp4")},
        {QStringLiteral("Flood"), QString(),
         QStringLiteral("sh -c \"yes 'frame=  123 fps= 25 q=28.0 size=  1024kB time=00:00:05.00 bitrate=1677.7kbits/s'\" "
                        "[InpuFilePath]flood[InputFileName].txt")}};
    // Published before the files are added, because selectPreset below picks by position in this
    // list.
    presets.publish();

    QList<TVideoConversion *> all;
    // One pass more than jobs: the default 8 makes in0 to in7 for the load and in8 for the flood.
    for (int i = 0; i <= jobs; ++i) {
        // The output names are built from the input name, so separate copies keep the jobs from
        // writing to the same file.
        const QString copy = work.filePath(QStringLiteral("in%1.mp4").arg(i));
        QFile::copy(clip, copy);
        window.AddFile(copy);
        TVideoConversion *job = window.VideoConversions.Items(window.VideoConversions.Count() - 1);
        // Position 1 is Flood and 0 is Load, in the order of the preset array above.
        job->selectPreset(i == jobs ? 1 : 0);
        all << job;
    }
    TVideoConversion *flood = all.last();
    // Lines as the flooding job hands them to its panel.
    qint64 floodTaken = 0;
    // Lines arrive joined by newlines, so a batch with two newlines counts as 3.
    QObject::connect(flood->job(), &ConversionJob::outputLines,
                     [&floodTaken](const QString &lines) { floodTaken += lines.count(u'\n') + 1; });
    // Probes still running would disturb the idle measurement, which serves as the baseline.
    waitUntil([&] { return std::all_of(all.begin(), all.end(), [](TVideoConversion *j) { return j->job()->probeEnded(); }); },
              60000);
    settle(1500); // a few status ticks, nothing else running
    // The flooding panel is the newest, on top of the column, so in view (and built) by now.
    if (watchFlood)
        openTab(flood, QStringLiteral("Command Output"));

    printLine(QStringLiteral("Idle for %1 s...").arg(seconds));
    const QList<double> idle = measureLateness(seconds);

    for (TVideoConversion *job : all)
        job->Convert_BtnClick();
    settle(1000); // the children get going
    // A job counts as converting while its state reads "Abort". The flooding job is included, so 8
    // jobs can give 9.
    int converting = 0;
    for (TVideoConversion *job : all)
        converting += job->state() == QLatin1String("Abort") ? 1 : 0;
    // These readings come after the settling time, so the cost of starting the children stays out
    // of the CPU and line rates.
    const double cpu0 = cpuSelfSeconds();
    const qint64 lines0 = floodTaken;
    printLine(QStringLiteral("Loaded for %1 s (%2 jobs converting)...").arg(seconds).arg(converting));
    QElapsedTimer loadClock;
    loadClock.start();
    const QList<double> loaded = measureLateness(seconds);
    // The phase can overrun its nominal length, so the rates are divided by the time it really
    // took.
    const double loadSeconds = double(loadClock.nsecsElapsed()) / 1e9;
    const double cpuLoad = cpuSelfSeconds() - cpu0;
    const qint64 floodLines = floodTaken - lines0;
    // Counted again because a lower number than at the start means that jobs ended early and the
    // load was lighter than planned.
    int stillConverting = 0;
    for (TVideoConversion *job : all)
        stillConverting += job->state() == QLatin1String("Abort") ? 1 : 0;
    // Taken before the jobs are stopped, so it shows the memory held under load.
    const qint64 rss = rssBytes();

    for (TVideoConversion *job : all)
        job->StopConversion();
    // Waits up to 30 s for the job threads to stop running, so that they are not still at work
    // when the window is destroyed at the end of main.
    waitUntil([&] { return std::none_of(all.begin(), all.end(), [](TVideoConversion *j) { return j->thread()->running(); }); },
              30000);

    const double p99 = percentile(loaded, 99);
    const double worst = loaded.isEmpty() ? 0 : *std::max_element(loaded.begin(), loaded.end());
    printTable(QStringLiteral("Event-loop delay: lateness of a 10 ms timer, ms (%1 s each; %2 conversions, %3%4)")
                   .arg(seconds).arg(jobs).arg(fake ? QStringLiteral("fake ffmpeg") : QStringLiteral("real ffmpeg -re"))
                   .arg(watchFlood ? QStringLiteral(", flood's output page open") : QString()),
               {QStringLiteral("phase"), QStringLiteral("samples"), QStringLiteral("p50 ms"), QStringLiteral("p99 ms"),
                QStringLiteral("max ms")},
               {latenessRow(QStringLiteral("idle"), idle), latenessRow(QStringLiteral("under load"), loaded)});
    // CPU is a share of one core: 1.5 s used in 20 s prints 7.5, and several busy threads can take
    // it above 100.
    printTable(QStringLiteral("Under load"),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")},
               {{QStringLiteral("p99 lateness ms"), num(p99, 3), QStringLiteral("< 16"), verdict(p99 < 16)},
                {QStringLiteral("max lateness ms"), num(worst, 3), QStringLiteral("< 100"), verdict(worst < 100)},
                {QStringLiteral("jobs converting at start / end"), QStringLiteral("%1 / %2").arg(converting).arg(stillConverting), QString(), QString()},
                {QStringLiteral("flood lines taken per s"), num(double(floodLines) / loadSeconds, 0), QString(), QString()},
                {QStringLiteral("main process CPU %"), num(100 * cpuLoad / loadSeconds, 1), QString(), QString()},
                {QStringLiteral("RSS at end MiB"), mib(rss), QString(), QString()}});
    printLine(QStringLiteral("dialogs shown: %1%2")
                  .arg(dialogs.shown.size())
                  .arg(dialogs.shown.isEmpty() ? QString() : QStringLiteral(" (") + dialogs.texts().join(QStringLiteral("; ")) + u')'));
    return 0;
}
