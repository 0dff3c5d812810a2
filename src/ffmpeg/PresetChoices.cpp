/*
 * Turns a set of choices into an ffmpeg command line and reads such a command back into choices.
 * Check refuses combinations that do not fit, and ChoicesCommand asks it before joining the words
 * that commandWords builds. ReadChoices parses loosely and then accepts a command only if
 * ChoicesCommand writes the same text again, so a change to commandWords also changes which
 * commands can be read. The encoder lists, the goal text and the trial clip stand apart from that
 * round trip.
 */
#include "ffmpeg/PresetChoices.h"

#include "ffmpeg/EncoderListing.h"
#include "ffmpeg/GoalFit.h"
#include "ffmpeg/HardwareEncoders.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace PresetChoices {

namespace {

// One row for each container. ReadChoices finds the container by its extension, so no two rows may
// share one, and an extension must keep to lower-case letters and digits to match the output
// pattern there.
struct ContainerInfo
{
    Container container;
    const char *extension;
    const char *name;
    bool audioOnly;
};

// AllContainers returns the containers in this order, and the first row is the fallback of info().
const ContainerInfo kContainers[] = {
    {Container::Mp4, "mp4", "MP4", false},   {Container::Mkv, "mkv", "MKV", false},
    {Container::WebM, "webm", "WebM", false}, {Container::Mov, "mov", "MOV", false},
    {Container::Mp3, "mp3", "MP3", true},    {Container::M4a, "m4a", "M4A (AAC)", true},
    {Container::Opus, "opus", "Ogg Opus", true}, {Container::Flac, "flac", "FLAC", true},
    {Container::Wav, "wav", "WAV", true},
};

// Searches by value instead of indexing, so the table need not follow the order of the enum. A
// value without a row gets the first row, which keeps the returned reference valid.
const ContainerInfo &info(Container container)
{
    for (const ContainerInfo &c : kContainers) {
        if (c.container == container)
            return c;
    }
    return kContainers[0];
}

using Families = QList<std::pair<QString, QStringList>>;

// The family whose encoders hold `encoder`; empty when none does.
QString familyIn(const Families &families, const QString &encoder)
{
    for (const auto &[family, names] : families) {
        if (names.contains(encoder))
            return family;
    }
    return QString();
}

// What a video encoder makes, by its name: "libx264" and "h264_vaapi" both make "h264".
QString videoFamily(const QString &encoder)
{
    static const Families families = {
        {QStringLiteral("h264"), {QStringLiteral("libx264"), QStringLiteral("libx264rgb")}},
        {QStringLiteral("hevc"), {QStringLiteral("libx265")}},
        {QStringLiteral("vp9"), {QStringLiteral("libvpx-vp9")}},
        {QStringLiteral("vp8"), {QStringLiteral("libvpx")}},
        {QStringLiteral("av1"), {QStringLiteral("libaom-av1"), QStringLiteral("libsvtav1"), QStringLiteral("librav1e")}},
        {QStringLiteral("mpeg4"), {QStringLiteral("mpeg4"), QStringLiteral("libxvid")}},
        {QStringLiteral("mpeg2"), {QStringLiteral("mpeg2video")}},
        {QStringLiteral("mpeg1"), {QStringLiteral("mpeg1video")}},
        {QStringLiteral("theora"), {QStringLiteral("libtheora")}},
    };
    // The table goes first because names such as "libx264" do not begin with their family. A name
    // found neither here nor by its prefix gives an empty family, which TakesVideo refuses for
    // every container.
    if (const QString known = familyIn(families, encoder); !known.isEmpty())
        return known;
    // Hardware encoders are named after what they make: h264_vaapi, hevc_nvenc, av1_qsv, vp9_vaapi.
    const QString prefix = encoder.section(u'_', 0, 0);
    // section() returns the whole name when it holds no underscore, so without the first test a
    // bare "hevc" would pass as a hardware encoder.
    if (encoder.contains(u'_') && QStringList{QStringLiteral("h264"), QStringLiteral("hevc"), QStringLiteral("av1"),
                                              QStringLiteral("vp9"), QStringLiteral("vp8"), QStringLiteral("mpeg4"),
                                              QStringLiteral("mpeg2")}
                                      .contains(prefix))
        return prefix;
    return QString();
}

// The "pcm_" prefix covers raw formats such as pcm_s16le and pcm_s24le without a row for each. An
// unknown name gives an empty family, which TakesAudio refuses for every container.
QString audioFamily(const QString &encoder)
{
    if (encoder.startsWith(QLatin1String("pcm_")))
        return QStringLiteral("pcm");
    static const Families families = {
        {QStringLiteral("aac"), {QStringLiteral("aac"), QStringLiteral("libfdk_aac")}},
        {QStringLiteral("mp3"), {QStringLiteral("libmp3lame"), QStringLiteral("libshine")}},
        {QStringLiteral("opus"), {QStringLiteral("libopus")}},
        {QStringLiteral("vorbis"), {QStringLiteral("libvorbis")}},
        {QStringLiteral("ac3"), {QStringLiteral("ac3"), QStringLiteral("ac3_fixed"), QStringLiteral("eac3")}},
        {QStringLiteral("mp2"), {QStringLiteral("mp2"), QStringLiteral("libtwolame")}},
        {QStringLiteral("flac"), {QStringLiteral("flac")}},
        {QStringLiteral("alac"), {QStringLiteral("alac")}},
        {QStringLiteral("wma"), {QStringLiteral("wmav2")}},
    };
    return familyIn(families, encoder);
}

// A "pcm_" encoder counts as lossless even if RateControl does not list it. commandWords uses the
// answer to leave out a bitrate.
bool isLossless(const QString &audioEncoder)
{
    const RateControl::AudioEncoder *known = RateControl::FindAudioEncoder(audioEncoder);
    return audioEncoder.startsWith(QLatin1String("pcm_")) || (known && known->lossless);
}

// The encoders for which commandWords may write -q:a; for others the quality value is left out of
// the command.
bool takesAudioQuality(const QString &audioEncoder)
{
    return audioEncoder == QLatin1String("libmp3lame") || audioEncoder == QLatin1String("libvorbis");
}

// Keeps encoding options away from a stream that is copied or dropped: commandWords writes
// filters, rates and quality only where this is true.
bool isEncoder(const QString &name)
{
    return name != kCopy && name != kNone;
}

// Where the encoder's speed is set: a middle way, not its slowest.
QStringList speedOptions(const QString &encoder)
{
    // An option used in this function must also be in the list that ReadChoices skips, or a
    // command holding it could no longer be read back.
    if (encoder == QLatin1String("libx264") || encoder == QLatin1String("libx264rgb") || encoder == QLatin1String("libx265"))
        return {QStringLiteral("-preset"), QStringLiteral("medium")};
    if (encoder == QLatin1String("libvpx-vp9"))
        return {QStringLiteral("-deadline"), QStringLiteral("good"), QStringLiteral("-cpu-used"), QStringLiteral("4"),
                QStringLiteral("-row-mt"), QStringLiteral("1")};
    if (encoder == QLatin1String("libaom-av1"))
        return {QStringLiteral("-cpu-used"), QStringLiteral("6"), QStringLiteral("-row-mt"), QStringLiteral("1")};
    if (encoder == QLatin1String("libsvtav1"))
        return {QStringLiteral("-preset"), QStringLiteral("8")};
    // An encoder without an entry gets no speed option and runs at its own default.
    return {};
}

// Players expect 4:2:0 from these; left alone they may keep the input's 4:4:4 or 10 bits.
bool wants420(const QString &encoder)
{
    static const QStringList names = {QStringLiteral("libx264"), QStringLiteral("libx265"), QStringLiteral("libvpx-vp9"),
                                      QStringLiteral("libaom-av1"), QStringLiteral("libsvtav1")};
    return names.contains(encoder);
}

QString number(double value)
{
    // QString::number ignores the locale, so the decimal separator is a point everywhere: 23 gives
    // "23" and 0.95 gives "0.95".
    return QString::number(value, 'g', 10);
}

bool validName(const QString &name)
{
    // At least one character is needed, so an empty name fails. The output pattern in ReadChoices
    // captures the same set of characters; the two must change together.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return word.match(name).hasMatch();
}

// Builds the words without checking whether they fit; that is Check's part, and Check itself calls
// this when a goal is on. The order of the words matters as much as the words, since ReadChoices
// compares the joined text: after a reordering, commands written before it would no longer be read
// as choices.
QStringList commandWords(const Choices &c)
{
    QStringList w = {QStringLiteral("ffmpeg"), QStringLiteral("-i"), QStringLiteral("[InputFile]")};
    const bool video = c.videoEncoder != kNone;
    const bool audio = c.audioEncoder != kNone;
    const bool subtitles = c.subtitles != Subtitles::None;
    // The "?" in the maps lets ffmpeg carry on when the input has no such stream. Only the first
    // video stream is taken, while audio can be the first or all.
    if (video)
        w << QStringLiteral("-map") << QStringLiteral("0:v:0?");
    if (audio)
        w << QStringLiteral("-map") << (c.allAudio ? QStringLiteral("0:a?") : QStringLiteral("0:a:0?"));
    if (subtitles)
        w << QStringLiteral("-map") << QStringLiteral("0:s?");

    if (!video) {
        w << QStringLiteral("-vn");
    } else {
        w << QStringLiteral("-c:v") << c.videoEncoder;
        if (isEncoder(c.videoEncoder)) {
            w << speedOptions(c.videoEncoder);
            const RateControl::VideoEncoder *known = RateControl::FindVideoEncoder(c.videoEncoder);
            // A value comes back only if the encoder was found and has a quality range, so `known`
            // is not null inside this block.
            if (const std::optional<double> value = QualityValue(c.videoEncoder, c.level)) {
                w << known->qualityOption << number(*value);
                // libvpx-vp9, for one, treats its quality value as pure constant quality only when
                // the video bitrate is 0.
                if (known->qualityNeedsZeroBitrate)
                    w << QStringLiteral("-b:v") << QStringLiteral("0");
            }
            if (c.everyFrameKey)
                w << QStringLiteral("-g") << QStringLiteral("1");
            // The -2 makes ffmpeg derive the width from the aspect ratio and keep it even, as
            // 4:2:0 needs: 1920x1080 at height 720 becomes 1280x720. The height is written just as
            // it was chosen.
            if (c.height > 0)
                w << QStringLiteral("-vf") << QStringLiteral("scale=-2:%1").arg(c.height);
            if (c.frameRate > 0)
                w << QStringLiteral("-r") << QString::number(c.frameRate);
            if (wants420(c.videoEncoder))
                w << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
        }
    }

    if (!audio) {
        w << QStringLiteral("-an");
    } else {
        w << QStringLiteral("-c:a") << c.audioEncoder;
        if (isEncoder(c.audioEncoder)) {
            // A bitrate above 0 wins over the quality value, so the two are not written together.
            // With neither, the encoder's default applies.
            if (!isLossless(c.audioEncoder) && c.audioBitrateK > 0)
                w << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(c.audioBitrateK);
            else if (takesAudioQuality(c.audioEncoder) && c.audioBitrateK <= 0 && c.audioQuality >= 0)
                w << QStringLiteral("-q:a") << QString::number(c.audioQuality);
            if (c.channels > 0)
                w << QStringLiteral("-ac") << QString::number(c.channels);
        }
    }

    switch (c.subtitles) {
    case Subtitles::None:
        w << QStringLiteral("-sn");
        break;
    case Subtitles::Copy:
        w << QStringLiteral("-c:s") << kCopy;
        break;
    case Subtitles::Convert:
        // The text format follows from the container: WebM takes WebVTT, MP4 and MOV take
        // mov_text. Check has already refused Convert for Matroska when ChoicesCommand gets here.
        w << QStringLiteral("-c:s")
          << (c.container == Container::WebM ? QStringLiteral("webvtt") : QStringLiteral("mov_text"));
        break;
    }
    // The index first, so that a player can start before the whole file is there.
    if (c.container == Container::Mp4 || c.container == Container::Mov || c.container == Container::M4a)
        w << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    // The output must stay the last word and keep this shape, because ReadChoices recognises a
    // command by it and takes the name and the container from it.
    w << QStringLiteral("[InpuFilePath]%1[InputFileName].%2").arg(c.name, Extension(c.container));
    return w;
}

} // namespace

QList<Container> AllContainers()
{
    QList<Container> all;
    for (const ContainerInfo &c : kContainers)
        all.append(c.container);
    return all;
}

QString Extension(Container container)
{
    return QLatin1String(info(container).extension);
}

bool AudioOnly(Container container)
{
    return info(container).audioOnly;
}

QString ContainerName(Container container)
{
    return QLatin1String(info(container).name);
}

// Moves from the encoder's default by a share of its whole range, then rounds and clamps. With a
// range of 0 to 51, a default of 23 and lower as better, Best is 23 - 10.2 = 12.8, so 13; High is
// 17.9, so 18; Good stays 23; Small is 28.1, so 28. An encoder without a quality range gets
// nothing, and commandWords then writes no quality option.
std::optional<double> QualityValue(const QString &videoEncoder, Level level)
{
    const RateControl::VideoEncoder *known = RateControl::FindVideoEncoder(videoEncoder);
    if (!known || !known->hasQuality())
        return std::nullopt;
    const double span = known->qualityHigh - known->qualityLow;
    double steps = 0;
    switch (level) {
    case Level::Best: steps = -0.2; break;
    case Level::High: steps = -0.1; break;
    case Level::Good: steps = 0; break;
    case Level::Small: steps = 0.1; break;
    }
    // Towards the better picture is down for most encoders, up for those whose higher value is better.
    double value = known->qualityDefault + (known->lowerIsBetter ? 1 : -1) * steps * span;
    // Whole numbers survive the trip through the command's text exactly, which lets ReadChoices
    // compare them with ==.
    value = std::round(value);
    // With a default near an end of the range, two levels can be clamped to the same value;
    // ReadChoices then reports the better one, as it tries Best first.
    return qBound(known->qualityLow, value, known->qualityHigh);
}

bool IsHardwareEncoder(const QString &name)
{
    // One list of the hardware families: the trials' own.
    return HardwareEncoders::IsHardware(name);
}

// Offers the known encoders that have a quality range, then the caller's hardware encoders, and
// puts copy and none at the end whatever was found.
QStringList VideoEncodersFor(const EncoderList *listing, const QStringList &hardwareThatWork)
{
    // A null listing or one without video names counts as not knowing, so nothing is filtered out
    // then; otherwise an encoder must be in the listing.
    const bool listed = listing && !listing->video.names.isEmpty();
    QStringList names;
    for (const RateControl::VideoEncoder &known : RateControl::KnownVideoEncoders()) {
        if (known.hasQuality() && (!listed || listing->video.names.contains(known.name)))
            names.append(known.name);
    }
    // A hardware encoder may already have come in with the known ones; the last test keeps it from
    // appearing twice. Names that are not of a hardware family are dropped.
    for (const QString &hardware : hardwareThatWork) {
        if (IsHardwareEncoder(hardware) && (!listed || listing->video.names.contains(hardware)) && !names.contains(hardware))
            names.append(hardware);
    }
    names << kCopy << kNone;
    return names;
}

QStringList AudioEncodersFor(const EncoderList *listing)
{
    const bool listed = listing && !listing->audio.names.isEmpty();
    // The encoders are offered in this order. A name added here also needs a family in
    // audioFamily, or TakesAudio will refuse it for every container.
    static const QStringList known = {QStringLiteral("aac"),       QStringLiteral("libopus"),   QStringLiteral("libmp3lame"),
                                      QStringLiteral("libvorbis"), QStringLiteral("flac"),      QStringLiteral("alac"),
                                      QStringLiteral("ac3"),       QStringLiteral("pcm_s16le"), QStringLiteral("pcm_s24le")};
    QStringList names;
    for (const QString &name : known) {
        if (!listed || listing->audio.names.contains(name))
            names.append(name);
    }
    names << kCopy << kNone;
    return names;
}

// Decides by family, not by encoder, so libx265 and hevc_nvenc get the same answer. Check asks it
// only about encoders proper; copy and none are dealt with before.
bool TakesVideo(Container container, const QString &encoder)
{
    const QString family = videoFamily(encoder);
    if (family.isEmpty())
        return false;
    switch (container) {
    // Matroska takes every family known here; a name without one has already been refused above.
    case Container::Mkv: return true;
    case Container::Mp4:
        return QStringList{QStringLiteral("h264"), QStringLiteral("hevc"), QStringLiteral("av1"), QStringLiteral("vp9"),
                           QStringLiteral("mpeg4"), QStringLiteral("mpeg2"), QStringLiteral("mpeg1")}
            .contains(family);
    case Container::Mov:
        return QStringList{QStringLiteral("h264"), QStringLiteral("hevc"), QStringLiteral("mpeg4"), QStringLiteral("mpeg2"),
                           QStringLiteral("mpeg1")}
            .contains(family);
    case Container::WebM:
        return QStringList{QStringLiteral("vp9"), QStringLiteral("vp8"), QStringLiteral("av1")}.contains(family);
    // The audio containers end up here.
    default: return false;
    }
}

// The audio counterpart of TakesVideo. MP4 and MOV differ: Opus and MP2 are accepted only in MP4,
// PCM only in MOV.
bool TakesAudio(Container container, const QString &encoder)
{
    const QString family = audioFamily(encoder);
    if (family.isEmpty())
        return false;
    switch (container) {
    case Container::Mkv: return true;
    case Container::Mp4:
        return QStringList{QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("opus"), QStringLiteral("alac"),
                           QStringLiteral("ac3"), QStringLiteral("mp2")}
            .contains(family);
    case Container::Mov:
        return QStringList{QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("alac"), QStringLiteral("pcm"),
                           QStringLiteral("ac3")}
            .contains(family);
    case Container::WebM: return family == QLatin1String("opus") || family == QLatin1String("vorbis");
    case Container::Mp3: return family == QLatin1String("mp3");
    case Container::M4a: return family == QLatin1String("aac") || family == QLatin1String("alac");
    case Container::Opus: return family == QLatin1String("opus");
    case Container::Flac: return family == QLatin1String("flac");
    case Container::Wav: return family == QLatin1String("pcm");
    }
    // Reached only by a value outside the cases above, as the switch has no default.
    return false;
}

// Reports the first reason that applies, so the order of the tests decides which one is seen when
// several do. The goal comes last because FitGoal is given a whole command, which makes sense only
// once the streams and the container fit together.
Refusal Check(const Choices &c)
{
    Refusal refusal;
    // Fills the one Refusal declared above and returns a copy of it. Left untouched to the end, it
    // means that nothing was refused.
    const auto refuse = [&refusal](Refusal::Reason reason, const QString &encoder = QString()) {
        refusal.reason = reason;
        refusal.encoder = encoder;
        return refusal;
    };
    if (!validName(c.name))
        return refuse(Refusal::Reason::BadName);
    const bool audioContainer = AudioOnly(c.container);
    // A copied video stream is refused here as well, not just an encoded one.
    if (audioContainer && c.videoEncoder != kNone)
        return refuse(Refusal::Reason::VideoInAudioContainer);
    if (c.videoEncoder == kNone && c.audioEncoder == kNone)
        return refuse(Refusal::Reason::NoStreams);
    // Only these take whatever a copy brings (within reason: what the usual inputs hold).
    const bool takesCopies = c.container == Container::Mkv || c.container == Container::Mp4 || c.container == Container::Mov;
    if (c.videoEncoder == kCopy) {
        if (!takesCopies)
            return refuse(Refusal::Reason::CopyUnfit, kCopy);
        // These need the video to be encoded again. commandWords would leave them out for a copy
        // without a word, so they are refused instead.
        if (c.height > 0 || c.frameRate > 0 || c.everyFrameKey)
            return refuse(Refusal::Reason::FilterOnCopy, kCopy);
    } else if (c.videoEncoder != kNone && !TakesVideo(c.container, c.videoEncoder)) {
        return refuse(Refusal::Reason::VideoEncoderUnfit, c.videoEncoder);
    }
    if (c.audioEncoder == kCopy) {
        if (!takesCopies)
            return refuse(Refusal::Reason::CopyUnfit, kCopy);
        // Only a channel count is refused on a copied stream; an audio bitrate or quality is
        // simply not written for it.
        if (c.channels > 0)
            return refuse(Refusal::Reason::FilterOnCopy, kCopy);
    } else if (c.audioEncoder != kNone && !TakesAudio(c.container, c.audioEncoder)) {
        return refuse(Refusal::Reason::AudioEncoderUnfit, c.audioEncoder);
    }
    if (c.subtitles != Subtitles::None) {
        if (audioContainer)
            return refuse(Refusal::Reason::SubtitlesUnfit);
        // The input's subtitle format is not known here, and of these containers Matroska is the
        // one that holds most formats as they are.
        if (c.subtitles == Subtitles::Copy && c.container != Container::Mkv)
            return refuse(Refusal::Reason::SubtitleCopyUnfit);
        // commandWords has a text format to convert to for WebM, MP4 and MOV only.
        if (c.subtitles == Subtitles::Convert && c.container == Container::Mkv)
            return refuse(Refusal::Reason::SubtitleConvertUnfit);
    }
    if (c.goal.isOn()) {
        // This has to use commandWords: ChoicesCommand would call Check again, without end.
        const RateControl::GoalSupport fit = FitGoal(commandWords(c).join(u' '), c.goal.kind);
        if (!fit.available()) {
            refusal.reason = Refusal::Reason::GoalUnfit;
            refusal.goal = fit;
            return refusal;
        }
    }
    return refusal;
}

// Empty text means the choices were refused; Check gives the reason. The words are joined with
// plain spaces and no quoting, so none of them may hold a space.
QString ChoicesCommand(const Choices &choices)
{
    if (!Check(choices).ok())
        return QString();
    return commandWords(choices).join(u' ');
}

// Gives choices only for a command that ChoicesCommand would write in exactly the same way. The
// parsing may therefore be lenient, as whatever it overlooks shows up in the comparison at the
// end. A goal is not part of the command, so the result keeps the default one.
std::optional<Choices> ReadChoices(const QString &command)
{
    const QStringList w = QProcess::splitCommand(command);
    // Four words are the least possible: the three fixed ones and the output.
    if (w.size() < 4 || w.at(0) != QLatin1String("ffmpeg") || w.at(1) != QLatin1String("-i")
        || w.at(2) != QLatin1String("[InputFile]"))
        return std::nullopt;
    static const QRegularExpression outputForm(QStringLiteral("^\\[InpuFilePath\\]([A-Za-z0-9_-]+)\\[InputFileName\\]\\.([a-z0-9]+)$"));
    const QRegularExpressionMatch output = outputForm.match(w.constLast());
    if (!output.hasMatch())
        return std::nullopt;
    Choices c;
    c.name = output.captured(1);
    bool containerFound = false;
    for (const ContainerInfo &info : kContainers) {
        if (output.captured(2) == QLatin1String(info.extension)) {
            c.container = info.container;
            containerFound = true;
        }
    }
    if (!containerFound)
        return std::nullopt;
    // An absent option must read as "not chosen", not as the default of Choices, so these are
    // cleared before the options are read.
    c.videoEncoder = kNone;
    c.audioEncoder = kNone;
    c.audioBitrateK = 0;
    std::optional<double> quality;
    const qsizetype last = w.size() - 1;
    // Reads options and their values from after the input up to, but not including, the output.
    for (qsizetype i = 3; i < last; ++i) {
        const QString &option = w.at(i);
        if (option == QLatin1String("-vn") || option == QLatin1String("-an") || option == QLatin1String("-sn"))
            continue;
        // An option directly before the output has no value; without this test the output would be
        // taken for it.
        if (i + 1 >= last)
            return std::nullopt;
        const QString &value = w.at(++i);
        bool ok = true;
        if (option == QLatin1String("-map")) {
            // Only "0:a?" tells something new; the other maps follow from which encoders and
            // subtitles are chosen.
            if (value == QLatin1String("0:a?"))
                c.allAudio = true;
        } else if (option == QLatin1String("-c:v")) {
            c.videoEncoder = value;
        } else if (option == QLatin1String("-c:a")) {
            c.audioEncoder = value;
        } else if (option == QLatin1String("-c:s")) {
            // Any word but copy counts as Convert. One that does not suit the container fails in
            // the final comparison.
            c.subtitles = value == kCopy ? Subtitles::Copy : Subtitles::Convert;
        } else if (option == QLatin1String("-crf") || option == QLatin1String("-q:v") || option == QLatin1String("-qp")) {
            // The three quality options share one variable; whether the option is the right one
            // for the encoder shows when the command is written again.
            quality = value.toDouble(&ok);
        } else if (option == QLatin1String("-g")) {
            // The value is not looked at here: "-g 250" sets the flag too, but is then written
            // again as "-g 1" and so fails the comparison.
            c.everyFrameKey = true;
        } else if (option == QLatin1String("-vf")) {
            if (!value.startsWith(QLatin1String("scale=-2:")))
                return std::nullopt;
            // 9 is the length of "scale=-2:", so "scale=-2:720" gives 720. A further filter after
            // the height makes toInt fail.
            c.height = value.mid(9).toInt(&ok);
        } else if (option == QLatin1String("-r")) {
            c.frameRate = value.toInt(&ok);
        } else if (option == QLatin1String("-b:a")) {
            if (!value.endsWith(u'k'))
                return std::nullopt;
            // "192k" loses its last letter and gives 192.
            c.audioBitrateK = value.chopped(1).toInt(&ok);
        } else if (option == QLatin1String("-q:a")) {
            c.audioQuality = value.toInt(&ok);
        } else if (option == QLatin1String("-ac")) {
            c.channels = value.toInt(&ok);
        } else if (!QStringList{QStringLiteral("-preset"), QStringLiteral("-deadline"), QStringLiteral("-cpu-used"),
                                QStringLiteral("-row-mt"), QStringLiteral("-b:v"), QStringLiteral("-pix_fmt"),
                                QStringLiteral("-movflags")}
                        .contains(option)) {
            // What the form writes is regenerated below; an option it never writes is the user's.
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    // Finds the level by working out each level's value for this encoder. In the 0 to 51 example
    // at QualityValue, 18 is High, while 20 belongs to no level and the command is refused. An
    // encoder without a quality range matches none either.
    if (quality) {
        bool found = false;
        for (Level level : {Level::Best, Level::High, Level::Good, Level::Small}) {
            if (QualityValue(c.videoEncoder, level) == quality) {
                c.level = level;
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    // Only a command the choices write again, word for word, is theirs.
    if (ChoicesCommand(c) != command)
        return std::nullopt;
    return c;
}

// Writes a goal as the text that ReadGoalText takes; following the preset is written as empty
// text.
QString GoalText(const JobGoal &goal)
{
    switch (goal.kind) {
    case JobGoal::Kind::AsPreset: return QString();
    case JobGoal::Kind::Size: {
        const qint64 bytes = goal.sizeBytes;
        // Takes the largest unit that divides the size without a remainder, so nothing is rounded:
        // 2000000000 gives "size 2GB", 1500000000 gives "size 1500MB", and 1234 stays "size 1234".
        for (const auto &[unit, factor] :
             {std::pair{"GB", qint64(1000000000)}, std::pair{"MB", qint64(1000000)}, std::pair{"kB", qint64(1000)}}) {
            if (bytes % factor == 0)
                return QStringLiteral("size %1%2").arg(bytes / factor).arg(QLatin1String(unit));
        }
        return QStringLiteral("size %1").arg(bytes);
    }
    case JobGoal::Kind::Quality:
        if (goal.level != JobGoal::Level::Custom)
            return QStringLiteral("quality ") + JobGoal::levelKey(goal.level);
        // Only a custom level carries its own SSIM number; the named ones are written by their
        // key.
        return QStringLiteral("quality ") + number(goal.minSsim);
    }
    return QString();
}

// Reports no error: empty text, an unknown first word or a value that cannot be read all give the
// preset's own goal. The first word may be in any case, and the rest is passed on as it stands:
// "Size 700MB" splits into "size" and "700MB".
JobGoal ReadGoalText(const QString &text)
{
    const QString kind = text.trimmed().section(u' ', 0, 0).toLower();
    const QString value = text.trimmed().section(u' ', 1);
    if (kind == QLatin1String("size")) {
        if (const std::optional<qint64> bytes = JobGoal::readSize(value))
            return JobGoal::size(*bytes);
    } else if (kind == QLatin1String("quality")) {
        if (const std::optional<JobGoal> goal = JobGoal::readQuality(value))
            return *goal;
    }
    return JobGoal::asPreset();
}

// Builds the command for a one-second clip from ffmpeg's own test picture and tone, so it needs no
// media file. The program is the first element of the list.
QStringList TrialClipArguments(const QString &program, const QString &output, const QString &subtitleFile)
{
    QStringList args = {program,
                        QStringLiteral("-nostdin"),
                        QStringLiteral("-hide_banner"),
                        QStringLiteral("-y"),
                        QStringLiteral("-f"),
                        QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"),
                        QStringLiteral("-f"),
                        QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=1")};
    // The inputs count from 0 in the order given: picture 0, tone 1, subtitles 2. The maps below
    // rely on it, so another input would have to go after this one.
    if (!subtitleFile.isEmpty())
        args << QStringLiteral("-i") << subtitleFile;
    args << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a");
    if (!subtitleFile.isEmpty())
        args << QStringLiteral("-map") << QStringLiteral("2:s");
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("ultrafast")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-c:a") << QStringLiteral("aac")
         << QStringLiteral("-ac") << QStringLiteral("2");
    if (!subtitleFile.isEmpty())
        args << QStringLiteral("-c:s") << QStringLiteral("ass");
    // Standing after the inputs, -t limits the output, so a longer subtitle file cannot stretch
    // the clip.
    args << QStringLiteral("-t") << QStringLiteral("1") << output;
    return args;
}

// SubRip text whose two cues of half a second each fill the one second the trial clip lasts. The
// blank line after a cue is what ends it in that format.
QByteArray TrialSubtitles()
{
    return QByteArrayLiteral("1\n00:00:00,000 --> 00:00:00,500\nOne\n\n2\n00:00:00,500 --> 00:00:01,000\nTwo\n\n");
}

} // namespace PresetChoices
