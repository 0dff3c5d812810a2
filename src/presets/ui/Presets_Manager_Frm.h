#pragma once

#include "presets/Types_Unit.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class PresetStore;
class RunBudget;

// The Presets Manager: edits the live list of the store it is given (the window's) in place; on
// close publishes it to the panels and saves presets.xml.
class TPresets_Manager : public QDialog
{
    Q_OBJECT
public:
    TPresets_Manager(QWidget *parent, PresetStore &store, std::function<void()> printEncoders);

    QListWidget *Presets_ListBox;
    QPushButton *Up_Btn;
    QPushButton *Down_Btn;
    QLineEdit *Title_Lbl;
    QLineEdit *Command_Lbl;
    QPlainTextEdit *Description_Memo;
    QPushButton *Save_Btn;
    QPushButton *Ad_Btn;
    QPushButton *Remove_Btn;
    QPushButton *Button1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QCheckBox *SoftwareFallback_Chk;
    // Opens the form that makes a preset from choices.
    QPushButton *NewFromChoices_Btn;

    // The encoders the form offers (PresetChoices::VideoEncodersFor, AudioEncodersFor); until
    // given, every software one the program knows.
    void setChoiceEncoders(const QStringList &video, const QStringList &audio);
    // The session's runs, which the form's trials draw on; none: they run on their own.
    void setRunBudget(RunBudget *budget) { m_budget = budget; }
    // The form over the selected preset when the form wrote its command, else a new one.
    void NewFromChoices_BtnClick();
    void Presets_ListBoxDoubleClick();

    // Position of the preset whose data the edit fields hold; -1 when none.
    int LastIndex = -1;

    void FormActivate();
    // Publishes the list to the panels and saves it; false when the save failed (the error has
    // been shown).
    bool FormClose();
    void Presets_ListBoxClick();
    void Up_BtnClick();
    void Down_BtnClick();
    void Ad_BtnClick();
    void Remove_BtnClick();
    void Save_BtnClick();
    void KeyDown();
    void Button1Click();
    void FillPresetsList();

    // Every way of closing (Escape, accept, reject) ends here; a failed save keeps the window open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The store's live list, which the Manager edits.
    QList<Tpreset> &presets() const;
    bool isPosition(int position) const;
    int selectedPosition() const;
    // A selection made by a handler, which must not run Presets_ListBoxClick again.
    void selectPosition(int position);
    // Another instance saved presets.xml since this one read it: the user keeps both lists,
    // overwrites, or cancels the close (false).
    bool resolveChangedElsewhere();

    // The preset Add put in the list and nobody has loaded yet; -1 when none. Typing while it is
    // the one selected is editing it.
    int m_added = -1;
    PresetStore &m_store;
    std::function<void()> m_printEncoders;
    bool m_activated = false;
    // The press of the current click has already run Presets_ListBoxClick through the selection.
    bool m_selectionHandled = false;
    // The form, over the preset at `position` (-1: a new one).
    void openChoices(int position);
    QStringList m_videoEncoders;
    QStringList m_audioEncoders;
    RunBudget *m_budget = nullptr;
};
