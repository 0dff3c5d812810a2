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

} // namespace Tools
