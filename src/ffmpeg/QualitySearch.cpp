#include "ffmpeg/QualitySearch.h"

#include "ffmpeg/NumberFormat.h"
#include "ffmpeg/RateControl.h"

#include <algorithm>
#include <cmath>

namespace QualitySearch {

std::vector<Span> PlaceSamples(double rangeBegin, double rangeSeconds)
{
    if (!(rangeSeconds > 0))
        return {};
    std::vector<Span> spans;
    if (rangeSeconds < 3 * kSampleSeconds) {
        const double part = rangeSeconds / 3;
        for (int i = 0; i < 3; ++i)
            spans.push_back({rangeBegin + i * part, part});
        return spans;
    }
    const int count = std::min(12, 3 + int(rangeSeconds / 600));
    for (int i = 0; i < count; ++i) {
        const double middle = rangeSeconds * (i + 0.5) / count;
        const double begin = std::clamp(middle - kSampleSeconds / 2, 0.0, rangeSeconds - kSampleSeconds);
        spans.push_back({rangeBegin + begin, kSampleSeconds});
    }
    return spans;
}

double Scale::snap(double value) const
{
    const double low = std::min(best, cheapest);
    const double high = std::max(best, cheapest);
    value = std::clamp(value, low, high);
    if (step > 0)
        value = best + std::round((value - best) / step) * step;
    return std::clamp(value, low, high);
}

std::optional<Scale> ScaleFor(const QStringList &args)
{
    const RateControl::CommandStreams streams = RateControl::ReadCommandStreams(args);
    const RateControl::VideoEncoder *encoder = RateControl::FindVideoEncoder(streams.effectiveVideoEncoder());
    if (!encoder || !encoder->hasQuality() || streams.noVideo)
        return std::nullopt;
    Scale scale;
    scale.option = encoder->qualityOption;
    scale.best = encoder->lowerIsBetter ? encoder->qualityLow : encoder->qualityHigh;
    scale.cheapest = encoder->lowerIsBetter ? encoder->qualityHigh : encoder->qualityLow;
    scale.step = 1;
    scale.start = encoder->qualityDefault;
    // The command's own value, where it names it as the encoder's option or one of its spellings.
    QStringList names{encoder->qualityOption};
    if (encoder->qualityOption == QLatin1String("-q:v"))
        names << QStringLiteral("-qscale:v") << QStringLiteral("-qscale") << QStringLiteral("-q");
    for (qsizetype i = streams.outputOptionsFrom; i + 2 < args.size(); ++i) {
        if (names.contains(args.at(i))) {
            if (const std::optional<double> own = ParseToolNumber(args.at(i + 1)))
                scale.start = *own;
        }
    }
    scale.start = scale.snap(scale.start);
    return scale;
}

double Try::worst() const
{
    return scores.empty() ? 0 : *std::min_element(scores.begin(), scores.end());
}

double Try::mean() const
{
    if (scores.empty())
        return 0;
    double sum = 0;
    for (const double score : scores)
        sum += score;
    return sum / double(scores.size());
}

qint64 Try::totalBytes() const
{
    qint64 sum = 0;
    for (const qint64 size : bytes)
        sum += qMax<qint64>(0, size);
    return sum;
}

namespace {

// The search runs on steps from the best end: 0 is the best value, `last` the cheapest.
struct Steps
{
    const Scale &scale;
    double unit() const { return (scale.growsCheaper() ? 1 : -1) * (scale.step > 0 ? scale.step : 1); }
    int last() const { return int(std::lround(std::abs(scale.cheapest - scale.best) / std::abs(unit()))); }
    int of(double value) const { return int(std::lround((scale.snap(value) - scale.best) / unit())); }
    double value(int at) const { return scale.snap(scale.best + at * unit()); }
};

// Scores on a line that is closer to straight against an encoder's value: an SSIM as decibels of
// its distance from 1 (as ffmpeg prints it beside it); any other score (VMAF) as it is.
double linear(double score, double target)
{
    if (target > 1)
        return score;
    return -10 * std::log10(std::max(1e-6, 1 - std::min(score, 1.0)));
}

// How an SSIM usually falls over an encoder's scale, in decibels per step: some 36 dB from its
// best end to its cheapest (x264's crf 0 to 51: 0.7 dB a step, as it falls in the middle of it).
double kUsualSlope(int last)
{
    return -36.0 / last;
}

struct Point
{
    int at = 0;
    double score = 0; // linear()
};

} // namespace

Decision Decide(const Scale &scale, double target, const std::vector<Try> &tries)
{
    const Steps steps{scale};
    const int last = steps.last();
    if (tries.empty())
        return {Ending::Searching, steps.value(steps.of(scale.start)), 0};

    const double goal = linear(target, target);
    std::optional<Point> missed; // the best value that missed
    for (const Try &t : tries) {
        if (t.worst() < target && (!missed || steps.of(t.value) < missed->at))
            missed = Point{steps.of(t.value), linear(t.worst(), target)};
    }
    std::optional<Point> passed; // the cheapest value that passed, better than any that missed
    for (const Try &t : tries) {
        const int at = steps.of(t.value);
        if (t.worst() >= target && (!missed || at < missed->at) && (!passed || at > passed->at))
            passed = Point{at, linear(t.worst(), target)};
    }

    if (passed && missed && missed->at - passed->at <= 1)
        return {Ending::Found, 0, steps.value(passed->at)};
    if (passed && !missed && passed->at >= last)
        return {Ending::CheapestPasses, 0, steps.value(last)};
    if (!passed && missed && missed->at <= 0)
        return {Ending::BestMisses, 0, steps.value(0)};

    if (int(tries.size()) >= kMaxTries) {
        if (passed)
            return {Ending::OutOfTries, 0, steps.value(passed->at)};
        const auto best = std::max_element(tries.begin(), tries.end(),
                                           [](const Try &a, const Try &b) { return a.worst() < b.worst(); });
        return {Ending::OutOfTries, 0, best->value};
    }

    // Where the worst score would meet the target, in steps from the best end (a fraction).
    double crossing = 0;
    bool sloped = false; // one side only, told by a slope two tries measured
    if (passed && missed) {
        // Between the two: where the line through them meets the goal; halfway where the scores
        // do not fall.
        const double span = passed->score - missed->score;
        const double share = span > 0 ? (passed->score - goal) / span : 0.5;
        crossing = passed->at + std::clamp(share, 0.0, 1.0) * (missed->at - passed->at);
    } else {
        // One side only: as far towards the other as the last two tries' slope says (when they
        // lie on a slope that falls towards the cheap end; a flat one taken as a quarter of an
        // SSIM's usual slope at least, so that the jump stays on the scale's side of reason),
        // else as far as an SSIM's usual slope says, or an eighth of the scale for another score.
        // A guess from one try goes a quarter of the scale at most; a measured slope as far as
        // it says: a clip whose score hardly falls would crawl there in quarter-scale steps.
        const Point from = passed ? *passed : *missed;
        const double jump = std::max(1.0, last / 8.0);
        crossing = passed ? from.at + jump : from.at - jump;
        if (target <= 1 && last > 0)
            crossing = from.at + (goal - from.score) / kUsualSlope(last);
        if (tries.size() >= 2) {
            const Try &a = tries[tries.size() - 2];
            const Try &b = tries[tries.size() - 1];
            const int da = steps.of(b.value) - steps.of(a.value);
            if (da != 0) {
                double slope = (linear(b.worst(), target) - linear(a.worst(), target)) / da;
                if (slope < 0) {
                    if (target <= 1 && last > 0)
                        slope = std::min(slope, kUsualSlope(last) / 4);
                    crossing = steps.of(b.value) + (goal - linear(b.worst(), target)) / slope;
                    sloped = true;
                }
            }
        }
        const double far = sloped ? std::max(1, last) : std::max(1, last / 4);
        crossing = passed ? std::min(crossing, from.at + far) : std::max(crossing, from.at - far);
    }

    // Close enough: the cheapest value that passed is within kCloseSteps of where the target is
    // crossed. A value or two dearer than the very cheapest costs less than the tries to find it.
    if (passed && crossing - passed->at < kCloseSteps + 1)
        return {Ending::Found, 0, steps.value(passed->at)};

    // The next try: the cheapest value on the passing side of the crossing, so that it is likely
    // to pass and end the search; strictly inside what is known, a step the right way at least.
    int next = int(std::floor(crossing + 1e-9));
    // A crossing told by the usual slope from one try is a guess: a step further to the passing
    // side makes the next try likely to pass close to it, which ends the search at that try. One
    // told by two tries' slope is close enough to try as it is.
    if (!(passed && missed) && !sloped)
        --next;
    const int low = passed ? passed->at + 1 : 0;
    const int high = missed ? missed->at - 1 : last;
    next = std::clamp(next, low, high);
    return {Ending::Searching, steps.value(next), 0};
}

Prediction Predict(const Try &chosen, const std::vector<Span> &samples, double rangeSeconds)
{
    double sampled = 0;
    for (const Span &span : samples)
        sampled += span.seconds;
    Prediction prediction;
    if (!(sampled > 0) || !(rangeSeconds > 0) || chosen.bytes.empty())
        return prediction;
    const double factor = rangeSeconds / sampled;
    prediction.bytes = qint64(std::llround(double(chosen.totalBytes()) * factor));
    if (chosen.encodeSeconds > 0)
        prediction.seconds = chosen.encodeSeconds * factor;
    return prediction;
}

} // namespace QualitySearch
