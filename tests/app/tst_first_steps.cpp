// What a newcomer meets first: the shortcuts shown in the menu, the Add dialog's filters, the
// empty window's Add Files... button, the help page and a first window that shows a whole panel.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Help_Frm.h"
#include "app/Main_Frm_Unit.h"
#include "core/MediaScan.h"
#include "ffmpeg/CommandBuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class tst_first_steps : public QObject
{
    Q_OBJECT

private slots:
    void shortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Add") << S("Add1") << QKeySequence(QKeySequence::Open);
        QTest::newRow("Add Folder...") << S("AddFolder1") << QKeySequence(S("Ctrl+Shift+O"));
        QTest::newRow("Convert All") << S("ConvertAll1") << QKeySequence(S("Ctrl+Return"));
        QTest::newRow("Exit") << S("Exit1") << QKeySequence(S("Ctrl+Q"));
        QTest::newRow("Help") << S("Help1") << QKeySequence(S("F1"));
    }
    // On the menu's items, which the menu shows, and heard by the window wherever the focus is.
    void shortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        AppFixture fx;
        TMain_Frm *w = fx.open();
        QAction *a = ctl<QAction>(w, qPrintable(action));
        QVERIFY(!keys.isEmpty());
        QCOMPARE(a->shortcut(), keys);
        QVERIFY(ctl<QMenu>(w, "Menu1")->actions().contains(a));
        QVERIFY(w->actions().contains(a));
        QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
    }

    // The keys reach their commands: Ctrl+O opens the Add dialog, F1 the help page.
    void keysOpenTheirCommands()
    {
        AppFixture fx;
        TMain_Frm *w = fx.open();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keySequence(w, QKeySequence::Open);
        QCOMPARE(fx.dialogs.openFileFilters.size(), 1);
        QTest::keyClick(w, Qt::Key_F1);
        auto *help = qobject_cast<Help_Frm *>(w->lastSecondaryWindow());
        QVERIFY(help);
        QCOMPARE(help->objectName(), S("Help_Frm"));
        help->close();
    }

    // Every placeholder the commands take, one line each, and each menu item with its shortcut.
    void helpPage()
    {
        AppFixture fx;
        TMain_Frm *w = fx.open();
        w->Help1Click();
        auto *help = qobject_cast<Help_Frm *>(w->lastSecondaryWindow());
        QVERIFY(help);
        const QString text = help->pageText();
        QCOMPARE(CommandPlaceholders().size(), 3);
        for (const CommandPlaceholder &p : CommandPlaceholders()) {
            QVERIFY2(text.contains(p.name), qPrintable(p.name));
            QVERIFY(!Help_Frm::placeholderText(int(p.kind)).isEmpty());
            QVERIFY2(text.contains(Help_Frm::placeholderText(int(p.kind))), qPrintable(text));
        }
        QVERIFY2(text.contains(S("[InpuFilePath]")), qPrintable(text));
        for (const char *item : {"Add (Ctrl+O)", "Add Folder... (Ctrl+Shift+O)", "Convert All (Ctrl+Return)", "Exit (Ctrl+Q)",
                                 "Output Folder...", "If the Output Exists", "Preset Manager", "Print Encoders"})
            QVERIFY2(text.contains(S(item)), qPrintable(S(item) + u'\n' + text));
        help->close();
    }

    void openFilter_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("filter");
        QTest::newRow("none") << QStringList() << S("All (*)");
        QTest::newRow("one") << QStringList{S("*.mp4")} << S("Media (*.mp4 *.MP4);;All (*)");
        QTest::newRow("digits only") << QStringList{S("*.264"), S("*.mkv")} << S("Media (*.264 *.mkv *.MKV);;All (*)");
    }
    void openFilter()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QString, filter);
        QCOMPARE(MediaScan::openFilter(S("Media"), S("All"), patterns), filter);
    }

    // The media ffmpeg reads here, by the type database and the extensions it lacks; playlists
    // are none of them. The Add dialog gets it.
    void addDialogFilter()
    {
        const QStringList patterns = MediaScan::mediaPatterns();
        for (const char *known : {"*.mp4", "*.mkv", "*.avi", "*.webm", "*.mp3", "*.flac", "*.ogg", "*.caf", "*.y4m"})
            QVERIFY2(patterns.contains(S(known)), known);
        for (const char *playlist : {"*.pls", "*.asx", "*.txt"})
            QVERIFY2(!patterns.contains(S(playlist)), playlist);
        for (const QString &p : patterns)
            QVERIFY2(MediaScan::isMediaExtension(S("x") + p.mid(1)) || p == p.toLower(), qPrintable(p));
        const QString filter = TMain_Frm::addFilter();
        QVERIFY2(filter.startsWith(S("Video and audio files (")), qPrintable(filter.left(80)));
        QVERIFY(filter.endsWith(S(");;All Files (*)")));
        QVERIFY(filter.contains(S(" *.mp4 *.MP4 ")));

        AppFixture fx;
        TMain_Frm *w = fx.open();
        ctl<QAction>(w, "Add1")->trigger();
        QCOMPARE(fx.dialogs.openFileFilters, QStringList{filter});
    }

    // Below the empty window's hint until a file is there, and back once the last panel has closed.
    void addFilesButton()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *button = ctl<QPushButton>(w, "AddFiles_Btn");
        QLabel *hint = ctl<QLabel>(w, "Label1");
        QCOMPARE(button->text(), S("Add Files..."));
        QVERIFY(button->isVisible());
        QVERIFY(button->mapTo(w, QPoint(0, 0)).y() >= hint->mapTo(w, QPoint(0, hint->height())).y());
        fx.dialogs.openFileAnswer = fx.makeFile(S("clip.mp4"));
        button->click();
        QCOMPARE(fx.dialogs.openFolderRequests.size(), 1);
        QTRY_COMPARE(w->VideoConversions.Count(), 1);
        QVERIFY(!button->isVisible());
        fx.dialogs.openFileAnswer = fx.makeFile(S("second.mp4"));
        ctl<QAction>(w, "Add1")->trigger();
        QTRY_COMPARE(w->VideoConversions.Count(), 2);
        fx.job(1)->Close_BtnClick();
        QVERIFY(!button->isVisible());
        fx.job(0)->Close_BtnClick();
        QTRY_COMPARE(w->VideoConversions.Count(), 0);
        QVERIFY(button->isVisible());
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    // The first window holds a whole panel, without scrolling.
    void firstWindowShowsAWholePanel()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->AddFile(fx.makeFile(S("clip.mp4")));
        TFrame1 *frame = fx.job(0)->Frame();
        frame->ensureBuilt();
        QTRY_VERIFY(frame->isVisible());
        const QWidget *view = ctl<QScrollArea>(w, "ScrollBox1")->viewport();
        QVERIFY2(view->width() >= frame->width(), qPrintable(QString::number(view->width()) + u' ' + QString::number(frame->width())));
        QVERIFY(view->height() >= frame->height());
        QVERIFY(frame->width() >= frame->minimumWidth());
    }
};

QTEST_MAIN(tst_first_steps)
#include "tst_first_steps.moc"
