#pragma once

#include "engine/JobOutcome.h"
#include "records/OutputLedger.h"

#include <QString>

#include <functional>
#include <optional>

// A job about to start finds its output there already: it asks whoever holds it what to do,
// before it refuses. The window refuses (its restore settles what a dead run left first); a batch
// told to skip existing outputs counts one as converted when the ledger says it was finished from
// this very input (or knows nothing of it), and replaces what a dead run of this program left
// unfinished. Another input's finished output is refused by both. Told to number, a job writes
// the first free "name (N).ext" instead, whoever's the file is; told to replace, it writes beside
// the file and renames its output over it once finished (another input's finished output, or one
// whose writer still runs, is refused as above; a dead run's half file is removed first).
struct ExistingOutput
{
    QString output;
    OutputLedger::Verdict verdict = OutputLedger::Verdict::NoEntry;
    std::optional<OutputLedger::Entry> entry;
    bool fromThisInput = false; // the ledger's entry names the asking job's input
};

struct ExistingOutputAnswer
{
    // Replace: half a file of a dead run, removed before the run. AddNumber: the run writes the
    // first free "name (N).ext" instead. ReplaceWhenDone: the run writes beside the file and
    // renames its output over it once finished.
    enum class Action { Refuse, CountAsConverted, Replace, AddNumber, ReplaceWhenDone };
    Action action = Action::Refuse;
    JobOutcome::Cause cause = JobOutcome::Cause::OutputExists;
    QString reason; // why, when refused for anything but the file being there
};

// How a front end answers the question.
enum class ExistingOutputPolicy {
    Refuse,       // the output is refused as existing (the window)
    SkipFinished, // an output finished earlier counts as converted (--skip-existing)
    AddNumber,    // the output becomes "name (1).ext", the first free one
    Replace       // the old file is replaced once the new one is finished
};

// The policy's name in the settings and on the command line ("refuse", "number", "replace"), and
// back; nothing for a name it does not know. SkipFinished has none of its own.
QString ExistingOutputPolicyName(ExistingOutputPolicy policy);
std::optional<ExistingOutputPolicy> ExistingOutputPolicyFromName(const QString &name);

// "name (n).ext" beside `output` (n from 1).
QString NumberedOutput(const QString &output, int n);
// The first of those, in order, that `taken` does not reject; empty when every one is.
QString FirstFreeNumbered(const QString &output, const std::function<bool(const QString &candidate)> &taken);
// Where a run that replaces `output` writes until it has finished: a hidden name in the same
// folder, with the same extension so that ffmpeg picks the same format. One per output: the
// output's lock is held while it is written.
QString ReplacementOutput(const QString &output);

// The answer a policy gives, from the ledger's verdict alone.
ExistingOutputAnswer AnswerExistingOutput(const ExistingOutput &question, ExistingOutputPolicy policy);
