#pragma once

#include <QSet>
#include <QString>

// Which of some files a process has open for writing, as far as this program can see: every
// process's descriptors in /proc/<pid>/fd, and their flags in /proc/<pid>/fdinfo. It sees this
// user's processes (and everyone's when run as root); another user's process, a writer on another
// machine (NFS, SMB) or a tool that closes the file between writes is not seen: for them only the
// settle time tells.
namespace OpenWriters {

// Of `paths` (absolute, as the kernel names the files: no links in them), those held open with
// O_WRONLY or O_RDWR.
QSet<QString> Writing(const QSet<QString> &paths, const QString &procRoot = QStringLiteral("/proc"));

} // namespace OpenWriters
