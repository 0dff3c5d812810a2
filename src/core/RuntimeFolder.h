#pragma once

#include <QString>

// The program's private folder in the user's runtime folder ($XDG_RUNTIME_DIR): locks and links
// that live as long as a session, never beside the user's files.
namespace RuntimeFolder {

// `sub` below the program's folder (the folder itself when empty); not made.
QString Path(const QString &sub = QString());
// The same, made private to the user (0700); empty when it cannot be made.
QString Make(const QString &sub);

} // namespace RuntimeFolder
