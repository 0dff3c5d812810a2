#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What ffmpeg's last lines say of how a run ended, in its own words.
struct RunLinesVerdict
{
    // "File '…' already exists. … Not overwriting" (or "… Exiting."): the file at the output's
    // path was there before this run, which did not write it.
    bool overwriteRefused = false;
    // "Output file is empty, nothing was encoded" (a range past the end, say), trimmed; empty when
    // not said. Printed last, after a run that exits 0.
    QString emptyOutput;
};

// `lines`: a run's last lines, oldest first.
RunLinesVerdict ReadRunLines(const QStringList &lines);

// Where the description of a conversion's input ends in the first lines it printed: at ffmpeg's
// "Stream mapping:" or "Output #", whichever comes first; -1 while neither has come.
qsizetype InputHeaderEnd(QStringView text);
