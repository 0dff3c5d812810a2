#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What "ffmpeg -encoders" listed, kept in the program's cache folder, so that a later run does not
// list it again before its first conversion. A kept listing holds for as long as the files it came
// from are the same files: the binary and every file of code the listing run had mapped (its
// libraries), the folders holding them and the loader's cache (a library added or relinked beside
// them changes its folder), each by path, device, inode, size, change and modification times;
// and the loader's environment (LD_LIBRARY_PATH, LD_PRELOAD). A listing run by a script, or by a
// binary whose libraries were replaced while it ran, is not kept.
namespace EncoderListingCache {

struct Stamp
{
    QString path;
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // ns after the epoch
    qint64 changed = 0;  // ns after the epoch
    bool operator==(const Stamp &) const = default;
};

// ${XDG_CACHE_HOME:-~/.cache}/<program>/encoders
QString DefaultFolder();

// The stamp of the file or folder at `path` now (following links, as the loader does).
Stamp StampOf(const QString &path);

// What a listing run by the process `processId` (alive) depends on: its mapped code, their
// folders and the loader's cache. Nothing when `program` (a canonical path) is not the binary
// the process runs, or a mapped file is not the one at its path any more.
std::optional<QList<Stamp>> CodeOf(quint32 processId, const QString &program);

// The kept listing's lines of `program` (a canonical path), when every stamp it was kept with
// still holds; else nothing.
std::optional<QStringList> Load(const QString &program, const QString &folder = DefaultFolder());

// Keeps `lines`, the whole listing of `program`, with what it depends on.
bool Save(const QString &program, const QList<Stamp> &code, const QStringList &lines,
          const QString &folder = DefaultFolder());

} // namespace EncoderListingCache
