#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Turns output chunks, which split lines anywhere, into whole lines: a line ends at CR LF, at a
// lone CR or at a lone LF, also when a chunk boundary falls between CR and LF; an unfinished
// line waits for the next chunk; finish() hands over the last one.
class LineAssembler
{
public:
    // The lines completed by this chunk, empty ones included.
    QStringList add(const QString &chunk);

    // The same, handing each completed line to `onLine(QStringView)` without copying it when it
    // lies whole inside the chunk. The view is valid only during the call.
    template <typename OnLine>
    void add(QStringView chunk, OnLine &&onLine);

    // The unfinished last line, if any (empty text otherwise); the buffer is cleared.
    QString finish();

    // Every line of a whole run's chunks, the unfinished last one included.
    static QStringList lines(const QStringList &chunks);

private:
    QString m_partial;
    bool m_afterCr = false; // the last chunk ended in CR: a LF opening the next one belongs to it
};

template <typename OnLine>
void LineAssembler::add(QStringView chunk, OnLine &&onLine)
{
    const qsizetype n = chunk.size();
    if (n == 0)
        return;
    qsizetype start = 0;
    if (m_afterCr && chunk.front() == u'\n')
        start = 1; // the LF of a CR LF that a chunk boundary cut apart
    for (qsizetype i = start; i < n; ++i) {
        const QChar c = chunk[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const QStringView piece = chunk.mid(start, i - start);
        if (m_partial.isEmpty()) {
            onLine(piece);
        } else {
            m_partial += piece;
            onLine(QStringView(m_partial));
            m_partial.clear();
        }
        if (c == u'\r' && i + 1 < n && chunk[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    m_afterCr = chunk.back() == u'\r';
    if (start < n)
        m_partial += chunk.mid(start);
}
