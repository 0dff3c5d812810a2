#include "ffmpeg/FailureReason.h"

#include "ffmpeg/ProgressTick.h"

#include <algorithm>

namespace {

constexpr qsizetype kReasonLines = 3;
constexpr QLatin1String kJoin("; ");

bool looksLikeError(QStringView line)
{
    static const QLatin1String words[] = {
        QLatin1String("Error"),     QLatin1String("error"),         QLatin1String("Invalid"),
        QLatin1String("No such file"), QLatin1String("Unknown"),    QLatin1String("not found"),
        QLatin1String("failed"),    QLatin1String("Permission denied"), QLatin1String("No space left"),
        QLatin1String("Could not"), QLatin1String("could not"),     QLatin1String("Cannot"),
        QLatin1String("cannot"),    QLatin1String("Can't"),         QLatin1String("can't"),
        QLatin1String("Unable"),    QLatin1String("unable"),
    };
    for (QLatin1String w : words) {
        if (line.contains(w))
            return true;
    }
    return false;
}

// ffmpeg's wrappers around a failure: they name the step that failed and pass on a short error
// text, while the line that says what went wrong in that step comes before them.
bool isWrapper(QStringView line)
{
    static const QLatin1String starts[] = {
        QLatin1String("av_interleaved_write_frame()"),
        QLatin1String("Error writing trailer"),
        QLatin1String("Error closing file"),
        QLatin1String("Error initializing output stream"),
        QLatin1String("Error while decoding stream"),
        QLatin1String("Error while filtering"),
        QLatin1String("Error while processing the decoded data"),
        QLatin1String("Error submitting"),
        QLatin1String("Error muxing a packet"),
        QLatin1String("Error opening input file"),
        QLatin1String("Error opening output file"),
        QLatin1String("Task finished with error code"),
        QLatin1String("Terminating thread with return code"),
    };
    for (QLatin1String s : starts) {
        if (line.startsWith(s))
            return true;
    }
    return false;
}

// One line without the input's path; `name` is the file's name.
QString withoutPath(const QString &line, const QString &path, const QString &name)
{
    QString out = line.trimmed();
    if (path.isEmpty())
        return out;
    if (out.startsWith(path) && QStringView(out).mid(path.size()).startsWith(QLatin1String(": ")))
        out = out.mid(path.size() + 2).trimmed();
    return out.replace(path, name);
}

QString fileName(const QString &path)
{
    // On Linux only '/' ends a folder.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// ffmpeg's own summary of a failed run, printed after the line that says why.
bool isSummary(QStringView line)
{
    return line == QLatin1String("Conversion failed!");
}

// ffmpeg folds repeated log lines into this one, which says nothing by itself.
bool isRepeatNote(QStringView line)
{
    return line.startsWith(QLatin1String("Last message repeated"));
}

} // namespace

bool RecentLines::keeps(QStringView line)
{
    if (line.trimmed().isEmpty())
        return false;
    // The line lives in the caller's text while it is looked at: no copy for a progress line.
    return !IsProgressLine(QString::fromRawData(line.data(), line.size()));
}

void RecentLines::push(QStringView line)
{
    m_ring[m_next] = line.left(kMaxLineLength).toString();
    m_next = (m_next + 1) % kCapacity;
    m_count = qMin(m_count + 1, kCapacity);
}

void RecentLines::add(QStringView line)
{
    if (keeps(line))
        push(line);
    else if (!line.trimmed().isEmpty())
        m_lastProgress = line.toString();
}

void RecentLines::addBatch(QStringView batch)
{
    // Read from the end: only the newest lines can stay, so a flood of progress lines is looked
    // at once and nothing older than the last few kept lines is looked at at all.
    std::array<QStringView, kCapacity> found;
    int n = 0;
    bool progressFound = false;
    qsizetype end = batch.size();
    while (end > 0 && n < kCapacity) {
        const qsizetype lf = batch.lastIndexOf(u'\n', end - 1);
        const QStringView line = batch.mid(lf + 1, end - lf - 1);
        if (keeps(line)) {
            found[n++] = line;
        } else if (!progressFound && !line.trimmed().isEmpty()) {
            // One copy per batch, of its newest progress line.
            progressFound = true;
            m_lastProgress = line.toString();
        }
        end = lf < 0 ? 0 : lf;
    }
    for (int i = n - 1; i >= 0; --i)
        push(found[i]);
}

QStringList RecentLines::lines() const
{
    QStringList out;
    out.reserve(m_count);
    for (int i = 0; i < m_count; ++i)
        out << m_ring[(m_next - m_count + i + kCapacity) % kCapacity];
    return out;
}

void RecentLines::clear()
{
    m_ring.fill(QString());
    m_lastProgress.clear();
    m_next = 0;
    m_count = 0;
}

QString PickFailureReason(const QStringList &lines, bool errorsOnly, const QString &inputPath)
{
    const QString name = fileName(inputPath);
    QStringList candidates;
    bool summary = false;
    for (const QString &line : lines) {
        const QString t = withoutPath(line, inputPath, name);
        if (t.isEmpty() || isRepeatNote(t))
            continue;
        if (isSummary(t))
            summary = true;
        else
            candidates << t;
    }
    // Newest first, each once; a wrapper makes room for a line that says more.
    QStringList telling;
    QStringList wrappers;
    for (qsizetype i = candidates.size() - 1; i >= 0; --i) {
        const QString &c = candidates.at(i);
        if (looksLikeError(c) && !telling.contains(c) && !wrappers.contains(c))
            (isWrapper(c) ? wrappers : telling) << c;
    }
    if (!telling.isEmpty() || !wrappers.isEmpty()) {
        telling = telling.mid(0, kReasonLines);
        wrappers = wrappers.mid(0, kReasonLines - telling.size());
        std::reverse(telling.begin(), telling.end());
        std::reverse(wrappers.begin(), wrappers.end());
        return (telling + wrappers).join(kJoin);
    }
    if (!errorsOnly && !candidates.isEmpty())
        return candidates.constLast();
    return summary ? QStringLiteral("Conversion failed!") : QString();
}

QString WithoutInputPath(const QString &reason, const QString &inputPath)
{
    if (inputPath.isEmpty() || !reason.contains(inputPath))
        return reason;
    const QString name = fileName(inputPath);
    QStringList parts = reason.split(kJoin);
    for (QString &part : parts)
        part = withoutPath(part, inputPath, name);
    return parts.join(kJoin);
}
