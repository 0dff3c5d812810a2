// The same conversion run by the program's own job (window, panel, runner, ticks) and by ffmpeg
// alone, alternated; prints the median ratios of wall and CPU times.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "ffmpeg/CommandBuilder.h"
#include "panel/Frame.h"
#include "core/Registry_Unit.h"
#include "engine/ConversionSession.h"
#include "presets/PresetStore.h"
#include "process/DOSThread.h"
#include "process/Process_Unit.h"
#include "process/Tools.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

using namespace Bench;

namespace {

const double kTick = double(::sysconf(_SC_CLK_TCK) > 0 ? ::sysconf(_SC_CLK_TCK) : 100);

// utime + stime of a process (its threads, the ended ones too) from /proc/<pid>/stat, in seconds;
// its parent in `ppid`. Negative when it is gone.
double processCpu(pid_t pid, pid_t *ppid = nullptr, char *stateOut = nullptr)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char *close = std::strrchr(buf, ')');
    if (!close)
        return -1;
    char state = 0;
    int parent = 0;
    unsigned long utime = 0, stime = 0;
    // state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime
    if (std::sscanf(close + 1, " %c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &state, &parent, &utime, &stime) != 4)
        return -1;
    if (ppid)
        *ppid = parent;
    if (stateOut)
        *stateOut = state;
    return double(utime + stime) / kTick;
}

// The time a process's threads have waited on a run queue, runnable but not running, in seconds
// (the sum over its threads alive now, from /proc/<pid>/task/*/schedstat).
double processRunQueueWait(pid_t pid)
{
    char path[320];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR *d = opendir(path);
    if (!d)
        return -1;
    double waited = 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        std::snprintf(path, sizeof path, "/proc/%d/task/%s/schedstat", int(pid), e->d_name);
        FILE *f = std::fopen(path, "r");
        if (!f)
            continue;
        unsigned long long run = 0, wait = 0;
        if (std::fscanf(f, "%llu %llu", &run, &wait) == 2)
            waited += double(wait) / 1e9;
        std::fclose(f);
    }
    closedir(d);
    return waited;
}

// Busy and stolen time of the CPUs this process may run on, from /proc/stat, in seconds.
struct CpuTimes
{
    double busy = 0;
    double steal = 0;
};

CpuTimes allowedCpuTimes()
{
    CpuTimes t;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return t;
    FILE *f = std::fopen("/proc/stat", "r");
    if (!f)
        return t;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        int cpu = -1;
        unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
        if (std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &cpu, &user, &nice, &system, &idle, &iowait,
                        &irq, &softirq, &steal) != 9
            || cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &set))
            continue;
        t.busy += double(user + nice + system + irq + softirq) / kTick;
        t.steal += double(steal) / kTick;
    }
    std::fclose(f);
    return t;
}

double threadCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Watches, from a thread of its own, one child (the conversion's ffmpeg): its CPU and its time
// waiting for a CPU, as last seen before it ended; and every other child of this process seen
// meanwhile, with its CPU. The watching thread's own CPU is kept apart, so that it can be taken
// out of the program's figure.
class ChildWatch
{
public:
    void start()
    {
        stop();
        m_target = 0;
        m_targetCpu = 0;
        m_targetWait = 0;
        m_others.clear();
        m_ownCpu = 0;
        m_seenAt = -1;
        m_goneAt = -1;
        m_origin = std::chrono::steady_clock::now();
        m_run = true;
        m_thread = std::thread([this] { loop(); });
    }
    void watch(pid_t pid) { m_target = pid; }
    pid_t watched() const { return m_target; }
    void stop()
    {
        m_run = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    double targetCpu() const { return m_targetCpu; }
    double targetWait() const { return m_targetWait; }
    double ownCpu() const { return m_ownCpu; }
    // Seconds from start() until the watched child was first seen, and until it was seen ended
    // (gone, or a zombie not yet reaped); -1 when not seen. Within the 10 ms between looks.
    double seenAt() const { return m_seenAt; }
    double goneAt() const { return m_goneAt; }
    int otherCount() const { return int(m_others.size()); }
    double otherCpu() const
    {
        double sum = 0;
        for (const auto &[pid, cpu] : m_others)
            sum += cpu;
        return sum;
    }

private:
    void loop()
    {
        const double cpu0 = threadCpuSeconds();
        const pid_t self = ::getpid();
        int round = 0;
        while (m_run) {
            if (const pid_t t = m_target; t > 0 && m_goneAt < 0) {
                char state = 0;
                const double cpu = processCpu(t, nullptr, &state);
                const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_origin).count();
                if (m_seenAt < 0 && cpu >= 0)
                    m_seenAt = now;
                if (cpu < 0 || state == 'Z')
                    m_goneAt = now;
                if (cpu >= 0) {
                    m_targetCpu = std::max(m_targetCpu.load(), cpu);
                    const double wait = processRunQueueWait(t);
                    m_targetWait = std::max(m_targetWait.load(), wait);
                }
            }
            // The other children, fewer times: a look through /proc is dearer.
            if (round++ % 5 == 0)
                scanOthers(self);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        scanOthers(self);
        m_ownCpu = threadCpuSeconds() - cpu0;
    }
    void scanOthers(pid_t self)
    {
        DIR *d = opendir("/proc");
        if (!d)
            return;
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] < '0' || e->d_name[0] > '9')
                continue;
            const pid_t pid = pid_t(std::atoi(e->d_name));
            if (pid == m_target)
                continue;
            pid_t parent = 0;
            const double cpu = processCpu(pid, &parent);
            if (cpu < 0 || parent != self)
                continue;
            double &kept = m_others[pid];
            kept = std::max(kept, cpu);
        }
        closedir(d);
    }

    std::atomic<bool> m_run{false};
    std::atomic<pid_t> m_target{0};
    std::atomic<double> m_targetCpu{0};
    std::atomic<double> m_targetWait{0};
    std::atomic<double> m_ownCpu{0};
    std::atomic<double> m_seenAt{-1};
    std::atomic<double> m_goneAt{-1};
    std::chrono::steady_clock::time_point m_origin;
    std::map<pid_t, double> m_others; // only the thread touches it until it is joined
    std::thread m_thread;
};

struct Run
{
    double wall = 0;
    double cpu = 0;       // every child reaped meanwhile, and the program's own process
    double own = 0;       // the program's own process, part of cpu
    double ffmpegCpu = 0; // the conversion's ffmpeg alone, as last seen before it ended
    double ffmpegWait = 0; // its threads' time waiting for a CPU
    int others = 0;       // other children of the program seen meanwhile
    double othersCpu = 0;
    double machine = 0;   // other processes' CPU on the CPUs this one may use
    double steal = 0;     // time the hypervisor took from those CPUs
    double before = 0;    // from the start of the run until its ffmpeg was seen running
    double after = 0;     // from the ffmpeg's end until the end of the run
    bool ok = false;
};

// Around one run: the clocks, the children's and the CPUs' figures.
class Measure
{
public:
    explicit Measure(ChildWatch &watch) : m_watch(watch)
    {
        m_watch.start();
        m_child0 = cpuChildrenSeconds();
        m_self0 = cpuSelfSeconds();
        m_cpus0 = allowedCpuTimes();
        m_clock.start();
    }
    void end(Run &r)
    {
        r.wall = double(m_clock.nsecsElapsed()) / 1e9;
        const double children = cpuChildrenSeconds() - m_child0;
        const double self = cpuSelfSeconds() - m_self0;
        const CpuTimes cpus = allowedCpuTimes();
        m_watch.stop();
        // The watching thread is the bench's, not the program's.
        r.own = qMax(0.0, self - m_watch.ownCpu());
        r.cpu = children + r.own;
        r.ffmpegCpu = m_watch.targetCpu();
        r.ffmpegWait = m_watch.targetWait();
        r.others = m_watch.otherCount();
        r.othersCpu = m_watch.otherCpu();
        r.machine = qMax(0.0, (cpus.busy - m_cpus0.busy) - children - self);
        r.steal = cpus.steal - m_cpus0.steal;
        r.before = qMax(0.0, m_watch.seenAt());
        r.after = m_watch.goneAt() >= 0 ? qMax(0.0, r.wall - m_watch.goneAt()) : 0.0;
    }

private:
    ChildWatch &m_watch;
    double m_child0 = 0;
    double m_self0 = 0;
    CpuTimes m_cpus0;
    QElapsedTimer m_clock;
};

int findPreset(const QList<Tpreset> &presets, const QString &titleStart)
{
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).Title.startsWith(titleStart))
            return i;
    }
    return -1;
}

// The window's own work for a file it has just taken in: the probe, the thumbnail and the Trim
// page's pictures, all ended.
bool intakeDone(TMain_Frm &window, const TVideoConversion *job)
{
    ConversionSession &session = window.session();
    return job->job()->probeEnded() && session.runs().running(RunBudget::Kind::Picture) == 0
           && session.runs().waiting(RunBudget::Kind::Picture) == 0 && session.thumbnails().running() == 0
           && session.thumbnails().waiting() == 0;
}

Run runProgram(TMain_Frm &window, ChildWatch &watch, const QString &clip, int presetIndex, const QString &output,
               bool waitForIntake, double *intakeCpu, QString *why)
{
    Run r;
    QFile::remove(output);
    const double intake0 = cpuChildrenSeconds();
    window.AddFile(clip);
    TVideoConversion *job = window.VideoConversions.Items(window.VideoConversions.Count() - 1);
    if (!waitUntil([job] { return job->job()->probeEnded(); }, 60000)) {
        *why = QStringLiteral("probe did not end");
        return r;
    }
    panel(job)->preset_Combo->setCurrentIndex(presetIndex);
    if (waitForIntake && !waitUntil([&window, job] { return intakeDone(window, job); }, 60000)) {
        *why = QStringLiteral("the pictures did not end");
        return r;
    }
    settle(20); // the probe's child (and the pictures') are reaped, so their CPU is not counted below
    *intakeCpu = cpuChildrenSeconds() - intake0;

    Measure measure(watch);
    // Woken by the job itself, so the waiting adds no polling to the program's CPU time.
    auto finished = [job] {
        const QString s = job->state();
        return s == QLatin1String("Terminated") || s == QLatin1String("Failed") || s == QLatin1String("Aborted");
    };
    QEventLoop loop;
    QObject::connect(job, &TVideoConversion::stateChanged, &loop, [&] {
        if (finished())
            loop.quit();
    });
    // The child's id is known once its start has been heard of, from the event loop.
    QTimer pidPoll;
    pidPoll.setInterval(2);
    QObject::connect(&pidPoll, &QTimer::timeout, &loop, [&] {
        if (const TDOSThread *runner = job->job()->conversionRunner(); runner && runner->ProcessId() != 0) {
            watch.watch(pid_t(runner->ProcessId()));
            pidPoll.stop();
        }
    });
    pidPoll.start();
    job->Convert_BtnClick();
    if (job->state() == QLatin1String("Abort") && !finished())
        loop.exec();
    const bool ended = finished();
    measure.end(r);
    r.ok = ended && job->state() == QLatin1String("Terminated") && QFile::exists(output) && watch.watched() > 0;
    if (!r.ok)
        *why = QStringLiteral("job ended as \"%1\"; last output: %2").arg(job->state(), job->Flastline());
    job->Close_BtnClick();
    settle(20);
    return r;
}

Run runPlain(ChildWatch &watch, const QStringList &args, const QString &output, bool lowPriority, QString *why)
{
    Run r;
    QFile::remove(output);
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setWorkingDirectory(QDir::homePath());
    // As the program starts its children, at the priority it gives them.
    Process_Unit::PrepareChild(p, lowPriority);
    Measure measure(watch);
    p.start(Tools::ResolveProgram(args.first()), args.mid(1));
    watch.watch(pid_t(p.processId()));
    p.waitForFinished(-1);
    measure.end(r);
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(output) && watch.watched() > 0;
    if (!r.ok)
        *why = QStringLiteral("ffmpeg exit %1").arg(p.exitCode());
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_conversion_overhead [--pairs N (5)] [--seconds S (20)] [--size WxH (1280x720)]\n"
                                 "  [--preset TITLE-START (H.264)] [--normal-priority] [--plain-normal] [--after-pictures]\n"
                                 "  --normal-priority: Low Priority off in the window\n"
                                 "  --plain-normal: ffmpeg alone at normal priority even when the window's runs are low\n"
                                 "  --after-pictures: Convert only once the file's pictures (thumbnail, Trim page) are made, not as\n"
                                 "  soon as its probe has ended"));
        return 0;
    }
    const int pairs = qMax(1, opt.integer(QStringLiteral("--pairs"), 5));
    const int seconds = qMax(1, opt.integer(QStringLiteral("--seconds"), 20));
    const QString size = opt.text(QStringLiteral("--size"), QStringLiteral("1280x720"));
    const QString presetStart = opt.text(QStringLiteral("--preset"), QStringLiteral("H.264"));
    const bool lowPriority = !opt.flag(QStringLiteral("--normal-priority"));
    const bool plainLow = lowPriority && !opt.flag(QStringLiteral("--plain-normal"));
    const bool waitForIntake = opt.flag(QStringLiteral("--after-pictures"));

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

    // As the menu item leaves it for the next start.
    Registry_Unit::WriteRegistryString(QStringLiteral("LowPriority"), lowPriority ? QStringLiteral("1") : QStringLiteral("0"));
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

    printLine(QStringLiteral("Window's runs at %1 priority, ffmpeg alone at %2; Convert pressed %3")
                  .arg(lowPriority ? QStringLiteral("low") : QStringLiteral("normal"),
                       plainLow ? QStringLiteral("low") : QStringLiteral("normal"),
                       waitForIntake ? QStringLiteral("once the file's probe and pictures have ended")
                                     : QStringLiteral("as soon as the probe has ended")));

    ChildWatch watch;
    QList<QStringList> rows, perProcess;
    QList<double> wallRatios, cpuRatios, progWall, plainWall, ownCpu, ffmpegRatios, othersCpu, intakeCpu, machineProg,
        machinePlain, waitProg, waitPlain, beforeProg, beforePlain, afterProg, afterPlain;
    int failures = 0;
    for (int i = 0; i < pairs; ++i) {
        const bool programFirst = i % 2 == 0;
        Run prog, plain;
        QString whyProg, whyPlain;
        double intake = 0;
        if (programFirst) {
            prog = runProgram(window, watch, clip, presetIndex, cmd.outputFilename, waitForIntake, &intake, &whyProg);
            plain = runPlain(watch, cmd.args, cmd.outputFilename, plainLow, &whyPlain);
        } else {
            plain = runPlain(watch, cmd.args, cmd.outputFilename, plainLow, &whyPlain);
            prog = runProgram(window, watch, clip, presetIndex, cmd.outputFilename, waitForIntake, &intake, &whyProg);
        }
        if (!prog.ok || !plain.ok) {
            ++failures;
            printLine(QStringLiteral("pair %1 failed: %2 %3").arg(i + 1).arg(whyProg, whyPlain));
            continue;
        }
        const double wr = prog.wall / plain.wall;
        const double cr = prog.cpu / plain.cpu;
        const double fr = prog.ffmpegCpu / plain.ffmpegCpu;
        wallRatios << wr;
        cpuRatios << cr;
        ffmpegRatios << fr;
        progWall << prog.wall;
        plainWall << plain.wall;
        ownCpu << prog.own;
        othersCpu << prog.othersCpu;
        intakeCpu << intake;
        machineProg << prog.machine;
        machinePlain << plain.machine;
        waitProg << prog.ffmpegWait;
        waitPlain << plain.ffmpegWait;
        const QString order = programFirst ? QStringLiteral("program first") : QStringLiteral("ffmpeg first");
        rows << QStringList{QString::number(i + 1), order, num(prog.wall, 3), num(plain.wall, 3), num(wr, 4),
                            num(prog.cpu, 3), num(prog.own, 3), num(plain.cpu, 3), num(cr, 4)};
        perProcess << QStringList{QString::number(i + 1), num(prog.ffmpegCpu, 2), num(plain.ffmpegCpu, 2), num(fr, 4),
                                  QString::number(prog.others), num(prog.othersCpu, 3), num(intake, 3),
                                  num(prog.ffmpegWait, 3), num(plain.ffmpegWait, 3), num(prog.machine, 2),
                                  num(plain.machine, 2), num(prog.steal + plain.steal, 2),
                                  num(prog.before, 3) + u'/' + num(plain.before, 3), num(prog.after, 3) + u'/' + num(plain.after, 3)};
        beforeProg << prog.before;
        beforePlain << plain.before;
        afterProg << prog.after;
        afterPlain << plain.after;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    printTable(QStringLiteral("Conversion overhead: program job vs ffmpeg alone (%1 s %2 clip, %3)")
                   .arg(seconds).arg(size, preset.Title),
               {QStringLiteral("pair"), QStringLiteral("order"), QStringLiteral("program wall s"),
                QStringLiteral("ffmpeg wall s"), QStringLiteral("wall ratio"), QStringLiteral("program CPU s"), QStringLiteral("of which own s"),
                QStringLiteral("ffmpeg CPU s"), QStringLiteral("CPU ratio")},
               rows);
    // Per process: the conversion's ffmpeg on each side (from /proc, as last seen before it ended,
    // so short by at most its last 10 ms), the program's other children while it converted, what
    // the file's intake (probe and pictures) cost before, the time ffmpeg's threads were runnable
    // but waited for a CPU, and what the rest of the machine ran on these CPUs meanwhile.
    printTable(QStringLiteral("Per process (ffmpeg's own CPU from /proc; \"machine\": other processes' CPU on these CPUs)"),
               {QStringLiteral("pair"), QStringLiteral("job's ffmpeg s"), QStringLiteral("ffmpeg alone s"), QStringLiteral("ratio"),
                QStringLiteral("other children"), QStringLiteral("their CPU s"), QStringLiteral("intake CPU s"),
                QStringLiteral("job waited s"), QStringLiteral("alone waited s"), QStringLiteral("machine (job) s"),
                QStringLiteral("machine (alone) s"), QStringLiteral("stolen s"), QStringLiteral("before ffmpeg s job/alone"),
                QStringLiteral("after ffmpeg s job/alone")},
               perProcess);
    if (wallRatios.isEmpty()) {
        printLine(QStringLiteral("No pair completed (%1 failed).").arg(failures));
        return 0;
    }
    const double mw = median(wallRatios);
    const double mc = median(cpuRatios);
    printTable(QStringLiteral("Summary (program CPU = ffmpeg child + the program's own process)"),
               {QStringLiteral("figure"), QStringLiteral("median"), QStringLiteral("target"), QStringLiteral("result")},
               {{QStringLiteral("wall time ratio"), num(mw, 4), QStringLiteral("<= 1.02"), verdict(mw <= 1.02)},
                {QStringLiteral("CPU time ratio"), num(mc, 4), QStringLiteral("<= 1.02"), verdict(mc <= 1.02)},
                {QStringLiteral("job's ffmpeg / ffmpeg alone, CPU"), num(median(ffmpegRatios), 4), QString(), QString()},
                {QStringLiteral("program wall s"), num(median(progWall), 3), QString(), QString()},
                {QStringLiteral("ffmpeg wall s"), num(median(plainWall), 3), QString(), QString()},
                {QStringLiteral("program's own CPU s"), num(median(ownCpu), 3), QString(), QString()},
                {QStringLiteral("other children's CPU s"), num(median(othersCpu), 3), QString(), QString()},
                {QStringLiteral("intake CPU s (before Convert)"), num(median(intakeCpu), 3), QString(), QString()},
                {QStringLiteral("job's ffmpeg waited s"), num(median(waitProg), 3), QString(), QString()},
                {QStringLiteral("ffmpeg alone waited s"), num(median(waitPlain), 3), QString(), QString()},
                {QStringLiteral("machine's CPU s (job)"), num(median(machineProg), 2), QString(), QString()},
                {QStringLiteral("machine's CPU s (alone)"), num(median(machinePlain), 2), QString(), QString()},
                {QStringLiteral("before ffmpeg s (job / alone)"), num(median(beforeProg), 3) + u'/' + num(median(beforePlain), 3),
                 QString(), QString()},
                {QStringLiteral("after ffmpeg s (job / alone)"), num(median(afterProg), 3) + u'/' + num(median(afterPlain), 3),
                 QString(), QString()}});
    // Another process on these CPUs slows either side by chance: its share is the machine's, not
    // the program's, and is shown so that a wall figure can be read for what it is.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cpus = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? qMax(1, CPU_COUNT(&allowed)) : 1;
    auto share = [cpus](const QList<double> &machine, const QList<double> &walls) {
        double m = 0, w = 0;
        for (const double x : machine)
            m += x;
        for (const double x : walls)
            w += x;
        return w > 0 ? 100 * m / (w * cpus) : 0.0;
    };
    printLine(QStringLiteral("Other processes had %1% of these %2 CPUs during the job's runs and %3% during ffmpeg alone's "
                             "(none on a quiet machine); the CPU ratio counts only this process and its children, "
                             "the wall ratio shows their share too.")
                  .arg(num(share(machineProg, progWall), 1)).arg(cpus).arg(num(share(machinePlain, plainWall), 1)));
    printLine(QStringLiteral("pairs completed: %1 of %2; dialogs shown: %3%4")
                  .arg(wallRatios.size()).arg(pairs).arg(dialogs.shown.size())
                  .arg(dialogs.shown.isEmpty() ? QString() : QStringLiteral(" (") + dialogs.texts().join(QStringLiteral("; ")) + u')'));
    return 0;
}
