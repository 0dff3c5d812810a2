#include "engine/JobOutcome.h"

void JobTally::add(const JobOutcome &outcome)
{
    switch (outcome.kind) {
    case JobOutcome::Kind::Converted: ++(outcome.alreadyConverted ? alreadyConverted : converted); return;
    case JobOutcome::Kind::Aborted:
        ++aborted;
        if (outcome.outputRemoved)
            ++outputsRemoved;
        return;
    case JobOutcome::Kind::NotStarted: ++notStarted; return;
    case JobOutcome::Kind::Failed:
    case JobOutcome::Kind::Refused: break;
    }
    if (outcome.skipped()) {
        ++skipped;
        return;
    }
    ++failed;
    failures.append(outcome);
}
