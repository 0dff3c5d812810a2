#pragma once

#include "app/DesktopLink.h"
#include "engine/ConversionSession.h"
#include "engine/JobSource.h"
#include "app/SessionKeeper.h"
#include "panel/TVideoConversion_Unit.h"
#include "core/MediaScan.h"
#include "core/NameAliases.h"
#include "presets/PresetListModel.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

struct EncoderList;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class EncodersListing;
class FileIntake;
class WatchedFolders;

class TMain_Frm : public QMainWindow, public JobHost
{
    Q_OBJECT
public:
    // `presets` is the window's list, which it loads at its first activation and hands to its
    // panels and its Presets Manager; its maker owns it and keeps it beyond the window.
    explicit TMain_Frm(PresetStore &presets, QWidget *parent = nullptr);
    ~TMain_Frm() override;

    // The panels of the session's jobs, in its order.
    TVideoConversions VideoConversions{m_session};
    qint32 VideoConversionsCount = 0;
    quint64 FTotalMemory = 0;

    void FormActivate();
    void Timer1Timer();
    // The queue at a glance in the window's title while it runs: files ended of all, the share
    // done, the time left.
    void showQueueProgress();
    void Add1Click();
    // Every file below a folder whose type is video or audio becomes a job.
    void AddFolder1Click();
    // Every waiting job with a preset goes into the queue.
    void ConvertAll1Click();
    // Gives every waiting job the same preset.
    void OnePreset1Click();
    // Gives every waiting file the goal chosen, those whose preset can take it.
    void OneGoal1Click();
    ConversionQueue &conversionQueue() { return m_session.queue(); }
    DesktopLink &desktopLink() { return m_desktop; }
    // Where outputs go: beside each input, or a chosen folder (keeping Add Folder's subfolders
    // or not). Remembered.
    void OutputFolder1Click();
    void PresetManager1Click();
    void PrintEncodersClick();
    // The encoders listing for the preset form, when it has come whole; else nothing.
    const EncoderList *choiceListing() const;
    void About1Click();
    void WatchFolder1Click();
    // The short help page (F1): the placeholders a preset's command may hold, and the menu.
    void Help1Click();
    // The Add dialog's filters: the video and audio files first, then every file.
    static QString addFilter();
    // The program is being ended from outside (a signal): closes as on "Yes" to "Really close ?",
    // without asking, since nobody is there to answer, and leaves the event loop.
    void quitWithoutAsking();
    // Keeps the job list on disk so that an unclean end (a crash, a kill, a logout) can be
    // recovered from, and offers at the first activation what the last such end left. Only one
    // instance keeps it; a window that is not asked to keeps nothing.
    void keepSession();
    SessionKeeper *sessionKeeper() const { return m_keeper.get(); }
    // A job and its panel for the file, with what came with it (the name a link stands for, the
    // folder walked, what was kept of it); nothing for a file already loaded.
    void AddFile(const JobSource &source);
    // A file given by its path alone; one of this program's links for a name that is not UTF-8
    // (pathForName) stands for that name.
    void AddFile(const QString &path);
    bool IsFileLoaded(const QString &name) const;
    // The local files of a drop, in order, each handed to AddFile: a few at once, the rest in
    // slices between turns of the event loop, behind any still waiting.
    void WMDropFiles(const QMimeData *mime);
    // The local files of a drop's URLs, or of a later start's, taken in as WMDropFiles does; named
    // before the window's first activation, they come in with the files it was started with.
    void openUrls(const QList<QUrl> &urls);
    // Files of drops, Add and Add Folder not taken in yet.
    FileIntake &intake() { return *m_intake; }
    // Files named on the command line; added once the presets are loaded.
    void setStartupFiles(const QList<JobSource> &files) { m_startupFiles = files; }
    void setStartupFiles(const QStringList &paths);
    // The file to take in, given its name as the system's bytes: a name that is not UTF-8 is
    // reached through a link; an empty path when none could be made.
    JobSource sourceForName(const QByteArray &rawPath);
    // Its path alone.
    QString pathForName(const QByteArray &rawPath) { return sourceForName(rawPath).path; }
    EncodersListing *encodersListing() const { return m_encoders; }
    // The Presets Manager or About window last opened (for tests).
    QWidget *lastSecondaryWindow() const { return m_lastSecondary; }

    // JobHost
    ConversionSession &session() override { return m_session; }
    const PanelsShared &panelsShared() const override { return m_panels; }
    void placePanel(TFrame1 *panel) override;
    void removeJob(TVideoConversion *job) override;
    QWidget *dialogParent() override { return this; }
    IDialogs &dialogs() override { return ::dialogs(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCentralArea();
    // The client area a panel needs to be seen whole.
    static QSize panelRoom();
    // The scrolled column the panels go into, with the hint of the empty window.
    QWidget *buildColumn();
    void buildMenu();
    // From Convert All to When the queue ends.
    void buildQueueItems();
    void connectMenu();
    void startWatchedFolders();
    void followQueueAndSession();
    void buildIntake();
    // Where and how large the window was left, and the timer that keeps its place.
    void restorePlace();
    void startStatusTimer();
    void showSecondary(QWidget *window);
    void buildParallelMenu();
    // Where the file and folder choosers start: the folder last used, else the current one.
    static QString lastFolder();
    void queueFinished(const JobTally &summary);
    void buildWhenDoneMenu();
    void buildLowPriorityItem();
    void buildCheckOutputsItem();
    // "If the Output Exists", beside Output Folder...: refuse, add a number or replace. Remembered.
    void buildIfExistsMenu();
    // The shortcuts of the menu's commands, shown in the menu.
    void setShortcuts();
    // The empty window's Add Files... button shows while no panel is there.
    void showEmptyHint();
    void updatePauseItems();
    // AddFile, true when it made a job.
    bool takeIn(const JobSource &source);
    // Panels come into view faster than they are worth building while a drop is taken in.
    void holdPanelBuilding(bool hold);
    // Holds the column's layout while a slice of panels comes in, or lays it out once for all.
    void layColumnOut(bool now);
    // What Add Folder tells once its files have been taken in.
    void folderAdded(const MediaScan::Result &found, int added);
    void restoreLastSession();
    void tellLastSessionUnreadable(const SessionKeeper::Left &left);
    // The button chosen: 0 restores and continues, 1 restores, 2 discards.
    int askRestoreLastSession(int n);
    // The last session's files to take in again, and what the user is to hear of them.
    struct RestoredFiles
    {
        QList<JobSource> files;
        QStringList missing, keptCommands;
        int unknown = 0; // files to be converted with a command no preset holds
    };
    RestoredFiles restoredFiles(const QList<KeptJob> &jobs);
    // However many there are, the first few, one per line.
    static QString listed(const QStringList &items, int shown);
    bool askToRunKeptCommands(int unknown, const QStringList &keptCommands);
    void tellMissingFiles(const QStringList &missing);
    // The restored job has been probed (or was already): it goes back into the queue.
    void continueRestored(TVideoConversion *job, const ConversionJob::Request &plan);
    void applyOutputPlace();

    ConversionSession m_session;
    DesktopLink m_desktop{m_session};
    PresetStore &m_presets;
    PresetListModel m_presetList{m_presets};
    PanelsShared m_panels;
    QMenu *WhenDone1;
    QAction *AddFolder1;
    QAction *ConvertAll1;
    QAction *StopQueue1;
    QAction *PauseAll1;
    QAction *ResumeAll1;
    QAction *LowPriority1;
    QAction *CheckOutputs1;
    QAction *OnePreset1;
    QAction *OneGoal1;
    QMenu *Parallel1;
    QAction *OutputFolder1;
    QMenu *IfExists1 = nullptr;
    QAction *Help1 = nullptr;
    class QPushButton *AddFiles_Btn = nullptr;

    QScrollArea *ScrollBox1;
    QLabel *Label1;
    QLabel *Status_Lbl;
    QTimer *Timer1;
    QMenu *Menu1;
    QAction *Add1;
    QAction *PresetManager1;
    QAction *PrintEncoders;
    QAction *Exit1;
    QAction *WatchFolder1;
    WatchedFolders *m_watched = nullptr; // the rules' folders, watched while the window runs
    QAction *About1;
    void stopConversionsAndSavePosition();
    // The window was moved or resized: its place is kept a second after the last change.
    void placeChanged();
    void keepPlace();
    QRect m_keptPlace;
    QTimer *m_placeTimer = nullptr;

    QVBoxLayout *m_column = nullptr;
    static constexpr int kPanelsPerGroup = 50;
    static constexpr int kGroupsPerBlock = 10;
    QPointer<QWidget> m_topGroup;
    QPointer<QWidget> m_topBlock;
    QList<QPointer<QWidget>> m_groupsToLayOut;
    bool m_columnHeld = false;
    FileIntake *m_intake = nullptr;
    NameAliases m_aliases;
    bool m_panelBuildingHeld = false;
    EncodersListing *m_encoders = nullptr;
    QPointer<QWidget> m_lastSecondary;
    QList<JobSource> m_startupFiles;
    bool m_activated = false;
    std::unique_ptr<SessionKeeper> m_keeper;
    bool m_continueRestored = false;
    // Restored files whose kept command no preset holds are converted with it (the user said so).
    bool m_runKeptCommands = false;
    bool m_closing = false; // the user confirmed the close
};
