#pragma once

#include "core/SafeSave.h"

#include <QString>
#include <QStringView>

#include <deque>
#include <memory>

class QFile;

// A job's output as its view shows it and its log holds it: every line kept whole in a file of
// its own in the user's cache folder (removed with the spool), the newest lines also in memory
// for the view. Memory stays the same however much the job prints. When the file cannot be made
// or stops taking lines (a full disk), the newest lines are all that is kept from then on, and
// the log says how many are missing.
class OutputSpool
{
public:
    // What the view shows at most: the newest lines within both bounds (at least one line).
    static constexpr int kShownLines = 5000;
    static constexpr qsizetype kShownCharacters = 1024 * 1024;
    // A longer line is shown cut, with how much more the log holds: laying out tens of
    // thousands of characters in one line takes a view far longer than a turn of the event loop.
    // ffmpeg's own lines stay whole: its longest, "configuration:", runs to about 1,400. At
    // 16 KiB a view lays out one such line in over 100 ms; at 4 KiB in about 20.
    static constexpr qsizetype kShownLineLength = 4 * 1024;
    // `lines` (joined by LF) as the view shows them.
    static QString viewText(const QString &lines);

    enum class Trouble { None, Unwritable, WriteFailed };

    // `folder`: where the file goes; empty: defaultFolder(), looked up when the first line comes.
    explicit OutputSpool(const QString &folder = QString());
    ~OutputSpool();
    OutputSpool(const OutputSpool &) = delete;
    OutputSpool &operator=(const OutputSpool &) = delete;

    // Takes lines joined by LF (an empty text is one empty line). Returns the trouble met by this
    // batch when it is the first one met; None otherwise.
    Trouble add(QStringView lines);
    // Only the newest lines are kept, in memory: for a job whose whole output nobody will read
    // (a command-line batch, which has no log to save), so that no file is made for it.
    void setMemoryOnly(bool memoryOnly) { m_memoryOnly = memoryOnly; }

    qint64 lineCount() const { return m_lines; }
    // The newest lines, as many as the view shows, and those lines joined by LF as it shows them.
    int shownCount() const { return int(m_tail.size()); }
    QString shownText() const;
    // The line the view shows above them when there are earlier lines; empty otherwise.
    QString earlierNote() const;
    // True once lines have gone to memory only; troubleReason() then says why.
    bool incomplete() const { return m_failed; }
    const QString &troubleReason() const { return m_reason; }
    // The spool file; empty before the first line and when it could not be made.
    QString fileName() const;

    // Hands the whole log to `put`: every line ended by CR LF, in UTF-8; lines that the file
    // could not take and that are no longer in memory are replaced by one line saying how many
    // are missing. False, with `reason`, when the file could not be read or `put` failed.
    bool writeLog(const SafeSave::Put &put, QString *reason) const;

    // A folder of its own in the user's cache folder; empty when there is none.
    static QString defaultFolder();

private:
    bool openFile();
    void keepNewest(QStringView lines, qint64 count);

    QString m_folder;
    std::unique_ptr<QFile> m_file;
    bool m_failed = false;
    bool m_memoryOnly = false;
    QString m_reason;
    qint64 m_lines = 0;
    qint64 m_fileLines = 0; // whole lines in the file, the oldest ones
    qint64 m_fileBytes = 0;
    std::deque<QString> m_tail;
    qsizetype m_tailCharacters = 0;
};
