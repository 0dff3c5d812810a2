#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How alike a distorted picture (a sample encoded with a preset, or a whole output) is to the same
// stretch of its input, as one ffmpeg run measures it: the run's arguments, and the reading of the
// figure it prints at its end. SSIM everywhere (ffmpeg's `ssim` filter is always there); VMAF
// where the ffmpeg at hand lists `libvmaf`.
namespace QualityMeasure {

enum class Metric { Ssim, Vmaf };

struct Request
{
    QString program = QStringLiteral("ffmpeg");
    QString reference;  // the input
    double begin = 0;   // where the stretch starts in the reference, seconds
    double seconds = 0; // its length; 0 or less: to the reference's end
    QString distorted;  // the encoded stretch, from its own beginning
    Metric metric = Metric::Ssim;
};

// `ffmpeg -nostdin -ss B -t S -i REFERENCE -i DISTORTED -lavfi ... -an -sn -f null -`: the
// reference's stretch is scaled to the distorted one's size (scale2ref; nothing changes when the
// sizes are the same), both are brought to yuv420p and to timestamps from 0, and the filter
// compares them frame by frame until the shorter one ends.
QStringList Arguments(const Request &request);

// Several measures in one run (of one program, their metric the first's): each request's two
// inputs and its own comparison, as Arguments() makes it, each into an output of its own. At
// most kMeasuresPerRun, so that their figures are among a run's last lines.
inline constexpr int kMeasuresPerRun = 6;
QStringList Arguments(const std::vector<Request> &requests);

// What ffmpeg's ssim filter prints once it is done:
// "[Parsed_ssim_5 @ 0x..] SSIM Y:0.978785 (16.733506) U:0.982338 (17.529520) V:0.985218 (18.302544) All:0.980449 (17.088310)".
struct Ssim
{
    double y = 0;
    double u = 0;
    double v = 0;
    double all = 0; // the planes' weighted mean: the figure a goal is held to
    double allDb = 0; // the same in decibels, as ffmpeg prints it ("inf" for identical pictures)
    bool operator==(const Ssim &) const = default;
};

// One line's SSIM; nothing when the line is not the ssim filter's result.
std::optional<Ssim> ReadSsimLine(const QString &line);
// libvmaf's result line "[libvmaf @ 0x..] VMAF score: 93.504806"; nothing when it is not one.
std::optional<double> ReadVmafLine(const QString &line);

// The figure of a measuring run, from its last lines (the newest that has one): the SSIM's All
// (0..1), or the VMAF score (0..100).
std::optional<double> ReadScore(const QStringList &lines, Metric metric);
// The figures of a run of `count` measures (Arguments() of several), in the requests' order;
// nothing unless every one is there.
std::optional<std::vector<double>> ReadScores(const QStringList &lines, Metric metric, int count);

// Whether `ffmpeg -filters` (its text, banner or none) lists a filter of that name.
bool ListsFilter(const QString &filtersListing, const QString &name);
// The measure the ffmpeg whose `-filters` text this is can make: VMAF where it lists libvmaf,
// SSIM otherwise.
Metric ChooseMetric(const QString &filtersListing);

} // namespace QualityMeasure
