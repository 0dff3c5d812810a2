#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

class QTimer;

namespace Bench {

// For TestEnv::makeClip: a long 1280x720 clip takes ffmpeg minutes on a busy machine.
constexpr int kClipTimeoutMs = 600000;

// Sets QT_QPA_PLATFORM=offscreen unless the caller chose a platform; call before QApplication.
void useOffscreen();

// "--name value" and "--flag" options; anything unknown is reported and ignored.
class Options
{
public:
    Options(int argc, char **argv);
    int integer(const QString &name, int fallback) const;
    double number(const QString &name, double fallback) const;
    QString text(const QString &name, const QString &fallback) const;
    bool flag(const QString &name) const;
    bool help() const { return flag(QStringLiteral("--help")); }

private:
    QStringList m_args;
};

// CPU seconds (user + system) of this process, and of its children that have been waited for.
double cpuSelfSeconds();
double cpuChildrenSeconds();

// From /proc/self/status, in bytes.
qint64 rssBytes();
qint64 peakRssBytes();
int openFdCount();
// Processes (zombies aside) whose parent is `parentPid`, this process by default, counted from /proc.
int liveChildCount(qint64 parentPid = 0);

// Samples children, resident memory and descriptors from a thread of its own, so that the
// main thread being measured is never held up by the sampling.
class ResourceSampler
{
public:
    explicit ResourceSampler(int intervalMs = 20);
    ~ResourceSampler();
    // Children are counted under `parentPid` (this process by default); memory and descriptors
    // are always this process's.
    void start(qint64 parentPid = 0);
    void stop();
    int maxChildren() const { return m_maxChildren; }
    qint64 maxRss() const { return m_maxRss; }
    int maxFds() const { return m_maxFds; }

private:
    int m_interval;
    std::atomic<bool> m_run{false};
    std::atomic<int> m_maxChildren{0};
    std::atomic<qint64> m_maxRss{0};
    std::atomic<int> m_maxFds{0};
    std::thread m_thread;
};

// The main thread's event-loop delay: the lateness of a chain of single-shot timers, each armed
// when the last one fired, recorded for as long as the meter runs and the event loop turns.
class LatenessMeter
{
public:
    explicit LatenessMeter(int intervalMs = 10);
    ~LatenessMeter();
    void start();
    void stop();
    const QList<double> &samples() const { return m_samples; }
    double max() const;
    double p99() const;

private:
    int m_interval;
    QList<double> m_samples;
    QTimer *m_timer;
    QElapsedTimer m_armed;
};

// Runs the event loop until `done` holds (checked every `pollMs`) or the time runs out.
bool waitUntil(const std::function<bool()> &done, int timeoutMs, int pollMs = 5);
// Runs pending events, deferred deletions included.
void settle(int ms = 50);

double median(QList<double> values);
// Nearest-rank percentile, p in 0..100.
double percentile(QList<double> values, double p);

QString num(double value, int decimals = 2);
QString mib(qint64 bytes);
QString verdict(bool met);

// A plain table: columns padded to their widest cell, numbers right-aligned.
void printTable(const QString &title, const QStringList &header, const QList<QStringList> &rows);
void printLine(const QString &text = QString());

// `files` FLAC tones of `seconds` in `folder`, tone0000.flac on: one made by ffmpeg, the rest its
// copies, so that every conversion does exactly the same work. False (and said why) when not.
bool makeTones(const QString &folder, int files, int seconds, QStringList *inputs);

// Each input with the argument list the program builds for it from the preset command `templ`
// (no range, the output beside the input), and the same list with the output moved to
// `xargsFolder`, for the same commands through `xargs`.
struct XargsPlan
{
    QStringList inputs;
    QList<QStringList> programArgs;
    QList<QStringList> xargsArgs;
};
XargsPlan makeXargsPlan(const QString &templ, const QStringList &inputs, const QString &xargsFolder);

} // namespace Bench
