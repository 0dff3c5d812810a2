// Links with UTF-8 names for files whose names are not: made in a folder of the run's own, gone
// with the run, and a folder that a killed run left goes at the next run, without any link being
// followed.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/ProgramStart.h"
#include "core/NameAliases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// When the process started, read as the tests read its other fields.
QString startOf(qint64 pid)
{
    const QList<QByteArray> fields = ProcessWatch::statFields(quint32(pid));
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

} // namespace

class tst_name_aliases : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

private slots:
    void init() { m_sandbox = std::make_unique<TestEnv::Sandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    // A link stands for the name's bytes, in a folder named for this process and its start, and
    // goes with the aliases; the file stays.
    void linkMadeAndRemoved()
    {
        const QByteArray raw = QFile::encodeName(m_sandbox->workDir()) + "/n\xff\xfeo.mp4";
        QVERIFY(TestEnv::writeAll(m_sandbox->workDir() + S("/plain"), "media"));
        QVERIFY(::rename(QFile::encodeName(m_sandbox->workDir() + S("/plain")).constData(), raw.constData()) == 0);
        QString folder;
        {
            NameAliases aliases;
            QString error;
            const QString link = aliases.aliasFor(raw, &error);
            QVERIFY2(!link.isEmpty(), qPrintable(error));
            QCOMPARE(TestEnv::readAll(link), QByteArray("media"));
            const qint64 self = QCoreApplication::applicationPid();
            folder = m_sandbox->runtimeDir() + S("/harvolt-video-converter/names-%1-%2").arg(self).arg(startOf(self));
            QVERIFY2(link.startsWith(folder + u'/'), qPrintable(link));
        }
        QVERIFY(!QFileInfo::exists(folder));
        struct stat st = {};
        QCOMPARE(::lstat(raw.constData(), &st), 0);
    }

    void leftovers_data()
    {
        QTest::addColumn<QString>("run");   // whose folder: dead, living, reused (its id, another start)
        QTest::addColumn<bool>("timed");    // named with the start time, or as older runs named it
        QTest::addColumn<bool>("fileInside"); // a file that no run here makes
        QTest::addColumn<QString>("by");    // what comes next: aliases made, or a program's start
        QTest::addColumn<bool>("gone");
        QTest::newRow("dead, at the next aliases") << S("dead") << true << false << S("aliases") << true;
        QTest::newRow("dead, at the next start") << S("dead") << true << false << S("start") << true;
        QTest::newRow("dead, named by id alone") << S("dead") << false << false << S("start") << true;
        QTest::newRow("its id used again") << S("reused") << true << false << S("start") << true;
        QTest::newRow("still running") << S("living") << true << false << S("aliases") << false;
        QTest::newRow("still running, named by id alone") << S("living") << false << false << S("start") << false;
        QTest::newRow("dead, holding a file") << S("dead") << true << true << S("start") << false;
    }
    void leftovers()
    {
        QFETCH(QString, run);
        QFETCH(bool, timed);
        QFETCH(bool, fileInside);
        QFETCH(QString, by);
        QFETCH(bool, gone);

        QProcess process;
        process.start(S("sleep"), {S("600")});
        QVERIFY(process.waitForStarted());
        const qint64 pid = process.processId();
        QString started = startOf(pid);
        QVERIFY(!started.isEmpty());
        if (run == S("dead")) {
            process.kill();
            QVERIFY(process.waitForFinished());
        } else if (run == S("reused")) {
            started = QString::number(started.toULongLong() + 1);
        }
        const QString folder = m_sandbox->runtimeDir() + S("/harvolt-video-converter/names-%1").arg(pid)
                               + (timed ? u'-' + started : QString());
        const QString target = m_sandbox->workDir() + S("/n\u00e9.mp4");
        QVERIFY(TestEnv::writeAll(target, "media"));
        QVERIFY(QDir().mkpath(folder + S("/1")));
        QVERIFY(QDir().mkpath(folder + S("/2")));
        QVERIFY(QFile::link(target, folder + S("/1/n\u00e9.mp4")));
        // A link to a folder is removed, never walked into.
        QVERIFY(QFile::link(m_sandbox->workDir(), folder + S("/2/work")));
        if (fileInside)
            QVERIFY(TestEnv::writeAll(folder + S("/2/kept"), "not a link"));

        if (by == S("aliases")) {
            NameAliases aliases;
            QString error;
            QVERIFY2(!aliases.aliasFor("/nowhere/a\xff.mp4", &error).isEmpty(), qPrintable(error));
        } else {
            ProgramStart::Begin();
        }

        QCOMPARE(!QFileInfo::exists(folder), gone);
        if (fileInside) {
            QCOMPARE(TestEnv::readAll(folder + S("/2/kept")), QByteArray("not a link"));
            QVERIFY(!QFileInfo::exists(folder + S("/1")));
        }
        QCOMPARE(TestEnv::readAll(target), QByteArray("media"));
        QVERIFY(QFileInfo(m_sandbox->workDir()).isDir());
        process.kill();
        process.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(tst_name_aliases)
#include "tst_name_aliases.moc"
