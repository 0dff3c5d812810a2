#pragma once

#include <QString>
#include <QtGlobal>

// When a file that keeps arriving in a watched folder is whole: its size and modification time
// have not changed for the settle time, and nobody the program can see has it open for writing.
// Pure: fed what was seen and when, it keeps only the last look, so that its rule is tested
// without waiting.
class SettleRule
{
public:
    struct Look
    {
        qint64 size = -1;     // -1: the file is gone
        qint64 mtimeNs = 0;   // modification time, ns after the epoch
        bool writing = false; // some process has it open for writing
        qint64 nowMs = 0;     // a steady clock
    };
    enum class Verdict {
        Waiting, // changed, or not quiet long enough, or still open for writing
        Settled, // whole: to be converted
        Gone     // removed or renamed away
    };

    explicit SettleRule(qint64 settleMs) : m_settleMs(settleMs) {}
    Verdict feed(const Look &look);
    // Quiet for the settle time (the open-for-writing look is then worth its cost).
    bool quietLongEnough(qint64 nowMs) const { return m_seen && nowMs - m_since >= m_settleMs; }

    // A name a file has while it is still coming (a download's or a copy's): it waits for its
    // final name, and the rename into that is a new file. Hidden names too.
    static bool IsPartialName(const QString &fileName);

private:
    qint64 m_settleMs;
    bool m_seen = false;
    qint64 m_size = -1;
    qint64 m_mtimeNs = 0;
    qint64 m_since = 0; // when the size and time were first seen as they are
};
