#include "engine/QualityPlan.h"

#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/RateControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace QualitySearch;

// The share of the job's progress a try's steps take, against the final encode's 1: a sample's
// encode costs its share of the range, its measure (two decodes and the comparison) about half as much.
constexpr double kMeasureCost = 0.5;
// Tries the progress counts on before the search is done, so that it seldom runs back.
constexpr int kExpectedTries = 3;

class QualityPlan : public StepPlan
{
public:
    QualityPlan(const StepPlanInputs &inputs, const Scale &scale, std::vector<Span> samples)
        : m_arguments(inputs.command.args), m_inputPath(inputs.inputPath), m_seconds(inputs.seconds),
          m_samples(std::move(samples))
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
        const Decision first = Decide(m_scale, m_figures.target, {});
        return tryThen(first.next);
    }

    StepVerdict stepEnded(const StepEnd &end) override
    {
        StepVerdict verdict;
        const double elapsed = double(m_clock.restart()) / 1000;
        if (!end.step || m_figures.chosen)
            return verdict;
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
    return std::make_unique<QualityPlan>(inputs, *scale, std::move(samples));
}
