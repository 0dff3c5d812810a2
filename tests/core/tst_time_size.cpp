/*
 * Checks the conversions between time texts and seconds, the texts for byte counts and the sizes
 * read from disk. All but one of the tests run over a table, where a row holds an input and the
 * exact result. The older time functions answer bad text with a zero value, so their tests also
 * capture the log and compare it whole, which tells a refusal from a real zero. Size texts depend
 * on the default locale, which is fixed for the run and changed in one test only. The file tests
 * share one scratch folder.
 */
#include "core/File_Unit.h"
#include "core/Time_Unit.h"

#include "TestEnv.h"

#include <QtTest>

#include <limits>

using namespace Time_Unit;
using namespace File_Unit;

namespace {
// The single line expected in the log for a refused text. Both ReadableTimeToSeconds and
// ReformatReadableTime are held to this same wording.
const QString kParseError = QStringLiteral("Error : ReformatReadableTime(ATimeString : string) : Integer");
QString S(const char *utf8) { return QString::fromUtf8(utf8); }
} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row, so the column names and types in the two must agree.
class tst_time_size : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Time texts
    void readableTimeToSeconds_data();
    void readableTimeToSeconds();
    void secondsToReadableTime_data();
    void secondsToReadableTime();
    void reformatReadableTime_data();
    void reformatReadableTime();
    void clockTime_data();
    void clockTime();

    // Size texts
    void bytesToReadableSize_data();
    void bytesToReadableSize();
    void bytesToReadableSizeCommaLocale_data();
    void bytesToReadableSizeCommaLocale();

    // File sizes
    void fileSizeOf_data();
    void fileSizeOf();
    void fileSizeOfLargeSparseFile();

private:
    // Holds the files of the size tests; the folder is deleted with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
};

void tst_time_size::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The size tables are written with a decimal point, so the machine's own locale must not
    // decide the separator.
    QLocale::setDefault(QLocale::c());
}

void tst_time_size::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void tst_time_size::readableTimeToSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    // Needed because 0 is both the value of 00:00:00 and the answer to unreadable text; only the
    // log line separates them.
    QTest::addColumn<bool>("diagnostic");

    QTest::newRow("last second of the day") << S("23:59:59") << 86399 << false;
    // Hours end at 23, so 24:00:00 is refused rather than wrapped to the next day.
    QTest::newRow("24 hours") << S("24:00:00") << 0 << true;
    // Missing parts are missing from the right: a lone number is hours, 12 x 3600 = 43200, and
    // 1:30 is an hour and a half, 5400. ParseClockTime, tested further down, reads the same texts
    // as seconds and as minutes.
    QTest::newRow("hours only") << S("12") << 43200 << false;
    QTest::newRow("hours and minutes") << S("1:30") << 5400 << false;
    // The first 8 characters are 00:00:10, so the fraction is cut off and not rounded up to 11.
    QTest::newRow("fraction dropped") << S("00:00:10.99") << 10 << false;
    QTest::newRow("ffmpeg N/A") << S("N/A, sta") << 0 << true;
    QTest::newRow("rest beyond 8 chars ignored") << S("00:00:05xyz") << 5 << false;
    QTest::newRow("ffmpeg duration") << S("00:01:23.45") << 83 << false;
    QTest::newRow("zero") << S("00:00:00") << 0 << false;
    QTest::newRow("single digits") << S("1:2:3") << 3723 << false;
    // A part may have more than two digits as long as its value fits: 0001:02 is one hour and two
    // minutes, 3720.
    QTest::newRow("long digit run") << S("0001:02") << 3720 << false;
    // Only 8 characters are read, so a leading space pushes the last digit out.
    QTest::newRow("leading space") << S(" 01:02:03") << 3720 << false;
    QTest::newRow("trailing spaces") << S("1:30  ") << 5400 << false;
    QTest::newRow("empty") << QString() << 0 << true;
    QTest::newRow("letters") << S("ab") << 0 << true;
    QTest::newRow("minutes 60") << S("00:60:00") << 0 << true;
    QTest::newRow("seconds 60") << S("00:00:60") << 0 << true;
    QTest::newRow("third colon") << S("1:2:3:4") << 0 << true;
    QTest::newRow("colon without minutes") << S("12:") << 0 << true;
    QTest::newRow("negative") << S("-1:00") << 0 << true;
    // Spaces after the digits are accepted above, but spaces with no digit before them, or between
    // a digit and its colon, are refused.
    QTest::newRow("only spaces") << S("   ") << 0 << true;
    QTest::newRow("inner space") << S("1 :30") << 0 << true;
    QTest::newRow("non-ASCII digits") << S("\xef\xbc\x91\xef\xbc\x92") << 0 << true;
    // Eight digits all fit in the part that is read, and as hours they would come to far more
    // seconds than 32 bits hold. The range check has to answer before that matters.
    QTest::newRow("huge hours") << S("99999999") << 0 << true;
}

void tst_time_size::readableTimeToSeconds()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QFETCH(bool, diagnostic);
    // The capture has to exist before the call, or the diagnostic would be printed where the
    // comparison below cannot see it.
    TestEnv::LogCapture log;
    QCOMPARE(ReadableTimeToSeconds(text), seconds);
    QCOMPARE(log.lines(), diagnostic ? QStringList{kParseError} : QStringList());
}

void tst_time_size::secondsToReadableTime_data()
{
    // Table values must have exactly the column's type, hence the qint64 around each plain number.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << qint64(0) << S("00:00:00");
    QTest::newRow("83") << qint64(83) << S("00:01:23");
    QTest::newRow("3661") << qint64(3661) << S("01:01:01");
    QTest::newRow("last second of the day") << qint64(86399) << S("23:59:59");
    QTest::newRow("one day") << qint64(86400) << S("00:00:00");
    // Whole days are dropped: 90061 is 86400 + 3661, and 3661 seconds are 01:01:01.
    QTest::newRow("a day and an hour") << qint64(90061) << S("01:01:01");
    // The sign is dropped as well, so -30 reads the same as 30.
    QTest::newRow("negative") << qint64(-30) << S("00:00:30");
    QTest::newRow("one day dropped") << qint64(100000) << S("03:46:40");
    QTest::newRow("minus one day") << qint64(-86400) << S("00:00:00");
    QTest::newRow("largest 32-bit") << qint64(std::numeric_limits<qint32>::max()) << S("03:14:07");
    // The magnitude of the smallest 32-bit number is one more than the largest, so this ends in 08
    // where the row above ends in 07. Negating it in 32 bits would overflow.
    QTest::newRow("smallest 32-bit") << qint64(std::numeric_limits<qint32>::min()) << S("03:14:08");
}

void tst_time_size::secondsToReadableTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    TestEnv::LogCapture log;
    QCOMPARE(SecondsToReadableTime(seconds), expected);
    QCOMPARE(log.lines(), QStringList());
}

// A short text is completed from the right end of 00:00:00 by character position, not by part:
// 12:3 takes the last four characters, 0:00, and becomes 12:30:00. The range check comes after the
// completion.
void tst_time_size::reformatReadableTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("diagnostic");
    QTest::newRow("empty") << QString() << S("00:00:00") << false;
    QTest::newRow("01:30") << S("01:30") << S("01:30:00") << false;
    QTest::newRow("12:3") << S("12:3") << S("12:30:00") << false;
    QTest::newRow("1") << S("1") << S("10:00:00") << false;
    QTest::newRow("01:02:3") << S("01:02:3") << S("01:02:30") << false;
    QTest::newRow("zero") << S("00:00:00") << S("00:00:00") << false;
    QTest::newRow("complete") << S("23:59:59") << S("23:59:59") << false;
    QTest::newRow("fraction dropped") << S("01:02:03.99") << S("01:02:03") << false;
    QTest::newRow("minutes out of range") << S("00:75:00") << S("00:00:00") << true;
    QTest::newRow("hours out of range") << S("99:00:00") << S("00:00:00") << true;
    // ReadableTimeToSeconds accepts 1:2:3, but here its five characters are completed with :00 to
    // 1:2:3:00, which has one colon too many.
    QTest::newRow("completed to a third colon") << S("1:2:3") << S("00:00:00") << true;
    QTest::newRow("letters") << S("ab") << S("00:00:00") << true;
    // A single 3 is completed to 30:00:00, past the last hour, while the 1 above became a valid
    // 10:00:00.
    QTest::newRow("completed out of range") << S("3") << S("00:00:00") << true;
}

void tst_time_size::reformatReadableTime()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, diagnostic);
    TestEnv::LogCapture log;
    QCOMPARE(ReformatReadableTime(text), expected);
    QCOMPARE(log.lines(), diagnostic ? QStringList{kParseError} : QStringList());
}

// The times people type, read as ffmpeg reads them, and written back for ffmpeg.
void tst_time_size::clockTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds"); // -1: no time
    QTest::addColumn<QString>("written");
    // The last part is the seconds here. Without a colon they may pass 59, so 90 is a minute and a
    // half, while 1:75 further down is refused.
    QTest::newRow("seconds") << "90" << 90.0 << "00:01:30";
    QTest::newRow("seconds with a fraction") << "90.5" << 90.5 << "00:01:30.5";
    QTest::newRow("minutes and seconds") << "1:30" << 90.0 << "00:01:30";
    QTest::newRow("the full form") << "00:01:30.5" << 90.5 << "00:01:30.5";
    QTest::newRow("hours, one digit") << "2:00:00" << 7200.0 << "02:00:00";
    // The fractions in this table are exact in binary, so reading and writing them back involves
    // no rounding.
    QTest::newRow("milliseconds") << "0.125" << 0.125 << "00:00:00.125";
    QTest::newRow("spaces around") << " 00:00:07 " << 7.0 << "00:00:07";
    QTest::newRow("minutes past 59") << "00:75:00" << -1.0 << "";
    QTest::newRow("seconds past 59 on a clock") << "1:75" << -1.0 << "";
    QTest::newRow("a sign") << "-5" << -1.0 << "";
    QTest::newRow("a unit") << "5s" << -1.0 << "";
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << -1.0 << "";
    QTest::newRow("empty") << "" << -1.0 << "";
}

void tst_time_size::clockTime()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    const std::optional<double> read = Time_Unit::ParseClockTime(text);
    QCOMPARE(read.has_value(), seconds >= 0);
    if (read) {
        QCOMPARE(*read, seconds);
        // Compares directly with the "written" column. Refused texts have nothing to write, so
        // their empty cells are not looked at.
        QTEST(Time_Unit::SecondsToClockTime(*read), "written");
    }
}

void tst_time_size::bytesToReadableSize_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    const qint64 KiB = 1024, MiB = 1024 * KiB, GiB = 1024 * MiB;

    QTest::newRow("zero") << qint64(0) << S(" bytes");
    QTest::newRow("one") << qint64(1) << S("1 bytes");
    QTest::newRow("512") << qint64(512) << S("512 bytes");
    // Negative counts stay in bytes whatever their size, as the next row shows with five GiB below
    // zero.
    QTest::newRow("minus one") << qint64(-1) << S("-1 bytes");
    QTest::newRow("large negative") << qint64(-5 * GiB) << S("-5368709120 bytes");
    QTest::newRow("1024 is still bytes") << KiB << S("1024 bytes");
    // A unit starts one byte past its threshold: 1024 is still bytes, and 1025 / 1024 = 1.00098
    // rounds to 1 KB. The rows at 1 MiB and 1 GiB hold the same rule for the larger units.
    QTest::newRow("1025") << qint64(1025) << S("1 KB");
    QTest::newRow("1536") << qint64(1536) << S("1.5 KB");
    // x.xx5 exactly rounds up, never to even.
    QTest::newRow("1152 is 1.125 KB") << qint64(1152) << S("1.13 KB");
    QTest::newRow("1664 is 1.625 KB") << qint64(1664) << S("1.63 KB");
    QTest::newRow("1030") << qint64(1030) << S("1.01 KB");
    QTest::newRow("trailing zero dropped") << qint64(1126) << S("1.1 KB");
    // The unit is chosen from the count before rounding: 1048575 / 1024 is just under 1024 and
    // rounds up to it, yet the text stays in KB.
    QTest::newRow("rounds up to a whole") << MiB - 1 << S("1024 KB");
    QTest::newRow("1 MiB is still KB") << MiB << S("1024 KB");
    QTest::newRow("1048577") << MiB + 1 << S("1 MB");
    QTest::newRow("5000000") << qint64(5000000) << S("4.77 MB");
    QTest::newRow("1.5 MiB") << MiB * 3 / 2 << S("1.5 MB");
    QTest::newRow("1 GiB is still MB") << GiB << S("1024 MB");
    QTest::newRow("1 GiB and a byte") << GiB + 1 << S("1 GB");
    QTest::newRow("largest 32-bit") << qint64(std::numeric_limits<qint32>::max()) << S("2 GB");
    QTest::newRow("5 GiB") << 5 * GiB << S("5 GB");
    QTest::newRow("5.25 GiB") << 5 * GiB + GiB / 4 << S("5.25 GB");
    QTest::newRow("1 TiB has no thousands separator") << 1024 * GiB << S("1024 GB");
    // GB is the largest unit, so the number simply grows: 2^63 / 2^30 = 2^33, printed without
    // separators.
    QTest::newRow("largest 64-bit") << std::numeric_limits<qint64>::max() << S("8589934592 GB");
}

void tst_time_size::bytesToReadableSize()
{
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    QCOMPARE(BytesToReadableSize(count), expected);
}

void tst_time_size::bytesToReadableSizeCommaLocale_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1536") << qint64(1536) << S("1,5 KB");
    QTest::newRow("5000000") << qint64(5000000) << S("4,77 MB");
    QTest::newRow("whole number") << qint64(1025) << S("1 KB");
    QTest::newRow("no thousands separator") << qint64(1024) * 1024 * 1024 * 1024 * 1024 << S("1048576 GB");
    // 123456 / 1024 = 120.5625, cut to two decimals and written with the German comma.
    QTest::newRow("bytes") << qint64(123456) << S("120,56 KB");
}

void tst_time_size::bytesToReadableSizeCommaLocale()
{
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = BytesToReadableSize(count);
    // The C locale comes back before the comparison, because a failing QCOMPARE leaves the
    // function at once and would hand the German locale to the tests after it.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, expected);
}

void tst_time_size::fileSizeOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Tells a file that exists with no content, size 0, from one that is not there, size -1; both
    // have an empty content cell.
    QTest::addColumn<bool>("create");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty file") << S("empty.bin") << QByteArray() << true << qint64(0);
    QTest::newRow("small file") << S("three.bin") << QByteArray("abc") << true << qint64(3);
    QTest::newRow("spaces and accents") << S("my caf\xc3\xa9 clip.mp4") << QByteArray(1000, 'x') << true
                                        << qint64(1000);
    QTest::newRow("missing file") << S("missing.mp4") << QByteArray() << false << qint64(-1);
}

void tst_time_size::fileSizeOf()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(qint64, expected);
    const QString path = m_dir.filePath(name);
    if (create) {
        // The file lives only inside this block, so it is closed and its buffered bytes are on
        // disk before the size is asked for.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(FileSizeOf(path), expected);

    // Folders, a path through a file and an empty path, against the same scratch folder.
    QCOMPARE(FileSizeOf(m_dir.path()), qint64(0));
    QCOMPARE(FileSizeOf(m_dir.filePath(S("missing/inside.mp4"))), qint64(-1));
    QCOMPARE(FileSizeOf(QString()), qint64(-1));
}

void tst_time_size::fileSizeOfLargeSparseFile()
{
    // 5368709120 does not fit in 32 bits; cut down to them it would read as 1 GiB, so a narrow
    // type anywhere on the way shows up.
    const qint64 fiveGiB = qint64(5) * 1024 * 1024 * 1024;
    const QString path = m_dir.filePath(S("big.mkv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the length without writing the data. Where the file system refuses that, the test
        // is skipped instead of failed, since the size function is not to blame.
        if (!f.resize(fiveGiB))
            QSKIP("The scratch file system cannot hold a 5 GiB sparse file");
    }
    QCOMPARE(FileSizeOf(path), fiveGiB);
    QCOMPARE(BytesToReadableSize(FileSizeOf(path)), S("5 GB"));
    // Removed at once rather than with the scratch folder, so the big file does not stay for the
    // rest of the run.
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(tst_time_size)
#include "tst_time_size.moc"
