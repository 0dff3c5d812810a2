#include "ffmpeg/FfmpegVersion.h"

#include <QRegularExpression>

namespace {

// The release a libavutil version belongs to, for builds from git: the libavutil each release
// began with (4.1 has 56.22, 5.1 57.28, ...); one between two releases counts as the earlier.
FfmpegVersion releaseOfLibavutil(int major, int minor)
{
    struct Release
    {
        int libMajor, libMinor, major, minor;
    };
    static constexpr Release releases[] = {{60, 8, 8, 0}, {59, 39, 7, 1}, {59, 8, 7, 0}, {58, 29, 6, 1}, {58, 2, 6, 0},
                                           {57, 28, 5, 1}, {57, 17, 5, 0}, {56, 70, 4, 4}, {56, 51, 4, 3}, {56, 31, 4, 2},
                                           {56, 22, 4, 1}, {56, 14, 4, 0}};
    for (const Release &r : releases) {
        if (major > r.libMajor || (major == r.libMajor && minor >= r.libMinor))
            return {r.major, r.minor};
    }
    return {3, 0}; // older than 4.0: what matters is that it is older
}

} // namespace

FfmpegVersion ReadFfmpegVersion(const QString &bannerText)
{
    static const QRegularExpression release(QStringLiteral(R"((?:^|\n)ffmpeg version n?(\d+)\.(\d+))"));
    if (const QRegularExpressionMatch m = release.match(bannerText); m.hasMatch())
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    static const QRegularExpression libavutil(QStringLiteral(R"((?:^|\n)\s*libavutil\s+(\d+)\.\s*(\d+)\.)"));
    if (const QRegularExpressionMatch m = libavutil.match(bannerText); m.hasMatch())
        return releaseOfLibavutil(m.captured(1).toInt(), m.captured(2).toInt());
    return {};
}

QString FrameTimingOption(const FfmpegVersion &ffmpeg)
{
    return ffmpeg.takesFpsMode() ? QStringLiteral("-fps_mode") : QStringLiteral("-vsync");
}
