/*
 * Gathers the non-empty lines of incoming chunks into one LF-joined batch; the line that opens a
 * batch makes the call return true. The last line is kept as a position in that batch until it has
 * to outlive it.
 */
#include "engine/OutputLines.h"

bool OutputLines::take(QStringView line)
{
    if (line.isEmpty())
        return false;
    ++m_count;
    const bool started = m_batch.isEmpty();
    if (!started)
        m_batch += u'\n';
    m_batch += line;
    return started;
}

bool OutputLines::add(QStringView chunk)
{
    bool started = false;
    qsizetype lastSize = 0;
    qsizetype lastEnd = -1; // where the last line ends in the batch, when it came from the batch
    m_lines.add(chunk, [&](QStringView line) {
        if (line.isEmpty())
            return;
        started = take(line) || started;
        lastEnd = m_batch.size();
        lastSize = line.size();
    });
    if (lastEnd >= 0) {
        // With "ab" waiting and "cde" added, the batch is 6 long, so the last line starts at 6 - 3
        // = 3.
        m_lastAt = lastEnd - lastSize;
        m_lastSize = lastSize;
    }
    return started;
}

void OutputLines::keepLast() const
{
    if (m_lastAt < 0)
        return;
    m_last = m_batch.mid(m_lastAt, m_lastSize);
    m_lastAt = -1;
}

const QString &OutputLines::lastLine() const
{
    keepLast();
    return m_last;
}

bool OutputLines::finish()
{
    const QString rest = m_lines.finish();
    if (rest.isEmpty())
        return false;
    // The rest is stored directly, so an older position must not let keepLast overwrite it.
    m_lastAt = -1;
    m_last = rest;
    return take(rest);
}

QString OutputLines::takeBatch()
{
    keepLast();
    QString batch;
    batch.swap(m_batch);
    return batch;
}
