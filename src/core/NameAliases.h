#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Linux names are bytes; Qt holds names as text and cannot hold bytes that are not UTF-8. Such a
// file is reached through a link with a UTF-8 name in a private folder of the user's runtime
// folder, removed when the aliases go (folders left by a killed run go at the next run's start).
class NameAliases
{
public:
    NameAliases() = default;
    ~NameAliases();
    NameAliases(const NameAliases &) = delete;
    NameAliases &operator=(const NameAliases &) = delete;

    // The folders of links that runs killed before they could remove them left behind.
    static void RemoveLeftovers();

    // True when Qt's text for `rawPath` names another file than the bytes do.
    static bool NeedsAlias(const QByteArray &rawPath);
    // Of `arguments` as the system gave them, those that need a link, by the text Qt made of them;
    // names that read alike as text come in the order given, each to be taken once.
    static QHash<QString, QList<QByteArray>> RawNames(const QList<QByteArray> &arguments);
    // The next raw name standing for `text` in `names`, taken out; empty when none is left.
    static QByteArray TakeRawName(QHash<QString, QList<QByteArray>> &names, const QString &text);
    // `rawPath` made absolute (from the current folder), bytes as they are.
    static QByteArray AbsoluteName(const QByteArray &rawPath);
    // A path that opens what `rawPath` names; empty with `error` set when no link could be made.
    QString aliasFor(const QByteArray &rawPath, QString *error);
    // The bytes of the path that `path` stands for when it is such a link (made by this run or
    // another one); nothing for any other path.
    static std::optional<QByteArray> TargetOf(const QString &path);
    // The absolute path, as text, that a link made here stands for; empty for any other path.
    QString nameFor(const QString &alias) const { return m_names.value(alias); }

private:
    QString m_folder;
    int m_count = 0;
    QHash<QString, QString> m_names; // link -> the name it stands for
};
