/*
 * Folds outcomes one at a time into running totals: add picks the counter by kind, and only a
 * conversion made in this tally passes its figures on to addMeasures.
 */
#include "engine/JobOutcome.h"

void JobTally::addMeasures(const JobOutcome::Measures &measures)
{
    if (measures.bytes > 0)
        outputBytes += measures.bytes;
    // A copy holding nothing but the size: any difference from it means there are further figures,
    // so a size alone does not raise the count.
    JobOutcome::Measures sizeOnly;
    sizeOnly.bytes = measures.bytes;
    if (measures != sizeOnly)
        ++measured;
    if (measures.ssim && (!worstSsim || *measures.ssim < *worstSsim))
        worstSsim = measures.ssim;
}

void JobTally::add(const JobOutcome &outcome)
{
    switch (outcome.kind) {
    case JobOutcome::Kind::Converted:
        ++(outcome.alreadyConverted ? alreadyConverted : converted);
        if (!outcome.alreadyConverted)
            addMeasures(outcome.measures);
        return;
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
