#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <thread>

namespace Bench {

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

// Own settings, presets and an empty tools' folder (so ffmpeg comes from PATH) for the life of
// the object; the real user's configuration is never touched.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    QString configDir() const;
    QString toolsDir() const;
    QString workDir() const;
    // Copies the starter presets where the program loads them from.
    bool installStarterPresets() const;

private:
    QTemporaryDir m_root;
};

// Answers every question with OK/Yes and records what would have been shown.
class RecordingDialogs final : public IDialogs
{
public:
    RecordingDialogs();
    ~RecordingDialogs() override;

    QStringList shown;

    bool askOkCancel(QWidget *parent, const QString &text, Icon icon) override;
    bool askYesNo(QWidget *parent, const QString &text, Icon icon) override;
    int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) override;
    int chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items) override;
    void message(QWidget *parent, const QString &text, Icon icon, Button button) override;
    QString chooseOpenFile(QWidget *parent, const QString &folder) override;
    QString chooseFolder(QWidget *parent, const QString &folder) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &folder,
                           const QString &proposedName, const QString &filter,
                           const QString &defaultSuffix) override;
    void openFolder(const QString &folder) override;
    void openUrl(const QUrl &url) override;
};

// CPU seconds (user + system) of this process, and of its children that have been waited for.
double cpuSelfSeconds();
double cpuChildrenSeconds();

// From /proc/self/status, in bytes.
qint64 rssBytes();
qint64 peakRssBytes();
int openFdCount();
// Processes whose parent is this process, counted from /proc.
int liveChildCount();

// Samples children, resident memory and descriptors from a thread of its own, so that the
// main thread being measured is never held up by the sampling.
class ResourceSampler
{
public:
    explicit ResourceSampler(int intervalMs = 20);
    ~ResourceSampler();
    void start();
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

// Runs the event loop until `done` holds (checked every `pollMs`) or the time runs out.
bool waitUntil(const std::function<bool()> &done, int timeoutMs, int pollMs = 5);
// Runs pending events, deferred deletions included.
void settle(int ms = 50);

// A clip from ffmpeg's lavfi sources; false when ffmpeg failed.
bool makeClip(const QString &path, int seconds, const QString &size, const QStringList &codecArgs);

double median(QList<double> values);
// Nearest-rank percentile, p in 0..100.
double percentile(QList<double> values, double p);

QString num(double value, int decimals = 2);
QString mib(qint64 bytes);
QString verdict(bool met);

// A plain table: columns padded to their widest cell, numbers right-aligned.
void printTable(const QString &title, const QStringList &header, const QList<QStringList> &rows);
void printLine(const QString &text = QString());

} // namespace Bench
