// The Trim page's pictures of the frames at the range's ends: made when the page is first
// opened, made again when a time is set, held while the file converts, and named for what they show.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"
#include "engine/FileIntake.h"
#include "core/Translations.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QtTest>

class tst_trim_frames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Translations::Install(QLocale::c()); }

    void thumbnailCoversNothing_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        QTest::addColumn<int>("scale");
        for (const QString &language : {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                        QStringLiteral("pt_BR")}) {
            for (int scale : {1, 2})
                QTest::addRow("%s %dx", language.isEmpty() ? "en" : qPrintable(language), scale) << language << scale;
        }
    }
    // The Input Info page's thumbnail lies beside its controls and texts, never over them, at
    // every width and in every language.
    void thumbnailCoversNothing()
    {
        QFETCH(QString, language);
        QFETCH(int, scale);
        if (scale != 1 && qEnvironmentVariable("QT_SCALE_FACTOR") != QString::number(scale)) {
            // The scale is the platform's from the start: the same row again, in a process of its own.
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("thumbnailCoversNothing:") + QString::fromLatin1(QTest::currentDataTag())});
            QVERIFY(child.waitForFinished(120000));
            const QString out = QString::fromUtf8(child.readAll());
            QVERIFY2(child.exitCode() == 0 && out.contains(QLatin1String(" 0 failed")), qPrintable(out));
            return;
        }
        if (!language.isEmpty())
            QVERIFY(Translations::Install(QLocale(language)));
        TFrame1 frame;
        const PanelControls c(&frame);
        frame.setInputFile(QStringLiteral("Sommerferien an der Ostsee mit der ganzen Familie.mkv"),
                           QStringLiteral("/home/someone/Videos/2024/Sommerferien an der Ostsee mit der ganzen Familie.mkv"));
        ProbeInfo probe;
        probe.FReadableVideoCodec = QStringLiteral("h264(High),yuv420p(tv,bt709,progressive),1920x1080[SAR1:1DAR16:9],25fps,25tbr,1ktbn");
        probe.FReadableAudioCodec = QStringLiteral("aac(LC)(mp4a/0x6134706D),48000Hz,stereo,fltp,128kb/s(default)");
        probe.FReadableInputDuration = QStringLiteral("01:23:45");
        frame.showProbe(probe, QStringLiteral("1.23 GB"));
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        frame.showThumbnail(picture, QString());
        c.AboutForm->setCurrentWidget(c.Input_Info);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        if (scale != 1)
            QCOMPARE(frame.devicePixelRatioF(), qreal(scale));
        auto *thumbnail = frame.findChild<QLabel *>(QStringLiteral("Thumbnail_Img"));
        QVERIFY(thumbnail);
        for (int width : {frame.minimumWidth(), 600, 800, 1280, 1920}) {
            frame.resize(width, frame.height());
            QCoreApplication::processEvents();
            QVERIFY(thumbnail->isVisible());
            const QRect covered(thumbnail->mapTo(c.Input_Info, QPoint(0, 0)), thumbnail->size());
            const QString at = QStringLiteral(" at %1 px").arg(width);
            QVERIFY2(c.Input_Info->rect().contains(covered), qPrintable(QStringLiteral("off the page") + at));
            const QRect button(c.Input_Folder_Btn->mapTo(c.Input_Info, QPoint(0, 0)), c.Input_Folder_Btn->size());
            QVERIFY2(!covered.intersects(button), qPrintable(QStringLiteral("over the Folder button") + at));
            for (QLabel *line : {c.Input_File_Lbl, c.VideoCodec_Lbl, c.AudioCodec_Lbl, c.Duration_Lbl, c.FileSize_Lbl}) {
                const QRect box = line->contentsRect();
                const QRect text(line->mapTo(c.Input_Info, box.topLeft()),
                                 QSize(qMin(box.width(), line->fontMetrics().horizontalAdvance(line->text())), box.height()));
                QVERIFY2(!covered.intersects(text), qPrintable(QStringLiteral("over ") + line->objectName() + at));
            }
        }
    }

    void framesFollowTheRange()
    {
        AppFixture f;
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip.mkv"));
        QVERIFY(!TestEnv::makeClip(clip, 4).isEmpty());
        f.setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        TVideoConversion *job = f.addProbed(clip);
        QVERIFY(job);
        PanelControls controls = panel(job); // opens every page, the Trim page first among them
        auto *beginning = job->Frame()->findChild<QLabel *>(QStringLiteral("Beginning_Frame_Img"));
        auto *end = job->Frame()->findChild<QLabel *>(QStringLiteral("End_Frame_Img"));
        QVERIFY(beginning && end);
        QTRY_COMPARE_WITH_TIMEOUT(beginning->accessibleName(), QStringLiteral("Frame at 00:00:00"), 60000);
        // The last frame before the very end.
        QTRY_COMPARE_WITH_TIMEOUT(end->accessibleName(), QStringLiteral("Frame at 00:00:03.9"), 60000);
        QVERIFY(!beginning->pixmap().isNull());
        QVERIFY(!beginning->isHidden());
        const QImage first = beginning->pixmap().toImage();

        // The documented controls are where they were: the pictures lie to the right of them.
        f.window->show();
        auto *tabs = job->Frame()->findChild<QTabWidget *>(QStringLiteral("AboutForm"));
        QVERIFY(tabs);
        tabs->setCurrentWidget(job->Frame()->findChild<QWidget *>(QStringLiteral("Trim")));
        QTRY_VERIFY(beginning->isVisible());
        QVERIFY(beginning->geometry().left() > controls.Beginning_Time_Set_Btn->mapTo(beginning->parentWidget(), QPoint(controls.Beginning_Time_Set_Btn->width(), 0)).x());

        // A time typed in: the picture follows it.
        controls.Beginning_Time_Lbl->setText(QStringLiteral("00:00:02"));
        job->Frame()->Beginning_Time_LblExit();
        QTRY_COMPARE_WITH_TIMEOUT(beginning->accessibleName(), QStringLiteral("Frame at 00:00:02"), 60000);
        QVERIFY(beginning->pixmap().toImage() != first);
        QCOMPARE(end->accessibleName(), QStringLiteral("Frame at 00:00:03.9"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Pictures still to make when the file starts converting wait for its end: the conversion has
    // the CPUs. Then they come as they would have.
    void framesWaitForTheFilesConversion()
    {
        AppFixture f;
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip.mkv"));
        QVERIFY(!TestEnv::makeClip(clip, 4).isEmpty());
        // At the input's pace: the conversion outlasts the pictures' runs by far.
        f.setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -re -i [InputFile] [InpuFilePath]o.mkv"));
        TVideoConversion *job = f.addProbed(clip);
        QVERIFY(job);
        // Opening the Trim page asks for both pictures, the beginning's made first.
        panel(job);
        auto *end = job->Frame()->findChild<QLabel *>(QStringLiteral("End_Frame_Img"));
        QVERIFY(end);
        QString endAtTheEnd = QStringLiteral("not ended");
        connect(job->job(), &ConversionJob::ended, this, [&] { endAtTheEnd = end->accessibleName(); });
        job->Convert_BtnClick();
        QCOMPARE(job->state(), QStringLiteral("Abort"));
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        QCOMPARE(endAtTheEnd, QString());
        QTRY_COMPARE_WITH_TIMEOUT(end->accessibleName(), QStringLiteral("Frame at 00:00:03.9"), 60000);
        QVERIFY(!end->pixmap().isNull());
        auto *beginning = job->Frame()->findChild<QLabel *>(QStringLiteral("Beginning_Frame_Img"));
        QVERIFY(beginning);
        QTRY_COMPARE_WITH_TIMEOUT(beginning->accessibleName(), QStringLiteral("Frame at 00:00:00"), 60000);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A panel on screen shows its file's thumbnail, kept in the desktop's cache.
    void thumbnailOfShownPanel()
    {
        AppFixture f;
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip.mkv"));
        QVERIFY(!TestEnv::makeClip(clip, 3).isEmpty());
        TVideoConversion *job = f.addProbed(clip);
        QVERIFY(job);
        panel(job);
        auto *thumbnail = job->Frame()->findChild<QLabel *>(QStringLiteral("Thumbnail_Img"));
        QVERIFY(thumbnail);
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnail->pixmap().isNull(), 60000);
        const QString cached = f.window->session().thumbnails().cache().thumbnailPath(clip, ThumbnailQueue::kSize);
        QVERIFY(QFile::exists(cached));
        auto *name = job->Frame()->findChild<QLabel *>(QStringLiteral("FileName_Lbl"));
        QCOMPARE(name->toolTip(), QStringLiteral("<img src=\"%1\">").arg(cached.toHtmlEscaped()));
        QCOMPARE(f.window->session().thumbnails().runsStarted(), 1);
    }

    // A drop of a thousand makes thumbnails only for the panels in view.
    void dropMakesFewThumbnails_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("window shown") << true;
        QTest::newRow("window hidden") << false;
    }
    void dropMakesFewThumbnails()
    {
        QFETCH(bool, shown);
        AppFixture f;
        // Probes describe a video; pictures are never made (the run fails at once).
        TestEnv::writeScript(f.sandbox.toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf '  Duration: 00:00:10.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 320x240, 400 kb/s, 25 fps, 25 tbr\n'
  exit 1
fi
exit 1
)SH"));
        TMain_Frm *w = f.open();
        if (shown)
            w->show();
        QStringList files;
        for (int i = 0; i < 1000; ++i)
            files << f.makeFile(QStringLiteral("d%1.mp4").arg(i), 10);
        w->intake().append(files);
        QTRY_COMPARE_WITH_TIMEOUT(w->VideoConversions.Count(), 1000, 120000);
        QVERIFY(f.waitProbes(300000));
        QTest::qWait(300);
        const int runs = w->session().thumbnails().runsStarted();
        if (shown)
            QVERIFY2(runs > 0 && runs < 30, qPrintable(QString::number(runs)));
        else
            QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(tst_trim_frames)
#include "tst_trim_frames.moc"
