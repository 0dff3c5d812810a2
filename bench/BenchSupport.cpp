/*
 * Gives the benchmark programs their shared tools: option lookup, readings of CPU time, memory,
 * descriptors and children from getrusage and /proc, event-loop timing, small statistics, text
 * tables and test inputs. The readings are plain functions that open /proc afresh at each call and
 * keep no state; ResourceSampler calls them in a loop on its own thread and keeps the highest
 * values in atomics. LatenessMeter and waitUntil instead work through Qt timers, so they need a
 * running event loop in the calling thread. makeTones produces the input files and makeXargsPlan
 * then turns them into two matching lists of commands.
 */
#include "BenchSupport.h"

#include "TestEnv.h"

#include "ffmpeg/CommandBuilder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

void useOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

Options::Options(int argc, char **argv)
{
    // Index 0 is the program's own name. Only argv is read here, so options can be looked up
    // before a QCoreApplication exists.
    for (int i = 1; i < argc; ++i)
        m_args << QString::fromLocal8Bit(argv[i]);
}

QString Options::text(const QString &name, const QString &fallback) const
{
    // The first occurrence wins. A name that stands last has no value after it and gives the
    // fallback, and the word after a name is taken as its value even if it looks like another
    // option.
    const qsizetype i = m_args.indexOf(name);
    if (i < 0 || i + 1 >= m_args.size())
        return fallback;
    return m_args.at(i + 1);
}

int Options::integer(const QString &name, int fallback) const
{
    bool ok = false;
    // An absent option becomes an empty string, which fails to parse just as "abc" does, so both
    // cases end in the fallback.
    const int v = text(name, QString()).toInt(&ok);
    return ok ? v : fallback;
}

double Options::number(const QString &name, double fallback) const
{
    bool ok = false;
    const double v = text(name, QString()).toDouble(&ok);
    return ok ? v : fallback;
}

bool Options::flag(const QString &name) const
{
    return m_args.contains(name);
}

static double seconds(const rusage &u)
{
    // Whole seconds and microseconds are summed apart, then joined: 2 s + 1 s and 500000 + 250000
    // us give 3 + 0.75 = 3.75.
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double cpuSelfSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return seconds(u);
}

double cpuChildrenSeconds()
{
    rusage u{};
    // The kernel adds a child here only once it has been waited for, so a child still running
    // contributes nothing yet.
    getrusage(RUSAGE_CHILDREN, &u);
    return seconds(u);
}

static qint64 statusField(const char *key)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    const size_t n = std::strlen(key);
    qint64 kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) == 0) {
            // atoll skips the blanks after the key and stops at the unit: "VmRSS:   1234 kB" gives
            // 1234, returned as 1234 * 1024 = 1263616 bytes. A missing file or key gives 0.
            kb = std::atoll(line + n);
            break;
        }
    }
    std::fclose(f);
    return kb * 1024;
}

qint64 rssBytes() { return statusField("VmRSS:"); }
qint64 peakRssBytes() { return statusField("VmHWM:"); }

int openFdCount()
{
    int count = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (dirent *e = readdir(d)) {
            // Skips "." and "..", which are not descriptors.
            if (e->d_name[0] != '.')
                ++count;
        }
        closedir(d);
    }
    return count - 1; // the directory being read
}

namespace {

// The state and parent of a process, from /proc/<pid>/stat.
bool stateOf(const char *pid, char *state, int *ppid)
{
    char path[300];
    char buf[512];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    FILE *f = std::fopen(path, "r");
    if (!f)
        return false;
    // One byte is held back for the terminator that strrchr and sscanf rely on.
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const char *close = std::strrchr(buf, ')');
    // Both fields must convert. A process that ended before its file could be read also gives
    // false, and the callers then leave it out of the count.
    return close && std::sscanf(close + 1, " %c %d", state, ppid) == 2;
}

// The children the kernel lists for each thread of `self`: a few files, not every process of
// the machine (whose number, on a shared machine, would make the measuring cost what it
// measures). -1 where the kernel keeps no such list.
int listedChildCount(pid_t self)
{
    char path[300];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(self));
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    int count = 0;
    bool listed = false;
    while (dirent *t = readdir(tasks)) {
        // Thread folders have numeric names; this passes over "." and "..".
        if (t->d_name[0] < '0' || t->d_name[0] > '9')
            continue;
        std::snprintf(path, sizeof path, "/proc/%d/task/%s/children", int(self), t->d_name);
        FILE *f = std::fopen(path, "r");
        if (!f)
            continue;
        // One readable list is enough to trust the count, so a process without children returns 0
        // and not the -1 that would send the caller to the full scan.
        listed = true;
        char pid[32];
        while (std::fscanf(f, "%31s", pid) == 1) {
            char state = 0;
            int ppid = 0;
            // The state and parent are read again because a listed child may have become a zombie
            // or gone since the list was written.
            if (stateOf(pid, &state, &ppid) && ppid == self && state != 'Z')
                ++count;
        }
        std::fclose(f);
    }
    closedir(tasks);
    return listed ? count : -1;
}

} // namespace

int liveChildCount(qint64 parentPid)
{
    const pid_t self = parentPid > 0 ? pid_t(parentPid) : getpid();
    // The scan of the whole of /proc below runs only when the short way reports -1, for instance
    // on a kernel without the children files.
    if (const int listed = listedChildCount(self); listed >= 0)
        return listed;
    int count = 0;
    DIR *d = opendir("/proc");
    if (!d)
        return 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        char state = 0;
        int ppid = 0;
        if (stateOf(e->d_name, &state, &ppid) && ppid == self && state != 'Z')
            ++count;
    }
    closedir(d);
    return count;
}

ResourceSampler::ResourceSampler(int intervalMs)
    : m_interval(intervalMs)
{
}

ResourceSampler::~ResourceSampler()
{
    // The sampling thread uses this object's members, and destroying a joinable std::thread ends
    // the program, so it has to be joined first.
    stop();
}

void ResourceSampler::start(qint64 parentPid)
{
    // Assigning to a std::thread that is still joinable would terminate the program. Joining first
    // also keeps the old thread from writing into the maxima reset below.
    stop();
    m_maxChildren = 0;
    m_maxRss = 0;
    m_maxFds = 0;
    m_run = true;
    m_thread = std::thread([this, parentPid] {
        while (m_run) {
            // Load, compare and store are separate steps, which is enough because this thread is
            // the only writer while it runs. A peak that rises and falls between two samples is
            // not seen.
            m_maxChildren = std::max(m_maxChildren.load(), liveChildCount(parentPid));
            m_maxRss = std::max(m_maxRss.load(), rssBytes());
            m_maxFds = std::max(m_maxFds.load(), openFdCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(m_interval));
        }
    });
}

void ResourceSampler::stop()
{
    // The flag has to fall before the join, or the loop would never end. The join may wait for a
    // sample and one sleep of m_interval.
    m_run = false;
    if (m_thread.joinable())
        m_thread.join();
}

LatenessMeter::LatenessMeter(int intervalMs)
    : m_interval(intervalMs), m_timer(new QTimer)
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(m_interval);
    // Each firing stores how far past the interval it came: with 10 ms armed and 13.5 ms elapsed,
    // the sample is 3.5. Early firings are stored as 0.
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        m_samples << std::max(0.0, double(m_armed.nsecsElapsed()) / 1e6 - double(m_interval));
        // The clock restarts together with the timer, after the sample is taken, so one long block
        // of the loop yields one large sample and does not carry over into the next.
        m_armed.start();
        m_timer->start();
    });
}

LatenessMeter::~LatenessMeter()
{
    // Deleting the timer also drops the connection whose lambda holds this object.
    delete m_timer;
}

void LatenessMeter::start()
{
    m_samples.clear();
    m_armed.start();
    m_timer->start();
}

void LatenessMeter::stop()
{
    // A delay still running when the meter stops counts too: it is the longest one may be.
    if (m_timer->isActive()) {
        const double late = double(m_armed.nsecsElapsed()) / 1e6 - double(m_interval);
        if (late > 0)
            m_samples << late;
    }
    m_timer->stop();
}

double LatenessMeter::max() const
{
    return m_samples.isEmpty() ? 0 : *std::max_element(m_samples.begin(), m_samples.end());
}

double LatenessMeter::p99() const
{
    return percentile(m_samples, 99);
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs, int pollMs)
{
    // A condition that already holds returns without entering the event loop.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    bool met = false;
    QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The condition is tested before the deadline, so one that comes true by the last poll
        // still counts as met. The deadline is noticed only at a poll, so the wait can overrun by
        // about pollMs.
        if (done()) {
            met = true;
            loop.quit();
        } else if (deadline.hasExpired()) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return met;
}

void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        // Deferred deletions are sent explicitly because processEvents may leave them queued. The
        // do-while gives at least one pass even for 0 ms.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (!deadline.hasExpired());
    // Objects marked for deletion during the last pass are still waiting here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // With an even count the two middle values are averaged: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 50 values and p = 99, 49.5 rounds up to rank 50, index 49, the largest. For p = 0 the
    // rank is 0, and the clamp turns index -1 into 0.
    const qsizetype rank = qsizetype(std::ceil(p / 100.0 * double(values.size())));
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

QString num(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString mib(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("NOT met");
}

static bool looksNumeric(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        // Accepts signs, "x" and "%" so that cells such as "1.25x", "50%" or a lone "-" line up
        // with numbers; "2/3" does not pass.
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'x' || c == u'%'))
            return false;
    }
    return true;
}

void printTable(const QString &title, const QStringList &header, const QList<QStringList> &rows)
{
    QList<qsizetype> width;
    for (const QString &h : header)
        width << h.size();
    for (const QStringList &r : rows) {
        // The header fixes the number of columns: cells beyond it are neither measured nor
        // printed, and short rows are filled with blanks.
        for (qsizetype i = 0; i < r.size() && i < width.size(); ++i)
            width[i] = std::max(width[i], r.at(i).size());
    }
    auto line = [&](const QStringList &cells, bool isHeader) {
        QString out;
        for (qsizetype i = 0; i < width.size(); ++i) {
            const QString cell = i < cells.size() ? cells.at(i) : QString();
            if (i)
                out += QStringLiteral("  ");
            out += (!isHeader && i > 0 && looksNumeric(cell)) ? cell.rightJustified(width.at(i))
                                                               : cell.leftJustified(width.at(i));
        }
        return out;
    };
    printLine();
    if (!title.isEmpty())
        printLine(title);
    printLine(line(header, true));
    QString rule;
    for (qsizetype i = 0; i < width.size(); ++i)
        rule += (i ? QStringLiteral("  ") : QString()) + QString(width.at(i), u'-');
    printLine(rule);
    for (const QStringList &r : rows)
        printLine(line(r, false));
}

void printLine(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed at each line so that progress shows at once even when the output goes to a pipe or
    // file.
    std::fflush(stdout);
}

bool makeTones(const QString &folder, int files, int seconds, QStringList *inputs)
{
    const QString first = QDir(folder).filePath(QStringLiteral("tone0000.flac"));
    int rc = -1;
    const QString out = TestEnv::runTool(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
         QStringLiteral("-c:a"), QStringLiteral("flac"), first},
        &rc, kClipTimeoutMs);
    if (rc != 0 || !QFile::exists(first)) {
        printLine(QStringLiteral("ffmpeg could not make the input: ") + out.trimmed());
        return false;
    }
    // Copies: every conversion then does exactly the same work, on either side.
    *inputs << first;
    for (int i = 1; i < files; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("tone%1.flac").arg(i, 4, 10, QLatin1Char('0')));
        // QFile::copy does not overwrite, so a tone left in the folder by an earlier call makes
        // this fail.
        if (!QFile::copy(first, path)) {
            printLine(QStringLiteral("cannot copy the input to ") + path);
            return false;
        }
        *inputs << path;
    }
    return true;
}

XargsPlan makeXargsPlan(const QString &templ, const QStringList &inputs, const QString &xargsFolder)
{
    XargsPlan plan;
    plan.inputs = inputs;
    for (const QString &input : inputs) {
        // As the job builds it (ConversionJob::start), so both sides run the same words.
        CommandRequest req;
        req.plan.presetCommand = templ;
        req.inputPath = input;
        req.workDir = QDir::homePath();
        const ConversionCommand cmd = BuildConversionCommand(req);
        QStringList moved = cmd.args;
        // The last word of a command is taken to be its output path. Only the file name is kept,
        // so inputs must have distinct names, or their outputs would meet in xargsFolder.
        moved.last() = QDir(xargsFolder).filePath(QFileInfo(cmd.outputFilename).fileName());
        plan.programArgs << cmd.args;
        plan.xargsArgs << moved;
    }
    return plan;
}

} // namespace Bench
