/*
 * Decides by name alone whether an encoder runs on a device, builds and reads the short trial of
 * such an encoder, and rewrites a command for software when the device is of no use. FamilyOf is
 * the base: Named, TrialArguments, SoftwareTwin and the quality scales all rest on its answer. A
 * rewrite takes the name SoftwareTwin picked, and WithSoftwareTwin has TwinQuality read the
 * quality from the untouched arguments before it drops the options that held it. Nothing is run
 * here and no state is kept between calls, apart from constant tables.
 */
#include "ffmpeg/HardwareEncoders.h"

#include "ffmpeg/EncoderCheck.h"
#include "ffmpeg/FailureReason.h"
#include "ffmpeg/RateControl.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace HardwareEncoders {

namespace {

// The format an encoder makes: its name up to the family's suffix ("hevc_vaapi": "hevc").
QString codecOf(const QString &encoder)
{
    // The older NVENC names put the family first, so cutting at the underscore would give "nvenc"
    // as the format. Plain "nvenc" counts as h264.
    if (encoder.startsWith(QLatin1String("nvenc")))
        return encoder == QLatin1String("nvenc_hevc") ? QStringLiteral("hevc") : QStringLiteral("h264");
    return encoder.section(u'_', 0, 0);
}

// Options that only a device takes, each with its value: the device itself, and the encoders'
// own rate modes and tuning that no software twin knows.
bool isDeviceOption(const QString &arg)
{
    // WithSoftwareTwin drops a match together with the argument after it, so only options that
    // take a value belong in this list.
    static const QStringList names = {
        QStringLiteral("-vaapi_device"),      QStringLiteral("-init_hw_device"), QStringLiteral("-filter_hw_device"),
        QStringLiteral("-hwaccel"),           QStringLiteral("-hwaccel_device"), QStringLiteral("-hwaccel_output_format"),
        QStringLiteral("-qsv_device"),
    };
    return names.contains(arg);
}

bool isHardwareOnlyOption(const QString &arg)
{
    // Names are compared whole, so a spelling with a stream specifier needs an entry of its own,
    // as -profile:v has. As above, the value goes with the option.
    static const QStringList names = {
        QStringLiteral("-rc_mode"),    QStringLiteral("-rc"),          QStringLiteral("-low_power"),
        QStringLiteral("-async_depth"), QStringLiteral("-look_ahead"), QStringLiteral("-look_ahead_depth"),
        QStringLiteral("-extbrc"),     QStringLiteral("-zerolatency"), QStringLiteral("-spatial_aq"),
        QStringLiteral("-spatial-aq"), QStringLiteral("-temporal_aq"), QStringLiteral("-temporal-aq"),
        QStringLiteral("-b_ref_mode"), QStringLiteral("-gpu"),         QStringLiteral("-surfaces"),
        QStringLiteral("-quality"),    QStringLiteral("-usage"),       QStringLiteral("-tier"),
        QStringLiteral("-multipass"),  QStringLiteral("-2pass"),       QStringLiteral("-aud"),
        QStringLiteral("-num_capture_buffers"), QStringLiteral("-num_output_buffers"), QStringLiteral("-idr_interval"),
        QStringLiteral("-profile"),    QStringLiteral("-profile:v"),   QStringLiteral("-level"),
        QStringLiteral("-compression_level"),
    };
    return names.contains(arg);
}

// The hardware's quality options, as the families spell them.
bool isQualityOption(const QString &arg)
{
    // TwinQuality reads these and WithSoftwareTwin drops them; sharing one list keeps a value from
    // being mapped and also left in the command.
    static const QStringList names = {
        QStringLiteral("-qp"),  QStringLiteral("-qp:v"),  QStringLiteral("-global_quality"), QStringLiteral("-global_quality:v"),
        QStringLiteral("-cq"),  QStringLiteral("-cq:v"),  QStringLiteral("-qp_p"), QStringLiteral("-qp_i"),
        QStringLiteral("-qp_b"), QStringLiteral("-qvbr_quality_level"), QStringLiteral("-q:v"), QStringLiteral("-qscale:v"),
    };
    return names.contains(arg);
}

bool isCodecOption(const QString &arg)
{
    // Audio forms such as -c:a match too. The caller also compares the value with the hardware
    // encoder, and that is what leaves the other codecs alone.
    return arg == QLatin1String("-vcodec") || arg == QLatin1String("-c") || arg == QLatin1String("-codec")
           || arg.startsWith(QLatin1String("-c:")) || arg.startsWith(QLatin1String("-codec:"));
}

bool isHardwareFormat(QStringView format)
{
    // Only formats whose frames live on a device. nv12 is an ordinary memory format and must stay
    // out, or a plain conversion would be lost from the chain.
    static const QStringList formats = {
        QStringLiteral("vaapi"), QStringLiteral("qsv"),     QStringLiteral("cuda"),         QStringLiteral("vulkan"),
        QStringLiteral("drm_prime"), QStringLiteral("d3d11"), QStringLiteral("dxva2_vld"), QStringLiteral("opencl"),
        QStringLiteral("videotoolbox"), QStringLiteral("vdpau"), QStringLiteral("mediacodec"),
    };
    return formats.contains(format.toString());
}

bool hasHardwareSuffix(const QString &name)
{
    static const QRegularExpression suffix(QStringLiteral("_(vaapi|qsv|cuda|npp|vulkan|opencl|videotoolbox)$"));
    return suffix.match(name).hasMatch();
}

// A "scale_vaapi=w=1280:h=720:format=nv12" as the software "scale=w=1280:h=720".
QString softwareScale(const QString &options)
{
    // Only the size survives: "1280:720:nv12" gives "scale=1280:720", and "format=nv12" alone
    // gives an empty text, on which the caller leaves the filter out.
    QStringList kept;
    int positional = 0;
    for (const QString &part : options.split(u':', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0) {
            // Unnamed options are told by position, the first two being width and height; named
            // ones do not count towards it.
            if (positional++ < 2)
                kept << part;
            continue;
        }
        const QString key = part.left(eq);
        if (key == QLatin1String("w") || key == QLatin1String("h") || key == QLatin1String("width")
            || key == QLatin1String("height"))
            kept << part;
    }
    return kept.isEmpty() ? QString() : QStringLiteral("scale=") + kept.join(u':');
}

// A video filter chain without what only the device takes; empty when nothing is left.
QString softwareChain(const QString &chain)
{
    // Filters keep their order. "format=nv12,hwupload,scale_vaapi=w=1280:h=720" becomes
    // "format=nv12,scale=w=1280:h=720".
    QStringList kept;
    for (const QString &filter : chain.split(u',', Qt::SkipEmptyParts)) {
        const QString name = filter.section(u'=', 0, 0).trimmed();
        // Everything after the first "=", so options with equals signs of their own stay whole.
        const QString options = filter.section(u'=', 1);
        // Moves between memory and device have no purpose once all frames stay in memory.
        if (name == QLatin1String("hwupload") || name == QLatin1String("hwupload_cuda")
            || name == QLatin1String("hwdownload") || name == QLatin1String("hwmap"))
            continue;
        if (name == QLatin1String("format")) {
            QString value = options;
            if (value.startsWith(QLatin1String("pix_fmts=")))
                value = value.mid(9);
            const QStringList formats = value.split(u'|', Qt::SkipEmptyParts);
            // Dropped only when every format listed is a device's; a list with one memory format
            // in it is kept as written.
            if (!formats.isEmpty() && std::all_of(formats.cbegin(), formats.cend(), [](const QString &f) { return isHardwareFormat(f); }))
                continue;
            kept << filter;
            continue;
        }
        // Has to come before the general suffix test below, which would drop the filter and with
        // it the change of size.
        if (name.startsWith(QLatin1String("scale_")) && hasHardwareSuffix(name)) {
            if (const QString scale = softwareScale(options); !scale.isEmpty())
                kept << scale;
            continue;
        }
        // Also ahead of the suffix test, as yadif_cuda and deinterlace_vaapi would match it. The
        // device filter's options are not carried over, so yadif runs with its defaults.
        if (name.startsWith(QLatin1String("deinterlace_")) || name == QLatin1String("yadif_cuda")) {
            kept << QStringLiteral("yadif");
            continue;
        }
        // What is left with a device suffix has no software counterpart here and goes out of the
        // chain.
        if (hasHardwareSuffix(name))
            continue;
        kept << filter;
    }
    return kept.join(u',');
}

// The quality scale of a hardware encoder's option: its range, and whether less is better.
struct Scale
{
    // high must be greater than low: TwinQuality divides by their difference.
    double low = 0;
    double high = 51;
    bool lowerIsBetter = true;
};

Scale hardwareScale(const QString &encoder, const QString &option)
{
    // The first match decides, so the encoder's own scale goes before the option's: vp9_vaapi is
    // read on 0 to 255 even when the value came with -q:v.
    const QString codec = codecOf(encoder);
    const Family family = FamilyOf(encoder);
    // The one scale here on which more is better; TwinQuality turns it round.
    if (codec == QLatin1String("mjpeg") && option.startsWith(QLatin1String("-global_quality")))
        return {1, 100, false};
    if (family == Family::Vaapi && (codec == QLatin1String("vp9") || codec == QLatin1String("av1")))
        return {0, 255, true};
    if (family == Family::Vaapi && codec == QLatin1String("vp8"))
        return {0, 127, true};
    if (option.startsWith(QLatin1String("-q:v")) || option.startsWith(QLatin1String("-qscale")))
        return {2, 31, true};
    return {0, 51, true};
}

// The software twins whose quality the program sets with -q:v, which RateControl leaves alone.
std::optional<Scale> plainTwinScale(const QString &twin)
{
    // Having a value here is also the sign for WithSoftwareTwin to write -q:v itself instead of
    // asking RateControl.
    if (twin == QLatin1String("mjpeg") || twin == QLatin1String("h263"))
        return Scale{2, 31, true};
    return std::nullopt;
}

} // namespace

// Compares the end of the name with a table of suffixes. A device encoder whose suffix is not in
// it counts as software for every function here, so it is neither tried nor replaced.
Family FamilyOf(const QString &encoder)
{
    static const struct
    {
        const char *suffix;
        Family family;
    } suffixes[] = {
        {"_vaapi", Family::Vaapi},         {"_nvenc", Family::Nvenc},     {"_qsv", Family::Qsv},
        {"_amf", Family::Amf},             {"_v4l2m2m", Family::V4l2m2m}, {"_vulkan", Family::Vulkan},
        {"_omx", Family::Omx},             {"_mf", Family::MediaFoundation}, {"_videotoolbox", Family::VideoToolbox},
        {"_rkmpp", Family::Other},         {"_mediacodec", Family::Other}, {"_mmal", Family::Other},
        {"_vdpau", Family::Other},         {"_cuvid", Family::Other},
    };
    for (const auto &s : suffixes) {
        // The underscore is part of each suffix: without it "h264_amf" would also end in "mf".
        if (encoder.endsWith(QLatin1String(s.suffix)))
            return s.family;
    }
    // ffmpeg's older names for NVENC.
    if (encoder == QLatin1String("nvenc") || encoder == QLatin1String("nvenc_h264") || encoder == QLatin1String("nvenc_hevc"))
        return Family::Nvenc;
    return Family::None;
}

QStringList Named(const QStringList &args)
{
    QStringList names;
    for (const EncoderRequest &r : RequestedEncoders(args)) {
        // An encoder used for two outputs is listed once, at the place where it first appears.
        if (IsHardware(r.name) && !names.contains(r.name))
            names << r.name;
    }
    return names;
}

QStringList TrialArguments(const QString &program, const QString &encoder)
{
    // With -nostdin ffmpeg does not read the terminal, and the error level keeps the output down
    // to the lines TrialReason has to look through.
    QStringList args = {program, QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                        QStringLiteral("error"), QStringLiteral("-nostats")};
    QStringList filters;
    switch (FamilyOf(encoder)) {
    case Family::Vaapi:
        args << QStringLiteral("-vaapi_device") << QStringLiteral("/dev/dri/renderD128");
        // The generated clip lies in memory, so it is turned into nv12 and then uploaded to the
        // device opened above.
        filters << QStringLiteral("-vf") << QStringLiteral("format=nv12,hwupload");
        break;
    case Family::Vulkan:
        // "hw" is a name given to the device here; -filter_hw_device finds it by that name, so the
        // two must agree.
        args << QStringLiteral("-init_hw_device") << QStringLiteral("vulkan=hw") << QStringLiteral("-filter_hw_device")
             << QStringLiteral("hw");
        filters << QStringLiteral("-vf") << QStringLiteral("format=nv12,hwupload");
        break;
    default:
        // Quick Sync takes frames from memory into a session of its own; NVENC, AMF, V4L2 M2M and
        // the others open their device themselves.
        break;
    }
    // The order matters to ffmpeg: the device options stand before the input, the filters and the
    // encoder after it as options of the output.
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << QStringLiteral("testsrc2=s=256x144:d=0.2");
    args << filters;
    args << QStringLiteral("-c:v") << encoder << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return args;
}

QString TrialReason(const QStringList &lines)
{
    // ffmpeg's lines from the device or the encoder carry their source: "[h264_nvenc @ 0x…] …".
    static const QRegularExpression tagged(QStringLiteral("^\\[[^\\]]+ @ (0x)?[0-9a-fA-F]+\\]\\s*(.*)$"));
    // Distinct messages in the order they came, without their tags; a tag with no text after it
    // adds nothing.
    QStringList own;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = tagged.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        const QString text = m.captured(2).trimmed();
        if (!text.isEmpty() && !own.contains(text))
            own << text;
    }
    // The last two at most: of A, B and C the result is "B; C".
    if (!own.isEmpty())
        return own.mid(qMax<qsizetype>(0, own.size() - 2)).join(QStringLiteral("; "));
    // With no tagged line, only one that reads as an error will do, so the answer may be empty.
    return PickFailureReason(lines, true);
}

QString SoftwareTwin(const QString &encoder, const QStringList &available)
{
    // A software encoder needs no twin, and the empty answer makes WithSoftwareTwin return the
    // command unchanged.
    if (!IsHardware(encoder))
        return QString();
    const QString codec = codecOf(encoder);
    // In order of preference, which counts where there are two: av1_vaapi gets libsvtav1 if it is
    // available, else libaom-av1.
    QStringList choices;
    if (codec == QLatin1String("h264"))
        choices = {QStringLiteral("libx264")};
    else if (codec == QLatin1String("hevc") || codec == QLatin1String("h265"))
        choices = {QStringLiteral("libx265")};
    else if (codec == QLatin1String("av1"))
        choices = {QStringLiteral("libsvtav1"), QStringLiteral("libaom-av1")};
    else if (codec == QLatin1String("vp9"))
        choices = {QStringLiteral("libvpx-vp9")};
    else if (codec == QLatin1String("vp8"))
        choices = {QStringLiteral("libvpx")};
    else if (codec == QLatin1String("mpeg2"))
        choices = {QStringLiteral("mpeg2video")};
    else if (codec == QLatin1String("mpeg4"))
        choices = {QStringLiteral("mpeg4")};
    else if (codec == QLatin1String("mjpeg"))
        choices = {QStringLiteral("mjpeg")};
    else if (codec == QLatin1String("h263"))
        choices = {QStringLiteral("h263")};
    if (choices.isEmpty())
        return QString();
    // An empty list means that nothing is known of the build, not that it has no encoders.
    if (available.isEmpty())
        return choices.constFirst();
    for (const QString &c : choices) {
        if (available.contains(c))
            return c;
    }
    return QString();
}

std::optional<double> TwinQuality(const QStringList &args, const QString &encoder, const QString &twin)
{
    const RateControl::CommandStreams streams = RateControl::ReadCommandStreams(args);
    std::optional<double> value;
    QString option;
    // Starts at the output's options, so an input's are not taken for the encoder's. The last
    // value that is a number wins: "-qp 24 -qp 30" gives 30.
    for (qsizetype i = streams.outputOptionsFrom; i + 1 < args.size(); ++i) {
        if (!isQualityOption(args.at(i)))
            continue;
        bool ok = false;
        const double v = args.at(i + 1).toDouble(&ok);
        if (ok) {
            value = v;
            option = args.at(i);
        }
        ++i;
    }
    if (!value)
        return std::nullopt;
    Scale target;
    bool whole = true;
    // RateControl's scale goes first; the plain -q:v scale is only for twins it has no quality
    // for.
    if (const RateControl::VideoEncoder *known = RateControl::FindVideoEncoder(twin); known && known->hasQuality()) {
        target = {known->qualityLow, known->qualityHigh, known->lowerIsBetter};
        whole = known->qualityWholeNumbers;
    } else if (const std::optional<Scale> plain = plainTwinScale(twin)) {
        target = *plain;
    } else {
        return std::nullopt;
    }
    const Scale source = hardwareScale(encoder, option);
    // The value's place on the source scale, from 0 to 1, after pulling it into range. For 80 on
    // mjpeg's 1 to 100 that is 79/99, about 0.80; turned round, as more is better there, 0.20; on
    // a target of 2 to 31 this gives 7.86, rounded to 8.
    double share = (qBound(source.low, *value, source.high) - source.low) / (source.high - source.low);
    if (!source.lowerIsBetter)
        share = 1 - share;
    // At this point 0 is the best and 1 the worst, so a target on which more is better needs one
    // more turn.
    if (!target.lowerIsBetter)
        share = 1 - share;
    double mapped = target.low + share * (target.high - target.low);
    mapped = whole ? std::round(mapped) : std::round(mapped * 10) / 10;
    // Rounding can step past an end of the range that is not itself a rounded number.
    return qBound(target.low, mapped, target.high);
}

QStringList WithSoftwareTwin(const QStringList &args, const QString &encoder, const QString &twin)
{
    if (args.isEmpty() || twin.isEmpty())
        return args;
    // Read from `args`, since the loop below leaves the quality options out of `out`.
    const std::optional<double> quality = TwinQuality(args, encoder, twin);
    const qsizetype outputFrom = RateControl::ReadCommandStreams(args).outputOptionsFrom;
    QStringList out = {args.constFirst()};
    bool bitrate = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // The last argument is the output's name, copied without being looked at as an option.
        const bool last = i + 1 >= args.size();
        if (last) {
            out << arg;
            break;
        }
        const QString &value = args.at(i + 1);
        // Comes before the test for input options because -hwaccel and its like stand in front of
        // the input, and they have to go from there too.
        if (isDeviceOption(arg)) {
            ++i;
            continue;
        }
        // The inputs' options and names stay as they are.
        if (i < outputFrom) {
            // Only the option is copied; its value follows in the next round.
            out << arg;
            continue;
        }
        if (isQualityOption(arg) || isHardwareOnlyOption(arg)) {
            ++i;
            continue;
        }
        // Memory formats such as nv12 fall through and are kept.
        if (arg == QLatin1String("-pix_fmt") && isHardwareFormat(value)) {
            ++i;
            continue;
        }
        if (arg == QLatin1String("-preset")) {
            // Only x264's and x265's names mean the same to the twin.
            static const QStringList named = {QStringLiteral("ultrafast"), QStringLiteral("superfast"), QStringLiteral("veryfast"),
                                              QStringLiteral("faster"),    QStringLiteral("fast"),      QStringLiteral("medium"),
                                              QStringLiteral("slow"),      QStringLiteral("slower"),    QStringLiteral("veryslow")};
            // A device's own preset, such as "p4", is dropped with its value, and the twin uses
            // its default.
            if ((twin == QLatin1String("libx264") || twin == QLatin1String("libx265")) && named.contains(value))
                out << arg << value;
            ++i;
            continue;
        }
        if (arg == QLatin1String("-vf") || arg == QLatin1String("-filter:v")) {
            // When no filter is left, the option goes as well, as -vf cannot stand without a
            // chain.
            if (const QString chain = softwareChain(value); !chain.isEmpty())
                out << arg << chain;
            ++i;
            continue;
        }
        // Only this encoder is replaced; "copy" or another encoder stays as it is.
        if (isCodecOption(arg) && value == encoder) {
            out << arg << twin;
            ++i;
            continue;
        }
        // Only noted here: option and value are copied as usual, and the note keeps a default
        // quality from being added below.
        if (arg == QLatin1String("-b:v") || arg == QLatin1String("-b"))
            bitrate = true;
        out << arg;
    }
    if (quality) {
        if (plainTwinScale(twin)) {
            // Each insertion goes just before the output's name, so the number lands between -q:v
            // and the output.
            out.insert(out.size() - 1, QStringLiteral("-q:v"));
            out.insert(out.size() - 1, QString::number(*quality));
            return out;
        }
        return RateControl::WithQuality(out, *quality);
    }
    // Reached when no quality could be mapped. A bitrate already says how to encode; without one,
    // the twin gets the default RateControl holds for it, if it has any.
    if (!bitrate) {
        if (const RateControl::VideoEncoder *known = RateControl::FindVideoEncoder(twin); known && known->hasQuality())
            return RateControl::WithQuality(out, known->qualityDefault);
    }
    return out;
}

} // namespace HardwareEncoders
