#pragma once

#include <QString>
#include <QStringList>

// What "[InputFileName]" becomes for a file name such as "Holiday 2014.MP4": "_Holiday_2014".
QString InputFileNameValue(const QString &longFileName);

struct CommandRequest
{
    QString templ;                 // the preset's Command
    QString inputPath;             // the input file's absolute path
    double inputDuration = 0;      // from the probe
    QString readableInputDuration; // from the probe
    bool range = false;            // "Set Time to convert" checked
    QString beginText;             // the range's texts as they stand in the fields
    QString endText;
    QString workDir;               // the child's working folder; a relative output is resolved there
};

struct ConversionCommand
{
    QStringList args;              // program first; empty when the template is empty
    QString text;                  // Tools::JoinCommand(args): only shown; the runner is given args
    QString outputFilename;        // the last argument, absolute; empty when there is none
    double outputDuration = 0;
    QString readableOutputDuration;
};

ConversionCommand BuildConversionCommand(const CommandRequest &request);
