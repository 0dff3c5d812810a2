#pragma once

#include "engine/JobOutcome.h"
#include "records/OutputLedger.h"

#include <QString>

#include <optional>

// A job about to start finds its output there already: it asks whoever holds it what to do,
// before it refuses. The window refuses (its restore settles what a dead run left first); a batch
// told to skip existing outputs counts one as converted when the ledger says it was finished from
// this very input (or knows nothing of it), and replaces what a dead run of this program left
// unfinished. Another input's finished output is refused by both.
struct ExistingOutput
{
    QString output;
    OutputLedger::Verdict verdict = OutputLedger::Verdict::NoEntry;
    std::optional<OutputLedger::Entry> entry;
    bool fromThisInput = false; // the ledger's entry names the asking job's input
};

struct ExistingOutputAnswer
{
    enum class Action { Refuse, CountAsConverted, Replace };
    Action action = Action::Refuse;
    JobOutcome::Cause cause = JobOutcome::Cause::OutputExists;
    QString reason; // why, when refused for anything but the file being there
};

// How a front end answers the question.
enum class ExistingOutputPolicy {
    Refuse,       // the output is refused as existing (the window)
    SkipFinished  // an output finished earlier counts as converted (--skip-existing)
};

// The answer a policy gives, from the ledger's verdict alone.
ExistingOutputAnswer AnswerExistingOutput(const ExistingOutput &question, ExistingOutputPolicy policy);
