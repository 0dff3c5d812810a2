#pragma once

#include "process/DOSThread.h"
#include "process/RunBudget.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// A preset's command tried once on a generated clip of one second (video, stereo sound and, when
// asked, subtitles), in a private temporary folder that goes with the trial: whether this ffmpeg
// runs it, and if not, ffmpeg's own reason. The output is always written in that folder, wherever
// the command would put it. Both runs draw on the session's budget of ffmpeg runs when given one.
class PresetTrial : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        enum class Kind {
            Passed,
            Failed,   // ffmpeg ended otherwise than well: `reason` is its own
            NoClip,   // the clip could not be made: `reason` says why (no ffmpeg, no libx264, no room)
            NotFfmpeg // the command runs another program: it is not tried
        };
        Kind kind = Kind::Passed;
        QString reason;
        bool passed() const { return kind == Kind::Passed; }
    };

    explicit PresetTrial(RunBudget *budget = nullptr, QObject *parent = nullptr);
    ~PresetTrial() override;

    // Tries `command` (a preset's template); ends with finished(). A trial under way is dropped.
    void start(const QString &command, bool withSubtitles);
    bool running() const { return m_runner != nullptr; }
    // The arguments of the last run started (the clip's, then the command's), as given to the runner.
    const QStringList &lastArguments() const { return m_lastArguments; }

signals:
    void finished(const PresetTrial::Result &result);

private:
    void stop();
    void run(const QStringList &args, void (PresetTrial::*ended)());
    void clipEnded();
    void commandEnded();
    void finish(Result::Kind kind, const QString &reason = QString());
    QString reason() const;

    RunBudget *m_budget;
    RunBudget::Slot m_slot;
    std::unique_ptr<QTemporaryDir> m_folder;
    DOSThreadPtr m_runner;
    QStringList m_output;
    QString m_command;
    QString m_clip;
    QStringList m_lastArguments;
    quint64 m_run = 0; // the run whose end is awaited
};

Q_DECLARE_METATYPE(PresetTrial::Result)
