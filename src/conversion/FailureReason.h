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
    void clear();

private:
    static bool keeps(QStringView line);
    void push(QStringView line);

    std::array<QString, kCapacity> m_ring;
    int m_next = 0;
    int m_count = 0;
};

// The line of `lines` (oldest first) that best tells why a run failed, trimmed: the last one
// that reads as an error, else (unless `errorsOnly`) the last one at all; ffmpeg's closing
// "Conversion failed!" only when nothing says more. Empty when no line will do.
QString PickFailureReason(const QStringList &lines, bool errorsOnly = false);
