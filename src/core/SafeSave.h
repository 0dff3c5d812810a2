#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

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

// The same for a file too big to hold in memory: `produce` hands its bytes piece by piece to the
// `put` it is given, which says whether the piece was written; `produce` says whether it could
// give every piece (false, with `reason` set, when it could not read its source). Either way
// the old file stays untouched unless the whole new one was written.
using Put = std::function<bool(QByteArrayView piece)>;
Result WriteWholeFileFrom(const QString &path, const std::function<bool(const Put &put, QString *reason)> &produce);

// The message the user is shown for a failed save ("Cannot create file …" / "Cannot write file …").
QString ErrorText(const QString &path, const Result &result);

} // namespace SafeSave
