/*
 * Keeps tests away from the user's files and desktop, and supplies helpers for files, scripts,
 * clips, tools and log lines. A Sandbox creates its folders and points the environment at them,
 * while its SavedVariable members hold the earlier values and put them back at the end. The clip
 * and duration helpers run ffmpeg and ffprobe through runTool(), which bounds their time.
 * LogCapture swaps Qt's message handler while it lives and finds its object through g_capture.
 */
#include "TestEnv.h"

#include "presets/presets_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <sys/stat.h>

namespace TestEnv {

// Only the pointer to the name is kept, so it must outlive the object, as a string literal does.
SavedVariable::SavedVariable(const char *name)
    : m_name(name)
    , m_had(qEnvironmentVariableIsSet(name))
    , m_old(qgetenv(name))
{
}

SavedVariable::~SavedVariable()
{
    // m_had tells a variable that was set but empty from one that was not set, which qgetenv alone
    // does not clearly show.
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

// The SavedVariable members are initialised before this body runs, so they hold the outer values.
// They are declared after m_root and so destroyed before it: the variables are restored before the
// folders are deleted.
Sandbox::Sandbox()
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("cache"));
    root.mkpath(QStringLiteral("tools"));
    root.mkpath(QStringLiteral("work"));
    root.mkpath(QStringLiteral("runtime"));
    root.mkpath(QStringLiteral("state"));
    // The XDG rules want the runtime folder open to its owner only (0700), while mkpath follows
    // the umask.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
    qputenv("HARVOLT_TOOLS_DIR", QFile::encodeName(toolsDir()));
    const QByteArray noBus = "unix:path=" + QFile::encodeName(m_root.filePath(QStringLiteral("no-bus")));
    qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", noBus);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir()));
}

QString Sandbox::configDir() const { return m_root.filePath(QStringLiteral("config")); }
QString Sandbox::cacheDir() const { return m_root.filePath(QStringLiteral("cache")); }
QString Sandbox::toolsDir() const { return m_root.filePath(QStringLiteral("tools")); }
QString Sandbox::workDir() const { return m_root.filePath(QStringLiteral("work")); }
QString Sandbox::runtimeDir() const { return m_root.filePath(QStringLiteral("runtime")); }
QString Sandbox::stateDir() const { return m_root.filePath(QStringLiteral("state")); }
QString Sandbox::presetsFile() const
{
    return configDir() + QStringLiteral("/Harvolt Video Converter/presets.xml");
}
QString Sandbox::settingsFile() const
{
    return configDir() + QStringLiteral("/Harvolt ffmpeg frontend/settings.json");
}

bool Sandbox::installStarterPresets() const
{
    QDir().mkpath(QFileInfo(presetsFile()).absolutePath());
    // QFile::copy does not overwrite, so this is false when a presets file is already there.
    return QFile::copy(QStringLiteral(HARVOLT_SOURCE_DIR "/data/presets.xml"), presetsFile());
}

bool writePresets(const QString &path, const QList<Tpreset> &presets)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    const QByteArray bytes = presets_Unit::WritePresetsDocument(presets);
    // Writes are buffered, so a full disk may show only at flush(); the size check alone would
    // miss it.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

QString writeScript(const QString &folder, const QString &name, const QString &body)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("#!/bin/sh\n");
    f.write(body.toUtf8());
    f.write("\n");
    // Closed before anyone runs it: Linux refuses to execute a file that is still open for
    // writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return path;
}

QString runTool(const QString &program, const QStringList &args, int *exitCode, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    // A run killed at the timeout gives -1, since its exit status is then a crash.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

FileStamp stampOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The inode shows a file replaced by another, the time one rewritten in place. 1 s and 5 ns
    // become 1000000005.
    return {quint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

bool freshClip(std::unique_ptr<Sandbox> &sandbox, QString &clip, int seconds)
{
    sandbox = std::make_unique<Sandbox>();
    clip = makeClip(sandbox->workDir() + QStringLiteral("/clip.mkv"), seconds);
    return !clip.isEmpty();
}

QString makeClip(const QString &path, int seconds, bool withAudio, const QString &size,
                 const QStringList &extraArgs, const QString &videoSource, int timeoutMs)
{
    // With the defaults and 5 seconds the source reads "testsrc=size=160x120:rate=25:duration=5".
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("%1=size=%2:rate=25:duration=%3").arg(videoSource, size).arg(seconds)};
    if (withAudio) {
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds);
    }
    // Placed after the inputs, so ffmpeg applies these options to the output.
    args << extraArgs;
    args << QStringLiteral("-shortest") << path;
    int rc = -1;
    runTool(QStringLiteral("ffmpeg"), args, &rc, timeoutMs);
    return rc == 0 && QFile::exists(path) ? path : QString();
}

double probeDuration(const QString &path)
{
    int rc = -1;
    const QString out = runTool(QStringLiteral("ffprobe"),
                                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                                 QStringLiteral("default=noprint_wrappers=1:nokey=1"), path},
                                &rc);
    bool ok = false;
    const double d = out.trimmed().toDouble(&ok);
    // Both checks count: ffprobe can exit with 0 and print "N/A", which is no number and gives -1.
    return rc == 0 && ok ? d : -1;
}

// Signal 0 only tests for the process. An exited child that nobody has reaped still counts here,
// unlike in ProcessWatch::running().
bool processAlive(quint32 pid)
{
    return pid != 0 && ::kill(pid_t(pid), 0) == 0;
}

// Looks in PATH only, not in the sandbox's tools folder.
bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

namespace {
// The innermost live capture; m_outer links it to the one around it, so captures must end in
// reverse order.
LogCapture *g_capture = nullptr;
}

LogCapture::LogCapture(const char *category)
    : m_category(category), m_outer(g_capture)
{
    // Set before the handler is installed, so that the handler finds this object from its first
    // message.
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = m_outer;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogCapture *c = g_capture;
    if (c && context.category && c->m_category == context.category) {
        c->m_lines.append(message);
        return;
    }
    // Inside another capture m_previous is this same handler. Calling it would find the same
    // g_capture and recurse without end, so the message stops here.
    if (c && c->m_previous && c->m_previous != &LogCapture::handler)
        c->m_previous(type, context, message);
}

} // namespace TestEnv
