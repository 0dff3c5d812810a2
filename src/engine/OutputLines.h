#pragma once

#include "core/LineAssembler.h"

#include <QString>

// A conversion's output on its way to the memo: whole non-empty lines, gathered into one batch
// so that a flood of output costs one memo append per batch, not one per line.
class OutputLines
{
public:
    // Takes a chunk; true when it started a new batch (the owner then schedules one flush).
    bool add(QStringView chunk);
    // Takes the unfinished last line at the end of the run; true as add().
    bool finish();
    // The waiting lines joined by LF (empty when none); the batch starts afresh.
    QString takeBatch();
    bool hasBatch() const { return !m_batch.isEmpty(); }
    // The last complete non-empty line.
    const QString &lastLine() const;
    // How many non-empty lines have come so far.
    qint64 lineCount() const { return m_count; }

private:
    bool take(QStringView line);

    // The last line is copied out of the batch only when asked for or when the batch goes.
    void keepLast() const;

    LineAssembler m_lines;
    QString m_batch;
    mutable QString m_last;
    mutable qsizetype m_lastAt = -1; // where the last line starts in the batch, while only there
    qsizetype m_lastSize = 0;
    qint64 m_count = 0;
};
