#include "core/RuntimeFolder.h"

#include "core/ProcessStartTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace RuntimeFolder {

namespace {

// Far deeper than any folder made here: a deeper one was not made by this program.
constexpr int kMostDepth = 8;

// Relative to the folder open as `parent`, so that no part of the way can be swapped for a link.
bool removeAt(int parent, const char *name, int depth)
{
    struct stat st = {};
    if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode))
        return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
    if (!S_ISDIR(st.st_mode) || depth > kMostDepth)
        return false;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    bool all = true;
    for (const std::string &entryName : names)
        all = removeAt(::dirfd(dir), entryName.c_str(), depth + 1) && all;
    ::closedir(dir);
    return all && ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

// The run that named its folder so has ended: no process has its id, or one that started at
// another time than the name says. An older name without the time counts only the id.
bool ended(QStringView run)
{
    const qsizetype dash = run.indexOf(u'-');
    bool ok = false;
    const qint64 pid = run.first(dash < 0 ? run.size() : dash).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    if (dash < 0)
        return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    const quint64 started = run.mid(dash + 1).toULongLong(&ok);
    if (!ok)
        return false;
    const std::optional<quint64> running = ProcessStartTime(pid);
    return !running ? ::kill(pid_t(pid), 0) != 0 && errno == ESRCH : *running != started;
}

} // namespace

QString Path(const QString &sub)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                         + QStringLiteral("/harvolt-video-converter");
    return sub.isEmpty() ? base : base + u'/' + sub;
}

QString Make(const QString &sub)
{
    const QString path = Path(sub);
    if (!QDir().mkpath(path))
        return QString();
    // mkpath() also succeeds on an existing folder, whose mode is then set again.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString MakeForThisRun(const QString &prefix)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const std::optional<quint64> started = ProcessStartTime(pid);
    QString name = prefix + QString::number(pid);
    if (started)
        name += u'-' + QString::number(*started);
    return Make(name);
}

void RemoveLeftovers(const QString &prefix)
{
    const QString root = Path();
    const QStringList names = QDir(root).entryList({prefix + u'*'}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (ended(QStringView(name).mid(prefix.size())))
            RemoveLinksAndFolders(root + u'/' + name);
    }
}

bool RemoveLinksAndFolders(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return removeAt(AT_FDCWD, name.constData(), 0);
}

} // namespace RuntimeFolder
