#include "ffmpeg/EncoderListing.h"

#include "core/LineAssembler.h"
#include "core/String_Unit.h"

namespace EncoderListing {

namespace {

// The legend lines of the listing carry the same flag letters as encoder lines; their text
// after the flags is what tells them apart.
void appendRow(QStringList &rows, const QString &line, const QString &legend)
{
    const QString rest = String_Unit::DeleteFirstChars(8, line);
    if (rest == legend || String_Unit::RemoveSpaces(rest).isEmpty())
        return;
    rows.append(rest);
}

} // namespace

EncoderRows ParseEncoderLine(const QString &line)
{
    EncoderRows rows;
    const QString flags = String_Unit::FirstChars(line, 6);
    if (flags.contains(u'V'))
        appendRow(rows.Video, line, QStringLiteral("= Video"));
    if (flags.contains(u'A'))
        appendRow(rows.Audio, line, QStringLiteral("= Audio"));
    return rows;
}

EncoderRows ParseEncoderLines(const QStringList &lines)
{
    EncoderRows rows;
    for (const QString &line : lines) {
        const EncoderRows one = ParseEncoderLine(line);
        rows.Video += one.Video;
        rows.Audio += one.Audio;
    }
    return rows;
}

QStringList ListingLines(const QStringList &pieces)
{
    return LineAssembler::lines(pieces);
}

} // namespace EncoderListing
