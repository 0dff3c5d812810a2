/*
 * Collects pointers to a panel's controls for tests. The constructor first has the panel and its
 * tab pages built, then looks up the controls by type and object name; panel() does this for a
 * job's frame, and openTab() brings one page to the front. The pointers own nothing and are valid
 * as long as the panel and its controls are.
 */
#include "PanelControls.h"

#include "panel/TVideoConversion_Unit.h"

#include <QtTest>

namespace {

// A panel's controls are built when it is first painted, and a page's when its tab is first
// opened: the panel is built as a look at it would, every tab is opened once, as a user would,
// and the one that was open before is opened again.
TFrame1 *withEveryPage(TFrame1 *panel)
{
    // The build comes before the search for the tab widget, since the controls, that widget among
    // them, do not exist until then.
    if (panel)
        panel->ensureBuilt();
    if (auto *tabs = panel ? panel->findChild<QTabWidget *>(QStringLiteral("AboutForm")) : nullptr) {
        // Remembered because the loop leaves the last page open: with four pages and page 1
        // showing, it ends on page 3 and then goes back to 1.
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(current);
    }
    return panel;
}

// Both the name and the type W must fit: a QLabel looked up as a QPushButton counts as missing. A
// null panel gives a null pointer, so a PanelControls made from one holds nulls throughout.
template <typename W>
W *control(TFrame1 *panel, const char *name)
{
    W *found = panel ? panel->findChild<W *>(QLatin1String(name)) : nullptr;
    // Ends the test program right here with the name of the control, rather than letting a test
    // use a null pointer later.
    if (panel && !found)
        qFatal("The panel has no control named %s", name);
    return found;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. frame is declared
// first, so withEveryPage() has built the pages before the first lookup; moving it down in the
// struct would make the lookups run too early.
PanelControls::PanelControls(TFrame1 *panel)
    : frame(withEveryPage(panel))
    , Panel2(control<QFrame>(panel, "Panel2"))
    , Panel1(control<QFrame>(panel, "Panel1"))
    , FileName_Lbl(control<QLabel>(panel, "FileName_Lbl"))
    , Close_Btn(control<QPushButton>(panel, "Close_Btn"))
    , AboutForm(control<QTabWidget>(panel, "AboutForm"))
    , Convert(control<QWidget>(panel, "Convert"))
    , Panel3(control<QFrame>(panel, "Panel3"))
    , Panel4(control<QFrame>(panel, "Panel4"))
    , preset_Combo(control<QComboBox>(panel, "preset_Combo"))
    , Panel5(control<QFrame>(panel, "Panel5"))
    , Progression_Lbl(control<QLabel>(panel, "Progression_Lbl"))
    , ProgressBar(control<QProgressBar>(panel, "ProgressBar"))
    , Failure_Lbl(control<QLabel>(panel, "Failure_Lbl"))
    , Convert_Btn(control<QPushButton>(panel, "Convert_Btn"))
    , Pause_Btn(control<QPushButton>(panel, "Pause_Btn"))
    , Trim(control<QWidget>(panel, "Trim"))
    , COnversion_Pnl(control<QFrame>(panel, "COnversion_Pnl"))
    , Conversion_All_RadioBtn(control<QRadioButton>(panel, "Conversion_All_RadioBtn"))
    , Conversion_Time_RadioBtn(control<QRadioButton>(panel, "Conversion_Time_RadioBtn"))
    , Panel8(control<QFrame>(panel, "Panel8"))
    , Label2(control<QLabel>(panel, "Label2"))
    , Beginning_Time_Lbl(control<QLineEdit>(panel, "Beginning_Time_Lbl"))
    , Beginning_Time_Set_Btn(control<QPushButton>(panel, "Beginning_Time_Set_Btn"))
    , Panel7(control<QFrame>(panel, "Panel7"))
    , Label1(control<QLabel>(panel, "Label1"))
    , End_Time_Lbl(control<QLineEdit>(panel, "End_Time_Lbl"))
    , End_Time_Set_Btn(control<QPushButton>(panel, "End_Time_Set_Btn"))
    , Input_Info(control<QWidget>(panel, "Input_Info"))
    , Input_File_Lbl(control<QLabel>(panel, "Input_File_Lbl"))
    , VideoCodec_Lbl(control<QLabel>(panel, "VideoCodec_Lbl"))
    , AudioCodec_Lbl(control<QLabel>(panel, "AudioCodec_Lbl"))
    , Duration_Lbl(control<QLabel>(panel, "Duration_Lbl"))
    , FileSize_Lbl(control<QLabel>(panel, "FileSize_Lbl"))
    , Input_Folder_Btn(control<QPushButton>(panel, "Input_Folder_Btn"))
    , Output_Info(control<QWidget>(panel, "Output_Info"))
    , Output_File_Lbl(control<QLabel>(panel, "Output_File_Lbl"))
    , Output_Duration_Lbl(control<QLabel>(panel, "Output_Duration_Lbl"))
    , Estimated_Filesize_Lbl(control<QLabel>(panel, "Estimated_Filesize_Lbl"))
    , Estimated_Conversion_Time_Lbl(control<QLabel>(panel, "Estimated_Conversion_Time_Lbl"))
    , Progression2_Lbl(control<QLabel>(panel, "Progression2_Lbl"))
    , Output_Folder_Btn(control<QPushButton>(panel, "Output_Folder_Btn"))
    , Command_Output(control<QWidget>(panel, "Command_Output"))
    , FFmpeg_Memo(control<QPlainTextEdit>(panel, "FFmpeg_Memo"))
    , Panel6(control<QFrame>(panel, "Panel6"))
    , Save_Log_Btn(control<QPushButton>(panel, "Save_Log_Btn"))
    , Memory(control<QWidget>(panel, "Memory"))
    , Process_ID_Lbl(control<QLabel>(panel, "Process_ID_Lbl"))
    , MemoryUsage_Lbl(control<QLabel>(panel, "MemoryUsage_Lbl"))
{
}

PanelControls panel(const TVideoConversion *job)
{
    // Nothing is kept between calls: every call goes through the tabs again, so the page changes
    // are signalled again too. A test that needs many controls can hold on to one result.
    return PanelControls(job->Frame());
}

void openTab(const TVideoConversion *job, const QString &caption)
{
    // Needs a job that has a frame, as neither pointer is tested here.
    job->Frame()->ensureBuilt();
    auto *tabs = job->Frame()->findChild<QTabWidget *>(QStringLiteral("AboutForm"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        // The caption must match exactly, upper and lower case included. Without a match the open
        // page stays; if several tabs share the caption, the last one ends up open.
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    }
}
