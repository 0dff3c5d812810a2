/*
 * Checks that text cut into arbitrary chunks comes out as the same lines as when it is split
 * whole, and that a queue of start callbacks keeps its limit and its order. The line tests feed
 * chunks straight to LineAssembler, or to OutputLines through batched(), and compare the result
 * with lists of expected lines. The queue tests enqueue lambdas that record that they ran, then
 * call done() to give places back and see what starts next. Each test builds its own assembler or
 * queue, so no state passes from one to another.
 */
#include "core/LineAssembler.h"
#include "engine/OutputLines.h"
#include "engine/ProbeQueue.h"
#include "core/String_Unit.h"

#include <QtTest>

namespace {

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// The memo's view of the same chunks: the non-empty lines in one batch, and the last of them.
std::pair<QString, QString> batched(const QStringList &chunks)
{
    OutputLines out;
    QString memo;
    for (const QString &c : chunks) {
        const bool had = out.hasBatch();
        const bool started = out.add(c);
        // add() has to return true just when this chunk turned an empty batch into a waiting one.
        // On a mismatch the marker text goes back instead of the memo, and the caller's comparison
        // fails.
        if (started != (!had && out.hasBatch()))
            return {S("<started flag wrong>"), QString()};
        // Flushing now and then must not change what the memo gets.
        if (c.size() % 2 && out.hasBatch())
            memo += (memo.isEmpty() ? QString() : S("\n")) + out.takeBatch();
    }
    // An unfinished last line enters the batch only here, so the batch is looked at once more
    // afterwards: without that, the "d" of "c\nd" would be missing from the memo.
    out.finish();
    if (out.hasBatch())
        memo += (memo.isEmpty() ? QString() : S("\n")) + out.takeBatch();
    return {memo, out.lastLine()};
}

// Makes the failing cut readable in a test's message: the line breaks appear as escapes, so a CR
// parted from its LF shows as "a\r","\nb".
QString describe(const QStringList &chunks)
{
    QStringList shown;
    for (QString c : chunks)
        shown << u'"' + c.replace(u'\r', S("\\r")).replace(u'\n', S("\\n")) + u'"';
    return shown.join(u',');
}

} // namespace

class tst_lines : public QObject
{
    Q_OBJECT
private slots:
    // Line assembly
    void everyCut_data();
    void everyCut();
    void lineCompletedAcrossChunks();
    void finishClearsBuffer();
    void longLinesCut_data();
    void longLinesCut();

    // Probe queue
    void limitAndOrder();
    void cancelWaiting();
    void doneWithNothingRunning();
    void startThatEndsAtOnce();
    void startThatEnqueues();
    void limits();
    void doneAsSlot();
};

void tst_lines::everyCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("LF lines") << S("Input #0, avi\n  Duration: 00:00:10.00\n")
                              << QStringList{S("Input #0, avi"), S("  Duration: 00:00:10.00")};
    QTest::newRow("CR-only progress") << S("frame=  1 time=00:00:01\rframe=  2 time=00:00:02\r")
                                      << QStringList{S("frame=  1 time=00:00:01"), S("frame=  2 time=00:00:02")};
    QTest::newRow("CR LF is one break") << S("a\r\nb\r\n") << QStringList{S("a"), S("b")};
    QTest::newRow("mixed, unfinished last line") << S("a\rb\r\nc\nd") << QStringList{S("a"), S("b"), S("c"), S("d")};
    // The first CR ends "a", the second ends an empty line, and the LF belongs to that second CR:
    // three lines, not four.
    QTest::newRow("CR CR LF") << S("a\r\r\nb") << QStringList{S("a"), QString(), S("b")};
    QTest::newRow("LF CR is two breaks") << S("a\n\rb") << QStringList{S("a"), QString(), S("b")};
    QTest::newRow("only LFs") << S("\n\n\n") << QStringList{QString(), QString(), QString()};
    QTest::newRow("only CRs") << S("\r\r") << QStringList{QString(), QString()};
    QTest::newRow("only CR LFs") << S("\r\n\r\n") << QStringList{QString(), QString()};
    QTest::newRow("no break") << S("frame=  1") << QStringList{S("frame=  1")};
    // No text gives no lines at all, not one empty line.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("last progress line ends in LF")
        << S("frame=  9\rframe= 10 q=-1.0 Lsize=  12kB\nvideo:1kB\n")
        << QStringList{S("frame=  9"), S("frame= 10 q=-1.0 Lsize=  12kB"), S("video:1kB")};
}

void tst_lines::everyCut()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // The same lines as the whole text split at once.
    QCOMPARE(String_Unit::TextToLines(text), expected);
    QCOMPARE(LineAssembler::lines({text}), expected);
    // The memo leaves out empty lines, so its expected text does too: "a\r\r\nb" gives "a\nb",
    // with "b" as the last line.
    QStringList nonEmpty = expected;
    nonEmpty.removeAll(QString());
    const std::pair<QString, QString> memo{nonEmpty.join(u'\n'), nonEmpty.isEmpty() ? QString() : nonEmpty.last()};
    const qsizetype n = text.size();
    // Tries each way to cut the text into three chunks, empty ones included (i == j leaves the
    // middle empty). The 6 characters of "a\r\nb\r\n" give 7 * 8 / 2 = 28 cuts, among them those
    // that part a CR from its LF.
    for (qsizetype i = 0; i <= n; ++i) {
        for (qsizetype j = i; j <= n; ++j) {
            const QStringList chunks{text.left(i), text.mid(i, j - i), text.mid(j)};
            QVERIFY2(LineAssembler::lines(chunks) == expected, qPrintable(describe(chunks)));
            QVERIFY2(batched(chunks) == memo, qPrintable(describe(chunks)));
        }
    }
    // One character per chunk: what the assembler remembers must survive a boundary after each of
    // them.
    QStringList single;
    for (const QChar c : text)
        single << QString(c);
    QCOMPARE(LineAssembler::lines(single), expected);
}

void tst_lines::lineCompletedAcrossChunks()
{
    LineAssembler a;
    QCOMPARE(a.add(S("fra")), QStringList());
    QCOMPARE(a.add(S("me=1\rfr")), QStringList{S("frame=1")});
    QCOMPARE(a.add(S("ame=2")), QStringList());
    // A CR ends the line at once, without waiting to see whether a LF follows. The LF that comes
    // next is then part of the same break and gives nothing; the second LF is a break of its own
    // and gives an empty line.
    QCOMPARE(a.add(S("\r")), QStringList{S("frame=2")});
    QCOMPARE(a.add(S("\n")), QStringList());
    QCOMPARE(a.add(S("\n")), QStringList{QString()});
    QCOMPARE(a.finish(), QString());
}

void tst_lines::longLinesCut_data()
{
    const qsizetype max = LineAssembler::kMaxLine;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QList<qsizetype>>("pieces"); // the lengths of the lines handed over
    // A line of just the limit must not be followed by an empty piece when its LF arrives.
    QTest::newRow("exactly the limit stays whole") << QString(max, u'x') + S("\n") << 255 << QList<qsizetype>{max};
    QTest::newRow("one more is cut") << QString(max + 1, u'x') + S("\n") << 255 << QList<qsizetype>{max, 1};
    QTest::newRow("whole inside one chunk") << QString(2 * max + 7, u'x') + S("\r\nnext\n") << int(3 * max)
                                            << QList<qsizetype>{max, max, 7, 4};
    // The last 5 characters have no break after them, so they come from finish() and not from the
    // callback.
    QTest::newRow("no line break at all") << QString(3 * max + 5, u'y') << 255 << QList<qsizetype>{max, max, max, 5};
    // A pair of UTF-16 halves is never split between two pieces.
    QTest::newRow("surrogate pair at the cut") << QString(max - 1, u'z') + S("\U0001F600") + S("a\n") << 255
                                               << QList<qsizetype>{max - 1, 3};
}

// However long a line, what waits for its end stays small: pieces go as soon as they are full.
void tst_lines::longLinesCut()
{
    QFETCH(QString, text);
    QFETCH(int, chunkSize);
    QFETCH(QList<qsizetype>, pieces);
    LineAssembler a;
    QList<qsizetype> got;
    QString joined;
    qsizetype fed = 0;
    for (qsizetype at = 0; at < text.size(); at += chunkSize) {
        // The last chunk may be shorter than chunkSize, which is why its real size is added to the
        // count.
        const QStringView chunk = QStringView(text).mid(at, chunkSize);
        a.add(chunk, [&](QStringView line) {
            got << line.size();
            joined += line;
        });
        fed += chunk.size();
        // What was fed but not handed over is the text still waiting plus the line breaks, which
        // are never part of a piece; the 2 leaves room for those.
        QVERIFY(fed - joined.size() <= LineAssembler::kMaxLine + 2);
    }
    const QString rest = a.finish();
    if (!rest.isEmpty()) {
        got << rest.size();
        joined += rest;
    }
    QCOMPARE(got, pieces);
    // Put together again, the pieces must give the text without its breaks: cutting loses and
    // repeats nothing.
    QString expected = text;
    expected.remove(u'\r').remove(u'\n');
    QCOMPARE(joined, expected);
}

void tst_lines::finishClearsBuffer()
{
    LineAssembler a;
    QCOMPARE(a.add(S("tail")), QStringList());
    QCOMPARE(a.finish(), S("tail"));
    QCOMPARE(a.finish(), QString());
    // A CR at the very end of one run does not swallow a LF that starts the next.
    QCOMPARE(a.add(S("x\r")), QStringList{S("x")});
    QCOMPARE(a.finish(), QString());
    QCOMPARE(a.add(S("\ny")), QStringList{QString()});
    QCOMPARE(a.finish(), S("y"));
}

void tst_lines::limitAndOrder()
{
    ProbeQueue q(2);
    QList<int> started;
    QList<ProbeQueue::Ticket> tickets;
    for (int i = 1; i <= 5; ++i)
        tickets << q.enqueue([&started, i] { started << i; });
    // enqueue() runs the callback itself while a place is free, so the first two have started
    // before any done().
    QCOMPARE(started, QList<int>({1, 2}));
    QCOMPARE(q.running(), 2);
    QCOMPARE(q.waiting(), 3);
    QCOMPARE(QSet<ProbeQueue::Ticket>(tickets.begin(), tickets.end()).size(), 5);
    // A freed place goes at once to the oldest entry waiting, so the running count stays at 2
    // until nothing waits.
    q.done();
    QCOMPARE(started, QList<int>({1, 2, 3}));
    QCOMPARE(q.running(), 2);
    q.done();
    q.done();
    QCOMPARE(started, QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(q.running(), 2);
    QCOMPARE(q.waiting(), 0);
    q.done();
    q.done();
    QCOMPARE(q.running(), 0);
}

void tst_lines::cancelWaiting()
{
    ProbeQueue q(1);
    QList<int> started;
    QList<ProbeQueue::Ticket> t;
    for (int i = 1; i <= 4; ++i)
        t << q.enqueue([&started, i] { started << i; });
    // Tickets are counted from 0 here and callbacks from 1: t[2] belongs to callback 3, the one
    // missing from the final list.
    QVERIFY(q.cancel(t[2]));
    QVERIFY(!q.cancel(t[2]));            // already gone
    QVERIFY(!q.cancel(t[0]));            // started: holds its place
    QVERIFY(!q.cancel(ProbeQueue::Ticket(999))); // unknown
    QCOMPARE(q.waiting(), 2);
    // The first done() ends 1 and starts 2, the second starts 4, the third leaves the queue idle.
    q.done();
    q.done();
    q.done();
    QCOMPARE(started, QList<int>({1, 2, 4}));
    QCOMPARE(q.running(), 0);
}

void tst_lines::doneWithNothingRunning()
{
    ProbeQueue q(1);
    q.done();
    QCOMPARE(q.running(), 0);
    int started = 0;
    q.enqueue([&] { ++started; });
    q.enqueue([&] { ++started; });
    // A stray done() before must not have made room for two.
    QCOMPARE(started, 1);
    QCOMPARE(q.running(), 1);
}

void tst_lines::startThatEndsAtOnce()
{
    // A probe whose start fails at once gives its place back from inside its start.
    ProbeQueue q(1);
    QList<int> started;
    // The place must be counted before the callback runs. Otherwise its done() would find nothing
    // running and be ignored, the place would be taken afterwards for good, and 2 would never
    // start.
    for (int i = 1; i <= 4; ++i)
        q.enqueue([&q, &started, i] {
            started << i;
            q.done();
        });
    QCOMPARE(started, QList<int>({1, 2, 3, 4}));
    QCOMPARE(q.running(), 0);
    QCOMPARE(q.waiting(), 0);
}

void tst_lines::startThatEnqueues()
{
    ProbeQueue q(1);
    QList<int> started;
    // An entry made from inside a start is older than one made after it.
    q.enqueue([&] {
        started << 1;
        // Entry 1 still holds the only place, so this one waits, ahead of 3, which is enqueued
        // after the outer call returns.
        q.enqueue([&] { started << 2; });
    });
    q.enqueue([&] { started << 3; });
    QCOMPARE(started, QList<int>({1}));
    q.done();
    q.done();
    QCOMPARE(started, QList<int>({1, 2, 3}));
}

void tst_lines::limits()
{
    // A limit below one is raised to one, since a queue with no places could never start anything.
    QCOMPARE(ProbeQueue(0).maxRunning(), 1);
    QCOMPARE(ProbeQueue(-3).maxRunning(), 1);
    QCOMPARE(ProbeQueue(3).maxRunning(), 3);
    QVERIFY(ProbeQueue::defaultLimit() >= 4);
    QCOMPARE(ProbeQueue().maxRunning(), ProbeQueue::defaultLimit());
}

void tst_lines::doneAsSlot()
{
    // Jobs free their place when their probe runner is destroyed.
    ProbeQueue q(1);
    int started = 0;
    q.enqueue([&] { ++started; });
    q.enqueue([&] { ++started; });
    auto *probe = new QObject;
    // The signal is emitted within delete, on the same thread, so done() has run and the second
    // entry has started before the next statement; no event loop is needed.
    connect(probe, &QObject::destroyed, &q, &ProbeQueue::done);
    delete probe;
    QCOMPARE(started, 2);
}

QTEST_GUILESS_MAIN(tst_lines)
#include "tst_lines.moc"
