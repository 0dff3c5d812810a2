#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Linux names are bytes; Qt holds names as text and cannot hold bytes that are not UTF-8. Such a
// file is reached through a link with a UTF-8 name in a private folder of the user's runtime
// folder, removed when the aliases go (folders left by a killed run go with the next one's).
class NameAliases
{
public:
    NameAliases() = default;
    ~NameAliases();
    NameAliases(const NameAliases &) = delete;
    NameAliases &operator=(const NameAliases &) = delete;

    // True when Qt's text for `rawPath` names another file than the bytes do.
    static bool NeedsAlias(const QByteArray &rawPath);
    // Of `arguments` as the system gave them, those that need a link, by the text Qt made of them.
    static QHash<QString, QByteArray> RawNames(const QList<QByteArray> &arguments);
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
