#include "cli/ProgressPrinter.h"

#include "cli/StreamText.h"
#include "cli/TallyText.h"
#include "ffmpeg/NumberFormat.h"
#include "core/Time_Unit.h"

#include <QFileInfo>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int kBarCells = 20;

} // namespace

ProgressPrinter::ProgressPrinter(BatchRunner &runner, std::FILE *stream, bool terminal, QObject *parent)
    : QObject(parent), m_runner(runner), m_stream(stream), m_terminal(terminal)
{
    runner.session().registerTracker(this);
}

void ProgressPrinter::jobStarted(ConversionJob *job)
{
    const int index = m_runner.indexOf(job);
    if (index < 0)
        return;
    m_live.append(index);
    m_shown.insert(index, 0);
    emitLines({});
}

void ProgressPrinter::jobProgressed(ConversionJob *job, const ProgressFigures &figures)
{
    const int index = m_runner.indexOf(job);
    // A progress line was read: the job's progress() holds the same figures.
    if (index >= 0 && figures.phase == ProgressFigures::Phase::Running && figures.measured)
        fileProgress(index, figures.percent);
}

void ProgressPrinter::jobNoted(ConversionJob *job, const QString &text)
{
    const int index = m_runner.indexOf(job);
    if (index >= 0)
        emitLines({label(index) + QStringLiteral(" : ") + text});
}

QString ProgressPrinter::label(int index) const
{
    return QStringLiteral("[%1/%2] %3")
        .arg(index + 1)
        .arg(m_runner.count())
        .arg(QFileInfo(m_runner.inputs().path(index)).fileName());
}

QString ProgressPrinter::OutcomeText(const JobOutcome &outcome)
{
    switch (outcome.kind) {
    case JobOutcome::Kind::Converted:
        //: How a file ended, after "[1/3] name.mp4 : "
        return outcome.alreadyConverted ? tr("already converted (output file exists)")
                                        : //: How a file ended, after "[1/3] name.mp4 : "
                                          tr("converted");
    //: How a file ended, after "[1/3] name.mp4 : "
    case JobOutcome::Kind::Failed: return tr("failed");
    case JobOutcome::Kind::Refused:
        //: How a file ended, after "[1/3] name.mp4 : "
        return outcome.skipped() ? tr("refused (output file exists)") : tr("failed");
    //: How a file ended, after "[1/3] name.mp4 : "
    case JobOutcome::Kind::Aborted: return tr("aborted");
    //: How a file ended, after "[1/3] name.mp4 : "
    case JobOutcome::Kind::NotStarted: return tr("not started");
    }
    return QString();
}

void ProgressPrinter::jobEnded(ConversionJob *job, const JobOutcome &outcome)
{
    const int index = m_runner.indexOf(job);
    if (index < 0)
        return;
    m_live.removeAll(index);
    m_shown.remove(index);
    // An estimate's figures are its line, on standard output (EstimatePrinter).
    if (m_runner.estimating() && outcome.kind == JobOutcome::Kind::Converted)
        return;
    QString line = label(index) + QStringLiteral(" : ") + OutcomeText(outcome);
    // An output on standard output has no path to tell.
    if (outcome.kind == JobOutcome::Kind::Converted && !outcome.outputPath.isEmpty())
        line += QStringLiteral(" -> ") + outcome.outputPath;
    // What a check or a goal found of it; nothing when its size is all there is.
    if (const QString figures = MeasuresText(outcome.measures); outcome.kind == JobOutcome::Kind::Converted && !figures.isEmpty())
        line += QStringLiteral(" (") + figures + u')';
    emitLines({line});
}

void ProgressPrinter::fileProgress(int index, int percent)
{
    const int shown = m_shown.value(index, 0);
    if (m_terminal) {
        m_shown.insert(index, percent);
        emitLines({});
    } else if (percent / 10 > shown / 10) {
        m_shown.insert(index, percent);
        //: A file's progress in plain lines, after "[1/3] name.mp4"; %1 is the share done in percent
        emitLines({label(index) + tr(" : %1 %").arg(percent / 10 * 10)});
    }
}

QString ProgressPrinter::BarLine(const QString &name, int percent, const QString &elapsed, const QString &estimated,
                                 int width)
{
    // Clamped so that neither part of the bar gets a negative length. The division rounds down: 39
    // gives 7 cells and 40 gives 8, and the bar is full only at 100.
    const int p = qBound(0, percent, 100);
    const int filled = p * kBarCells / 100;
    const QString tail = QStringLiteral(" [%1%2] %3 %  %4 / %5")
                             .arg(QString(filled, u'#'), QString(kBarCells - filled, u'-'))
                             .arg(p, 3)
                             .arg(elapsed.isEmpty() ? QStringLiteral("00:00:00") : elapsed,
                                  estimated.isEmpty() ? QStringLiteral("--:--:--") : estimated);
    // A line longer than the terminal wraps, and the bars could no longer be drawn over.
    const int room = width - 1 - int(tail.size());
    // One column stays free at the right. With times of eight characters the tail takes 50
    // columns, so a width of 80 leaves 29 for the name, and a longer name keeps 26 characters plus
    // "...". When nothing is left, the name is dropped and the tail itself is cut.
    if (room <= 0)
        return tail.left(qMax(0, width - 1));
    QString head = name;
    if (head.size() > room)
        head = room > 3 ? head.left(room - 3) + QStringLiteral("...") : head.left(room);
    return head + tail;
}

void ProgressPrinter::emitLines(const QStringList &lines)
{
    QString text;
    if (m_terminal) {
        // Back to the first bar, then everything below is written anew.
        if (m_drawn > 0)
            text += QStringLiteral("\x1b[%1A").arg(m_drawn);
        text += QStringLiteral("\r\x1b[J");
        for (const QString &line : lines)
            text += line + u'\n';
        const int width = terminalWidth();
        for (int index : std::as_const(m_live)) {
            const ProgressState &progress = m_runner.job(index)->progress();
            // No estimate until ffmpeg has told how far it is.
            text += BarLine(label(index), m_shown.value(index, 0), Time_Unit::SecondsToReadableTime(progress.FTimeElapsed),
                            progress.measured && progress.FProgression > 0
                                ? Time_Unit::SecondsToReadableTime(RoundHalfEven(progress.FestimatedTime))
                                : QString(),
                            width)
                    + u'\n';
        }
        m_drawn = int(m_live.size());
    } else {
        for (const QString &line : lines)
            text += line + u'\n';
    }
    if (text.isEmpty())
        return;
    WriteText(m_stream, text);
}

int ProgressPrinter::terminalWidth() const
{
    // A stream that is no terminal, or one that reports zero columns, falls back to 80.
    struct winsize size = {};
    if (::ioctl(::fileno(m_stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

QString ProgressPrinter::SummaryText(const BatchRunner::Summary &summary)
{
    return TallyText(summary, TallyWording::Summary);
}

void ProgressPrinter::printSummary(const BatchRunner::Summary &summary)
{
    m_live.clear();
    QStringList lines{SummaryText(summary)};
    if (const QString measures = TallyText(summary, TallyWording::Measures); !measures.isEmpty())
        lines << measures;
    emitLines(lines);
}
