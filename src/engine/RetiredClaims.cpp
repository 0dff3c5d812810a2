/*
 * Keeps one fixed-size record per added identity in two vectors: m_recent takes additions as they
 * come, m_sorted is ordered by print. add() merges the first into the second through settle() once
 * it has grown enough; find() searches the sorted one by halves, then scans the other.
 */
#include "engine/RetiredClaims.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>

namespace {

// This floor decides until 16384 records are sorted; with 64000 sorted, a merge waits for 1000 new
// ones.
constexpr size_t kRecentAtLeast = 256;

} // namespace

RetiredClaims::Print RetiredClaims::PrintOf(const QString &identity)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(identity.constData()), identity.size() * qsizetype(sizeof(QChar))),
        QCryptographicHash::Sha256);
    Print print;
    std::memcpy(print.data(), digest.constData(), sizeof print);
    return print;
}

void RetiredClaims::reserve(qsizetype count)
{
    if (count > 0 && size_t(count) > m_sorted.capacity())
        m_sorted.reserve(size_t(count));
}

void RetiredClaims::add(const QString &identity, quint32 key)
{
    m_recent.push_back({PrintOf(identity), key});
    // Looked through one by one, the newest stay a small share of them all: a merge moves every
    // sorted one, so it comes once per many additions.
    if (m_recent.size() >= std::max(kRecentAtLeast, m_sorted.size() / 64))
        settle();
}

void RetiredClaims::settle()
{
    const auto before = [](const Record &a, const Record &b) { return a.print < b.print; };
    std::sort(m_recent.begin(), m_recent.end(), before);
    size_t i = m_sorted.size();
    size_t j = m_recent.size();
    m_sorted.resize(i + j);
    size_t to = i + j;
    while (j > 0) {
        // Sorted {1, 4} and recent {2, 5} fill from the back: 5, 4, 2, and 1 is already in place.
        // On equal prints the recent one lands behind, so find() still meets the older sorted key
        // first.
        if (i > 0 && before(m_recent[j - 1], m_sorted[i - 1]))
            m_sorted[--to] = m_sorted[--i];
        else
            m_sorted[--to] = m_recent[--j];
    }
    m_recent.clear();
}

std::optional<quint32> RetiredClaims::find(const QString &identity) const
{
    if (m_sorted.empty() && m_recent.empty())
        return std::nullopt;
    const Print print = PrintOf(identity);
    const auto at = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), print,
                                     [](const Record &record, const Print &p) { return record.print < p; });
    if (at != m_sorted.cend() && at->print == print)
        return at->key;
    for (const Record &record : m_recent) {
        if (record.print == print)
            return record.key;
    }
    return std::nullopt;
}
