/*
 * Builds argument lists word by word, each path or title an item of its own, so spaces in one need
 * no quoting here. Nothing is run or checked, and no state is kept. Option order matters: ffmpeg
 * applies options to the next file named.
 */
#include "ffmpeg/ToolCommands.h"

namespace ToolCommands {

QString Ffmpeg()
{
    return QStringLiteral("ffmpeg");
}

QString FfmpegInTools()
{
    return QStringLiteral("exes\\ffmpeg");
}

QString Ffplay()
{
    return QStringLiteral("ffplay");
}

QStringList Probe(const QString &input)
{
    // With no output named, ffmpeg prints the input's details, then exits with an error code even
    // for a readable file.
    return {FfmpegInTools(), QStringLiteral("-i"), input};
}

QStringList Preview(const QString &input, const QString &title)
{
    QStringList args{Ffplay()};
    if (!title.isEmpty())
        args << QStringLiteral("-window_title") << title;
    args << input;
    return args;
}

QStringList FrameGrab(const QString &input, double seconds, int maxSide)
{
    QStringList args = {FfmpegInTools(), QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                        QStringLiteral("-loglevel"), QStringLiteral("error")};
    // Before the input: ffmpeg seeks there, and still decodes up to the very frame.
    if (seconds >= 0)
        args << QStringLiteral("-ss") << QString::number(seconds, 'f', 3);
    // Without a trailing "?" the map is mandatory, so an input with no video fails.
    args << QStringLiteral("-i") << input << QStringLiteral("-map") << QStringLiteral("0:v:0")
         << QStringLiteral("-frames:v") << QStringLiteral("1");
    // The backslashes keep the commas inside min() from separating filters. With maxSide 96, a
    // 1920x1080 frame gets a 96x96 box and comes out 96x54.
    if (maxSide > 0)
        args << QStringLiteral("-vf")
             // Never larger than the frame itself.
             << QStringLiteral("scale=w=min(iw\\,%1):h=min(ih\\,%1):force_original_aspect_ratio=decrease").arg(maxSide);
    args << QStringLiteral("-f") << QStringLiteral("image2pipe") << QStringLiteral("-c:v") << QStringLiteral("png")
         << QStringLiteral("-");
    return args;
}

QStringList DecodeWhole(const QString &output)
{
    // "-stats" brings back the progress lines that the "error" log level hides; "?" lets either
    // stream kind be absent.
    return {FfmpegInTools(), QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-stats"), QStringLiteral("-i"), output, QStringLiteral("-map"),
            QStringLiteral("0:v?"), QStringLiteral("-map"), QStringLiteral("0:a?"), QStringLiteral("-f"),
            QStringLiteral("null"), QStringLiteral("-")};
}

QStringList ListEncoders(const QString &program)
{
    // An empty program falls back to the bare name, so the first word is never empty.
    return {program.isEmpty() ? Ffmpeg() : program, QStringLiteral("-hide_banner"), QStringLiteral("-encoders")};
}

QStringList ListEncodersForWindow()
{
    return {Ffmpeg(), QStringLiteral("-encoders")};
}

} // namespace ToolCommands
