#pragma once

#include <QString>

// What the last argument of a conversion command names, seen as the system will see it.
namespace OutputTarget {

// True when the argument names one ordinary file: not standard output ("-"), a protocol
// ("pipe:1", "udp://…"), a device under /dev, an image sequence pattern ("%03d") or a tee list.
bool IsPlainFile(const QString &lastArg);
// The command's last word sends ffmpeg's output to its standard output ("-", "pipe:", "pipe:1").
bool IsStandardOutput(const QString &lastArg);

// The absolute path the child will open for `lastArg` when run in `workDir`. Symlinks are resolved
// before "..", as the kernel does ("link/../x" is beside the link's target, not beside the link).
// Falls back to the plain clean path when the folder does not exist.
QString Resolve(const QString &workDir, const QString &lastArg);

// Equal for two resolved paths that name the same file (a symlinked output file included).
QString Identity(const QString &resolvedPath);

// Where outputs go: beside each input (no folder), or in one folder, where files found below a
// folder that was walked may keep the subfolders they were in.
struct Place
{
    QString folder;
    bool keepSubfolders = false;
    bool operator==(const Place &) const = default;
};

// The folder "[InpuFilePath]" stands for (ending in "/"): the input's own (`namePath`'s) beside
// each input, else the place's folder, below which a file found under `sourceRoot` keeps the
// subfolders between that root and itself.
QString FolderFor(const QString &namePath, const QString &sourceRoot, const Place &place);

} // namespace OutputTarget
