#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The last few lines of a run's output that are not progress lines: what ffmpeg said last,
// kept small however much the run prints.
class RecentLines
{
public:
    static constexpr int kCapacity = 8;
    // Longer lines are cut: a reason is one line to show, not a dump.
    static constexpr qsizetype kMaxLineLength = 1000;

    // Takes lines joined by LF, as the job hands them on; empty and progress lines are skipped.
    void addBatch(QStringView batch);
    void add(QStringView line);
    // Oldest first.
    QStringList lines() const;
    // The newest progress line among those looked at ("frame= ... time=..."); empty: none.
    const QString &lastProgressLine() const { return m_lastProgress; }
    void clear();

private:
    static bool keeps(QStringView line);
    void push(QStringView line);

    std::array<QString, kCapacity> m_ring;
    QString m_lastProgress;
    int m_next = 0;
    int m_count = 0;
};

// Why a run failed, from `lines` (oldest first), on one line as every place shows it (the output's
// "--> Reason" line, the command line's notes, the panel's label, the notification): the newest
// distinct lines that read as errors, three at most, those that say what went wrong ("[matroska @
// 0x…] …", "FILE: Invalid data found when processing input") before ffmpeg's generic wrappers around
// them ("av_interleaved_write_frame(): …", "Error writing trailer of …"), each group oldest first,
// joined by "; ". With none, the last line unless `errorsOnly`; ffmpeg's closing "Conversion failed!"
// only when nothing says more. Empty when no line will do. `inputPath` (as ffmpeg was given it) is
// left out: wherever the reason shows, the file is named already.
QString PickFailureReason(const QStringList &lines, bool errorsOnly = false, const QString &inputPath = {});

// `reason` (one line or several joined as PickFailureReason joins them) without `inputPath`: a part
// that starts with "PATH: " loses it, the path anywhere else becomes the file's name.
QString WithoutInputPath(const QString &reason, const QString &inputPath);
