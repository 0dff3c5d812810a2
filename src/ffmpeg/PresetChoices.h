#pragma once

#include "ffmpeg/JobGoal.h"
#include "ffmpeg/RateControl.h"

#include <QString>
#include <QStringList>

#include <optional>

struct EncoderList;

// A preset made from a few choices instead of written by hand: the choices, the command template
// they write (with the program's placeholders) and the way back from a command the form wrote.
// Pure: nothing is run here.
namespace PresetChoices {

enum class Container { Mp4, Mkv, WebM, Mov, Mp3, M4a, Opus, Flac, Wav };
// The named quality levels, each an encoder's own value (QualityValue).
enum class Level { Best, High, Good, Small };
enum class Subtitles {
    None,
    Copy,   // as they are: only a container that takes every kind (MKV)
    Convert // to the container's text subtitles: mov_text (MP4, MOV), WebVTT (WebM)
};

inline const QString kCopy = QStringLiteral("copy");
inline const QString kNone = QStringLiteral("none");

struct Choices
{
    Container container = Container::Mp4;
    QString videoEncoder = QStringLiteral("libx264"); // an encoder RateControl knows, kCopy or kNone
    Level level = Level::Good;
    // A size or quality goal the job reaches by itself; the command keeps the level's value.
    JobGoal goal;
    int height = 0;     // 0: the input's; else the picture's height, its aspect kept
    int frameRate = 0;  // 0: the input's
    bool everyFrameKey = false; // every frame a key frame (for editing)
    QString audioEncoder = QStringLiteral("aac"); // kCopy, kNone or an encoder
    int audioBitrateK = 160; // kb/s; 0: the encoder's own, or audioQuality
    int audioQuality = -1;   // -q:a (LAME, Vorbis) when no bitrate is given; -1: none
    int channels = 0;        // 0: the input's
    bool allAudio = false;   // every audio track, else the first
    Subtitles subtitles = Subtitles::None;
    QString name = QStringLiteral("converted"); // the word before the input's name in the output's

    bool operator==(const Choices &) const = default;
};

// Why a combination cannot be written (the views choose the words).
struct Refusal
{
    enum class Reason {
        None,
        VideoInAudioContainer, // an audio container with video chosen
        NoStreams,             // neither video nor audio
        VideoEncoderUnfit,     // `encoder` is not taken by the container
        AudioEncoderUnfit,     // the same for the audio
        CopyUnfit,             // the container takes only some codecs: a copy may be another
        FilterOnCopy,          // a picture size, a frame rate or key frames for copied video
        SubtitlesUnfit,        // the container takes no subtitles
        SubtitleCopyUnfit,     // the container takes only its own text subtitles (MP4: mov_text)
        SubtitleConvertUnfit,  // MKV takes every kind: nothing to convert to
        BadName,               // the output's name word is empty or more than letters, digits, - and _
        GoalUnfit              // the goal cannot be reached with these choices (`goal` says why)
    };
    Reason reason = Reason::None;
    QString encoder;
    RateControl::GoalSupport goal;
    bool ok() const { return reason == Reason::None; }
    bool operator==(const Refusal &) const = default;
};

// Every container, in the form's order, with the extension it writes ("mp4") and whether it holds
// sound alone.
QList<Container> AllContainers();
QString Extension(Container container);
bool AudioOnly(Container container);
// MP4, MKV, WebM, MOV, MP3, M4A (AAC), Ogg Opus, FLAC, WAV: the container's own name, in no language.
QString ContainerName(Container container);

// The encoder's value for a level: from its range and default as RateControl knows them (Good is
// the encoder's default, the others a tenth and a fifth of the range away); nothing for an encoder
// without a quality value.
std::optional<double> QualityValue(const QString &videoEncoder, Level level);

// The video and audio encoders the form offers: the software ones of the listing (every one the
// program knows when there is no listing yet) that RateControl has a quality value for (video) or
// knows (audio), then the hardware ones of `hardwareThatWork` the listing has, then "copy" and
// "none". A hardware encoder (VA-API, NVENC, QSV, AMF, V4L2 M2M) is offered only through it.
QStringList VideoEncodersFor(const EncoderList *listing, const QStringList &hardwareThatWork);
QStringList AudioEncodersFor(const EncoderList *listing);
bool IsHardwareEncoder(const QString &name);

// The video and audio encoders a container takes.
bool TakesVideo(Container container, const QString &encoder);
bool TakesAudio(Container container, const QString &encoder);

// Whether the choices can be written, and if not, why.
Refusal Check(const Choices &choices);

// The command template the choices write ("ffmpeg -i [InputFile] ... [InpuFilePath]NAME[InputFileName].mp4");
// empty when Check refuses them.
QString ChoicesCommand(const Choices &choices);

// The choices that write exactly `command` (their goal left to the preset's own), or nothing when
// the command is not one the form writes (edited by hand, or written otherwise).
std::optional<Choices> ReadChoices(const QString &command);

// A goal as a preset keeps it: "size 25MB", "quality high", "quality 0.97"; empty for none.
QString GoalText(const JobGoal &goal);
// The reverse; "As the preset says" for an empty or unreadable text.
JobGoal ReadGoalText(const QString &text);

// The trial's clip: one second of video, sound (stereo) and, with `subtitles`, the subtitles in
// `subtitleFile` (SubRip), written as H.264, AAC and ASS in Matroska to `output`.
QStringList TrialClipArguments(const QString &program, const QString &output, const QString &subtitleFile);
// Two cues within the clip's one second, as SubRip.
QByteArray TrialSubtitles();

} // namespace PresetChoices
