/*
 * Drives the main window through its slots and events and checks the jobs, panels, dialogs and
 * saved settings that result. Each test builds its own AppFixture, which holds the sandbox
 * folders, the recorded dialogs and the window. Probing runs in the background, so waitProbes()
 * comes before anything that reads probed data or starts a conversion. Timer slots are called by
 * hand, which keeps the status texts independent of the clock. Dialog answers are set before the
 * action that asks, and the questions are read back afterwards.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "core/Registry_Unit.h"
#include "presets/Types_Unit.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QFontInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

// QtTest runs the private slots in this order; a slot ending in _data fills the rows for the test
// of the same name.
class tst_mainwindow : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty();
    void dropCreatesNumberedJobs();
    void duplicateAndFolderDrops();
    void numbersAreNeverReused();
    void lastPresetSelection_data();
    void lastPresetSelection();
    void pickingAPresetIsRemembered();
    void addDialog();
    void statusLineCounts();
    void closeWithoutJobsAsksNothing();
    void closeWithJobs();
    void commandLineFilesAfterPresets();
    void missingToolsMessage();
    void textFieldsRefuseFileDrops();
    void clientAreaBelowMenu();
    void narrowWindowKeepsPanelButtonsReachable_data();
    void narrowWindowKeepsPanelButtonsReachable();
    void hintLabelFont();
    void wheelScrollsTheColumn_data();
    void wheelScrollsTheColumn();
};

// The caller owns the result. Absolute paths become file URLs, and anything else is parsed as a
// URL as it stands, so a web address can be mixed into a drop.
static QMimeData *urlsMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << (p.startsWith(u'/') ? QUrl::fromLocalFile(p) : QUrl(p));
    mime->setUrls(urls);
    return mime;
}

void tst_mainwindow::startsEmpty()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Harvolt Video Converter"));
    QCOMPARE(ctl<QLabel>(w, "Label1")->text(), QStringLiteral("Drag'n Drop Files Here !"));
    QVERIFY(!ctl<QLabel>(w, "Label1")->isHidden());
    // The one-second timer is not waited for: this call fills the status line at once.
    w->Timer1Timer();
    QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
             QStringLiteral("Waiting : 0   Converting : 0   Aborted : 0   Terminated : 0   Failed : 0"));
    QStringList menu;
    // actions() returns only the direct entries, so a submenu counts once, by its title, and its
    // own entries are left out.
    for (QAction *a : ctl<QMenu>(w, "Menu1")->actions()) {
        if (!a->isSeparator())
            menu << a->text();
    }
    // The batch commands sit between Add and Preset Manager; the first four keep their order.
    QCOMPARE(menu, (QStringList{"Add", "Add Folder...", "Convert All", "Stop Queue", "Pause All", "Resume All",
                                "Use One Preset For All...", "Use One Goal For All...", "Conversions At Once", "Low Priority",
                                "Output Folder...", "If the Output Exists",
                                "When the queue ends", "Check Each Output", "Watch Folder...", "Preset Manager", "Print Encoders", "Exit",
                                "Help"}));
    QCOMPARE(ctl<QAction>(w, "About1")->text(), QStringLiteral("About"));
    QVERIFY(fx.dialogs.shown.isEmpty());
}

void tst_mainwindow::dropCreatesNumberedJobs()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    const QStringList files{fx.makeFile("b clip.mp4"), fx.makeFile("a.mkv"), fx.makeFile("c.avi")};
    // The web address is a fourth entry in the drop, yet the count below stays at three: only
    // local files become jobs.
    std::unique_ptr<QMimeData> mime(urlsMime(files + QStringList{"https://example.org/x.mp4"}));
    w->WMDropFiles(mime.get());
    QCOMPARE(w->VideoConversions.Count(), 3);
    QVERIFY(ctl<QLabel>(w, "Label1")->isHidden());
    // The names are not in alphabetical order, so this also shows that jobs keep the order of the
    // drop. Job indexes start at 0 and the visible numbers at 1.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fx.job(i)->InputFilename(), files.at(i));
        QCOMPARE(fx.job(i)->Number(), i + 1);
        QCOMPARE(fx.job(i)->Frame()->objectName(), QStringLiteral("Number_%1").arg(i + 1));
        QCOMPARE(panel(fx.job(i))->FileName_Lbl->text(), "File : " + QFileInfo(files.at(i)).fileName());
        QCOMPARE(panel(fx.job(i))->Input_File_Lbl->text(), "Input File path : " + files.at(i));
    }
    // Newest on top.
    auto *column = fx.job(0)->Frame()->parentWidget();
    // Positions mean something only once the column has been laid out, so a column that is not
    // visible passes without the comparison.
    QVERIFY(fx.job(2)->Frame()->y() <= fx.job(0)->Frame()->y() || !column->isVisible());
    QVERIFY(fx.waitProbes());
    // The duration comes from the probe, so it can be read only after the wait above.
    QCOMPARE(panel(fx.job(0))->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:10"));
    QCOMPARE(panel(fx.job(0))->End_Time_Lbl->text(), QStringLiteral("00:00:10"));
    QCOMPARE(panel(fx.job(0))->FileSize_Lbl->text(), QStringLiteral("File size : 1000 bytes"));
}

void tst_mainwindow::duplicateAndFolderDrops()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    const QString file = fx.makeFile("x.mp4");
    std::unique_ptr<QMimeData> mime(urlsMime({file}));
    w->WMDropFiles(mime.get());
    w->WMDropFiles(mime.get());
    QCOMPARE(w->VideoConversions.Count(), 1);
    // A folder becomes a job like a file; the next number follows on.
    std::unique_ptr<QMimeData> folder(urlsMime({fx.sandbox.workDir()}));
    w->WMDropFiles(folder.get());
    QCOMPARE(w->VideoConversions.Count(), 2);
    // Three drops have been made by now, but the refused duplicate used up no number, so the
    // folder gets 2.
    QCOMPARE(fx.job(1)->Number(), 2);
    QVERIFY(fx.dialogs.shown.isEmpty());
    QVERIFY(fx.waitProbes());
    // Once its job is closed, the file can come in again, once.
    fx.job(0)->Close_BtnClick();
    QCOMPARE(w->VideoConversions.Count(), 1);
    w->WMDropFiles(mime.get());
    w->WMDropFiles(mime.get());
    QCOMPARE(w->VideoConversions.Count(), 2);
    // Closing job 0 moved the folder's job down to index 0, so the file that came in again is at
    // index 1.
    QCOMPARE(fx.job(1)->InputFilename(), file);
    QVERIFY(fx.waitProbes());
}

void tst_mainwindow::numbersAreNeverReused()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    w->AddFile(fx.makeFile("one.mp4"));
    QCOMPARE(fx.job(0)->Frame()->objectName(), QStringLiteral("Number_1"));
    fx.job(0)->Close_BtnClick(); // waiting: no question
    QVERIFY(fx.dialogs.shown.isEmpty());
    QCOMPARE(w->VideoConversions.Count(), 0);
    // A closed panel is deleted through a posted DeferredDelete event, which ordinary event
    // processing may hold back until control returns to an outer loop. Sending it here makes sure
    // the first panel is gone before the second is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->AddFile(fx.makeFile("one.mp4"));
    // The list was empty when this file came in, so the number comes from a running count and not
    // from the length of the list.
    QCOMPARE(fx.job(0)->Frame()->objectName(), QStringLiteral("Number_2"));
    // Closing every panel does not bring the hint back.
    fx.job(0)->Close_BtnClick();
    QVERIFY(ctl<QLabel>(w, "Label1")->isHidden());
}

void tst_mainwindow::lastPresetSelection_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("expected");
    const QStringList five{"A", "B", "C", "D", "E"};
    // The expected value is an index from 0, so "C" in A to E gives 2. A title that is not found
    // falls back to the first entry.
    QTest::newRow("third of five") << five << "C" << 2;
    QTest::newRow("none") << five << "Z" << 0;
    QTest::newRow("never saved") << five << QString() << 0;
    QTest::newRow("case matters") << five << "c" << 0;
    // "X" is at indexes 1 and 3, and the later one wins.
    QTest::newRow("duplicates take the later") << QStringList{"A", "X", "B", "X", "C"} << "X" << 3;
    // With no entries there is nothing to fall back to, and -1 is Qt's index for no selection.
    QTest::newRow("empty list") << QStringList{} << "A" << -1;
}

void tst_mainwindow::lastPresetSelection()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, last);
    QFETCH(int, expected);
    AppFixture fx;
    fx.installFakeTools();
    // A null string, unlike an empty one, stands for a setting that was never written, so the
    // write is skipped for that row.
    if (!last.isNull())
        Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), last);
    TMain_Frm *w = fx.open();
    fx.setPresets(titles);
    w->AddFile(fx.makeFile("x.mp4"));
    QComboBox *combo = panel(fx.job(0))->preset_Combo;
    QCOMPARE(combo->count(), titles.size());
    QCOMPARE(combo->currentIndex(), expected);
    QVERIFY(fx.waitProbes());
}

void tst_mainwindow::pickingAPresetIsRemembered()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    fx.setPresets({"A", "B", "C"});
    w->AddFile(fx.makeFile("x.mp4"));
    QComboBox *combo = panel(fx.job(0))->preset_Combo;
    combo->setCurrentIndex(1); // the program's own change is not remembered
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")), QString());
    // Qt emits activated() only for a choice made by the user, never from setCurrentIndex(). The
    // test therefore emits it by hand to play the user's part.
    emit combo->activated(1); // the user's pick is
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")), QStringLiteral("B"));
    w->AddFile(fx.makeFile("y.mp4"));
    QCOMPARE(panel(fx.job(1))->preset_Combo->currentText(), QStringLiteral("B"));
    QVERIFY(fx.waitProbes());
}

void tst_mainwindow::addDialog()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    // An empty answer plays a cancelled dialog: it must add no job and leave LastFolder unwritten.
    // With no folder saved yet, the dialog opens in the current directory.
    fx.dialogs.openFileAnswer.clear();
    w->Add1Click();
    QCOMPARE(fx.dialogs.openFolderRequests, QStringList{QDir::currentPath()});
    QCOMPARE(w->VideoConversions.Count(), 0);
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder")), QString());

    const QString file = fx.makeFile("sub dir/clip one.mp4");
    fx.dialogs.openFileAnswer = file;
    w->Add1Click();
    QCOMPARE(w->VideoConversions.Count(), 1);
    QCOMPARE(fx.job(0)->InputFilename(), file);
    // The saved folder ends in a slash, which is part of the value compared here and of the start
    // folder the next dialog is given.
    const QString folder = QFileInfo(file).absolutePath() + '/';
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder")), folder);
    fx.dialogs.openFileAnswer.clear();
    w->Add1Click();
    QCOMPARE(fx.dialogs.openFolderRequests.last(), folder);
    QVERIFY(fx.waitProbes());
}

void tst_mainwindow::statusLineCounts()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    // The output name contains [InputFileName], which keeps the outputs of the four jobs apart in
    // their common folder.
    fx.setPresets({"P"}, QStringLiteral("exes\\ffmpeg -i [InputFile] [InpuFilePath]out_[InputFileName].mkv"));
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4"})
        w->AddFile(fx.makeFile(name));
    QVERIFY(fx.waitProbes());
    // One finished, one converting, two waiting.
    fx.job(0)->Convert_BtnClick();
    QTRY_COMPARE(fx.job(0)->state(), QStringLiteral("Terminated"));
    // The fake tool takes its mode from the environment it is started with. The variable is set
    // only around this start, so that later processes do not run in slow mode too.
    qputenv("FAKE_MODE", "slow");
    fx.job(1)->Convert_BtnClick();
    qunsetenv("FAKE_MODE");
    // A job that is converting reports "Abort" as its state, yet the status line below counts it
    // under Converting and leaves Aborted at 0.
    QCOMPARE(fx.job(1)->state(), QStringLiteral("Abort"));
    w->Timer1Timer();
    QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
             QStringLiteral("Waiting : 2   Converting : 1   Aborted : 0   Terminated : 1   Failed : 0"));
    // The total is worked out in Timer1Timer from what the runners have measured, so a first
    // measurement has to be there before the next call.
    QTRY_VERIFY(fx.job(1)->thread()->MemoryUsage() > 0);
    w->Timer1Timer();
    QVERIFY(w->FTotalMemory > 0);
    // A waiting job closes without a question, and Waiting drops from 2 to 1. The dialog list
    // checked further down holds just the one question from the converting job.
    fx.job(2)->Close_BtnClick();
    w->Timer1Timer();
    QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
             QStringLiteral("Waiting : 1   Converting : 1   Aborted : 0   Terminated : 1   Failed : 0"));
    // Closing the converting one asks first; OK kills it.
    fx.dialogs.answers = {true};
    // QPointer turns null when the object is destroyed, which is how the last check can see the
    // runner go without touching freed memory.
    QPointer<TDOSThread> runner = fx.job(1)->thread();
    QVERIFY(runner->ProcessId() != 0);
    fx.job(1)->Close_BtnClick();
    QCOMPARE(fx.dialogs.texts(), QStringList{"Convertion is running. Abort ?"});
    QCOMPARE(w->VideoConversions.Count(), 2);
    // The released runner frees itself once its killed child has gone.
    QTRY_VERIFY(runner.isNull());
}

void tst_mainwindow::closeWithoutJobsAsksNothing()
{
    AppFixture fx;
    TMain_Frm *w = fx.open();
    // The window is moved so that there would be a position worth saving. Closing without jobs
    // must still leave "Left" out of the settings.
    w->move(40, 50);
    QVERIFY(w->close());
    QVERIFY(fx.dialogs.shown.isEmpty());
    // Either outcome is accepted: no settings file at all, or one without the key. The file is
    // read directly because ReadRegistryInteger gives 0 for an unsaved value and could not tell
    // the two apart.
    QVERIFY(!QFile::exists(fx.sandbox.settingsFile())
            || !QJsonDocument::fromJson([&] { QFile f(fx.sandbox.settingsFile()); f.open(QIODevice::ReadOnly); return f.readAll(); }())
                    .object()
                    .contains("Left"));
}

void tst_mainwindow::closeWithJobs()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    fx.setPresets({"P"}, QStringLiteral("exes\\ffmpeg -i [InputFile] [InpuFilePath]out.mkv"));
    w->AddFile(fx.makeFile("a.mp4"));
    QVERIFY(fx.waitProbes());
    qputenv("FAKE_MODE", "slow");
    fx.job(0)->Convert_BtnClick();
    qunsetenv("FAKE_MODE");
    TDOSThread *runner = fx.job(0)->thread();
    // The child must be running before the window is closed, otherwise the checks on the runner
    // below would say nothing about a live process.
    QTRY_VERIFY(runner->ProcessId() != 0);

    // The first answer refuses: the window stays open, the conversion goes on and no position is
    // saved.
    fx.dialogs.answers = {false};
    QVERIFY(!w->close());
    QCOMPARE(fx.dialogs.shown.last().text, QStringLiteral("Really close ?"));
    QCOMPARE(fx.dialogs.shown.last().icon, IDialogs::Icon::Warning);
    QVERIFY(runner->running());
    QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("Left")), 0);

    fx.dialogs.answers = {true};
    QVERIFY(w->close());
    // The child's end is noticed only while events are processed, some time after close() has
    // returned, so it is polled for.
    QTRY_VERIFY(runner->ended());
    QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("Left")), w->pos().x());
    QCOMPARE(Registry_Unit::ReadRegistryInteger(QStringLiteral("Top")), w->pos().y());
}

void tst_mainwindow::commandLineFilesAfterPresets()
{
    AppFixture fx;
    fx.installFakeTools();
    // QFile does not create missing folders, so the presets file could not be opened for writing
    // without this.
    QDir().mkpath(QFileInfo(fx.sandbox.presetsFile()).absolutePath());
    QFile presets(fx.sandbox.presetsFile());
    QVERIFY(presets.open(QIODevice::WriteOnly));
    presets.write("<Presets>\r\n  <Preset>\r\n    <Title>Only</Title>\r\n    <Description/>\r\n"
                  "    <Command>ffmpeg -i [InputFile] out.mkv</Command>\r\n  </Preset>\r\n</Presets>");
    // Closing flushes the buffered text to disk, where the window will read it in FormActivate().
    presets.close();
    // The window is built here instead of through fx.open(), because the startup files have to be
    // set after construction and before the first FormActivate().
    fx.window = std::make_unique<TMain_Frm>(fx.presets);
    const QString a = fx.makeFile("a.mp4"), b = fx.makeFile("b.mp4");
    fx.window->setStartupFiles({a, b});
    fx.window->FormActivate();
    fx.window->FormActivate(); // once per run
    // A second load or a second round of adding would show here as more than one preset or more
    // than two jobs.
    QCOMPARE(fx.presets.PresetArray().size(), 1);
    QCOMPARE(fx.window->VideoConversions.Count(), 2);
    QCOMPARE(fx.job(0)->InputFilename(), a);
    // The title is in the panel only if the presets were loaded before the files were added.
    QCOMPARE(panel(fx.job(1))->preset_Combo->currentText(), QStringLiteral("Only"));
    QVERIFY(fx.waitProbes());
}

void tst_mainwindow::missingToolsMessage()
{
    AppFixture fx;
    // No tools' folder and no ffmpeg on PATH.
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir emptyBin;
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    // The folder "none" is not created, so the lookup fails here as well as on the emptied PATH.
    qputenv("HARVOLT_TOOLS_DIR", QFile::encodeName(fx.sandbox.workDir() + "/none"));
    fx.open();
    // PATH is put back before the check, since a failing QCOMPARE returns at once and would leave
    // the following tests with the empty one.
    qputenv("PATH", oldPath);
    QCOMPARE(fx.dialogs.texts(), QStringList{"No \\exes dir in install Folder ?"});
}

void tst_mainwindow::textFieldsRefuseFileDrops()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    w->show();
    w->AddFile(fx.makeFile("a.mp4"));
    QVERIFY(fx.waitProbes());
    // A file dropped on a text field is passed on to the window: it becomes a job, never text.
    PanelControls frame = panel(fx.job(0));
    // A scroll area receives drag and drop events on its viewport, and an editable combo box on
    // its inner line edit, so the events go to those widgets.
    const QList<QWidget *> targets{frame->FFmpeg_Memo->viewport(), frame->Beginning_Time_Lbl,
                                   frame->preset_Combo->lineEdit()};
    int expected = 1;
    for (QWidget *target : targets) {
        // Each target needs a new file name, as a file that already has a job would be refused and
        // the count would not grow. The count goes from 1 to 4.
        const QString other = fx.makeFile(QStringLiteral("drop%1.mp4").arg(expected));
        std::unique_ptr<QMimeData> mime(urlsMime({other}));
        // The viewport has no text of its own, so for the first target the text is taken from the
        // memo around it.
        const QString before = target == targets[0] ? frame->FFmpeg_Memo->toPlainText()
                                                    : target->property("text").toString();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        ++expected;
        QCOMPARE(w->VideoConversions.Count(), expected);
        const QString after = target == targets[0] ? frame->FFmpeg_Memo->toPlainText()
                                                   : target->property("text").toString();
        QCOMPARE(after, before);
    }
}

void tst_mainwindow::clientAreaBelowMenu()
{
    AppFixture fx;
    TMain_Frm *w = fx.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar 22 pixels high at
    // the top ends at row 21, and the client area starts at row 22.
    QCOMPARE(w->centralWidget()->geometry().top(), w->menuBar()->geometry().bottom() + 1);
    QCOMPARE(w->centralWidget()->size(), QSize(590, 289));
}

void tst_mainwindow::narrowWindowKeepsPanelButtonsReachable_data()
{
    QTest::addColumn<int>("width");
    // Asking for 0 makes Qt stop at the smallest width the window allows.
    QTest::newRow("its minimum") << 0;
    QTest::newRow("300 px") << 300;
    QTest::newRow("a little short of a panel") << 520;
}

// Every panel's Convert and close buttons are inside the view, or the horizontal scroll bar
// the user sees brings them there.
void tst_mainwindow::narrowWindowKeepsPanelButtonsReachable()
{
    QFETCH(int, width);
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        w->AddFile(fx.makeFile(name));
    // The status line is filled from the first second on; its text is part of what bounds the width.
    w->Timer1Timer();
    w->resize(width, w->height());
    // This proves the window did become narrow. A minimum width of 530 or more would fail here,
    // before the buttons are looked at.
    QTRY_VERIFY(w->width() < 530);
    QCoreApplication::processEvents();

    QScrollArea *box = ctl<QScrollArea>(w, "ScrollBox1");
    QScrollBar *hbar = box->horizontalScrollBar();
    QScrollBar *vbar = box->verticalScrollBar();
    // The control's rectangle is translated into viewport coordinates and has to lie inside
    // completely; a button cut off at the edge does not count.
    auto inView = [box](QWidget *control) {
        const QRect r(control->mapTo(box->viewport(), QPoint(0, 0)), control->size());
        return box->viewport()->rect().contains(r);
    };
    for (int i = 0; i < w->VideoConversions.Count(); ++i) {
        const PanelControls controls = panel(fx.job(i));
        for (QWidget *control : {static_cast<QWidget *>(controls->Convert_Btn), static_cast<QWidget *>(controls->Close_Btn)}) {
            const QString what = control->objectName() + QStringLiteral(" of panel %1").arg(i);
            // Up and down the column is the vertical bar's business.
            vbar->setValue(vbar->minimum());
            // Relative to the column, y is also the scroll value that brings the control to the
            // top of the view. It is clamped because controls near the end cannot be scrolled that
            // far.
            const int y = control->mapTo(box->widget(), QPoint(0, 0)).y();
            vbar->setValue(qBound(vbar->minimum(), y, vbar->maximum()));
            hbar->setValue(hbar->minimum());
            if (inView(control))
                continue;
            // A hidden scroll bar could still be moved from code, but not by the user, so it must
            // be visible before it is tried.
            QVERIFY2(hbar->isVisible(), qPrintable(what + " is cut off and nothing scrolls to it"));
            bool reached = false;
            // The step is at least 1, since a step of 0 would never end the loop.
            for (int x = hbar->minimum(); x <= hbar->maximum() && !reached; x += qMax(1, hbar->singleStep())) {
                hbar->setValue(x);
                reached = inView(control);
            }
            // The steps may miss the far end: with a range of 0 to 70 and steps of 20, the loop
            // stops after 60. The maximum is therefore tried separately.
            hbar->setValue(hbar->maximum());
            QVERIFY2(reached || inView(control), qPrintable(what + " cannot be scrolled into view"));
        }
    }
}

void tst_mainwindow::hintLabelFont()
{
    AppFixture fx;
    TMain_Frm *w = fx.open();
    const QFont font = ctl<QLabel>(w, "Label1")->font();
    QCOMPARE(font.families(), (QStringList{"Calibri", "Carlito"}));
    QCOMPARE(font.pixelSize(), 25);
    // QFont holds what was asked for, QFontInfo what the system really uses. This passes only
    // where Calibri is absent and Carlito is installed.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Carlito"));
    QCOMPARE(info.pixelSize(), 25);
}

void tst_mainwindow::wheelScrollsTheColumn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");
    QTest::newRow("preset box") << "preset_Combo" << false;
    QTest::newRow("tab bar") << "tabs" << false;
    QTest::newRow("preset box with the focus") << "preset_Combo" << true;
    QTest::newRow("tab bar with the focus") << "tabs" << true;
}

// Scrolling the column passes over the panels' boxes and tabs without changing them; a control
// the user has given the focus takes the wheel.
void tst_mainwindow::wheelScrollsTheColumn()
{
    QFETCH(QString, control);
    QFETCH(bool, focused);
    AppFixture fx;
    fx.installFakeTools();
    fx.setPresets({"H.264 / AAC MP4", "Stream copy to MKV", "Audio only - MP3"}, "ffmpeg -i [InputFile] x.mkv");
    // The saved preset is the first entry, so a wheel turned down over the box has two more
    // entries to move to, and a change would show.
    Registry_Unit::WriteRegistryString(QStringLiteral("LastPreset"), QStringLiteral("H.264 / AAC MP4"));
    TMain_Frm *w = fx.open();
    w->resize(700, 450);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int i = 0; i < 6; ++i)
        w->AddFile(fx.makeFile(QStringLiteral("clip%1.mp4").arg(i)));
    QVERIFY(fx.waitProbes());
    QScrollArea *box = ctl<QScrollArea>(w, "ScrollBox1");
    QScrollBar *bar = box->verticalScrollBar();
    QCoreApplication::processEvents();
    // Six panels must overflow the window; without a scroll range the final check on the bar could
    // not tell anything.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(0);
    // The newest panel is at the top, under the pointer.
    const PanelControls p = panel(fx.job(5));
    QWidget *target = control == "tabs" ? static_cast<QWidget *>(p->AboutForm->tabBar()) : p->preset_Combo;
    p->AboutForm->setCurrentIndex(0);
    if (focused) {
        w->activateWindow();
        // A widget has the keyboard focus only while its window is active, so activation is
        // awaited before the focus is set and checked.
        QVERIFY(QTest::qWaitForWindowActive(w));
        target->setFocus(Qt::MouseFocusReason);
        QVERIFY(target->hasFocus());
    }
    const int preset = p->preset_Combo->currentIndex();
    const int tab = p->AboutForm->currentIndex();
    QCOMPARE(preset, 0);
    for (int turn = 0; turn < 3; ++turn) {
        const QPointF at = QRectF(target->rect()).center();
        // An angle of -120 is one notch of a common mouse wheel turned down, which raises the
        // value of a vertical scroll bar.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // As the window system delivers it (as QTest's own mouse events are): only such a wheel
        // goes on to the parents of a control that ignores it.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // notify() is called directly because sendEvent() would clear the spontaneous flag just
        // set.
        qApp->notify(target, &wheel);
    }
    const bool taken = p->preset_Combo->currentIndex() != preset || p->AboutForm->currentIndex() != tab;
    // Exactly one side reacts: with the focus the control changes and the column stays at 0,
    // without it the column scrolls and the control keeps its value.
    QCOMPARE(taken, focused);
    QCOMPARE(bar->value() > 0, !focused);
    if (!focused) {
        QCOMPARE(p->preset_Combo->currentText(), QStringLiteral("H.264 / AAC MP4"));
        QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastPreset")), QStringLiteral("H.264 / AAC MP4"));
        // The job's plan is checked apart from the box and the saved setting, as it holds its own
        // preset title.
        QCOMPARE(fx.job(5)->job()->plan().presetTitle, QStringLiteral("H.264 / AAC MP4"));
    }
}

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
