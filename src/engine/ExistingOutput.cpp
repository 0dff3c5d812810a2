#include "engine/ExistingOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

ExistingOutputAnswer AnswerExistingOutput(const ExistingOutput &q, ExistingOutputPolicy policy)
{
    using Verdict = OutputLedger::Verdict;
    using Action = ExistingOutputAnswer::Action;
    ExistingOutputAnswer answer;
    // A number never touches the file there, whoever's it is.
    if (policy == ExistingOutputPolicy::AddNumber) {
        answer.action = Action::AddNumber;
        return answer;
    }
    // Another input's finished output is never this one's, whatever the policy.
    if (q.verdict == Verdict::Finished && !q.fromThisInput) {
        answer.cause = JobOutcome::Cause::OutputClaimed;
        //: %1 is an output file's path, %2 the other input file's path
        answer.reason = QCoreApplication::translate("ConversionJob", "The output %1 was made from another file, %2 : "
                                                                     "this file would overwrite it.")
                            .arg(q.output, q.entry ? q.entry->input.path : QString());
        return answer;
    }
    if (policy == ExistingOutputPolicy::Refuse)
        return answer;
    if (policy == ExistingOutputPolicy::Replace && q.verdict != Verdict::Interrupted && q.verdict != Verdict::WriterAlive) {
        answer.action = Action::ReplaceWhenDone;
        return answer;
    }
    switch (q.verdict) {
    case Verdict::Interrupted:
        // Half a file of this program's, whose writer is gone: nobody will ever finish it.
        answer.action = Action::Replace;
        return answer;
    case Verdict::Finished:
    case Verdict::NoEntry:
    case Verdict::Replaced:
        // Made by something else (another machine of a batch, by hand): whole as far as anyone knows.
        answer.action = Action::CountAsConverted;
        return answer;
    case Verdict::WriterAlive:
        answer.cause = JobOutcome::Cause::OutputUnfinished;
        //: %1 is a process id
        answer.reason = QCoreApplication::translate("BatchRunner", "Output file left in place, maybe unfinished : the program writing it still runs (process %1)")
                            .arg(q.entry ? q.entry->writer.pid : 0);
        return answer;
    case Verdict::Unknown:
        break;
    }
    answer.cause = JobOutcome::Cause::OutputUnfinished;
    if (q.entry && !q.entry->writer.host.isEmpty() && q.entry->writer.host != OutputLedger::Self().host)
        //: %1 is a computer's name, %2 a process id
        answer.reason = QCoreApplication::translate("BatchRunner", "Output file left in place, maybe unfinished : it was being written on %1 (process %2)")
                            .arg(q.entry->writer.host)
                            .arg(q.entry->writer.pid);
    else
        answer.reason = QCoreApplication::translate("BatchRunner", "Output file left in place, maybe unfinished : a run that was cut off had begun writing "
                           "it ; delete it to convert the file again");
    return answer;
}

QString ExistingOutputPolicyName(ExistingOutputPolicy policy)
{
    switch (policy) {
    case ExistingOutputPolicy::AddNumber: return QStringLiteral("number");
    case ExistingOutputPolicy::Replace: return QStringLiteral("replace");
    case ExistingOutputPolicy::Refuse:
    case ExistingOutputPolicy::SkipFinished: break;
    }
    return QStringLiteral("refuse");
}

std::optional<ExistingOutputPolicy> ExistingOutputPolicyFromName(const QString &name)
{
    if (name == QLatin1String("refuse"))
        return ExistingOutputPolicy::Refuse;
    if (name == QLatin1String("number"))
        return ExistingOutputPolicy::AddNumber;
    if (name == QLatin1String("replace"))
        return ExistingOutputPolicy::Replace;
    return std::nullopt;
}

namespace {

// The name's stem and its extension with the dot ("clip", ".mp4"); a leading dot is no extension.
std::pair<QString, QString> SplitName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

} // namespace

QString NumberedOutput(const QString &output, int n)
{
    const QFileInfo info(output);
    const auto [stem, extension] = SplitName(info.fileName());
    return info.path() + u'/' + stem + QStringLiteral(" (%1)").arg(n) + extension;
}

QString FirstFreeNumbered(const QString &output, const std::function<bool(const QString &candidate)> &taken)
{
    // A bound, so that a folder full of numbered names ends the search.
    for (int n = 1; n < 10000; ++n) {
        if (const QString candidate = NumberedOutput(output, n); !taken(candidate))
            return candidate;
    }
    return QString();
}

QString ReplacementOutput(const QString &output)
{
    const QFileInfo info(output);
    const auto [stem, extension] = SplitName(info.fileName());
    return info.path() + QStringLiteral("/.") + stem + QStringLiteral(".replacing") + extension;
}
