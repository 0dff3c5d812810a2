#pragma once

#include <QString>

#include <optional>

// What became of each file a watched folder brought, kept across restarts so that a file is
// converted once, and a failed one again only once it has changed: its path, the size and
// modification time it had when it was handed to a conversion, and whether that converted it.
// One small file per input in the program's state folder, replaced whole (OwnFile: never
// written through a link).
class WatchRecord
{
public:
    struct Attempt
    {
        qint64 size = -1;
        qint64 mtimeNs = 0;
        bool converted = false;
        bool operator==(const Attempt &) const = default;
    };

    // ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched
    static QString DefaultFolder();
    explicit WatchRecord(const QString &folder = DefaultFolder());

    // The last attempt at the file at `path`; nothing when there was none (or it is unreadable).
    std::optional<Attempt> last(const QString &path) const;
    // Notes an attempt; false, with `error` set, when it could not be written.
    bool note(const QString &path, const Attempt &attempt, QString *error = nullptr);
    // The file as it is now is done with: converted, or failed as it is (it waits for a change).
    bool done(const QString &path, qint64 size, qint64 mtimeNs) const;

private:
    QString pathFor(const QString &input) const;
    QString m_folder;
};
