#pragma once

#include <QString>

#include <optional>

// The check of a job's output: ffmpeg decodes it whole (ToolCommands::DecodeWhole) and the length
// it reached is set against the length the run was to give.
namespace OutputCheck {

// The length a decode reached, from its last progress line ("... time=00:00:12.40 ..." is 12.4):
// nothing when the line has no time, or "time=N/A", or one below 0.
std::optional<double> DecodedSeconds(const QString &progressLine);

// How much shorter than planned an output may be and still count as whole: one frame at `fps`
// (25 when unknown, about an audio frame's length too), and the hundredths to which ffmpeg rounds
// both the input's duration and the decoded time.
double LengthTolerance(double fps);

enum class Verdict {
    Whole,      // as long as planned, within the tolerance (or the planned length is unknown)
    Short,      // decoded, but shorter
    Undecodable // nothing was decoded
};
// `planned` at 0 or below: unknown, so only whether it decodes counts.
Verdict JudgeLength(std::optional<double> decoded, double planned, double fps);

} // namespace OutputCheck
