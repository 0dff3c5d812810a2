#pragma once

#include <QString>

// The program's private folder in the user's runtime folder ($XDG_RUNTIME_DIR): locks and links
// that live as long as a session, never beside the user's files.
namespace RuntimeFolder {

// `sub` below the program's folder (the folder itself when empty); not made.
QString Path(const QString &sub = QString());
// The same, made private to the user (0700); empty when it cannot be made.
QString Make(const QString &sub);

// A folder of this run's own, named `prefix`, the process id and its start time, made private;
// empty when it cannot be made. A run that is killed leaves it behind: RemoveLeftovers() takes it
// away once no process of that id and start time runs.
QString MakeForThisRun(const QString &prefix);
// The folders `prefix`<pid>-<start> (and `prefix`<pid>, as older runs named them) of runs that no
// longer run. Only links and folders are removed, and no link is followed: what the links stand
// for stays, and a folder holding anything else stays too.
void RemoveLeftovers(const QString &prefix);
// `path`, and below it the links and folders alone; true when nothing is left.
bool RemoveLinksAndFolders(const QString &path);

} // namespace RuntimeFolder
