#include "Main_Frm_Unit.h"

#include "About_Frm.h"
#include "Encoders_Unit.h"
#include "conversion/ui/Frame.h"
#include "core/FileIntake.h"
#include "core/MediaScan.h"
#include "core/Registry_Unit.h"
#include "core/Time_Unit.h"
#include "conversion/OutputTarget.h"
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
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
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
    Q_INIT_RESOURCE(resources);
}

TMain_Frm::TMain_Frm(QWidget *parent)
    : QMainWindow(parent), m_presets(PresetStore::instance())
{
    m_panels.presets = &m_presets;
    m_panels.presetList = &m_presetList;
    initResources();
    setObjectName(QStringLiteral("Main_Frm"));
    setWindowTitle(QStringLiteral("Harvolt Video Converter"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/harvolt-video-converter.svg")));
    setAcceptDrops(true);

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
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addStretch(1);
    Label1 = new QLabel(QStringLiteral("Drag'n Drop Files Here !"), content);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(108);
    QFont hint = Label1->font();
    // Carlito has Calibri's metrics.
    hint.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    hint.setPixelSize(25);
    Label1->setFont(hint);
    m_column->addWidget(Label1);
    ScrollBox1->setWidget(content);
    v->addWidget(ScrollBox1, 1);
    Status_Lbl = new QLabel(central);
    Status_Lbl->setObjectName(QStringLiteral("Status_Lbl"));
    Status_Lbl->setFixedHeight(22);
    Status_Lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(Status_Lbl);
    setCentralWidget(central);

    Menu1 = menuBar()->addMenu(QStringLiteral("Menu"));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    Add1 = Menu1->addAction(QStringLiteral("Add"));
    Add1->setObjectName(QStringLiteral("Add1"));
    AddFolder1 = Menu1->addAction(QStringLiteral("Add Folder..."));
    AddFolder1->setObjectName(QStringLiteral("AddFolder1"));
    Menu1->addSeparator();
    ConvertAll1 = Menu1->addAction(QStringLiteral("Convert All"));
    ConvertAll1->setObjectName(QStringLiteral("ConvertAll1"));
    StopQueue1 = Menu1->addAction(QStringLiteral("Stop Queue"));
    StopQueue1->setObjectName(QStringLiteral("StopQueue1"));
    StopQueue1->setEnabled(false);
    PauseAll1 = Menu1->addAction(QStringLiteral("Pause All"));
    PauseAll1->setObjectName(QStringLiteral("PauseAll1"));
    ResumeAll1 = Menu1->addAction(QStringLiteral("Resume All"));
    ResumeAll1->setObjectName(QStringLiteral("ResumeAll1"));
    OnePreset1 = Menu1->addAction(QStringLiteral("Use One Preset For All..."));
    OnePreset1->setObjectName(QStringLiteral("OnePreset1"));
    Parallel1 = Menu1->addMenu(QStringLiteral("Conversions At Once"));
    Parallel1->setObjectName(QStringLiteral("Parallel1"));
    buildParallelMenu();
    buildLowPriorityItem();
    OutputFolder1 = Menu1->addAction(QStringLiteral("Output Folder..."));
    OutputFolder1->setObjectName(QStringLiteral("OutputFolder1"));
    WhenDone1 = Menu1->addMenu(QStringLiteral("When the queue ends"));
    WhenDone1->setObjectName(QStringLiteral("WhenDone1"));
    buildWhenDoneMenu();
    Menu1->addSeparator();
    PresetManager1 = Menu1->addAction(QStringLiteral("Preset Manager"));
    PresetManager1->setObjectName(QStringLiteral("PresetManager1"));
    PrintEncoders = Menu1->addAction(QStringLiteral("Print Encoders"));
    PrintEncoders->setObjectName(QStringLiteral("PrintEncoders"));
    Exit1 = Menu1->addAction(QStringLiteral("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    About1 = menuBar()->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));
    connect(Add1, &QAction::triggered, this, guard(this, [this] { Add1Click(); }));
    connect(AddFolder1, &QAction::triggered, this, guard(this, [this] { AddFolder1Click(); }));
    connect(ConvertAll1, &QAction::triggered, this, guard(this, [this] { ConvertAll1Click(); }));
    connect(StopQueue1, &QAction::triggered, this, guard(this, [this] { conversionQueue().stop(); }));
    connect(OnePreset1, &QAction::triggered, this, guard(this, [this] { OnePreset1Click(); }));
    connect(OutputFolder1, &QAction::triggered, this, guard(this, [this] { OutputFolder1Click(); }));
    applyOutputPlace();
    connect(&conversionQueue(), &ConversionQueue::changed, this, [this] {
        StopQueue1->setEnabled(conversionQueue().queuedCount() > 0);
        updatePauseItems();
    });
    connect(PauseAll1, &QAction::triggered, this, guard(this, [this] { m_session.pauseAll(); }));
    connect(ResumeAll1, &QAction::triggered, this, guard(this, [this] { m_session.resumeAll(); }));
    connect(&m_session, &ConversionSession::jobStateChanged, this, [this] { updatePauseItems(); });
    connect(&m_session, &ConversionSession::jobPauseChanged, this, [this] { updatePauseItems(); });
    connect(&m_session, &ConversionSession::jobRemoved, this, [this] { updatePauseItems(); });
    updatePauseItems();
    connect(&m_session, &ConversionSession::queueFinished, this,
            [this](const JobTally &summary) { guarded(this, [&] { queueFinished(summary); }); });
    connect(PresetManager1, &QAction::triggered, this, guard(this, [this] { PresetManager1Click(); }));
    connect(PrintEncoders, &QAction::triggered, this, guard(this, [this] { PrintEncodersClick(); }));
    connect(Exit1, &QAction::triggered, this, guard(this, [this] { close(); }));
    connect(About1, &QAction::triggered, this, guard(this, [this] { About1Click(); }));
    // The client area (border included) lies below the menu bar, which is part of the window
    // here unless the desktop shows the menus elsewhere.
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->heightForWidth(590);
    resize(590, 289 + qMax(0, menuHeight));

    m_encoders = new EncodersListing(this, this);

    m_intake = new FileIntake([this](const QString &path) { return takeIn(path); }, this);
    // The column is laid out once per slice of panels, not once per panel.
    connect(m_intake, &FileIntake::sliceStarted, this, [this] { layColumnOut(false); });
    connect(m_intake, &FileIntake::sliceEnded, this, [this] {
        layColumnOut(true);
        holdPanelBuilding(m_intake->busy());
    });

    // FormCreate
    const int top = Registry_Unit::ReadRegistryInteger(QStringLiteral("Top"));
    const int left = Registry_Unit::ReadRegistryInteger(QStringLiteral("Left"));
    move(left, top);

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
    m_panels.buildingHeld = false;
    conversionQueue().stop();
    m_session.disconnect(this);
    conversionQueue().disconnect(this);
    VideoConversions.Clear();
}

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
        dialogs().message(this, QStringLiteral("No \\exes dir in install Folder ?"));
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
    const QString queuedPart = n.queued > 0 ? QStringLiteral("   Queued : %1").arg(n.queued) : QString();
    const QString pausedPart = n.paused > 0 ? QStringLiteral("   Paused : %1").arg(n.paused) : QString();
    Status_Lbl->setText(QStringLiteral("Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7")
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
        // Closed by the user: nothing is left to restore.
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
    const bool yes = dialogs().askYesNo(this, QStringLiteral("Really close ?"), IDialogs::Icon::Warning);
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
    stopConversionsAndSavePosition();
    event->accept();
}

void TMain_Frm::quitWithoutAsking()
{
    // Ended from outside (a logout, a shutdown): what was under way can be taken up again.
    if (m_keeper)
        m_keeper->writeNow();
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
    Registry_Unit::WriteRegistryInteger(QStringLiteral("Left"), pos().x());
    Registry_Unit::WriteRegistryInteger(QStringLiteral("Top"), pos().y());
}

void TMain_Frm::holdPanelBuilding(bool hold)
{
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
}

bool TMain_Frm::IsFileLoaded(const QString &name) const
{
    return VideoConversions.HasInput(name);
}

bool TMain_Frm::takeIn(const QString &path)
{
    const qint32 before = VideoConversionsCount;
    // A file that fails does not keep the others out.
    guarded(this, [this, &path] { AddFile(path); });
    return VideoConversionsCount != before;
}

void TMain_Frm::AddFile(const QString &path)
{
    if (IsFileLoaded(path))
        return;
    Label1->hide();
    ++VideoConversionsCount;
    const int at = VideoConversions.Add(std::make_unique<TVideoConversion>(path, VideoConversionsCount, this));
    TVideoConversion *added = VideoConversions.Items(at);
    added->job()->setNamePath(m_aliases.nameFor(path));
    added->job()->setSourceRoot(m_walkedFrom.take(path));
    const auto kept = m_restoring.constFind(path);
    if (kept == m_restoring.cend())
        return;
    const KeptJob record = *kept;
    m_restoring.erase(kept);
    if (const QString note = m_restoreNotes.take(path); !note.isEmpty())
        added->job()->note(note);
    added->restore(record);
    const bool wasUnderWay = record.state == KeptJob::State::Queued || record.state == KeptJob::State::Converting;
    if (m_continueRestored && wasUnderWay && !record.presetCommand.isEmpty()) {
        ConversionJob::Request plan;
        plan.presetCommand = record.presetCommand;
        plan.presetTitle = record.presetTitle;
        plan.range = record.range;
        plan.beginText = record.begin;
        plan.endText = record.end;
        continueRestored(added, plan);
    }
}

QString TMain_Frm::pathForName(const QByteArray &rawPath)
{
    const QString decoded = QFileInfo(QFile::decodeName(rawPath)).absoluteFilePath();
    if (!NameAliases::NeedsAlias(rawPath))
        return decoded;
    QString error;
    const QString alias = m_aliases.aliasFor(rawPath, &error);
    if (alias.isEmpty()) {
        dialogs().message(this, QStringLiteral("The name of \"%1\" is not UTF-8 text and no link to it could be made "
                                               "(%2): rename it to convert it.").arg(decoded, error),
                          IDialogs::Icon::Warning);
        return QString();
    }
    return alias;
}

QString TMain_Frm::lastFolder()
{
    const QString folder = Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder"));
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void TMain_Frm::Add1Click()
{
    const QString chosen = dialogs().chooseOpenFile(this, lastFolder());
    if (chosen.isEmpty())
        return;
    const QFileInfo fi(chosen);
    Registry_Unit::WriteRegistryString(QStringLiteral("LastFolder"), fi.absolutePath() + QLatin1Char('/'));
    // Behind the files of a drop still being taken in.
    m_intake->append({fi.absoluteFilePath()});
}

void TMain_Frm::WMDropFiles(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return;
    const QList<QUrl> urls = mime->urls();
    QStringList paths;
    for (const QUrl &url : urls) {
        // The URL keeps the name's bytes, which its text may not.
        if (url.isLocalFile()) {
            const QString path = pathForName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
            if (!path.isEmpty())
                paths << path;
        }
    }
    m_intake->append(paths);
}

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
    showSecondary(new TPresets_Manager(this, [this] { PrintEncodersClick(); }));
}

void TMain_Frm::PrintEncodersClick()
{
    m_encoders->PrintEncodersClick();
}

void TMain_Frm::About1Click()
{
    showSecondary(new TAbout(this));
}

static QString countText(int n, const char *one, const char *many)
{
    return n == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(n);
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
        chosen = ConversionQueue::defaultMaxRunning();
    conversionQueue().setMaxRunning(chosen);
    auto *group = new QActionGroup(Parallel1);
    for (int n : std::as_const(choices)) {
        QAction *a = Parallel1->addAction(n == cores ? QStringLiteral("%1 (one per core)").arg(n) : QString::number(n));
        a->setObjectName(QStringLiteral("Parallel%1").arg(n));
        a->setCheckable(true);
        a->setChecked(n == chosen);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] {
            conversionQueue().setMaxRunning(n);
            Registry_Unit::WriteRegistryInteger(QStringLiteral("ConversionsAtOnce"), n);
        });
    }
}

void TMain_Frm::buildLowPriorityItem()
{
    // On unless the user turned it off: conversions then leave the desktop responsive.
    const bool low = Registry_Unit::ReadRegistryString(QStringLiteral("LowPriority")) != QLatin1String("0");
    m_session.setLowPriority(low);
    LowPriority1 = Menu1->addAction(QStringLiteral("Low Priority"));
    LowPriority1->setObjectName(QStringLiteral("LowPriority1"));
    LowPriority1->setCheckable(true);
    LowPriority1->setChecked(low);
    connect(LowPriority1, &QAction::toggled, this, [this](bool on) {
        m_session.setLowPriority(on);
        Registry_Unit::WriteRegistryString(QStringLiteral("LowPriority"), on ? QStringLiteral("1") : QStringLiteral("0"));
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
        {WhenDone::Nothing, "Do nothing", "WhenDoneNothing1"},
        {WhenDone::Quit, "Quit the program", "WhenDoneQuit1"},
        {WhenDone::Suspend, "Suspend", "WhenDoneSuspend1"},
        {WhenDone::PowerOff, "Power off", "WhenDonePowerOff1"},
    };
    auto *group = new QActionGroup(WhenDone1);
    QMap<WhenDone, QAction *> actions;
    for (const auto &c : choices) {
        QAction *a = WhenDone1->addAction(QString::fromLatin1(c.caption));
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
        dialogs().message(this,
                          countText(noPreset, "1 file has no preset selected and was not queued.",
                                    "%1 files have no preset selected and were not queued."),
                          IDialogs::Icon::Warning);
}

void TMain_Frm::OnePreset1Click()
{
    const QList<Tpreset> &presets = m_presets.publishedPresets();
    if (presets.isEmpty()) {
        dialogs().message(this, QStringLiteral("No preset selected !"), IDialogs::Icon::Warning);
        return;
    }
    QStringList titles;
    for (const Tpreset &p : presets)
        titles << p.Title;
    const int chosen = dialogs().chooseItem(this, QStringLiteral("Use One Preset For All"),
                                            QStringLiteral("Preset for every waiting file :"), titles);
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

void TMain_Frm::queueFinished(const JobTally &summary)
{
    QString text = QStringLiteral("Convert All has ended : %1 converted, %2 failed").arg(summary.converted).arg(summary.failed);
    if (summary.aborted > 0)
        text += QStringLiteral(", %1 aborted").arg(summary.aborted);
    if (summary.skipped > 0)
        text += QStringLiteral(", %1 skipped (output file exists)").arg(summary.skipped);
    dialogs().message(this, text + u'.', summary.failed + summary.skipped > 0 ? IDialogs::Icon::Warning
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
        found = MediaScan::scanFolder(folder);
    }
    // Told once the last of them has been taken in: AddFile makes no job, and uses no number,
    // for a file already loaded.
    // Kept subfolders in an output folder mirror the tree below the walked folder.
    for (const QString &path : found.media)
        m_walkedFrom.insert(path, folder);
    m_intake->append(found.media, [this, found](int added) { folderAdded(found, added); });
}

void TMain_Frm::folderAdded(const MediaScan::Result &found, int added)
{
    const int alreadyLoaded = int(found.media.size()) - added;
    QString text = found.media.isEmpty() && found.notMedia == 0 ? QStringLiteral("No video or audio files found")
                   : added == 0 ? QStringLiteral("No files added")
                                : countText(added, "1 file added", "%1 files added");
    QStringList reasons;
    if (alreadyLoaded > 0)
        reasons << QStringLiteral("%1 already loaded").arg(alreadyLoaded);
    if (found.notMedia > 0)
        reasons << countText(found.notMedia, "1 not a video or audio file", "%1 not video or audio files");
    if (!reasons.isEmpty())
        text += QStringLiteral(", %1 skipped (%2)").arg(alreadyLoaded + found.notMedia).arg(reasons.join(QStringLiteral(", ")));
    text += u'.';
    if (found.unreadableFolders > 0)
        text += u' ' + countText(found.unreadableFolders, "1 folder could not be read.", "%1 folders could not be read.");
    dialogs().message(this, text, found.unreadableFolders > 0 ? IDialogs::Icon::Warning : IDialogs::Icon::Information);
}

void TMain_Frm::keepSession()
{
    if (!m_keeper)
        m_keeper = std::make_unique<SessionKeeper>(m_session);
    if (!m_keeper->claim()) {
        // Another instance keeps its own: this one runs as it always has.
        m_keeper.reset();
        return;
    }
    connect(m_keeper.get(), &SessionKeeper::writeFailed, this, [this](const QString &reason) {
        dialogs().message(this, QStringLiteral("The list of files cannot be kept on disk (%1): after a crash it cannot "
                                               "be restored. The conversions go on.").arg(reason),
                          IDialogs::Icon::Warning);
    });
}

void TMain_Frm::restoreLastSession()
{
    const SessionKeeper::Left left = m_keeper->takeLeft();
    if (left.kind == SessionKeeper::Left::Kind::Damaged) {
        QString text = QStringLiteral("The list of files of the last session cannot be read (%1): the program starts "
                                      "without it.").arg(left.why);
        if (!left.keptAside.isEmpty())
            text += QStringLiteral(" It was kept as %1.").arg(left.keptAside);
        dialogs().message(this, text, IDialogs::Icon::Warning);
    }
    if (left.kind != SessionKeeper::Left::Kind::Jobs) {
        m_keeper->start();
        return;
    }
    const int n = int(left.jobs.size());
    const QString question = n == 1 ? QStringLiteral("Restore the file of the last session?")
                                    : QStringLiteral("Restore the %1 files of the last session?").arg(n);
    const int choice = dialogs().askChoice(
        this, question,
        {QStringLiteral("Restore and Continue"), QStringLiteral("Restore"), QStringLiteral("Discard")});
    if (choice == 2) {
        m_keeper->discard();
        m_keeper->start();
        return;
    }
    // Closing the question without an answer loses nothing: the list comes back, nothing runs.
    m_continueRestored = choice == 0;
    QStringList paths;
    for (const KeptJob &kept : left.jobs) {
        const QString path = kept.inputName.isEmpty() ? kept.input : pathForName(kept.inputName);
        if (path.isEmpty() || m_restoring.contains(path))
            continue;
        // What the interrupted run wrote is half a file: it goes before anything runs again.
        if (kept.state == KeptJob::State::Converting) {
            const ConversionJob::Removal removal = SessionKeeper::RemoveInterrupted(kept);
            if (removal == ConversionJob::Removal::Removed)
                m_restoreNotes.insert(path, QStringLiteral("Incomplete output file removed : ") + kept.output);
            else if (removal == ConversionJob::Removal::CouldNotRemove)
                m_restoreNotes.insert(path, QStringLiteral("Incomplete output file could not be removed : ") + kept.output);
        }
        m_restoring.insert(path, kept);
        paths << path;
    }
    m_keeper->start();
    m_intake->append(paths, [this](int) {
        m_restoring.clear();
        m_restoreNotes.clear();
    });
}

void TMain_Frm::continueRestored(TVideoConversion *job, const ConversionJob::Request &plan)
{
    ConversionJob *engine = job->job();
    if (engine->probeEnded()) {
        conversionQueue().enqueue(engine, plan);
        return;
    }
    connect(engine, &ConversionJob::probed, this,
            [this, engine, plan] { conversionQueue().enqueue(engine, plan); }, Qt::SingleShotConnection);
}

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
    const QString where = now.isEmpty() ? QStringLiteral("beside each input file") : now;
    const int choice = dialogs().askChoice(
        this, QStringLiteral("Converted files now go %1.\n\nWhere should they go?").arg(now.isEmpty() ? where : QStringLiteral("to ") + where),
        {QStringLiteral("Beside each input"), QStringLiteral("Choose a Folder..."), QStringLiteral("Cancel")});
    if (choice == 0) {
        Registry_Unit::WriteRegistryString(QStringLiteral("OutputFolder"), QString());
    } else if (choice == 1) {
        const QString chosen = dialogs().chooseFolder(this, now.isEmpty() ? lastFolder() : now);
        if (chosen.isEmpty())
            return;
        const int keep = dialogs().askChoice(
            this,
            QStringLiteral("Files that came from Add Folder can keep the subfolders they were in, below %1.")
                .arg(QDir::cleanPath(chosen)),
            {QStringLiteral("Keep subfolders"), QStringLiteral("All in one folder")});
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
    const QString name = QStringLiteral("Harvolt Video Converter");
    QString title = name;
    // In the title, where the taskbar and the window switcher show it too.
    if (conversionQueue().busy()) {
        const ConversionQueue::Progress p = conversionQueue().progress();
        title = QStringLiteral("%1 of %2 files, %3%").arg(p.done).arg(p.total).arg(qRound(p.fraction * 100));
        if (p.secondsLeft >= 0)
            title += QStringLiteral(", %1 left").arg(Time_Unit::SecondsToReadableTime(qint64(p.secondsLeft + 0.5)));
        title += QStringLiteral(" - ") + name;
    }
    if (windowTitle() != title)
        setWindowTitle(title);
}
