#include "cli/TallyText.h"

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

} // namespace

QString TallyText(const JobTally &tally, TallyWording wording)
{
    switch (wording) {
    case TallyWording::Summary: return summaryText(tally);
    case TallyWording::Message: return messageText(tally);
    case TallyWording::Notification: return notificationText(tally);
    }
    return QString();
}
