/*
 * Turns a preset's command text into the argument list to run, with the output file and the length
 * to expect from it. The text is first cut into words, then placeholders are filled in word by
 * word, then the time range goes in as options after the program. The output path and the text to
 * show are read from the finished list, so both must come last.
 */
#include "ffmpeg/CommandBuilder.h"

#include "core/String_Unit.h"
#include "core/Time_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace String_Unit;

namespace {

struct Placeholder
{
    QString upper; // compared after upper-casing, as the other case-blind helpers do
    QString value;
};

// Every placeholder replaced in one left-to-right pass, so an expanded path is never rescanned.
QString expandPlaceholders(const QString &arg, const QList<Placeholder> &placeholders)
{
    // Matching starts only at a "[", and a bracket that opens no known placeholder is copied as it
    // stands. The closing bracket is part of each name, so "[InputFile]" cannot match the start of
    // "[InputFileName]" and the order of the list does not matter.
    QString result;
    qsizetype i = 0;
    while (i < arg.size()) {
        bool replaced = false;
        if (arg.at(i) == u'[') {
            for (const Placeholder &p : placeholders) {
                const qsizetype n = p.upper.size();
                if (i + n <= arg.size() && arg.mid(i, n).toUpper() == p.upper) {
                    result += p.value;
                    i += n;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            result += arg.at(i);
            ++i;
        }
    }
    return result;
}

// True when the part after the last slash of either kind is exactly "ffmpeg", whatever its case:
// "/usr/bin/FFmpeg" counts, "ffmpeg-old" does not. Without a slash, `cut` is -1 and the whole word
// is compared.
bool namesFfmpeg(const QString &arg)
{
    const qsizetype cut = qMax(arg.lastIndexOf(u'/'), arg.lastIndexOf(u'\\'));
    return arg.mid(cut + 1).compare(QLatin1String("ffmpeg"), Qt::CaseInsensitive) == 0;
}

} // namespace

const QList<CommandPlaceholder> &CommandPlaceholders()
{
    static const QList<CommandPlaceholder> placeholders{
        {CommandPlaceholder::Kind::InputFile, QStringLiteral("[InputFile]")},
        {CommandPlaceholder::Kind::OutputFolder, QStringLiteral("[InpuFilePath]")},
        {CommandPlaceholder::Kind::InputName, QStringLiteral("[InputFileName]")},
    };
    return placeholders;
}

QString FileNameWithoutExt(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // A name without a dot comes back whole; one whose only dot is its first character gives an
    // empty string.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 ? ReplaceAllNoCase(name, name.mid(dot), QString()) : name;
}

QString InputFileNameValue(const QString &longFileName)
{
    return u'_' + FileNameWithoutExt(longFileName).replace(u' ', u'_');
}

ConversionCommand BuildConversionCommand(const CommandRequest &request)
{
    ConversionCommand cmd;
    const QString line = TrimLeadingSpaces(TrimTrailingSpaces(LineBreaksToSpaces(request.plan.presetCommand)));
    // The user's own double quotes still group words.
    const QStringList words = QProcess::splitCommand(line);

    const QFileInfo input(request.namePath.isEmpty() ? request.inputPath : request.namePath);
    // The folder must end in a slash, as a preset writes the name straight after it: "/v/" and
    // "_clip" make "/v/_clip".
    QString folder = request.outputFolder.isEmpty() ? input.absolutePath() : request.outputFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QList<Placeholder> placeholders;
    for (const CommandPlaceholder &p : CommandPlaceholders()) {
        switch (p.kind) {
        case CommandPlaceholder::Kind::InputFile: placeholders.append({p.name.toUpper(), request.inputPath}); break;
        case CommandPlaceholder::Kind::OutputFolder: placeholders.append({p.name.toUpper(), folder}); break;
        case CommandPlaceholder::Kind::InputName:
            placeholders.append({p.name.toUpper(), InputFileNameValue(input.fileName())});
            break;
        }
    }
    // Filling in after the split keeps a path with spaces as one argument, and quotes inside a
    // path are never read as grouping.
    for (const QString &word : words)
        cmd.args.append(expandPlaceholders(word, placeholders));

    // The whole input's length stands unless a range is on.
    cmd.outputDuration = request.inputDuration;
    cmd.readableOutputDuration = request.readableInputDuration;
    const TimeRange &timeRange = request.plan.range;
    if (timeRange.isOn()) {
        const double begin = timeRange.begin().seconds;
        // To the very end there is no length: the whole seconds the field shows would cut off the
        // input's last fraction of a second.
        const TimeRange::End end = timeRange.endIn(request.inputDuration, request.exactInputDuration);
        const bool toTheEnd = end.toTheEnd;
        if (toTheEnd) {
            // A start past the input's end gives a length of 0, not a negative one.
            cmd.outputDuration = qMax(0.0, end.seconds - begin);
            cmd.readableOutputDuration = Time_Unit::SecondsToReadableTime(qint64(cmd.outputDuration));
        } else {
            const double length = end.seconds - begin;
            cmd.readableOutputDuration = Time_Unit::SecondsToClockTime(length);
            cmd.outputDuration = qAbs(length);
        }
        if (!cmd.args.isEmpty()) {
            // Once, after the program: a path that merely contains "ffmpeg" is left alone.
            qsizetype at = 1;
            for (qsizetype i = 0; i < cmd.args.size(); ++i) {
                if (namesFfmpeg(cmd.args.at(i))) {
                    at = i + 1;
                    break;
                }
            }
            QStringList range = {QStringLiteral("-ss"), timeRange.begin().text};
            if (!toTheEnd)
                range << QStringLiteral("-t") << cmd.readableOutputDuration;
            for (qsizetype k = 0; k < range.size(); ++k)
                cmd.args.insert(at + k, range.at(k));
        }
    }

    // A lone program names no output.
    if (cmd.args.size() >= 2 && !cmd.args.constLast().isEmpty()) {
        // A relative name is resolved against the working folder and an absolute one is kept;
        // "../b.mp4" run in "/v/tmp" gives "/v/b.mp4".
        const QString last = cmd.args.constLast();
        cmd.outputFilename = QDir::cleanPath(QFileInfo(QDir(request.workDir), last).absoluteFilePath());
    }
    cmd.text = String_Unit::JoinCommand(cmd.args);
    return cmd;
}
