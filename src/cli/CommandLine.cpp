#include "cli/CommandLine.h"

#include "cli/ProgramStart.h"
#include "cli/EstimatePrinter.h"
#include "cli/JsonPrinter.h"
#include "cli/ProgressPrinter.h"
#include "cli/StreamText.h"
#include "cli/BatchRunner.h"
#include "cli/WatchRunner.h"
#include "core/HarvoltError.h"
#include "core/MediaScan.h"
#include "core/NameAliases.h"
#include "ffmpeg/PresetChoices.h"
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
#include <optional>
#include <cstdio>
#include <unistd.h>

namespace CommandLine {

namespace {

const QString kConvert = QStringLiteral("convert");
const QString kPreset = QStringLiteral("preset");
const QString kPresets = QStringLiteral("presets");
const QString kJobs = QStringLiteral("jobs");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kListPresets = QStringLiteral("list-presets");
const QString kOutputDir = QStringLiteral("output-dir");
const QString kSkipExisting = QStringLiteral("skip-existing");
const QString kIfExists = QStringLiteral("if-exists");
const QString kVerify = QStringLiteral("verify");
const QString kEstimate = QStringLiteral("estimate");
const QString kTargetSize = QStringLiteral("target-size");
const QString kTargetQuality = QStringLiteral("target-quality");
const QString kWatch = QStringLiteral("watch");
const QString kSettle = QStringLiteral("settle");
// --watch's own; the variables make it rescan only, or at another pace than every minute.
constexpr double kMostSettle = 24 * 3600;
const char *const kRescanOnlyVariable = "HARVOLT_WATCH_RESCAN_ONLY";
const char *const kRescanSecondsVariable = "HARVOLT_WATCH_RESCAN_SECONDS";
const QString kJson = QStringLiteral("json");
const QString kDryRun = QStringLiteral("dry-run");
// The options that only --convert takes.
const QStringList kConvertOnly{kPreset, kJobs, kFrom, kTo, kOutputDir, kSkipExisting, kIfExists, kTargetSize, kTargetQuality, kEstimate, kVerify, kJson, kDryRun};
// Qt's own, besides those addHelpOption and addVersionOption give: the help that lists Qt's
// options as well.
const QString kHelpAll = QStringLiteral("help-all");
// The window's own option, listed in the help: it opens a window, so it does not ask for this mode.
const QString kNewWindow = QStringLiteral("new-window");
constexpr int kMostJobs = 256;

// Every option the parser is given, --help and --version with them.
QList<QCommandLineOption> setUpParser(QCommandLineParser &parser)
{
    //: The start of --help; keep the option names, and the lines within 80 columns
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", 
        "Converts video and audio files with ffmpeg presets.\n"
        "\n"
        "With FILEs alone, opens the window with a job for each. With --convert, converts\n"
        "each FILE with the command of one preset, without a window: at most N files at\n"
        "once, the progress of each on standard error (a bar per file on a terminal, plain\n"
        "lines otherwise) and a summary at the end. A FOLDER stands for every video and\n"
        "audio file below it, in natural order. Outputs go where the preset's command puts\n"
        "them, or into --output-dir; a file whose output exists already is refused, never\n"
        "overwritten (with --skip-existing it counts as converted)."));
    QList<QCommandLineOption> options{
        //: --help: --convert
        {kConvert, QCoreApplication::translate("CommandLine", "Convert the FILEs without a window.")},
        //: --help: --preset TITLE
        {kPreset, QCoreApplication::translate("CommandLine", "The preset to convert with, by its title."),
         //: --help: the value of --preset, named in its description
         QCoreApplication::translate("CommandLine", "TITLE")},
        //: --help: --jobs N
        {kJobs, QCoreApplication::translate("CommandLine", "Convert at most N files at once (default: half the cores, at least one)."),
         //: --help: the value of --jobs, named in its description
         QCoreApplication::translate("CommandLine", "N")},
        {kFrom,
         //: --help: --from TIME; keep the examples of times as they are
         QCoreApplication::translate("CommandLine", "Convert from this time of each file on (default: its beginning). TIME is "
                                     "seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5)."),
         //: --help: the value of --from and --to, named in their descriptions
         QCoreApplication::translate("CommandLine", "TIME")},
        {kTo,
         //: --help: --to TIME
         QCoreApplication::translate("CommandLine", "Convert up to this time of each file (default: its end); at or past the end, up "
                                     "to the very end."),
         QCoreApplication::translate("CommandLine", "TIME")},
        {kOutputDir,
         //: --help: --output-dir DIR
         QCoreApplication::translate("CommandLine", "Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by "
                                     "itself goes straight into DIR, a file found below a FOLDER keeps the subfolders it is "
                                     "in below that FOLDER."),
         //: --help: the value of --output-dir, named in its description
         QCoreApplication::translate("CommandLine", "DIR")},
        {kSkipExisting,
         //: --help: --skip-existing
         QCoreApplication::translate("CommandLine", "Count a file whose output exists as converted instead of refusing it, so that the same "
                                     "command run again finishes a batch that was stopped. An output that a killed run "
                                     "(SIGKILL, a power cut) left unfinished is deleted and converted again; one made from "
                                     "another input is never counted.")},
        {kIfExists,
         //: --help: --if-exists RULE; keep refuse, number and replace as they are
         QCoreApplication::translate("CommandLine", "What becomes of a file whose output exists: refuse it (the default), number "
                                     "the new output (\"name (1).mp4\", the first free one), or replace the old output once the "
                                     "new one is finished (written beside it meanwhile: a failed or stopped run leaves the old "
                                     "one as it was). Not with --skip-existing."),
         //: --help: the value of --if-exists, named in its description
         QCoreApplication::translate("CommandLine", "RULE")},
        {kTargetSize,
         //: --help: --target-size SIZE; keep the examples of sizes as they are
         QCoreApplication::translate("CommandLine", "Make each output at most SIZE, audio and container included, by the "
                                     "video's rate in two passes: 700M, 1.4G, 25MB (k, M, G are powers of 1000; KiB, "
                                     "MiB, GiB of 1024). An audio-only preset gets it as its audio's rate."),
         //: --help: the value of --target-size, named in its description
         QCoreApplication::translate("CommandLine", "SIZE")},
        {kTargetQuality,
         //: --help: --target-quality SSIM|LEVEL; keep the level names and numbers as they are
         QCoreApplication::translate("CommandLine", "Make each output at least this good, at the least size: the encoder's "
                                     "quality value is searched on samples of the file until the worst one reaches an "
                                     "SSIM (above 0, at most 1) or a LEVEL: visually-lossless (0.99), high (0.98), "
                                     "good (0.96)."),
         //: --help: the value of --target-quality, named in its description
         QCoreApplication::translate("CommandLine", "SSIM|LEVEL")},
        {kEstimate,
         //: --help: --estimate
         QCoreApplication::translate("CommandLine", "Convert nothing: encode a sample of each file (10 s, from --from or around its "
                                     "middle) with the preset and print the whole output's predicted size and encoding "
                                     "time, and the sample's SSIM against the input, a line per file on standard output, "
                                     "then their sums. The exit status is a conversion's, for the estimates.")},
        {kVerify,
         //: --help: --verify
         QCoreApplication::translate("CommandLine", "Decode each output whole once converted: one shorter than planned (by more than a "
                                     "frame), or one that does not decode, counts as failed.")},
        {kWatch,
         //: --help: --watch DIR
         QCoreApplication::translate("CommandLine", "Convert every video or audio file that appears below DIR (new subfolders too) "
                                     "with --preset, without a window, until stopped (SIGTERM, Ctrl-C): once it has "
                                     "settled (see --settle); names of files still coming (.part, .crdownload, .tmp, a "
                                     "trailing ~, hidden ones) wait for their final name. The files there at the start "
                                     "count too. A file is converted once, also across restarts; one that failed, again "
                                     "once it changes. Takes --preset, --output-dir, --jobs, --settle and the conversion's "
                                     "options, no FILEs."),
         //: --help: the value of --watch, named in its description: the folder watched
         QCoreApplication::translate("CommandLine", "DIR", "the folder watched")},
        {kSettle,
         //: --help: --settle SECONDS
         QCoreApplication::translate("CommandLine", "With --watch: a file is converted once its size and modification time have "
                                     "not changed for SECONDS (default 10) and no process of this user has it open for "
                                     "writing."),
         //: --help: the value of --settle, named in its description
         QCoreApplication::translate("CommandLine", "SECONDS")},
        {kJson,
         //: --help: --json
         QCoreApplication::translate("CommandLine", "Write every event of the batch as one line of JSON on standard output "
                                     "instead of the progress on standard error: each file's start (its command as "
                                     "a list of arguments), progress, notes and end, and the summary (see JSON "
                                     "OUTPUT below).")},
        {kDryRun,
         //: --help: --dry-run
         QCoreApplication::translate("CommandLine", "Run nothing: print, for each file, the output it would make and the "
                                     "command that would make it, or why it would be refused. No ffmpeg is started, "
                                     "so what only the file's probe tells (its length, an encoder ffmpeg lacks) is not "
                                     "checked. The exit status is a conversion's, for the plans.")},
        //: --help: --list-presets
        {kListPresets, QCoreApplication::translate("CommandLine", "Print the title and command of every preset, one preset a line.")},
        //: --help: --presets FILE
        {kPresets, QCoreApplication::translate("CommandLine", "Read the presets from FILE instead of the user's presets.xml."),
         //: --help: the value of --presets, named in its description
         QCoreApplication::translate("CommandLine", "FILE")},
        //: --help: --new-window
        {kNewWindow, QCoreApplication::translate("CommandLine", "Open a window of its own with the FILEs, even while a window of the "
                                                 "program runs (which otherwise takes them in and comes to the front); "
                                                 "beside that window, it keeps no list of files for after a crash.")},
    };
    parser.addOptions(options);
    options << parser.addHelpOption() << parser.addVersionOption();
    //: --help: the files given
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "FILE"),
                                 //: --help: what the FILE arguments may be
                                 QCoreApplication::translate("CommandLine", "Video or audio files, and folders standing for every video and "
                                                                 "audio file below them."),
                                 //: --help: the usage line's files; FILE as in the description
                                 QCoreApplication::translate("CommandLine", "[FILE...]"));
    return options;
}

// The end of --help, whose section titles help2man makes the manual page's sections of.
QString moreHelp()
{
    //: --help, after the options; keep the layout (the codes two spaces in, their texts seven) and the
    //: lines within 80 columns
    return QCoreApplication::translate("CommandLine", "\n"
                                       "Exit status:\n"
                                       "  0    every file was converted (or the help, version or list was printed)\n"
                                       "  1    a file failed, or was refused because its output file exists, or a FOLDER\n"
                                       "       held no video or audio file or could not be read\n"
                                       "  2    usage error: unknown option or preset, bad time, no files, unreadable presets,\n"
                                       "       an output folder that cannot be made\n"
                                       "  130  interrupted by Ctrl-C: every ffmpeg started was stopped and its incomplete\n"
                                       "       output deleted (128 + the signal's number for SIGTERM and SIGHUP)\n")
           //: --help, after the exit status; keep the quoted names and the words before each
           //: line's fields (start, progress, ...) as they are, the layout, and the lines within 80 columns
           + QCoreApplication::translate("CommandLine", "\n"
                                         "JSON output:\n"
                                         "  With --json, each line of standard output is one JSON object, whose \"event\"\n"
                                         "  names it. A file's events hold \"index\" (from 1), \"count\" and \"input\".\n"
                                         "  start     \"output\", \"command\" (the arguments, the program first)\n"
                                         "  progress  \"percent\", \"elapsed_seconds\" and, when known, \"remaining_seconds\",\n"
                                         "            \"time_done_seconds\", \"speed\", \"output_bytes\", \"estimated_bytes\"\n"
                                         "  note      \"text\": a line of the program's own about the file\n"
                                         "  estimate  (--estimate) \"predicted_bytes\", \"predicted_seconds\",\n"
                                         "            \"length_seconds\", \"ssim\", \"quality_value\"\n"
                                         "  plan      (--dry-run) \"output\", \"command\", \"outcome\": what its start would do\n"
                                         "  end       \"outcome\": \"kind\" (converted, failed, refused, aborted,\n"
                                         "            not-started), \"cause\", \"failure\", \"exit_code\", \"reason\",\n"
                                         "            \"output\", \"measures\"\n"
                                         "  summary   \"converted\", \"already_converted\", \"failed\", \"refused_existing\",\n"
                                         "            \"aborted\", \"not_started\", \"outputs_removed\", \"interrupted\",\n"
                                         "            \"exit_code\", and \"dry_run\" for a dry run\n"
                                         "  A figure that is not known is left out. Sizes are bytes, times seconds.\n")
           //: --help, after the exit status; keep the paths and the layout
           + QCoreApplication::translate("CommandLine", "\n"
                                         "Files:\n"
                                         "  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml\n"
                                         "       the presets; when it does not exist at start, the starter presets are\n"
                                         "       copied there from share/harvolt-video-converter/presets.xml\n"
                                         "  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/\n"
                                         "       which output is whose, a small file each: by it --skip-existing tells an\n"
                                         "       output that a killed run left unfinished from a finished one, and one\n"
                                         "       made from another input from this input's\n")
           //: --help, after the files; keep --new-window and the layout, the lines within 80 columns
           + QCoreApplication::translate("CommandLine", "\n"
                                         "Windows:\n"
                                         "  FILEs given while a window of the program runs (from a file manager, a\n"
                                         "  terminal or xdg-open) go to that window over D-Bus: it takes them in as\n"
                                         "  dropped files and comes to the front, and the new start ends at once.\n"
                                         "  --new-window opens a window of its own instead. Without a session bus,\n"
                                         "  every start opens its own window.\n")
           //: --help, its end; keep the command lines as they are (the preset titles are the presets' own) and
           //: translate the lines under them
           + QCoreApplication::translate("CommandLine", "\n"
                                         "Examples:\n"
                                         "  harvolt-video-converter --convert --preset \"H.264 / AAC MP4\" *.mov\n"
                                         "       converts every .mov file of the folder, two at once on a four-core machine\n"
                                         "  harvolt-video-converter --convert --preset \"Stream copy to MKV\" --from 00:01:00 --to 00:02:30 talk.mp4\n"
                                         "       copies a minute and a half of talk.mp4 into copy_talk.mkv beside it\n"
                                         "  harvolt-video-converter --convert --preset \"Audio only - MP3\" --output-dir /srv/mp3 --skip-existing /srv/flac\n"
                                         "       converts every file below /srv/flac into the same subfolders of /srv/mp3; run\n"
                                         "       again, it converts only what is not there yet\n")
           //: --help, after the examples; keep the options, paths, variables and command lines as they are
           + QCoreApplication::translate("CommandLine", "\n"
                                         "Watching a folder:\n"
                                         "  harvolt-video-converter --watch ~/Camera --preset \"H.264 / AAC MP4\" --output-dir ~/Converted\n"
                                         "       converts what arrives in ~/Camera into ~/Converted until stopped; its exit\n"
                                         "       status is 128 + the signal's number (143 for SIGTERM), 2 for a usage error\n"
                                         "       or a DIR that cannot be read. Outputs it makes are never converted again,\n"
                                         "       also below DIR. inotify tells it of new files; the whole folder is scanned\n"
                                         "       again every minute for what inotify misses (network file systems).\n"
                                         "       HARVOLT_WATCH_RESCAN_ONLY=1 leaves inotify out, HARVOLT_WATCH_RESCAN_SECONDS\n"
                                         "       sets the rescans' pace. What became of each file is kept in\n"
                                         "       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/\n");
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
        //: What a presets file holds where it goes wrong, in "%1 in preset %2 (%3), ..."
        return QCoreApplication::translate("CommandLine", "text");
    case Found::Cdata:
        //: What a presets file holds where it goes wrong, in "%1 in preset %2 (%3), ..."
        return QCoreApplication::translate("CommandLine", "a CDATA section");
    case Found::Comment:
        //: What a presets file holds where it goes wrong, in "%1 in preset %2 (%3), ..."
        return QCoreApplication::translate("CommandLine", "a comment");
    case Found::Declaration:
        //: What a presets file holds where it goes wrong, in "%1 in preset %2 (%3), ..."
        return QCoreApplication::translate("CommandLine", "an XML declaration");
    case Found::DocumentType:
        //: What a presets file holds where it goes wrong, in "%1 in preset %2 (%3), ..."
        return QCoreApplication::translate("CommandLine", "a document type");
    case Found::ProcessingInstruction:
        return QStringLiteral("<?%1?>").arg(check.name);
    case Found::Nothing:
        break;
    }
    return QString();
}

// Why a presets file is refused, after "Cannot read the presets of FILE : ".
QString presetsFault(const PresetsFileCheck::Result &check)
{
    using PresetsFileCheck::Fault;
    //: Where in a presets file
    const QString at = QCoreApplication::translate("CommandLine", "line %1, column %2").arg(check.line).arg(check.column);
    const QString preset = QString::number(check.preset);
    switch (check.fault) {
    case Fault::None:
        break;
    case Fault::Empty:
        //: Why a presets file is refused, after "Cannot read the presets of FILE : "
        return QCoreApplication::translate("CommandLine", "the file is empty");
    case Fault::NotXml:
        //: %1 is where ("line 3, column 7"), %2 the XML reader's own words
        return QCoreApplication::translate("CommandLine", "not well-formed XML at %1: %2").arg(at, check.xmlError);
    case Fault::NotPresets:
        if (check.found == PresetsFileCheck::Found::Element)
            //: %1 is an element (<Something>), %2 where; keep the XML names as they are
            return QCoreApplication::translate("CommandLine", "not a presets file: it begins with %1 (%2), not <Presets>").arg(foundText(check), at);
        //: %1 is what the file holds (text, a comment...), %2 where; keep the XML names as they are
        return QCoreApplication::translate("CommandLine", "<Presets> must begin the file, not %1 (%2)").arg(foundText(check), at);
    case Fault::Unexpected:
        if (!check.field.isEmpty())
            //: %1 is what the file holds (text, a comment...), %2 an element's name, %3 the preset's number, %4 where
            return QCoreApplication::translate("CommandLine", "%1 in the <%2> of preset %3 (%4), which holds only text")
                .arg(foundText(check), check.field, preset, at);
        if (check.preset > 0)
            //: %1 is what the file holds (text, a comment...), %2 the preset's number, %3 where; keep the XML names
            return QCoreApplication::translate("CommandLine", "%1 in preset %2 (%3), which holds only <Title>, <Description> and <Command>")
                .arg(foundText(check), preset, at);
        //: %1 is what the file holds (text, a comment...), %2 where; keep the XML names
        return QCoreApplication::translate("CommandLine", "%1 between the presets (%2), where only <Preset> entries go").arg(foundText(check), at);
    case Fault::FieldTwice:
        //: %1 is the preset's number, %2 an element's name, %3 where
        return QCoreApplication::translate("CommandLine", "preset %1 has a second <%2> (%3)").arg(preset, check.name, at);
    case Fault::NoPresets:
        return QCoreApplication::translate("CommandLine", "the file holds no presets");
    case Fault::NoTitle:
        //: %1 is the preset's number, %2 where
        return QCoreApplication::translate("CommandLine", "preset %1 (%2) has no title").arg(preset, at);
    case Fault::NoCommand:
        //: %1 is the preset's number, %2 where
        return QCoreApplication::translate("CommandLine", "preset %1 (%2) has no command").arg(preset, at);
    case Fault::CutOff:
        if (check.preset > 0)
            //: %1 is the preset's number, %2 where
            return QCoreApplication::translate("CommandLine", "the file is cut off in preset %1 (it ends at %2)").arg(preset, at);
        //: %1 is where
        return QCoreApplication::translate("CommandLine", "the file is cut off before </Presets> (it ends at %1)").arg(at);
    case Fault::Misread:
        //: %1 is the preset's number, %2 where; keep the XML entities as they are
        return QCoreApplication::translate("CommandLine", "preset %1 (%2) would not be read as written: keep its title and command plain "
                                                      "text, with &amp; &lt; &gt; &quot; &apos; for those characters")
            .arg(preset, at);
    }
    return QString();
}

// The presets the options name, read into the run's store; an error text when they cannot be read.
QString loadPresets(PresetStore &store, const Options &options)
{
    QString file = options.presetsFile;
    if (file.isEmpty()) {
        file = PresetStore::defaultFileName();
        if (const QString error = ProgramStart::InstallStarterPresets(); !error.isEmpty())
            WriteText(stderr, ProgramStart::StarterPresetsWarning(error));
    } else if (!QFileInfo(file).isFile()) {
        //: %1 is the path given to --presets
        return QCoreApplication::translate("CommandLine", "No presets file \"%1\"").arg(file);
    }
    // The commands found are run: a file the tolerant reader would take only in part is refused.
    // A file that cannot be opened or read is left to the loader, which says why.
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = in.readAll();
        if (in.error() == QFileDevice::NoError) {
            const PresetsFileCheck::Result check = PresetsFileCheck::Check(bytes);
            // The user's own list may be empty; a file given for its presets may not.
            const bool emptyOwnList = check.fault == PresetsFileCheck::Fault::NoPresets && options.presetsFile.isEmpty();
            if (!check.ok() && !emptyOwnList)
                //: %1 is a presets file's path, %2 why
                return QCoreApplication::translate("CommandLine", "Cannot read the presets of \"%1\" : %2").arg(file, presetsFault(check));
        }
    }
    try {
        store.load(QFileInfo(file).absoluteFilePath());
    } catch (const HarvoltError &e) {
        return QCoreApplication::translate("CommandLine", "Cannot read the presets of \"%1\" : %2").arg(file, e.text());
    }
    return QString();
}

// What a folder given as an argument was found to hold.
QString folderLine(const QString &given, const MediaScan::Listing &found)
{
    // "FOLDER : 3 video or audio files, 1 other file left out"
    QString line = given + QStringLiteral(" : ");
    if (found.isEmpty())
        //: What a folder given on the command line holds, after its name and " : "
        line += QCoreApplication::translate("CommandLine", "no video or audio file");
    else
        //: What a folder given on the command line holds, after its name and " : "
        line += QCoreApplication::translate("CommandLine", "%n video or audio files", nullptr, int(found.size()));
    if (found.notMedia > 0)
        //: Follows "%n video or audio files" (or "no video or audio file")
        line += QCoreApplication::translate("CommandLine", ", %n other files left out", nullptr, found.notMedia);
    if (found.unreadableFolders > 0)
        //: Follows "%n video or audio files" (or "no video or audio file")
        line += QCoreApplication::translate("CommandLine", ", %n folders could not be read", nullptr, found.unreadableFolders);
    return line + u'\n';
}

int usageError(const QString &text)
{
    //: A usage error: %1 says what is wrong; keep the program's name and --help
    WriteText(stderr, QCoreApplication::translate("CommandLine", "harvolt-video-converter: %1\nTry 'harvolt-video-converter --help'.\n").arg(text));
    return UsageError;
}

int listPresets(const Options &options)
{
    PresetStore store;
    const QString error = loadPresets(store, options);
    if (!error.isEmpty())
        return usageError(error);
    QString text;
    for (const Tpreset &preset : store.publishedPresets())
        text += oneLine(preset.Title) + u'\t' + oneLine(preset.Command) + u'\n';
    WriteText(stdout, text);
    return Success;
}

void tellSameTitle(const Options &options, const QList<int> &titled, qsizetype presetCount)
{
    const QString file = options.presetsFile.isEmpty() ? PresetStore::defaultFileName() : options.presetsFile;
    //: %1 (two or more) presets have the title %2 in the presets file %3; %4 is the first one's number, %5
    //: how many presets the file holds
    WriteText(stderr, QCoreApplication::translate("CommandLine", "harvolt-video-converter: %1 presets are titled \"%2\" in \"%3\"; the first "
                                                     "(preset %4 of %5) is used\n")
                      .arg(QString::number(titled.size()), options.presetTitle, file,
                           QString::number(titled.constFirst() + 1), QString::number(presetCount)));
}

BatchRunner::Settings batchSettings(const Options &options, const Tpreset &preset)
{
    BatchRunner::Settings settings;
    settings.presetCommand = preset.Command;
    settings.softwareFallback = preset.SoftwareFallback;
    settings.from = options.from;
    settings.to = options.to;
    settings.maxRunning = options.jobs > 0 ? options.jobs : ConversionQueue::defaultMaxRunning();
    settings.skipExisting = options.skipExisting;
    settings.ifExists = options.ifExists;
    settings.estimate = options.estimate;
    // --target-size and --target-quality win over the preset's own goal.
    settings.goal = options.goal.isOn() ? options.goal : PresetChoices::ReadGoalText(preset.Goal);
    settings.verify = options.verify;
    settings.dryRun = options.dryRun;
    return settings;
}

// The path that opens the file named by `raw` (a link when it is not UTF-8); empty when its text
// does, or when no link could be made, which is told.
QString makeAlias(NameAliases &aliases, const QByteArray &raw, const QString &shown)
{
    QString error;
    const QString alias = raw.isEmpty() ? QString() : aliases.aliasFor(raw, &error);
    if (!error.isEmpty())
        //: %1 is a file's path, %2 the system's reason
        WriteText(stderr, QCoreApplication::translate("CommandLine", "harvolt-video-converter: %1: its name is not UTF-8 and no link to it "
                                                         "could be made (%2)\n").arg(shown, error));
    return alias;
}

// Walked as the window's Add Folder walks one.
void addFolder(const QString &file, const QString &path, const QString &outputFolder, NameAliases &aliases,
               BatchInputs &files, bool &folderWithout)
{
    const QString folder = QDir::cleanPath(path);
    // Its outputs are not inputs: a second run would convert them again.
    const MediaScan::Listing found = MediaScan::listFolderMedia(
        folder, outputFolder.isEmpty() ? QStringList() : QStringList{outputFolder});
    files.reserve(found.size(), found.nameBytes());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QString media = found.path(i);
        const QByteArray raw = found.rawName(i);
        const QString alias = makeAlias(aliases, raw, media);
        files.append({alias.isEmpty() ? media : alias, alias.isEmpty() ? QByteArray() : raw, folder});
    }
    WriteText(stderr, folderLine(file, found));
    folderWithout = folderWithout || found.isEmpty() || found.unreadableFolders > 0;
}

void addFile(const QString &file, const QString &path, QHash<QString, QList<QByteArray>> &rawNames,
             NameAliases &aliases, BatchInputs &files)
{
    const QByteArray raw = NameAliases::TakeRawName(rawNames, file);
    const QString alias = makeAlias(aliases, raw, path);
    files.append({alias.isEmpty() ? path : alias, alias.isEmpty() ? QByteArray() : NameAliases::AbsoluteName(raw)});
}

// Standard error is a terminal that can draw the bars: one that cannot move its cursor gets the
// plain lines.
bool errorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1 && qgetenv("TERM") != "dumb";
}

// The batch run to its end; the exit code.
int runBatch(const BatchRunner::Settings &settings, BatchInputs files, bool folderWithout, bool json)
{
    int signalled = 0;
    BatchRunner runner(settings);
    // One voice per stream: JSON alone on standard output, the plans or estimates there otherwise,
    // and the progress on standard error unless something else tells each file's end.
    std::optional<JsonPrinter> jsonLines;
    std::optional<PlanPrinter> plans;
    std::optional<EstimatePrinter> estimates;
    std::optional<ProgressPrinter> printer;
    if (json)
        jsonLines.emplace(runner, stdout);
    else if (settings.dryRun)
        plans.emplace(runner, stdout);
    if (!json && !settings.dryRun) {
        printer.emplace(runner, stderr, errorIsTerminal());
        if (settings.estimate)
            estimates.emplace(runner, stdout);
    }
    QuitSignals::Install(&runner, std::function<void(int)>([&runner, &signalled](int signo) {
                             signalled = signo;
                             runner.interrupt();
                         }));
    QObject::connect(&runner, &BatchRunner::finished, &runner,
                     [&](const BatchRunner::Summary &summary) {
                         const int rc = signalled != 0 ? 128 + signalled
                                        : summary.allConverted() && !folderWithout ? int(Success)
                                                                                   : int(SomeFileNotConverted);
                         if (jsonLines)
                             jsonLines->printSummary(summary, rc);
                         else if (plans)
                             plans->printSummary(summary);
                         else if (estimates)
                             estimates->printTotal();
                         else
                             printer->printSummary(summary);
                         QCoreApplication::exit(rc);
                     });
    runner.start(std::move(files));
    return QCoreApplication::exec();
}

// The preset --preset names, from the store the options name; null, with the usage error told
// and its code in `rc`, when there is none.
const Tpreset *choosePreset(PresetStore &store, const Options &options, int &rc)
{
    const QString error = loadPresets(store, options);
    if (!error.isEmpty()) {
        rc = usageError(error);
        return nullptr;
    }
    const QList<Tpreset> &presets = store.publishedPresets();
    const QList<int> titled = PresetStore::PositionsOf(presets, options.presetTitle);
    if (titled.isEmpty()) {
        //: %1 is the title given to --preset
        rc = usageError(QCoreApplication::translate("CommandLine", "No preset is titled \"%1\" (--list-presets lists them)").arg(options.presetTitle));
        return nullptr;
    }
    // The title alone cannot tell them apart: the one run is named, not left to be guessed.
    if (titled.size() > 1)
        tellSameTitle(options, titled, presets.size());
    return &presets.at(titled.constFirst());
}

// --watch to its end: until a signal; the exit code.
int watch(const Options &options)
{
    PresetStore store;
    int rc = Success;
    const Tpreset *preset = choosePreset(store, options, rc);
    if (preset == nullptr)
        return rc;
    BatchRunner::Settings batch = batchSettings(options, *preset);
    FolderWatch::Settings watching;
    watching.folder = QDir::cleanPath(QFileInfo(options.watchFolder).absoluteFilePath());
    if (!options.outputDir.isEmpty()) {
        batch.outputFolder = QDir::cleanPath(QFileInfo(options.outputDir).absoluteFilePath());
        if (!QDir().mkpath(batch.outputFolder) || !QFileInfo(batch.outputFolder).isDir())
            return usageError(QCoreApplication::translate("CommandLine", "Cannot make the output folder \"%1\"").arg(options.outputDir));
        watching.outputFolder = batch.outputFolder;
    }
    watching.settleMs = qint64(options.settleSeconds * 1000);
    watching.inotify = qEnvironmentVariableIsEmpty(kRescanOnlyVariable) || qgetenv(kRescanOnlyVariable) == "0";
    bool paced = false;
    const double rescan = qEnvironmentVariable(kRescanSecondsVariable).toDouble(&paced);
    if (paced && rescan > 0)
        watching.rescanMs = qint64(rescan * 1000);

    WatchRunner runner(batch, watching, stderr, errorIsTerminal());
    if (!runner.start())
        //: %1 is the folder given to --watch
        return usageError(QCoreApplication::translate("CommandLine", "Cannot watch \"%1\": it is no folder that can be read").arg(options.watchFolder));
    int signalled = 0;
    QuitSignals::Install(&runner, std::function<void(int)>([&runner, &signalled](int signo) {
                             signalled = signo;
                             runner.interrupt();
                         }));
    QObject::connect(&runner, &WatchRunner::finished, &runner,
                     [&signalled] { QCoreApplication::exit(128 + (signalled != 0 ? signalled : SIGTERM)); });
    //: --watch has begun; %1 is the folder, %2 the settle time in seconds
    WriteText(stderr, QCoreApplication::translate("CommandLine", "Watching %1 (files settle for %2 s)\n")
                      .arg(watching.folder, QString::number(options.settleSeconds)));
    rc = QCoreApplication::exec();
    ProgramStart::End();
    return rc;
}

int convert(const Options &options, const QList<QByteArray> &rawArguments)
{
    PresetStore store;
    int rc = Success;
    const Tpreset *preset = choosePreset(store, options, rc);
    if (preset == nullptr)
        return rc;

    BatchRunner::Settings settings = batchSettings(options, *preset);
    // The preset's fault, told once; each file is then counted as failed with the reason.
    if (const GoalFit fit = FitGoal(preset->Command, options.goal.kind); !fit.available())
        //: %1 is the preset's title, %2 the option (--target-size or --target-quality), %3 why
        WriteText(stderr, QCoreApplication::translate("CommandLine", "harvolt-video-converter: the preset \"%1\" cannot take %2: %3\n")
                          .arg(preset->Title,
                               options.goal.kind == JobGoal::Kind::Size ? QStringLiteral("--target-size") : QStringLiteral("--target-quality"),
                               BatchRunner::goalRefusalText(fit)));
    if (!options.outputDir.isEmpty()) {
        const QFileInfo dir(options.outputDir);
        settings.outputFolder = QDir::cleanPath(dir.absoluteFilePath());
        // An estimate or a dry run makes nothing: a folder not there yet is only where the outputs would go.
        const bool made = options.estimate || options.dryRun ? !QFileInfo::exists(settings.outputFolder) || QFileInfo(settings.outputFolder).isDir()
                                           : QDir().mkpath(settings.outputFolder) && QFileInfo(settings.outputFolder).isDir();
        if (!made)
            //: %1 is the folder given to --output-dir
            return usageError(QCoreApplication::translate("CommandLine", "Cannot make the output folder \"%1\"").arg(options.outputDir));
    }
    // A name that is not UTF-8 came in as bytes that its text no longer names.
    QHash<QString, QList<QByteArray>> rawNames = NameAliases::RawNames(rawArguments);
    NameAliases aliases;
    BatchInputs files;
    bool folderWithout = false; // a folder held no media, or could not be read
    for (const QString &file : options.files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (QFileInfo(path).isDir())
            addFolder(file, path, settings.outputFolder, aliases, files, folderWithout);
        else
            addFile(file, path, rawNames, aliases, files);
    }

    rc = runBatch(settings, std::move(files), folderWithout, options.json);
    ProgramStart::End();
    return rc;
}

void readValues(const QCommandLineParser &parser, Options &options)
{
    options.presetTitle = parser.value(kPreset);
    options.presetsFile = parser.value(kPresets);
    options.from.text = parser.value(kFrom);
    options.to.text = parser.value(kTo);
    options.outputDir = parser.value(kOutputDir);
    options.skipExisting = parser.isSet(kSkipExisting);
    options.estimate = parser.isSet(kEstimate);
    options.verify = parser.isSet(kVerify);
    options.json = parser.isSet(kJson);
    options.dryRun = parser.isSet(kDryRun);
    options.files = parser.positionalArguments();
    options.watchFolder = parser.value(kWatch);
}

void checkListPresets(const QCommandLineParser &parser, Options &options)
{
    for (const QString &name : kConvertOnly) {
        if (parser.isSet(name))
            //: %1 is an option's name without its dashes
            options.error = QCoreApplication::translate("CommandLine", "--%1 goes with --convert, not --list-presets").arg(name);
    }
    if (options.error.isEmpty() && !options.files.isEmpty())
        options.error = QCoreApplication::translate("CommandLine", "--list-presets takes no files");
}

// Neither --convert nor --list-presets: the error names an option given that wants one of them.
void checkNothingToDo(const QCommandLineParser &parser, Options &options)
{
    options.error = QCoreApplication::translate("CommandLine", "nothing to do: give --convert, --list-presets, --help or --version");
    for (const QString &name : kConvertOnly) {
        if (parser.isSet(name))
            //: %1 is an option's name without its dashes
            options.error = QCoreApplication::translate("CommandLine", "--%1 goes with --convert").arg(name);
    }
    if (parser.isSet(kPresets) && !parser.isSet(kPreset))
        options.error = QCoreApplication::translate("CommandLine", "--presets goes with --convert or --list-presets");
}

// False, with options.error set, when --jobs is no number in range.
bool readJobs(const QCommandLineParser &parser, Options &options)
{
    bool ok = false;
    options.jobs = parser.value(kJobs).toInt(&ok);
    if (!ok || options.jobs < 1 || options.jobs > kMostJobs) {
        //: %1 is the largest number allowed, %2 what was given
        options.error = QCoreApplication::translate("CommandLine", "--jobs wants a number from 1 to %1, not \"%2\"").arg(kMostJobs).arg(parser.value(kJobs));
        return false;
    }
    return true;
}

// False, with options.error set, when --target-size or --target-quality is no goal, or both are given.
bool readGoal(const QCommandLineParser &parser, Options &options)
{
    const bool size = parser.isSet(kTargetSize);
    const bool quality = parser.isSet(kTargetQuality);
    if (size && quality) {
        options.error = QCoreApplication::translate("CommandLine", "--target-size and --target-quality cannot go together");
        return false;
    }
    if (size) {
        const std::optional<qint64> bytes = JobGoal::readSize(parser.value(kTargetSize));
        if (!bytes) {
            //: %1 is what was given; keep the examples as they are
            options.error = QCoreApplication::translate("CommandLine", "--target-size wants a size such as 700M, 1.4G or 25MB, not \"%1\"")
                                .arg(parser.value(kTargetSize));
            return false;
        }
        options.goal = JobGoal::size(*bytes);
    }
    if (quality) {
        const std::optional<JobGoal> goal = JobGoal::readQuality(parser.value(kTargetQuality));
        if (!goal) {
            //: %1 is what was given; keep the level names and numbers as they are
            options.error = QCoreApplication::translate("CommandLine", "--target-quality wants an SSIM above 0 and at most 1 (0.98) "
                                                                      "or a level (visually-lossless, high, good), not \"%1\"")
                                .arg(parser.value(kTargetQuality));
            return false;
        }
        options.goal = *goal;
    }
    return true;
}

// False, with options.error set, when --from or --to is no time.
bool readTimes(const QCommandLineParser &parser, Options &options)
{
    for (const QString &name : {kFrom, kTo}) {
        if (!parser.isSet(name))
            continue;
        const std::optional<RangeTime> time = RangeTime::readClock(parser.value(name));
        if (!time) {
            //: %1 is "from" or "to" (the option's name without its dashes), %2 what was given
            options.error = QCoreApplication::translate("CommandLine", "--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not \"%2\"")
                                .arg(name, parser.value(name));
            return false;
        }
        (name == kFrom ? options.from : options.to) = *time;
    }
    return true;
}

// `emptyUnset`: an option given an empty value (--jobs=) is as if not given, for a service's
// settings file that leaves some empty.
void checkConvert(const QCommandLineParser &parser, Options &options, bool emptyUnset = false)
{
    const auto given = [&](const QString &name) { return parser.isSet(name) && !(emptyUnset && parser.value(name).isEmpty()); };
    if (!parser.isSet(kPreset) || options.presetTitle.isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "--convert needs --preset TITLE");
        return;
    }
    if (given(kOutputDir) && options.outputDir.isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "--output-dir wants a folder");
        return;
    }
    if (given(kJobs) && !readJobs(parser, options))
        return;
    if (!readTimes(parser, options))
        return;
    if (!readGoal(parser, options))
        return;
    if (parser.isSet(kIfExists)) {
        const std::optional<ExistingOutputPolicy> rule = ExistingOutputPolicyFromName(parser.value(kIfExists));
        if (!rule) {
            //: %1 is what was given; keep refuse, number and replace as they are
            options.error = QCoreApplication::translate("CommandLine", "--if-exists wants refuse, number or replace, not \"%1\"")
                                .arg(parser.value(kIfExists));
            return;
        }
        if (options.skipExisting) {
            options.error = QCoreApplication::translate("CommandLine", "--skip-existing and --if-exists cannot go together");
            return;
        }
        options.ifExists = *rule;
    }
    if (options.dryRun && options.estimate) {
        options.error = QCoreApplication::translate("CommandLine", "--dry-run and --estimate cannot go together");
        return;
    }
    if (!options.from.text.isEmpty() && !options.to.text.isEmpty() && options.to.seconds <= options.from.seconds) {
        //: %1 and %2 are times (hh:mm:ss)
        options.error = QCoreApplication::translate("CommandLine", "--to %1 does not come after --from %2").arg(options.to.text, options.from.text);
        return;
    }
    if (options.files.isEmpty())
        options.error = QCoreApplication::translate("CommandLine", "--convert needs at least one FILE");
}

// --watch takes the conversion's options, --settle and no files.
void checkWatch(const QCommandLineParser &parser, Options &options)
{
    if (parser.isSet(kConvert) || parser.isSet(kListPresets)) {
        //: %1 is --convert or --list-presets
        options.error = QCoreApplication::translate("CommandLine", "--watch and %1 cannot go together")
                            .arg(parser.isSet(kConvert) ? QStringLiteral("--convert") : QStringLiteral("--list-presets"));
        return;
    }
    if (options.watchFolder.isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "--watch wants a folder");
        return;
    }
    for (const QString &name : {kEstimate, kJson, kDryRun}) {
        if (parser.isSet(name)) {
            //: %1 is an option's name without its dashes
            options.error = QCoreApplication::translate("CommandLine", "--%1 goes with --convert, not --watch").arg(name);
            return;
        }
    }
    if (parser.isSet(kSettle) && !parser.value(kSettle).isEmpty()) {
        bool ok = false;
        options.settleSeconds = parser.value(kSettle).toDouble(&ok);
        if (!ok || !(options.settleSeconds > 0) || options.settleSeconds > kMostSettle) {
            //: %1 is the largest number of seconds allowed, %2 what was given
            options.error = QCoreApplication::translate("CommandLine", "--settle wants seconds above 0, at most %1, not \"%2\"")
                                .arg(QString::number(kMostSettle), parser.value(kSettle));
            return;
        }
    }
    if (!options.files.isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "--watch takes no FILEs: it converts what appears in its folder");
        return;
    }
    if (!parser.isSet(kPreset) || options.presetTitle.isEmpty()) {
        options.error = QCoreApplication::translate("CommandLine", "--watch needs --preset TITLE");
        return;
    }
    // The conversion's checks; they want a file, which --watch finds itself.
    options.files = QStringList{options.watchFolder};
    checkConvert(parser, options, true);
    options.files.clear();
}

} // namespace

QString NewWindowOption()
{
    return QStringLiteral("--") + kNewWindow;
}

// Works on the bare argument array, since main calls it before any application object exists.
bool Requested(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return Requested(arguments);
}

bool Requested(const QStringList &arguments)
{
    // The parser's own options as they are written; "-?" is help where Windows' habit asks for it.
    QStringList flags{QStringLiteral("-?"), QStringLiteral("--") + kHelpAll};
    QStringList valued;
    QCommandLineParser parser;
    for (const QCommandLineOption &option : setUpParser(parser)) {
        if (option.names().contains(kNewWindow))
            continue;
        for (const QString &name : option.names())
            (option.valueName().isEmpty() ? flags : valued) << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--"))
            return false;
        if (flags.contains(arg))
            return true;
        for (const QString &option : valued) {
            if (arg == option || arg.startsWith(option + u'='))
                return true;
        }
    }
    return false;
}

Options Parse(const QStringList &arguments)
{
    Options options;
    QCommandLineParser parser;
    setUpParser(parser);
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(kHelpAll)) {
        options.mode = Options::Mode::Help;
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.mode = Options::Mode::Version;
        return options;
    }
    readValues(parser, options);
    if (parser.isSet(kWatch)) {
        options.mode = Options::Mode::Watch;
        checkWatch(parser, options);
        return options;
    }
    if (parser.isSet(kSettle)) {
        options.error = QCoreApplication::translate("CommandLine", "--settle goes with --watch");
        return options;
    }
    const bool list = parser.isSet(kListPresets);
    const bool convert = parser.isSet(kConvert);
    if (list && convert) {
        options.error = QCoreApplication::translate("CommandLine", "--list-presets and --convert cannot go together");
        return options;
    }
    if (list) {
        options.mode = Options::Mode::ListPresets;
        checkListPresets(parser, options);
        return options;
    }
    options.mode = Options::Mode::Convert;
    if (!convert)
        checkNothingToDo(parser, options);
    else
        checkConvert(parser, options);
    return options;
}

QString HelpText()
{
    QCommandLineParser parser;
    setUpParser(parser);
    // The usage line names the program as it is installed, not by the path it was run from.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(u'\n');
    //: --help's first line; keep the program's name, and "[FILE...]" as the usage line's files are written
    text.replace(0, lineEnd, QCoreApplication::translate("CommandLine", "Usage: harvolt-video-converter [options] [FILE...]"));
    return text + moreHelp();
}

int Run(int argc, char *argv[])
{
    // A reader that goes away (`| head`) must not end the batch mid-way: writes to it just fail.
    ::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    ProgramStart::Begin();

    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QByteArray(argv[i]);
    const Options options = Parse(QCoreApplication::arguments());
    if (!options.error.isEmpty())
        return usageError(options.error);
    switch (options.mode) {
    case Options::Mode::Help:
        WriteText(stdout, HelpText());
        return Success;
    case Options::Mode::Version:
        WriteText(stdout, QCoreApplication::applicationVersion() + u'\n');
        return Success;
    case Options::Mode::ListPresets:
        return listPresets(options);
    case Options::Mode::Convert:
        return convert(options, rawArguments);
    case Options::Mode::Watch:
        return watch(options);
    }
    return Success;
}

} // namespace CommandLine
