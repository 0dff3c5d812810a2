#include "LineAssembler.h"

QStringList LineAssembler::add(const QString &chunk)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = chunk.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = chunk.at(i);
        if (c == u'\n' && m_afterCr && i == 0) {
            // The LF of a CR LF that a chunk boundary cut apart.
            start = 1;
        } else if (c == u'\r' || c == u'\n') {
            m_partial += QStringView(chunk).mid(start, i - start);
            lines.append(m_partial);
            m_partial.clear();
            start = i + 1;
            if (c == u'\r' && i + 1 < n && chunk.at(i + 1) == u'\n') {
                ++i;
                start = i + 1;
            }
        }
        m_afterCr = false;
    }
    if (n > 0)
        m_afterCr = chunk.back() == u'\r';
    m_partial += QStringView(chunk).mid(start);
    return lines;
}

QString LineAssembler::finish()
{
    m_afterCr = false;
    QString rest;
    rest.swap(m_partial);
    return rest;
}
