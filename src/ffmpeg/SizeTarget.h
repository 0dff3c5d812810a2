#pragma once

#include "ffmpeg/ProbeParser.h"

#include <QStringList>

// The arithmetic of a size goal: from the size asked for, the length to convert, the audio the
// output will carry and its container's overhead, the rate the video (or, for sound alone, the
// audio) is encoded at; and after an attempt that came out too big, the lower rate of the next.
namespace SizeTarget {

// The first attempt aims at this share of the size, so that the encoders' own misses (a percent
// or two in two passes) and the overhead's estimate land between 0.95 and 1.00 of it.
constexpr double kAim = 0.97;
// The least video rate the program asks of an encoder, bits per second; below it no encoder
// keeps to the rate and a picture is hardly left.
constexpr qint64 kLeastVideoBitrate = 16000;

struct Inputs
{
    QStringList args;      // the built command, the program first and the output last
    qint64 targetBytes = 0;
    double seconds = 0;    // the length to convert
    ProbeInfo probe;       // what the probe found of the input (its audio streams' bitrates)
};

struct Budget
{
    enum class Refusal {
        None,
        NoLength, // the length to convert is not known
        TooSmall  // the audio and the container alone, or the least rate, take more than the size
    };
    Refusal refusal = Refusal::None;
    bool audioOnly = false;   // the audio is what is given a rate (no video in the output)
    qint64 videoBitrate = 0;  // bits per second the video is encoded at; 0 for sound alone
    qint64 audioBitrate = 0;  // sound alone: the rate of each re-encoded audio stream; else the audio's rate in all, estimated
    int audioStreams = 0;     // the audio streams the output will carry
    QString audioEncoder;     // the one that makes them ("copy": copied)
    qint64 audioBytes = 0;    // what they are expected to take
    qint64 overheadBytes = 0; // the container's expected share
    qint64 aimBytes = 0;      // what the first attempt aims at
    qint64 leastBytes = 0;    // TooSmall: the least size that could be kept to
    bool refused() const { return refusal != Refusal::None; }
};

Budget Plan(const Inputs &inputs);

// The input has a picture of its own to encode: a video stream that is no audio file's cover art.
// Without a probe (nothing read) it is taken to have one.
bool InputHasVideo(const ProbeInfo &probe);

// The container's expected bytes for `seconds` of output with the given packets per second, around
// `payloadBytes` of streams. Figures measured on ffmpeg 5.1's muxers (docs/ARCHITECTURE.md).
qint64 ContainerOverhead(const QString &container, qint64 payloadBytes, double packetsPerSecond, double seconds);

// The rate of the next attempt, once one at `budget`'s rate made `outputBytes` for a target of
// `targetBytes`: scaled by how far the streams missed, with a margin, and always lower; 0 when no
// rate the encoder keeps to would fit (the job then fails as too big).
qint64 LowerRate(const Budget &budget, qint64 outputBytes, qint64 targetBytes, double seconds);

} // namespace SizeTarget
