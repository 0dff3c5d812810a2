// The ledger of outputs: what an existing output is by its entry, the entry's life from a run's
// start to its end, the answers each front end gives, and entries nobody should trust.
#include "TestEnv.h"

#include "engine/ExistingOutput.h"
#include "records/OutputLedger.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using Verdict = OutputLedger::Verdict;
using Action = ExistingOutputAnswer::Action;

} // namespace

class tst_output_ledger : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;

    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }
    QStringList entries(const OutputLedger &ledger) const
    {
        return QDir(ledger.folder()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    }
    OutputLedger::Input input(const QString &name) const
    {
        if (!QFileInfo::exists(work(name)))
            TestEnv::writeAll(work(name), "media");
        return OutputLedger::InputOf(work(name), QString());
    }

private slots:
    void init();
    void cleanup();

    void defaultFolder_data();
    void defaultFolder();
    void verdict_data();
    void verdict();
    void cutOffBeforeTheFileWasNoted();
    void runLifetime();
    void sameInput();
    void answers_data();
    void answers();
    void prune();
    void plantedEntries();
    void unwritableFolder();
};

void tst_output_ledger::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
}

void tst_output_ledger::cleanup()
{
    m_sandbox.reset();
}

void tst_output_ledger::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("state"); // "-": not set
    QTest::addColumn<QString>("expected"); // "~" stands for the home folder
    QTest::newRow("set") << QByteArray("/var/tmp/st") << S("/var/tmp/st/harvolt-video-converter/ledger");
    QTest::newRow("not set") << QByteArray("-") << S("~/.local/state/harvolt-video-converter/ledger");
    QTest::newRow("empty") << QByteArray("") << S("~/.local/state/harvolt-video-converter/ledger");
    // The XDG rule: a relative path is to be ignored.
    QTest::newRow("relative") << QByteArray("st") << S("~/.local/state/harvolt-video-converter/ledger");
}

void tst_output_ledger::defaultFolder()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, expected);
    TestEnv::SavedVariable saved("XDG_STATE_HOME");
    if (state == "-")
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    QCOMPARE(OutputLedger::DefaultFolder(), expected.replace(u'~', QDir::homePath()));
}

void tst_output_ledger::verdict_data()
{
    QTest::addColumn<QString>("writer"); // none, self, gone, rebooted, elsewhere, garbled
    QTest::addColumn<QString>("file");   // none (not noted), same, other
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("expected");

    QTest::newRow("no entry") << S("none") << S("none") << false << int(Verdict::NoEntry);
    QTest::newRow("its writer still runs") << S("self") << S("same") << false << int(Verdict::WriterAlive);
    QTest::newRow("writer gone, its file") << S("gone") << S("same") << false << int(Verdict::Interrupted);
    QTest::newRow("writer gone, another file") << S("gone") << S("other") << false << int(Verdict::Replaced);
    QTest::newRow("the machine restarted since") << S("rebooted") << S("same") << false << int(Verdict::Interrupted);
    QTest::newRow("written from another machine") << S("elsewhere") << S("same") << false << int(Verdict::Unknown);
    QTest::newRow("unreadable entry") << S("garbled") << S("same") << false << int(Verdict::Unknown);
    QTest::newRow("finished, its file") << S("gone") << S("same") << true << int(Verdict::Finished);
    QTest::newRow("finished by a writer that still runs") << S("self") << S("same") << true << int(Verdict::Finished);
    QTest::newRow("finished on another machine") << S("elsewhere") << S("same") << true << int(Verdict::Finished);
    QTest::newRow("finished, then replaced") << S("gone") << S("other") << true << int(Verdict::Replaced);
}

void tst_output_ledger::verdict()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(bool, finished);
    QFETCH(int, expected);
    const QString output = work(S("out.mp3"));
    QVERIFY(TestEnv::writeAll(output, "partial"));
    const std::optional<OutputLedger::FileId> id = File_Unit::IdOf(output);
    QVERIFY(id);

    OutputLedger ledger;
    QCOMPARE(ledger.folder(), m_sandbox->stateDir() + S("/harvolt-video-converter/ledger"));
    if (writer != S("none")) {
        OutputLedger::Entry entry;
        entry.output = output;
        entry.input = input(S("in.flac"));
        entry.writer = OutputLedger::Self();
        entry.stage = finished ? OutputLedger::Stage::Finished : OutputLedger::Stage::Writing;
        // This very process id, but a process that started at another time: the id was reused.
        if (writer == S("gone"))
            entry.writer.started += 1;
        else if (writer == S("rebooted"))
            entry.writer.boot = S("an earlier boot");
        else if (writer == S("elsewhere"))
            entry.writer.host += S("-elsewhere");
        if (file == S("same"))
            entry.file = id;
        else if (file == S("other"))
            entry.file = OutputLedger::FileId{id->device, id->inode + 1};
        QString error;
        QVERIFY2(ledger.put(entry, &error), qPrintable(error));
        if (writer == S("garbled")) {
            QCOMPARE(entries(ledger).size(), 1);
            QVERIFY(TestEnv::writeAll(ledger.folder() + u'/' + entries(ledger).first(), "{\"outp"));
        }
    }
    QCOMPARE(int(ledger.judge(output)), expected);
    // Judging touches nothing.
    QCOMPARE(TestEnv::readAll(output), QByteArray("partial"));
}

// A writer killed after ffmpeg made the file but before the file could be noted: the entry was
// written first, under the output's lock, with no file there, so a file born after it is the
// writer's; one that was there before is not.
void tst_output_ledger::cutOffBeforeTheFileWasNoted()
{
    OutputLedger ledger;
    QString error;
    const QString before = work(S("before.mp3"));
    const QString after = work(S("after.mp3"));
    QVERIFY(TestEnv::writeAll(before, "someone else's"));
    // The file system's clock ticks coarsely: the file made afterwards is made a tick later.
    QThread::msleep(20);
    for (const QString &output : {before, after}) {
        QVERIFY2(ledger.begin(output, input(S("in.flac")), &error), qPrintable(error));
        OutputLedger::Entry entry = *ledger.entry(output);
        entry.writer.started += 1;
        QVERIFY2(ledger.put(entry, &error), qPrintable(error));
    }
    QThread::msleep(20);
    QVERIFY(TestEnv::writeAll(after, "half"));
    QCOMPARE(int(ledger.judge(after)), int(Verdict::Interrupted));
    QCOMPARE(int(ledger.judge(before)), int(Verdict::Unknown));
}

void tst_output_ledger::runLifetime()
{
    OutputLedger ledger;
    QString error;
    const QString finished = work(S("finished.mp3"));
    const QString failed = work(S("failed.mp3"));
    const QString leftBehind = work(S("left.mp3"));

    // Noted before ffmpeg makes the file: the entry names this process, the input, and no file yet.
    QHash<QString, OutputLedger::Entry> runs;
    for (const QString &output : {finished, failed, leftBehind}) {
        const std::optional<OutputLedger::Entry> begun = ledger.begin(output, input(S("in.flac")), &error);
        QVERIFY2(begun, qPrintable(error));
        runs.insert(output, *begun);
    }
    QCOMPARE(entries(ledger).size(), 3);
    const std::optional<OutputLedger::Entry> early = ledger.entry(finished);
    QVERIFY(early);
    QCOMPARE(early->output, finished);
    QCOMPARE(early->input.path, work(S("in.flac")));
    QCOMPARE(early->writer.pid, QCoreApplication::applicationPid());
    QCOMPARE(int(early->stage), int(OutputLedger::Stage::Writing));
    QVERIFY(OutputLedger::Running(early->writer));
    QVERIFY(!early->file);

    for (const QString &output : {finished, failed, leftBehind}) {
        QVERIFY(TestEnv::writeAll(output, "data"));
        QVERIFY2(ledger.seen(runs[output], *File_Unit::IdOf(output), &error), qPrintable(error));
        QCOMPARE(ledger.entry(output)->file, File_Unit::IdOf(output));
    }
    QCOMPARE(int(ledger.judge(finished)), int(Verdict::WriterAlive));

    // A finished run says so, and names its input still; a failed one that removed its file leaves
    // no entry; one that could not remove its unfinished file leaves it noted for the next run.
    QVERIFY(ledger.end(runs[finished], true));
    QVERIFY(QFile::remove(failed));
    ledger.end(runs[failed], false);
    ledger.end(runs[leftBehind], false);
    QCOMPARE(int(ledger.judge(finished)), int(Verdict::Finished));
    QVERIFY(OutputLedger::SameInput(ledger.entry(finished)->input, input(S("in.flac"))));
    QVERIFY(!ledger.entry(failed));
    QCOMPARE(int(ledger.judge(leftBehind)), int(Verdict::WriterAlive));
    QCOMPARE(entries(ledger).size(), 2);
    QVERIFY(ledger.forget(leftBehind));
    QCOMPARE(entries(ledger).size(), 1);
}

// Two inputs are one only when they are the same file: names that are not UTF-8 and differ in one
// byte read the same as text, and are two.
void tst_output_ledger::sameInput()
{
    const QByteArray folder = QFile::encodeName(m_sandbox->workDir());
    const QByteArray one = folder + "/lena\xe9.flac";
    const QByteArray other = folder + "/lena\xe8.flac";
    // Through links with UTF-8 names, as the program converts them.
    const QString linkOne = work(S("1.flac")), linkOther = work(S("2.flac"));
    for (const auto &[name, link] : {std::pair{one, linkOne}, std::pair{other, linkOther}}) {
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(::symlink(name.constData(), QFile::encodeName(link).constData()), 0);
    }
    const OutputLedger::Input a = OutputLedger::InputOf(linkOne, QFile::decodeName(one));
    const OutputLedger::Input b = OutputLedger::InputOf(linkOther, QFile::decodeName(other));
    QCOMPARE(a.path, b.path);
    QCOMPARE(a.name, one);
    QVERIFY(!OutputLedger::SameInput(a, b));
    QVERIFY(OutputLedger::SameInput(a, OutputLedger::InputOf(linkOne, QFile::decodeName(one))));
    // The same file under another name is the same input.
    QCOMPARE(::link(one.constData(), QFile::encodeName(work(S("again.flac"))).constData()), 0);
    QVERIFY(OutputLedger::SameInput(a, OutputLedger::InputOf(work(S("again.flac")), QString())));
    // What Qt cannot name, it cannot remove.
    ::unlink(one.constData());
    ::unlink(other.constData());
}

void tst_output_ledger::answers_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("fromThisInput");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("cause");

    const int exists = int(JobOutcome::Cause::OutputExists);
    const int claimed = int(JobOutcome::Cause::OutputClaimed);
    const int unfinished = int(JobOutcome::Cause::OutputUnfinished);
    const int refuse = int(Action::Refuse), count = int(Action::CountAsConverted), replace = int(Action::Replace);
    QTest::newRow("window: finished from this input") << int(Verdict::Finished) << true << false << refuse << exists;
    QTest::newRow("window: another input's") << int(Verdict::Finished) << false << false << refuse << claimed;
    QTest::newRow("window: a dead run's half file") << int(Verdict::Interrupted) << true << false << refuse << exists;
    QTest::newRow("window: unknown") << int(Verdict::Unknown) << true << false << refuse << exists;
    QTest::newRow("window: no entry") << int(Verdict::NoEntry) << false << false << refuse << exists;
    QTest::newRow("skip: finished from this input") << int(Verdict::Finished) << true << true << count << exists;
    QTest::newRow("skip: another input's") << int(Verdict::Finished) << false << true << refuse << claimed;
    QTest::newRow("skip: a dead run's half file") << int(Verdict::Interrupted) << true << true << replace << exists;
    QTest::newRow("skip: no entry") << int(Verdict::NoEntry) << false << true << count << exists;
    QTest::newRow("skip: replaced since") << int(Verdict::Replaced) << false << true << count << exists;
    QTest::newRow("skip: its writer runs") << int(Verdict::WriterAlive) << true << true << refuse << unfinished;
    QTest::newRow("skip: unknown") << int(Verdict::Unknown) << true << true << refuse << unfinished;
}

void tst_output_ledger::answers()
{
    QFETCH(int, verdict);
    QFETCH(bool, fromThisInput);
    QFETCH(bool, skip);
    QFETCH(int, action);
    QFETCH(int, cause);
    ExistingOutput question;
    question.output = work(S("out.mp3"));
    question.verdict = Verdict(verdict);
    question.fromThisInput = fromThisInput;
    OutputLedger::Entry entry;
    entry.input.path = work(S("other.flac"));
    entry.writer = OutputLedger::Self();
    question.entry = entry;
    const ExistingOutputAnswer answer = AnswerExistingOutput(question, skip ? ExistingOutputPolicy::SkipFinished
                                                                            : ExistingOutputPolicy::Refuse);
    QCOMPARE(int(answer.action), action);
    if (answer.action == Action::Refuse)
        QCOMPARE(int(answer.cause), cause);
    // The other input is named.
    if (answer.cause == JobOutcome::Cause::OutputClaimed)
        QVERIFY2(answer.reason.contains(entry.input.path), qPrintable(answer.reason));
}

void tst_output_ledger::prune()
{
    OutputLedger ledger;
    QString error;
    const QString gone = work(S("gone.mp3"));
    const QString kept = work(S("kept.mp3"));
    const QString running = work(S("running.mp3"));
    const QString finishedGone = work(S("finished-gone.mp3"));
    QVERIFY(TestEnv::writeAll(kept, "partial"));
    for (const QString &output : {gone, kept, finishedGone}) {
        OutputLedger::Entry entry;
        entry.output = output;
        entry.writer = OutputLedger::Self();
        entry.writer.started += 1;
        if (output == finishedGone)
            entry.stage = OutputLedger::Stage::Finished;
        QVERIFY2(ledger.put(entry, &error), qPrintable(error));
    }
    QVERIFY2(ledger.begin(running, input(S("in.flac")), &error), qPrintable(error));
    // Halves of writes a kill cut off: an old one goes, one that may be under way stays.
    const QString oldHalf = ledger.folder() + S("/.x.json.old.tmp"), newHalf = ledger.folder() + S("/.x.json.new.tmp");
    QVERIFY(TestEnv::writeAll(oldHalf, "{") && TestEnv::writeAll(newHalf, "{"));
    QFile old(oldHalf);
    QVERIFY(old.open(QIODevice::ReadWrite) && old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    old.close();
    ledger.prune();
    QVERIFY(!QFileInfo::exists(oldHalf));
    QVERIFY(QFileInfo::exists(newHalf));
    // Only an entry that can no longer tell anything goes: its writer and its file are gone.
    QVERIFY(!ledger.entry(gone));
    QVERIFY(!ledger.entry(finishedGone));
    QVERIFY(ledger.entry(kept));
    QVERIFY(ledger.entry(running));
}

// What is at an entry's path is never followed or waited for: a link is replaced, a FIFO neither
// read nor left to hang the next reader.
void tst_output_ledger::plantedEntries()
{
    OutputLedger ledger;
    QString error;
    const QString output = work(S("out.mp3"));
    QVERIFY2(ledger.begin(output, input(S("in.flac")), &error), qPrintable(error));
    const QString entryPath = ledger.folder() + u'/' + entries(ledger).first();
    const QString target = work(S("precious.txt"));
    QVERIFY(TestEnv::writeAll(target, "keep me"));

    for (const char *kind : {"link", "fifo"}) {
        QVERIFY(QFile::remove(entryPath));
        if (QByteArray(kind) == "link")
            QVERIFY(QFile::link(target, entryPath));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(entryPath).constData(), 0600), 0);
        QVERIFY(TestEnv::writeAll(output, "half"));
        // Read as an entry nobody can trust: never as the file it points at, never waited for.
        QCOMPARE(int(ledger.judge(output)), int(Verdict::Unknown));
        ledger.prune();
        QVERIFY2(ledger.begin(output, input(S("in.flac")), &error), qPrintable(error));
        QVERIFY(!QFileInfo(entryPath).isSymLink());
        QVERIFY(QFileInfo(entryPath).isFile());
        QCOMPARE(ledger.entry(output)->output, output);
        QCOMPARE(TestEnv::readAll(target), QByteArray("keep me"));
    }
}

void tst_output_ledger::unwritableFolder()
{
    const QString blocker = work(S("not a folder"));
    QVERIFY(TestEnv::writeAll(blocker, "x"));
    OutputLedger ledger(blocker + S("/ledger"));
    QString error;
    QVERIFY(!ledger.begin(work(S("a.mp3")), input(S("in.flac")), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(int(ledger.judge(work(S("a.mp3")))), int(Verdict::NoEntry));
}

QTEST_GUILESS_MAIN(tst_output_ledger)
#include "tst_output_ledger.moc"
