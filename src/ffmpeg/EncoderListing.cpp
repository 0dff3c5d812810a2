/*
 * Reads ffmpeg's encoder listing line by line into one list, filling both the name sets used for
 * lookups and the rows for display. A line's first flag picks its set, while the rows go by a
 * wider look at the flags, so a line may be a row without joining a set.
 */
#include "ffmpeg/EncoderListing.h"

#include "core/LineAssembler.h"

namespace {

EncoderSet *setOf(EncoderList &list, QChar kind)
{
    switch (kind.unicode()) {
    case u'V': return &list.video;
    case u'A': return &list.audio;
    case u'S': return &list.subtitle;
    default: return nullptr;
    }
}

// ffmpeg names the codec at the end of the description only when it differs from the
// encoder's name.
void readLine(EncoderList &list, const QString &line)
{
    // The length test comes first, as it makes the fixed positions read below valid.
    if (line.size() < 9 || line.at(0) != u' ' || line.at(7) != u' ')
        return;
    const QString rest = line.mid(8);
    const QString name = rest.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (name.isEmpty() || name == u'=') // the legend: " V..... = Video"
        return;
    // These six characters are the leading space and five flags; the sixth flag is left out.
    const QStringView flags = QStringView(line).left(6);
    if (flags.contains(u'V'))
        list.rows.Video.append(rest);
    if (flags.contains(u'A'))
        list.rows.Audio.append(rest);
    EncoderSet *set = setOf(list, line.at(1));
    if (!set)
        return;
    set->names << name;
    set->accepted << name;
    const QString description = rest.trimmed();
    const qsizetype codec = description.lastIndexOf(QLatin1String("(codec "));
    // Skips the 7 characters of "(codec " and drops the closing bracket: "(codec h264)" has 12
    // characters, and 12 - 8 leaves the 4 of "h264".
    if (codec >= 0 && description.endsWith(u')'))
        set->accepted << description.mid(codec + 7, description.size() - codec - 8);
}

} // namespace

EncoderList ParseEncoderList(const QStringList &lines)
{
    EncoderList list;
    for (const QString &line : lines)
        readLine(list, line);
    return list;
}

namespace EncoderListing {

QStringList ListingLines(const QStringList &pieces)
{
    return LineAssembler::lines(pieces);
}

} // namespace EncoderListing
