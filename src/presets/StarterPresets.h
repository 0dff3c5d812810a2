#pragma once

#include <QString>

// The presets a new user starts with, shipped beside the program.
namespace StarterPresets {

enum class Result {
    Installed,     // the user had no presets file; it now holds the starter presets
    Present,       // the user has a presets file (even an empty or damaged one): left alone
    NoStarterFile, // nothing to copy: the program is not installed with its data
    Failed         // the copy could not be written; `error` says why
};

// share/harvolt-video-converter/presets.xml of the installation whose bin/ is `programDir`.
QString InstalledFile(const QString &programDir);

// Copies `starterFile` to `userFile` when `userFile` does not exist at all. A file that exists,
// whatever it holds, is the user's: it is never replaced.
Result InstallIfMissing(const QString &starterFile, const QString &userFile, QString *error = nullptr);

} // namespace StarterPresets
