// How fast child output gets through the runner and the job's line assembly, compared with a
// plain pipe into /dev/null; then the same with the memo appends, and what the memo holds.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "conversion/OutputLines.h"
#include "conversion/ui/Frame.h"
#include "process/DOSThread.h"
#include "process/Tools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextDocument>
#include <QTimer>

using namespace Bench;

namespace {

const QString kLine = QStringLiteral("frame=  123 fps= 25 q=28.0 size=  1024kB time=00:00:05.00 bitrate=1677.7kbits/s");

QString generator(qint64 bytes)
{
    return QStringLiteral("yes '%1' | head -c %2").arg(kLine).arg(bytes);
}

struct Result
{
    double seconds = 0;
    qint64 bytes = 0;  // as delivered (characters for the runner, bytes for the pipe)
    qint64 lines = 0;
    bool complete = true;
    double mbPerSecond() const { return seconds > 0 ? double(bytes) / 1e6 / seconds : 0; }
};

// (b): the child's output goes straight through a pipe into /dev/null.
Result viaCat(qint64 bytes)
{
    Result r;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), generator(bytes) + QStringLiteral(" | cat > /dev/null")});
    p.waitForFinished(-1);
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    r.bytes = bytes;
    return r;
}

enum class Mode { RunnerOnly, Lines, Memo };

// (a) and (c): the runner as a job uses it; `memo` receives the lines when given.
Result viaRunner(qint64 bytes, Mode mode, TFrame1 *memo, int timeoutSeconds)
{
    Result r;
    OutputLines output;
    QEventLoop loop;
    DOSThreadPtr runner(new TDOSThread);
    runner->Command = Tools::JoinCommand({QStringLiteral("sh"), QStringLiteral("-c"), generator(bytes)});
    // The job's own treatment of each chunk: whole non-empty lines, batched for the memo, which
    // gets one append per batch once control is back in the event loop.
    auto flush = [&] {
        const QString batch = output.takeBatch();
        if (memo && !batch.isEmpty())
            memo->appendMemo(batch);
    };
    runner->Callback = [&](const QString &chunk) {
        r.bytes += chunk.size();
        if (mode == Mode::RunnerOnly)
            return;
        // Without a memo the batch is still taken (and dropped) once per turn, as the job does.
        if (output.add(chunk))
            QMetaObject::invokeMethod(&loop, flush, Qt::QueuedConnection);
    };
    runner->OnEnd = [&](bool) {
        if (mode != Mode::RunnerOnly) {
            output.finish();
            flush();
            r.lines = output.lineCount();
        }
        loop.quit();
    };
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, [&] {
        r.complete = false;
        runner->Close();
    });
    cap.start(timeoutSeconds * 1000);
    QElapsedTimer clock;
    clock.start();
    runner->Resume();
    loop.exec();
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    return r;
}

QStringList row(const QString &name, const Result &r, double baseline)
{
    return {name, num(double(r.bytes) / 1e6, 1), QString::number(r.lines), num(r.seconds, 3), num(r.mbPerSecond(), 1),
            baseline > 0 ? num(r.mbPerSecond() / baseline, 3) : QString(),
            r.complete ? QString() : QStringLiteral("cut at time limit")};
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_output_throughput [--mb N (100)] [--memo-mb N (same)] [--rounds N (3)]\n"
                                 "  [--memo-timeout S (900)] [--skip-memo]"));
        return 0;
    }
    const qint64 bytes = qint64(opt.number(QStringLiteral("--mb"), 100) * 1e6);
    const qint64 memoBytes = qint64(opt.number(QStringLiteral("--memo-mb"), double(bytes) / 1e6) * 1e6);
    const int rounds = qMax(1, opt.integer(QStringLiteral("--rounds"), 3));
    const int memoTimeout = qMax(1, opt.integer(QStringLiteral("--memo-timeout"), 900));

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;

    // (a) and (b) alternate; each figure is the median of its rounds.
    QList<double> catS, runnerS, linesS;
    Result cat, runnerOnly, lines;
    QList<QStringList> rawRows;
    for (int i = 0; i < rounds; ++i) {
        cat = viaCat(bytes);
        runnerOnly = viaRunner(bytes, Mode::RunnerOnly, nullptr, 3600);
        lines = viaRunner(bytes, Mode::Lines, nullptr, 3600);
        catS << cat.seconds;
        runnerS << runnerOnly.seconds;
        linesS << lines.seconds;
        rawRows << QStringList{QString::number(i + 1), num(cat.seconds, 3), num(runnerOnly.seconds, 3), num(lines.seconds, 3)};
    }
    printTable(QStringLiteral("Rounds (seconds for %1 MB)").arg(num(double(bytes) / 1e6, 0)),
               {QStringLiteral("round"), QStringLiteral("(b) pipe to cat s"), QStringLiteral("runner only s"),
                QStringLiteral("(a) runner + lines s")},
               rawRows);
    cat.seconds = median(catS);
    runnerOnly.seconds = median(runnerS);
    lines.seconds = median(linesS);
    const double base = cat.mbPerSecond();

    QList<QStringList> rows{row(QStringLiteral("(b) pipe into /dev/null by cat"), cat, base),
                            row(QStringLiteral("runner only (chunks counted)"), runnerOnly, base),
                            row(QStringLiteral("(a) runner + line assembly"), lines, base)};

    Result memo;
    qint64 rssBefore = 0, rssAfter = 0;
    int blocks = 0;
    qint64 characters = 0;
    if (!opt.flag(QStringLiteral("--skip-memo"))) {
        TFrame1 frame;
        frame.resize(600, 260);
        frame.show();
        settle(50);
        rssBefore = rssBytes();
        memo = viaRunner(memoBytes, Mode::Memo, &frame, memoTimeout);
        settle(200);
        rssAfter = rssBytes();
        blocks = PanelControls(&frame)->FFmpeg_Memo->document()->blockCount();
        characters = PanelControls(&frame)->FFmpeg_Memo->document()->characterCount();
        rows << row(QStringLiteral("(c) runner + lines + memo appends"), memo, base);
    }

    printTable(QStringLiteral("Output throughput (median of %1 rounds; MB = 10^6 bytes)").arg(rounds),
               {QStringLiteral("path"), QStringLiteral("MB"), QStringLiteral("lines"), QStringLiteral("seconds"),
                QStringLiteral("MB/s"), QStringLiteral("vs (b)"), QString()},
               rows);
    const double ratio = base > 0 ? lines.mbPerSecond() / base : 0;
    QList<QStringList> summary{{QStringLiteral("(a)/(b) throughput"), num(ratio, 3), QStringLiteral(">= 0.5"), verdict(ratio >= 0.5)}};
    if (!opt.flag(QStringLiteral("--skip-memo"))) {
        summary << QStringList{QStringLiteral("(c)/(b) throughput"), num(base > 0 ? memo.mbPerSecond() / base : 0, 3),
                               QStringLiteral("(reported)"), QString()};
        summary << QStringList{QStringLiteral("memo lines"), QString::number(blocks), QString(), QString()};
        summary << QStringList{QStringLiteral("memo characters"), QString::number(characters), QString(), QString()};
        summary << QStringList{QStringLiteral("RSS before (c) MiB"), mib(rssBefore), QString(), QString()};
        summary << QStringList{QStringLiteral("RSS after (c) MiB"), mib(rssAfter), QString(), QString()};
        summary << QStringList{QStringLiteral("memo holds MiB (RSS delta)"), mib(rssAfter - rssBefore), QString(), QString()};
        summary << QStringList{QStringLiteral("bytes of memory per byte of output"),
                               num(memo.bytes > 0 ? double(rssAfter - rssBefore) / double(memo.bytes) : 0, 2), QString(), QString()};
    }
    printTable(QStringLiteral("Summary"),
               {QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("target"), QStringLiteral("result")}, summary);
    if (!dialogs.shown.isEmpty())
        printLine(QStringLiteral("dialogs shown: %1").arg(dialogs.texts().join(QStringLiteral("; "))));
    return 0;
}
