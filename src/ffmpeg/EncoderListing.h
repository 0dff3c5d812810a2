#pragma once

#include <QString>
#include <QStringList>

// Reading the output of "ffmpeg -encoders" into the encoder rows the encoders window shows.
namespace EncoderListing {

// The rows of the two grids, in listing order.
struct EncoderRows
{
    QStringList Video;
    QStringList Audio;

    bool operator==(const EncoderRows &) const = default;
};

// The rows one line gives: the line from its ninth character on, in the video rows when its
// first six characters hold "V", in the audio rows when they hold "A".
EncoderRows ParseEncoderLine(const QString &line);

// The rows of every line, in order.
EncoderRows ParseEncoderLines(const QStringList &lines);

// The runner's output pieces joined in order and cut into lines at CR LF, LF or CR.
QStringList ListingLines(const QStringList &pieces);

} // namespace EncoderListing
