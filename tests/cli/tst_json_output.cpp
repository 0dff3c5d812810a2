// What scripts read: --json's lines and --dry-run's plans. The real program runs on generated
// clips in a sandbox, with no display; the events' fields are checked in-process as well.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "cli/JsonEvents.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Handed unchanged to each start of the program through run(), so this one value governs all the
// runs in the class.
constexpr int kWait = 120000;

// Literals are read as UTF-8, so a non-ASCII name in a test keeps its characters; the text ends at
// the first NUL byte.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The placeholders are filled in by the program: for a.mp4 the output is named quick_a.mkv, so the
// underscore comes with [InputFileName] and is not written here. The spelling [InpuFilePath] is
// the one used in each preset of this file; the expected paths below depend on it being replaced.
const Tpreset kQuick{S("Quick MKV"), S("fast"), S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv")};
// ffmpeg itself starts with this preset and then stops on the unknown filter, so the job fails by
// ffmpeg's exit code and not because the program refused it.
const Tpreset kBroken{S("Broken"), QString(),
                      S("ffmpeg -i [InputFile] -vf nosuchfilter [InpuFilePath]broken[InputFileName].mkv")};

// Every line of `text` as a JSON object; a line that is not one fails the test.
QList<QJsonObject> objects(const QString &text)
{
    QList<QJsonObject> found;
    // Text that ends in a newline splits into one piece more than it has lines: "{}\n{}\n" gives
    // three strings, the last one empty.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty()) {
            // Only the last newline ends in nothing.
            if (i != lines.size() - 1)
                qWarning("empty line %d", int(i));
            continue;
        }
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(lines.at(i).toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            qWarning("not a JSON object: %s", qPrintable(lines.at(i)));
            // The objects found so far are dropped as well. The callers check for an empty list or
            // an exact count, so one bad line makes those checks fail, where a partial list might
            // have passed them.
            return {};
        }
        found << doc.object();
    }
    return found;
}

// Keeps the order in which the events were printed, so positions in the result can be compared
// with the order of the files. An object with no "event" gives an empty string here and is left
// out.
QList<QJsonObject> ofEvent(const QList<QJsonObject> &all, const QString &event)
{
    QList<QJsonObject> found;
    for (const QJsonObject &o : all) {
        if (o.value(S("event")).toString() == event)
            found << o;
    }
    return found;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around each test
// function and each of its data rows, so no test sees files left by another. progressLine() and
// outcomeFields() call JsonEvents directly; the other three start the real program through run()
// and read what it prints with objects() and ofEvent().
class tst_json_output : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Found once in initTestCase() and kept for the whole run, while the sandbox and the presets
    // path change with each test.
    QString m_binary;
    QString m_presets;

    // Works only between init() and cleanup(), as it goes through m_sandbox. run() starts the
    // program in the same folder, so the bare argument "a.mp4" and work("a.mp4") mean one file.
    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }
    ProcessWatch::ProgramRun run(const QStringList &args) const
    {
        return ProcessWatch::runProgram(m_binary, args, m_sandbox->workDir(), kWait);
    }
    // The preset is chosen by its title, so it has to be in the file at m_presets already. init()
    // writes kQuick and kBroken there; a test with another preset must rewrite the file first, as
    // batchEvents() does.
    QStringList convertArgs(const Tpreset &preset, const QStringList &rest) const
    {
        return QStringList{S("--convert"), S("--presets"), m_presets, S("--preset"), preset.Title} + rest;
    }

private slots:
    void initTestCase()
    {
        m_binary = ProcessWatch::programBinary();
        // A failure in initTestCase() makes Qt Test skip the test functions, so a missing program
        // is reported once and not as a failure of each test.
        if (m_binary.isEmpty())
            QFAIL("build the target harvolt-video-converter first");
    }
    void init()
    {
        // The sandbox has to come first: work() on the next line reads its folder.
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        m_presets = work(S("presets.xml"));
        QVERIFY(TestEnv::writePresets(m_presets, {kQuick, kBroken}));
    }
    void cleanup() { m_sandbox.reset(); }

    void progressLine_data();
    void progressLine();
    void outcomeFields_data();
    void outcomeFields();
    void batchEvents();
    void failureAndExisting();
    void dryRunRunsNothing();
};

void tst_json_output::progressLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("seconds"); // -1: none
    QTest::addColumn<double>("speed");   // -1: none
    // Both figures are read from the middle of the line: time=00:00:10.00 becomes 10.0 seconds,
    // and speed=20.1x becomes 20.1 with the x dropped.
    QTest::newRow("video") << S("frame=  250 fps=0.0 q=2.0 size=     512kB time=00:00:10.00 bitrate= 419.4kbits/s speed=20.1x")
                           << 10.0 << 20.1;
    // Without video the line begins with size= and has no frame=. The minutes count too:
    // 00:01:05.52 is 60 + 5.52 = 65.52 seconds.
    QTest::newRow("audio only") << S("size=    1024kB time=00:01:05.52 bitrate= 128.0kbits/s speed=65.5x") << 65.52 << 65.5;
    // The two figures are independent: speed=N/A leaves the speed without a value while the time,
    // 0.04, is still read.
    QTest::newRow("speed not yet") << S("frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:00.04 bitrate=N/A speed=N/A")
                                   << 0.04 << -1.0;
    // ffmpeg's first line before any packet has a negative time.
    QTest::newRow("negative time") << S("frame=    0 fps=0.0 q=0.0 size=       0kB time=-577014:32:22.77 bitrate=N/A speed=N/A")
                                   << -1.0 << -1.0;
    QTest::newRow("no progress") << S("Press [q] to stop, [?] for help") << -1.0 << -1.0;
}

void tst_json_output::progressLine()
{
    QFETCH(QString, line);
    QFETCH(double, seconds);
    QFETCH(double, speed);
    const JsonEvents::LineFigures figures = JsonEvents::ReadProgressLine(line);
    // Presence is compared before the value. QCOMPARE leaves the function when it fails, so the
    // optional is dereferenced below only when it holds something. For doubles QCOMPARE allows a
    // tiny relative difference, so 65.52 need not match to the last bit.
    QCOMPARE(figures.seconds.has_value(), seconds >= 0);
    if (seconds >= 0)
        QCOMPARE(*figures.seconds, seconds);
    QCOMPARE(figures.speed.has_value(), speed >= 0);
    if (speed >= 0)
        QCOMPARE(*figures.speed, speed);
}

void tst_json_output::outcomeFields_data()
{
    QTest::addColumn<JobOutcome>("outcome");
    // QJsonObject keeps its keys sorted, so the expected text lists them alphabetically, whatever
    // order the code inserts them in. Comparing the whole text also catches a key too many: a
    // field that a row leaves unset must be absent, not null or empty.
    QTest::addColumn<QString>("expected"); // the "outcome" object, compact

    JobOutcome converted;
    converted.kind = JobOutcome::Kind::Converted;
    converted.outputPath = S("/out/a.mkv");
    // Only two of the measures are set, and only these two may appear in the "measures" object.
    converted.measures.bytes = 1234;
    converted.measures.ssim = 0.985;
    QTest::newRow("converted with figures")
        << converted << S(R"({"kind":"converted","measures":{"bytes":1234,"ssim":0.985},"output":"/out/a.mkv"})");

    // No output path is set here, so no "output" key is expected; the exit code appears, while the
    // converted row above has none.
    JobOutcome failed;
    failed.kind = JobOutcome::Kind::Failed;
    failed.failure = JobOutcome::Failure::ExitCode;
    failed.exitCode = 234;
    failed.reason = S("No such filter: 'nosuchfilter'");
    QTest::newRow("failed") << failed
                            << S(R"({"exit_code":234,"failure":"exit-code","kind":"failed","reason":"No such filter: 'nosuchfilter'"})");

    // The quotes in the name must come out escaped as \" in the JSON text, or the line could not
    // be parsed.
    JobOutcome refused;
    refused.kind = JobOutcome::Kind::Refused;
    refused.cause = JobOutcome::Cause::OutputExists;
    refused.outputPath = S("/out/\"quoted\".mkv");
    QTest::newRow("refused, a quote in the name")
        << refused << S(R"({"cause":"output-exists","kind":"refused","output":"/out/\"quoted\".mkv"})");

    // The reason is the whole sentence for the user, and toolReason only the tool's own part of
    // it; they go out under separate keys. The expected text is two adjacent raw strings that the
    // compiler joins, with the break inside the reason.
    JobOutcome hardware;
    hardware.kind = JobOutcome::Kind::Refused;
    hardware.cause = JobOutcome::Cause::HardwareUnavailable;
    hardware.encoder = S("h264_nvenc");
    hardware.toolReason = S("Cannot load libcuda.so.1");
    hardware.reason = S("The hardware encoder 'h264_nvenc' does not work on this computer: Cannot load libcuda.so.1");
    QTest::newRow("refused, a hardware encoder")
        << hardware
        << S(R"({"cause":"hardware-unavailable","encoder":"h264_nvenc","kind":"refused","reason":"The hardware encoder 'h264_nvenc' )"
             R"(does not work on this computer: Cannot load libcuda.so.1","tool_reason":"Cannot load libcuda.so.1"})");

    // "output_removed" is expected only in this row, the one that sets the flag; the other rows
    // must not carry it even as false.
    JobOutcome aborted;
    aborted.kind = JobOutcome::Kind::Aborted;
    aborted.outputRemoved = true;
    QTest::newRow("aborted") << aborted << S(R"({"kind":"aborted","output_removed":true})");

    // A default-made outcome has a kind of its own, so a job that never ran can still be reported.
    QTest::newRow("not started") << JobOutcome() << S(R"({"kind":"not-started"})");
}

void tst_json_output::outcomeFields()
{
    QFETCH(JobOutcome, outcome);
    QFETCH(QString, expected);
    // The index goes in counted from zero and comes out counted from one: 1 of 3 is written as
    // "index" 2, "count" 3.
    const QJsonObject end = JsonEvents::End({1, 3, S("/in/b.mp4")}, outcome);
    QCOMPARE(end.value(S("event")).toString(), S("end"));
    QCOMPARE(end.value(S("index")).toInt(), 2);
    QCOMPARE(end.value(S("count")).toInt(), 3);
    QCOMPARE(end.value(S("input")).toString(), S("/in/b.mp4"));
    // If "outcome" were missing, toObject() would give an empty object and the text {}, which
    // matches no row.
    QCOMPARE(QString::fromUtf8(QJsonDocument(end.value(S("outcome")).toObject()).toJson(QJsonDocument::Compact)), expected);
    // One line, whatever the texts hold.
    const QByteArray line = JsonEvents::Line(end);
    // With the next check this puts the one newline at the very end, which is what lets a reader
    // such as objects() split the output by lines.
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith('\n'));
}

void tst_json_output::batchEvents()
{
    // Long enough for progress lines to come, on a paced run.
    const Tpreset paced{S("Paced"), QString(), S("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]paced[InputFileName].mkv")};
    // Replaces the file that init() wrote, since convertArgs() can only name a preset that is in
    // it.
    QVERIFY(TestEnv::writePresets(m_presets, {kQuick, kBroken, paced}));
    QVERIFY(!TestEnv::makeClip(work(S("one.mp4")), 3, true, S("64x48")).isEmpty());
    // A quote in the file name has to survive JSON escaping in the input, the output and the
    // command alike.
    QVERIFY(!TestEnv::makeClip(work(S("two \"2\".mp4")), 1, true, S("64x48")).isEmpty());
    // One job at a time keeps the start events in the order of the arguments, which the check of
    // starts.at(1) below relies on.
    const ProcessWatch::ProgramRun r = run(convertArgs(paced, {S("--json"), S("--jobs"), S("1"), S("one.mp4"), S("two \"2\".mp4")}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Standard error has no progress of its own: standard output tells it all.
    QVERIFY2(!r.err.contains(S("converted")), qPrintable(r.err));
    const QList<QJsonObject> all = objects(r.out);
    // Also guards constLast() at the end of the test, which needs a list that is not empty.
    QVERIFY2(!all.isEmpty(), qPrintable(r.out));

    const QList<QJsonObject> starts = ofEvent(all, S("start"));
    QCOMPARE(starts.size(), 2);
    for (const QJsonObject &start : starts) {
        const QJsonArray command = start.value(S("command")).toArray();
        // The command is an array with one word per element, nine for this preset, and not a
        // single string that a script would have to split.
        QVERIFY(command.size() > 4);
        // The input stands in the command exactly as the event gives it, and the output is the
        // last argument, so a script can match the two without rebuilding any path.
        QVERIFY(command.contains(start.value(S("input"))));
        QCOMPARE(command.last().toString(), start.value(S("output")).toString());
        QCOMPARE(start.value(S("count")).toInt(), 2);
    }
    // The file was given by its bare name, yet the event has its full path.
    QCOMPARE(starts.at(1).value(S("input")).toString(), work(S("two \"2\".mp4")));

    const QList<QJsonObject> progress = ofEvent(all, S("progress"));
    QVERIFY2(!progress.isEmpty(), qPrintable(r.out));
    for (const QJsonObject &p : progress) {
        QVERIFY(p.value(S("percent")).isDouble());
        QVERIFY(p.value(S("percent")).toInt() >= 0 && p.value(S("percent")).toInt() <= 100);
        QVERIFY(p.value(S("elapsed_seconds")).isDouble());
        // The time done may be missing from an event, as when ffmpeg has printed no usable time
        // yet, but if it is there it must be a number.
        QVERIFY(p.value(S("time_done_seconds")).isDouble() || !p.contains(S("time_done_seconds")));
    }
    QVERIFY(progress.constFirst().contains(S("time_done_seconds")));

    const QList<QJsonObject> ends = ofEvent(all, S("end"));
    QCOMPARE(ends.size(), 2);
    for (const QJsonObject &end : ends) {
        const QJsonObject outcome = end.value(S("outcome")).toObject();
        QCOMPARE(outcome.value(S("kind")).toString(), S("converted"));
        // The path in the event is the file really written, so a script can open it without
        // working out the name from the preset.
        QVERIFY(QFile::exists(outcome.value(S("output")).toString()));
    }
    // The summary is the last line, with the exit status.
    const QJsonObject summary = all.constLast();
    QCOMPARE(summary.value(S("event")).toString(), S("summary"));
    QCOMPARE(summary.value(S("converted")).toInt(), 2);
    QCOMPARE(summary.value(S("failed")).toInt(), 0);
    QCOMPARE(summary.value(S("exit_code")).toInt(), 0);
    // The key is left out of a real run; dryRunRunsNothing() expects it to be true there.
    QVERIFY(!summary.contains(S("dry_run")));
}

void tst_json_output::failureAndExisting()
{
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    // Lies exactly where the quick preset would write. The broken preset aims at broken_a.mkv, so
    // this file does not get in the way of the first run.
    TestEnv::writeAll(work(S("quick_a.mkv")), "there already");
    // The broken preset fails in ffmpeg's words; the quick one finds its output there.
    ProcessWatch::ProgramRun r = run(convertArgs(kBroken, {S("--json"), S("a.mp4")}));
    QCOMPARE(r.exitCode, 1);
    QList<QJsonObject> all = objects(r.out);
    QList<QJsonObject> ends = ofEvent(all, S("end"));
    QCOMPARE(ends.size(), 1);
    QJsonObject outcome = ends.constFirst().value(S("outcome")).toObject();
    QCOMPARE(outcome.value(S("kind")).toString(), S("failed"));
    QCOMPARE(outcome.value(S("failure")).toString(), S("exit-code"));
    // Only checked for being there: ffmpeg's wording can differ between its versions.
    QVERIFY2(!outcome.value(S("reason")).toString().isEmpty(), qPrintable(r.out));
    QCOMPARE(all.constLast().value(S("exit_code")).toInt(), 1);

    // The same clip with the other preset: the job is now turned down before converting, yet the
    // exit status is 1 as for a failure. A script tells the two apart by "kind" and by the
    // summary's own count for existing outputs.
    r = run(convertArgs(kQuick, {S("--json"), S("a.mp4")}));
    QCOMPARE(r.exitCode, 1);
    all = objects(r.out);
    ends = ofEvent(all, S("end"));
    QCOMPARE(ends.size(), 1);
    outcome = ends.constFirst().value(S("outcome")).toObject();
    QCOMPARE(outcome.value(S("kind")).toString(), S("refused"));
    QCOMPARE(outcome.value(S("cause")).toString(), S("output-exists"));
    QCOMPARE(all.constLast().value(S("refused_existing")).toInt(), 1);
    // Compares the contents, not just the presence, so an output that had been overwritten would
    // show.
    QCOMPARE(TestEnv::readAll(work(S("quick_a.mkv"))), QByteArray("there already"));
}

void tst_json_output::dryRunRunsNothing()
{
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, true, S("64x48")).isEmpty());
    QVERIFY(QFile::copy(work(S("a.mp4")), work(S("b.mp4"))));
    // The output of b.mp4 next to its input, which matters only to the second run below; the first
    // one sends its outputs elsewhere.
    TestEnv::writeAll(work(S("quick_b.mkv")), "there already");
    // Every ffmpeg the program would start goes through this one, which notes that it ran.
    const QString log = work(S("starts.log"));
    // Looked up before the wrapper is written, so this cannot find the wrapper itself; with its
    // full path in the script, exec starts the real program and does not loop. The clips are made
    // before that too, so making them leaves nothing in the log.
    const QString ffmpeg = QStandardPaths::findExecutable(S("ffmpeg"));
    QVERIFY(!ffmpeg.isEmpty());
    const QString wrapper = QDir(m_sandbox->toolsDir()).filePath(S("ffmpeg"));
    // Both paths go into one arg() call, so a percent sign in the first cannot be taken for a
    // marker of the second. "$@" hands the arguments on unchanged, with any spaces in them.
    TestEnv::writeAll(wrapper, S("#!/bin/sh\necho \"start $*\" >> '%1'\nexec '%2' \"$@\"\n").arg(log, ffmpeg).toUtf8());
    // A file written by QFile is not executable by itself, and without this the wrapper could not
    // be started at all.
    QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // With a range and a goal too, which would otherwise probe each file.
    const QStringList rest{S("--dry-run"), S("--from"), S("00:00:00.5"), S("--output-dir"), S("not there yet"), S("a.mp4"), S("b.mp4")};
    ProcessWatch::ProgramRun r = run(convertArgs(kQuick, QStringList{S("--json")} + rest));
    // Zero although quick_b.mkv exists: with --output-dir the outputs would go to another folder,
    // where nothing is in the way.
    QCOMPARE(r.exitCode, 0);
    QList<QJsonObject> plans = ofEvent(objects(r.out), S("plan"));
    QCOMPARE(plans.size(), 2);
    const QString output = work(S("not there yet/quick_a.mkv"));
    QCOMPARE(plans.at(0).value(S("output")).toString(), output);
    const QStringList command = plans.at(0).value(S("command")).toVariant().toStringList();
    // The first element, the program, is skipped because its path depends on the computer. The
    // start time given by --from turns into -ss before -i, so ffmpeg seeks in the input, and the
    // output lies in the folder that does not exist yet.
    QCOMPARE(command.mid(1), (QStringList{S("-ss"), S("00:00:00.5"), S("-i"), work(S("a.mp4")), S("-c:v"), S("mpeg4"), S("-c:a"),
                                          S("mp2"), output}));
    // A plan uses the same outcome object as an "end" event; here the kind tells what would
    // happen, as nothing has been converted.
    QCOMPARE(plans.at(0).value(S("outcome")).toObject().value(S("kind")).toString(), S("converted"));
    QVERIFY(ofEvent(objects(r.out), S("start")).isEmpty());
    QVERIFY(objects(r.out).constLast().value(S("dry_run")).toBool());

    // Beside the input, b's output is there: it would be refused, and the exit status says so.
    r = run(convertArgs(kQuick, {S("--dry-run"), S("a.mp4"), S("b.mp4")}));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(S("[1/2] a.mp4 -> %1\n").arg(work(S("quick_a.mkv")))), qPrintable(r.out));
    QVERIFY2(r.out.contains(S("[2/2] b.mp4 : would be refused (output file exists)")), qPrintable(r.out));
    QVERIFY2(r.out.endsWith(S("Dry run : 1 to convert, 0 already converted, 1 refused; nothing was run.\n")), qPrintable(r.out));

    // The wrapper creates the log with its first line, so the file existing at all means that
    // ffmpeg was started in one of the two runs; its contents are then shown. The next two checks
    // do the same for the output folder and the output file.
    QVERIFY2(!QFile::exists(log), qPrintable(TestEnv::readAll(log)));
    QVERIFY(!QFileInfo::exists(work(S("not there yet"))));
    QVERIFY(!QFile::exists(work(S("quick_a.mkv"))));
}

// Makes a main() with a QCoreApplication, which needs no display. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_GUILESS_MAIN(tst_json_output)
#include "tst_json_output.moc"
