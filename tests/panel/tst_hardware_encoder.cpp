// A preset naming a hardware encoder, pressed Convert on with the real ffmpeg on a computer
// without the device: tried first, then refused with ffmpeg's reason before anything runs; with
// the preset's fallback, converted by the software twin, told in the log.
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "app/Main_Frm_Unit.h"
#include "engine/HardwareEncoderTrials.h"
#include "panel/Frame.h"
#include "presets/PresetStore.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class tst_hardware_encoder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_clip;

    // The window open on the clip with that one preset chosen, Convert pressed.
    TVideoConversion *pressConvert(AppFixture &fx, const Tpreset &preset)
    {
        fx.presets.PresetArray() = {preset};
        fx.presets.publish();
        fx.open();
        TVideoConversion *job = fx.addProbed(m_clip);
        if (!job)
            return nullptr;
        job->selectPreset(0);
        job->Convert_BtnClick();
        return job;
    }

private slots:
    void initTestCase()
    {
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        m_clip = TestEnv::makeClip(m_media.filePath("clip.mkv"), 1);
        QVERIFY(!m_clip.isEmpty());
    }

    void refusedWithFfmpegsReason()
    {
        AppFixture fx;
        TVideoConversion *job =
            pressConvert(fx, {"VAAPI", QString(), "ffmpeg -i [InputFile] -c:v h264_vaapi -c:a mp2 [InpuFilePath]hw[InputFileName].mkv"});
        QVERIFY(job);
        PanelControls f = panel(job);
        // Tried first: nothing is told, and the button waits for the trial.
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(!f->Convert_Btn->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(fx.dialogs.shown.size(), 1, 60000);
        QCOMPARE(fx.dialogs.shown.constFirst().text,
                 QStringLiteral("The hardware encoder 'h264_vaapi' does not work on this computer: No VA display found for "
                                "device /dev/dri/renderD128."));
        QCOMPARE(fx.dialogs.shown.constFirst().icon, IDialogs::Icon::Warning);
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        QVERIFY(!job->thread()->started());
        QVERIFY(f->Convert_Btn->isEnabled());
        QVERIFY(f->preset_Combo->isEnabled());
        // Known for the session now: told at once, nothing tried again.
        job->Convert_BtnClick();
        QCOMPARE(fx.dialogs.shown.size(), 2);
        QCOMPARE(fx.dialogs.shown.at(1).text, fx.dialogs.shown.constFirst().text);
        QCOMPARE(fx.window->session().trials().runsStarted(), 1);
    }

    void fallbackConvertsWithTheTwin()
    {
        AppFixture fx;
        Tpreset preset{"VAAPI or not", QString(), "ffmpeg -i [InputFile] -c:v h264_vaapi -qp 28 -c:a mp2 [InpuFilePath]hw[InputFileName].mkv"};
        preset.SoftwareFallback = true;
        TVideoConversion *job = pressConvert(fx, preset);
        QVERIFY(job);
        PanelControls f = panel(job);
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY2(f->FFmpeg_Memo->toPlainText().contains(QStringLiteral("'libx264' encodes instead.")), qPrintable(f->FFmpeg_Memo->toPlainText()));
        QVERIFY(f->FFmpeg_Memo->toPlainText().contains(QStringLiteral(" -c:v libx264 ")));
    }
};

QTEST_MAIN(tst_hardware_encoder)
#include "tst_hardware_encoder.moc"
