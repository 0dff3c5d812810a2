#include "ffmpeg/ProbeParser.h"

#include "ffmpeg/NumberFormat.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

using namespace String_Unit;

namespace {

// A stream's own bitrate, printed as ", 96 kb/s" among its details; 0 when none is.
qint64 streamBitrate(const QString &details)
{
    static const QRegularExpression rate(QStringLiteral("(?:^|, )(\\d+) kb/s(?:,|$| )"));
    const QRegularExpressionMatch m = rate.match(details);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// "mono", "stereo", "5.1(side)", "4 channels": how many; 0 when none is printed.
int channelCount(const QString &details)
{
    static const QRegularExpression layout(QStringLiteral("Hz, ([^,]+)"));
    const QRegularExpressionMatch m = layout.match(details);
    if (!m.hasMatch())
        return 0;
    const QString name = m.captured(1).trimmed();
    if (name == QLatin1String("mono"))
        return 1;
    if (name.startsWith(QLatin1String("stereo")) || name == QLatin1String("downmix"))
        return 2;
    static const QRegularExpression counted(QStringLiteral("^(\\d+) channels"));
    if (const QRegularExpressionMatch c = counted.match(name); c.hasMatch())
        return c.captured(1).toInt();
    static const QRegularExpression surround(QStringLiteral("^(\\d+)\\.(\\d+)"));
    if (const QRegularExpressionMatch c = surround.match(name); c.hasMatch())
        return c.captured(1).toInt() + c.captured(2).toInt();
    if (name == QLatin1String("quad"))
        return 4;
    return 0;
}

// The streams' lines ("    Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s").
void readStreams(const QStringList &lines, ProbeInfo &info)
{
    static const QRegularExpression stream(QStringLiteral("^\\s*Stream #\\d+:\\d+[^:]*: (Video|Audio): (.*)$"));
    bool videoSeen = false;
    for (const QString &line : lines) {
        // Most lines are none: they are passed over before the expression is tried.
        if (!line.contains(QLatin1String("Stream #")))
            continue;
        const QRegularExpressionMatch m = stream.match(line);
        if (!m.hasMatch())
            continue;
        const QString details = m.captured(2).trimmed();
        if (m.captured(1) == QLatin1String("Audio")) {
            info.audioStreams.append({streamBitrate(details), channelCount(details)});
        } else if (!videoSeen) {
            videoSeen = true;
            info.videoBitrate = streamBitrate(details);
            static const QRegularExpression fps(QStringLiteral("(?:^|, )(\\d+(?:\\.\\d+)?) fps(?:,|$| )"));
            if (const QRegularExpressionMatch f = fps.match(details); f.hasMatch())
                info.videoFps = ParseToolNumber(f.captured(1)).value_or(0);
        }
    }
}

} // namespace

ProbeInfo ParseProbe(const QString &probeText, const ProbeInfo &previous)
{
    ProbeInfo info;
    info.FFramesCount = previous.FFramesCount;
    info.FBits = previous.FBits;
    info.noOutput = probeText.isEmpty();
    info.noSuchFile = probeText.contains(QLatin1String("No such file or directory"));
    // The banner comes first; a long listing of streams after it is not searched.
    info.ffmpeg = ReadFfmpegVersion(probeText.left(16384));

    const QString endMark = QStringLiteral("<END>");
    // The first "Duration: " of the whole text counts, whichever line it stands on.
    info.FReadableInputDuration = ExtractAfter(probeText, QStringLiteral("Duration: "), 8);
    const QStringList lines = TextToLines(probeText);
    readStreams(lines, info);
    const QString video = QStringLiteral("Video:");
    const QString audio = QStringLiteral("Audio:");
    const QString bitrate = QStringLiteral("bitrate:");
    for (const QString &rawLine : lines) {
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
