#pragma once

#include <QString>
#include <QStringList>

namespace Tools {

// The tools' folder: $HARVOLT_TOOLS_DIR when set, else the folder "exes" (any letter case)
// beside the program. Empty when there is none.
QString ToolsFolder();

// The executable a command's first word names, or an empty text when none can be found.
// "exes\NAME" and a bare NAME are looked up in the tools' folder, then on PATH; there NAME
// also matches a file whose name differs only in case or by one ".exe" ("FFmpeg.exe" finds
// "ffmpeg"), the exact name first. Any other path is taken as given.
QString ResolveProgram(const QString &firstWord);

// True when ffmpeg can be found by a bare name (tools' folder or PATH).
bool FfmpegAvailable();

// The command as text, for showing it. An argument is quoted only when it must be, so for a
// list without empty arguments splitCommand(JoinCommand(args)) == args. An empty argument is
// written as "" so that it shows, but splitCommand yields no empty argument at all: a list that
// may hold one reaches the runner as a list (TDOSThread::Arguments), never as this text.
QString JoinCommand(const QStringList &args);

} // namespace Tools
