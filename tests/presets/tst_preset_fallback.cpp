// A preset's "fall back to software" choice: an element of presets.xml written only when set, so
// that older files load and are written back unchanged; compared with the rest of the preset;
// taken by the strict check; and edited with the Presets Manager's check box.
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "presets/PresetStore.h"
#include "presets/PresetsFileCheck.h"
#include "presets/Types_Unit.h"
#include "presets/presets_Unit.h"
#include "presets/ui/Presets_Manager_Frm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using presets_Unit::ReadPresetsDocument;
using presets_Unit::WritePresetsDocument;

namespace {

// The bytes matter, not just the elements: read() compares them with what WritePresetsDocument()
// gives, so the CRLF line ends, the indents and the missing line end after </Presets> must match
// the writer. `extra` follows </Command> directly and so brings its own line break and indent;
// empty, it leaves a file without the element.
QByteArray fileWith(const QByteArray &extra)
{
    return "<Presets>\r\n"
           "  <Preset>\r\n"
           "    <Title>GPU</Title>\r\n"
           "    <Description/>\r\n"
           "    <Command>ffmpeg -i [InputFile] -c:v h264_vaapi [InpuFilePath]gpu[InputFileName].mp4</Command>"
           + extra
           + "\r\n"
             "  </Preset>\r\n"
             "</Presets>";
}

} // namespace

class tst_preset_fallback : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fallback");
        // False where the reader accepts a spelling the writer does not use, so that the bytes
        // differ though the preset is the same.
        QTest::addColumn<bool>("writtenBackAlike");
        QTest::newRow("without the element") << fileWith("") << false << true;
        QTest::newRow("set") << fileWith("\r\n    <SoftwareFallback>1</SoftwareFallback>") << true << true;
        // Read as true in spite of the spaces and the word, then written as 1: the flag is kept,
        // the bytes are not.
        QTest::newRow("set, as a word") << fileWith("\r\n    <SoftwareFallback> true </SoftwareFallback>") << true << false;
        // Reads as false, and false is written by leaving the element out, so this row and the
        // empty one come back shorter than they were.
        QTest::newRow("not set") << fileWith("\r\n    <SoftwareFallback>0</SoftwareFallback>") << false << false;
        QTest::newRow("empty") << fileWith("\r\n    <SoftwareFallback/>") << false << false;
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fallback);
        QFETCH(bool, writtenBackAlike);
        const QList<Tpreset> presets = ReadPresetsDocument(bytes);
        QCOMPARE(presets.size(), 1);
        QCOMPARE(presets.constFirst().Title, QStringLiteral("GPU"));
        QCOMPARE(presets.constFirst().SoftwareFallback, fallback);
        QCOMPARE(WritePresetsDocument(presets) == bytes, writtenBackAlike);
        // Holds for every row, also where the bytes changed: one rewrite must not alter the
        // preset. It says something about the flag only because == compares it, which
        // comparedWithTheRest() checks.
        QCOMPARE(ReadPresetsDocument(WritePresetsDocument(presets)), presets);
        // Checks the bytes as first given, not the rewritten ones, so each of the five spellings
        // has to pass.
        QVERIFY(PresetsFileCheck::Check(bytes).ok());
    }

    void comparedWithTheRest()
    {
        Tpreset a{"GPU", QString(), "ffmpeg -i [InputFile] -c:v h264_vaapi x.mp4"};
        Tpreset b = a;
        QVERIFY(a == b);
        b.SoftwareFallback = true;
        QVERIFY(!(a == b));
        QVERIFY(!WritePresetsDocument({a}).contains("SoftwareFallback"));
        // Fixes the element's place as well as its value: right after the command and last in the
        // preset.
        QVERIFY(WritePresetsDocument({b}).contains("</Command>\r\n    <SoftwareFallback>1</SoftwareFallback>\r\n  </Preset>"));
    }

    // Loaded with the preset, changed by a click that is an edit like any other, kept by Save.
    void managerCheckBox()
    {
        // Locals are destroyed in reverse order, so the window goes before the store, the dialogs
        // and the sandbox it works with.
        TestEnv::Sandbox sandbox;
        FakeDialogs dialogs;
        PresetStore store;
        store.setPresetsFileName(sandbox.presetsFile());
        Tpreset on{"On", QString(), "ffmpeg -i [InputFile] -c:v h264_vaapi on.mp4"};
        on.SoftwareFallback = true;
        // The two presets start with opposite flags, so that moving between the rows must visibly
        // change the box.
        store.PresetArray() = {{"Off", QString(), "ffmpeg -i [InputFile] -c:v h264_nvenc off.mp4"}, on};
        TPresets_Manager window(nullptr, store, [] {});
        window.show();
        auto *check = window.findChild<QCheckBox *>(QStringLiteral("SoftwareFallback_Chk"));
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("Fall back to software when a hardware encoder does not work here"));
        // Beside the documented controls, clear of them.
        for (const char *name : {"Button1", "Save_Btn", "Command_Lbl", "NewFromChoices_Btn", "Label3", "Description_Memo"})
            QVERIFY2(!check->geometry().intersects(window.findChild<QWidget *>(QLatin1String(name))->geometry()), name);
        // The whole label fits in the width the box was given.
        QVERIFY(check->sizeHint().width() <= check->width());

        QListWidget *list = window.Presets_ListBox;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(check->isChecked());
        // Loading a preset also sets the box, and that must not count as an edit; only the user's
        // own click further down enables Save.
        QVERIFY(!window.Save_Btn->isEnabled());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(window.Save_Btn->isEnabled());
        QTest::mouseClick(window.Save_Btn, Qt::LeftButton);
        // Row 0 has taken the new flag. Row 1, which was selected before it, keeps its own, and
        // the command is untouched.
        QVERIFY(store.PresetArray().at(0).SoftwareFallback);
        QVERIFY(store.PresetArray().at(1).SoftwareFallback);
        QCOMPARE(store.PresetArray().at(0).Command, QStringLiteral("ffmpeg -i [InputFile] -c:v h264_nvenc off.mp4"));
        QCOMPARE(dialogs.unexpected, 0);
    }
};

QTEST_MAIN(tst_preset_fallback)
#include "tst_preset_fallback.moc"
