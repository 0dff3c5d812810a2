/*
 * Pins down the text helpers and the two log calls with tables of inputs and expected results. A
 * function ending in _data fills the table, and the slot of the same name without the ending runs
 * once per row, fetches the columns by name and compares. Values must be streamed into a row in
 * the order in which its columns were added. Rows share no state, so they can be added or moved
 * freely. Many inputs are pieces of media tool output and command lines, and the rest mark the
 * edges: empty text, missing markers, counts out of range and odd line breaks.
 */
#include "core/String_Unit.h"
#include "core/myDebug.h"

#include "TestEnv.h"

#include <QtTest>

#include <limits>

using namespace String_Unit;

namespace {
QString S(const char *utf8) { return QString::fromUtf8(utf8); }
}

class tst_text : public QObject
{
    Q_OBJECT
private slots:
    // Searching and cutting
    void extractAfter_data();
    void extractAfter();
    void extractBetween_data();
    void extractBetween();
    void firstChars_data();
    void firstChars();
    void afterPosition_data();
    void afterPosition();
    void charPos_data();
    void charPos();
    void spaceWords_data();
    void spaceWords();

    // Padding and deleting
    void padFromTemplate_data();
    void padFromTemplate();
    void deleteChars_data();
    void deleteChars();
    void deleteFirstChars_data();
    void deleteFirstChars();

    // Lines, spaces and replacing
    void textToLines_data();
    void textToLines();
    void replaceAllNoCase_data();
    void replaceAllNoCase();
    void trims_data();
    void trims();
    void lineBreaksToSpaces_data();
    void lineBreaksToSpaces();

    // Diagnostic lines
    void debugLog_data();
    void debugLog();
    void debugLogInt_data();
    void debugLogInt();
};

// The result is what follows the first marker, at most count characters. In the probe, Duration:
// and a count of 8 give 00:01:23 and leave off the fraction .45.
void tst_text::extractAfter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    const QString probe = S("  Duration: 00:01:23.45, start: 0.000000");
    QTest::newRow("example") << probe << S("Duration: ") << 8 << S("00:01:23");
    QTest::newRow("absent marker") << probe << S("bitrate: ") << 8 << QString();
    // An empty marker counts as not found, although QString::indexOf() would report it at position
    // 0.
    QTest::newRow("empty marker") << probe << QString() << 8 << QString();
    QTest::newRow("marker at the very end") << S("time=") << S("time=") << 8 << QString();
    QTest::newRow("fewer than count after marker") << S("x=12") << S("x=") << 8 << S("12");
    QTest::newRow("count 0") << probe << S("Duration: ") << 0 << QString();
    // A count of zero or below gives an empty text, even where the marker is found.
    QTest::newRow("negative count") << probe << S("Duration: ") << -3 << QString();
    QTest::newRow("first occurrence wins") << S("a=1 a=2") << S("a=") << 1 << S("1");
    QTest::newRow("case-sensitive") << probe << S("duration: ") << 8 << QString();
    QTest::newRow("empty text") << QString() << S("x") << 3 << QString();
    QTest::newRow("marker longer than text") << S("ab") << S("abc") << 3 << QString();
    // CR and LF count as characters: five for 00:00, two for the break and one for x make up the
    // 8.
    QTest::newRow("line breaks kept") << S("time=00:00\r\nx") << S("time=") << 8 << S("00:00\r\nx");
}

void tst_text::extractAfter()
{
    QFETCH(QString, text);
    QFETCH(QString, marker);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(ExtractAfter(text, marker, count), expected);
}

void tst_text::extractBetween_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("startMarker");
    QTest::addColumn<QString>("endMarker");
    QTest::addColumn<QStringList>("expected");

    // When no pair is found the result is a list with one empty text, not an empty list, so its
    // first entry can be read without checking the size.
    const QStringList oneEmpty{QString()};
    QTest::newRow("bitrate example")
        << S("Duration: 00:00:10.00, start: 0.000000, bitrate: 2048 kb/s<END>") << S("bitrate:") << S("kb/s")
        << QStringList{S(" 2048 ")};
    QTest::newRow("two pairs") << S("a=1;b=2;") << S("=") << S(";") << QStringList{S("1"), S("2")};
    QTest::newRow("no markers") << S("abc") << S("x") << S("y") << oneEmpty;
    QTest::newRow("start without end") << S("x=1") << S("=") << S("z") << oneEmpty;
    QTest::newRow("tags") << S("<b>1</b><b>2</b>") << S("<b>") << S("</b>") << QStringList{S("1"), S("2")};
    // The second start has no comma after it and adds nothing. The single empty entry appears only
    // if no pair at all was found.
    QTest::newRow("last start has no end") << S("k=1,k=2") << S("k=") << S(",") << QStringList{S("1")};
    // Nothing between two markers is still a find, so the empty text is an entry of its own before
    // c.
    QTest::newRow("end directly after start") << S("a<>b<c>") << S("<") << S(">") << QStringList{QString(), S("c")};
    // The end is searched from one character after the start marker begins, so it can lie inside it.
    QTest::newRow("end inside start marker") << S("(=1=(=2=") << S("(=") << S("=") << QStringList{QString(), QString()};
    // The = signs are at 1, 3 and 5. The one at 3 ends the first pair and also starts the second,
    // so an end marker is not used up. The last one finds no end.
    QTest::newRow("same marker both ends") << S("a=1=2=") << S("=") << S("=") << QStringList{S("1"), S("2")};
    // The search for the next start goes on inside the text just found: the starts at 0 and 2
    // share the end at 4 and give a[b and b.
    QTest::newRow("overlapping starts") << S("[a[b]") << S("[") << S("]") << QStringList{S("a[b"), S("b")};
    // With either marker empty there is nothing to search for, and the result is that of a failed
    // search.
    QTest::newRow("empty start marker") << S("a=1;") << QString() << S(";") << oneEmpty;
    QTest::newRow("empty end marker") << S("a=1;") << S("=") << QString() << oneEmpty;
    QTest::newRow("empty text") << QString() << S("=") << S(";") << oneEmpty;
    QTest::newRow("case-sensitive") << S("A=1;") << S("a=") << S(";") << oneEmpty;
    // The comma in the start marker matters only for finding the place; the spaces around 25 stay
    // in the result and are left for a trim.
    QTest::newRow("video fps")
        << S("Stream #0:0: Video: h264, yuv420p, 1280x720, 1205 kb/s, 25 fps, 25 tbr") << S("kb/s,") << S("fps")
        << QStringList{S(" 25 ")};
}

void tst_text::extractBetween()
{
    QFETCH(QString, text);
    QFETCH(QString, startMarker);
    QFETCH(QString, endMarker);
    QFETCH(QStringList, expected);
    QCOMPARE(ExtractBetween(text, startMarker, endMarker), expected);
}

// The count is an upper limit, so a shorter text comes back whole. A negative count gives an empty
// text, whereas QString::left() would return the whole text for it.
void tst_text::firstChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("shorter than count") << S("12:3") << 8 << S("12:3");
    QTest::newRow("cut") << S("00:01:23.45") << 8 << S("00:01:23");
    QTest::newRow("exact length") << S("abc") << 3 << S("abc");
    QTest::newRow("zero") << S("abc") << 0 << QString();
    QTest::newRow("negative") << S("abc") << -1 << QString();
    QTest::newRow("empty text") << QString() << 5 << QString();
}

void tst_text::firstChars()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(FirstChars(text, count), expected);
}

// The position is the number of characters to skip: 0 keeps all of abc and 1 leaves bc. At the
// length or beyond it, the result is empty.
void tst_text::afterPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("position 0") << S("abc") << 0 << S("abc");
    QTest::newRow("position 1") << S("abc") << 1 << S("bc");
    QTest::newRow("at length") << S("abc") << 3 << QString();
    QTest::newRow("beyond length") << S("abc") << 7 << QString();
    QTest::newRow("empty text") << QString() << 0 << QString();
}

void tst_text::afterPosition()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QCOMPARE(AfterPosition(text, position), expected);
}

// These positions count from 1, unlike those of AfterPosition(), and a missing character gives -1
// rather than 0. In abca the letter a is first at 1 and last at 4.
void tst_text::charPos_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("only in last position") << QChar(u'x') << S("abx") << 3 << 3;
    QTest::newRow("only in first position") << QChar(u'a') << S("abc") << 1 << 1;
    QTest::newRow("at both ends") << QChar(u'a') << S("abca") << 1 << 4;
    QTest::newRow("absent") << QChar(u'z') << S("abc") << -1 << -1;
    QTest::newRow("empty text") << QChar(u'a') << QString() << -1 << -1;
    QTest::newRow("space") << QChar(u' ') << S("1 2 3") << 2 << 4;
    QTest::newRow("case-sensitive") << QChar(u'A') << S("aaa") << -1 << -1;
    // Positions count UTF-16 units, not bytes. The five UTF-8 bytes decode to three units, so the
    // second accented letter is at 3.
    QTest::newRow("code units") << QChar(u'\u00e9') << S("\xc3\xa9t\xc3\xa9") << 1 << 3;
}

void tst_text::charPos()
{
    QFETCH(QChar, ch);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(FirstCharPos(ch, text), first);
    QCOMPARE(LastCharPos(ch, text), last);
}

// Both results need a space in the text. Without one, both are empty, so a single word such as
// out.mp4 counts neither as the first word nor as the last.
void tst_text::spaceWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("beforeFirst");
    QTest::addColumn<QString>("afterLast");
    QTest::newRow("no space") << S("12.34") << QString() << QString();
    QTest::newRow("ffplay status") << S("12.34 A-V") << S("12.34") << S("A-V");
    // The last space is the end of the text, so nothing follows it; the words before are not
    // searched instead.
    QTest::newRow("trailing space") << S("12.34 ") << S("12.34") << QString();
    QTest::newRow("leading space") << S(" 12.34") << QString() << S("12.34");
    QTest::newRow("command") << S("ffmpeg -i a.avi out.mp4") << S("ffmpeg") << S("out.mp4");
    QTest::newRow("single word") << S("out.mp4") << QString() << QString();
    QTest::newRow("empty text") << QString() << QString() << QString();
    QTest::newRow("tab is no space") << S("a\tb") << QString() << QString();
    // The first space ends the first word and the last space begins the last one, so the gap
    // between them falls away.
    QTest::newRow("two spaces") << S("a  b") << S("a") << S("b");
    QTest::newRow("only a space") << S(" ") << QString() << QString();
}

void tst_text::spaceWords()
{
    QFETCH(QString, text);
    QFETCH(QString, beforeFirst);
    QFETCH(QString, afterLast);
    QCOMPARE(BeforeFirstSpace(text), beforeFirst);
    QCOMPARE(AfterLastSpace(text), afterLast);
}

// The template supplies only what lies beyond the length of the text. 01:2 has four characters, so
// the template's last four, 0:00, are added and give 01:20:00.
void tst_text::padFromTemplate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("expected");
    const QString t = S("00:00:00");
    QTest::newRow("01:2") << S("01:2") << t << S("01:20:00");
    QTest::newRow("01:30") << S("01:30") << t << S("01:30:00");
    QTest::newRow("empty") << QString() << t << S("00:00:00");
    // Filling goes by position and not by meaning: a lone 1 takes the first place and becomes ten
    // hours.
    QTest::newRow("1") << S("1") << t << S("10:00:00");
    // A text longer than the template is neither cut nor changed.
    QTest::newRow("longer than template") << S("12:34:56.78") << t << S("12:34:56.78");
    QTest::newRow("same length") << S("ab:cd:ef") << t << S("ab:cd:ef");
    QTest::newRow("empty template") << S("abc") << QString() << S("abc");
}

void tst_text::padFromTemplate()
{
    QFETCH(QString, text);
    QFETCH(QString, templ);
    QFETCH(QString, expected);
    QCOMPARE(PadFromTemplate(text, templ), expected);
}

// One text serves both deletions. With no character or just one, both leave an empty text, so
// callers need no length check.
void tst_text::deleteChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withoutFirst");
    QTest::addColumn<QString>("withoutLast");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("one char") << S("a") << QString() << QString();
    QTest::newRow("three chars") << S("abc") << S("bc") << S("ab");
    // A line break is a character like others: deleting the last one removes only the LF and
    // leaves ab.
    QTest::newRow("line break at the end") << S("ab\n") << S("b\n") << S("ab");
}

void tst_text::deleteChars()
{
    QFETCH(QString, text);
    QFETCH(QString, withoutFirst);
    QFETCH(QString, withoutLast);
    QCOMPARE(DeleteFirstChar(text), withoutFirst);
    QCOMPARE(DeleteLastChar(text), withoutLast);
}

// Here the count comes before the text, the reverse of FirstChars(), and the columns follow that
// order.
void tst_text::deleteFirstChars_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << S("abc") << S("abc");
    // A negative count deletes nothing, so the text comes back unchanged, as for zero.
    QTest::newRow("negative") << -2 << S("abc") << S("abc");
    QTest::newRow("one") << 1 << S("abc") << S("bc");
    // A space, the V, five dots and another space make 8 characters, so what remains begins with
    // the encoder's name.
    QTest::newRow("encoder flags") << 8 << S(" V..... libx264 H.264") << S("libx264 H.264");
    QTest::newRow("exactly the length") << 3 << S("abc") << QString();
    QTest::newRow("beyond the length") << 5 << S("abc") << QString();
    QTest::newRow("empty text") << 2 << QString() << QString();
}

void tst_text::deleteFirstChars()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DeleteFirstChars(count, text), expected);
}

// CR LF, a lone CR and a lone LF each end a line, and the pair counts once. A break closes a line
// rather than separating two, so a trailing one adds no empty line.
void tst_text::textToLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("CR, CR LF, trailing CR LF") << S("a\rb\r\nc\r\n") << QStringList{S("a"), S("b"), S("c")};
    // An empty text has no lines at all, while a text made of one break has one empty line.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no break") << S("a") << QStringList{S("a")};
    QTest::newRow("trailing LF") << S("a\n") << QStringList{S("a")};
    QTest::newRow("trailing CR") << S("a\r") << QStringList{S("a")};
    // The first CR ends a, the CR LF behind it ends an empty line, and b is left as the third.
    QTest::newRow("CR CR LF") << S("a\r\r\nb") << QStringList{S("a"), QString(), S("b")};
    QTest::newRow("LF CR is two breaks") << S("a\n\rb") << QStringList{S("a"), QString(), S("b")};
    QTest::newRow("only a break") << S("\n") << QStringList{QString()};
    QTest::newRow("only CR LF") << S("\r\n") << QStringList{QString()};
    // The first LF ends a and the second ends an empty line. Nothing follows it, so there are two
    // lines, not three.
    QTest::newRow("two trailing breaks") << S("a\n\n") << QStringList{S("a"), QString()};
    QTest::newRow("spaces kept") << S(" a \n b ") << QStringList{S(" a "), S(" b ")};
    // These status lines end in a CR alone. If that were no break, both would run together into
    // one line.
    QTest::newRow("ffplay status lines")
        << S("    1.23 A-V:  0.001 \r    1.56 A-V:  0.002 \r")
        << QStringList{S("    1.23 A-V:  0.001 "), S("    1.56 A-V:  0.002 ")};
}

void tst_text::textToLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(TextToLines(text), expected);
}

// The search ignores case, but the parts that do not match keep theirs, and the replacement goes
// in exactly as given.
void tst_text::replaceAllNoCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program word") << S("FFmpeg -i x") << S("ffmpeg") << S("ffmpeg -ss 1") << S("ffmpeg -ss 1 -i x");
    // The pattern is plain text. Read as a regular expression, the dot would match every character
    // of 29.97.
    QTest::newRow("decimal point") << S("29.97") << S(".") << S(",") << S("29,97");
    QTest::newRow("every occurrence") << S("AbcABCabc") << S("abc") << S("x") << S("xxx");
    // An empty pattern changes nothing, whereas QString::replace() would insert the replacement
    // around every character.
    QTest::newRow("empty pattern") << S("abc") << QString() << S("x") << S("abc");
    QTest::newRow("empty replacement deletes") << S("a-b-c") << S("-") << QString() << S("abc");
    // The search goes on behind the inserted text, so three letters become six. Searching the
    // inserted text again would never end.
    QTest::newRow("replacement not rescanned") << S("aaa") << S("a") << S("aa") << S("aaaaaa");
    // The first two letters are taken as one match, and the third alone is too short for another,
    // which gives ba.
    QTest::newRow("matches do not overlap") << S("aaa") << S("aa") << S("b") << S("ba");
    QTest::newRow("replacement holds pattern") << S("x y") << S("X") << S("xX") << S("xX y");
    QTest::newRow("pattern longer than text") << S("ab") << S("abc") << S("z") << S("ab");
    QTest::newRow("empty text") << QString() << S("a") << S("b") << QString();
    // The brackets are part of the name to be found, not a set of characters, and the case of the
    // name does not matter.
    QTest::newRow("placeholder") << S("ffmpeg -i [inputfile] out.mp4") << S("[InputFile]") << S("/v/a.avi")
                                 << S("ffmpeg -i /v/a.avi out.mp4");
    // Ignoring case reaches beyond ASCII: the capital and the small accented e match each other in
    // both directions.
    QTest::newRow("accented letters") << S("caf\xc3\x89 CAF\xc3\xa9") << S("caf\xc3\xa9") << S("tea") << S("tea tea");
    // Upper-casing changes the length of some letters; the rest of the text must come through unchanged.
    QTest::newRow("length-changing letter")
        << S("Stra\xc3\x9f" "e ffmpeg") << S("FFMPEG") << S("x") << S("Stra\xc3\x9f" "e x");
}

void tst_text::replaceAllNoCase()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceAllNoCase(text, pattern, replacement), expected);
}

// Only the plain space counts here. QString::trimmed() would also take tabs, line breaks and
// no-break spaces, which these rows want kept. The last column is for RemoveSpaces(), which takes
// inner spaces too and turns a b into ab.
void tst_text::trims_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("trailing");
    QTest::addColumn<QString>("both");
    QTest::addColumn<QString>("noSpaces");
    QTest::newRow("only spaces") << S("   ") << QString() << QString() << QString() << QString();
    QTest::newRow("inner space kept") << S(" a b ") << S("a b ") << S(" a b") << S("a b") << S("ab");
    QTest::newRow("leading tab stays") << S("\ta ") << S("\ta ") << S("\ta") << S("\ta") << S("\ta");
    // The line break stops the trimming from both sides, so only the outer spaces go.
    QTest::newRow("line breaks stay") << S(" \r\n ") << S("\r\n ") << S(" \r\n") << S("\r\n") << S("\r\n");
    QTest::newRow("no-break space is no space")
        << S("\xc2\xa0x\xc2\xa0") << S("\xc2\xa0x\xc2\xa0") << S("\xc2\xa0x\xc2\xa0") << S("\xc2\xa0x\xc2\xa0")
        << S("\xc2\xa0x\xc2\xa0");
    QTest::newRow("empty") << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("no spaces") << S("x") << S("x") << S("x") << S("x") << S("x");
    QTest::newRow("bitrate") << S(" 2048 ") << S("2048 ") << S(" 2048") << S("2048") << S("2048");
}

void tst_text::trims()
{
    QFETCH(QString, text);
    QFETCH(QString, leading);
    QFETCH(QString, trailing);
    QFETCH(QString, both);
    QFETCH(QString, noSpaces);
    QCOMPARE(TrimLeadingSpaces(text), leading);
    QCOMPARE(TrimTrailingSpaces(text), trailing);
    QCOMPARE(TrimSpaces(text), both);
    QCOMPARE(RemoveSpaces(text), noSpaces);
}

// Only the pair CR LF becomes a space, one for each pair. A lone CR or LF stays, although
// TextToLines() treats both as breaks.
void tst_text::lineBreaksToSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF and lone LF") << S("a\r\nb\nc") << S("a b\nc");
    QTest::newRow("lone CR stays") << S("a\rb") << S("a\rb");
    // The first CR has no LF directly behind it and stays; the second forms the pair and becomes
    // the space.
    QTest::newRow("CR CR LF") << S("\r\r\n") << S("\r ");
    QTest::newRow("LF CR is no pair") << S("\n\r") << S("\n\r");
    QTest::newRow("two pairs") << S("a\r\n\r\nb") << S("a  b");
    QTest::newRow("empty") << QString() << QString();
}

void tst_text::lineBreaksToSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LineBreaksToSpaces(text), expected);
}

// The text must be logged exactly as given. Streaming a QString into qDebug() by default adds
// quotes around it and escapes those inside, which the row with quotes would show.
void tst_text::debugLog_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("diagnostic") << S("Error : ReformatReadableTime(ATimeString : string) : Integer");
    QTest::newRow("quotes kept as they are") << S("say \"hi\" to 'x'");
    // An empty text still makes a line of its own, so one empty entry is expected and not an empty
    // list.
    QTest::newRow("empty") << QString();
    QTest::newRow("non-ASCII") << S("caf\xc3\xa9 \xe2\x9c\x93");
}

void tst_text::debugLog()
{
    QFETCH(QString, text);
    // The capture has to exist before the call, or the line would be missed. Comparing the whole
    // list also fails if a second line is logged.
    TestEnv::LogCapture log;
    myDebug::DebugLog(text);
    QCOMPARE(log.lines(), QStringList{text});
}

// The numbers are plain decimals without group separators. The smallest one has no positive
// counterpart in 32 bits, so a conversion that dropped the sign first would go wrong on it.
void tst_text::debugLogInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << S("0");
    QTest::newRow("positive") << 1234567 << S("1234567");
    QTest::newRow("negative") << -42 << S("-42");
    QTest::newRow("smallest") << std::numeric_limits<qint32>::min() << S("-2147483648");
    QTest::newRow("largest") << std::numeric_limits<qint32>::max() << S("2147483647");
}

void tst_text::debugLogInt()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    TestEnv::LogCapture log;
    myDebug::DebugLogInt(value);
    QCOMPARE(log.lines(), QStringList{expected});
}

// The code included below lets Qt Test find the slots by name at run time. A test and its _data
// function are paired by name alone, so both must be renamed together.
QTEST_GUILESS_MAIN(tst_text)
#include "tst_text.moc"
