#pragma once

#include "ffmpeg/JobPlan.h"

#include <QString>
#include <QStringList>

// The name after the last "/" (only "/" ends a folder here), less every occurrence of its
// extension, whatever its case: "clip.mp4.MP4" gives "clip".
QString FileNameWithoutExt(const QString &path);

// What "[InputFileName]" becomes for a file name such as "Holiday 2014.MP4": "_Holiday_2014".
QString InputFileNameValue(const QString &longFileName);

// The placeholders a preset's command may hold, as the user writes them ("[InpuFilePath]", its
// spelling the program's own); the case does not matter.
struct CommandPlaceholder
{
    enum class Kind { InputFile, OutputFolder, InputName };
    Kind kind;
    QString name;
};
const QList<CommandPlaceholder> &CommandPlaceholders();

struct CommandRequest
{
    JobPlan plan;                  // the preset's command and the range (its end at or past the
                                   // input's whole seconds: up to its very end)
    QString inputPath;             // the input file's absolute path
    QString namePath;              // where the folder and name placeholders come from, when not
                                   // inputPath (a link that stands for a name that is not UTF-8)
    double inputDuration = 0;      // from the probe, whole seconds
    double exactInputDuration = 0; // from the probe, with its fraction; 0 when unknown
    QString readableInputDuration; // from the probe
    QString workDir;               // the child's working folder; a relative output is resolved there
    QString outputFolder;          // what "[InpuFilePath]" becomes; empty: the input's own folder
};

struct ConversionCommand
{
    QStringList args;              // program first; empty when the template is empty
    QString text;                  // String_Unit::JoinCommand(args): only shown; the runner is given args
    QString outputFilename;        // the last argument, absolute; empty when there is none
    double outputDuration = 0;
    QString readableOutputDuration;
};

ConversionCommand BuildConversionCommand(const CommandRequest &request);
