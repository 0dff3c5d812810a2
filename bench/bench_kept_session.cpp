// What keeping the job list on disk costs: one write of a large list (the part on the window's
// thread against the part on the writer's thread), and the event loop's lateness while a queue
// runs with the list kept against the same queue without it, alternated.

#include "BenchSupport.h"
#include "TestEnv.h"

#include "engine/ConversionSession.h"
#include "records/SessionFile.h"
#include "app/SessionKeeper.h"
#include "core/SafeSave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <memory>

using namespace Bench;

namespace {

// Probes describe a ten-second clip at once; conversions write a few bytes and end.
void installTools(const TestEnv::Sandbox &sandbox)
{
    // The stub tells its two uses apart by argument count. Exactly "-i file" is a probe: it prints
    // a duration and exits with 1, as the real ffmpeg does when given no output. "-i in out" has
    // three arguments and falls through to the conversion, where the empty loop leaves the last
    // argument in "last" and four bytes go to that path.
    TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf '  Duration: 00:00:10.00, start: 0.000000, bitrate: 500 kb/s\n'
  exit 1
fi
for last; do :; done
printf 'frame=   20 fps=0.0 q=0.0 Lsize=       1kB time=00:00:10.00 bitrate=N/A\n'
printf 'data' > "$last"
exit 0
)SH"));
}

QStringList makeInputs(const QString &folder, int n)
{
    QStringList paths;
    QDir().mkpath(folder);
    for (int i = 0; i < n; ++i) {
        // Only the top folder is made; the clips and their day folders exist as names alone. A
        // hundred clips share a day: i = 1234 gives "day 12/clip 01234.mp4".
        const QString path = QDir(folder).filePath(QStringLiteral("a camera folder/day %1/clip %2.mp4").arg(i / 100).arg(i, 5, 10, QLatin1Char('0')));
        paths << path;
    }
    return paths;
}

struct WriteCost
{
    double gatherMs = 0; // on the window's thread
    double writeMs = 0;  // JSON and the atomic save, on the writer's thread
    // Size of the JSON in the last round, or -1 if that round's save failed.
    qint64 bytes = 0;
};

// Both halves are timed on the calling thread, one after the other, so neither figure includes
// waiting for another thread. Each round gathers the records afresh and saves over the same file.
WriteCost measureWrite(int jobs, int rounds)
{
    TestEnv::Sandbox sandbox;
    installTools(sandbox);
    ConversionSession session;
    ConversionJob::Request plan;
    plan.presetTitle = QStringLiteral("H.264 / AAC - same size, good quality");
    plan.presetCommand = QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -crf 20 -c:a aac -b:a 160k [InpuFilePath][InputFileName].mp4");
    for (const QString &path : makeInputs(sandbox.workDir(), jobs))
        session.addJob(path)->setPlan(plan);
    const QString file = QDir(sandbox.stateDir()).filePath(QStringLiteral("session.json"));
    QList<double> gather, write;
    WriteCost cost;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        QList<KeptJob> records;
        records.reserve(session.jobs().size());
        for (const ConversionJob *job : session.jobs())
            records.append(SessionKeeper::Record(job));
        gather << t.nsecsElapsed() / 1e6;
        // Restarted here so that the gathering just recorded is not counted again as writing.
        t.restart();
        const QByteArray json = SessionFile::ToJson(records);
        const bool ok = SafeSave::WriteWholeFile(file, json).ok();
        write << t.nsecsElapsed() / 1e6;
        cost.bytes = ok ? json.size() : -1;
    }
    cost.gatherMs = median(gather);
    cost.writeMs = median(write);
    return cost;
}

struct QueueRun
{
    double wall = 0;
    double maxLate = 0;
    double p99Late = 0;
    int writes = 0;
    // Stays false when runQueue gives up early, so such a row reads "NO" beside its figures.
    bool complete = false;
};

QueueRun runQueue(int files, bool kept)
{
    TestEnv::Sandbox sandbox;
    installTools(sandbox);
    QueueRun run;
    ConversionSession session;
    // Declared after the session and the run it refers to, so it is destroyed before both.
    std::unique_ptr<SessionKeeper> keeper;
    if (kept) {
        keeper = std::make_unique<SessionKeeper>(session, sandbox.stateDir());
        if (!keeper->claim())
            return run;
        // Connected before start(), so that a write made right after starting is counted too.
        QObject::connect(keeper.get(), &SessionKeeper::written, [&run] { ++run.writes; });
        keeper->start();
    }
    QStringList inputs;
    for (int i = 0; i < files; ++i) {
        const QString path = QDir(sandbox.workDir()).filePath(QStringLiteral("in%1.mp4").arg(i));
        TestEnv::writeAll(path, "x");
        inputs << path;
    }
    QList<ConversionJob *> jobs;
    for (const QString &path : inputs)
        jobs << session.addJob(path);
    // Probing has to be over before the meter starts, or its lateness would be charged to the
    // queue. Gives up after ten minutes.
    if (!waitUntil([&] { return std::all_of(jobs.cbegin(), jobs.cend(), [](ConversionJob *j) { return j->probeEnded(); }); },
                   600000))
        return run;
    bool finished = false;
    // Connected before enqueue(), since a queue that ended quickly could otherwise signal with no
    // one listening.
    QObject::connect(&session, &ConversionSession::queueFinished, [&finished] { finished = true; });
    QList<QPair<ConversionJob *, ConversionJob::Request>> queued;
    // The command ends in its output path because the stub writes to its last argument.
    for (ConversionJob *job : jobs)
        queued.append({job, {QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath][InputFileName].out")}});
    LatenessMeter late;
    QElapsedTimer wall;
    wall.start();
    late.start();
    session.queue().enqueue(queued);
    // After thirty minutes without the signal the run counts as incomplete, but its time and
    // lateness are still filled in.
    run.complete = waitUntil([&] { return finished; }, 1800000, 2);
    late.stop();
    run.wall = wall.elapsed() / 1000.0;
    run.maxLate = late.max();
    run.p99Late = late.p99();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before QApplication, because Qt chooses its platform plugin while that object is
    // constructed.
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_kept_session [--jobs N (10000)] [--rounds N (15)] [--queue N (1000)] [--pairs N (2)]"));
        return 0;
    }
    // The floor of 1 on each option keeps a zero or negative value from leaving the medians
    // without samples.
    const int jobs = qMax(1, opt.integer(QStringLiteral("--jobs"), 10000));
    const int rounds = qMax(1, opt.integer(QStringLiteral("--rounds"), 15));
    const int files = qMax(1, opt.integer(QStringLiteral("--queue"), 1000));
    const int pairs = qMax(1, opt.integer(QStringLiteral("--pairs"), 2));

    printLine(QStringLiteral("Writing the list of %1 jobs, %2 times...").arg(jobs).arg(rounds));
    const WriteCost cost = measureWrite(jobs, rounds);
    printTable(QStringLiteral("One write of the kept list (median)"),
               {QStringLiteral("jobs"), QStringLiteral("window's thread ms"), QStringLiteral("writer's thread ms"),
                QStringLiteral("window / whole"), QStringLiteral("file KiB"), QStringLiteral("window's part <= 20 ms")},
               {{QString::number(jobs), num(cost.gatherMs), num(cost.writeMs),
                 num(cost.gatherMs / qMax(0.001, cost.gatherMs + cost.writeMs)), QString::number(cost.bytes / 1024),
                 verdict(cost.gatherMs <= 20)}});

    QList<QStringList> rows;
    QList<double> maxOff, maxOn;
    for (int p = 0; p < pairs; ++p) {
        // Both variants run within each pair, so a machine that slows down or warms up over time
        // affects them about equally.
        for (const bool kept : {false, true}) {
            printLine(QStringLiteral("A queue of %1 files, list %2...").arg(files).arg(kept ? QStringLiteral("kept") : QStringLiteral("not kept")));
            const QueueRun run = runQueue(files, kept);
            (kept ? maxOn : maxOff) << run.maxLate;
            rows << QStringList{kept ? QStringLiteral("kept") : QStringLiteral("not kept"), num(run.wall), num(run.p99Late),
                                num(run.maxLate), QString::number(run.writes),
                                run.complete ? QStringLiteral("yes") : QStringLiteral("NO")};
        }
    }
    printTable(QStringLiteral("Event loop while the queue runs"),
               {QStringLiteral("list"), QStringLiteral("wall s"), QStringLiteral("p99 late ms"), QStringLiteral("max late ms"),
                QStringLiteral("writes"), QStringLiteral("complete")},
               rows);
    // Maxima of 12 ms kept and 8 ms not kept give 1.5. The floor of 0.001 avoids a division by
    // zero.
    const double ratio = median(maxOn) / qMax(0.001, median(maxOff));
    printLine(QStringLiteral("Max lateness, kept / not kept (medians): %1  (%2 ms against %3 ms)")
                  .arg(num(ratio), num(median(maxOn)), num(median(maxOff))));
    return 0;
}
