#pragma once

#include <QMetaType>
#include <QString>

// The job's progress figures, advanced once a second while it converts.
struct ProgressState
{
    qint32 FTimeElapsed = 0;
    double FProgression = 0;
    double FestimatedTime = 0;
    qint64 FEstimatedConversionFilesize = 0;
    qint64 FActualConvertedFilesize = 0; // the output's size at the last progress line (-1: not there)
    bool measured = false;               // a progress line has been read since the start
};

struct ProgressInputs
{
    QString lastLine;              // the last complete non-empty line of ffmpeg's output
    double outputDuration = 0;
    QString readableOutputDuration;
    qint64 outputFileSize = -1;    // File_Unit::FileSizeOf of the output (-1 while missing)
    qint64 inputFileSize = 0;
    quint64 memoryUsage = 0;       // the conversion child's memory, bytes
    quint64 totalMemory = 0;       // the sum over every conversion there is
    quint32 processId = 0;
    // The run is one step of several: the job's percent done before it (0..100), and its share of
    // the whole (0..1). A step's own percent then counts up to its end and no further.
    double stepFrom = 0;
    double stepShare = 1;
};

// What a job reports of its progress: numbers, which each view words its own way.
struct ProgressFigures
{
    enum class Phase {
        Running, // a tick while converting
        Aborted, // the run was just aborted: the bar goes back to nothing
        Ended    // the run is over, whatever its outcome
    };
    Phase phase = Phase::Running;
    // This tick read a progress line (Running): everything below is new. Otherwise only the
    // elapsed time moved.
    bool measured = false;
    ProgressState state;          // as the tick left it
    int percent = 0;              // 0..100, FProgression rounded halves to even and bounded
    qint64 inputFileSize = 0;
    qint64 outputFileSize = -1;   // Ended: the output's size (-1 when there is none)
    quint64 memoryUsage = 0;
    quint64 totalMemory = 0;
    quint32 processId = 0;
};

// True for a line ffmpeg prints while converting: "time=" with "frame=" or "size=".
bool IsProgressLine(const QString &line);

// One tick: advances `state` and returns the figures to show.
ProgressFigures ProgressTick(ProgressState &state, const ProgressInputs &in);

Q_DECLARE_METATYPE(ProgressFigures)
