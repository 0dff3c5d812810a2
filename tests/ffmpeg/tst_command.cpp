/*
 * Checks how a preset template, an input path and an optional time range become an ffmpeg command:
 * its arguments, its text, the output path and the expected length. Each test reads rows from its
 * _data function, fills a CommandRequest or calls a name helper, and compares the result with the
 * row. build() covers the placeholders, the quoting and the place of the range; the two range
 * tests cover how its length is worked out and when it is left out. The rest check the file names
 * from which outputs are called.
 */
#include "core/String_Unit.h"
#include "ffmpeg/CommandBuilder.h"
#include "process/Tools.h"

#include <QProcess>
#include <QtTest>

namespace {
// Has spaces in both folder and name, so a path that is not kept together as one argument shows up
// at once.
const QString kInput = QStringLiteral("/home/ann/Video Clips/Beach Day.mp4");
// Has to stay the folder part of kInput, with its closing slash: templates put the file name
// straight after [InpuFilePath].
const QString kFolder = QStringLiteral("/home/ann/Video Clips/");
// The work folder of build(), against which a relative output is resolved.
const QString kHome = QStringLiteral("/home/ann");
} // namespace

class tst_command : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs each test with the function of the same name ending in _data, so the two have
    // to be renamed together.
    void inputFileName_data();
    void inputFileName();
    void build_data();
    void build();
    void rangeDurations_data();
    void rangeDurations();
    void rangeToTheEnd_data();
    void rangeToTheEnd();
    void fileNameWithoutExt_data();
    void fileNameWithoutExt();
};

void tst_command::inputFileName_data()
{
    // The value is the name without folder and extension, its spaces turned into underscores and
    // one more put in front.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "Holiday 2014.MP4" << "_Holiday_2014";
    // The extension is the text from the last dot, ".MP4", and it is taken out wherever it occurs,
    // whatever its case: both go and "clip" is left.
    QTest::newRow("extension twice, other case") << "clip.mp4.MP4" << "_clip";
    QTest::newRow("no extension") << "README" << "_README";
    // A dot in a title counts as well: ".0 final" is taken for the extension, which leaves "Mix 2"
    // and so "_Mix_2".
    QTest::newRow("from the last dot") << "Mix 2.0 final" << "_Mix_2";
    // Only the slash parts folders here; a colon or a backslash is an ordinary character of a file
    // name on Linux and is kept.
    QTest::newRow("colon is part of the name") << "Meeting 10:30.mp4" << "_Meeting_10:30";
    QTest::newRow("backslash is part of the name") << "a\\b c.mkv" << "_a\\b_c";
    QTest::newRow("inner dots stay") << "movie.final.MKV" << "_movie.final";
    QTest::newRow("non-ASCII") << QStringLiteral("Été à Zürich.MKV") << QStringLiteral("_Été_à_Zürich");
    QTest::newRow("a path gives its name") << "/srv/a b/c d.avi" << "_c_d";
}

void tst_command::inputFileName()
{
    QFETCH(QString, name);
    QTEST(InputFileNameValue(name), "expected");
}

void tst_command::build_data()
{
    // `args` is what the program would be started with, one entry for each argument, and `output`
    // is the absolute path of the file it would write.
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // The backslash in the program's word is kept as it stands, and the word still counts as
    // ffmpeg when the place for a range is looked for.
    const QString worked = QStringLiteral("exes\\ffmpeg -i [InputFile] -vcodec libx264 [InpuFilePath][InputFileName].mkv");
    const QString workedOut = kFolder + QStringLiteral("_Beach_Day.mkv");
    QTest::newRow("worked example") << worked << kInput << false << "" << ""
                                    << QStringList{"exes\\ffmpeg", "-i", kInput, "-vcodec", "libx264", workedOut}
                                    << workedOut;
    // 00:02:30 less 00:01:00 gives the -t of 00:01:30: ffmpeg is given a length, not an end. Both
    // options stand before -i, where they apply to the input.
    QTest::newRow("worked example with range")
        << worked << kInput << true << "00:01:00" << "00:02:30"
        << QStringList{"exes\\ffmpeg", "-ss", "00:01:00", "-t", "00:01:30", "-i", kInput, "-vcodec", "libx264", workedOut}
        << workedOut;
    // Quotes already around a placeholder must neither be doubled nor end up in the argument,
    // though the path put in holds spaces.
    QTest::newRow("template quotes a placeholder")
        << "ffmpeg -i \"[InputFile]\" -c copy \"[InpuFilePath]new cut.mkv\"" << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "-c", "copy", kFolder + "new cut.mkv"} << kFolder + "new cut.mkv";
    QTest::newRow("placeholders in other cases")
        << "ffmpeg -i [inputfile] [INPUFILEPATH][inputFILEname].webm" << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, kFolder + "_Beach_Day.webm"} << kFolder + "_Beach_Day.webm";
    QTest::newRow("placeholder twice")
        << "ffmpeg -i [InputFile] -metadata title=[InputFileName] [InpuFilePath][InputFileName].mkv" << kInput
        << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "-metadata", "title=_Beach_Day", workedOut} << workedOut;
    // The correctly spelled word is left as plain text. The output then has no leading slash and
    // is resolved against the work folder.
    QTest::newRow("[InputFilePath] is no placeholder")
        << "ffmpeg -i [InputFile] [InputFilePath]x.mkv" << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "[InputFilePath]x.mkv"} << kHome + "/[InputFilePath]x.mkv";
    // Here the input's own path holds placeholder texts. They have to come through unchanged, so
    // what was put in for one placeholder must not be searched for the next.
    QTest::newRow("expanded text is not expanded again")
        << "ffmpeg -i [InputFile] [InpuFilePath]o.mkv" << "/srv/[InputFileName]/in [InpuFilePath].mp4" << false
        << "" << ""
        << QStringList{"ffmpeg", "-i", "/srv/[InputFileName]/in [InpuFilePath].mp4", "/srv/[InputFileName]/o.mkv"}
        << "/srv/[InputFileName]/o.mkv";
    // Line breaks part arguments as spaces do, and the one at the end adds no empty argument.
    QTest::newRow("CR LF line breaks")
        << "ffmpeg\r\n-i [InputFile]\r\n-c copy\r\n/tmp/o.mkv\r\n" << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "-c", "copy", "/tmp/o.mkv"} << "/tmp/o.mkv";
    QTest::newRow("trailing and leading spaces")
        << "   ffmpeg -i [InputFile] /tmp/o.mkv   " << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "/tmp/o.mkv"} << "/tmp/o.mkv";
    // The beginning stays as given although it is the later time; only the length loses its sign:
    // 5 less 10 becomes 5 s.
    QTest::newRow("reversed range")
        << "ffmpeg -i [InputFile] /tmp/o.mkv" << kInput << true << "00:00:10" << "00:00:05"
        << QStringList{"ffmpeg", "-ss", "00:00:10", "-t", "00:00:05", "-i", kInput, "/tmp/o.mkv"} << "/tmp/o.mkv";
    // Placed after the first word, the options would go to nice, which does not know them.
    QTest::newRow("range after ffmpeg behind nice")
        << "nice -n 19 ffmpeg -i [InputFile] /tmp/o.mkv" << kInput << true << "00:00:01" << "00:00:03"
        << QStringList{"nice", "-n", "19", "ffmpeg", "-ss", "00:00:01", "-t", "00:00:02", "-i", kInput, "/tmp/o.mkv"}
        << "/tmp/o.mkv";
    // The program is known by the last part of its path, whatever its case.
    QTest::newRow("range after a program path named FFmpeg")
        << "/usr/bin/FFmpeg -i [InputFile] /tmp/o.mkv" << kInput << true << "00:00:01" << "00:00:03"
        << QStringList{"/usr/bin/FFmpeg", "-ss", "00:00:01", "-t", "00:00:02", "-i", kInput, "/tmp/o.mkv"}
        << "/tmp/o.mkv";
    // The input and the output hold the word as well, as folder and as file name; the range may go
    // in only once, after the program.
    QTest::newRow("range once, paths holding ffmpeg untouched")
        << "ffmpeg -i [InputFile] [InpuFilePath]ffmpeg.mkv" << "/srv/ffmpeg/ffmpeg.mp4" << true << "00:00:01"
        << "00:00:03"
        << QStringList{"ffmpeg", "-ss", "00:00:01", "-t", "00:00:02", "-i", "/srv/ffmpeg/ffmpeg.mp4",
                       "/srv/ffmpeg/ffmpeg.mkv"}
        << "/srv/ffmpeg/ffmpeg.mkv";
    QTest::newRow("range after the first word when no ffmpeg")
        << "avconv -i [InputFile] /tmp/o.mkv" << kInput << true << "00:00:01" << "00:00:03"
        << QStringList{"avconv", "-ss", "00:00:01", "-t", "00:00:02", "-i", kInput, "/tmp/o.mkv"} << "/tmp/o.mkv";
    // Only the output path is made absolute; the argument stays as the template has it. With
    // "../", the result is also cleaned up: /home/ann/../o.mkv becomes /home/o.mkv.
    QTest::newRow("relative output") << "ffmpeg -i [InputFile] out/o.mkv" << kInput << false << "" << ""
                                     << QStringList{"ffmpeg", "-i", kInput, "out/o.mkv"} << kHome + "/out/o.mkv";
    QTest::newRow("relative output going up") << "ffmpeg -i [InputFile] ../o.mkv" << kInput << false << "" << ""
                                              << QStringList{"ffmpeg", "-i", kInput, "../o.mkv"} << "/home/o.mkv";
    // Three quotes in a row stand for one real quote, the rule of QProcess::splitCommand. Of the
    // four at the end, three make the quote after "hi" and the last closes the argument.
    QTest::newRow("quote inside an argument")
        << "ffmpeg -i [InputFile] -metadata \"title=Say \"\"\"hi\"\"\"\" /tmp/o.mkv" << kInput << false << "" << ""
        << QStringList{"ffmpeg", "-i", kInput, "-metadata", "title=Say \"hi\"", "/tmp/o.mkv"} << "/tmp/o.mkv";
    QTest::newRow("program only") << "ffmpeg" << kInput << false << "" << "" << QStringList{"ffmpeg"} << "";
    // The range is switched on, yet nothing is added: without a program there is no place for its
    // options.
    QTest::newRow("empty template") << "  " << kInput << true << "00:00:01" << "00:00:02" << QStringList{} << "";
    // The folder is "/" alone, and the output must not begin with two slashes.
    QTest::newRow("file in the root folder")
        << "ffmpeg -i [InputFile] [InpuFilePath][InputFileName].mkv" << "/Meeting 10:30.mp4" << false << "" << ""
        << QStringList{"ffmpeg", "-i", "/Meeting 10:30.mp4", "/_Meeting_10:30.mkv"} << "/_Meeting_10:30.mkv";
}

void tst_command::build()
{
    QFETCH(QString, templ);
    QFETCH(QString, input);
    QFETCH(bool, range);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QStringList, args);

    CommandRequest req;
    req.plan.presetCommand = templ;
    req.inputPath = input;
    // Longer than every range below, which thus ends inside it.
    req.inputDuration = 10800;
    req.readableInputDuration = QStringLiteral("03:00:00");
    // With `range` false the row's two texts are empty and the command has to come out without -ss
    // and -t.
    req.plan.range = TimeRange::read(range, begin, end);
    req.workDir = kHome;
    const ConversionCommand cmd = BuildConversionCommand(req);
    QCOMPARE(cmd.args, args);
    QTEST(cmd.outputFilename, "output");
    // The text shown and run splits back into the very same arguments.
    QCOMPARE(cmd.text, String_Unit::JoinCommand(args));
    // The text must be quoted in a way that Qt's own splitting undoes, otherwise the command shown
    // would not be the one that runs.
    QCOMPARE(QProcess::splitCommand(cmd.text), args);
    // Without a range the output is as long as the input, and both forms of the length are handed
    // on as they came. Lengths with a range are checked in the tests below.
    if (!range) {
        QCOMPARE(cmd.outputDuration, 10800.0);
        QCOMPARE(cmd.readableOutputDuration, QStringLiteral("03:00:00"));
    }
}

void tst_command::rangeDurations_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("readable");
    QTest::newRow("worked example") << "00:01:00" << "00:02:30" << 90.0 << "00:01:30";
    QTest::newRow("reversed") << "00:00:10" << "00:00:05" << 5.0 << "00:00:05";
    // An empty range is still written out, as -t 00:00:00, and not taken for no range at all.
    QTest::newRow("equal") << "00:00:10" << "00:00:10" << 0.0 << "00:00:00";
    // "ab" reads as 0, which makes this a reversed range: from 20 to 0 are 20 s, with the
    // beginning still at 00:00:20.
    QTest::newRow("unreadable end counts as 0") << "00:00:20" << "ab" << 20.0 << "00:00:20";
    // 23 * 3600 + 59 * 60 + 59 = 86399, the longest range that two times of one day can make.
    QTest::newRow("whole day") << "00:00:00" << "23:59:59" << 86399.0 << "23:59:59";
}

void tst_command::rangeDurations()
{
    QFETCH(QString, begin);
    QFETCH(QString, end);
    CommandRequest req;
    req.plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] /tmp/o.mkv");
    req.inputPath = kInput;
    // No duration known: the two texts alone make the length.
    req.plan.range = TimeRange::read(true, begin, end);
    const ConversionCommand cmd = BuildConversionCommand(req);
    QTEST(cmd.outputDuration, "duration");
    QTEST(cmd.readableOutputDuration, "readable");
    // The beginning goes in as typed.
    QCOMPARE(cmd.args.mid(1, 4), (QStringList{"-ss", begin, "-t", cmd.readableOutputDuration}));
}

// An end at or past the input's whole seconds (what the end field shows once probed) goes to the
// very end: no length, so that the last fraction of a second is not lost.
void tst_command::rangeToTheEnd_data()
{
    // The input's length with its fraction; 0 stands for not known. The whole seconds are 180 in
    // each row, set in rangeToTheEnd().
    QTest::addColumn<double>("exact");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<double>("duration");
    // The end, 180 s, reaches the whole seconds, so -t is left out and ffmpeg reads on to the last
    // frame. The length counts the fraction: 180.76 - 170 = 10.76.
    QTest::newRow("end field untouched") << 180.76 << "00:02:50" << "00:03:00" << QStringList{"-ss", "00:02:50"} << 10.76;
    QTest::newRow("end past the input") << 180.76 << "00:02:50" << "00:09:00" << QStringList{"-ss", "00:02:50"} << 10.76;
    // Without the exact length the whole seconds serve instead: 180 - 170 = 10.
    QTest::newRow("fraction unknown") << 0.0 << "00:02:50" << "00:03:00" << QStringList{"-ss", "00:02:50"} << 10.0;
    // 179 s is short of the 180, so this end is meant as it is and the length is written: 9 s.
    QTest::newRow("end a second earlier")
        << 180.76 << "00:02:50" << "00:02:59" << QStringList{"-ss", "00:02:50", "-t", "00:00:09"} << 9.0;
    // 175.25 - 170.5 = 4.75: the fractions count in the length, and -t is written with them.
    QTest::newRow("fractions as ffmpeg reads them")
        << 180.76 << "00:02:50.5" << "00:02:55.25" << QStringList{"-ss", "00:02:50.5", "-t", "00:00:04.75"} << 4.75;
}

void tst_command::rangeToTheEnd()
{
    QFETCH(double, exact);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QStringList, range);
    CommandRequest req;
    req.plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] /tmp/o.mkv");
    req.inputPath = kInput;
    req.inputDuration = 180;
    req.exactInputDuration = exact;
    req.readableInputDuration = QStringLiteral("00:03:00");
    req.plan.range = TimeRange::read(true, begin, end);
    const ConversionCommand cmd = BuildConversionCommand(req);
    QCOMPARE(cmd.args, (QStringList{"ffmpeg"} + range + QStringList{"-i", kInput, "/tmp/o.mkv"}));
    QFETCH(double, duration);
    // Compared with a small tolerance, because 180.76 has no exact binary form and the difference
    // need not equal 10.76 to the last bit.
    QVERIFY2(qAbs(cmd.outputDuration - duration) < 1e-9, qPrintable(QString::number(cmd.outputDuration)));
}

void tst_command::fileNameWithoutExt_data()
{
    // Unlike InputFileNameValue() above, this keeps the spaces and puts no underscore in front;
    // the extension is taken off in the same way.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a name") << "Beach Day.mp4" << "Beach Day";
    QTest::newRow("a path") << "/srv/clips/Beach Day.mp4" << "Beach Day";
    QTest::newRow("every occurrence, any case") << "/x/clip.mp4.MP4" << "clip";
    // The dot is looked for in the name alone; otherwise "v1.2" would make ".2/README" an
    // extension and cut the path there.
    QTest::newRow("a dot in a folder only") << "/srv/v1.2/README" << "README";
    QTest::newRow("backslash and colon are no folder") << "C:\\clips\\a.avi" << "C:\\clips\\a";
    // Nothing follows the last slash, so the name is empty and not that of the folder.
    QTest::newRow("a path ending in a folder") << "/srv/clips/" << "";
}

void tst_command::fileNameWithoutExt()
{
    QFETCH(QString, path);
    QTEST(FileNameWithoutExt(path), "expected");
}

QTEST_GUILESS_MAIN(tst_command)
#include "tst_command.moc"
