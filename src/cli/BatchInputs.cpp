/*
 * Splits each given path into a shared folder, a name in one common byte buffer and an optional
 * root, and joins them again on request. append() writes the entry and its side tables under one
 * index, which path(), fileName() and at() later read. An entry holds only where its name ends, so
 * entries must stay in the order they were appended.
 */
#include "cli/BatchInputs.h"

BatchInputs::BatchInputs(const QList<JobSource> &sources)
{
    reserve(sources.size());
    for (const JobSource &source : sources)
        append(source);
}

void BatchInputs::reserve(qsizetype count, qsizetype nameBytes)
{
    // The count is of further files, and a negative one would turn huge as size_t.
    if (count > 0)
        m_entries.reserve(m_entries.size() + size_t(count));
    if (nameBytes > 0)
        m_names.reserve(m_names.size() + nameBytes);
}

quint32 BatchInputs::indexIn(QStringList &list, QHash<QString, quint32> &indices, const QString &text)
{
    const auto found = indices.constFind(text);
    if (found != indices.cend())
        return *found;
    const quint32 index = quint32(list.size());
    list.append(text);
    indices.insert(text, index);
    return index;
}

void BatchInputs::append(const JobSource &source)
{
    const qsizetype index = size();
    // "/a/b.mp4" gives 2: folder "/a/", name "b.mp4". Without a slash, -1 leaves the folder empty
    // and the name whole.
    const qsizetype slash = source.path.lastIndexOf(u'/');
    Entry entry;
    entry.folder = indexIn(m_folders, m_folderIndex, source.path.left(slash + 1));
    entry.root = source.sourceRoot.isEmpty() ? -1 : qint32(indexIn(m_roots, m_rootIndex, source.sourceRoot));
    m_names.append(QStringView(source.path).mid(slash + 1).toUtf8());
    entry.nameEnd = quint32(m_names.size());
    m_entries.push_back(entry);
    if (!source.rawName.isEmpty())
        m_rawNames.insert(index, source.rawName);
    if (source.kept)
        m_kept.insert(index, *source.kept);
    if (source.missing)
        m_missing.insert(index, true);
}

QString BatchInputs::fileName(qsizetype index) const
{
    // After names of 5 and 6 bytes the ends are 5 and 11, so index 1 reads bytes 5 to 10.
    const quint32 begin = index > 0 ? m_entries[size_t(index) - 1].nameEnd : 0;
    const Entry &entry = m_entries[size_t(index)];
    return QString::fromUtf8(m_names.constData() + begin, qsizetype(entry.nameEnd - begin));
}

QString BatchInputs::path(qsizetype index) const
{
    return m_folders.at(m_entries[size_t(index)].folder) + fileName(index);
}

JobSource BatchInputs::at(qsizetype index) const
{
    JobSource source{path(index), m_rawNames.value(index)};
    if (const qint32 root = m_entries[size_t(index)].root; root >= 0)
        source.sourceRoot = m_roots.at(root);
    if (const auto kept = m_kept.constFind(index); kept != m_kept.cend())
        source.kept = *kept;
    source.missing = m_missing.contains(index);
    return source;
}
