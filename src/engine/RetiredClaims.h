#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The outputs claimed by jobs that have left a session, kept for the rest of it in 16 bytes
// each, however many there are: 96 bits of the output identity's SHA-256 (two identities alike
// in them are left to chance: about one in 10^19 for a million outputs) and a number its holder
// knows the job's input by. The oldest are sorted, the newest are looked through.
class RetiredClaims
{
public:
    // Room for `count` in all, made at once.
    void reserve(qsizetype count);
    void add(const QString &identity, quint32 key);
    std::optional<quint32> find(const QString &identity) const;
    bool contains(const QString &identity) const { return find(identity).has_value(); }
    qsizetype size() const { return qsizetype(m_sorted.size() + m_recent.size()); }

private:
    using Print = std::array<quint32, 3>;
    struct Record
    {
        Print print;
        quint32 key;
    };
    static Print PrintOf(const QString &identity);
    // The newest into the sorted ones, merged from the back: no second copy of them is made.
    void settle();

    std::vector<Record> m_sorted;
    std::vector<Record> m_recent;
};
