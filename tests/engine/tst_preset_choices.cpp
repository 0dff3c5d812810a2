/*
 * Checks the rules that turn a preset form's choices into an ffmpeg command and back, then tries
 * such commands with the installed ffmpeg. Choices go through Check and ChoicesCommand to become
 * text, ReadChoices turns the text into choices again, and PresetTrial runs it and reports through
 * its finished signal. One table of rows feeds the writing, reading and running tests, so the
 * three agree on the same commands. Other tests cover refused choices, goal texts, quality levels,
 * the encoders offered and the presets file. Tests that start ffmpeg are skipped where it is not
 * installed.
 */
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "engine/PresetTrial.h"
#include "ffmpeg/EncoderListing.h"
#include "ffmpeg/PresetChoices.h"
#include "presets/PresetsFileCheck.h"
#include "presets/presets_Unit.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace PresetChoices;

// Test data columns hold their values by metatype, so types used with addColumn and QFETCH have to
// be declared to Qt first.
Q_DECLARE_METATYPE(PresetChoices::Choices)
Q_DECLARE_METATYPE(PresetChoices::Refusal::Reason)
Q_DECLARE_METATYPE(JobGoal)

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Starts from the form's first choices and applies the change, so a row names only what differs.
// An empty change would give the MP4, libx264, CRF 23 and AAC 160k command of the first row.
Choices with(const std::function<void(Choices &)> &change)
{
    Choices c;
    change(c);
    return c;
}

// The rows every test of written commands shares: choices and the arguments they write.
void addCommandRows()
{
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("expected");
    // Fits only rows that keep both the MP4 container and the first name, "converted". The phone
    // row is MP4 too but spells out its ending, because its name goes into the file name.
    const QString mp4Tail = S("-movflags +faststart [InpuFilePath]converted[InputFileName].mp4");
    // The question mark after each -map lets ffmpeg go on when the input has no such stream, so
    // the same command works for a file without sound.
    QTest::newRow("the form's first choices") << Choices()
        << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a:0? -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac "
             "-b:a 160k -sn ") + mp4Tail;
    // In scale=-2:720 the width follows from the height, kept in proportion and rounded to an even
    // number, which yuv420p needs. A 1920x1080 picture becomes 1280x720.
    QTest::newRow("phone: 720 lines, stereo") << with([](Choices &c) {
        c.height = 720;
        c.audioBitrateK = 128;
        c.channels = 2;
        c.name = S("phone");
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a:0? -c:v libx264 -preset medium -crf 23 -vf scale=-2:720 -pix_fmt yuv420p "
            "-c:a aac -b:a 128k -ac 2 -sn -movflags +faststart [InpuFilePath]phone[InputFileName].mp4");
    // FLAC is lossless, so the bit rate is 0 and no -b:a is written. Taking every track changes
    // 0:a:0? to 0:a?, and MKV gets no -movflags, which belongs to the MP4 family.
    QTest::newRow("archive: H.265 best, FLAC, every track, subtitles copied") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.videoEncoder = S("libx265");
        c.level = Level::Best;
        c.audioEncoder = S("flac");
        c.audioBitrateK = 0;
        c.allAudio = true;
        c.subtitles = Subtitles::Copy;
        c.name = S("archive");
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a? -map 0:s? -c:v libx265 -preset medium -crf 18 -pix_fmt yuv420p -c:a flac "
            "-c:s copy [InpuFilePath]archive[InputFileName].mkv");
    // For VP9, -crf means constant quality only together with -b:v 0; without it the encoder would
    // also keep to a bit rate. Converting subtitles writes webvtt here, while the MP4 row gets
    // mov_text from the same choice.
    QTest::newRow("WebM: VP9 small at 30 frames, Opus, WebVTT") << with([](Choices &c) {
        c.container = Container::WebM;
        c.videoEncoder = S("libvpx-vp9");
        c.level = Level::Small;
        c.frameRate = 30;
        c.audioEncoder = S("libopus");
        c.audioBitrateK = 96;
        c.subtitles = Subtitles::Convert;
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a:0? -map 0:s? -c:v libvpx-vp9 -deadline good -cpu-used 4 -row-mt 1 -crf 38 "
            "-b:v 0 -r 30 -pix_fmt yuv420p -c:a libopus -b:a 96k -c:s webvtt [InpuFilePath]converted[InputFileName].webm");
    // A group length of 1 (-g 1) makes every frame a key frame, so an editor can cut at any of
    // them.
    QTest::newRow("editing: every frame a key frame, PCM in MOV") << with([](Choices &c) {
        c.container = Container::Mov;
        c.level = Level::Best;
        c.everyFrameKey = true;
        c.audioEncoder = S("pcm_s16le");
        c.audioBitrateK = 0;
        c.allAudio = true;
        c.name = S("edit");
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a? -c:v libx264 -preset medium -crf 13 -g 1 -pix_fmt yuv420p -c:a pcm_s16le "
            "-sn -movflags +faststart [InpuFilePath]edit[InputFileName].mov");
    QTest::newRow("AV1 high in MP4, subtitles as mov_text") << with([](Choices &c) {
        c.videoEncoder = S("libaom-av1");
        c.level = Level::High;
        c.height = 240;
        c.subtitles = Subtitles::Convert;
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a:0? -map 0:s? -c:v libaom-av1 -cpu-used 6 -row-mt 1 -crf 26 -b:v 0 "
            "-vf scale=-2:240 -pix_fmt yuv420p -c:a aac -b:a 160k -c:s mov_text ") + mp4Tail;
    // Without sound there is neither an audio -map nor a -c:a, just -an. The bit rate is set to 0
    // because the command has no place for it, and the read-back test compares the whole Choices:
    // a leftover 160 could not be recovered from the text.
    QTest::newRow("SVT-AV1 without sound in MKV") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.videoEncoder = S("libsvtav1");
        c.audioEncoder = kNone;
        c.audioBitrateK = 0;
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -c:v libsvtav1 -preset 8 -crf 35 -pix_fmt yuv420p -an -sn "
            "[InpuFilePath]converted[InputFileName].mkv");
    // Copied streams are not encoded, so the preset, CRF and pixel format all drop out of the
    // command, though the level still has its first value.
    QTest::newRow("both copied into MKV") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.videoEncoder = kCopy;
        c.audioEncoder = kCopy;
        c.audioBitrateK = 0;
        c.allAudio = true;
    }) << S("ffmpeg -i [InputFile] -map 0:v:0? -map 0:a? -c:v copy -c:a copy -sn [InpuFilePath]converted[InputFileName].mkv");
    // A bit rate of 0 with a quality of 2 writes -q:a 2 in the place where -b:a would stand.
    QTest::newRow("MP3 at variable quality 2") << with([](Choices &c) {
        c.container = Container::Mp3;
        c.videoEncoder = kNone;
        c.audioEncoder = S("libmp3lame");
        c.audioBitrateK = 0;
        c.audioQuality = 2;
        c.name = S("audio");
    }) << S("ffmpeg -i [InputFile] -map 0:a:0? -vn -c:a libmp3lame -q:a 2 -sn [InpuFilePath]audio[InputFileName].mp3");
    // The audio encoder is left at its first value, aac. M4A is an MP4 file inside, so it gets
    // -movflags +faststart like MP4 and MOV.
    QTest::newRow("M4A, mono") << with([](Choices &c) {
        c.container = Container::M4a;
        c.videoEncoder = kNone;
        c.audioBitrateK = 192;
        c.channels = 1;
    }) << S("ffmpeg -i [InputFile] -map 0:a:0? -vn -c:a aac -b:a 192k -ac 1 -sn -movflags +faststart "
            "[InpuFilePath]converted[InputFileName].m4a");
    QTest::newRow("Ogg Opus") << with([](Choices &c) {
        c.container = Container::Opus;
        c.videoEncoder = kNone;
        c.audioEncoder = S("libopus");
        c.audioBitrateK = 128;
    }) << S("ffmpeg -i [InputFile] -map 0:a:0? -vn -c:a libopus -b:a 128k -sn [InpuFilePath]converted[InputFileName].opus");
    QTest::newRow("FLAC") << with([](Choices &c) {
        c.container = Container::Flac;
        c.videoEncoder = kNone;
        c.audioEncoder = S("flac");
        c.audioBitrateK = 0;
    }) << S("ffmpeg -i [InputFile] -map 0:a:0? -vn -c:a flac -sn [InpuFilePath]converted[InputFileName].flac");
    QTest::newRow("WAV, 24 bits") << with([](Choices &c) {
        c.container = Container::Wav;
        c.videoEncoder = kNone;
        c.audioEncoder = S("pcm_s24le");
        c.audioBitrateK = 0;
    }) << S("ffmpeg -i [InputFile] -map 0:a:0? -vn -c:a pcm_s24le -sn [InpuFilePath]converted[InputFileName].wav");
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row. Three tests take their rows from addCommandRows, so a row added there must be written
// exactly, read back equal and also pass a real ffmpeg run.
class tst_preset_choices : public QObject
{
    Q_OBJECT
private slots:
    void writesTheArguments_data() { addCommandRows(); }
    void writesTheArguments();
    void readsBackWhatItWrote_data() { addCommandRows(); }
    void readsBackWhatItWrote();
    void trialPassesWithThisFfmpeg_data() { addCommandRows(); }
    void trialPassesWithThisFfmpeg();
    void refusesImpossibleCombinations_data();
    void refusesImpossibleCombinations();
    void handEditedCommandIsNotRead_data();
    void handEditedCommandIsNotRead();
    void goalTexts_data();
    void goalTexts();
    void levelsFollowTheEncoder();
    void encodersOffered();
    void trialSaysWhyAnEncoderFails_data();
    void trialSaysWhyAnEncoderFails();
    void trialWritesOnlyInItsFolder();
    void aNewTrialDropsTheOneUnderWay();
    void presetsFileWithAndWithoutGoal();
    void starterPresetsAreTheForms();
};

// Compares argument by argument, so a failure points at the first one that differs. The expected
// text is split at single spaces with no regard for quotes, so a row can't hold an argument with a
// space, and a doubled space would count as an empty argument.
void tst_preset_choices::writesTheArguments()
{
    QFETCH(Choices, choices);
    QFETCH(QString, expected);
    // Refused choices give an empty command. Checking first makes such a failure show the number
    // of the reason instead of a mismatch in arguments.
    QVERIFY2(Check(choices).ok(), qPrintable(QString::number(int(Check(choices).reason))));
    QCOMPARE(QProcess::splitCommand(ChoicesCommand(choices)), expected.split(u' '));
}

// Writes, reads and writes again. Goals play no part here: they are not in the command, and the
// rows leave them unset.
void tst_preset_choices::readsBackWhatItWrote()
{
    QFETCH(Choices, choices);
    const std::optional<Choices> read = ReadChoices(ChoicesCommand(choices));
    QVERIFY(read);
    // Equal texts alone would miss a field that never reaches the command, so the choices
    // themselves are compared as well. The texts come first because their failure message shows
    // both sides.
    QCOMPARE(ChoicesCommand(*read), ChoicesCommand(choices));
    QVERIFY(*read == choices);
}

void tst_preset_choices::trialPassesWithThisFfmpeg()
{
    QFETCH(Choices, choices);
    if (!TestEnv::haveTool(S("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    // Declared before the trial so that it is destroyed after it: the trial holds a pointer to the
    // budget and gives its slot back there.
    RunBudget budget;
    PresetTrial trial(&budget);
    QSignalSpy finished(&trial, &PresetTrial::finished);
    trial.start(ChoicesCommand(choices), choices.subtitles != Subtitles::None);
    // wait() counts only signals that come after it is called, so this relies on start() reporting
    // later, from the event loop, and not from inside the call. It gives up after two minutes.
    QVERIFY(finished.wait(120000));
    const auto result = finished.at(0).at(0).value<PresetTrial::Result>();
    QVERIFY2(result.passed(), qPrintable(result.reason + u'\n' + trial.lastArguments().join(u' ')));
    // A finished run must have returned its slot, or later runs sharing the budget would find it
    // taken.
    QCOMPARE(budget.running(), 0);
}

// Rows change the other fields to values that fit where needed, so that the refusal is for the
// reason named. The encoder column is what the refusal should name, and is empty where it names
// none.
void tst_preset_choices::refusesImpossibleCombinations_data()
{
    using R = Refusal::Reason;
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<R>("reason");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("subtitles copied into MP4") << with([](Choices &c) { c.subtitles = Subtitles::Copy; }) << R::SubtitleCopyUnfit
                                               << QString();
    // Both encoders are changed to ones WebM takes; with the first choices left in place, libx264
    // would be a second thing to refuse.
    QTest::newRow("subtitles copied into WebM") << with([](Choices &c) {
        c.container = Container::WebM;
        c.videoEncoder = S("libvpx-vp9");
        c.audioEncoder = S("libopus");
        c.subtitles = Subtitles::Copy;
    }) << R::SubtitleCopyUnfit << QString();
    // MKV is the reverse of MP4: it takes subtitles copied, as in the archive row, but not
    // converted.
    QTest::newRow("subtitles converted in MKV") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.subtitles = Subtitles::Convert;
    }) << R::SubtitleConvertUnfit << QString();
    QTest::newRow("subtitles in FLAC") << with([](Choices &c) {
        c.container = Container::Flac;
        c.videoEncoder = kNone;
        c.audioEncoder = S("flac");
        c.subtitles = Subtitles::Convert;
    }) << R::SubtitlesUnfit << QString();
    // The sound is still aac, which WebM does not take either, so this row also fixes that the
    // video encoder is the one reported.
    QTest::newRow("H.264 in WebM") << with([](Choices &c) { c.container = Container::WebM; }) << R::VideoEncoderUnfit
                                   << S("libx264");
    QTest::newRow("AAC in WAV") << with([](Choices &c) {
        c.container = Container::Wav;
        c.videoEncoder = kNone;
    }) << R::AudioEncoderUnfit << S("aac");
    QTest::newRow("video in MP3") << with([](Choices &c) {
        c.container = Container::Mp3;
        c.audioEncoder = S("libmp3lame");
    }) << R::VideoInAudioContainer << QString();
    QTest::newRow("a copy into WebM") << with([](Choices &c) {
        c.container = Container::WebM;
        c.videoEncoder = kCopy;
        c.audioEncoder = S("libopus");
    }) << R::CopyUnfit << S("copy");
    // A copied stream is never decoded, so there are no frames to scale. The same holds for the
    // next row, where copied sound can't be mixed to two channels.
    QTest::newRow("a copy made smaller") << with([](Choices &c) {
        c.videoEncoder = kCopy;
        c.height = 720;
    }) << R::FilterOnCopy << S("copy");
    QTest::newRow("copied sound remixed") << with([](Choices &c) {
        c.audioEncoder = kCopy;
        c.channels = 2;
    }) << R::FilterOnCopy << S("copy");
    QTest::newRow("nothing written") << with([](Choices &c) {
        c.videoEncoder = kNone;
        c.audioEncoder = kNone;
    }) << R::NoStreams << QString();
    // The name becomes part of the output argument: a space would split it in two, and a slash
    // would lead to another folder.
    QTest::newRow("a name with a space") << with([](Choices &c) { c.name = S("my clip"); }) << R::BadName << QString();
    QTest::newRow("a name with a slash") << with([](Choices &c) { c.name = S("../x"); }) << R::BadName << QString();
    // A size goal is met by setting bit rates, and FLAC has none to set: its size follows from the
    // sound.
    QTest::newRow("a size goal with FLAC") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.audioEncoder = S("flac");
        c.goal = JobGoal::size(25000000);
    }) << R::GoalUnfit << QString();
    // A quality goal steers a video encoder. A copy has no encoder to steer, and the MP3 row below
    // has no picture.
    QTest::newRow("a quality goal for a copy") << with([](Choices &c) {
        c.container = Container::Mkv;
        c.videoEncoder = kCopy;
        c.goal = JobGoal::quality(JobGoal::Level::High);
    }) << R::GoalUnfit << QString();
    QTest::newRow("a quality goal for sound") << with([](Choices &c) {
        c.container = Container::Mp3;
        c.videoEncoder = kNone;
        c.audioEncoder = S("libmp3lame");
        c.goal = JobGoal::quality(JobGoal::Level::Good);
    }) << R::GoalUnfit << QString();
}

void tst_preset_choices::refusesImpossibleCombinations()
{
    QFETCH(Choices, choices);
    QFETCH(Refusal::Reason, reason);
    QFETCH(QString, encoder);
    const Refusal refusal = Check(choices);
    QCOMPARE(refusal.reason, reason);
    QCOMPARE(refusal.encoder, encoder);
    if (reason == Refusal::Reason::GoalUnfit)
        QVERIFY(!refusal.goal.available());
    // Refused choices must give no command at all, not a partly written one. Null and empty
    // strings compare equal here.
    QCOMPARE(ChoicesCommand(choices), QString());
}

// Each row is a command that differs from what the form writes. replace() changes the string in
// place, hence the copies of written. If the form's wording changes so that a searched text is no
// longer found, the row silently becomes the form's own command and the test fails.
void tst_preset_choices::handEditedCommandIsNotRead_data()
{
    QTest::addColumn<QString>("command");
    const QString written = ChoicesCommand(Choices());
    // The four levels stand for fixed values, and Good is 23 for libx264. Taking 22 for the
    // nearest level would change the user's command when it is written again.
    QTest::newRow("another CRF") << QString(written).replace(S("-crf 23"), S("-crf 22"));
    QTest::newRow("an option added") << QString(written).replace(S("-sn"), S("-sn -tune film"));
    QTest::newRow("options in another order") << QString(written).replace(S("-preset medium -crf 23"), S("-crf 23 -preset medium"));
    // Split into arguments this is the same command, yet it must be refused: the text has to
    // match, not just its meaning.
    QTest::newRow("two spaces") << QString(written).replace(S(" -sn"), S("  -sn"));
    QTest::newRow("another output folder") << QString(written).replace(S("[InpuFilePath]"), S("/tmp/"));
    QTest::newRow("another scale") << ChoicesCommand(with([](Choices &c) { c.height = 720; })).replace(S("scale=-2:720"), S("scale=1280:-2"));
    QTest::newRow("another program") << QString(written).replace(S("ffmpeg -i"), S("/usr/bin/ffmpeg -i"));
    // This does much the same as the form's first choices but lacks the two -map options, so the
    // form can't claim it.
    QTest::newRow("a starter preset written by hand")
        << S("ffmpeg -i [InputFile] -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 160k -sn -movflags "
             "+faststart [InpuFilePath]h264[InputFileName].mp4");
    QTest::newRow("empty") << QString();
}

void tst_preset_choices::handEditedCommandIsNotRead()
{
    QFETCH(QString, command);
    QVERIFY(!ReadChoices(command));
}

void tst_preset_choices::goalTexts_data()
{
    QTest::addColumn<JobGoal>("goal");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << JobGoal::asPreset() << QString();
    QTest::newRow("25 MB") << JobGoal::size(25000000) << S("size 25MB");
    // Megabytes are decimal and the largest unit written: 1500000000 / 1000000 gives 1500MB, not
    // 1.5GB.
    QTest::newRow("1.5 GB") << JobGoal::size(1500000000) << S("size 1500MB");
    // 1234567 is not a whole number of megabytes, so it is written in plain bytes; rounding to 1MB
    // would lose the exact goal on reading.
    QTest::newRow("odd bytes") << JobGoal::size(1234567) << S("size 1234567");
    QTest::newRow("a level") << JobGoal::quality(JobGoal::Level::VisuallyLossless) << S("quality visually-lossless");
    QTest::newRow("an SSIM") << JobGoal::quality(0.97) << S("quality 0.97");
}

void tst_preset_choices::goalTexts()
{
    QFETCH(JobGoal, goal);
    QFETCH(QString, text);
    QCOMPARE(GoalText(goal), text);
    // The text must lead back to the same goal, since the presets file stores nothing but this
    // text.
    QCOMPARE(ReadGoalText(text), goal);
    // What cannot be read is no goal.
    QCOMPARE(ReadGoalText(S("size lots")), JobGoal::asPreset());
    QCOMPARE(ReadGoalText(S("speed 2")), JobGoal::asPreset());
}

// Goes through every known video encoder, so one newly added there is tested without a change
// here.
void tst_preset_choices::levelsFollowTheEncoder()
{
    // The encoder's default is Good; the better levels are towards its better values.
    for (const RateControl::VideoEncoder &e : RateControl::KnownVideoEncoders()) {
        if (!e.hasQuality()) {
            // An encoder without a quality scale gives no value, and the comparisons below would
            // read an empty optional.
            QVERIFY(!QualityValue(e.name, Level::Good));
            continue;
        }
        QCOMPARE(*QualityValue(e.name, Level::Good), std::round(e.qualityDefault));
        // Turns both kinds of scale the same way, so that smaller means better. Where higher is
        // better, 70 against 60 becomes -70 against -60, and the better value is again the
        // smaller.
        const double sign = e.lowerIsBetter ? 1 : -1;
        // Equality is allowed between the better levels, but Small must be truly worse than Good,
        // or choosing it would change nothing.
        QVERIFY2(sign * *QualityValue(e.name, Level::Best) <= sign * *QualityValue(e.name, Level::High), qPrintable(e.name));
        QVERIFY2(sign * *QualityValue(e.name, Level::High) <= sign * *QualityValue(e.name, Level::Good), qPrintable(e.name));
        QVERIFY2(sign * *QualityValue(e.name, Level::Good) < sign * *QualityValue(e.name, Level::Small), qPrintable(e.name));
        for (Level l : {Level::Best, Level::High, Level::Good, Level::Small})
            QVERIFY(*QualityValue(e.name, l) >= e.qualityLow && *QualityValue(e.name, l) <= e.qualityHigh);
    }
    QVERIFY(!QualityValue(S("h264_vaapi"), Level::Good));
}

// The results follow the program's own order, not the listing's: h264_vaapi is listed before
// libx265 but offered after it. Copy and none close each list, though no listing names them.
void tst_preset_choices::encodersOffered()
{
    EncoderList listing;
    listing.video.names = {S("libx264"), S("h264_vaapi"), S("h264_nvenc"), S("libvpx"), S("prores_ks"), S("libx265")};
    listing.audio.names = {S("aac"), S("flac"), S("libfdk_aac")};
    // Hardware only as passed; an encoder without a quality value the form sets, not at all.
    QCOMPARE(VideoEncodersFor(&listing, {}), (QStringList{S("libx264"), S("libx265"), kCopy, kNone}));
    // hevc_vaapi is given as passed but missing from the listing, so it is not offered: a hardware
    // encoder needs both.
    QCOMPARE(VideoEncodersFor(&listing, {S("h264_vaapi"), S("hevc_vaapi")}),
             (QStringList{S("libx264"), S("libx265"), S("h264_vaapi"), kCopy, kNone}));
    QCOMPARE(AudioEncodersFor(&listing), (QStringList{S("aac"), S("flac"), kCopy, kNone}));
    // Without a listing, everything the program knows.
    QVERIFY(VideoEncodersFor(nullptr, {}).contains(S("libaom-av1")));
    QVERIFY(AudioEncodersFor(nullptr).contains(S("pcm_s16le")));
    for (const char *name : {"h264_vaapi", "hevc_nvenc", "av1_qsv", "h264_amf", "h264_v4l2m2m"})
        QVERIFY(IsHardwareEncoder(S(name)));
    QVERIFY(!IsHardwareEncoder(S("libx264")));
    // A hardware encoder passed in writes a command the containers take by what it makes.
    const Choices vaapi = with([](Choices &c) { c.videoEncoder = S("hevc_vaapi"); });
    QVERIFY(Check(vaapi).ok());
    QCOMPARE(ReadChoices(ChoicesCommand(vaapi)), std::optional<Choices>(vaapi));
    QCOMPARE(Check(with([](Choices &c) {
                 c.container = Container::WebM;
                 c.videoEncoder = S("hevc_vaapi");
                 c.audioEncoder = S("libopus");
             })).reason,
             Refusal::Reason::VideoEncoderUnfit);
}

void tst_preset_choices::trialSaysWhyAnEncoderFails_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an encoder this ffmpeg lacks")
        << S("ffmpeg -i [InputFile] -c:v nosuchencoder [InpuFilePath]x[InputFileName].mp4") << S("Unknown encoder 'nosuchencoder'");
    // -map 0 takes every stream, so this fails as meant only if the trial's clip has subtitles,
    // which the test asks for with the true given to start().
    QTest::newRow("subtitles copied into MP4 by hand")
        << S("ffmpeg -i [InputFile] -map 0 -c:v copy -c:a copy -c:s copy [InpuFilePath]x[InputFileName].mp4") << S("not currently supported in container");
    // No VA-API device here (a test machine has none): ffmpeg's own words, whatever they are.
    QTest::newRow("a hardware encoder without its hardware")
        << S("ffmpeg -i [InputFile] -c:v h264_vaapi [InpuFilePath]x[InputFileName].mp4") << QString();
}

void tst_preset_choices::trialSaysWhyAnEncoderFails()
{
    QFETCH(QString, command);
    QFETCH(QString, reason);
    if (!TestEnv::haveTool(S("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    PresetTrial trial;
    QSignalSpy finished(&trial, &PresetTrial::finished);
    trial.start(command, true);
    QVERIFY(finished.wait(120000));
    const auto result = finished.at(0).at(0).value<PresetTrial::Result>();
    QCOMPARE(result.kind, PresetTrial::Result::Kind::Failed);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY2(result.reason.contains(reason, Qt::CaseInsensitive), qPrintable(result.reason));
    // The clip's path is the trial's, not something to show.
    QVERIFY2(!result.reason.contains(S("clip.mkv")), qPrintable(result.reason));
}

// The command names a file outside the trial's folder, and the trial must put its own in its
// place. Only the suffix survives: mine.mkv becomes trial.mkv, so the container under test stays
// the same.
void tst_preset_choices::trialWritesOnlyInItsFolder()
{
    if (!TestEnv::haveTool(S("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    TestEnv::Sandbox sandbox;
    const QString elsewhere = sandbox.workDir() + S("/mine.mkv");
    PresetTrial trial;
    QSignalSpy finished(&trial, &PresetTrial::finished);
    trial.start(S("ffmpeg -i [InputFile] -c copy ") + elsewhere, false);
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.at(0).at(0).value<PresetTrial::Result>().passed());
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(trial.lastArguments().constLast().endsWith(S("/trial.mkv")));
    // The trial's whole folder must be gone once it has finished, not just the file in it.
    QVERIFY(!QFileInfo::exists(QFileInfo(trial.lastArguments().constLast()).absolutePath()));
    // Another program is not run at all.
    trial.start(S("touch ") + elsewhere, false);
    QVERIFY(finished.wait(120000));
    // The same spy goes on counting, so the second result is at index 1. It too arrives as a
    // signal, although no program was started.
    QCOMPARE(finished.at(1).at(0).value<PresetTrial::Result>().kind, PresetTrial::Result::Kind::NotFfmpeg);
    QVERIFY(!QFileInfo::exists(elsewhere));
}

void tst_preset_choices::aNewTrialDropsTheOneUnderWay()
{
    if (!TestEnv::haveTool(S("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    RunBudget budget;
    // Held by pointer so that the test can destroy it in the middle of a run, while the budget
    // lives on.
    auto trial = std::make_unique<PresetTrial>(&budget);
    QSignalSpy finished(trial.get(), &PresetTrial::finished);
    trial->start(S("ffmpeg -i [InputFile] -c:v nosuchencoder [InpuFilePath]x[InputFileName].mp4"), false);
    // The slot is taken inside start() itself, before the event loop turns.
    QCOMPARE(budget.running(), 1);
    trial->start(ChoicesCommand(Choices()), false);
    // Still 1, not 2: the dropped run gives up its slot when the new one takes its own.
    QCOMPARE(budget.running(), 1);
    QVERIFY(finished.wait(120000));
    // The dropped run must stay silent. Its encoder does not exist, so a report from it would be a
    // failure that a caller could mistake for the result of the second command.
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).value<PresetTrial::Result>().passed());
    // One given up with its run under way lets its slot go.
    trial->start(ChoicesCommand(Choices()), false);
    QCOMPARE(budget.running(), 1);
    trial.reset();
    QCOMPARE(budget.running(), 0);
}

// The documents are compared byte for byte, so the CRLF line ends, the indentation, the short form
// of the empty Description and the missing final line end all count.
void tst_preset_choices::presetsFileWithAndWithoutGoal()
{
    const QByteArray without = "<Presets>\r\n  <Preset>\r\n    <Title>A</Title>\r\n    <Description/>\r\n"
                               "    <Command>ffmpeg -i [InputFile] a.mp4</Command>\r\n  </Preset>\r\n</Presets>";
    const QByteArray withGoal = "<Presets>\r\n  <Preset>\r\n    <Title>A</Title>\r\n    <Description/>\r\n"
                            "    <Command>ffmpeg -i [InputFile] a.mp4</Command>\r\n    <Goal>size 25MB</Goal>\r\n  </Preset>\r\n</Presets>";
    const QList<Tpreset> old = presets_Unit::ReadPresetsDocument(without);
    QCOMPARE(old.size(), 1);
    QVERIFY(old.at(0).Goal.isEmpty());
    // An old file is written back as it was: no empty goal element comes into it.
    QCOMPARE(presets_Unit::WritePresetsDocument(old), without);
    const QList<Tpreset> goal = presets_Unit::ReadPresetsDocument(withGoal);
    QCOMPARE(goal.at(0).Goal, S("size 25MB"));
    QCOMPARE(presets_Unit::WritePresetsDocument(goal), withGoal);
    // The goal is the only difference between the two, so this shows that comparing presets takes
    // it into account.
    QVERIFY(!(goal.at(0) == old.at(0)));
    QVERIFY(PresetsFileCheck::Check(withGoal).ok());
    QVERIFY(PresetsFileCheck::Check(without).ok());
}

// Presets that ReadChoices can't read are passed over as written by hand. For the rest, the title
// and goal lists must match in the file's order, so adding or moving such a preset means changing
// both lists at the same position.
void tst_preset_choices::starterPresetsAreTheForms()
{
    QFile file(S(HARVOLT_SOURCE_DIR "/data/presets.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<Tpreset> presets = presets_Unit::ReadPresetsDocument(file.readAll());
    QStringList made;
    QStringList goals;
    for (const Tpreset &p : presets) {
        if (ReadChoices(p.Command)) {
            made << p.Title;
            goals << p.Goal;
            // The goal must be in the exact form GoalText writes. A text that can't be read would
            // come back empty and fail here.
            QCOMPARE(GoalText(ReadGoalText(p.Goal)), p.Goal);
            std::optional<Choices> choices = ReadChoices(p.Command);
            // The command does not carry the goal, so it is put back before the check; otherwise a
            // goal that does not fit its encoders would go unnoticed.
            choices->goal = ReadGoalText(p.Goal);
            QVERIFY2(Check(*choices).ok(), qPrintable(p.Title));
        }
    }
    QCOMPARE(made, (QStringList{S("Phone (H.264 / AAC MP4, 720p)"), S("Web (VP9 / Opus WebM, 1080p)"),
                                S("25 MB attachment (H.264 MP4)"), S("Editing intermediate (all-intra H.264 MOV)"),
                                S("Archive copy (H.265 / FLAC MKV)")}));
    QCOMPARE(goals, (QStringList{QString(), QString(), S("size 25MB"), QString(), QString()}));
}

// Gives the tests an application object, and so an event loop for the signals, without needing a
// display. The moc file is included after it because the Q_OBJECT class is declared in a source
// file, not a header.
QTEST_GUILESS_MAIN(tst_preset_choices)
#include "tst_preset_choices.moc"
