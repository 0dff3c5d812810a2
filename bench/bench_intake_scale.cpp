// A drop of many files at once: time until every panel exists and until every probe has ended,
// the event loop's lateness while the drop is taken in, peak memory and what each idle probed
// panel keeps, the most children alive at once, and how each grows from the small drop to the
// large, the huge and the giant one; and the large drop's probes against the same `ffmpeg -i`
// commands through `xargs -P`. Each drop runs in a fresh process of its own so that peaks do not
// carry over.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "presets/PresetStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

using namespace Bench;

namespace {

// The program runs itself again for each drop: main starts a child with --phase through readPhase,
// the child's runPhase builds the window, drops the clips and measures, and its figures come back
// as one line of key=value pairs on standard output. Phase carries them on both sides, filled by
// runPhase in the child and again by readPhase in the parent. The drops run one after another,
// small first. The small and large ones must succeed, while the huge and giant ones may be skipped
// or fail. The parent then prints a table of figures with their growth and a table of targets.
struct Phase
{
    int files = 0;
    // Count of conversions the window holds once the wait for panels is over. It falls short of
    // files if that wait timed out, which main's last target checks.
    int jobs = 0;
    // Seconds from the drop. probesSeconds is read from the same clock without a restart, so it
    // includes this time.
    double panelsSeconds = 0;
    double intakeMaxLate = 0; // ms, from the drop until every panel exists
    double intakeP99Late = 0;
    double probeMaxLate = 0; // ms, from then until every probe has ended
    qint64 rssSettled = 0;   // once every probe has ended and the window has settled
    int thumbnailRuns = 0;   // ffmpeg runs for thumbnails (panels in view only)
    double probesSeconds = 0;
    // False when the wait timed out; probesSeconds is then the time waited, not the time the
    // probes took.
    bool probesEnded = false;
    // Stays 0 when xargs was not run, could not start or did not end, so users of it test for more
    // than 0 before dividing.
    double xargsSeconds = 0; // the same `ffmpeg -i` commands through `xargs -P` with the probes' bound
    double probesSelfCpu = 0;  // the program's own CPU seconds from the drop until every probe has ended
    double probesChildCpu = 0; // its children's (ffmpeg's) in that time
    double xargsSelfCpu = 0;   // this process's CPU seconds while xargs ran (the same measuring)
    double xargsChildCpu = 0;  // xargs's and its ffmpeg's
    qint64 rssBefore = 0;
    qint64 peakRss = 0;
    int maxChildren = 0;
    int maxFds = 0;
    int dialogs = 0;
    // Distinct texts joined by "; " with line breaks turned into spaces, so that they fit on one
    // line of output.
    QString dialogTexts;
};

// What the probes would cost without the program: the same commands through `xargs -P`, run by
// the same phase once the window's probes have ended, with the same bound, at the same priority
// (the window's Low Priority: nice 10, idle I/O class) and with the same measuring going on.
double xargsProbes(const QList<QUrl> &urls, int atOnce, bool lowPriority, const QString &argsFile, double *selfCpu,
                   double *childCpu)
{
    // The arguments go through a file, each ended by a NUL byte, because the clip names contain a
    // space that xargs would otherwise split at.
    QFile f(argsFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    for (const QUrl &url : urls) {
        f.write("-i");
        // The length has to be given: without it the write would stop at the NUL and put nothing
        // in the file.
        f.write("\0", 1);
        f.write(QFile::encodeName(url.toLocalFile()));
        f.write("\0", 1);
    }
    // Closing flushes the buffer, so xargs finds the whole list when it opens the file.
    f.close();
    QProcess p;
    p.setStandardInputFile(argsFile);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // Two arguments per command pair each "-i" with its path: a list of -i, A, -i, B gives `ffmpeg
    // -hide_banner -i A` and `ffmpeg -hide_banner -i B`, with up to atOnce of them running
    // together.
    QStringList command{QStringLiteral("xargs"), QStringLiteral("-0"), QStringLiteral("-n"), QStringLiteral("2"),
                        QStringLiteral("-P"), QString::number(atOnce), QStringLiteral("ffmpeg"), QStringLiteral("-hide_banner")};
    // nice and ionice each set their value and then run the rest of the line, so xargs and the
    // ffmpegs it starts inherit both.
    if (lowPriority)
        command = QStringList{QStringLiteral("nice"), QStringLiteral("-n"), QStringLiteral("10"), QStringLiteral("ionice"),
                              QStringLiteral("-c"), QStringLiteral("3")} + command;
    // Neither the sampler's nor the meter's readings are used here. They run so that this process
    // bears the same measuring load as during the drop, which selfCpu then shows.
    ResourceSampler sampler(10);
    sampler.start();
    LatenessMeter late;
    late.start();
    // The counters run on from earlier work, so the readings before the start are taken off those
    // at the end.
    const double self0 = cpuSelfSeconds();
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    clock.start();
    // The first word is the program, either xargs or nice, and the rest are its arguments.
    p.start(command.first(), command.mid(1));
    // If the start fails within these ten seconds, the && below skips the hour-long wait.
    bool ended = p.waitForStarted(10000);
    // ffmpeg -i without an output exits 1 every time: only the end counts.
    ended = ended && waitUntil([&p] { return p.state() == QProcess::NotRunning; }, 3600 * 1000, 5);
    // Read before the meters are stopped, so that stopping them is not charged to xargs.
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    *selfCpu = cpuSelfSeconds() - self0;
    *childCpu = cpuChildrenSeconds() - child0;
    late.stop();
    sampler.stop();
    // A run that did not end gives 0 rather than a time that looks measured. The QProcess
    // destructor kills a process that is still running.
    return ended ? seconds : 0;
}

// The measured side: one window, one drop.
int runPhase(int files, int timeoutSeconds, bool withXargs, bool fake)
{
    // Declared first and so destroyed last: the window and the presets are gone before the sandbox
    // that holds their files.
    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    sandbox.installStarterPresets();
    const QDir work(sandbox.workDir());
    // The program's own cost without ffmpeg's: every ffmpeg the window starts prints what a
    // probe of the clip prints (the clip itself is still made by the real one).
    const QString probeText = work.filePath(QStringLiteral("probe.txt"));
    if (fake) {
        QFile::copy(QStringLiteral(HARVOLT_TEST_DATA_DIR "/ffmpeg-5.1/probe-video-audio.txt"), probeText);
        // The script writes the recorded text to standard error, where ffmpeg prints its stream
        // details, and exits 1 as `ffmpeg -i` does when it has no output file.
        TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"),
                             QStringLiteral("cat '%1' >&2\nexit 1\n").arg(probeText));
    }
    const QString clip = work.filePath(QStringLiteral("tiny.mp4"));
    // One small clip is encoded once and copied below, so that preparing thousands of files costs
    // copies and not encodes.
    if (TestEnv::makeClip(clip, 1, true, QStringLiteral("160x120"),
                          {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac")},
                          QStringLiteral("testsrc2"), kClipTimeoutMs).isEmpty()) {
        // readPhase looks for the error key and reports the drop as not measured; the exit code
        // plays no part in that.
        printLine(QStringLiteral("RESULT error=clip"));
        return 0;
    }
    QList<QUrl> urls;
    for (int i = 0; i < files; ++i) {
        // The number is padded with zeros to four digits: 7 gives "clip 0007.mp4". Names have
        // equal length up to 10000 files, whose last is "clip 9999.mp4", and simply grow longer
        // beyond that.
        const QString path = work.filePath(QStringLiteral("clip %1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(clip, path);
        urls << QUrl::fromLocalFile(path);
    }
    // Built before the clock starts, so making the list of URLs is not timed. It must outlive the
    // posted drop, which uses it by reference.
    QMimeData mime;
    mime.setUrls(urls);

    PresetStore presets;
    TMain_Frm window(presets);
    window.show();
    window.FormActivate();
    // The window gets time to finish its start before rssBefore is read; otherwise its own set-up
    // would count as memory of the panels.
    settle(200);

    Phase r;
    r.files = files;
    r.rssBefore = rssBytes();
    // The sampler, the meter and the CPU readings all begin before the clock, so the drop falls
    // wholly inside each of them.
    ResourceSampler sampler(10);
    sampler.start();
    LatenessMeter late;
    late.start();
    const double self0 = cpuSelfSeconds();
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    clock.start();
    // The drop arrives from the event loop, as a real one does, while the meter's timer runs.
    QTimer::singleShot(0, &window, [&] { window.WMDropFiles(&mime); });
    // A time-out here does not end the phase: the jobs made so far are counted and probed, and the
    // shortfall shows as jobs below files.
    waitUntil([&] { return window.VideoConversions.Count() >= files; }, timeoutSeconds * 1000, 1);
    r.panelsSeconds = double(clock.nsecsElapsed()) / 1e9;
    // The intake's lateness is read before the meter is started again, which keeps the intake and
    // the probing apart.
    late.stop();
    r.intakeMaxLate = late.max();
    r.intakeP99Late = late.p99();
    r.jobs = window.VideoConversions.Count();
    late.start();
    // A probe that has ended stays ended: each look goes on from the first that had not, so
    // that the looking costs the window no more with ten thousand files than with ten.
    int firstUnended = 0;
    r.probesEnded = waitUntil(
        [&] {
            // The count is read again at each look, so a panel that appears late is waited for
            // too. With no panels at all the loop ends at once and reports success, which is why
            // main also compares jobs with files.
            for (; firstUnended < window.VideoConversions.Count(); ++firstUnended) {
                if (!window.VideoConversions.Items(firstUnended)->job()->probeEnded())
                    return false;
            }
            return true;
        },
        timeoutSeconds * 1000, 5);
    // Same clock and same CPU baselines as at the drop, so these three figures cover intake and
    // probing together.
    r.probesSeconds = double(clock.nsecsElapsed()) / 1e9;
    r.probesSelfCpu = cpuSelfSeconds() - self0;
    r.probesChildCpu = cpuChildrenSeconds() - child0;
    late.stop();
    r.probeMaxLate = late.max();
    settle(100); // panels painted with their probe results
    // Stopped after the first settling, so the peaks include painting the results, but not the
    // quiet time that follows.
    sampler.stop();
    settle(400); // the probes' runners and children gone
    // Read after both settlings, 500 ms in all, so that memory held by work just finishing does
    // not count as the panels' own.
    r.rssSettled = rssBytes();
    // The larger of the two readings, taken before xargs runs so that its share of the work cannot
    // raise the window's peak.
    r.peakRss = qMax(sampler.maxRss(), peakRssBytes());
    r.maxChildren = sampler.maxChildren();
    r.maxFds = sampler.maxFds();
    r.thumbnailRuns = window.session().thumbnails().runsStarted();
    // Runs after the window's figures have been read, so the xargs children do not enter
    // maxChildren or the probes' CPU time. The bound and the priority come from the session, so
    // both sides run under the same settings.
    if (withXargs)
        r.xargsSeconds = xargsProbes(urls, window.session().probeQueue().maxRunning(), window.session().lowPriority(),
                                     work.filePath(QStringLiteral("xargs-args")), &r.xargsSelfCpu, &r.xargsChildCpu);
    r.dialogs = int(dialogs.shown.size());
    QStringList distinct = dialogs.texts();
    // The same message shown for a thousand files appears once here, while dialogs still counts
    // each showing.
    distinct.removeDuplicates();
    r.dialogTexts = distinct.join(QStringLiteral("; ")).replace(u'\n', u' ');

    // The keys must match those readPhase looks up, and no value may contain a space, because the
    // reader splits the line at spaces. Each of the three joined strings numbers its own place
    // markers from %1.
    printLine(QStringLiteral("RESULT files=%1 jobs=%2 panels_s=%3 probes_s=%4 probes_ended=%5 rss_before=%6 peak_rss=%7 "
                             "max_children=%8 max_fds=%9 dialogs=%10")
                  .arg(r.files).arg(r.jobs).arg(r.panelsSeconds, 0, 'f', 4).arg(r.probesSeconds, 0, 'f', 4)
                  .arg(r.probesEnded ? 1 : 0).arg(r.rssBefore).arg(r.peakRss).arg(r.maxChildren).arg(r.maxFds)
                  .arg(r.dialogs)
              + QStringLiteral(" intake_max_late=%1 intake_p99_late=%2 probe_max_late=%3 rss_settled=%4 thumbnail_runs=%5 xargs_s=%6")
                    .arg(r.intakeMaxLate, 0, 'f', 3).arg(r.intakeP99Late, 0, 'f', 3).arg(r.probeMaxLate, 0, 'f', 3)
                    .arg(r.rssSettled).arg(r.thumbnailRuns).arg(r.xargsSeconds, 0, 'f', 4)
              + QStringLiteral(" probes_self_cpu=%1 probes_child_cpu=%2 xargs_self_cpu=%3 xargs_child_cpu=%4")
                    .arg(r.probesSelfCpu, 0, 'f', 4).arg(r.probesChildCpu, 0, 'f', 4).arg(r.xargsSelfCpu, 0, 'f', 4)
                    .arg(r.xargsChildCpu, 0, 'f', 4));
    // Dialog texts contain spaces, so they get a line of their own instead of a key on the RESULT
    // line.
    if (!r.dialogTexts.isEmpty())
        printLine(QStringLiteral("DIALOGS ") + r.dialogTexts);
    return 0;
}

// Set once in main before the first drop. It matters in the parent alone; the child learns of it
// through --fake and gets it as a parameter of runPhase.
bool g_fake = false;

bool readPhase(const QString &self, int files, int timeoutSeconds, bool withXargs, Phase *r)
{
    QProcess p;
    // Standard output is kept for the RESULT and DIALOGS lines, while the child's error output
    // goes straight to the parent's.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--phase"), QString::number(files), QStringLiteral("--timeout"),
                     QString::number(timeoutSeconds)};
    // A fake run leaves xargs out even when it was asked for, so xargsSeconds stays 0 and the
    // targets that divide by it show a dash.
    if (withXargs && !g_fake)
        args << QStringLiteral("--xargs");
    if (g_fake)
        args << QStringLiteral("--fake");
    p.start(self, args);
    // No time limit here: the child gets --timeout and bounds its own waits. If it could not
    // start, the output is empty and the function returns false.
    p.waitForFinished(-1);
    const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n');
    bool found = false;
    for (const QString &line : lines) {
        // 8 is the length of "DIALOGS " and the 7 below that of "RESULT" and its space less
        // nothing else, so both cuts must follow any change to the prefixes.
        if (line.startsWith(QLatin1String("DIALOGS ")))
            r->dialogTexts = line.mid(8);
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        // "files=200 jobs=200" becomes files → 200 and jobs → 200. Each pair is cut at its first
        // equals sign.
        QHash<QString, QString> kv;
        for (const QString &pair : line.mid(7).split(u' ', Qt::SkipEmptyParts))
            kv.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        if (kv.contains(QStringLiteral("error")))
            return false;
        // A key that is absent reads as an empty string and so as 0, which means that a misspelt
        // key shows up as a zero figure and not as an error.
        r->files = kv.value(QStringLiteral("files")).toInt();
        r->jobs = kv.value(QStringLiteral("jobs")).toInt();
        r->panelsSeconds = kv.value(QStringLiteral("panels_s")).toDouble();
        r->probesSeconds = kv.value(QStringLiteral("probes_s")).toDouble();
        r->probesEnded = kv.value(QStringLiteral("probes_ended")) == QLatin1String("1");
        r->rssBefore = kv.value(QStringLiteral("rss_before")).toLongLong();
        r->peakRss = kv.value(QStringLiteral("peak_rss")).toLongLong();
        r->maxChildren = kv.value(QStringLiteral("max_children")).toInt();
        r->maxFds = kv.value(QStringLiteral("max_fds")).toInt();
        r->dialogs = kv.value(QStringLiteral("dialogs")).toInt();
        r->intakeMaxLate = kv.value(QStringLiteral("intake_max_late")).toDouble();
        r->intakeP99Late = kv.value(QStringLiteral("intake_p99_late")).toDouble();
        r->probeMaxLate = kv.value(QStringLiteral("probe_max_late")).toDouble();
        r->rssSettled = kv.value(QStringLiteral("rss_settled")).toLongLong();
        r->thumbnailRuns = kv.value(QStringLiteral("thumbnail_runs")).toInt();
        r->xargsSeconds = kv.value(QStringLiteral("xargs_s")).toDouble();
        r->probesSelfCpu = kv.value(QStringLiteral("probes_self_cpu")).toDouble();
        r->probesChildCpu = kv.value(QStringLiteral("probes_child_cpu")).toDouble();
        r->xargsSelfCpu = kv.value(QStringLiteral("xargs_self_cpu")).toDouble();
        r->xargsChildCpu = kv.value(QStringLiteral("xargs_child_cpu")).toDouble();
        found = true;
    }
    // False when no RESULT line came, for example because the child crashed before printing it.
    return found;
}

// Resident memory an idle probed panel keeps, KiB: what the window holds once every probe has
// ended, over the empty window, shared out over the jobs.
double perPanelKiB(const Phase &p)
{
    // With 60 MiB before, 90 MiB settled and 1000 jobs this is 30 × 1024 / 1000 = 30.72 KiB. No
    // jobs gives 0 instead of a division by zero.
    return p.jobs > 0 ? double(p.rssSettled - p.rssBefore) / 1024.0 / double(p.jobs) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which chooses its platform plugin while it is constructed.
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_intake_scale [--small N (200)] [--large N (1000)] [--huge N (5000; 0 skips it)]\n"
                                 "  [--giant N (10000; 0 skips it)] [--timeout S (3600)] [--fake]\n"
                                 "  --fake: ffmpeg is a script printing a recorded probe (the program's own cost alone)"));
        return 0;
    }
    const int timeoutSeconds = opt.integer(QStringLiteral("--timeout"), 3600);
    // The child's way in: the value of --phase is the number of files, and nothing below this runs
    // in a child.
    if (opt.flag(QStringLiteral("--phase")))
        return runPhase(opt.integer(QStringLiteral("--phase"), 200), timeoutSeconds, opt.flag(QStringLiteral("--xargs")),
                        opt.flag(QStringLiteral("--fake")));

    // At least 1, because small and large are divisors in the growth figures. The two larger drops
    // may be 0, which skips them, and a negative number counts as 0.
    const int small = qMax(1, opt.integer(QStringLiteral("--small"), 200));
    const int large = qMax(1, opt.integer(QStringLiteral("--large"), 1000));
    const int huge = qMax(0, opt.integer(QStringLiteral("--huge"), 5000));
    const int giant = qMax(0, opt.integer(QStringLiteral("--giant"), 10000));
    const QString self = QCoreApplication::applicationFilePath();
    g_fake = opt.flag(QStringLiteral("--fake"));
    // a is the small drop, b the large, c the huge and d the giant one.
    Phase a, b, c, d;
    printLine(QStringLiteral("Dropping %1 files...").arg(small));
    const bool okA = readPhase(self, small, timeoutSeconds, false, &a);
    printLine(QStringLiteral("Dropping %1 files (then the same probes through xargs)...").arg(large));
    const bool okB = readPhase(self, large, timeoutSeconds, true, &b);
    // Stays false both when the drop is skipped and when it fails; huge > 0 tells the two apart
    // when the targets are made. okD works the same way with giant.
    bool okC = false;
    if (huge > 0) {
        printLine(QStringLiteral("Dropping %1 files...").arg(huge));
        okC = readPhase(self, huge, timeoutSeconds, false, &c);
    }
    bool okD = false;
    if (giant > 0) {
        printLine(QStringLiteral("Dropping %1 files...").arg(giant));
        printLine(QStringLiteral("(then the same probes through xargs)"));
        okD = readPhase(self, giant, timeoutSeconds, true, &d);
    }
    // The growth figures start from the small drop and most targets from the large one, so without
    // both there is nothing to compare.
    if (!okA || !okB) {
        printLine(QStringLiteral("A drop could not be measured (ffmpeg missing?)."));
        return 0;
    }

    // The small drop is always first, so the loops over growth start at index 1. The pointers
    // refer to main's own variables.
    QList<const Phase *> phases{&a, &b};
    if (okC)
        phases << &c;
    if (okD)
        phases << &d;
    // Makes one line of the table: the name, the value for each drop, then the growth of each
    // later drop over the small one. With 0.2 s at 200 files and 1.1 s at 1000 the growth is 5.50.
    auto row = [&](const QString &name, const std::function<double(const Phase &)> &value, int decimals,
                   bool withGrowth = true) {
        QStringList cells{name};
        for (const Phase *p : phases)
            cells << num(value(*p), decimals);
        for (qsizetype i = 1; i < phases.size(); ++i) {
            const double base = value(a);
            // An empty cell stands in where growth is not wanted or the base is 0, so each row
            // keeps as many cells as the header.
            cells << (withGrowth && base > 0 ? num(value(*phases.at(i)) / base, 2) : QString());
        }
        return cells;
    };
    QStringList header{QStringLiteral("figure")};
    for (const Phase *p : phases)
        header << QStringLiteral("%1 files").arg(p->files);
    // The same order as in row: values first, then growth. For 1000 over 200 files the linear
    // growth named in the heading is 5.
    for (qsizetype i = 1; i < phases.size(); ++i)
        header << QStringLiteral("growth %1/%2 (linear %3)")
                      .arg(phases.at(i)->files).arg(small).arg(num(double(phases.at(i)->files) / small, 1));
    const double mb = 1024.0 * 1024.0;
    printTable(QStringLiteral("Intake at scale: one drop each"), header,
               {row(QStringLiteral("jobs made"), [](const Phase &p) { return double(p.jobs); }, 0),
                row(QStringLiteral("every panel exists, s"), [](const Phase &p) { return p.panelsSeconds; }, 3),
                row(QStringLiteral("event loop max lateness during the intake, ms"), [](const Phase &p) { return p.intakeMaxLate; }, 1),
                row(QStringLiteral("event loop p99 lateness during the intake, ms"), [](const Phase &p) { return p.intakeP99Late; }, 1),
                row(QStringLiteral("every probe ended, s"), [](const Phase &p) { return p.probesSeconds; }, 3),
                row(QStringLiteral("the same probes through xargs -P, s"), [](const Phase &p) { return p.xargsSeconds; }, 3, false),
                row(QStringLiteral("the program's own CPU until every probe ended, ms per file"),
                    [](const Phase &p) { return p.files > 0 ? 1000.0 * p.probesSelfCpu / p.files : 0; }, 3, false),
                row(QStringLiteral("its children's CPU until then, ms per file"),
                    [](const Phase &p) { return p.files > 0 ? 1000.0 * p.probesChildCpu / p.files : 0; }, 3, false),
                row(QStringLiteral("measuring's CPU while xargs ran, ms per file"),
                    [](const Phase &p) { return p.files > 0 ? 1000.0 * p.xargsSelfCpu / p.files : 0; }, 3, false),
                row(QStringLiteral("xargs's and its children's CPU, ms per file"),
                    [](const Phase &p) { return p.files > 0 ? 1000.0 * p.xargsChildCpu / p.files : 0; }, 3, false),
                row(QStringLiteral("event loop max lateness while probing, ms"), [](const Phase &p) { return p.probeMaxLate; }, 1),
                row(QStringLiteral("peak RSS MiB"), [mb](const Phase &p) { return double(p.peakRss) / mb; }, 1),
                row(QStringLiteral("peak RSS growth over the empty window MiB"), [mb](const Phase &p) { return double(p.peakRss - p.rssBefore) / mb; }, 1),
                row(QStringLiteral("RSS over the empty window, probes ended, MiB"), [mb](const Phase &p) { return double(p.rssSettled - p.rssBefore) / mb; }, 1),
                row(QStringLiteral("RSS per idle probed panel, KiB"), perPanelKiB, 1),
                row(QStringLiteral("most live children"), [](const Phase &p) { return double(p.maxChildren); }, 0),
                row(QStringLiteral("most open descriptors"), [](const Phase &p) { return double(p.maxFds); }, 0),
                row(QStringLiteral("dialogs shown"), [](const Phase &p) { return double(p.dialogs); }, 0, false),
                row(QStringLiteral("thumbnail runs started by the drop"), [](const Phase &p) { return double(p.thumbnailRuns); }, 0, false)});

    // Close to linear: no figure grows by more than half as much again as the file count does.
    auto linearTo = [&](const Phase &p) {
        // For 200 and 1000 files this is 5 × 1.5 = 7.5, so 0.2 s at the small drop allows 1.5 s at
        // the large one.
        const double limit = double(p.files) / small * 1.5;
        const qint64 growA = a.rssSettled - a.rssBefore;
        const qint64 growP = p.rssSettled - p.rssBefore;
        // Memory is compared as growth over the empty window. The floor of one byte keeps the
        // limit above 0 when the small drop's growth is zero or negative.
        return p.panelsSeconds <= limit * a.panelsSeconds && p.probesSeconds <= limit * a.probesSeconds
               && double(growP) <= limit * double(qMax<qint64>(growA, 1));
    };
    // At most linear from the large drop on: times and memory grow no faster than the files.
    auto linearFrom = [&](const Phase &from, const Phase &p) {
        // No allowance on top here: from 1000 to 10000 files each figure may grow tenfold at most.
        const double limit = double(p.files) / from.files;
        return p.panelsSeconds <= limit * from.panelsSeconds && p.probesSeconds <= limit * from.probesSeconds
               && double(p.rssSettled - p.rssBefore) <= limit * double(qMax<qint64>(from.rssSettled - from.rssBefore, 1));
    };
    // The probes are ffmpeg's work, whose speed drifts with the machine over the minutes between
    // two drops: their growth as a share of xargs's time at each size, where both were measured.
    auto probesShareGrowth = [](const Phase &from, const Phase &p) {
        // 0 stands for a share that cannot be worked out, as in a fake run.
        if (from.xargsSeconds <= 0 || p.xargsSeconds <= 0 || from.probesSeconds <= 0)
            return 0.0;
        // If probes and xargs both take 10 s at 1000 files, and 110 s and 100 s at 10000, the
        // result is 1.1 / 1.0 × 10 = 11, against 10 for linear growth.
        return (p.probesSeconds / p.xargsSeconds) / (from.probesSeconds / from.xargsSeconds) * (double(p.files) / from.files);
    };
    // A drop that was not measured enters as 0 and so cannot be the worst.
    const double worstProbeLate = std::max({a.probeMaxLate, b.probeMaxLate, okC ? c.probeMaxLate : 0.0,
                                            okD ? d.probeMaxLate : 0.0});
    const bool noDialog = std::all_of(phases.begin(), phases.end(), [](const Phase *p) { return p->dialogs == 0; });
    // Both conditions are needed, since a drop that made too few jobs can still have ended each
    // probe it had.
    const bool allProbed = std::all_of(phases.begin(), phases.end(),
                                       [](const Phase *p) { return p->probesEnded && p->jobs == p->files; });
    // Each row is figure, value, target and result. The limit for total memory follows the size of
    // the large drop: 100 MiB for 1000 files, 50 MiB for 500. The xargs row has no result when
    // xargs was not measured.
    QList<QStringList> targets{
        {QStringLiteral("event loop max lateness during the intake of %1 files").arg(large), num(b.intakeMaxLate, 1) + QStringLiteral(" ms"),
         QStringLiteral("< 100 ms"), verdict(b.intakeMaxLate < 100)},
        {QStringLiteral("every panel of %1 files exists").arg(large), num(b.panelsSeconds, 3) + QStringLiteral(" s"),
         QStringLiteral("<= 2 s"), verdict(b.panelsSeconds <= 2)},
        {QStringLiteral("RSS per idle probed panel (%1 files)").arg(large), num(perPanelKiB(b), 1) + QStringLiteral(" KiB"),
         QStringLiteral("<= 100 KiB"), verdict(perPanelKiB(b) <= 100)},
        {QStringLiteral("%1 panels over the empty window").arg(large), mib(b.rssSettled - b.rssBefore) + QStringLiteral(" MiB"),
         QStringLiteral("< %1 MiB").arg(num(100.0 * large / 1000, 0)), verdict(double(b.rssSettled - b.rssBefore) < 100.0 * large / 1000 * mb)},
        {QStringLiteral("growth of times and memory, %1 to %2 files").arg(small).arg(large), num(double(large) / small, 1) + QStringLiteral("x files"),
         QStringLiteral("<= %1x (1.5 x linear)").arg(num(double(large) / small * 1.5, 1)), verdict(linearTo(b))},
        {QStringLiteral("event loop max lateness while probing %1 files").arg(large), num(b.probeMaxLate, 1) + QStringLiteral(" ms"),
         QStringLiteral("< 50 ms"), verdict(b.probeMaxLate < 50)},
        {QStringLiteral("event loop max lateness while probing, every drop"), num(worstProbeLate, 1) + QStringLiteral(" ms"),
         QStringLiteral("< 50 ms"), verdict(worstProbeLate < 50)},
        {QStringLiteral("probes of %1 files, window / xargs -P with the same bound").arg(large),
         b.xargsSeconds > 0 ? num(b.probesSeconds / b.xargsSeconds, 3) : QStringLiteral("-"), QStringLiteral("<= 1.00"),
         b.xargsSeconds > 0 ? verdict(b.probesSeconds <= b.xargsSeconds) : QString()}};
    if (okC) {
        targets << QStringList{QStringLiteral("growth of times and memory, %1 to %2 files").arg(small).arg(huge),
                               num(double(huge) / small, 1) + QStringLiteral("x files"),
                               QStringLiteral("<= %1x (1.5 x linear)").arg(num(double(huge) / small * 1.5, 1)), verdict(linearTo(c))};
        targets << QStringList{QStringLiteral("RSS per idle probed panel (%1 files)").arg(huge), num(perPanelKiB(c), 1) + QStringLiteral(" KiB"),
                               QStringLiteral("<= 100 KiB"), verdict(perPanelKiB(c) <= 100)};
        targets << QStringList{QStringLiteral("event loop max lateness during the intake of %1 files").arg(huge),
                               num(c.intakeMaxLate, 1) + QStringLiteral(" ms"), QStringLiteral("< 100 ms"), verdict(c.intakeMaxLate < 100)};
    } else if (huge > 0) {
        // The drop was asked for but gave no figures, so it is named here instead of silently
        // missing from the table.
        targets << QStringList{QStringLiteral("drop of %1 files").arg(huge), QStringLiteral("not measured"), QString(), QString()};
    }
    if (okD) {
        targets << QStringList{QStringLiteral("every panel of %1 files exists").arg(giant), num(d.panelsSeconds, 3) + QStringLiteral(" s"),
                               QStringLiteral("<= 5 s"), verdict(d.panelsSeconds <= 5)};
        targets << QStringList{QStringLiteral("event loop max lateness during the intake of %1 files").arg(giant),
                               num(d.intakeMaxLate, 1) + QStringLiteral(" ms"), QStringLiteral("< 50 ms"), verdict(d.intakeMaxLate < 50)};
        targets << QStringList{QStringLiteral("event loop max lateness while probing %1 files").arg(giant),
                               num(d.probeMaxLate, 1) + QStringLiteral(" ms"), QStringLiteral("< 50 ms"), verdict(d.probeMaxLate < 50)};
        targets << QStringList{QStringLiteral("RSS per idle probed panel (%1 files)").arg(giant), num(perPanelKiB(d), 1) + QStringLiteral(" KiB"),
                               QStringLiteral("<= 20 KiB"), verdict(perPanelKiB(d) <= 20)};
        targets << QStringList{QStringLiteral("probes of %1 files, window / xargs -P with the same bound").arg(giant),
                               d.xargsSeconds > 0 ? num(d.probesSeconds / d.xargsSeconds, 3) : QStringLiteral("-"),
                               QStringLiteral("<= 1.00"), d.xargsSeconds > 0 ? verdict(d.probesSeconds <= d.xargsSeconds) : QString()};
        // For reading only, hence the empty result; the next row gives the verdict, and does so on
        // the plain probe times, not on their shares of xargs. The small floors avoid dividing by
        // zero.
        targets << QStringList{QStringLiteral("growth %1 to %2 files: panels / probes (as shares of xargs) / memory").arg(large).arg(giant),
                               QStringLiteral("%1x / %2x (%3x) / %4x").arg(num(d.panelsSeconds / qMax(b.panelsSeconds, 1e-9), 1),
                                                                     num(d.probesSeconds / qMax(b.probesSeconds, 1e-9), 1),
                                                                     num(probesShareGrowth(b, d), 1),
                                                                     num(double(d.rssSettled - d.rssBefore) / double(qMax<qint64>(b.rssSettled - b.rssBefore, 1)), 1)),
                               QStringLiteral("<= %1x each").arg(num(double(giant) / large, 1)), QString()};
        targets << QStringList{QStringLiteral("growth of times and memory, %1 to %2 files").arg(large).arg(giant),
                               num(double(giant) / large, 1) + QStringLiteral("x files"),
                               QStringLiteral("<= %1x (linear)").arg(num(double(giant) / large, 1)), verdict(linearFrom(b, d))};
    } else if (giant > 0) {
        targets << QStringList{QStringLiteral("drop of %1 files").arg(giant), QStringLiteral("not measured"), QString(), QString()};
    }
    // This row and the next cover the drops that were measured; one that failed has its own "not
    // measured" row.
    targets << QStringList{QStringLiteral("dialogs shown"), QString(), QStringLiteral("none"), verdict(noDialog)};
    targets << QStringList{QStringLiteral("every file a job, every probe ended"), QString(), QStringLiteral("yes"), verdict(allProbed)};
    printTable(QStringLiteral("Targets"),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")}, targets);
    for (const Phase *p : phases) {
        if (!p->dialogTexts.isEmpty())
            printLine(QStringLiteral("dialogs with %1 files: %2").arg(p->files).arg(p->dialogTexts));
    }
    // The exit code is 0 whether targets were met or missed, so a caller has to read the result
    // column.
    return 0;
}
