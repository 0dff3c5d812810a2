// Menu → Watch Folder...: the rules' dialog, and a watched folder's files converted by the window
// on their own, as panels of its session.
#include "AppFixture.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "app/WatchFolders_Frm.h"
#include "core/Registry_Unit.h"
#include "panel/TVideoConversion_Unit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Checks watch rules from both ends. The dialog's buttons write rules that ReadWatchRules must
// give back, and rules stored with WriteWatchRules must show in the dialog or make the window
// convert files dropped into a folder. Each test builds its own AppFixture, and order matters
// inside it: presets, settings and stored rules come before fx.open(), user actions and file
// copies after it. Widgets and actions are looked up by object name, so renaming one breaks these
// tests.
#define S(x) QStringLiteral(x)

namespace {
// Milliseconds, so two minutes at most; QTRY_VERIFY_WITH_TIMEOUT returns as soon as its condition
// holds.
constexpr int kWait = 120000;
// The conversion tests expect a.mp4 to come out as quick_a.mkv, so their output names depend on
// the prefix written here.
const QString kQuick = S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]quick[InputFileName].mkv");
} // namespace

class tst_watch_window : public QObject
{
    Q_OBJECT
private slots:
    void menuItemAfterTheBatchItems();
    void rulesDialog_data();
    void rulesDialog();
    void removeRule();
    void filesConvertOnTheirOwn();
    void ruleAddedWatchesAtOnce();
};

void tst_watch_window::menuItemAfterTheBatchItems()
{
    AppFixture fx;
    TMain_Frm *w = fx.open();
    QMenu *menu = w->findChild<QMenu *>(S("Menu1"));
    QVERIFY(menu);
    QStringList names;
    // One name per action, separators included, so an index in names is also an index in
    // menu->actions().
    for (const QAction *action : menu->actions())
        names << action->objectName();
    // After the batch's items, before the presets' and Exit.
    const qsizetype check = names.indexOf(S("CheckOutputs1"));
    // indexOf gives -1 for a missing name; without this check, check + 1 would be 0 and a Watch
    // Folder item at the top of the menu would pass.
    QVERIFY(check > 0);
    QCOMPARE(names.indexOf(S("WatchFolder1")), check + 1);
    QVERIFY(names.indexOf(S("PresetManager1")) > check + 1);
    QCOMPARE(menu->actions().at(check + 1)->text(), S("Watch Folder..."));
}

// What the dialog keeps of a rule typed in, or why it keeps none.
void tst_watch_window::rulesDialog_data()
{
    QTest::addColumn<QString>("folder");   // below the work folder; "*" made first, else not there
    QTest::addColumn<QString>("output");   // as typed
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("message");  // empty: added
    // Makes <work folder>/cam, picks index 1 ("Other") and leaves the output empty: the rule is
    // stored with an empty output, while the list shows a phrase in its place.
    QTest::newRow("beside") << S("*cam") << QString() << 1 << QString();
    QTest::newRow("into a folder") << S("*cam") << S("/srv/out") << 0 << QString();
    QTest::newRow("no such folder") << S("gone") << QString() << 0 << S("\"%1\" is no folder: choose the folder to watch.");
}

void tst_watch_window::rulesDialog()
{
    QFETCH(QString, folder);
    QFETCH(QString, output);
    QFETCH(int, preset);
    QFETCH(QString, message);
    AppFixture fx;
    fx.setPresets({S("Quick MKV"), S("Other")}, kQuick);
    TMain_Frm *w = fx.open();
    const bool make = folder.startsWith(u'*');
    // "*cam" loses its marker and becomes <work folder>/cam; "gone" is used whole and never made.
    const QString path = fx.sandbox.workDir() + u'/' + folder.mid(make ? 1 : 0);
    if (make)
        QVERIFY(QDir().mkpath(path));
    w->findChild<QAction *>(S("WatchFolder1"))->trigger();
    // The lookup straight after trigger() needs the action to return while the dialog is still
    // open; a dialog that blocked until closed would stall the test here.
    auto *form = w->findChild<WatchFolders_Frm *>(S("WatchFolders_Frm"));
    QVERIFY(form);
    // The chooser fills the field.
    fx.dialogs.folderAnswer = path;
    form->findChild<QPushButton *>(S("Folder_Btn"))->click();
    QCOMPARE(form->findChild<QLineEdit *>(S("Folder_Edit"))->text(), path);
    form->findChild<QComboBox *>(S("Preset_Combo"))->setCurrentIndex(preset);
    form->findChild<QLineEdit *>(S("Output_Edit"))->setText(output);
    form->findChild<QPushButton *>(S("Add_Btn"))->click();
    auto *list = form->findChild<QTreeWidget *>(S("Rules_List"));
    if (!message.isEmpty()) {
        // The row's %1 takes the full path. A refusal must leave both the list and the stored
        // rules empty, and the row ends here.
        QCOMPARE(fx.dialogs.texts(), QStringList{message.arg(path)});
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(ReadWatchRules().isEmpty());
        return;
    }
    QVERIFY(fx.dialogs.texts().isEmpty());
    const QString title = preset == 0 ? S("Quick MKV") : S("Other");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(ReadWatchRules(), (QList<WatchRule>{{path, title, output}}));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), path);
    QCOMPARE(list->topLevelItem(0)->text(1), title);
    QCOMPARE(list->topLevelItem(0)->text(2), output.isEmpty() ? S("As Output Folder... says") : output);
    // The same folder again is refused.
    form->findChild<QLineEdit *>(S("Folder_Edit"))->setText(path);
    // Preset and output are as before, so only the folder decides; the stored count must stay at
    // 1.
    form->findChild<QPushButton *>(S("Add_Btn"))->click();
    QCOMPARE(fx.dialogs.texts(),
             QStringList{S("%1 is watched already: remove it first to change its preset or output folder.").arg(path)});
    QCOMPARE(ReadWatchRules().size(), 1);
}

void tst_watch_window::removeRule()
{
    AppFixture fx;
    fx.setPresets({S("Quick MKV")}, kQuick);
    // Neither folder is made on disk: rules written straight to the settings must be listed all
    // the same.
    const QString a = fx.sandbox.workDir() + S("/a"), b = fx.sandbox.workDir() + S("/b");
    WriteWatchRules({{a, S("Quick MKV"), QString()}, {b, S("Quick MKV"), S("/srv/out")}});
    TMain_Frm *w = fx.open();
    w->findChild<QAction *>(S("WatchFolder1"))->trigger();
    auto *form = w->findChild<WatchFolders_Frm *>(S("WatchFolders_Frm"));
    QVERIFY(form);
    auto *list = form->findChild<QTreeWidget *>(S("Rules_List"));
    auto *remove = form->findChild<QPushButton *>(S("Remove_Btn"));
    QCOMPARE(list->topLevelItemCount(), 2);
    // Nothing is selected yet, so there is no rule for the button to act on.
    QVERIFY(!remove->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(remove->isEnabled());
    remove->click();
    // The two rules differ in folder and output, so removing the wrong row would show here.
    QCOMPARE(ReadWatchRules(), (QList<WatchRule>{{b, S("Quick MKV"), S("/srv/out")}}));
    QCOMPARE(list->topLevelItemCount(), 1);
}

// A rule kept in the settings is active from the window's start: what arrives becomes a panel with
// the rule's preset and converts into the rule's folder, inside the watched one, whose outputs
// stay outputs.
void tst_watch_window::filesConvertOnTheirOwn()
{
    AppFixture fx;
    fx.setPresets({S("Other"), S("Quick MKV")}, kQuick);
    const QString in = fx.sandbox.workDir() + S("/in");
    // Only the watched folder is made below; this one is left for the program to create.
    const QString out = in + S("/out");
    QVERIFY(QDir().mkpath(in));
    // Made outside the watched folder, so that ffmpeg's half-written file is not seen there;
    // copies go in later.
    const QString clip = TestEnv::makeClip(fx.sandbox.workDir() + S("/clip.mp4"), 1, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    Registry_Unit::WriteRegistryInteger(S("WatchSettleSeconds"), 1);
    WriteWatchRules({{in, S("Quick MKV"), out}});
    TMain_Frm *w = fx.open();
    QVERIFY(QFile::copy(clip, in + S("/a.mp4")));
    // The count is tested first, so job(0) is asked for only once a panel exists.
    QTRY_VERIFY_WITH_TIMEOUT(w->VideoConversions.Count() == 1 && fx.job(0)->job()->state() == JobState::Terminated, kWait);
    QCOMPARE(fx.job(0)->job()->inputPath(), in + S("/a.mp4"));
    QVERIFY(QFileInfo::exists(out + S("/quick_a.mkv")));
    // The first conversion has ended, so quick_a.mkv already lies inside the watched folder when
    // this file arrives; taking it as input would add a panel too many.
    QVERIFY(QFile::copy(clip, in + S("/b.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(w->VideoConversions.Count() == 2 && fx.job(1)->job()->state() == JobState::Terminated, kWait);
    QVERIFY(QFileInfo::exists(out + S("/quick_b.mkv")));
    // Both outputs were there while b settled; neither became a panel.
    QCOMPARE(w->VideoConversions.Count(), 2);
    QVERIFY2(fx.dialogs.texts().isEmpty(), qPrintable(fx.dialogs.texts().join(u'\n')));
}

// A rule added in the dialog is watched from then on, beside the rules already watched.
void tst_watch_window::ruleAddedWatchesAtOnce()
{
    AppFixture fx;
    fx.setPresets({S("Quick MKV")}, kQuick);
    const QString first = fx.sandbox.workDir() + S("/first"), second = fx.sandbox.workDir() + S("/second");
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));
    const QString clip = TestEnv::makeClip(fx.sandbox.workDir() + S("/clip.mp4"), 1, true, S("64x48"));
    QVERIFY(!clip.isEmpty());
    Registry_Unit::WriteRegistryInteger(S("WatchSettleSeconds"), 1);
    // One rule is stored before the window opens and the other comes through the dialog, so both
    // ways in are tested together.
    WriteWatchRules({{first, S("Quick MKV"), QString()}});
    TMain_Frm *w = fx.open();
    w->findChild<QAction *>(S("WatchFolder1"))->trigger();
    auto *form = w->findChild<WatchFolders_Frm *>(S("WatchFolders_Frm"));
    QVERIFY(form);
    form->findChild<QLineEdit *>(S("Folder_Edit"))->setText(second);
    form->findChild<QPushButton *>(S("Add_Btn"))->click();
    // Closed before any file arrives: watching must not depend on the dialog staying open.
    form->findChild<QPushButton *>(S("Close_Btn"))->click();
    QCOMPARE(ReadWatchRules().size(), 2);
    QVERIFY(QFile::copy(clip, second + S("/s.mp4")));
    QVERIFY(QFile::copy(clip, first + S("/f.mp4")));
    // An output can exist while ffmpeg is still writing it, so every panel must have ended too.
    // The panels are not told apart by index, as either file may be taken in first.
    const auto converted = [&](const QString &output) {
        for (int i = 0; i < w->VideoConversions.Count(); ++i) {
            if (fx.job(i)->job()->state() != JobState::Terminated)
                return false;
        }
        return QFileInfo::exists(output);
    };
    // With no panels the loop in converted has nothing to reject, hence the count of 2 in front.
    // Both outputs are expected beside their inputs, since neither rule names an output folder.
    QTRY_VERIFY_WITH_TIMEOUT(w->VideoConversions.Count() == 2 && converted(second + S("/quick_s.mkv"))
                                 && converted(first + S("/quick_f.mkv")),
                             kWait);
}

QTEST_MAIN(tst_watch_window)
#include "tst_watch_window.moc"
