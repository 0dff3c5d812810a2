#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// Every video or audio file below `folder`, at any depth, whatever bytes its name or its folders'
// names hold. Hidden files and folders are left out, and so are folders reached through a
// symbolic link; links to files count as files. The folders `leftOut` (told by device and inode,
// however they are named) are not walked when below `folder`: a batch's output folder inside the
// folder it converts, whose outputs a second run would convert again.
Result scanFolder(const QString &folder, const QStringList &leftOut = {});

// True for a video or audio type, a type derived from one, or a container that the type
// database does not file under either (Matroska, Ogg, ASF, RealMedia, MXF) when found by content.
bool isMediaType(const QMimeType &type);
// True for a name whose extension names a format ffmpeg reads that the type database does not
// know (Core Audio's .caf, raw H.264 streams): such a file is found by its name alone.
bool isMediaExtension(const QString &fileName);

// Natural order of paths relative to one folder: folder by folder, numbers by value
// ("clip2" before "clip10"), letter case ignored.
void sortNaturally(QStringList &relativePaths);

} // namespace MediaScan
