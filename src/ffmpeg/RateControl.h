#pragma once

#include "ffmpeg/FfmpegVersion.h"
#include "ffmpeg/JobGoal.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program knows of encoders' rate and quality knobs, what a built command does with its
// streams, and the rewriting of its arguments that gives its video a bitrate or a quality value,
// or its audio a bitrate. Pure functions of argument lists (the program first, the output last).
namespace RateControl {

// How an encoder is run in two passes.
enum class TwoPass {
    None,       // not in this ffmpeg: one pass at the bitrate
    PassLog,    // -pass N -passlogfile PREFIX (libx264, mpeg4, libvpx, libaom-av1, ...)
    X265Params  // -x265-params pass=N:stats=FILE, merged into the command's own -x265-params
};

// A video encoder's knobs, as data.
struct VideoEncoder
{
    QString name;             // "libx264"
    QString qualityOption;    // "-crf", "-q:v", "-qp"; empty: none the program uses
    double qualityLow = 0;    // the option's range: its smallest value ...
    double qualityHigh = 0;   // ... and its largest
    bool lowerIsBetter = true; // a smaller value gives a better picture (and a bigger file)
    double qualityDefault = 0; // what the encoder uses when told nothing
    bool qualityWholeNumbers = true; // only whole values are taken (x264 and x265 take fractions)
    bool qualityNeedsZeroBitrate = false; // the quality mode wants "-b:v 0" beside it (VP9, AV1)
    TwoPass twoPass = TwoPass::PassLog;
    bool hasQuality() const { return !qualityOption.isEmpty(); }
};

// An audio encoder's knobs.
struct AudioEncoder
{
    QString name;              // "aac"
    qint64 defaultBitrate = 0; // bits per second it uses with no -b:a (stereo); 0: unknown
    qint64 lowestBitrate = 0;  // the least it takes
    qint64 highestBitrate = 0; // the most it takes (stereo); 0: no bound known
    bool lossless = false;     // its size follows the sound, not a bitrate (flac, alac, pcm_*)
};

// The known encoders; nothing for a name the program does not know.
const VideoEncoder *FindVideoEncoder(const QString &name);
const AudioEncoder *FindAudioEncoder(const QString &name);
// Every known video encoder, in the table's order.
QList<VideoEncoder> KnownVideoEncoders();

// What a built command does with its output's streams, read from its output options (those after
// the last input's name and before the output).
struct CommandStreams
{
    qsizetype outputOptionsFrom = 1; // the index of the first output option
    QString output;          // the last argument
    QString container;       // "mp4", "matroska"-like short names: -f's value, else the output's extension, lower case
    bool noVideo = false;    // -vn
    bool noAudio = false;    // -an
    QString videoEncoder;    // as named (-c:v, -vcodec, -codec:v, -c, -c:v:0 ...); "copy"; empty: none named
    QString audioEncoder;    // likewise for audio
    qint64 audioBitrate = 0; // -b:a (or -ab), bits per second; 0: none given
    std::optional<double> audioQuality; // -q:a / -qscale:a / -aq
    bool mapsStreams = false; // the command has -map options (then `mappedAudio` counts)
    int mappedAudio = 0;     // -map options that may take audio: -map 0:a:1 or 0:2 counts 1; 0, 0:a or another match: -1 (all)
    // The encoder that makes the video: the one named, else the container's usual one
    // ("mp4": libx264, "webm": libvpx-vp9, "avi": mpeg4, ...); empty when neither is known.
    QString effectiveVideoEncoder() const;
    QString effectiveAudioEncoder() const;
    bool videoCopied() const { return effectiveVideoEncoder() == QLatin1String("copy"); }
    bool audioCopied() const { return effectiveAudioEncoder() == QLatin1String("copy"); }
    // The output has no video: -vn, or a container for sound only (mp3, m4a, opus, flac, wav, ...).
    bool audioOnly() const;
};

CommandStreams ReadCommandStreams(const QStringList &args);

// Whether a goal can be reached with a command, and if not, why (the views choose the words).
struct GoalSupport
{
    enum class Reason {
        None,            // available
        NoCommand,       // nothing to convert with
        NoPlainOutput,   // the output is standard output, a pattern, a protocol, a device
        StreamCopy,      // the stream the goal acts on is copied
        UnknownEncoder,  // an encoder the program knows no knob of (`encoder` names it)
        NoQualityKnob,   // a known encoder without a quality value the program uses
        AudioOnly,       // a quality goal for an output with no video
        LosslessAudio,   // a size goal for lossless audio, whose size no bitrate sets
        NoStreams        // neither video nor audio is written
    };
    Reason reason = Reason::None;
    QString encoder;         // the encoder concerned ("copy" for StreamCopy), when one is
    bool audioOnly = false;  // the goal acts on the audio alone (a size as an audio bitrate)
    bool available() const { return reason == Reason::None; }
    bool operator==(const GoalSupport &) const = default;
};

// Whether `kind` can be reached with a built command's arguments. AsPreset is always available.
// `inputHasVideo` false (the probe found none) makes a command without -vn audio only.
GoalSupport SupportFor(const QStringList &args, JobGoal::Kind kind, bool inputHasVideo = true);

// The arguments with the video encoded at `bitsPerSecond`: the command's own -crf, -b:v, -q:v,
// -qscale:v, -qp and its x265 rate keys go, and -maxrate/-minrate/-bufsize where they would fight
// the rate; everything else (-preset, ...) stays. `pass` 1 or 2 adds the encoder's two-pass options
// with its files named from `passLogPrefix` (a path without extension); 0: one pass. A first pass
// writes no file: its audio, subtitles and output format are dropped for "-an -sn -f null -".
// Both passes are given the output format's frame timing in the option `ffmpeg` takes.
QStringList WithVideoBitrate(const QStringList &args, qint64 bitsPerSecond, int pass = 0,
                             const QString &passLogPrefix = QString(), const FfmpegVersion &ffmpeg = {});
// The arguments with the video's quality value set (and "-b:v 0" where the encoder wants it),
// the command's own rate options removed as above. Unchanged for an encoder without a quality knob.
QStringList WithQuality(const QStringList &args, double value);
// The arguments with the audio encoded at `bitsPerSecond`: -b:a, -ab, -q:a, -qscale:a and -aq go.
QStringList WithAudioBitrate(const QStringList &args, qint64 bitsPerSecond);
// The arguments with "-y" first, so that the run replaces an existing output without asking.
QStringList WithOverwrite(const QStringList &args);

// "160k", "1.5M", "128000" as ffmpeg reads a bitrate, in bits per second; nothing when not one.
std::optional<qint64> ReadBitrate(const QString &text);

} // namespace RateControl
