#pragma once

#include "engine/ConversionJob.h"
#include "ffmpeg/ProbeParser.h"
#include "panel/ProgressText.h"
#include "presets/Types_Unit.h"

#include <QByteArray>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class FrameStrip;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// One job's panel: a title line with a close button over six pages. A view only: it shows what it
// is given and tells which button was pressed; its controls are its own. Its controls are built
// when it is first painted (scrolled into view), and a page's when its tab is first opened: until
// then the panel keeps what they are to show, so that a panel nobody looks at costs little.
class PresetStore;
class PresetListModel;

// The word a job's Convert button shows for its state.
QString JobStateCaption(JobState state);

// What the panels of one window share.
struct PanelsShared
{
    // The presets every panel's list shows; none: the list stays empty.
    PresetStore *presets = nullptr;
    PresetListModel *presetList = nullptr;
    // While held, a panel painted for the first time shows only its outline and file name, and is
    // built when painted again after the hold (a drop being taken in moves panels through the
    // view faster than building them would be worth).
    bool buildingHeld = false;
};

class TFrame1 : public QFrame
{
    Q_OBJECT
public:
    explicit TFrame1(const PanelsShared *shared = nullptr, QWidget *parent = nullptr);

    // Builds the controls now, as a first paint does (the pages but the first wait for their tabs).
    void ensureBuilt();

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
    // What was found of a converted output (its check, its measure), on the same line when no
    // failure or note takes it, and in the search's place once the run is over; an empty text
    // hides it.
    void showMeasures(const QString &text);
    // A quality search's line in the same place while no failure is shown, every try in its
    // tooltip; an empty line hides it.
    void showSearch(const QString &line, const QString &steps);
    void setConvertEnabled(bool enabled);
    // The Pause button beside Convert_Btn: shown while the job converts, reading "Resume" while
    // it is paused; the progress line above the bar then says so too.
    void showPause(bool shown, bool paused);
    // The Preview button under Convert_Btn: shown while the job waits.
    void showPreview(bool shown);
    // The Convert Again button in the same place: shown once a run failed or was aborted.
    void showConvertAgain(bool shown);
    void setPresetEnabled(bool enabled);
    // The goal button beside the preset list (enabled with it): `caption` shows the goal ("≤ 25 MB");
    // empty for none, when it reads "Goal...". `tip` says it in a sentence.
    void showGoal(const QString &caption, const QString &tip);
    // Under the progress bar, after a failure or a preset's note: what became of the goal.
    void showGoalNote(const QString &note);
    // The preset list's selection: the program's choice (no pick is signalled), and what it
    // shows, the user's typing included.
    void selectPreset(int position);
    struct PresetChoice
    {
        int index = -1;
        QString text;
    };
    PresetChoice presetChoice() const;
    // Convert was pressed: the range is fixed from now on, the output's folder and log are there.
    // `preset` also fixes the preset list (a conversion starts).
    void lockForConversion(bool preset);
    // While the job waits in a queue its preset and range stay as they were when it was queued.
    void setQueueLock(bool locked);
    void setOutputFile(const QString &path);
    Range range() const;
    // The picture of the frame at the range's beginning (or end), on the Trim page; `caption` says
    // what it shows. A null image shows nothing.
    // `label`, under the picture, says what it shows in words ("Beginning: 00:01:05").
    void showFrame(bool beginning, const QImage &image, const QString &caption, const QString &label = QString());
    void showFrameLabel(bool beginning, const QString &label);
    // The Trim page's strip of frames (at `times`, whole seconds) and its slider over the file's
    // whole seconds, below the documented controls; their pictures come with showStripFrame and
    // showScrubFrame.
    void showStrip(int lengthSeconds, const QList<int> &times);
    // Why there is no strip, said in its place.
    enum class NoStrip { NoVideo, UnknownLength };
    void showNoStrip(NoStrip why);
    void showStripFrame(int index, const QImage &image);
    // The picture of the moment the slider shows; one for another moment is not shown.
    void showScrubFrame(int seconds, const QImage &image);
    // The moment the slider shows, in whole seconds.
    int scrubPosition() const;
    // The slider's moment becomes the range's beginning (or end), as typing it in would make it.
    void SetBegin_BtnClick();
    void SetEnd_BtnClick();
    bool trimBuilt() const { return COnversion_Pnl != nullptr; }
    // The file's thumbnail on the Input Info page, and as the file name's tooltip when the cache
    // keeps it (`cachedAt`).
    void showThumbnail(const QImage &image, const QString &cachedAt);
    // The whole range as a program's choice (a restored job's), its mode included.
    void setRange(const Range &range);
    void setBeginningTime(const QString &text);
    void setEndTime(const QString &text);
    // The output page's memo, once built: `header` (when not empty) over `lines`; the last line in view.
    void showMemo(const QString &lines, const QString &header);
    bool hasMemo() const { return FFmpeg_Memo != nullptr; }
    // Appends lines to the memo (once built), then keeps only the newest `shown` of the lines
    // under the header, which becomes `header`; the last line stays in view.
    void appendMemo(const QString &lines, int shown, const QString &header);

    // Whole-input or range mode of the trim page.
    void Conversion_All_RadioBtnClick();
    void Conversion_Time_RadioBtnClick();
    void Beginning_Time_LblExit();
    void End_Time_LblExit();

signals:
    void convertClicked();
    void pauseClicked();
    // Preview was pressed: a sample of the file is to be encoded with its plan.
    void previewClicked();
    // Convert Again was pressed: the file is to wait to be converted once more.
    void convertAgainClicked();
    void closeClicked();
    void saveLogClicked();
    void inputFolderClicked();
    void outputFolderClicked();
    void beginningSetClicked();
    void endSetClicked();
    // The user picked an entry of the preset list.
    void presetPicked();
    // The user pressed the goal button.
    void goalClicked();
    // The user changed the range's mode or one of its times.
    void rangeEdited();
    // The Trim page has been opened for the first time.
    void trimOpened();
    // The strip's slider shows another moment (whole seconds): its picture is wanted.
    void scrubbed(int seconds);
    // The panel has built its controls: it is on screen.
    void built();
    // The output page has been built: its memo waits to be shown what there is.
    void memoBuilt();
    // The presets were published and the preset list follows its choice (or lost it).
    void presetsRefreshed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two time fields and their Set buttons, which only the range mode uses.
    void setTimeControlsEnabled(bool enabled);
    // The steps of ensureBuilt; buildOutline returns the column that holds the title and the tabs.
    QVBoxLayout *buildOutline();
    void buildTitle(QVBoxLayout *p1);
    void buildProgressPage();
    void buildProgressColumn();
    void buildPresetCombo();
    void buildConvertButtons();
    void addPagesBuiltLater();
    void connectControls();
    void filterDropsAndWheel();
    void buildPage(int index);
    void buildTrim();
    // The steps of buildTrim, in its page's column `trim`.
    void buildRangeModes(QVBoxLayout *trim);
    QFrame *buildTimeRow(const char *rowName, const char *labelName, const QString &caption, int labelWidth,
                         const char *fieldName, const char *buttonName, QLabel *&lbl, QLineEdit *&field,
                         QPushButton *&btn);
    void buildTimeRows(QVBoxLayout *trim);
    void connectTrim();
    void buildFramePictures();
    // The strip, the slider, the moment's picture and its buttons, under the page's controls; shown
    // (and the panel higher by them) while the Trim page is open.
    void buildScrub(QVBoxLayout *trimPage);
    void fitTrimHeight();
    void scrubTo(int seconds);
    void showScrubTime();
    // The strip and what goes with it, or none of them (a note in their place).
    void showScrubControls(bool shown);
    void buildInputInfo();
    void buildOutputInfo();
    void buildCommandOutput();
    void buildProcess();
    // A control's text, or what it is to show once its page is built.
    void setText(QLabel *label, const char *name, const QString &text);
    void setText(QLineEdit *field, const char *name, const QString &text);
    QString text(const QLineEdit *field, const char *name, const QString &initial) const;
    // What a page built now starts with: the text kept for it, else its first text.
    QString pendingText(const char *name, const QString &initial);
    void setMemoHeader(const QString &header);

    QFrame *Panel2 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *FileName_Lbl = nullptr;
    QPushButton *Close_Btn = nullptr;
    QTabWidget *AboutForm = nullptr;

    // "Progress"
    QWidget *Convert = nullptr;
    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    QComboBox *preset_Combo = nullptr;
    QFrame *Panel5 = nullptr;
    QLabel *Progression_Lbl = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QLabel *Failure_Lbl = nullptr;
    QLabel *Search_Lbl = nullptr;
    QPushButton *Convert_Btn = nullptr;
    QPushButton *Pause_Btn = nullptr;
    QPushButton *Preview_Btn = nullptr;
    QPushButton *ConvertAgain_Btn = nullptr;
    QPushButton *Goal_Btn = nullptr;

    // "Trim"
    QWidget *Trim = nullptr;
    QFrame *COnversion_Pnl = nullptr;
    QRadioButton *Conversion_All_RadioBtn = nullptr;
    QRadioButton *Conversion_Time_RadioBtn = nullptr;
    QFrame *Panel8 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Beginning_Time_Lbl = nullptr;
    QPushButton *Beginning_Time_Set_Btn = nullptr;
    QFrame *Panel7 = nullptr;
    QLabel *Label1 = nullptr;
    // The frames at the range's ends, over the page's free space, outside its layout.
    QLabel *Beginning_Frame_Img = nullptr;
    QLabel *End_Frame_Img = nullptr;
    QImage m_frameImages[2];
    QString m_frameCaptions[2];
    QLabel *Beginning_Frame_Lbl = nullptr;
    QLabel *End_Frame_Lbl = nullptr;
    QString m_frameLabels[2];
    QFrame *Scrub_Pnl = nullptr;
    FrameStrip *Frame_Strip = nullptr;
    QSlider *Scrub_Slider = nullptr;
    QLabel *ScrubFrame_Img = nullptr;
    QLabel *ScrubTime_Lbl = nullptr;
    QLabel *Strip_Note_Lbl = nullptr;
    QPushButton *SetBegin_Btn = nullptr;
    QPushButton *SetEnd_Btn = nullptr;
    bool m_stripShown = false;
    int m_aboutHeight = 0; // the tabs' and the panel's heights without the strip
    int m_panelHeight = 0;
    void placeFramePictures();
    QLabel *Thumbnail_Img = nullptr;
    QImage m_thumbnail;
    QString m_thumbnailTip;
    void paintThumbnail();
    void paintFrame(int which);
    QLineEdit *End_Time_Lbl = nullptr;
    QPushButton *End_Time_Set_Btn = nullptr;

    // "Input Info"
    QWidget *Input_Info = nullptr;
    QLabel *Input_File_Lbl = nullptr;
    QLabel *VideoCodec_Lbl = nullptr;
    QLabel *AudioCodec_Lbl = nullptr;
    QLabel *Duration_Lbl = nullptr;
    QLabel *FileSize_Lbl = nullptr;
    QPushButton *Input_Folder_Btn = nullptr;

    // "Output Info"
    QWidget *Output_Info = nullptr;
    QLabel *Output_File_Lbl = nullptr;
    QLabel *Output_Duration_Lbl = nullptr;
    QLabel *Estimated_Filesize_Lbl = nullptr;
    QLabel *Estimated_Conversion_Time_Lbl = nullptr;
    QLabel *Progression2_Lbl = nullptr;
    QPushButton *Output_Folder_Btn = nullptr;

    // "Command Output"
    QWidget *Command_Output = nullptr;
    QPlainTextEdit *FFmpeg_Memo = nullptr;
    QFrame *Panel6 = nullptr;
    QPushButton *Save_Log_Btn = nullptr;

    // "Process"
    QWidget *Memory = nullptr;
    QLabel *Process_ID_Lbl = nullptr;
    QLabel *MemoryUsage_Lbl = nullptr;

    void elideFailure();
    // As high as its pages need in the font in use, never lower than its given size.
    void fitHeight();
    // The last progress line given, with "paused" before it while the conversion is.
    void showProgression();
    QString m_progression;
    // The line under the progress bar: the failure, else what became of the chosen preset.
    const QString &failureLine() const
    {
        return !m_failure.isEmpty()       ? m_failure
               : !m_presetNote.isEmpty() ? m_presetNote
               : !m_goalNote.isEmpty()   ? m_goalNote
                                         : m_measures;
    }
    void showGoalCaption();
    void showFailureLine();
    void elideSearch();
    void presetRefreshed(bool removed, const QString &title);
    QString m_failure;
    QString m_search;
    QString m_searchSteps;
    QString m_presetNote;
    QString m_goalNote;
    QString m_goalCaption;
    QString m_goalTip;
    QString m_measures; // what was found of a converted output (the check's figures)
    // The choice of a panel not built yet, across a publish.
    std::optional<Tpreset> m_keptChoice;
    bool m_keptUnbuilt = false;

    // For the controls not built yet.
    bool m_buildQueued = false;
    const PanelsShared *m_shared = nullptr;
    QHash<QByteArray, QString> m_pendingTexts;
    int m_progress = 0;
    bool m_convertEnabled = true;
    bool m_pauseShown = false;
    bool m_paused = false;
    bool m_previewShown = true;
    bool m_againShown = false;
    bool m_presetEnabled = true;
    int m_presetIndex = 0;
    bool m_rangeMode = false;
    bool m_choicesEnabled = true;
    bool m_timeControlsEnabled = false;
    bool m_outputFolderEnabled = false;
    bool m_saveLogEnabled = false;
    bool m_memoHasHeader = false;
};
