#include "ffmpeg/QualityMeasure.h"

#include "ffmpeg/NumberFormat.h"

#include <QRegularExpression>

#include <limits>

namespace QualityMeasure {

namespace {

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
    args << QStringLiteral("-i") << request.reference << QStringLiteral("-i") << request.distorted;
    // The reference is made the distorted one's size; both go through the same format and start
    // at 0, so that the frames the filter pairs are the same moments.
    const QString compare = request.metric == Metric::Vmaf ? QStringLiteral("[dist][ref]libvmaf")
                                                           : QStringLiteral("[dist][ref]ssim=shortest=1");
    args << QStringLiteral("-lavfi")
         << QStringLiteral("[0:v][1:v]scale2ref=flags=bicubic[r][d];"
                           "[r]format=yuv420p,setpts=PTS-STARTPTS[ref];"
                           "[d]format=yuv420p,setpts=PTS-STARTPTS[dist];")
                + compare
         << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-f") << QStringLiteral("null")
         << QStringLiteral("-");
    return args;
}

std::optional<Ssim> ReadSsimLine(const QString &line)
{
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

bool ListsFilter(const QString &filtersListing, const QString &name)
{
    // " TS. ssim              VV->V      Calculate the SSIM between two video streams."
    // (ffmpeg 4 has no flag for command support: " TS ssim ...").
    static const QRegularExpression filterLine(QStringLiteral(R"(^ [.A-Z|]{2,3} (\S+) +\S+->\S+ )"),
                                               QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = filterLine.globalMatch(filtersListing);
    while (it.hasNext()) {
        if (it.next().captured(1) == name)
            return true;
    }
    return false;
}

Metric ChooseMetric(const QString &filtersListing)
{
    return ListsFilter(filtersListing, QStringLiteral("libvmaf")) ? Metric::Vmaf : Metric::Ssim;
}

} // namespace QualityMeasure
