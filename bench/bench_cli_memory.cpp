// The command line's own memory against the length of its batch: the real binary converts a
// folder of N one-second files (hard links of one FLAC clip), --jobs 2, and its own peak
// (VmHWM, read from /proc while it runs: ffmpeg's children are not counted) is set beside the
// peak for the smallest N. The preset is a fast one that still writes a small file per input
// through the whole path (the ledger, the output's lock): ffmpeg cuts 0.05 s of the input to WAV.

#include "BenchSupport.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

using namespace Bench;

namespace {

const QString kTitle = QStringLiteral("Quick WAV");
const QByteArray kPresets = "<Presets>\n  <Preset>\n    <Title>Quick WAV</Title>\n    <Description>0.05 s as WAV</Description>\n"
                            "    <Command>ffmpeg -i [InputFile] -t 0.05 -c:a pcm_s16le [InpuFilePath][InputFileName].wav</Command>\n"
                            "  </Preset>\n</Presets>\n";
// A file system holds only so many links to one file (ext4: 65,000).
constexpr int kLinksPerClip = 50000;

struct Run
{
    bool ok = false;
    double wall = 0;
    qint64 peakKiB = 0; // the program's own VmHWM
    QString note;
};

qint64 highWaterKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// `count` hard links of the clip in `folder`, named f000000.flac on.
bool makeLinks(const QString &clip, const QString &folder, int count)
{
    QDir().mkpath(folder);
    QString source;
    for (int i = 0; i < count; ++i) {
        if (i % kLinksPerClip == 0) {
            source = QDir(folder).filePath(QStringLiteral("../clip-%1-%2.flac").arg(QFileInfo(folder).fileName()).arg(i));
            if (!QFile::copy(clip, source))
                return false;
        }
        const QByteArray link = QFile::encodeName(QDir(folder).filePath(QStringLiteral("f%1.flac").arg(i, 6, 10, QChar(u'0'))));
        if (::link(QFile::encodeName(source).constData(), link.constData()) != 0)
            return false;
    }
    return true;
}

Run convert(const QString &program, const QString &presets, const QString &folder, int jobs, int timeoutSeconds)
{
    Run run;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(folder + QStringLiteral(".stderr.txt"));
    QElapsedTimer timer;
    timer.start();
    p.start(program, {QStringLiteral("--convert"), QStringLiteral("--presets"), presets, QStringLiteral("--preset"), kTitle,
                      QStringLiteral("--jobs"), QString::number(jobs), folder});
    if (!p.waitForStarted(30000)) {
        run.note = QStringLiteral("did not start");
        return run;
    }
    const qint64 pid = p.processId();
    // Read often: the high-water mark only grows, so the last reading before the end is the peak.
    while (!p.waitForFinished(20)) {
        run.peakKiB = qMax(run.peakKiB, highWaterKiB(pid));
        if (timer.elapsed() > qint64(timeoutSeconds) * 1000) {
            p.kill();
            p.waitForFinished(10000);
            run.note = QStringLiteral("timed out");
            return run;
        }
    }
    run.wall = double(timer.nsecsElapsed()) / 1e9;
    run.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!run.ok)
        run.note = QStringLiteral("exit %1").arg(p.exitCode());
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_cli_memory [--counts 100,10000,100000] [--jobs N (2)] [--program PATH] [--timeout S (7200)]\n"
                                 "  The program's own peak for each batch, and its ratio to the first one's (target <= 1.20)."));
        return 0;
    }
    const int jobs = qMax(1, opt.integer(QStringLiteral("--jobs"), 2));
    const int timeout = qMax(1, opt.integer(QStringLiteral("--timeout"), 7200));
    QList<int> counts;
    for (const QString &part : opt.text(QStringLiteral("--counts"), QStringLiteral("100,10000,100000")).split(u',')) {
        if (const int n = part.trimmed().toInt(); n > 0)
            counts << n;
    }
    if (counts.isEmpty())
        counts << 100;

    QCoreApplication app(argc, argv);
    QString program = opt.text(QStringLiteral("--program"), QString());
    if (program.isEmpty()) {
        const QDir here(QCoreApplication::applicationDirPath());
        for (const QString &candidate : {QStringLiteral("../src/harvolt-video-converter"), QStringLiteral("harvolt-video-converter")}) {
            if (QFileInfo(here.filePath(candidate)).isExecutable()) {
                program = QDir::cleanPath(here.filePath(candidate));
                break;
            }
        }
    }
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        printLine(QStringLiteral("no program to measure: build harvolt-video-converter or give --program PATH"));
        return 0;
    }

    TestEnv::Sandbox sandbox;
    // The outputs' locks on a tmpfs, as in a desktop session's runtime folder.
    QTemporaryDir runtime(QStringLiteral("/dev/shm/bench_cli_memory-XXXXXX"));
    if (runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    const QDir work(sandbox.workDir());
    const QString presets = work.filePath(QStringLiteral("presets.xml"));
    QFile presetsFile(presets);
    if (!presetsFile.open(QIODevice::WriteOnly) || presetsFile.write(kPresets) != kPresets.size()) {
        printLine(QStringLiteral("the presets file could not be written"));
        return 0;
    }
    presetsFile.close();
    QStringList made;
    work.mkpath(QStringLiteral("clip"));
    if (!makeTones(work.filePath(QStringLiteral("clip")), 1, 1, &made) || made.isEmpty())
        return 0;
    printLine(QStringLiteral("Program: %1").arg(QFileInfo(program).absoluteFilePath()));
    printLine(QStringLiteral("Preset \"%1\", --jobs %2; inputs: hard links of %3").arg(kTitle).arg(jobs).arg(made.first()));

    QList<QStringList> rows;
    qint64 firstPeak = 0;
    for (const int count : std::as_const(counts)) {
        const QString folder = work.filePath(QStringLiteral("in-%1").arg(count));
        if (!makeLinks(made.first(), folder, count)) {
            rows << QStringList{QString::number(count), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                QStringLiteral("the links could not be made")};
            continue;
        }
        const Run run = convert(program, presets, folder, jobs, timeout);
        const int outputs = int(QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files).size());
        if (firstPeak == 0 && run.ok)
            firstPeak = run.peakKiB;
        const double ratio = firstPeak > 0 ? double(run.peakKiB) / double(firstPeak) : 0;
        rows << QStringList{QString::number(count), run.ok ? num(run.wall, 1) : QStringLiteral("-"),
                            QString::number(run.peakKiB), firstPeak > 0 ? num(ratio, 3) : QStringLiteral("-"),
                            QStringLiteral("%1%2").arg(count == counts.first() ? QString() : verdict(run.ok && ratio <= 1.20) + u' ')
                                .arg(outputs == count ? QString() : QStringLiteral("%1 outputs of %2 ").arg(outputs).arg(count))
                                + run.note};
        printLine(QStringLiteral("%1 files: %2 s, own peak %3 KiB %4").arg(count).arg(num(run.wall, 1)).arg(run.peakKiB).arg(run.note));
        // The next batch's inputs and outputs are its own.
        QDir(folder).removeRecursively();
    }
    printTable(QStringLiteral("The program's own peak memory against the batch's length (--jobs %1)").arg(jobs),
               {QStringLiteral("files"), QStringLiteral("wall s"), QStringLiteral("own peak KiB"),
                QStringLiteral("ratio to %1 files").arg(counts.first()), QStringLiteral("result (<= 1.20)")},
               rows);
    return 0;
}
