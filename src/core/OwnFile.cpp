#include "core/OwnFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnFile {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a path of the program's own was not opened, as the user may be told.
QString kindReason(mode_t mode)
{
    if (S_ISLNK(mode))
        //: Why a file of the program's own was not opened: what was found at its path
        return QCoreApplication::translate("OwnFile", "a symbolic link, not a file");
    if (S_ISFIFO(mode))
        //: Why a file of the program's own was not opened: what was found at its path
        return QCoreApplication::translate("OwnFile", "a FIFO, not a file");
    if (S_ISSOCK(mode))
        //: Why a file of the program's own was not opened: what was found at its path
        return QCoreApplication::translate("OwnFile", "a socket, not a file");
    if (S_ISDIR(mode))
        //: Why a file of the program's own was not opened: what was found at its path
        return QCoreApplication::translate("OwnFile", "a folder, not a file");
    //: Why a file of the program's own was not opened: what was found at its path
    return QCoreApplication::translate("OwnFile", "a device, not a file");
}

// What is at the path is looked at before it is opened: opening a FIFO, even without waiting for
// a writer, wakes one that waits, and opening a device may act on it (a tape rewinds). O_NOFOLLOW
// and the identity check after the open catch a swap made between the two.
int openRegular(const QString &path, QString *reason, Read::Status *status)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat seen {};
    if (::lstat(name.constData(), &seen) != 0) {
        const int error = errno;
        *status = error == ENOENT || error == ENOTDIR ? Read::Status::Missing : Read::Status::Error;
        *reason = systemReason(error);
        return -1;
    }
    if (!S_ISREG(seen.st_mode)) {
        *status = Read::Status::NotRegular;
        *reason = kindReason(seen.st_mode);
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        *status = error == ENOENT || error == ENOTDIR ? Read::Status::Missing : error == ELOOP ? Read::Status::NotRegular : Read::Status::Error;
        *reason = error == ELOOP ? kindReason(S_IFLNK) : systemReason(error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *status = Read::Status::Error;
        *reason = systemReason(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
        *status = S_ISREG(st.st_mode) ? Read::Status::Error : Read::Status::NotRegular;
        *reason = S_ISREG(st.st_mode)
                      //: Why a file of the program's own was not read
                      ? QCoreApplication::translate("OwnFile", "another file took its place while it was opened")
                      : kindReason(st.st_mode);
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

Read read(const QString &path, qint64 maxBytes)
{
    Read result;
    const int fd = openRegular(path, &result.reason, &result.status);
    if (fd < 0)
        return result;
    QByteArray bytes;
    char buffer[64 * 1024];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, size_t(qMin<qint64>(sizeof buffer, maxBytes - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = Read::Status::Error;
            result.reason = systemReason(errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    result.status = Read::Status::Ok;
    result.bytes = bytes;
    return result;
}

std::unique_ptr<QFile> openForReading(const QString &path, QString *reason)
{
    QString why;
    Read::Status status;
    const int fd = openRegular(path, &why, &status);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = file->errorString();
        ::close(fd);
        return nullptr;
    }
    return file;
}

SafeSave::Result write(const QString &path, const QByteArray &bytes, Sync sync, QFileDevice::Permissions permissions)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // On Linux the owner is the user: Qt's ...Owner and ...User flags are both taken.
    mode_t mode = 0;
    const std::pair<QFileDevice::Permissions, mode_t> bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[flags, bit] : bits) {
        if (permissions & flags)
            mode |= bit;
    }
    // A process limited to smaller files would be killed by the write (SIGXFSZ): it fails instead.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(bytes.size()) > limit.rlim_cur)
        return {SafeSave::Outcome::CannotWrite, systemReason(EFBIG)};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName()
                                      + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), 0, 36));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {SafeSave::Outcome::CannotCreate, systemReason(errno)};
    // The mode asked for, whatever the umask made of it.
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes) && (sync == Sync::No || ::fdatasync(fd) == 0);
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const QString reason = systemReason(written ? errno : writeError);
        ::unlink(temporary.constData());
        return {SafeSave::Outcome::CannotWrite, reason};
    }
    // rename() replaces the name itself: a link there is replaced, never followed.
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = systemReason(errno);
        ::unlink(temporary.constData());
        return {SafeSave::Outcome::CannotWrite, reason};
    }
    if (sync == Sync::Yes) {
        const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return {};
}

bool sync(const QString &path)
{
    QString reason;
    Read::Status status;
    const int fd = openRegular(path, &reason, &status);
    if (fd < 0)
        return false;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool dirSynced = ::fsync(dir) == 0;
    ::close(dir);
    return synced && dirSynced;
}

bool isRegularOrMissing(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

} // namespace OwnFile
