#include "app/Main_Frm_Unit.h"

#include "ffmpeg/HardwareEncoders.h"
#include "ffmpeg/ToolCommands.h"

#include "panel/GoalChoice.h"

#include "app/About_Frm.h"
#include "app/Encoders_Unit.h"
#include "app/Help_Frm.h"
#include "app/WatchFolders_Frm.h"
#include "panel/Frame.h"
#include "cli/TallyText.h"
#include "engine/FileIntake.h"
#include "core/MediaScan.h"
#include "core/Registry_Unit.h"
#include "core/Time_Unit.h"
#include "core/Translations.h"
#include "core/WindowPlace.h"
#include "ffmpeg/OutputTarget.h"
#include "ffmpeg/PresetChoices.h"
#include "engine/EncoderCatalog.h"
#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "presets/PresetStore.h"
#include "presets/ui/Presets_Manager_Frm.h"
#include "process/Tools.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// The resources live in a static library: their registration must be pulled in by hand.
static void initResources()
{
    // The macro cannot be used inside a namespace, so it sits in a plain static function at global
    // scope.
    Q_INIT_RESOURCE(resources);
}

TMain_Frm::TMain_Frm(PresetStore &presets, QWidget *parent)
    : QMainWindow(parent), m_presets(presets)
{
    m_panels.presets = &m_presets;
    m_panels.presetList = &m_presetList;
    initResources();
    setObjectName(QStringLiteral("Main_Frm"));
    setWindowTitle(Translations::ProgramName());
    setWindowIcon(QIcon(QStringLiteral(":/icons/harvolt-video-converter.svg")));
    setAcceptDrops(true);

    buildCentralArea();
    buildMenu();
    connectMenu();
    // The client area (border included) lies below the menu bar, which is part of the window
    // here unless the desktop shows the menus elsewhere.
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->heightForWidth(590);
    // At least a whole panel in view, in whatever font the desktop gives it.
    const QSize room = panelRoom();
    resize(qMax(590, room.width()), qMax(289, room.height()) + qMax(0, menuHeight));

    m_encoders = new EncodersListing(this, this, &m_session.encoders(), &m_session.trials());

    buildIntake();
    restorePlace();
    startStatusTimer();
}

QSize TMain_Frm::panelRoom()
{
    TFrame1 sample;
    sample.ensureBuilt();
    // The column's margins, and the status line under it.
    return {sample.minimumWidth() + 14, qMax(sample.minimumHeight(), sample.sizeHint().height()) + 14 + 22};
}

void TMain_Frm::buildCentralArea()
{
    auto *central = new QWidget(this);
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(7, 7, 7, 7);
    v->setSpacing(0);
    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    // A window narrower than a panel scrolls sideways to the panel's right-hand buttons.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidget(buildColumn());
    v->addWidget(ScrollBox1, 1);
    Status_Lbl = new QLabel(central);
    Status_Lbl->setObjectName(QStringLiteral("Status_Lbl"));
    Status_Lbl->setFixedHeight(22);
    Status_Lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(Status_Lbl);
    setCentralWidget(central);
}

QWidget *TMain_Frm::buildColumn()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addStretch(1);
    //: The hint in the empty window
    Label1 = new QLabel(tr("Drag'n Drop Files Here !"), content);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(108);
    QFont hint = Label1->font();
    // Carlito has Calibri's metrics.
    hint.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    hint.setPixelSize(25);
    Label1->setFont(hint);
    m_column->addWidget(Label1);
    // Below the hint: the way in for whoever does not drag.
    auto *addRow = new QHBoxLayout;
    addRow->setContentsMargins(0, 0, 0, 12);
    //: Button of the empty window, below "Drag'n Drop Files Here !": opens the Add dialog
    AddFiles_Btn = new QPushButton(tr("Add Files..."), content);
    AddFiles_Btn->setObjectName(QStringLiteral("AddFiles_Btn"));
    addRow->addStretch(1);
    addRow->addWidget(AddFiles_Btn);
    addRow->addStretch(1);
    m_column->addLayout(addRow);
    return content;
}

void TMain_Frm::buildMenu()
{
    //: The menu bar's only menu, which holds every command
    Menu1 = menuBar()->addMenu(tr("Menu"));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    //: Menu item: adds a file, chosen in a file dialog
    Add1 = Menu1->addAction(tr("Add"));
    Add1->setObjectName(QStringLiteral("Add1"));
    //: Menu item: adds every video and audio file below a folder
    AddFolder1 = Menu1->addAction(tr("Add Folder..."));
    AddFolder1->setObjectName(QStringLiteral("AddFolder1"));
    Menu1->addSeparator();
    buildQueueItems();
    //: Menu item: opens the list of folders whose new files are converted on their own
    WatchFolder1 = Menu1->addAction(tr("Watch Folder..."));
    WatchFolder1->setObjectName(QStringLiteral("WatchFolder1"));
    Menu1->addSeparator();
    //: Menu item: opens the window where presets (named ffmpeg commands) are edited
    PresetManager1 = Menu1->addAction(tr("Preset Manager"));
    PresetManager1->setObjectName(QStringLiteral("PresetManager1"));
    //: Menu item: shows the list of encoders the installed ffmpeg offers
    PrintEncoders = Menu1->addAction(tr("Print Encoders"));
    PrintEncoders->setObjectName(QStringLiteral("PrintEncoders"));
    //: Menu item: closes the program
    Exit1 = Menu1->addAction(tr("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Menu1->addSeparator();
    //: Menu item (F1): a short help page with the command placeholders and the menu's items
    Help1 = Menu1->addAction(tr("Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    //: Menu bar entry: opens the About window
    About1 = menuBar()->addAction(tr("About"));
    About1->setObjectName(QStringLiteral("About1"));
    setShortcuts();
}

void TMain_Frm::setShortcuts()
{
    Add1->setShortcut(QKeySequence::Open);
    AddFolder1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    ConvertAll1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    // QKeySequence::Quit is empty on some desktops.
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Help1->setShortcut(QKeySequence::HelpContents);
    if (Help1->shortcut().isEmpty())
        Help1->setShortcut(QKeySequence(Qt::Key_F1));
    // The window's, whichever widget has the focus.
    for (QAction *a : {Add1, AddFolder1, ConvertAll1, Exit1, Help1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setShortcutVisibleInContextMenu(true);
        addAction(a);
    }
}

void TMain_Frm::buildQueueItems()
{
    //: Menu item: queues every waiting file that has a preset
    ConvertAll1 = Menu1->addAction(tr("Convert All"));
    ConvertAll1->setObjectName(QStringLiteral("ConvertAll1"));
    //: Menu item: running conversions finish, the queued files go back to waiting
    StopQueue1 = Menu1->addAction(tr("Stop Queue"));
    StopQueue1->setObjectName(QStringLiteral("StopQueue1"));
    StopQueue1->setEnabled(false);
    //: Menu item: pauses every running conversion and holds the queue
    PauseAll1 = Menu1->addAction(tr("Pause All"));
    PauseAll1->setObjectName(QStringLiteral("PauseAll1"));
    //: Menu item: resumes every paused conversion
    ResumeAll1 = Menu1->addAction(tr("Resume All"));
    ResumeAll1->setObjectName(QStringLiteral("ResumeAll1"));
    //: Menu item: gives every waiting file the same preset
    OnePreset1 = Menu1->addAction(tr("Use One Preset For All..."));
    OnePreset1->setObjectName(QStringLiteral("OnePreset1"));
    //: Menu item: gives every waiting file the same goal (a size or a quality for its output)
    OneGoal1 = Menu1->addAction(tr("Use One Goal For All..."));
    OneGoal1->setObjectName(QStringLiteral("OneGoal1"));
    //: Submenu: how many ffmpeg conversions run at the same time (1, 2, 4, 8...)
    Parallel1 = Menu1->addMenu(tr("Conversions At Once"));
    Parallel1->setObjectName(QStringLiteral("Parallel1"));
    buildParallelMenu();
    buildLowPriorityItem();
    //: Menu item: where converted files go (beside each input or into a chosen folder)
    OutputFolder1 = Menu1->addAction(tr("Output Folder..."));
    OutputFolder1->setObjectName(QStringLiteral("OutputFolder1"));
    buildIfExistsMenu();
    //: Submenu: what the computer does once Convert All has ended (nothing, quit, suspend, power off)
    WhenDone1 = Menu1->addMenu(tr("When the queue ends"));
    WhenDone1->setObjectName(QStringLiteral("WhenDone1"));
    buildWhenDoneMenu();
    buildCheckOutputsItem();
}

void TMain_Frm::connectMenu()
{
    connect(Add1, &QAction::triggered, this, guard(this, [this] { Add1Click(); }));
    connect(AddFolder1, &QAction::triggered, this, guard(this, [this] { AddFolder1Click(); }));
    connect(ConvertAll1, &QAction::triggered, this, guard(this, [this] { ConvertAll1Click(); }));
    connect(StopQueue1, &QAction::triggered, this, guard(this, [this] { conversionQueue().stop(); }));
    connect(OnePreset1, &QAction::triggered, this, guard(this, [this] { OnePreset1Click(); }));
    connect(OneGoal1, &QAction::triggered, this, guard(this, [this] { OneGoal1Click(); }));
    connect(OutputFolder1, &QAction::triggered, this, guard(this, [this] { OutputFolder1Click(); }));
    applyOutputPlace();
    followQueueAndSession();
    connect(PresetManager1, &QAction::triggered, this, guard(this, [this] { PresetManager1Click(); }));
    connect(PrintEncoders, &QAction::triggered, this, guard(this, [this] { PrintEncodersClick(); }));
    connect(Exit1, &QAction::triggered, this, guard(this, [this] { close(); }));
    connect(About1, &QAction::triggered, this, guard(this, [this] { About1Click(); }));
    connect(Help1, &QAction::triggered, this, guard(this, [this] { Help1Click(); }));
    connect(AddFiles_Btn, &QPushButton::clicked, this, guard(this, [this] { Add1Click(); }));
    connect(WatchFolder1, &QAction::triggered, this, guard(this, [this] { WatchFolder1Click(); }));
    startWatchedFolders();
}

void TMain_Frm::startWatchedFolders()
{
    // A watched folder's file is a panel like a dropped one, found again by its path.
    m_watched = new WatchedFolders(m_session, m_presets, [this](const JobSource &source) -> TVideoConversion * {
        if (IsFileLoaded(source.path))
            return nullptr;
        AddFile(source);
        for (int i = VideoConversions.Count() - 1; i >= 0; --i) {
            if (VideoConversions.Items(i)->job()->inputPath() == source.path)
                return VideoConversions.Items(i);
        }
        return nullptr;
    }, this);
    m_watched->apply(ReadWatchRules());
}

void TMain_Frm::WatchFolder1Click()
{
    auto *form = new WatchFolders_Frm(dialogs(), m_presets, this);
    connect(form, &WatchFolders_Frm::changed, m_watched, &WatchedFolders::apply);
    showSecondary(form);
}

void TMain_Frm::followQueueAndSession()
{
    connect(&conversionQueue(), &ConversionQueue::changed, this, [this] {
        StopQueue1->setEnabled(conversionQueue().queuedCount() > 0);
        updatePauseItems();
        // Held or released: the title says so at once, not at the next second.
        showQueueProgress();
    });
    connect(PauseAll1, &QAction::triggered, this, guard(this, [this] { m_session.pauseAll(); }));
    connect(ResumeAll1, &QAction::triggered, this, guard(this, [this] { m_session.resumeAll(); }));
    connect(&m_session, &ConversionSession::jobStateChanged, this, [this] { updatePauseItems(); });
    connect(&m_session, &ConversionSession::jobPauseChanged, this, [this] { updatePauseItems(); });
    connect(&m_session, &ConversionSession::jobRemoved, this, [this] { updatePauseItems(); });
    // Told once; the conversions go on.
    connect(&m_session, &ConversionSession::ledgerFailed, this, [this](const QString &reason) {
        //: %1 is the system's reason
        dialogs().message(this, tr("The outputs being written cannot be noted on disk (%1): were the program cut off, "
                                   "an incomplete output could be left in place. The conversions go on.").arg(reason),
                          IDialogs::Icon::Warning);
    }, Qt::QueuedConnection);
    updatePauseItems();
    connect(&m_session, &ConversionSession::queueFinished, this,
            [this](const JobTally &summary) {
                // A close the user confirmed ends the queue; nobody is there to read its summary.
                if (!m_closing)
                    guarded(this, [&] { queueFinished(summary); });
            });
}

void TMain_Frm::buildIntake()
{
    m_intake = new FileIntake([this](const JobSource &source) { return takeIn(source); }, this);
    // The column is laid out once per slice of panels, not once per panel.
    connect(m_intake, &FileIntake::sliceStarted, this, [this] { layColumnOut(false); });
    connect(m_intake, &FileIntake::sliceEnded, this, [this] {
        layColumnOut(true);
        holdPanelBuilding(m_intake->busy());
    });
}

void TMain_Frm::restorePlace()
{
    // FormCreate: where and how large it was left, whole on a screen of this desktop.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    m_keptPlace = WindowPlace::Fit(WindowPlace::Read(), size(), screens);
    resize(m_keptPlace.size());
    move(m_keptPlace.topLeft());
    // A crash or a kill keeps the last place too; a drag's stream of moves makes one write.
    m_placeTimer = new QTimer(this);
    m_placeTimer->setSingleShot(true);
    m_placeTimer->setInterval(1000);
    connect(m_placeTimer, &QTimer::timeout, this, [this] { keepPlace(); });
}

void TMain_Frm::startStatusTimer()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guard(this, [this] { Timer1Timer(); }));
    Timer1->start();
}

TMain_Frm::~TMain_Frm()
{
    // Nothing queued may start while the jobs go, and nobody hears of the queue meanwhile; jobs go
    // before the panels' parent does. No file waiting to be taken in becomes a job on the way.
    m_intake->clear();
    m_intake->disconnect(this);
    // Set directly instead of through holdPanelBuilding, which would also ask the viewport to
    // repaint panels that are about to go.
    m_panels.buildingHeld = false;
    conversionQueue().stop();
    m_session.disconnect(this);
    conversionQueue().disconnect(this);
    VideoConversions.Clear();
}

// The zero timer lets the show finish before FormActivate can put up a message or a question.
// Several show events may each post a call before the first one runs; the test at the top of
// FormActivate makes the later ones do nothing.
void TMain_Frm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_activated)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TMain_Frm::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    // A system with ffmpeg from its packages needs no tools' folder.
    if (Tools::ToolsFolder().isEmpty() && !Tools::FfmpegAvailable())
        dialogs().message(this, tr("No \\exes dir in install Folder ?"));
    // Publishes what it read: the panels show it.
    guarded(this, [this] { m_presets.load(); });
    // The presets are there to be chosen again by title.
    if (m_keeper)
        guarded(this, [this] { restoreLastSession(); });
    m_intake->append(std::exchange(m_startupFiles, {}));
}

void TMain_Frm::Timer1Timer()
{
    showQueueProgress();
    const ConversionSession::StateCounts n = m_session.countStates();
    FTotalMemory = m_session.measureMemory();
    // Queued jobs are counted only while there are some: otherwise the line reads as it always has.
    //: Part of the status line, only while files are queued; %1 counts them
    const QString queuedPart = n.queued > 0 ? tr("   Queued : %1").arg(n.queued) : QString();
    //: Part of the status line, only while conversions are paused; %1 counts them
    const QString pausedPart = n.paused > 0 ? tr("   Paused : %1").arg(n.paused) : QString();
    //: The status line: files counted by state; %2 is the queued part and %4 the paused part, each empty or
    //: its own text with its three leading spaces
    Status_Lbl->setText(tr("Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7")
                            .arg(n.waiting)
                            .arg(queuedPart)
                            .arg(n.converting)
                            .arg(pausedPart)
                            .arg(n.aborted)
                            .arg(n.terminated)
                            .arg(n.failed));
}

void TMain_Frm::closeEvent(QCloseEvent *event)
{
    if (VideoConversions.Count() == 0) {
        // Closed by the user: nothing is left to restore. A move just made is kept all the same.
        if (m_placeTimer->isActive())
            keepPlace();
        if (m_keeper)
            m_keeper->discard();
        m_intake->clear();
        holdPanelBuilding(false);
        event->accept();
        return;
    }
    // No panel comes while the question is open: the answer may be to close.
    m_intake->setPaused(true);
    QPointer<TMain_Frm> self(this);
    const bool yes = dialogs().askYesNo(this, tr("Really close ?"), IDialogs::Icon::Warning);
    if (!self)
        return;
    if (!yes) {
        m_intake->setPaused(false);
        event->ignore();
        return;
    }
    m_intake->clear();
    m_intake->setPaused(false);
    holdPanelBuilding(false);
    if (m_keeper)
        m_keeper->discard();
    // Closed by the user: what was being written is half a file nobody will finish.
    m_closing = true;
    m_session.abortAll(3000);
    stopConversionsAndSavePosition();
    event->accept();
}

void TMain_Frm::quitWithoutAsking()
{
    // Ended from outside (a logout, a shutdown): what was under way can be taken up again.
    if (m_keeper)
        m_keeper->writeNow();
    if (m_placeTimer->isActive())
        keepPlace();
    m_intake->clear();
    holdPanelBuilding(false);
    if (VideoConversions.Count() > 0)
        stopConversionsAndSavePosition();
    // exit(), not quit(): quit() would close the windows, and the close would ask.
    QCoreApplication::exit(0);
}

void TMain_Frm::stopConversionsAndSavePosition()
{
    // Quitting is not the queue's end: nothing chosen for that happens, and the lock goes now.
    m_desktop.shutdown();
    m_session.stopAll();
    m_placeTimer->stop();
    m_keptPlace = QRect(pos(), size());
    WindowPlace::Write(m_keptPlace);
}

void TMain_Frm::placeChanged()
{
    // A maximized or minimized window keeps the place it had before, to come back to.
    if (!m_placeTimer || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (QRect(pos(), size()) != m_keptPlace)
        m_placeTimer->start();
}

void TMain_Frm::keepPlace()
{
    m_placeTimer->stop();
    const QRect now(pos(), size());
    if (now == m_keptPlace)
        return;
    m_keptPlace = now;
    WindowPlace::Write(now);
}

void TMain_Frm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    placeChanged();
}

void TMain_Frm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeChanged();
}

void TMain_Frm::holdPanelBuilding(bool hold)
{
    // Each slice's end calls this, often with the value already set; returning here spares the
    // viewport a repaint.
    if (hold == m_panelBuildingHeld)
        return;
    m_panelBuildingHeld = hold;
    m_panels.buildingHeld = hold;
    // The panels now in view are painted again, and built.
    if (!hold)
        ScrollBox1->viewport()->update();
}

void TMain_Frm::layColumnOut(bool now)
{
    m_columnHeld = !now;
    m_column->setEnabled(now);
    if (!now) {
        for (QWidget *box : {m_topGroup.data(), m_topBlock.data()}) {
            if (box) {
                box->layout()->setEnabled(false);
                m_groupsToLayOut.append(box);
            }
        }
        return;
    }
    // Groups first: a block's size comes from its groups'.
    const QList<QPointer<QWidget>> boxes = std::exchange(m_groupsToLayOut, {});
    for (const bool blocks : {false, true}) {
        for (const QPointer<QWidget> &box : boxes) {
            if (box && (box->objectName() == QLatin1String("PanelBlock")) == blocks) {
                box->layout()->setEnabled(true);
                box->layout()->activate();
            }
        }
    }
    // Laid out once, at the column's new height: laid out in the old one (the scroll area grows
    // it only afterwards) it would squeeze every group, and lay out every panel again once grown.
    QWidget *column = m_column->parentWidget();
    const int needed = m_column->totalMinimumSize().height();
    if (column->height() < needed)
        column->resize(column->width(), needed);
    m_column->activate();
}

void TMain_Frm::placePanel(TFrame1 *panel)
{
    // Panels go in groups and groups in blocks, the newest on top: a new panel moves the panels
    // of its own group, the groups below it in its block and the blocks below, not every panel
    // there is, so that each one costs about the same however many came before.
    const auto newBox = [this](const char *name) {
        auto *box = new QWidget;
        box->setObjectName(QLatin1String(name));
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        if (m_columnHeld) {
            v->setEnabled(false);
            m_groupsToLayOut.append(box);
        }
        return box;
    };
    if (!m_topGroup || m_topGroup->layout()->count() >= kPanelsPerGroup) {
        if (!m_topBlock || m_topBlock->layout()->count() >= kGroupsPerBlock) {
            m_topBlock = newBox("PanelBlock");
            m_column->insertWidget(0, m_topBlock);
            m_topBlock->show();
        }
        m_topGroup = newBox("PanelGroup");
        static_cast<QVBoxLayout *>(m_topBlock->layout())->insertWidget(0, m_topGroup);
        m_topGroup->show();
    }
    static_cast<QVBoxLayout *>(m_topGroup->layout())->insertWidget(0, panel);
    panel->show();
}

void TMain_Frm::removeJob(TVideoConversion *job)
{
    // Out of the counts at once, though its objects go only once its handler has returned.
    m_session.removeJob(job->job());
    VideoConversions.Remove(job);
    showEmptyHint();
}

void TMain_Frm::showEmptyHint()
{
    // The hint itself stays hidden once a file has come, as it always has.
    AddFiles_Btn->setVisible(VideoConversions.Count() == 0);
}

bool TMain_Frm::IsFileLoaded(const QString &name) const
{
    return m_session.hasInput(name);
}

bool TMain_Frm::takeIn(const JobSource &source)
{
    const qint32 before = VideoConversionsCount;
    // A file that fails does not keep the others out.
    guarded(this, [this, &source] { AddFile(source); });
    return VideoConversionsCount != before;
}

void TMain_Frm::AddFile(const QString &path)
{
    AddFile(JobSource{path, NameAliases::TargetOf(path).value_or(QByteArray())});
}

void TMain_Frm::AddFile(const JobSource &source)
{
    if (IsFileLoaded(source.path))
        return;
    Label1->hide();
    AddFiles_Btn->hide();
    ++VideoConversionsCount;
    TVideoConversion *added = VideoConversions.Add(std::make_unique<TVideoConversion>(source, VideoConversionsCount, this));
    if (!source.kept)
        return;
    const KeptJob &record = *source.kept;
    const std::optional<ConversionJob::Request> current = added->restore(record);
    if (source.missing) {
        // Told once for them all; the panel says so.
        added->markMissing();
        return;
    }
    const bool wasUnderWay = record.state == KeptJob::State::Queued || record.state == KeptJob::State::Converting;
    if (!wasUnderWay)
        return;
    std::optional<ConversionJob::Request> plan = current;
    if (!plan && m_runKeptCommands && !record.plan.presetCommand.isEmpty()) {
        plan = source.keptPlan();
    }
    if (!plan)
        return;
    // The ledger, not the list, says what became of the output the plan gives now.
    QString output;
    switch (m_session.settleLeftOutput(added->job(), *plan, &output)) {
    case ConversionSession::LeftOutput::Finished:
        added->restoreConverted(output);
        return;
    case ConversionSession::LeftOutput::Removed:
        added->job()->note(ConversionJob::tr("Incomplete output file removed : ") + output);
        break;
    case ConversionSession::LeftOutput::CouldNotRemove:
        added->job()->note(ConversionJob::tr("Incomplete output file could not be removed : ") + output);
        break;
    case ConversionSession::LeftOutput::Nothing:
        break;
    }
    if (m_continueRestored)
        continueRestored(added, *plan);
}

JobSource TMain_Frm::sourceForName(const QByteArray &rawPath)
{
    const QString decoded = QFileInfo(QFile::decodeName(rawPath)).absoluteFilePath();
    if (!NameAliases::NeedsAlias(rawPath))
        return {decoded};
    QString error;
    const QString alias = m_aliases.aliasFor(rawPath, &error);
    if (alias.isEmpty()) {
        //: %1 is a file's path, %2 the system's reason
        dialogs().message(this, tr("The name of \"%1\" is not UTF-8 text and no link to it could be made "
                                   "(%2): rename it to convert it.").arg(decoded, error),
                          IDialogs::Icon::Warning);
        return {};
    }
    return {alias, NameAliases::AbsoluteName(rawPath)};
}

void TMain_Frm::setStartupFiles(const QStringList &paths)
{
    m_startupFiles.clear();
    m_startupFiles.reserve(paths.size());
    for (const QString &path : paths) {
        // Filled in place: GCC's -O2 otherwise warns of a copied empty optional it cannot follow.
        m_startupFiles.emplaceBack().path = path;
    }
}

QString TMain_Frm::lastFolder()
{
    const QString folder = Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder"));
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void TMain_Frm::Add1Click()
{
    const QString chosen = dialogs().chooseOpenFile(this, lastFolder(), addFilter());
    if (chosen.isEmpty())
        return;
    const QFileInfo fi(chosen);
    Registry_Unit::WriteRegistryString(QStringLiteral("LastFolder"), fi.absolutePath() + QLatin1Char('/'));
    // Behind the files of a drop still being taken in.
    m_intake->append({fi.absoluteFilePath()});
}

QString TMain_Frm::addFilter()
{
    // Made once: the type database does not change while the program runs.
    static const QStringList patterns = MediaScan::mediaPatterns();
    //: The Add dialog's first filter, before its list of extensions
    return MediaScan::openFilter(tr("Video and audio files"),
                                 //: The Add dialog's last filter, before "(*)"
                                 tr("All Files"), patterns);
}

void TMain_Frm::WMDropFiles(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return;
    openUrls(mime->urls());
}

void TMain_Frm::openUrls(const QList<QUrl> &urls)
{
    QList<JobSource> files;
    for (const QUrl &url : urls) {
        // The URL keeps the name's bytes, which its text may not.
        if (url.isLocalFile()) {
            JobSource file = sourceForName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
            if (!file.path.isEmpty())
                files << std::move(file);
        }
    }
    if (!m_activated) {
        m_startupFiles.append(files);
        return;
    }
    m_intake->append(files);
}

// One local file among the URLs is enough to accept a drag; WMDropFiles leaves out the others.
static bool hasLocalFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); });
}

void TMain_Frm::dragEnterEvent(QDragEnterEvent *event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMain_Frm::dragMoveEvent(QDragMoveEvent *event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMain_Frm::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    WMDropFiles(event->mimeData());
}

// The window deletes itself when closed, so callers create it with new and do not keep it. show()
// returns at once; being modal to the application, the window blocks the others without blocking
// this call.
void TMain_Frm::showSecondary(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->move(pos() + QPoint(20, 20));
    m_lastSecondary = window;
    window->show();
}

void TMain_Frm::PresetManager1Click()
{
    // The panels follow the preset store by themselves.
    auto *manager = new TPresets_Manager(this, m_presets, [this] { PrintEncodersClick(); });
    // The hardware encoders offered are those that passed their trials in this session; those
    // listed and not tried yet are tried now, for the form's next opening.
    if (const EncoderList *listed = choiceListing()) {
        QStringList hardware;
        for (const QString &name : listed->video.names) {
            if (HardwareEncoders::IsHardware(name))
                hardware << name;
        }
        m_session.trials().request(ToolCommands::Ffmpeg(), hardware);
    }
    manager->setChoiceEncoders(PresetChoices::VideoEncodersFor(choiceListing(), m_session.trials().working(ToolCommands::Ffmpeg())),
                               PresetChoices::AudioEncodersFor(choiceListing()));
    manager->setRunBudget(&m_session.runs());
    showSecondary(manager);
}

const EncoderList *TMain_Frm::choiceListing() const
{
    // Until the listing is there the form offers what the program knows; its trial tells the rest.
    const EncoderCatalog *catalog = m_session.encoderCatalog();
    return catalog && catalog->isReady() && !catalog->encoders().isEmpty() ? &catalog->encoders() : nullptr;
}

void TMain_Frm::PrintEncodersClick()
{
    m_encoders->PrintEncodersClick();
}

void TMain_Frm::About1Click()
{
    showSecondary(new TAbout(this));
}

void TMain_Frm::Help1Click()
{
    QList<Help_Frm::Item> items;
    const auto item = [&items](const QAction *action, const QString &what) {
        items.append({action->text(), action->shortcut().toString(QKeySequence::NativeText), what});
    };
    //: Help page: what Add does
    item(Add1, tr("Adds a file, chosen in a file dialog. Files can also be dropped on the window."));
    //: Help page: what Add Folder... does
    item(AddFolder1, tr("Adds every video and audio file below a folder."));
    //: Help page: what Convert All does
    item(ConvertAll1, tr("Queues every waiting file that has a preset; they convert a few at a time."));
    //: Help page: what Stop Queue does
    item(StopQueue1, tr("Lets the running conversions finish and puts the queued files back to waiting."));
    //: Help page: what Pause All and Resume All do
    item(PauseAll1, tr("Pauses every running conversion (Resume All goes on)."));
    //: Help page: what Use One Preset For All... does
    item(OnePreset1, tr("Gives every waiting file the same preset."));
    //: Help page: what Use One Goal For All... does
    item(OneGoal1, tr("Gives every waiting file the same size or quality goal."));
    //: Help page: what Conversions At Once does
    item(Parallel1->menuAction(), tr("How many files convert at the same time."));
    //: Help page: what Low Priority does
    item(LowPriority1, tr("Conversions leave the computer responsive to other programs."));
    //: Help page: what Output Folder... does
    item(OutputFolder1, tr("Where converted files go: beside each input, or into a chosen folder."));
    //: Help page: what If the Output Exists does
    item(IfExists1->menuAction(), tr("Whether an output that is there already is refused, kept with a number added to "
                                     "the new one's name, or replaced once the new one is finished."));
    //: Help page: what When the queue ends does
    item(WhenDone1->menuAction(), tr("What the computer does once Convert All has ended."));
    //: Help page: what Check Each Output does
    item(CheckOutputs1, tr("Decodes each output once converted; one shorter than planned fails."));
    //: Help page: what Watch Folder... does
    item(WatchFolder1, tr("Keeps folders watched while the window is open: each video or audio file that arrives and "
                          "settles is converted with its folder's preset."));
    //: Help page: what Preset Manager does
    item(PresetManager1, tr("Edits the presets: named ffmpeg commands with placeholders."));
    //: Help page: what Print Encoders does
    item(PrintEncoders, tr("Lists the encoders this ffmpeg has."));
    //: Help page: what Exit does
    item(Exit1, tr("Closes the program."));
    showSecondary(new Help_Frm(items, this));
}

void TMain_Frm::buildIfExistsMenu()
{
    //: Submenu beside Output Folder...: what becomes of a converted file's output that is there already
    IfExists1 = Menu1->addMenu(tr("If the Output Exists"));
    IfExists1->setObjectName(QStringLiteral("IfExists1"));
    const std::optional<ExistingOutputPolicy> kept
        = ExistingOutputPolicyFromName(Registry_Unit::ReadRegistryString(QStringLiteral("IfOutputExists")));
    const ExistingOutputPolicy chosen = kept.value_or(ExistingOutputPolicy::Refuse);
    m_session.setExistingOutputPolicy(chosen);
    const struct
    {
        ExistingOutputPolicy policy;
        const char *caption;
        const char *name;
    } choices[] = {
        //: In "If the Output Exists": the conversion is refused, as it always was
        {ExistingOutputPolicy::Refuse, QT_TR_NOOP("Refuse"), "IfExistsRefuse1"},
        //: In "If the Output Exists": the new output is named "name (1).mp4", the first free number
        {ExistingOutputPolicy::AddNumber, QT_TR_NOOP("Add a Number"), "IfExistsNumber1"},
        //: In "If the Output Exists": the old file is replaced once the new one is finished
        {ExistingOutputPolicy::Replace, QT_TR_NOOP("Replace"), "IfExistsReplace1"},
    };
    auto *group = new QActionGroup(IfExists1);
    for (const auto &c : choices) {
        QAction *a = IfExists1->addAction(tr(c.caption));
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        a->setChecked(c.policy == chosen);
        group->addAction(a);
        const ExistingOutputPolicy policy = c.policy;
        connect(a, &QAction::triggered, this, [this, policy] {
            m_session.setExistingOutputPolicy(policy);
            Registry_Unit::WriteRegistryString(QStringLiteral("IfOutputExists"), ExistingOutputPolicyName(policy));
        });
    }
}

void TMain_Frm::buildParallelMenu()
{
    // Remembered between runs; anything else than the offered choices falls back to the default.
    const int cores = qMax(1, QThread::idealThreadCount());
    QList<int> choices{1, 2, 4, 8};
    if (!choices.contains(cores))
        choices.append(cores);
    std::sort(choices.begin(), choices.end());
    int chosen = Registry_Unit::ReadRegistryInteger(QStringLiteral("ConversionsAtOnce"));
    if (!choices.contains(chosen))
        chosen = RunBudget::defaultShare(RunBudget::Kind::Conversion);
    m_session.runs().setShare(RunBudget::Kind::Conversion, chosen);
    auto *group = new QActionGroup(Parallel1);
    for (int n : std::as_const(choices)) {
        //: In Conversions At Once: the choice of as many conversions as the computer has cores; %1 is that number
        QAction *a = Parallel1->addAction(n == cores ? tr("%1 (one per core)").arg(n) : QString::number(n));
        a->setObjectName(QStringLiteral("Parallel%1").arg(n));
        a->setCheckable(true);
        a->setChecked(n == chosen);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] {
            m_session.runs().setShare(RunBudget::Kind::Conversion, n);
            Registry_Unit::WriteRegistryInteger(QStringLiteral("ConversionsAtOnce"), n);
        });
    }
}

void TMain_Frm::buildLowPriorityItem()
{
    // On unless the user turned it off: conversions then leave the desktop responsive.
    const bool low = Registry_Unit::ReadRegistryString(QStringLiteral("LowPriority")) != QLatin1String("0");
    m_session.setLowPriority(low);
    //: Checkable menu item: conversions run at a low CPU and disk priority
    LowPriority1 = Menu1->addAction(tr("Low Priority"));
    LowPriority1->setObjectName(QStringLiteral("LowPriority1"));
    LowPriority1->setCheckable(true);
    LowPriority1->setChecked(low);
    connect(LowPriority1, &QAction::toggled, this, [this](bool on) {
        m_session.setLowPriority(on);
        Registry_Unit::WriteRegistryString(QStringLiteral("LowPriority"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TMain_Frm::buildCheckOutputsItem()
{
    // Off unless the user turned it on: the check decodes every output once more.
    const bool check = Registry_Unit::ReadRegistryString(QStringLiteral("CheckOutputs")) == QLatin1String("1");
    m_session.setCheckOutputs(check);
    //: Checkable menu item: each output is decoded whole once converted, and one shorter than planned fails
    CheckOutputs1 = Menu1->addAction(tr("Check Each Output"));
    CheckOutputs1->setObjectName(QStringLiteral("CheckOutputs1"));
    CheckOutputs1->setCheckable(true);
    CheckOutputs1->setChecked(check);
    connect(CheckOutputs1, &QAction::toggled, this, [this](bool on) {
        m_session.setCheckOutputs(on);
        Registry_Unit::WriteRegistryString(QStringLiteral("CheckOutputs"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TMain_Frm::updatePauseItems()
{
    PauseAll1->setEnabled(m_session.canPauseAll());
    ResumeAll1->setEnabled(m_session.canResumeAll());
}

void TMain_Frm::buildWhenDoneMenu()
{
    using WhenDone = DesktopLink::WhenDone;
    const struct
    {
        WhenDone action;
        const char *caption;
        const char *name;
    } choices[] = {
        //: In "When the queue ends"
        {WhenDone::Nothing, QT_TR_NOOP("Do nothing"), "WhenDoneNothing1"},
        //: In "When the queue ends"
        {WhenDone::Quit, QT_TR_NOOP("Quit the program"), "WhenDoneQuit1"},
        //: In "When the queue ends": the computer goes to sleep
        {WhenDone::Suspend, QT_TR_NOOP("Suspend"), "WhenDoneSuspend1"},
        //: In "When the queue ends": the computer shuts down
        {WhenDone::PowerOff, QT_TR_NOOP("Power off"), "WhenDonePowerOff1"},
    };
    auto *group = new QActionGroup(WhenDone1);
    QMap<WhenDone, QAction *> actions;
    for (const auto &c : choices) {
        QAction *a = WhenDone1->addAction(tr(c.caption));
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        a->setChecked(c.action == m_desktop.whenDone());
        // Suspend and power off wait until logind says they may be done.
        a->setEnabled(m_desktop.available(c.action));
        group->addAction(a);
        actions.insert(c.action, a);
        connect(a, &QAction::triggered, this, [this, action = c.action] { m_desktop.setWhenDone(action); });
    }
    connect(&m_desktop, &DesktopLink::whenDoneChanged, this, [actions](WhenDone action) {
        actions.value(action)->setChecked(true);
    });
    connect(&m_desktop, &DesktopLink::availabilityChanged, this, [this, actions] {
        for (auto it = actions.cbegin(); it != actions.cend(); ++it)
            it.value()->setEnabled(m_desktop.available(it.key()));
    });
    connect(&m_desktop, &DesktopLink::quitRequested, this, [this] {
        // The user chose to quit once the queue was done: nothing is left to take up.
        if (m_keeper)
            m_keeper->discard();
        quitWithoutAsking();
    });
    m_desktop.setAttended([this] { return isActiveWindow(); });
    m_desktop.setDialogParent(this);
}

void TMain_Frm::ConvertAll1Click()
{
    int noPreset = 0;
    QList<QPair<ConversionJob *, ConversionJob::Request>> queued;
    for (int i = 0; i < VideoConversions.Count(); ++i) {
        TVideoConversion *job = VideoConversions.Items(i);
        if (job->job()->state() != JobState::Waiting)
            continue;
        const std::optional<ConversionJob::Request> request = job->conversionRequest();
        if (!request) {
            ++noPreset;
            continue;
        }
        queued.append({job->job(), *request});
    }
    conversionQueue().enqueue(queued);
    if (noPreset > 0)
        dialogs().message(this, tr("%n files have no preset selected and were not queued.", nullptr, noPreset),
                          IDialogs::Icon::Warning);
}

void TMain_Frm::OnePreset1Click()
{
    const QList<Tpreset> &presets = m_presets.publishedPresets();
    if (presets.isEmpty()) {
        dialogs().message(this, tr("No preset selected !"), IDialogs::Icon::Warning);
        return;
    }
    QStringList titles;
    for (const Tpreset &p : presets)
        titles << p.Title;
    //: The title of the dialog that Use One Preset For All... opens
    const int chosen = dialogs().chooseItem(this, tr("Use One Preset For All"),
                                            tr("Preset for every waiting file :"), titles);
    if (chosen < 0 || chosen >= presets.size())
        return;
    // Like a pick in a panel's list, it is what new files start with.
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), titles.at(chosen));
    for (int i = 0; i < VideoConversions.Count(); ++i) {
        TVideoConversion *job = VideoConversions.Items(i);
        if (job->job()->state() == JobState::Waiting)
            job->selectPreset(chosen);
    }
}

void TMain_Frm::OneGoal1Click()
{
    QList<TVideoConversion *> waiting;
    for (int i = 0; i < VideoConversions.Count(); ++i) {
        TVideoConversion *job = VideoConversions.Items(i);
        if (job->job()->state() == JobState::Waiting)
            waiting << job;
    }
    // A kind is offered while one waiting file at least can take it.
    auto fitFor = [&waiting](JobGoal::Kind kind) {
        GoalFit first;
        for (const TVideoConversion *job : std::as_const(waiting)) {
            const GoalFit fit = job->goalFit(kind);
            if (fit.available())
                return fit;
            if (first.available())
                first = fit;
        }
        return first;
    };
    QPointer<TMain_Frm> self(this);
    const std::optional<JobGoal> chosen =
        GoalChoice::ask(dialogs(), this,
                        //: The title of the dialog that Use One Goal For All... opens
                        tr("Use One Goal For All"), tr("Goal for every waiting file :"), JobGoal::asPreset(),
                        fitFor(JobGoal::Kind::Size), fitFor(JobGoal::Kind::Quality));
    if (!self || !chosen)
        return;
    int unfit = 0;
    for (int i = 0; i < VideoConversions.Count(); ++i) {
        TVideoConversion *job = VideoConversions.Items(i);
        if (job->job()->state() == JobState::Waiting && !job->setGoal(*chosen))
            ++unfit;
    }
    if (unfit > 0)
        dialogs().message(this, tr("%n waiting files keep their goal: their presets cannot take this one.", nullptr, unfit),
                          IDialogs::Icon::Warning);
}

void TMain_Frm::queueFinished(const JobTally &summary)
{
    // A watched folder's files come and go on their own: their ends ask nobody to look.
    if (m_watched && m_watched->takeEnded() >= summary.ended())
        return;
    dialogs().message(this, TallyText(summary, TallyWording::Message), summary.failed + summary.skipped > 0 ? IDialogs::Icon::Warning
                                                                                : IDialogs::Icon::Information);
}

void TMain_Frm::AddFolder1Click()
{
    const QString chosen = dialogs().chooseFolder(this, lastFolder());
    if (chosen.isEmpty())
        return;
    QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (!folder.endsWith(u'/'))
        folder += u'/';
    Registry_Unit::WriteRegistryString(QStringLiteral("LastFolder"), folder);

    MediaScan::Result found;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // Outputs kept in a folder below the one walked are never taken as inputs.
        found = MediaScan::scanFolder(folder, {Registry_Unit::ReadRegistryString(QStringLiteral("OutputFolder"))});
    }
    // Told once the last of them has been taken in: AddFile makes no job, and uses no number,
    // for a file already loaded.
    // Kept subfolders in an output folder mirror the tree below the walked folder.
    QList<JobSource> files;
    files.reserve(found.media.size());
    for (qsizetype i = 0; i < found.media.size(); ++i) {
        // A name that is not UTF-8 comes in through a link, as a dropped one does.
        JobSource file = found.rawMedia.at(i).isEmpty() ? JobSource{found.media.at(i)} : sourceForName(found.rawMedia.at(i));
        if (file.path.isEmpty())
            continue;
        file.sourceRoot = folder;
        files.append(std::move(file));
    }
    m_intake->append(files, [this, found](int added) { folderAdded(found, added); });
}

void TMain_Frm::folderAdded(const MediaScan::Result &found, int added)
{
    const int alreadyLoaded = int(found.media.size()) - added;
    // After Add Folder: "3 files added, 2 skipped (1 already loaded, 1 not a video or audio file)."
    QString text = found.media.isEmpty() && found.notMedia == 0 ? tr("No video or audio files found")
                   : added == 0 ? tr("No files added")
                                : tr("%n files added", nullptr, added);
    QStringList reasons;
    if (alreadyLoaded > 0)
        //: One of the reasons in ", %1 skipped (%2)" after Add Folder; %1 counts files
        reasons << tr("%1 already loaded").arg(alreadyLoaded);
    if (found.notMedia > 0)
        //: One of the reasons in ", %1 skipped (%2)" after Add Folder
        reasons << tr("%n not video or audio files", nullptr, found.notMedia);
    if (!reasons.isEmpty())
        //: Follows "N files added" after Add Folder: %1 counts the files skipped, %2 lists the reasons
        text += tr(", %1 skipped (%2)").arg(alreadyLoaded + found.notMedia).arg(reasons.join(QStringLiteral(", ")));
    text += u'.';
    if (found.unreadableFolders > 0)
        text += u' ' + tr("%n folders could not be read.", nullptr, found.unreadableFolders);
    dialogs().message(this, text, found.unreadableFolders > 0 ? IDialogs::Icon::Warning : IDialogs::Icon::Information);
}

void TMain_Frm::keepSession()
{
    if (!m_keeper)
        m_keeper = std::make_unique<SessionKeeper>(m_session);
    if (!m_keeper->claim()) {
        // Another instance keeps its own: this one runs as it always has. A folder that cannot
        // be written is told, as a full disk is.
        if (const QString why = m_keeper->claimError(); !why.isEmpty())
            //: %1 is the system's reason
            dialogs().message(this, tr("The list of files cannot be kept on disk (%1): after a crash it cannot "
                                       "be restored. The conversions go on.").arg(why),
                              IDialogs::Icon::Warning);
        m_keeper.reset();
        return;
    }
    connect(m_keeper.get(), &SessionKeeper::writeFailed, this, [this](const QString &reason) {
        //: %1 is the system's reason
        dialogs().message(this, tr("The list of files cannot be kept on disk (%1): after a crash it cannot "
                                   "be restored. The conversions go on.").arg(reason),
                          IDialogs::Icon::Warning);
    });
}

void TMain_Frm::restoreLastSession()
{
    const SessionKeeper::Left left = m_keeper->takeLeft();
    if (left.kind == SessionKeeper::Left::Kind::Damaged)
        tellLastSessionUnreadable(left);
    if (left.kind != SessionKeeper::Left::Kind::Jobs) {
        m_keeper->start();
        return;
    }
    const int choice = askRestoreLastSession(int(left.jobs.size()));
    if (choice == 2) {
        m_keeper->discard();
        m_keeper->start();
        return;
    }
    // Closing the question without an answer loses nothing: the list comes back, nothing runs.
    m_continueRestored = choice == 0;
    const RestoredFiles restored = restoredFiles(left.jobs);
    m_runKeptCommands = false;
    if (restored.unknown > 0) {
        // A command is run only as a preset holds it, or once the user has seen it.
        m_runKeptCommands = askToRunKeptCommands(restored.unknown, restored.keptCommands);
    }
    if (!restored.missing.isEmpty())
        // One message for them all.
        tellMissingFiles(restored.missing);
    // Kept again only once every restored file is a job: a kill meanwhile finds the list whole.
    m_keeper->hold(true);
    m_keeper->start();
    m_intake->append(restored.files, [this](int) {
        if (m_keeper)
            m_keeper->hold(false);
    });
}

void TMain_Frm::tellLastSessionUnreadable(const SessionKeeper::Left &left)
{
    //: %1 is why (e.g. "not JSON: ...")
    QString text = tr("The list of files of the last session cannot be read (%1): the program starts "
                      "without it.").arg(left.why);
    if (!left.keptAside.isEmpty())
        //: %1 is a file's path
        text += tr(" It was kept as %1.").arg(left.keptAside);
    dialogs().message(this, text, IDialogs::Icon::Warning);
}

int TMain_Frm::askRestoreLastSession(int n)
{
    //: Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)
    const QString question = tr("Restore the %n files of the last session?", nullptr, n);
    return dialogs().askChoice(
        this, question,
        //: Button: restores the files and queues again what was queued or converting
        {tr("Restore and Continue"),
         //: Button: restores the files, nothing runs
         tr("Restore"),
         //: Button: forgets the last session's files
         tr("Discard")});
}

TMain_Frm::RestoredFiles TMain_Frm::restoredFiles(const QList<KeptJob> &jobs)
{
    RestoredFiles restored;
    QSet<QString> seen;
    const QList<Tpreset> &presets = m_presets.publishedPresets();
    for (const KeptJob &kept : jobs) {
        JobSource file = kept.inputName.isEmpty() ? JobSource{kept.input} : sourceForName(kept.inputName);
        if (file.path.isEmpty() || seen.contains(file.path))
            continue;
        seen.insert(file.path);
        if (!QFileInfo::exists(file.path)) {
            restored.missing << kept.input;
            file.missing = true;
        }
        const bool underWay = kept.state == KeptJob::State::Queued || kept.state == KeptJob::State::Converting;
        if (m_continueRestored && underWay && !kept.plan.presetCommand.isEmpty()
            && PresetStore::FindKept(presets, kept.plan.presetTitle, kept.plan.presetCommand) < 0) {
            ++restored.unknown;
            if (!restored.keptCommands.contains(kept.plan.presetCommand))
                restored.keptCommands << kept.plan.presetCommand;
        }
        file.sourceRoot = kept.sourceRoot;
        file.kept = kept;
        restored.files << std::move(file);
    }
    return restored;
}

QString TMain_Frm::listed(const QStringList &items, int shown)
{
    QString text = items.mid(0, shown).join(u'\n');
    if (items.size() > shown)
        //: Follows a list of commands or files; %n counts the ones not shown
        text += u'\n' + tr("… and %n more", nullptr, int(items.size()) - shown);
    return text;
}

bool TMain_Frm::askToRunKeptCommands(int unknown, const QStringList &keptCommands)
{
    //: Asked when restoring; %1 lists ffmpeg commands, one per line
    return dialogs().askYesNo(
        this, tr("%n files of the last session were to be converted with a command that no preset holds any more:\n\n"
                 "%1\n\nConvert them with it?", nullptr, unknown).arg(listed(keptCommands, 5)),
        IDialogs::Icon::Warning);
}

void TMain_Frm::tellMissingFiles(const QStringList &missing)
{
    //: %1 lists files, one per line
    dialogs().message(this, tr("%n files of the last session are missing:\n\n%1", nullptr, int(missing.size())).arg(listed(missing, 10)),
                      IDialogs::Icon::Warning);
}

// A job is queued only once its probe has ended. If that has happened already, the probed signal
// may not come again, so the job is queued straight away.
void TMain_Frm::continueRestored(TVideoConversion *job, const ConversionJob::Request &plan)
{
    ConversionJob *engine = job->job();
    if (engine->probeEnded()) {
        conversionQueue().enqueue(engine, plan);
        return;
    }
    // The single shot keeps a later probe from queueing the job a second time. The job is also the
    // sender, so if it is deleted first the connection goes with it and the captured pointer is
    // not used.
    connect(engine, &ConversionJob::probed, this,
            [this, engine, plan] { conversionQueue().enqueue(engine, plan); }, Qt::SingleShotConnection);
}

// Subfolders are kept only below a chosen folder. With no folder stored, a KeepSubfolders value of
// 1 left from an earlier choice has no effect.
void TMain_Frm::applyOutputPlace()
{
    OutputTarget::Place place;
    place.folder = Registry_Unit::ReadRegistryString(QStringLiteral("OutputFolder"));
    place.keepSubfolders = !place.folder.isEmpty()
                           && Registry_Unit::ReadRegistryInteger(QStringLiteral("KeepSubfolders")) != 0;
    m_session.setOutputPlace(place);
}

void TMain_Frm::OutputFolder1Click()
{
    const QString now = Registry_Unit::ReadRegistryString(QStringLiteral("OutputFolder"));
    //: Output Folder...: the question when outputs go beside their inputs
    const QString question = now.isEmpty() ? tr("Converted files now go beside each input file.\n\nWhere should they go?")
                                           : //: Output Folder...: the question when outputs go into folder %1
                                             tr("Converted files now go to %1.\n\nWhere should they go?").arg(now);
    const int choice = dialogs().askChoice(
        this, question,
        //: Button: outputs go into the input's own folder
        {tr("Beside each input"),
         //: Button: opens a folder chooser
         tr("Choose a Folder..."), tr("Cancel")});
    if (choice == 0) {
        Registry_Unit::WriteRegistryString(QStringLiteral("OutputFolder"), QString());
    } else if (choice == 1) {
        const QString chosen = dialogs().chooseFolder(this, now.isEmpty() ? lastFolder() : now);
        if (chosen.isEmpty())
            return;
        const int keep = dialogs().askChoice(
            this,
            //: %1 is the chosen output folder
            tr("Files that came from Add Folder can keep the subfolders they were in, below %1.")
                .arg(QDir::cleanPath(chosen)),
            //: Button: each output goes into the subfolder its input was in
            {tr("Keep subfolders"),
             //: Button: every output goes straight into the chosen folder
             tr("All in one folder")});
        if (keep < 0)
            return;
        Registry_Unit::WriteRegistryString(QStringLiteral("OutputFolder"), QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
        Registry_Unit::WriteRegistryInteger(QStringLiteral("KeepSubfolders"), keep == 0 ? 1 : 0);
    } else {
        return;
    }
    applyOutputPlace();
}

void TMain_Frm::showQueueProgress()
{
    const QString name = Translations::ProgramName();
    QString title = name;
    // In the title, where the taskbar and the window switcher show it too.
    if (conversionQueue().busy()) {
        const ConversionQueue::Progress p = conversionQueue().progress();
        //: The window's title while Convert All runs: %1 files ended of %n, %2 the share done in percent
        title = tr("%1 of %n files, %2%", nullptr, p.total).arg(p.done).arg(qRound(p.fraction * 100));
        if (p.secondsLeft >= 0)
            //: Follows the queue's progress in the window's title; %1 is a time (hh:mm:ss)
            title += tr(", %1 left").arg(Time_Unit::SecondsToReadableTime(qint64(p.secondsLeft + 0.5)));
        if (p.held)
            //: The window's title while Pause All holds the queue; %1 is the queue's progress
            title = tr("Paused : %1").arg(title);
        title += QStringLiteral(" - ") + name;
    }
    if (windowTitle() != title)
        setWindowTitle(title);
}
