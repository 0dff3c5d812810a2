#pragma once

#include <QtGlobal>

#include <optional>

// What was found of a job's output: a goal's and the check's figures. Unknown: -1, or none.
struct OutputMeasures
{
    qint64 bytes = -1;                          // the output file's size
    double plannedSeconds = -1;                 // the length the run was to give
    double seconds = -1;                        // the length the check decoded
    std::optional<double> ssim = std::nullopt;  // the whole output against the input
    std::optional<double> value = std::nullopt; // the encoder's quality value a search chose
    qint64 videoBitrate = 0;                    // bits per second a size goal encoded the video at
    int attempts = 0;                           // a size goal's encodes (2: again at a lower rate)

    // Nothing was found.
    bool isEmpty() const { return *this == OutputMeasures(); }
    bool operator==(const OutputMeasures &) const = default;
};
