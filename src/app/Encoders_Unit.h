#pragma once

#include "process/DOSThread.h"
#include "ffmpeg/EncoderListing.h"

#include <QDialog>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class EncoderCatalog;
class HardwareEncoderTrials;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QWidget;

// The two-page "Encoders" window.
class TEncoders_Frm : public QDialog
{
    Q_OBJECT
public:
    explicit TEncoders_Frm(QWidget *parent = nullptr);

    // One row per encoder, never fewer than one row per grid; the column made 600 wide.
    void Fill(const EncoderListing::EncoderRows &rows);
    // What is known of whether these encoders work here (by name): a mark on their rows, its
    // words under the grids for the row chosen. Kept through a later Fill.
    enum class Mark { Trying, Works, Unavailable };
    void setMark(const QString &encoder, Mark mark, const QString &reason = QString());
    static QString markText(Mark mark, const QString &reason);
    // The rows shown: those whose name or description holds `text` (any case); all when empty.
    void setFilter(const QString &text);

private:
    void applyMarks(QTableWidget *grid);
    void showMarkOf(QTableWidget *grid);

    struct MarkOf
    {
        Mark mark = Mark::Trying;
        QString reason;
    };
    QHash<QString, MarkOf> m_marks;
    QLineEdit *Filter_Edit;
    QLabel *Mark_Lbl;
    QTabWidget *TabControl;
    QWidget *TabSheet1;
    QWidget *Audio;
    QTableWidget *Video_Grid;
    QTableWidget *Audio_Grid;
};

// Shows ffmpeg's video and audio encoders in a new TEncoders_Frm: those of the session's
// `catalog` when it has listed the ffmpeg the window would list (waited for while it lists), else
// those of a listing of its own ("ffmpeg -encoders").
class EncodersListing : public QObject
{
    Q_OBJECT
public:
    // With `trials`, the hardware encoders listed are tried when the window opens, and marked.
    EncodersListing(QWidget *dialogParent, QObject *parent = nullptr, const EncoderCatalog *catalog = nullptr,
                    HardwareEncoderTrials *trials = nullptr);
    ~EncodersListing() override;

    void PrintEncodersClick();
    void PrintEncodersCallback(const QString &piece);
    void PrintEncodersOnEnd(bool received);

    // The output of the listing now collecting, one item per piece, in arrival order.
    QStringList PrintEncodersStringList;

signals:
    void windowShown(TEncoders_Frm *window);

private:
    void listOrShow();
    void runListing();
    void showRows(const EncoderListing::EncoderRows &rows);
    void markHardware(TEncoders_Frm *window, const EncoderListing::EncoderRows &rows);

    QWidget *m_dialogParent;
    QPointer<const EncoderCatalog> m_catalog;
    QPointer<HardwareEncoderTrials> m_trials;
    std::vector<DOSThreadPtr> m_runners;
};
