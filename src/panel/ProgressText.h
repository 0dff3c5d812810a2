#pragma once

#include "ffmpeg/ProgressTick.h"

#include <QMetaType>
#include <QString>

#include <optional>

// The progress figures as the job's fields show them.
struct ProgressTexts
{
    QString FreadeableTimeElapsed;
    QString FreadeableEstimatedConversionTime; // empty until a progress line has been read
    QString FReadableProgression;
    QString FreadableActualConvertedFilesize;
    QString FReadeableEstimatedConversionFilesize;
};
ProgressTexts ReadableProgress(const ProgressState &state);

// New texts for the panel; a control whose entry is empty keeps its text.
struct ProgressLabels
{
    std::optional<int> progressBar;               // 0..100
    std::optional<QString> progression;           // Progression_Lbl
    std::optional<QString> estimatedFilesize;     // Estimated_Filesize_Lbl
    std::optional<QString> memoryUsage;           // MemoryUsage_Lbl
    std::optional<QString> processId;             // Process_ID_Lbl
    std::optional<QString> outputDuration;        // Output_Duration_Lbl
    std::optional<QString> estimatedConversionTime; // Estimated_Conversion_Time_Lbl
    std::optional<QString> progression2;          // Progression2_Lbl
};

// What the panel shows of these figures; `readableOutputDuration` is the length converted.
ProgressLabels PanelProgress(const ProgressFigures &figures, const QString &readableOutputDuration);

Q_DECLARE_METATYPE(ProgressLabels)
