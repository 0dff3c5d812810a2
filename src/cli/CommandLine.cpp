/*
 * Runs the program without a window: it tells from the arguments whether that is wanted, reads the
 * options, then prints a text, lists presets or converts a batch. Requested only picks the mode.
 * Run makes the core application, keeps the arguments' raw bytes and has Parse fill an Options,
 * whose error text, when there is one, ends the run before a preset is read. Listing and
 * converting both load the preset store first. Converting then turns files and folders into inputs
 * for a BatchRunner, which works under the event loop until its finished signal sets the exit
 * code. Texts asked for go to stdout, messages to stderr.
 */
#include "cli/CommandLine.h"

#include "cli/ProgramStart.h"
#include "cli/ProgressPrinter.h"
#include "conversion/BatchRunner.h"
#include "core/HarvoltError.h"
#include "core/MediaScan.h"
#include "core/NameAliases.h"
#include "core/Time_Unit.h"
#include "presets/PresetStore.h"
#include "presets/PresetsFileCheck.h"
#include "process/QuitSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace CommandLine {

namespace {

// Option names as QCommandLineParser wants them, without the leading dashes. The error texts in
// Parse put the dashes back with "--%1".
const QString kConvert = QStringLiteral("convert");
const QString kPreset = QStringLiteral("preset");
const QString kPresets = QStringLiteral("presets");
const QString kJobs = QStringLiteral("jobs");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kListPresets = QStringLiteral("list-presets");
const QString kOutputDir = QStringLiteral("output-dir");
const QString kSkipExisting = QStringLiteral("skip-existing");
// Upper bound for --jobs, checked and quoted in the error text by Parse.
constexpr int kMostJobs = 256;

// Shared by Parse and HelpText, so the help lists exactly what is parsed. Requested keeps its own
// list of the same options: one added here alone would not lead into this mode when given by
// itself.
void setUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Converts video and audio files with ffmpeg presets.\n"
        "\n"
        "With FILEs alone, opens the window with a job for each. With --convert, converts\n"
        "each FILE with the command of one preset, without a window: at most N files at\n"
        "once, the progress of each on standard error (a bar per file on a terminal, plain\n"
        "lines otherwise) and a summary at the end. A FOLDER stands for every video and\n"
        "audio file below it, in natural order. Outputs go where the preset's command puts\n"
        "them, or into --output-dir; a file whose output exists already is refused, never\n"
        "overwritten (with --skip-existing it counts as converted)."));
    // An entry with a third text, such as TITLE or N, takes a value; one without it is a plain
    // switch, read with isSet.
    parser.addOptions({
        {kConvert, QStringLiteral("Convert the FILEs without a window.")},
        {kPreset, QStringLiteral("The preset to convert with, by its title."), QStringLiteral("TITLE")},
        {kJobs, QStringLiteral("Convert at most N files at once (default: half the cores, at least one)."),
         QStringLiteral("N")},
        {kFrom,
         QStringLiteral("Convert from this time of each file on (default: its beginning). TIME is "
                        "seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5)."),
         QStringLiteral("TIME")},
        {kTo,
         QStringLiteral("Convert up to this time of each file (default: its end); at or past the end, up "
                        "to the very end."),
         QStringLiteral("TIME")},
        {kOutputDir,
         QStringLiteral("Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by itself "
                        "goes straight into DIR, a file found below a FOLDER keeps the subfolders it is in below that "
                        "FOLDER."),
         QStringLiteral("DIR")},
        {kSkipExisting,
         QStringLiteral("Count a file whose output exists as converted instead of refusing it, so that the same command "
                        "run again finishes a batch that was stopped. An output that a killed run (SIGKILL, a power cut) "
                        "left unfinished is deleted and converted again.")},
        {kListPresets, QStringLiteral("Print the title and command of every preset, one preset a line.")},
        {kPresets, QStringLiteral("Read the presets from FILE instead of the user's presets.xml."),
         QStringLiteral("FILE")},
    });
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Video or audio files, and folders standing for every video and audio "
                                                "file below them."),
                                 QStringLiteral("[FILE...]"));
}

// Put after the parser's own help by HelpText, which reads it as Latin-1, so characters outside
// that set would come out wrong. The statuses must be kept in step with usageError and with the
// exit code chosen in convert.
const char kMoreHelp[] =
    "\n"
    "Exit status:\n"
    "  0    every file was converted (or the help, version or list was printed)\n"
    "  1    a file failed, or was refused because its output file exists, or a FOLDER\n"
    "       held no video or audio file or could not be read\n"
    "  2    usage error: unknown option or preset, bad time, no files, unreadable presets,\n"
    "       an output folder that cannot be made\n"
    "  130  interrupted by Ctrl-C: every ffmpeg started was stopped and its incomplete\n"
    "       output deleted (128 + the signal's number for SIGTERM and SIGHUP)\n"
    "\n"
    "Files:\n"
    "  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml\n"
    "       the presets; when it does not exist at start, the starter presets are\n"
    "       copied there from share/harvolt-video-converter/presets.xml\n"
    "  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/writing/\n"
    "       the outputs being written, a small file each, by which --skip-existing tells\n"
    "       an output that a killed run left unfinished from a finished one\n"
    "\n"
    "Examples:\n"
    "  harvolt-video-converter --convert --preset \"H.264 / AAC MP4\" *.mov\n"
    "       converts every .mov file of the folder, two at once on a four-core machine\n"
    "  harvolt-video-converter --convert --preset \"Stream copy to MKV\" --from 00:01:00 --to 00:02:30 talk.mp4\n"
    "       copies a minute and a half of talk.mp4 into copy_talk.mkv beside it\n"
    "  harvolt-video-converter --convert --preset \"Audio only - MP3\" --output-dir /srv/mp3 --skip-existing /srv/flac\n"
    "       converts every file below /srv/flac into the same subfolders of /srv/mp3; run\n"
    "       again, it converts only what is not there yet\n";

// A time as ffmpeg reads one ("90", "1:30", "00:01:30.5"), under a day as everywhere in the
// program, written "hh:nn:ss[.fff]"; empty when the text is none.
QString clockTime(const QString &text)
{
    // The result is empty for text that is no time, so it must be tested before it is dereferenced
    // below.
    const std::optional<double> seconds = Time_Unit::ParseClockTime(text);
    // 24 * 3600 is 86400 seconds: 86399 still passes, 86400 is refused like text that is no time
    // at all.
    if (!seconds || *seconds >= 24 * 3600)
        return QString();
    // Every accepted spelling ends up in one form: 90 and 1:30 both become 00:01:30.
    return Time_Unit::SecondsToClockTime(*seconds);
}

// Encodes for the locale and flushes at once, so a message shows up in its place even when the
// stream is a pipe or a file that the C library would buffer.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Keeps a title or command from breaking the output of listPresets, where a tab separates the two
// and a newline ends the preset.
QString oneLine(QString text)
{
    // The pair goes first so that it gives one space; were the single characters replaced before
    // it, a Windows line end would give two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\t', u' ');
    return text;
}

// What a presets file holds where it goes wrong.
QString foundText(const PresetsFileCheck::Result &check)
{
    using PresetsFileCheck::Found;
    switch (check.found) {
    case Found::Element:
        return QStringLiteral("<%1>").arg(check.name);
    case Found::Text:
        return QStringLiteral("text");
    case Found::Cdata:
        return QStringLiteral("a CDATA section");
    case Found::Comment:
        return QStringLiteral("a comment");
    case Found::Declaration:
        return QStringLiteral("an XML declaration");
    case Found::DocumentType:
        return QStringLiteral("a document type");
    case Found::ProcessingInstruction:
        return QStringLiteral("<?%1?>").arg(check.name);
    case Found::Nothing:
        break;
    }
    // Reached for Found::Nothing, which has no wording of its own.
    return QString();
}

// Why a presets file is refused, after "Cannot read the presets of FILE : ".
QString presetsFault(const PresetsFileCheck::Result &check)
{
    using PresetsFileCheck::Fault;
    const QString at = QStringLiteral("line %1, column %2").arg(check.line).arg(check.column);
    // Made text here so that it can go into the arg calls taking several strings. Those fill all
    // places in one pass, so a percent sign in an element's name or in the XML error is not taken
    // for a place to fill.
    const QString preset = QString::number(check.preset);
    switch (check.fault) {
    case Fault::None:
        break;
    case Fault::Empty:
        return QStringLiteral("the file is empty");
    case Fault::NotXml:
        return QStringLiteral("not well-formed XML at %1: %2").arg(at, check.xmlError);
    case Fault::NotPresets:
        // A wrong root element is named as such; anything else found there, such as text, gets the
        // wording about what must begin the file.
        if (check.found == PresetsFileCheck::Found::Element)
            return QStringLiteral("not a presets file: it begins with %1 (%2), not <Presets>").arg(foundText(check), at);
        return QStringLiteral("<Presets> must begin the file, not %1 (%2)").arg(foundText(check), at);
    case Fault::Unexpected:
        // Goes from the innermost place outwards: inside a field, then inside a preset, then
        // between presets. A field is inside a preset too, so testing the preset number first
        // would hide the more exact message.
        if (!check.field.isEmpty())
            return QStringLiteral("%1 in the <%2> of preset %3 (%4), which holds only text")
                .arg(foundText(check), check.field, preset, at);
        if (check.preset > 0)
            return QStringLiteral("%1 in preset %2 (%3), which holds only <Title>, <Description> and <Command>")
                .arg(foundText(check), preset, at);
        return QStringLiteral("%1 between the presets (%2), where only <Preset> entries go").arg(foundText(check), at);
    case Fault::FieldTwice:
        return QStringLiteral("preset %1 has a second <%2> (%3)").arg(preset, check.name, at);
    case Fault::NoPresets:
        return QStringLiteral("the file holds no presets");
    case Fault::NoTitle:
        return QStringLiteral("preset %1 (%2) has no title").arg(preset, at);
    case Fault::NoCommand:
        return QStringLiteral("preset %1 (%2) has no command").arg(preset, at);
    case Fault::CutOff:
        // Presets are counted from 1 here; without a number above 0 the file ended outside any
        // preset.
        if (check.preset > 0)
            return QStringLiteral("the file is cut off in preset %1 (it ends at %2)").arg(preset, at);
        return QStringLiteral("the file is cut off before </Presets> (it ends at %1)").arg(at);
    case Fault::Misread:
        return QStringLiteral("preset %1 (%2) would not be read as written: keep its title and command plain text, "
                              "with &amp; &lt; &gt; &quot; &apos; for those characters")
            .arg(preset, at);
    }
    // Only Fault::None comes here; loadPresets asks for a text only after check.ok() has failed.
    return QString();
}

// The presets the options name, read into the store; an error text when they cannot be read.
QString loadPresets(const Options &options)
{
    // An empty name means the user's own presets file, which may first be filled with the starter
    // presets. A file named with --presets must exist already and nothing is installed for it.
    QString file = options.presetsFile;
    if (file.isEmpty()) {
        file = PresetStore::defaultFileName();
        // A failed install is only reported: a presets file may be there all the same, and the
        // load below decides.
        if (const QString error = ProgramStart::InstallStarterPresets(); !error.isEmpty())
            print(stderr, QStringLiteral("harvolt-video-converter: the starter presets were not installed: %1\n").arg(error));
    } else if (!QFileInfo(file).isFile()) {
        return QStringLiteral("No presets file \"%1\"").arg(file);
    }
    // The commands found are run: a file the tolerant reader would take only in part is refused.
    // A file that cannot be opened or read is left to the loader, which says why.
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = in.readAll();
        // readAll gives back what it got before a read error, so bytes cut short that way must not
        // be judged as a damaged presets file.
        if (in.error() == QFileDevice::NoError) {
            const PresetsFileCheck::Result check = PresetsFileCheck::Check(bytes);
            // The user's own list may be empty; a file given for its presets may not.
            const bool emptyOwnList = check.fault == PresetsFileCheck::Fault::NoPresets && options.presetsFile.isEmpty();
            // A list without presets passes only for the user's own file; each other fault stops
            // the run for both kinds of file.
            if (!check.ok() && !emptyOwnList)
                return QStringLiteral("Cannot read the presets of \"%1\" : %2").arg(file, presetsFault(check));
        }
    }
    try {
        // Reports failure by throwing, which is turned into the error text here so that callers
        // have one way to test for it.
        PresetStore::instance().load(QFileInfo(file).absoluteFilePath());
    } catch (const HarvoltError &e) {
        return QStringLiteral("Cannot read the presets of \"%1\" : %2").arg(file, e.text());
    }
    // An empty text tells the caller that the store is loaded.
    return QString();
}

// What a folder given as an argument was found to hold.
QString folderLine(const QString &given, const MediaScan::Result &found)
{
    // Builds one line from up to three parts, leaving out the counts that are zero: 2 media files
    // and 1 other in "music" give "music : 2 video or audio files, 1 other file left out".
    QString line = given + QStringLiteral(" : ");
    if (found.media.isEmpty())
        line += QStringLiteral("no video or audio file");
    else
        line += found.media.size() == 1 ? QStringLiteral("1 video or audio file")
                                        : QStringLiteral("%1 video or audio files").arg(found.media.size());
    if (found.notMedia > 0)
        line += found.notMedia == 1 ? QStringLiteral(", 1 other file left out")
                                    : QStringLiteral(", %1 other files left out").arg(found.notMedia);
    if (found.unreadableFolders > 0)
        line += found.unreadableFolders == 1 ? QStringLiteral(", 1 folder could not be read")
                                             : QStringLiteral(", %1 folders could not be read").arg(found.unreadableFolders);
    return line + u'\n';
}

// Prints the message and hands back the status, so that a caller can refuse and leave in one
// return statement.
int usageError(const QString &text)
{
    print(stderr, QStringLiteral("harvolt-video-converter: %1\nTry 'harvolt-video-converter --help'.\n").arg(text));
    return UsageError;
}

// Writes title, tab, command and newline for each preset. Faults in loading go to stderr, so
// stdout holds nothing but the list and can be piped on.
int listPresets(const Options &options)
{
    const QString error = loadPresets(options);
    if (!error.isEmpty())
        return usageError(error);
    QString text;
    for (const Tpreset &preset : PresetStore::instance().publishedPresets())
        text += oneLine(preset.Title) + u'\t' + oneLine(preset.Command) + u'\n';
    print(stdout, text);
    return Success;
}

// Settles all that can be a usage error first (presets, title, output folder), then collects the
// inputs, then runs the batch. The raw arguments are those after the program's name, needed for
// file names that are not UTF-8.
int convert(const Options &options, const QList<QByteArray> &rawArguments)
{
    const QString error = loadPresets(options);
    if (!error.isEmpty())
        return usageError(error);
    const QList<Tpreset> &presets = PresetStore::instance().publishedPresets();
    const QList<int> titled = PresetStore::PositionsOf(presets, options.presetTitle);
    // Must come before constFirst below, which may not be called on an empty list.
    if (titled.isEmpty())
        return usageError(QStringLiteral("No preset is titled \"%1\" (--list-presets lists them)").arg(options.presetTitle));
    // Points into the list of presets, so that list must not be reloaded while this is in use.
    const Tpreset *preset = &presets.at(titled.constFirst());
    // The title alone cannot tell them apart: the one run is named, not left to be guessed.
    if (titled.size() > 1) {
        const QString file = options.presetsFile.isEmpty() ? PresetStore::defaultFileName() : options.presetsFile;
        // Positions count from 0 but are shown from 1: matches at 2 and 5 in a list of 8 are
        // reported as "the first (preset 3 of 8)".
        print(stderr, QStringLiteral("harvolt-video-converter: %1 presets are titled \"%2\" in \"%3\"; the first (preset %4 of "
                                     "%5) is used\n")
                          .arg(QString::number(titled.size()), options.presetTitle, file,
                               QString::number(titled.constFirst() + 1), QString::number(presets.size())));
    }

    BatchRunner::Settings settings;
    settings.presetCommand = preset->Command;
    settings.from = options.from;
    settings.to = options.to;
    // Parse sets jobs only when --jobs is given, and then from 1 to 256; otherwise the queue's
    // default number applies.
    settings.maxRunning = options.jobs > 0 ? options.jobs : ConversionQueue::defaultMaxRunning();
    settings.skipExisting = options.skipExisting;
    if (!options.outputDir.isEmpty()) {
        const QFileInfo dir(options.outputDir);
        // A relative folder is taken from the current directory and tidied, so out/../mp3 run in
        // /srv becomes /srv/mp3.
        settings.outputFolder = QDir::cleanPath(dir.absoluteFilePath());
        // mkpath succeeds when the folder is there already, so running the same command again
        // works. isDir then makes sure that what stands at that path is a folder before anything
        // is converted into it.
        if (!QDir().mkpath(settings.outputFolder) || !QFileInfo(settings.outputFolder).isDir())
            return usageError(QStringLiteral("Cannot make the output folder \"%1\"").arg(options.outputDir));
    }
    // A name that is not UTF-8 came in as bytes that its text no longer names.
    const QHash<QString, QByteArray> rawNames = NameAliases::RawNames(rawArguments);
    // The runner gets a pointer to this, so it is declared outside the runner's block and outlives
    // it.
    NameAliases aliases;
    QList<BatchRunner::Input> files;
    bool folderWithout = false; // a folder held no media, or could not be read
    for (const QString &file : options.files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (QFileInfo(path).isDir()) {
            // Walked as the window's Add Folder walks one.
            const QString folder = QDir::cleanPath(path);
            const MediaScan::Result found = MediaScan::scanFolder(folder);
            // Each file carries the folder it was found below, from which its subfolders under
            // --output-dir follow. A file given by itself gets an empty folder further down.
            for (const QString &media : found.media)
                files.append({media, folder});
            print(stderr, folderLine(file, found));
            // Once set it stays set: one empty or partly unreadable folder makes the exit status 1
            // even when each file found elsewhere is converted.
            folderWithout = folderWithout || found.media.isEmpty() || found.unreadableFolders > 0;
            continue;
        }
        QString error;
        // A link is asked for only when the text of the name has lost its bytes; other files keep
        // their own path.
        const QString alias = rawNames.contains(file) ? aliases.aliasFor(rawNames.value(file), &error) : QString();
        // Not a reason to stop the batch: the file stays in the list under its plain path, which
        // is used whenever there is no link.
        if (!error.isEmpty())
            print(stderr, QStringLiteral("harvolt-video-converter: %1: its name is not UTF-8 and no link to it could "
                                         "be made (%2)\n").arg(path, error));
        files.append({alias.isEmpty() ? path : alias, QString()});
    }

    // Stays 0 unless a signal comes. Both lambdas below hold a reference to it, so it has to live
    // longer than the runner.
    int signalled = 0;
    int rc = Success;
    {
        BatchRunner runner(settings);
        // A terminal that cannot move its cursor gets the plain lines.
        const bool terminal = ::isatty(STDERR_FILENO) == 1 && qgetenv("TERM") != "dumb";
        // Refers to the runner, so it is made after it and destroyed before it at the end of this
        // block.
        ProgressPrinter printer(runner, stderr, terminal);
        QuitSignals::Install(&runner, std::function<void(int)>([&runner, &signalled](int signo) {
                                 // Noted before interrupt, so that the number is in place whenever
                                 // the finished handler reads it.
                                 signalled = signo;
                                 runner.interrupt();
                             }));
        // Connected before start, so that the end of the batch cannot be missed; this handler is
        // what ends the event loop below.
        QObject::connect(&runner, &BatchRunner::finished, &runner,
                         [&printer, &signalled, folderWithout](const BatchRunner::Summary &summary) {
                             printer.printSummary(summary);
                             // A signal outranks the result of the files: SIGINT is 2 and gives
                             // 130, SIGTERM is 15 and gives 143. Otherwise 0 needs every file
                             // converted and no folder marked as empty or unreadable.
                             QCoreApplication::exit(signalled != 0 ? 128 + signalled
                                                    : summary.allConverted() && !folderWithout
                                                        ? int(Success)
                                                        : int(SomeFileNotConverted));
                         });
        runner.start(files, &aliases);
        // Blocks until the finished handler calls exit and returns the code given there.
        rc = QCoreApplication::exec();
    }
    // Called once the runner and the printer are gone, as the window's start-up does after its
    // main form is destroyed.
    ProgramStart::End();
    return rc;
}

} // namespace

// Works on the bare argument array, since main calls it before any application object exists.
bool Requested(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return Requested(arguments);
}

// True as soon as one known option turns up, whether or not the whole makes sense: --jobs alone
// counts, and Parse then explains what is missing. File names alone, or an unknown option alone,
// give false and the window opens.
bool Requested(const QStringList &arguments)
{
    // Together with the options taking a value below, this has to match setUpParser.
    static const QStringList flags{QStringLiteral("-h"),         QStringLiteral("-?"),       QStringLiteral("--help"),
                                   QStringLiteral("--help-all"), QStringLiteral("-v"),       QStringLiteral("--version"),
                                   QStringLiteral("--convert"),  QStringLiteral("--list-presets"),
                                   QStringLiteral("--skip-existing")};
    static const QStringList valued{QStringLiteral("--preset"), QStringLiteral("--presets"), QStringLiteral("--jobs"),
                                    QStringLiteral("--from"),   QStringLiteral("--to"),
                                    QStringLiteral("--output-dir")};
    // Starts at 1, past the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // What follows a bare -- is a file name, so a file called --convert given after it still
        // opens the window.
        if (arg == QLatin1String("--"))
            return false;
        if (flags.contains(arg))
            return true;
        for (const QString &option : valued) {
            // Accepts both --to 90 and --to=90. The equals sign is part of the test so that a
            // longer word such as --total does not pass for --to.
            if (arg == option || arg.startsWith(option + u'='))
                return true;
        }
    }
    return false;
}

// Checks in a fixed order and mostly stops at the first fault. The other fields can be trusted to
// be complete only when error is empty, so the caller must look at that first.
Options Parse(const QStringList &arguments)
{
    Options options;
    QCommandLineParser parser;
    setUpParser(parser);
    // parse only reports a fault, whereas process would print it and end the program, taking the
    // exit status out of the hands of Run.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // Help and version win over the checks that follow, so --convert --help prints the help and
    // does not complain about a missing preset.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        options.mode = Options::Mode::Help;
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.mode = Options::Mode::Version;
        return options;
    }
    // An option not given yields an empty text here, which later code reads as "not asked for".
    options.presetTitle = parser.value(kPreset);
    options.presetsFile = parser.value(kPresets);
    options.from = parser.value(kFrom);
    options.to = parser.value(kTo);
    options.outputDir = parser.value(kOutputDir);
    options.skipExisting = parser.isSet(kSkipExisting);
    options.files = parser.positionalArguments();
    const bool list = parser.isSet(kListPresets);
    const bool convert = parser.isSet(kConvert);
    if (list && convert) {
        options.error = QStringLiteral("--list-presets and --convert cannot go together");
        return options;
    }
    if (list) {
        options.mode = Options::Mode::ListPresets;
        // --presets is left out because it goes with listing too. Each hit overwrites the one
        // before, so --jobs and --to given together are reported as --to.
        for (const QString &name : {kPreset, kJobs, kFrom, kTo, kOutputDir, kSkipExisting}) {
            if (parser.isSet(name))
                options.error = QStringLiteral("--%1 goes with --convert, not --list-presets").arg(name);
        }
        if (options.error.isEmpty() && !options.files.isEmpty())
            options.error = QStringLiteral("--list-presets takes no files");
        return options;
    }
    options.mode = Options::Mode::Convert;
    if (!convert) {
        // The general message, replaced below when an option was given that only makes sense with
        // --convert.
        options.error = QStringLiteral("nothing to do: give --convert, --list-presets, --help or --version");
        for (const QString &name : {kPreset, kJobs, kFrom, kTo, kOutputDir, kSkipExisting}) {
            if (parser.isSet(name))
                options.error = QStringLiteral("--%1 goes with --convert").arg(name);
        }
        // Comes after the loop and overrides it: --presets with --jobs is answered with the
        // message about --presets.
        if (parser.isSet(kPresets) && !parser.isSet(kPreset))
            options.error = QStringLiteral("--presets goes with --convert or --list-presets");
        return options;
    }
    if (!parser.isSet(kPreset) || options.presetTitle.isEmpty()) {
        options.error = QStringLiteral("--convert needs --preset TITLE");
        return options;
    }
    // Elsewhere an empty folder means "beside each input", so an empty value, as from an unset
    // shell variable, would quietly put the outputs in the wrong place.
    if (parser.isSet(kOutputDir) && options.outputDir.isEmpty()) {
        options.error = QStringLiteral("--output-dir wants a folder");
        return options;
    }
    if (parser.isSet(kJobs)) {
        bool ok = false;
        options.jobs = parser.value(kJobs).toInt(&ok);
        // toInt clears ok for text that is no whole number; 0 and 257 are numbers but outside the
        // range.
        if (!ok || options.jobs < 1 || options.jobs > kMostJobs) {
            options.error = QStringLiteral("--jobs wants a number from 1 to %1, not \"%2\"").arg(kMostJobs).arg(parser.value(kJobs));
            return options;
        }
    }
    // Replaces the text taken from the parser above with its clock form, so that only checked
    // times reach the batch settings.
    for (const QString &name : {kFrom, kTo}) {
        if (!parser.isSet(name))
            continue;
        const QString time = clockTime(parser.value(name));
        if (time.isEmpty()) {
            options.error = QStringLiteral("--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not \"%2\"")
                                .arg(name, parser.value(name));
            return options;
        }
        (name == kFrom ? options.from : options.to) = time;
    }
    // Compared as seconds, not as text. Equal times are refused too: --from 90 --to 1:30 would
    // leave nothing to convert.
    if (!options.from.isEmpty() && !options.to.isEmpty()
        && Time_Unit::ParseClockTime(options.to) <= Time_Unit::ParseClockTime(options.from)) {
        options.error = QStringLiteral("--to %1 does not come after --from %2").arg(options.to, options.from);
        return options;
    }
    // Checked last, so a fault in the options is named before the lack of files.
    if (options.files.isEmpty())
        options.error = QStringLiteral("--convert needs at least one FILE");
    return options;
}

// Needs no parsed arguments: the parser is set up only to describe its options.
QString HelpText()
{
    QCommandLineParser parser;
    setUpParser(parser);
    // The usage line names the program as it is installed, not by the path it was run from.
    QString text = parser.helpText();
    // The first line is the parser's usage line. Its newline is not part of what is replaced, so
    // the description still starts on a line of its own.
    const qsizetype lineEnd = text.indexOf(u'\n');
    text.replace(0, lineEnd, QStringLiteral("Usage: harvolt-video-converter [options] [FILE...]"));
    return text + QString::fromLatin1(kMoreHelp);
}

// Sets up the process, then sends each mode to its function, whose result becomes the exit status.
int Run(int argc, char *argv[])
{
    // A reader that goes away (`| head`) must not end the batch mid-way: writes to it just fail.
    ::signal(SIGPIPE, SIG_IGN);
    // Has to exist before the arguments are read from it below and before convert enters its event
    // loop.
    QCoreApplication app(argc, argv);
    ProgramStart::Begin();

    // Copied from argv because the QString form of an argument cannot give back bytes that were
    // not valid in it.
    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QByteArray(argv[i]);
    const Options options = Parse(QCoreApplication::arguments());
    // Tested before the mode, which Parse may have set already by the time it finds a fault.
    if (!options.error.isEmpty())
        return usageError(options.error);
    switch (options.mode) {
    case Options::Mode::Help:
        print(stdout, HelpText());
        return Success;
    case Options::Mode::Version:
        print(stdout, QCoreApplication::applicationVersion() + u'\n');
        return Success;
    case Options::Mode::ListPresets:
        return listPresets(options);
    case Options::Mode::Convert:
        return convert(options, rawArguments);
    }
    return Success;
}

} // namespace CommandLine
