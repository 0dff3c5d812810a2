// A waiting file's Preview: its button under Convert, the sample's window with its progress, its
// figures and the two frames, its abort, and the sample's file going with the plan or the panel.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "panel/PreviewWindow.h"
#include "panel/TVideoConversion_Unit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

template <typename T>
T *ctl(QObject *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

QString labelText(QObject *window, const char *name)
{
    const QLabel *label = ctl<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

const QString kCommand = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -q:v 5 -c:a mp2 [InpuFilePath]out.mkv");

} // namespace

class tst_preview : public QObject
{
    Q_OBJECT

    // A window with a probed 12 s clip whose presets are `commands`, one "P<n>" each.
    TVideoConversion *probedClip(AppFixture &f, const QStringList &commands = {kCommand})
    {
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip.mkv"));
        if (TestEnv::makeClip(clip, 12, true, QStringLiteral("320x240")).isEmpty())
            return nullptr;
        f.presets.PresetArray().clear();
        for (int i = 0; i < commands.size(); ++i)
            f.presets.PresetArray().append({QStringLiteral("P%1").arg(i), QString(), commands.at(i)});
        f.presets.publish();
        return f.addProbed(clip);
    }

    static bool waitPreview(TVideoConversion *job)
    {
        QSignalSpy finished(&job->samplePreview(), &SamplePreview::finished);
        return !job->samplePreview().busy() || finished.wait(120000);
    }

private slots:
    // The button lies under Convert_Btn in its strip, which keeps its place; shown while waiting.
    void buttonUnderConvert()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f);
        QVERIFY(job);
        PanelControls c = panel(job);
        auto *preview = ctl<QPushButton>(job->Frame(), "Preview_Btn");
        QVERIFY(preview);
        QCOMPARE(preview->text(), QStringLiteral("Preview"));
        QCOMPARE(preview->parentWidget(), static_cast<QWidget *>(c.Panel3));
        QCOMPARE(c.Convert_Btn->pos(), QPoint(11, 53));
        QCOMPARE(preview->x(), c.Convert_Btn->x());
        QVERIFY(preview->y() > c.Convert_Btn->geometry().bottom());
        QVERIFY(preview->geometry().bottom() < c.Panel3->height());
        QVERIFY(!preview->isHidden());
        // Converting: gone; the Pause button has the strip's top.
        QVERIFY(!job->job()->start(*job->conversionRequest()));
        QVERIFY(preview->isHidden());
        QVERIFY(AppFixture::waitEnd(job));
        QVERIFY(preview->isHidden());
    }

    // Preview: the sample's progress, then its figures and the frames of the input and the sample
    // at the same time; nothing of the job's changes.
    void figuresAndFrames()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f);
        QVERIFY(job);
        panel(job);
        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        PreviewWindow *window = job->previewWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("Preview of clip.mkv"));
        // 10 s around the middle of 12.
        QCOMPARE(labelText(window, "Preview_Status_Lbl"), QStringLiteral("Encoding a sample of 10.0 s from 00:00:01…"));
        QVERIFY(ctl<QPushButton>(window, "Preview_Abort_Btn")->isEnabled());
        QVERIFY(!ctl<QPushButton>(window, "Play_Sample_Btn")->isEnabled());
        QVERIFY(waitPreview(job));
        QCOMPARE(job->samplePreview().state(), SamplePreview::State::Done);

        QCOMPARE(labelText(window, "Preview_Status_Lbl"), QStringLiteral("Sample encoded and measured"));
        QCOMPARE(ctl<QProgressBar>(window, "Preview_ProgressBar")->value(), 100);
        QVERIFY2(labelText(window, "Sample_Lbl").startsWith(QStringLiteral("Sample : 10.0 s from 00:00:01, ")),
                 qPrintable(labelText(window, "Sample_Lbl")));
        QVERIFY2(QRegularExpression(QStringLiteral("^Whole output : about [0-9.]+ [KM]B$")).match(labelText(window, "Predicted_Size_Lbl")).hasMatch(),
                 qPrintable(labelText(window, "Predicted_Size_Lbl")));
        QVERIFY2(QRegularExpression(QStringLiteral("^Encoding time : about 00:00:[0-9]{2}$")).match(labelText(window, "Predicted_Time_Lbl")).hasMatch(),
                 qPrintable(labelText(window, "Predicted_Time_Lbl")));
        QVERIFY2(QRegularExpression(QStringLiteral("^SSIM against the input : (0[.]9|1[.]0)[0-9]{3}$")).match(labelText(window, "Ssim_Lbl")).hasMatch(),
                 qPrintable(labelText(window, "Ssim_Lbl")));
        QCOMPARE(labelText(window, "Predicted_Size_Lbl"), PreviewWindow::SizeText(job->samplePreview().figures()));
        // The same moment of both, side by side.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "Input_Frame_Lbl"), QStringLiteral("Input at 00:00:06"), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "Sample_Frame_Lbl"), QStringLiteral("Sample at 00:00:06"), 60000);
        QVERIFY(!ctl<QLabel>(window, "Input_Frame_Img")->pixmap().isNull());
        QVERIFY(!ctl<QLabel>(window, "Sample_Frame_Img")->pixmap().isNull());
        QVERIFY(ctl<QLabel>(window, "Sample_Frame_Img")->geometry().left() > ctl<QLabel>(window, "Input_Frame_Img")->geometry().right());
        QVERIFY(ctl<QPushButton>(window, "Play_Sample_Btn")->isEnabled());
        QVERIFY(!ctl<QPushButton>(window, "Preview_Abort_Btn")->isEnabled());

        // The job still waits, with no output made and nothing in its output.
        QCOMPARE(job->job()->state(), JobState::Waiting);
        QVERIFY(!QFile::exists(QDir(f.sandbox.workDir()).filePath(QStringLiteral("out.mkv"))));
        QCOMPARE(job->state(), QStringLiteral("Convert"));
        QCOMPARE(f.dialogs.unexpected, 0);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // The sample stands for the plan it was made with: another preset, and it is gone, as it is
    // with its panel.
    void sampleGoesWithThePlanAndThePanel()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f, {kCommand, QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -q:v 10 -an [InpuFilePath]b.mkv")});
        QVERIFY(job);
        panel(job);
        job->selectPreset(0);
        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        QVERIFY(waitPreview(job));
        QString sample = job->samplePreview().sampleFile();
        QVERIFY(QFile::exists(sample));
        job->selectPreset(1);
        QVERIFY(!QFile::exists(sample));
        QCOMPARE(job->samplePreview().state(), SamplePreview::State::Idle);
        QTRY_VERIFY(!job->previewWindow());

        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        QVERIFY(waitPreview(job));
        sample = job->samplePreview().sampleFile();
        QCOMPARE(QFileInfo(sample).fileName(), QStringLiteral("sample.mkv"));
        QVERIFY(QFile::exists(sample));
        job->Close_BtnClick();
        QTRY_VERIFY(!QFile::exists(sample));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The file's goal is the sample's: a size gives the sample its share of it, in the size plan's
    // passes; a goal chosen afterwards is a plan the sample no longer stands for.
    void withTheGoal()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f, {QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 -b:a 64k [InpuFilePath]out.mkv")});
        QVERIFY(job);
        panel(job);
        const qint64 size = 900'000;
        QVERIFY(job->setGoal(JobGoal::size(size)));
        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        QVERIFY(waitPreview(job));
        QVERIFY2(job->samplePreview().state() == SamplePreview::State::Done, qPrintable(job->samplePreview().failureReason()));
        QVERIFY(job->samplePreview().runs().value(0).contains(QStringLiteral("-pass")));
        const SampleEstimate::Figures figures = job->samplePreview().figures();
        QVERIFY2(figures.predictedBytes <= size, qPrintable(QString::number(figures.predictedBytes)));
        QCOMPARE(labelText(job->previewWindow(), "Predicted_Size_Lbl"), PreviewWindow::SizeText(figures));

        const QString sample = job->samplePreview().sampleFile();
        QVERIFY(job->setGoal(JobGoal::asPreset()));
        QVERIFY(!QFile::exists(sample));
        QCOMPARE(job->samplePreview().state(), SamplePreview::State::Idle);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Abort in the window stops the sample; nothing is left of it.
    void abort()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f, {QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out.mkv")});
        QVERIFY(job);
        panel(job);
        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        PreviewWindow *window = job->previewWindow();
        QVERIFY(window);
        QVERIFY(job->samplePreview().busy());
        ctl<QPushButton>(window, "Preview_Abort_Btn")->click();
        QCOMPARE(job->samplePreview().state(), SamplePreview::State::Aborted);
        QCOMPARE(labelText(window, "Preview_Status_Lbl"), QStringLiteral("Preview aborted"));
        QVERIFY(job->samplePreview().sampleFile().isEmpty());
        QVERIFY(!ctl<QPushButton>(window, "Play_Sample_Btn")->isEnabled());
        QCOMPARE(job->job()->state(), JobState::Waiting);
    }

    // A preset that names no output file has no sample: the user is told, no window opens.
    void refused()
    {
        AppFixture f;
        TVideoConversion *job = probedClip(f, {QStringLiteral("ffmpeg")});
        QVERIFY(job);
        panel(job);
        ctl<QPushButton>(job->Frame(), "Preview_Btn")->click();
        QVERIFY(!job->previewWindow());
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.first().text, QStringLiteral("This command names no output file : there is no sample to make of it."));
    }
};

QTEST_MAIN(tst_preview)
#include "tst_preview.moc"
