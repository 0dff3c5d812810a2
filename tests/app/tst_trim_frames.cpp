// The Trim page's pictures of the frames at the range's ends: made when the page is first
// opened, made again when a time is set, and named for what they show.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "conversion/ui/Frame.h"
#include "core/FileIntake.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

class tst_trim_frames : public QObject
{
    Q_OBJECT

private slots:
    void framesFollowTheRange()
    {
        AppFixture f;
        const QString clip = QDir(f.sandbox.workDir()).filePath(QStringLiteral("clip.mkv"));
        QVERIFY(!TestEnv::makeClip(clip, 4).isEmpty());
        AppFixture::setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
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
