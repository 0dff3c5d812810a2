#include "panel/PreviewWindow.h"

#include "panel/Named.h"
#include "core/File_Unit.h"
#include "core/Time_Unit.h"
#include "ffmpeg/NumberFormat.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;

QLabel *line(QWidget *parent, const char *name)
{
    auto *l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 1);
}

QString clockText(double seconds)
{
    return Time_Unit::SecondsToReadableTime(qint64(std::ceil(qMax(0.0, seconds))));
}

} // namespace

PreviewWindow::PreviewWindow(const QString &fileName, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    //: The title of a file's preview window; %1 is the file's name
    setWindowTitle(tr("Preview of %1").arg(fileName));
    auto *column = new QVBoxLayout(this);
    Preview_Status_Lbl = line(this, "Preview_Status_Lbl");
    column->addWidget(Preview_Status_Lbl);

    auto *progress = new QHBoxLayout;
    Preview_ProgressBar = named(new QProgressBar(this), "Preview_ProgressBar");
    Preview_ProgressBar->setRange(0, 100);
    Preview_ProgressBar->setTextVisible(false);
    //: Preview window: stops encoding the sample
    Preview_Abort_Btn = named(new QPushButton(tr("Abort"), this), "Preview_Abort_Btn");
    progress->addWidget(Preview_ProgressBar, 1);
    progress->addWidget(Preview_Abort_Btn);
    column->addLayout(progress);

    Sample_Lbl = line(this, "Sample_Lbl");
    Predicted_Size_Lbl = line(this, "Predicted_Size_Lbl");
    Predicted_Time_Lbl = line(this, "Predicted_Time_Lbl");
    Ssim_Lbl = line(this, "Ssim_Lbl");
    for (QLabel *figure : {Sample_Lbl, Predicted_Size_Lbl, Predicted_Time_Lbl, Ssim_Lbl})
        column->addWidget(figure);

    // The two pictures side by side, each over its caption.
    auto *pictures = new QHBoxLayout;
    auto picture = [this, pictures](const char *imageName, const char *captionName, QLabel *&image, QLabel *&caption) {
        auto *v = new QVBoxLayout;
        image = named(new QLabel(this), imageName);
        image->setAlignment(Qt::AlignCenter);
        image->setFixedSize(kPictureWidth, kPictureHeight);
        caption = line(this, captionName);
        caption->setAlignment(Qt::AlignCenter);
        v->addWidget(image);
        v->addWidget(caption);
        pictures->addLayout(v);
    };
    picture("Input_Frame_Img", "Input_Frame_Lbl", Input_Frame_Img, Input_Frame_Lbl);
    picture("Sample_Frame_Img", "Sample_Frame_Lbl", Sample_Frame_Img, Sample_Frame_Lbl);
    pictures->addStretch(1);
    column->addLayout(pictures);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: Preview window: plays the encoded sample in ffplay
    Play_Sample_Btn = named(new QPushButton(tr("Play Sample"), this), "Play_Sample_Btn");
    buttons->addWidget(Play_Sample_Btn);
    column->addLayout(buttons);
    column->addStretch(1);

    connect(Preview_Abort_Btn, &QPushButton::clicked, this, &PreviewWindow::abortClicked);
    connect(Play_Sample_Btn, &QPushButton::clicked, this, &PreviewWindow::playClicked);
    setRunning(false);
}

void PreviewWindow::setRunning(bool running)
{
    Preview_Abort_Btn->setEnabled(running);
    Play_Sample_Btn->setEnabled(false);
}

void PreviewWindow::clearFigures()
{
    for (QLabel *label : {Sample_Lbl, Predicted_Size_Lbl, Predicted_Time_Lbl, Ssim_Lbl, Input_Frame_Lbl, Sample_Frame_Lbl})
        label->clear();
    Input_Frame_Img->clear();
    Sample_Frame_Img->clear();
}

void PreviewWindow::showRunning(const SampleEstimate::Span &span, int percent)
{
    clearFigures();
    setRunning(true);
    //: Preview window, while the sample is made: %1 its length in seconds (10.0), %2 where it starts (hh:mm:ss)
    Preview_Status_Lbl->setText(tr("Encoding a sample of %1 s from %2…").arg(secondsText(span.seconds),
                                                                            Time_Unit::SecondsToClockTime(span.start)));
    showProgress(percent);
}

void PreviewWindow::showProgress(int percent)
{
    Preview_ProgressBar->setValue(qBound(0, percent, 100));
}

QString PreviewWindow::SampleText(const SampleEstimate::Figures &figures)
{
    //: Preview window: %1 the sample's length in seconds (10.0), %2 where it starts (hh:mm:ss), %3 its size
    return tr("Sample : %1 s from %2, %3")
        .arg(secondsText(figures.span.seconds), Time_Unit::SecondsToClockTime(figures.span.start),
             File_Unit::BytesToReadableSize(qMax<qint64>(0, figures.sampleBytes)));
}

QString PreviewWindow::SizeText(const SampleEstimate::Figures &figures)
{
    //: Preview window: the whole output's size predicted from the sample's
    return tr("Whole output : about %1").arg(File_Unit::BytesToReadableSize(qMax<qint64>(0, figures.predictedBytes)));
}

QString PreviewWindow::TimeText(const SampleEstimate::Figures &figures)
{
    //: Preview window: the whole conversion's time predicted from the sample's (hh:mm:ss)
    return tr("Encoding time : about %1").arg(clockText(figures.predictedSeconds));
}

QString PreviewWindow::SsimText(const SampleEstimate::Figures &figures)
{
    QString text = figures.ssim ? //: Preview window: the sample's SSIM against the same stretch of the input (0 to 1)
                       tr("SSIM against the input : %1").arg(QString::number(*figures.ssim, 'f', 4))
                                : //: Preview window: a sample without a picture (audio only)
                       tr("SSIM against the input : no picture to compare");
    if (figures.value)
        //: Preview window, after the SSIM: the encoder's quality value (a CRF) the sample was encoded with
        text += tr(", at the encoder's value %1").arg(GeneralFormat(*figures.value));
    return text;
}

void PreviewWindow::showFigures(const SampleEstimate::Figures &figures)
{
    setRunning(false);
    showProgress(100);
    //: Preview window: the sample is done
    Preview_Status_Lbl->setText(tr("Sample encoded and measured"));
    Sample_Lbl->setText(SampleText(figures));
    Predicted_Size_Lbl->setText(SizeText(figures));
    Predicted_Time_Lbl->setText(TimeText(figures));
    Ssim_Lbl->setText(SsimText(figures));
    Play_Sample_Btn->setEnabled(true);
}

void PreviewWindow::showFailed(const QString &reason)
{
    setRunning(false);
    showProgress(0);
    Preview_Status_Lbl->setText(reason.isEmpty() ? //: Preview window: ffmpeg made no sample and said nothing of why
                                    tr("The sample could not be encoded")
                                                 : //: Preview window: %1 is what ffmpeg said
                                    tr("The sample could not be encoded : %1").arg(reason));
}

void PreviewWindow::showAborted()
{
    setRunning(false);
    showProgress(0);
    //: Preview window: the user stopped the sample
    Preview_Status_Lbl->setText(tr("Preview aborted"));
}

void PreviewWindow::showFrame(bool input, const QImage &image, const QString &caption)
{
    QLabel *picture = input ? Input_Frame_Img : Sample_Frame_Img;
    QLabel *under = input ? Input_Frame_Lbl : Sample_Frame_Lbl;
    if (image.isNull()) {
        picture->clear();
        under->clear();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->setAccessibleName(caption);
    under->setText(caption);
}
