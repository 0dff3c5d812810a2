// The user's files under faults: a disk that fills up mid-write, and two instances writing
// settings at once. Each case runs in a child process of this very program, so that the
// child's file size limit makes write() fail for real (EFBIG) without touching the test's own.
#include "AppFixture.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "panel/TVideoConversion_Unit.h"
#include "core/HarvoltError.h"
#include "core/Registry_Unit.h"
#include "presets/PresetStore.h"
#include "presets/Types_Unit.h"
#include "presets/presets_Unit.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

const char kChildVar[] = "HARVOLT_FILE_SAFETY_CHILD";
// Room for the child's own small files (a fake tool, a clip), far below what its saves write.
constexpr rlim_t kFileSizeLimit = 4 * 1024;
constexpr int kBulk = 8 * 1024; // under QFileDevice's 16 KiB buffer: the write itself "succeeds"

using TestEnv::readAll;

using TestEnv::writeAll;

// What a child prints on standard output is what the user would have been shown.
int runChild(const QString &mode, const QString &target)
{
    const QString bulk(kBulk, u'x');
    try {
        if (mode == QLatin1String("presets")) {
            PresetStore store;
            store.setPresetsFileName(target);
            store.PresetArray() = {{QStringLiteral("New"), bulk, QStringLiteral("ffmpeg -i [InputFile] x.mkv")}};
            presets_Unit::SavePresets(store);
        } else if (mode == QLatin1String("settings")) {
            Registry_Unit::WriteRegistryString(QStringLiteral("LastFolder"), bulk);
        } else if (mode == QLatin1String("log")) {
            AppFixture fx;
            fx.installFakeTools();
            TVideoConversion *job = fx.addProbed(fx.makeFile(QStringLiteral("clip.mp4")));
            if (!job)
                return 4;
            // What the log holds is the job's output.
            job->job()->note(bulk);
            fx.dialogs.saveFileAnswer = target;
            job->Save_Log_BtnClick();
        } else if (mode == QLatin1String("holdlock")) {
            QLockFile lock(Registry_Unit::SettingsFileName() + QStringLiteral(".lock"));
            if (!lock.tryLock(0))
                return 5;
            std::printf("locked\n");
            std::fflush(stdout);
            QThread::sleep(600);
        } else if (mode.startsWith(QLatin1String("writer"))) {
            for (int i = 0; i < 200; ++i)
                Registry_Unit::WriteRegistryInteger(mode + QString::number(i), i);
        }
    } catch (const HarvoltError &e) {
        std::printf("%s\n", e.text().toUtf8().constData());
        return 3;
    }
    return 0;
}

struct ChildRun
{
    int exitCode = -1;
    QString output;
};

void startChild(QProcess &p, const QString &mode, const QString &target, bool limitFileSize)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVar), mode + u'|' + target);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (limitFileSize) {
        p.setChildProcessModifier([] {
            // Inherited through exec: the child's writes past the limit fail with EFBIG.
            const struct rlimit lim = {kFileSizeLimit, kFileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            ::signal(SIGXFSZ, SIG_IGN);
        });
    }
    p.start(QCoreApplication::applicationFilePath(), {});
}

ChildRun runChildProcess(const QString &mode, const QString &target, bool limitFileSize)
{
    QProcess p;
    startChild(p, mode, target, limitFileSize);
    ChildRun run;
    if (!p.waitForFinished(120000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.output = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return run;
}

} // namespace

class tst_file_safety : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsOldFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message"); // what the user is told; empty: nothing (settings stay silent)
        QTest::newRow("presets.xml") << "presets" << "Cannot write file \"FILE\". ";
        QTest::newRow("settings.json") << "settings" << "";
        QTest::newRow("replaced log") << "log" << "Cannot write file \"FILE\". ";
    }

    // A save that cannot complete leaves the old file whole and says so; success is never
    // reported for a short write.
    void fullDiskKeepsOldFile()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        TestEnv::Sandbox sandbox;
        QString file;
        QByteArray old;
        if (mode == QLatin1String("presets")) {
            file = sandbox.presetsFile();
            old = presets_Unit::WritePresetsDocument({{"Mine", "kept", "ffmpeg -i [InputFile] mine.mkv"}});
        } else if (mode == QLatin1String("settings")) {
            file = sandbox.settingsFile();
            old = QJsonDocument(QJsonObject{{"Left", 120}, {"Top", 80}, {"LastPreset", "Mine"}}).toJson();
        } else {
            file = sandbox.workDir() + "/clip.mp4 convertion log.txt";
            old = "an earlier log\r\n";
        }
        QVERIFY(writeAll(file, old));

        const ChildRun run = runChildProcess(mode, file, true);
        QCOMPARE(readAll(file), old);
        if (message.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.output, QString());
            QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("Left")), 120);
        } else {
            QCOMPARE(run.exitCode, 3);
            message.replace(QLatin1String("FILE"), file);
            QVERIFY2(run.output.startsWith(message), qPrintable(run.output));
            QVERIFY2(run.output.size() > message.size(), "the system's reason follows");
        }
        // No temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files).filter(QFileInfo(file).fileName()),
                 QStringList{QFileInfo(file).fileName()});

        // The same save with room to write goes through.
        const ChildRun ok = runChildProcess(mode, file, false);
        QCOMPARE(ok.exitCode, 0);
        QVERIFY(readAll(file) != old);
        QVERIFY(readAll(file).contains(QByteArray(kBulk, 'x')));
    }

    // Two instances each writing their own values: none is lost.
    void concurrentSettingsWriters()
    {
        TestEnv::Sandbox sandbox;
        QProcess a, b;
        startChild(a, QStringLiteral("writerA"), QString(), false);
        startChild(b, QStringLiteral("writerB"), QString(), false);
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        const QJsonObject stored = QJsonDocument::fromJson(readAll(sandbox.settingsFile())).object();
        QCOMPARE(stored.size(), 400);
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(stored.value(QStringLiteral("writerA%1").arg(i)).toInt(-1), i);
            QCOMPARE(stored.value(QStringLiteral("writerB%1").arg(i)).toInt(-1), i);
        }
    }

    // A lock left by an instance that crashed is taken over instead of blocking every write.
    void staleSettingsLock()
    {
        TestEnv::Sandbox sandbox;
        QVERIFY(QDir().mkpath(QFileInfo(sandbox.settingsFile()).absolutePath()));
        QProcess holder;
        startChild(holder, QStringLiteral("holdlock"), QString(), false);
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() == QProcess::NotRunning, 60000);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
        QVERIFY(QFile::exists(sandbox.settingsFile() + ".lock"));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(sandbox.settingsFile() + ".lock"));
        Registry_Unit::WriteRegistryInteger(QStringLiteral("Left"), 77);
        QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("Left")), 77);
        QVERIFY(!QFile::exists(sandbox.settingsFile() + ".lock"));
    }
};

int main(int argc, char *argv[])
{
    const QString child = qEnvironmentVariable(kChildVar);
    if (!child.isEmpty()) {
        QApplication app(argc, argv);
        const qsizetype bar = child.indexOf(u'|');
        return runChild(child.left(bar), child.mid(bar + 1));
    }
    QApplication app(argc, argv);
    tst_file_safety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_file_safety.moc"
