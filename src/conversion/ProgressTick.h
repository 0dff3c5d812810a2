#pragma once

#include <QString>

#include <optional>

// The job's progress figures, advanced once a second while it converts.
struct ProgressState
{
    qint32 FTimeElapsed = 0;
    double FProgression = 0;
    double FestimatedTime = 0;
    qint64 FEstimatedConversionFilesize = 0;
    QString FreadeableTimeElapsed;
    QString FreadeableEstimatedConversionTime;
    QString FReadableProgression;
    QString FreadableActualConvertedFilesize;
    QString FReadeableEstimatedConversionFilesize;
};

struct ProgressInputs
{
    QString lastLine;              // the last complete non-empty line of ffmpeg's output
    double outputDuration = 0;
    QString readableOutputDuration;
    qint64 outputFileSize = -1;    // File_Unit::FileSizeOf of the output (-1 while missing)
    qint64 inputFileSize = 0;
    quint64 memoryUsage = 0;       // the conversion child's memory, bytes
    quint64 totalMemory = 0;       // the main window's sum over all jobs
    quint32 processId = 0;
};

// New texts for the panel; a control whose entry is empty keeps its text.
struct ProgressLabels
{
    std::optional<int> progressBar;               // 0..100 (values above 100 are clamped)
    std::optional<QString> progression;           // Progression_Lbl
    std::optional<QString> estimatedFilesize;     // Estimated_Filesize_Lbl
    std::optional<QString> memoryUsage;           // MemoryUsage_Lbl
    std::optional<QString> processId;             // Process_ID_Lbl
    std::optional<QString> outputDuration;        // Output_Duration_Lbl
    std::optional<QString> estimatedConversionTime; // Estimated_Conversion_Time_Lbl
    std::optional<QString> progression2;          // Progression2_Lbl
};

// True for a line ffmpeg prints while converting: "time=" with "frame=" or "size=".
bool IsProgressLine(const QString &line);

// One tick: advances `state` and returns what the panel shows.
ProgressLabels ProgressTick(ProgressState &state, const ProgressInputs &in);
