#include "conversion/FailureReason.h"

#include "conversion/ProgressTick.h"

namespace {

bool looksLikeError(QStringView line)
{
    static const QLatin1String words[] = {
        QLatin1String("Error"),     QLatin1String("error"),         QLatin1String("Invalid"),
        QLatin1String("No such file"), QLatin1String("Unknown"),    QLatin1String("not found"),
        QLatin1String("failed"),    QLatin1String("Permission denied"), QLatin1String("No space left"),
        QLatin1String("Could not"), QLatin1String("could not"),     QLatin1String("Cannot"),
        QLatin1String("cannot"),
    };
    for (QLatin1String w : words) {
        if (line.contains(w))
            return true;
    }
    return false;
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
}

void RecentLines::addBatch(QStringView batch)
{
    // Read from the end: only the newest lines can stay, so a flood of progress lines is looked
    // at once and nothing older than the last few kept lines is looked at at all.
    std::array<QStringView, kCapacity> found;
    int n = 0;
    qsizetype end = batch.size();
    while (end > 0 && n < kCapacity) {
        const qsizetype lf = batch.lastIndexOf(u'\n', end - 1);
        const QStringView line = batch.mid(lf + 1, end - lf - 1);
        if (keeps(line))
            found[n++] = line;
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
    m_next = 0;
    m_count = 0;
}

QString PickFailureReason(const QStringList &lines, bool errorsOnly)
{
    QStringList candidates;
    bool summary = false;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || isRepeatNote(t))
            continue;
        if (isSummary(t))
            summary = true;
        else
            candidates << t;
    }
    for (qsizetype i = candidates.size() - 1; i >= 0; --i) {
        if (looksLikeError(candidates.at(i)))
            return candidates.at(i);
    }
    if (!errorsOnly && !candidates.isEmpty())
        return candidates.constLast();
    return summary ? QStringLiteral("Conversion failed!") : QString();
}
