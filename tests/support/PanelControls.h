#pragma once

#include "panel/Frame.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

class TVideoConversion;

// A panel's controls, found by their object names as a user's tools would find them, once the
// panel has been built (as its first paint does) and every tab opened (pages are built then).
// Reads like the panel itself: panel(job)->Convert_Btn.
struct PanelControls
{
    explicit PanelControls(TFrame1 *panel);
    const PanelControls *operator->() const { return this; }

    TFrame1 *frame;
    QFrame *Panel2;
    QFrame *Panel1;
    QLabel *FileName_Lbl;
    QPushButton *Close_Btn;
    QTabWidget *AboutForm;
    QWidget *Convert;
    QFrame *Panel3;
    QFrame *Panel4;
    QComboBox *preset_Combo;
    QFrame *Panel5;
    QLabel *Progression_Lbl;
    QProgressBar *ProgressBar;
    QLabel *Failure_Lbl;
    QPushButton *Convert_Btn;
    QPushButton *Pause_Btn;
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
    QWidget *Input_Info;
    QLabel *Input_File_Lbl;
    QLabel *VideoCodec_Lbl;
    QLabel *AudioCodec_Lbl;
    QLabel *Duration_Lbl;
    QLabel *FileSize_Lbl;
    QPushButton *Input_Folder_Btn;
    QWidget *Output_Info;
    QLabel *Output_File_Lbl;
    QLabel *Output_Duration_Lbl;
    QLabel *Estimated_Filesize_Lbl;
    QLabel *Estimated_Conversion_Time_Lbl;
    QLabel *Progression2_Lbl;
    QPushButton *Output_Folder_Btn;
    QWidget *Command_Output;
    QPlainTextEdit *FFmpeg_Memo;
    QFrame *Panel6;
    QPushButton *Save_Log_Btn;
    QWidget *Memory;
    QLabel *Process_ID_Lbl;
    QLabel *MemoryUsage_Lbl;
};

PanelControls panel(const TVideoConversion *job);

// Opens a panel's tab by its caption, as the user does once the panel is in view (so built).
void openTab(const TVideoConversion *job, const QString &caption);
