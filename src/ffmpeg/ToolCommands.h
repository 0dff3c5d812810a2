#pragma once

#include <QString>
#include <QStringList>

// The tools the program runs, and the argument lists (program first) of the runs it makes of
// them besides conversions (whose commands are the presets'). A list's first word is what
// Tools::ResolveProgram finds the tool by.
namespace ToolCommands {

// The tools' names: "ffmpeg" and "ffplay" are looked up in the tools' folder, then on PATH;
// "exes\ffmpeg", as presets written on Windows name it, is looked up the same way.
QString Ffmpeg();
QString FfmpegInTools();
QString Ffplay();

// `ffmpeg -i FILE`: what ffmpeg tells about an input (ParseProbe reads it).
QStringList Probe(const QString &input);

// ffplay playing the input (LastPlayPosition reads its status lines); `title`, when given, is its
// window's title (what to do in it).
QStringList Preview(const QString &input, const QString &title = QString());

// One frame of `input` as a PNG on standard output, nothing but errors on standard error: the
// frame at `seconds` (with three decimals), or the first one when `seconds` is negative; made
// no larger than `maxSide` on its longer side when that is above 0, and never larger than the
// frame itself.
QStringList FrameGrab(const QString &input, double seconds, int maxSide);

// ffmpeg decoding `output` whole, its video and audio, into nothing: errors and its progress lines
// only, the last of which tells the length decoded (OutputCheck::DecodedSeconds).
QStringList DecodeWhole(const QString &output);

// The encoders `program` (an executable already found; "ffmpeg" when none was) lists, without
// the banner: the listing the encoder check reads (ParseEncoderList).
QStringList ListEncoders(const QString &program);

// The encoders window's own listing, banner and all, when it has none of the check's to show.
QStringList ListEncodersForWindow();

} // namespace ToolCommands
