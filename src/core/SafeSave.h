#pragma once

#include <QByteArray>
#include <QString>

namespace SafeSave {

enum class Outcome { Saved, CannotCreate, CannotWrite };

struct Result
{
    Outcome outcome = Outcome::Saved;
    QString reason; // the system's words when the save failed
    bool ok() const { return outcome == Outcome::Saved; }
};

// Replaces `path` with `bytes` as a whole or not at all: the old file stays untouched unless
// every byte reached the disk. QSaveFile alone is not enough: on Qt 6.4 commit() can report
// success after its buffered write failed, and then renames a short file over the old one.
Result WriteWholeFile(const QString &path, const QByteArray &bytes);

// The message the user is shown for a failed save ("Cannot create file …" / "Cannot write file …").
QString ErrorText(const QString &path, const Result &result);

} // namespace SafeSave
