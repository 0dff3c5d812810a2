/*
 * Drives a TPresets_Manager window with simulated mouse clicks and key presses, and checks that
 * the store's PresetArray, the list box, the edit fields, the presets file and the panels' combo
 * boxes agree afterwards. Most tests call open() to fill the store and show a window on it, act
 * through click() and the buttons, then compare titles() with listTitles(). Two states run through
 * the tests: the selected row of the list, and LastIndex, the row of the preset the fields were
 * loaded from, or -1. They often differ, and much of what is checked is which of the two a button
 * works on. Panels learn of edits when the window closes, through the store's published list. Two
 * tests run the whole application through AppFixture instead.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "core/Registry_Unit.h"
#include "panel/Frame.h"
#include "presets/PresetListModel.h"
#include "presets/PresetStore.h"
#include "presets/Types_Unit.h"
#include "presets/presets_Unit.h"
#include "presets/ui/PresetCombo.h"
#include "presets/ui/Presets_Manager_Frm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Qt Test runs a function ending in _data first, then the function of the same name once for each
// row it added, with init() and cleanup() around each run. No row can therefore build on what an
// earlier one left in the window or the store.
class tst_presets_manager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void tabOrder();
    void opensWithNothingLoaded();
    void emptyList();
    void addInsertsAtSelection_data();
    void addInsertsAtSelection();
    void remove_data();
    void remove();
    void upAndDown_data();
    void upAndDown();
    void loadingFillsFields();
    void keyEnablesSave_data();
    void keyEnablesSave();
    void saveQuestion_data();
    void saveQuestion();
    void saveFollowsLoadedPreset_data();
    void saveFollowsLoadedPreset();
    void saveBeforeAnySelectionWritesNothing();
    void saveKeepsWhatWasTypedForANewPreset_data();
    void saveKeepsWhatWasTypedForANewPreset();
    void saveWithoutAPresetSaysWhy_data();
    void saveWithoutAPresetSaysWhy();
    void clickOnSelectedEntryLoadsIt_data();
    void clickOnSelectedEntryLoadsIt();
    void firstArrowKeyLoadsFirstEntry_data();
    void firstArrowKeyLoadsFirstEntry();
    void fileChangedByAnotherInstance_data();
    void fileChangedByAnotherInstance();
    void closeRefreshesPanelsByPreset();
    void waitingPanelsKeepTheirPresets_data();
    void waitingPanelsKeepTheirPresets();
    void everyCloseRunsFormClose_data();
    void everyCloseRunsFormClose();
    void closeWithEmptyListWritesNothing();
    void failedSaveKeepsWindowOpen();
    void printEncodersButton();
    void fromMainWindow();

private:
    TPresets_Manager *open(const QStringList &titles);
    // The row must exist in the list. The click is a real press and release, so it passes through
    // the list's own selection handling before the window reacts.
    void click(int row);
    QStringList titles() const;
    QStringList listTitles() const;
    // Gives -1 when nothing is selected.
    int selectedRow() const;

    // Supplies the path of the presets file that m_store is given, so it is made first and
    // released last.
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    std::unique_ptr<FakeDialogs> m_dialogs;
    // The presets a Manager opened here edits, as the window's would be.
    std::unique_ptr<PresetStore> m_store;
    // These combos have no parent, so cleanup() deletes them. They are bound to the store and must
    // go before it does.
    QList<QComboBox *> m_combos;
    // Counts the calls of the callback handed to the window by open().
    int m_printEncoders = 0;
    // Turns null by itself when a window with WA_DeleteOnClose is destroyed. Tests read a null
    // pointer as "it closed", and cleanup() may delete it either way.
    QPointer<TPresets_Manager> m_window;
};

void tst_presets_manager::init()
{
    // The sandbox comes first because the store needs its file path below.
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_store = std::make_unique<PresetStore>();
    m_store->setPresetsFileName(m_sandbox->presetsFile());
    m_printEncoders = 0;
}

void tst_presets_manager::cleanup()
{
    // The window and the combos refer to the store, so they are destroyed before it. Deleting a
    // null pointer does nothing, which covers tests whose window has already gone.
    delete m_window;
    qDeleteAll(m_combos);
    m_combos.clear();
    // Objects released with deleteLater() wait for this event. Delivering it here destroys them
    // while the store and the sandbox still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_store.reset();
    // Read only now so that the count also covers whatever happens while the window is destroyed.
    QCOMPARE(m_dialogs->unexpected, 0);
    m_dialogs.reset();
    m_sandbox.reset();
}

// Replaces the store's list and shows a window on it. The title "A" gives the description "A
// description" and the command "ffmpeg -i [InputFile] A", so a test can tell from a single field
// which preset it came from. The list is neither published nor written to the file here.
TPresets_Manager *tst_presets_manager::open(const QStringList &titles)
{
    m_store->PresetArray().clear();
    for (const QString &t : titles)
        m_store->PresetArray().append({t, t + QStringLiteral(" description"), QStringLiteral("ffmpeg -i [InputFile] ") + t});
    m_window = new TPresets_Manager(nullptr, *m_store, [this] { ++m_printEncoders; });
    m_window->show();
    return m_window;
}

void tst_presets_manager::click(int row)
{
    // visualItemRect() answers in the viewport's coordinates, so the click has to be sent to the
    // viewport and not to the list widget around it.
    QListWidget *list = m_window->Presets_ListBox;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Reads the store, while listTitles() reads the widget. Tests compare both with the same expected
// list to show that an edit reached the two alike.
QStringList tst_presets_manager::titles() const
{
    QStringList list;
    for (const Tpreset &p : std::as_const(m_store->PresetArray()))
        list << p.Title;
    return list;
}

QStringList tst_presets_manager::listTitles() const
{
    QStringList list;
    for (int i = 0; i < m_window->Presets_ListBox->count(); ++i)
        list << m_window->Presets_ListBox->item(i)->text();
    return list;
}

int tst_presets_manager::selectedRow() const
{
    // Asks for the selection and not for the current row, because an item view can have a current
    // row while nothing is selected.
    const QModelIndexList rows = m_window->Presets_ListBox->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void tst_presets_manager::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // The caption is compared for push buttons and QLabels only. The list, the memo and the two
    // line edits, whose names end in _Lbl, leave it empty.
    QTest::newRow("list") << "Presets_ListBox" << QRect(8, 8, 503, 138) << "";
    QTest::newRow("up") << "Up_Btn" << QRect(523, 8, 64, 25) << "Up";
    QTest::newRow("down") << "Down_Btn" << QRect(523, 39, 64, 25) << "Down";
    QTest::newRow("title") << "Title_Lbl" << QRect(8, 171, 579, 21) << "";
    QTest::newRow("command") << "Command_Lbl" << QRect(8, 411, 579, 21) << "";
    QTest::newRow("description") << "Description_Memo" << QRect(8, 216, 579, 158) << "";
    QTest::newRow("save") << "Save_Btn" << QRect(523, 444, 64, 25) << "Save";
    QTest::newRow("add") << "Ad_Btn" << QRect(523, 90, 64, 25) << "Add";
    QTest::newRow("remove") << "Remove_Btn" << QRect(523, 121, 64, 25) << "Remove";
    QTest::newRow("encoders") << "Button1" << QRect(13, 444, 85, 25) << "Print Encoders";
    QTest::newRow("title label") << "Label1" << QRect(8, 155, 30, 15) << "Title :";
    QTest::newRow("description label") << "Label2" << QRect(8, 195, 69, 15) << "Description :";
    QTest::newRow("command label") << "Label3" << QRect(8, 390, 61, 15) << "Command :";
}

void tst_presets_manager::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    open({});
    QCOMPARE(m_window->objectName(), QStringLiteral("Presets_Manager"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Presets Manager"));
    // Equal minimum and maximum sizes mean the window cannot be resized, so the fixed positions in
    // the rows stay valid.
    QCOMPARE(m_window->minimumSize(), QSize(599, 481));
    QCOMPARE(m_window->maximumSize(), QSize(599, 481));
    // Looked up by object name, so the names in the rows are part of what is tested. Other tests
    // here find buttons and fields the same way.
    auto *w = m_window->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->pos(), geometry.topLeft());
    QCOMPARE(w->height(), geometry.height());
    // A label may grow when its font is replaced by a wider one.
    if (qobject_cast<QLabel *>(w))
        QVERIFY(w->width() >= geometry.width() && w->width() >= w->sizeHint().width());
    else
        QCOMPARE(w->width(), geometry.width());
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), caption);
        // A push button in a QDialog is an auto-default one unless this is switched off, and
        // Return typed in a line edit could then press it.
        QVERIFY(!button->autoDefault());
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), caption);
    }
}

void tst_presets_manager::tabOrder()
{
    open({"A"});
    QStringList chain;
    QWidget *w = m_window->Presets_ListBox;
    for (int i = 0; i < 10; ++i) {
        chain << w->objectName();
        w = w->nextInFocusChain();
        // The focus chain is a ring that also holds labels and inner parts of other widgets. Those
        // that take no focus, lie outside the window or have no name are skipped, which leaves the
        // ten stops a user reaches with Tab.
        while (w->focusPolicy() == Qt::NoFocus || !m_window->isAncestorOf(w) || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    QCOMPARE(chain, (QStringList{"Presets_ListBox", "Up_Btn", "Down_Btn", "Title_Lbl", "Command_Lbl",
                                 "Description_Memo", "Save_Btn", "Ad_Btn", "Remove_Btn", "Button1"}));
}

void tst_presets_manager::opensWithNothingLoaded()
{
    open({"A", "B"});
    QCOMPARE(listTitles(), (QStringList{"A", "B"}));
    const QRect second = m_window->Presets_ListBox->visualItemRect(m_window->Presets_ListBox->item(1));
    // Rows are 13 pixels high with no gap, so the second one starts at 13, right where the first
    // ends.
    QCOMPARE(second.height(), 13);
    QCOMPARE(second.top(), 13);
    QCOMPARE(selectedRow(), -1);
    // Opening selects no row and loads no preset, so the selection and LastIndex both start at -1.
    QCOMPARE(m_window->LastIndex, -1);
    QVERIFY(m_window->Title_Lbl->text().isEmpty());
    QVERIFY(m_window->Description_Memo->toPlainText().isEmpty());
    QVERIFY(m_window->Command_Lbl->text().isEmpty());
    QVERIFY(!m_window->Save_Btn->isEnabled());
    // Remove is available although nothing is selected. Pressing it in that state changes nothing,
    // as the "none selected" row of remove() shows.
    QVERIFY(m_window->Remove_Btn->isEnabled());
}

void tst_presets_manager::emptyList()
{
    open({});
    QCOMPARE(m_window->Presets_ListBox->count(), 0);
    // With no entries these three buttons must leave the list as it is and raise no dialog.
    QTest::mouseClick(m_window->Up_Btn, Qt::LeftButton);
    QTest::mouseClick(m_window->Down_Btn, Qt::LeftButton);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton);
    QVERIFY(m_store->PresetArray().isEmpty());
    // An empty list alone does not disable Remove. It is disabled when the last preset is taken
    // out, which remove() checks with its "only one" row.
    QVERIFY(m_window->Remove_Btn->isEnabled());

    QTest::mouseClick(m_window->Ad_Btn, Qt::LeftButton);
    // A new preset has a title only; its description and command are empty.
    QCOMPARE(m_store->PresetArray(), (QList<Tpreset>{{"New preset", QString(), QString()}}));
    QCOMPARE(listTitles(), QStringList{"New preset"});
    QCOMPARE(selectedRow(), 0);
    QVERIFY(m_window->Remove_Btn->isEnabled());
    // Adding loads nothing into the fields.
    QVERIFY(m_window->Title_Lbl->text().isEmpty());
    QCOMPARE(m_window->LastIndex, -1);
}

void tst_presets_manager::addInsertsAtSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("newRow");

    // The new preset takes the selected row and pushes the selected one down. With row 2 selected,
    // "New preset" lands on 2 and C moves to 3.
    QTest::newRow("third of five") << 2 << QStringList{"A", "B", "New preset", "C", "D", "E"} << 2;
    QTest::newRow("first") << 0 << QStringList{"New preset", "A", "B", "C", "D", "E"} << 0;
    // Even with the last entry selected the new one goes in front of it: E moves from 4 to 5.
    // Getting it to the end takes a press of Down.
    QTest::newRow("last") << 4 << QStringList{"A", "B", "C", "D", "New preset", "E"} << 4;
    // With no selection the new preset goes to the top.
    QTest::newRow("none selected") << -1 << QStringList{"New preset", "A", "B", "C", "D", "E"} << 0;
}

void tst_presets_manager::addInsertsAtSelection()
{
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    QFETCH(int, newRow);

    open({"A", "B", "C", "D", "E"});
    if (selected >= 0)
        click(selected);
    QTest::mouseClick(m_window->Ad_Btn, Qt::LeftButton);
    QCOMPARE(titles(), after);
    QCOMPARE(listTitles(), after);
    QCOMPARE(selectedRow(), newRow);
    QCOMPARE(m_store->PresetArray().at(newRow), (Tpreset{"New preset", QString(), QString()}));
    // The fields still hold the preset clicked, and LastIndex follows it.
    if (selected >= 0) {
        // With C loaded from row 2, Add moves C to row 3 and LastIndex has to become 3, while the
        // selection stays on 2 with the new entry. The titles are unique, so indexOf() finds the
        // right row.
        QCOMPARE(m_window->LastIndex, after.indexOf(m_window->Title_Lbl->text()));
        QVERIFY(m_window->LastIndex != newRow);
    }
    QVERIFY(m_dialogs->shown.isEmpty());
}

void tst_presets_manager::remove_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");

    const QStringList abcd{"A", "B", "C", "D"};
    // The selection goes to the row above the removed one: 1 becomes 0 and 3 becomes 2. Removing
    // row 0 keeps the selection on 0, and an emptied list has none.
    QTest::newRow("second of four") << abcd << 1 << QStringList{"A", "C", "D"} << 0;
    QTest::newRow("first") << abcd << 0 << QStringList{"B", "C", "D"} << 0;
    QTest::newRow("last of four") << abcd << 3 << QStringList{"A", "B", "C"} << 2;
    QTest::newRow("only one") << QStringList{"A"} << 0 << QStringList{} << -1;
    QTest::newRow("none selected") << abcd << -1 << abcd << -1;
}

void tst_presets_manager::remove()
{
    QFETCH(QStringList, before);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);

    open(before);
    if (selected >= 0)
        click(selected);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton);
    QCOMPARE(titles(), after);
    QCOMPARE(listTitles(), after);
    QCOMPARE(selectedRow(), selectedAfter);
    // Taking out the only preset turns Remove off. In the "none selected" row nothing is removed
    // and it stays on.
    QCOMPARE(m_window->Remove_Btn->isEnabled(), !after.isEmpty());
    // The removed preset was the one loaded: nothing is loaded any more.
    if (selected >= 0)
        QCOMPARE(m_window->LastIndex, -1);
    // Remove acts at once, without asking for confirmation.
    QVERIFY(m_dialogs->shown.isEmpty());
}

void tst_presets_manager::upAndDown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");

    // A move past either end does nothing and does not wrap round. Otherwise two neighbours swap
    // and the selection goes along with the moved preset.
    QTest::newRow("up on first") << "Up_Btn" << 0 << QStringList{"A", "B", "C"} << 0;
    QTest::newRow("down on last") << "Down_Btn" << 2 << QStringList{"A", "B", "C"} << 2;
    QTest::newRow("up on last") << "Up_Btn" << 2 << QStringList{"A", "C", "B"} << 1;
    QTest::newRow("down on first") << "Down_Btn" << 0 << QStringList{"B", "A", "C"} << 1;
    QTest::newRow("up, none selected") << "Up_Btn" << -1 << QStringList{"A", "B", "C"} << -1;
    QTest::newRow("down, none selected") << "Down_Btn" << -1 << QStringList{"A", "B", "C"} << -1;
}

void tst_presets_manager::upAndDown()
{
    QFETCH(QString, button);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);

    open({"A", "B", "C"});
    if (selected >= 0)
        click(selected);
    // Empty in the rows where nothing was clicked, since opening loads no preset.
    const QString loaded = m_window->Title_Lbl->text();
    QTest::mouseClick(m_window->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(titles(), after);
    QCOMPARE(listTitles(), after);
    QCOMPARE(selectedRow(), selectedAfter);
    // Fields untouched; LastIndex follows the loaded preset.
    QCOMPARE(m_window->Title_Lbl->text(), loaded);
    // In "up on last", C was loaded from row 2 and now stands on row 1, so LastIndex must be 1. If
    // it stayed on 2, a later Save would write C's fields into B.
    QCOMPARE(m_window->LastIndex, selected >= 0 ? after.indexOf(loaded) : -1);
    // Save stands for unsaved typing in the fields, so moving a preset does not enable it.
    QVERIFY(!m_window->Save_Btn->isEnabled());
    QVERIFY(m_dialogs->shown.isEmpty());
}

void tst_presets_manager::loadingFillsFields()
{
    open({"A", "B"});
    // Changed in the store after the window was built. The click has to read the preset from the
    // store at that moment, not from a copy taken on opening.
    m_store->PresetArray()[1].Description = QStringLiteral("first line\r\nsecond line");
    click(1);
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("B"));
    // The store holds CR LF, while the memo's plain text has a bare LF between lines.
    QCOMPARE(m_window->Description_Memo->toPlainText(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(m_window->Command_Lbl->text(), QStringLiteral("ffmpeg -i [InputFile] B"));
    QCOMPARE(m_window->LastIndex, 1);

    // Saving keeps the description's line breaks as CR LF.
    m_window->Description_Memo->setFocus();
    m_window->Description_Memo->moveCursor(QTextCursor::End);
    // Return puts a line break into the memo, and the text typed after it becomes the third line.
    // Save must turn both breaks into CR LF, the old one and the new one.
    QTest::keyClick(m_window->Description_Memo, Qt::Key_Return);
    QTest::keyClicks(m_window->Description_Memo, QStringLiteral("third"));
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(m_store->PresetArray().at(1).Description, QStringLiteral("first line\r\nsecond line\r\nthird"));
    QVERIFY(!m_window->Save_Btn->isEnabled());
    QCOMPARE(selectedRow(), 1);
}

void tst_presets_manager::keyEnablesSave_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");

    // Three fields with three keys each give nine rows. The arrow and Shift change no text, and
    // still they must enable Save: what counts is the key press, not a difference in the text.
    for (const char *field : {"Title_Lbl", "Command_Lbl", "Description_Memo"}) {
        QTest::addRow("%s letter", field) << field << int(Qt::Key_X);
        QTest::addRow("%s arrow", field) << field << int(Qt::Key_Left);
        QTest::addRow("%s shift", field) << field << int(Qt::Key_Shift);
    }
}

void tst_presets_manager::keyEnablesSave()
{
    QFETCH(QString, field);
    QFETCH(int, key);

    open({"A", "B"});
    click(0);
    QVERIFY(!m_window->Save_Btn->isEnabled());
    auto *w = m_window->findChild<QWidget *>(field);
    // A change made without a key does not count.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(QStringLiteral("pasted"));
    // The memo is no QLineEdit, so its rows arrive here with nothing changed. For the other two
    // this shows that setText() alone leaves Save off.
    QVERIFY(!m_window->Save_Btn->isEnabled());

    w->setFocus();
    QTest::keyClick(w, Qt::Key(key));
    QVERIFY(m_window->Save_Btn->isEnabled());
    // The window must stay open, since a key typed in a field may only edit.
    QVERIFY(m_window->isVisible());

    // Loading another preset (answering No to the question) disables it again.
    m_dialogs->answers = {false};
    click(1);
    QVERIFY(!m_window->Save_Btn->isEnabled());
}

void tst_presets_manager::saveQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_presets_manager::saveQuestion()
{
    QFETCH(bool, yes);

    open({"A", "B", "C"});
    click(0);
    m_window->Title_Lbl->setFocus();
    // Puts the cursor at the end without marking text, so the key is added after the title and
    // gives "Ax" instead of replacing "A".
    m_window->Title_Lbl->end(false);
    QTest::keyClick(m_window->Title_Lbl, Qt::Key_X);
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("Ax"));
    QVERIFY(m_window->Save_Btn->isEnabled());

    // The answer has to be in place before the click, because the question is asked and answered
    // while click() runs.
    m_dialogs->answers = {yes};
    click(2);
    QCOMPARE(m_dialogs->shown.size(), 1);
    QCOMPARE(m_dialogs->shown.constFirst().kind, QStringLiteral("yesno"));
    QCOMPARE(m_dialogs->shown.constFirst().text, QStringLiteral("Save this preset ? "));
    QCOMPARE(m_dialogs->shown.constFirst().icon, IDialogs::Icon::None);
    QVERIFY(!m_window->Save_Btn->isEnabled());

    if (yes) {
        // Saved into the preset loaded before; that one stays selected and loaded.
        QCOMPARE(titles(), (QStringList{"Ax", "B", "C"}));
        QCOMPARE(listTitles(), titles());
        // With Yes the click on C only saves. The selection goes back to row 0, and C is loaded
        // only by another click.
        QCOMPARE(selectedRow(), 0);
        QCOMPARE(m_window->LastIndex, 0);
        QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("Ax"));
        QCOMPARE(m_window->Command_Lbl->text(), QStringLiteral("ffmpeg -i [InputFile] A"));
    } else {
        // The edit is dropped and the clicked preset loaded.
        QCOMPARE(titles(), (QStringList{"A", "B", "C"}));
        // With No the click takes effect as usual, and selection, LastIndex and fields all move to
        // C.
        QCOMPARE(selectedRow(), 2);
        QCOMPARE(m_window->LastIndex, 2);
        QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("C"));
        QCOMPARE(m_window->Command_Lbl->text(), QStringLiteral("ffmpeg -i [InputFile] C"));
    }
    // Only the user's click asked.
    QCOMPARE(m_dialogs->shown.size(), 1);
}

void tst_presets_manager::saveFollowsLoadedPreset_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("after");

    // B is loaded and its title edited to "B2" before the buttons are pressed, then Save.
    QTest::newRow("moved up") << QStringList{"Up_Btn"} << QStringList{"B2", "A", "C"};
    QTest::newRow("moved down") << QStringList{"Down_Btn"} << QStringList{"A", "C", "B2"};
    // Add puts the new entry on row 1 and B moves to 2. The new entry is selected, yet the typing
    // began while B was loaded, so it is saved into B.
    QTest::newRow("added at its place") << QStringList{"Ad_Btn"} << QStringList{"A", "New preset", "B2", "C"};
    // Down then swaps the new entry with B, which brings B back to row 1.
    QTest::newRow("new preset moved over it")
        << QStringList{"Ad_Btn", "Down_Btn"} << QStringList{"A", "B2", "New preset", "C"};
    QTest::newRow("new preset moved up") << QStringList{"Ad_Btn", "Up_Btn"}
                                         << QStringList{"New preset", "A", "B2", "C"};
    // Remove takes out the selected new entry, not the loaded B, so B returns to row 1 and its
    // edit can still be saved.
    QTest::newRow("preset before it removed") << QStringList{"Ad_Btn", "Remove_Btn"} << QStringList{"A", "B2", "C"};
    // With B gone the typed "B2" has no preset to go to, and A and C must stay untouched.
    QTest::newRow("itself removed") << QStringList{"Remove_Btn"} << QStringList{"A", "C"};
}

void tst_presets_manager::saveFollowsLoadedPreset()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, after);

    open({"A", "B", "C"});
    click(1);
    m_window->Title_Lbl->setFocus();
    m_window->Title_Lbl->end(false);
    // Typed before any button is pressed, which ties the edit to B. In
    // saveKeepsWhatWasTypedForANewPreset() the typing starts after Add and belongs to the new
    // preset instead.
    QTest::keyClick(m_window->Title_Lbl, Qt::Key_2);
    for (const QString &b : buttons)
        QTest::mouseClick(m_window->findChild<QPushButton *>(b), Qt::LeftButton);
    // Adding, moving and removing presets must not discard the pending edit or ask about it.
    QVERIFY(m_window->Save_Btn->isEnabled());
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(titles(), after);
    QCOMPARE(listTitles(), after);
    // Save moves the selection to the row it wrote. After Add alone that is from the new entry on
    // 1 to B2 on 2. When B was removed, indexOf() gives -1 and the selection must be cleared as
    // well.
    QCOMPARE(selectedRow(), after.indexOf(QStringLiteral("B2")));
    if (after.contains(QStringLiteral("B2")))
        QCOMPARE(m_store->PresetArray().at(after.indexOf(QStringLiteral("B2"))).Command, QStringLiteral("ffmpeg -i [InputFile] B"));
    // Save goes off in the removed case too, although nothing was written.
    QVERIFY(!m_window->Save_Btn->isEnabled());
    // Edits of a preset that has been removed go nowhere, and the user is told.
    QCOMPARE(m_dialogs->shown.size(), after.contains(QStringLiteral("B2")) ? 0 : 1);
}

// Typing enables Save even with no preset loaded. Pressing it must not fall back to a row of its
// own choice, such as the first.
void tst_presets_manager::saveBeforeAnySelectionWritesNothing()
{
    open({"A", "B"});
    m_window->Title_Lbl->setFocus();
    QTest::keyClicks(m_window->Title_Lbl, QStringLiteral("typed"));
    QVERIFY(m_window->Save_Btn->isEnabled());
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(titles(), (QStringList{"A", "B"}));
    // A's command is checked as well as the titles, since the empty command field would have
    // overwritten it if the Save had gone to row 0.
    QCOMPARE(m_store->PresetArray().at(0).Command, QStringLiteral("ffmpeg -i [InputFile] A"));
    QVERIFY(!m_window->Save_Btn->isEnabled());
    QCOMPARE(selectedRow(), -1);
}

void tst_presets_manager::saveKeepsWhatWasTypedForANewPreset_data()
{
    QTest::addColumn<int>("loaded");        // the preset loaded before Add; -1: none
    QTest::addColumn<QStringList>("moves"); // buttons pressed after Add, before typing
    QTest::addColumn<int>("row");           // where the new preset ends
    QTest::addColumn<QString>("description");

    // With nothing loaded the memo is empty, and so is the saved description.
    QTest::newRow("nothing loaded") << -1 << QStringList{} << 0 << QString();
    // Add leaves the fields as they were, so B's description is still in the memo and is saved
    // with the new preset.
    QTest::newRow("another preset loaded") << 1 << QStringList{} << 1 << QStringLiteral("B description");
    // Add on row 1 gives A, new, B, C, and Down turns that into A, B, new, C: row 2.
    QTest::newRow("moved down first") << 1 << QStringList{"Down_Btn"} << 2 << QStringLiteral("B description");
    // Add on row 2 gives A, B, new, C, and Up turns that into A, new, B, C: row 1.
    QTest::newRow("moved up first") << 2 << QStringList{"Up_Btn"} << 1 << QStringLiteral("C description");
}

// Add, then a title and a command typed, then Save: the new preset holds what was typed, and no
// other preset changes.
void tst_presets_manager::saveKeepsWhatWasTypedForANewPreset()
{
    QFETCH(int, loaded);
    QFETCH(QStringList, moves);
    QFETCH(int, row);
    QFETCH(QString, description);

    open({"A", "B", "C"});
    // A copy, so it keeps the list from before Add for the comparison below.
    const QList<Tpreset> before = m_store->PresetArray();
    if (loaded >= 0)
        click(loaded);
    QTest::mouseClick(m_window->Ad_Btn, Qt::LeftButton);
    for (const QString &b : moves)
        QTest::mouseClick(m_window->findChild<QPushButton *>(b), Qt::LeftButton);
    QCOMPARE(selectedRow(), row);
    // Only the title and the command are typed. Marking the old text first makes the typing
    // replace it, and the memo is left alone on purpose to show which description gets saved.
    for (QLineEdit *field : {m_window->Title_Lbl, m_window->Command_Lbl}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, field == m_window->Title_Lbl ? QStringLiteral("Mine") : QStringLiteral("ffmpeg -i"));
    }
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(m_store->PresetArray().at(row), (Tpreset{"Mine", QString(description).replace(u'\n', QLatin1String("\r\n")), "ffmpeg -i"}));
    QCOMPARE(listTitles().at(row), QStringLiteral("Mine"));
    QCOMPARE(selectedRow(), row);
    // Without the new preset the list must equal the one before Add, in content and in order. This
    // would catch a Save that also wrote into the preset loaded earlier.
    QList<Tpreset> others = m_store->PresetArray();
    others.removeAt(row);
    QCOMPARE(others, before);
    QVERIFY(m_dialogs->shown.isEmpty());
    // Selected again later, it shows what was saved.
    click(row == 0 ? 1 : 0);
    // Coming back from another entry reloads the fields from the store, so they show what was
    // saved and not what was left from typing.
    click(row);
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("Mine"));
    QCOMPARE(m_window->Command_Lbl->text(), QStringLiteral("ffmpeg -i"));
}

void tst_presets_manager::saveWithoutAPresetSaysWhy_data()
{
    QTest::addColumn<QStringList>("steps"); // a number clicks that row, a name presses that button

    QTest::newRow("nothing selected") << QStringList{};
    // After Remove the list shows A selected, but A was not loaded. Typing then must not count as
    // an edit of A.
    QTest::newRow("its preset removed") << QStringList{"1", "Remove_Btn"};
    // The preset that would have received the typing no longer exists, so Save has no target here
    // either.
    QTest::newRow("the new preset removed") << QStringList{"Ad_Btn", "Remove_Btn"};
}

// A Save that can keep nothing says so instead of doing nothing unseen.
void tst_presets_manager::saveWithoutAPresetSaysWhy()
{
    QFETCH(QStringList, steps);
    open({"A", "B", "C"});
    for (const QString &step : steps) {
        bool isRow = false;
        // "1" parses as a number and clicks a row. "Remove_Btn" does not, and is looked up as a
        // button.
        const int r = step.toInt(&isRow);
        if (isRow)
            click(r);
        else
            QTest::mouseClick(m_window->findChild<QPushButton *>(step), Qt::LeftButton);
    }
    // Taken after the steps, because those may change the list themselves. From here on only Save
    // could alter it.
    const QList<Tpreset> before = m_store->PresetArray();
    m_window->Title_Lbl->setFocus();
    QTest::keyClicks(m_window->Title_Lbl, QStringLiteral("typed"));
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(m_store->PresetArray(), before);
    QCOMPARE(m_dialogs->shown.size(), 1);
    QCOMPARE(m_dialogs->shown.constFirst().kind, QStringLiteral("message"));
    QVERIFY(m_dialogs->shown.constFirst().text.startsWith(QStringLiteral("Nothing was saved")));
}

namespace {

// A panel's preset list, following the store as a job's does. It starts out showing `items`,
// published here while the Manager's live list stays as it is.
QComboBox *panelCombo(PresetStore &store, const QStringList &items, int selected)
{
    // Has no parent. The caller puts it into m_combos so that cleanup() deletes it.
    auto *combo = new QComboBox;
    combo->setEditable(true);
    // By default Return in an editable combo adds the typed text as a new entry, which would mix
    // with the presets from the store.
    combo->setInsertPolicy(QComboBox::NoInsert);
    PresetCombo::bind(combo, store, *new PresetListModel(store, combo));
    // The live list is set aside, replaced by `items` just long enough to publish them, and put
    // back without publishing again. The combo therefore goes on showing `items` until someone
    // else publishes, which is how a test sees that closing the window did.
    const QList<Tpreset> live = store.PresetArray();
    store.PresetArray().clear();
    for (const QString &t : items)
        store.PresetArray().append({t, QString(), QString()});
    store.publish();
    store.PresetArray() = live;
    // Comes after publish(), when the entries exist to choose from; -1 chooses none.
    combo->setCurrentIndex(selected);
    return combo;
}

// A panel's preset list showing the store's live list, published as it stands, with `selected`.
QComboBox *liveCombo(PresetStore &store, int selected)
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    PresetCombo::bind(combo, store, *new PresetListModel(store, combo));
    // Publishes on each call, so making several combos sends the same list to the earlier ones
    // again. They must keep their choice through that.
    store.publish();
    combo->setCurrentIndex(selected);
    return combo;
}

QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QByteArray readFile(const QString &path)
{
    return TestEnv::readAll(path);
}

} // namespace

void tst_presets_manager::clickOnSelectedEntryLoadsIt_data()
{
    QTest::addColumn<QStringList>("buttons"); // pressed after B was loaded
    QTest::addColumn<QStringList>("after");   // the list once the selected entry was clicked, edited and saved

    // Add leaves the new entry selected on row 1 while the fields show B. The click loads the new
    // entry, so the title goes there and B stays as it was.
    QTest::newRow("after Add") << QStringList{"Ad_Btn"} << QStringList{"A", "Edited", "B", "C"};
    // Removing B selects A on row 0 without loading it. The click loads A, which is the preset
    // renamed.
    QTest::newRow("after Remove") << QStringList{"Remove_Btn"} << QStringList{"Edited", "C"};
    QTest::newRow("after Up") << QStringList{"Up_Btn"} << QStringList{"Edited", "A", "C"};
    QTest::newRow("after Down") << QStringList{"Down_Btn"} << QStringList{"A", "C", "Edited"};
}

// The entry the list shows selected is loaded by a click on it, so Save writes into the preset
// the fields show and nowhere else.
void tst_presets_manager::clickOnSelectedEntryLoadsIt()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, after);

    open({"A", "B", "C"});
    click(1);
    for (const QString &b : buttons)
        QTest::mouseClick(m_window->findChild<QPushButton *>(b), Qt::LeftButton);
    const int row = selectedRow();
    QVERIFY(row >= 0);
    // Copied before the click, as the record of what that click has to load.
    const Tpreset shown = m_store->PresetArray().at(row);
    // The row is already selected, so this click changes no selection. Loading that depended on a
    // change of selection alone would not happen here.
    click(row);
    QCOMPARE(selectedRow(), row);
    QCOMPARE(m_window->LastIndex, row);
    QCOMPARE(m_window->Title_Lbl->text(), shown.Title);
    QCOMPARE(m_window->Command_Lbl->text(), shown.Command);

    m_window->Title_Lbl->setFocus();
    m_window->Title_Lbl->selectAll();
    QTest::keyClicks(m_window->Title_Lbl, QStringLiteral("Edited"));
    QTest::mouseClick(m_window->Save_Btn, Qt::LeftButton);
    QCOMPARE(titles(), after);
    QCOMPARE(m_store->PresetArray().at(row).Command, shown.Command);
    // A click on the entry already loaded with nothing typed asks nothing and reloads it.
    click(row);
    QVERIFY(m_dialogs->shown.isEmpty());
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("Edited"));
}

// Up is tested too: from the state with nothing selected, both keys must arrive at the first
// entry.
void tst_presets_manager::firstArrowKeyLoadsFirstEntry_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Up") << int(Qt::Key_Up);
}

void tst_presets_manager::firstArrowKeyLoadsFirstEntry()
{
    QFETCH(int, key);
    open({"A", "B", "C"});
    m_window->activateWindow();
    // On gaining focus by other means than the mouse, a Qt item view makes its first row current
    // without selecting it. An ordinary Down would then go on to row 1 and pass over A.
    m_window->Presets_ListBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window->Presets_ListBox, Qt::Key(key));
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("A"));
    QCOMPARE(m_window->LastIndex, 0);
    // The next Down goes on from there.
    QTest::keyClick(m_window->Presets_ListBox, Qt::Key_Down);
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(m_window->Title_Lbl->text(), QStringLiteral("B"));
}

void tst_presets_manager::fileChangedByAnotherInstance_data()
{
    QTest::addColumn<bool>("otherSaved");
    QTest::addColumn<int>("choice"); // 0 keep both, 1 overwrite, 2 cancel, -1 dialog closed
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<bool>("closed");

    // -99 means that no answer is prepared, since the file is as this window last knew it and no
    // question may come.
    QTest::newRow("unchanged: no question") << false << -99 << QStringList{"A", "B", "New preset"} << true;
    // The result is this window's list followed by the entry only the other instance has. A is in
    // both and appears once; B stays although the other instance removed it.
    QTest::newRow("keep both") << true << 0 << QStringList{"A", "B", "New preset", "Other's"} << true;
    QTest::newRow("overwrite") << true << 1 << QStringList{"A", "B", "New preset"} << true;
    // Cancelling leaves the file as the other instance wrote it and keeps the window open with its
    // own edits.
    QTest::newRow("cancel") << true << 2 << QStringList{"A", "Other's"} << false;
    QTest::newRow("question closed") << true << -1 << QStringList{"A", "Other's"} << false;
}

// Two instances each with a Presets Manager: the second to close must not silently drop what
// the first saved.
void tst_presets_manager::fileChangedByAnotherInstance()
{
    QFETCH(bool, otherSaved);
    QFETCH(int, choice);
    QFETCH(QStringList, inFile);
    QFETCH(bool, closed);

    // Writes the file directly, bypassing m_store. It serves both for the starting content and for
    // the save made by the other instance.
    auto write = [this](const QStringList &titles) {
        QList<Tpreset> list;
        for (const QString &t : titles)
            list.append({t, QString(), QStringLiteral("ffmpeg -i [InputFile] ") + t});
        QFile f(m_sandbox->presetsFile());
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(presets_Unit::WritePresetsDocument(list));
    };
    // Parses the file again for each call, so it shows what is on disk and not what a store holds.
    auto fileTitles = [this] {
        QStringList list;
        for (const Tpreset &p : presets_Unit::ReadPresetsDocument(readFile(m_sandbox->presetsFile())))
            list << p.Title;
        return list;
    };

    write({"A", "B"});
    // Unlike open(), this takes the starting list from the file. Window and file agree at first,
    // and only a later write() makes them differ.
    m_store->PresetArray().clear();
    presets_Unit::LoadPresets(*m_store);
    QCOMPARE(titles(), (QStringList{"A", "B"}));
    m_window = new TPresets_Manager(nullptr, *m_store, [] {});
    // With this set, an accepted close destroys the window and m_window becomes null, while a
    // refused close leaves it standing.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
    if (otherSaved)
        write({"A", "Other's"}); // the other instance removed B and added its own
    click(1);
    QTest::mouseClick(m_window->Ad_Btn, Qt::LeftButton);
    // Add on row 1 gave A, New preset, B, and Down moves the new one behind B.
    QTest::mouseClick(m_window->Down_Btn, Qt::LeftButton);
    QCOMPARE(titles(), (QStringList{"A", "B", "New preset"}));
    if (choice != -99)
        m_dialogs->choices = {choice};
    m_window->close();
    // Closing only schedules the deletion. No event loop runs at this point in the test, so the
    // event is delivered by hand before m_window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_dialogs->shown.size(), otherSaved ? 1 : 0);
    if (otherSaved)
        QCOMPARE(m_dialogs->shown.constFirst().kind, QStringLiteral("choice"));
    QCOMPARE(fileTitles(), inFile);
    QCOMPARE(!m_window, closed);
    if (!closed) {
        // A second close asks again; this time the user overwrites.
        m_dialogs->choices = {1};
        m_window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_window);
        QCOMPARE(fileTitles(), (QStringList{"A", "B", "New preset"}));
    } else if (otherSaved && choice == 0) {
        // Keeping both must also bring the other instance's preset into the store, not only into
        // the file.
        QCOMPARE(titles(), inFile);
    }
}

void tst_presets_manager::closeRefreshesPanelsByPreset()
{
    const QStringList abc{"A", "B", "C"};
    // Fills the store first, as liveCombo() publishes whatever the store holds when it is called.
    open(abc);
    // The panels show the list the Manager opened on.
    m_combos = {liveCombo(*m_store, 1), liveCombo(*m_store, -1), liveCombo(*m_store, 2), liveCombo(*m_store, 0)};
    // activated is emitted when a user picks an entry, not when code changes the index, which
    // makes it the right signal for telling a pick from a refresh.
    QList<QSignalSpy *> picks;
    for (QComboBox *c : std::as_const(m_combos))
        picks << new QSignalSpy(c, &QComboBox::activated);

    click(0);
    QTest::mouseClick(m_window->Down_Btn, Qt::LeftButton); // B, A, C
    click(2);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton); // B, A
    QCOMPARE(titles(), (QStringList{"B", "A"}));
    // Nothing reaches the panels before the close.
    QCOMPARE(comboItems(m_combos.at(0)), abc);

    m_window->close();
    QVERIFY(!m_window->isVisible());
    const QStringList ba{"B", "A"};
    // Each keeps its own preset wherever it went; the one whose preset went has none.
    const struct
    {
        int index;
        QString text;
    } expected[] = {{0, "B"}, {-1, ""}, {-1, ""}, {1, "A"}};
    // In the order the combos were made: B moved from 1 to 0, the second had no choice and gets
    // none, C was removed and leaves -1, and A moved from 0 to 1.
    for (int i = 0; i < m_combos.size(); ++i) {
        QCOMPARE(comboItems(m_combos.at(i)), ba);
        QCOMPARE(m_combos.at(i)->currentIndex(), expected[i].index);
        QCOMPARE(m_combos.at(i)->currentText(), expected[i].text);
        // A refresh is not a pick: the panel does not remember it.
        QCOMPARE(picks.at(i)->count(), 0);
    }
    qDeleteAll(picks);
    // The close also has to write the file, not just refresh the combos.
    QVERIFY(readFile(m_sandbox->presetsFile()).contains("<Title>B</Title>"));
}

void tst_presets_manager::waitingPanelsKeepTheirPresets_data()
{
    // Three waiting files on A, B and C (the third panel not built yet, as one never scrolled
    // into view), then the steps in the Manager: a number clicks that row, "title=…" and
    // "command=…" type into a field and save, a name presses that button.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");   // what each panel then converts with; empty: none
    QTest::addColumn<QStringList>("commands");

    const QStringList abc{"A", "B", "C"};
    const QStringList commands{"ffmpeg -i [InputFile] a.mkv", "ffmpeg -i [InputFile] b.mkv", "ffmpeg -i [InputFile] c.mkv"};
    // Add moves A from row 0 to 1. A panel that remembered only its row would end up on "New
    // preset".
    QTest::newRow("added at the top") << QStringList{"0", "Ad_Btn"} << abc << commands;
    // Two presets with the same title now stand on top, and A has moved to row 2.
    QTest::newRow("added, nothing selected") << QStringList{"Ad_Btn", "Ad_Btn"} << abc << commands;
    QTest::newRow("moved down") << QStringList{"0", "Down_Btn", "Down_Btn"} << abc << commands;
    QTest::newRow("moved up") << QStringList{"2", "Up_Btn"} << abc << commands;
    // Each "=" step saves on its own, so the title and the command arrive in two separate Saves.
    // The panel on B must follow its preset although both have changed.
    QTest::newRow("renamed and edited")
        << QStringList{"1", "title=B sharper", "command=ffmpeg -i [InputFile] -crf 18 b.mkv"}
        << QStringList{"A", "B sharper", "C"}
        << QStringList{commands.at(0), "ffmpeg -i [InputFile] -crf 18 b.mkv", commands.at(2)};
    QTest::newRow("removed") << QStringList{"1", "Remove_Btn"} << QStringList{"A", "", "C"}
                             << QStringList{commands.at(0), "", commands.at(2)};
    QTest::newRow("the unbuilt one's removed") << QStringList{"2", "Remove_Btn"} << QStringList{"A", "B", ""}
                                              << QStringList{commands.at(0), commands.at(1), ""};
    // Add gives New, A, B, C. Up on row 3 gives New, A, C, B, and C is renamed C2. Removing row 1
    // takes out A and leaves New, C2, B, and Down on row 0 ends with C2, New, B. So the first
    // panel has no preset and the others keep B and C2.
    QTest::newRow("all at once")
        << QStringList{"0", "Ad_Btn", "3", "Up_Btn", "title=C2", "1", "Remove_Btn", "0", "Down_Btn"}
        << QStringList{"", "B", "C2"} << QStringList{"", commands.at(1), commands.at(2)};
}

// Editing the presets never moves a waiting file to a preset its user did not choose.
void tst_presets_manager::waitingPanelsKeepTheirPresets()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, commands);

    // Brings its own sandbox, dialogs and store. The members made in init() play no part in this
    // test.
    AppFixture fx;
    fx.installFakeTools();
    PresetStore &store = fx.presets;
    store.PresetArray().clear();
    // The title is the letter in upper case and the command ends in a file name with the
    // lower-case letter, so "a" gives A and "ffmpeg -i [InputFile] a.mkv".
    for (const char *t : {"a", "b", "c"})
        store.PresetArray().append({QString::fromLatin1(t).toUpper(), QString(), QStringLiteral("ffmpeg -i [InputFile] %1.mkv").arg(t)});
    store.publish();
    TMain_Frm *w = fx.open();
    // The Manager saves on closing, so the store must point into the fixture's sandbox before that
    // window is opened.
    fx.presets.setPresetsFileName(fx.sandbox.presetsFile());
    for (int i = 0; i < 3; ++i)
        w->AddFile(fx.makeFile(QStringLiteral("f%1.mp4").arg(i)));
    QVERIFY(fx.waitProbes());
    for (int i = 0; i < 3; ++i)
        fx.job(i)->selectPreset(i);
    panel(fx.job(0));
    panel(fx.job(1));
    // The third job holds its preset without a combo to show it. This proves that the row really
    // tests an unbuilt panel.
    QVERIFY(!fx.job(2)->Frame()->findChild<QComboBox *>(QStringLiteral("preset_Combo")));
    // Set to a known value after the presets were chosen, so that a change made by the refresh
    // shows up at the end.
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), QStringLiteral("B"));

    ctl<QAction>(w, "PresetManager1")->trigger();
    QPointer<TPresets_Manager> manager = qobject_cast<TPresets_Manager *>(w->lastSecondaryWindow());
    QVERIFY(manager);
    QListWidget *list = manager->Presets_ListBox;
    for (const QString &step : steps) {
        bool isRow = false;
        const int row = step.toInt(&isRow);
        if (isRow) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        } else if (step.contains(u'=')) {
            QLineEdit *field = step.startsWith(QLatin1String("title")) ? manager->Title_Lbl : manager->Command_Lbl;
            field->setFocus();
            field->selectAll();
            // Takes everything after the first "=", so a value may itself contain that sign.
            QTest::keyClicks(field, step.section(u'=', 1));
            QTest::mouseClick(manager->Save_Btn, Qt::LeftButton);
        } else {
            QTest::mouseClick(manager->findChild<QPushButton *>(step), Qt::LeftButton);
        }
    }
    // Closing is what hands the edited list to the jobs.
    QTest::keyClick(manager, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager);

    for (int i = 0; i < 3; ++i) {
        const QString what = QStringLiteral("panel %1").arg(i);
        // The plan is read before panel() is called, so the third job answers here while its
        // controls are still unbuilt.
        const ConversionJob::Request plan = fx.job(i)->job()->plan();
        QVERIFY2(plan.presetTitle == titles.at(i), qPrintable(what + ": " + plan.presetTitle));
        QVERIFY2(plan.presetCommand == commands.at(i), qPrintable(what + ": " + plan.presetCommand));
        // For the third job this builds the controls only now, after the edits. They must show the
        // outcome as well as those that were there all along.
        const PanelControls c = panel(fx.job(i));
        QCOMPARE(c->preset_Combo->currentText(), titles.at(i));
        // A file left without its preset says so where its progress would be.
        QCOMPARE(c->Failure_Lbl->isVisibleTo(c->Convert), titles.at(i).isEmpty());
        if (titles.at(i).isEmpty())
            QVERIFY2(c->Failure_Lbl->toolTip().contains(QStringLiteral("has been removed")), qPrintable(c->Failure_Lbl->toolTip()));
    }
    // A refresh is no pick: the remembered preset stays the user's.
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")), QStringLiteral("B"));
    // cleanup() looks at m_dialogs only, so the fixture's own dialogs have to be checked here.
    QCOMPARE(fx.dialogs.unexpected, 0);
}

void tst_presets_manager::everyCloseRunsFormClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close") << "close";
    QTest::newRow("escape") << "escape";
    QTest::newRow("reject") << "reject";
    QTest::newRow("accept") << "accept";
}

void tst_presets_manager::everyCloseRunsFormClose()
{
    QFETCH(QString, how);

    open({"A", "B"});
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    // Starts on "old", which the window's list does not contain, so seeing A and B afterwards
    // proves that the close published.
    m_combos = {panelCombo(*m_store, {"old"}, 0)};
    if (how == QLatin1String("close")) {
        m_window->close();
    } else if (how == QLatin1String("escape")) {
        // The key goes to an edit field and not to the window, so Escape must also work from where
        // a user is typing.
        m_window->Title_Lbl->setFocus();
        QTest::keyClick(m_window->Title_Lbl, Qt::Key_Escape);
    } else if (how == QLatin1String("reject")) {
        m_window->reject();
    } else {
        m_window->accept();
    }
    // Checked before the deferred deletion is delivered: the list must be published by the close
    // itself, not by the window's destruction.
    QCOMPARE(comboItems(m_combos.constFirst()), (QStringList{"A", "B"}));
    // Its preset "old" is not in the list the Manager published.
    QCOMPARE(m_combos.constFirst()->currentIndex(), -1);
    QCOMPARE(m_combos.constFirst()->currentText(), QString());
    QVERIFY(QFile::exists(m_sandbox->presetsFile()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_window);
    QVERIFY(m_dialogs->shown.isEmpty());
}

void tst_presets_manager::closeWithEmptyListWritesNothing()
{
    // The file gets text that is no presets document, so any write would be noticed.
    QDir().mkpath(QFileInfo(m_sandbox->presetsFile()).absolutePath());
    QFile f(m_sandbox->presetsFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old content");
    f.close();

    open({"A"});
    m_combos = {panelCombo(*m_store, {"A"}, 0)};
    click(0);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton);
    // Removing the only preset turned the button off, which confirms that the window now closes on
    // an empty list.
    QVERIFY(!m_window->Remove_Btn->isEnabled());
    m_window->close();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(readFile(m_sandbox->presetsFile()), QByteArray("old content"));
    // The file is left alone, but the empty list still reaches the panels. Saving and publishing
    // are separate steps.
    QCOMPARE(m_combos.constFirst()->count(), 0);
    QCOMPARE(m_combos.constFirst()->currentText(), QString());
}

void tst_presets_manager::failedSaveKeepsWindowOpen()
{
    // A file where the folder should be: presets.xml cannot be created.
    const QString blocker = QDir(m_sandbox->workDir()).filePath(QStringLiteral("not-a-folder"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Replaces the path set by init(). A regular file stands where the path needs a folder, so
    // writing fails whatever rights the user has.
    m_store->setPresetsFileName(blocker + QStringLiteral("/presets.xml"));

    open({"A", "B"});
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_combos = {panelCombo(*m_store, {"old"}, 0)};
    // The second round shows that a failed close does not count as done: the next one tries to
    // save again and reports again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // WA_DeleteOnClose is set, so an accepted close would have made this pointer null.
        QVERIFY(m_window);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_dialogs->shown.size(), attempt);
        QCOMPARE(m_dialogs->shown.last().kind, QStringLiteral("message"));
        QCOMPARE(m_dialogs->shown.last().icon, IDialogs::Icon::Critical);
        QVERIFY2(m_dialogs->shown.last().text.contains(QStringLiteral("presets.xml")),
                 qPrintable(m_dialogs->shown.last().text));
        // The failed save must cost no edits, neither in the store nor in the list.
        QCOMPARE(titles(), (QStringList{"A", "B"}));
        QCOMPARE(listTitles(), titles());
        // The panels get the new list even though it could not be written.
        QCOMPARE(comboItems(m_combos.constFirst()), titles());
    }
    // Escape must be held back by the failed save just like close(), and adds the third message.
    QTest::keyClick(m_window->Presets_ListBox, Qt::Key_Escape);
    QVERIFY(m_window && m_window->isVisible());
    QCOMPARE(m_dialogs->shown.size(), 3);

    // With every preset removed there is nothing to write, and the window closes.
    click(0);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton);
    // B has moved up to row 0, so the same row is clicked again.
    click(0);
    QTest::mouseClick(m_window->Remove_Btn, Qt::LeftButton);
    QVERIFY(m_store->PresetArray().isEmpty());
    m_window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_window);
    // Still the three messages from before. With an empty list no write is tried, so the unusable
    // path causes no error.
    QCOMPARE(m_dialogs->shown.size(), 3);
}

void tst_presets_manager::printEncodersButton()
{
    open({"A"});
    // The window only calls what it was given; the counter from open() shows that one click makes
    // one call.
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
    QCOMPARE(m_printEncoders, 1);
    QVERIFY(m_window->isVisible());
}

void tst_presets_manager::fromMainWindow()
{
    AppFixture fx;
    fx.installFakeTools();
    fx.setPresets({"One", "Two", "Three"});
    TMain_Frm *w = fx.open();
    fx.presets.setPresetsFileName(fx.sandbox.presetsFile());
    w->AddFile(fx.makeFile(QStringLiteral("a.mp4")));
    w->AddFile(fx.makeFile(QStringLiteral("b.mp4")));
    QVERIFY(fx.waitProbes());
    QComboBox *first = panel(fx.job(0))->preset_Combo;
    QComboBox *second = panel(fx.job(1))->preset_Combo;
    // The first panel is on "Two" and the second on "Three" before the Manager opens. Neither uses
    // the preset that will be moved.
    first->setCurrentIndex(1);
    second->setCurrentIndex(2);
    // A known position for the check below: the Manager opens 20 pixels to the right of it and 20
    // below, so 30, 50 gives 50, 70.
    w->move(30, 50);

    ctl<QAction>(w, "PresetManager1")->trigger();
    QPointer<TPresets_Manager> manager = qobject_cast<TPresets_Manager *>(w->lastSecondaryWindow());
    QVERIFY(manager);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->pos(), QPoint(50, 70));
    QCOMPARE(manager->Presets_ListBox->count(), 3);

    // Move "One" down: each panel still shows its own preset, now at another place.
    QListWidget *list = manager->Presets_ListBox;
    // Selects "One", and Down then swaps it with "Two". The list becomes Two, One, Three.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(manager->Down_Btn, Qt::LeftButton);
    QTest::keyClick(manager, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager);
    QCOMPARE(first->currentText(), QStringLiteral("Two"));
    // "Two" went from row 1 to row 0, so the index changed while the text did not. Keeping the old
    // index would have shown "One".
    QCOMPARE(first->currentIndex(), 0);
    QCOMPARE(second->currentText(), QStringLiteral("Three"));
    QCOMPARE(first->count(), 3);
    QVERIFY(readFile(fx.sandbox.presetsFile()).contains("One"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_presets_manager)
#include "tst_presets_manager.moc"
