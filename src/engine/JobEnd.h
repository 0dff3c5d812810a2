#pragma once

#include "engine/JobOutcome.h"
#include "ffmpeg/RunLines.h"

#include <QString>
#include <QStringList>

// What is known of one ffmpeg run of a job once it has ended: everything its outcome is judged
// from, gathered by the job (the output looked at, the last lines read), judged by JudgeEnd.
struct RunFacts
{
    enum class Exit { Exited, Crashed, FailedToStart };
    Exit exit = Exit::Exited;
    int exitCode = 0;
    bool received = false; // the run printed anything at all
    bool aborted = false;  // the user aborted it
    bool noAnswer = false; // stopped because the input told nothing of itself in time
    QString inputRefusal;  // noAnswer: the words for it
    // No step of the job's plan comes after this run (its last, or the plan was stopped): the
    // output must be there now.
    bool lastStep = true;
    // The run decoded the job's output to check it (JobStep::Kind::Check): when it fails, the
    // output does not decode.
    bool check = false;
    bool outputIsFile = false; // the command writes one plain file
    bool outputExists = false; // it is there now that the run has ended
    RunLinesVerdict lines;     // what ffmpeg's last lines say
    QStringList lastLines;     // those lines, oldest first (RecentLines), for a failure's reason
    QString inputPath;         // as ffmpeg was given it
    QString outputPath;
};

// How the run ended: Refused (BadInput, with the input's refusal) when its input did not answer;
// Aborted; Failed, with how (JobOutcome::Failure) and ffmpeg's words for it (a line that says the
// output is empty, else PickFailureReason: only lines that read as errors unless ffmpeg itself
// exited non-zero; a check's run that exits non-zero or says its output is empty: Undecodable,
// with the same words); else Converted, which for a step that is not the last means the plan goes on.
// What is removed and told afterwards is the job's (ConversionJob::finish).
JobOutcome JudgeEnd(const RunFacts &run);
