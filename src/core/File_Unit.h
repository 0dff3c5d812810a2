#pragma once

#include <QString>

namespace File_Unit {

// Size in bytes without opening the file; -1 when it cannot be read; 0 for a folder.
qint64 FileSizeOf(const QString &path);
// "#.## KB" and the like, stepping by 1024; the boundaries belong to the smaller unit.
QString BytesToReadableSize(qint64 count);

enum class FileKind { Regular, Missing, Folder, Fifo, Socket, Device, Other };
// What is at `path`, links followed: only a Regular file can be read to its end and seeked.
FileKind KindOf(const QString &path);

} // namespace File_Unit
