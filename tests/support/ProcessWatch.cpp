/*
 * Observes processes through /proc, runs the built program without a display and cleans up stray
 * children. A test typically reads a child's id with announced(), follows it with running() and
 * hands it to a Reaper, whose destructor kills what is still there. runProgram() relies on
 * prepareHeadless() for the environment it starts in.
 */
#include "ProcessWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <signal.h>

namespace ProcessWatch {

bool running(quint32 pid)
{
    if (pid == 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name, which is in parentheses and may hold anything.
    const qsizetype close = line.lastIndexOf(')');
    // In "42 (sh) S 1" the last parenthesis is at 6 and the state at 8, past one space.
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    return state != 'Z' && state != 'X';
}

quint32 announced(const QString &output, const QString &name)
{
    // The closing newline is required, so a line read only in part, such as "NAME 12" of 1234,
    // gives 0 rather than a wrong id.
    const QRegularExpression re(QStringLiteral("(?:^|\\n)%1 (\\d+)\\n").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = re.match(output);
    return m.hasMatch() ? m.captured(1).toUInt() : 0;
}

QString programBinary()
{
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral("../src/harvolt-video-converter"));
    return QFileInfo(path).isExecutable() ? QDir::cleanPath(path) : QString();
}

void prepareHeadless(QProcess &program, const QString &workDir, bool display)
{
    // Starts from the test's current environment, so variables set by a Sandbox reach the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(workDir);
    program.setStandardInputFile(QProcess::nullDevice());
}

ProgramRun runProgram(const QString &binary, const QStringList &args, const QString &workDir, int timeoutMs)
{
    QProcess program;
    prepareHeadless(program, workDir);
    program.start(binary, args);
    ProgramRun r;
    // A program that could not be started also comes this way, as waitForFinished is false then
    // too.
    if (!program.waitForFinished(timeoutMs)) {
        program.kill();
        program.waitForFinished();
        r.err = QStringLiteral("(did not end)");
        return r;
    }
    r.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    r.out = QString::fromUtf8(program.readAllStandardOutput());
    r.err = QString::fromUtf8(program.readAllStandardError());
    return r;
}

Reaper::~Reaper()
{
    for (quint32 pid : std::as_const(m_pids)) {
        if (running(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
}

void Reaper::add(quint32 pid)
{
    // kill() with 0 would signal the test's own process group.
    if (pid != 0)
        m_pids.append(pid);
}

} // namespace ProcessWatch
