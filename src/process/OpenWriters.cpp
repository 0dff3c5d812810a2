/*
 * Walks procfs for processes that hold one of the given files open for writing. Under each numeric
 * directory it reads the descriptor links, compares their targets byte for byte with the encoded
 * paths, and looks up the open mode in fdinfo only for a match. An entry that cannot be opened or
 * read is skipped, so a process that vanishes during the walk does not stop it.
 */
#include "process/OpenWriters.h"

#include <QByteArray>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace OpenWriters {

namespace {

bool isNumber(const char *name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9')
            return false;
    }
    return true;
}

// The "flags:" line of an fdinfo file, in octal; -1 when it cannot be read.
long flagsOf(const QByteArray &fdinfo)
{
    const int fd = ::open(fdinfo.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0)
        return -1;
    buffer[got] = '\0';
    const QByteArray text(buffer, got);
    const qsizetype at = text.indexOf("flags:");
    if (at < 0)
        return -1;
    qsizetype end = text.indexOf('\n', at);
    bool ok = false;
    // "flags:\t0100001" is read past its six-character label, trimmed and taken as octal, which
    // gives O_WRONLY among other bits; without a newline the length -1 takes the rest.
    const long flags = text.mid(at + 6, end < 0 ? -1 : end - at - 6).trimmed().toLong(&ok, 8);
    return ok ? flags : -1;
}

} // namespace

QSet<QString> Writing(const QSet<QString> &paths, const QString &procRoot)
{
    QSet<QString> found;
    if (paths.isEmpty())
        return found;
    QSet<QByteArray> wanted;
    for (const QString &path : paths)
        wanted.insert(QFile::encodeName(path));
    const QByteArray root = QFile::encodeName(procRoot);
    DIR *processes = ::opendir(root.constData());
    if (processes == nullptr)
        return found;
    while (const dirent *process = ::readdir(processes)) {
        if (!isNumber(process->d_name))
            continue;
        const QByteArray base = root + '/' + process->d_name;
        DIR *fds = ::opendir((base + "/fd").constData());
        if (fds == nullptr)
            continue; // gone, or another user's
        while (const dirent *fd = ::readdir(fds)) {
            if (!isNumber(fd->d_name))
                continue;
            char target[4096];
            const ssize_t length = ::readlink((base + "/fd/" + fd->d_name).constData(), target, sizeof target);
            // readlink adds no terminator and cuts silently: a result that fills the buffer may be
            // incomplete and is dropped.
            if (length <= 0 || length >= ssize_t(sizeof target))
                continue;
            const QByteArray name(target, length);
            if (!wanted.contains(name))
                continue;
            const long flags = flagsOf(base + "/fdinfo/" + fd->d_name);
            // O_RDONLY is 0, so the masked mode is compared, not tested as a bit; the -1 of a
            // failure has every bit set and would otherwise pass for a writer.
            if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY)
                found.insert(QFile::decodeName(name));
        }
        ::closedir(fds);
    }
    ::closedir(processes);
    return found;
}

} // namespace OpenWriters
