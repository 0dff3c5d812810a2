// The Trim page's strip of frames and its slider: a frame clicked or a moment reached by the keys
// becomes the range's beginning or end through the documented fields; the pictures are labelled,
// cached once per file, and ffplay's window says what to do.
#include "AppFixture.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "core/Time_Unit.h"
#include "panel/Frame.h"
#include "panel/FrameStrip.h"
#include "panel/TVideoConversion_Unit.h"
#include "process/DOSThread.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

namespace {

constexpr int kLength = 12; // the clip's seconds

template <typename W>
W *ctl(const TVideoConversion *job, const char *name)
{
    return job->Frame()->findChild<W *>(QLatin1String(name));
}

// The file's panel with its Trim page open and in range mode, its strip's pictures all there.
bool openTrim(TVideoConversion *job)
{
    const PanelControls c = panel(job);
    c.AboutForm->setCurrentWidget(c.Trim);
    c.Conversion_Time_RadioBtn->click();
    auto *strip = ctl<FrameStrip>(job, "FrameStrip");
    if (!strip || strip->times().isEmpty())
        return false;
    QDeadlineTimer deadline(120000);
    for (int i = 0; i < strip->times().size(); ++i) {
        while (!strip->hasPicture(i)) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(20);
        }
    }
    return true;
}

} // namespace

class tst_trim_strip : public QObject
{
    Q_OBJECT

    AppFixture *f = nullptr;
    QString clip;

    TVideoConversion *addClip()
    {
        f->setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        return f->addProbed(clip);
    }

private slots:
    void init()
    {
        f = new AppFixture;
        clip = QDir(f->sandbox.workDir()).filePath(QStringLiteral("clock.mkv"));
        // A visible clock: every second's frame differs.
        QVERIFY(!TestEnv::makeClip(clip, kLength, false, QStringLiteral("160x90"), {}, QStringLiteral("testsrc2")).isEmpty());
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void clickedFrameSetsField_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("asEnd");
        QTest::addColumn<QString>("expected");
        // Ten frames over twelve seconds: 0 1 3 4 5 6 7 9 10 11.
        QTest::newRow("third frame as beginning") << 2 << false << QStringLiteral("00:00:03");
        QTest::newRow("first frame as beginning") << 0 << false << QStringLiteral("00:00:00");
        QTest::newRow("eighth frame as end") << 7 << true << QStringLiteral("00:00:09");
    }
    void clickedFrameSetsField()
    {
        QFETCH(int, frame);
        QFETCH(bool, asEnd);
        QFETCH(QString, expected);
        TVideoConversion *job = addClip();
        QVERIFY(job);
        QVERIFY(openTrim(job));
        auto *strip = ctl<FrameStrip>(job, "FrameStrip");
        QCOMPARE(strip->times(), (QList<int>{0, 1, 3, 4, 5, 6, 7, 9, 10, 11}));
        auto *slider = ctl<QSlider>(job, "Scrub_Slider");
        QCOMPARE(slider->maximum(), kLength);
        // Away from the frame first, so that the click is what moves the slider.
        slider->setValue(kLength);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(frame).center());
        QCOMPARE(Time_Unit::SecondsToReadableTime(slider->value()), expected);
        QCOMPARE(ctl<QLabel>(job, "ScrubTime_Lbl")->text(), expected);
        auto *picture = ctl<QLabel>(job, "ScrubFrame_Img");
        QTRY_COMPARE_WITH_TIMEOUT(picture->accessibleName(), QStringLiteral("Frame at ") + expected, 60000);
        QVERIFY(!picture->pixmap().isNull());

        QSignalSpy edited(job->Frame(), &TFrame1::rangeEdited);
        ctl<QPushButton>(job, asEnd ? "SetEnd_Btn" : "SetBegin_Btn")->click();
        QCOMPARE(edited.count(), 1);
        const PanelControls c = panel(job);
        QCOMPARE((asEnd ? c.End_Time_Lbl : c.Beginning_Time_Lbl)->text(), expected);
        const TFrame1::Range range = job->Frame()->range();
        QVERIFY(range.enabled);
        QCOMPARE(asEnd ? range.end : range.beginning, expected);
        // What Convert would start with follows, as it does for a typed time.
        const std::optional<ConversionJob::Request> request = job->conversionRequest();
        QVERIFY(request);
        QCOMPARE((asEnd ? request->range.end() : request->range.begin()).text, expected);
        // The documented picture of that end says what it shows.
        auto *label = ctl<QLabel>(job, asEnd ? "End_Frame_Lbl" : "Beginning_Frame_Lbl");
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), (asEnd ? QStringLiteral("End: ") : QStringLiteral("Beginning: ")) + expected,
                                  60000);
        QTRY_VERIFY(!label->isHidden());
        QCOMPARE(f->dialogs.unexpected, 0);
    }

    void keysMoveTheMoment_data()
    {
        QTest::addColumn<QString>("on"); // the control that has the keys
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("expected");
        const QList<int> right{Qt::Key_Right}, threeRight{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
        const QList<int> pageUp{Qt::Key_PageUp}, pageUpLeft{Qt::Key_PageUp, Qt::Key_Left};
        const QList<int> pastTheEnd{Qt::Key_PageUp, Qt::Key_PageUp}, back{Qt::Key_PageUp, Qt::Key_Right, Qt::Key_PageDown};
        for (const QString &on : {QStringLiteral("Scrub_Slider"), QStringLiteral("FrameStrip")}) {
            const QByteArray tag = on.toLatin1();
            QTest::addRow("%s: right", tag.constData()) << on << right << 1;
            QTest::addRow("%s: right thrice", tag.constData()) << on << threeRight << 3;
            QTest::addRow("%s: page up", tag.constData()) << on << pageUp << 10;
            QTest::addRow("%s: page up, left", tag.constData()) << on << pageUpLeft << 9;
            QTest::addRow("%s: stops at the end", tag.constData()) << on << pastTheEnd << kLength;
            QTest::addRow("%s: page down", tag.constData()) << on << back << 1;
        }
    }
    void keysMoveTheMoment()
    {
        QFETCH(QString, on);
        QFETCH(QList<int>, keys);
        QFETCH(int, expected);
        TVideoConversion *job = addClip();
        QVERIFY(job);
        QVERIFY(openTrim(job));
        auto *slider = ctl<QSlider>(job, "Scrub_Slider");
        QCOMPARE(slider->value(), 0);
        QWidget *target = job->Frame()->findChild<QWidget *>(on);
        QVERIFY(target);
        for (int key : keys)
            QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(slider->value(), expected);
        const QString text = Time_Unit::SecondsToReadableTime(expected);
        QCOMPARE(ctl<QLabel>(job, "ScrubTime_Lbl")->text(), text);

        // Both buttons: the end first, then the beginning at the same moment.
        const PanelControls c = panel(job);
        ctl<QPushButton>(job, "SetEnd_Btn")->click();
        QCOMPARE(c.End_Time_Lbl->text(), text);
        ctl<QPushButton>(job, "SetBegin_Btn")->click();
        QCOMPARE(c.Beginning_Time_Lbl->text(), text);
        QCOMPARE(job->Frame()->range().end, text);
        QTRY_COMPARE_WITH_TIMEOUT(ctl<QLabel>(job, "End_Frame_Lbl")->text(), QStringLiteral("End: ") + text, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(ctl<QLabel>(job, "Beginning_Frame_Lbl")->text(), QStringLiteral("Beginning: ") + text,
                                  60000);
        QCOMPARE(f->dialogs.unexpected, 0);
    }

    // The buttons set the fields only when they may be typed in: not for the whole file, nor once
    // the conversion has fixed the range.
    void buttonsFollowTheFields()
    {
        TVideoConversion *job = addClip();
        QVERIFY(job);
        QVERIFY(openTrim(job));
        const PanelControls c = panel(job);
        // The two pictures say what they show from the start: the whole file's ends.
        QTRY_COMPARE_WITH_TIMEOUT(ctl<QLabel>(job, "Beginning_Frame_Lbl")->text(), QStringLiteral("Beginning: 00:00:00"), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(ctl<QLabel>(job, "End_Frame_Lbl")->text(), QStringLiteral("End: 00:00:12"), 60000);
        QCOMPARE(ctl<QLabel>(job, "End_Frame_Img")->accessibleName(), QStringLiteral("Frame at 00:00:11.9"));
        auto *begin = ctl<QPushButton>(job, "SetBegin_Btn");
        auto *end = ctl<QPushButton>(job, "SetEnd_Btn");
        QVERIFY(begin->isEnabled() && end->isEnabled());
        c.Conversion_All_RadioBtn->click();
        QVERIFY(!begin->isEnabled() && !end->isEnabled());
        QCOMPARE(begin->isEnabled(), c.Beginning_Time_Lbl->isEnabled());
        ctl<QSlider>(job, "Scrub_Slider")->setValue(5);
        job->Frame()->SetBegin_BtnClick();
        QCOMPARE(c.Beginning_Time_Lbl->text(), QStringLiteral("00:00:00"));
    }

    // A drag asks for one picture at a time: the moments passed on the way are dropped, the newest
    // is shown.
    void dragShowsTheNewest()
    {
        TVideoConversion *job = addClip();
        QVERIFY(job);
        QVERIFY(openTrim(job));
        auto *slider = ctl<QSlider>(job, "Scrub_Slider");
        const int before = job->scrubFrames().runsStarted();
        for (int s = 1; s <= kLength; ++s)
            slider->setValue(s);
        auto *picture = ctl<QLabel>(job, "ScrubFrame_Img");
        QTRY_COMPARE_WITH_TIMEOUT(picture->accessibleName(), QStringLiteral("Frame at 00:00:12"), 60000);
        // The first moment's run, ended for the last one's.
        QVERIFY2(job->scrubFrames().runsStarted() - before <= 2, qPrintable(QString::number(job->scrubFrames().runsStarted())));
        QCOMPARE(ctl<QLabel>(job, "ScrubTime_Lbl")->text(), QStringLiteral("00:00:12"));
    }

    // The strip's pictures are made once per file: a second panel of the same file, in another
    // window, reads them from the cache and runs no ffmpeg for them.
    void stripIsCached()
    {
        TVideoConversion *job = addClip();
        QVERIFY(job);
        QVERIFY(openTrim(job));
        const int frames = int(ctl<FrameStrip>(job, "FrameStrip")->times().size());
        QCOMPARE(job->stripFrames().runsStarted(), frames);
        const QString kept = job->stripFrames().cache().momentPath(clip, 3, 96);
        QVERIFY2(QFileInfo(kept).isFile(), qPrintable(kept));
        QVERIFY(kept.startsWith(f->sandbox.workDir()) || kept.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
        QTRY_VERIFY_WITH_TIMEOUT(!ctl<QLabel>(job, "ScrubFrame_Img")->pixmap().isNull(), 60000);

        f->open(); // a new window: nothing of the first one's panels is left
        TVideoConversion *again = addClip();
        QVERIFY(again && again != job);
        QVERIFY(openTrim(again));
        QCOMPARE(again->stripFrames().runsStarted(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ctl<QLabel>(again, "ScrubFrame_Img")->pixmap().isNull(), 60000);
        QCOMPARE(again->scrubFrames().runsStarted(), 0);
    }

    // Only a waiting file's strip is made: once it is converting or has ended its range is chosen, and
    // a batch would otherwise make frames nobody picks from. Waiting again, it comes.
    void stripOnlyWhileWaiting()
    {
        f->setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -re -i [InputFile] [InpuFilePath]o.mkv"));
        TVideoConversion *job = f->addProbed(clip);
        QVERIFY(job);
        QVERIFY(!job->stripFrames().held());
        job->Convert_BtnClick();
        QTRY_VERIFY_WITH_TIMEOUT(job->Flastline().contains(QStringLiteral("time=")), 20000);
        QVERIFY(job->stripFrames().held());
        f->dialogs.answers = {true};
        job->Convert_BtnClick();
        QVERIFY(AppFixture::waitEnd(job));
        QCOMPARE(job->state(), QStringLiteral("Aborted"));
        QVERIFY(job->stripFrames().held());
        auto *again = job->Frame()->findChild<QPushButton *>(QStringLiteral("ConvertAgain_Btn"));
        QVERIFY(again);
        QTRY_VERIFY(!again->isHidden());
        again->click();
        QVERIFY(!job->stripFrames().held());
        QVERIFY(openTrim(job));
    }

    // A file ffmpeg gives no pictures of, or no length, shows a note where the strip would be.
    void noStrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("note");
        QTest::newRow("audio only") << QStringLiteral("tone.wav")
                                    << QStringList{S("-f"), S("lavfi"), S("-i"), S("sine=duration=3")}
                                    << QStringLiteral("No frames to show: this file has no video.");
        QTest::newRow("unknown length") << QStringLiteral("raw.h264")
                                        << QStringList{S("-f"), S("lavfi"), S("-i"), S("testsrc=duration=3:size=64x48"),
                                                       S("-c:v"), S("libx264")}
                                        << QStringLiteral("No frames to show: the file's length is unknown.");
    }
    void noStrip()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, args);
        QFETCH(QString, note);
        const QString file = QDir(f->sandbox.workDir()).filePath(name);
        int code = -1;
        const QString out = TestEnv::runTool(S("ffmpeg"), QStringList{S("-hide_banner"), S("-loglevel"), S("error"), S("-y")}
                                                              + args + QStringList{file}, &code);
        QVERIFY2(code == 0, qPrintable(out));
        f->setPresets({QStringLiteral("P")}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]o.mkv"));
        TVideoConversion *job = f->addProbed(file);
        QVERIFY(job);
        const PanelControls c = panel(job);
        c.AboutForm->setCurrentWidget(c.Trim);
        auto *shown = ctl<QLabel>(job, "Strip_Note_Lbl");
        QVERIFY(shown);
        QCOMPARE(shown->text(), note);
        QVERIFY(!shown->isHidden());
        for (const char *hidden : {"FrameStrip", "Scrub_Slider", "ScrubFrame_Img", "SetBegin_Btn", "SetEnd_Btn"})
            QVERIFY2(job->Frame()->findChild<QWidget *>(QLatin1String(hidden))->isHidden(), hidden);
        QCOMPARE(job->stripFrames().runsStarted(), 0);
        QCOMPARE(job->scrubFrames().runsStarted(), 0);
    }

    // The panel is higher by the strip only while its Trim page is open.
    void panelGrowsOnTheTrimPage()
    {
        TVideoConversion *job = addClip();
        QVERIFY(job);
        const PanelControls c = panel(job);
        const int before = job->Frame()->height();
        c.AboutForm->setCurrentWidget(c.Trim);
        auto *strip = ctl<QWidget>(job, "Scrub_Pnl");
        QVERIFY(job->Frame()->height() > before);
        QCOMPARE(job->Frame()->height(), before + strip->height());
        f->window->show();
        QTRY_VERIFY(strip->isVisible());
        // The documented controls stay above it, the pictures right of them.
        QVERIFY(strip->mapTo(c.Trim, QPoint(0, 0)).y() >= c.COnversion_Pnl->geometry().bottom());
        c.AboutForm->setCurrentWidget(c.Input_Info);
        QCOMPARE(job->Frame()->height(), before);
    }

    // ffplay's window, when Set opens it, says what to do there.
    void playerWindowTitle_data()
    {
        QTest::addColumn<bool>("end");
        QTest::addColumn<QString>("title");
        QTest::newRow("beginning") << false << QStringLiteral("Quit (q) at the moment to set the beginning");
        QTest::newRow("end") << true << QStringLiteral("Quit (q) at the moment to set the end");
    }
    void playerWindowTitle()
    {
        QFETCH(bool, end);
        QFETCH(QString, title);
        // An ffplay that plays nothing: only its arguments matter here.
        TestEnv::writeScript(f->sandbox.toolsDir(), S("ffplay"), S("exit 0\n"));
        TVideoConversion *job = addClip();
        QVERIFY(job);
        const PanelControls c = panel(job);
        c.Conversion_Time_RadioBtn->click();
        (end ? c.End_Time_Set_Btn : c.Beginning_Time_Set_Btn)->click();
        TDOSThread *player = end ? job->End_Playthread() : job->Beginning_Playthread();
        QVERIFY(player);
        QCOMPARE(player->Arguments, (QStringList{S("ffplay"), S("-window_title"), title, clip}));
        QTRY_VERIFY_WITH_TIMEOUT(player->ended(), 60000);
        QCOMPARE(f->dialogs.unexpected, 0);
    }

private:
    static QString S(const char *text) { return QString::fromLatin1(text); }
};

QTEST_MAIN(tst_trim_strip)
#include "tst_trim_strip.moc"
