// The journal of outputs being written: what an existing output is worth by its entry, and the
// entry's life from a run's start to its end.
#include "TestEnv.h"

#include "conversion/OutputJournal.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using Verdict = OutputJournal::Verdict;

} // namespace

class tst_output_journal : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }
    QStringList entries(const OutputJournal &journal) const
    {
        return QDir(journal.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

private slots:
    void init();
    void cleanup();

    void defaultFolder_data();
    void defaultFolder();
    void verdict_data();
    void verdict();
    void runLifetime();
    void prune();
    void unwritableFolder();
};

void tst_output_journal::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
}

void tst_output_journal::cleanup()
{
    m_sandbox.reset();
}

void tst_output_journal::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("state"); // "-": not set
    QTest::addColumn<QString>("expected"); // "~" stands for the home folder
    QTest::newRow("set") << QByteArray("/var/tmp/st") << S("/var/tmp/st/harvolt-video-converter/writing");
    QTest::newRow("not set") << QByteArray("-") << S("~/.local/state/harvolt-video-converter/writing");
    QTest::newRow("empty") << QByteArray("") << S("~/.local/state/harvolt-video-converter/writing");
    // The XDG rule: a relative path is to be ignored.
    QTest::newRow("relative") << QByteArray("st") << S("~/.local/state/harvolt-video-converter/writing");
}

void tst_output_journal::defaultFolder()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, expected);
    TestEnv::SavedVariable saved("XDG_STATE_HOME");
    if (state == "-")
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    QCOMPARE(OutputJournal::DefaultFolder(), expected.replace(u'~', QDir::homePath()));
}

void tst_output_journal::verdict_data()
{
    QTest::addColumn<QString>("writer"); // none, self, gone, rebooted, elsewhere, garbled
    QTest::addColumn<QString>("file");   // none (not noted), same, other
    QTest::addColumn<int>("expected");

    QTest::newRow("no entry") << S("none") << S("none") << int(Verdict::NoEntry);
    QTest::newRow("its writer still runs") << S("self") << S("same") << int(Verdict::WriterAlive);
    QTest::newRow("writer gone, its file") << S("gone") << S("same") << int(Verdict::Interrupted);
    QTest::newRow("writer gone, another file") << S("gone") << S("other") << int(Verdict::Replaced);
    QTest::newRow("writer gone before the file was noted") << S("gone") << S("none") << int(Verdict::Unknown);
    QTest::newRow("the machine restarted since") << S("rebooted") << S("same") << int(Verdict::Interrupted);
    QTest::newRow("written from another machine") << S("elsewhere") << S("same") << int(Verdict::Unknown);
    QTest::newRow("unreadable entry") << S("garbled") << S("same") << int(Verdict::Unknown);
}

void tst_output_journal::verdict()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(int, expected);
    const QString output = work(S("out.mp3"));
    QVERIFY(TestEnv::writeAll(output, "partial"));
    const std::optional<OutputJournal::FileId> id = File_Unit::IdOf(output);
    QVERIFY(id);

    OutputJournal journal;
    QCOMPARE(journal.folder(), m_sandbox->stateDir() + S("/harvolt-video-converter/writing"));
    if (writer != S("none")) {
        OutputJournal::Entry entry = OutputJournal::Self(output);
        // This very process id, but a process that started at another time: the id was reused.
        if (writer == S("gone"))
            entry.started += 1;
        else if (writer == S("rebooted"))
            entry.boot = S("an earlier boot");
        else if (writer == S("elsewhere"))
            entry.host += S("-elsewhere");
        if (file == S("same"))
            entry.file = id;
        else if (file == S("other"))
            entry.file = OutputJournal::FileId{id->device, id->inode + 1};
        QString error;
        QVERIFY2(journal.put(entry, &error), qPrintable(error));
        if (writer == S("garbled")) {
            QCOMPARE(entries(journal).size(), 1);
            QVERIFY(TestEnv::writeAll(journal.folder() + u'/' + entries(journal).first(), "{\"outp"));
        }
    }
    QCOMPARE(int(journal.judge(output)), expected);
    // Judging touches nothing.
    QCOMPARE(TestEnv::readAll(output), QByteArray("partial"));
}

void tst_output_journal::runLifetime()
{
    OutputJournal journal;
    QString error;
    const QString finished = work(S("finished.mp3"));
    const QString failed = work(S("failed.mp3"));
    const QString leftBehind = work(S("left.mp3"));

    // Noted before ffmpeg makes the file: the entry names this process and no file yet.
    for (const QString &output : {finished, failed, leftBehind})
        QVERIFY2(journal.begin(output, &error), qPrintable(error));
    QCOMPARE(entries(journal).size(), 3);
    const std::optional<OutputJournal::Entry> early = journal.entry(finished);
    QVERIFY(early);
    QCOMPARE(early->output, finished);
    QCOMPARE(early->pid, QCoreApplication::applicationPid());
    QVERIFY(OutputJournal::Running(*early));
    QVERIFY(!early->file);

    for (const QString &output : {finished, failed, leftBehind}) {
        QVERIFY(TestEnv::writeAll(output, "data"));
        QVERIFY2(journal.seen(output, *File_Unit::IdOf(output), &error), qPrintable(error));
        QCOMPARE(journal.entry(output)->file, File_Unit::IdOf(output));
    }
    QCOMPARE(int(journal.judge(finished)), int(Verdict::WriterAlive));

    // A finished run, and a failed one that removed its file, leave no entry; one that could not
    // remove its unfinished file leaves it noted for the next run.
    journal.end(finished, true);
    QVERIFY(QFile::remove(failed));
    journal.end(failed, false);
    journal.end(leftBehind, false);
    QVERIFY(!journal.entry(finished));
    QVERIFY(!journal.entry(failed));
    QVERIFY(journal.entry(leftBehind));
    QCOMPARE(entries(journal).size(), 1);
    QVERIFY(journal.forget(leftBehind));
    QCOMPARE(entries(journal), QStringList());
}

void tst_output_journal::prune()
{
    OutputJournal journal;
    QString error;
    const QString gone = work(S("gone.mp3"));
    const QString kept = work(S("kept.mp3"));
    const QString running = work(S("running.mp3"));
    QVERIFY(TestEnv::writeAll(kept, "partial"));
    for (const QString &output : {gone, kept}) {
        OutputJournal::Entry entry = OutputJournal::Self(output);
        entry.started += 1;
        QVERIFY2(journal.put(entry, &error), qPrintable(error));
    }
    QVERIFY2(journal.begin(running, &error), qPrintable(error));
    journal.prune();
    // Only an entry that can no longer tell anything goes: its writer and its file are gone.
    QVERIFY(!journal.entry(gone));
    QVERIFY(journal.entry(kept));
    QVERIFY(journal.entry(running));
}

void tst_output_journal::unwritableFolder()
{
    const QString blocker = work(S("not a folder"));
    QVERIFY(TestEnv::writeAll(blocker, "x"));
    OutputJournal journal(blocker + S("/writing"));
    QString error;
    QVERIFY(!journal.begin(work(S("a.mp3")), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(int(journal.judge(work(S("a.mp3")))), int(Verdict::NoEntry));
}

QTEST_GUILESS_MAIN(tst_output_journal)
#include "tst_output_journal.moc"
