#pragma once

#include <QString>

// What the last argument of a conversion command names, seen as the system will see it.
namespace OutputTarget {

// True when the argument names one ordinary file: not standard output ("-"), a protocol
// ("pipe:1", "udp://…"), a device under /dev, an image sequence pattern ("%03d") or a tee list.
bool IsPlainFile(const QString &lastArg);

// The absolute path the child will open for `lastArg` when run in `workDir`. Symlinks are resolved
// before "..", as the kernel does ("link/../x" is beside the link's target, not beside the link).
// Falls back to the plain clean path when the folder does not exist.
QString Resolve(const QString &workDir, const QString &lastArg);

// Equal for two resolved paths that name the same file (a symlinked output file included).
QString Identity(const QString &resolvedPath);

} // namespace OutputTarget
