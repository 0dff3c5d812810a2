#pragma once

#include "engine/JobSource.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A batch's files as they were given, in order, in little more than their names: each file's
// name (UTF-8) one after the other, and its folder and the folder walked to find it as numbers
// into lists of their own, which hold each folder once. What few files bring more (a name that
// is not UTF-8, a kept record) is held beside, for them alone.
class BatchInputs
{
public:
    BatchInputs() = default;
    BatchInputs(const QList<JobSource> &sources);

    void append(const JobSource &source);
    // Room for `count` files more, whose names take about `nameBytes` bytes.
    void reserve(qsizetype count, qsizetype nameBytes = 0);
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // The file as it was given.
    JobSource at(qsizetype index) const;
    // The path it is opened by (JobSource::path).
    QString path(qsizetype index) const;
    QString fileName(qsizetype index) const;

private:
    struct Entry
    {
        quint32 nameEnd = 0; // where its name ends in m_names
        quint32 folder = 0;  // into m_folders
        qint32 root = -1;    // into m_roots; -1: given by itself
    };
    static quint32 indexIn(QStringList &list, QHash<QString, quint32> &indices, const QString &text);

    QByteArray m_names;
    std::vector<Entry> m_entries;
    QStringList m_folders; // with their last '/', or empty
    QHash<QString, quint32> m_folderIndex;
    QStringList m_roots;
    QHash<QString, quint32> m_rootIndex;
    QHash<qsizetype, QByteArray> m_rawNames;
    QHash<qsizetype, KeptJob> m_kept;
    QHash<qsizetype, bool> m_missing;
};
