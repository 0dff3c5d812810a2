#include "ffmpeg/SizeTarget.h"

#include "ffmpeg/RateControl.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace SizeTarget {

namespace {

using namespace RateControl;

// Packets an audio encoder makes each second (its frame's samples at 48 kHz).
double audioPacketsPerSecond(const QString &encoder)
{
    if (encoder == QLatin1String("libopus"))
        return 50;
    if (encoder == QLatin1String("libmp3lame") || encoder == QLatin1String("libshine") || encoder == QLatin1String("mp2")
        || encoder == QLatin1String("libtwolame"))
        return 42;
    if (encoder.startsWith(QLatin1String("ac3")) || encoder == QLatin1String("eac3"))
        return 32;
    return 47; // AAC's 1024 samples, and a fair guess for the rest
}

// LAME's VBR levels (-q:a 0 to 9) and Vorbis's qualities (-q:a 0 to 10), in kb/s, as their
// makers give them for stereo.
qint64 qualityBitrate(const QString &encoder, double q)
{
    static const int lame[] = {245, 225, 190, 175, 165, 130, 115, 100, 85, 65};
    static const int vorbis[] = {64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 500};
    if (encoder == QLatin1String("libmp3lame"))
        return qint64(lame[qBound(0, int(std::lround(q)), 9)]) * 1000;
    if (encoder == QLatin1String("libvorbis"))
        return qint64(vorbis[qBound(0, int(std::lround(q)), 10)]) * 1000;
    return 0;
}

// An encoder's usual rate for a stream of `channels` (0: unknown, taken as stereo).
qint64 defaultBitrate(const AudioEncoder *encoder, int channels)
{
    const qint64 stereo = encoder && encoder->defaultBitrate > 0 ? encoder->defaultBitrate : 128000;
    if (channels == 1)
        return stereo * 6 / 10;
    if (channels > 2)
        return stereo * channels / 2;
    return stereo;
}

// The input's audio streams the output takes, by the command's -map options: without any,
// ffmpeg's one; with "-map 0" or "-map 0:a", every one; else as many as are named.
QList<ProbeAudioStream> outputAudio(const CommandStreams &streams, const ProbeInfo &probe)
{
    if (streams.noAudio)
        return {};
    QList<ProbeAudioStream> input = probe.audioStreams;
    // Without a probe the input is taken to have one stream: a size goal counts it rather than not.
    if (input.isEmpty() && probe.FReadableAudioCodec.isEmpty())
        input = {ProbeAudioStream()};
    if (!streams.mapsStreams || input.isEmpty())
        return input.mid(0, 1);
    if (streams.mappedAudio < 0)
        return input;
    return input.mid(0, streams.mappedAudio);
}

// Bytes per packet and a fixed part, per container, and a share of the payload (MPEG-TS's
// packet headers): measured with ffmpeg 5.1 on copied streams (mp4 11.5 and mkv 8.2 bytes a
// packet with their headers; TS 2.1 % plus about 70 bytes a packet for its PES headers and
// padding; an mp3's tags and Xing frame ~ 400 bytes; Ogg's pages 3 bytes a packet, Vorbis's setup 4 KB).
struct Muxing
{
    double perPacket;
    double fixed;
    double share;
};

Muxing muxingOf(const QString &container)
{
    if (container == QLatin1String("mp4") || container == QLatin1String("mov") || container == QLatin1String("m4a")
        || container == QLatin1String("3gp"))
        return {12, 2048, 0};
    if (container == QLatin1String("mkv") || container == QLatin1String("webm") || container == QLatin1String("mka"))
        return {9, 2048, 0};
    if (container == QLatin1String("ts"))
        return {75, 2048, 0.022};
    if (container == QLatin1String("mpg"))
        return {40, 2048, 0.01};
    if (container == QLatin1String("avi"))
        return {24, 12288, 0};
    if (container == QLatin1String("mp3") || container == QLatin1String("aac") || container == QLatin1String("ac3")
        || container == QLatin1String("mp2"))
        return {0, 1024, 0};
    if (container == QLatin1String("ogg") || container == QLatin1String("ogg-audio") || container == QLatin1String("opus"))
        return {3, 5120, 0};
    if (container == QLatin1String("flv"))
        return {15, 1024, 0};
    return {16, 4096, 0.02};
}

// A rate the encoder keeps to at or below `rate`: CBR MP3 knows only its standard rates, and LAME
// would round to the nearest, up as well; the others take whole kb/s here.
qint64 usableAudioRate(const QString &encoder, qint64 rate)
{
    if (encoder == QLatin1String("libmp3lame") || encoder == QLatin1String("libshine")) {
        static const int standard[] = {320, 256, 224, 192, 160, 128, 112, 96, 80, 64, 56, 48, 40, 32, 24, 16, 8};
        for (int kbps : standard) {
            if (rate >= kbps * 1000)
                return kbps * 1000;
        }
        return 0;
    }
    return rate / 1000 * 1000;
}

} // namespace

bool InputHasVideo(const ProbeInfo &probe)
{
    if (probe.FReadableVideoCodec.isEmpty())
        return true;
    return probe.FReadableVideoCodec != u'?' && !IsCoverArt(probe);
}

qint64 ContainerOverhead(const QString &container, qint64 payloadBytes, double packetsPerSecond, double seconds)
{
    const Muxing m = muxingOf(container);
    return qint64(std::ceil(m.fixed + m.perPacket * packetsPerSecond * std::max(0.0, seconds)
                            + m.share * double(std::max<qint64>(0, payloadBytes))));
}

Budget Plan(const Inputs &inputs)
{
    Budget b;
    if (inputs.seconds <= 0) {
        b.refusal = Budget::Refusal::NoLength;
        return b;
    }
    const double seconds = inputs.seconds;
    const CommandStreams streams = ReadCommandStreams(inputs.args);
    b.audioOnly = streams.audioOnly() || !InputHasVideo(inputs.probe);
    const QList<ProbeAudioStream> audio = outputAudio(streams, inputs.probe);
    b.audioStreams = int(audio.size());
    const QString audioEncoder = streams.effectiveAudioEncoder();
    b.audioEncoder = audioEncoder;
    const double audioPackets = audioPacketsPerSecond(audioEncoder) * double(audio.size());
    const double aim = double(inputs.targetBytes) * kAim;

    if (b.audioOnly) {
        b.aimBytes = qint64(aim);
        const AudioEncoder *known = FindAudioEncoder(audioEncoder);
        const int count = std::max<qsizetype>(1, audio.size());
        // The overhead depends on the packets, not on the rate: what is left is the streams'.
        const Muxing m = muxingOf(streams.container);
        b.overheadBytes = ContainerOverhead(streams.container, 0, audioPackets, seconds);
        const double left = (aim - double(b.overheadBytes)) / (1 + m.share);
        qint64 rate = left > 0 ? qint64(left * 8 / seconds / count) : 0;
        if (known && known->highestBitrate > 0)
            rate = std::min(rate, known->highestBitrate);
        rate = usableAudioRate(audioEncoder, rate);
        const qint64 least = known ? std::max<qint64>(known->lowestBitrate, 8000) : 8000;
        if (rate < least) {
            b.refusal = Budget::Refusal::TooSmall;
            b.leastBytes = qint64(std::ceil((double(least) * count * seconds / 8 * (1 + m.share) + double(b.overheadBytes)) / kAim));
            return b;
        }
        b.audioBitrate = rate;
        b.audioBytes = qint64(double(rate) * count * seconds / 8);
        return b;
    }

    // The audio as it will be: copied at the input's rate, or encoded at the command's or the
    // encoder's usual one.
    qint64 audioRate = 0;
    const AudioEncoder *known = FindAudioEncoder(audioEncoder);
    for (const ProbeAudioStream &a : audio) {
        qint64 rate = 0;
        if (streams.audioCopied()) {
            rate = a.bitrate * 1000;
            if (rate <= 0 && inputs.probe.FBitrate > inputs.probe.videoBitrate && inputs.probe.videoBitrate > 0)
                rate = (inputs.probe.FBitrate - inputs.probe.videoBitrate) * 1000 / std::max<qsizetype>(1, inputs.probe.audioStreams.size());
            if (rate <= 0)
                rate = 192000; // a stream whose rate nobody printed: a common one, rather too high
        } else if (streams.audioBitrate > 0) {
            rate = streams.audioBitrate;
        } else if (streams.audioQuality) {
            rate = qualityBitrate(audioEncoder, *streams.audioQuality);
        }
        if (rate <= 0)
            rate = defaultBitrate(known, a.channels);
        audioRate += rate;
    }
    b.audioBitrate = audioRate;
    b.audioBytes = qint64(std::ceil(double(audioRate) * seconds / 8));
    // Without a printed rate, 30 a second: a common rate, rather too many packets than too few.
    const double fps = inputs.probe.videoFps > 0 ? inputs.probe.videoFps : inputs.probe.Ffps > 0 ? inputs.probe.Ffps : 30;
    b.aimBytes = qint64(aim);
    const Muxing m = muxingOf(streams.container);
    b.overheadBytes = ContainerOverhead(streams.container, 0, fps + audioPackets, seconds);
    const double videoBytes = (aim - double(b.overheadBytes)) / (1 + m.share) - double(b.audioBytes);
    const qint64 rate = videoBytes > 0 ? qint64(videoBytes * 8 / seconds) : 0;
    if (rate < kLeastVideoBitrate) {
        b.refusal = Budget::Refusal::TooSmall;
        const double least = (double(kLeastVideoBitrate) * seconds / 8 + double(b.audioBytes)) * (1 + m.share) + double(b.overheadBytes);
        b.leastBytes = qint64(std::ceil(least / kAim));
        return b;
    }
    b.videoBitrate = rate / 1000 * 1000;
    b.overheadBytes += qint64(m.share * (double(b.audioBytes) + double(b.videoBitrate) * seconds / 8));
    return b;
}

qint64 LowerRate(const Budget &budget, qint64 outputBytes, qint64 targetBytes, double seconds)
{
    if (seconds <= 0 || outputBytes <= 0)
        return 0;
    const qint64 current = budget.audioOnly ? budget.audioBitrate : budget.videoBitrate;
    // What the rated streams made: the rest (audio beside the video, the container) is taken as
    // estimated. The next aims a little lower than the first, whose aim was missed once already.
    const double others = double(budget.overheadBytes) + (budget.audioOnly ? 0 : double(budget.audioBytes));
    const double made = double(outputBytes) - others;
    const double wanted = double(targetBytes) * (kAim - 0.02) - others;
    if (made <= 0 || wanted <= 0)
        return 0;
    qint64 rate = qint64(double(current) * wanted / made);
    rate = std::min(rate, qint64(double(current) * 0.97));
    rate = budget.audioOnly ? usableAudioRate(budget.audioEncoder, rate) : rate / 1000 * 1000;
    const qint64 least = budget.audioOnly ? 8000 : kLeastVideoBitrate;
    return rate < least ? 0 : rate;
}

} // namespace SizeTarget
