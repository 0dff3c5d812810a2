#pragma once

#include "ffmpeg/JobGoal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// A preview's sample: which stretch of the input it encodes, the runs that measure it, and what it
// predicts of the whole output. Pure arithmetic and argument lists; the engine's SamplePreview
// runs them.
namespace SampleEstimate {

// How long a sample is, when the stretch to convert is at least that long.
constexpr double kSampleSeconds = 10;

// The stretch of the input a sample encodes.
struct Span
{
    double start = 0;   // seconds into the input
    double seconds = 0; // its length
    bool whole = false; // it is the whole stretch to convert (shorter than a sample)
    bool operator==(const Span &) const = default;
};

// The sample of a stretch to convert that begins at `begin` and lasts `length` seconds: from its
// beginning when it begins later than the input's start (a range chosen there); else, when it
// starts at 0, the `sampleSeconds` around its middle, where a title or a black lead-in is over.
// A stretch no longer than a sample is the sample whole.
Span ChooseSpan(double begin, double length, double sampleSeconds = kSampleSeconds);

// The name of the sample's own file: "sample" with the extension of the output the command names,
// so that ffmpeg picks the same container ("out.mkv": "sample.mkv"); "sample" when it has none.
QString SampleFileName(const QString &outputPath);

// The command's arguments with its last word, its output, made the sample's file.
QStringList SampleArguments(const QStringList &commandArguments, const QString &sampleFile);

// The goal for a sample of `sampleSeconds` of a whole output of `wholeSeconds`: a size is scaled
// by the length, so that the sample is encoded at the rate the whole would be; any other goal is
// the same.
JobGoal SampleGoal(const JobGoal &goal, double sampleSeconds, double wholeSeconds);

// The run that measures the sample's SSIM against the same stretch of the input, the input scaled
// to the sample's picture size (QualityMeasure's, as a quality goal's samples are measured); its
// last lines hold the figure (ReadSsim).
QStringList MeasureArguments(const QString &sampleFile, const QString &input, const Span &span);

// The SSIM ("All:") of the ssim filter's last report in `lines`; nothing when none is there.
std::optional<double> ReadSsim(const QStringList &lines);

// The encoding speed (media seconds per second) of the last progress line in `lines` that has one
// ("speed=12.3x"); nothing when none does ("speed=N/A").
std::optional<double> ReadSpeed(const QStringList &lines);

// The media time of the last progress line in `text` ("time=00:00:04.52"); nothing when none.
std::optional<double> ReadTime(const QString &text);

// How one run of a sample's encode went, for the prediction of the whole's time.
struct RunTiming
{
    double mediaSeconds = 0;            // the media it ran over
    std::optional<double> speed;        // as ffmpeg told it (ReadSpeed)
    double wallSeconds = 0;             // as measured around the run
};

// What a sample tells of the whole output.
struct Figures
{
    Span span;                          // the sample's stretch of the input
    qint64 sampleBytes = -1;            // the sample file's size
    double wholeSeconds = 0;            // the whole output's length
    qint64 predictedBytes = -1;         // the whole output's size, scaled by length
    double predictedSeconds = -1;       // the whole encode's time, from the sample's speed
    std::optional<double> ssim;         // the sample against the input; none: not measured (no picture)
    std::optional<double> value;        // a quality goal's encoder value the sample was encoded with
    bool operator==(const Figures &) const = default;
};

// The whole output's size and time from a sample of `span` whose file is `sampleBytes` and whose
// encode took `runs`: the size scaled by length; the time of each run from ffmpeg's speed when it
// told one (its own start-up left out), else as measured, summed and scaled by length.
Figures Predict(const Span &span, qint64 sampleBytes, double wholeSeconds, const QList<RunTiming> &runs);

} // namespace SampleEstimate
