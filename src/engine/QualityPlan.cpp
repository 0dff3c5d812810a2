#include "engine/QualityPlan.h"

#include "ffmpeg/NumberFormat.h"
#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/RateControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

using namespace QualitySearch;

// The share of the job's progress a try's steps take, against the final encode's 1: a sample's
// encode costs its share of the range, its measure (two decodes and the comparison) about half as much.
constexpr double kMeasureCost = 0.5;
// Tries the progress counts on before the search is done, so that it seldom runs back.
constexpr int kExpectedTries = 3;
// A keyframe farther than this before a sample's place leaves the sample where it was (a file of
// few keyframes): the samples stay spread over the range.
constexpr double kFarthestKeyframe = 20;

class QualityPlan : public StepPlan
{
public:
    QualityPlan(const StepPlanInputs &inputs, const Scale &scale, std::vector<Span> samples, double rangeBegin)
        : m_arguments(inputs.command.args), m_inputPath(inputs.inputPath), m_seconds(inputs.seconds),
          m_samples(std::move(samples)), m_rangeBegin(rangeBegin)
    {
        m_scale = scale;
        m_figures.option = scale.option;
        m_figures.target = inputs.plan.goal.minSsim;
        if (inputs.plan.goal.foundValue) {
            m_figures.kept = true;
            m_figures.chosen = scale.snap(*inputs.plan.goal.foundValue);
            m_figures.ending = Ending::Found;
        }
        const QString suffix = QFileInfo(m_arguments.constLast()).suffix();
        m_suffix = suffix.isEmpty() ? QStringLiteral("mkv") : suffix;
    }

    std::vector<JobStep> steps() override
    {
        m_clock.start();
        if (m_figures.chosen)
            return {finalEncode()};
        if (std::optional<JobStep> look = keyframeLook()) {
            m_looking = true;
            JobStep encode = finalEncode();
            encode.weight += kExpectedTries * trySharePlusMeasure();
            return {*look, encode};
        }
        const Decision first = Decide(m_scale, m_figures.target, {});
        return tryThen(first.next);
    }

    StepVerdict stepEnded(const StepEnd &end) override
    {
        StepVerdict verdict;
        const double elapsed = double(m_clock.restart()) / 1000;
        if (!end.step || m_figures.chosen)
            return verdict;
        if (m_looking) {
            m_looking = false;
            moveToKeyframes();
            verdict.replaceRest = true;
            verdict.rest = tryThen(Decide(m_scale, m_figures.target, {}).next);
            return verdict;
        }
        Try &current = m_figures.tries.back();
        if (end.step->kind == JobStep::Kind::Sample) {
            // One run may have written several samples: each one's size, in order.
            const size_t count = m_samplesPerRun;
            for (size_t i = current.bytes.size(), n = std::min(m_samples.size(), i + count); i < n; ++i) {
                const QFileInfo written(sampleFile(i));
                current.bytes.push_back(written.exists() ? written.size() : -1);
            }
            current.encodeSeconds += elapsed;
            return verdict;
        }
        if (end.step->kind != JobStep::Kind::Measure)
            return verdict;
        // The samples measured have told what they had to: their sizes are kept, the files go.
        const size_t from = current.scores.size();
        const size_t count = std::min(m_samples.size() - from, size_t(QualityMeasure::kMeasuresPerRun));
        for (size_t i = from; i < from + count; ++i)
            QFile::remove(sampleFile(i));
        const std::optional<std::vector<double>> scores =
            QualityMeasure::ReadScores(end.lastLines, QualityMeasure::Metric::Ssim, int(count));
        if (!scores) {
            JobOutcome failed;
            failed.kind = JobOutcome::Kind::Failed;
            failed.failure = JobOutcome::Failure::MeasureFailed;
            failed.reason = end.lastLines.isEmpty() ? QString() : end.lastLines.constLast();
            verdict.failed = failed;
            return verdict;
        }
        current.scores.insert(current.scores.end(), scores->begin(), scores->end());
        if (current.scores.size() < m_samples.size())
            return verdict;
        const Decision decision = Decide(m_scale, m_figures.target, m_figures.tries);
        verdict.replaceRest = true;
        if (decision.ending == Ending::Searching) {
            verdict.rest = tryThen(decision.next);
            return verdict;
        }
        m_figures.ending = decision.ending;
        m_figures.chosen = decision.chosen;
        for (const Try &t : m_figures.tries) {
            if (t.value == decision.chosen)
                m_figures.prediction = Predict(t, m_samples, m_seconds);
        }
        verdict.foundValue = decision.chosen;
        verdict.rest = {finalEncode()};
        return verdict;
    }

    void addMeasures(JobOutcome &outcome) const override { outcome.measures.value = m_figures.chosen; }

    std::optional<Figures> searchFigures() const override { return m_figures; }

private:
    // The next try's steps (each sample encoded, then the samples measured, several in a run),
    // and the final encode after them.
    std::vector<JobStep> tryThen(double value)
    {
        m_figures.tries.push_back(Try{value, {}, {}, 0});
        std::vector<JobStep> steps;
        std::vector<QualityMeasure::Request> measures;
        double measuredSeconds = 0;
        const auto measureThem = [&] {
            JobStep measuring{JobStep::Kind::Measure, QualityMeasure::Arguments(measures),
                              m_seconds > 0 ? measuredSeconds / m_seconds * kMeasureCost : 0, false, QString(),
                              measuredSeconds / double(measures.size())};
            steps.push_back(measuring);
            measures.clear();
            measuredSeconds = 0;
        };
        // The samples encoded in one run where the command allows it, each run after its own.
        std::vector<QStringList> runs;
        for (size_t i = 0; i < m_samples.size(); ++i)
            runs.push_back(sampleArguments(m_samples[i], value, sampleFile(i)));
        const std::optional<QStringList> together = inOneRun(runs);
        m_samplesPerRun = together ? runs.size() : 1;
        if (together) {
            double share = 0;
            double longest = 0;
            for (const Span &span : m_samples) {
                share += m_seconds > 0 ? span.seconds / m_seconds : 0;
                longest = std::max(longest, span.seconds);
            }
            steps.push_back(JobStep{JobStep::Kind::Sample, *together, share, false, sampleFile(0), longest});
        }
        for (size_t i = 0; i < m_samples.size(); ++i) {
            const Span &span = m_samples[i];
            const QString file = sampleFile(i);
            const double share = m_seconds > 0 ? span.seconds / m_seconds : 0;
            if (!together)
                steps.push_back(JobStep{JobStep::Kind::Sample, runs[i], share, false, file, span.seconds});
            QualityMeasure::Request measure;
            measure.program = m_arguments.constFirst();
            measure.reference = m_inputPath;
            measure.begin = span.begin;
            measure.seconds = span.seconds;
            measure.distorted = file;
            measures.push_back(measure);
            measuredSeconds += span.seconds;
            if (int(measures.size()) == QualityMeasure::kMeasuresPerRun)
                measureThem();
        }
        if (!measures.empty())
            measureThem();
        JobStep encode = finalEncode();
        // What the tries still expected would take, the final encode holds until they come.
        double tryWeight = 0;
        for (const JobStep &step : steps)
            tryWeight += step.weight;
        encode.weight += qMax(0, kExpectedTries - int(m_figures.tries.size())) * tryWeight;
        steps.push_back(encode);
        return steps;
    }

    // The keyframe at or before each sample's begin, found in one short run that copies a packet of
    // each stretch into a file of its own: a sample begun there is seeked to at once, where one
    // begun between keyframes has its encode and its measure decode the pictures before it, twice
    // a try (as much as a whole GOP of the input). Nothing when the samples cannot move: the range
    // cut into parts, or begun at the range's beginning.
    std::optional<JobStep> keyframeLook() const
    {
        if (m_samples.size() < 2 || m_samples.front().seconds < kSampleSeconds)
            return std::nullopt;
        // Its streams are told (a run that prints nothing counts as failed); its progress is not.
        QStringList args{m_arguments.constFirst(), QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                         QStringLiteral("-nostats"), QStringLiteral("-y")};
        for (const Span &span : m_samples)
            args << QStringLiteral("-ss") << QString::number(span.begin, 'f', 3) << QStringLiteral("-i") << m_inputPath;
        for (size_t i = 0; i < m_samples.size(); ++i)
            args << QStringLiteral("-map") << QStringLiteral("%1:v:0").arg(i) << QStringLiteral("-c") << QStringLiteral("copy")
                 << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-f") << QStringLiteral("framecrc")
                 << keyframeFile(i);
        return JobStep{JobStep::Kind::Measure, args, 0.001, false, QString(), 0.04};
    }

    QString keyframeFile(size_t sample) const { return m_dir.filePath(QStringLiteral("keyframe-%1.txt").arg(sample + 1)); }

    // How far before its stretch's begin the packet copied for a sample lies, seconds (0 or less):
    // ffmpeg gives a stretch's first packet the time from the stretch's begin ("#tb 0: 1/12800",
    // then "0, -44800, ..."); nothing when the file does not say.
    std::optional<double> keyframeOffset(size_t sample) const
    {
        QFile file(keyframeFile(sample));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(u'\n', Qt::SkipEmptyParts);
        file.close();
        QFile::remove(file.fileName());
        double unit = 0;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("#tb 0:"))) {
                const QStringList ratio = line.mid(6).trimmed().split(u'/');
                const std::optional<double> num = ratio.size() == 2 ? ParseToolNumber(ratio.at(0)) : std::nullopt;
                const std::optional<double> den = ratio.size() == 2 ? ParseToolNumber(ratio.at(1)) : std::nullopt;
                if (num && den && *den > 0)
                    unit = *num / *den;
                continue;
            }
            if (line.startsWith(u'#'))
                continue;
            // "stream, dts, pts, ...": the later of the two, so that a seek to it lands on this
            // keyframe rather than the one before.
            const QStringList fields = line.split(u',');
            const std::optional<double> dts = fields.size() > 2 ? ParseToolNumber(fields.at(1).trimmed()) : std::nullopt;
            const std::optional<double> pts = fields.size() > 2 ? ParseToolNumber(fields.at(2).trimmed()) : std::nullopt;
            if (!dts || !pts || !(unit > 0))
                return std::nullopt;
            return std::max(*dts, *pts) * unit;
        }
        return std::nullopt;
    }

    // Each sample begun at its keyframe when that lies after the one before it and in the range, and
    // not far before its place; else where it was.
    void moveToKeyframes()
    {
        double earliest = m_rangeBegin;
        for (size_t i = 0; i < m_samples.size(); ++i) {
            Span &span = m_samples[i];
            const std::optional<double> offset = keyframeOffset(i);
            // On it, or at most a millisecond before it (-ss has three decimals): never just after
            // it, where an encode (whose times are whole frames) keeps the keyframe that a
            // measure (in the input's finer times) leaves out, and their pictures would pair wrongly.
            const double at = offset ? std::floor((span.begin + *offset) * 1000 + 1e-6) / 1000 : span.begin;
            if (offset && *offset < 0 && *offset > -kFarthestKeyframe && at >= earliest && at < span.begin)
                span.begin = at;
            earliest = span.begin + span.seconds;
        }
    }

    double trySharePlusMeasure() const
    {
        double seconds = 0;
        for (const Span &span : m_samples)
            seconds += span.seconds;
        return m_seconds > 0 ? seconds / m_seconds * (1 + kMeasureCost) : 0;
    }

    QString sampleFile(size_t sample) const
    {
        return m_dir.filePath(QStringLiteral("sample-%1-%2.%3").arg(m_figures.tries.size()).arg(sample + 1).arg(m_suffix));
    }

    // The command over one stretch, at `value`, into `file`: the stretch's -ss and -t go last
    // before the input, so that they are the ones ffmpeg takes, whatever range the command has.
    QStringList sampleArguments(const Span &span, double value, const QString &file) const
    {
        QStringList args = m_arguments;
        qsizetype input = args.indexOf(QStringLiteral("-i"), 1);
        if (input < 0)
            input = 1;
        const QStringList stretch{QStringLiteral("-ss"), QString::number(span.begin, 'f', 3), QStringLiteral("-t"),
                                  QString::number(span.seconds, 'f', 3)};
        for (qsizetype k = 0; k < stretch.size(); ++k)
            args.insert(input + k, stretch.at(k));
        // A sample is for its pictures: no sound to encode.
        args.last() = file;
        args.insert(args.size() - 1, QStringLiteral("-an"));
        return RateControl::WithQuality(args, value);
    }

    // The samples' runs as one run with an input and an output for each (the stretch's input
    // options repeated, the output options shared); nothing when there is one sample, or the
    // command reads more than one input or maps or filters streams across them.
    static std::optional<QStringList> inOneRun(const std::vector<QStringList> &runs)
    {
        if (runs.size() < 2)
            return std::nullopt;
        static const QStringList acrossInputs{QStringLiteral("-map"), QStringLiteral("-filter_complex"), QStringLiteral("-lavfi"),
                                              QStringLiteral("-filter_complex_script"), QStringLiteral("-i")};
        QStringList inputs{runs.front().constFirst()};
        QStringList outputs;
        for (size_t k = 0; k < runs.size(); ++k) {
            const QStringList &args = runs[k];
            const qsizetype from = RateControl::ReadCommandStreams(args).outputOptionsFrom;
            if (from < 3 || from >= args.size())
                return std::nullopt;
            const QStringList input = args.mid(1, from - 1);
            const QStringList options = args.mid(from, args.size() - from - 1);
            if (input.count(QStringLiteral("-i")) != 1)
                return std::nullopt;
            for (const QString &option : options) {
                if (acrossInputs.contains(option))
                    return std::nullopt;
            }
            inputs << input;
            outputs << QStringLiteral("-map") << QStringLiteral("%1:v:0").arg(k) << options << args.constLast();
        }
        return inputs + outputs;
    }

    JobStep finalEncode() const
    {
        return JobStep{JobStep::Kind::Conversion, RateControl::WithQuality(m_arguments, *chosenOrStart()), 1, true};
    }

    std::optional<double> chosenOrStart() const
    {
        return m_figures.chosen ? m_figures.chosen : std::optional<double>(m_scale.start);
    }

    QStringList m_arguments;
    QString m_inputPath;
    double m_seconds = 0;
    std::vector<Span> m_samples;
    Scale m_scale;
    Figures m_figures;
    QString m_suffix;
    double m_rangeBegin = 0;
    bool m_looking = false; // the keyframes' run is the step running
    size_t m_samplesPerRun = 1; // how many samples a Sample step of the current try encodes
    QTemporaryDir m_dir; // the samples, gone with the plan
    QElapsedTimer m_clock;
};

} // namespace

std::unique_ptr<StepPlan> MakeQualityPlan(const StepPlanInputs &inputs)
{
    if (inputs.command.args.size() < 2)
        return nullptr;
    const std::optional<Scale> scale = ScaleFor(inputs.command.args);
    if (!scale)
        return nullptr;
    const double begin = inputs.plan.range.isOn() ? inputs.plan.range.begin().seconds : 0;
    std::vector<Span> samples = PlaceSamples(begin, inputs.seconds);
    if (samples.empty() && !inputs.plan.goal.foundValue)
        return nullptr;
    return std::make_unique<QualityPlan>(inputs, *scale, std::move(samples), begin);
}
