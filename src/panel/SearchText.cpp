#include "panel/SearchText.h"

#include "core/File_Unit.h"
#include "core/Time_Unit.h"
#include "ffmpeg/NumberFormat.h"

#include <QCoreApplication>

namespace {

QString ssimText(double ssim)
{
    return QString::number(ssim, 'f', 4);
}

QString tryLine(const QString &option, const QualitySearch::Try &t)
{
    //: A quality search's try on a file's panel: %1 the encoder's option ("-crf"), %2 its value,
    //: %3 the worst sample's SSIM, %4 the samples' mean SSIM
    return QCoreApplication::translate("SearchText", "%1 %2: worst SSIM %3, mean %4")
        .arg(option, GeneralFormat(t.value), ssimText(t.worst()), ssimText(t.mean()));
}

} // namespace

SearchTexts PanelSearch(const QualitySearch::Figures &figures)
{
    using QualitySearch::Ending;
    SearchTexts texts;
    if (figures.option.isEmpty())
        return texts;
    QStringList steps;
    for (const QualitySearch::Try &t : figures.tries) {
        if (!t.scores.empty())
            steps << tryLine(figures.option, t);
    }
    texts.steps = steps.join(u'\n');
    if (!figures.chosen) {
        const QString trying = figures.tries.empty() ? QString() : GeneralFormat(figures.tries.back().value);
        //: On a file's panel while a quality search runs: %1 the encoder's option ("-crf"), %2 the value
        //: being tried, %3 the SSIM asked for
        texts.line = QCoreApplication::translate("SearchText", "Searching the quality: trying %1 %2 for SSIM %3")
                         .arg(figures.option, trying, ssimText(figures.target));
        if (!steps.isEmpty())
            texts.line += QStringLiteral(" · ") + steps.constLast();
        return texts;
    }
    const QString value = GeneralFormat(*figures.chosen);
    QString chosen;
    if (figures.kept)
        //: On a file's panel: the value an earlier quality search found is used. %1 the encoder's option, %2 its value
        chosen = QCoreApplication::translate("SearchText", "%1 %2, found before").arg(figures.option, value);
    else if (figures.ending == Ending::BestMisses)
        //: On a file's panel: no value reaches the SSIM asked for. %1 the encoder's option, %2 its best value, %3 the SSIM
        chosen = QCoreApplication::translate("SearchText", "%1 %2: the best there is, below SSIM %3")
                     .arg(figures.option, value, ssimText(figures.target));
    else
        //: On a file's panel: the value a quality search chose. %1 the encoder's option, %2 its value, %n the number of tries
        chosen = QCoreApplication::translate("SearchText", "%1 %2 chosen after %n tries", nullptr, int(figures.tries.size()))
                     .arg(figures.option, value);
    QStringList parts{chosen};
    if (figures.prediction.bytes >= 0)
        //: On a file's panel: the size a quality search expects the output to have
        parts << QCoreApplication::translate("SearchText", "about %1").arg(File_Unit::BytesToReadableSize(figures.prediction.bytes));
    if (figures.prediction.seconds >= 0)
        //: On a file's panel: the time a quality search expects the encode to take
        parts << QCoreApplication::translate("SearchText", "encoded in about %1")
                     .arg(Time_Unit::SecondsToReadableTime(qint64(figures.prediction.seconds + 0.5)));
    texts.line = parts.join(QStringLiteral(", "));
    return texts;
}
