#pragma once

#include <QString>

#include <optional>

namespace File_Unit {

// Size in bytes without opening the file; -1 when it cannot be read; 0 for a folder.
qint64 FileSizeOf(const QString &path);
// "#.## KB" and the like, stepping by 1024; the boundaries belong to the smaller unit.
QString BytesToReadableSize(qint64 count);

enum class FileKind { Regular, Missing, Folder, Fifo, Socket, Device, Other };
// What is at `path`, links followed: only a Regular file can be read to its end and seeked.
FileKind KindOf(const QString &path);
// Nothing at all is at `path` (as against a path that cannot be looked at).
bool IsMissing(const QString &path);

// Which file is at a path (its device and inode): the same while it is the same file, whatever
// its name or contents become.
struct FileId
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileId &) const = default;
};
// Links followed; nothing when there is no file there.
std::optional<FileId> IdOf(const QString &path);

// The bytes the link at `path` points at (the name of a file whose name is not UTF-8 text, which
// no QString holds whole); empty when `path` is no link.
QByteArray LinkTarget(const QString &path);

} // namespace File_Unit
