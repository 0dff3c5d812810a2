#pragma once

#include "cli/BatchRunner.h"
#include "ffmpeg/SampleEstimate.h"

#include <QObject>
#include <QString>

#include <cstdio>

// What --estimate prints: a line per file whose sample was measured, with the whole output's
// predicted size and encoding time (and the SSIM and the encoder's value when there are), and
// their sums at the end. On standard output, so that it can be kept apart from the progress.
class EstimatePrinter : public QObject
{
    Q_OBJECT
public:
    EstimatePrinter(BatchRunner &runner, std::FILE *stream, QObject *parent = nullptr);

    // The last line: the files estimated of all, and the sums.
    void printTotal();

    // "[1/3] clip.mkv : about 45.2 MB, encoded in about 00:01:10; SSIM 0.9871"
    static QString Line(const QString &label, const SampleEstimate::Figures &figures);
    static QString Total(int estimated, int files, qint64 bytes, double seconds);

private:
    void print(const QString &line);

    const BatchRunner &m_runner;
    std::FILE *m_stream;
    qint64 m_bytes = 0;
    double m_seconds = 0;
    int m_estimated = 0;
};
