// The goal checks of a job's start: whether its preset can take the goal, and this file give it.
// Apart from the job's runs, so that what a start refuses for a goal is read in one place.
#include "engine/ConversionJob.h"

#include "core/File_Unit.h"
#include "ffmpeg/RateControl.h"
#include "ffmpeg/SizeTarget.h"

std::optional<JobOutcome> ConversionJob::refuseGoal(const Request &request, const ConversionCommand &cmd)
{
    JobOutcome::Cause cause = JobOutcome::Cause::None;
    m_startRefusal = goalRefusal(request, cmd, &cause);
    if (!m_startRefusal.isEmpty())
        return refuse(cause);
    return std::nullopt;
}

QString ConversionJob::goalRefusal(const Request &request) const
{
    return goalRefusal(request, plannedCommand(request), nullptr);
}

QString ConversionJob::goalRefusal(const Request &request, const ConversionCommand &cmd, JobOutcome::Cause *cause) const
{
    if (!request.goal.isOn())
        return QString();
    auto refused = [cause](JobOutcome::Cause why, const QString &text) {
        if (cause)
            *cause = why;
        return text;
    };
    const RateControl::GoalSupport support = RateControl::SupportFor(cmd.args, request.goal.kind, SizeTarget::InputHasVideo(m_probe));
    if (const QString unavailable = goalUnavailableText(support); !unavailable.isEmpty())
        return refused(JobOutcome::Cause::GoalUnavailable, unavailable);
    if (request.goal.kind == JobGoal::Kind::Quality) {
        // The samples are spread over the range: without its length there is nowhere to put them,
        // unless an earlier search over it found the value already.
        if (!(cmd.outputDuration > 0) && !request.goal.foundValue)
            //: A quality goal's start refused: the probe found no length
            return refused(JobOutcome::Cause::GoalUnavailable,
                           tr("The length of this file is not known, and a quality is searched for on samples spread "
                              "over a known length."));
        return QString();
    }
    if (request.goal.kind != JobGoal::Kind::Size)
        return QString();
    const SizeTarget::Budget budget = SizeTarget::Plan({cmd.args, request.goal.sizeBytes, cmd.outputDuration, m_probe});
    switch (budget.refusal) {
    case SizeTarget::Budget::Refusal::NoLength:
        //: A size goal's start refused: the probe found no length
        return refused(JobOutcome::Cause::GoalUnavailable,
                       tr("The length of this file is not known, and a size can only be kept to over a known length."));
    case SizeTarget::Budget::Refusal::TooSmall:
        //: A size goal's start refused; %1 is the size asked for ("25.0 MB"), %2 the length in seconds, %3 the least size
        return refused(JobOutcome::Cause::SizeTooSmall,
                       tr("The size asked for, %1, is too small for %2 s of this file: it takes at least %3.")
                           .arg(File_Unit::BytesToReadableSize(request.goal.sizeBytes))
                           .arg(cmd.outputDuration, 0, 'f', 1)
                           .arg(File_Unit::BytesToReadableSize(budget.leastBytes)));
    case SizeTarget::Budget::Refusal::None: break;
    }
    return QString();
}

QString ConversionJob::goalUnavailableText(const RateControl::GoalSupport &support)
{
    using Reason = RateControl::GoalSupport::Reason;
    switch (support.reason) {
    case Reason::None: return QString();
    case Reason::NoCommand:
        //: Why a job's goal cannot be had
        return tr("There is no command to give a goal to.");
    case Reason::NoPlainOutput:
        //: Why a job's goal cannot be had: the command ends in "-", a pattern such as "%03d.png", or a protocol
        return tr("A goal needs an output file of its own, and this command writes to standard output, a pattern of files "
                  "or a stream.");
    case Reason::StreamCopy:
        //: Why a job's goal cannot be had: the preset has "-c copy"
        return tr("The preset copies the streams as they are: nothing is encoded that a goal could set.");
    case Reason::UnknownEncoder:
        if (support.encoder.isEmpty())
            //: Why a job's goal cannot be had: no -c:v, and a container whose usual encoder is unknown
            return tr("The preset names no encoder, and the program does not know which one its output format uses.");
        //: Why a job's goal cannot be had; %1 is an encoder's name
        return tr("The program does not know how to set the rate or the quality of the encoder '%1'.").arg(support.encoder);
    case Reason::NoQualityKnob:
        //: Why a quality goal cannot be had; %1 is an encoder's name
        return tr("The encoder '%1' has no quality setting the program can search.").arg(support.encoder);
    case Reason::AudioOnly:
        //: Why a quality goal cannot be had
        return tr("A quality goal measures the picture, and this output has sound only.");
    case Reason::LosslessAudio:
        //: Why a size goal cannot be had; %1 is an audio encoder's name ("flac")
        return tr("The audio encoder '%1' is lossless: no bitrate sets its size.").arg(support.encoder);
    case Reason::NoStreams:
        //: Why a job's goal cannot be had: the command has both -vn and -an
        return tr("This command writes neither video nor audio.");
    }
    return QString();
}
