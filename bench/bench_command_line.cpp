// The command-line mode (the real binary, --convert --jobs N) against the same ffmpeg commands
// run by `xargs -P N`, on many one-second files, alternated, on a quiet machine and beside
// CPU-bound burners; the whole run is pinned to a few CPUs, as on the small machines the
// program is made for. Prints each round's wall times, the median ratios and the most ffmpeg
// processes alive at once on each side.

#include "core/String_Unit.h"
#include "BenchSupport.h"
#include "TestEnv.h"

#include "ffmpeg/CommandBuilder.h"
#include "process/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

using namespace Bench;

namespace {

// Passed to --preset and also searched for in the --list-presets output, so both sides depend on
// this exact title.
const QString kPresetTitle = QStringLiteral("Audio only - MP3");

// The outcome of one run. runTimed fills the timings and runXargs or runProgram adds the converted
// count; a side that never started keeps its zeros and ok = false, with the reason in note.
struct Side
{
    double wall = 0;
    double cpu = 0;    // the side's process and every descendant it reaped
    double ownCpu = 0; // the side's process alone, as last sampled from /proc (clock ticks)
    int converted = 0; // outputs that exist afterwards
    // The highest count any sample saw, so a lower bound: an overlap shorter than the sampling
    // interval can be missed.
    int mostFfmpeg = 0;
    bool ok = false; // ended in time with exit status 0
    QString note;
};

using Plan = XargsPlan;

// ---- /proc -----------------------------------------------------------------------------

struct ProcEntry
{
    int ppid = 0;
    char state = 0;
    bool ffmpeg = false;
    // User plus system time, in seconds.
    double cpu = 0;
};

// Reads one process's state, parent, name and CPU time. A process may end between being listed and
// being read, so false is an ordinary result, and the entry must then be thrown away.
bool readStat(int pid, ProcEntry *entry)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE *f = std::fopen(path, "r");
    if (!f)
        return false;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // The name may hold spaces and parentheses: it runs from the first '(' to the last ')'.
    const char *open = std::strchr(buf, '(');
    const char *close = std::strrchr(buf, ')');
    if (!open || !close || close < open)
        return false;
    // The length is compared as well as the letters, so "ffmpeg" matches but a longer name that
    // merely begins with it does not.
    entry->ffmpeg = size_t(close - open - 1) == 6 && std::strncmp(open + 1, "ffmpeg", 6) == 0;
    unsigned long utime = 0, stime = 0;
    // The starred conversions step over the nine fields between the parent and the user time, and
    // do not count in the result; hence exactly 4 is expected.
    if (std::sscanf(close + 1, " %c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &entry->state, &entry->ppid,
                    &utime, &stime)
        != 4)
        return false;
    // The kernel gives these times in clock ticks: at 100 ticks a second, 250 ticks become 2.5 s.
    // The rate is asked for once.
    static const double tick = double(sysconf(_SC_CLK_TCK));
    entry->cpu = double(utime + stime) / tick;
    return true;
}

// Calls f with the number of each process folder in /proc. The listing is not a snapshot:
// processes may come and go while it is read, so f has to cope with a pid that is already gone.
template<typename F>
void forEachPid(F &&f)
{
    DIR *d = opendir("/proc");
    if (!d)
        return;
    while (dirent *e = readdir(d)) {
        // Process folders are the entries whose names begin with a digit, and a pid has no leading
        // zero.
        if (e->d_name[0] >= '1' && e->d_name[0] <= '9')
            f(std::atoi(e->d_name));
    }
    closedir(d);
}

// Taken by runTimed just before a side starts, to tell FfmpegCounter which processes cannot belong
// to it.
std::unordered_set<int> pidsNow()
{
    std::unordered_set<int> pids;
    forEachPid([&](int pid) { pids.insert(pid); });
    return pids;
}

// Counts the live ffmpeg processes among the descendants of one process, from a thread of its
// own. The processes there before the side started can never be its descendants, and one seen
// once outside the tree stays outside it: only the few new ones are read at each sample, so
// that the sampling, on the same pinned CPUs, takes next to nothing from either side.
class FfmpegCounter
{
public:
    explicit FfmpegCounter(int intervalMs)
        : m_interval(intervalMs)
    {
    }
    ~FfmpegCounter() { stop(); }

    // `before`: the processes that existed before the root was started.
    void start(int root, std::unordered_set<int> before)
    {
        // Ends an earlier thread first: a joinable std::thread cannot be assigned over, and the
        // old loop would write into the figures reset below.
        stop();
        m_most = 0;
        m_rootCpu = 0;
        m_run = true;
        // The lambda is mutable because its own copy of the outside set grows as it samples. No
        // other thread touches that set, so it needs no lock.
        m_thread = std::thread([this, root, outside = std::move(before)]() mutable {
            std::unordered_map<int, ProcEntry> seen;
            while (m_run) {
                // Rebuilt at each sample, so ended processes drop out and parents are current.
                seen.clear();
                forEachPid([&](int pid) {
                    // Skipped before its stat file is opened, which is where the sampling saves
                    // its time.
                    if (outside.count(pid))
                        return;
                    ProcEntry e;
                    if (readStat(pid, &e))
                        seen.emplace(pid, e);
                });
                int alive = 0;
                for (const auto &[pid, e] : seen) {
                    // The root's entry vanishes once it is reaped, so its latest CPU reading is
                    // kept here; time it spends after the last sample is not included.
                    if (pid == root) {
                        m_rootCpu = e.cpu;
                        continue;
                    }
                    int up = e.ppid;
                    // Climbs from parent to parent. With root 100, a shell 120 under it and an
                    // ffmpeg 130 under the shell, 130 goes to 120, then to 100, and counts. A
                    // process whose parent is 1 stops at once, since 1 was there before the start
                    // and is not in seen.
                    while (up != root && seen.count(up))
                        up = seen.at(up).ppid;
                    if (up != root) {
                        // Remembered as unrelated, so later samples do not read it again.
                        outside.insert(pid);
                        continue;
                    }
                    // A zombie has finished its work and only waits to be reaped, so it does not
                    // count as running at once with the others.
                    alive += e.ffmpeg && e.state != 'Z' ? 1 : 0;
                }
                // Only this thread writes the maximum while it runs, so the separate load and
                // store lose nothing.
                m_most = std::max(m_most.load(), alive);
                std::this_thread::sleep_for(std::chrono::milliseconds(m_interval));
            }
        });
    }
    void stop()
    {
        // Cleared before the join, or the loop would go on. Calling stop again is harmless, since
        // a joined thread is no longer joinable.
        m_run = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    int most() const { return m_most; }
    // Stays 0 if the root ended before a sample could read it.
    double rootCpu() const { return m_rootCpu; }

private:
    int m_interval;
    std::atomic<bool> m_run{false};
    std::atomic<int> m_most{0};
    std::atomic<double> m_rootCpu{0};
    std::thread m_thread;
};

// A side cut at the time limit must leave no ffmpeg running into the next one.
void killTree(int root)
{
    // The whole parent table is taken before the first kill. Once a parent dies its children are
    // handed to another process, and the chain back to the root could no longer be followed.
    std::unordered_map<int, int> parent;
    forEachPid([&](int pid) {
        ProcEntry e;
        if (readStat(pid, &e))
            parent[pid] = e.ppid;
    });
    for (const auto &[pid, ppid] : parent) {
        int up = ppid;
        // Stops at the root, at a parent that is not in the table, or at process 1, the top of the
        // tree.
        while (up != root && parent.count(up) && up > 1)
            up = parent.at(up);
        if (up == root)
            ::kill(pid, SIGKILL);
    }
    ::kill(root, SIGKILL);
}

// ---- CPUs ------------------------------------------------------------------------------

QList<int> allowedCpus()
{
    QList<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the call fails the list stays empty, and main then reports that the pinning failed.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &set))
                cpus << c;
        }
    }
    return cpus;
}

// "2,3" or "2-3"; empty when a CPU is not one this process may use.
QList<int> parseCpuList(const QString &text, const QList<int> &allowed)
{
    QList<int> cpus;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        // A part is a single number or a "from-to" pair; for a single number the range below runs
        // from it to itself.
        const QStringList ends = part.split(u'-');
        bool ok1 = false, ok2 = false;
        const int from = ends.first().trimmed().toInt(&ok1);
        const int to = ends.size() == 2 ? ends.last().trimmed().toInt(&ok2) : from;
        // One bad part voids the whole list instead of being skipped: "2,x", "3-2" and "1-2-3" all
        // give an empty result, and main then falls back to the default CPUs.
        if (!ok1 || (ends.size() == 2 && !ok2) || ends.size() > 2 || to < from)
            return {};
        for (int c = from; c <= to; ++c) {
            if (!allowed.contains(c))
                return {};
            // Keeps overlapping parts from listing a CPU twice: "2-3,3" gives 2 and 3.
            if (!cpus.contains(c))
                cpus << c;
        }
    }
    return cpus;
}

// CPUs 0 and 1 carry the machine's other work: by default the run takes `count` CPUs from 2 on,
// or the last ones when there are not enough above 2.
QList<int> defaultCpus(int count, const QList<int> &allowed)
{
    QList<int> from2;
    for (int c : allowed) {
        if (c >= 2)
            from2 << c;
    }
    // With CPUs 0 to 7 allowed and count 2, this gives 2 and 3.
    if (from2.size() >= count)
        return from2.mid(0, count);
    // With only 0 to 2 allowed and count 2, a single CPU lies from 2 on, so the last two allowed
    // are taken: 1 and 2. The qMax keeps the start at 0 when fewer than count are allowed.
    return allowed.mid(qMax<qsizetype>(0, allowed.size() - count));
}

// Every thread there now; threads and processes made later inherit it.
bool pinTo(const QList<int> &cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus)
        CPU_SET(c, &set);
    bool ok = true;
    // The call acts on one thread, so each entry of the task folder is set by itself. It stands
    // before "&& ok" so that the remaining threads are still tried after one has failed.
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ok = sched_setaffinity(pid_t(tid.toInt()), sizeof set, &set) == 0 && ok;
    return ok;
}

QString cpuText(const QList<int> &cpus)
{
    QStringList parts;
    for (int c : cpus)
        parts << QString::number(c);
    return parts.join(u',');
}

// ---- the inputs and commands -----------------------------------------------------------

// The preset's command as the program itself reads it from the sandbox's presets file, so that
// the xargs side cannot drift from what the program runs.
QString presetCommand(const QString &program, QString *why)
{
    // Starts as a failure, so the command is used only if the tool reports exit status 0.
    int rc = -1;
    const QString out = TestEnv::runTool(program, {QStringLiteral("--list-presets")}, &rc, 60000);
    if (rc != 0) {
        *why = QStringLiteral("--list-presets exit %1: %2").arg(rc).arg(out.trimmed());
        return QString();
    }
    for (const QString &line : out.split(u'\n')) {
        // A listed line is the title, a tab, then the command. Including the tab in the match
        // keeps a longer title with the same beginning from being taken, and the + 1 drops it from
        // the result.
        if (line.startsWith(kPresetTitle + u'\t'))
            return line.mid(kPresetTitle.size() + 1).trimmed();
    }
    *why = QStringLiteral("the program lists no preset \"%1\"").arg(kPresetTitle);
    return QString();
}

// The plan for the one-file rounds. It shares its output paths with the first file of the full
// plan, which works because each run removes its outputs before it starts.
Plan firstOnly(const Plan &plan)
{
    return {plan.inputs.mid(0, 1), plan.programArgs.mid(0, 1), plan.xargsArgs.mid(0, 1)};
}

// Looks for the last word of each command, its output path. Only existence is checked; whether the
// command succeeded is told by the exit status in Side::ok.
int countExisting(const QList<QStringList> &commands)
{
    int n = 0;
    for (const QStringList &args : commands)
        n += QFile::exists(args.last()) ? 1 : 0;
    return n;
}

// Called before each run, since an output left by the previous round would be counted as
// converted.
void removeOutputs(const QList<QStringList> &commands)
{
    for (const QStringList &args : commands)
        QFile::remove(args.last());
}

bool writeArgsFile(const QString &path, const QList<QStringList> &commands)
{
    // NUL-separated words without the program: `xargs -0 -n <words per command>` rebuilds each list.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QStringList &args : commands) {
        // xargs cuts the stream purely by count, so one command with a word more or less would
        // shift the words of the commands after it.
        if (args.size() != commands.first().size())
            return false;
        // Starts at 1 because the program's name goes on the xargs command line. A command of 9
        // words thus writes 8, and runXargs passes -n 8.
        for (qsizetype i = 1; i < args.size(); ++i) {
            f.write(QFile::encodeName(args.at(i)));
            // The length is given because a write that takes a plain C string would stop at the
            // NUL and write nothing.
            f.write("\0", 1);
        }
    }
    return true;
}

// ---- the two sides ---------------------------------------------------------------------

struct RunSettings
{
    QString program;
    // Used for --jobs on the one side and -P on the other, so both are allowed the same number of
    // processes.
    int jobs = 2;
    // Limits each run of one side, not the benchmark as a whole.
    int timeoutSeconds = 1800;
    int sampleMs = 5;
    QString stderrFile; // the program's progress lines, kept for a failed round
};

// Starts `p` and times it to its end; the caller has set its channels.
Side runTimed(QProcess &p, const QString &name, const QStringList &args, const RunSettings &run)
{
    Side s;
    FfmpegCounter counter(run.sampleMs);
    // Has to come before the start, or the side's own processes could land in the set and never be
    // counted. Burners already running are in it and so stay out of the figures. It also comes
    // before the clock, so the scan costs the side nothing.
    std::unordered_set<int> before = pidsNow();
    // The children's total only grows over the life of the benchmark, so a side's share is the
    // difference between two readings.
    const double child0 = cpuChildrenSeconds();
    QElapsedTimer clock;
    // Started before the process, so the cost of launching it is part of the wall time on both
    // sides.
    clock.start();
    p.start(name, args);
    if (!p.waitForStarted(10000)) {
        s.note = QStringLiteral("%1 did not start: %2").arg(name, p.errorString());
        return s;
    }
    counter.start(int(p.processId()), std::move(before));
    bool ended = p.waitForFinished(run.timeoutSeconds * 1000);
    // Read before counter.stop(), which may wait for a sleeping sampler and would add up to about
    // one sampling interval.
    s.wall = double(clock.nsecsElapsed()) / 1e9;
    counter.stop();
    if (!ended) {
        // The process has not been reaped yet, so its pid is still its own. The wait that follows
        // collects it.
        killTree(int(p.processId()));
        p.waitForFinished(10000);
        s.note = QStringLiteral("cut at the time limit");
    } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        s.note = p.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit %1").arg(p.exitCode())
                                                        : QStringLiteral("crashed");
    }
    s.ok = ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Valid only after the process has been waited for. Burners are reaped after both sides are
    // done, so their time does not enter here.
    s.cpu = cpuChildrenSeconds() - child0;
    s.ownCpu = counter.rootCpu();
    s.mostFfmpeg = counter.most();
    return s;
}

Side runXargs(const Plan &plan, const QString &argsFile, const RunSettings &run)
{
    removeOutputs(plan.xargsArgs);
    // xargs is given the resolved program in place of the first word of the command.
    const QString ffmpeg = Tools::ResolveProgram(plan.xargsArgs.first().first());
    const qsizetype perCommand = plan.xargsArgs.first().size() - 1;
    QProcess p;
    // The word list arrives on standard input, where xargs reads it by default.
    p.setStandardInputFile(argsFile);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The same folder as on the program's side, and the one makeXargsPlan built the commands for,
    // so a relative path would mean the same on both.
    p.setWorkingDirectory(QDir::homePath());
    // xargs ends with a non-zero status when one of its commands fails, so a single failed
    // conversion is enough to leave ok false.
    Side s = runTimed(p, QStringLiteral("xargs"),
                      {QStringLiteral("-0"), QStringLiteral("-n"), QString::number(perCommand), QStringLiteral("-P"),
                       QString::number(run.jobs), ffmpeg},
                      run);
    // Counted in the xargs folder, apart from the program's outputs, which stand beside the
    // inputs.
    s.converted = countExisting(plan.xargsArgs);
    if (!s.note.isEmpty())
        s.note = QStringLiteral("xargs: ") + s.note;
    return s;
}

Side runProgram(const Plan &plan, const RunSettings &run)
{
    removeOutputs(plan.programArgs);
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    // QProcess truncates this file by default, so it holds the output of the latest run only, and
    // the tail quoted below belongs to this side.
    p.setStandardErrorFile(run.stderrFile);
    p.setWorkingDirectory(QDir::homePath());
    QStringList args{QStringLiteral("--convert"), QStringLiteral("--preset"), kPresetTitle, QStringLiteral("--jobs"),
                     QString::number(run.jobs)};
    // All inputs go on one command line, so a single start of the program handles the whole batch.
    args << plan.inputs;
    Side s = runTimed(p, run.program, args, run);
    s.converted = countExisting(plan.programArgs);
    if (!s.note.isEmpty()) {
        QStringList tail = QString::fromLocal8Bit(TestEnv::readAll(run.stderrFile)).trimmed().split(u'\n');
        // Keeps the last three lines, enough to show the end of a failed run in a single note;
        // with fewer lines the start stays at 0.
        tail = tail.mid(qMax<qsizetype>(0, tail.size() - 3));
        s.note = QStringLiteral("program: %1 (%2)").arg(s.note, tail.join(QStringLiteral(" | ")));
    }
    return s;
}

// CPU-bound shells on the pinned CPUs, for as long as the object lives.
class Burners
{
public:
    explicit Burners(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setStandardInputFile(QProcess::nullDevice());
            p->setStandardOutputFile(QProcess::nullDevice());
            p->setStandardErrorFile(QProcess::nullDevice());
            p->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            // A shell that fails to start is dropped, so running() can be lower than count, and
            // runCondition then rejects the round.
            if (p->waitForStarted(5000))
                m_procs.push_back(std::move(p));
        }
        // Let them take their share before a side starts.
        QThread::msleep(300);
    }
    ~Burners()
    {
        // Each shell loops without end and has to be killed. Waiting for it makes sure it takes no
        // CPU from what is measured next.
        for (auto &p : m_procs) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    int running() const { return int(m_procs.size()); }

private:
    std::vector<std::unique_ptr<QProcess>> m_procs;
};

struct ConditionResult
{
    // Holds usable rounds only, so its size may be below rounds; the summary prints both.
    QList<double> ratios;
    int mostProgram = 0;
    int mostXargs = 0;
    // Covers the unusable rounds too: one missing output on either side makes it false for the
    // condition.
    bool allConverted = true;
    int rounds = 0;
};

ConditionResult runCondition(const QString &name, int burners, int rounds, const Plan &plan, const QString &argsFile,
                             const RunSettings &run)
{
    ConditionResult result;
    result.rounds = rounds;
    QList<QStringList> rows;
    const int files = int(plan.inputs.size());
    for (int r = 0; r < rounds; ++r) {
        // Rounds 1, 3, 5 start with the program and the others with xargs, so an advantage of
        // going first, such as a warm file cache, does not always fall to the same side.
        const bool programFirst = r % 2 == 0;
        printLine(QStringLiteral("%1, round %2...").arg(name).arg(r + 1));
        Side prog, plain;
        int burning = 0;
        {
            // Both sides of a round run beside the same burners.
            std::unique_ptr<Burners> load = burners > 0 ? std::make_unique<Burners>(burners) : nullptr;
            // Copied out because the burners are gone by the time the notes are written below.
            burning = load ? load->running() : 0;
            if (programFirst) {
                prog = runProgram(plan, run);
                plain = runXargs(plan, argsFile, run);
            } else {
                plain = runXargs(plan, argsFile, run);
                prog = runProgram(plan, run);
            }
        }
        QStringList notes;
        for (const QString &note : {prog.note, plain.note}) {
            if (!note.isEmpty())
                notes << note;
        }
        // Either side falling short spoils the round: a side that did less work would look faster
        // than it is.
        if (prog.converted != files || plain.converted != files)
            notes << QStringLiteral("converted %1/%2 of %3").arg(prog.converted).arg(plain.converted).arg(files);
        if (burning != burners)
            notes << QStringLiteral("only %1 of %2 burners started").arg(burning).arg(burners);
        // The checks on wall time also keep the division below from dividing by zero.
        const bool usable = notes.isEmpty() && prog.ok && plain.ok && prog.wall > 0 && plain.wall > 0;
        for (const QString &note : notes)
            printLine(QStringLiteral("%1 round %2 unusable: %3").arg(name).arg(r + 1).arg(note));
        // Above 1 the program is slower: 6.6 s against 6.0 s gives 1.10, the limit used in the
        // summary. An unusable round shows "-" and does not enter the median.
        const double ratio = usable ? prog.wall / plain.wall : 0;
        if (usable)
            result.ratios << ratio;
        // A round that failed must not have run more at once either.
        result.mostProgram = qMax(result.mostProgram, prog.mostFfmpeg);
        result.mostXargs = qMax(result.mostXargs, plain.mostFfmpeg);
        // Once false it stays false for the rest of the condition.
        result.allConverted = result.allConverted && prog.converted == files && plain.converted == files;
        rows << QStringList{QString::number(r + 1),
                            programFirst ? QStringLiteral("program first") : QStringLiteral("xargs first"),
                            num(prog.wall, 3), num(plain.wall, 3), usable ? num(ratio, 4) : QStringLiteral("-"),
                            QStringLiteral("%1/%2").arg(prog.converted).arg(plain.converted),
                            QStringLiteral("%1/%2").arg(prog.mostFfmpeg).arg(plain.mostFfmpeg),
                            QStringLiteral("%1/%2").arg(num(prog.cpu, 2), num(plain.cpu, 2)), num(prog.ownCpu, 2)};
    }
    printTable(QStringLiteral("%1: program --jobs %2 vs xargs -P %2, %3 files of 1 s to MP3%4")
                   .arg(name)
                   .arg(run.jobs)
                   .arg(files)
                   .arg(burners > 0 ? QStringLiteral(", %1 CPU-bound burners beside both").arg(burners) : QString()),
               {QStringLiteral("round"), QStringLiteral("order"), QStringLiteral("program wall s"),
                QStringLiteral("xargs wall s"), QStringLiteral("ratio"), QStringLiteral("converted p/x"),
                QStringLiteral("most ffmpeg alive p/x"), QStringLiteral("CPU s p/x"),
                QStringLiteral("program own CPU s")},
               rows);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral(
            "bench_command_line [--files M (300)] [--jobs N (2)] [--rounds R (3)] [--burners B (2)]\n"
            "  [--cpus C (2)] [--cpu-list LIST (C CPUs from 2 on)] [--program PATH] [--timeout S (1800)]\n"
            "  [--single-pairs K (5); also --single-rounds] [--sample-ms MS (5)]\n"
            "  One file alone: K alternated pairs, the median of the pairs' ratios.\n"
            "  The whole run (the sides and the burners too) is pinned to the CPUs chosen."));
        return 0;
    }
    // Values below 1 are raised to 1, so later code can rely on at least one input, round and job.
    // Burners may be 0, which leaves out the busy condition.
    const int files = qMax(1, opt.integer(QStringLiteral("--files"), 300));
    const int rounds = qMax(1, opt.integer(QStringLiteral("--rounds"), 3));
    const int burners = qMax(0, opt.integer(QStringLiteral("--burners"), 2));
    // --single-pairs wins, then --single-rounds, then 5: the inner lookup serves as the outer
    // one's fallback.
    const int singleRounds =
        qMax(1, opt.integer(QStringLiteral("--single-pairs"), opt.integer(QStringLiteral("--single-rounds"), 5)));
    RunSettings run;
    run.jobs = qMax(1, opt.integer(QStringLiteral("--jobs"), 2));
    run.timeoutSeconds = qMax(1, opt.integer(QStringLiteral("--timeout"), 1800));
    // Kept within 1 to 100 ms: 0 would make the sampler spin on the pinned CPUs, and a long
    // interval would miss short overlaps.
    run.sampleMs = qBound(1, opt.integer(QStringLiteral("--sample-ms"), 5), 100);

    // Pinned before any thread or child exists, so that all of them inherit it.
    const QList<int> allowed = allowedCpus();
    // At least 1 and at most the CPUs allowed; the inner qMax keeps the upper bound valid when the
    // allowed list is empty.
    const int cpuCount = qBound(1, opt.integer(QStringLiteral("--cpus"), 2), int(qMax<qsizetype>(1, allowed.size())));
    QList<int> cpus;
    if (opt.flag(QStringLiteral("--cpu-list"))) {
        cpus = parseCpuList(opt.text(QStringLiteral("--cpu-list"), QString()), allowed);
        if (cpus.isEmpty())
            printLine(QStringLiteral("--cpu-list names CPUs this process may not use (it may use %1); taking the "
                                     "default").arg(cpuText(allowed)));
    }
    // Reached both without --cpu-list and after a rejected one.
    if (cpus.isEmpty())
        cpus = defaultCpus(cpuCount, allowed);
    // A failure does not end the run; it is printed with the settings below so that the figures
    // can be read accordingly.
    const bool pinned = !cpus.isEmpty() && pinTo(cpus);

    QCoreApplication app(argc, argv);
    QString program = opt.text(QStringLiteral("--program"), QString());
    if (program.isEmpty()) {
        // Built beside the benchmarks: build/bench/<this> and build/src/<program>.
        const QDir here(QCoreApplication::applicationDirPath());
        for (const QString &candidate : {QStringLiteral("../src/harvolt-video-converter"),
                                         QStringLiteral("../bin/harvolt-video-converter"),
                                         QStringLiteral("harvolt-video-converter")}) {
            if (QFileInfo(here.filePath(candidate)).isExecutable()) {
                program = QDir::cleanPath(here.filePath(candidate));
                break;
            }
        }
    }
    // Also covers a --program path that does not exist. With nothing to measure the benchmark says
    // so and still returns 0.
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        printLine(QStringLiteral("no program to measure: build harvolt-video-converter or give --program PATH"));
        return 0;
    }
    // Made absolute because runProgram starts it with the home folder as its working directory.
    run.program = QFileInfo(program).absoluteFilePath();

    TestEnv::Sandbox sandbox;
    // A desktop session's runtime folder is a tmpfs (/run/user/<uid>): the outputs' locks live
    // there, where a lock file costs no disk write. The sandbox's is on disk; /dev/shm stands in.
    QTemporaryDir runtime(QStringLiteral("/dev/shm/bench_command_line-XXXXXX"));
    // If the folder could not be made, XDG_RUNTIME_DIR is left as it was; the line printed below
    // shows which one is in use.
    if (runtime.isValid()) {
        // A runtime folder is meant to be open to its owner only.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before the program is first started, since child processes take their environment
        // from this one.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    printLine(QStringLiteral("Runtime folder (the outputs' locks): %1").arg(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    // Has to come before presetCommand, which asks the program for the presets it finds in the
    // sandbox.
    if (!sandbox.installStarterPresets()) {
        printLine(QStringLiteral("the starter presets could not be installed in the sandbox"));
        return 0;
    }
    QString why;
    const QString command = presetCommand(run.program, &why);
    if (command.isEmpty()) {
        printLine(why);
        return 0;
    }
    const QDir work(sandbox.workDir());
    work.mkpath(QStringLiteral("inputs"));
    work.mkpath(QStringLiteral("xargs"));
    run.stderrFile = work.filePath(QStringLiteral("program-stderr.txt"));
    printLine(QStringLiteral("Making %1 inputs of 1 s (FLAC, sine)...").arg(files));
    QStringList inputs;
    if (!makeTones(work.filePath(QStringLiteral("inputs")), files, 1, &inputs))
        return 0;
    const Plan plan = makeXargsPlan(command, inputs, work.filePath(QStringLiteral("xargs")));
    const Plan single = firstOnly(plan);
    const QString argsFile = work.filePath(QStringLiteral("xargs-args"));
    const QString singleArgsFile = work.filePath(QStringLiteral("xargs-args-1"));
    // A command needs a word besides the program's name, or xargs would be told to take 0 words at
    // a time. Both files are written once and read again in each round.
    if (plan.programArgs.first().size() < 2 || !writeArgsFile(argsFile, plan.xargsArgs)
        || !writeArgsFile(singleArgsFile, single.xargsArgs)) {
        printLine(QStringLiteral("the commands cannot be handed to xargs"));
        return 0;
    }
    printLine(QStringLiteral("Program: %1").arg(run.program));
    printLine(QStringLiteral("Preset \"%1\": %2").arg(kPresetTitle, command));
    printLine(QStringLiteral("First command: %1").arg(String_Unit::JoinCommand(plan.programArgs.first())));
    printLine(QStringLiteral("%1 at once; pinned to CPU %2%3 (of %4 allowed)")
                  .arg(run.jobs)
                  .arg(cpuText(cpus))
                  .arg(pinned ? QString() : QStringLiteral(" -- the pinning FAILED"))
                  .arg(allowed.size()));

    // One file alone: what starting the program costs, beside one ffmpeg run.
    QList<double> singleProgram, singleXargs, singleRatios;
    bool singleOk = true;
    for (int r = 0; r < singleRounds; ++r) {
        Side prog, plain;
        if (r % 2 == 0) {
            prog = runProgram(single, run);
            plain = runXargs(single, singleArgsFile, run);
        } else {
            plain = runXargs(single, singleArgsFile, run);
            prog = runProgram(single, run);
        }
        for (const QString &note : {prog.note, plain.note}) {
            if (!note.isEmpty())
                printLine(QStringLiteral("one file, round %1: %2").arg(r + 1).arg(note));
        }
        // Both sides must succeed for the pair to count, so the three lists stay the same length
        // and their entries belong together.
        if (prog.ok && plain.ok && prog.converted == 1 && plain.converted == 1) {
            singleProgram << prog.wall;
            singleXargs << plain.wall;
            // Taken within the pair, whose two runs are close in time, so a slow spell of the
            // machine tends to affect both.
            singleRatios << prog.wall / plain.wall;
        } else {
            singleOk = false;
        }
    }

    const ConditionResult quiet = runCondition(QStringLiteral("quiet"), 0, rounds, plan, argsFile, run);
    // Without burners the result stays empty, with 0 rounds and no ratios, and the summary leaves
    // out its ratio row.
    const ConditionResult busy = burners > 0 ? runCondition(QStringLiteral("busy"), burners, rounds, plan, argsFile, run)
                                             : ConditionResult{};

    // The median of no ratios is 0, which would pass as <= 1.10, so an empty list is tested for
    // and gives "-" and "NOT met".
    const auto ratioRow = [](const QString &name, const ConditionResult &c) {
        const double m = median(c.ratios);
        return QStringList{QStringLiteral("median wall ratio program/xargs, %1").arg(name),
                           c.ratios.isEmpty() ? QStringLiteral("-") : num(m, 4), QStringLiteral("<= 1.10"),
                           verdict(!c.ratios.isEmpty() && m <= 1.10)};
    };
    // The limit on processes has to hold in both conditions, so the worse of the two is judged.
    const int mostProgram = qMax(quiet.mostProgram, busy.mostProgram);
    const int mostXargs = qMax(quiet.mostXargs, busy.mostXargs);
    // Without this a benchmark in which nothing ran would meet the limit, since 0 is below the
    // number of jobs.
    const bool anyUsable = !quiet.ratios.isEmpty() || !busy.ratios.isEmpty();
    const bool boundMet = anyUsable && mostProgram <= run.jobs;
    const double sp = median(singleProgram), sx = median(singleXargs);
    QList<QStringList> summary{ratioRow(QStringLiteral("quiet"), quiet)};
    if (burners > 0)
        summary << ratioRow(QStringLiteral("busy"), busy);
    // The one-file ratio appears in two forms that can differ. Program times 2, 3, 4 against xargs
    // times 1, 3, 2 have medians 3 and 2, a ratio of 1.5, while the pairs' ratios 2, 1, 2 have the
    // median 2. The target of 1.30 is applied to the second form.
    summary << QStringList{QStringLiteral("most ffmpeg alive at once, program"), QString::number(mostProgram),
                           QStringLiteral("<= %1").arg(run.jobs), verdict(boundMet)}
            << QStringList{QStringLiteral("most ffmpeg alive at once, xargs"), QString::number(mostXargs), QString(),
                           QString()}
            << QStringList{QStringLiteral("every file converted on both sides"),
                           quiet.allConverted && (burners == 0 || busy.allConverted) ? QStringLiteral("yes")
                                                                                      : QStringLiteral("no"),
                           QString(), QString()}
            << QStringList{QStringLiteral("rounds usable quiet / busy"),
                           QStringLiteral("%1 of %2 / %3 of %4")
                               .arg(quiet.ratios.size())
                               .arg(quiet.rounds)
                               .arg(busy.ratios.size())
                               .arg(busy.rounds),
                           QString(), QString()}
            << QStringList{QStringLiteral("one file alone, program wall s (median of %1)").arg(singleProgram.size()),
                           singleProgram.isEmpty() ? QStringLiteral("-") : num(sp, 3), QString(), QString()}
            << QStringList{QStringLiteral("one file alone, xargs (ffmpeg) wall s (median of %1)").arg(singleXargs.size()),
                           singleXargs.isEmpty() ? QStringLiteral("-") : num(sx, 3), QString(), QString()}
            << QStringList{QStringLiteral("one file alone, ratio of the medians"),
                           singleProgram.isEmpty() || sx <= 0 ? QStringLiteral("-") : num(sp / sx, 2),
                           QString(), singleOk ? QString() : QStringLiteral("some rounds unusable")}
            << QStringList{QStringLiteral("one file alone, median of %1 pairs' ratios (lowest-highest)").arg(singleRatios.size()),
                           singleRatios.isEmpty()
                               ? QStringLiteral("-")
                               : QStringLiteral("%1 (%2-%3)")
                                     .arg(num(median(singleRatios), 3),
                                          num(*std::min_element(singleRatios.cbegin(), singleRatios.cend()), 3),
                                          num(*std::max_element(singleRatios.cbegin(), singleRatios.cend()), 3)),
                           QStringLiteral("<= 1.30"),
                           singleRatios.isEmpty() ? QString() : verdict(median(singleRatios) <= 1.30)};
    printTable(QStringLiteral("Summary (CPU %1, --jobs %2, %3 files, %4 rounds per condition)")
                   .arg(cpuText(cpus))
                   .arg(run.jobs)
                   .arg(files)
                   .arg(rounds),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")},
               summary);
    const bool quietMet = !quiet.ratios.isEmpty() && median(quiet.ratios) <= 1.10;
    // A busy condition that was not asked for counts as met; one that ran without a usable round
    // does not.
    const bool busyMet = burners == 0 || (!busy.ratios.isEmpty() && median(busy.ratios) <= 1.10);
    // Joins the two batch ratios and the process limit. The one-file target has its verdict in the
    // table only.
    printLine(QStringLiteral("targets: %1").arg(verdict(quietMet && busyMet && boundMet)));
    // The status is 0 whether or not the targets are met, so a caller has to read the printed
    // verdict.
    return 0;
}
