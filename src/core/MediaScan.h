#pragma once

#include <QString>
#include <QStringList>

class QMimeType;

// Finding the video and audio files below a folder.
namespace MediaScan {

struct Result
{
    QStringList media;          // absolute paths, in natural order
    int notMedia = 0;           // files of another type
    int unreadableFolders = 0;  // folders that could not be listed, the chosen one included
};

// Every video or audio file below `folder`, at any depth. Hidden files and folders are left out,
// and so are folders reached through a symbolic link; links to files count as files. The folders
// `leftOut` (told by device and inode, however they are named) are not walked when below
// `folder`: a batch's output folder inside the folder it converts, whose outputs a second run
// would convert again.
Result scanFolder(const QString &folder, const QStringList &leftOut = {});

// True for a video or audio type, a type derived from one, or a container that the type
// database does not file under either (Matroska, Ogg, ASF, RealMedia, MXF) when found by content.
bool isMediaType(const QMimeType &type);

// Natural order of paths relative to one folder: folder by folder, numbers by value
// ("clip2" before "clip10"), letter case ignored.
void sortNaturally(QStringList &relativePaths);

} // namespace MediaScan
