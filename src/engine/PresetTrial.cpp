/*
 * Tries a preset's command on a small clip, in two ffmpeg runs, one after the other, inside a
 * temporary folder. start makes the folder and launches the run that writes the clip; clipEnded
 * builds the preset's command for that clip and launches it; commandEnded judges how it exited. A
 * failure at any stage goes straight to finish, which drops the folder and emits the result. A new
 * start replaces the trial under way.
 */
#include "engine/PresetTrial.h"

#include "core/SafeSave.h"
#include "ffmpeg/CommandBuilder.h"
#include "ffmpeg/FailureReason.h"
#include "ffmpeg/PresetChoices.h"
#include "ffmpeg/RateControl.h"
#include "ffmpeg/ToolCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

PresetTrial::PresetTrial(RunBudget *budget, QObject *parent) : QObject(parent), m_budget(budget) {}

PresetTrial::~PresetTrial()
{
    stop();
}

void PresetTrial::stop()
{
    // A trial given up kills its run: nothing is left writing into a folder that goes.
    if (m_runner && !m_runner->ended())
        m_runner->Close();
    m_runner.reset();
    m_slot.reset();
}

void PresetTrial::start(const QString &command, bool withSubtitles)
{
    // Counted up here as well as in run: a start that fails before its first run must still turn
    // away an end queued by the trial before.
    ++m_run;
    stop();
    m_command = command;
    // Private to the user (0700) and gone with the trial.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/harvolt-trial-XXXXXX"));
    if (!m_folder->isValid()) {
        finish(Result::Kind::NoClip, m_folder->errorString());
        return;
    }
    QString subtitles;
    if (withSubtitles) {
        subtitles = m_folder->filePath(QStringLiteral("clip.srt"));
        const SafeSave::Result saved = SafeSave::WriteWholeFile(subtitles, PresetChoices::TrialSubtitles());
        if (!saved.ok()) {
            finish(Result::Kind::NoClip, SafeSave::ErrorText(subtitles, saved));
            return;
        }
    }
    m_clip = m_folder->filePath(QStringLiteral("clip.mkv"));
    run(PresetChoices::TrialClipArguments(ToolCommands::Ffmpeg(), m_clip, subtitles), &PresetTrial::clipEnded);
}

void PresetTrial::run(const QStringList &args, void (PresetTrial::*ended)())
{
    m_output.clear();
    m_lastArguments = args;
    // Started by the user's hand: at once, but counted.
    if (m_budget)
        m_slot = m_budget->overdraw(RunBudget::Kind::Picture);
    m_runner.reset(new TDOSThread);
    m_runner->Arguments = args;
    m_runner->Callback = [this](const QString &piece) { m_output.append(piece); };
    // Taken from the event loop: the runner is let go there, not inside its own delivery.
    const quint64 run = ++m_run;
    m_runner->OnEnd = [this, ended, run](bool) {
        QMetaObject::invokeMethod(
            this, [this, ended, run] {
                // An end queued by a runner since replaced carries an older number and is dropped;
                // otherwise the next stage would read the exit of the wrong runner.
                if (run == m_run)
                    (this->*ended)();
            },
            Qt::QueuedConnection);
    };
    m_runner->Resume();
}

QString PresetTrial::reason() const
{
    RecentLines lines;
    // Pieces may break in the middle of a line, so they are joined before being split. CR becomes
    // LF because ffmpeg rewrites its progress line with CR.
    lines.addBatch(m_output.join(QString()).replace(u'\r', u'\n'));
    const QString picked = PickFailureReason(lines.lines(), false, m_clip);
    if (!picked.isEmpty())
        return picked;
    if (m_runner && m_runner->endKind() == TDOSThread::EndKind::FailedToStart)
        return tr("ffmpeg could not be started");
    return QString();
}

void PresetTrial::clipEnded()
{
    if (m_runner->endKind() != TDOSThread::EndKind::Exited || m_runner->exitCode() != 0) {
        finish(Result::Kind::NoClip, reason());
        return;
    }
    CommandRequest request;
    request.plan.presetCommand = m_command;
    request.inputPath = m_clip;
    request.workDir = m_folder->path();
    request.outputFolder = m_folder->path();
    request.inputDuration = 1;
    request.exactInputDuration = 1;
    ConversionCommand built = BuildConversionCommand(request);
    // The program and an output make at least two arguments. Only the file name of the program is
    // compared, so a path in front of it does not matter.
    if (built.args.size() < 2 || QFileInfo(built.args.constFirst()).fileName() != ToolCommands::Ffmpeg()) {
        finish(Result::Kind::NotFfmpeg);
        return;
    }
    // Wherever the command writes, the trial writes in its own folder, with the output's extension.
    const QString folder = QDir(m_folder->path()).canonicalPath();
    // The temporary folder may be reached through a link, so its resolved path and its given path
    // both count as inside.
    if (QFileInfo(built.outputFilename).absolutePath() != folder && QFileInfo(built.outputFilename).absolutePath() != m_folder->path()) {
        // An output /videos/film.mp4 becomes trial.mp4 in the temporary folder; one without a
        // suffix becomes trial.out.
        const QString suffix = QFileInfo(built.args.constLast()).suffix();
        built.args.last() = m_folder->filePath(QStringLiteral("trial.") + (suffix.isEmpty() ? QStringLiteral("out") : suffix));
    }
    QStringList args = RateControl::WithOverwrite(built.args);
    // Index 1 is right after the program name, ahead of the command's own options.
    args.insert(1, QStringLiteral("-nostdin"));
    run(args, &PresetTrial::commandEnded);
}

void PresetTrial::commandEnded()
{
    if (m_runner->endKind() == TDOSThread::EndKind::Exited && m_runner->exitCode() == 0)
        finish(Result::Kind::Passed);
    else
        finish(Result::Kind::Failed, reason());
}

void PresetTrial::finish(Result::Kind kind, const QString &reason)
{
    m_slot.reset();
    if (m_runner) {
        // Ended: nothing more comes from it.
        m_runner.reset();
    }
    m_folder.reset();
    Result result;
    result.kind = kind;
    result.reason = reason;
    // Emitted last, when the slot, runner and folder are already let go, so a receiver may call
    // start again from here.
    emit finished(result);
}
