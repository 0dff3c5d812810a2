#include "ffmpeg/ProbeParser.h"

#include "ffmpeg/NumberFormat.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"

#include <limits>
#include <optional>

using namespace String_Unit;

ProbeInfo ParseProbe(const QString &probeText, const ProbeInfo &previous)
{
    ProbeInfo info;
    info.FFramesCount = previous.FFramesCount;
    info.FBits = previous.FBits;
    info.noOutput = probeText.isEmpty();
    info.noSuchFile = probeText.contains(QLatin1String("No such file or directory"));

    const QString endMark = QStringLiteral("<END>");
    // The first "Duration: " of the whole text counts, whichever line it stands on.
    info.FReadableInputDuration = ExtractAfter(probeText, QStringLiteral("Duration: "), 8);
    const QString video = QStringLiteral("Video:");
    const QString audio = QStringLiteral("Audio:");
    const QString bitrate = QStringLiteral("bitrate:");
    for (const QString &rawLine : TextToLines(probeText)) {
        // A line without a marker gives nothing for it (no marker ends in the end mark's start):
        // only the lines with one are looked into.
        const bool hasVideo = info.FReadableVideoCodec.isEmpty() && rawLine.contains(video);
        const bool hasAudio = info.FReadableAudioCodec.isEmpty() && rawLine.contains(audio);
        const bool hasBitrate = info.FBitrate == 0 && rawLine.contains(bitrate);
        if (!hasVideo && !hasAudio && !hasBitrate)
            continue;
        const QString line = rawLine + endMark;
        if (hasVideo)
            info.FReadableVideoCodec = RemoveSpaces(ExtractBetween(line, video, endMark).at(0));
        if (hasAudio)
            info.FReadableAudioCodec = RemoveSpaces(ExtractBetween(line, audio, endMark).at(0));
        if (hasBitrate) {
            const QString rate = RemoveSpaces(ExtractBetween(line, bitrate, QStringLiteral("kb/s")).at(0));
            bool whole = false;
            const qint64 v = rate.toLongLong(&whole); // fails on 'N/A', fractions and overflow
            if (whole)
                info.FBitrate = v;
        }
    }

    const qint32 seconds = Time_Unit::ReadableTimeToSeconds(info.FReadableInputDuration);
    info.FInputDuration = seconds;
    // Where the range ends matters to the hundredth: the last second is often a part of one, and
    // a file shorter than a second has nothing else.
    if (const std::optional<double> exact = Time_Unit::ParseClockTime(ExtractAfter(probeText, QStringLiteral("Duration: "), 11));
        exact && *exact > 0 && qint64(*exact) == seconds)
        info.exactDuration = *exact;
    else if (seconds > 0)
        info.exactDuration = double(seconds);
    info.FReadableInputDuration = Time_Unit::SecondsToReadableTime(seconds);

    // Only a stream printed with its own bitrate has "kb/s," right before its frame rate.
    const QString fps = ExtractBetween(info.FReadableVideoCodec, QStringLiteral("kb/s,"), QStringLiteral("fps")).at(0);
    if (const std::optional<double> v = ParseToolNumber(fps))
        info.Ffps = *v;

    if (info.FReadableVideoCodec.isEmpty())
        info.FReadableVideoCodec = QStringLiteral("?");
    if (info.FReadableAudioCodec.isEmpty())
        info.FReadableAudioCodec = QStringLiteral("?");

    if (info.FInputDuration > 0 && info.Ffps != 0)
        info.FFramesCount = RoundHalfEven(info.FInputDuration * info.Ffps);
    if (info.FInputDuration > 0 && info.FBitrate != 0)
        info.FBits = RoundHalfEven(double(info.FBitrate) * info.FInputDuration);
    return info;
}

bool IsCoverArt(const ProbeInfo &probe)
{
    const QString &video = probe.FReadableVideoCodec;
    return probe.Ffps <= 0
           && (video.startsWith(QLatin1String("mjpeg")) || video.startsWith(QLatin1String("png"))
               || video.startsWith(QLatin1String("bmp")));
}
