#include "ffmpeg/EncoderCheck.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The kind an option of the codec family selects, or nothing for other options and for kinds
// that need no encoder check.
std::optional<StreamKind> codecOption(const QString &option)
{
    if (option == QLatin1String("-vcodec"))
        return StreamKind::Video;
    if (option == QLatin1String("-acodec"))
        return StreamKind::Audio;
    if (option == QLatin1String("-scodec"))
        return StreamKind::Subtitle;
    if (option == QLatin1String("-c") || option == QLatin1String("-codec"))
        return StreamKind::Any;
    QString spec;
    if (option.startsWith(QLatin1String("-c:")))
        spec = option.mid(3);
    else if (option.startsWith(QLatin1String("-codec:")))
        spec = option.mid(7);
    else
        return std::nullopt;
    const QString first = spec.section(u':', 0, 0);
    if (first == u'v' || first == u'V')
        return StreamKind::Video;
    if (first == u'a')
        return StreamKind::Audio;
    if (first == u's')
        return StreamKind::Subtitle;
    if (first == u'd' || first == u't')
        return std::nullopt;
    // A stream index, a program or a metadata match: any kind of stream.
    return StreamKind::Any;
}

const EncoderSet *setOf(const EncoderList &list, StreamKind kind)
{
    switch (kind) {
    case StreamKind::Video: return &list.video;
    case StreamKind::Audio: return &list.audio;
    case StreamKind::Subtitle: return &list.subtitle;
    case StreamKind::Any: break;
    }
    return nullptr;
}

// What an encoder of the kind encodes, in "... but in this ffmpeg '%1' encodes %2."
QString kindWord(StreamKind kind)
{
    switch (kind) {
    //: What an encoder encodes, in "... but in this ffmpeg 'aac' encodes %2."
    case StreamKind::Video: return QCoreApplication::translate("EncoderCheck", "video");
    //: What an encoder encodes, in "... but in this ffmpeg 'aac' encodes %2."
    case StreamKind::Audio: return QCoreApplication::translate("EncoderCheck", "audio");
    //: What an encoder encodes, in "... but in this ffmpeg 'aac' encodes %2."
    case StreamKind::Subtitle: return QCoreApplication::translate("EncoderCheck", "subtitle");
    case StreamKind::Any: break;
    }
    return QString();
}

// The likely choices when the list has them, else the first few of the kind.
QStringList suggestions(const EncoderSet &set, const QStringList &likely, int fewest)
{
    QStringList out;
    for (const QString &name : likely) {
        if (set.names.contains(name))
            out << name;
    }
    if (out.isEmpty())
        out = set.names.mid(0, fewest);
    return out;
}

QStringList suggestionsFor(const EncoderList &list, StreamKind kind)
{
    static const QStringList video = {QStringLiteral("libx264"), QStringLiteral("libx265"),
                                      QStringLiteral("libvpx-vp9"), QStringLiteral("mpeg4")};
    static const QStringList audio = {QStringLiteral("aac"), QStringLiteral("libmp3lame"), QStringLiteral("libopus")};
    static const QStringList subtitle = {QStringLiteral("mov_text"), QStringLiteral("srt"), QStringLiteral("ass")};
    switch (kind) {
    case StreamKind::Video: return suggestions(list.video, video, 4);
    case StreamKind::Audio: return suggestions(list.audio, audio, 3);
    case StreamKind::Subtitle: return suggestions(list.subtitle, subtitle, 3);
    case StreamKind::Any: break;
    }
    return suggestions(list.video, video, 2).mid(0, 2) + suggestions(list.audio, audio, 2).mid(0, 2);
}

QString hasSentence(const EncoderList &list, StreamKind kind)
{
    // "it" is this ffmpeg.
    const QStringList names = suggestionsFor(list, kind);
    if (names.isEmpty()) {
        switch (kind) {
        case StreamKind::Video: return QCoreApplication::translate("EncoderCheck", "It has no video encoders.");
        case StreamKind::Audio: return QCoreApplication::translate("EncoderCheck", "It has no audio encoders.");
        case StreamKind::Subtitle: return QCoreApplication::translate("EncoderCheck", "It has no subtitle encoders.");
        case StreamKind::Any: break;
        }
        return QCoreApplication::translate("EncoderCheck", "It lists no encoders.");
    }
    const QString listed = names.join(QStringLiteral(", "));
    switch (kind) {
    //: %1 lists encoders' names ("libx264, mpeg4"); "it" is this ffmpeg
    case StreamKind::Video: return QCoreApplication::translate("EncoderCheck", "Video encoders it has include: %1.").arg(listed);
    //: %1 lists encoders' names ("aac, libopus"); "it" is this ffmpeg
    case StreamKind::Audio: return QCoreApplication::translate("EncoderCheck", "Audio encoders it has include: %1.").arg(listed);
    //: %1 lists encoders' names ("mov_text, srt"); "it" is this ffmpeg
    case StreamKind::Subtitle: return QCoreApplication::translate("EncoderCheck", "Subtitle encoders it has include: %1.").arg(listed);
    case StreamKind::Any: break;
    }
    //: %1 lists encoders' names ("libx264, aac"); "it" is this ffmpeg
    return QCoreApplication::translate("EncoderCheck", "Encoders it has include: %1.").arg(listed);
}

// The kinds' sentences are whole, so that each language can word them its own way.
QString missingSentence(StreamKind kind, const QString &name)
{
    switch (kind) {
    //: %1 is an encoder's name
    case StreamKind::Video: return QCoreApplication::translate("EncoderCheck", "The preset asks for the video encoder '%1', which this ffmpeg does not have.").arg(name);
    //: %1 is an encoder's name
    case StreamKind::Audio: return QCoreApplication::translate("EncoderCheck", "The preset asks for the audio encoder '%1', which this ffmpeg does not have.").arg(name);
    //: %1 is an encoder's name
    case StreamKind::Subtitle: return QCoreApplication::translate("EncoderCheck", "The preset asks for the subtitle encoder '%1', which this ffmpeg does not have.").arg(name);
    case StreamKind::Any: break;
    }
    return QString();
}

QString wrongKindSentence(StreamKind kind, const QString &name, const QString &encodes)
{
    switch (kind) {
    //: %1 is an encoder's name, %2 what it encodes instead ("audio", "subtitle")
    case StreamKind::Video: return QCoreApplication::translate("EncoderCheck", "The preset asks for the video encoder '%1', but in this ffmpeg '%1' encodes %2.").arg(name, encodes);
    //: %1 is an encoder's name, %2 what it encodes instead ("video", "subtitle")
    case StreamKind::Audio: return QCoreApplication::translate("EncoderCheck", "The preset asks for the audio encoder '%1', but in this ffmpeg '%1' encodes %2.").arg(name, encodes);
    //: %1 is an encoder's name, %2 what it encodes instead ("video", "audio")
    case StreamKind::Subtitle: return QCoreApplication::translate("EncoderCheck", "The preset asks for the subtitle encoder '%1', but in this ffmpeg '%1' encodes %2.").arg(name, encodes);
    case StreamKind::Any: break;
    }
    return QString();
}

} // namespace

QList<EncoderRequest> RequestedEncoders(const QStringList &args)
{
    QList<EncoderRequest> requests;
    // The program is not an option and the last argument is the output file; every option read
    // here takes the argument after it as its value.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("-i")) {
            // What came before belongs to this input; its name is no option even if it reads like one.
            requests.clear();
            ++i;
            continue;
        }
        const std::optional<StreamKind> kind = codecOption(arg);
        if (!kind)
            continue;
        const QString &value = args.at(++i);
        if (value != QLatin1String("copy"))
            requests.append({*kind, value});
    }
    return requests;
}

QString MissingEncoderMessage(const EncoderList &encoders, const QList<EncoderRequest> &requests)
{
    const StreamKind kinds[] = {StreamKind::Video, StreamKind::Audio, StreamKind::Subtitle};
    for (const EncoderRequest &r : requests) {
        if (r.kind == StreamKind::Any) {
            if (encoders.video.has(r.name) || encoders.audio.has(r.name) || encoders.subtitle.has(r.name))
                continue;
            //: %1 is an encoder's name, %2 a sentence on the encoders this ffmpeg has
            return QCoreApplication::translate("EncoderCheck", "The preset asks for the encoder '%1', which this ffmpeg does not have. %2")
                .arg(r.name, hasSentence(encoders, r.kind));
        }
        if (setOf(encoders, r.kind)->has(r.name))
            continue;
        for (StreamKind other : kinds) {
            if (other != r.kind && setOf(encoders, other)->has(r.name))
                return wrongKindSentence(r.kind, r.name, kindWord(other)) + u' ' + hasSentence(encoders, r.kind);
        }
        return missingSentence(r.kind, r.name) + u' ' + hasSentence(encoders, r.kind);
    }
    return QString();
}
