#pragma once

#include <QString>
#include <QStringList>

// Text helpers over UTF-16 code units. Positions are 1-based; a space is U+0020 only.
namespace String_Unit {

QString ExtractAfter(const QString &text, const QString &marker, qint32 count);
// The list has at least one entry: a single empty text may mean that nothing was found.
QStringList ExtractBetween(const QString &text, const QString &startMarker, const QString &endMarker);
QString PadFromTemplate(const QString &text, const QString &templ);
QString FirstChars(const QString &text, qint32 count);
QString AfterPosition(const QString &text, qint32 position);
// Both searches return -1, not 0, for a missing character; test for it before computing with the
// position.
qint32 FirstCharPos(QChar ch, const QString &text);
qint32 LastCharPos(QChar ch, const QString &text);
// Without a space, this and AfterLastSpace() give an empty text, not the whole one.
QString BeforeFirstSpace(const QString &text);
QString AfterLastSpace(const QString &text);
QStringList TextToLines(const QString &text);
// Matching ignores case; the replacement goes in exactly as given.
QString ReplaceAllNoCase(const QString &text, const QString &pattern, const QString &replacement);
QString RemoveSpaces(const QString &text);
QString TrimSpaces(const QString &text);
QString TrimLeadingSpaces(const QString &text);
QString TrimTrailingSpaces(const QString &text);
QString LineBreaksToSpaces(const QString &text);
QString DeleteFirstChar(const QString &text);
QString DeleteLastChar(const QString &text);
QString DeleteFirstChars(qint32 count, const QString &text);

// The command as text, for showing it. An argument is quoted only when it must be, so for a
// list without empty arguments QProcess::splitCommand(JoinCommand(args)) == args. An empty argument is
// written as "" so that it shows, but splitCommand yields no empty argument at all: a list that
// may hold one reaches the runner as a list (TDOSThread::Arguments), never as this text.
QString JoinCommand(const QStringList &args);

} // namespace String_Unit
