#pragma once

#include "ffmpeg/EncoderListing.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class StreamKind { Video, Audio, Subtitle, Any };

// An encoder that a command's options ask for.
struct EncoderRequest
{
    StreamKind kind = StreamKind::Any;
    QString name;
    bool operator==(const EncoderRequest &) const = default;
};

// The encoders a conversion's arguments (program first, output file last) ask for through
// -c, -codec, -vcodec, -acodec, -scodec and their stream-specified forms (-c:v, -c:a:1,
// -codec:s:0, ...), in order. "copy" asks for none. Only output options count: an option before
// an -i belongs to that input and names a decoder. Data and attachment streams are left out.
QList<EncoderRequest> RequestedEncoders(const QStringList &args);

// Plain words about the first request that `encoders` cannot serve, with a few encoders of that
// kind it has; empty when all are served.
QString MissingEncoderMessage(const EncoderList &encoders, const QList<EncoderRequest> &requests);
