// The command-line mode. The real program is run with QProcess on generated clips, in a sandbox,
// with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM); its argument
// reading and its progress texts are checked in-process.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/CommandLine.h"
#include "cli/ProgressPrinter.h"
#include "cli/TallyText.h"
#include "core/File_Unit.h"
#include "records/OutputLedger.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

#include <memory>

namespace {

// Milliseconds, so two minutes. It is an upper bound for waiting on a process or a polled
// condition: waitForFinished and QTRY_VERIFY_WITH_TIMEOUT come back as soon as the thing happens,
// so a large value costs time only in a run that is failing anyway.
constexpr int kWait = 120000;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using TestEnv::readAll;

// The prefix in each command is what the tests search by: quick_*, paced_* and broken_* tell which
// preset made a file. The underscore is not in the command; the program puts it in with the name,
// so a.mp4 becomes quick_a.mkv. The placeholders must stay spelled exactly like this, because the
// program substitutes them by name.
const Tpreset kQuick{S("Quick MKV"), S("fast"), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv")};
// At the input's pace, so that a run is still going when the test acts.
const Tpreset kPaced{S("Paced MKV"), QString(),
                     S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]paced[InputFileName].mkv")};
// ffmpeg itself refuses this one: there is no such filter.
const Tpreset kBroken{S("Broken"), QString(),
                      S("ffmpeg -i [InputFile] -vf nosuchfilter [InpuFilePath]broken[InputFileName].mkv")};

using Result = ProcessWatch::ProgramRun;

// True while a process whose command line mentions `text` runs.
bool processMentioning(const QString &text)
{
    // The callers pass the start of a full output path, such as work("paced_"). That path is an
    // argument of the ffmpeg that writes the file, so a match means a converter is still alive,
    // and a path in the sandbox keeps other ffmpeg processes on the machine from matching.
    return ProcessWatch::mentioning(text);
}

// A file as a second run must leave it when it does not convert it again.
using Stamp = TestEnv::FileStamp;
using TestEnv::stampOf;

// Every output below `folder` named like `pattern`, relative to it, sorted.
QStringList outputsBelow(const QString &folder, const QString &pattern)
{
    QStringList found;
    // Links to folders are not followed, since QDirIterator::FollowSymlinks is not given. A file
    // that can be reached both through its real folder and through a link is therefore listed
    // once, under the real folder; the "named through a link" row of outputDirInsideWalk relies on
    // this.
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and callers compare the result with a fixed list. Paths sort
    // as whole strings, so "out/deep/er/quick_c.mkv" comes before "out/deep/quick_b.mkv", which
    // comes before "out/quick_a.mkv". Expected lists have to be written in that order.
    found.sort();
    return found;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and calls a slot X_data first to
// fill the table for X. init and cleanup run around every row of a table, not once per function,
// so no row sees files or ledger entries left by another. The _data slots run before init: they
// cannot use m_sandbox or work().
class tst_command_line : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Set once in initTestCase and the same for the whole run, unlike the sandbox and the presets
    // path, which init renews for each row.
    QString m_binary;
    // Only the path is fixed by init. Tests that need another preset write the same file again,
    // after which the three presets named here are gone for that row. The name holds a space, so
    // the shell scripts below have to quote it.
    QString m_presets; // holds kQuick, kPaced and kBroken

    // Joins text only: the file need not exist, and an absolute name would be glued on all the
    // same. m_sandbox must be set, so this is usable from init up to cleanup.
    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }

    // For tests that need the QProcess itself, to signal it, redirect it or start it through a
    // shell; the others use run(). Call it before start(), because a running process no longer
    // takes a new environment or working folder. With display left false the program gets no
    // display.
    void prepare(QProcess &program, bool display = false) const
    {
        ProcessWatch::prepareHeadless(program, m_sandbox->workDir(), display);
    }

    // Starts the program, waits for its end, and returns the exit code with both output streams as
    // text. It blocks, so nothing can be done to the program meanwhile; tests that interrupt or
    // kill it use prepare() instead.
    Result run(const QStringList &args) const { return ProcessWatch::runProgram(m_binary, args, m_sandbox->workDir(), kWait); }

    // Only the preset's title is passed on, so the preset must have been written to m_presets
    // before. `files` may begin with further options, as in {"--jobs", "2", "a.mp4"}: they land
    // after --preset and before the files, where the program still reads them as options.
    QStringList convertArgs(const Tpreset &preset, const QStringList &files) const
    {
        return QStringList{S("--convert"), S("--presets"), m_presets, S("--preset"), preset.Title} + files;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requested_data();
    void requested();
    void parse_data();
    void parse();
    void barLine_data();
    void barLine();
    void summaryText_data();
    void summaryText();

    void helpAndVersion();
    void listPresets();
    void usageErrors_data();
    void usageErrors();
    void converts();
    void convertsRange();
    void notConverted_data();
    void notConverted();
    void hardwareEncoderTried_data();
    void hardwareEncoderTried();
    void interruptStopsEverything();
    void timeForms_data();
    void timeForms();
    void twoProgramsOneOutput();
    void rangePastTheEnd();
    void fromToTheEnd_data();
    void fromToTheEnd();
    void shorterThanASecond_data();
    void shorterThanASecond();
    void nameNotUtf8();
    void closedPipe();
    void fifoAmongFiles();
    void windowInstallsStarterPresets();
    void helpTellsBatchOptions();
    void outputDirAndFolders_data();
    void outputDirAndFolders();
    void outputDirInsideWalk_data();
    void outputDirInsideWalk();
    void folderWithOddNamesAndTypes();
    void skipExisting_data();
    void skipExisting();
    void killedBatchFinishedByRerun();
    void twoInputsOneOutput_data();
    void twoInputsOneOutput();
    void randomKills();
    void standardOutput();
    void ffmpegStartsPerFile_data();
    void ffmpegStartsPerFile();
    void measuresText_data();
    void measuresText();
    void verify_data();
    void verify();
    void estimate_data();
    void estimate();
    void goalsRefused_data();
    void goalsRefused();
    void targetSizeConverts();
    void presetsOwnGoal();
};

void tst_command_line::initTestCase()
{
    // QFAIL in initTestCase ends the whole run: QtTest then executes no test function. Without
    // this check each test would fail on its own with a process that does not start, which hides
    // the real cause.
    m_binary = ProcessWatch::programBinary();
    if (m_binary.isEmpty())
        QFAIL("build the target harvolt-video-converter first");
}

void tst_command_line::init()
{
    // The sandbox has to exist before work() is called on the next line. Making a new one for each
    // row gives it an empty work folder, no presets file of the user's and an empty ledger, which
    // several tests assert as their starting point.
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    m_presets = work(S("my presets.xml"));
    // A failure here makes QtTest pass over the test function for this row, so no test runs
    // against a presets file that was not written.
    QVERIFY(TestEnv::writePresets(m_presets, {kQuick, kPaced, kBroken}));
}

void tst_command_line::cleanup()
{
    // Runs after failed rows too, because QVERIFY and QCOMPARE only return from the test function.
    // Dropping the sandbox here, and not when the next init replaces it, keeps its teardown within
    // the row that used it.
    m_sandbox.reset();
}

void tst_command_line::requested_data()
{
    // The arguments include the program's name first, as QCoreApplication::arguments() gives them.
    // True means the command line handles them, false that the window opens.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("expected");
    QTest::newRow("files open the window") << QStringList{S("prog"), S("a.mp4"), S("b.mkv")} << false;
    QTest::newRow("no arguments") << QStringList{S("prog")} << false;
    // Options that Qt itself takes, with their values, must not be mistaken for the program's own:
    // "-platform offscreen" still opens the window.
    QTest::newRow("Qt's options") << QStringList{S("prog"), S("-platform"), S("offscreen"), S("a.mp4")} << false;
    QTest::newRow("--convert") << QStringList{S("prog"), S("--convert"), S("a.mp4")} << true;
    QTest::newRow("--help") << QStringList{S("prog"), S("--help")} << true;
    QTest::newRow("-v") << QStringList{S("prog"), S("-v")} << true;
    // The option comes after a file and carries its value with "=". Both must be recognised, so
    // the decision cannot rest on the first argument or on comparing whole arguments.
    QTest::newRow("--preset=TITLE") << QStringList{S("prog"), S("a.mp4"), S("--preset=x")} << true;
    QTest::newRow("--list-presets") << QStringList{S("prog"), S("--list-presets")} << true;
    // After "--" nothing is an option any more, so "--convert" is here the name of a file and the
    // window gets it.
    QTest::newRow("after --, only files") << QStringList{S("prog"), S("--"), S("--convert")} << false;
    // The batch options count as a request for the command line even without --convert. That way
    // Parse gets to see them and can answer that they go with --convert, where opening a window
    // would leave the mistake untold.
    QTest::newRow("--skip-existing") << QStringList{S("prog"), S("--skip-existing"), S("a.mp4")} << true;
    QTest::newRow("--output-dir=DIR") << QStringList{S("prog"), S("--output-dir=out"), S("a.mp4")} << true;
    QTest::newRow("--target-size") << QStringList{S("prog"), S("--target-size"), S("25MB"), S("a.mp4")} << true;
    QTest::newRow("--target-quality=LEVEL") << QStringList{S("prog"), S("--target-quality=high"), S("a.mp4")} << true;
    // The window's own option, which the help lists.
    QTest::newRow("--new-window") << QStringList{S("prog"), S("--new-window"), S("a.mp4")} << false;
}

void tst_command_line::requested()
{
    QFETCH(QStringList, args);
    QFETCH(bool, expected);
    QCOMPARE(CommandLine::Requested(args), expected);
    // Holds for the one row that uses the window's option: it does not ask for the command-line
    // mode, but a reader of --help must still find it. The two spaces before and the one after pin
    // it as an entry of the option list, not a mention in running text.
    if (args.contains(CommandLine::NewWindowOption()))
        QVERIFY(CommandLine::HelpText().contains(S("  --new-window ")));
}

void tst_command_line::parse_data()
{
    using Mode = CommandLine::Options::Mode;
    // The mode travels as an int because a QtTest column needs a type known to the meta-type
    // system; int needs no registration, and parse() casts the result the same way before
    // comparing. The tags matter too: parse() looks at some of them to check further fields.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error"); // a piece of the error text; empty: none

    const QString p = S("prog");
    QTest::newRow("help") << QStringList{p, S("-h")} << int(Mode::Help) << QString();
    QTest::newRow("version") << QStringList{p, S("--version")} << int(Mode::Version) << QString();
    QTest::newRow("list") << QStringList{p, S("--list-presets"), S("--presets"), S("x.xml")} << int(Mode::ListPresets)
                          << QString();
    // Every value given here is read back in parse() under the tag "convert". 23:59:59 is also the
    // largest whole second accepted, next to the row "hour 24", which is refused.
    QTest::newRow("convert") << QStringList{p, S("--convert"), S("--preset"), S("T"), S("--jobs"), S("3"), S("--from"),
                                            S("00:00:10"), S("--to"), S("23:59:59"), S("a"), S("b")}
                             << int(Mode::Convert) << QString();
    // "--to" after "--" is taken as a file. If it were read as an option it would lack its value,
    // and the line would also have no file, so an empty error proves both points.
    QTest::newRow("files after --") << QStringList{p, S("--convert"), S("--preset=T"), S("--"), S("--to")}
                                    << int(Mode::Convert) << QString();
    QTest::newRow("no files") << QStringList{p, S("--convert"), S("--preset"), S("T")} << int(Mode::Convert)
                              << S("at least one FILE");
    QTest::newRow("no preset") << QStringList{p, S("--convert"), S("a")} << int(Mode::Convert) << S("--preset TITLE");
    // The mode is Convert although --convert is missing: options that belong to a conversion set
    // it, and the error then tells what has to be added.
    QTest::newRow("preset without --convert") << QStringList{p, S("--preset"), S("T"), S("a")} << int(Mode::Convert)
                                              << S("--preset goes with --convert");
    QTest::newRow("hour 24") << QStringList{p, S("--convert"), S("--preset=T"), S("--from"), S("24:00:00"), S("a")}
                             << int(Mode::Convert) << S("--from wants a time");
    QTest::newRow("minutes past 59") << QStringList{p, S("--convert"), S("--preset=T"), S("--to"), S("00:75:00"), S("a")}
                                     << int(Mode::Convert) << S("--to wants a time");
    QTest::newRow("60 seconds") << QStringList{p, S("--convert"), S("--preset=T"), S("--to"), S("00:00:60"), S("a")}
                                << int(Mode::Convert) << S("--to wants a time");
    // Equal times are refused as well as reversed ones, since from 00:00:05 to 00:00:05 is a range
    // of no length.
    QTest::newRow("range backwards") << QStringList{p, S("--convert"), S("--preset=T"), S("--from"), S("00:00:05"),
                                                    S("--to"), S("00:00:05"), S("a")}
                                     << int(Mode::Convert) << S("does not come after");
    QTest::newRow("no jobs") << QStringList{p, S("--convert"), S("--preset=T"), S("--jobs"), S("0"), S("a")}
                             << int(Mode::Convert) << S("--jobs wants a number");
    QTest::newRow("jobs not a number") << QStringList{p, S("--convert"), S("--preset=T"), S("--jobs"), S("two"), S("a")}
                                       << int(Mode::Convert) << S("--jobs wants a number");
    // Two modes that exclude each other leave the mode at Help, as an unknown option does. Callers
    // must therefore look at the error before the mode, or they would print the help and report
    // success.
    QTest::newRow("list and convert") << QStringList{p, S("--list-presets"), S("--convert")} << int(Mode::Help)
                                      << S("cannot go together");
    QTest::newRow("list with files") << QStringList{p, S("--list-presets"), S("a")} << int(Mode::ListPresets)
                                     << S("takes no files");
    QTest::newRow("unknown option") << QStringList{p, S("--convrt")} << int(Mode::Help) << S("Unknown option");
    QTest::newRow("batch options") << QStringList{p, S("--convert"), S("--preset=T"), S("--output-dir"), S("out"),
                                                  S("--skip-existing"), S("folder")}
                                   << int(Mode::Convert) << QString();
    QTest::newRow("skip without --convert") << QStringList{p, S("--skip-existing"), S("a")} << int(Mode::Convert)
                                            << S("--skip-existing goes with --convert");
    // The message names both options, so it depends on the mode already found: the same option
    // without --list-presets gets the shorter "goes with --convert".
    QTest::newRow("output folder with the list") << QStringList{p, S("--list-presets"), S("--output-dir"), S("x")}
                                                 << int(Mode::ListPresets)
                                                 << S("--output-dir goes with --convert, not --list-presets");
    QTest::newRow("verify") << QStringList{p, S("--convert"), S("--preset=T"), S("--verify"), S("a")} << int(Mode::Convert)
                            << QString();
    QTest::newRow("verify without --convert") << QStringList{p, S("--verify"), S("a")} << int(Mode::Convert)
                                              << S("--verify goes with --convert");
    // An option given with an empty value is an error, not the same as leaving the option out.
    // Without the distinction "--output-dir=" would quietly put the outputs beside the inputs.
    QTest::newRow("output folder empty") << QStringList{p, S("--convert"), S("--preset=T"), S("--output-dir="), S("a")}
                                         << int(Mode::Convert) << S("--output-dir wants a folder");
    QTest::newRow("target size") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-size"), S("1.4G"), S("a")}
                                 << int(Mode::Convert) << QString();
    QTest::newRow("target quality level") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-quality"),
                                                         S("visually-lossless"), S("a")}
                                          << int(Mode::Convert) << QString();
    QTest::newRow("target quality SSIM") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-quality=0.975"), S("a")}
                                         << int(Mode::Convert) << QString();
    QTest::newRow("target size not a size") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-size"), S("big"), S("a")}
                                            << int(Mode::Convert)
                                            << S("--target-size wants a size such as 700M, 1.4G or 25MB, not \"big\"");
    // Zero parses as a number but is no size to aim for, so it gets the same message as text that
    // is no size at all.
    QTest::newRow("target size of nothing") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-size=0"), S("a")}
                                            << int(Mode::Convert) << S("--target-size wants a size");
    // The whole message is spelled out once here, with the refused value in quotes at its end; the
    // rows for other bad values check only how it begins.
    QTest::newRow("target quality above 1") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-quality"), S("1.2"), S("a")}
                                            << int(Mode::Convert)
                                            << S("--target-quality wants an SSIM above 0 and at most 1 (0.98) or a level "
                                                 "(visually-lossless, high, good), not \"1.2\"");
    QTest::newRow("target quality unknown level") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-quality=best"), S("a")}
                                                  << int(Mode::Convert) << S("--target-quality wants an SSIM");
    QTest::newRow("both targets") << QStringList{p, S("--convert"), S("--preset=T"), S("--target-size=25M"),
                                                 S("--target-quality=high"), S("a")}
                                  << int(Mode::Convert) << S("--target-size and --target-quality cannot go together");
    QTest::newRow("target without --convert") << QStringList{p, S("--target-size=25M"), S("a")} << int(Mode::Convert)
                                              << S("--target-size goes with --convert");
    QTest::newRow("target with the list") << QStringList{p, S("--list-presets"), S("--target-quality=high")}
                                          << int(Mode::ListPresets) << S("--target-quality goes with --convert, not --list-presets");
}

void tst_command_line::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, mode);
    QFETCH(QString, error);
    const CommandLine::Options options = CommandLine::Parse(args);
    // Rows without an error compare with the empty string, so that a failure prints the unexpected
    // text. Rows with one look for a piece of it, which leaves the rest of the wording free to
    // change.
    if (error.isEmpty())
        QCOMPARE(options.error, QString());
    else
        QVERIFY2(options.error.contains(error), qPrintable(options.error));
    // Checked for the failing rows too: Parse fills in a mode even when it reports an error.
    QCOMPARE(int(options.mode), mode);
    // Fields that only one row sets are checked by the row's tag. Renaming a row in parse_data
    // without changing the name here would skip these checks without any failure.
    if (QTest::currentDataTag() == QByteArray("convert")) {
        QCOMPARE(options.presetTitle, S("T"));
        QCOMPARE(options.jobs, 3);
        QCOMPARE(options.from.text, S("00:00:10"));
        QCOMPARE(options.to.text, S("23:59:59"));
        QCOMPARE(options.files, QStringList({S("a"), S("b")}));
        // Left out, the output folder is an empty string, and the program then writes beside the
        // input. Together with the two flags below, this fixes the defaults that a plain
        // conversion starts from.
        QCOMPARE(options.outputDir, QString());
        QVERIFY(!options.skipExisting);
        QVERIFY(!options.verify);
    }
    if (QTest::currentDataTag() == QByteArray("verify"))
        QVERIFY(options.verify);
    // With neither target option the goal is left to the preset, which may carry one of its own;
    // presetsOwnGoal shows that one taking effect.
    if (QTest::currentDataTag() == QByteArray("convert"))
        QCOMPARE(options.goal, JobGoal::asPreset());
    // G counts in thousands: 1.4G is 1.4 x 1000 x 1000 x 1000 = 1,400,000,000 bytes. Counted in
    // steps of 1024 it would be about 1,503,000,000, and outputs could pass the limit that the
    // user typed.
    if (QTest::currentDataTag() == QByteArray("target size"))
        QCOMPARE(options.goal, JobGoal::size(1'400'000'000));
    if (QTest::currentDataTag() == QByteArray("target quality level"))
        QCOMPARE(options.goal, JobGoal::quality(JobGoal::Level::VisuallyLossless));
    if (QTest::currentDataTag() == QByteArray("target quality SSIM"))
        QCOMPARE(options.goal, JobGoal::quality(0.975));
    if (QTest::currentDataTag() == QByteArray("batch options")) {
        QCOMPARE(options.outputDir, S("out"));
        QVERIFY(options.skipExisting);
        // A folder stays in the list as it was typed. Parse does not look at the disk, so finding
        // the media files in it happens later, when the batch is put together.
        QCOMPARE(options.files, QStringList({S("folder")}));
    }
}

void tst_command_line::barLine_data()
{
    // The two times are ready-made texts, empty while nothing is known yet; the width is the
    // number of columns of the terminal, and the line must stay below it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("estimated");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // The bar has 20 cells, so 40 % fills 20 x 40 / 100 = 8 of them. The line takes 61 columns,
    // which fits into 80 with the name whole.
    QTest::newRow("room enough") << S("[1/2] a.mp4") << 40 << S("00:00:04") << S("00:00:10") << 80
                                 << S("[1/2] a.mp4 [########------------]  40 %  00:00:04 / 00:00:10");
    // Unknown times are shown in two ways: the time elapsed as zero, the estimate as dashes,
    // because a zero there would read as finished. The percentage is padded to three digits, so
    // the line keeps its length as the numbers grow.
    QTest::newRow("not begun") << S("[1/2] a.mp4") << 0 << QString() << QString() << 80
                               << S("[1/2] a.mp4 [--------------------]   0 %  00:00:00 / --:--:--");
    // A percentage above 100 is held at 100 for both the number and the bar. Without that, 130
    // would ask for 26 cells in a bar of 20.
    QTest::newRow("over 100") << S("x") << 130 << S("00:00:01") << S("00:00:01") << 80
                              << S("x [####################] 100 %  00:00:01 / 00:00:01");
    // Everything but the name takes 50 columns. Width 70 allows a line of 69, which leaves 19 for
    // the name: its first 16 characters and three dots. Whole, the name has 31 characters and the
    // line would be 81 long.
    QTest::newRow("long name cut") << S("[1/2] a-very-long-file-name.mp4") << 50 << S("00:00:01") << S("00:00:02") << 70
                                   << S("[1/2] a-very-lon... [##########----------]  50 %  00:00:01 / 00:00:02");
    // Too narrow even for the bar and the times: the name is gone and what remains is cut at 19
    // characters, one below the width. The bar itself is not made smaller.
    QTest::newRow("narrow terminal") << S("a.mp4") << 50 << S("00:00:01") << S("00:00:02") << 20
                                     << S(" [##########-------");
}

void tst_command_line::barLine()
{
    QFETCH(QString, name);
    QFETCH(int, percent);
    QFETCH(QString, elapsed);
    QFETCH(QString, estimated);
    QFETCH(int, width);
    QFETCH(QString, expected);
    const QString line = ProgressPrinter::BarLine(name, percent, elapsed, estimated, width);
    QCOMPARE(line, expected);
    // A bar that filled its line would wrap on some terminals, and could not be drawn over.
    QVERIFY(line.size() < width);
}

void tst_command_line::summaryText_data()
{
    QTest::addColumn<int>("converted");
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("aborted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("notStarted");
    QTest::addColumn<bool>("interrupted");
    QTest::addColumn<QString>("expected");

    // Converted and failed are told even at zero; the other counts appear only when they are above
    // it. Scripts can therefore rely on the first two being there.
    QTest::newRow("all converted") << 3 << 0 << 0 << 0 << 0 << 0 << false << S("Done : 3 converted, 0 failed.");
    QTest::newRow("refused") << 1 << 1 << 2 << 0 << 0 << 0 << false
                             << S("Done : 1 converted, 1 failed, 2 refused (output file exists).");
    // The files deleted are told inside the aborted count, since it is aborted conversions that
    // leave incomplete outputs. The row after this one has a single output, for which the wording
    // changes from "files" to "file", and no file waiting, so the last part is left out.
    QTest::newRow("interrupted") << 0 << 0 << 0 << 2 << 2 << 1 << true
                                 << S("Interrupted : 0 converted, 0 failed, 2 aborted (2 incomplete output files "
                                      "deleted), 1 not started.");
    QTest::newRow("one output deleted") << 0 << 0 << 0 << 1 << 1 << 0 << true
                                        << S("Interrupted : 0 converted, 0 failed, 1 aborted (1 incomplete output "
                                             "file deleted).");
}

void tst_command_line::summaryText()
{
    // Starts from the defaults of the struct; the row then sets the counts it is about. Nothing is
    // converted here: SummaryText is a function of these numbers alone.
    BatchRunner::Summary summary;
    QFETCH(int, converted);
    QFETCH(int, failed);
    QFETCH(int, refused);
    QFETCH(int, aborted);
    QFETCH(int, removed);
    QFETCH(int, notStarted);
    QFETCH(bool, interrupted);
    QFETCH(QString, expected);
    summary.converted = converted;
    summary.failed = failed;
    // What the text calls refused is counted in the field `skipped`: files whose output was
    // already there when the run was not told to accept that.
    summary.skipped = refused;
    summary.aborted = aborted;
    summary.outputsRemoved = removed;
    summary.notStarted = notStarted;
    summary.interrupted = interrupted;
    QCOMPARE(ProgressPrinter::SummaryText(summary), expected);
}

void tst_command_line::helpAndVersion()
{
    const Result help = run({S("--help")});
    QCOMPARE(help.exitCode, 0);
    // The usage line must be the very first thing printed, with nothing before it. The text goes
    // to standard output, which leaves standard error empty, so "--help | less" shows all of it.
    QVERIFY2(help.out.startsWith(S("Usage: harvolt-video-converter [options] [FILE...]\n")), qPrintable(help.out));
    for (const char *piece : {"--convert", "--preset <TITLE>", "--list-presets", "Exit status:", "Examples:"})
        QVERIFY2(help.out.contains(S(piece)), piece);
    QCOMPARE(help.err, QString());

    const Result version = run({S("--version")});
    QCOMPARE(version.exitCode, 0);
    // The macro is a string literal, so the compiler joins it with the "\n". The comparison is
    // exact: the version's line holds the number and nothing else.
    QCOMPARE(version.out, S(HARVOLT_VERSION "\n"));
    // Pins the number itself. The check above passes for any value the build sets, so a new
    // version needs this line changed along with the build.
    QCOMPARE(S(HARVOLT_VERSION), S("1.0.0.0"));

    // The manual page is made from these at build time: they touch nothing of the user's.
    QVERIFY(!QFileInfo::exists(m_sandbox->presetsFile()));
}

void tst_command_line::listPresets()
{
    // Another presets file: only its presets, and the user's file is not made.
    const Result other = run({S("--list-presets"), S("--presets"), m_presets});
    QCOMPARE(other.exitCode, 0);
    // One line for each preset in the order of the file, title and command separated by a tab. The
    // extension, which kQuick has and the other two leave empty, is not shown. Being exact, the
    // comparison also proves that no starter presets are mixed in.
    QCOMPARE(other.out, kQuick.Title + u'\t' + kQuick.Command + u'\n' + kPaced.Title + u'\t' + kPaced.Command + u'\n'
                            + kBroken.Title + u'\t' + kBroken.Command + u'\n');
    QVERIFY(!QFileInfo::exists(m_sandbox->presetsFile()));

    // A user without presets gets the starter presets, found beside the program.
    const Result starter = run({S("--list-presets")});
    QCOMPARE(starter.exitCode, 0);
    const QStringList lines = starter.out.split(u'\n', Qt::SkipEmptyParts);
    // The number of presets in data/presets.xml; adding or removing one there means changing it
    // here. The line after it likewise fixes which one comes first.
    QCOMPARE(lines.size(), 11);
    QVERIFY2(lines.first().startsWith(S("H.264 / AAC MP4\tffmpeg -i [InputFile] ")), qPrintable(lines.first()));
    const QByteArray shipped = readAll(S(HARVOLT_SOURCE_DIR "/data/presets.xml"));
    QVERIFY(!shipped.isEmpty());
    // Byte for byte the shipped file: it is copied as it is, not read and written out again, which
    // could lose comments or formatting.
    QCOMPARE(readAll(m_sandbox->presetsFile()), shipped);

    // An empty file is the user's: nothing is listed, nothing replaces it.
    QFile empty(m_sandbox->presetsFile());
    // Leaves a file of zero bytes in place, which is different from no file. The program must tell
    // the two apart by the file's existence, since judging by its content would bring back the
    // starter presets over something the user emptied on purpose.
    QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    const Result none = run({S("--list-presets")});
    QCOMPARE(none.exitCode, 2);
    QVERIFY2(none.err.contains(S("Cannot read the presets")), qPrintable(none.err));
    QCOMPARE(readAll(m_sandbox->presetsFile()), QByteArray());
}

void tst_command_line::usageErrors_data()
{
    // The placeholders are needed because this slot runs before init has made the sandbox: the
    // real paths do not exist yet. usageErrors() puts them in.
    QTest::addColumn<QStringList>("args"); // "@presets" and "@clip" are filled in
    QTest::addColumn<QString>("message");

    // Rows add their options to this common start. A row that builds its own list leaves out the
    // presets on purpose, either because the mistake is found before any presets file is read or
    // because the file itself is the mistake.
    const QStringList convert{S("--convert"), S("--presets"), S("@presets")};
    QTest::newRow("unknown preset") << convert + QStringList{S("--preset"), S("Nope"), S("@clip")}
                                    << S("No preset is titled \"Nope\"");
    QTest::newRow("bad time") << convert + QStringList{S("--preset"), kQuick.Title, S("--from"), S("ten"), S("@clip")}
                              << S("--from wants a time such as 90, 1:30 or 00:01:30.5");
    QTest::newRow("no files") << convert + QStringList{S("--preset"), kQuick.Title} << S("at least one FILE");
    // The message names the option without its dashes, unlike the program's own messages, which
    // write --from or --jobs in full.
    QTest::newRow("unknown option") << QStringList{S("--convert"), S("--jbos"), S("2"), S("@clip")}
                                    << S("Unknown option 'jbos'");
    QTest::newRow("estimate without convert") << QStringList{S("--estimate"), S("@clip")}
                                              << S("--estimate goes with --convert");
    // A presets file named by the user must exist. Only the user's default one is filled with the
    // starter presets when it is missing.
    QTest::newRow("no such presets file") << QStringList{S("--convert"), S("--presets"), S("/nonexistent/p.xml"),
                                                         S("--preset"), kQuick.Title, S("@clip")}
                                          << S("No presets file");
    QTest::newRow("bad target size") << convert + QStringList{S("--preset"), kQuick.Title, S("--target-size"), S("25 parsecs"), S("@clip")}
                                     << S("--target-size wants a size such as 700M, 1.4G or 25MB, not \"25 parsecs\"");
    QTest::newRow("bad target quality") << convert + QStringList{S("--preset"), kQuick.Title, S("--target-quality=0"), S("@clip")}
                                        << S("--target-quality wants an SSIM above 0 and at most 1");
}

void tst_command_line::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // The clip is real and the presets file is valid, so the mistake of the row is the one thing
    // that can stop the run. With a missing clip the program would have a second reason to fail.
    const QString clip = TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    // replaceInStrings changes every occurrence inside each argument of the list, so arguments
    // without a placeholder pass through unchanged.
    args.replaceInStrings(S("@presets"), m_presets);
    args.replaceInStrings(S("@clip"), clip);

    const Result r = run(args);
    // Status 2 stands for a command that could not be understood or carried out at all; a batch in
    // which a file failed ends with 1. Scripts can tell the two apart.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(r.err.contains(S("Try 'harvolt-video-converter --help'.")), qPrintable(r.err));
    // The work folder holds just what the test put there, so the mistake was found before anything
    // was converted. entryList sorts by name, which gives the order of the expected list.
    QCOMPARE(QDir(m_sandbox->workDir()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList({S("a.mp4"), S("my presets.xml")}));
}

void tst_command_line::converts()
{
    const QString a = TestEnv::makeClip(work(S("a.mp4")), 2, true, S("64x48"));
    QVERIFY(!a.isEmpty());
    // The second name has a space, which has to survive the command given to ffmpeg. In the
    // output's name it turns into an underscore: "b c.mp4" gives quick_b_c.mkv.
    QVERIFY(QFile::copy(a, work(S("b c.mp4"))));

    // Relative paths, from the folder the program runs in.
    const Result r = run(convertArgs(kQuick, {S("--jobs"), S("2"), S("a.mp4"), S("b c.mp4")}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Inputs are shown by their name only, outputs by their full path, although the inputs were
    // given relative to the working folder.
    QVERIFY2(r.err.contains(S("[1/2] a.mp4 : converted -> ") + work(S("quick_a.mkv"))), qPrintable(r.err));
    QVERIFY2(r.err.contains(S("[2/2] b c.mp4 : converted -> ") + work(S("quick_b_c.mkv"))), qPrintable(r.err));
    // endsWith also shows that the summary is the last line, with nothing written after it.
    QVERIFY2(r.err.endsWith(S("Done : 2 converted, 0 failed.\n")), qPrintable(r.err));
    // Not a terminal: plain lines, no control sequences.
    QVERIFY(!r.err.contains(u'\x1b'));
    // Progress and summary go to standard error. Standard output stays free, because some presets
    // send the media itself there; see standardOutput().
    QCOMPARE(r.out, QString());
    // The clip is 2 s long. The bound leaves room for how codecs and containers round a length,
    // but an output with only a header or half of the picture falls below it.
    QVERIFY(TestEnv::probeDuration(work(S("quick_a.mkv"))) > 1.5);
    QVERIFY(TestEnv::probeDuration(work(S("quick_b_c.mkv"))) > 1.5);
}

void tst_command_line::convertsRange()
{
    const QString clip = TestEnv::makeClip(work(S("long.mp4")), 6, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    const Result r = run(convertArgs(kQuick, {S("--from"), S("00:00:01"), S("--to"), S("00:00:03"), clip}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The range goes in after the program's name, as in the window.
    QVERIFY2(r.err.contains(S("[1/1] long.mp4 : ffmpeg -ss 00:00:01 -t 00:00:02 -i ")), qPrintable(r.err));
    // The clip is 6 s and the range takes 3 - 1 = 2 s of it. The limits of 1.5 and 2.5 would catch
    // both a range that was ignored, which gives 6 s, and an end time passed on as a length, which
    // gives 3 s.
    const double seconds = TestEnv::probeDuration(work(S("quick_long.mkv")));
    QVERIFY2(seconds > 1.5 && seconds < 2.5, qPrintable(QString::number(seconds)));
}

void tst_command_line::notConverted_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("outputThere");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("line");

    QTest::newRow("ffmpeg fails") << kBroken.Title << QStringList{S("a.mp4")} << false
                                  << S("Done : 0 converted, 1 failed.") << S("[1/1] a.mp4 : Conversion failed (exit code");
    QTest::newRow("output exists") << kQuick.Title << QStringList{S("a.mp4")} << true
                                   << S("Done : 0 converted, 0 failed, 1 refused (output file exists).")
                                   << S("[1/1] a.mp4 : Output file exists ! Conversion aborted !");
    // The second mention of the file must not overwrite what the first one is writing, so one
    // converts and one is refused. The line is looked for without its number, which leaves open
    // which of the two it is.
    QTest::newRow("the same file twice") << kQuick.Title << QStringList{S("a.mp4"), S("a.mp4")} << false
                                         << S("Done : 1 converted, 0 failed, 1 refused (output file exists).")
                                         << S(" : refused (output file exists)");
    // A missing file counts as failed, not refused, and does not stop the other one from being
    // converted.
    QTest::newRow("no such file") << kQuick.Title << QStringList{S("a.mp4"), S("gone.mp4")} << false
                                  << S("Done : 1 converted, 1 failed.") << S("[2/2] gone.mp4 : failed");
}

void tst_command_line::notConverted()
{
    QFETCH(QString, preset);
    QFETCH(QStringList, files);
    QFETCH(bool, outputThere);
    QFETCH(QString, summary);
    QFETCH(QString, line);
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    const QString existing = work(S("quick_a.mkv"));
    // Four bytes that are no video stand for a file of the user's. The inner scope matters: f is
    // closed and written out at its end, before the program starts and looks.
    if (outputThere) {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("mine"), qint64(4));
    }

    const Result r = run(QStringList{S("--convert"), S("--presets"), m_presets, S("--preset"), preset} + files);
    // Every row ends with 1, even where one of two files was converted: the status says whether
    // all went well.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.endsWith(summary + u'\n'), qPrintable(r.err));
    QVERIFY2(r.err.contains(line), qPrintable(r.err));
    // The refused output must still hold the user's own bytes; the existence of the file alone
    // would not show that it was not begun anew.
    if (outputThere)
        QCOMPARE(readAll(existing), QByteArray("mine"));
    // A failed run leaves nothing that looks like a result.
    QVERIFY(!QFileInfo::exists(work(S("broken_a.mkv"))));
}

// A preset naming a hardware encoder that fails its trial here is refused with ffmpeg's reason
// before anything converts; with its fallback, the software twin converts, and the file's lines say so.
void tst_command_line::hardwareEncoderTried_data()
{
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    QTest::newRow("refused") << false << 1
                             << S("[1/1] a.mp4 : The hardware encoder 'h264_vaapi' does not work on this computer: No VA display found")
                             << S("Done : 0 converted, 1 failed.");
    QTest::newRow("fallback") << true << 0
                              << S("[1/1] a.mp4 : The hardware encoder 'h264_vaapi' does not work on this computer (No VA display found")
                              << S("Done : 1 converted, 0 failed.");
}

void tst_command_line::hardwareEncoderTried()
{
    QFETCH(bool, fallback);
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    // Written into m_presets in place of the usual three, so that "GPU" is the only title there.
    // The fallback is a property of the preset, not an option on the command line, so both rows
    // run the same command.
    Tpreset hardware{S("GPU"), QString(), S("ffmpeg -i [InputFile] -c:v h264_vaapi -qp 30 -c:a mp2 [InpuFilePath]gpu[InputFileName].mkv")};
    hardware.SoftwareFallback = fallback;
    QVERIFY(TestEnv::writePresets(m_presets, {hardware}));
    const Result r = run({S("--convert"), S("--presets"), m_presets, S("--preset"), S("GPU"), S("a.mp4")});
    // QTEST compares with the table's column of that name directly, which saves a QFETCH into a
    // variable.
    QTEST(r.exitCode, "exitCode");
    QFETCH(QString, line);
    QFETCH(QString, summary);
    QVERIFY2(r.err.contains(line), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(summary + u'\n'), qPrintable(r.err));
    // An output exists exactly when the fallback was allowed. This is also what shows that the
    // refusal came before any file was made.
    QCOMPARE(QFileInfo::exists(work(S("gpu_a.mkv"))), fallback);
    if (fallback)
        QVERIFY2(r.err.contains(S("'libx264' encodes instead.")), qPrintable(r.err));
}

void tst_command_line::interruptStopsEverything()
{
    // Three long inputs, two at once: Ctrl-C comes while two convert and one waits.
    const QString first = TestEnv::makeClip(work(S("l0.mp4")), 40, true, S("64x48"));
    // 40 s of input, read at its own pace by kPaced, keeps each ffmpeg busy for about 40 s. That
    // leaves ample time to see both at work and to interrupt them before either ends.
    QVERIFY(!first.isEmpty());
    QVERIFY(QFile::copy(first, work(S("l1.mp4"))));
    QVERIFY(QFile::copy(first, work(S("l2.mp4"))));

    QProcess program;
    prepare(program);
    program.start(m_binary, convertArgs(kPaced, {S("--jobs"), S("2"), S("l0.mp4"), S("l1.mp4"), S("l2.mp4")}));
    QVERIFY(program.waitForStarted(kWait));
    QString err;
    // Each call takes what has been written since the last one and adds it to err, because reading
    // empties QProcess's buffer. Two ffmpeg lines mean that both jobs have started and the third
    // file waits; 10 % is about 4 s into a 40 s clip.
    const auto converting = [&] {
        err += QString::fromUtf8(program.readAllStandardError());
        // Both outputs are being written, and progress is being told.
        return err.count(S(" : ffmpeg -re ")) == 2 && err.contains(S(" : 10 %"))
               && QDir(m_sandbox->workDir()).entryList({S("paced_*.mkv")}, QDir::Files).size() == 2;
    };
    // The second condition stops the polling when the program ends early. The check after it then
    // fails at once and prints what the program said, where waiting out the two minutes would tell
    // less.
    QTRY_VERIFY_WITH_TIMEOUT(converting() || program.state() == QProcess::NotRunning, kWait);
    QVERIFY2(program.state() == QProcess::Running, qPrintable(err));
    // Shows that the search finds the running converters. Without it the check at the end, that
    // none is left, could pass simply because the search text never matches.
    QVERIFY(processMentioning(work(S("paced_"))));

    ::kill(pid_t(program.processId()), SIGINT);
    QVERIFY(program.waitForFinished(kWait));
    err += QString::fromUtf8(program.readAllStandardError());
    // The program catches the signal and leaves by itself. Had the signal killed it, this would be
    // CrashExit and the outputs would not have been cleaned up.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a program ended by a signal: 128 plus the signal's number, and
    // SIGINT is 2.
    QCOMPARE(program.exitCode(), 130);
    QVERIFY2(err.endsWith(S("Interrupted : 0 converted, 0 failed, 2 aborted (2 incomplete output files deleted), "
                            "1 not started.\n")),
             qPrintable(err));
    QVERIFY2(err.contains(S(" : Incomplete output file removed : ") + work(S("paced_"))), qPrintable(err));
    QCOMPARE(QDir(m_sandbox->workDir()).entryList({S("paced_*")}, QDir::Files), QStringList());
    // Polled, because a converter may need a moment to disappear from the process list after the
    // program itself has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!processMentioning(work(S("paced_"))), kWait);
}

// The times people type, as ffmpeg reads them, go to ffmpeg in one form.
void tst_command_line::timeForms_data()
{
    // "90" and "1:30" must both come out as 00:01:30, since 1 x 60 + 30 = 90. A fraction stays as
    // typed and a missing leading zero is filled in. What is refused begins at a full day, or at
    // 60 for seconds written after a colon.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("given"); // empty: refused
    QTest::newRow("seconds") << S("90") << S("00:01:30");
    QTest::newRow("minutes and seconds") << S("1:30") << S("00:01:30");
    QTest::newRow("a fraction") << S("00:01:30.5") << S("00:01:30.5");
    QTest::newRow("one-digit hour") << S("1:00:00") << S("01:00:00");
    QTest::newRow("a day or more") << S("24:00:00") << QString();
    QTest::newRow("60 seconds on a clock") << S("00:00:60") << QString();
}

void tst_command_line::timeForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, given);
    const CommandLine::Options options =
        CommandLine::Parse({S("prog"), S("--convert"), S("--preset=T"), S("--from"), typed, S("a")});
    // Accepted or refused has to agree with the row before the text is looked at.
    QCOMPARE(options.error.isEmpty(), !given.isEmpty());
    // A refused time keeps the text that was typed, so that the message can quote it; an accepted
    // one is replaced by the form given to ffmpeg.
    QCOMPARE(options.from.text, given.isEmpty() ? typed : given);
    QVERIFY(CommandLine::HelpText().contains(S("00:01:30.5")));
}

// Two programs converting the same file at once: one converts, the other is refused as inside one
// program, and nothing deletes the file the first one wrote.
void tst_command_line::twoProgramsOneOutput()
{
    // At the input's pace each conversion takes about 3 s, so the two programs, started one right
    // after the other, overlap. With kQuick the first could be done before the second looks.
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 3, true, S("64x48")).isEmpty());
    QProcess first, second;
    // Both are started before either is waited for. Waiting inside this loop would run them one
    // after the other, and the test would no longer be about two at once.
    for (QProcess *p : {&first, &second}) {
        prepare(*p);
        p->start(m_binary, convertArgs(kPaced, {S("a.mp4")}));
    }
    for (QProcess *p : {&first, &second})
        QVERIFY(p->waitForFinished(kWait));
    const QString err = QString::fromUtf8(first.readAllStandardError() + "\n----\n" + second.readAllStandardError());
    // Which one wins is a matter of timing, so the codes are counted: one 0 and one 1, in either
    // order.
    QCOMPARE(QList<int>({first.exitCode(), second.exitCode()}).count(0), 1);
    QCOMPARE(QList<int>({first.exitCode(), second.exitCode()}).count(1), 1);
    QVERIFY2(err.contains(S("[1/1] a.mp4 : refused (output file exists)")), qPrintable(err));
    // The refused program must not clean up an output it did not make. Deleting it would take away
    // the file that the other program is still writing.
    QVERIFY2(!err.contains(S("removed")), qPrintable(err));
    // The whole 3 s are there, so the refused program has neither cut off the winner's file nor
    // begun it anew.
    const double seconds = TestEnv::probeDuration(work(S("paced_a.mkv")));
    QVERIFY2(qAbs(seconds - 3.0) < 0.2, qPrintable(QString::number(seconds) + u'\n' + err));
}

// A range that starts past the file's end is refused before ffmpeg runs: an output holding
// nothing is no conversion.
void tst_command_line::rangePastTheEnd()
{
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 3, true, S("64x48")).isEmpty());
    const Result r = run(convertArgs(kQuick, {S("--from"), S("00:10:00"), S("a.mp4")}));
    QCOMPARE(r.exitCode, 1);
    // The bracket is left open because the length found may go on with a fraction of a second
    // after 00:00:03.
    QVERIFY2(r.err.contains(S("[1/1] a.mp4 : The range starts at 00:10:00, at or after the end of the file (00:00:03")),
             qPrintable(r.err));
    // The lines that show a command begin with " : ffmpeg ". None is there, so the file was
    // refused on its length alone, before a conversion was started.
    QVERIFY2(!r.err.contains(S(" : ffmpeg ")), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(S("Done : 0 converted, 1 failed.\n")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(work(S("quick_a.mkv"))));
}

// From a time to the end is as long as plain ffmpeg makes it: the input's last fraction of a
// second is not lost.
void tst_command_line::fromToTheEnd_data()
{
    // The same moment is given in two forms: as a user types it, and as the number of seconds for
    // a plain ffmpeg run to compare with.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("ss"); // what plain ffmpeg is given
    QTest::newRow("seconds") << S("2") << S("2");
    QTest::newRow("a fraction") << S("00:00:01.5") << S("1.5");
    QTest::newRow("the last whole second") << S("0:03") << S("3");
}

void tst_command_line::fromToTheEnd()
{
    QFETCH(QString, from);
    QFETCH(QString, ss);
    const QString clip = work(S("tone.wav"));
    QProcess make;
    // 3.76 s is chosen for its fraction. A length rounded down to 3 s would lose the last 0.76 s,
    // and in the row that starts at 3 s nothing at all would be left.
    make.start(S("ffmpeg"), {S("-v"), S("error"), S("-f"), S("lavfi"), S("-i"), S("sine=d=3.76"), clip});
    QVERIFY(make.waitForFinished(kWait) && make.exitCode() == 0);
    // Uncompressed sound has no encoder frames to round up to, so the lengths of the two outputs
    // can be compared to a hundredth of a second.
    const Tpreset wav{S("WAV"), QString(), S("ffmpeg -i [InputFile] -c:a pcm_s16le [InpuFilePath]w[InputFileName].wav")};
    QVERIFY(TestEnv::writePresets(m_presets, {wav}));
    const Result r = run(QStringList{S("--convert"), S("--presets"), m_presets, S("--preset"), wav.Title, S("--from"), from,
                                     clip});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Without --to no length is worked out and passed on; ffmpeg simply reads to the end. A -t
    // derived from a rounded length is what would cut off the last part.
    QVERIFY2(!r.err.contains(S(" -t ")), qPrintable(r.err));
    QProcess plain;
    plain.start(S("ffmpeg"), {S("-v"), S("error"), S("-ss"), ss, S("-i"), clip, work(S("plain.wav"))});
    QVERIFY(plain.waitForFinished(kWait) && plain.exitCode() == 0);
    const double ours = TestEnv::probeDuration(work(S("w_tone.wav")));
    const double theirs = TestEnv::probeDuration(work(S("plain.wav")));
    // The expected lengths are 3.76 minus the start: 1.76, 2.26 and 0.76 s. The lower limit of 0.5
    // keeps two empty outputs from agreeing with each other.
    QVERIFY2(theirs > 0.5 && qAbs(ours - theirs) < 0.01, qPrintable(S("%1 against %2").arg(ours).arg(theirs)));
}

void tst_command_line::shorterThanASecond_data()
{
    // One file with sound only and one with a picture only, both shorter than a second, so that a
    // length kept in whole seconds would be 0.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("make"); // ffmpeg's arguments before the file's name
    QTest::newRow("57 ms of Opus") << S("short.opus")
                                   << QStringList{S("-f"), S("lavfi"), S("-i"), S("sine=d=0.057"), S("-c:a"), S("libopus")};
    QTest::newRow("0.8 s of MPEG") << S("short.mpg")
                                   << QStringList{S("-f"), S("lavfi"), S("-i"), S("testsrc=d=0.8:s=64x48"), S("-c:v"),
                                                  S("mpeg1video")};
}

// ffmpeg tells the length of a file shorter than a second: --from alone converts it to its end.
void tst_command_line::shorterThanASecond()
{
    QFETCH(QString, name);
    QFETCH(QStringList, make);
    const QString clip = work(name);
    QProcess maker;
    maker.start(S("ffmpeg"), QStringList{S("-v"), S("error")} + make + QStringList{clip});
    QVERIFY(maker.waitForFinished(kWait) && maker.exitCode() == 0);
    // Names an encoder for the picture and one for the sound, so one preset serves both rows:
    // ffmpeg has no use for the option of a stream that the input lacks.
    const Tpreset copy{S("Copy"), QString(), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a flac [InpuFilePath]c[InputFileName].mkv")};
    QVERIFY(TestEnv::writePresets(m_presets, {copy}));
    // Starting at 0 changes nothing in the output, but it makes this a run with a range, and a
    // range has to be checked against the file's length. That check is what a length below a
    // second could upset.
    const Result r = run({S("--convert"), S("--presets"), m_presets, S("--preset"), copy.Title, S("--from"), S("0"), clip});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(!r.err.contains(S("unknown")), qPrintable(r.err));
    // Any length above zero will do, as the shorter input lasts only 57 ms. The output's name
    // comes from the input's: short.opus gives c_short.mkv.
    QVERIFY(TestEnv::probeDuration(work(S("c_") + QFileInfo(name).completeBaseName() + S(".mkv"))) > 0);
}

// Linux names are bytes: a name that is not UTF-8 is converted, never called missing.
void tst_command_line::nameNotUtf8()
{
    // The bytes FF and FE occur nowhere in valid UTF-8, so no QString can stand for this name
    // exactly. The escape \xfe ends before the letter o, which is no hexadecimal digit.
    const QByteArray name = QByteArrayLiteral("n\xff\xfeo.mp4");
    QVERIFY(!TestEnv::makeClip(work(S("plain.mp4")), 1, true, S("64x48")).isEmpty());
    // The clip is made under a plain name and renamed by the system call, which takes bytes. Qt's
    // own functions would encode the name from a QString and could not produce it.
    QVERIFY(::rename(QFile::encodeName(work(S("plain.mp4"))).constData(),
                     (QFile::encodeName(m_sandbox->workDir()) + '/' + name).constData())
            == 0);
    // QProcess would make the arguments UTF-8: a shell hands the bytes over as they are.
    QProcess program;
    prepare(program);
    // The binary, the presets file and the title arrive as $0, $1 and $2, so their spaces need no
    // escaping. printf makes the two bytes from octal, \377 being FF and \376 being FE. Because of
    // exec the program takes the shell's place, and the exit code read below is its own.
    program.start(S("/bin/sh"), {S("-c"), S("exec \"$0\" --convert --presets \"$1\" --preset \"$2\" \"$(printf 'n\\377\\376o.mp4')\""),
                                 m_binary, m_presets, kQuick.Title});
    QVERIFY(program.waitForFinished(kWait));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    QVERIFY2(!err.contains(S("No such file")), qPrintable(err));
    // The output is looked up by pattern, since its name cannot carry the two bytes as they were.
    // One match also shows that the file was converted once.
    const QStringList outputs = QDir(m_sandbox->workDir()).entryList({S("quick_*.mkv")}, QDir::Files);
    QCOMPARE(outputs.size(), 1);
    QVERIFY(TestEnv::probeDuration(work(outputs.at(0))) > 0.5);
    // The link that stood for the name is gone with the run.
    QCOMPARE(QDir(m_sandbox->runtimeDir() + S("/harvolt-video-converter")).entryList({S("names-*")}, QDir::Dirs),
             QStringList());
}

// A reader that goes away mid-batch (`| head -1`) stops nothing: every file converts and the
// exit status says so.
void tst_command_line::closedPipe()
{
    const QString first = TestEnv::makeClip(work(S("f0.mp4")), 1, true, S("64x48"));
    QVERIFY(!first.isEmpty());
    for (int i = 1; i < 4; ++i)
        QVERIFY(QFile::copy(first, work(S("f%1.mp4").arg(i))));
    QProcess program;
    prepare(program);
    // "2>&1 >/dev/null" sends standard error into the pipe and then drops standard output; the
    // other way round both would be dropped. head leaves after one byte, so later lines are
    // written to a pipe without a reader, which by default kills a program with SIGPIPE.
    // PIPESTATUS[0] is the program's status, where $? would be head's, and it is the reason for
    // using bash.
    program.start(S("/bin/bash"),
                  {S("-c"), S("\"$0\" --convert --presets \"$1\" --preset \"$2\" --jobs 1 f0.mp4 f1.mp4 f2.mp4 f3.mp4 "
                              "2>&1 >/dev/null | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}"),
                   m_binary, m_presets, kQuick.Title});
    QVERIFY(program.waitForFinished(kWait));
    QCOMPARE(program.exitCode(), 0);
    // With one job at a time the last files start long after the reader has gone, so it is these
    // outputs that show the batch went on.
    for (int i = 0; i < 4; ++i)
        QVERIFY(TestEnv::probeDuration(work(S("quick_f%1.mkv").arg(i))) > 0.5);
}

// A FIFO among the files is refused at once with its reason; the others convert and the run ends.
void tst_command_line::fifoAmongFiles()
{
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    // Nothing ever writes to this FIFO, so opening it for reading would block for good. The
    // program has to look at the file's type before ffmpeg or a probe opens it; otherwise run()
    // would sit out its whole time limit.
    QCOMPARE(::mkfifo(QFile::encodeName(work(S("in.mp4"))).constData(), 0600), 0);
    const Result r = run(convertArgs(kQuick, {S("a.mp4"), S("in.mp4")}));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(S("[2/2] in.mp4 : This is a FIFO (named pipe), not a file")), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(S("Done : 1 converted, 1 failed.\n")), qPrintable(r.err));
    QVERIFY(TestEnv::probeDuration(work(S("quick_a.mkv"))) > 0.5);
}

void tst_command_line::windowInstallsStarterPresets()
{
    // The window, as a desktop starts it for a new user: the starter presets come into place.
    QProcess program;
    // True asks for a display here, unlike in the other tests: without arguments the program opens
    // its window and needs one.
    prepare(program, true);
    // What the window prints goes straight to the test's own output, so a program that fails to
    // start explains itself in the test's log.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(m_binary, QStringList());
    QVERIFY(program.waitForStarted(kWait));
    const QByteArray shipped = readAll(S(HARVOLT_SOURCE_DIR "/data/presets.xml"));
    // The file appears some time after the start, so its content is polled. If the program ends
    // first the polling stops as well, and the comparison after it decides, because the file may
    // have been put in place before that end.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(m_sandbox->presetsFile()) == shipped || program.state() == QProcess::NotRunning,
                             kWait);
    QCOMPARE(readAll(m_sandbox->presetsFile()), shipped);
    // It may still be building its window: the way it ends is not what this is about.
    program.kill();
    QVERIFY(program.waitForFinished(kWait));
}

// The manual page is made from --help: the batch options and folders are in it.
void tst_command_line::helpTellsBatchOptions()
{
    const Result help = run({S("--help")});
    QCOMPARE(help.exitCode, 0);
    // The pieces are looked for word for word, so rewording the help means changing them here. The
    // last one is shown to the user as written, with the shell's notation for a default: it is not
    // expanded.
    for (const char *piece : {"--output-dir <DIR>", "--skip-existing", "A FOLDER stands for every video and",
                              "below a FOLDER keeps the subfolders", "${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/"})
        QVERIFY2(help.out.contains(S(piece)), piece);
}

void tst_command_line::outputDirAndFolders_data()
{
    QTest::addColumn<QStringList>("args");    // after the preset; "@out" is the output folder, "@in" the inputs'
    QTest::addColumn<QStringList>("outputs"); // every output, relative to the work folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // Files given by themselves go directly into the output folder, whatever folders they came
    // from: in/deep/b.mp4 becomes out/quick_b.mkv, without "deep".
    QTest::newRow("lone files go straight in")
        << QStringList{S("--output-dir"), S("@out"), S("in/a.mp4"), S("in/deep/b.mp4")}
        << QStringList{S("out/quick_a.mkv"), S("out/quick_b.mkv")} << 0
        << QStringList{S("[2/2] b.mp4 : converted -> @out/quick_b.mkv")};
    // The same files found by walking "in" keep their place below it, so in/deep/er/c.mp4 ends in
    // out/deep/er. Files of one name in different subfolders then do not collide. The file left
    // out is notes.txt.
    QTest::newRow("a walked folder keeps its subfolders")
        << QStringList{S("--output-dir"), S("@out"), S("in")}
        << QStringList{S("out/deep/er/quick_c.mkv"), S("out/deep/quick_b.mkv"), S("out/quick_a.mkv")} << 0
        << QStringList{S("in : 3 video or audio files, 1 other file left out"),
                       S(" c.mp4 : converted -> @out/deep/er/quick_c.mkv"), S("Done : 3 converted, 0 failed.")};
    // Neither out nor x nor y exists beforehand. The line ends right after "files" because there
    // is nothing to leave out in in/deep, and then the second part of the sentence is missing
    // altogether.
    QTest::newRow("a folder made several levels deep")
        << QStringList{S("--output-dir"), S("@out/x/y"), S("@in/deep")}
        << QStringList{S("out/x/y/er/quick_c.mkv"), S("out/x/y/quick_b.mkv")} << 0
        << QStringList{S("@in/deep : 2 video or audio files\n")};
    QTest::newRow("a folder, outputs beside the files")
        << QStringList{S("in/deep")} << QStringList{S("in/deep/er/quick_c.mkv"), S("in/deep/quick_b.mkv")} << 0
        << QStringList{S("in/deep : 2 video or audio files\n")};
    // A folder with nothing to convert makes the exit status 1 although the summary counts no
    // failure: it is not a file, so it is in none of the counts, yet the user asked for something
    // that could not be done.
    QTest::newRow("a folder without media")
        << QStringList{S("in/empty"), S("in/a.mp4")} << QStringList{S("in/quick_a.mkv")} << 1
        << QStringList{S("in/empty : no video or audio file\n"), S("Done : 1 converted, 0 failed.")};
}

void tst_command_line::outputDirAndFolders()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, outputs);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QVERIFY(QDir().mkpath(work(S("in/deep/er"))));
    const QString clip = TestEnv::makeClip(work(S("in/a.mp4")), 1, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    QVERIFY(QDir().mkpath(work(S("in/empty"))));
    QVERIFY(QFile::copy(clip, work(S("in/deep/b.mp4"))));
    QVERIFY(QFile::copy(clip, work(S("in/deep/er/c.mp4"))));
    QVERIFY(TestEnv::writeAll(work(S("in/notes.txt")), "not a video\n"));
    // Arguments and expected lines get the same two replacements, since the lines quote paths as
    // they were given: "in" typed as a relative name is reported as "in", and "@in/deep" as the
    // full path.
    args.replaceInStrings(S("@out"), work(S("out")));
    args.replaceInStrings(S("@in"), work(S("in")));
    lines.replaceInStrings(S("@out"), work(S("out")));
    lines.replaceInStrings(S("@in"), work(S("in")));

    const Result r = run(convertArgs(kQuick, args));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    for (const QString &line : std::as_const(lines))
        QVERIFY2(r.err.contains(line), qPrintable(line + S("\n----\n") + r.err));
    // Searches the whole work folder, not just the expected places, so an output that landed
    // beside its input or in a wrong subfolder fails the comparison too.
    QCOMPARE(outputsBelow(m_sandbox->workDir(), S("quick_*")), outputs);
    for (const QString &output : std::as_const(outputs))
        QVERIFY2(TestEnv::probeDuration(work(output)) > 0.5, qPrintable(output));
    QCOMPARE(TestEnv::readAll(work(S("in/notes.txt"))), QByteArray("not a video\n"));
}

// An output folder inside the folder walked holds outputs, not inputs: a rerun of the same command
// finds everything converted and converts nothing of its own outputs (no out/out/quick_quick_…).
void tst_command_line::outputDirInsideWalk_data()
{
    // In each row the output folder lies below "in", so a walk comes across the outputs of an
    // earlier run. The part of the path below "in" is repeated under the output folder, which is
    // why in/deep/b.mp4 can end up in in/deep/out/deep.
    QTest::addColumn<QString>("outputDir"); // relative to the work folder
    QTest::addColumn<QStringList>("outputs"); // relative to the work folder, after each run
    QTest::newRow("just inside") << S("in/out")
                                 << QStringList{S("in/out/deep/quick_b.mkv"), S("in/out/quick_a.mkv")};
    QTest::newRow("beside the files of a subfolder") << S("in/deep/out")
                                                     << QStringList{S("in/deep/out/deep/quick_b.mkv"), S("in/deep/out/quick_a.mkv")};
    QTest::newRow("named through a link") << S("to out")
                                          << QStringList{S("in/out/deep/quick_b.mkv"), S("in/out/quick_a.mkv")};
}

void tst_command_line::outputDirInsideWalk()
{
    QFETCH(QString, outputDir);
    QFETCH(QStringList, outputs);
    QVERIFY(QDir().mkpath(work(S("in/deep"))));
    const QString clip = TestEnv::makeClip(work(S("in/a.mp4")), 1, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    QVERIFY(QFile::copy(clip, work(S("in/deep/b.mp4"))));
    // Only this row needs the link: the output folder is named by a path outside "in" but is the
    // same folder as in/out. Comparing the paths as text would not notice that it lies inside the
    // folder walked.
    if (outputDir == S("to out")) {
        QVERIFY(QDir().mkpath(work(S("in/out"))));
        QVERIFY(QFile::link(work(S("in/out")), work(outputDir)));
    }
    // --skip-existing is there from the first run, although nothing exists then, because the point
    // is that the very same command can be given again.
    const QStringList args = convertArgs(kQuick, {S("--skip-existing"), S("--output-dir"), work(outputDir), S("in")});

    const Result first = run(args);
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    QVERIFY2(first.err.endsWith(S("Done : 2 converted, 0 failed.\n")), qPrintable(first.err));
    QCOMPARE(outputsBelow(m_sandbox->workDir(), S("quick_*")), outputs);
    // Stamps taken between the runs are compared after the second one. They would show an output
    // that was written again even if its content came out the same.
    QList<Stamp> stamps;
    for (const QString &output : std::as_const(outputs))
        stamps << stampOf(work(output));

    const Result second = run(args);
    QVERIFY2(second.exitCode == 0, qPrintable(second.err));
    // Still two files, not four: the two outputs now lying below "in" are not counted as inputs.
    QVERIFY2(second.err.contains(S("in : 2 video or audio files\n")), qPrintable(second.err));
    QVERIFY2(second.err.endsWith(S("Done : 0 converted, 2 already converted, 0 failed.\n")), qPrintable(second.err));
    QCOMPARE(outputsBelow(m_sandbox->workDir(), S("quick_*")), outputs);
    for (qsizetype i = 0; i < outputs.size(); ++i)
        QCOMPARE(stampOf(work(outputs.at(i))), stamps.at(i));
}

// A folder's file whose name is not UTF-8 converts as the same file given by itself does, and a
// Core Audio file, unknown to the type database, is found by its name.
void tst_command_line::folderWithOddNamesAndTypes()
{
    QVERIFY(QDir().mkpath(work(S("in"))));
    QVERIFY(!TestEnv::makeClip(work(S("in/plain.mp4")), 1, true, S("64x48")).isEmpty());
    // The byte E9 begins a sequence of several bytes in UTF-8, and the "." after it cannot
    // continue one, so the name is not valid UTF-8. As in nameNotUtf8(), only the system call can
    // set it.
    QVERIFY(::rename(QFile::encodeName(work(S("in/plain.mp4"))).constData(),
                     (QFile::encodeName(work(S("in"))) + "/caf\xe9.mp4").constData())
            == 0);
    QProcess make;
    make.start(S("ffmpeg"), {S("-v"), S("error"), S("-f"), S("lavfi"), S("-i"), S("sine=d=1"), work(S("in/tone.caf"))});
    QVERIFY(make.waitForFinished(kWait) && make.exitCode() == 0);
    const Result r = run(convertArgs(kQuick, {work(S("in"))}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(work(S("in")) + S(" : 2 video or audio files\n")), qPrintable(r.err));
    // The byte that cannot be decoded is written as U+FFFD, the replacement character, so the
    // output's own name is valid UTF-8 again. "caf" sorts before "tone", which gives the order.
    QCOMPARE(outputsBelow(work(S("in")), S("quick_*")), (QStringList{S("quick_caf\uFFFD.mkv"), S("quick_tone.mkv")}));
    for (const QString &output : outputsBelow(work(S("in")), S("quick_*")))
        QVERIFY2(TestEnv::probeDuration(work(S("in/") + output)) > 0.5, qPrintable(output));
}

// With --skip-existing an output that is there counts as converted, unless the ledger of outputs
// proves it the unfinished output of a run that was killed: then it is converted again. A file it
// cannot prove so is never touched, and never counts as converted.
void tst_command_line::skipExisting_data()
{
    // The words in `noted` choose how skipExisting() prepares the ledger. What decides is whether
    // the entry's writer is gone, and whether the file it recorded is the very one now on disk.
    QTest::addColumn<bool>("skip");
    QTest::addColumn<QString>("noted"); // the ledger's entry: none, interrupted, replaced, unproven, elsewhere
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("convertedAgain");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");

    QTest::newRow("an output from an earlier run")
        << true << S("none") << 0 << false << S("[1/1] a.mp4 : already converted (output file exists) -> @output")
        << S("Done : 0 converted, 1 already converted, 0 failed.");
    // Here both hold: the writer no longer runs and the recorded file is the one found. Only this
    // combination allows the program to delete a file and convert again.
    QTest::newRow("cut off by a killed run")
        << true << S("interrupted") << 0 << true
        << S("[1/1] a.mp4 : Incomplete output file of an interrupted run removed : @output")
        << S("Done : 1 converted, 0 failed.");
    QTest::newRow("another file in the place of a killed run's")
        << true << S("replaced") << 0 << false << S("[1/1] a.mp4 : already converted (output file exists)")
        << S("Done : 0 converted, 1 already converted, 0 failed.");
    // The entry says that a run meant to write this output but not which file it created, so the
    // file found could be somebody else's. It is kept, and the input counts as failed so that the
    // user looks at it.
    QTest::newRow("killed before its file was noted")
        << true << S("unproven") << 1 << false
        << S("[1/1] a.mp4 : Output file left in place, maybe unfinished : a run that was cut off had begun writing it")
        << S("Done : 0 converted, 1 failed.");
    // A process on another machine cannot be checked from here and may still be writing, so this
    // file is kept as well and not taken for a finished output.
    QTest::newRow("being written from another machine")
        << true << S("elsewhere") << 1 << false << S("[1/1] a.mp4 : Output file left in place, maybe unfinished : it "
                                                     "was being written on ")
        << S("Done : 0 converted, 1 failed.");
    // The ledger would allow a new conversion, but without the option the program does not act on
    // it: an output that exists is refused like any other.
    QTest::newRow("cut off, without --skip-existing")
        << false << S("interrupted") << 1 << false << S("[1/1] a.mp4 : Output file exists ! Conversion aborted !")
        << S("Done : 0 converted, 0 failed, 1 refused (output file exists).");
}

void tst_command_line::skipExisting()
{
    QFETCH(bool, skip);
    QFETCH(QString, noted);
    QFETCH(int, exitCode);
    QFETCH(bool, convertedAgain);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    const QString output = work(S("quick_a.mkv"));
    // Seven bytes that are no video. If they are still there afterwards, the file was neither
    // removed nor written again.
    QVERIFY(TestEnv::writeAll(output, "partial"));
    const Stamp before = stampOf(output);

    // The test writes to the same ledger that the program reads, which is how it can stage the
    // remains of a killed run without having to kill one.
    OutputLedger ledger;
    if (noted != S("none")) {
        OutputLedger::Entry entry;
        entry.output = output;
        entry.input = OutputLedger::InputOf(work(S("a.mp4")), QString());
        // Starts from this process's own identity, so the host is right; the start time is then
        // shifted by one. A process id alone can be used again by the system, and the start time
        // is what tells two owners of it apart.
        entry.writer = OutputLedger::Self();
        // A writer that is gone: this process id, but another start.
        entry.writer.started += 1;
        if (noted == S("elsewhere"))
            entry.writer.host += S("-elsewhere");
        if (noted != S("unproven"))
            entry.file = File_Unit::IdOf(output);
        // The identity was taken from the file on disk and is now made to differ, as if the
        // recorded file had been deleted and another one put under its name.
        if (noted == S("replaced"))
            entry.file->inode += 1;
        QString error;
        QVERIFY2(ledger.put(entry, &error), qPrintable(error));
    }

    QStringList args{S("a.mp4")};
    if (skip)
        args.prepend(S("--skip-existing"));
    const Result r = run(convertArgs(kQuick, args));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    // Works on a copy, because replace() changes the string it is called on. The path could not be
    // put into the table, which is filled before the sandbox exists.
    QVERIFY2(r.err.contains(QString(line).replace(S("@output"), output)), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(summary + u'\n'), qPrintable(r.err));
    if (convertedAgain) {
        QVERIFY(TestEnv::probeDuration(output) > 0.5);
    } else {
        QCOMPARE(TestEnv::readAll(output), QByteArray("partial"));
        QCOMPARE(stampOf(output), before);
    }
    // Counted as converted, it was not refused first.
    if (exitCode == 0)
        QVERIFY2(!r.err.contains(S("Conversion aborted")), qPrintable(r.err));
    // What the entry told is settled; one that proves nothing stays for whoever looks next, and a
    // run that converted the file says so.
    QCOMPARE(bool(ledger.entry(output)), (noted != S("none") && noted != S("replaced")) || !skip);
    // After the new conversion the entry says that the file is finished, so a later run will
    // accept it in place of converting it once more.
    if (convertedAgain)
        QCOMPARE(int(ledger.judge(output)), int(OutputLedger::Verdict::Finished));
}

// A batch killed mid-way (SIGKILL: nothing of the program runs, ffmpeg dies with it) is finished by
// the same command: the cut-off output is converted again, the finished ones are left as they are,
// and every file is converted once.
void tst_command_line::killedBatchFinishedByRerun()
{
    const QString first = TestEnv::makeClip(work(S("k1.mp4")), 3, true, S("64x48"));
    QVERIFY(!first.isEmpty());
    QVERIFY(QFile::copy(first, work(S("k2.mp4"))));
    QVERIFY(QFile::copy(first, work(S("k3.mp4"))));
    // One job at a time makes the state at the kill simple: one file finished, one under way, one
    // not begun. Paced input gives each about 3 s, enough to hit the middle one.
    const QStringList args = convertArgs(kPaced, {S("--skip-existing"), S("--jobs"), S("1"), S("k1.mp4"), S("k2.mp4"), S("k3.mp4")});

    QProcess program;
    prepare(program);
    program.start(m_binary, args);
    QVERIFY(program.waitForStarted(kWait));
    ProcessWatch::Reaper reaper;
    reaper.add(quint32(program.processId()));
    // Files start in the order their probes end: whichever converted first, and whichever is
    // under way next.
    QString killed;
    // Matches a progress line such as "[2/3] k2.mp4 : 12 %" and captures the name. The lines with
    // a command or a result have no number and percent sign after the colon, so they do not match.
    const QRegularExpression underWayLine(S("\\] (k\\d\\.mp4) : \\d+ %"));
    QString done, cut;
    const auto underWay = [&] {
        killed += QString::fromUtf8(program.readAllStandardError());
        const qsizetype converted = killed.indexOf(S(" : converted -> "));
        // Exactly one file may be finished. Before that there is nothing to protect from the
        // rerun, and with two finished the third would be the last, which is not the state this
        // test is about.
        if (converted < 0 || killed.count(S(" : converted -> ")) != 1)
            return false;
        // In "[1/3] k1.mp4 : converted -> ..." `converted` is the position just after the name.
        // Searching backwards from there finds the space before it, and the next six characters
        // are the name, since "k1.mp4" has six.
        done = killed.mid(killed.lastIndexOf(u' ', converted - 1) + 1, 6);
        // The search starts at the line that tells the first success, so the earlier progress
        // lines of the finished file are passed over and the match belongs to the file that
        // follows.
        const QRegularExpressionMatch next = underWayLine.match(killed, converted);
        cut = next.hasMatch() ? next.captured(1) : QString();
        return !cut.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(underWay() || program.state() == QProcess::NotRunning, kWait);
    QVERIFY2(program.state() == QProcess::Running, qPrintable(killed));
    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(kWait));
    // SIGKILL cannot be caught, so the program had no chance to remove its output or to update the
    // ledger. The rerun has nothing to go by but what was noted beforehand.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    // The rerun must not start while an ffmpeg of the killed run might still be writing to the
    // cut-off output.
    QTRY_VERIFY_WITH_TIMEOUT(!processMentioning(work(S("paced_"))), kWait);
    const auto output = [this](const QString &input) { return work(S("paced_") + QFileInfo(input).baseName() + S(".mkv")); };
    QVERIFY2(done != cut, qPrintable(killed));
    QVERIFY(QFileInfo::exists(output(cut)));
    // Two outputs are on disk, the finished one and the one cut off; the third file had not been
    // begun.
    QCOMPARE(QDir(m_sandbox->workDir()).entryList({S("paced_*")}, QDir::Files).size(), 2);
    const Stamp finished = stampOf(output(done));

    const Result again = run(args);
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QVERIFY2(again.err.contains(done + S(" : already converted (output file exists) -> ") + output(done)),
             qPrintable(again.err));
    QVERIFY2(again.err.contains(cut + S(" : Incomplete output file of an interrupted run removed : ") + output(cut)),
             qPrintable(again.err));
    // The two converted are the one cut off and the one not begun; the one already converted is
    // the file finished before the kill.
    QVERIFY2(again.err.endsWith(S("Done : 2 converted, 1 already converted, 0 failed.\n")), qPrintable(again.err));
    QCOMPARE(stampOf(output(done)), finished);
    // 3 s each within 0.2. An output that was cut off and then accepted as it was would be
    // shorter.
    for (const char *name : {"paced_k1.mkv", "paced_k2.mkv", "paced_k3.mkv"}) {
        const double seconds = TestEnv::probeDuration(work(S(name)));
        QVERIFY2(qAbs(seconds - 3.0) < 0.2, qPrintable(S("%1: %2").arg(S(name)).arg(seconds)));
    }
    // Each file was converted to its end once, over both runs.
    for (const char *name : {"k1.mp4", "k2.mp4", "k3.mp4"}) {
        const QString done = S(" %1 : converted -> ").arg(S(name));
        // The successes are counted over both logs together: none would mean a file that was only
        // claimed to be converted, two that a finished one was made again.
        QCOMPARE(killed.count(done) + again.err.count(done), 1);
    }
    // Every output is noted finished, from its own input.
    OutputLedger ledger;
    for (const char *name : {"k1", "k2", "k3"}) {
        const QString made = work(S("paced_%1.mkv").arg(S(name)));
        QCOMPARE(int(ledger.judge(made)), int(OutputLedger::Verdict::Finished));
        QCOMPARE(ledger.entry(made)->input.path, work(S("%1.mp4").arg(S(name))));
    }

    // A third run converts nothing and touches nothing.
    QList<Stamp> stamps;
    for (const char *name : {"paced_k1.mkv", "paced_k2.mkv", "paced_k3.mkv"})
        stamps << stampOf(work(S(name)));
    const Result third = run(args);
    QVERIFY2(third.exitCode == 0, qPrintable(third.err));
    QVERIFY2(third.err.endsWith(S("Done : 0 converted, 3 already converted, 0 failed.\n")), qPrintable(third.err));
    QVERIFY2(!third.err.contains(S(" : ffmpeg ")), qPrintable(third.err));
    QList<Stamp> after;
    for (const char *name : {"paced_k1.mkv", "paced_k2.mkv", "paced_k3.mkv"})
        after << stampOf(work(S(name)));
    // All three stamps are as they were before the third run, so accepting an output does not
    // write to it, not even to set its time.
    QCOMPARE(after, stamps);
}

// Two inputs whose outputs are one file: the second is refused before it starts, naming the first,
// and a rerun never counts the first one's output as the second's.
void tst_command_line::twoInputsOneOutput_data()
{
    // Names are kept as bytes, because a QString could not hold the second pair: both would be
    // decoded to the same text.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // The input's extension is not part of the output's name, so both give quick_lena.mkv. The
    // content is the same clip in either case.
    QTest::newRow("two containers of one name") << QByteArray("lena.mp4") << QByteArray("lena.mkv");
    // Each byte that is not UTF-8 becomes U+FFFD in the output's name.
    QTest::newRow("names that are not UTF-8") << QByteArray("lena\xe9.mp4") << QByteArray("lena\xe8.mp4");
}

void tst_command_line::twoInputsOneOutput()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QVERIFY(!TestEnv::makeClip(work(S("clip.mp4")), 1, true, S("64x48")).isEmpty());
    const QByteArray folder = QFile::encodeName(m_sandbox->workDir()) + '/';
    QVERIFY(QFile::copy(work(S("clip.mp4")), work(S("copy.mp4"))));
    QCOMPARE(::rename(QFile::encodeName(work(S("clip.mp4"))).constData(), (folder + first).constData()), 0);
    QCOMPARE(::rename(QFile::encodeName(work(S("copy.mp4"))).constData(), (folder + second).constData()), 0);
    // Removes the two names whichever way the function ends, since a failing QVERIFY returns in
    // the middle. They are unlinked as bytes, like they were made, and before cleanup() drops the
    // sandbox.
    const auto cleanNames = qScopeGuard([&] {
        ::unlink((folder + first).constData());
        ::unlink((folder + second).constData());
    });
    // QProcess would make the arguments UTF-8: printf in a shell hands the bytes over as they are.
    const auto printable = [](const QByteArray &name) {
        QString escaped;
        // Bytes from 80 up are written as a backslash and three octal digits, which printf turns
        // back into the byte: E9 becomes \351 and E8 becomes \350. Three digits are always
        // written, so a digit following in the name is not drawn into the escape.
        for (const char c : name)
            escaped += uchar(c) < 0x80 ? QString(QLatin1Char(c)) : S("\\%1").arg(uchar(c), 3, 8, QLatin1Char('0'));
        return escaped;
    };
    const auto runBoth = [&](bool skip) {
        QProcess program;
        prepare(program);
        // $3 stands without quotes on purpose: when it is empty the shell drops it, where a quoted
        // one would reach the program as an empty file name. The other arguments are quoted, and
        // exec makes the exit code that of the program.
        program.start(S("/bin/sh"), {S("-c"), S("exec \"$0\" --convert --presets \"$1\" --preset \"$2\" --jobs 1 $3 "
                                               "\"$(printf \"$4\")\" \"$(printf \"$5\")\""),
                                     m_binary, m_presets, kQuick.Title, skip ? S("--skip-existing") : QString(),
                                     printable(first), printable(second)});
        program.waitForFinished(kWait);
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    };
    const QString firstName = work(QFile::decodeName(first));
    const auto [firstCode, firstErr] = runBoth(false);
    // One was converted and one refused, so the batch as a whole did not succeed.
    QVERIFY2(firstCode == 1, qPrintable(firstErr));
    QCOMPARE(firstErr.count(S(" : converted -> ")), 1);
    QVERIFY2(firstErr.contains(S("is also the output of ") + firstName), qPrintable(firstErr));
    const QStringList outputs = QDir(m_sandbox->workDir()).entryList({S("quick_*.mkv")}, QDir::Files);
    QCOMPARE(outputs.size(), 1);
    // Taken after the first run, to show at the end that the second run left this output as it
    // was.
    const Stamp made = stampOf(work(outputs.at(0)));

    // Run again to finish the batch: the first is done, the second is still refused.
    const auto [againCode, againErr] = runBoth(true);
    QVERIFY2(againCode == 1, qPrintable(againErr));
    // Only the first input may count as converted. The output does exist for the second one too,
    // but it was made from another file, and accepting it would tell the user that a file is done
    // which never was.
    QCOMPARE(againErr.count(S(" : already converted")), 1);
    QVERIFY2(againErr.contains(S("is also the output of ") + firstName), qPrintable(againErr));
    QVERIFY2(!againErr.contains(S(" : converted -> ")), qPrintable(againErr));
    QCOMPARE(stampOf(work(outputs.at(0))), made);
}

// A batch killed at random moments, and each time run again with --skip-existing: every file is
// converted once to its end, and no finished output is ever removed or made again.
void tst_command_line::randomKills()
{
    const QString first = TestEnv::makeClip(work(S("r1.mp4")), 2, true, S("64x48"));
    QVERIFY(!first.isEmpty());
    QStringList inputs{S("r1.mp4")};
    for (int i = 2; i <= 6; ++i) {
        inputs << S("r%1.mp4").arg(i);
        QVERIFY(QFile::copy(first, work(inputs.constLast())));
    }
    // Six clips of 2 s, two at a time and at the input's pace, need about 6 s. No single run in
    // the loop below lasts that long, so the batch can only be completed over several of them.
    const QStringList args = convertArgs(kPaced, QStringList{S("--skip-existing"), S("--jobs"), S("2")} + inputs);
    const auto output = [this](const QString &input) { return work(S("paced_") + QFileInfo(input).baseName() + S(".mkv")); };
    OutputLedger ledger;
    // The outputs that the ledger has called finished, with their stamps at that moment. Entries
    // are only added: from then on the file must keep its stamp through all the kills to come.
    QHash<QString, Stamp> finished;
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (int kill = 0; kill < 20; ++kill) {
        QProcess program;
        prepare(program);
        program.start(m_binary, args);
        QVERIFY(program.waitForStarted(kWait));
        // Between 50 and 2249 ms, as bounded() stays below its argument. Short waits hit the
        // program while it starts or has just noted an output; those above 2 s can hit the moment
        // in which a conversion ends and is recorded.
        QTest::qWait(50 + int(random.bounded(2200)));
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(kWait));
        // As long as an ffmpeg of the killed run is alive, outputs may still change, and a stamp
        // taken now could differ a moment later for no fault of the program's.
        QTRY_VERIFY_WITH_TIMEOUT(!processMentioning(work(S("paced_"))), kWait);
        for (const QString &input : std::as_const(inputs)) {
            const QString made = output(input);
            // An output known as finished is compared with its first stamp; one not known yet is
            // looked up in the ledger and recorded once that calls it finished. An output the
            // ledger does not vouch for is left out, since the next run may replace it.
            if (finished.contains(made))
                QVERIFY2(stampOf(made) == finished.value(made), qPrintable(S("kill %1: %2").arg(kill).arg(made)));
            else if (ledger.judge(made) == OutputLedger::Verdict::Finished)
                finished.insert(made, stampOf(made));
        }
    }
    // This run is left to end by itself, so it has to finish whatever the kills left behind, be it
    // cut off, begun or untouched.
    const Result last = run(args);
    QVERIFY2(last.exitCode == 0, qPrintable(last.err));
    for (const QString &input : std::as_const(inputs)) {
        const QString made = output(input);
        const double seconds = TestEnv::probeDuration(made);
        QVERIFY2(qAbs(seconds - 2.0) < 0.3, qPrintable(S("%1: %2").arg(made).arg(seconds)));
        QCOMPARE(int(ledger.judge(made)), int(OutputLedger::Verdict::Finished));
        // The last run must respect the finished files as well, not only the runs that were
        // killed.
        if (finished.contains(made))
            QCOMPARE(stampOf(made), finished.value(made));
        // Counted as converted by the last run only where an earlier one had finished it.
        QCOMPARE(last.err.contains(QFileInfo(input).fileName() + S(" : already converted")), finished.contains(made));
    }
}

// A preset ending in "-" sends the media to the program's standard output, one file at a time;
// no file named "-" is ever looked at or told of.
void tst_command_line::standardOutput()
{
    // Nut is a container that can be written without going back in the file, which a pipe would
    // not allow. The "-" at the end takes the place of a path with placeholders.
    const Tpreset toStdout{S("To stdout"), QString(), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 -f nut -")};
    QVERIFY(TestEnv::writePresets(m_presets, {toStdout}));
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    QVERIFY(QFile::copy(work(S("a.mp4")), work(S("b.mp4"))));
    // A file named "-" where it would have been looked for is left alone.
    QVERIFY(TestEnv::writeAll(work(S("-")), "not media"));

    QProcess program;
    prepare(program);
    // Has to be set before the start. The media then goes to a file directly, which can be probed
    // afterwards, and standard error can be read on its own.
    program.setStandardOutputFile(work(S("out.nut")));
    program.start(m_binary, convertArgs(toStdout, {S("a.mp4")}));
    QVERIFY(program.waitForFinished(kWait));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    // The line ends after "converted": there is no path to show, so the arrow is left out as well.
    QVERIFY2(err.contains(S("[1/1] a.mp4 : converted\n")), qPrintable(err));
    QVERIFY2(!err.contains(S(" -> ")), qPrintable(err));
    QVERIFY2(qAbs(TestEnv::probeDuration(work(S("out.nut"))) - 1.0) < 0.2, qPrintable(err));
    QCOMPARE(TestEnv::readAll(work(S("-"))), QByteArray("not media"));

    // Two at once would interleave their media: refused, each with the reason.
    const Result both = run(convertArgs(toStdout, {S("--jobs"), S("2"), S("a.mp4"), S("b.mp4")}));
    QCOMPARE(both.exitCode, 1);
    QCOMPARE(both.err.count(S("writes its output to standard output")), 2);
    // Both were refused before any media was written. One that had started first would have left
    // part of its output here.
    QVERIFY(both.out.isEmpty());
}

// What the program costs over plain ffmpeg is mostly ffmpeg's starts: without a range each file
// is converted by one ffmpeg and nothing else, and never more run at once than --jobs says, the
// probes a range needs included.
void tst_command_line::ffmpegStartsPerFile_data()
{
    // startsPerFile is 1 for whole files, the conversion itself, and 2 with a range, where the
    // length has to be probed before the range can be checked. The number of jobs must not change
    // it.
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("startsPerFile");

    QTest::newRow("whole files, one at a time") << QStringList() << 1 << 1;
    QTest::newRow("whole files, two at once") << QStringList() << 2 << 1;
    QTest::newRow("a range, two at once") << QStringList{S("--from"), S("00:00:00.5")} << 2 << 2;
    QTest::newRow("a range, one at a time") << QStringList{S("--to"), S("1")} << 1 << 2;
}

void tst_command_line::ffmpegStartsPerFile()
{
    QFETCH(QStringList, range);
    QFETCH(int, jobs);
    QFETCH(int, startsPerFile);
    const int files = 6;
    const QString first = TestEnv::makeClip(work(S("s0.mp4")), 2, true, S("64x48"));
    QVERIFY(!first.isEmpty());
    QStringList names{S("s0.mp4")};
    for (int i = 1; i < files; ++i) {
        QVERIFY(QFile::copy(first, work(S("s%1.mp4").arg(i))));
        names << S("s%1.mp4").arg(i);
    }
    // Every ffmpeg the program starts goes through this one, which notes when it runs.
    const QString log = work(S("starts.log"));
    // Looked up before the wrapper is written, so the path put into the script is that of the real
    // ffmpeg; a script that found itself would start itself without end.
    const QString ffmpeg = QStandardPaths::findExecutable(S("ffmpeg"));
    QVERIFY(!ffmpeg.isEmpty());
    const QString wrapper = QDir(m_sandbox->toolsDir()).filePath(S("ffmpeg"));
    // Each start is noted with the shell's process id and the arguments, each end with the same
    // id. The wrapper hands on ffmpeg's exit code, because the program judges the conversion by
    // it. The clips were made earlier, so their ffmpeg runs are not in the log.
    TestEnv::writeAll(wrapper, S("#!/bin/sh\necho \"start $$ $*\" >> '%1'\n'%2' \"$@\"\nrc=$?\necho \"end $$\" >> '%1'\n"
                                 "exit $rc\n").arg(log, ffmpeg).toUtf8());
    // A file just written is not executable, and without that right it would not be picked as a
    // program.
    QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const Result r = run(convertArgs(kQuick, range + QStringList{S("--jobs"), QString::number(jobs)} + names));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.err.endsWith(S("Done : %1 converted, 0 failed.\n").arg(files)), qPrintable(r.err));

    // `alive` goes up with each start and down with each end in the order of the log, and `most`
    // keeps its highest value: start, start, end, start gives 1, 2, 1, 2 and so a peak of 2.
    int starts = 0, listings = 0, alive = 0, most = 0;
    for (const QByteArray &line : readAll(log).split('\n')) {
        if (line.startsWith("start ")) {
            ++starts;
            // The question which encoders ffmpeg has belongs to the whole run, not to a file, so
            // it is counted apart and must be asked once.
            listings += line.contains(" -encoders") ? 1 : 0;
            most = qMax(most, ++alive);
        } else if (line.startsWith("end ")) {
            --alive;
        }
    }
    QCOMPARE(listings, 1);
    // For six files that is 6 without a range and 12 with one. A probe added for every file would
    // show here at once.
    QCOMPARE(starts - listings, files * startsPerFile);
    // Covers every kind of start, since the peak is taken over the whole log: a probe running
    // beside two conversions would make it 3 with --jobs 2.
    QVERIFY2(most <= jobs, qPrintable(QString::number(most)));
    // Every ffmpeg that was started has also ended by the time the program is done.
    QCOMPARE(alive, 0);
    // Told from the conversion's own lines when there was no probe: the outputs are whole.
    for (int i = 0; i < files; ++i)
        QVERIFY(TestEnv::probeDuration(work(S("quick_s%1.mkv").arg(i))) > 0.4);
}

void tst_command_line::measuresText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("ssim"); // -1: none
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("tally"); // of three such outputs

    QTest::newRow("size only") << qint64(2048) << -1.0 << -1.0 << QString() << QString();
    // 1,536,000 / 1,048,576 = 1.4648, told as 1.46 MB. Three outputs make 4,608,000 bytes or
    // 4.3945 MB, so 4.39: the bytes are added up before rounding, as 3 x 1.46 would give 4.38.
    QTest::newRow("checked") << qint64(1536000) << 30.04 << -1.0 << S("1.46 MB, 30.0 s decoded")
                             << S("Outputs : 4.39 MB in all, 3 measured.");
    QTest::newRow("measured") << qint64(1536000) << 12.0 << 0.98512 << S("1.46 MB, 12.0 s decoded, SSIM 0.9851")
                              << S("Outputs : 4.39 MB in all, 3 measured, worst SSIM 0.9851.");
}

// One output's figures on its line, and the batch's after the summary: only when something
// beyond the size was found.
void tst_command_line::measuresText()
{
    QFETCH(qint64, bytes);
    QFETCH(double, seconds);
    QFETCH(double, ssim);
    QFETCH(QString, output);
    QFETCH(QString, tally);
    JobOutcome outcome;
    outcome.kind = JobOutcome::Kind::Converted;
    outcome.measures.bytes = bytes;
    outcome.measures.seconds = seconds;
    // The measure is left unset for the rows with -1, rather than set to a number that could be
    // taken for a very bad result.
    if (ssim >= 0)
        outcome.measures.ssim = ssim;
    QCOMPARE(MeasuresText(outcome.measures), output);
    JobTally summary;
    for (int i = 0; i < 3; ++i)
        summary.add(outcome);
    QCOMPARE(summary.outputBytes, 3 * bytes);
    QCOMPARE(TallyText(summary, TallyWording::Measures), tally);
    // The summary line does not change with the figures. They stand in a line of their own, so
    // scripts that read the summary see the same text with and without them.
    QCOMPARE(ProgressPrinter::SummaryText(summary), S("Done : 3 converted, 0 failed."));
}

void tst_command_line::verify_data()
{
    // `measured` is the number of outputs that pass the check and so have figures to tell; the cut
    // file has none, because its output is refused.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("measured");

    QTest::newRow("whole") << QStringList{S("whole.mp4")} << 0 << S("Done : 1 converted, 0 failed.") << 1;
    QTest::newRow("cut") << QStringList{S("cut.mp4")} << 1 << S("Done : 0 converted, 1 failed.") << 0;
    QTest::newRow("both") << QStringList{S("whole.mp4"), S("cut.mp4")} << 1 << S("Done : 1 converted, 1 failed.") << 1;
}

// --verify: each output decoded whole; one cut short (its input cut with head -c, its conversion
// exiting 0) fails its file, and the exit status says so. The outputs' figures are told.
void tst_command_line::verify()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QString, summary);
    QFETCH(int, measured);
    // +faststart places the file's index at its beginning. After cutting, the first half still has
    // an index that promises 4 s, so ffmpeg opens it and converts what is there. With the index at
    // the end the cut file could not be read at all, and no check would be needed to notice.
    const QString whole = TestEnv::makeClip(work(S("whole.mp4")), 4, true, S("160x120"),
                                            {S("-c:v"), S("libx264"), S("-preset"), S("ultrafast"), S("-c:a"), S("aac"),
                                             S("-movflags"), S("+faststart")});
    QVERIFY(!whole.isEmpty());
    int rc = -1;
    // Keeps the first half of the bytes. The size goes in as a number, the two paths as $0 and $1,
    // so that they need no escaping.
    TestEnv::runTool(S("sh"), {S("-c"), S("head -c %1 \"$0\" > \"$1\"").arg(QFileInfo(whole).size() / 2), whole, work(S("cut.mp4"))}, &rc);
    QCOMPARE(rc, 0);
    // Without --verify the cut one passes for converted.
    if (files.size() == 1 && files.first() == S("cut.mp4")) {
        const Result unchecked = run(convertArgs(kQuick, files));
        QVERIFY2(unchecked.exitCode == 0, qPrintable(unchecked.err));
        // The unchecked run has left its output. Had it stayed, the run with --verify would refuse
        // the file as existing and never get to decode it.
        QVERIFY(QFile::remove(work(S("quick_cut.mkv"))));
    }
    const Result r = run(convertArgs(kQuick, QStringList{S("--verify")} + files));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), qPrintable(r.err));
    if (measured > 0) {
        const qint64 bytes = QFileInfo(work(S("quick_whole.mkv"))).size();
        QVERIFY2(r.err.contains(S(" : converted -> %1 (%2, 4.0 s decoded)\n").arg(work(S("quick_whole.mkv")),
                                                                                  File_Unit::BytesToReadableSize(bytes))),
                 qPrintable(r.err));
        // With figures the line of the outputs comes last and the summary just before it; without
        // any, the summary itself is the last line.
        QCOMPARE(lines.at(lines.size() - 2), summary);
        QCOMPARE(lines.last(), S("Outputs : %1 in all, 1 measured.").arg(File_Unit::BytesToReadableSize(bytes)));
    } else {
        QCOMPARE(lines.last(), summary);
    }
    if (files.contains(S("cut.mp4"))) {
        // How much of the sound and picture survives the cut depends on the encoders, so the
        // length found is matched by a pattern. The length planned is that of the whole clip.
        QVERIFY2(r.err.contains(QRegularExpression(S("cut.mp4 : Conversion failed \\(the output is [0-9.]+ s long, 4.0 s were planned\\)"))),
                 qPrintable(r.err));
        // An output that fails the check is removed, so it cannot be taken for a good one later,
        // neither by the user nor by --skip-existing.
        QVERIFY(!QFileInfo::exists(work(S("quick_cut.mkv"))));
    }
}

void tst_command_line::estimate_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // standard output, in order
    QTest::addColumn<QString>("err");       // standard error holds it

    QTest::newRow("two files") << kQuick.Title << QStringList{S("a.mp4"), S("b.mp4")} << 0
                               << QStringList{S("[1/2] a.mp4 : about "), S("[2/2] b.mp4 : about "),
                                              S("Estimated : 2 of 2 files, about ")}
                               << QString();
    QTest::newRow("with a range") << kQuick.Title << QStringList{S("--from"), S("2"), S("--to"), S("9"), S("a.mp4")} << 0
                                  << QStringList{S("[1/1] a.mp4 : about "), S("Estimated : 1 of 1 file, about ")}
                                  << QString();
    QTest::newRow("with a size goal") << kQuick.Title << QStringList{S("--target-size"), S("2M"), S("a.mp4")} << 0
                                      << QStringList{S("[1/1] a.mp4 : about "), S("Estimated : 1 of 1 file, about ")}
                                      << QString();
    QTest::newRow("with a quality goal") << kQuick.Title << QStringList{S("--target-quality"), S("good"), S("a.mp4")} << 0
                                         << QStringList{S("[1/1] a.mp4 : about "), S("Estimated : 1 of 1 file, about ")}
                                         << QString();
    // Ten kilobytes cannot hold 12 s of picture and sound, so there is nothing to estimate. The
    // sums then give the count alone, without the "about" part.
    QTest::newRow("a size too small") << kQuick.Title << QStringList{S("--target-size"), S("10k"), S("a.mp4")} << 1
                                      << QStringList{S("Estimated : 0 of 1 file.")} << S("is too small for 12.0 s");
    QTest::newRow("ffmpeg fails") << kBroken.Title << QStringList{S("a.mp4")} << 1
                                  << QStringList{S("Estimated : 0 of 1 file.")} << S("[1/1] a.mp4 : failed");
    QTest::newRow("no such file") << kQuick.Title << QStringList{S("a.mp4"), S("gone.mp4")} << 1
                                  << QStringList{S("[1/2] a.mp4 : about "), S("Estimated : 1 of 2 files, about ")}
                                  << S("[2/2] gone.mp4 : failed");
}

// --estimate converts nothing: no output, nothing in the ledger; a line per file and the sums on
// standard output, and the exit status of a conversion.
void tst_command_line::estimate()
{
    QFETCH(QString, preset);
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QFETCH(QString, err);
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 12, true, S("64x48")).isEmpty());
    QVERIFY(!TestEnv::makeClip(work(S("b.mp4")), 3, true, S("64x48")).isEmpty());
    // Taken after the clips are made, with folders included, so that a sample or a temporary
    // folder left behind would show in the comparison at the end.
    const QStringList before = QDir(m_sandbox->workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Result r = run(QStringList{S("--convert"), S("--estimate"), S("--presets"), m_presets, S("--preset"), preset} + files);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
    const QStringList out = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), lines.size());
    // The files' lines as they are estimated, the sums last.
    QStringList fileLines = out.mid(0, out.size() - 1);
    // The files are estimated side by side and may be told in any order. Sorting puts [1/2] before
    // [2/2], while the line with the sums is kept out of the sorting and put back at the end.
    fileLines.sort();
    fileLines.append(out.last());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(fileLines.at(i).startsWith(lines.at(i)), qPrintable(r.out));
    // Each figure is told: the size, the time, and the SSIM of a sample with a picture.
    // With a quality goal, the encoder's value the search found.
    const QString value = files.contains(S("--target-quality")) ? S("; encoder value [0-9.]+") : QString();
    for (const QString &line : out.mid(0, out.size() - 1)) {
        // Matches a whole line such as " : about 1.2 MB, encoded in about 00:00:03; SSIM 0.9876".
        // The pattern is tied to the end of the line, so an encoder value that is told without a
        // quality goal fails the match as well.
        const QRegularExpression figures(S(" : about [0-9.]+ [KMG]?B, encoded in about [0-9]{2}:[0-9]{2}:[0-9]{2}; SSIM [01][.][0-9]{4}")
                                         + value + u'$');
        QVERIFY2(figures.match(line).hasMatch(), qPrintable(line));
    }
    if (!err.isEmpty())
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // An estimate must not speak of files as converted, neither in a line of its own nor through
    // the usual summary.
    QVERIFY2(!r.err.contains(S("converted")), qPrintable(r.err));
    // Nothing made: the folder as it was, no entry in the ledger.
    QCOMPARE(QDir(m_sandbox->workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    const QString ledger = m_sandbox->stateDir() + S("/harvolt-video-converter/ledger");
    // A ledger folder that was never made gives an empty list too, so this holds whether or not
    // the program created it.
    QCOMPARE(QDir(ledger).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}


void tst_command_line::goalsRefused_data()
{
    // A goal may be impossible for the preset itself, which is known before any file is opened and
    // told once, or for one file only. Each file gets its own reason in both cases.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("goal");
    QTest::addColumn<QString>("told"); // once, before the files; empty: nothing
    QTest::addColumn<QString>("why");  // each file's reason

    const QString copy = S("ffmpeg -i [InputFile] -c copy [InpuFilePath]copy[InputFileName].mkv");
    const QString mp3 = S("ffmpeg -i [InputFile] -vn -c:a libmp3lame [InpuFilePath]a[InputFileName].mp3");
    QTest::newRow("a copy, --target-size")
        << copy << QStringList{S("--target-size"), S("25MB")}
        << S("harvolt-video-converter: the preset \"Goal\" cannot take --target-size: The preset copies the streams as they "
             "are: nothing is encoded that a goal could set.\n")
        << S("The preset copies the streams as they are: nothing is encoded that a goal could set.");
    QTest::newRow("audio only, --target-quality")
        << mp3 << QStringList{S("--target-quality"), S("high")}
        << S("harvolt-video-converter: the preset \"Goal\" cannot take --target-quality: A quality goal measures the picture, "
             "and this output has sound only.\n")
        << S("A quality goal measures the picture, and this output has sound only.");
    // kQuick does encode a picture, so the preset can take the goal. It is the input, which has
    // sound only, that leaves nothing to measure, and this is found out file by file.
    QTest::newRow("a file without video, --target-quality")
        << kQuick.Command << QStringList{S("--target-quality=0.97")} << QString()
        << S("A quality goal measures the picture, and this output has sound only.");
    // Raw MPEG-4 video: no length in its header.
    QTest::newRow("a file of unknown length, --target-quality")
        << kQuick.Command << QStringList{S("--target-quality=0.97")} << QString()
        << S("The length of this file is not known, and a quality is searched for on samples spread over a known length.");
}

void tst_command_line::goalsRefused()
{
    QFETCH(QString, command);
    QFETCH(QStringList, goal);
    QFETCH(QString, told);
    QFETCH(QString, why);
    const QString presets = work(S("goal presets.xml"));
    QVERIFY(TestEnv::writePresets(presets, {{S("Goal"), QString(), command}}));
    // Sound only, or raw video of unknown length.
    const bool unknownLength = QByteArray(QTest::currentDataTag()).contains("unknown length");
    const QString a = unknownLength ? S("a.m4v") : S("a.m4a");
    const QString b = unknownLength ? S("b.m4v") : S("b.m4a");
    for (const QString &name : {a, b}) {
        // The m4v format writes the bare stream of the encoder without a container, so no length
        // is stored anywhere. For the other rows -vn drops the picture and leaves a file with
        // sound.
        const QString made = unknownLength
                                 ? TestEnv::makeClip(work(name), 1, false, S("64x48"), {S("-c:v"), S("mpeg4"), S("-f"), S("m4v")})
                                 : TestEnv::makeClip(work(name), 1, true, S("64x48"), {S("-vn")});
        QVERIFY(!made.isEmpty());
    }

    const Result r = run(QStringList{S("--convert"), S("--presets"), presets, S("--preset"), S("Goal")} + goal
                         + QStringList{a, b});
    // Counted as failed, not a usage error.
    QCOMPARE(r.exitCode, 1);
    if (!told.isEmpty()) {
        // The message about the preset comes before everything else on standard error, and once
        // for the two files, not once for each.
        QVERIFY2(r.err.startsWith(told), qPrintable(r.err));
        QCOMPARE(r.err.count(told), 1);
    } else {
        QVERIFY2(!r.err.contains(S("cannot take")), qPrintable(r.err));
    }
    QVERIFY2(r.err.contains(S("[1/2] ") + a + S(" : ") + why), qPrintable(r.err));
    QVERIFY2(r.err.contains(S("[2/2] ") + b + S(" : ") + why), qPrintable(r.err));
    // Besides the reason each file gets its result line. The reason alone would leave open whether
    // the file was still converted without the goal.
    QVERIFY2(r.err.contains(S("[1/2] ") + a + S(" : failed")), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(S("Done : 0 converted, 2 failed.\n")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(work(S("copy_a.mkv"))));
    QVERIFY(!QFileInfo::exists(work(S("quick_a.mkv"))));
}

void tst_command_line::targetSizeConverts()
{
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 2, true, S("64x48")).isEmpty());
    // 50 MB is far more than 2 s of a 64x48 picture can use, so this shows that a run with a size
    // goal works to its end. It does not show how close to the limit the program comes.
    const Result r = run(convertArgs(kQuick, {S("--target-size"), S("50M"), S("a.mp4")}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(S("[1/1] a.mp4 : converted -> ") + work(S("quick_a.mkv"))), qPrintable(r.err));
    // Here M means 1,000,000, as for G in parse(). A file that does not exist has the size 0 and
    // would pass, so it is the length checked next that proves there is an output.
    QVERIFY(QFileInfo(work(S("quick_a.mkv"))).size() <= 50'000'000);
    QVERIFY(TestEnv::probeDuration(work(S("quick_a.mkv"))) > 1.5);
}

// A preset's own goal is the run's unless an option gives one.
void tst_command_line::presetsOwnGoal()
{
    const QString presets = work(S("goal presets.xml"));
    const QString mp3 = S("ffmpeg -i [InputFile] -vn -c:a libmp3lame [InpuFilePath]a[InputFileName].mp3");
    // The fourth field is the preset's goal, written as text. The preset makes sound only, so a
    // quality goal can never be met by it; that makes it visible that the goal was taken from the
    // preset.
    QVERIFY(TestEnv::writePresets(presets, {{S("Goal"), QString(), mp3, S("quality high")}}));
    QVERIFY(!TestEnv::makeClip(work(S("a.m4a")), 1, true, S("64x48"), {S("-vn")}).isEmpty());
    const QStringList convert{S("--convert"), S("--presets"), presets, S("--preset"), S("Goal")};

    // Sound only takes no quality goal: the preset's is refused as an option's would be.
    const Result own = run(convert + QStringList{S("a.m4a")});
    QCOMPARE(own.exitCode, 1);
    QVERIFY2(own.err.contains(S("[1/1] a.m4a : A quality goal measures the picture, and this output has sound only.")),
             qPrintable(own.err));
    // Nothing may be left here for another reason as well: the second run writes to the same name
    // and would be refused if the file existed.
    QVERIFY(!QFileInfo::exists(work(S("a_a.mp3"))));

    // --target-size wins, and a size fits sound.
    const Result sized = run(convert + QStringList{S("--target-size"), S("5MB"), S("a.m4a")});
    // Had the preset's own goal still been in force beside the option, this run would have been
    // refused like the first one.
    QVERIFY2(sized.exitCode == 0, qPrintable(sized.err));
    QVERIFY(QFileInfo::exists(work(S("a_a.mp3"))));
}

// Makes a main() with a QCoreApplication and no window system, so the test itself runs without a
// display, like the programs it starts. The include after it brings in the code that moc
// generates, which a class with Q_OBJECT in a .cpp file needs.
QTEST_GUILESS_MAIN(tst_command_line)
#include "tst_command_line.moc"
