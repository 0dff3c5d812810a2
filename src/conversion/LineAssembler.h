#pragma once

#include <QString>
#include <QStringList>

// Turns output chunks, which split lines anywhere, into whole lines: a line ends at CR LF, at a
// lone CR or at a lone LF, also when a chunk boundary falls between CR and LF; an unfinished
// line waits for the next chunk; finish() hands over the last one.
class LineAssembler
{
public:
    // The lines completed by this chunk, empty ones included.
    QStringList add(const QString &chunk);
    // The unfinished last line, if any (empty text otherwise); the buffer is cleared.
    QString finish();

private:
    QString m_partial;
    bool m_afterCr = false; // the last chunk ended in CR: a LF opening the next one belongs to it
};
