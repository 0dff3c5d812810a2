#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// The search for the cheapest quality value of an encoder whose pictures still reach a target:
// where the samples go in the range, which value to try next from what the tries so far
// measured, and what the search found. Pure: the engine encodes and measures, this decides.
namespace QualitySearch {

// One stretch of the input a sample is encoded from, seconds from the input's beginning.
struct Span
{
    double begin = 0;
    double seconds = 0;
    bool operator==(const Span &) const = default;
};

// A sample's length: none is shorter unless the range itself is too short for three.
inline constexpr double kSampleSeconds = 3;
// The samples: three, and one more for every ten minutes of the range, twelve at most, each
// kSampleSeconds long, their middles spread evenly over the range (sample i of n centred at
// (i + 1/2)/n of it). A range shorter than three samples is cut into three equal consecutive
// parts, all of it measured; an empty range has none.
std::vector<Span> PlaceSamples(double rangeBegin, double rangeSeconds);

// An encoder's quality value as the search sees it: a number between two ends, one giving the
// best pictures (and the biggest files), the other the cheapest; whole steps of `step`.
struct Scale
{
    QString option;  // how ffmpeg is told the value ("-crf", "-q:v"), for the words only
    double best = 0;  // e.g. x264's crf 0
    double cheapest = 51;
    double step = 1;
    double start = 23; // the first value tried: the preset's own, or the encoder's usual one
    // From the best end to the cheapest, the value grows (crf, q) or falls.
    bool growsCheaper() const { return cheapest > best; }
    // `value` on the scale: clamped between the ends and on a whole step from `best`.
    double snap(double value) const;
    bool operator==(const Scale &) const = default;
};

// The scale of the video encoder a built command's arguments use (RateControl's knowledge of it),
// starting at the command's own value when it gives one, else at the encoder's default; nothing
// when the program knows no quality value of that encoder.
std::optional<Scale> ScaleFor(const QStringList &args);

// What one value gave: each sample's measure and size.
struct Try
{
    double value = 0;
    std::vector<double> scores; // per sample, in the order of the samples
    std::vector<qint64> bytes;  // per sample: the encoded file's size
    double encodeSeconds = 0;   // the wall-clock time its samples took to encode, all together
    double worst() const;
    double mean() const;
    qint64 totalBytes() const;
    bool operator==(const Try &) const = default;
};

// How a search ended.
enum class Ending {
    Searching,      // not yet: `next` is to be tried
    Found,          // the cheapest value tried that reaches the target, at most kCloseSteps dearer than
                    // where the target is crossed (its next cheaper step missed, or the line says so)
    CheapestPasses, // even the cheapest end reaches it: that end
    BestMisses,     // not even the best end reaches it: the best end, the closest there is
    OutOfTries      // kMaxTries made without closing in: the cheapest value that passed (else the best tried)
};

inline constexpr int kMaxTries = 8;
// How many steps dearer than the crossing a value that passed may be for the search to stop.
inline constexpr int kCloseSteps = 2;

struct Decision
{
    Ending ending = Ending::Searching;
    double next = 0;   // Searching: the value to try
    double chosen = 0; // otherwise: the value to encode with (always one that was tried)
    bool operator==(const Decision &) const = default;
};

// What to do after `tries` (oldest first) against the target `target` (a worst sample's score at
// least this passes). With none, the scale's start. Interpolated search, on the worst scores as
// decibels (an SSIM's distance from 1): between the cheapest value that passed and the best that
// missed, where the line through them meets the target; on one side only, as far towards the
// other as the last two tries' slope says (a quarter of the usual slope at least, the scale's end
// at most), or with one try an SSIM's usual slope (36 dB over the scale), a quarter of the scale
// at most. The next try is the cheapest value on the passing side of that crossing (a step
// further to that side when one try's guess told it); done when the cheapest value that passed
// is within kCloseSteps of it, or the bracket is one step wide.
Decision Decide(const Scale &scale, double target, const std::vector<Try> &tries);

// What the whole range is expected to give with the chosen try: its samples' bytes and encoding
// time scaled from their total length to the range's.
struct Prediction
{
    qint64 bytes = -1;   // -1: unknown
    double seconds = -1; // the encode's time; -1: unknown
    bool operator==(const Prediction &) const = default;
};
Prediction Predict(const Try &chosen, const std::vector<Span> &samples, double rangeSeconds);

// What a search tells while it runs and once it is done, for the job's holder to show.
struct Figures
{
    QString option;         // the value's name ("-crf")
    std::vector<Try> tries; // oldest first
    double target = 0;
    Ending ending = Ending::Searching;
    std::optional<double> chosen = std::nullopt;
    bool kept = false;      // the value was found by an earlier run: no search ran
    Prediction prediction;  // of the chosen value's encode
    bool operator==(const Figures &) const = default;
};

} // namespace QualitySearch

Q_DECLARE_METATYPE(QualitySearch::Figures)
