#pragma once

#include "engine/ConversionJob.h"
#include "records/SessionFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// One file on its way to becoming a job (a drop, Add, Add Folder, the command line, a restored
// session): everything known of it travels together, through the intake to
// ConversionSession::addJob.
struct JobSource
{
    // The path it is opened by: its own, or a link standing for a name that is not UTF-8.
    QString path;
    // The bytes of its absolute name when they are not UTF-8 (path is then a link); else empty.
    QByteArray rawName = QByteArray();
    // The folder walked to find it; empty for a file given by itself.
    QString sourceRoot = QString();
    // What an earlier life of the program kept of it, for a restored file.
    std::optional<KeptJob> kept = std::nullopt;
    // A restored file found gone when the session was restored (told once for them all).
    bool missing = false;

    // The input's path as the user knows it.
    QString namePath() const { return rawName.isEmpty() ? path : QFile::decodeName(rawName); }
    // What the kept record was to be converted with; nothing for a file that was not restored.
    std::optional<ConversionJob::Request> keptPlan() const
    {
        if (!kept)
            return std::nullopt;
        return ConversionJob::Request{kept->presetCommand, kept->range, kept->begin, kept->end, kept->presetTitle};
    }
};
