#include "engine/JobEnd.h"

#include "ffmpeg/FailureReason.h"

JobOutcome JudgeEnd(const RunFacts &run)
{
    JobOutcome outcome;
    outcome.inputPath = run.inputPath;
    outcome.outputPath = run.outputPath;
    if (run.noAnswer) {
        // Refused as a probe that got no answer would have been: nothing was converted.
        outcome.kind = JobOutcome::Kind::Refused;
        outcome.cause = JobOutcome::Cause::BadInput;
        outcome.reason = run.inputRefusal;
        return outcome;
    }
    if (run.aborted) {
        outcome.kind = JobOutcome::Kind::Aborted;
        return outcome;
    }
    using Failure = JobOutcome::Failure;
    Failure failure = Failure::None;
    if (run.exit == RunFacts::Exit::Crashed)
        failure = Failure::Crashed;
    else if (run.exit == RunFacts::Exit::FailedToStart)
        failure = Failure::CouldNotStart;
    else if (run.exitCode != 0 || !run.received)
        failure = Failure::ExitCode;
    else if (run.lastStep && run.outputIsFile && !run.outputExists)
        failure = Failure::NoOutputFile;
    // A first pass writes no media (libvpx's says so): only the output's run must have some.
    else if (run.lastStep && !run.lines.emptyOutput.isEmpty())
        failure = Failure::EmptyOutput;
    if (failure == Failure::None) {
        outcome.kind = JobOutcome::Kind::Converted;
        return outcome;
    }
    outcome.kind = JobOutcome::Kind::Failed;
    outcome.failure = failure;
    if (failure == Failure::ExitCode)
        outcome.exitCode = run.exitCode;
    // A killed run, or one that claims success, printed nothing meant as its reason: only a line
    // that reads as an error counts then.
    const bool ffmpegFailed = run.exit == RunFacts::Exit::Exited && run.exitCode != 0;
    outcome.reason = !run.lines.emptyOutput.isEmpty() ? run.lines.emptyOutput
                                                      : PickFailureReason(run.lastLines, !ffmpegFailed, run.inputPath);
    return outcome;
}
