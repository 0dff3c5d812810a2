#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QMimeType;

// Finding the video and audio files below a folder.
namespace MediaScan {

struct Result
{
    QStringList media;          // absolute paths, in natural order
    // Beside each of media: empty when the path names the file, else the bytes of its name, which
    // is not UTF-8 (Qt's text of it names no file: it is to be reached through a link).
    QList<QByteArray> rawMedia;
    int notMedia = 0;           // files of another type
    int unreadableFolders = 0;  // folders that could not be listed, the chosen one included
};

// What a walk found, in little more than the bytes of the names: each file's path below the
// folder walked, one after the other, and its place in natural order.
class Listing
{
public:
    qsizetype size() const { return qsizetype(m_order.size()); }
    bool isEmpty() const { return m_order.empty(); }
    // The `index`th file in natural order: its absolute path, and as in Result::rawMedia.
    QString path(qsizetype index) const;
    QByteArray rawName(qsizetype index) const;
    // The bytes of all the paths below the folder walked, one after the other.
    qsizetype nameBytes() const { return m_names.size(); }

    int notMedia = 0;           // files of another type
    int unreadableFolders = 0;  // folders that could not be listed, the chosen one included

private:
    friend Listing listFolderMedia(const QString &folder, const QStringList &leftOut);
    QByteArrayView relative(qsizetype found) const;

    QString m_prefix;          // the folder walked, with its last '/'
    QByteArray m_prefixBytes;  // the same as bytes
    QByteArray m_names;        // each file's path below the folder, as bytes
    std::vector<qint64> m_ends; // where each one ends in m_names, in the order found
    std::vector<quint32> m_order; // positions in m_ends, in natural order
};

// Every video or audio file below `folder`, at any depth, whatever bytes its name or its folders'
// names hold. Hidden files and folders are left out, and so are folders reached through a
// symbolic link; links to files count as files. The folders `leftOut` (told by device and inode,
// however they are named) are not walked when below `folder`: a batch's output folder inside the
// folder it converts, whose outputs a second run would convert again.
Result scanFolder(const QString &folder, const QStringList &leftOut = {});
// The same walk, kept compact: a batch of a great many files costs little more than their names.
Listing listFolderMedia(const QString &folder, const QStringList &leftOut = {});

// True for a video or audio file, by its name and, where the name does not tell, its content.
bool isMediaFile(const QString &path);
// True for a video or audio type, a type derived from one, or a container that the type
// database does not file under either (Matroska, Ogg, ASF, RealMedia, MXF) when found by content.
bool isMediaType(const QMimeType &type);
// True for a name whose extension names a format ffmpeg reads that the type database does not
// know (Core Audio's .caf, raw H.264 streams): such a file is found by its name alone.
bool isMediaExtension(const QString &fileName);
// The "*.ext" names of the files the two above take for video or audio, sorted, lower case.
QStringList mediaPatterns();
// A file dialog's filters: the media files first ("Video and audio files (*.avi *.AVI ...)", each
// pattern in lower and upper case), then every file ("All Files (*)"); the captions are the
// caller's words.
QString openFilter(const QString &mediaCaption, const QString &allCaption, const QStringList &patterns);

// Natural order of paths relative to one folder: folder by folder, numbers by value
// ("clip2" before "clip10"), letter case ignored.
void sortNaturally(QStringList &relativePaths);

} // namespace MediaScan
