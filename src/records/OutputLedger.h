#pragma once

#include "core/File_Unit.h"
#include "core/OwnFile.h"

#include <QByteArray>
#include <QString>

#include <QStringList>

#include <optional>

// Which output is whose: the one record, shared by every front end and every instance of the
// program on the machine, that tells whether this program's run made an output, from which
// input, and whether it finished it. An entry is written whole and synced before ffmpeg starts
// (naming the output, the input and the writer), gets the file's device and inode once ffmpeg
// has made it, and says "finished" once the run's outcome is Converted; a run that ends otherwise
// and leaves nothing of its own behind takes its entry away. Each entry is one small file,
// replaced whole, in the program's state folder.
class OutputLedger
{
public:
    using FileId = File_Unit::FileId;
    struct Writer
    {
        QString host;
        QString boot;        // the machine's boot id: a process id means nothing across a restart
        qint64 pid = 0;      // the program writing it
        quint64 started = 0; // that process's start (clock ticks after boot): a reused id is another one
    };
    struct Input
    {
        QString path;                // as the user knows it
        QByteArray name;             // the system's bytes of the path, which `path` may not hold whole
        std::optional<FileId> file;  // the file it was, to know it again under another name
    };
    enum class Stage { Writing, Finished };
    struct Entry
    {
        QString output;
        Input input;
        Writer writer;
        qint64 begun = 0; // when the entry was first written, ns after the epoch, in the file system's clock
        std::optional<FileId> file;
        Stage stage = Stage::Writing;
    };
    // What an existing output is, by its entry.
    enum class Verdict {
        NoEntry,     // no run of this program is known to have made it
        Finished,    // a run of this program finished it, and it is still that file
        Interrupted, // its writer is gone, and it is still the file that writer's ffmpeg made
        Replaced,    // another file has taken the place of the one the entry tells of
        WriterAlive, // its writer still runs
        Unknown      // written from another machine, or cut off before its file could be known
    };

    // ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger
    static QString DefaultFolder();
    explicit OutputLedger(const QString &folder = DefaultFolder());
    // Waits for no disk: the finished entries not synced yet reach it as the system writes them
    // back (see end()).
    ~OutputLedger();
    OutputLedger(const OutputLedger &) = delete;
    OutputLedger &operator=(const OutputLedger &) = delete;
    const QString &folder() const { return m_folder; }

    // Notes that this process starts writing `output` (an absolute, resolved path) from `input`;
    // the entry is on disk when it comes back, and is what the run hands seen() and end().
    std::optional<Entry> begin(const QString &output, const Input &input, QString *error);
    // Adds the file ffmpeg made to the entry.
    bool seen(Entry &entry, const FileId &file, QString *error);
    // The run has ended. Converted: the entry says so when it returns, whole; it reaches the disk
    // with the next begin()'s sync (a file system that commits in order, as ext4 does, takes the
    // entries written before with it), flush() or the system's own write-back, so that no ffmpeg
    // and no exit waits for the disk twice. A kill meanwhile leaves it said all the same; only a
    // power cut before then could cost the output a second conversion (the entry still says
    // "writing" by a writer now gone: interrupted), as it could cost the output itself, which
    // ffmpeg does not sync either. Otherwise the entry goes, unless the run left its own file
    // behind.
    bool end(Entry &entry, bool converted, QString *error = nullptr);
    // Brings the finished entries not synced yet to the disk.
    void flush();
    // Writes the entry as it is (whoever it names as the writer).
    bool put(const Entry &entry, QString *error, OwnFile::Sync sync = OwnFile::Sync::Yes);
    std::optional<Entry> entry(const QString &output) const;
    // `entry`, when given, gets the entry the verdict was made from.
    Verdict judge(const QString &output, std::optional<Entry> *entry = nullptr) const;
    bool forget(const QString &output);
    // Removes the entries that can tell nothing any more: their outputs are gone, and their
    // writers too.
    void prune();

    // The input at `path` (the file, or a link standing for it) as an entry names it.
    static Input InputOf(const QString &path, const QString &namePath);
    // The same input: the same file, or the same name where the file cannot be told.
    static bool SameInput(const Input &a, const Input &b);
    // This process, as an entry names its writer.
    static Writer Self();
    // The writer runs on this machine now.
    static bool Running(const Writer &writer);

private:
    QString pathFor(const QString &output) const;
    static std::optional<Entry> read(const QString &entryPath);

    QString m_folder;
    QStringList m_unsynced; // finished entries written since the last sync
};
