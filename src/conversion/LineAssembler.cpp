#include "LineAssembler.h"

QStringList LineAssembler::add(const QString &chunk)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = chunk.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = chunk.at(i);
        if (c == u'\r' || c == u'\n') {
            m_partial += QStringView(chunk).mid(start, i - start);
            lines.append(m_partial);
            m_partial.clear();
            start = i + 1;
        }
    }
    m_partial += QStringView(chunk).mid(start);
    return lines;
}

QString LineAssembler::finish()
{
    QString rest;
    rest.swap(m_partial);
    return rest;
}
