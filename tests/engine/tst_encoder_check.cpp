// Encoders a command asks for, checked against what ffmpeg lists before anything runs: the
// reading of the options, of the listing, the words said, and the check in jobs and the queue
// with the real ffmpeg. No widget.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "engine/ConversionQueue.h"
#include "engine/EncoderCatalog.h"
#include "ffmpeg/EncoderCheck.h"
#include "ffmpeg/EncoderListing.h"
#include "process/Tools.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using TestContext = TestJobContext;

using Requests = QList<EncoderRequest>;

} // namespace

// Qt derives the metatype of QList<EncoderRequest> from its element's, so this one declaration
// lets whole request lists travel through the test data columns. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(EncoderRequest)

namespace QTest {
// QCOMPARE calls this for the elements where two request lists differ, so a failure reads like
// "audio libopus". It must be seen before the first comparison of such lists.
template <>
char *toString(const EncoderRequest &r)
{
    // Indexed by the enum's number, so the order here has to follow StreamKind; a kind added there
    // needs its word at the same position.
    const char *kinds[] = {"video", "audio", "subtitle", "any"};
    // The test library releases the text with delete[], hence qstrdup: the UTF-8 temporary is gone
    // at the end of the statement.
    return qstrdup(QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(r.kind)]), r.name).toUtf8().constData());
}
} // namespace QTest

namespace {

EncoderRequest video(const QString &name) { return {StreamKind::Video, name}; }
EncoderRequest audio(const QString &name) { return {StreamKind::Audio, name}; }
EncoderRequest subtitle(const QString &name) { return {StreamKind::Subtitle, name}; }
EncoderRequest any(const QString &name) { return {StreamKind::Any, name}; }

// A plain split with no quoting: it suits only commands whose arguments hold no spaces. Rows where
// an argument's place matters more spell out their list instead.
QStringList words(const QString &command)
{
    return command.split(u' ', Qt::SkipEmptyParts);
}

// A file that does not open gives an empty list and no failure here, so a caller has to check for
// the file itself, as listing() does.
EncoderList recordedList(const QString &version)
{
    QFile f(QStringLiteral(HARVOLT_TEST_DATA_DIR "/ffmpeg-%1/encoders.txt").arg(version));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ParseEncoderList(EncoderListing::ListingLines({QString::fromUtf8(f.readAll())}));
}

// A small listing: a few encoders of each kind, none of the usual audio ones but aac.
const char *const kSmallListing = R"(Encoders:
 V..... = Video
 A..... = Audio
 S..... = Subtitle
 .F.... = Frame-level multithreading
 ------
 V....D libx264              libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10 (codec h264)
 V.S... mpeg4                MPEG-4 part 2
 V..... rawvideo             raw video
 A..... aac                  AAC (Advanced Audio Coding)
 A..... flac                 FLAC (Free Lossless Audio Codec)
 S..... mov_text             3GPP Timed Text subtitle
)";

QStringList listingLines(const char *text)
{
    return EncoderListing::ListingLines({QString::fromUtf8(text)});
}

// Expects a catalog that was started. A kept listing is ready before its signal comes, so
// isReady() is asked first; otherwise the event loop runs until the signal or for a minute, and
// false means it did not come.
bool waitReady(EncoderCatalog &catalog)
{
    QSignalSpy ready(&catalog, &EncoderCatalog::ready);
    return catalog.isReady() || ready.wait(60000);
}

} // namespace

class tst_encoder_check : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip;

    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function with two parameters.
    std::unique_ptr<ConversionJob> probedJob(TestContext &context) { return ::probedJob(context, m_clip); }

private slots:
    // Runs before every test function and every data row, so an out.mkv left by one row cannot be
    // mistaken for the next one's. If it fails, the test function itself is not run.
    void init()
    {
        QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 1));
    }

    // Runs after the test function has returned, so its local jobs and catalogs are already
    // destroyed when the sandbox goes.
    void cleanup() { m_sandbox.reset(); }

    void requested_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Requests>("requests");

        QTest::newRow("video and audio") << words("ffmpeg -i in.mp4 -c:v libx264 -c:a aac out.mkv")
                                         << Requests{video("libx264"), audio("aac")};
        QTest::newRow("old names") << words("ffmpeg -i in.mp4 -vcodec mpeg4 -acodec mp2 -scodec mov_text out.mp4")
                                   << Requests{video("mpeg4"), audio("mp2"), subtitle("mov_text")};
        QTest::newRow("-codec:") << words("ffmpeg -i in.mp4 -codec:v libx265 -codec:a libopus -codec:s srt out.mkv")
                                 << Requests{video("libx265"), audio("libopus"), subtitle("srt")};
        // Whatever follows the kind letter is dropped, so -c:a:1 asks for audio just as -c:a does,
        // and a capital V counts as video. Two requests of one kind both stay, in the order of the
        // command.
        QTest::newRow("stream-specific") << words("ffmpeg -i in.mkv -c:v:0 libx264 -c:a:1 aac -c:V mpeg4 -codec:a:0 flac out.mkv")
                                         << Requests{video("libx264"), audio("aac"), video("mpeg4"), audio("flac")};
        // With no kind letter the stream's kind cannot be told from the option: a bare -c, a
        // stream index (0) or a program (p:1) all give Any, which is then looked for among all
        // kinds.
        QTest::newRow("all streams") << words("ffmpeg -i in.mkv -c ffv1 -codec rawvideo -c:0 mpeg4 -c:p:1 aac out.mkv")
                                     << Requests{any("ffv1"), any("rawvideo"), any("mpeg4"), any("aac")};
        QTest::newRow("copy is no encoder") << words("ffmpeg -i in.mkv -c copy -c:v copy -vcodec copy -c:a libopus out.mkv")
                                            << Requests{audio("libopus")};
        // Kinds the listing has no section for give no request at all, rather than falling back to
        // Any, which would refuse a command for something the listing cannot answer.
        QTest::newRow("data and attachments not checked") << words("ffmpeg -i in.mkv -c:d bin_data -c:t whatever out.mkv")
                                                          << Requests{};
        // Options before an -i belong to that input. Here libvorbis stands between the two inputs
        // and so is the decoder for in2.mp4; only libx264, after the last -i, is an encoder.
        QTest::newRow("before -i: a decoder")
            << words("ffmpeg -c:v h264_cuvid -i in.mp4 -c:a libvorbis -i in2.mp4 -c:v libx264 out.mkv")
            << Requests{video("libx264")};
        // The argument after -i is taken as the file name whatever it looks like. Read as an
        // option, -c:v would swallow -c:a as its encoder and the request for aac would be lost.
        QTest::newRow("an input named like an option")
            << QStringList{"ffmpeg", "-i", "-c:v", "-c:a", "aac", "out.mkv"} << Requests{audio("aac")};
        // The last argument is the output, so the closing -c:v asks for nothing and aac is the
        // only request.
        QTest::newRow("an output named like an option")
            << QStringList{"ffmpeg", "-i", "in.mp4", "-c:a", "aac", "-c:v"} << Requests{audio("aac")};
        // The option is the last argument, so there is no value to take and the reading must not
        // go past the end of the list.
        QTest::newRow("a value without output") << QStringList{"ffmpeg", "-i", "in.mp4", "-c:v"} << Requests{};
        // Names have to match whole, up to the colon: -codec_tag:v begins like -codec, -vcodecs
        // like -vcodec, and -copyts and -cv like -c.
        QTest::newRow("look-alike options") << words("ffmpeg -i in.mp4 -codec_tag:v hvc1 -copyts -cv x -vcodecs y out.mp4")
                                            << Requests{};
        QTest::newRow("range before -i") << words("ffmpeg -ss 00:00:01 -t 00:00:02 -i in.mp4 -c:v mpeg4 out.mkv")
                                         << Requests{video("mpeg4")};
        // The first argument is the program, so this list has no options; the next row does not
        // even have a program to look at.
        QTest::newRow("program only") << QStringList{"ffmpeg"} << Requests{};
        QTest::newRow("nothing") << QStringList{} << Requests{};
    }

    void requested()
    {
        QFETCH(QStringList, args);
        QFETCH(Requests, requests);
        QCOMPARE(RequestedEncoders(args), requests);
    }

    void listing_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("ffmpeg 5.1") << "5.1";
        QTest::newRow("ffmpeg 4.1") << "4.1";
    }

    // The recorded listings: every encoder line, no legend, and the codecs they encode.
    void listing()
    {
        QFETCH(QString, version);
        const EncoderList list = recordedList(version);
        // The grid rows of the encoders window come from the same lines.
        QFile f(QStringLiteral(HARVOLT_TEST_DATA_DIR "/ffmpeg-%1/encoders.txt").arg(version));
        // Opened a second time on purpose: recordedList() is silent about a missing file, and two
        // empty lists would pass the size comparisons below.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const EncoderListing::EncoderRows rows =
            ParseEncoderList(EncoderListing::ListingLines({QString::fromUtf8(f.readAll())})).rows;
        QCOMPARE(list.video.names.size(), rows.Video.size());
        QCOMPARE(list.audio.names.size(), rows.Audio.size());
        // Row by row the same encoders, in the same order.
        auto names = [](const QStringList &rows) {
            // Takes the text before the first space, so a row has to begin with the encoder's
            // name; a leading space would give an empty string and fail the comparison.
            QStringList n;
            for (const QString &r : rows)
                n << r.section(u' ', 0, 0);
            return n;
        };
        QCOMPARE(names(rows.Video), list.video.names);
        QCOMPARE(names(rows.Audio), list.audio.names);
        for (const char *name : {"libx264", "mpeg4", "libx265"})
            QVERIFY2(list.video.names.contains(QLatin1String(name)), name);
        for (const char *name : {"aac", "mp2", "libmp3lame", "libopus"})
            QVERIFY2(list.audio.names.contains(QLatin1String(name)), name);
        for (const char *name : {"mov_text", "srt", "ass"})
            QVERIFY2(list.subtitle.names.contains(QLatin1String(name)), name);
        // A legend line such as "V..... = Video" has the shape of an encoder line, and read as one
        // it would give an encoder named "=".
        QVERIFY(!list.video.names.contains("=") && !list.audio.names.contains("=") && !list.subtitle.names.contains("="));
        // Codec names pick their encoder.
        QVERIFY(list.video.has("h264"));
        // mp3 and opus are codecs, while the encoders in the names are libmp3lame and libopus.
        // has() accepts both forms, as ffmpeg does for its codec options.
        QVERIFY(list.audio.has("mp3"));
        QVERIFY(list.audio.has("opus"));
        QVERIFY(list.subtitle.has("subrip"));
        // Each kind answers for itself: libx264 is in the listing, but among the video encoders,
        // so audio has to say no.
        QVERIFY(!list.audio.has("libx264"));
        QVERIFY(!list.video.has("libfdk_aac"));
    }

    void message_data()
    {
        QTest::addColumn<Requests>("requests");
        QTest::addColumn<QString>("message");

        // An empty message means nothing is missing. h264 passes through the "(codec h264)" at the
        // end of the libx264 line, and flac is found among the audio encoders though the request
        // names no kind.
        QTest::newRow("all there") << Requests{video("libx264"), video("h264"), audio("aac"), subtitle("mov_text"), any("flac")}
                                   << QString();
        // The small listing has flac too, yet only aac is suggested: likely names are preferred,
        // and the first few of the listing are used only when none of those is there.
        QTest::newRow("audio missing")
            << Requests{video("libx264"), audio("libfdk_aac")}
            << "The preset asks for the audio encoder 'libfdk_aac', which this ffmpeg does not have. "
               "Audio encoders it has include: aac.";
        QTest::newRow("video missing")
            << Requests{video("hevc_nvenc")}
            << "The preset asks for the video encoder 'hevc_nvenc', which this ffmpeg does not have. "
               "Video encoders it has include: libx264, mpeg4.";
        // Both requests are missing from the small listing; the message stops at the one that
        // comes first and takes its suggestions from that one's kind.
        QTest::newRow("the first missing one is told")
            << Requests{subtitle("dvdsub"), audio("libopus")}
            << "The preset asks for the subtitle encoder 'dvdsub', which this ffmpeg does not have. "
               "Subtitle encoders it has include: mov_text.";
        // The name is in the listing under video, so saying that this ffmpeg does not have it
        // would be untrue; the message names the kind it encodes instead.
        QTest::newRow("an encoder of another kind")
            << Requests{audio("libx264")}
            << "The preset asks for the audio encoder 'libx264', but in this ffmpeg 'libx264' encodes video. "
               "Audio encoders it has include: aac.";
        // Without a kind the wording drops the word "audio" or "video", and the suggestions run
        // through the likely video names and then the audio ones.
        QTest::newRow("any kind")
            << Requests{any("libfdk_aac")}
            << "The preset asks for the encoder 'libfdk_aac', which this ffmpeg does not have. "
               "Encoders it has include: libx264, mpeg4, aac.";
    }

    void message()
    {
        QFETCH(Requests, requests);
        QFETCH(QString, message);
        QCOMPARE(MissingEncoderMessage(ParseEncoderList(listingLines(kSmallListing)), requests), message);
    }

    // Without one of the likely names, the first few of the kind are suggested.
    void suggestionsFallBack()
    {
        // The rows come without the legend and its dashes and are read all the same. Of the five
        // video encoders the first four are suggested, so bmp is left out of the expected text.
        const EncoderList list = ParseEncoderList(listingLines(R"(
 V..... a64multi             Multicolor charset for Commodore 64 (codec a64_multi)
 V..... amv                  AMV Video
 V..... asv1                 ASUS V1
 V..... asv2                 ASUS V2
 V..... bmp                  BMP (Windows bitmap)
 A..... ac3                  ATSC A/52A (AC-3)
)"));
        QCOMPARE(MissingEncoderMessage(list, {video("libx264")}),
                 QStringLiteral("The preset asks for the video encoder 'libx264', which this ffmpeg does not have. "
                                "Video encoders it has include: a64multi, amv, asv1, asv2."));
        // With no encoder of the kind the suggestion gives way to a plain statement; the video and
        // audio encoders listed are not offered in its place.
        QCOMPARE(MissingEncoderMessage(list, {subtitle("srt")}),
                 QStringLiteral("The preset asks for the subtitle encoder 'srt', which this ffmpeg does not have. "
                                "It has no subtitle encoders."));
        // a64_multi is the codec that a64multi encodes, so the request is met and no message
        // comes.
        QCOMPARE(MissingEncoderMessage(list, {video("a64_multi")}), QString());
    }

    // Until the listing is there, the check is skipped and ffmpeg says it itself.
    void skippedUntilListed()
    {
        // Left unstarted throughout, so the job has a catalog to ask but no listing behind it.
        EncoderCatalog catalog;
        QVERIFY(!catalog.started());
        TestContext context;
        context.catalog = &catalog;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        // start() hands back a refusal, so a false result means that the job is running, even with
        // an encoder that does not exist.
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:a libfdk_aac_missing [InpuFilePath]out.mkv"}));
        QVERIFY(ended.wait(60000));
        QCOMPARE(job->state(), JobState::Failed);
        // These are ffmpeg's own words, not the catalog's "The preset asks for", which shows that
        // the run itself found the mistake.
        QCOMPARE(job->failureReason(), QStringLiteral("Unknown encoder 'libfdk_aac_missing'"));
    }

    void catalogListsFfmpeg()
    {
        EncoderCatalog catalog;
        catalog.start();
        QVERIFY(waitReady(catalog));
        QCOMPARE(catalog.program(), Tools::ResolveProgram(QStringLiteral("ffmpeg")));
        QVERIFY(catalog.encoders().video.has("mpeg4"));
        QVERIFY(catalog.encoders().audio.has("aac"));
        QVERIFY(catalog.encoders().audio.has("mp2"));
        // Once per run.
        QSignalSpy ready(&catalog, &EncoderCatalog::ready);
        // A second start() leaves the listing alone: isReady() is still true straight after it,
        // where a new run would first have to end.
        catalog.start();
        QVERIFY(catalog.isReady());
        QCOMPARE(ready.count(), 0);
    }

    void missingEncoderRefused()
    {
        EncoderCatalog catalog;
        catalog.start();
        QVERIFY(waitReady(catalog));
        TestContext context;
        context.catalog = &catalog;
        auto job = probedJob(context);
        QVERIFY(job);
        // The spies are set up before start(), as a refusal is decided inside that call and
        // anything it sent would otherwise go uncounted.
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy states(job.get(), &ConversionJob::stateChanged);
        QSignalSpy warnings(job.get(), &ConversionJob::warning);
        QCOMPARE(refusedFor(job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a libfdk_aac_missing [InpuFilePath]out.mkv"})),
                 JobOutcome::Cause::MissingEncoder);
        // A refused job goes back to waiting rather than to failed: no process, no timer, no
        // signal. The caller learns the cause from the return value and the words from
        // startRefusal().
        QCOMPARE(job->state(), JobState::Waiting);
        QVERIFY(!job->conversionRunner()->started());
        QVERIFY(!job->updateTimer()->isActive());
        QCOMPARE(lines.count(), 0);
        QCOMPARE(states.count(), 0);
        QCOMPARE(warnings.count(), 0);
        const QString told = job->startRefusal();
        // Only the beginning is compared in full, since the encoders suggested after it depend on
        // the ffmpeg installed.
        const QString head = QStringLiteral("The preset asks for the audio encoder 'libfdk_aac_missing', which this ffmpeg "
                                            "does not have. Audio encoders it has include: ");
        QVERIFY2(told.startsWith(head), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("aac")), qPrintable(told));
        QVERIFY(told.endsWith(u'.'));
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/out.mkv"));
        // Nothing was taken from the job: a good command starts it afterwards.
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out.mkv"}));
        // A start that succeeds clears the words of the refusal before it.
        QCOMPARE(job->startRefusal(), QString());
        QVERIFY(ended.wait(60000));
        QCOMPARE(job->state(), JobState::Terminated);
    }

    void knownEncodersPass_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("copy") << "ffmpeg -i [InputFile] -c copy [InpuFilePath]out.mkv";
        QTest::newRow("listed encoders") << "ffmpeg -i [InputFile] -c:v mpeg4 -acodec mp2 [InpuFilePath]out.mkv";
        // mp3 is a codec name and not an encoder's, so a check that compared encoder names alone
        // would refuse this command.
        QTest::newRow("codec names") << "ffmpeg -i [InputFile] -c:v:0 mpeg4 -c:a mp3 [InpuFilePath]out.mkv";
        // ffmpeg may well reject this decoder, but it stands before -i and so is not for the
        // encoder check to judge.
        QTest::newRow("decoder option before -i") << "ffmpeg -c:v no_such_decoder_here -i [InputFile] [InpuFilePath]out.mkv";
        // The listing speaks for ffmpeg alone; for any other program the same option may mean
        // something else, so the missing name is no ground for refusal.
        QTest::newRow("another program") << "true -c:a libfdk_aac_missing [InpuFilePath]out.mkv";
    }

    // What the check lets through starts; how it then ends is ffmpeg's business.
    void knownEncodersPass()
    {
        QFETCH(QString, command);
        EncoderCatalog catalog;
        catalog.start();
        QVERIFY(waitReady(catalog));
        TestContext context;
        context.catalog = &catalog;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        QVERIFY(!job->start({command}));
        QCOMPARE(job->startRefusal(), QString());
        // Waits for the end without looking at the state, as some rows are let through by the
        // check and may still fail in their run.
        QVERIFY(ended.wait(60000));
    }

    // A queued job refused for its encoder says so in its output and counts as failed.
    void queueCountsRefusalAsFailed()
    {
        EncoderCatalog catalog;
        catalog.start();
        QVERIFY(waitReady(catalog));
        TestContext context;
        context.catalog = &catalog;
        auto refused = probedJob(context);
        auto good = probedJob(context);
        QVERIFY(refused && good);
        QSignalSpy refusedLines(refused.get(), &ConversionJob::outputLines);
        QSignalSpy warnings(refused.get(), &ConversionJob::warning);
        ConversionQueue queue;
        // One at a time, so the second job is still queued when its state is looked at below.
        queue.setMaxRunning(1);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        // The refused job's turn comes once the other has ended.
        queue.enqueue(good.get(), {"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]g.mkv"});
        queue.enqueue(refused.get(), {"ffmpeg -i [InputFile] -c:a libfdk_aac_missing [InpuFilePath]r.mkv"});
        QCOMPARE(refused->state(), JobState::Queued);
        QVERIFY(finished.wait(60000));
        const auto summary = finished.constFirst().constFirst().value<ConversionQueue::Summary>();
        QCOMPARE(summary.converted, 1);
        QCOMPARE(summary.failed, 1);
        QCOMPARE(summary.skipped, 0);
        // The queue counts the job as failed, but the job itself is back to waiting with its
        // unattended mark taken off, so it can be started again by hand.
        QCOMPARE(refused->state(), JobState::Waiting);
        QVERIFY(!refused->unattended());
        QVERIFY(!refused->conversionRunner()->started());
        QCOMPARE(warnings.count(), 0);
        const QStringList out = joinedLines(refusedLines);
        // Exactly one line: the refusal takes the place of a run's output, and with nobody
        // watching a queue it goes there instead of into a warning.
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.constFirst(), "--> " + refused->startRefusal());
        QVERIFY(out.constFirst().contains(QStringLiteral("'libfdk_aac_missing'")));
        QCOMPARE(good->state(), JobState::Terminated);
    }

    void catalogStartsOnlyForEncoders()
    {
        EncoderCatalog catalog;
        // No encoder option, a copy and an empty command: none of them gives the check anything to
        // look up, so no ffmpeg is run for a listing.
        catalog.startFor({"ffmpeg -i [InputFile] [InpuFilePath]out.mkv", "ffmpeg -i [InputFile] -c copy out.mkv", ""});
        QVERIFY(!catalog.started());
        // The line break has to part arguments as a space does. Left in place, it would glue -c:v
        // to the input and the option would go unseen.
        catalog.startFor({"ffmpeg -i [InputFile]\r\n-c:v libx264 [InpuFilePath]out.mkv"});
        QVERIFY(catalog.started());
        QVERIFY(waitReady(catalog));
        QVERIFY(catalog.encoders().video.has("mpeg4"));
    }

    void listingOfAFakeFfmpeg_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("usable");
        // The listing ends in a line break, so the EOF written right after %1 starts its own line,
        // as the shell needs; the quotes around the first EOF keep the shell from expanding the
        // text.
        QTest::newRow("a whole listing") << QString("cat <<'EOF'\n%1EOF\n").arg(kSmallListing) << true;
        QTest::newRow("a listing that fails") << QString("cat <<'EOF'\n%1EOF\nexit 1\n").arg(kSmallListing) << false;
        // The listing is printed whole before the shell kills itself, so the output looks complete
        // and only the way the run ended gives it away.
        QTest::newRow("killed midway") << QString("cat <<'EOF'\n%1EOF\nkill -KILL $$\n").arg(kSmallListing) << false;
        // This one exits normally, so the exit code cannot tell; it is unusable because no encoder
        // can be read from it.
        QTest::newRow("no listing at all") << "echo 'Unrecognized option encoders.'" << false;
    }

    // Only a listing that ran to its end is believed; any other means nothing is checked.
    void listingOfAFakeFfmpeg()
    {
        QFETCH(QString, script);
        QFETCH(bool, usable);
        // Written before the catalog starts, because the tools' folder is where the program is
        // looked for; the path compared below proves that the fake was the one run.
        const QString fake = TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"), script);
        EncoderCatalog catalog;
        catalog.start();
        QVERIFY(waitReady(catalog));
        QCOMPARE(catalog.program(), fake);
        const QStringList args = {"ffmpeg", "-i", m_clip, "-c:a", "libopus", "out.mkv"};
        if (usable) {
            QCOMPARE(catalog.missingEncoder(args),
                     QStringLiteral("The preset asks for the audio encoder 'libopus', which this ffmpeg does not have. "
                                    "Audio encoders it has include: aac."));
            // Works on a copy, as replaceInStrings() changes the list it is called on and args is
            // needed again below.
            QCOMPARE(catalog.missingEncoder(QStringList(args).replaceInStrings("libopus", "aac")), QString());
        } else {
            // The catalog becomes ready after a bad run too, with an empty list. An empty list has
            // to mean "not known" here, or every command would be refused.
            QVERIFY(catalog.encoders().isEmpty());
            QCOMPARE(catalog.missingEncoder(args), QString());
        }
        // Another program's encoders are not this listing's business.
        QCOMPARE(catalog.missingEncoder(QStringList{"sh"} + args.mid(1)), QString());
    }

    void keptListing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing changed") << "none" << true;
        // The bytes are the same but the file is new, so equal contents are not enough for a
        // listing to be kept.
        QTest::newRow("binary copied anew") << "copy" << false;
        QTest::newRow("binary's time changed") << "touch" << false;
        QTest::newRow("another library path") << "library path" << false;
        QTest::newRow("a script in its place") << "script" << false;
    }

    // A listing is kept for the binary and libraries it came from; any other ffmpeg lists anew.
    void keptListing()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        // Resolved before the copy is put in the tools' folder; afterwards the same call would
        // find the copy.
        const QString real = Tools::ResolveProgram(QStringLiteral("ffmpeg"));
        QVERIFY(!real.isEmpty());
        const QString copy = m_sandbox->toolsDir() + QStringLiteral("/ffmpeg");
        // A copy and not a link, so the rows can replace it or change its time without touching
        // the installed ffmpeg.
        QVERIFY(QFile::copy(real, copy));
        // 1: the kept listing, there at once; 0: listed by a run, there once it ended; -1: neither.
        const auto listed = [](EncoderCatalog &catalog) {
            catalog.start();
            // No event loop has run since start(), so a run could not have reported its end yet:
            // ready at this point has to mean the kept listing.
            if (catalog.isReady())
                return catalog.fromCache() ? 1 : -1;
            return waitReady(catalog) && !catalog.fromCache() ? 0 : -1;
        };
        EncoderCatalog first;
        QCOMPARE(listed(first), 0);
        QVERIFY(first.encoders().video.has("mpeg4"));
        {
            // Kept: there at once, with nothing run, and told from the event loop all the same.
            EncoderCatalog again;
            QSignalSpy ready(&again, &EncoderCatalog::ready);
            QCOMPARE(listed(again), 1);
            // start() must not send ready from inside itself, so that whoever connects just after
            // the call still gets the signal.
            QCOMPARE(ready.count(), 0);
            QVERIFY(ready.wait(10000));
            QCOMPARE(again.encoders().rows, first.encoders().rows);
            QCOMPARE(again.encoders().audio.names, first.encoders().audio.names);
        }
        const QByteArray libraryPath = qgetenv("LD_LIBRARY_PATH");
        if (change == QLatin1String("copy")) {
            // QFile::copy() does not overwrite, so the old copy has to go first.
            QVERIFY(QFile::remove(copy));
            QVERIFY(QFile::copy(real, copy));
        } else if (change == QLatin1String("touch")) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // A full hour back, so the time differs from the fresh copy's however coarsely the
            // file system keeps it.
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("library path")) {
            // The binary stays as it was; only the place its libraries may come from differs, and
            // that alone has to void the kept listing.
            qputenv("LD_LIBRARY_PATH", QFile::encodeName(m_sandbox->workDir()));
        } else if (change == QLatin1String("script")) {
            QVERIFY(QFile::remove(copy));
            // The script gets the very path the binary had, so the path cannot be what tells the
            // two apart.
            QCOMPARE(TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"),
                                          QString("cat <<'EOF'\n%1EOF\n").arg(kSmallListing)),
                     copy);
        }
        EncoderCatalog after;
        QCOMPARE(listed(after), kept ? 1 : 0);
        if (change == QLatin1String("script")) {
            QCOMPARE(after.encoders().audio.names, (QStringList{"aac", "flac"}));
            // A script's listing is never kept: what it runs is not known by name.
            EncoderCatalog scriptAgain;
            // Nothing about the script changed since the run just before, and still it has to be
            // run again.
            QCOMPARE(listed(scriptAgain), 0);
        } else {
            // In these rows the program is still the same ffmpeg build, so a new run has to give
            // the same rows as the first.
            QCOMPARE(after.encoders().rows, first.encoders().rows);
            // Listed anew, it is kept anew.
            EncoderCatalog last;
            QCOMPARE(listed(last), 1);
        }
        // A null value means the variable was not set, which differs from set but empty; it is put
        // back as it was, since later rows run in this same process.
        if (libraryPath.isNull())
            qunsetenv("LD_LIBRARY_PATH");
        else
            qputenv("LD_LIBRARY_PATH", libraryPath);
    }
};

// Gives the tests a core application without a display: its event loop is what delivers the
// signals the spies wait for.
QTEST_GUILESS_MAIN(tst_encoder_check)
#include "tst_encoder_check.moc"
