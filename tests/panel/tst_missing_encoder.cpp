// A preset asking for an encoder that the real ffmpeg lacks, pressed Convert on: told before
// anything runs, and the panel lets another preset be picked.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "engine/EncoderCatalog.h"
#include "panel/Frame.h"
#include "presets/PresetStore.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Both tests share one generated clip, but each builds its own AppFixture, so presets, window and
// recorded dialogs start fresh. The first swaps the presets between two added files to pin down
// when the encoder listing starts. The second waits for that listing to finish, presses Convert on
// a refused preset, then converts the same job with a stream copy.
class tst_missing_encoder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip;

private slots:
    void initTestCase()
    {
        // A skip raised in initTestCase skips the test functions too, so none of them runs without
        // ffmpeg.
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        m_clip = TestEnv::makeClip(m_media.filePath("clip.mkv"), 1);
        QVERIFY(!m_clip.isEmpty());
    }

    // Presets without encoder options need no listing; the first job among presets that name
    // one starts it.
    void listingStartsWithTheFirstJob()
    {
        AppFixture fx;
        fx.setPresets({"Plain"}, "ffmpeg -i [InputFile] [InpuFilePath]plain[InputFileName].mkv");
        fx.open();
        QVERIFY(fx.addProbed(m_clip));
        // Without this check, the last one could not show that it was the second file that started
        // the listing.
        QVERIFY(!fx.window->session().encoders().started());
        fx.setPresets({"Missing"}, "ffmpeg -i [InputFile] -c:a libfdk_aac_missing [InpuFilePath]m[InputFileName].mkv");
        fx.window->AddFile(fx.makeFile("second.mkv"));
        // Nothing waits between AddFile and this check, so the listing has to be started within
        // that call.
        QVERIFY(fx.window->session().encoders().started());
    }

    void refusedBeforeItRuns()
    {
        AppFixture fx;
        PresetStore &store = fx.presets;
        store.PresetArray() = {
            {"Missing", QString(), "ffmpeg -i [InputFile] -c:v mpeg4 -c:a libfdk_aac_missing [InpuFilePath]m[InputFileName].mkv"},
            {"Copy", QString(), "ffmpeg -i [InputFile] -c copy [InpuFilePath]copy[InputFileName].mkv"}};
        store.publish();
        fx.open();
        TVideoConversion *job = fx.addProbed(m_clip);
        QVERIFY(job);
        EncoderCatalog &catalog = fx.window->session().encoders();
        QVERIFY(catalog.started());
        QSignalSpy ready(&catalog, &EncoderCatalog::ready);
        // The listing may already have finished before the spy was attached, and waiting for a
        // signal that has passed would only time out.
        QVERIFY(catalog.isReady() || ready.wait(60000));

        PanelControls f = panel(job);
        job->selectPreset(0);
        job->Convert_BtnClick();
        // A failed QCOMPARE returns from the test, so constFirst() below is never reached with an
        // empty list.
        QCOMPARE(fx.dialogs.shown.size(), 1);
        const QString told = fx.dialogs.shown.constFirst().text;
        // Only the start of the message is compared, because the encoders listed after aac depend
        // on the ffmpeg build.
        QVERIFY2(told.startsWith(QStringLiteral("The preset asks for the audio encoder 'libfdk_aac_missing', which this "
                                                "ffmpeg does not have. Audio encoders it has include: aac")),
                 qPrintable(told));
        QCOMPARE(fx.dialogs.shown.constFirst().icon, IDialogs::Icon::Warning);
        QCOMPARE(fx.dialogs.shown.constFirst().kind, QStringLiteral("message"));
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        // The refusal must leave the job as it was before the press: no thread, no timer, an empty
        // memo.
        QVERIFY(!job->thread()->started());
        QVERIFY(!job->Update_Timer()->isActive());
        QVERIFY(f->Convert_Btn->isEnabled());
        QCOMPARE(f->FFmpeg_Memo->toPlainText(), QString());
        QVERIFY(ctl<QLabel>(job->Frame(), "Failure_Lbl")->isHidden());
        // Another preset can be picked, and it converts.
        QVERIFY(f->preset_Combo->isEnabled());
        QVERIFY(f->Conversion_All_RadioBtn->isEnabled());
        // Index 1 is the Copy preset, whose "-c copy" passes the streams through without an
        // encoder.
        job->selectPreset(1);
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        // Still the one dialog from the refusal, so the second conversion raised none.
        QCOMPARE(fx.dialogs.shown.size(), 1);
    }
};

QTEST_MAIN(tst_missing_encoder)
#include "tst_missing_encoder.moc"
