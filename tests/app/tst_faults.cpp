// Faults from outside and bad input: what the user sees, and that nothing is lost or crashes.
#include "AppFixture.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "core/Registry_Unit.h"
#include "presets/presets_Unit.h"
#include "process/DOSThread.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    return TestEnv::readAll(path);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    return TestEnv::writeAll(path, bytes);
}

// Restores PATH when the scope ends.
struct PathGuard
{
    // Copied when the guard is constructed, so the guard must be declared before PATH is changed.
    // The destructor also runs when a failed QVERIFY returns early.
    QByteArray old = qgetenv("PATH");
    ~PathGuard() { qputenv("PATH", old); }
};

} // namespace

class tst_faults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    // A two second clip made once for the class. Tests add it directly or copy it into their
    // sandbox, and it goes away with m_media.
    QString m_clip;

private slots:
    void initTestCase()
    {
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        m_clip = TestEnv::makeClip(m_media.filePath("clip.mp4"), 2);
        QVERIFY(!m_clip.isEmpty());
    }

    // Runs after each test function, also after one that a failed check has left early, so an
    // ffmpeg still running does not reach into the next test.
    void cleanup()
    {
        TDOSThread::KillAllRunning();
        // Turns the event loop for a moment, so that what the ended threads have queued is
        // delivered here.
        QTest::qWait(20);
    }

    void ffmpegKilledFromOutside()
    {
        AppFixture fx;
        fx.setPresets({"slow"}, "ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast "
                                         "[InpuFilePath]killed[InputFileName].mkv");
        // Ten seconds read at the input's pace leave time to kill ffmpeg in the middle of the run.
        const QString input = TestEnv::makeClip(fx.sandbox.workDir() + "/ten.mp4", 10);
        const QByteArray before = fileBytes(input);
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        // Progress has been reported, so the process id used next belongs to an ffmpeg that is
        // really encoding.
        QTRY_VERIFY_WITH_TIMEOUT(job->Flastline().contains(QStringLiteral("time=")), 20000);
        ::kill(pid_t(job->thread()->ProcessId()), SIGKILL);
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        // The reason in brackets tells a killed process from one that could not start, which
        // toolsMissing() expects as another text. endsWith() also demands that nothing is logged
        // after it.
        QVERIFY(panel(job)->FFmpeg_Memo->toPlainText().endsWith(QStringLiteral("--> Conversion failed (crashed)")));
        QCOMPARE(fileBytes(input), before);
    }

    // No ffmpeg anywhere: each worker reports what it can and nothing hangs.
    void toolsMissing()
    {
        AppFixture fx;
        PathGuard path;
        // PATH will name a folder that exists but holds nothing, while the tools' folder set below
        // it does not exist at all.
        QTemporaryDir emptyBin;
        qputenv("PATH", QFile::encodeName(emptyBin.path()));
        qputenv("HARVOLT_TOOLS_DIR", QFile::encodeName(fx.sandbox.workDir() + "/none"));
        fx.setPresets({"x"}, "ffmpeg -i [InputFile] [InpuFilePath]x[InputFileName].mkv");
        // Opened by hand and not through addProbed(), so that the message at start can be checked
        // and cleared before the probe adds its own.
        TMain_Frm *w = fx.open();
        QCOMPARE(fx.dialogs.texts(), QStringList{"No \\exes dir in install Folder ?"});
        fx.dialogs.clear();
        w->AddFile(m_clip);
        QVERIFY(fx.waitProbes());
        TVideoConversion *job = fx.job(0);
        QCOMPARE(fx.dialogs.texts(), QStringList{"An Error occured"});
        // Which file it is about goes with it.
        QCOMPARE(fx.dialogs.shown[0].subject, m_clip);
        // A failed probe leaves "?" and a zero duration in the panel, and the job can still be
        // converted.
        QCOMPARE(panel(job)->VideoCodec_Lbl->text(), QStringLiteral("Video Codec : ?"));
        QCOMPARE(panel(job)->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:00"));
        QVERIFY(panel(job)->Convert_Btn->isEnabled());

        // Preview: ffplay missing too; the field keeps its text.
        fx.dialogs.clear();
        // Choosing a time range comes first, as the two time fields and the preview belong to it.
        panel(job)->Conversion_Time_RadioBtn->click();
        panel(job)->Beginning_Time_Lbl->setText("00:00:01");
        panel(job)->Beginning_Time_Set_Btn->click();
        QTRY_VERIFY(job->Beginning_Playthread()->ended());
        // The thread has ended, but a result it queued may still be on its way. The wait lets it
        // arrive, so that the unchanged text below means something.
        QTest::qWait(20);
        QCOMPARE(panel(job)->Beginning_Time_Lbl->text(), QStringLiteral("00:00:01"));

        // No duration came: the range is given an end after its beginning.
        panel(job)->End_Time_Lbl->setText("00:00:02");
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        // The list was last cleared before the preview, so exactly one text here also shows that
        // the failed preview opened no dialog.
        QCOMPARE(fx.dialogs.texts(), QStringList{"No conversion done ! No output for this command."});
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        QVERIFY(panel(job)->FFmpeg_Memo->toPlainText().endsWith(QStringLiteral("--> Conversion failed (could not start)")));
    }

    // A tool in the tools' folder that cannot run is passed over for the one on PATH.
    void nonExecutableToolInToolsFolder()
    {
        AppFixture fx;
        QVERIFY(writeBytes(fx.sandbox.toolsDir() + "/ffmpeg", "not a program"));
        // Without any execute bit the file cannot be started, not even by root, so the test holds
        // for every user.
        QFile::setPermissions(fx.sandbox.toolsDir() + "/ffmpeg", QFile::ReadOwner | QFile::WriteOwner);
        TVideoConversion *job = fx.addProbed(m_clip);
        QVERIFY(job);
        // "not a program" could report no duration; the clip's real two seconds can only come from
        // the ffmpeg on PATH.
        QCOMPARE(panel(job)->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:02"));
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    void outputFolderNotWritable()
    {
        AppFixture fx;
        // Used as if it were a folder in the command, so ffmpeg would have to open
        // plainfile/out.mkv below a regular file.
        const QString blocker = fx.sandbox.workDir() + "/plainfile";
        QVERIFY(writeBytes(blocker, "x"));
        // The output's folder is a regular file: "Not a directory" for every user, root included.
        fx.setPresets({"x"}, "ffmpeg -i [InputFile] -c copy " + blocker + "/out.mkv");
        const QString input = fx.sandbox.workDir() + "/in.mp4";
        QVERIFY(QFile::copy(m_clip, input));
        const QByteArray before = fileBytes(input);
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        QCOMPARE(fileBytes(input), before);
        // The file in the way must keep its single byte: the failed run may neither replace it
        // with a folder nor write into it.
        QCOMPARE(fileBytes(blocker), QByteArray("x"));
    }

    // The disk fills up under ffmpeg (a file size limit inherited by the child).
    void outputDiskFull()
    {
        AppFixture fx;
        // -crf 0 makes x264 encode without loss, so that even two seconds outgrow the small limit
        // set below.
        fx.setPresets({"x"}, "ffmpeg -i [InputFile] -c:v libx264 -preset ultrafast -crf 0 "
                                      "[InpuFilePath]full[InputFileName].mkv");
        const QString input = fx.sandbox.workDir() + "/in.mp4";
        QVERIFY(QFile::copy(m_clip, input));
        const QByteArray before = fileBytes(input);
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Only the soft limit is lowered, to 16384 bytes. The hard limit stays as it was, which
        // lets an ordinary user raise the soft one again afterwards.
        small.rlim_cur = 16 * 1024;
        // Set before the click, because a child process takes over its parent's limits when it is
        // created.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        job->Convert_BtnClick();
        // The limit also binds the test program itself, so it is lifted as soon as ffmpeg has a
        // process id or the thread is over. The second condition keeps a failed start from using
        // up the whole timeout.
        QTRY_VERIFY_WITH_TIMEOUT(job->thread()->ProcessId() != 0 || job->thread()->ended(), 10000);
        // A running ffmpeg keeps the limit it inherited; this only frees the test program.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        QCOMPARE(fileBytes(input), before);
    }

    // Each row gives the file's bytes, the dialogs expected at start and the number of presets
    // read, where -1 leaves the number open.
    void badPresetsFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("presets");
        QTest::newRow("empty") << QByteArray() << QStringList{"Argument out of range"} << 0;
        // A byte order mark followed by blanks counts as no content, so the message is the same as
        // for the empty file.
        QTest::newRow("blanks and BOM") << QByteArray("\xEF\xBB\xBF \r\n\t ") << QStringList{"Argument out of range"} << 0;
        QByteArray garbage;
        // A fixed formula gives the same bytes on every run: 13 for i = 0, then 7932 % 256 = 252
        // for i = 1. As 7919 is odd, every 256 steps in a row produce each byte value once.
        for (int i = 0; i < 100000; ++i)
            garbage += char((i * 7919 + 13) % 256);
        QTest::newRow("binary garbage") << garbage << QStringList{} << -1;
        QTest::newRow("truncated mid-tag")
            << QByteArray("<Presets>\r\n  <Preset>\r\n    <Title>A</Title>\r\n    <Comm") << QStringList{} << 1;
        // 200000 open tags, 600000 bytes, and none is closed. A reader that called itself for each
        // level would risk running out of stack; expected is one preset and no message.
        QTest::newRow("deeply nested") << QByteArray("<P>").repeated(200000) << QStringList{} << 1;
        QByteArray big = "<Presets>";
        // A little over 1 MiB each, nearly all of it description, so fifty of them make a file
        // that shows whether reading time grows badly with size.
        const QByteArray entry = "<Preset><Title>T</Title><Description>" + QByteArray(1024 * 1024, 'd')
                                 + "</Description><Command>ffmpeg -i [InputFile] o.mkv</Command></Preset>\r\n";
        for (int i = 0; i < 50; ++i)
            big += entry;
        big += "</Presets>";
        QTest::newRow("50 MB") << big << QStringList{} << 50;
    }

    void badPresetsFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QFETCH(int, presets);
        AppFixture fx;
        // The file has to be in place before open(), whose messages are compared next.
        QVERIFY(writeBytes(fx.sandbox.presetsFile(), content));
        TMain_Frm *w = fx.open();
        QCOMPARE(fx.dialogs.texts(), messages);
        // The cast gives both sides the same type, which QCOMPARE requires.
        if (presets >= 0)
            QCOMPARE(fx.presets.PresetArray().size(), qsizetype(presets));
        // The program goes on: a file still becomes a job.
        w->AddFile(m_clip);
        QCOMPARE(w->VideoConversions.Count(), 1);
        QVERIFY(fx.waitProbes());
        // A file the program could not make sense of must still hold the user's bytes afterwards,
        // since it may be the only copy.
        QCOMPARE(fileBytes(fx.sandbox.presetsFile()), content);
    }

    void unreadablePresetsFile()
    {
        // Permission bits do not stop root from reading, so the file below would open and no
        // message would come.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        AppFixture fx;
        QVERIFY(writeBytes(fx.sandbox.presetsFile(), "<Presets/>"));
        QFile::setPermissions(fx.sandbox.presetsFile(), QFileDevice::WriteOwner);
        fx.open();
        QCOMPARE(fx.dialogs.shown.size(), 1);
        // Only the beginning is compared; the text after the path is left open.
        QVERIFY(fx.dialogs.shown.first().text.startsWith("Cannot open file \"" + fx.sandbox.presetsFile() + "\""));
    }

    void corruptSettings()
    {
        AppFixture fx;
        // The JSON breaks off inside the array for "Top", while "Left" before it is complete.
        QVERIFY(writeBytes(fx.sandbox.settingsFile(), "{\"Left\": 12, \"Top\": [1, 2"));
        TMain_Frm *w = fx.open();
        QVERIFY(fx.dialogs.shown.isEmpty());
        // Left = 12 is not picked out of the broken file: the window stands at the default place,
        // as if there were no settings.
        QCOMPARE(w->pos(), QPoint(0, 0));
        QCOMPARE(Registry_Unit::ReadRegistryString("LastPreset"), QString());
        // The broken file must not block later writes either, so a value is stored and read back.
        Registry_Unit::WriteRegistryString("LastPreset", "Mine");
        QCOMPARE(Registry_Unit::ReadRegistryString("LastPreset"), QStringLiteral("Mine"));
    }

    void hostileFileNames_data()
    {
        QTest::addColumn<QString>("name");
        // If a shell ever saw this name, it would run the part in brackets and create a file
        // called pwned, which the test looks for at the end.
        QTest::newRow("command substitution") << QStringLiteral("$(touch pwned).mp4");
        QTest::newRow("semicolon") << QStringLiteral("a; touch pwned.mp4");
        QTest::newRow("newline") << QStringLiteral("two\nlines.mp4");
        QTest::newRow("leading dash") << QStringLiteral("-i.mp4");
        QTest::newRow("quotes") << QStringLiteral("\"q\" 'a'.mp4");
        QTest::newRow("255 bytes") << (QString(247, QLatin1Char('n')) + QStringLiteral(".mp4"));
    }

    void hostileFileNames()
    {
        QFETCH(QString, name);
        AppFixture fx;
        // The output has a fixed name, so one check fits all rows and only the input's name is put
        // to the test.
        fx.setPresets({"copy"}, "ffmpeg -i [InputFile] -c copy [InpuFilePath]c.mkv");
        const QString input = fx.sandbox.workDir() + "/" + name;
        QVERIFY(QFile::copy(m_clip, input));
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        // The right duration shows that the probe already passed the odd name to ffmpeg in one
        // piece, before any conversion.
        QCOMPARE(panel(job)->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:02"));
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        // The message is the panel's log, so a failing row shows what ffmpeg had to say about the
        // name.
        QVERIFY2(job->state() == QStringLiteral("Terminated"), qPrintable(panel(job)->FFmpeg_Memo->toPlainText()));
        QVERIFY(QFileInfo::exists(fx.sandbox.workDir() + "/c.mkv"));
        QVERIFY(!QFileInfo::exists(fx.sandbox.workDir() + "/pwned"));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + "/pwned"));
    }

    // A name whose bytes are not UTF-8, dropped or given on the command line (both keep its
    // bytes): the file converts, its output goes beside it, and nothing calls it missing.
    void nonUtf8FileName_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("dropped") << true;
        QTest::newRow("command line") << false;
    }

    void nonUtf8FileName()
    {
        QFETCH(bool, dropped);
        AppFixture fx;
        fx.setPresets({"copy"}, "ffmpeg -i [InputFile] -c copy [InpuFilePath]c[InputFileName].mkv");
        // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. The name is put together as a
        // QByteArray, because a QString could not be relied on to keep them. The space after \xfe
        // also ends the escape, which would otherwise swallow any hex digit that followed.
        const QByteArray raw = QFile::encodeName(fx.sandbox.workDir()) + "/bad\xff\xfe name.mp4";
        // The POSIX call takes the bytes as they are, while QFile would want a QString first.
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        const QByteArray data = fileBytes(m_clip);
        QCOMPARE(::write(fd, data.constData(), size_t(data.size())), ssize_t(data.size()));
        ::close(fd);
        TMain_Frm *w = fx.open();
        if (dropped) {
            QMimeData mime;
            // Percent-encoding carries the raw bytes through the URL: they become %FF%FE and the
            // space %20. The slash is left out of the encoding so that the path keeps its parts.
            mime.setUrls({QUrl::fromEncoded("file://" + raw.toPercentEncoding("/"))});
            w->WMDropFiles(&mime);
        } else {
            w->AddFile(w->pathForName(raw));
        }
        // Waits instead of checking once, so the test does not depend on the drop adding its file
        // before WMDropFiles() returns.
        QTRY_COMPARE(w->VideoConversions.Count(), 1);
        QVERIFY(fx.waitProbes());
        QCOMPARE(panel(fx.job(0))->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:02"));
        fx.job(0)->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(fx.job(0)));
        QVERIFY2(fx.job(0)->state() == QStringLiteral("Terminated"), qPrintable(panel(fx.job(0))->FFmpeg_Memo->toPlainText()));
        // The wildcard stands for the two bytes that have no dependable spelling in a QString.
        // Exactly one match also shows that the output went beside the input.
        QCOMPARE(QDir(fx.sandbox.workDir()).entryList({"c_bad*name.mkv"}, QDir::Files).size(), 1);
        QVERIFY2(fx.dialogs.shown.isEmpty(), qPrintable(fx.dialogs.texts().join('|')));
    }

    void hugeSparseInput()
    {
        AppFixture fx;
        const QString path = fx.sandbox.workDir() + "/huge.mp4";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing an empty file normally takes up no disk blocks for the gap. Where the file
        // system refuses, the test is skipped.
        if (!f.resize(5LL * 1024 * 1024 * 1024))
            QSKIP("no sparse files here");
        f.close();
        TMain_Frm *w = fx.open();
        w->AddFile(path);
        QVERIFY(fx.waitProbes());
        // 5 GiB is 5368709120 bytes, more than 32 bits can hold. A size cut to 32 bits would come
        // out as 1073741824, and the label would speak of 1 GB.
        QCOMPARE(fx.job(0)->InputFileSize(), 5LL * 1024 * 1024 * 1024);
        QCOMPARE(panel(fx.job(0))->FileSize_Lbl->text(), QStringLiteral("File size : 5 GB"));
    }

    // Closing panels and the window while probes, conversions and previews run, again and again.
    void closeWhileWorkersRun()
    {
        const bool havePlay = TestEnv::haveTool("ffplay");
        // Rounds 0 and 2 close the converting panel before the window; rounds 1 and 3 close the
        // window with the conversion still running. Each round has its own fixture.
        for (int round = 0; round < 4; ++round) {
            AppFixture fx;
            fx.setPresets({"slow"}, "ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast "
                                             "[InpuFilePath]r[InputFileName].mkv");
            TMain_Frm *w = fx.open();
            QStringList inputs;
            for (int i = 0; i < 4; ++i) {
                inputs << fx.sandbox.workDir() + QStringLiteral("/in%1.mp4").arg(i);
                QVERIFY(QFile::copy(m_clip, inputs.last()));
                w->AddFile(inputs.last());
            }
            // One closed at once, probe running.
            fx.job(3)->Close_BtnClick();
            QVERIFY(fx.waitProbes());
            TVideoConversion *converting = fx.job(0);
            converting->Convert_BtnClick();
            // Without a process id there would be nothing to look for after the closing, so the
            // round waits until ffmpeg has really started.
            QTRY_VERIFY(converting->thread()->ProcessId() != 0);
            // Copied now, because the job and its thread may be gone once the panel or the window
            // has closed.
            const quint32 pid = converting->thread()->ProcessId();
            // The preview is an extra worker; without ffplay the round still covers probes and the
            // conversion.
            if (havePlay) {
                panel(fx.job(1))->Conversion_Time_RadioBtn->click();
                panel(fx.job(1))->Beginning_Time_Set_Btn->click();
            }
            if (round % 2 == 0) {
                // Closing a panel whose conversion runs asks first, and the yes must be ready
                // before the click. The job pointer is not used after this.
                fx.dialogs.answers = {true};
                converting->Close_BtnClick();
                QTRY_VERIFY(!TestEnv::processAlive(pid));
            }
            fx.dialogs.answers = {true};
            QVERIFY(w->close());
            // Checked in each round: no ffmpeg may outlive the window, whichever way its job was
            // closed.
            QTRY_VERIFY(!TestEnv::processAlive(pid));
            fx.window.reset();
            // Objects given to deleteLater() normally wait for the event loop. Deleting them here
            // makes a late use of one show up in the round that caused it and not in a later one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(tst_faults)
#include "tst_faults.moc"
