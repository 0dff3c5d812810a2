/*
 * Gathers completed lines into a list, and at the end empties the buffer for fresh output.
 */
#include "LineAssembler.h"

QStringList LineAssembler::add(const QString &chunk)
{
    QStringList lines;
    add(QStringView(chunk), [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString LineAssembler::finish()
{
    m_afterCr = false;
    QString rest;
    rest.swap(m_partial);
    return rest;
}
