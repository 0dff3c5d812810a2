// The goals against their targets, on generated 720p clips of different kinds: a size goal's
// output against the size asked for, and its time against one plain encode at the bitrate it
// chose; a quality goal's whole output's SSIM against the SSIM asked for, the value its search
// chose against the cheapest one a sweep of the encoder's values finds, and the search's time
// against the final encode's. Both sides run in one process, one after the other.

#include "BenchSupport.h"
#include "TestEnv.h"

#include "core/String_Unit.h"
#include "engine/ConversionJob.h"
#include "engine/ConversionSession.h"
#include "ffmpeg/JobGoal.h"
#include "ffmpeg/QualityMeasure.h"
#include "process/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <optional>

using namespace Bench;

namespace {

struct Kind
{
    QString name;
    QString source; // a lavfi graph, at 1280x720 and 25 fps; empty: a file given
};

// The name is matched against --kinds and also becomes the clip's file name, so it must be unique
// and valid in a path. The graphs give pictures only; makeSource adds the sound.
const QList<Kind> kKinds{
    {QStringLiteral("still-ish"), QStringLiteral("testsrc=size=1280x720:rate=25")},
    {QStringLiteral("testsrc2"), QStringLiteral("testsrc2=size=1280x720:rate=25")},
    {QStringLiteral("mandelbrot"), QStringLiteral("mandelbrot=size=1280x720:rate=25")},
    {QStringLiteral("noisy"), QStringLiteral("testsrc2=size=1280x720:rate=25,noise=alls=30:allf=t+u")},
    {QStringLiteral("cellauto"), QStringLiteral("cellauto=size=1280x720:rate=25:rule=110")},
};

// The preset both goals start from: an x264 encode with AAC sound.
const QString kPreset = QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -preset veryfast -crf 23 -c:a aac -b:a 128k "
                                       "[InpuFilePath]goal_[InputFileName].mp4");

// Result of one ffmpeg run. bytes is -1 when no output file was named, which differs from 0 for a
// file that is empty or absent. lastLines keeps the end of the log for reading a score.
struct Plain
{
    bool ok = false;
    double wall = 0;
    qint64 bytes = -1;
    QString lastLines;
};

// Runs ffmpeg to its end and times it. args must not contain the program name, which is added
// here. ok rests on the exit status alone; callers that need a file look at its size as well. An
// empty output means that the run writes no file.
Plain runFfmpeg(const QStringList &args, const QString &output)
{
    Plain r;
    if (!output.isEmpty())
        QFile::remove(output);
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    // ffmpeg logs to standard error, while readAll() below reads standard output. Merging the two
    // brings the log, including any measured score, into that one read.
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(Tools::ResolveProgram(QStringLiteral("ffmpeg")), args);
    p.waitForFinished(-1);
    r.wall = double(clock.nsecsElapsed()) / 1e9;
    const QString out = QString::fromUtf8(p.readAll());
    // Keeps the last 4000 characters. wholeSsim looks for its score in this tail, so the limit
    // must stay large enough to hold the summary ffmpeg prints at the end of a run.
    r.lastLines = out.right(4000);
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.bytes = output.isEmpty() ? -1 : QFileInfo(output).size();
    return r;
}

// Encodes the generated picture together with a 440 Hz tone, so the clip has a sound track for the
// preset to encode. Both lavfi inputs are endless. The -t after them applies to the output and is
// what makes the run stop.
bool makeSource(const Kind &kind, const QString &path, int seconds)
{
    // Nearly lossless, so that what the goals measure is their own encode.
    const QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), kind.source,
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:sample_rate=48000"), QStringLiteral("-t"), QString::number(seconds),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                           QStringLiteral("-crf"), QStringLiteral("8"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("192k"), path};
    return runFfmpeg(args, path).ok && QFileInfo(path).size() > 0;
}

// One job of a session run with a goal, its steps timed from the notes of their commands.
struct GoalRun
{
    bool ok = false;
    QString why;
    double wall = 0;
    // The clock starts just before the job, so this is also the time spent on everything ahead of
    // the final encode. The quality table shows it as the search time. It stays -1 if no such step
    // was seen.
    double finalStart = -1; // when the step that writes the output started, seconds from the start
    double finalEnd = -1;   // when the step after it (the check) or the end came
    // Counts the notes that matched a step's command, so it gives the steps that started, not
    // those that were planned.
    int steps = 0;
    JobOutcome::Measures measures;
};

// Adds a job to the shared session, waits for its probe, runs it with the goal and removes it
// again. The lambdas below hold r, clock and ended by reference, so the job must be finished and
// removed before this function returns.
GoalRun runGoal(ConversionSession &session, const QString &clip, const JobGoal &goal, bool check)
{
    GoalRun r;
    // The session is reused from run to run, so the setting is made each time; otherwise the
    // previous run's choice would carry over.
    session.setCheckOutputs(check);
    ConversionJob *job = session.addJob(clip);
    if (!waitUntil([job] { return job->probeEnded(); }, 120000)) {
        r.why = QStringLiteral("probe did not end");
        return r;
    }
    ConversionJob::Request request;
    request.presetCommand = kPreset;
    request.goal = goal;
    QElapsedTimer clock;
    // Each step's command is noted as it starts.
    QObject::connect(job, &ConversionJob::noted, job, [&r, &clock, job](const QString &text) {
        // The list is read afresh for every note, so steps that join it while the job runs are
        // found too.
        const std::vector<JobStep> &steps = job->steps();
        for (size_t i = 0; i < steps.size(); ++i) {
            // Notes carry plain text, so a step is recognised by comparing the note with its
            // joined command line. Notes that match no step are passed over. A change in how
            // commands are joined or trimmed for the note must be made here too, or no step would
            // be timed.
            if (text != String_Unit::JoinCommand(steps[i].arguments).trimmed())
                continue;
            ++r.steps;
            const double at = double(clock.nsecsElapsed()) / 1e9;
            // Suppose two search steps start at 0 s and 6 s, the encode that writes the output at
            // 12 s and the check at 52 s. Then finalStart is 12 and finalEnd is 52: 12 s of search
            // and 40 s of final encode.
            if (steps[i].writesOutput)
                r.finalStart = at;
            else if (r.finalStart >= 0 && r.finalEnd < 0)
                r.finalEnd = at;
            return;
        }
    });
    bool ended = false;
    // Connected before start(), so an end signalled during that call is not missed.
    QObject::connect(job, &ConversionJob::ended, job, [&ended] { ended = true; });
    clock.start();
    // start() returns an outcome only when it refuses the request. No run follows then, so the
    // function leaves without waiting for ended.
    if (const std::optional<JobOutcome> refused = job->start(request)) {
        r.why = QStringLiteral("refused: %1").arg(refused->reason);
        session.removeJob(job);
        return r;
    }
    // The limit is 24 hours, 86,400,000 ms, which still fits in a 32-bit int. If it passes, the
    // state test below reports the job as failed.
    waitUntil([&ended] { return ended; }, 24 * 3600 * 1000, 20);
    r.wall = double(clock.nsecsElapsed()) / 1e9;
    // Without a later step the final encode lasted until the job ended. This also fills finalEnd
    // when finalStart is still -1, so callers have to test finalStart before subtracting.
    if (r.finalEnd < 0)
        r.finalEnd = r.wall;
    r.ok = job->state() == JobState::Terminated;
    r.measures = job->outcome().measures;
    if (!r.ok)
        r.why = QStringLiteral("ended as %1: %2").arg(int(job->state())).arg(job->failureReason());
    // The output can go because its size and score are already in measures. The name has to be
    // read from the job before removeJob().
    QFile::remove(job->outputFilename());
    session.removeJob(job);
    settle(20);
    return r;
}

QString outputOf(const QString &clip)
{
    return QFileInfo(clip).absolutePath() + QStringLiteral("/goal_") + QFileInfo(clip).completeBaseName() + QStringLiteral(".mp4");
}

// The preset's encode with the video at a bitrate, or at a CRF: the plain side.
QStringList plainArgs(const QString &clip, const QString &output, const QStringList &rate)
{
    // Codec, speed preset and sound settings repeat those of kPreset, so that rate is the one
    // encoding choice that differs. Change both together, or the comparison stops being like for
    // like.
    return QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"), clip,
                       QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast")}
           + rate + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("128k"), output};
}

// Compares the whole of output with clip and returns the SSIM. It gives no value when ffmpeg
// fails, so the sweep treats such an encode as one that missed the target.
std::optional<double> wholeSsim(const QString &clip, const QString &output)
{
    QualityMeasure::Request request;
    request.program = QStringLiteral("ffmpeg");
    request.reference = clip;
    request.distorted = output;
    QStringList args = QualityMeasure::Arguments(request);
    // Arguments() puts the program first, but runFfmpeg supplies it itself.
    args.removeFirst();
    const Plain measured = runFfmpeg(args, QString());
    if (!measured.ok)
        return std::nullopt;
    return QualityMeasure::ReadScore(measured.lastLines.split(u'\n'), QualityMeasure::Metric::Ssim);
}

// Table cell for a value that may be missing, so that a gap is not mistaken for a measured zero.
QString orDash(const std::optional<double> &v, int decimals)
{
    return v ? num(*v, decimals) : QStringLiteral("-");
}

} // namespace

// Makes the clips once, then runs the size goal and the quality goal over the same list. Either
// part can be switched off. The return value is 0 even when a target is missed; the verdict lines
// carry the result.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral(
            "bench_goals [--seconds S (120)] [--kinds a,b,... (all: still-ish,testsrc2,mandelbrot,noisy,cellauto)]\n"
            "  [--file PATH (a real clip, as another kind)] [--rate KBITS (1500: the size goal, the whole output's rate)]\n"
            "  [--ssim X (0.98)] [--sweep-from 10] [--sweep-to 51] [--sweep-step 2]\n"
            "  [--sweep-around N (0: the range above; else each value within N of the one chosen)] [--no-size] [--no-quality] [--no-sweep]"));
        return 0;
    }
    // Held between 1 second and an hour. Below 120 the quality part still runs, but the search's
    // share of the time is not judged.
    const int seconds = qBound(1, opt.integer(QStringLiteral("--seconds"), 120), 3600);
    const double rateKbits = opt.number(QStringLiteral("--rate"), 1500);
    const double targetSsim = opt.number(QStringLiteral("--ssim"), 0.98);
    const int sweepFrom = opt.integer(QStringLiteral("--sweep-from"), 10);
    const int sweepTo = opt.integer(QStringLiteral("--sweep-to"), 51);
    // At least 1, because a step of 0 would keep the sweep loop on the same CRF for ever.
    const int sweepStep = qMax(1, opt.integer(QStringLiteral("--sweep-step"), 2));
    const int sweepAround = qMax(0, opt.integer(QStringLiteral("--sweep-around"), 0));
    // No names, or just commas, leaves the list empty, which selects all kinds. Names must match
    // exactly; one that is not in kKinds adds no clip.
    const QStringList chosen = opt.text(QStringLiteral("--kinds"), QString()).split(u',', Qt::SkipEmptyParts);
    const QString realFile = opt.text(QStringLiteral("--file"), QString());

    TestEnv::Sandbox sandbox;
    QList<std::pair<QString, QString>> clips; // kind, path
    for (const Kind &kind : kKinds) {
        if (!chosen.isEmpty() && !chosen.contains(kind.name))
            continue;
        const QString path = QDir(sandbox.workDir()).filePath(kind.name + QStringLiteral(".mp4"));
        printLine(QStringLiteral("Making a %1 s 1280x720 %2 clip...").arg(seconds).arg(kind.name));
        // A clip that cannot be made is reported and left out of both goals, and the others go on.
        if (!makeSource(kind, path, seconds)) {
            printLine(QStringLiteral("ffmpeg could not make the %1 clip").arg(kind.name));
            continue;
        }
        clips << std::pair{kind.name, path};
    }
    if (!realFile.isEmpty()) {
        // Goal outputs are written beside their input, so the real clip is copied into the sandbox
        // and its own folder stays untouched. Its suffix is kept.
        const QString path = QDir(sandbox.workDir()).filePath(QStringLiteral("real.") + QFileInfo(realFile).suffix());
        if (QFile::copy(realFile, path))
            clips << std::pair{QStringLiteral("real: ") + QFileInfo(realFile).fileName(), path};
        else
            printLine(QStringLiteral("cannot copy %1").arg(realFile));
    } else {
        printLine(QStringLiteral("No real clip: the test data keep no media (give one with --file)."));
    }

    ConversionSession session;
    // Kilobits per second to bytes for the whole file, sound included: 1500 kb/s over 120 s is
    // 1500 * 1000 / 8 * 120 = 22,500,000 bytes.
    const qint64 targetBytes = qint64(rateKbits * 1000 / 8 * seconds);

    if (!opt.flag(QStringLiteral("--no-size"))) {
        QList<QStringList> rows;
        bool allWithin = true;
        for (const auto &[name, clip] : clips) {
            // The output check is off here: this table needs the size and the encoding time, and a
            // check would lengthen goal.wall.
            const GoalRun goal = runGoal(session, clip, JobGoal::size(targetBytes), false);
            if (!goal.ok) {
                // A failed run gives a row of two cells, so printTable has to accept rows shorter
                // than the header.
                rows << QStringList{name, QStringLiteral("failed: ") + goal.why};
                allWithin = false;
                continue;
            }
            const double share = double(goal.measures.bytes) / double(targetBytes);
            // Where the encoder cannot spend the rate, what it makes at its best quality (crf 0,
            // lossless) is the most there is: the share is held against the smaller of the two.
            qint64 bestBytes = -1;
            // The extra encode is made only for an output well under its size. It tells a goal
            // that fell short from a clip too simple to fill the size.
            if (share < 0.95) {
                const QString best = outputOf(clip) + QStringLiteral(".best.mp4");
                const Plain atBest = runFfmpeg(plainArgs(clip, best, {QStringLiteral("-crf"), QStringLiteral("0")}), best);
                QFile::remove(best);
                if (atBest.ok)
                    bestBytes = atBest.bytes;
            }
            // With a 22.5 MB target and a 9.0 MB output, share is 0.40. If crf 0 makes 9.2 MB,
            // that is the reachable size, reached is 0.98 and the row is within. If crf 0 makes 60
            // MB, the target stays the measure, reached is 0.40 and the row is outside. A failed
            // crf 0 run also leaves the target in place.
            const qint64 reachable = bestBytes > 0 ? qMin(bestBytes, targetBytes) : targetBytes;
            const double reached = double(goal.measures.bytes) / double(reachable);
            const bool within = share <= 1.0 && reached >= 0.95 && reached <= 1.0;
            allWithin = allWithin && within;
            const QString note = within ? (reachable < targetBytes ? QStringLiteral("within (of the encoder's best)")
                                                                   : QStringLiteral("within"))
                                 : reachable < targetBytes ? QStringLiteral("OUTSIDE: the encoder's best is below the size")
                                                           : QStringLiteral("OUTSIDE");
            // Without a planned bitrate there is nothing to give the plain encode, so the
            // comparison cells hold dashes. The row has already counted towards allWithin.
            if (goal.measures.videoBitrate <= 0) {
                rows << QStringList{name, num(double(targetBytes) / 1e6, 2), num(double(goal.measures.bytes) / 1e6, 2), num(share, 3),
                                    QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                    num(goal.wall, 1), QStringLiteral("-"),
                                    QStringLiteral("-"), QStringLiteral("no size plan: the preset ran as it is")};
                continue;
            }
            const QString out = outputOf(clip) + QStringLiteral(".plain.mp4");
            // One pass at the bitrate the goal settled on. The value goes to -b:v in bits per
            // second and is divided by 1000 only for the table. A goal of 45.0 s against a plain
            // encode of 20.0 s shows as 2.25.
            const Plain plain = runFfmpeg(plainArgs(clip, out, {QStringLiteral("-b:v"), QString::number(goal.measures.videoBitrate)}), out);
            QFile::remove(out);
            rows << QStringList{name,
                                num(double(targetBytes) / 1e6, 2),
                                num(double(goal.measures.bytes) / 1e6, 2),
                                num(share, 3),
                                bestBytes > 0 ? num(double(bestBytes) / 1e6, 2) : QStringLiteral("-"),
                                num(reached, 3),
                                QString::number(goal.measures.videoBitrate / 1000),
                                QString::number(goal.measures.attempts),
                                num(goal.wall, 1),
                                plain.ok ? num(plain.wall, 1) : QStringLiteral("failed"),
                                plain.ok ? num(goal.wall / plain.wall, 2) : QStringLiteral("-"),
                                note};
        }
        printTable(QStringLiteral("Size goal: %1 kb/s for the whole output of %2 s clips (target: output / size never above 1.00, "
                                  "output / min(size, the encoder's best) in 0.95..1.00; best: crf 0, made where the share is "
                                  "below 0.95)")
                       .arg(rateKbits).arg(seconds),
                   {QStringLiteral("clip"), QStringLiteral("size MB"), QStringLiteral("output MB"), QStringLiteral("output/size"),
                    QStringLiteral("best MB"), QStringLiteral("output/min"),
                    QStringLiteral("video kb/s"), QStringLiteral("encodes"), QStringLiteral("goal s"), QStringLiteral("plain 1-pass s"),
                    QStringLiteral("goal/plain"), QStringLiteral("")},
                   rows);
        printLine(QStringLiteral("Every output at most its size, and within 0.95..1.00 of min(size, the encoder's best): %1")
                      .arg(verdict(allWithin)));
        printLine();
    }

    if (!opt.flag(QStringLiteral("--no-quality"))) {
        QList<QStringList> rows;
        bool allMet = true;
        bool shareMet = true;
        for (const auto &[name, clip] : clips) {
            // The check measures the whole output against the input; its time is not the encode's.
            const GoalRun goal = runGoal(session, clip, JobGoal::quality(targetSsim), true);
            if (!goal.ok) {
                rows << QStringList{name, QStringLiteral("failed: ") + goal.why};
                allMet = false;
                continue;
            }
            const std::optional<double> ssim = goal.measures.ssim;
            // A missing score counts as not met. The tolerance is 0.002: for a target of 0.98,
            // 0.9785 passes and 0.9775 does not. The sweep below allows no such margin.
            const bool met = ssim && *ssim >= targetSsim - 0.002;
            allMet = allMet && met;
            // -1 marks an unknown time here and in share, and the table prints a dash for it.
            const double finalSeconds = goal.finalStart >= 0 ? goal.finalEnd - goal.finalStart : -1;
            // Search time over final encode time: 12 s before a 40 s encode gives 0.30, which is
            // just within the limit.
            const double share = finalSeconds > 0 ? goal.finalStart / finalSeconds : -1;
            // Judged on clips of 120 s or more, and only where a search chose a value. An unknown
            // share, -1, then counts as a miss.
            if (seconds >= 120 && goal.measures.value)
                shareMet = shareMet && share >= 0 && share <= 0.30;
            // The cheapest value whose whole output reaches the target, by trying each.
            std::optional<double> best;
            qint64 bestBytes = -1;
            if (!opt.flag(QStringLiteral("--no-sweep"))) {
                const QString out = outputOf(clip) + QStringLiteral(".sweep.mp4");
                // Around the value chosen, every value; else the whole sweep.
                const int from = sweepAround > 0 && goal.measures.value ? int(*goal.measures.value) - sweepAround : sweepFrom;
                // A chosen value of 24 with --sweep-around 3 gives 21 to 27 in steps of 1. A
                // fraction is cut off first, so 23.7 counts as 23. If the goal chose no value, the
                // general range applies.
                const int to = sweepAround > 0 && goal.measures.value ? int(*goal.measures.value) + sweepAround : sweepTo;
                const int step = sweepAround > 0 && goal.measures.value ? 1 : sweepStep;
                // The defaults try 10, 12 and so on up to 50, which is 21 encodes, each followed
                // by a measurement over the whole clip. 51 is not reached with a step of 2. A
                // start above the end tries nothing and leaves best empty.
                for (int crf = from; crf <= to; crf += step) {
                    const Plain encoded = runFfmpeg(plainArgs(clip, out, {QStringLiteral("-crf"), QString::number(crf)}), out);
                    const std::optional<double> s = encoded.ok ? wholeSsim(clip, out) : std::nullopt;
                    // The loop runs to its end and each hit replaces the one before, so the
                    // highest CRF that meets the target wins. This relies on a higher CRF giving a
                    // smaller file. With hits at 22 and 24 and a miss at 26, best is 24 and
                    // bestBytes is the size of that same encode.
                    if (s && *s >= targetSsim) {
                        best = crf;
                        bestBytes = encoded.bytes;
                    }
                }
                // Every encode removes the file of the one before it, so just the last is left to
                // delete.
                QFile::remove(out);
            }
            // The cells must stay in the order of the headers below. The note looks at the chosen
            // value first, so a preset that ran without a search says so even if its SSIM missed,
            // though that miss still counts in allMet. BELOW also covers a score that could not be
            // read.
            rows << QStringList{name,
                                num(targetSsim, 4),
                                orDash(ssim, 4),
                                ssim ? num(*ssim - targetSsim, 4) : QStringLiteral("-"),
                                orDash(goal.measures.value, 1),
                                orDash(best, 0),
                                goal.measures.bytes >= 0 ? num(double(goal.measures.bytes) / 1e6, 2) : QStringLiteral("-"),
                                bestBytes >= 0 ? num(double(bestBytes) / 1e6, 2) : QStringLiteral("-"),
                                goal.finalStart >= 0 ? num(goal.finalStart, 1) : QStringLiteral("-"),
                                finalSeconds > 0 ? num(finalSeconds, 1) : QStringLiteral("-"),
                                share >= 0 ? num(share, 2) : QStringLiteral("-"),
                                QString::number(goal.steps),
                                !goal.measures.value ? QStringLiteral("no search: the preset ran as it is")
                                : met                ? QStringLiteral("met")
                                                     : QStringLiteral("BELOW")};
        }
        const QString sweep = sweepAround > 0 ? QStringLiteral("sweep: each CRF within %1 of the one chosen").arg(sweepAround)
                                              : QStringLiteral("sweep CRF %1..%2 step %3").arg(sweepFrom).arg(sweepTo).arg(sweepStep);
        printTable(QStringLiteral("Quality goal: SSIM %1 on %2 s clips (targets: whole SSIM at most 0.002 below; search / final "
                                  "encode at most 0.30 on 120 s; %3)")
                       .arg(targetSsim).arg(seconds).arg(sweep),
                   {QStringLiteral("clip"), QStringLiteral("target"), QStringLiteral("whole SSIM"), QStringLiteral("SSIM - target"),
                    QStringLiteral("value chosen"), QStringLiteral("sweep's best"), QStringLiteral("output MB"),
                    QStringLiteral("best's MB"), QStringLiteral("search s"), QStringLiteral("final s"),
                    QStringLiteral("search/final"), QStringLiteral("steps"), QStringLiteral("")},
                   rows);
        printLine(QStringLiteral("Every whole SSIM at most 0.002 below the target: %1").arg(verdict(allMet)));
        // shareMet is updated under the same 120 s condition. On shorter clips it still holds its
        // starting value, so no verdict is printed from it.
        if (seconds >= 120)
            printLine(QStringLiteral("Every search at most 0.30 of its final encode: %1").arg(verdict(shareMet)));
        else
            printLine(QStringLiteral("The search's share is held to 0.30 on 120 s clips only (--seconds 120)."));
    }
    return 0;
}
