/*
 * Searches ffmpeg's printed text for fixed English phrases, matched with case, and keeps no state
 * between calls.
 */
#include "ffmpeg/RunLines.h"

RunLinesVerdict ReadRunLines(const QStringList &lines)
{
    static const QLatin1String emptyOutput("Output file is empty, nothing was encoded");
    RunLinesVerdict verdict;
    for (const QString &line : lines) {
        // The opening words and the refusal must share one line; a message split over two is not
        // recognised.
        if (line.contains(QLatin1String("' already exists.")) && line.startsWith(QLatin1String("File '"))
            && (line.contains(QLatin1String("Not overwriting")) || line.contains(QLatin1String("Exiting."))))
            verdict.overwriteRefused = true;
        if (verdict.emptyOutput.isEmpty() && line.contains(emptyOutput))
            verdict.emptyOutput = line.trimmed();
    }
    return verdict;
}

qsizetype InputHeaderEnd(QStringView text)
{
    qsizetype end = -1;
    // The smaller position wins: marks at 900 and 400 give 400.
    for (const QLatin1String mark : {QLatin1String("Stream mapping:"), QLatin1String("Output #")}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0 && (end < 0 || at < end))
            end = at;
    }
    return end;
}
