/*
 * Links a batch run to two writers: one puts its events out as JSON lines, the other prints a dry
 * run's plan as plain text. Session callbacks name a job, which is mapped back to its index in the
 * batch, while the runner's signals bring the index with them. Both writers hold the runner by
 * reference and the stream as a pointer they never close, so these must outlive them. They have to
 * be made before the run starts, since signals sent earlier are not repeated.
 */
#include "cli/JsonPrinter.h"

#include "cli/JsonEvents.h"
#include "cli/ProgressPrinter.h"
#include "cli/StreamText.h"
#include "core/String_Unit.h"

#include <QFileInfo>

namespace {

JsonEvents::FileRef fileRef(const BatchRunner &runner, int index)
{
    return {index, runner.count(), runner.inputs().path(index)};
}

} // namespace

// The tracker base is private, so `this` can be passed as a SessionTracker only from within the
// class. Giving `this` as the connections' context ends them when the printer is destroyed.
JsonPrinter::JsonPrinter(BatchRunner &runner, std::FILE *stream, QObject *parent)
    : QObject(parent), m_runner(runner), m_stream(stream)
{
    runner.session().registerTracker(this);
    connect(&runner, &BatchRunner::planned, this,
            [this](int index, const QString &output, const QStringList &arguments, const JobOutcome &outcome) {
                write(JsonEvents::Plan(fileRef(m_runner, index), output, arguments, outcome));
            });
    connect(&runner, &BatchRunner::estimated, this, [this](int index, const SampleEstimate::Figures &figures) {
        write(JsonEvents::Estimate(fileRef(m_runner, index), figures));
    });
}

// JSON is written as the UTF-8 bytes it was built in; WriteText would convert to the locale's
// encoding. The flush matters on a pipe, where buffered lines would otherwise reach the reader
// late.
void JsonPrinter::write(const QJsonObject &object)
{
    const QByteArray line = JsonEvents::Line(object);
    std::fwrite(line.constData(), 1, size_t(line.size()), m_stream);
    std::fflush(m_stream);
}

// A negative index means the runner does not know the job, and the event is dropped; the other
// callbacks do the same.
void JsonPrinter::jobStarted(ConversionJob *job)
{
    if (const int index = m_runner.indexOf(job); index >= 0)
        write(JsonEvents::Start(fileRef(m_runner, index), job->outputFilename(), job->arguments()));
}

// Ticks outside the running phase, or without a measurement, are dropped. The job's last line goes
// along because the speed and time done are read from it.
void JsonPrinter::jobProgressed(ConversionJob *job, const ProgressFigures &figures)
{
    const int index = m_runner.indexOf(job);
    if (index >= 0 && figures.phase == ProgressFigures::Phase::Running && figures.measured)
        write(JsonEvents::Progress(fileRef(m_runner, index), figures, job->lastLine()));
}

void JsonPrinter::jobNoted(ConversionJob *job, const QString &text)
{
    if (const int index = m_runner.indexOf(job); index >= 0)
        write(JsonEvents::Note(fileRef(m_runner, index), text));
}

void JsonPrinter::jobEnded(ConversionJob *job, const JobOutcome &outcome)
{
    // A dry run's file has told its plan, which holds the same outcome.
    if (const int index = m_runner.indexOf(job); index >= 0 && !m_runner.dryRunning())
        write(JsonEvents::End(fileRef(m_runner, index), outcome));
}

void JsonPrinter::printSummary(const BatchRunner::Summary &summary, int exitCode)
{
    write(JsonEvents::Summary(summary, exitCode, m_runner.dryRunning()));
}

PlanPrinter::PlanPrinter(BatchRunner &runner, std::FILE *stream, QObject *parent)
    : QObject(parent), m_runner(runner), m_stream(stream)
{
    connect(&runner, &BatchRunner::planned, this,
            [this](int index, const QString &output, const QStringList &arguments, const JobOutcome &outcome) {
                // The file name is filled in last, so a "%1" within it is not taken for a
                // placeholder.
                QString line = QStringLiteral("[%1/%2] %3")
                                   .arg(index + 1)
                                   .arg(m_runner.count())
                                   .arg(QFileInfo(m_runner.inputs().path(index)).fileName());
                // A refused file ends here, without an output path or command.
                if (outcome.kind == JobOutcome::Kind::Refused) {
                    line += QStringLiteral(" : ")
                            + (outcome.skipped() ? //: --dry-run: a file whose output is there, after "[1/3] name.mp4 : "
                                   tr("would be refused (output file exists)")
                                                 : //: --dry-run: a file whose start would be refused, after
                                                   //: "[1/3] name.mp4 : "; why may follow
                                   tr("would be refused"));
                    if (!outcome.reason.isEmpty())
                        line += QStringLiteral(" : ") + outcome.reason;
                    WriteText(m_stream, line + u'\n');
                    return;
                }
                if (!output.isEmpty())
                    line += QStringLiteral(" -> ") + output;
                // There is no command to show for a file already converted, so its state takes
                // that place.
                if (outcome.alreadyConverted)
                    line += QStringLiteral(" : ") + ProgressPrinter::OutcomeText(outcome);
                else
                    line += u'\n' + QStringLiteral("    ") + String_Unit::JoinCommand(arguments);
                WriteText(m_stream, line + u'\n');
            });
}

// Refusals are the sum of two counters: 2 failed and 1 skipped are told as 3 refused.
void PlanPrinter::printSummary(const BatchRunner::Summary &summary)
{
    //: --dry-run's last line; %1 counts files that would be converted, %2 those already converted,
    //: %3 those that would be refused
    WriteText(m_stream, tr("Dry run : %1 to convert, %2 already converted, %3 refused; nothing was run.")
              .arg(summary.converted)
              .arg(summary.alreadyConverted)
              .arg(summary.failed + summary.skipped)
          + u'\n');
}
