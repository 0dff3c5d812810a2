#pragma once

#include "core/SafeSave.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

class QFile;

// Files in the program's own state and cache folders. Anyone may have put something else at
// such a path (a link to another file, a FIFO that never answers, a device): only a regular file
// is ever opened there, never through a link, and a write replaces whatever is at the path
// instead of writing into it. The configuration folder is not such a place: people link their
// presets and settings there on purpose.
namespace OwnFile {

enum class Sync { No, Yes };

struct Read
{
    enum class Status { Ok, Missing, NotRegular, Error };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason; // the system's words, or what the path holds instead of a file
    bool ok() const { return status == Status::Ok; }
};

// The first `maxBytes` of the regular file at `path`; nothing else at the path is opened.
Read read(const QString &path, qint64 maxBytes);

// The regular file at `path`, opened for reading (never a link, a FIFO or a device); null, with
// `reason` set, otherwise.
std::unique_ptr<QFile> openForReading(const QString &path, QString *reason = nullptr);

// Replaces whatever is at `path` (a file, a link, a FIFO) with a new file holding `bytes`, whole
// or not at all: written beside it under another name and renamed over it. With Sync::Yes the
// file and its folder have reached the disk when it returns.
SafeSave::Result write(const QString &path, const QByteArray &bytes, Sync sync,
                       QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// Brings the regular file at `path`, and its name in its folder, to the disk: what write() with
// Sync::Yes does, for a file written without it. False when that cannot be done.
bool sync(const QString &path);

// Nothing but a regular file is at `path` (or nothing at all): it is not a link, a FIFO, a socket
// or a device.
bool isRegularOrMissing(const QString &path);

} // namespace OwnFile
