#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// ffmpeg's encoders that hand the work to a device (VA-API, NVENC, Quick Sync, AMF, V4L2 M2M,
// ...): which they are, the short run that tells whether one works on this computer, what ffmpeg
// said when it did not, and the software encoder that makes the same format instead. Pure
// functions of names and argument lists (the program first, the output last).
namespace HardwareEncoders {

enum class Family { None, Vaapi, Nvenc, Qsv, Amf, V4l2m2m, Vulkan, Omx, MediaFoundation, VideoToolbox, Other };

// The family an encoder's name tells ("h264_vaapi": Vaapi); None for a software encoder.
Family FamilyOf(const QString &encoder);
inline bool IsHardware(const QString &encoder) { return FamilyOf(encoder) != Family::None; }

// The hardware encoders a command's output options name (RequestedEncoders), each once, in order.
QStringList Named(const QStringList &args);

// The trial of `encoder` with `program`: a generated clip of a fifth of a second, 256 x 144, with
// the device options its family needs (VA-API's render node and upload, ...), encoded into
// nothing.
QStringList TrialArguments(const QString &program, const QString &encoder);

// What ffmpeg said of a trial that failed, from its output's lines (oldest first): its own
// lines about the device or the encoder ("No VA display found for device ...", "Cannot load
// libcuda.so.1"), without the wrappers around them; empty when it said nothing that tells.
QString TrialReason(const QStringList &lines);

// The software encoder that makes what `encoder` makes ("h264_vaapi": "libx264"); empty when
// none is known. Where two would do, the first that `available` holds (all, when it is empty).
QString SoftwareTwin(const QString &encoder, const QStringList &available = {});

// `args` with `encoder` replaced by `twin`: the device options and the filters that only the
// hardware takes dropped (an upload's chain becomes the software one, "scale_vaapi" becomes
// "scale"), the hardware's quality value (-qp, -global_quality, -cq, -qp_p, ...) mapped onto the
// twin's scale (-crf for x264, x265, VP9 and AV1, -q:v for the MPEG ones), or the twin's own default
// quality when the command gives neither a quality nor a bitrate; a bitrate stays as given.
QStringList WithSoftwareTwin(const QStringList &args, const QString &encoder, const QString &twin);

// The hardware's quality value read from `args` for `encoder` mapped onto the twin's scale;
// nothing when the command gives none or the twin has no scale the program knows.
std::optional<double> TwinQuality(const QStringList &args, const QString &encoder, const QString &twin);

} // namespace HardwareEncoders
