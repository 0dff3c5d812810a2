#pragma once

#include <QString>
#include <QStringList>

namespace Tools {

// The tools' folder: $HARVOLT_TOOLS_DIR when set, else the folder "exes" (any letter case)
// beside the program. Empty when there is none.
QString ToolsFolder();

// The executable a command's first word names, or an empty text when none can be found.
// "exes\NAME" and a bare NAME are looked up in the tools' folder, then on PATH.
QString ResolveProgram(const QString &firstWord);

// True when ffmpeg can be found by a bare name (tools' folder or PATH).
bool FfmpegAvailable();

// The exact inverse of QProcess::splitCommand for non-empty arguments: an argument is quoted
// only when it must be, so splitCommand(JoinCommand(args)) == args.
QString JoinCommand(const QStringList &args);

} // namespace Tools
