#include "cli/EstimatePrinter.h"

#include "cli/StreamText.h"
#include "core/File_Unit.h"
#include "core/Time_Unit.h"
#include "ffmpeg/NumberFormat.h"

#include <QFileInfo>

#include <cmath>

EstimatePrinter::EstimatePrinter(BatchRunner &runner, std::FILE *stream, QObject *parent)
    : QObject(parent), m_runner(runner), m_stream(stream)
{
    connect(&runner, &BatchRunner::estimated, this, [this](int index, const SampleEstimate::Figures &figures) {
        ++m_estimated;
        m_bytes += qMax<qint64>(0, figures.predictedBytes);
        m_seconds += qMax(0.0, figures.predictedSeconds);
        const QString label = QStringLiteral("[%1/%2] %3")
                                  .arg(index + 1)
                                  .arg(m_runner.count())
                                  .arg(QFileInfo(m_runner.inputs().path(index)).fileName());
        print(Line(label, figures));
    });
}

namespace {

QString timeText(double seconds)
{
    return Time_Unit::SecondsToReadableTime(qint64(std::ceil(qMax(0.0, seconds))));
}

} // namespace

QString EstimatePrinter::Line(const QString &label, const SampleEstimate::Figures &figures)
{
    //: --estimate, a file's line: %1 is "[1/3] name.mp4", %2 the whole output's predicted size, %3 the
    //: predicted encoding time (hh:mm:ss)
    QString line = tr("%1 : about %2, encoded in about %3")
                       .arg(label, File_Unit::BytesToReadableSize(qMax<qint64>(0, figures.predictedBytes)),
                            timeText(figures.predictedSeconds));
    if (figures.ssim)
        //: --estimate, after a file's figures: the sample's SSIM against the input (0 to 1)
        line += tr("; SSIM %1").arg(QString::number(*figures.ssim, 'f', 4));
    if (figures.value)
        //: --estimate, after a file's figures: the encoder's quality value a quality goal found (a CRF)
        line += tr("; encoder value %1").arg(GeneralFormat(*figures.value));
    return line;
}

QString EstimatePrinter::Total(int estimated, int files, qint64 bytes, double seconds)
{
    if (estimated == 0)
        //: --estimate, the last line when no file could be estimated: %1 is 0, %n the files given
        return tr("Estimated : %1 of %n files.", nullptr, files).arg(QString::number(estimated));
    //: --estimate, the last line: %1 files of %n estimated, %2 their outputs' predicted size, %3 the time
    //: to encode them all one after another (hh:mm:ss)
    return tr("Estimated : %1 of %n files, about %2, encoded in about %3.", nullptr, files)
        .arg(QString::number(estimated), File_Unit::BytesToReadableSize(bytes), timeText(seconds));
}

void EstimatePrinter::printTotal()
{
    print(Total(m_estimated, m_runner.count(), m_bytes, m_seconds));
}

void EstimatePrinter::print(const QString &line)
{
    WriteText(m_stream, line + u'\n');
}
