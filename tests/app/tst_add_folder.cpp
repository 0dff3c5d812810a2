// Menu → Add Folder...: every video and audio file below the chosen folder becomes a job.
#include "AppFixture.h"
#include "Controls.h"

#include "app/Main_Frm_Unit.h"
#include "panel/TVideoConversion_Unit.h"
#include "core/NameAliases.h"
#include "core/Registry_Unit.h"
#include "TestEnv.h"

#include <QAction>
#include <QDir>
#include <QtTest>

#include <cstdio>

// Each test opens a window of its own from an AppFixture, whose dialogs give the answers set
// beforehand and record what was asked and shown. An answer must therefore be in place before the
// action that needs it is triggered.
class tst_add_folder : public QObject
{
    Q_OBJECT
private slots:
    void jobsInNaturalOrder();
    void message_data();
    void message();
    void cancelChangesNothing();
    void outputFolderKeepsSubfolders();
    void namesNotUtf8AndTypesByName();
};

// The inputs in the order the window lists them, so a comparison checks the order as well as which
// files came in.
static QStringList inputs(const TMain_Frm *w)
{
    QStringList list;
    for (int i = 0; i < w->VideoConversions.Count(); ++i)
        list << w->VideoConversions.Items(i)->InputFilename();
    return list;
}

void tst_add_folder::jobsInNaturalOrder()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    // Types come from the names here; the scan's own test covers content.
    const QString loaded = fx.makeFile("shoot/day 1/take 2.mp4");
    // Names that plain text order would put wrongly: "day 10" before "day 2" and "take 10" before
    // "take 9". "Day 1" and "day 1" differ only in case and are two folders here.
    for (const char *name : {"shoot/day 10/take 1.mp4", "shoot/day 2/take 10.mkv", "shoot/day 2/take 9.mkv",
                             "shoot/day 1/take 1.mp4", "shoot/day 1/notes.txt", "shoot/Day 1/sound.flac"})
        fx.makeFile(name);
    // Loaded before the folder is added, so that the scan meets a file that already has a job.
    w->AddFile(loaded);
    QCOMPARE(w->VideoConversionsCount, 1);

    const QString folder = QDir(fx.sandbox.workDir()).filePath("shoot");
    fx.dialogs.folderAnswer = folder;
    ctl<QAction>(w, "AddFolder1")->trigger();

    // Nothing saved yet: the dialog starts where the program runs.
    QCOMPARE(fx.dialogs.chooseFolderRequests, QStringList{QDir::currentPath()});
    const QString at = folder + '/';
    // The job loaded first keeps its place and the new ones follow it, sorted among themselves:
    // numbers by value, so day 2 comes before day 10, and "Day 1" ahead of "day 1".
    QCOMPARE(inputs(w), (QStringList{loaded, at + "Day 1/sound.flac", at + "day 1/take 1.mp4",
                                     at + "day 2/take 9.mkv", at + "day 2/take 10.mkv", at + "day 10/take 1.mp4"}));
    QCOMPARE(w->VideoConversionsCount, 6);
    // Seven files lie below the folder: take 2 is loaded already and notes.txt is no media file,
    // which leaves 5 added and, with the first, 6 jobs.
    QCOMPARE(fx.dialogs.texts(),
             QStringList{"5 files added, 2 skipped (1 already loaded, 1 not a video or audio file)."});
    QCOMPARE(fx.dialogs.shown.constFirst().icon, IDialogs::Icon::Information);
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder")), at);

    // The next time it starts there, and what is loaded stays as it was.
    fx.dialogs.clear();
    // The same folder is answered again. All 6 media files now have jobs, so with notes.txt 7 are
    // skipped.
    ctl<QAction>(w, "AddFolder1")->trigger();
    QCOMPARE(fx.dialogs.chooseFolderRequests, QStringList{at});
    QCOMPARE(w->VideoConversions.Count(), 6);
    QCOMPARE(fx.dialogs.texts(), QStringList{"No files added, 7 skipped (6 already loaded, 1 not a video or audio file)."});
    // The Add dialog follows too.
    fx.dialogs.openFileAnswer.clear();
    // With no file answered, only the folder the dialog was asked to start in matters.
    w->Add1Click();
    QCOMPARE(fx.dialogs.openFolderRequests, QStringList{at});
    QCOMPARE(fx.dialogs.unexpected, 0);
    QVERIFY(fx.waitProbes());
}

// The files column is what gets made in the folder; loadedFirst names those of them given a job
// before the folder is added. The rows cover singular and plural wording and leaving out the parts
// that count nothing.
void tst_add_folder::message_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("loadedFirst");
    QTest::addColumn<QString>("text");

    QTest::newRow("one") << QStringList{"a.mp4"} << QStringList{} << "1 file added.";
    QTest::newRow("several") << QStringList{"a.mp4", "b.mkv", "sub/c.mp3"} << QStringList{} << "3 files added.";
    // Of three files a.mp4 is loaded and c.txt is another type, so b.mp4 alone is added: 1 + 1 = 2
    // skipped.
    QTest::newRow("one other file") << QStringList{"a.mp4", "b.mp4", "c.txt"} << QStringList{"a.mp4"}
                                    << "1 file added, 2 skipped (1 already loaded, 1 not a video or audio file).";
    QTest::newRow("other files only") << QStringList{"a.txt", "b.png"} << QStringList{}
                                      << "No files added, 2 skipped (2 not video or audio files).";
    QTest::newRow("all loaded") << QStringList{"a.mp4", "b.mp4"} << QStringList{"a.mp4", "b.mp4"}
                                << "No files added, 2 skipped (2 already loaded).";
    // A folder with nothing in it gets a sentence of its own, not a count of zero.
    QTest::newRow("empty") << QStringList{} << QStringList{} << "No video or audio files found.";
}

void tst_add_folder::message()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, loadedFirst);
    QFETCH(QString, text);

    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    const QDir folder(QDir(fx.sandbox.workDir()).filePath("media"));
    // Made explicitly because the "empty" row creates no file that would bring the folder with it.
    QVERIFY(QDir().mkpath(folder.path()));
    for (const QString &name : files)
        fx.makeFile("media/" + name);
    // Added by the path the scan will find them under, so they count as already loaded.
    for (const QString &name : loadedFirst)
        w->AddFile(folder.filePath(name));

    fx.dialogs.folderAnswer = folder.path();
    w->AddFolder1Click();
    QCOMPARE(fx.dialogs.texts(), QStringList{text});
    QCOMPARE(fx.dialogs.shown.constFirst().icon, IDialogs::Icon::Information);
    QVERIFY(fx.waitProbes());
}

void tst_add_folder::cancelChangesNothing()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    // A media file is there to be found, so a scan run in spite of the cancel would show up as a
    // job.
    fx.makeFile("media/a.mp4");
    const QString start = QDir(fx.sandbox.workDir()).filePath("media") + '/';
    // Saved beforehand so that the test can tell both that the dialog starts there and that
    // cancelling leaves the setting alone.
    Registry_Unit::WriteRegistryString(QStringLiteral("LastFolder"), start);

    // An empty answer stands for a cancelled dialog.
    fx.dialogs.folderAnswer.clear();
    w->AddFolder1Click();
    QCOMPARE(fx.dialogs.chooseFolderRequests, QStringList{start});
    QCOMPARE(w->VideoConversions.Count(), 0);
    QVERIFY(fx.dialogs.shown.isEmpty());
    QCOMPARE(Registry_Unit::ReadRegistryString(QStringLiteral("LastFolder")), start);

    // A folder gone by the time it is read: nothing added, and the user is told why.
    fx.dialogs.folderAnswer = QDir(fx.sandbox.workDir()).filePath("gone");
    w->AddFolder1Click();
    QCOMPARE(w->VideoConversions.Count(), 0);
    QCOMPARE(fx.dialogs.texts(), QStringList{"No video or audio files found. 1 folder could not be read."});
    // A folder that can't be read makes it a warning, where the plain counts are shown as
    // information.
    QCOMPARE(fx.dialogs.shown.constFirst().icon, IDialogs::Icon::Warning);
}

// Menu → Output Folder...: outputs go to the chosen folder, files of Add Folder below the
// subfolders they were in (made as needed), others straight into it; remembered.
void tst_add_folder::outputFolderKeepsSubfolders()
{
    AppFixture fx;
    fx.installFakeTools();
    fx.setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath][InputFileName].mkv"));
    TMain_Frm *w = fx.open();
    const QString target = QDir(fx.sandbox.workDir()).filePath("converted");
    // Taken in this order, one for each question; the list being empty afterwards shows that both
    // were asked.
    fx.dialogs.choices = {1, 0}; // Choose a Folder..., Keep subfolders
    fx.dialogs.folderAnswer = target;
    ctl<QAction>(w, "OutputFolder1")->trigger();
    QCOMPARE(fx.dialogs.choices.size(), 0);
    QCOMPARE(w->session().outputPlace(), (OutputTarget::Place{target, true}));

    for (const char *name : {"shoot/day 1/take 1.mp4", "shoot/day 2/sub/take 9.mkv"})
        fx.makeFile(name);
    const QString loose = fx.makeFile("loose.mp4");
    // The folder answer is used anew here: before it was where outputs go, now it is the folder to
    // add.
    fx.dialogs.folderAnswer = QDir(fx.sandbox.workDir()).filePath("shoot");
    ctl<QAction>(w, "AddFolder1")->trigger();
    // Added on its own, without a walked folder, so it has no subfolder to keep.
    w->AddFile(loose);
    QCOMPARE(w->VideoConversionsCount, 3);
    QVERIFY(fx.waitProbes());
    w->ConvertAll1Click();
    for (int i = 0; i < 3; ++i)
        QVERIFY(AppFixture::waitEnd(fx.job(i)));
    QStringList outputs;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fx.job(i)->state(), QStringLiteral("Terminated"));
        outputs << fx.job(i)->OutputFilename();
    }
    // What is kept is the path below the added folder: shoot/day 1/take 1.mp4 becomes day
    // 1/_take_1.mkv under the target, without "shoot". The folder keeps its space, while the file
    // name gets an underscore in front and in place of the space.
    QCOMPARE(outputs, (QStringList{target + "/day 1/_take_1.mkv", target + "/day 2/sub/_take_9.mkv", target + "/_loose.mkv"}));
    // The files being there also shows that the subfolders were made, as the test makes none of
    // them.
    for (const QString &output : outputs)
        QVERIFY2(QFileInfo::exists(output), qPrintable(output));

    // Remembered; and back beside each input.
    fx.open();
    // Read through fx.window, since w was taken from the earlier open().
    QCOMPARE(fx.window->session().outputPlace(), (OutputTarget::Place{target, true}));
    // One answer is enough: going back beside each input brings no question about subfolders.
    fx.dialogs.choices = {0};
    ctl<QAction>(fx.window.get(), "OutputFolder1")->trigger();
    QCOMPARE(fx.window->session().outputPlace(), OutputTarget::Place());
    QCOMPARE(fx.dialogs.unexpected, 0);
}

// A file whose name is not UTF-8 comes in through a link, as a dropped one does, and a Core Audio
// file, which the type database does not know, by its name: neither is left out unsaid.
void tst_add_folder::namesNotUtf8AndTypesByName()
{
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    const QString folder = QDir(fx.sandbox.workDir()).filePath("shoot");
    const QString plain = fx.makeFile("shoot/plain.mp4");
    // The byte E9 followed by a dot is not valid UTF-8, so a QString can't carry this name. It is
    // put together as bytes and given to the C rename().
    const QByteArray raw = QFile::encodeName(folder) + "/caf\xe9.mp4";
    QCOMPARE(::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
    // Starts as a failure, so that the check below passes only if the tool ran and set it to 0.
    int rc = -1;
    const QString made = TestEnv::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=d=1", folder + "/tone.caf"}, &rc);
    QVERIFY2(rc == 0, qPrintable(made));
    fx.makeFile("shoot/notes.txt");

    fx.dialogs.folderAnswer = folder;
    ctl<QAction>(w, "AddFolder1")->trigger();
    // The renamed file and tone.caf are added; notes.txt is the one skipped.
    QCOMPARE(fx.dialogs.texts(), QStringList{"2 files added, 1 skipped (1 not a video or audio file)."});
    QCOMPARE(w->VideoConversions.Count(), 2);
    // "caf" sorts before "tone", so the odd name is the first job.
    const ConversionJob *odd = w->VideoConversions.Items(0)->job();
    // The name shown has U+FFFD where the byte could not be decoded, so it can't be used to open
    // the file; inputPath() is the link that can.
    QCOMPARE(odd->namePath(), folder + QString::fromUtf8("/caf\uFFFD.mp4"));
    // Opened through a link to the very bytes.
    QCOMPARE(QFile::symLinkTarget(odd->inputPath()).isEmpty(), false);
    QCOMPARE(NameAliases::TargetOf(odd->inputPath()).value_or(QByteArray()), raw);
    QCOMPARE(w->VideoConversions.Items(1)->InputFilename(), folder + "/tone.caf");
    QVERIFY(fx.waitProbes());
}

QTEST_MAIN(tst_add_folder)
#include "tst_add_folder.moc"
