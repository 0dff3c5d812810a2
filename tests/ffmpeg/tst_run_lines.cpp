// ffmpeg's words that tell how a run went: its refusal to overwrite, an empty output, where the
// input's description ends.
#include "ffmpeg/RunLines.h"

#include <QtTest>

// QtTest calls each slot here once for every row that the slot of the same name ending in _data
// adds, so a new case is a new row and the checks stay as they are. The column names are the link:
// QFETCH looks them up by the exact string given to addColumn.
class tst_run_lines : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("overwriteRefused");
        QTest::addColumn<QString>("emptyOutput");
        // The whole line, hint included, is what the verdict must carry, not just its opening
        // words.
        const QString empty = QStringLiteral("Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)");

        QTest::newRow("nothing said") << QStringList{"Input #0", "Output #0"} << false << QString();
        QTest::newRow("not overwriting") << QStringList{"File '/a b/o.mkv' already exists. Overwrite? [y/N] Not overwriting - exiting"}
                                         << true << QString();
        QTest::newRow("exiting") << QStringList{"Input #0", "File 'o.mkv' already exists. Exiting."} << true << QString();
        // The question alone is no refusal: without "Not overwriting" or "Exiting." nothing says
        // yet how it was answered.
        QTest::newRow("asked, not answered") << QStringList{"File 'o.mkv' already exists. Overwrite? [y/N] "} << false << QString();
        // The same words stand inside the input's name, so the line begins with "Input" and must
        // not count.
        QTest::newRow("the refusal's words elsewhere")
            << QStringList{"Input #0, from 'File 'o.mkv' already exists. Exiting.'"} << false << QString();
        // Two spaces before and one after: the line is recognised despite them and is returned
        // trimmed.
        QTest::newRow("output empty") << QStringList{"Input #0", "  " + empty + " "} << false << empty;
        // The second line is the shorter wording, so the result shows which of the two was kept.
        QTest::newRow("the first one said") << QStringList{empty, "Output file is empty, nothing was encoded"} << false << empty;
    }

    void verdict()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, overwriteRefused);
        QFETCH(QString, emptyOutput);
        const RunLinesVerdict verdict = ReadRunLines(lines);
        QCOMPARE(verdict.overwriteRefused, overwriteRefused);
        QCOMPARE(verdict.emptyOutput, emptyOutput);
    }

    void inputHeaderEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("end");
        // -1 means that the end of the description has not arrived yet.
        QTest::newRow("not yet") << QStringLiteral("Input #0, mov\n  Duration: 00:00:03.00") << -1;
        // "Input #0" is 8 characters and its newline is at index 8, so the line that ends the
        // description begins at 9.
        QTest::newRow("stream mapping") << QStringLiteral("Input #0\nStream mapping:\nOutput #0") << 9;
        // Either heading ends the description and the earlier one counts: 9 here, not the later
        // "Stream mapping:" at 19.
        QTest::newRow("output first") << QStringLiteral("Input #0\nOutput #0\nStream mapping:") << 9;
        QTest::newRow("nothing") << QString() << -1;
    }

    void inputHeaderEnd()
    {
        QFETCH(QString, text);
        QFETCH(int, end);
        // QCOMPARE wants both sides of one type, hence the cast of the int column.
        QCOMPARE(InputHeaderEnd(text), qsizetype(end));
    }
};

QTEST_GUILESS_MAIN(tst_run_lines)
#include "tst_run_lines.moc"
