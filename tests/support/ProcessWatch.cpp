/*
 * Reads /proc to tell which processes run, and starts the program under controlled conditions.
 * statFields() is the base: running() and livingWhere() judge by the state it returns, and
 * childrenOf() and mentioning() build on those two. A process may end between two reads; it then
 * yields no fields and counts as gone.
 */
#include "ProcessWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <signal.h>

namespace ProcessWatch {

QList<QByteArray> statFields(quint32 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid == 0 || !stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // "pid (name) state ppid pgrp ...": the name may hold anything, so the fields are read after it.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return {};
    return line.mid(close + 2).split(' ');
}

bool running(quint32 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return !fields.isEmpty() && fields.at(0) != "Z" && fields.at(0) != "X";
}

QList<quint32> livingWhere(int field, quint32 value)
{
    QList<quint32> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const quint32 pid = entry.toUInt(&isPid);
        if (!isPid)
            continue;
        const QList<QByteArray> fields = statFields(pid);
        // The size is tested before the fields are read, which also covers an empty list. Text
        // that is no unsigned number, such as -1, reads as 0, so a search for 0 can find those
        // too.
        if (fields.size() > field && fields.at(0) != "Z" && fields.at(0) != "X" && fields.at(field).toUInt() == value)
            found.append(pid);
    }
    return found;
}

QList<quint32> childrenOf(quint32 parent)
{
    return livingWhere(1, parent);
}

quint32 announced(const QString &output, const QString &name)
{
    // The line break after the number is required, so a line that has only partly arrived is not
    // taken for a shorter id: "CHILD 12" gives 0, "CHILD 123\n" gives 123. The name is escaped and
    // matched literally.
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well, or the program would inherit the platform the tests themselves
    // run on.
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
    // Also false when the program could not be started, which is then reported in the same way.
    if (!program.waitForFinished(timeoutMs)) {
        program.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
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
    // 0 is what announced() returns when it finds nothing, and kill() with 0 would signal the
    // test's own process group.
    if (pid != 0)
        m_pids.append(pid);
}

bool mentioning(const QString &text)
{
    const QByteArray needle = text.toUtf8();
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool numeric = false;
        const quint32 pid = QFileInfo(dir).fileName().toUInt(&numeric);
        // The test's own command line may hold the text as well, so it is passed over.
        if (!numeric || pid == quint32(QCoreApplication::applicationPid()))
            continue;
        QFile cmdline(dir + QStringLiteral("/cmdline"));
        // The arguments in cmdline are separated by zero bytes, so the text has to lie within one
        // argument: "-i a.mp4" is not found when it was passed as two.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle) && running(pid))
            return true;
    }
    return false;
}

} // namespace ProcessWatch
