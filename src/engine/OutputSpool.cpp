#include "engine/OutputSpool.h"

#include "core/OwnFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringTokenizer>

#include <cerrno>
#include <limits>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The count of lines for a plural form; no log comes near the largest int.
int linesCount(qint64 n)
{
    return int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

// Files "<pid>-<n>.log" of a run that ended without removing them (it was killed, or crashed).
// Whatever has such a name goes, a FIFO or a link as well as a file; a link is removed, never
// followed, and a folder is left alone.
void removeLeftovers(QDir folder)
{
    static QSet<QString> done;
    if (done.contains(folder.path()))
        return;
    done.insert(folder.path());
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList names = folder.entryList({QStringLiteral("*-*.log")}, QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == self)
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat st = {};
        if (::lstat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(path.constData());
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The spool file at `path` is still the one open as `fd`.
bool sameFile(const QString &path, int fd)
{
    struct stat atPath = {};
    struct stat open = {};
    return ::lstat(QFile::encodeName(path).constData(), &atPath) == 0 && ::fstat(fd, &open) == 0 && sameFile(atPath, open);
}

bool sameFile(int a, int b)
{
    struct stat first = {};
    struct stat second = {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && sameFile(first, second);
}

} // namespace

OutputSpool::OutputSpool(const QString &folder)
    : m_folder(folder)
{
}

OutputSpool::~OutputSpool()
{
    // Only its own file: another put in its place is not the spool's to remove.
    if (m_file) {
        const bool own = sameFile(m_file->fileName(), int(m_file->handle()));
        m_file->close();
        if (own)
            m_file->remove();
    }
}

QString OutputSpool::defaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/output");
}

QString OutputSpool::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}

bool OutputSpool::openFile()
{
    if (m_folder.isEmpty())
        m_folder = defaultFolder();
    if (m_folder.isEmpty()) {
        //: Why a job's log cannot be kept on disk
        m_reason = QCoreApplication::translate("OutputSpool", "there is no cache folder");
        return false;
    }
    const QDir folder(m_folder);
    if (!folder.mkpath(QStringLiteral("."))) {
        //: Why a job's log cannot be kept on disk; %1 is a folder
        m_reason = QCoreApplication::translate("OutputSpool", "cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    removeLeftovers(folder);
    static quint64 next = 0;
    const qint64 pid = QCoreApplication::applicationPid();
    // Another spool of this run may have left its name behind: the next number is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto file = std::make_unique<QFile>(folder.filePath(QStringLiteral("%1-%2.log").arg(pid).arg(++next)));
        // Unbuffered: a write that fails says so at once, with what reached the disk known.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            m_file = std::move(file);
            return true;
        }
        if (!file->exists()) {
            m_reason = file->errorString();
            return false;
        }
    }
    //: Why a job's log cannot be kept on disk; %1 is a folder
    m_reason = QCoreApplication::translate("OutputSpool", "no free file name in \"%1\"").arg(QDir::toNativeSeparators(m_folder));
    return false;
}

OutputSpool::Trouble OutputSpool::add(QStringView lines)
{
    const qint64 count = lines.count(u'\n') + 1;
    m_lines += count;
    keepNewest(lines, count);
    if (m_failed || m_memoryOnly)
        return Trouble::None;
    if (!m_file && !openFile()) {
        m_failed = true;
        return Trouble::Unwritable;
    }
    QString text = lines.toString();
    text.replace(u'\n', QLatin1String("\r\n"));
    text += QLatin1String("\r\n");
    const QByteArray bytes = text.toUtf8();
    qint64 written = 0;
    // A write cut short says why only when tried again.
    for (qint64 n = 0; written < bytes.size() && n >= 0;) {
        n = m_file->write(bytes.constData() + written, bytes.size() - written);
        if (n == 0)
            break;
        written += qMax<qint64>(0, n);
    }
    if (written == bytes.size()) {
        m_fileBytes += bytes.size();
        m_fileLines += count;
        return Trouble::None;
    }
    // The file keeps whole lines only; what it holds stays in the log.
    //: Why a job's log could not be written on
    m_reason = m_file->error() != QFileDevice::NoError ? m_file->errorString() : QCoreApplication::translate("OutputSpool", "the disk took no more");
    m_failed = true;
    m_file->resize(m_fileBytes);
    return Trouble::WriteFailed;
}

void OutputSpool::keepNewest(QStringView lines, qint64 count)
{
    // Lines that would only be dropped again are skipped.
    qint64 skip = qMax<qint64>(0, count - kShownLines);
    for (QStringView line : QStringTokenizer(lines, u'\n')) {
        if (skip > 0) {
            --skip;
            continue;
        }
        m_tail.emplace_back(line.toString());
        m_tailCharacters += line.size();
    }
    while (m_tail.size() > 1
           && (m_tail.size() > size_t(kShownLines) || m_tailCharacters > kShownCharacters)) {
        m_tailCharacters -= m_tail.front().size();
        m_tail.pop_front();
    }
}

QString OutputSpool::viewText(const QString &lines)
{
    // Most output has no such line: it goes as it is.
    qsizetype start = 0;
    bool any = false;
    for (qsizetype end; start <= lines.size() && !any; start = end + 1) {
        end = lines.indexOf(u'\n', start);
        if (end < 0)
            end = lines.size();
        any = end - start > kShownLineLength;
    }
    if (!any)
        return lines;
    QString text;
    for (QStringView line : QStringTokenizer(lines, u'\n')) {
        if (!text.isEmpty() || line.data() != lines.constData())
            text += u'\n';
        if (line.size() > kShownLineLength) {
            text += line.first(kShownLineLength);
            //: After a very long line of ffmpeg's, cut in the Command Output page; %1 counts what was cut
            text += QCoreApplication::translate("OutputSpool", " ... (%1 more characters in the log)").arg(line.size() - kShownLineLength);
        } else {
            text += line;
        }
    }
    return text;
}

QString OutputSpool::shownText() const
{
    QString text;
    text.reserve(m_tailCharacters + qsizetype(m_tail.size()));
    for (size_t i = 0; i < m_tail.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += m_tail[i];
    }
    return viewText(text);
}

QString OutputSpool::earlierNote() const
{
    const qint64 earlier = m_lines - qint64(m_tail.size());
    if (earlier <= 0)
        return QString();
    const qint64 lost = m_failed ? earlier - m_fileLines : 0;
    if (lost <= 0)
        //: Atop the Command Output page, which shows the newest lines only; keep "Save Log" as its button is named
        return QCoreApplication::translate("OutputSpool", "--> %n earlier lines are in the log (Save Log writes the whole log).", nullptr,
                                           linesCount(earlier));
    //: Atop the Command Output page, which shows the newest lines only; what was lost follows
    return QCoreApplication::translate("OutputSpool", "--> %n earlier lines are not shown", nullptr, linesCount(earlier))
           //: Follows "--> %n earlier lines are not shown"; %1 counts the lines lost
           + QCoreApplication::translate("OutputSpool", ", and %1 of them could not be kept: the log could not be written to disk.").arg(lost);
}

bool OutputSpool::writeLog(const SafeSave::Put &put, QString *reason) const
{
    const qsizetype piece = 1024 * 1024;
    if (m_fileLines > 0) {
        // Read by its name from the cache folder, where anyone may have put something else in its
        // place: only this spool's own file is read.
        const std::unique_ptr<QFile> opened = OwnFile::openForReading(m_file->fileName(), reason);
        if (!opened)
            return false;
        if (!sameFile(opened->handle(), m_file->handle())) {
            //: Why Save Log failed
            *reason = QCoreApplication::translate("OutputSpool", "another file took the place of the log file");
            return false;
        }
        QFile &file = *opened;
        for (qint64 done = 0; done < m_fileBytes;) {
            const QByteArray bytes = file.read(qMin<qint64>(piece, m_fileBytes - done));
            if (bytes.isEmpty()) {
                *reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : //: Why Save Log failed
                                                                  QCoreApplication::translate("OutputSpool", "the log file is shorter than written");
                return false;
            }
            if (!put(bytes))
                return false;
            done += bytes.size();
        }
    }
    if (!m_failed)
        return true;
    const qint64 firstShown = m_lines - qint64(m_tail.size());
    QByteArray bytes;
    if (firstShown > m_fileLines) {
        //: In a saved log, where lines could not be kept; %1 is the system's reason
        bytes += QCoreApplication::translate("OutputSpool", "--> %n lines are missing here: the log could not be written to disk (%1).", nullptr,
                                           linesCount(firstShown - m_fileLines))
                     .arg(m_reason)
                     .toUtf8()
                 + "\r\n";
    }
    for (size_t i = size_t(qMax<qint64>(0, m_fileLines - firstShown)); i < m_tail.size(); ++i) {
        bytes += m_tail[i].toUtf8();
        bytes += "\r\n";
        if (bytes.size() >= piece) {
            if (!put(bytes))
                return false;
            bytes.clear();
        }
    }
    return bytes.isEmpty() || put(bytes);
}
