/*
 * Tests the process runner TDOSThread with real child processes, mostly small shell scripts, along
 * with the functions that read a process's memory figure and kill it. A typical test hooks a
 * Record to a runner, sets the command or argument list, resumes it, and spins the event loop
 * until the end is reported; then it compares the chunks, the end value and the order of delivery.
 * Where timing matters, child and test signal each other through marker files in the sandbox
 * instead of relying on sleeps alone. Deliveries come through the event loop, so a test that
 * blocks without running it would see nothing. The last test puts the whole program into its
 * quitting state, so the order of the tests counts.
 */
#include "core/String_Unit.h"
#include "process/DOSThread.h"
#include "process/Process_Unit.h"
#include "process/Tools.h"

#include "ProcessWatch.h"
#include "TestEnv.h"

#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Upper limit in milliseconds. The waits return as soon as their condition holds, so a high value
// costs time only when a test fails.
constexpr int kWait = 30000;

// Decodes UTF-8, so the two escaped bytes c3 a9 become one character, as they should when a child
// prints them.
QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// The script stays one argument whatever spaces or quotes it holds, because JoinCommand does the
// quoting. Scripts therefore need only shell quoting, plus the doubled backslashes of a C++
// literal.
QString shCommand(const QString &script)
{
    return String_Unit::JoinCommand({S("sh"), S("-c"), script});
}

// Everything a runner hands to its owner, and where it was when it did.
struct Record
{
    QStringList chunks;
    // One entry for each end reported, holding the value passed to OnEnd. Comparing the whole list
    // with a single value checks both that value and that the end came exactly once.
    QList<bool> ends;
    QStringList order; // "chunk" / "end"
    // Rises on entering a delivery and falls on leaving it. A maximum of 1 means no delivery
    // started while another was still on the stack; a nested one would make it 2.
    int depth = 0;
    int maxDepth = 0;
    // True only while resume() or close() below is on the stack. A delivery that finds it set was
    // made synchronously from inside the runner's own call, not later from the event loop.
    bool insideCall = false;
    bool deliveredInsideCall = false;
    bool chunkAfterEnd = false;

    QString joined() const { return chunks.join(QString()); }
    bool ended() const { return !ends.isEmpty(); }

    // Both callables capture this Record by address, so it must neither move nor die before the
    // runner stops delivering. The tests declare the Record ahead of the runner, which makes it
    // the later of the two to be destroyed.
    void attach(TDOSThread &t)
    {
        t.Callback = [this](const QString &chunk) {
            enter();
            if (ended())
                chunkAfterEnd = true;
            chunks.append(chunk);
            order.append(S("chunk"));
            leave();
        };
        t.OnEnd = [this](bool received) {
            enter();
            ends.append(received);
            order.append(S("end"));
            leave();
        };
    }
    void enter()
    {
        if (insideCall)
            deliveredInsideCall = true;
        maxDepth = qMax(maxDepth, ++depth);
    }
    void leave() { --depth; }

    // Resume and Close as the owner calls them, noting any delivery made from inside.
    void resume(TDOSThread &t)
    {
        // Deliveries are checked against this flag only when the test goes through these wrappers.
        // Calling Resume or Close on the runner directly leaves deliveredInsideCall false whatever
        // happens.
        insideCall = true;
        t.Resume();
        insideCall = false;
    }
    void close(TDOSThread &t)
    {
        insideCall = true;
        t.Close();
        insideCall = false;
    }
};

bool processGone(quint32 pid)
{
    // Signal 0 sends nothing and only asks whether the id exists. A child that has ended but has
    // not been waited for still exists, so this turns true only once it has been reaped. errno is
    // read only after kill has failed, when it is meaningful.
    return pid != 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Makes an empty file. The waiting scripts test only that the path exists, so creating it is what
// lets them go on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, and a slot whose name ends
// in _data supplies the rows for the test of the same name. Moving a declaration moves the test.
class tst_runner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Failed starts
    void failedStart_data();
    void failedStart();

    // Output
    void silentChild();
    void chunksRejoined_data();
    void chunksRejoined();
    void zeroByteEndsChunk();
    void crOnlyLine();
    void outputAtEnd_data();
    void outputAtEnd();
    void outputAtEndWaitsForTheEnd();
    void outputAtEndClosedWhileRunning();
    void characterSplitBetweenReads();
    void noCallbackStillReads();
    void nestedEventLoopInCallback();

    // Ends
    void endKinds_data();
    void endKinds();
    void twoRunnersEndInEitherOrder_data();
    void twoRunnersEndInEitherOrder();
    void manyRunnersAtOnce();

    // Close
    void closeWhileRunning_data();
    void closeWhileRunning();
    void closeBeforeStart();
    void closeAfterEnd();
    void noOutputAfterClose_data();
    void noOutputAfterClose();
    void wrapperGrandchildStopped_data();
    void wrapperGrandchildStopped();

    // Owners that go away
    void ownerDestroyedMidRun();
    void ownerDestroyedInsideCallback();
    void ownerDestroyedInsideOnEnd();
    void ownerDestroyedBeforeFailedStartReported();
    void releasedBeforeStart();

    // Child's surroundings
    void argumentsWithSpaces_data();
    void argumentsWithSpaces();
    void argumentListReachesChild_data();
    void argumentListReachesChild();
    void argumentListsRandom();
    void childSurroundings();
    void givenEnvironment();

    // Process figures and utilities
    void memoryUsageIsLive();
    void getProcessMemoryUsage();
    void killProcess();
    void killProcessRefusesGroups();

    // Must stay last: it marks the program as quitting.
    void killAllRunningAtQuit();

private:
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
};

// Runs before each test and before each row of a table, so gate and marker files made for one row
// do not open the gates of the next.
void tst_runner::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
}

// Runs after a failed test as well. Dropping the sandbox here means the old one is gone before
// init() builds another.
void tst_runner::cleanup()
{
    m_sandbox.reset();
}

void tst_runner::failedStart_data()
{
    QTest::addColumn<QString>("command");
    // Names a file to create in the work folder. The command then holds the same name after an @,
    // which the test swaps for the full path: "@plain" becomes the path of the file "plain".
    QTest::addColumn<QString>("setup"); // "", "plain", "garbage"
    QTest::newRow("missing bare name") << S("no-such-program-hv arg") << QString();
    QTest::newRow("missing in tools folder") << S("exes\\no-such-program-hv -i x") << QString();
    QTest::newRow("missing absolute path") << S("/nonexistent/dir/prog") << QString();
    QTest::newRow("empty command") << QString() << QString();
    QTest::newRow("only spaces") << S("   ") << QString();
    QTest::newRow("a folder") << S("/tmp") << QString();
    QTest::newRow("file without execute permission") << S("@plain") << S("plain");
    // Passes every check before the start and fails only when the system refuses to run it.
    QTest::newRow("not an executable format") << S("@garbage") << S("garbage");
}

void tst_runner::failedStart()
{
    QFETCH(QString, command);
    QFETCH(QString, setup);
    if (!setup.isEmpty()) {
        const QString path = m_sandbox->workDir() + u'/' + setup;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02\x03 not a program\n");
        f.close();
        // Only this row gets the execute bits. The "plain" file has the same contents but must be
        // turned down for its missing permission.
        if (setup == S("garbage"))
            QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
        command.replace(S("@") + setup, path);
    }

    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = command;
    rec.resume(t);
    // The failure must not be reported from within Resume. At this point the event loop has not
    // run since the call, so nothing may have arrived.
    QVERIFY(rec.order.isEmpty());
    // Never a process id for a child that did not start, not even for a moment.
    bool pidSeen = false;
    // The condition is evaluated again on each round of the wait, so it also samples the process
    // id along the way. An id that showed briefly and was cleared before the end would be caught
    // if a round fell within that time.
    QVERIFY(QTest::qWaitFor([&] {
        pidSeen = pidSeen || t.ProcessId() != 0;
        return rec.ended();
    }, kWait));
    QVERIFY(!pidSeen);
    // Keeps the event loop going a little after the end, so that a second end or a late chunk
    // would be recorded before the lists are compared.
    QTest::qWait(100);
    QCOMPARE(rec.ends, QList<bool>{false});
    QCOMPARE(rec.chunks, QStringList());
    QVERIFY(!rec.deliveredInsideCall);
    QVERIFY(!t.received());
    QCOMPARE(t.ProcessId(), 0u);
    QCOMPARE(t.MemoryUsage(), 0u);
    QCOMPARE(t.endKind(), TDOSThread::EndKind::FailedToStart);
    QVERIFY(t.ended());
}

// A child that writes nothing still gets its end, with false for "received". That sets it apart
// from a failed start, which also reports false: here there is a process id, the kind is Exited
// and the exit code is 0.
void tst_runner::silentChild()
{
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = shCommand(S("exit 0"));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.ends, QList<bool>{false});
    QVERIFY(rec.chunks.isEmpty());
    QVERIFY(!t.received());
    QVERIFY(t.ProcessId() != 0);
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Exited);
    QCOMPARE(t.exitCode(), 0);
}

void tst_runner::chunksRejoined_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one byte") << 1;
    QTest::newRow("255") << 255;
    QTest::newRow("256") << 256;
    QTest::newRow("600") << 600;
    QTest::newRow("200000") << 200000;
}

void tst_runner::chunksRejoined()
{
    QFETCH(int, size);
    // Numbered text, so that a chunk out of order or lost shows.
    QByteArray expected;
    // The text starts "0\n1 2 3 4 5\r6 7\n": a newline follows multiples of 7, a carriage return
    // other multiples of 5, and a space the rest. The last number may overshoot, so the text is
    // cut to the exact size afterwards; for size 1 only "0" is left.
    for (int i = 0; expected.size() < size; ++i)
        expected += QByteArray::number(i) + (i % 7 == 0 ? "\n" : i % 5 == 0 ? "\r" : " ");
    expected.truncate(size);
    const QString file = m_sandbox->workDir() + S("/out.txt");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(expected);
    f.close();

    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = String_Unit::JoinCommand({S("cat"), file});
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.ends, QList<bool>{true});
    QVERIFY(!rec.chunkAfterEnd);
    QCOMPARE(rec.order.last(), S("end"));
    QCOMPARE(rec.joined().toLatin1(), expected);
    // The least number of chunks if each holds up to 255 characters, rounded up: 255 gives 1, 256
    // gives 2 and 600 gives 3. More are allowed, since a read may return less than a full chunk.
    QVERIFY(rec.chunks.size() >= (size + 254) / 255);
    for (const QString &chunk : std::as_const(rec.chunks))
        QVERIFY2(chunk.size() <= TDOSThread::kChunkSize, qPrintable(QString::number(chunk.size())));
    QVERIFY(t.received());
    QCOMPARE(rec.maxDepth, 1);
}

// The shell's printf turns \000 into a real zero byte between "ab" and "cd". The text up to the
// zero is delivered, what follows it in that chunk is not, and the run still counts as having
// received output.
void tst_runner::zeroByteEndsChunk()
{
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = shCommand(S("printf 'ab\\000cd'"));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.joined(), S("ab"));
    QCOMPARE(rec.ends, QList<bool>{true});
}

// Progress lines end in a carriage return with no newline at all. They must come through without
// waiting for a newline, and with the carriage returns kept as they are.
void tst_runner::crOnlyLine()
{
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = shCommand(S("printf 'frame=    1 time=00:00:01.00\\rframe=    2 time=00:00:02.00\\r'"));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.joined(), S("frame=    1 time=00:00:01.00\rframe=    2 time=00:00:02.00\r"));
}

void tst_runner::characterSplitBetweenReads()
{
    // 254 ASCII bytes and a two-byte character: the 255-byte cut falls inside the character.
    // Then a character whose bytes come in two separate writes.
    Record rec;
    TDOSThread t;
    rec.attach(t);
    // Padding an empty string to 254 gives the spaces, and the two bytes after it bring the total
    // to 256, so byte 255 is half a character. The pause then puts the first two bytes of a
    // three-byte character in one write and its last byte in another. Decoding each piece alone
    // would put replacement characters in the result.
    t.Command = shCommand(S("printf '%254s\\303\\251' ''; printf '\\342\\234'; sleep 0.2; printf '\\223 done'"));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.joined(), QString(254, u' ') + S("\xc3\xa9\xe2\x9c\x93 done"));
}

// Callback is left unset on purpose. Output must still be read and counted as received, so OnEnd
// gets true although nobody was handed any text.
void tst_runner::noCallbackStillReads()
{
    bool end = false, endValue = false;
    TDOSThread t;
    t.OnEnd = [&](bool received) {
        end = true;
        endValue = received;
    };
    // More than a pipe holds: a runner that stopped reading would never see its child end.
    t.Command = shCommand(S("head -c 300000 /dev/zero | tr '\\000' x"));
    t.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(end, kWait);
    QVERIFY(endValue);
    QVERIFY(t.received());
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Exited);
}

void tst_runner::nestedEventLoopInCallback()
{
    // A delivery that opens a modal loop: the same runner delivers nothing more until it
    // returns, other runners go on delivering, and the order stays.
    const QString gate = m_sandbox->workDir() + S("/gate");
    Record other;
    TDOSThread b;
    other.attach(b);
    // This second runner cannot finish until the first delivery of the other one creates the gate.
    // Its end can therefore only be seen while that delivery is still waiting.
    b.Command = shCommand(S("while [ ! -e '%1' ]; do sleep 0.02; done; echo other").arg(gate));
    b.Resume();

    QStringList chunks;
    int depth = 0, maxDepth = 0;
    bool otherEndedDuringLoop = false;
    bool ended = false;
    TDOSThread a;
    a.Callback = [&](const QString &chunk) {
        maxDepth = qMax(maxDepth, ++depth);
        chunks.append(chunk);
        // Only the first chunk opens the nested loop. Later chunks pass straight through, and
        // maxDepth would show 2 if one of them came in while the first was still waiting.
        if (chunks.size() == 1) {
            touch(gate);
            otherEndedDuringLoop = QTest::qWaitFor([&] { return other.ended(); }, kWait);
            QTest::qWait(300); // the rest of this child's output arrives meanwhile
        }
        --depth;
    };
    a.OnEnd = [&](bool) { ended = true; };
    // The pause of 0.1 seconds keeps "second" and "third" out of the first write. They arrive
    // during the 300 ms wait inside the first delivery and have to be held back until it returns.
    a.Command = shCommand(S("echo first; sleep 0.1; echo second; echo third"));
    a.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(ended, kWait);
    QVERIFY(otherEndedDuringLoop);
    QCOMPARE(maxDepth, 1);
    QCOMPARE(chunks.join(QString()), S("first\nsecond\nthird\n"));
}

void tst_runner::endKinds_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    // A value of -1 means the exit code is not compared. The rows for crashes and failed starts
    // use it, as there is no exit code of the child's own to check.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("received");
    QTest::newRow("exit 0") << shCommand(S("exit 0")) << int(TDOSThread::EndKind::Exited) << 0 << false;
    QTest::newRow("exit 3") << shCommand(S("exit 3")) << int(TDOSThread::EndKind::Exited) << 3 << false;
    QTest::newRow("output then exit 7") << shCommand(S("echo x; exit 7")) << int(TDOSThread::EndKind::Exited) << 7
                                        << true;
    // Inside the script $$ is the shell's own id, so the shell ends by a signal. Output written
    // before that still counts, which is why this row expects true and the killed one below false.
    QTest::newRow("crash") << shCommand(S("echo x; kill -SEGV $$")) << int(TDOSThread::EndKind::Crashed) << -1
                           << true;
    QTest::newRow("killed") << shCommand(S("kill -KILL $$")) << int(TDOSThread::EndKind::Crashed) << -1 << false;
    QTest::newRow("failed start") << S("no-such-program-hv") << int(TDOSThread::EndKind::FailedToStart) << -1
                                  << false;
}

void tst_runner::endKinds()
{
    QFETCH(QString, command);
    QFETCH(int, kind);
    QFETCH(int, exitCode);
    QFETCH(bool, received);
    Record rec;
    TDOSThread t;
    rec.attach(t);
    QCOMPARE(t.endKind(), TDOSThread::EndKind::NotEnded);
    t.Command = command;
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(int(t.endKind()), kind);
    if (exitCode >= 0)
        QCOMPARE(t.exitCode(), exitCode);
    QCOMPARE(rec.ends, QList<bool>{received});
}

void tst_runner::twoRunnersEndInEitherOrder_data()
{
    QTest::addColumn<bool>("firstEndsFirst");
    QTest::newRow("first started ends first") << true;
    QTest::newRow("second started ends first") << false;
}

void tst_runner::twoRunnersEndInEitherOrder()
{
    QFETCH(bool, firstEndsFirst);
    const QString gates[2] = {m_sandbox->workDir() + S("/gate0"), m_sandbox->workDir() + S("/gate1")};
    Record rec[2];
    TDOSThread t[2];
    for (int i = 0; i < 2; ++i) {
        rec[i].attach(t[i]);
        // The first arg() fills both places marked %1, the second the gate path. Runner 0 thus
        // prints start0, waits for gate0 and then prints end0.
        t[i].Command = shCommand(S("echo start%1; while [ ! -e '%2' ]; do sleep 0.02; done; echo end%1")
                                     .arg(i)
                                     .arg(gates[i]));
    }
    rec[0].resume(t[0]);
    rec[1].resume(t[1]);
    // Both children must have written before a gate opens, so that two running processes are
    // certain to exist when the first of them ends.
    QTRY_VERIFY_WITH_TIMEOUT(!rec[0].chunks.isEmpty() && !rec[1].chunks.isEmpty(), kWait);

    // With firstEndsFirst false, quick is 1 and slow is 0, so the runner started second finishes
    // first.
    const int quick = firstEndsFirst ? 0 : 1;
    const int slow = 1 - quick;
    touch(gates[quick]);
    QTRY_VERIFY_WITH_TIMEOUT(rec[quick].ended(), kWait);
    // The end of one child must not be taken for the end of another. The slow runner still waits
    // at its gate, so it has to count as running with no end reported.
    QVERIFY(!rec[slow].ended());
    QVERIFY(t[slow].running());
    touch(gates[slow]);
    QTRY_VERIFY_WITH_TIMEOUT(rec[slow].ended(), kWait);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rec[i].joined(), S("start%1\nend%1\n").arg(i));
        QCOMPARE(rec[i].ends, QList<bool>{true});
    }
}

void tst_runner::manyRunnersAtOnce()
{
    constexpr int n = 40;
    // Held by pointer because the callables keep the address of their Record, and a growing vector
    // would move its elements. Being declared before the runners, the records are also destroyed
    // after them.
    std::vector<std::unique_ptr<Record>> recs;
    std::vector<std::unique_ptr<TDOSThread>> runners;
    for (int i = 0; i < n; ++i) {
        recs.push_back(std::make_unique<Record>());
        runners.push_back(std::make_unique<TDOSThread>());
        recs.back()->attach(*runners.back());
        runners.back()->Command = shCommand(S("i=0; while [ $i -lt 50 ]; do echo %1-$i; i=$((i+1)); done").arg(i));
        runners.back()->Resume();
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(recs.begin(), recs.end(), [](const auto &r) { return r->ended(); }),
                             kWait);
    for (int i = 0; i < n; ++i) {
        QString expected;
        for (int j = 0; j < 50; ++j)
            expected += S("%1-%2\n").arg(i).arg(j);
        QCOMPARE(recs[i]->joined(), expected);
        QCOMPARE(recs[i]->ends, QList<bool>{true});
    }
}

void tst_runner::closeWhileRunning_data()
{
    QTest::addColumn<bool>("withOutput");
    QTest::newRow("child that wrote") << true;
    QTest::newRow("silent child") << false;
}

void tst_runner::closeWhileRunning()
{
    QFETCH(bool, withOutput);
    Record rec;
    TDOSThread t;
    rec.attach(t);
    // With exec the sleep takes the shell's place and keeps its process id. The id checked at the
    // end is then that of the process which was really running.
    t.Command = shCommand(withOutput ? S("echo started; exec sleep 60") : S("exec sleep 60"));
    rec.resume(t);
    // A silent child gives no chunk to wait for. A memory figure above 0 shows instead that its
    // process exists, so that Close meets a running child and not one still starting.
    if (withOutput)
        QTRY_VERIFY_WITH_TIMEOUT(!rec.chunks.isEmpty(), kWait);
    else
        QTRY_VERIFY_WITH_TIMEOUT(t.MemoryUsage() > 0, kWait);
    const quint32 pid = t.ProcessId();
    QVERIFY(pid != 0);

    // Closing twice must be harmless: the list of ends further down still has to hold exactly one
    // entry.
    rec.close(t);
    rec.close(t);
    QVERIFY(t.closeRequested());
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QTest::qWait(100);
    QCOMPARE(rec.ends, QList<bool>{withOutput});
    QVERIFY(!rec.deliveredInsideCall);
    // Close stops the child by a signal, so the run is reported as Crashed and not as Exited. The
    // value given to OnEnd still says whether output had arrived before.
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Crashed);
    QVERIFY(processGone(pid));
}

// A runner closed before it was resumed never gets a process and reports no end either. An owner
// that waits for OnEnd must not do so in this case.
void tst_runner::closeBeforeStart()
{
    Record rec;
    {
        DOSThreadPtr t(new TDOSThread);
        rec.attach(*t);
        t->Command = shCommand(S("echo never"));
        rec.close(*t);
        QVERIFY(t->closeRequested());
        QVERIFY(!t->started());
        QCOMPARE(t->ProcessId(), 0u);
    }
    QTest::qWait(100);
    QVERIFY(rec.order.isEmpty());
}

void tst_runner::outputAtEnd_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("size"); // of numbered text written to out.txt and put first
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("both channels, in order") << S("printf a; printf b >&2; printf c") << 0 << QByteArray("abc") << 0;
    QTest::newRow("silent child") << S("exit 0") << 0 << QByteArray() << 0;
    QTest::newRow("exit code kept") << S("printf 'No such file or directory\\n'; exit 3") << 0
                                    << QByteArray("No such file or directory\n") << 3;
    QTest::newRow("more than a pipe holds") << S("cat \"$1\"; printf end >&2") << 200000 << QByteArray("end") << 0;
}

void tst_runner::outputAtEnd()
{
    QFETCH(QString, script);
    QFETCH(int, size);
    QFETCH(QByteArray, tail);
    QFETCH(int, exitCode);
    QByteArray expected;
    for (int i = 0; expected.size() < size; ++i)
        expected += QByteArray::number(i) + (i % 7 == 0 ? "\n" : i % 5 == 0 ? "\r" : " ");
    expected.truncate(size);
    const QString file = m_sandbox->workDir() + S("/out.txt");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(expected);
    f.close();
    // For the large row the child copies the 200000 bytes to standard output and then writes "end"
    // to standard error, so 200003 bytes are expected in exactly that order. With size 0 the file
    // is empty and only the tail counts.
    expected += tail;

    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.OutputAtEnd = true;
    // After -c and the script, the next argument becomes $0 and the one after it $1. The second
    // "sh" is therefore only a name, and the script sees the file as $1.
    t.Arguments = {S("sh"), S("-c"), script, S("sh"), file};
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.ends, QList<bool>{!expected.isEmpty()});
    QVERIFY(!rec.chunkAfterEnd);
    QVERIFY(!rec.deliveredInsideCall);
    QCOMPARE(rec.joined().toLatin1(), expected);
    for (const QString &chunk : std::as_const(rec.chunks))
        QVERIFY2(chunk.size() <= TDOSThread::kChunkSize, qPrintable(QString::number(chunk.size())));
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Exited);
    QCOMPARE(t.exitCode(), exitCode);
    QCOMPARE(t.received(), !expected.isEmpty());
    QCOMPARE(rec.maxDepth, 1);
}

// Checks from outside where the child's output goes, by following its open descriptors under
// /proc, and then that nothing is delivered until the child has ended.
void tst_runner::outputAtEndWaitsForTheEnd()
{
    const QDir work(m_sandbox->workDir());
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.OutputAtEnd = true;
    // The child says it has written before it waits to be let go.
    t.Arguments = {S("sh"), S("-c"), S("printf started; : > \"$1\"; while [ ! -e \"$2\" ]; do sleep 0.01; done; printf ' done'"),
                   S("sh"), work.filePath(S("wrote")), work.filePath(S("go"))};
    rec.resume(t);
    // The child may write before the runner has heard that it started, and knows its id.
    QTRY_VERIFY_WITH_TIMEOUT(t.ProcessId() != 0 && QFile::exists(work.filePath(S("wrote"))), kWait);
    // Its output is in a file in memory, not in a pipe the program reads.
    const QString out = QFile::symLinkTarget(S("/proc/%1/fd/1").arg(t.ProcessId()));
    QVERIFY2(out.startsWith(S("/memfd:")), qPrintable(out));
    // Both channels must lead to the same file, which is what keeps text written to standard
    // output and standard error in the order it was written.
    QCOMPARE(QFile::symLinkTarget(S("/proc/%1/fd/2").arg(t.ProcessId())), out);
    // Gives the runner a chance to deliver too early. Without running the event loop, the two
    // checks that follow would hold for any runner.
    QCoreApplication::processEvents();
    QVERIFY(rec.chunks.isEmpty());
    QVERIFY(!rec.ended());
    touch(work.filePath(S("go")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.joined(), S("started done"));
    QCOMPARE(rec.order.last(), S("end"));
}

// Closing a runner that collects output for the end drops the collected text, yet the end value
// stays true. That value answers whether the child wrote anything, not whether the owner was given
// it.
void tst_runner::outputAtEndClosedWhileRunning()
{
    const QDir work(m_sandbox->workDir());
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.OutputAtEnd = true;
    t.Arguments = {S("sh"), S("-c"), S("printf started; : > \"$1\"; exec sleep 60"), S("sh"), work.filePath(S("wrote"))};
    rec.resume(t);
    // The child may write before the runner has heard that it started.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work.filePath(S("wrote"))) && t.ProcessId() != 0, kWait);
    const quint32 pid = t.ProcessId();
    QVERIFY(pid != 0);
    rec.close(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    // What it wrote is not delivered, but it counts as received, as through a pipe.
    QVERIFY(rec.chunks.isEmpty());
    QCOMPARE(rec.ends, QList<bool>{true});
    QVERIFY(!rec.deliveredInsideCall);
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Crashed);
    QVERIFY(processGone(pid));
}

// Close after the end changes nothing: no second end is reported, the kind stays Exited, and the
// process id can still be read. Only the memory figure is 0, since there is no process left to
// measure.
void tst_runner::closeAfterEnd()
{
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = shCommand(S("echo done"));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    const quint32 pid = t.ProcessId();
    rec.close(t);
    QTest::qWait(100);
    QCOMPARE(rec.order, QStringList({S("chunk"), S("end")}));
    QCOMPARE(t.endKind(), TDOSThread::EndKind::Exited);
    QCOMPARE(t.ProcessId(), pid);
    QCOMPARE(t.MemoryUsage(), 0u);
    QVERIFY(t.received());
}

void tst_runner::noOutputAfterClose_data()
{
    QTest::addColumn<bool>("fromCallback");
    QTest::newRow("closed inside a delivery") << true;
    QTest::newRow("closed from outside") << false;
}

void tst_runner::noOutputAfterClose()
{
    // A writer that always has more: whatever was read but not yet handed over stays undelivered.
    QFETCH(bool, fromCallback);
    int chunks = 0, afterClose = 0, ends = 0;
    bool closed = false;
    TDOSThread t;
    t.Callback = [&](const QString &) {
        ++chunks;
        // The flag is set after Close has returned, so this counts chunks handed over from then
        // on. The child never stops writing by itself, so there is more text waiting at that
        // moment.
        if (closed)
            ++afterClose;
        // Tests for exactly the third chunk, so Close is called once from inside a delivery. The
        // end that follows must still come, and only once.
        if (fromCallback && chunks == 3) {
            t.Close();
            closed = true;
        }
    };
    t.OnEnd = [&](bool) { ++ends; };
    t.Command = S("yes");
    t.Resume();
    if (!fromCallback) {
        QTRY_VERIFY_WITH_TIMEOUT(chunks >= 3, kWait);
        t.Close();
        closed = true;
    }
    QTRY_VERIFY_WITH_TIMEOUT(ends > 0, kWait);
    QTest::qWait(100);
    QCOMPARE(afterClose, 0);
    QCOMPARE(ends, 1);
    QVERIFY(t.received());
}

void tst_runner::wrapperGrandchildStopped_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << S("close");
    QTest::newRow("KillProcess with the child's id") << S("killprocess");
    QTest::newRow("runner destroyed") << S("destroyed");
}

// The script starts a sleep in the background, prints its id and then waits, so that two processes
// are alive. The three rows stop them in different ways, and neither process may be left running.
void tst_runner::wrapperGrandchildStopped()
{
    // A tools' folder "ffmpeg" that is a script starting the real encoder: stopping the child
    // stops what it started.
    QFETCH(QString, how);
    const QString wrapper = TestEnv::writeScript(m_sandbox->toolsDir(), S("ffmpeg"),
                                                 S("sleep 1000 &\necho \"grandchild $!\"\nwait"));
    ProcessWatch::Reaper reaper;
    Record rec;
    auto t = std::make_unique<TDOSThread>();
    rec.attach(*t);
    t->Command = S("exes\\ffmpeg -i x");
    t->Resume();
    // Waits for the newline and not just for some text, since a chunk could end in the middle of
    // the number and give a wrong process id.
    QTRY_VERIFY_WITH_TIMEOUT(rec.joined().endsWith(u'\n'), kWait);
    const quint32 grandchild = ProcessWatch::announced(rec.joined(), S("grandchild"));
    const quint32 child = t->ProcessId();
    reaper.add(grandchild);
    QVERIFY(ProcessWatch::running(grandchild));
    QVERIFY(ProcessWatch::running(child));

    if (how == S("close"))
        t->Close();
    else if (how == S("killprocess"))
        QVERIFY(Process_Unit::KillProcess(child));
    else
        t.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(grandchild), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(child), kWait);
    // In the row that destroys the runner there is nothing left to report an end, so only the
    // other two rows check it.
    if (t) {
        QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
        QCOMPARE(rec.ends, QList<bool>{true});
    }
}

namespace {
// An owner in the way the jobs hold their runners.
class Owner : public QObject
{
public:
    explicit Owner(int *deliveries) : m_deliveries(deliveries), m_payload(S("owner data ").repeated(20)) {}
    DOSThreadPtr runner;
    void start(const QString &command)
    {
        runner.reset(new TDOSThread);
        // Reads and writes members of the owner on purpose. A delivery after the owner was deleted
        // would touch freed memory and also raise the counter, which lives in the test and
        // outlasts the owner.
        runner->Callback = [this](const QString &) { m_lastSeen = m_payload; ++*m_deliveries; };
        // Ends raise the same counter as chunks. A count that stays at 1 after the first chunk
        // therefore shows that no end was delivered either.
        runner->OnEnd = [this](bool) { m_lastSeen = m_payload; ++*m_deliveries; };
        runner->Command = command;
        runner->Resume();
    }

private:
    int *m_deliveries;
    QString m_payload;
    QString m_lastSeen;
};
} // namespace

// Letting go of a DOSThreadPtr does not stop a running child, unlike destroying a TDOSThread
// outright. The runner lives on without its owner, reads the rest of the output, delivers none of
// it, and deletes itself once the child has ended.
void tst_runner::ownerDestroyedMidRun()
{
    // The child writes far more than a pipe holds after its owner has gone, then leaves a mark:
    // the mark only appears if someone kept reading.
    const QString gate = m_sandbox->workDir() + S("/gate");
    const QString mark = m_sandbox->workDir() + S("/mark");
    int deliveries = 0;
    auto *owner = new Owner(&deliveries);
    owner->start(shCommand(S("echo hello; while [ ! -e '%1' ]; do sleep 0.02; done; "
                             "head -c 1000000 /dev/zero | tr '\\000' y; touch '%2'")
                               .arg(gate, mark)));
    QTRY_VERIFY_WITH_TIMEOUT(deliveries == 1, kWait);
    // Watches the runner without owning it. The pointer turns null by itself when the object is
    // destroyed, which is how the tests see that a released runner has gone.
    QPointer<TDOSThread> runner(owner->runner.get());
    delete owner;
    touch(gate);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(runner.isNull(), kWait);
    QCOMPARE(deliveries, 1);
}

void tst_runner::ownerDestroyedInsideCallback()
{
    // The owner goes away from inside a delivery, with more output still to come.
    struct Holder
    {
        DOSThreadPtr runner;
    };
    auto *holder = new Holder;
    int chunks = 0;
    bool touchedAfterRelease = false;
    QPointer<TDOSThread> runner;
    holder->runner.reset(new TDOSThread);
    runner = holder->runner.get();
    const QString payload = S("captured by the callback ").repeated(10);
    // The holder is captured by reference, so clearing it here also keeps a second call from
    // deleting it again. The payload is captured by value and lives inside the callable, so the
    // runner must not destroy the callable while it is still running.
    holder->runner->Callback = [&chunks, &holder, &touchedAfterRelease, payload](const QString &) {
        ++chunks;
        if (holder) {
            delete holder;
            holder = nullptr;
            // The callable runs on after its owner is gone; what it holds must still be there.
            touchedAfterRelease = payload.startsWith(S("captured"));
        }
    };
    // Adding 1000 makes an unwanted end stand out: one chunk followed by an end would give 1001
    // instead of the expected 1.
    holder->runner->OnEnd = [&chunks](bool) { chunks += 1000; };
    // 5000 characters do not fit in one chunk, so others are due when the first delivery deletes
    // the holder. The line after the pause adds output that is written later still.
    holder->runner->Command = shCommand(S("head -c 5000 /dev/zero | tr '\\000' z; sleep 0.2; echo more"));
    holder->runner->Resume();
    QTRY_VERIFY_WITH_TIMEOUT(runner.isNull(), kWait);
    QVERIFY(touchedAfterRelease);
    QCOMPARE(chunks, 1);
}

// The same release as above, but from inside the end report. The runner must finish that call
// before it goes, and must not report a second time.
void tst_runner::ownerDestroyedInsideOnEnd()
{
    auto *holder = new DOSThreadPtr(new TDOSThread);
    QPointer<TDOSThread> runner((*holder).get());
    int ends = 0;
    (*holder)->OnEnd = [&](bool) {
        ++ends;
        delete holder;
        holder = nullptr;
    };
    (*holder)->Command = shCommand(S("echo x"));
    (*holder)->Resume();
    QTRY_VERIFY_WITH_TIMEOUT(runner.isNull(), kWait);
    QCOMPARE(ends, 1);
}

void tst_runner::ownerDestroyedBeforeFailedStartReported()
{
    int deliveries = 0;
    auto *owner = new Owner(&deliveries);
    owner->start(S("no-such-program-hv"));
    QPointer<TDOSThread> runner(owner->runner.get());
    // The event loop has not run since start(), so the failure is still waiting to be reported.
    // With the owner gone, that report must be dropped and the runner must still be destroyed.
    delete owner;
    QTRY_VERIFY_WITH_TIMEOUT(runner.isNull(), kWait);
    QTest::qWait(50);
    QCOMPARE(deliveries, 0);
}

// No child was started, so no end will ever come to trigger the clean-up. Releasing the runner has
// to be enough to destroy it.
void tst_runner::releasedBeforeStart()
{
    QPointer<TDOSThread> runner;
    {
        DOSThreadPtr t(new TDOSThread);
        runner = t.get();
    }
    QTRY_VERIFY_WITH_TIMEOUT(runner.isNull(), kWait);
}

void tst_runner::argumentsWithSpaces_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("path with spaces") << QStringList{S("/home/u/My Videos/clip one.mp4")};
    QTest::newRow("several words") << QStringList{S("-i"), S("a b"), S("c")};
    QTest::newRow("quotes inside") << QStringList{S("say \"hi\""), S("\"quoted\"")};
    QTest::newRow("tab and accents") << QStringList{S("caf\xc3\xa9\tclip.mkv")};
    // The space forces quotes around this path, which puts its last backslash right before the
    // closing quote. It must come back as a backslash and not as an escape for that quote.
    QTest::newRow("backslashes") << QStringList{S("C:\\Program Files\\x\\")};
}

// A round trip: JoinCommand builds one command line, the runner takes it apart again, and the
// child prints each argument it received in brackets. The brackets make lost or split spaces
// visible.
void tst_runner::argumentsWithSpaces()
{
    QFETCH(QStringList, args);
    // The program's own path has spaces too.
    const QString script = TestEnv::writeScript(m_sandbox->workDir() + S("/dir with spaces"), S("print args.sh"),
                                                S("for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done"));
    QVERIFY(!script.isEmpty());
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Command = String_Unit::JoinCommand(QStringList{script} + args);
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QString expected;
    for (const QString &a : std::as_const(args))
        expected += u'[' + a + S("]\n");
    QCOMPARE(rec.joined(), expected);
}

void tst_runner::argumentListReachesChild_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("empty value of an option") << QStringList{S("-ss"), QString(), S("-t"), S("5")};
    QTest::newRow("only an empty argument") << QStringList{QString()};
    QTest::newRow("two empty arguments") << QStringList{QString(), QString()};
    QTest::newRow("empty argument last") << QStringList{S("a"), QString()};
    QTest::newRow("spaces and quotes") << QStringList{S("a b"), S("\"q\""), S(" ")};
}

void tst_runner::argumentListReachesChild()
{
    QFETCH(QStringList, args);
    // The script prints the number of arguments first. For a single empty argument the output is
    // "1\n[]\n", while a list that lost it would start with 0.
    const QString script = TestEnv::writeScript(m_sandbox->workDir(), S("print args.sh"),
                                                S("printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done"));
    Record rec;
    TDOSThread t;
    rec.attach(t);
    t.Arguments = QStringList{script} + args;
    t.Command = String_Unit::JoinCommand(t.Arguments);
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QString expected = QString::number(args.size()) + u'\n';
    for (const QString &a : std::as_const(args))
        expected += u'[' + a + S("]\n");
    QCOMPARE(rec.joined(), expected);
}

// Any list, empty arguments included, reaches the child as it was built.
void tst_runner::argumentListsRandom()
{
    const QString script = TestEnv::writeScript(m_sandbox->workDir(), S("print args.sh"),
                                                S("for a in \"$@\"; do printf '[%s]' \"$a\"; done"));
    const QStringList pieces{QString(), S(" "), S("\""), S("'"), S("\\"), S("\t"), S("-"), S("a"),
                             S("\xc3\xa9"), S("*"), S("$HOME"), S("`")};
    // The fixed seed gives the same lists on each run, so a failing round can be repeated.
    QRandomGenerator rng(20260105);
    for (int round = 0; round < 30; ++round) {
        QStringList args;
        // Gives 1 to 4 arguments, each built from 0 to 3 pieces. An argument is empty when it has
        // no pieces or when only the empty piece is drawn.
        const int count = 1 + int(rng.bounded(4));
        for (int a = 0; a < count; ++a) {
            QString arg;
            const int len = int(rng.bounded(4));
            for (int i = 0; i < len; ++i)
                arg += pieces.at(int(rng.bounded(pieces.size())));
            args << arg;
        }
        Record rec;
        TDOSThread t;
        rec.attach(t);
        // Only the list is set and Command stays empty, so the arguments reach the child without
        // being joined and split on the way.
        t.Arguments = QStringList{script} + args;
        t.Resume();
        QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
        QString expected;
        for (const QString &a : std::as_const(args))
            expected += u'[' + a + u']';
        if (rec.joined() != expected)
            QFAIL(qPrintable(S("round %1: %2 -> %3").arg(round).arg(String_Unit::JoinCommand(args), rec.joined())));
    }
}

void tst_runner::childSurroundings()
{
    // Working folder: home. Standard input: empty. Environment: the program's own.
    qputenv("HV_RUNNER_TEST", "inherited");
    Record rec;
    TDOSThread t;
    rec.attach(t);
    // The read fails at once on an empty standard input, which gives "read=1". If the child shared
    // the test's own input it could wait there for ever.
    t.Command = shCommand(S("pwd -P; read x; echo \"read=$?\"; echo \"$HV_RUNNER_TEST\""));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    qunsetenv("HV_RUNNER_TEST");
    // pwd -P prints the path with symbolic links resolved, so the home folder has to be resolved
    // in the same way before the two are compared.
    const QString home = QDir(QDir::homePath()).canonicalPath();
    QCOMPARE(rec.joined(), home + S("\nread=1\ninherited\n"));
}

void tst_runner::givenEnvironment()
{
    // An environment given replaces the program's own, for that child alone.
    qputenv("HV_RUNNER_TEST", "inherited");
    QProcessEnvironment env;
    env.insert(S("HV_RUNNER_TEST"), S("given"));
    // Nothing is inherited once an environment is given, so the search path has to be copied in by
    // hand for a child that needs one.
    env.insert(S("PATH"), qEnvironmentVariable("PATH"));
    Record given, own;
    TDOSThread withEnv, without;
    given.attach(withEnv);
    own.attach(without);
    withEnv.Environment = env;
    // ${HOME-none} prints "none" only when HOME is not set at all. This shows that the given
    // environment replaces the program's own and is not merged into it.
    withEnv.Command = shCommand(S("echo \"$HV_RUNNER_TEST\"; echo \"${HOME-none}\""));
    without.Command = shCommand(S("echo \"$HV_RUNNER_TEST\""));
    given.resume(withEnv);
    own.resume(without);
    QTRY_VERIFY_WITH_TIMEOUT(given.ended() && own.ended(), kWait);
    qunsetenv("HV_RUNNER_TEST");
    QCOMPARE(given.joined(), S("given\nnone\n"));
    QCOMPARE(own.joined(), S("inherited\n"));
}

void tst_runner::memoryUsageIsLive()
{
    const QString gate = m_sandbox->workDir() + S("/gate");
    const QString gate2 = m_sandbox->workDir() + S("/gate2");
    Record rec;
    TDOSThread t;
    rec.attach(t);
    QCOMPARE(t.MemoryUsage(), 0u);
    // The shell grows by some 40 MB between "small" and "big".
    t.Command = shCommand(S("echo small; while [ ! -e '%1' ]; do sleep 0.02; done; "
                            "x=$(head -c 40000000 /dev/zero | tr '\\000' m); echo big; "
                            "while [ ! -e '%2' ]; do sleep 0.02; done; echo ${#x}")
                              .arg(gate, gate2));
    rec.resume(t);
    QTRY_VERIFY_WITH_TIMEOUT(rec.joined() == S("small\n") && t.MemoryUsage() > 0, kWait);
    // Taken while the shell waits at the first gate, so the large variable cannot exist yet. The
    // second reading is taken while it waits at the second gate with the variable filled.
    const quint64 small = t.MemoryUsage();
    touch(gate);
    QTRY_VERIFY_WITH_TIMEOUT(rec.joined().contains(S("big")), kWait);
    const quint64 big = t.MemoryUsage();
    // The margin is 30 million bytes for a variable of 40 million, which leaves room for other
    // changes in the figure. From a start of 2 million, the second reading would have to be above
    // 32 million.
    QVERIFY2(big > small + 30000000, qPrintable(S("%1 -> %2").arg(small).arg(big)));
    touch(gate2);
    QTRY_VERIFY_WITH_TIMEOUT(rec.ended(), kWait);
    QCOMPARE(rec.joined(), S("small\nbig\n40000000\n"));
    QCOMPARE(t.MemoryUsage(), 0u);
}

void tst_runner::getProcessMemoryUsage()
{
    QCOMPARE(GetProcessMemoryUsage(0), 0u);
    QVERIFY(GetProcessMemoryUsage(quint32(::getpid())) > 0);
    // A process that has been reaped.
    QProcess p;
    p.start(S("true"), {});
    QVERIFY(p.waitForFinished(kWait));
    QCOMPARE(GetProcessMemoryUsage(quint32(p.processId())), 0u);
    // An id that names no process gives 0 and not an error, so callers cannot tell "no such
    // process" from "no figure".
    QCOMPARE(GetProcessMemoryUsage(0xFFFFFFFFu), 0u);
}

void tst_runner::killProcess()
{
    QProcess p;
    p.start(S("sleep"), {S("60")});
    QVERIFY(p.waitForStarted(kWait));
    const quint32 pid = quint32(p.processId());
    QVERIFY(Process_Unit::KillProcess(pid));
    // This wait also reaps the process. Until then its id would still exist, and the second
    // KillProcess below could find it.
    QVERIFY(p.waitForFinished(kWait));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    // The id no longer names a process.
    QVERIFY(!Process_Unit::KillProcess(pid));
}

// On POSIX systems kill takes 0 as the caller's own process group and negative numbers as other
// groups. KillProcess must turn down both before they reach the system.
void tst_runner::killProcessRefusesGroups()
{
    // Done in a child of its own process group, so that a fault takes down nothing else.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::setsid();
        const bool zero = Process_Unit::KillProcess(0);
        // This unsigned value becomes -2147483648 when converted to a signed 32-bit process id, so
        // it stands for ids that turn negative.
        const bool negative = Process_Unit::KillProcess(0x80000000u);
        ::_exit(!zero && !negative ? 0 : 1);
    }
    int status = 0;
    // Collects the forked child. Its exit code is 0 only if both calls were refused; had one of
    // them hit the child's own group, it would have ended by a signal and not by an exit.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the call killed its own caller");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void tst_runner::killAllRunningAtQuit()
{
    // The child is a wrapper: what it started goes too.
    const QString pidFile = m_sandbox->workDir() + S("/grandchild");
    ProcessWatch::Reaper reaper;
    int deliveries = 0;
    auto *owner = new Owner(&deliveries);
    // The id is written to the file before "up" is printed. Once that first delivery has arrived,
    // the file can be read without a further wait.
    owner->start(shCommand(S("sleep 60 & echo $! > '%1'; echo up; wait").arg(pidFile)));
    QTRY_VERIFY_WITH_TIMEOUT(deliveries == 1, kWait);
    const quint32 pid = owner->runner->ProcessId();
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const quint32 grandchild = f.readAll().trimmed().toUInt();
    reaper.add(grandchild);
    QVERIFY(ProcessWatch::running(grandchild));
    QPointer<TDOSThread> runner(owner->runner.get());
    delete owner;
    QVERIFY(!runner.isNull()); // still draining its child

    TDOSThread::KillAllRunning();
    // Checked without running the event loop in between: KillAllRunning has to destroy even a
    // runner that has lost its owner before it returns, since at quit there may be no loop left to
    // do it later.
    QVERIFY(runner.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(grandchild), kWait);
    QCOMPARE(deliveries, 1);
}

// Supplies a main with a core application and no display, which is enough for the event loop that
// the deliveries need.
QTEST_GUILESS_MAIN(tst_runner)
#include "tst_runner.moc"
