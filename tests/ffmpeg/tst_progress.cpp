/*
 * Pins the arithmetic and the exact wording of the progress shown during a conversion. A
 * ProgressState and a ProgressInputs go through ProgressTick, whose result PanelProgress turns
 * into optional label texts; labelsOf() chains the two, while ReadableProgress formats the same
 * state on its own. The state carries over from one tick to the next, so tests that need a certain
 * elapsed time set it one second short before ticking. Recorded ffmpeg output is cut into pieces,
 * joined into lines by LineAssembler and filtered with IsProgressLine before it reaches a tick.
 * The rounding and number formatting functions are tested directly at the end.
 */
#include "ffmpeg/NumberFormat.h"
#include "ffmpeg/ProgressTick.h"
#include "panel/ProgressText.h"
#include "core/LineAssembler.h"

#include <QFile>
#include <QLocale>
#include <QtTest>

#include <limits>

namespace {

// The fraction .12 is there to be dropped: progress counts whole seconds, so 50 of 200 gives
// exactly 25 %, where 50.12 would give 25.06 %.
const QString kVideoLine =
    QStringLiteral("frame= 1234 fps= 41 q=28.0 size=    2048kB time=00:00:50.12 bitrate= 334.7kbits/s");

// The inputs of the worked example: 200 s of output, 10000000 bytes in, 2 MiB written so far.
ProgressInputs workedInputs()
{
    // Other tests take this set and override just the fields they are about, so changing a value
    // here moves their expected texts too.
    ProgressInputs in;
    in.lastLine = kVideoLine;
    in.outputDuration = 200;
    in.readableOutputDuration = QStringLiteral("00:03:20");
    in.outputFileSize = 2097152;
    in.inputFileSize = 10000000;
    in.memoryUsage = 3000000;
    in.totalMemory = 12000000;
    in.processId = 4242;
    return in;
}

// What the panel shows after one tick.
ProgressLabels labelsOf(ProgressState &state, const ProgressInputs &in)
{
    // Each call is a tick that adds one second to state, even for a line without progress, so
    // calling it twice does not give two views of the same moment. A label left unset means that
    // the panel keeps the text it has.
    return PanelProgress(ProgressTick(state, in), in.readableOutputDuration);
}

QString line(const QString &time)
{
    // The argument holds hours, minutes and seconds only, since the fraction is added here. The
    // size= figure has no effect on the results: the written size comes from outputFileSize, as
    // commaLocale() shows with 1536 bytes.
    return QStringLiteral("frame=  100 fps= 25 q=28.0 size=     512kB time=%1.00 bitrate= 100.0kbits/s").arg(time);
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, which supplies its rows. A test not declared among these slots is never run.
class tst_progress : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and again before each data row. commaLocale() and generalFormat()
    // leave the process-wide default locale German, and without this reset the row after a comma
    // row would print -101,5 instead of -101.5.
    void init() { QLocale::setDefault(QLocale::c()); }

    void workedExample();
    void isProgressLine_data();
    void isProgressLine();
    void notAProgressLine_data();
    void notAProgressLine();
    void progression_data();
    void progression();
    void recordedConversion_data();
    void recordedConversion();
    void outputDurationZero();
    void smallInput_data();
    void smallInput();
    void memory_data();
    void memory();
    void estimateWrapsPastADay();
    void missingOutputFile();
    void largeFiles();
    void commaLocale();
    void roundHalfEven_data();
    void roundHalfEven();
    void generalFormat_data();
    void generalFormat();
};

void tst_progress::workedExample()
{
    ProgressState state;
    // The tick adds the thirtieth second before it estimates, so the total is 30 * 100 / 25 = 120
    // s.
    state.FTimeElapsed = 29;
    const ProgressLabels out = labelsOf(state, workedInputs());

    QCOMPARE(state.FTimeElapsed, 30);
    QCOMPARE(state.FProgression, 25.0);
    QCOMPARE(state.FestimatedTime, 120.0);
    // 2097152 * 100 / 25 = 8388608 bytes. File sizes are shown in steps of 1024, which makes this
    // 8 MB, while the memory label further down divides by 1000.
    QCOMPARE(state.FEstimatedConversionFilesize, qint64(8388608));
    QCOMPARE(ReadableProgress(state).FreadeableTimeElapsed, QStringLiteral("00:00:30"));
    QCOMPARE(ReadableProgress(state).FreadeableEstimatedConversionTime, QStringLiteral("00:02:00"));
    QCOMPARE(ReadableProgress(state).FReadableProgression, QStringLiteral("25 %"));
    QCOMPARE(ReadableProgress(state).FreadableActualConvertedFilesize, QStringLiteral("2 MB"));
    QCOMPARE(ReadableProgress(state).FReadeableEstimatedConversionFilesize, QStringLiteral("8 MB"));

    // Comparing the optional itself lets an unset label fail the test, where dereferencing it
    // would be undefined.
    QCOMPARE(out.progressBar, std::optional<int>(25));
    QCOMPARE(out.progression, QStringLiteral("25 % ( 00:00:30 / 00:02:00 ) (8 MB)"));
    // 8388608 of 10000000 bytes is 83.89 %, rounded to 84. The percentage is of the estimated
    // final size, not of the 2 MB written so far.
    QCOMPARE(out.estimatedFilesize, QStringLiteral("Estimated File size : 2 MB written of 8 MB (84 % of original file )"));
    QCOMPARE(out.memoryUsage, QStringLiteral("Memory Usage : 3000 Kb ( 25 % )"));
    QCOMPARE(out.processId, QStringLiteral("Process ID : 4242"));
    QCOMPARE(out.outputDuration, QStringLiteral("Duration : 00:03:20"));
    // The two spaces after "of" belong to the expected text.
    QCOMPARE(out.estimatedConversionTime, QStringLiteral("Estimated Conversion Time : 00:00:30 elapsed of  00:02:00"));
    QCOMPARE(out.progression2, QStringLiteral("Progression : 25 %"));
}

// The accepted rows have time= together with frame= or size=. Neither time= nor frame= is enough
// alone, and upper case does not match.
void tst_progress::isProgressLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("video") << kVideoLine << true;
    QTest::newRow("audio only") << "size=     256kB time=00:00:05.12 bitrate= 409.6kbits/s speed=10.2x" << true;
    QTest::newRow("time alone") << "time=00:00:05.12" << false;
    QTest::newRow("frame without time") << "frame= 12 fps=0.0 q=0.0" << false;
    QTest::newRow("other line") << "Press [q] to stop, [?] for help" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("case matters") << "FRAME= 1 TIME=00:00:01" << false;
}

void tst_progress::isProgressLine()
{
    QFETCH(QString, text);
    // QTEST looks up the expected column by its name, so renaming the column means changing this
    // string as well.
    QTEST(IsProgressLine(text), "expected");
}

void tst_progress::notAProgressLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "    ";
    QTest::newRow("stream mapping") << "Stream mapping:";
    QTest::newRow("frame but no time") << "frame=  100 fps= 25 q=28.0";
}

void tst_progress::notAProgressLine()
{
    // Only the elapsed time moves.
    QFETCH(QString, text);
    ProgressState state;
    state.FTimeElapsed = 4;
    // These values deliberately disagree with the inputs: at 5 s elapsed a real progress line
    // would give 25 %, 20 s and 8388608 bytes. Any recalculation would therefore show up below.
    state.FProgression = 12;
    state.FestimatedTime = 40;
    state.FEstimatedConversionFilesize = 1000;
    state.measured = true;
    ProgressInputs in = workedInputs();
    in.lastLine = text;
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(state.FTimeElapsed, 5);
    QCOMPARE(ReadableProgress(state).FreadeableTimeElapsed, QStringLiteral("00:00:05"));
    QCOMPARE(state.FProgression, 12.0);
    QCOMPARE(state.FestimatedTime, 40.0);
    QCOMPARE(state.FEstimatedConversionFilesize, qint64(1000));
    QCOMPARE(ReadableProgress(state).FReadableProgression, QStringLiteral("12 %"));
    // Even the process ID, memory and duration labels stay unset, although the inputs hold valid
    // values for them.
    QVERIFY(!out.progressBar && !out.progression && !out.estimatedFilesize && !out.memoryUsage && !out.processId
            && !out.outputDuration && !out.estimatedConversionTime && !out.progression2);
}

void tst_progress::progression_data()
{
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<double>("outputDuration");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    // 10 / 30 is 33.333... %: the text keeps two decimals, the bar whole percents.
    QTest::newRow("33.33") << line("00:00:10") << 30.0 << 33 << "33.33 %";
    QTest::newRow("12.5") << line("00:00:25") << 200.0 << 12 << "12.5 %"; // the bar rounds halves to even
    QTest::newRow("0") << line("00:00:00") << 200.0 << 0 << "0 %";
    // 203 s of 200 s is 101.5 %. Only the bar is capped at 100; the text shows the real figure.
    QTest::newRow("above 100") << line("00:03:23") << 200.0 << 100 << "101.5 %";
    QTest::newRow("audio only") << "size=     256kB time=00:00:50.12 bitrate= 409.6kbits/s speed=10x" << 200.0 << 25
                                << "25 %";
    // The first time gives 20 / 200 = 10 %; taking the second, 100 s, would give 50 %.
    QTest::newRow("first time= counts") << line("00:00:20") + QStringLiteral(" ") + line("00:01:40") << 200.0 << 10
                                        << "10 %";
    // A time of N/A counts as zero seconds, yet the line still qualifies as progress, so the
    // labels are set rather than left alone.
    QTest::newRow("unreadable time") << "frame= 1 fps=0.0 q=0.0 size=0kB time=N/A bitrate=N/A" << 200.0 << 0 << "0 %";
    // 1 / 800 is 0.125 % and 3 / 800 is 0.375 %. Both percentages are exact in binary, so they are
    // true ties: one goes down to 0.12, the other up to 0.38.
    QTest::newRow("half a hundredth down to even") << line("00:00:01") << 800.0 << 0 << "0.12 %";
    QTest::newRow("half a hundredth up to even") << line("00:00:03") << 800.0 << 0 << "0.38 %";
}

void tst_progress::progression()
{
    QFETCH(QString, lastLine);
    QFETCH(double, outputDuration);
    QFETCH(QString, text);
    ProgressState state;
    ProgressInputs in = workedInputs();
    in.lastLine = lastLine;
    in.outputDuration = outputDuration;
    const ProgressLabels out = labelsOf(state, in);
    // The bar is dereferenced unchecked, so each row's line has to be one that IsProgressLine
    // accepts.
    QTEST(*out.progressBar, "bar");
    QCOMPARE(ReadableProgress(state).FReadableProgression, text);
    QCOMPARE(out.progression2, QStringLiteral("Progression : ") + text);
    // A fresh state reaches one second on its first tick. The check stops before the estimated
    // time because that differs from row to row.
    QVERIFY(out.progression->startsWith(text + QStringLiteral(" ( 00:00:01 / ")));
}

void tst_progress::recordedConversion_data()
{
    QTest::addColumn<QString>("file");
    // Whole seconds of a 5 second clip move the bar in steps of 20 %, and it repeats when ffmpeg
    // reports more than once within a second. A list needs exactly as many entries as its
    // recording has progress lines.
    QTest::addColumn<QList<int>>("bars"); // one per progress line, of the clip's 5 seconds
    QTest::newRow("5.1 video and audio") << "../data/ffmpeg-5.1/convert-video-audio.txt"
                                         << QList<int>{0, 0, 20, 20, 40, 40, 60, 60, 80, 80, 100};
    QTest::newRow("5.1 audio only") << "../data/ffmpeg-5.1/convert-audio-only.txt"
                                    << QList<int>{0, 0, 0, 20, 20, 40, 40, 60, 60, 80, 100};
    QTest::newRow("4.1 video and audio") << "../data/ffmpeg-4.1/convert-video-audio.txt"
                                         << QList<int>{0, 0, 20, 20, 40, 40, 60, 60, 80, 100};
    QTest::newRow("4.1 audio only") << "../data/ffmpeg-4.1/convert-audio-only.txt"
                                    << QList<int>{0, 0, 20, 20, 40, 40, 60, 60, 80, 100};
}

void tst_progress::recordedConversion()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, bars);
    // QFINDTESTDATA gives an empty string when it finds no such file, which the next check reports
    // under the name that was looked for.
    const QString path = QFINDTESTDATA(file);
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    QFile recorded(path);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QString output = QString::fromUtf8(recorded.readAll());

    // The runner hands output over in pieces of at most 255 bytes, so lines arrive cut anywhere.
    LineAssembler assembler;
    QStringList lines;
    // The text is decoded before it is cut, so no piece ends inside a UTF-8 sequence. For the last
    // piece mid() returns whatever is left.
    for (qsizetype i = 0; i < output.size(); i += 255)
        lines += assembler.add(output.mid(i, 255));
    // Text after the last line end stays in the assembler until finish() hands it over; without
    // this step a final unterminated line would be lost.
    if (const QString rest = assembler.finish(); !rest.isEmpty())
        lines << rest;

    // Only the progress lines count: nothing of the banner, stream lists or encoder statistics
    // around them is taken for one.
    ProgressState state;
    QList<int> seen;
    for (const QString &l : lines) {
        if (!IsProgressLine(l))
            continue;
        ProgressInputs in = workedInputs();
        in.lastLine = l;
        in.outputDuration = 5;
        // One state serves the whole recording, as in a real conversion. A tick that sets no bar
        // is recorded as -1, a value that none of the expected lists contains.
        seen << labelsOf(state, in).progressBar.value_or(-1);
    }
    QCOMPARE(seen, bars);
    QCOMPARE(ReadableProgress(state).FReadableProgression, QStringLiteral("100 %"));
}

// With no duration to divide by, progress and both estimates are 0 and the labels are still set. A
// size of zero is written as its unit without a number, hence "( bytes)" and the double space in
// "of  bytes".
void tst_progress::outputDurationZero()
{
    ProgressState state;
    ProgressInputs in = workedInputs();
    in.outputDuration = 0;
    in.readableOutputDuration = QStringLiteral("00:00:00");
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(out.progressBar, std::optional<int>(0));
    QCOMPARE(out.progression, QStringLiteral("0 % ( 00:00:01 / 00:00:00 ) ( bytes)"));
    QCOMPARE(out.estimatedFilesize,
             QStringLiteral("Estimated File size : 2 MB written of  bytes (0 % of original file )"));
    QCOMPARE(out.progression2, QStringLiteral("Progression : 0 %"));
    QCOMPARE(state.FestimatedTime, 0.0);
    QCOMPARE(state.FEstimatedConversionFilesize, qint64(0));
}

void tst_progress::smallInput_data()
{
    QTest::addColumn<qint64>("inputSize");
    QTest::addColumn<bool>("shown");
    QTest::newRow("400 bytes") << qint64(400) << false;
    QTest::newRow("500 bytes") << qint64(500) << false;
    QTest::newRow("unreadable") << qint64(-1) << false;
    QTest::newRow("501 bytes") << qint64(501) << true;
}

void tst_progress::smallInput()
{
    // Without a share of the input, the Output Info and Process texts keep theirs.
    QFETCH(qint64, inputSize);
    QFETCH(bool, shown);
    ProgressState state;
    state.FTimeElapsed = 29;
    ProgressInputs in = workedInputs();
    in.inputFileSize = inputSize;
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(out.progressBar, std::optional<int>(25));
    QCOMPARE(out.progression, QStringLiteral("25 % ( 00:00:30 / 00:02:00 ) (8 MB)"));
    for (const std::optional<QString> *label : {&out.estimatedFilesize, &out.memoryUsage, &out.processId,
                                                &out.outputDuration, &out.estimatedConversionTime, &out.progression2})
        QCOMPARE(label->has_value(), shown);
    // Both sizes are rounded to thousands before they are divided: 8388608 becomes 8389 and 501
    // becomes 1, so the share is 8389 / 1 * 100 = 838900 %. Dividing the exact sizes would give
    // about twice that.
    if (shown)
        QCOMPARE(out.estimatedFilesize,
                 QStringLiteral("Estimated File size : 2 MB written of 8 MB (838900 % of original file )"));
}

void tst_progress::memory_data()
{
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("expected"); // empty: the label keeps its text
    QTest::newRow("share") << quint64(3000000) << quint64(12000000) << "Memory Usage : 3000 Kb ( 25 % )";
    // 20000000 / 12000000 would be 167 %; the share is capped while the amount is shown in full.
    QTest::newRow("capped at 100") << quint64(20000000) << quint64(12000000) << "Memory Usage : 20000 Kb ( 100 % )";
    // Two ties in one row: 2500 / 1000 = 2.5 Kb and 2500 / 100000 = 2.5 %, both rounded down to
    // the even 2.
    QTest::newRow("halves to even") << quint64(2500) << quint64(100000) << "Memory Usage : 2 Kb ( 2 % )";
    QTest::newRow("beyond 4 GB") << quint64(6000000000) << quint64(12000000000) << "Memory Usage : 6000000 Kb ( 50 % )";
    // With a total of zero there is no share to work out, and just the memory label is left unset.
    QTest::newRow("no total") << quint64(3000000) << quint64(0) << "";
}

void tst_progress::memory()
{
    QFETCH(quint64, memory);
    QFETCH(quint64, total);
    QFETCH(QString, expected);
    ProgressState state;
    ProgressInputs in = workedInputs();
    in.memoryUsage = memory;
    in.totalMemory = total;
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(out.memoryUsage.value_or(QString()), expected);
    QCOMPARE(out.processId, QStringLiteral("Process ID : 4242")); // the rest of the tick goes on
}

void tst_progress::estimateWrapsPastADay()
{
    ProgressState state;
    // The tick makes this 9000 s, or 02:30:00. At 10 % the estimate is 90000 s, which is 25 hours;
    // the state keeps that number, but the clock text starts again after 24 hours and reads
    // 01:00:00.
    state.FTimeElapsed = 8999;
    ProgressInputs in = workedInputs();
    in.lastLine = line(QStringLiteral("00:00:20")); // 10 %
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(state.FestimatedTime, 90000.0);
    QCOMPARE(ReadableProgress(state).FreadeableEstimatedConversionTime, QStringLiteral("01:00:00"));
    QCOMPARE(out.estimatedConversionTime, QStringLiteral("Estimated Conversion Time : 02:30:00 elapsed of  01:00:00"));
}

void tst_progress::missingOutputFile()
{
    ProgressState state;
    ProgressInputs in = workedInputs();
    // A size of -1 is counted as one byte, so at 25 % the estimate is 1 * 100 / 25 = 4 bytes.
    in.outputFileSize = -1;
    ProgressTick(state, in);
    QCOMPARE(ReadableProgress(state).FreadableActualConvertedFilesize, QStringLiteral("1 bytes"));
    QCOMPARE(state.FEstimatedConversionFilesize, qint64(4));
    QCOMPARE(ReadableProgress(state).FReadeableEstimatedConversionFilesize, QStringLiteral("4 bytes"));
}

void tst_progress::largeFiles()
{
    // 3 GiB written at 25 % of a 10 GiB input: true sizes and share, no 32-bit wrap.
    ProgressState state;
    state.FTimeElapsed = 29;
    ProgressInputs in = workedInputs();
    // 3221225472 no longer fits a signed 32-bit integer, and the estimate of four times as much,
    // 12884901888, does not fit an unsigned one either. Divided by the input's 10737418240 bytes
    // it gives 120 %.
    in.outputFileSize = 3221225472;
    in.inputFileSize = 10737418240;
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(state.FEstimatedConversionFilesize, qint64(12884901888));
    QCOMPARE(out.progression, QStringLiteral("25 % ( 00:00:30 / 00:02:00 ) (12 GB)"));
    QCOMPARE(out.estimatedFilesize,
             QStringLiteral("Estimated File size : 3 GB written of 12 GB (120 % of original file )"));
}

void tst_progress::commaLocale()
{
    // The texts follow the default locale at the time of the call: 10 / 30 is written 33,33 and
    // 1536 / 1024 is written 1,5. The wording and the units stay the same.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgressState state;
    ProgressInputs in = workedInputs();
    in.lastLine = line(QStringLiteral("00:00:10"));
    in.outputDuration = 30;
    in.outputFileSize = 1536;
    const ProgressLabels out = labelsOf(state, in);
    QCOMPARE(ReadableProgress(state).FReadableProgression, QStringLiteral("33,33 %"));
    QCOMPARE(ReadableProgress(state).FreadableActualConvertedFilesize, QStringLiteral("1,5 KB"));
    QCOMPARE(out.progression2, QStringLiteral("Progression : 33,33 %"));
}

void tst_progress::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");
    // The largest qint64, 2^63 - 1, has no exact double; the nearest is 2^63, which is already out
    // of range. The double just below it is 2^63 - 1024, the last positive value that converts
    // unchanged, whereas -2^63 is exact and fits.
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("0.5") << 0.5 << qint64(0);
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("2.51") << 2.51 << qint64(3);
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("-1.5") << -1.5 << qint64(-2);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("-2.6") << -2.6 << qint64(-3);
    QTest::newRow("2487.51") << 83 * 29.97 << qint64(2488);
    QTest::newRow("largest below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784);
    QTest::newRow("2^63 saturates") << 9223372036854775808.0 << max;
    QTest::newRow("-2^63 holds") << -9223372036854775808.0 << min;
    QTest::newRow("1e300") << 1e300 << max;
    QTest::newRow("-1e300") << -1e300 << min;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << max;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << min;
    // Converting NaN to an integer is undefined in C++, so the function has to catch it before the
    // cast; the agreed result is 0.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void tst_progress::roundHalfEven()
{
    QFETCH(double, value);
    QTEST(RoundHalfEven(value), "expected");
}

void tst_progress::generalFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("expected");
    QTest::newRow("25") << 25.0 << false << "25";
    QTest::newRow("33.33") << 33.33 << false << "33.33";
    QTest::newRow("0") << 0.0 << false << "0";
    QTest::newRow("-0") << -0.0 << false << "0";
    // In double arithmetic the sum is 0.30000000000000004; at 15 significant digits the tail
    // disappears.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << false << "0.3";
    QTest::newRow("no grouping") << 1234567.5 << false << "1234567.5";
    QTest::newRow("no grouping, comma") << 1234567.5 << true << "1234567,5";
    QTest::newRow("negative") << -101.5 << false << "-101.5";
}

void tst_progress::generalFormat()
{
    QFETCH(double, value);
    QFETCH(bool, comma);
    // This has to precede the call, because GeneralFormat takes its decimal separator from the
    // default locale. The setting outlasts the row and is undone by init().
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTEST(GeneralFormat(value), "expected");
}

// Runs on QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_progress)
#include "tst_progress.moc"
