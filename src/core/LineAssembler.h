#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Turns output chunks, which split lines anywhere, into whole lines: a line ends at CR LF, at a
// lone CR or at a lone LF, also when a chunk boundary falls between CR and LF; an unfinished
// line waits for the next chunk; finish() hands over the last one. A line longer than kMaxLine
// is handed over in pieces of kMaxLine characters as it comes: a child writing media or one
// endless line must not grow the buffer (nor a view) with it.
class LineAssembler
{
public:
    static constexpr qsizetype kMaxLine = 64 * 1024;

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
    // Where a piece of `text` (longer than kMaxLine) ends: never between the two halves of a
    // surrogate pair.
    static qsizetype pieceEnd(QStringView text);
    template <typename OnLine>
    static void handOver(QStringView line, OnLine &onLine);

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
    // The next CR and the next LF, each looked for again only once passed (n: none left), so
    // that a chunk is searched twice at most, by the string's own fast search.
    const auto next = [chunk, n](char16_t c, qsizetype from) {
        const qsizetype at = chunk.indexOf(QChar(c), from);
        return at < 0 ? n : at;
    };
    qsizetype cr = next(u'\r', start);
    qsizetype lf = next(u'\n', start);
    for (qsizetype i = qMin(cr, lf); i < n; i = qMin(cr, lf)) {
        const QStringView piece = chunk.mid(start, i - start);
        if (m_partial.isEmpty()) {
            handOver(piece, onLine);
        } else {
            m_partial += piece;
            handOver(QStringView(m_partial), onLine);
            m_partial.resize(0); // its room is kept for the next line cut by a chunk's end
        }
        if (i == cr && i + 1 < n && chunk[i + 1] == u'\n')
            ++i;
        start = i + 1;
        if (cr < start)
            cr = next(u'\r', start);
        if (lf < start)
            lf = next(u'\n', start);
    }
    m_afterCr = chunk.back() == u'\r';
    if (start < n) {
        m_partial += chunk.mid(start);
        // Only what is over the limit goes: a line of exactly kMaxLine stays whole if it ends next.
        while (m_partial.size() > kMaxLine) {
            const qsizetype end = pieceEnd(m_partial);
            onLine(QStringView(m_partial).first(end));
            m_partial.remove(0, end);
        }
    }
}

template <typename OnLine>
void LineAssembler::handOver(QStringView line, OnLine &onLine)
{
    while (line.size() > kMaxLine) {
        const qsizetype end = pieceEnd(line);
        onLine(line.first(end));
        line = line.sliced(end);
    }
    onLine(line);
}
