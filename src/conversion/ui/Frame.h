#pragma once

#include "conversion/ConversionJob.h"
#include "conversion/ProbeParser.h"
#include "conversion/ProgressTick.h"

#include <QFrame>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// One job's panel: a title line with a close button over six pages. A view only: it shows what it
// is given and tells which button was pressed; its controls are its own.
class TFrame1 : public QFrame
{
    Q_OBJECT
public:
    explicit TFrame1(QWidget *parent = nullptr);

    // What the user chose on the trim page.
    struct Range
    {
        bool enabled = false; // "Set Time to convert"
        QString beginning;
        QString end;
    };

    void setInputFile(const QString &fileName, const QString &path);
    // The probe's findings; the end of the range becomes the input's duration.
    void showProbe(const ProbeInfo &probe, const QString &readableFileSize);
    // Controls whose entry is empty keep their text.
    void showProgress(const ProgressLabels &labels);
    void setState(JobState state);
    // Why the conversion failed, under the progress bar; an empty text hides it.
    void showFailure(const QString &reason);
    void setConvertEnabled(bool enabled);
    // Convert was pressed: the range is fixed from now on, the output's folder and log are there.
    // `preset` also fixes the preset list (a conversion starts).
    void lockForConversion(bool preset);
    // While the job waits in a queue its preset and range stay as they were when it was queued.
    void setQueueLock(bool locked);
    void setOutputFile(const QString &path);
    Range range() const;
    void setBeginningTime(const QString &text);
    void setEndTime(const QString &text);
    // Appends lines to the memo and keeps its last line in view.
    void appendMemo(const QString &text);
    // The memo's lines as they stand, the user's own typing included.
    QStringList memoLines() const;
    // The preset list, which the presets follow by themselves.
    QComboBox *presetCombo() const { return preset_Combo; }

    // Whole-input or range mode of the trim page.
    void Conversion_All_RadioBtnClick();
    void Conversion_Time_RadioBtnClick();
    void Beginning_Time_LblExit();
    void End_Time_LblExit();

signals:
    void convertClicked();
    void closeClicked();
    void saveLogClicked();
    void inputFolderClicked();
    void outputFolderClicked();
    void beginningSetClicked();
    void endSetClicked();
    // The user picked an entry of the preset list.
    void presetPicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two time fields and their Set buttons, which only the range mode uses.
    void setTimeControlsEnabled(bool enabled);

    QFrame *Panel2;
    QFrame *Panel1;
    QLabel *FileName_Lbl;
    QPushButton *Close_Btn;
    QTabWidget *AboutForm;

    // "Progress"
    QWidget *Convert;
    QFrame *Panel3;
    QFrame *Panel4;
    QComboBox *preset_Combo;
    QFrame *Panel5;
    QLabel *Progression_Lbl;
    QProgressBar *ProgressBar;
    QLabel *Failure_Lbl;
    QPushButton *Convert_Btn;

    // "Trim"
    QWidget *Trim;
    QFrame *COnversion_Pnl;
    QRadioButton *Conversion_All_RadioBtn;
    QRadioButton *Conversion_Time_RadioBtn;
    QFrame *Panel8;
    QLabel *Label2;
    QLineEdit *Beginning_Time_Lbl;
    QPushButton *Beginning_Time_Set_Btn;
    QFrame *Panel7;
    QLabel *Label1;
    QLineEdit *End_Time_Lbl;
    QPushButton *End_Time_Set_Btn;

    // "Input Info"
    QWidget *Input_Info;
    QLabel *Input_File_Lbl;
    QLabel *VideoCodec_Lbl;
    QLabel *AudioCodec_Lbl;
    QLabel *Duration_Lbl;
    QLabel *FileSize_Lbl;
    QPushButton *Input_Folder_Btn;

    // "Output Info"
    QWidget *Output_Info;
    QLabel *Output_File_Lbl;
    QLabel *Output_Duration_Lbl;
    QLabel *Estimated_Filesize_Lbl;
    QLabel *Estimated_Conversion_Time_Lbl;
    QLabel *Progression2_Lbl;
    QPushButton *Output_Folder_Btn;

    // "Command Output"
    QWidget *Command_Output;
    QPlainTextEdit *FFmpeg_Memo;
    QFrame *Panel6;
    QPushButton *Save_Log_Btn;

    // "Process"
    QWidget *Memory;
    QLabel *Process_ID_Lbl;
    QLabel *MemoryUsage_Lbl;

    void elideFailure();
    QString m_failure;
};
