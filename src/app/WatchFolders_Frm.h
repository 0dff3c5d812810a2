#pragma once

#include "engine/FolderWatch.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ConversionJob;
class ConversionSession;
class IDialogs;
class JobOutcome;
class PresetStore;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TVideoConversion;

// One watched folder of the window: its new files are converted with a preset into a folder.
struct WatchRule
{
    QString folder;
    QString presetTitle;
    QString outputFolder; // empty: where the window's outputs go
    bool operator==(const WatchRule &) const = default;
};

// The window's rules, kept in the settings ("WatchFolders", a JSON list).
QList<WatchRule> ReadWatchRules();
void WriteWatchRules(const QList<WatchRule> &rules);

// The rules' folders watched while the window runs: each file that settles there becomes a
// panel of the window's session (`add`), gets its rule's preset and output folder, and is queued
// once probed; its end goes back to its folder's watch.
class WatchedFolders : public QObject
{
    Q_OBJECT
public:
    using Add = std::function<TVideoConversion *(const JobSource &source)>;
    WatchedFolders(ConversionSession &session, PresetStore &presets, Add add, QObject *parent = nullptr);
    ~WatchedFolders() override;
    // Watches these folders from now on (the others no more).
    void apply(const QList<WatchRule> &rules);
    int watching() const { return int(m_watches.size()); }
    // The watched files whose runs ended since the last call.
    int takeEnded() { return std::exchange(m_ended, 0); }

private:
    struct Watch
    {
        WatchRule rule;
        std::unique_ptr<FolderWatch> watch;
    };
    struct Pending
    {
        FolderWatch *watch = nullptr;
        qint64 size = -1;
        qint64 mtimeNs = 0;
    };
    void take(Watch &watch, const JobSource &source, qint64 size, qint64 mtimeNs);
    void ended(ConversionJob *job, const JobOutcome &outcome);
    void gone(ConversionJob *job);

    ConversionSession &m_session;
    PresetStore &m_presets;
    Add m_add;
    std::vector<Watch> m_watches;
    QHash<const ConversionJob *, Pending> m_pending;
    int m_ended = 0;
};

// Menu → Watch Folder...: the list of rules, folder → preset → output folder, with Add and Remove.
// Kept in the settings as it is changed; `changed` tells the window.
class WatchFolders_Frm : public QDialog
{
    Q_OBJECT
public:
    WatchFolders_Frm(IDialogs &dialogs, const PresetStore &presets, QWidget *parent = nullptr);

signals:
    void changed(const QList<WatchRule> &rules);

private:
    void fill();
    void addRule();
    void removeRule();

    IDialogs &m_dialogs;
    QList<WatchRule> m_rules;
    QTreeWidget *Rules_List;
    QLineEdit *Folder_Edit;
    QPushButton *Folder_Btn;
    QComboBox *Preset_Combo;
    QLineEdit *Output_Edit;
    QPushButton *Output_Btn;
    QPushButton *Add_Btn;
    QPushButton *Remove_Btn;
    QPushButton *Close_Btn;
};
