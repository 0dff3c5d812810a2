// A range's times are read once, where they are given (the panel's fields, the kept session, the
// command line's options); everything after takes the seconds and the text as they were read.
#include "core/TimeRange.h"

#include <QtTest>

namespace {
QString S(const char *utf8) { return QString::fromUtf8(utf8); }
} // namespace

class tst_time_range : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void readClock_data();
    void readClock();
    void offKeepsTheTexts();
    void endIn_data();
    void endIn();
};

// The panel's and the kept session's texts: what is no time reads as 0, as it always has.
void tst_time_range::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");
    QTest::newRow("the fields' form") << S("00:01:30") << 90.0;
    QTest::newRow("seconds") << S("90") << 90.0;
    QTest::newRow("minutes and seconds with a fraction") << S("1:30.5") << 90.5;
    QTest::newRow("a fraction") << S("00:02:50.5") << 170.5;
    QTest::newRow("one digit each") << S("1:2:3") << 3723.0;
    QTest::newRow("spaces around") << S(" 00:00:07 ") << 7.0;
    QTest::newRow("a day or more, as ffmpeg reads it") << S("25:00:00") << 90000.0;
    QTest::newRow("the field's eight characters, whatever follows") << S("00:01:30 and more") << 90.0;
    QTest::newRow("not a time") << S("ab") << 0.0;
    QTest::newRow("minutes past 59") << S("00:75:00") << 0.0;
    QTest::newRow("a sign") << S("-5") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void tst_time_range::read()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    const RangeTime time = RangeTime::read(text);
    QCOMPARE(time.text, text);
    QCOMPARE(time.seconds, seconds);
    const TimeRange range = TimeRange::read(true, text, S("00:00:10"));
    QVERIFY(range.isOn());
    QCOMPARE(range.begin(), time);
    QCOMPARE(range.end().seconds, 10.0);
}

// The command line's: refused unless ffmpeg reads it as a time under a day, then written in one
// form, whose seconds are the ones given on.
void tst_time_range::readClock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // empty: refused
    QTest::addColumn<double>("seconds");
    QTest::newRow("seconds") << S("90") << S("00:01:30") << 90.0;
    QTest::newRow("minutes and seconds") << S("1:30") << S("00:01:30") << 90.0;
    QTest::newRow("a fraction") << S("00:01:30.5") << S("00:01:30.5") << 90.5;
    QTest::newRow("one-digit hour") << S("1:00:00") << S("01:00:00") << 3600.0;
    QTest::newRow("to the thousandth") << S("90.1234") << S("00:01:30.123") << 90.123;
    QTest::newRow("the last second of a day") << S("23:59:59") << S("23:59:59") << 86399.0;
    QTest::newRow("a day or more") << S("24:00:00") << QString() << 0.0;
    QTest::newRow("60 seconds on a clock") << S("00:00:60") << QString() << 0.0;
    QTest::newRow("the field's eight characters and more") << S("00:01:30 and more") << QString() << 0.0;
    QTest::newRow("not a time") << S("ten") << QString() << 0.0;
    QTest::newRow("empty") << QString() << QString() << 0.0;
}

void tst_time_range::readClock()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, seconds);
    const std::optional<RangeTime> time = RangeTime::readClock(typed);
    QCOMPARE(time.has_value(), !text.isEmpty());
    if (!time)
        return;
    QCOMPARE(time->text, text);
    QCOMPARE(time->seconds, seconds);
    QCOMPARE(*time, RangeTime::read(text));
}

// "Convert all Video": the whole input, whatever the fields hold; their texts stay with it, so
// that the plan changes as they do.
void tst_time_range::offKeepsTheTexts()
{
    const TimeRange off = TimeRange::read(false, S("00:00:02"), S("00:00:07"));
    QVERIFY(!off.isOn());
    QCOMPARE(off.begin().text, S("00:00:02"));
    QCOMPARE(off.end().text, S("00:00:07"));
    QVERIFY(off != TimeRange::read(false, S("00:00:02"), S("00:00:08")));
    QVERIFY(off != TimeRange::read(true, S("00:00:02"), S("00:00:07")));
    QCOMPARE(TimeRange::read(false, QString(), QString()), TimeRange());
    QVERIFY(!TimeRange().isOn());
}

// The end field shows the input's whole seconds: an end there or later is the very end, to the
// input's exact length when known.
void tst_time_range::endIn_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("a second before the whole seconds") << S("00:02:59") << 180.0 << 180.76 << 179.0 << false;
    QTest::newRow("at the whole seconds") << S("00:03:00") << 180.0 << 180.76 << 180.76 << true;
    QTest::newRow("past the end") << S("00:09:00") << 180.0 << 180.76 << 180.76 << true;
    QTest::newRow("a fraction before the end") << S("00:02:59.5") << 180.0 << 180.76 << 179.5 << false;
    QTest::newRow("fraction unknown") << S("00:03:00") << 180.0 << 0.0 << 180.0 << true;
    QTest::newRow("shorter than a second") << S("00:00:00") << 0.0 << 0.06 << 0.06 << true;
    QTest::newRow("length unknown") << S("00:00:05") << 0.0 << 0.0 << 5.0 << false;
    QTest::newRow("not a time") << S("ab") << 180.0 << 180.76 << 0.0 << false;
}

void tst_time_range::endIn()
{
    QFETCH(QString, end);
    QFETCH(double, whole);
    QFETCH(double, exact);
    const TimeRange::End at = TimeRange::read(true, S("00:00:00"), end).endIn(whole, exact);
    QTEST(at.seconds, "seconds");
    QTEST(at.toTheEnd, "toTheEnd");
}

QTEST_GUILESS_MAIN(tst_time_range)
#include "tst_time_range.moc"
