/*
 * Collects the lines that the header's template add() finds, for callers wanting lists instead of
 * views.
 */
#include "core/LineAssembler.h"

QStringList LineAssembler::add(const QString &chunk)
{
    QStringList lines;
    add(QStringView(chunk), [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

qsizetype LineAssembler::pieceEnd(QStringView text)
{
    // A high surrogate at index 65535 has its low half next, so the piece ends at 65535 units.
    return text.at(kMaxLine - 1).isHighSurrogate() ? kMaxLine - 1 : kMaxLine;
}

QString LineAssembler::finish()
{
    // Otherwise a LF opening the next run would be swallowed.
    m_afterCr = false;
    QString rest;
    rest.swap(m_partial);
    return rest;
}

QStringList LineAssembler::lines(const QStringList &chunks)
{
    LineAssembler assembler;
    QStringList all;
    for (const QString &chunk : chunks)
        all += assembler.add(chunk);
    const QString last = assembler.finish();
    if (!last.isEmpty())
        all.append(last);
    return all;
}
