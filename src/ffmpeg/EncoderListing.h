#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The encoders of one kind of stream that an ffmpeg has.
struct EncoderSet
{
    QStringList names;       // as listed, in listing order
    QSet<QString> accepted;  // the names and the codecs they encode: "-c:v h264" picks libx264
    bool has(const QString &name) const { return accepted.contains(name); }
};

namespace EncoderListing {

// The rows of the encoders window's two grids, in listing order.
struct EncoderRows
{
    QStringList Video;
    QStringList Audio;

    bool operator==(const EncoderRows &) const = default;
};

// The runner's output pieces joined in order and cut into lines at CR LF, LF or CR.
QStringList ListingLines(const QStringList &pieces);

} // namespace EncoderListing

// What "ffmpeg -encoders" lists: the encoders of each kind, which the encoder check reads, and
// the rows the encoders window shows, both from one reading of the lines.
struct EncoderList
{
    EncoderSet video;
    EncoderSet audio;
    EncoderSet subtitle;
    EncoderListing::EncoderRows rows;
    bool isEmpty() const { return video.names.isEmpty() && audio.names.isEmpty() && subtitle.names.isEmpty(); }
};

// Reads the listing's lines. An encoder's line is a space, six flags, a space, then its name and
// description: " V....D libx264   libx264 H.264 / ... (codec h264)". Its first flag is its kind
// (V, A or S), which gives its set; it is a row of the video grid when its first five flags hold a
// "V", of the audio grid when they hold an "A", the row being the line from its ninth character
// on. Everything else (banner, legend, the line under it) is passed over.
EncoderList ParseEncoderList(const QStringList &lines);
