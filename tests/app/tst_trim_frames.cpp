// The Trim page's pictures of the frames at the range's ends: made when the page is first
// opened, made again when a time is set, and named for what they show.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "conversion/ui/Frame.h"

#include <QDir>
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
};

QTEST_MAIN(tst_trim_frames)
#include "tst_trim_frames.moc"
