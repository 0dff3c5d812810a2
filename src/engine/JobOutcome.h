#pragma once

#include "ffmpeg/OutputMeasures.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// How one job's turn ended, decided by whoever ended it: the job for a run, the queue or the
// session for a start that never ran. Views choose the words.
struct JobOutcome
{
    enum class Kind { Converted, Failed, Refused, Aborted, NotStarted };
    enum class Cause {
        None,
        OutputExists,   // the output file is there already
        OutputInUse,    // another job, here or in another instance, writes it
        OutputClaimed,  // another input's output, made or being made in this run or an earlier one
        OutputUnfinished, // maybe unfinished, by a run that cannot be proven dead or this program's
        StandardOutput, // the command writes to standard output, which nobody here can take
        MissingEncoder, // the command asks for an encoder ffmpeg lacks
        BadRange,       // the range starts at or past the end, does not end after it starts, or has no end
        BadInput,       // the input is no file or did not answer
        NoPreset,       // nothing to convert with
        GoalUnavailable, // the goal cannot be reached with the preset's command (or without the input's length)
        SizeTooSmall,   // the size asked for is below what the length's audio, container and least video rate take
        HardwareUnavailable // a hardware encoder the command names failed its trial here (`encoder`, `toolReason`)
    };
    // How a failed run went wrong (ffmpeg's own words for it are the reason).
    enum class Failure {
        None,
        Crashed,
        CouldNotStart,
        ExitCode,     // exited with exitCode, not 0; or printed nothing at all
        NoOutputFile, // exited 0, but no output file was written
        EmptyOutput,  // exited 0, but said its output is empty
        ShortOutput,  // the check decoded less than was planned (measures.seconds)
        Undecodable,  // the check could not decode the output
        OverSize,     // a size goal's output stayed above the size, also at the lower rate
        MeasureFailed // a quality goal's measure of a sample exited 0 but gave no figure
    };
    // What was found of the output: the goal's and the check's figures (kept with the session too).
    using Measures = OutputMeasures;

    Kind kind = Kind::NotStarted;
    Cause cause = Cause::None;
    QString reason;     // what ffmpeg said, or why the start was refused; may be empty
    QString inputPath;
    QString outputPath; // empty when the command names no output file
    bool outputRemoved = false; // aborted: its incomplete output was deleted
    bool alreadyConverted = false; // converted: by an earlier run, whose whole output was found
    bool outputBeingWritten = false; // refused: another job writes the output now, so it counts as there
    Failure failure = Failure::None; // failed: how
    int exitCode = 0;                // failed with Failure::ExitCode: ffmpeg's exit code
    Measures measures;               // converted, or failed by a check or a goal
    QString encoder;                 // refused for HardwareUnavailable: the encoder that failed its trial
    QString toolReason;              // ... and what ffmpeg said of it (may be empty)

    // Refused because its output is taken: retried later, it may well run.
    bool skipped() const
    {
        return kind == Kind::Refused && (cause == Cause::OutputExists || cause == Cause::OutputInUse);
    }
    // Refused because the output file is there, or is being written at this moment.
    bool outputTaken() const { return skipped() || (kind == Kind::Refused && outputBeingWritten); }
    // Failed, or refused for a reason that does not go away by itself.
    bool failed() const { return kind == Kind::Failed || (kind == Kind::Refused && !skipped()); }
};

// What a set of outcomes adds up to: a queue's run, a command-line batch, one lone conversion.
struct JobTally
{
    int converted = 0;
    int alreadyConverted = 0; // found whole from an earlier run, counted as done
    int failed = 0;   // failed, or refused for anything but a taken output
    int skipped = 0;  // refused: the output file exists or another job writes it
    int aborted = 0;
    int notStarted = 0;
    int outputsRemoved = 0;   // aborted runs' incomplete outputs deleted
    bool interrupted = false; // stopped before everything had its turn
    // Of the outputs converted in this tally (not those found from an earlier run): their sizes
    // added up (those known), how many have figures beyond their size (a check's, a goal's), and
    // the worst SSIM measured. Totals only: nothing per file is kept.
    qint64 outputBytes = 0;
    int measured = 0;
    std::optional<double> worstSsim = std::nullopt;
    QList<JobOutcome> failures; // the failed ones, in the order they came

    void add(const JobOutcome &outcome);
    void addMeasures(const JobOutcome::Measures &measures);
    int ended() const { return converted + alreadyConverted + failed + skipped + aborted; }
    bool isEmpty() const { return ended() == 0; }
    bool allConverted() const { return failed + skipped + aborted + notStarted == 0; }
};

Q_DECLARE_METATYPE(JobOutcome)
Q_DECLARE_METATYPE(JobTally)
