#pragma once

#include "ffmpeg/FfmpegVersion.h"

#include <QList>
#include <QString>

// One audio stream of the input, as the probe printed it.
struct ProbeAudioStream
{
    qint64 bitrate = 0; // kb/s; 0: not printed (Matroska keeps none)
    int channels = 0;   // 1 mono, 2 stereo, 6 for 5.1, ...; 0: not printed
    bool operator==(const ProbeAudioStream &) const = default;
};

// What `ffmpeg -i FILE` tells about the input.
struct ProbeInfo
{
    QString FReadableInputDuration; // "hh:nn:ss", "00:00:00" when none was found
    double FInputDuration = 0;      // whole seconds
    double exactDuration = 0;       // with ffmpeg's fraction ("00:03:00.76" is 180.76); 0 when none
    QString FReadableVideoCodec;    // spaces removed, "?" when none
    QString FReadableAudioCodec;    // spaces removed, "?" when none
    qint64 FBitrate = 0;            // kb/s
    double Ffps = 0;
    qint64 FFramesCount = 0;
    qint64 FBits = 0;               // kilobits
    bool noOutput = false;          // nothing at all was printed: "An Error occured"
    bool noSuchFile = false;        // "No such file or directory" was printed
    QList<ProbeAudioStream> audioStreams; // the input's audio streams, in order
    qint64 videoBitrate = 0;        // kb/s of the first video stream, where printed; else 0
    double videoFps = 0;            // the first video stream's frames a second, whatever else it prints; else 0
    FfmpegVersion ffmpeg;           // the version the probing ffmpeg's banner told
};

// `probeText` is the output exactly as the child wrote it (chunks joined without anything added).
// FFramesCount and FBits keep `previous`'s values when they cannot be computed.
ProbeInfo ParseProbe(const QString &probeText, const ProbeInfo &previous = {});

// Whether the input's picture is its cover art (an audio file's), from what the probe found: a
// picture codec's stream (mjpeg, png, bmp) with no frame rate.
bool IsCoverArt(const ProbeInfo &probe);
