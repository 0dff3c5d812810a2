/*
 * Answers questions about a path through stat and readlink, and turns a byte count into text for
 * the user. Paths are encoded to the file system's bytes first, and nothing here opens a file. The
 * functions share no state, so each answer holds only for the moment of its call. Failure comes
 * back as a value: -1, Missing, nullopt or an empty array.
 */
#include "core/File_Unit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <climits>
#include <unistd.h>

#include <sys/stat.h>

namespace File_Unit {

qint64 FileSizeOf(const QString &path)
{
    if (path.isEmpty())
        return -1;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // A folder's st_size measures its own entries, not the files in it, so it is not reported.
    if (S_ISDIR(st.st_mode))
        return 0;
    return qint64(st.st_size);
}

QString BytesToReadableSize(qint64 count)
{
    // The units' words are the user's language's ("Ko" in French); the digits stay 0-9.
    struct Unit { qint64 size; const char *name; };
    static const Unit units[] = {
        //: A size; %1 is the number
        {1073741824LL, QT_TRANSLATE_NOOP("File_Unit", "%1 GB")},
        //: A size; %1 is the number
        {1048576LL, QT_TRANSLATE_NOOP("File_Unit", "%1 MB")},
        //: A size; %1 is the number
        {1024LL, QT_TRANSLATE_NOOP("File_Unit", "%1 KB")}};
    for (const Unit &u : units) {
        // Strictly greater: 1024 stays "1024 bytes". The unit is chosen before rounding, so
        // 1048575 gives "1024 KB".
        if (count > u.size) {
            // Exact decimal rounding to two places, a half rounding up.
            const __int128 hundredths = (__int128(count) * 100 + u.size / 2) / u.size;
            const qint64 whole = qint64(hundredths / 100);
            int decimals = int(hundredths % 100);
            QString text = whole == 0 ? QString() : QString::number(whole);
            if (decimals != 0) {
                // Padded to two digits, so that 5 hundredths read "05": 1075 bytes give "1.05 KB".
                QString frac = QStringLiteral("%1").arg(decimals, 2, 10, QLatin1Char('0'));
                if (frac.endsWith(u'0'))
                    frac.chop(1);
                text += QLocale().decimalPoint() + frac;
            }
            return QCoreApplication::translate("File_Unit", u.name).arg(text);
        }
    }
    //: A size under a KB; %1 is the number, empty for none
    return QCoreApplication::translate("File_Unit", "%1 bytes").arg(count == 0 ? QString() : QString::number(count));
}

FileKind KindOf(const QString &path)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(st.st_mode))
        return FileKind::Fifo;
    if (S_ISSOCK(st.st_mode))
        return FileKind::Socket;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return FileKind::Device;
    return FileKind::Other;
}

bool IsMissing(const QString &path)
{
    struct stat st = {};
    // Stricter than KindOf's Missing, which covers every stat failure: a denied folder on the way
    // gives false here.
    return path.isEmpty() || (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT);
}

std::optional<FileId> IdOf(const QString &path)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

QByteArray LinkTarget(const QString &path)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    // readlink cuts a long target without an error, so a full buffer may hold only part of it and
    // counts as failure.
    if (n <= 0 || n >= target.size())
        return QByteArray();
    target.truncate(n);
    return target;
}

} // namespace File_Unit
