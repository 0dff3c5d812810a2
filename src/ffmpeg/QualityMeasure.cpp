/*
 * Builds the arguments of a run that compares encoded stretches with their source, and reads the
 * scores back from the text the run prints. The metric has to be the same for building and
 * reading, because the two filters print different lines. When a run holds several pairs, a
 * filter's position in the graph is what ties a printed score to its request, so the chains in
 * Arguments and the arithmetic in ReadScores must change together. No process is started here.
 */
#include "ffmpeg/QualityMeasure.h"

#include "ffmpeg/NumberFormat.h"

#include <QRegularExpression>

#include <limits>

namespace QualityMeasure {

namespace {

// The fixed format keeps exponents out of the command: by default 1234567.8 would become
// 1.23457e+06.
QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

} // namespace

QStringList Arguments(const Request &request)
{
    QStringList args{request.program, QStringLiteral("-nostdin")};
    if (request.begin > 0)
        args << QStringLiteral("-ss") << secondsText(request.begin);
    if (request.seconds > 0)
        args << QStringLiteral("-t") << secondsText(request.seconds);
    // Options bind to the next -i, so -ss and -t cut the reference alone. The order of the files
    // also makes the reference input 0 and the distorted one input 1, as the graph's [0:v] and
    // [1:v] expect.
    args << QStringLiteral("-i") << request.reference << QStringLiteral("-i") << request.distorted;
    // The reference is made the distorted one's size; both go through the same format and start
    // at 0, so that the frames the filter pairs are the same moments.
    const QString compare = request.metric == Metric::Vmaf ? QStringLiteral("[dist][ref]libvmaf")
                                                           : QStringLiteral("[dist][ref]ssim=shortest=1");
    // The distorted picture enters the comparison first because libvmaf judges its first input
    // against its second. The null muxer discards the frames, since only the printed score is
    // wanted.
    args << QStringLiteral("-lavfi")
         << QStringLiteral("[0:v][1:v]scale2ref=flags=bicubic[r][d];"
                           "[r]format=yuv420p,setpts=PTS-STARTPTS[ref];"
                           "[d]format=yuv420p,setpts=PTS-STARTPTS[dist];")
                + compare
         << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-f") << QStringLiteral("null")
         << QStringLiteral("-");
    return args;
}

QStringList Arguments(const std::vector<Request> &requests)
{
    if (requests.size() == 1)
        return Arguments(requests.front());
    // The code below takes the program and the metric from the first request, so there has to be
    // one.
    if (requests.empty())
        return {};
    QStringList args{requests.front().program, QStringLiteral("-nostdin")};
    for (const Request &request : requests) {
        if (request.begin > 0)
            args << QStringLiteral("-ss") << secondsText(request.begin);
        if (request.seconds > 0)
            args << QStringLiteral("-t") << secondsText(request.seconds);
        args << QStringLiteral("-i") << request.reference << QStringLiteral("-i") << request.distorted;
    }
    // Each pair its own chain of six filters, as one measure has, so that the comparison of pair i
    // is the graph's filter 6i + 5 ("Parsed_ssim_5", "Parsed_ssim_11", ...).
    const QString compare = requests.front().metric == Metric::Vmaf ? QStringLiteral("libvmaf") : QStringLiteral("ssim=shortest=1");
    QStringList chains;
    // Request 2 reads inputs 4 and 5, and its comparison is filter 17. The number in its labels
    // (r2, d2, ref2, dist2, out2) keeps its links apart from those of the other chains.
    for (size_t i = 0; i < requests.size(); ++i) {
        const QString n = QString::number(i);
        chains << QStringLiteral("[%1:v][%2:v]scale2ref=flags=bicubic[r%3][d%3];"
                                 "[r%3]format=yuv420p,setpts=PTS-STARTPTS[ref%3];"
                                 "[d%3]format=yuv420p,setpts=PTS-STARTPTS[dist%3];"
                                 "[dist%3][ref%3]%4[out%3]")
                      .arg(2 * i).arg(2 * i + 1).arg(n, compare);
    }
    args << QStringLiteral("-lavfi") << chains.join(u';');
    for (size_t i = 0; i < requests.size(); ++i)
        args << QStringLiteral("-map") << QStringLiteral("[out%1]").arg(i) << QStringLiteral("-an") << QStringLiteral("-sn")
             << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return args;
}

std::optional<Ssim> ReadSsimLine(const QString &line)
{
    // Captures 1 to 4 are Y, U, V and All, and capture 5 is All's decibels; the decibels of the
    // single planes are matched but not kept.
    static const QRegularExpression ssimLine(QStringLiteral(
        R"(\bSSIM Y:([0-9.]+) \([^)]*\) U:([0-9.]+) \([^)]*\) V:([0-9.]+) \([^)]*\) All:([0-9.]+) \(([^)]*)\))"));
    const QRegularExpressionMatch m = ssimLine.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    Ssim ssim;
    double *const planes[] = {&ssim.y, &ssim.u, &ssim.v, &ssim.all};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = ParseToolNumber(m.captured(i + 1));
        if (!value || *value < 0 || *value > 1)
            return std::nullopt;
        *planes[i] = *value;
    }
    const QString db = m.captured(5).trimmed();
    // Taken before the number is parsed, so that identical pictures count as a result and not as
    // an unreadable line.
    if (db == QLatin1String("inf")) {
        ssim.allDb = std::numeric_limits<double>::infinity();
    } else {
        const std::optional<double> value = ParseToolNumber(db);
        if (!value)
            return std::nullopt;
        ssim.allDb = *value;
    }
    return ssim;
}

std::optional<double> ReadVmafLine(const QString &line)
{
    // The number must end the line, with only spaces after it, so a score followed by other text
    // is not taken.
    static const QRegularExpression vmafLine(QStringLiteral(R"(\bVMAF score: ?([0-9.]+)\s*$)"));
    const QRegularExpressionMatch m = vmafLine.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<double> value = ParseToolNumber(m.captured(1));
    if (!value || *value < 0 || *value > 100)
        return std::nullopt;
    return value;
}

std::optional<double> ReadScore(const QStringList &lines, Metric metric)
{
    // A line whose figure cannot be read or is out of range does not end the search; the line
    // before it is tried next.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (metric == Metric::Vmaf) {
            if (const std::optional<double> score = ReadVmafLine(lines.at(i)))
                return score;
        } else if (const std::optional<Ssim> ssim = ReadSsimLine(lines.at(i))) {
            return ssim->all;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<double>> ReadScores(const QStringList &lines, Metric metric, int count)
{
    // A single measure needs no filter number on its line, as there is no other request the score
    // could belong to.
    if (count == 1) {
        const std::optional<double> score = ReadScore(lines, metric);
        return score ? std::optional<std::vector<double>>(std::vector<double>{*score}) : std::nullopt;
    }
    // Filters are freed, and print their figures, in no set order: the filter's number says whose.
    static const QRegularExpression filterName(QStringLiteral(R"(\[Parsed_(?:ssim|libvmaf)_(\d+) @)"));
    // A count of 0 or less ends in an empty list, not in nothing.
    std::vector<std::optional<double>> scores(size_t(qMax(0, count)));
    for (const QString &line : lines) {
        std::optional<double> score;
        if (metric == Metric::Vmaf)
            score = ReadVmafLine(line);
        else if (const std::optional<Ssim> ssim = ReadSsimLine(line))
            score = ssim->all;
        const QRegularExpressionMatch m = filterName.match(line);
        if (!score || !m.hasMatch())
            continue;
        const int filter = m.captured(1).toInt();
        // Filter 11 leaves 5 and divides to 1, so its score is the second request's. The bound on
        // the quotient keeps the index inside the vector.
        if (filter % 6 == 5 && filter / 6 < count)
            scores[size_t(filter / 6)] = score;
    }
    std::vector<double> found;
    // One absent score drops the whole result, because a shorter list would shift the later scores
    // to the wrong requests.
    for (const std::optional<double> &score : scores) {
        if (!score)
            return std::nullopt;
        found.push_back(*score);
    }
    return found;
}

bool ListsFilter(const QString &filtersListing, const QString &name)
{
    // " TS. ssim              VV->V      Calculate the SSIM between two video streams."
    // (ffmpeg 4 has no flag for command support: " TS ssim ...").
    static const QRegularExpression filterLine(QStringLiteral(R"(^ [.A-Z|]{2,3} (\S+) +\S+->\S+ )"),
                                               QRegularExpression::MultilineOption);
    // Multiline matching lets ^ stand at the start of each listed line. The name is compared
    // whole, so a filter whose name merely begins with the wanted one does not count.
    QRegularExpressionMatchIterator it = filterLine.globalMatch(filtersListing);
    while (it.hasNext()) {
        if (it.next().captured(1) == name)
            return true;
    }
    return false;
}

// An empty listing also leads to SSIM.
Metric ChooseMetric(const QString &filtersListing)
{
    return ListsFilter(filtersListing, QStringLiteral("libvmaf")) ? Metric::Vmaf : Metric::Ssim;
}

} // namespace QualityMeasure
