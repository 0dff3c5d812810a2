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
    // The last line is copied once per chunk, from the batch.
    if (lastEnd >= 0)
        m_last = m_batch.mid(lastEnd - lastSize, lastSize);
    return started;
}

bool OutputLines::finish()
{
    const QString rest = m_lines.finish();
    if (rest.isEmpty())
        return false;
    m_last = rest;
    return take(rest);
}

QString OutputLines::takeBatch()
{
    QString batch;
    batch.swap(m_batch);
    return batch;
}
