#pragma once

#include "presets/Types_Unit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtMessageHandler>

#include <memory>

namespace TestEnv {

// An environment variable as it was (set or not) when made, and as it is again once it goes.
class SavedVariable
{
public:
    explicit SavedVariable(const char *name);
    ~SavedVariable();
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Points $XDG_CONFIG_HOME (settings and presets), $XDG_CACHE_HOME (jobs' output spools), $XDG_STATE_HOME,
// $XDG_RUNTIME_DIR and $HARVOLT_TOOLS_DIR at fresh temporary folders for the life of the returned object, and both D-Bus
// addresses at a bus that is not there, so that no test tells the real desktop anything. Call
// before anything reads them.
class Sandbox
{
public:
    Sandbox();
    QString configDir() const;   // plays the part of ~/.config
    QString cacheDir() const;    // plays the part of ~/.cache
    QString toolsDir() const;    // empty tools' folder; ffmpeg/ffplay then come from PATH
    QString workDir() const;     // scratch space for media and output
    QString runtimeDir() const;  // plays the part of $XDG_RUNTIME_DIR (output locks, name links)
    QString stateDir() const;    // plays the part of ~/.local/state (the kept session)
    QString presetsFile() const; // configDir()/Harvolt Video Converter/presets.xml
    QString settingsFile() const;
    // Copies the starter presets shipped with the program to presetsFile().
    bool installStarterPresets() const;

private:
    QTemporaryDir m_root;
    SavedVariable m_config{"XDG_CONFIG_HOME"};
    SavedVariable m_tools{"HARVOLT_TOOLS_DIR"};
    SavedVariable m_cache{"XDG_CACHE_HOME"};
    SavedVariable m_runtime{"XDG_RUNTIME_DIR"};
    SavedVariable m_state{"XDG_STATE_HOME"};
    SavedVariable m_sessionBus{"DBUS_SESSION_BUS_ADDRESS"};
    SavedVariable m_systemBus{"DBUS_SYSTEM_BUS_ADDRESS"};
};

// What a file that must be left alone keeps: its inode and modification time.
struct FileStamp
{
    quint64 inode = 0;
    qint64 mtimeNs = -1;
    bool operator==(const FileStamp &) const = default;
};
// A missing file gives the default.
FileStamp stampOf(const QString &path);

// A whole file's bytes; empty when it cannot be read.
QByteArray readAll(const QString &path);
// Writes `bytes` as the whole file (folders made as needed); false when any of it failed.
bool writeAll(const QString &path, const QByteArray &bytes);

// A new sandbox in `sandbox` with "clip.mkv" of `seconds` in its work folder, its path in `clip`;
// false when the clip could not be made.
bool freshClip(std::unique_ptr<Sandbox> &sandbox, QString &clip, int seconds);

// Writes a presets file holding `presets`, in the program's own format (folders made as needed).
bool writePresets(const QString &path, const QList<Tpreset> &presets);

// Writes an executable `sh` script `name` into `folder` and returns its path.
QString writeScript(const QString &folder, const QString &name, const QString &body);

// Makes a small clip with ffmpeg's lavfi sources; empty text when ffmpeg failed.
// `extraArgs` go before the output path (codec choices and the like). `videoSource` is the lavfi
// pattern (testsrc2 has more detail to encode); big clips need a longer `timeoutMs`.
QString makeClip(const QString &path, int seconds, bool withAudio = true,
                 const QString &size = QStringLiteral("160x120"),
                 const QStringList &extraArgs = {},
                 const QString &videoSource = QStringLiteral("testsrc"), int timeoutMs = 60000);

// Runs a program to its end and returns its merged output (and its exit code through `exitCode`).
QString runTool(const QString &program, const QStringList &args, int *exitCode = nullptr,
                int timeoutMs = 60000);

// Duration in seconds as ffprobe reports it; -1 when unreadable.
double probeDuration(const QString &path);

bool haveTool(const QString &name);

// True while a process of that id exists.
bool processAlive(quint32 pid);

// Collects the messages of one logging category (by default the program's diagnostic lines)
// while it lives; other messages go on to the previous handler. One at a time.
class LogCapture
{
public:
    explicit LogCapture(const char *category = "harvolt.debug");
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;
    QStringList lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QByteArray m_category;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
    LogCapture *m_outer = nullptr;
};

} // namespace TestEnv
