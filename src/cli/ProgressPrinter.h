#pragma once

#include "cli/BatchRunner.h"
#include "engine/SessionTracker.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdio>

// Tells how a batch goes, on a stream (standard error). On a terminal every running file has a
// bar that is redrawn in place, with the finished lines scrolling above; elsewhere (a log, a
// pipe) each event is one plain line, and progress is told in steps of ten percent. It follows
// the runner's session from its making to its end.
class ProgressPrinter : public QObject, private SessionTracker
{
    Q_OBJECT
public:
    ProgressPrinter(BatchRunner &runner, std::FILE *stream, bool terminal, QObject *parent = nullptr);

    void printSummary(const BatchRunner::Summary &summary);

    // "[########------------]  40 %", cut to `width` columns together with the name and times.
    static QString BarLine(const QString &name, int percent, const QString &elapsed, const QString &estimated,
                           int width);
    // The last words of a batch: how many files went which way.
    static QString SummaryText(const BatchRunner::Summary &summary);
    // "converted", "failed", … for a file's end.
    static QString OutcomeText(const JobOutcome &outcome);

private:
    // SessionTracker
    void jobStarted(ConversionJob *job) override;
    void jobProgressed(ConversionJob *job, const ProgressFigures &figures) override;
    void jobNoted(ConversionJob *job, const QString &text) override;
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override;

    QString label(int index) const;
    void fileProgress(int index, int percent);
    // Writes `lines` above the bars and draws the bars again (on a terminal).
    void emitLines(const QStringList &lines);
    int terminalWidth() const;

    const BatchRunner &m_runner;
    std::FILE *m_stream;
    bool m_terminal;
    QList<int> m_live;       // files converting, in the order they started
    QHash<int, int> m_shown; // the percent last shown per file
    int m_drawn = 0;         // bar lines on the screen below the cursor's line
};
