#pragma once

#include "core/TimeRange.h"
#include "engine/ExistingOutput.h"
#include "ffmpeg/JobGoal.h"

#include <QString>
#include <QStringList>

// The program without its window: help, version, the presets list and conversions of files
// given on the command line, on the same jobs and queue as the window. Needs no display.
namespace CommandLine {

// Exit codes of the command-line mode.
enum ExitCode { Success = 0, SomeFileNotConverted = 1, UsageError = 2 };

// True when the arguments (the program's name first) hold one of the command-line mode's
// options before any "--": then there is no window. Anything else (files, Qt's own options)
// opens the window.
bool Requested(const QStringList &arguments);
bool Requested(int argc, char *argv[]);
// The window's option that opens a window of its own instead of handing the files to the one
// running, as it is written on the command line.
QString NewWindowOption();

struct Options
{
    enum class Mode { Help, Version, ListPresets, Convert, Watch };
    Mode mode = Mode::Help;
    QString error; // why the arguments cannot be used; empty when they can
    QString presetTitle;
    QString presetsFile; // empty: the user's presets.xml
    int jobs = 0;        // at most this many conversions at once; 0: the default
    RangeTime from;      // read once; an empty text: not given
    RangeTime to;
    QString outputDir;  // empty: outputs beside each input
    bool skipExisting = false;
    ExistingOutputPolicy ifExists = ExistingOutputPolicy::Refuse; // --if-exists
    bool verify = false; // every output decoded whole once converted
    bool estimate = false; // each file's predicted size and time, nothing converted
    bool json = false;     // every event a line of JSON on standard output
    bool dryRun = false;   // each file's planned output and command; nothing runs
    JobGoal goal;      // --target-size or --target-quality; as the preset says without either
    QStringList files; // files and folders, as given
    QString watchFolder;       // --watch: the folder whose new files are converted
    double settleSeconds = 10; // --watch: how long a file stays unchanged before it is converted
};

// Reads the arguments (the program's name first).
Options Parse(const QStringList &arguments);

// The help text, as --help prints it.
QString HelpText();

// Runs the command-line mode; returns the exit code (128 + the signal's number when a signal
// such as Ctrl-C stopped it). Creates the application object itself.
int Run(int argc, char *argv[]);

} // namespace CommandLine
