#pragma once

#include <QByteArray>
#include <QString>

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
    // A path that opens what `rawPath` names; empty with `error` set when no link could be made.
    QString aliasFor(const QByteArray &rawPath, QString *error);

private:
    QString m_folder;
    int m_count = 0;
};
