#pragma once

#include "core/File_Unit.h"

#include <QString>

#include <optional>

// The outputs being written, noted on disk so that a later run can tell an output cut short by a
// program that was killed (SIGKILL, a power cut: ffmpeg dies with it) from a finished one. An
// entry per output is made before ffmpeg starts, gets the file's device and inode once ffmpeg has
// made it, and goes once the run has ended and left nothing unfinished. Every instance of the
// program on the machine shares the folder; each entry is one small file, replaced whole.
class OutputJournal
{
public:
    using FileId = File_Unit::FileId;
    struct Entry
    {
        QString output;
        QString host;
        QString boot;         // the machine's boot id: a process id means nothing across a restart
        qint64 pid = 0;       // the program writing it
        quint64 started = 0;  // that process's start (clock ticks after boot): a reused id is another one
        std::optional<FileId> file;
    };
    // What an existing output is, by its entry.
    enum class Verdict {
        NoEntry,     // no run was writing it: a finished one made it, or something else did
        Interrupted, // its writer is gone, and it is still the file that writer's ffmpeg made
        Replaced,    // its writer is gone, but another file has taken its place
        WriterAlive, // its writer still runs
        Unknown      // written from another machine, noted before ffmpeg made it, or unreadable
    };

    // ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/writing
    static QString DefaultFolder();
    explicit OutputJournal(const QString &folder = DefaultFolder());
    const QString &folder() const { return m_folder; }

    // Notes that this process starts writing `output` (an absolute, resolved path); the entry is
    // on disk when it returns true.
    bool begin(const QString &output, QString *error);
    // Writes the entry as it is (whoever it names as the writer).
    bool put(const Entry &entry, QString *error);
    // Adds the file ffmpeg made to the entry.
    bool seen(const QString &output, const FileId &file, QString *error);
    // The run writing `output` has ended: the entry goes unless the run was not `finished` and
    // left its own file behind.
    void end(const QString &output, bool finished);
    std::optional<Entry> entry(const QString &output) const;
    Verdict judge(const QString &output) const;
    bool forget(const QString &output);
    // Removes the entries of this machine's writers that are gone and whose outputs are gone too.
    void prune();

    // This process, as an entry for `output` names its writer.
    static Entry Self(const QString &output);
    // The entry's writer runs on this machine now.
    static bool Running(const Entry &entry);

private:
    QString pathFor(const QString &output) const;
    static std::optional<Entry> read(const QString &entryPath);

    QString m_folder;
};
