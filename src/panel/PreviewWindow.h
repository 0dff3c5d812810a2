#pragma once

#include "ffmpeg/SampleEstimate.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// A file's preview, in a window of its own beside the panel that opened it: the sample's progress
// with an abort, then its figures (the sample's length and size, the whole output's predicted size
// and encoding time, the SSIM against the input), the sample's frame beside the input's at the same
// time, and a button that plays the sample. A view only: it shows what it is given and tells which
// button was pressed.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewWindow(const QString &fileName, QWidget *parent = nullptr);

    // A sample is being encoded (its stretch known) and measured: `percent` of it done.
    void showRunning(const SampleEstimate::Span &span, int percent);
    void showProgress(int percent);
    // The sample is done: its figures.
    void showFigures(const SampleEstimate::Figures &figures);
    // The sample could not be made: ffmpeg's reason (may be empty).
    void showFailed(const QString &reason);
    void showAborted();
    // The frame of the input (or of the sample) at the same time; a null image shows nothing.
    void showFrame(bool input, const QImage &image, const QString &caption);

    // The words of the figures, as the window shows them.
    static QString SampleText(const SampleEstimate::Figures &figures);
    static QString SizeText(const SampleEstimate::Figures &figures);
    static QString TimeText(const SampleEstimate::Figures &figures);
    static QString SsimText(const SampleEstimate::Figures &figures);

signals:
    void abortClicked();
    void playClicked();

private:
    void setRunning(bool running);
    void clearFigures();

    QLabel *Preview_Status_Lbl = nullptr;
    QProgressBar *Preview_ProgressBar = nullptr;
    QPushButton *Preview_Abort_Btn = nullptr;
    QLabel *Sample_Lbl = nullptr;
    QLabel *Predicted_Size_Lbl = nullptr;
    QLabel *Predicted_Time_Lbl = nullptr;
    QLabel *Ssim_Lbl = nullptr;
    QLabel *Input_Frame_Img = nullptr;
    QLabel *Sample_Frame_Img = nullptr;
    QLabel *Input_Frame_Lbl = nullptr;
    QLabel *Sample_Frame_Lbl = nullptr;
    QPushButton *Play_Sample_Btn = nullptr;
};
