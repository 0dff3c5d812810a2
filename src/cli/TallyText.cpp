#include "cli/TallyText.h"

#include "core/File_Unit.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString summaryText(const JobTally &summary)
{
    QStringList parts;
    // "Done : 3 converted, 1 failed, 1 aborted (1 incomplete output file deleted)."
    //: A part of the summary line; %1 counts files
    parts << QCoreApplication::translate("ProgressPrinter", "%1 converted").arg(summary.converted);
    if (summary.alreadyConverted > 0)
        //: A part of the summary line; %1 counts files
        parts << QCoreApplication::translate("ProgressPrinter", "%1 already converted").arg(summary.alreadyConverted);
    //: A part of the summary line; %1 counts files
    parts << QCoreApplication::translate("ProgressPrinter", "%1 failed").arg(summary.failed);
    if (summary.skipped > 0)
        //: A part of the summary line; %1 counts files
        parts << QCoreApplication::translate("ProgressPrinter", "%1 refused (output file exists)").arg(summary.skipped);
    if (summary.aborted > 0) {
        //: A part of the summary line; %1 counts files
        QString aborted = QCoreApplication::translate("ProgressPrinter", "%1 aborted").arg(summary.aborted);
        if (summary.outputsRemoved > 0)
            //: Follows "%1 aborted" in the summary line
            aborted += QCoreApplication::translate("ProgressPrinter", " (%n incomplete output files deleted)", nullptr,
                                                   summary.outputsRemoved);
        parts << aborted;
    }
    if (summary.notStarted > 0)
        //: A part of the summary line; %1 counts files
        parts << QCoreApplication::translate("ProgressPrinter", "%1 not started").arg(summary.notStarted);
    //: The summary line's start after Ctrl-C; its parts follow
    return (summary.interrupted ? QCoreApplication::translate("ProgressPrinter", "Interrupted : ")
                                : //: The summary line's start; its parts follow
                                  QCoreApplication::translate("ProgressPrinter", "Done : "))
           + parts.join(QStringLiteral(", ")) + u'.';
}

QString messageText(const JobTally &summary)
{
    //: %1 and %2 count files; the parts for aborted and skipped files may follow, then a full stop
    QString text = QCoreApplication::translate("TMain_Frm", "Convert All has ended : %1 converted, %2 failed")
                       .arg(summary.converted)
                       .arg(summary.failed);
    if (summary.aborted > 0)
        //: Follows "Convert All has ended : ..."; %1 counts files
        text += QCoreApplication::translate("TMain_Frm", ", %1 aborted").arg(summary.aborted);
    if (summary.skipped > 0)
        //: Follows "Convert All has ended : ..."; %1 counts files
        text += QCoreApplication::translate("TMain_Frm", ", %1 skipped (output file exists)").arg(summary.skipped);
    return text + u'.';
}

QString notificationText(const JobTally &summary)
{
    //: The body of a desktop notification; each %1 to %3 counts files
    QString text = QCoreApplication::translate("DesktopLink", "%1 converted, %2 failed, %3 skipped")
                       .arg(summary.converted)
                       .arg(summary.failed)
                       .arg(summary.skipped);
    if (summary.aborted > 0)
        //: Follows "%1 converted, %2 failed, %3 skipped"; %1 counts files
        text += QCoreApplication::translate("DesktopLink", ", %1 aborted").arg(summary.aborted);
    return text;
}

QString measuresText(const JobTally &summary)
{
    if (summary.measured == 0)
        return QString();
    //: The line after the command line's summary; %1 is a size ("45.6 MB")
    QString text = QCoreApplication::translate("ProgressPrinter", "Outputs : %1 in all").arg(File_Unit::BytesToReadableSize(summary.outputBytes));
    //: Follows "Outputs : %1 in all": how many outputs were checked or measured
    text += QCoreApplication::translate("ProgressPrinter", ", %n measured", nullptr, summary.measured);
    if (summary.worstSsim)
        //: Follows "Outputs : %1 in all, 3 measured"; %1 is the lowest SSIM (0..1) of them
        text += QCoreApplication::translate("ProgressPrinter", ", worst SSIM %1").arg(*summary.worstSsim, 0, 'f', 4);
    return text + u'.';
}

} // namespace

QString MeasuresText(const JobOutcome::Measures &measures)
{
    JobOutcome::Measures sizeOnly;
    sizeOnly.bytes = measures.bytes;
    if (measures == sizeOnly)
        return QString();
    QStringList parts;
    if (measures.bytes >= 0)
        parts << File_Unit::BytesToReadableSize(measures.bytes);
    if (measures.seconds >= 0)
        //: A figure of an output, after "converted -> PATH ("; %1 is the length its check decoded
        parts << QCoreApplication::translate("ProgressPrinter", "%1 s decoded").arg(measures.seconds, 0, 'f', 1);
    if (measures.ssim)
        //: A figure of an output; %1 is its SSIM against the input (0..1)
        parts << QCoreApplication::translate("ProgressPrinter", "SSIM %1").arg(*measures.ssim, 0, 'f', 4);
    if (measures.value)
        //: A figure of an output; %1 is the encoder's quality value a search chose (a CRF, say)
        parts << QCoreApplication::translate("ProgressPrinter", "quality value %1").arg(*measures.value);
    if (measures.videoBitrate > 0)
        //: A figure of an output; %1 is the bitrate a size goal encoded its video at
        parts << QCoreApplication::translate("ProgressPrinter", "video at %1 kb/s").arg(measures.videoBitrate / 1000);
    return parts.join(QStringLiteral(", "));
}

QString TallyText(const JobTally &tally, TallyWording wording)
{
    switch (wording) {
    case TallyWording::Summary: return summaryText(tally);
    case TallyWording::Message: return messageText(tally);
    case TallyWording::Notification: return notificationText(tally);
    case TallyWording::Measures: return measuresText(tally);
    }
    return QString();
}
