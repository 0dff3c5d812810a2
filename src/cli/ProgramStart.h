#pragma once

#include <QString>

// What both front ends do first and last, the window's and the command line's.
namespace ProgramStart {

// Once the application object exists: its name and version, the user's language, and diagnostic
// lines kept quiet unless asked for (set after the application exists, which would otherwise reset
// the rules), and the links that killed runs left in the runtime folder removed.
void Begin();
// The starter presets for a user who has none; empty, or why they were not installed.
QString InstallStarterPresets();
// The line on standard error that tells why the starter presets were not installed.
QString StarterPresetsWarning(const QString &why);
// The children still running (probes, previews, a listing) are not waited for: they are killed
// with all they started.
void End();

} // namespace ProgramStart
