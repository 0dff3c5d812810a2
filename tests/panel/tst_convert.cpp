// Conversions with the real ffmpeg and ffplay, driven through the job and its panel.
#include "AppFixture.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "engine/EncoderCatalog.h"
#include "panel/Frame.h"
#include "presets/presets_Unit.h"
#include "process/DOSThread.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <signal.h>

namespace {

// Reads the presets from the source tree, not an installed copy. If the file can't be opened the
// list is empty, and starterPresetsConvert gets no rows.
QList<Tpreset> starterPresets()
{
    QFile f(QStringLiteral(HARVOLT_SOURCE_DIR "/data/presets.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return presets_Unit::ReadPresetsDocument(f.readAll());
}

// ffplay's process id: the preview runner's child.
quint32 previewPid(TDOSThread *runner)
{
    // 0 stands for no runner as well as for no process yet, so a wait can poll this without a null
    // check.
    return runner ? runner->ProcessId() : 0;
}

} // namespace

// Each case builds its own AppFixture, sets the presets before open(), adds a probed input and
// then works the panel as a user would. Conversions run in a separate process, so a case must wait
// with waitEnd before it reads the final state or the output file. The cases that convert
// successfully use an input in their own sandbox, because outputs are written beside the input.
class tst_convert : public QObject
{
    Q_OBJECT

    QString m_clip; // a 2-second clip shared by the cases that only read it
    // Lives as long as the test object, so the shared clip outlasts each case's sandbox and is
    // removed at the end.
    QTemporaryDir m_media;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the cases, so none of them has to check for these two
        // tools again.
        if (!TestEnv::haveTool("ffmpeg") || !TestEnv::haveTool("ffprobe"))
            QSKIP("ffmpeg is not installed");
        m_clip = TestEnv::makeClip(m_media.filePath("clip.mp4"), 2);
        QVERIFY(!m_clip.isEmpty());
    }

    void probeShowsTheClip()
    {
        AppFixture fx;
        TVideoConversion *job = fx.addProbed(m_clip);
        QVERIFY(job);
        PanelControls f = panel(job);
        QCOMPARE(f->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:02"));
        QVERIFY2(f->VideoCodec_Lbl->text().startsWith(QStringLiteral("Video Codec : h264(")), qPrintable(f->VideoCodec_Lbl->text()));
        QVERIFY(f->VideoCodec_Lbl->text().contains(QStringLiteral("160x120")));
        // The three spaces are those of "Video Codec : " itself, so the codec's text must add
        // none.
        QVERIFY(!f->VideoCodec_Lbl->text().contains(QLatin1Char(' '), Qt::CaseSensitive) || f->VideoCodec_Lbl->text().count(QLatin1Char(' ')) == 3);
        QVERIFY2(f->AudioCodec_Lbl->text().startsWith(QStringLiteral("Audio Codec : aac(LC)")), qPrintable(f->AudioCodec_Lbl->text()));
        // The probe also fills in the end field. rangeConverts overwrites it, and
        // untouchedEndGoesToTheEnd relies on it.
        QCOMPARE(f->End_Time_Lbl->text(), QStringLiteral("00:00:02"));
        QVERIFY(f->Convert_Btn->isEnabled());
        QCOMPARE(job->job()->probe().Ffps, 25.0);
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    void starterPresetsConvert_data()
    {
        QTest::addColumn<int>("index");
        const QList<Tpreset> presets = starterPresets();
        // Rows carry an index and not the preset. The test reads the same file again, so the index
        // finds the same preset there and in the combo box.
        for (int i = 0; i < presets.size(); ++i)
            QTest::newRow(qPrintable(presets[i].Title)) << i;
    }

    // Every shipped preset turns a clip into a playable file of the same length.
    void starterPresetsConvert()
    {
        QFETCH(int, index);
        AppFixture fx;
        fx.presets.PresetArray() = starterPresets();
        // The input gets a folder and a name with a space of its own, so the output's place can be
        // checked and the shared clip's folder stays clear.
        QDir(fx.sandbox.workDir()).mkpath("in");
        const QString input = fx.sandbox.workDir() + "/in/My clip.mp4";
        QVERIFY(QFile::copy(m_clip, input));
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        panel(job)->preset_Combo->setCurrentIndex(index);
        job->Convert_BtnClick();
        // A dialog here would mean that the conversion was refused, and waitEnd would then wait
        // for a run that never began.
        QVERIFY2(fx.dialogs.shown.isEmpty(), qPrintable(fx.dialogs.texts().join('|')));
        QVERIFY(AppFixture::waitEnd(job));
        // QVERIFY2 and not QCOMPARE, so that a failure prints what ffmpeg said.
        QVERIFY2(job->state() == QStringLiteral("Terminated"),
                 qPrintable(panel(job)->FFmpeg_Memo->toPlainText()));
        const QString out = job->OutputFilename();
        QVERIFY(out.startsWith(fx.sandbox.workDir() + "/in/"));
        QVERIFY(QFileInfo(out).size() > 0);
        // Codecs and containers pad or trim the ends a little, hence the 0.2 s allowed either way.
        QVERIFY(qAbs(TestEnv::probeDuration(out) - 2.0) < 0.2);
        QCOMPARE(panel(job)->ProgressBar->value(), 100);
        QVERIFY(fx.dialogs.shown.isEmpty());
    }

    void rangeConverts()
    {
        AppFixture fx;
        const QString input = TestEnv::makeClip(fx.sandbox.workDir() + "/long.mp4", 5);
        QVERIFY(!input.isEmpty());
        // The "cut" before the name keeps the output apart from its input: both are .mp4 files in
        // one folder.
        fx.setPresets({"x264"}, "ffmpeg -i [InputFile] -c:v libx264 -preset ultrafast -an "
                                         "[InpuFilePath]cut[InputFileName].mp4");
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        PanelControls f = panel(job);
        // The range is switched on first. The two fields count only for a conversion by time.
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Lbl->setText("00:00:01");
        f->End_Time_Lbl->setText("00:00:03");
        job->Convert_BtnClick();
        QCOMPARE(job->OutputDuration(), 2.0);
        // The end is passed on as a length, 3 - 1 = 2 s, and both options stand before -i so that
        // they apply to the input.
        QVERIFY(job->Command().contains(QStringLiteral("ffmpeg -ss 00:00:01 -t 00:00:02 -i")));
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        // One frame at 25 fps is 0.04 s. The tiny extra absorbs floating-point error at exactly
        // that limit.
        QVERIFY(qAbs(TestEnv::probeDuration(job->OutputFilename()) - 2.0) <= 0.04 + 1e-9);
    }

    // The end field as the probe left it (the duration in whole seconds) means the very end: the
    // output is as long as plain ffmpeg makes it from that time.
    void untouchedEndGoesToTheEnd()
    {
        AppFixture fx;
        const QString input = fx.sandbox.workDir() + "/tone.wav";
        QProcess make;
        // A length with a fraction is needed here: the field shows 00:00:03 while the sound runs
        // to 3.76 s. Uncompressed audio can be cut precisely enough for the narrow check at the
        // end.
        make.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=d=3.76", input});
        QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        fx.setPresets({"wav"}, "ffmpeg -i [InputFile] -c:a pcm_s16le [InpuFilePath]cut[InputFileName].wav");
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        PanelControls f = panel(job);
        QCOMPARE(f->End_Time_Lbl->text(), QStringLiteral("00:00:03"));
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Lbl->setText("00:00:01");
        job->Convert_BtnClick();
        QVERIFY2(job->Command().contains(QStringLiteral("ffmpeg -ss 00:00:01 -i")), qPrintable(job->Command()));
        // An end worked out from the field would give -t 00:00:02 and lose the last 0.76 s, so no
        // length may be passed at all.
        QVERIFY(!job->Command().contains(QStringLiteral(" -t ")));
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        // 3.76 - 1 = 2.76 s.
        QVERIFY(qAbs(TestEnv::probeDuration(job->OutputFilename()) - 2.76) < 0.01);
    }

    // A range past the end, or ending before it starts, is refused before ffmpeg runs, and the
    // range can be set again.
    void badRangeRefused_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // The clip lasts 2 s, so a start at 10 s lies outside it. The end is later than the start,
        // which leaves only the first rule broken.
        QTest::newRow("starts past the end") << "00:00:10" << "00:00:12"
                                             << "The range starts at 00:00:10, at or after the end of the file (00:00:02).";
        QTest::newRow("ends before it starts") << "00:00:01" << "00:00:00"
                                               << "The range ends at 00:00:00, not after its beginning at 00:00:01.";
    }

    void badRangeRefused()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        AppFixture fx;
        fx.setPresets({"copy"}, "ffmpeg -i [InputFile] -c copy [InpuFilePath]cut[InputFileName].mkv");
        fx.open();
        // A copy in the sandbox, because the second attempt below really converts and writes its
        // output beside it.
        const QString input = fx.sandbox.workDir() + "/clip.mp4";
        QVERIFY(QFile::copy(m_clip, input));
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        PanelControls f = panel(job);
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Lbl->setText(begin);
        f->End_Time_Lbl->setText(end);
        job->Convert_BtnClick();
        // Exactly one message: a bad range must not set off a second complaint.
        QCOMPARE(fx.dialogs.shown.size(), 1);
        QTEST(fx.dialogs.shown.at(0).text, "message");
        QCOMPARE(fx.dialogs.shown.at(0).kind, QStringLiteral("message"));
        // "Convert" is the state of a job that hasn't been run, so the refusal has to leave it
        // there, not at Failed.
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        QVERIFY(!job->job()->conversionRunner()->started());
        // Fields left disabled by the refused start would keep the user from correcting the range.
        QVERIFY(f->Beginning_Time_Lbl->isEnabled() && f->End_Time_Lbl->isEnabled() && f->preset_Combo->isEnabled());
        // Set right, it converts.
        f->End_Time_Lbl->setText("00:00:02");
        f->Beginning_Time_Lbl->setText("00:00:01");
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
    }

    void abortMidRun()
    {
        AppFixture fx;
        // -re keeps ffmpeg at the clip's pace, so the run is still going when aborted.
        fx.setPresets({"slow"}, "ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast "
                                         "[InpuFilePath]slow[InputFileName].mkv");
        const QString input = TestEnv::makeClip(fx.sandbox.workDir() + "/ten.mp4", 10);
        QVERIFY(!input.isEmpty());
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        // A line with "time=" shows that ffmpeg is already encoding, so the abort hits a run in
        // progress and not one still starting.
        QTRY_VERIFY_WITH_TIMEOUT(job->Flastline().contains(QStringLiteral("time=")), 20000);
        // Noted before the abort, while the process is known to be alive, so its end can be
        // checked afterwards.
        const quint32 pid = job->thread()->ProcessId();
        QVERIFY(TestEnv::processAlive(pid));
        // The answer has to be queued before the click, as the abort asks for confirmation and the
        // fixture replies from this list.
        fx.dialogs.answers = {true};
        // The same button that started the run aborts it while it is going.
        job->Convert_BtnClick();
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        QVERIFY(AppFixture::waitEnd(job));
        // Checked again after the process has ended: its exit must not turn Aborted into Failed or
        // Terminated.
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        // The state alone doesn't prove that ffmpeg is gone, and the system may take a moment to
        // clear it away, hence the polling.
        QTRY_VERIFY(!TestEnv::processAlive(pid));
    }

    void progressTicks()
    {
        AppFixture fx;
        // -re stretches the run to about the clip's 4 s, which leaves time to see the bar between
        // its ends.
        fx.setPresets({"slow"}, "ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast "
                                         "[InpuFilePath]tick[InputFileName].mkv");
        const QString input = TestEnv::makeClip(fx.sandbox.workDir() + "/four.mp4", 4);
        QVERIFY(!input.isEmpty());
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        job->Convert_BtnClick();
        PanelControls f = panel(job);
        // Both ends are excluded: 0 could be a bar not yet touched and 100 a run already over.
        QTRY_VERIFY_WITH_TIMEOUT(f->ProgressBar->value() > 0 && f->ProgressBar->value() < 100, 20000);
        QVERIFY(f->Process_ID_Lbl->text().contains(QString::number(job->thread()->ProcessId())));
        // Polled, since the memory figure may come with a later tick than the bar's first move.
        QTRY_VERIFY(f->MemoryUsage_Lbl->text().contains(QStringLiteral(" Kb ( ")));
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
    }

    // A command ffmpeg itself rejects ends Failed with its exit code.
    void rejectedCommandFails()
    {
        AppFixture fx;
        fx.setPresets({"bad"}, "ffmpeg -i [InputFile] -no_such_option 1 [InpuFilePath]bad[InputFileName].mkv");
        fx.open();
        // The shared clip can be used directly: ffmpeg stops at the unknown option before it opens
        // an output.
        TVideoConversion *job = fx.addProbed(m_clip);
        QVERIFY(job);
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Failed"));
        // The memo must keep ffmpeg's own complaint as well as the closing line with the exit
        // code.
        QVERIFY(panel(job)->FFmpeg_Memo->toPlainText().contains(QStringLiteral("no_such_option")));
        QVERIFY(panel(job)->FFmpeg_Memo->toPlainText().contains(QStringLiteral("--> Conversion failed (exit code 1)")));
    }

    // An encoder this ffmpeg lacks is told before anything runs, once the listing is known.
    void unknownEncoderRefused()
    {
        AppFixture fx;
        fx.setPresets({"bad"}, "ffmpeg -i [InputFile] -c:v no_such_encoder [InpuFilePath]bad[InputFileName].mkv");
        fx.open();
        TVideoConversion *job = fx.addProbed(m_clip);
        QVERIFY(job);
        // The listing is started by hand and waited for. If the click came before it was ready,
        // the encoder's name could not be checked against it.
        fx.window->session().encoders().start();
        QTRY_VERIFY_WITH_TIMEOUT(fx.window->session().encoders().isReady(), 60000);
        job->Convert_BtnClick();
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        // Not started at all, which sets this apart from a run that ffmpeg rejects and that ends
        // Failed.
        QVERIFY(!job->thread()->started());
        QCOMPARE(fx.dialogs.shown.size(), 1);
        QVERIFY2(fx.dialogs.shown.constFirst().text.contains(QStringLiteral("'no_such_encoder'")),
                 qPrintable(fx.dialogs.shown.constFirst().text));
    }

    void hostileNamesConvert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces and quotes") << QStringLiteral("it's a \"quoted\" clip.mp4");
        // Passed through a shell, this name would run commands, and touch would leave a file named
        // pwned behind.
        QTest::newRow("shell syntax") << QStringLiteral("$(touch pwned); rm -rf x `id`.mp4");
        QTest::newRow("non-ASCII") << QStringLiteral("Été à Zürich – 東京.mp4");
        // Given without its folder, this name would be read as ffmpeg's option -y.
        QTest::newRow("leading dash") << QStringLiteral("-y.mp4");
        // The range options go in right after the program's name in the command, so the same word
        // in a file name must not draw them there.
        QTest::newRow("ffmpeg in the name") << QStringLiteral("my ffmpeg clip.mp4");
    }

    void hostileNamesConvert()
    {
        QFETCH(QString, name);
        AppFixture fx;
        fx.setPresets({"copy"}, "ffmpeg -i [InputFile] -c copy [InpuFilePath]copy[InputFileName].mkv");
        // The folder is as awkward as the names: spaces, a semicolon and a variable that a shell
        // would expand.
        const QString dir = fx.sandbox.workDir() + "/a folder; with $HOME";
        QVERIFY(QDir().mkpath(dir));
        const QString input = dir + "/" + name;
        QVERIFY(QFile::copy(m_clip, input));
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        QCOMPARE(panel(job)->Duration_Lbl->text(), QStringLiteral("Duration : 00:00:02"));
        PanelControls f = panel(job);
        // A range is set so that the command is also rewritten around the awkward name, not only
        // filled in.
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Lbl->setText("00:00:00");
        f->End_Time_Lbl->setText("00:00:01");
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QVERIFY2(job->state() == QStringLiteral("Terminated"), qPrintable(f->FFmpeg_Memo->toPlainText()));
        // An exact match shows that $HOME in the folder's name was kept literally.
        QVERIFY(QFileInfo(job->OutputFilename()).absolutePath() == dir);
        QVERIFY(QFileInfo::exists(job->OutputFilename()));
        // The name gives touch a relative path, so both the home and the work folder are looked
        // at.
        QVERIFY(!QFileInfo::exists(QDir::home().filePath("pwned")));
        QVERIFY(!QFileInfo::exists(fx.sandbox.workDir() + "/pwned"));
    }

    // The user quits a real ffplay preview; the position it reached becomes the field's time.
    void realPreviewSetsTime()
    {
        // ffplay is checked here and not in initTestCase, so that its absence costs only this
        // case.
        if (!TestEnv::haveTool("ffplay"))
            QSKIP("ffplay is not installed");
        AppFixture fx;
        const QString input = TestEnv::makeClip(fx.sandbox.workDir() + "/play.mp4", 10);
        QVERIFY(!input.isEmpty());
        fx.open();
        TVideoConversion *job = fx.addProbed(input);
        QVERIFY(job);
        PanelControls f = panel(job);
        f->Conversion_Time_RadioBtn->click();
        f->Beginning_Time_Set_Btn->click();
        TDOSThread *play = job->Beginning_Playthread();
        QVERIFY(play);
        // The runner exists before its process does, and a signal sent to process id 0 would go to
        // the test's own process group.
        QTRY_VERIFY_WITH_TIMEOUT(previewPid(play) != 0, 10000);
        // Lets the preview play for a while, so that the position it reaches is clearly past the
        // start.
        QTest::qWait(2500);
        // The clip is 10 s long, so a preview already over by now has failed to play and hasn't
        // reached its end.
        if (play->ended())
            QSKIP("ffplay could not play headless here");
        ::kill(pid_t(previewPid(play)), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(play->ended(), 10000);
        // The field may be filled by events that are handled only after the runner reports its
        // end.
        QTest::qWait(50);
        const QString t = f->Beginning_Time_Lbl->text();
        // Times written as hh:mm:ss have a fixed width, so comparing them as text puts them in
        // order of time. The bounds around 2.5 s allow for a slow start and for rounding.
        QVERIFY2(t >= QStringLiteral("00:00:01") && t <= QStringLiteral("00:00:04"), qPrintable(t));
    }
};

QTEST_MAIN(tst_convert)
#include "tst_convert.moc"
