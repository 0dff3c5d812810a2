// The form that makes a preset from choices, alone and from the Presets Manager.
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "ffmpeg/PresetChoices.h"
#include "presets/PresetStore.h"
#include "presets/ui/PresetChoices_Frm.h"
#include "presets/ui/Presets_Manager_Frm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace PresetChoices;

// Lets a QVariant carry a Tpreset, which is how QSignalSpy hands back the argument of saved():
// without it value<Tpreset>() below does not compile. The macro specialises a Qt template, so it
// stays outside the anonymous namespace and ahead of its first use.
Q_DECLARE_METATYPE(Tpreset)

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Chooses by the item's data, not by its text or row, so relabelling or reordering a box does not
// disturb the tests. Enum choices are passed as int. A failed check returns from this helper only:
// the calling test is marked as failed but runs on.
void pick(QComboBox *box, const QVariant &data)
{
    // findData() gives -1 for data the box lacks, and setCurrentIndex(-1) would quietly clear the
    // selection, so the check has to come in between.
    const int at = box->findData(data);
    QVERIFY2(at >= 0, qPrintable(box->objectName() + u' ' + data.toString()));
    box->setCurrentIndex(at);
}

// As a user's: a press and release, then the second press that makes it double.
void doubleClick(QListWidget *list, int row)
{
    // visualItemRect() is in the viewport's coordinates, which is why both clicks go to the
    // viewport and not to the list. The row must exist and be scrolled into view.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Drives the form through its widgets as a user would and compares what it shows with
// ChoicesCommand() and ReadChoices(). The tests that press Save run a real trial, so they skip
// themselves where ffmpeg is not installed; the others need no tool.
class tst_preset_choices_form : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Records the dialogs a test brings up: `shown` keeps their kind and text for the test to look
    // at, and cleanup() wants `unexpected` to be 0.
    std::unique_ptr<FakeDialogs> m_dialogs;

    // The form has no parent, so the returned pointer is its only owner. It is shown because tests
    // go on to type into it and to check whether it is still visible after Save.
    std::unique_ptr<PresetChoices_Frm> makeForm()
    {
        auto form = std::make_unique<PresetChoices_Frm>(nullptr, VideoEncodersFor(nullptr, {}), AudioEncodersFor(nullptr));
        form->show();
        return form;
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        m_dialogs = std::make_unique<FakeDialogs>();
    }
    void cleanup()
    {
        // Carries out the deletions that deleteLater() has put off, for all objects, while the
        // fake dialogs and the sandbox still exist for the destructors to use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_dialogs->unexpected, 0);
        m_dialogs.reset();
        m_sandbox.reset();
    }

    // Names matter because other tests find controls by them: choicesWriteTheCommandLive() looks
    // its combo box up with findChild(). A name starting with "qt_" is one Qt gave to an inner
    // widget, so it counts as no name.
    void everyControlIsNamed()
    {
        auto form = makeForm();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w)
                || qobject_cast<QCheckBox *>(w) || qobject_cast<QSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
                // A spin box holds a line edit that Qt makes for itself; it is not a control of
                // the form and is left out.
                if (qobject_cast<QLineEdit *>(w) && qobject_cast<QSpinBox *>(w->parentWidget()))
                    continue;
                // The message gives the class, since a control that fails here has no useful name
                // to print.
                QVERIFY2(!w->objectName().isEmpty() && !w->objectName().startsWith(S("qt_")), w->metaObject()->className());
            }
        }
        QCOMPARE(form->objectName(), S("PresetChoices_Frm"));
    }

    // Each row changes one box of a fresh form, so the expected piece also rests on the defaults
    // of the other boxes. "best" gives "-crf 13" for the default encoder, libx264; another default
    // would need another number here.
    void choicesWriteTheCommandLive_data()
    {
        QTest::addColumn<QString>("control");
        // One column has to hold ints, strings and a bool, hence QVariant. The values are wrapped
        // by hand because a row's data must have exactly the column's type.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown"); // a piece of the command, or of the refusal
        QTest::addColumn<bool>("refused");
        QTest::newRow("MKV") << S("Container_Combo") << QVariant(int(Container::Mkv)) << S("[InputFileName].mkv") << false;
        QTest::newRow("H.265") << S("VideoEncoder_Combo") << QVariant(S("libx265")) << S("-c:v libx265 -preset medium -crf 28") << false;
        QTest::newRow("best") << S("Quality_Combo") << QVariant(int(Level::Best)) << S("-crf 13") << false;
        QTest::newRow("720 lines") << S("Height_Combo") << QVariant(720) << S("-vf scale=-2:720") << false;
        QTest::newRow("25 frames") << S("FrameRate_Combo") << QVariant(25) << S("-r 25") << false;
        QTest::newRow("no video") << S("VideoEncoder_Combo") << QVariant(kNone) << S("-map 0:a:0? -vn -c:a aac") << false;
        QTest::newRow("Opus") << S("AudioEncoder_Combo") << QVariant(S("libopus")) << S("-c:a libopus -b:a 160k") << false;
        QTest::newRow("every track") << S("AudioTracks_Combo") << QVariant(true) << S("-map 0:a?") << false;
        QTest::newRow("stereo") << S("Channels_Combo") << QVariant(2) << S("-ac 2") << false;
        QTest::newRow("96 kb/s") << S("AudioRate_Combo") << QVariant(96) << S("-b:a 96k") << false;
        QTest::newRow("subtitles as mov_text") << S("Subtitles_Combo") << QVariant(int(Subtitles::Convert)) << S("-map 0:s? ")
                                               << false;
        // Only the subtitles box is touched, so the refusal comes from the default container, MP4.
        // The text looked for is the part of the refusal that names the format to use.
        QTest::newRow("subtitles copied into MP4") << S("Subtitles_Combo") << QVariant(int(Subtitles::Copy)) << S("mov_text")
                                                   << true;
        // The reverse case: the container changes and the default encoder, libx264, no longer fits
        // it.
        QTest::newRow("H.264 in WebM") << S("Container_Combo") << QVariant(int(Container::WebM))
                                       << S("does not take video made by libx264") << true;
    }

    // Starts from the untouched form, which must show the command of a default Choices, and then
    // makes the row's one change. A refusal and a command exclude each other: a refused choice
    // empties the memo and disables Save, an accepted one leaves the refusal empty and Save
    // enabled.
    void choicesWriteTheCommandLive()
    {
        QFETCH(QString, control);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        auto form = makeForm();
        QCOMPARE(form->Command_Memo->toPlainText(), ChoicesCommand(Choices()));
        QVERIFY(form->Save_Btn->isEnabled());
        QVERIFY(form->Refusal_Lbl->text().isEmpty());
        // The name must be that of an existing combo box, since pick() uses the pointer without a
        // check.
        pick(form->findChild<QComboBox *>(control), value);
        if (refused) {
            QVERIFY2(form->Refusal_Lbl->text().contains(shown), qPrintable(form->Refusal_Lbl->text()));
            QVERIFY(form->Command_Memo->toPlainText().isEmpty());
            QVERIFY(!form->Save_Btn->isEnabled());
        } else {
            QVERIFY2(form->Command_Memo->toPlainText().contains(shown), qPrintable(form->Command_Memo->toPlainText()));
            QCOMPARE(form->Command_Memo->toPlainText(), ChoicesCommand(form->choices()));
            // The command's text alone must give back the choices that made it; the manager test
            // relies on this to reopen a saved preset in the form. Comparing optionals makes an
            // unreadable command a plain mismatch.
            QCOMPARE(ReadChoices(form->Command_Memo->toPlainText()), std::optional<Choices>(form->choices()));
            QVERIFY(form->Refusal_Lbl->text().isEmpty());
            QVERIFY(form->Save_Btn->isEnabled());
        }
    }

    void aSizeGoalIsKeptWithThePreset()
    {
        auto form = makeForm();
        // The item with data 10 sets a size goal: it turns the size box on and the quality goal's
        // box off.
        pick(form->Quality_Combo, 10);
        QVERIFY(form->GoalSize_Spin->isEnabled());
        QVERIFY(!form->GoalQuality_Combo->isEnabled());
        form->GoalSize_Spin->setValue(8);
        QCOMPARE(form->preset().Goal, S("size 8MB"));
        // The command keeps a value of its own; the job sets the rate.
        QCOMPARE(form->preset().Command, ChoicesCommand(Choices()));
        // Only the state after both picks is checked. The size goal of 8 MB is still set, and it
        // is the goal that makes lossless audio unacceptable.
        pick(form->AudioEncoder_Combo, S("flac"));
        pick(form->Container_Combo, int(Container::Mkv));
        QVERIFY(form->Refusal_Lbl->text().contains(S("lossless")));
        QVERIFY(!form->Save_Btn->isEnabled());
    }

    // Once the user has typed in the memo, the boxes stop rewriting it. A single space at the end
    // is enough: picking MKV afterwards leaves the text exactly as typed, and Save stays enabled.
    void aHandEditIsTheUsers()
    {
        auto form = makeForm();
        form->Command_Memo->setFocus();
        form->Command_Memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(form->Command_Memo, S(" "));
        QVERIFY(form->handEdited());
        const QString typed = form->Command_Memo->toPlainText();
        pick(form->Container_Combo, int(Container::Mkv));
        QCOMPARE(form->Command_Memo->toPlainText(), typed);
        QVERIFY(form->Save_Btn->isEnabled());
    }

    void saveWithAFailingTrialSaysWhy()
    {
        if (!TestEnv::haveTool(S("ffmpeg")))
            QSKIP("ffmpeg is not installed");
        auto form = makeForm();
        // Both spies are in place before the click, so no signal can be missed.
        QSignalSpy saved(form.get(), &PresetChoices_Frm::saved);
        QSignalSpy ended(form.get(), &PresetChoices_Frm::trialEnded);
        // Replacing the text from code counts as a hand edit too. The encoder does not exist, so
        // ffmpeg itself has to reject the command, and its own words are looked for in the
        // message.
        form->Command_Memo->setPlainText(S("ffmpeg -i [InputFile] -c:v nosuchencoder [InpuFilePath]x[InputFileName].mp4"));
        QVERIFY(form->handEdited());
        form->Save_Btn->click();
        // Save is off while the trial runs, so a second click cannot start another. It comes back
        // on after the failure, with the form still open for a correction.
        QVERIFY(!form->Save_Btn->isEnabled());
        // wait() sees only signals sent after it is called, so the trial must end after click()
        // has returned. The limit is two minutes.
        QVERIFY(ended.wait(120000));
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_dialogs->shown.size(), 1);
        QCOMPARE(m_dialogs->shown.at(0).kind, S("message"));
        QVERIFY2(m_dialogs->shown.at(0).text.contains(S("ffmpeg says: Unknown encoder 'nosuchencoder'")),
                 qPrintable(m_dialogs->shown.at(0).text));
        QVERIFY(form->isVisible());
        QVERIFY(form->Save_Btn->isEnabled());
    }

    void saveWithAPassingTrialKeepsThePreset()
    {
        if (!TestEnv::haveTool(S("ffmpeg")))
            QSKIP("ffmpeg is not installed");
        auto form = makeForm();
        QSignalSpy saved(form.get(), &PresetChoices_Frm::saved);
        form->Title_Edit->setText(S("Small"));
        pick(form->Height_Combo, 360);
        pick(form->Subtitles_Combo, int(Subtitles::Convert));
        form->Save_Btn->click();
        QVERIFY(saved.wait(120000));
        const Tpreset made = saved.at(0).at(0).value<Tpreset>();
        QCOMPARE(made.Title, S("Small"));
        QCOMPARE(made.Command, form->Command_Memo->toPlainText());
        QVERIFY(made.Command.contains(S("-c:s mov_text")));
        QVERIFY(made.Goal.isEmpty());
        QVERIFY(!form->isVisible());
        QVERIFY(m_dialogs->shown.isEmpty());
    }

    // Follows one preset through the manager: made in the form, inserted above the one written by
    // hand, reopened from the list, changed and saved in place. Row numbers carry meaning here:
    // after the first save "Made" is row 0 and "Mine" has moved to row 1.
    void managerMakesAndReopens()
    {
        if (!TestEnv::haveTool(S("ffmpeg")))
            QSKIP("ffmpeg is not installed");
        PresetStore store;
        store.setPresetsFileName(m_sandbox->presetsFile());
        const QString byHand = S("ffmpeg -i [InputFile] -c copy [InpuFilePath]c[InputFileName].mkv");
        store.PresetArray() = {Tpreset{S("Mine"), QString(), byHand}};
        // Has no parent, so the test deletes it at the end, while the store it was given is still
        // in scope.
        auto *manager = new TPresets_Manager(nullptr, store, {});
        manager->show();
        QVERIFY(manager->NewFromChoices_Btn->isEnabled());
        QCOMPARE(manager->NewFromChoices_Btn->text(), S("New From Choices..."));
        // Clear of the documented buttons.
        for (QPushButton *b : {manager->Button1, manager->Save_Btn})
            QVERIFY(!manager->NewFromChoices_Btn->geometry().intersects(b->geometry()));
        manager->NewFromChoices_Btn->click();
        auto *form = manager->findChild<PresetChoices_Frm *>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        form->Title_Edit->setText(S("Made"));
        // The size box is left as it is, so the goal saved below, "size 25MB", shows its starting
        // value.
        pick(form->Quality_Combo, 10);
        QSignalSpy saved(form, &PresetChoices_Frm::saved);
        form->Save_Btn->click();
        QVERIFY(saved.wait(120000));
        QCOMPARE(store.PresetArray().size(), 2);
        const Tpreset made = store.PresetArray().at(0);
        QCOMPARE(made.Title, S("Made"));
        QCOMPARE(made.Goal, S("size 25MB"));
        QVERIFY(ReadChoices(made.Command));
        QCOMPARE(manager->Presets_ListBox->currentRow(), 0);
        QCOMPARE(manager->Command_Lbl->text(), made.Command);
        // The closed form goes by deferred deletion. Until that is carried out, findChild() would
        // still find it, and the search after the double click could return the old form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manager->findChild<PresetChoices_Frm *>());

        // A double click on the form's preset opens the form with its choices and goal ...
        QListWidget *list = manager->Presets_ListBox;
        doubleClick(list, 0);
        form = manager->findChild<PresetChoices_Frm *>();
        QVERIFY(form);
        QCOMPARE(form->Title_Edit->text(), S("Made"));
        QCOMPARE(form->Command_Memo->toPlainText(), made.Command);
        // The stored "size 25MB" reads back as 25 x 1,000,000 = 25,000,000, not 25 x 1,048,576.
        QCOMPARE(form->choices().goal, JobGoal::size(25'000'000));
        pick(form->Height_Combo, 480);
        QSignalSpy again(form, &PresetChoices_Frm::saved);
        form->Save_Btn->click();
        QVERIFY(again.wait(120000));
        // ... and saving changes that preset, not a new one.
        QCOMPARE(store.PresetArray().size(), 2);
        QVERIFY(store.PresetArray().at(0).Command.contains(S("scale=-2:480")));
        // Clears away the second form, or the check that no form opens for "Mine" would find this
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A command written by hand is edited where it always was.
        doubleClick(list, 1);
        QVERIFY(!manager->findChild<PresetChoices_Frm *>());
        QCOMPARE(manager->Command_Lbl->text(), byHand);
        delete manager;
    }
};

// Widgets need a QApplication, which this main() creates. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_preset_choices_form)
#include "tst_preset_choices_form.moc"
