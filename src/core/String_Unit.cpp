/*
 * Cuts, pads, searches and rewrites strings, giving back a new value and leaving the input as it
 * was. The marker searches share one helper that refuses empty markers, and the space helpers
 * share one constant, so tabs and no-break spaces are ordinary characters to them. A character's
 * position is 1-based, with -1 for none; used as a count it covers the text up to and including
 * that character, which is how the words around a space are cut out.
 */
#include "core/String_Unit.h"

namespace String_Unit {

namespace {
const QChar kSpace(u' ');

// 0-based index of marker at or after `from` (0-based), or -1; an empty marker is never found.
qsizetype findMarker(const QString &text, const QString &marker, qsizetype from)
{
    // A negative start has to be refused here, as indexOf() would count it from the end of the
    // text.
    if (marker.isEmpty() || from < 0 || from > text.size())
        return -1;
    return text.indexOf(marker, from, Qt::CaseSensitive);
}
} // namespace

QString ExtractAfter(const QString &text, const QString &marker, qint32 count)
{
    const qsizetype p = findMarker(text, marker, 0);
    if (p < 0 || count <= 0)
        return QString();
    // mid() stops at the end of the text, so fewer characters may come back: "abc=12" with marker
    // "=" and count 5 gives "12".
    return text.mid(p + marker.size(), count);
}

// The search resumes one character after each start marker, not after the end marker, so finds may
// overlap: "((a)" with "(" and ")" gives "(a" and "a".
QStringList ExtractBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    QStringList list;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = findMarker(text, startMarker, from);
        if (p < 0)
            break;
        // The end marker is searched from one character after the start of the start marker.
        const qsizetype q = findMarker(text, endMarker, p + 1);
        if (q >= 0) {
            const qsizetype len = q - p - startMarker.size();
            // The end marker may lie inside the start marker: for "<<" and "<" in "<<" the length
            // is 1 - 0 - 2 = -1, which mid() would take as the whole rest.
            list.append(len > 0 ? text.mid(p + startMarker.size(), len) : QString());
        }
        from = p + 1;
    }
    // The list has at least one entry, so a single empty string means either no find or an empty
    // one.
    if (list.isEmpty())
        list.append(QString());
    return list;
}

QString PadFromTemplate(const QString &text, const QString &templ)
{
    if (text.size() >= templ.size())
        return text;
    // The template fills in by position, not by field: "12:3" with "00:00:00" takes its last four
    // characters and becomes "12:30:00".
    return text + templ.mid(text.size());
}

QString FirstChars(const QString &text, qint32 count)
{
    if (count <= 0)
        return QString();
    return text.left(count);
}

QString AfterPosition(const QString &text, qint32 position)
{
    if (position < 0)
        position = 0;
    if (position >= text.size())
        return QString();
    return text.mid(position);
}

qint32 FirstCharPos(QChar ch, const QString &text)
{
    const qsizetype i = text.indexOf(ch);
    return i < 0 ? -1 : qint32(i + 1);
}

qint32 LastCharPos(QChar ch, const QString &text)
{
    const qsizetype i = text.lastIndexOf(ch);
    return i < 0 ? -1 : qint32(i + 1);
}

QString BeforeFirstSpace(const QString &text)
{
    const qint32 p = FirstCharPos(kSpace, text);
    if (p == -1)
        return QString();
    // The space itself is left out: in "ab cd" it is at position 3, and two characters are kept.
    return text.left(p - 1);
}

QString AfterLastSpace(const QString &text)
{
    const qint32 p = LastCharPos(kSpace, text);
    if (p == -1)
        return QString();
    return AfterPosition(text, p);
}

// CR, LF and CR LF each end one line, and a break at the very end adds no empty line: "a\r\n\nb\n"
// gives "a", "" and "b".
QStringList TextToLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    const QChar *const data = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString ReplaceAllNoCase(const QString &text, const QString &pattern, const QString &replacement)
{
    if (pattern.isEmpty())
        return text;
    // Matches are sought in the upper-cased copies but the text between them is cut from the
    // original, so it keeps its case. This needs both to have the same positions.
    const QString upperText = text.toUpper();
    const QString upperPattern = pattern.toUpper();
    // Upper-casing may change lengths for a few letters (ß); compare per position then.
    if (upperText.size() != text.size() || upperPattern.size() != pattern.size()) {
        QString result;
        qsizetype i = 0;
        while (i < text.size()) {
            // The window has the pattern's own length, so the pattern "ß" finds "ß" here but not
            // "SS".
            if (i + pattern.size() <= text.size()
                && text.mid(i, pattern.size()).toUpper() == upperPattern) {
                result += replacement;
                i += pattern.size();
            } else {
                result += text.at(i);
                ++i;
            }
        }
        return result;
    }
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    for (;;) {
        const qsizetype p = upperText.indexOf(upperPattern, i, Qt::CaseSensitive);
        if (p < 0)
            break;
        result += QStringView(text).mid(i, p - i);
        result += replacement;
        // Going on behind the match in the source, not in the result, keeps a replacement that
        // holds the pattern from being replaced again.
        i = p + pattern.size();
    }
    result += QStringView(text).mid(i);
    return result;
}

QString RemoveSpaces(const QString &text)
{
    QString r = text;
    r.remove(kSpace);
    return r;
}

QString TrimLeadingSpaces(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == kSpace)
        ++i;
    return text.mid(i);
}

QString TrimTrailingSpaces(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == kSpace)
        --n;
    return text.left(n);
}

QString TrimSpaces(const QString &text)
{
    return TrimTrailingSpaces(TrimLeadingSpaces(text));
}

QString LineBreaksToSpaces(const QString &text)
{
    QString r = text;
    // Only the pair CR LF becomes a space; a CR or LF standing alone stays.
    r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return r;
}

QString DeleteFirstChar(const QString &text)
{
    return text.mid(1);
}

QString DeleteLastChar(const QString &text)
{
    return text.left(qMax<qsizetype>(0, text.size() - 1));
}

QString DeleteFirstChars(qint32 count, const QString &text)
{
    if (count <= 0)
        return text;
    return text.mid(count);
}

} // namespace String_Unit

QString String_Unit::JoinCommand(const QStringList &args)
{
    QStringList parts;
    parts.reserve(args.size());
    for (const QString &arg : args) {
        // An empty argument needs quotes, or it would vanish between the joining spaces. Other
        // white space than U+0020 forces quotes too.
        bool plain = !arg.isEmpty();
        for (const QChar c : arg) {
            if (c.isSpace() || c == u'"') {
                plain = false;
                break;
            }
        }
        if (plain) {
            parts.append(arg);
        } else {
            // Inside quotes three double quotes stand for one literal quote.
            QString quoted = arg;
            quoted.replace(u'"', QStringLiteral("\"\"\""));
            parts.append(u'"' + quoted + u'"');
        }
    }
    return parts.join(u' ');
}
