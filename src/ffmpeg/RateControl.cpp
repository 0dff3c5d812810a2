/*
 * Turns one ffmpeg argument list into another with a chosen bitrate, quality or overwrite flag,
 * and says beforehand whether a goal can be met for that command. A list is read as program,
 * global and input options, then output options, with the output name last; the split falls after
 * the last "-i NAME". ReadCommandStreams gathers what the output options say about encoders, maps
 * and container, and SupportFor and the video rewriters build on that together with the encoder
 * tables. The video rewriters first strip the rate options already present, then append the new
 * ones, so that old and new settings do not compete. The functions keep no state besides constant
 * tables, and a list too short to hold a command comes back unchanged from the bitrate and quality
 * rewriters.
 */
#include "ffmpeg/RateControl.h"

#include "ffmpeg/OutputTarget.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace RateControl {

namespace {

using TP = TwoPass;

// The encoders whose knobs the program knows. Ranges are the options' own (ffmpeg's), not
// advice; two passes as this ffmpeg (5.1) does them.
const QList<VideoEncoder> &videoTable()
{
    // Rows are positional initialisers and follow VideoEncoder's member order, so a member added
    // in the middle shifts the values of each row. FindVideoEncoder hands out pointers into this
    // list; being static and const, it keeps them valid for the rest of the run. Note libtheora,
    // whose scale runs the other way: 10 is its best end, where crf and q have their best at the
    // low end.
    static const QList<VideoEncoder> table = {
        {QStringLiteral("libx264"), QStringLiteral("-crf"), 0, 51, true, 23, false, false, TP::PassLog},
        {QStringLiteral("libx264rgb"), QStringLiteral("-crf"), 0, 51, true, 23, false, false, TP::PassLog},
        {QStringLiteral("libx265"), QStringLiteral("-crf"), 0, 51, true, 28, false, false, TP::X265Params},
        {QStringLiteral("libvpx-vp9"), QStringLiteral("-crf"), 0, 63, true, 32, true, true, TP::PassLog},
        // VP8's -crf only caps a bitrate it must also be given: no quality of its own.
        {QStringLiteral("libvpx"), QString(), 0, 0, true, 0, true, false, TP::PassLog},
        {QStringLiteral("libaom-av1"), QStringLiteral("-crf"), 0, 63, true, 32, true, true, TP::PassLog},
        // SVT-AV1 takes a bitrate, but this ffmpeg has no two passes for it.
        {QStringLiteral("libsvtav1"), QStringLiteral("-crf"), 0, 63, true, 35, true, false, TP::None},
        {QStringLiteral("librav1e"), QStringLiteral("-qp"), 0, 255, true, 100, true, false, TP::PassLog},
        {QStringLiteral("mpeg4"), QStringLiteral("-q:v"), 2, 31, true, 4, true, false, TP::PassLog},
        {QStringLiteral("libxvid"), QStringLiteral("-q:v"), 2, 31, true, 4, true, false, TP::PassLog},
        {QStringLiteral("mpeg2video"), QStringLiteral("-q:v"), 2, 31, true, 4, true, false, TP::PassLog},
        {QStringLiteral("mpeg1video"), QStringLiteral("-q:v"), 2, 31, true, 4, true, false, TP::PassLog},
        {QStringLiteral("libtheora"), QStringLiteral("-q:v"), 0, 10, false, 6, true, false, TP::PassLog},
    };
    return table;
}

// Bitrates are plain bits per second with decimal thousands, so 128 * K is 128000, the same
// reading ReadBitrate gives "128k".
constexpr qint64 K = 1000;

// The pcm_ encoders are not listed here; isLosslessAudio knows them by their prefix, so a lookup
// in this table alone would take them for unknown.
const QList<AudioEncoder> &audioTable()
{
    // Defaults measured with this ffmpeg on stereo; the lossless ones take no bitrate.
    static const QList<AudioEncoder> table = {
        {QStringLiteral("aac"), 128 * K, 8 * K, 512 * K, false},
        {QStringLiteral("libfdk_aac"), 128 * K, 8 * K, 512 * K, false},
        {QStringLiteral("libmp3lame"), 128 * K, 8 * K, 320 * K, false},
        {QStringLiteral("libshine"), 128 * K, 8 * K, 320 * K, false},
        {QStringLiteral("libopus"), 96 * K, 6 * K, 510 * K, false},
        {QStringLiteral("libvorbis"), 112 * K, 45 * K, 500 * K, false},
        {QStringLiteral("ac3"), 192 * K, 32 * K, 640 * K, false},
        {QStringLiteral("ac3_fixed"), 192 * K, 32 * K, 640 * K, false},
        {QStringLiteral("eac3"), 192 * K, 32 * K, 640 * K, false},
        {QStringLiteral("mp2"), 384 * K, 32 * K, 384 * K, false},
        {QStringLiteral("libtwolame"), 256 * K, 32 * K, 384 * K, false},
        {QStringLiteral("wmav2"), 128 * K, 24 * K, 320 * K, false},
        {QStringLiteral("flac"), 0, 0, 0, true},
        {QStringLiteral("alac"), 0, 0, 0, true},
        {QStringLiteral("wavpack"), 0, 0, 0, true},
        {QStringLiteral("tta"), 0, 0, 0, true},
        {QStringLiteral("truehd"), 0, 0, 0, true},
        {QStringLiteral("mlp"), 0, 0, 0, true},
    };
    return table;
}

// What an output option's stream specifier selects.
enum class Spec { None, Video, Audio, Subtitle, Other };

// `arg` is `base`, or `base` with a stream specifier ("-c:v", "-b:a:0", "-c:0"); nothing else.
std::optional<Spec> optionSpec(const QString &arg, QLatin1String base)
{
    if (arg == base)
        return Spec::None;
    // The character after the base must be a colon, which keeps "-crf" from passing as "-c" and
    // "-qscale" from passing as "-q". The size test refuses a bare "-c:" with nothing behind the
    // colon.
    if (!arg.startsWith(base) || arg.size() <= base.size() + 1 || arg.at(base.size()) != u':')
        return std::nullopt;
    // Just the first part of the specifier decides: "-b:a:0" leaves "a:0", then "a", so it is
    // Audio whichever stream it names. An index such as "-c:0" ends as Other, since the kind of
    // that stream cannot be told from the text.
    const QString first = arg.mid(base.size() + 1).section(u':', 0, 0);
    if (first == u'v' || first == u'V')
        return Spec::Video;
    if (first == u'a')
        return Spec::Audio;
    if (first == u's')
        return Spec::Subtitle;
    return Spec::Other;
}

std::optional<Spec> codecSpec(const QString &arg)
{
    if (arg == QLatin1String("-vcodec"))
        return Spec::Video;
    if (arg == QLatin1String("-acodec"))
        return Spec::Audio;
    if (arg == QLatin1String("-scodec"))
        return Spec::Subtitle;
    // Trying "-c" first does not swallow "-codec:v": its third character is "o", not a colon, so
    // that call gives nothing and the longer base gets its turn.
    if (std::optional<Spec> s = optionSpec(arg, QLatin1String("-c")))
        return s;
    return optionSpec(arg, QLatin1String("-codec"));
}

// The index of the first output option: past the last "-i NAME".
qsizetype outputOptionsStart(const QStringList &args)
{
    // Index 0 is the program, so a command without an input has its options read from 1. For
    // {ffmpeg, -y, -i, in.mkv, -c:v, libx264, out.mp4} the "-i" at 2 gives 4. Each further input
    // moves the start on, and the extra step over NAME keeps a file called "-i" from counting as
    // an option.
    qsizetype from = 1;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-i")) {
            from = i + 2;
            ++i;
        }
    }
    return from;
}

QString containerName(const QString &name)
{
    // The right-hand names are the keys the default-encoder and audio-container tables use, so a
    // new alias must point to a name found there. "ogg-audio" is a name of this code's own: it
    // keeps .oga, which counts as audio only, apart from .ogv and .ogg, which may hold video.
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("matroska"), QStringLiteral("mkv")}, {QStringLiteral("mpegts"), QStringLiteral("ts")},
        {QStringLiteral("m2ts"), QStringLiteral("ts")},      {QStringLiteral("mts"), QStringLiteral("ts")},
        {QStringLiteral("mpeg"), QStringLiteral("mpg")},     {QStringLiteral("vob"), QStringLiteral("mpg")},
        {QStringLiteral("ipod"), QStringLiteral("m4a")},     {QStringLiteral("adts"), QStringLiteral("aac")},
        {QStringLiteral("m4v"), QStringLiteral("mp4")},      {QStringLiteral("ogv"), QStringLiteral("ogg")},
        {QStringLiteral("oga"), QStringLiteral("ogg-audio")}, {QStringLiteral("mka"), QStringLiteral("mka")},
    };
    const QString lower = name.toLower();
    // A name without an alias stands for itself in lower case: "MTS" becomes "ts", "MP4" becomes
    // "mp4".
    return aliases.value(lower, lower);
}

bool isAudioContainer(const QString &container)
{
    static const QStringList audio = {
        QStringLiteral("mp3"),  QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("opus"),
        QStringLiteral("flac"), QStringLiteral("wav"), QStringLiteral("ogg-audio"), QStringLiteral("wma"),
        QStringLiteral("ac3"),  QStringLiteral("mka"), QStringLiteral("mp2"), QStringLiteral("aiff"),
        QStringLiteral("caf"),  QStringLiteral("wv"),  QStringLiteral("spx")};
    return audio.contains(container);
}

QString defaultVideoFor(const QString &container)
{
    static const QHash<QString, QString> video = {
        {QStringLiteral("mp4"), QStringLiteral("libx264")}, {QStringLiteral("mov"), QStringLiteral("libx264")},
        {QStringLiteral("mkv"), QStringLiteral("libx264")}, {QStringLiteral("webm"), QStringLiteral("libvpx-vp9")},
        {QStringLiteral("avi"), QStringLiteral("mpeg4")},   {QStringLiteral("ogg"), QStringLiteral("libtheora")},
        {QStringLiteral("ts"), QStringLiteral("mpeg2video")}, {QStringLiteral("mpg"), QStringLiteral("mpeg1video")},
        {QStringLiteral("flv"), QStringLiteral("flv")},     {QStringLiteral("3gp"), QStringLiteral("h263")},
    };
    // An unlisted container gives an empty name, which FindVideoEncoder then does not find. The
    // same happens with "flv" and "h263": they are named here but have no row in the video table,
    // so SupportFor reports them as unknown encoders.
    return video.value(container);
}

QString defaultAudioFor(const QString &container)
{
    static const QHash<QString, QString> audio = {
        {QStringLiteral("mp4"), QStringLiteral("aac")},          {QStringLiteral("mov"), QStringLiteral("aac")},
        {QStringLiteral("m4a"), QStringLiteral("aac")},          {QStringLiteral("aac"), QStringLiteral("aac")},
        {QStringLiteral("3gp"), QStringLiteral("amr_nb")},       {QStringLiteral("mkv"), QStringLiteral("libvorbis")},
        {QStringLiteral("mka"), QStringLiteral("libvorbis")},    {QStringLiteral("webm"), QStringLiteral("libopus")},
        {QStringLiteral("ogg"), QStringLiteral("libvorbis")},    {QStringLiteral("ogg-audio"), QStringLiteral("libvorbis")},
        {QStringLiteral("opus"), QStringLiteral("libopus")},     {QStringLiteral("mp3"), QStringLiteral("libmp3lame")},
        {QStringLiteral("avi"), QStringLiteral("libmp3lame")},   {QStringLiteral("flv"), QStringLiteral("libmp3lame")},
        {QStringLiteral("ts"), QStringLiteral("mp2")},           {QStringLiteral("mpg"), QStringLiteral("mp2")},
        {QStringLiteral("mp2"), QStringLiteral("mp2")},          {QStringLiteral("ac3"), QStringLiteral("ac3")},
        {QStringLiteral("flac"), QStringLiteral("flac")},        {QStringLiteral("wav"), QStringLiteral("pcm_s16le")},
        {QStringLiteral("aiff"), QStringLiteral("pcm_s16be")},   {QStringLiteral("wma"), QStringLiteral("wmav2")},
        {QStringLiteral("wv"), QStringLiteral("wavpack")},
    };
    return audio.value(container);
}

// The output format takes frames at their own times (as ffmpeg's muxers say of themselves, and
// AVI, which ffmpeg treats so); the others are given a constant rate.
bool variableFrameRate(const QString &container)
{
    static const QStringList variable = {QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("avi"),
                                         QStringLiteral("ts"), QStringLiteral("flv")};
    return variable.contains(container);
}

bool isLosslessAudio(const QString &encoder)
{
    if (encoder.startsWith(QLatin1String("pcm_")))
        return true;
    // An encoder missing from the table counts as not lossless; SupportFor tells that case apart
    // afterwards with its own lookup.
    const AudioEncoder *known = FindAudioEncoder(encoder);
    return known && known->lossless;
}

// The options that set a video rate or quality, each with its value.
bool isVideoRateOption(const QString &arg)
{
    // Bare, these act on the video (a bare -q or -qscale on the audio too, and it goes as well) ...
    for (const char *base : {"-crf", "-qp", "-q", "-qscale", "-cq", "-global_quality", "-pass", "-passlogfile"}) {
        // The whole option name is compared, so "-q" does not match "-qp". A specifier for audio
        // or for a stream index is left alone: "-q:a" and "-q:0" stay in the command.
        const std::optional<Spec> s = optionSpec(arg, QLatin1String(base));
        if (s && (*s == Spec::Video || *s == Spec::None))
            return true;
    }
    // ... but a bare "-b" sets every stream's bitrate: only its video form is the video's.
    return arg == QLatin1String("-vb") || optionSpec(arg, QLatin1String("-b")).value_or(Spec::Other) == Spec::Video;
}

bool isAudioRateOption(const QString &arg)
{
    if (arg == QLatin1String("-ab") || arg == QLatin1String("-aq"))
        return true;
    // The bare forms give Spec::None and so are not taken here: a plain "-b" or "-q" is not the
    // audio's alone.
    for (const char *base : {"-b", "-q", "-qscale"}) {
        if (optionSpec(arg, QLatin1String(base)).value_or(Spec::Other) == Spec::Audio)
            return true;
    }
    return false;
}

// -maxrate, -minrate, -bufsize of the video, with what each is.
enum class Cap { None, Max, Min, Buffer };
Cap videoCap(const QString &arg)
{
    const auto is = [&arg](const char *base) {
        const std::optional<Spec> s = optionSpec(arg, QLatin1String(base));
        return s && (*s == Spec::Video || *s == Spec::None);
    };
    if (is("-maxrate"))
        return Cap::Max;
    if (is("-minrate"))
        return Cap::Min;
    if (is("-bufsize"))
        return Cap::Buffer;
    return Cap::None;
}

// The x265 parameters less the keys that set its rate or its passes; empty when none remain.
QString x265ParamsWithoutRate(const QString &params)
{
    static const QStringList rateKeys = {QStringLiteral("crf"),  QStringLiteral("bitrate"), QStringLiteral("qp"),
                                         QStringLiteral("pass"), QStringLiteral("stats"),   QStringLiteral("slow-firstpass"),
                                         QStringLiteral("lossless")};
    QStringList kept;
    for (const QString &pair : params.split(u':', Qt::SkipEmptyParts)) {
        // The key is what stands before "=", or the whole entry when there is none, so both
        // "lossless" and "lossless=1" go. For example, "crf=20:keyint=250:bitrate=3000" leaves
        // "keyint=250".
        if (!rateKeys.contains(pair.section(u'=', 0, 0).trimmed()))
            kept << pair;
    }
    return kept.join(u':');
}

bool isX265Params(const QString &arg)
{
    return arg == QLatin1String("-x265-params") || arg == QLatin1String("-x265-params:v");
}

struct Rewrite
{
    QStringList options; // the output options kept, in order
    QString x265Params;  // the command's own, less its rate keys
    // -1 means that the option was absent or its value could not be read as a bitrate. The texts
    // below keep the user's spelling either way: WithVideoBitrate compares the numbers, while
    // WithQuality goes by the texts alone.
    qint64 maxRate = -1, minRate = -1, bufSize = -1;
    QString maxRateText, minRateText, bufSizeText;
};

// The command's output options less its video rate options (and its x265 parameters, kept aside).
Rewrite withoutVideoRate(const QStringList &args, qsizetype from)
{
    Rewrite r;
    // The last argument is the output and is left out of the loop; joined puts it back.
    for (qsizetype i = from; i + 1 < args.size(); ++i) {
        const QString &arg = args.at(i);
        // An option counts as having a value when something other than the output follows it.
        // Without this test an option standing just before the output would take the file name as
        // its value.
        const bool hasValue = i + 2 < args.size();
        if (hasValue && isVideoRateOption(arg)) {
            ++i;
            continue;
        }
        if (hasValue && isX265Params(arg)) {
            // Kept aside because the caller may have to add pass parameters to them, and they must
            // end up in a single -x265-params. If the command gives the option twice, the later
            // one replaces the earlier.
            r.x265Params = x265ParamsWithoutRate(args.at(++i));
            continue;
        }
        // Caps are taken out of the options but remembered, since whether they may return depends
        // on the new rate, which is not known here. A repeated cap overwrites the one before it.
        if (const Cap cap = videoCap(arg); hasValue && cap != Cap::None) {
            const QString &value = args.at(++i);
            const qint64 rate = ReadBitrate(value).value_or(-1);
            switch (cap) {
            case Cap::Max: r.maxRate = rate, r.maxRateText = value; break;
            case Cap::Min: r.minRate = rate, r.minRateText = value; break;
            case Cap::Buffer: r.bufSize = rate, r.bufSizeText = value; break;
            case Cap::None: break;
            }
            continue;
        }
        r.options << arg;
    }
    return r;
}

QStringList joined(const QStringList &args, qsizetype from, const QStringList &options, const QString &output)
{
    // Everything up to `from`, meaning the program, global options and inputs, is copied
    // untouched.
    QStringList out = args.mid(0, from);
    out << options << output;
    return out;
}

QString bitrateText(qint64 bitsPerSecond)
{
    // Exact thousands are written short, 2500000 as "2500k"; other values are written in full,
    // 1234567 as "1234567", so that nothing is rounded away.
    if (bitsPerSecond % 1000 == 0)
        return QString::number(bitsPerSecond / 1000) + u'k';
    return QString::number(bitsPerSecond);
}

QString numberText(double value)
{
    // Whole values leave first, since the trimming below would turn 23 into "23.". A fraction goes
    // through two decimals: 23.5 becomes "23.50", then "23.5".
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("0+$")));
}

} // namespace

const VideoEncoder *FindVideoEncoder(const QString &name)
{
    // Iterates over the table itself, not a copy, so the returned pointer stays valid and belongs
    // to the table. Names match exactly, case included; null means that the program knows nothing
    // about the encoder's knobs.
    for (const VideoEncoder &e : videoTable()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

const AudioEncoder *FindAudioEncoder(const QString &name)
{
    for (const AudioEncoder &e : audioTable()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QList<VideoEncoder> KnownVideoEncoders()
{
    return videoTable();
}

QString CommandStreams::effectiveVideoEncoder() const
{
    // -vn wins over an encoder the command also names. An empty result can thus mean no video at
    // all, or a container without a known default.
    if (noVideo)
        return QString();
    return videoEncoder.isEmpty() ? defaultVideoFor(container) : videoEncoder;
}

QString CommandStreams::effectiveAudioEncoder() const
{
    if (noAudio)
        return QString();
    return audioEncoder.isEmpty() ? defaultAudioFor(container) : audioEncoder;
}

bool CommandStreams::audioOnly() const
{
    // The container decides even when a video encoder is named: an .m4a output counts as audio
    // only whatever its -c:v says.
    return noVideo || isAudioContainer(container);
}

CommandStreams ReadCommandStreams(const QStringList &args)
{
    CommandStreams s;
    if (args.size() < 2)
        return s;
    s.output = args.constLast();
    s.outputOptionsFrom = outputOptionsStart(args);
    QString format;
    for (qsizetype i = s.outputOptionsFrom; i + 1 < args.size(); ++i) {
        const QString &arg = args.at(i);
        // As in withoutVideoRate, the output never serves as an option's value. -vn and -an are
        // tested before this matters, because they take no value and may stand right in front of
        // the output.
        const bool hasValue = i + 2 < args.size();
        if (arg == QLatin1String("-vn")) {
            s.noVideo = true;
            continue;
        }
        if (arg == QLatin1String("-an")) {
            s.noAudio = true;
            continue;
        }
        if (!hasValue)
            continue;
        if (arg == QLatin1String("-f")) {
            format = args.at(++i);
            continue;
        }
        if (arg == QLatin1String("-map")) {
            const QString value = args.at(++i);
            s.mapsStreams = true;
            // Drops the input's number and the "?" that marks an optional map: "0:a:1?" leaves
            // "a:1", "0:2" leaves "2", and a plain "0" leaves nothing.
            const QString spec = value.section(u':', 1).remove(u'?');
            if (value.startsWith(u'-'))
                continue; // a negative map takes away
            // What the map takes, as far as the command tells: a kind other than audio takes
            // none; one audio stream or a stream by its index, one (counted as audio, so that a
            // size goal rather leaves too much room than too little); anything else, all of them.
            const QString kind = spec.section(u':', 0, 0);
            // Compared as exact text, case included, because "v" and "V" are different specifiers
            // to ffmpeg.
            static const QStringList notAudio = {QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("s"),
                                                 QStringLiteral("d"), QStringLiteral("t")};
            bool index = false;
            kind.toInt(&index);
            if (notAudio.contains(kind))
                continue;
            // Traced through: "0:a:1" and "0:2" each add one, while "0:a", "0" and a filter label
            // such as "[out]" set -1, meaning a number that cannot be told. The first condition
            // makes -1 final: a later "0:a:0" cannot turn it back into a count.
            if (s.mappedAudio >= 0 && ((kind == u'a' && spec.contains(u':')) || (index && !spec.contains(u':'))))
                ++s.mappedAudio;
            else
                s.mappedAudio = -1;
            continue;
        }
        // A bare "-c copy" sets both encoders, and a later option overrides an earlier one. An
        // index specifier such as "-c:0" has its value skipped but sets neither. "copy" is stored
        // like any encoder name, so callers must test for it.
        if (const std::optional<Spec> spec = codecSpec(arg)) {
            const QString &value = args.at(++i);
            if (*spec == Spec::None || *spec == Spec::Video)
                s.videoEncoder = value;
            if (*spec == Spec::None || *spec == Spec::Audio)
                s.audioEncoder = value;
            continue;
        }
        if (arg == QLatin1String("-ab") || optionSpec(arg, QLatin1String("-b")).value_or(Spec::Other) == Spec::Audio) {
            // The value is consumed even when it cannot be read; the bitrate found before then
            // stands.
            if (const std::optional<qint64> rate = ReadBitrate(args.at(++i)))
                s.audioBitrate = *rate;
            continue;
        }
        if (arg == QLatin1String("-aq") || optionSpec(arg, QLatin1String("-q")).value_or(Spec::Other) == Spec::Audio
            || optionSpec(arg, QLatin1String("-qscale")).value_or(Spec::Other) == Spec::Audio) {
            bool ok = false;
            const double q = args.at(++i).toDouble(&ok);
            if (ok)
                s.audioQuality = q;
            continue;
        }
    }
    // An explicit -f wins over the file's extension, as it does in ffmpeg.
    if (!format.isEmpty()) {
        s.container = containerName(format);
    } else {
        // Cutting at the last slash first keeps a dot in a folder's name from being taken for an
        // extension: "/a.b/out" gives no container, "/a/out.x.mkv" gives "mkv".
        const QString name = s.output.section(u'/', -1);
        if (name.contains(u'.'))
            s.container = containerName(name.section(u'.', -1));
    }
    return s;
}

GoalSupport SupportFor(const QStringList &args, JobGoal::Kind kind, bool inputHasVideo)
{
    GoalSupport support;
    if (kind == JobGoal::Kind::AsPreset)
        return support;
    if (args.size() < 2) {
        support.reason = GoalSupport::Reason::NoCommand;
        return support;
    }
    // A percent sign may make the name a pattern, such as "img%03d.png", which ffmpeg expands to
    // several files, so there would be no single output to weigh.
    if (!OutputTarget::IsPlainFile(args.constLast()) || args.constLast().contains(u'%')) {
        support.reason = GoalSupport::Reason::NoPlainOutput;
        return support;
    }
    const CommandStreams streams = ReadCommandStreams(args);
    // An input without video makes the job audio only even if the command names a video encoder.
    const bool audioOnly = streams.audioOnly() || !inputHasVideo;
    if (audioOnly) {
        support.audioOnly = true;
        const QString audio = streams.effectiveAudioEncoder();
        // The order decides which reason is told. Quality is refused before the audio encoder is
        // looked at, and lossless comes before the table lookup because the pcm_ encoders have no
        // row there and would be reported as unknown.
        if (kind == JobGoal::Kind::Quality) {
            support.reason = GoalSupport::Reason::AudioOnly;
        } else if (streams.noAudio) {
            support.reason = GoalSupport::Reason::NoStreams;
        } else if (audio == QLatin1String("copy")) {
            support.reason = GoalSupport::Reason::StreamCopy;
            support.encoder = audio;
        } else if (isLosslessAudio(audio)) {
            support.reason = GoalSupport::Reason::LosslessAudio;
            support.encoder = audio;
        } else if (!FindAudioEncoder(audio)) {
            support.reason = GoalSupport::Reason::UnknownEncoder;
            support.encoder = audio;
        }
        return support;
    }
    const QString video = streams.effectiveVideoEncoder();
    support.encoder = video;
    if (video == QLatin1String("copy")) {
        support.reason = GoalSupport::Reason::StreamCopy;
        return support;
    }
    const VideoEncoder *known = FindVideoEncoder(video);
    if (!known) {
        support.reason = GoalSupport::Reason::UnknownEncoder;
        return support;
    }
    // Of the table's rows this concerns libvpx, which has no quality option; a size or bitrate
    // goal still works with it.
    if (kind == JobGoal::Kind::Quality && !known->hasQuality()) {
        support.reason = GoalSupport::Reason::NoQualityKnob;
        return support;
    }
    // A size counts the sound too, which a lossless encoder makes as big as it is.
    if (kind == JobGoal::Kind::Size && isLosslessAudio(streams.effectiveAudioEncoder())) {
        // Replaces the video encoder set above, so that the name told belongs to the stream that
        // stands in the way.
        support.reason = GoalSupport::Reason::LosslessAudio;
        support.encoder = streams.effectiveAudioEncoder();
        return support;
    }
    // The name was filled in for the refusals above; a supported goal returns with none.
    support.encoder.clear();
    return support;
}

QStringList WithVideoBitrate(const QStringList &args, qint64 bitsPerSecond, int pass, const QString &passLogPrefix,
                             const FfmpegVersion &ffmpeg)
{
    if (args.size() < 2)
        return args;
    const CommandStreams streams = ReadCommandStreams(args);
    const VideoEncoder *known = FindVideoEncoder(streams.effectiveVideoEncoder());
    // The old rate options must go before the new one is added: a -crf left beside -b:v, for
    // instance, would still steer the encoder.
    Rewrite r = withoutVideoRate(args, streams.outputOptionsFrom);
    QStringList options = r.options;
    if (pass == 1) {
        // Nothing is written: the output's own format and its other streams have no part in it.
        QStringList kept;
        for (qsizetype i = 0; i < options.size(); ++i) {
            // The format goes together with its value, or the value would be left behind and read
            // as an output name. The container was read from the full command above, so the choice
            // of frame timing below still knows it.
            if (options.at(i) == QLatin1String("-f") && i + 1 < options.size()) {
                ++i;
                continue;
            }
            kept << options.at(i);
        }
        options = kept;
    }
    options << QStringLiteral("-b:v") << bitrateText(bitsPerSecond);
    // A cap at or above the rate is the user's and harmless; a lower one, or a floor above it,
    // would undo the rate.
    if (r.maxRate >= bitsPerSecond)
        options << QStringLiteral("-maxrate") << r.maxRateText;
    // For a rate of 2000k, "-minrate 1500k" stays and "-minrate 2500k" goes. The test against 0
    // keeps out the -1 of an absent or unreadable value.
    if (r.minRate >= 0 && r.minRate <= bitsPerSecond)
        options << QStringLiteral("-minrate") << r.minRateText;
    // The buffer belongs to the cap and shares its fate. For a rate of 2000k, "-maxrate 3M
    // -bufsize 6M" stays whole, while "-maxrate 1500k" is dropped and takes its -bufsize along.
    if (r.bufSize >= 0 && r.maxRate >= bitsPerSecond)
        options << QStringLiteral("-bufsize") << r.bufSizeText;
    // An encoder outside the table gets the bitrate but no pass options.
    const TwoPass twoPass = known ? known->twoPass : TwoPass::None;
    // The first pass's null output would pass every frame on as it comes, where the output's
    // format may duplicate or drop some: both passes are told the output's way, so that the
    // second meets the frames the first counted (x264 stops at a stats file that has fewer).
    const bool framesSet = options.contains(QStringLiteral("-vsync")) || options.contains(QStringLiteral("-fps_mode"))
                           || options.contains(QStringLiteral("-fps_mode:v"));
    // The spelling of the option is left to FrameTimingOption and the given ffmpeg version; the
    // value depends on the container, "vfr" for mkv and "cfr" for mp4. A timing the command sets
    // itself is kept, and since it stays in the options it holds for both passes.
    if (pass > 0 && twoPass != TwoPass::None && !framesSet)
        options << FrameTimingOption(ffmpeg) << QLatin1String(variableFrameRate(streams.container) ? "vfr" : "cfr");
    // The second pass reads the statistics the first one wrote, so both calls must be given the
    // same prefix.
    if (pass > 0 && twoPass == TwoPass::PassLog)
        options << QStringLiteral("-pass") << QString::number(pass) << QStringLiteral("-passlogfile") << passLogPrefix;
    QString x265 = r.x265Params;
    if (pass > 0 && twoPass == TwoPass::X265Params) {
        const QString passParams = QStringLiteral("pass=%1:stats=%2").arg(pass).arg(passLogPrefix + QStringLiteral(".log"));
        // The pass keys join the user's parameters in one option, since a second -x265-params
        // would replace the first. With "keyint=250", pass 2 and the prefix "/tmp/p" this gives
        // "keyint=250:pass=2:stats=/tmp/p.log".
        x265 = x265.isEmpty() ? passParams : x265 + u':' + passParams;
    }
    if (!x265.isEmpty())
        options << QStringLiteral("-x265-params") << x265;
    // The first pass is run for its statistics, so sound and subtitles are switched off and the
    // pictures go to the null format; "-" merely fills the output's place.
    if (pass == 1 && twoPass != TwoPass::None) {
        options << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-f") << QStringLiteral("null");
        return joined(args, streams.outputOptionsFrom, options, QStringLiteral("-"));
    }
    return joined(args, streams.outputOptionsFrom, options, streams.output);
}

QStringList WithQuality(const QStringList &args, double value)
{
    if (args.size() < 2)
        return args;
    const CommandStreams streams = ReadCommandStreams(args);
    const VideoEncoder *known = FindVideoEncoder(streams.effectiveVideoEncoder());
    // Without a known quality option there is nothing to set, and the command returns with its old
    // rate options still in it. Callers who need to know ask SupportFor first.
    if (!known || !known->hasQuality())
        return args;
    Rewrite r = withoutVideoRate(args, streams.outputOptionsFrom);
    QStringList options = r.options;
    // The value is written as it comes, with no check against the encoder's range; keeping it
    // inside is up to the caller.
    options << known->qualityOption << numberText(value);
    // With these encoders a -crf beside a bitrate is merely a constrained quality; a bitrate of 0
    // makes the quality alone decide. For libvpx-vp9 and 30 the options end in "-crf 30 -b:v 0".
    if (known->qualityNeedsZeroBitrate)
        options << QStringLiteral("-b:v") << QStringLiteral("0");
    // A cap with a quality is a constrained quality: the user's, kept as given.
    if (!r.maxRateText.isEmpty())
        options << QStringLiteral("-maxrate") << r.maxRateText;
    if (!r.minRateText.isEmpty())
        options << QStringLiteral("-minrate") << r.minRateText;
    if (!r.bufSizeText.isEmpty())
        options << QStringLiteral("-bufsize") << r.bufSizeText;
    // The parameters come back without their own crf, qp or bitrate, which would otherwise contest
    // the quality option just added.
    if (!r.x265Params.isEmpty())
        options << QStringLiteral("-x265-params") << r.x265Params;
    return joined(args, streams.outputOptionsFrom, options, streams.output);
}

QStringList WithAudioBitrate(const QStringList &args, qint64 bitsPerSecond)
{
    if (args.size() < 2)
        return args;
    const qsizetype from = outputOptionsStart(args);
    QStringList options;
    for (qsizetype i = from; i + 1 < args.size(); ++i) {
        // Forms for one stream, such as "-b:a:1", go as well, so that the single -b:a below holds
        // for every audio stream. The rate is not held against the encoder's limits here.
        if (i + 2 < args.size() && isAudioRateOption(args.at(i))) {
            ++i;
            continue;
        }
        options << args.at(i);
    }
    options << QStringLiteral("-b:a") << bitrateText(bitsPerSecond);
    return joined(args, from, options, args.constLast());
}

QStringList WithOverwrite(const QStringList &args)
{
    if (args.isEmpty())
        return args;
    // -y is a global option, so it can stand right behind the program, ahead of the inputs:
    // {ffmpeg, -n, -i, a.mkv, b.mp4} becomes {ffmpeg, -y, -i, a.mkv, b.mp4}.
    QStringList out{args.constFirst(), QStringLiteral("-y")};
    for (qsizetype i = 1; i < args.size(); ++i) {
        // "-n" (never overwrite) and an earlier "-y" would only repeat or contradict it; the last
        // argument is the output, whatever it reads like.
        if (i + 1 < args.size() && (args.at(i) == QLatin1String("-n") || args.at(i) == QLatin1String("-y")))
            continue;
        out << args.at(i);
    }
    return out;
}

std::optional<qint64> ReadBitrate(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    double scale = 1;
    // The suffixes are decimal: "2500k" is 2500000 and "1.5M" is 1500000. A small "m" is not
    // accepted, since it means a thousandth to ffmpeg; it stays in the text and makes the
    // conversion below fail, as does any other trailing letter.
    const QChar last = t.back();
    if (last == u'k' || last == u'K')
        scale = 1e3;
    else if (last == u'M')
        scale = 1e6;
    else if (last == u'G')
        scale = 1e9;
    if (scale != 1)
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < 0 || !std::isfinite(v) || v * scale > 9e15)
        return std::nullopt;
    return qint64(std::llround(v * scale));
}

} // namespace RateControl
