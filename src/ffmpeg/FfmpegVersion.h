#pragma once

#include <QString>

// Which ffmpeg a run's banner says it is, so that the options the program adds itself are ones
// that ffmpeg takes. Read from a banner the program reads anyway (the probe's), never from a run
// of its own.
struct FfmpegVersion
{
    int major = 0; // 0: not known (no banner, or one the reading does not understand)
    int minor = 0;
    bool known() const { return major > 0; }
    bool atLeast(int wantedMajor, int wantedMinor) const
    {
        return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
    }
    // Takes -fps_mode (5.1 and later, and an ffmpeg not known: the one the program is made for);
    // an older one has only -vsync, which the later ones still take, deprecated.
    bool takesFpsMode() const { return !known() || atLeast(5, 1); }
    bool operator==(const FfmpegVersion &) const = default;
};

// The version in ffmpeg's banner: "ffmpeg version 5.1.9-0+deb12u1 ...", "ffmpeg version n4.1.3";
// for a build from git ("ffmpeg version N-47683-g0e8eb07980-static"), the release its libavutil
// line ("  libavutil      56. 24.101 / ...") belongs to. Not known when the text has neither.
FfmpegVersion ReadFfmpegVersion(const QString &bannerText);

// The option that sets how frames are timed in the output ("cfr", "vfr") for that ffmpeg.
QString FrameTimingOption(const FfmpegVersion &ffmpeg);
