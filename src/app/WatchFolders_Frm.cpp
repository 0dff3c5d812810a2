/*
 * Turns files that arrive in watched folders into conversion jobs, and lets the user edit the
 * rules that say which folder gets which preset. The rules are stored as one JSON text;
 * WatchedFolders makes a FolderWatch for each rule and the dialog edits its own copy of the list.
 * A settled file gets a panel and a job, and is remembered in m_pending until the session reports
 * the job ended or removed; that report goes back to the watch that found the file. Pending
 * entries hold plain pointers to watches, so a watch must be cleared from them before it is
 * destroyed.
 */
#include "app/WatchFolders_Frm.h"

#include "core/Registry_Unit.h"
#include "engine/ConversionSession.h"
#include "ffmpeg/OutputTarget.h"
#include "panel/TVideoConversion_Unit.h"
#include "platform/Dialogs.h"
#include "presets/PresetStore.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kRulesKey = QStringLiteral("WatchFolders");
// Seconds a file stays unchanged before the window converts it; 0 or none: 10.
const QString kSettleKey = QStringLiteral("WatchSettleSeconds");
constexpr qint64 kDefaultSettleMs = 10000;
} // namespace

// Text that is missing or is no JSON array gives an empty list, and an entry that is no object
// reads as empty strings and is dropped. A missing "output" is kept as an empty string: such a
// rule sets no output folder of its own.
QList<WatchRule> ReadWatchRules()
{
    QList<WatchRule> rules;
    const QJsonArray list = QJsonDocument::fromJson(Registry_Unit::ReadRegistryString(kRulesKey).toUtf8()).array();
    for (const QJsonValue &value : list) {
        const QJsonObject rule = value.toObject();
        WatchRule read{rule.value(QLatin1String("folder")).toString(), rule.value(QLatin1String("preset")).toString(),
                       rule.value(QLatin1String("output")).toString()};
        // A damaged entry is left out, not guessed at.
        if (!read.folder.isEmpty() && !read.presetTitle.isEmpty())
            rules << read;
    }
    return rules;
}

// Replaces the whole stored list, so callers pass every rule and not just the new one.
void WriteWatchRules(const QList<WatchRule> &rules)
{
    QJsonArray list;
    for (const WatchRule &rule : rules)
        list.append(QJsonObject{{QLatin1String("folder"), rule.folder},
                                {QLatin1String("preset"), rule.presetTitle},
                                {QLatin1String("output"), rule.outputFolder}});
    Registry_Unit::WriteRegistryString(kRulesKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

WatchedFolders::WatchedFolders(ConversionSession &session, PresetStore &presets, Add add, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_presets(presets)
    , m_add(std::move(add))
{
    connect(&m_session, &ConversionSession::jobEnded, this, &WatchedFolders::ended);
    connect(&m_session, &ConversionSession::jobRemoved, this, &WatchedFolders::gone);
}

WatchedFolders::~WatchedFolders() = default;

// Brings the watches in line with the rules by reuse: with A and B watched, applying B and C moves
// B's watch over untouched, ends A's and starts one for C.
void WatchedFolders::apply(const QList<WatchRule> &rules)
{
    // A rule kept keeps its watch, and the files it has under way with it.
    std::vector<Watch> kept;
    for (const WatchRule &rule : rules) {
        // A watch moved to the new list leaves a null pointer behind, and the test for it keeps a
        // second equal rule from matching the emptied entry.
        const auto same = std::find_if(m_watches.begin(), m_watches.end(),
                                       [&rule](const Watch &w) { return w.watch && w.rule == rule; });
        if (same != m_watches.end())
            kept.push_back(std::move(*same));
        else
            kept.push_back({rule, nullptr});
    }
    // The files under way of a rule gone keep their panels; their ends are told to nobody.
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        // Compared by address, so this must come before the old list is replaced, while the
        // watches of dropped rules still exist.
        const bool alive = std::any_of(kept.begin(), kept.end(), [&it](const Watch &w) { return w.watch.get() == it->watch; });
        if (!alive)
            it->watch = nullptr;
    }
    // Destroys the watches no rule took over; no pending entry points to them by now.
    m_watches = std::move(kept);
    // Reaches only the watches made below: a kept one goes on with the settle time it was started
    // with.
    const qint32 settle = Registry_Unit::ReadRegistryInteger(kSettleKey);
    for (Watch &watch : m_watches) {
        if (watch.watch)
            continue;
        FolderWatch::Settings settings;
        settings.folder = QDir::cleanPath(QFileInfo(watch.rule.folder).absoluteFilePath());
        settings.outputFolder = watch.rule.outputFolder;
        // Widened before the multiplication, as a large number of seconds would overflow 32 bits:
        // 3000000 s are 3000000000 ms. A setting of 30 gives 30000 ms, a negative one the default.
        settings.settleMs = settle > 0 ? qint64(settle) * 1000 : kDefaultSettleMs;
        watch.watch = std::make_unique<FolderWatch>(settings);
        FolderWatch *folder = watch.watch.get();
        // The lambda holds the FolderWatch and looks its entry up on each signal: the entries move
        // whenever rules are applied, while the object owned stays at its address.
        connect(folder, &FolderWatch::settled, this, [this, folder](const JobSource &source, qint64 size, qint64 mtimeNs) {
            for (Watch &w : m_watches) {
                if (w.watch.get() == folder)
                    take(w, source, size, mtimeNs);
            }
        });
        // A folder not there (yet) is left; the rules keep it.
        folder->start();
    }
}

// Makes a job of one settled file. Each way out either tells the watch at once that nothing was
// converted, or leaves a pending entry through which ended() or gone() tells it later.
void WatchedFolders::take(Watch &watch, const JobSource &source, qint64 size, qint64 mtimeNs)
{
    // The rule knows its preset by title, so the position is looked up for each file. Without a
    // match no panel is asked for; with several the first is used.
    const QList<int> at = PresetStore::PositionsOf(m_presets.publishedPresets(), watch.rule.presetTitle);
    TVideoConversion *panel = at.isEmpty() ? nullptr : m_add(source);
    if (panel == nullptr) {
        // No such preset any more, or the file is loaded already: looked at again when it changes.
        watch.watch->finished(source.path, size, mtimeNs, false, false);
        return;
    }
    ConversionJob *job = panel->job();
    if (!watch.rule.outputFolder.isEmpty())
        job->setOwnOutputPlace(OutputTarget::Place{QDir::cleanPath(watch.rule.outputFolder), true});
    panel->selectPreset(at.constFirst());
    // Asked for after the preset is selected, so that the request is made with it.
    const std::optional<ConversionJob::Request> plan = panel->conversionRequest();
    if (!plan) {
        watch.watch->finished(source.path, size, mtimeNs, false, false);
        return;
    }
    // Entered before the job is queued, so that an end or a removal reported from within the
    // queueing finds it. Size and time are those the file had when it settled.
    m_pending.insert(job, {watch.watch.get(), size, mtimeNs});
    if (job->probeEnded()) {
        m_session.queue().enqueue(job, *plan);
        return;
    }
    // The job is queued once its probe ends, with the plan copied here: a later change in the
    // panel does not reach it. Single shot, so another probe does not queue it again.
    connect(job, &ConversionJob::probed, this, [this, job, plan] { m_session.queue().enqueue(job, *plan); },
            Qt::SingleShotConnection);
}

// Hears of every job in the session; those without a pending entry were not started by a watch and
// are passed over.
void WatchedFolders::ended(ConversionJob *job, const JobOutcome &outcome)
{
    const auto found = m_pending.constFind(job);
    if (found == m_pending.constEnd())
        return;
    // Copied, since erasing the entry makes the iterator invalid.
    const Pending pending = *found;
    m_pending.erase(found);
    // Counted before the check below, so files whose rule has gone meanwhile count too.
    ++m_ended;
    if (pending.watch == nullptr)
        return;
    using Kind = JobOutcome::Kind;
    // A conversion is reported as true, true and a failure as false, true. An aborted or unstarted
    // job gives false, false, the same as a file that was never taken.
    const bool recorded = outcome.kind != Kind::Aborted && outcome.kind != Kind::NotStarted;
    pending.watch->finished(job->inputPath(), pending.size, pending.mtimeNs, outcome.kind == Kind::Converted, recorded);
}

// Covers a job removed before its end was reported. After ended() the entry is gone, so the watch
// is not told twice.
void WatchedFolders::gone(ConversionJob *job)
{
    const auto found = m_pending.constFind(job);
    if (found == m_pending.constEnd())
        return;
    if (found->watch != nullptr)
        found->watch->finished(job->inputPath(), found->size, found->mtimeNs, false, false);
    m_pending.erase(found);
}

WatchFolders_Frm::WatchFolders_Frm(IDialogs &dialogs, const PresetStore &presets, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_rules(ReadWatchRules())
{
    setObjectName(QStringLiteral("WatchFolders_Frm"));
    //: The title of the window that Menu → Watch Folder... opens
    setWindowTitle(tr("Watch Folders"));
    auto *layout = new QVBoxLayout(this);
    //: Above the list of watched folders
    auto *about = new QLabel(tr("While the window is open, the video and audio files that arrive in these folders "
                                "are converted on their own, once they are complete."), this);
    about->setWordWrap(true);
    layout->addWidget(about);

    Rules_List = new QTreeWidget(this);
    Rules_List->setObjectName(QStringLiteral("Rules_List"));
    Rules_List->setRootIsDecorated(false);
    //: Columns of the list of watched folders: the folder, the preset its files get, where their outputs go
    Rules_List->setHeaderLabels({tr("Folder"), tr("Preset"), tr("Output folder")});
    layout->addWidget(Rules_List);

    auto *form = new QGridLayout;
    //: A label before the folder to watch
    form->addWidget(new QLabel(tr("Folder :"), this), 0, 0);
    Folder_Edit = new QLineEdit(this);
    Folder_Edit->setObjectName(QStringLiteral("Folder_Edit"));
    form->addWidget(Folder_Edit, 0, 1);
    //: Button: opens a folder chooser
    Folder_Btn = new QPushButton(tr("Choose..."), this);
    Folder_Btn->setObjectName(QStringLiteral("Folder_Btn"));
    form->addWidget(Folder_Btn, 0, 2);
    //: A label before the list of presets
    form->addWidget(new QLabel(tr("Preset :"), this), 1, 0);
    Preset_Combo = new QComboBox(this);
    Preset_Combo->setObjectName(QStringLiteral("Preset_Combo"));
    // The titles are read once, when the dialog is made.
    for (const Tpreset &preset : presets.publishedPresets())
        Preset_Combo->addItem(preset.Title);
    form->addWidget(Preset_Combo, 1, 1, 1, 2);
    //: A label before the folder the outputs go to
    form->addWidget(new QLabel(tr("Output folder :"), this), 2, 0);
    Output_Edit = new QLineEdit(this);
    Output_Edit->setObjectName(QStringLiteral("Output_Edit"));
    //: Shown in the empty output folder field
    Output_Edit->setPlaceholderText(tr("As Output Folder... says"));
    form->addWidget(Output_Edit, 2, 1);
    Output_Btn = new QPushButton(tr("Choose..."), this);
    Output_Btn->setObjectName(QStringLiteral("Output_Btn"));
    form->addWidget(Output_Btn, 2, 2);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    //: Button: adds the folder, preset and output folder above to the list
    Add_Btn = new QPushButton(tr("Add"), this);
    Add_Btn->setObjectName(QStringLiteral("Add_Btn"));
    //: Button: removes the selected folder from the list
    Remove_Btn = new QPushButton(tr("Remove"), this);
    Remove_Btn->setObjectName(QStringLiteral("Remove_Btn"));
    //: Button: closes the window
    Close_Btn = new QPushButton(tr("Close"), this);
    Close_Btn->setObjectName(QStringLiteral("Close_Btn"));
    buttons->addWidget(Add_Btn);
    buttons->addWidget(Remove_Btn);
    buttons->addStretch();
    buttons->addWidget(Close_Btn);
    layout->addLayout(buttons);

    connect(Folder_Btn, &QPushButton::clicked, this, [this] {
        // An empty answer leaves the field as it was.
        const QString chosen = m_dialogs.chooseFolder(this, Folder_Edit->text());
        if (!chosen.isEmpty())
            Folder_Edit->setText(chosen);
    });
    connect(Output_Btn, &QPushButton::clicked, this, [this] {
        const QString chosen = m_dialogs.chooseFolder(this, Output_Edit->text());
        if (!chosen.isEmpty())
            Output_Edit->setText(chosen);
    });
    connect(Add_Btn, &QPushButton::clicked, this, &WatchFolders_Frm::addRule);
    connect(Remove_Btn, &QPushButton::clicked, this, &WatchFolders_Frm::removeRule);
    connect(Close_Btn, &QPushButton::clicked, this, &QDialog::close);
    connect(Rules_List, &QTreeWidget::itemSelectionChanged, this,
            [this] { Remove_Btn->setEnabled(!Rules_List->selectedItems().isEmpty()); });
    // Comes after the widgets are made: it reads the output field's placeholder and the preset
    // count, and sets two of the buttons.
    fill();
    resize(560, 320);
}

// Rebuilds the rows in the order of m_rules; removeRule() relies on row and index being the same.
void WatchFolders_Frm::fill()
{
    Rules_List->clear();
    for (const WatchRule &rule : std::as_const(m_rules))
        new QTreeWidgetItem(Rules_List, {rule.folder, rule.presetTitle,
                                         rule.outputFolder.isEmpty() ? Output_Edit->placeholderText() : rule.outputFolder});
    Remove_Btn->setEnabled(false);
    // Without a preset a rule would have an empty title, and ReadWatchRules() would drop it at the
    // next reading.
    Add_Btn->setEnabled(Preset_Combo->count() > 0);
}

void WatchFolders_Frm::addRule()
{
    const QString folder = Folder_Edit->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        //: %1 is what was typed or chosen as the folder to watch
        m_dialogs.message(this, tr("\"%1\" is no folder: choose the folder to watch.").arg(folder), IDialogs::Icon::Warning);
        return;
    }
    // Both paths are made absolute and cleaned, so that "/data/in/" and "/data/./in" are stored as
    // "/data/in" and found equal below. The output folder need not exist yet.
    WatchRule rule{QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), Preset_Combo->currentText(),
                   Output_Edit->text().trimmed().isEmpty() ? QString()
                                                           : QDir::cleanPath(QFileInfo(Output_Edit->text().trimmed()).absoluteFilePath())};
    // One rule for each folder, compared as text: a link to a watched folder counts as another
    // folder.
    for (const WatchRule &kept : std::as_const(m_rules)) {
        if (kept.folder == rule.folder) {
            //: %1 is a folder
            m_dialogs.message(this, tr("%1 is watched already: remove it first to change its preset or output folder.").arg(rule.folder),
                              IDialogs::Icon::Warning);
            return;
        }
    }
    // Stored before it is announced, so a listener that reads the stored rules finds the new one.
    m_rules << rule;
    WriteWatchRules(m_rules);
    fill();
    Folder_Edit->clear();
    Output_Edit->clear();
    emit changed(m_rules);
}

void WatchFolders_Frm::removeRule()
{
    const QList<QTreeWidgetItem *> selected = Rules_List->selectedItems();
    if (selected.isEmpty())
        return;
    // The row is the index into m_rules; -1, for an item not at the top level, is turned away
    // below.
    const int row = Rules_List->indexOfTopLevelItem(selected.constFirst());
    if (row < 0 || row >= m_rules.size())
        return;
    m_rules.removeAt(row);
    WriteWatchRules(m_rules);
    fill();
    emit changed(m_rules);
}
