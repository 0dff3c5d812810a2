/*
 * Checks two things: the text rules of a time field, and the play position read from ffplay's
 * output. The field's rules are tried on the validator alone (cutting, validating, completing) and
 * through a real QLineEdit that is typed into, pasted into and edited in the middle, since a
 * refused key and a cut text end differently. LastPlayPosition() gets made-up status lines for the
 * edge cases and then recorded ffplay runs. Most checks are tables: a _data slot fills the rows
 * that the slot of the same name fetches.
 */
#include "ffmpeg/PlayStatus.h"
#include "panel/TimeField.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <limits>

namespace {

// A field set up as the panel sets up its time fields.
struct Field
{
    QLineEdit edit;
    Field(const QString &text)
    {
        // Eight characters hold exactly one complete time such as 12:34:56.
        edit.setMaxLength(8);
        // setValidator() takes no ownership; the edit as parent is what deletes the validator with
        // the field.
        edit.setValidator(new TimeFieldValidator(&edit));
        edit.setText(text);
    }
};

} // namespace

class tst_trim : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this slot before the tests, so the results don't depend on the locale of the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void cutToRules_data();
    void cutToRules();
    void typed_data();
    void typed();
    void pasted_data();
    void pasted();
    void editsInside();
    void fixupCompletes_data();
    void fixupCompletes();
    void acceptableOnlyWhenComplete();
    void lastPlayPosition_data();
    void lastPlayPosition();
    void recordedPreview_data();
    void recordedPreview();
};

// The longest start of the text that fits is kept: ASCII digits at indexes 0, 1, 3, 4, 6 and 7,
// colons at 2 and 5. "1:2:3" has a colon at index 1, where a digit belongs, so "1" is left.
void tst_trim::cutToRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("complete") << "12:34:56" << "12:34:56";
    QTest::newRow("partial") << "01:3" << "01:3";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letter") << "12:3x:00" << "12:3";
    QTest::newRow("colon too early") << "1:2:3" << "1";
    QTest::newRow("digit where colon goes") << "123456" << "12";
    QTest::newRow("leading space") << " 12:00:00" << "";
    QTest::newRow("too long") << "12:34:56:78" << "12:34:56";
    QTest::newRow("fraction") << "00:00:05.5" << "00:00:05";
    // U+0663 is a digit to Unicode, so a check with QChar::isDigit() would let it through; the
    // rules take 0 to 9.
    QTest::newRow("non-ASCII digit") << QStringLiteral("1\u0663:00:00") << "1";
}

void tst_trim::cutToRules()
{
    QFETCH(QString, text);
    QTEST(TimeFieldValidator::cutToRules(text), "expected");
}

// Keys come one at a time, and a refused one leaves the text as it was for the next. With "123:4"
// the 3 is refused at index 2, then the colon and the 4 fit: "12:4". The same text cut as a whole
// would end at "12".
void tst_trim::typed_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole time") << "" << "12:34:56" << "12:34:56";
    QTest::newRow("letters dropped") << "" << "1a2:b3" << "12:3";
    QTest::newRow("digits where colons go dropped") << "" << "123:4" << "12:4";
    QTest::newRow("colon first dropped") << "" << ":12" << "12";
    QTest::newRow("no ninth character") << "" << "12:34:567" << "12:34:56";
    QTest::newRow("appended to a partial time") << "01:" << "3x0" << "01:30";
}

void tst_trim::typed()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    Field f(start);
    f.edit.setCursorPosition(int(start.size()));
    QTest::keyClicks(&f.edit, keys);
    QTEST(f.edit.text(), "expected");
}

void tst_trim::pasted_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole time") << "" << 0 << "12:34:56" << "12:34:56";
    QTest::newRow("cut at a letter") << "" << 0 << "12:3x:00" << "12:3";
    QTest::newRow("cut at a misplaced colon") << "" << 0 << "1:2:3" << "1";
    QTest::newRow("leading space leaves nothing") << "" << 0 << " 12:00:00" << "";
    QTest::newRow("ffmpeg time with fraction") << "" << 0 << "00:01:23.45" << "00:01:23";
    QTest::newRow("after a partial time") << "12:" << 3 << "3a" << "12:3";
    // The insertion makes "1299:34"; index 2 now holds a 9 instead of a colon, so the old ":34"
    // goes as well.
    QTest::newRow("into the middle") << "12:34" << 2 << "99" << "12";
}

void tst_trim::pasted()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, paste);
    Field f(start);
    f.edit.setCursorPosition(cursor);
    f.edit.insert(paste); // what paste() does with the clipboard's text
    QTEST(f.edit.text(), "expected");
}

void tst_trim::editsInside()
{
    // Removing a separator shifts the digits into wrong places: the text is cut there.
    Field f(QStringLiteral("12:34:56"));
    // Backspace at 3 takes the first colon: "1234:56" has a 3 at index 2 and is cut to "12".
    f.edit.setCursorPosition(3);
    QTest::keyClick(&f.edit, Qt::Key_Backspace);
    QCOMPARE(f.edit.text(), QStringLiteral("12"));

    // A key that replaces the selection with a character not allowed there is refused.
    Field g(QStringLiteral("12:34:56"));
    g.edit.setSelection(3, 2);
    QTest::keyClick(&g.edit, Qt::Key_X);
    QCOMPARE(g.edit.text(), QStringLiteral("12:34:56"));

    // A refused key inside the text leaves what follows it alone.
    Field h(QStringLiteral("12:56"));
    h.edit.setCursorPosition(3);
    QTest::keyClick(&h.edit, Qt::Key_X);
    QCOMPARE(h.edit.text(), QStringLiteral("12:56"));
    // The cursor must not step past a character that was never entered.
    QCOMPARE(h.edit.cursorPosition(), 3);
}

// What is missing is filled from the same places of 00:00:00, after the cut: "1x" becomes "1",
// then "10:00:00".
void tst_trim::fixupCompletes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "00:00:00";
    QTest::newRow("partial") << "01:3" << "01:30:00";
    QTest::newRow("complete") << "12:34:56" << "12:34:56";
    QTest::newRow("broken") << "1x" << "10:00:00";
}

void tst_trim::fixupCompletes()
{
    QFETCH(QString, text);
    TimeFieldValidator v;
    // fixup() changes its argument in place; text is this test's own copy of the row's value.
    v.fixup(text);
    QTEST(text, "expected");
}

// Intermediate lets the user go on typing, while Acceptable needs all eight characters. validate()
// takes text and cursor by reference and may change both.
void tst_trim::acceptableOnlyWhenComplete()
{
    TimeFieldValidator v;
    QString text = QStringLiteral("01:30");
    int pos = 5;
    QCOMPARE(v.validate(text, pos), QValidator::Intermediate);
    text = QStringLiteral("01:30:00");
    pos = 8;
    QCOMPARE(v.validate(text, pos), QValidator::Acceptable);
    // Without a field to follow, any offending text is cut.
    text = QStringLiteral("01:3x");
    pos = 5;
    QCOMPARE(v.validate(text, pos), QValidator::Intermediate);
    QCOMPARE(text, QStringLiteral("01:3"));
    // The cursor stood at 5, behind the cut character, and is brought back to the end of the four
    // that remain.
    QCOMPARE(pos, 4);
}

void tst_trim::lastPlayPosition_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint32>("seconds"); // -1: no position
    const QString banner = QStringLiteral(
        "ffplay version 5.1.4-0+deb12u1 Copyright (c) 2003-2023 the FFmpeg developers\n"
        "  built with gcc 12 (Debian 12.2.0-14)\n"
        "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'clip.mp4':\n"
        "  Duration: 00:00:10.00, start: 0.000000, bitrate: 300 kb/s\n");
    // The status line ends in a carriage return, not a newline, so several of them follow one
    // another as one stretch of text. The last one with a usable number counts.
    const QString status = QStringLiteral("%1 A-V:  0.012 fd=   0 aq=   14KB vq=  120KB sq=    0B f=0/0   \r");
    QTest::newRow("worked example") << banner + status.arg(QStringLiteral("  82.96")) + status.arg(QStringLiteral("  83.46"))
                                    << 83;
    QTest::newRow("5.50 rounds to 6") << banner + status.arg(QStringLiteral("   5.50")) << 6;
    // Halves go to the even neighbour: 4.50 gives 4 and 5.50 gives 6, where plain rounding up
    // would give 5 here.
    QTest::newRow("4.50 rounds to 4") << banner + status.arg(QStringLiteral("   4.50")) << 4;
    QTest::newRow("nan skipped") << banner + status.arg(QStringLiteral("  12.04")) + status.arg(QStringLiteral("    nan"))
                                 << 12;
    QTest::newRow("inf skipped") << status.arg(QStringLiteral("   7.00")) + status.arg(QStringLiteral("    inf")) << 7;
    QTest::newRow("a trailing message after the status") << status.arg(QStringLiteral("   9.20")) + "\nQuit\n" << 9;
    QTest::newRow("newer ffplay") << banner + QStringLiteral("  61.02 M-A:  0.000 fd=   0 aq=    0KB vq=    0KB sq=    0B \r")
                                  << 61;
    QTest::newRow("CR LF") << status.arg(QStringLiteral("   3.00")).replace(u'\r', QStringLiteral("\r\n")) << 3;
    QTest::newRow("slightly negative") << status.arg(QStringLiteral("  -0.03")) << 0;
    // 1e20 is far beyond qint32 and must stop at its maximum, not wrap.
    QTest::newRow("huge saturates") << status.arg(QStringLiteral("1e20")) << std::numeric_limits<qint32>::max();
    QTest::newRow("number alone is no status") << QStringLiteral("42\n") << -1;
    QTest::newRow("no status line") << banner << -1;
    QTest::newRow("nothing") << QString() << -1;
    // The number is refused as a whole; neither 5 nor 550 may come out of "5,50".
    QTest::newRow("comma is no decimal point") << status.arg(QStringLiteral("   5,50")) << -1;
}

void tst_trim::lastPlayPosition()
{
    QFETCH(QString, output);
    QFETCH(qint32, seconds);
    const std::optional<qint32> pos = LastPlayPosition(output);
    // An empty result is turned into -1 to match the rows that expect no position.
    QCOMPARE(pos.value_or(-1), seconds);
}

void tst_trim::recordedPreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint32>("seconds");
    // Two seconds played; each starts with 'nan' status lines, and the audio-only and video-only
    // ones print M-A and M-V where A-V stands otherwise.
    QTest::newRow("5.1 video and audio") << "../data/ffplay-5.1/play-video-audio.txt" << 2; // 1.97
    QTest::newRow("5.1 audio only") << "../data/ffplay-5.1/play-audio-only.txt" << 2;     // 1.91
    QTest::newRow("5.1 video only") << "../data/ffplay-5.1/play-video-only.txt" << 2;     // 2.01
}

void tst_trim::recordedPreview()
{
    QFETCH(QString, file);
    const QString path = QFINDTESTDATA(file);
    // QFINDTESTDATA gives an empty path when the recording isn't found; stopping here names the
    // file.
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    QFile recorded(path);
    // Opened without QIODevice::Text, so the line ends reach the parser as they were recorded.
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const std::optional<qint32> pos = LastPlayPosition(QString::fromUtf8(recorded.readAll()));
    QTEST(pos.value_or(-1), "seconds");
}

// QLineEdit needs a QApplication, which QTEST_MAIN creates in a program that links the widgets.
QTEST_MAIN(tst_trim)
#include "tst_trim.moc"
