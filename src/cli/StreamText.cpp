/*
 * Encodes text for the locale, writes it and flushes straight away.
 */
#include "cli/StreamText.h"

#include <QByteArray>

void WriteText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
