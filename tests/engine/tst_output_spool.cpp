// A job's output kept whole on disk and bounded in memory: what the view is shown, what the log
// holds, and what happens when the file cannot be made or the disk fills. The full disk is a
// child process of this very program whose file size limit makes write() fail for real (EFBIG).
#include "FifoWatch.h"
#include "TestEnv.h"

#include "engine/OutputSpool.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kChildVar[] = "HARVOLT_SPOOL_CHILD";
constexpr rlim_t kFileSizeLimit = 64 * 1024;

QString lineText(qint64 i)
{
    // Not only ASCII: the log is UTF-8.
    return QStringLiteral("line %1 é 日本").arg(i);
}

// Lines first..last joined by LF.
QString batchOf(qint64 first, qint64 last)
{
    QStringList lines;
    for (qint64 i = first; i <= last; ++i)
        lines << lineText(i);
    return lines.join(u'\n');
}

QByteArray logOf(const OutputSpool &spool, bool *ok = nullptr)
{
    QByteArray log;
    QString reason;
    const bool written = spool.writeLog(
        [&log](QByteArrayView piece) {
            log += piece;
            return true;
        },
        &reason);
    if (ok)
        *ok = written;
    return log;
}

// Puts a `kind` ("link to a file", "link to nothing", "link to a folder", "FIFO", "file", "folder") at
// `path`; a link leads into `targets`, which the test keeps apart from the spool's folder.
bool plant(const QString &kind, const QString &path, const QDir &targets, std::unique_ptr<FifoWatch> &fifo)
{
    if (kind == QLatin1String("FIFO")) {
        fifo = std::make_unique<FifoWatch>(path);
        return fifo->made();
    }
    if (kind == QLatin1String("file"))
        return TestEnv::writeAll(path, "another file\r\n");
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("link to a folder"))
        return QFile::link(targets.path(), path);
    if (kind == QLatin1String("link to nothing"))
        return QFile::link(targets.filePath(QStringLiteral("nothing")), path);
    return QFile::link(targets.filePath(QStringLiteral("target.log")), path);
}

bool exists(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QByteArray crlfLines(qint64 first, qint64 last)
{
    QByteArray bytes;
    for (qint64 i = first; i <= last; ++i)
        bytes += lineText(i).toUtf8() + "\r\n";
    return bytes;
}

// The child: lines into a spool until the disk takes no more, then more; prints what it saw.
int runChild(const QString &folder)
{
    OutputSpool spool(folder);
    qint64 next = 1;
    int failedAt = -1;
    for (int batch = 0; batch < 40; ++batch) {
        const OutputSpool::Trouble t = spool.add(batchOf(next, next + 499));
        next += 500;
        if (t == OutputSpool::Trouble::WriteFailed)
            failedAt = batch;
        else if (t != OutputSpool::Trouble::None)
            return 2;
    }
    const qint64 fileSize = QFileInfo(spool.fileName()).size();
    bool ok = false;
    const QByteArray log = logOf(spool, &ok);
    std::printf("failedAt=%d file=%lld fileLines=%lld ok=%d reason=%s\n", failedAt, qint64(fileSize),
                qint64(log.left(fileSize).count("\r\n")), ok ? 1 : 0, spool.troubleReason().toUtf8().constData());
    std::printf("%s\n", spool.earlierNote().toUtf8().constData());
    // The log itself, after a marker line.
    std::printf("LOG\n");
    std::fwrite(log.constData(), 1, size_t(log.size()), stdout);
    return 0;
}

} // namespace

class tst_output_spool : public QObject
{
    Q_OBJECT
private slots:
    // Every line reaches the file; the view is shown the newest ones under a line that says how
    // many came before; the log is every line, CR LF ended, in UTF-8.
    void keepsEverythingShowsNewest_data()
    {
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QString>("note");
        QTest::newRow("fewer than shown") << qint64(1200) << 100 << QString();
        QTest::newRow("exactly as many as shown") << qint64(OutputSpool::kShownLines) << 1000 << QString();
        QTest::newRow("one more") << qint64(OutputSpool::kShownLines + 1) << 1000
                                  << "--> 1 earlier line is in the log (Save Log writes the whole log).";
        QTest::newRow("many, in small batches") << qint64(12345) << 7
                                                << "--> 7345 earlier lines are in the log (Save Log writes the whole log).";
        QTest::newRow("many, in one batch") << qint64(12345) << 20000
                                            << "--> 7345 earlier lines are in the log (Save Log writes the whole log).";
    }

    void keepsEverythingShowsNewest()
    {
        QFETCH(qint64, lines);
        QFETCH(int, batch);
        QFETCH(QString, note);
        QTemporaryDir dir;
        QString file;
        {
            OutputSpool spool(dir.filePath(QStringLiteral("spool")));
            for (qint64 i = 1; i <= lines; i += batch)
                QCOMPARE(spool.add(batchOf(i, qMin(lines, i + batch - 1))), OutputSpool::Trouble::None);
            QCOMPARE(spool.lineCount(), lines);
            const qint64 shown = qMin<qint64>(lines, OutputSpool::kShownLines);
            QCOMPARE(spool.shownCount(), int(shown));
            QCOMPARE(spool.shownText(), batchOf(lines - shown + 1, lines));
            QCOMPARE(spool.earlierNote(), note);
            QVERIFY(!spool.incomplete());
            bool ok = false;
            QCOMPARE(logOf(spool, &ok), crlfLines(1, lines));
            QVERIFY(ok);
            file = spool.fileName();
            QVERIFY(file.startsWith(dir.filePath(QStringLiteral("spool/"))));
            QVERIFY(QFile::exists(file));
        }
        // Gone with the spool.
        QVERIFY(!QFile::exists(file));
    }

    // A batch job's output nobody will read whole: the newest lines only, and no file at all.
    void memoryOnly()
    {
        QTemporaryDir dir;
        OutputSpool spool(dir.filePath(QStringLiteral("spool")));
        spool.setMemoryOnly(true);
        const qint64 lines = OutputSpool::kShownLines + 10;
        for (qint64 i = 1; i <= lines; i += 100)
            QCOMPARE(spool.add(batchOf(i, qMin(lines, i + 99))), OutputSpool::Trouble::None);
        QCOMPARE(spool.lineCount(), lines);
        QCOMPARE(spool.shownText(), batchOf(11, lines));
        QVERIFY(!spool.incomplete());
        QCOMPARE(spool.fileName(), QString());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("spool"))) || QDir(dir.filePath(QStringLiteral("spool"))).isEmpty());
    }

    // Long lines: the view gets the newest that fit in its character budget, at least one.
    void characterBudget()
    {
        QTemporaryDir dir;
        OutputSpool spool(dir.path());
        const QString wide(64 * 1024, u'w');
        for (int i = 0; i < 40; ++i)
            spool.add(wide);
        QCOMPARE(spool.shownCount(), int(OutputSpool::kShownCharacters / wide.size()));
        QCOMPARE(spool.earlierNote(), QStringLiteral("--> %1 earlier lines are in the log (Save Log writes the whole log).")
                                          .arg(40 - spool.shownCount()));
        spool.add(QString(2 * OutputSpool::kShownCharacters, u'h'));
        QCOMPARE(spool.shownCount(), 1);
        QCOMPARE(spool.shownText(), OutputSpool::viewText(QString(2 * OutputSpool::kShownCharacters, u'h')));
        // An empty batch is one empty line, as the view shows it.
        spool.add(QString());
        QCOMPARE(spool.lineCount(), 42);
        QCOMPARE(spool.shownCount(), 1);
        QCOMPARE(spool.shownText(), QString());
        QVERIFY(logOf(spool).endsWith("hh\r\n\r\n"));
    }

    // A line too long to lay out quickly is shown cut, with how much more the log holds; other
    // lines go as they are.
    void viewText_data()
    {
        const qsizetype max = OutputSpool::kShownLineLength;
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short lines") << "a\n\nb" << "a\n\nb";
        QTest::newRow("exactly the most shown") << QString(max, u'y') << QString(max, u'y');
        QTest::newRow("one more")
            << QString(max + 1, u'y') + "\nz" << QString(max, u'y') + QStringLiteral(" ... (1 more characters in the log)\nz");
        QTest::newRow("an empty line first") << "\n" + QString(max + 5, u'y')
                                            << "\n" + QString(max, u'y') + QStringLiteral(" ... (5 more characters in the log)");
        // ffmpeg's own lines are shown as it prints them, its long "configuration:" line included.
        QFile recorded(QStringLiteral(HARVOLT_TEST_DATA_DIR "/ffmpeg-5.1/convert-video-audio.txt"));
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QString run = QString::fromUtf8(recorded.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY(run.contains(QStringLiteral("configuration:")));
        QTest::newRow("a run of ffmpeg") << run << run;
    }

    void viewText()
    {
        QFETCH(QString, lines);
        QFETCH(QString, shown);
        QCOMPARE(OutputSpool::viewText(lines), shown);
        QTemporaryDir dir;
        OutputSpool spool(dir.path());
        spool.add(lines);
        QCOMPARE(spool.shownText(), shown);
        QCOMPARE(logOf(spool), QString(lines + u'\n').replace(u'\n', QStringLiteral("\r\n")).toUtf8());
    }

    // No file can be made: the newest lines are all there is, and both the view and the log say
    // that the others are missing. The trouble is told once.
    void unwritableFolder()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("not a folder"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        OutputSpool spool(blocker + QStringLiteral("/spool"));
        QCOMPARE(spool.add(batchOf(1, 10)), OutputSpool::Trouble::Unwritable);
        QCOMPARE(spool.add(batchOf(11, 6010)), OutputSpool::Trouble::None);
        QVERIFY(spool.incomplete());
        QVERIFY(spool.fileName().isEmpty());
        QVERIFY(spool.troubleReason().contains(QLatin1String("cannot create the folder")));
        QCOMPARE(spool.earlierNote(), QStringLiteral("--> 1010 earlier lines are not shown, and 1010 of them could not be "
                                                     "kept: the log could not be written to disk."));
        bool ok = false;
        const QByteArray log = logOf(spool, &ok);
        QVERIFY(ok);
        const QByteArray head = "--> 1010 lines are missing here: the log could not be written to disk ("
                                + spool.troubleReason().toUtf8() + ").\r\n";
        QCOMPARE(log, head + crlfLines(1011, 6010));
    }

    // The disk fills part-way: the file keeps whole lines only, the conversion's lines go on
    // into memory, and the log is the file, then how many are missing, then the newest lines.
    void diskFills()
    {
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVar), dir.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setChildProcessModifier([] {
            const struct rlimit lim = {kFileSizeLimit, kFileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            ::signal(SIGXFSZ, SIG_IGN);
        });
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput();
        const qsizetype marker = out.indexOf("\nLOG\n");
        QVERIFY(marker > 0);
        const QList<QByteArray> head = out.left(marker).split('\n');
        QVERIFY2(head.size() == 2, out.left(marker).constData());
        QHash<QByteArray, QByteArray> kv;
        for (const QByteArray &pair : head.at(0).split(' ')) {
            const qsizetype eq = pair.indexOf('=');
            kv.insert(pair.left(eq), pair.mid(eq + 1));
        }
        QVERIFY2(kv.value("failedAt").toInt() > 0, head.at(0).constData());
        QCOMPARE(kv.value("ok"), QByteArray("1"));
        const qint64 fileSize = kv.value("file").toLongLong();
        QVERIFY(fileSize <= qint64(kFileSizeLimit));
        const qint64 fileLines = kv.value("fileLines").toLongLong();
        QVERIFY(fileLines > 0);

        const QByteArray log = out.mid(marker + 5);
        const qint64 total = 40 * 500;
        const qint64 firstShown = total - OutputSpool::kShownLines + 1;
        const QByteArray missing = QByteArray::number(firstShown - 1 - fileLines);
        QCOMPARE(log.left(fileSize), crlfLines(1, fileLines));
        QVERIFY(log.mid(fileSize).startsWith("--> " + missing + " lines are missing here: the log could not be written to disk ("));
        QVERIFY(log.endsWith(crlfLines(firstShown, total)));
        QCOMPARE(log.count("\r\n"), fileLines + 1 + OutputSpool::kShownLines);
        QCOMPARE(head.at(1), "--> " + QByteArray::number(firstShown - 1) + " earlier lines are not shown, and " + missing
                                 + " of them could not be kept: the log could not be written to disk.");
        // The child's spool file went with it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // Files left by a run that was killed go when the next run first spools into the folder;
    // those of a run still alive stay.
    void leftoversOfDeadRuns()
    {
        QTemporaryDir dir;
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QString dead = dir.filePath(QStringLiteral("%1-3.log").arg(deadPid));
        const QString alive = dir.filePath(QStringLiteral("%1-3.log").arg(qint64(::getppid())));
        const QString other = dir.filePath(QStringLiteral("notes.txt"));
        for (const QString &path : {dead, alive, other}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        OutputSpool spool(dir.path());
        spool.add(QStringLiteral("first"));
        QVERIFY(!QFile::exists(dead));
        QVERIFY(QFile::exists(alive));
        QVERIFY(QFile::exists(other));
    }

    // What has a dead run's name in the folder goes, whatever it is, and nothing is done to what
    // a link leads to: a link is removed, a FIFO is not opened, a folder stays.
    void leftoversNotFollowed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("link to a file") << "link to a file" << true;
        QTest::newRow("link to nothing") << "link to nothing" << true;
        QTest::newRow("link to a folder") << "link to a folder" << true;
        QTest::newRow("FIFO") << "FIFO" << true;
        QTest::newRow("folder") << "folder" << false;
    }
    void leftoversNotFollowed()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        QTemporaryDir targets;
        const QString target = QDir(targets.path()).filePath(QStringLiteral("target.log"));
        QVERIFY(TestEnv::writeAll(target, "the user's own\n"));
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QString planted = QDir(dir.path()).filePath(QStringLiteral("%1-4.log").arg(deadPid));
        std::unique_ptr<FifoWatch> fifo;
        QVERIFY(plant(kind, planted, QDir(targets.path()), fifo));

        OutputSpool spool(dir.path());
        spool.add(QStringLiteral("first"));
        QCOMPARE(exists(planted), !removed);
        QCOMPARE(TestEnv::readAll(target), QByteArray("the user's own\n"));
        QCOMPARE(QDir(targets.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{"target.log"});
        if (fifo)
            QVERIFY(!fifo->opened());
        QCOMPARE(logOf(spool), QByteArray("first\r\n"));
    }

    // Another thing put in the place of a spool's file is not read as its log, nor removed with it.
    void replacedNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link to a file";
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("another file") << "file";
    }
    void replacedNotRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir targets;
        const QString target = QDir(targets.path()).filePath(QStringLiteral("target.log"));
        QVERIFY(TestEnv::writeAll(target, "the user's own\r\n"));
        std::unique_ptr<FifoWatch> fifo;
        QString name;
        {
            OutputSpool spool(dir.path());
            spool.add(batchOf(1, 3));
            name = spool.fileName();
            QVERIFY(QFile::remove(name));
            QVERIFY(plant(kind, name, QDir(targets.path()), fifo));
            bool ok = true;
            QCOMPARE(logOf(spool, &ok), QByteArray());
            QVERIFY(!ok);
            QString reason;
            QVERIFY(!spool.writeLog([](QByteArrayView) { return true; }, &reason));
            QVERIFY(!reason.isEmpty());
        }
        QVERIFY(exists(name));
        QCOMPARE(TestEnv::readAll(target), QByteArray("the user's own\r\n"));
        if (fifo)
            QVERIFY(!fifo->opened());
    }
};

int main(int argc, char *argv[])
{
    const QString child = qEnvironmentVariable(kChildVar);
    QCoreApplication app(argc, argv);
    if (!child.isEmpty())
        return runChild(child);
    tst_output_spool test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_output_spool.moc"
