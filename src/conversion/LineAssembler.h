#pragma once

#include <QString>
#include <QStringList>

// Turns output chunks, which split lines anywhere, into whole lines: a line ends at CR or LF;
// an unfinished line waits for the next chunk; finish() hands over the last one.
class LineAssembler
{
public:
    // The lines completed by this chunk, empty ones included.
    QStringList add(const QString &chunk);
    // The unfinished last line, if any (empty text otherwise); the buffer is cleared.
    QString finish();

private:
    QString m_partial;
};
