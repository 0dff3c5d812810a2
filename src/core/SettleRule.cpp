/*
 * Compares each look with the last one kept and restarts the quiet period at every difference, so
 * an instance has to be fed the looks of one file.
 */
#include "core/SettleRule.h"

SettleRule::Verdict SettleRule::feed(const Look &look)
{
    // Forgetting the last look makes a file that comes back wait out a full settle time, even with
    // its old size.
    if (look.size < 0) {
        m_seen = false;
        return Verdict::Gone;
    }
    if (!m_seen || look.size != m_size || look.mtimeNs != m_mtimeNs) {
        m_seen = true;
        m_size = look.size;
        m_mtimeNs = look.mtimeNs;
        m_since = look.nowMs;
        return Verdict::Waiting;
    }
    // An empty file is what a sync tool or a copy makes first: nothing to convert yet.
    if (look.size == 0 || look.writing || !quietLongEnough(look.nowMs))
        return Verdict::Waiting;
    return Verdict::Settled;
}

bool SettleRule::IsPartialName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.startsWith(u'.') || fileName.endsWith(u'~'))
        return true;
    for (const char *suffix : {".part", ".crdownload", ".tmp"}) {
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
