/*
 * Runs number formatting and progress texts under eight locales and checks that digits stay 0-9
 * while the decimal separator changes. One shared table feeds two tests: the first calls the
 * formatting functions with fixed input, the second drives a window and a converting job, with a
 * shell script in place of ffmpeg. Both set the process-wide default locale before formatting
 * anything, and cleanup() puts it back after each row.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "ffmpeg/NumberFormat.h"
#include "ffmpeg/ProgressTick.h"
#include "panel/ProgressText.h"
#include "panel/Frame.h"
#include "core/File_Unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

// Figures are written with the digits 0-9 under every locale; only the decimal separator follows
// the locale, so one panel never mixes two digit systems.
class tst_locale : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each data row, also after a failed one, so a default locale does not
    // carry over into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void figures_data();
    void figures();
    void panelAndStatusLine_data();
    void panelAndStatusLine();

private:
    void locales();
};

namespace {

// The first digit that is not 0-9, or a null QChar.
QChar foreignDigit(const QString &text)
{
    for (QChar c : text) {
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return c;
    }
    return QChar();
}

// This has to be a macro: QVERIFY2 returns from the function it stands in and reports that line.
// The text argument is evaluated more than once, so it must have no side effects.
#define VERIFY_ASCII_DIGITS(text)                                                                            \
    QVERIFY2(foreignDigit(text).isNull(),                                                                    \
             qPrintable(QStringLiteral("\"%1\" holds U+%2")                                                  \
                            .arg(text)                                                                       \
                            .arg(foreignDigit(text).unicode(), 4, 16, QLatin1Char('0'))))

} // namespace

void tst_locale::locales()
{
    QTest::addColumn<QLocale>("locale");
    // C and German differ in the separator, a point and a comma; Arabic, Persian, Bangla, Marathi
    // and Burmese bring digits of their own in Qt's locale data.
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("hi_IN") << QLocale(QLocale::Hindi, QLocale::India);
    QTest::newRow("bn_BD") << QLocale(QLocale::Bangla, QLocale::Bangladesh);
    QTest::newRow("mr_IN") << QLocale(QLocale::Marathi, QLocale::India);
    QTest::newRow("my_MM") << QLocale(QLocale::Burmese, QLocale::Myanmar);
}

void tst_locale::figures_data()
{
    locales();
}

void tst_locale::figures()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const QString dp = locale.decimalPoint();

    QCOMPARE(GeneralFormat(33.33), "33" + dp + "33");
    QCOMPARE(GeneralFormat(1234567.5), "1234567" + dp + "5");
    QCOMPARE(GeneralFormat(-101.5), "-101" + dp + "5");
    QCOMPARE(GeneralFormat(250), QStringLiteral("250"));
    QCOMPARE(File_Unit::BytesToReadableSize(1536), "1" + dp + "5 KB");
    // 123456789 / 1048576 is 117.7376, rounded to two places.
    QCOMPARE(File_Unit::BytesToReadableSize(123456789), "117" + dp + "74 MB");

    ProgressState state;
    ProgressInputs in;
    in.lastLine = QStringLiteral("frame=  100 fps= 25 q=28.0 size=     512kB time=00:00:10.00 bitrate= 100.0kbits/s");
    in.outputDuration = 30;
    in.readableOutputDuration = QStringLiteral("00:00:30");
    // The labels below take their 1.5 KB from this value (1536 / 1024), not from the 512kB in
    // lastLine.
    in.outputFileSize = 1536;
    in.inputFileSize = 1234567;
    in.memoryUsage = 3456789;
    in.totalMemory = 12345678;
    in.processId = 4567;
    // The tick adds its own second, 11 to 12. With 10 of 30 seconds encoded, 12 s elapsed predicts
    // 36 s in total, and 1536 bytes predict 4608, which is 4.5 KB.
    state.FTimeElapsed = 11;
    const ProgressLabels out = PanelProgress(ProgressTick(state, in), in.readableOutputDuration);
    QCOMPARE(*out.progression2, "Progression : 33" + dp + "33 %");
    QCOMPARE(*out.progression, "33" + dp + "33 % ( 00:00:12 / 00:00:36 ) (4" + dp + "5 KB)");
    // 4608 of 1234567 bytes is 0.37 %, which is shown as a whole number.
    QCOMPARE(*out.estimatedFilesize,
             "Estimated File size : 1" + dp + "5 KB written of 4" + dp + "5 KB (0 % of original file )");
    // Memory is divided by 1000, unlike file sizes: 3456789 gives 3457, and its share of 12345678
    // is 28 %.
    QCOMPARE(*out.memoryUsage, QStringLiteral("Memory Usage : 3457 Kb ( 28 % )"));
    QCOMPARE(*out.processId, QStringLiteral("Process ID : 4567"));
    QCOMPARE(*out.estimatedConversionTime,
             QStringLiteral("Estimated Conversion Time : 00:00:12 elapsed of  00:00:36"));
}

void tst_locale::panelAndStatusLine_data()
{
    locales();
}

// A whole panel mid-conversion, and the status line, under the locale.
void tst_locale::panelAndStatusLine()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const QString dp = locale.decimalPoint();

    AppFixture fx;
    // A 3-second input, one second of it converted into 1536 bytes, then the encoder keeps running.
    TestEnv::writeScript(fx.sandbox.toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '%s':\n" "$2"
  printf '  Duration: 00:00:03.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 320x240, 400 kb/s, 29.97 fps, 29.97 tbr\n'
  printf '    Stream #0:1: Audio: aac (LC), 44100 Hz, stereo, fltp, 96 kb/s\n'
  exit 1
fi
# Pictures (thumbnails, frames) are not made here.
case "$*" in *image2pipe*) exit 1 ;; esac
for last; do :; done
head -c 1536 /dev/zero > "$last"
printf 'frame=   30 fps=0.0 q=0.0 size=       1kB time=00:00:01.00 bitrate=12.3kbits/s speed=1.5x\r'
exec sleep 60
)SH"));
    TMain_Frm *w = fx.open();
    fx.setPresets({"P"}, QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]out.mkv"));
    TVideoConversion *job = fx.addProbed(fx.makeFile(QStringLiteral("in.mp4"), 1536000));
    QVERIFY(job);
    job->Convert_BtnClick();
    // Progress and memory figures arrive while the event loop runs. Both waits come before the
    // timer slots called by hand below, which would otherwise fill the labels without them.
    QTRY_VERIFY(job->Flastline().contains(QLatin1String("time=")));
    QTRY_VERIFY(job->thread()->MemoryUsage() > 0);
    w->Timer1Timer();
    job->Update_TimerTimer();

    PanelControls controls = panel(job);
    QStringList texts{ctl<QLabel>(w, "Status_Lbl")->text(), controls->Beginning_Time_Lbl->text(), controls->End_Time_Lbl->text()};
    for (const QLabel *label : controls.frame->findChildren<QLabel *>())
        texts << label->text();
    for (const QString &text : texts)
        VERIFY_ASCII_DIGITS(text);
    QCOMPARE(ctl<QLabel>(w, "Status_Lbl")->text(),
             QStringLiteral("Waiting : 0   Converting : 1   Aborted : 0   Terminated : 0   Failed : 0"));
    // One of three seconds is done. Only the start is compared, as the elapsed time after the
    // bracket depends on the run.
    QVERIFY2(controls->Progression_Lbl->text().startsWith("33" + dp + "33 % ( "), qPrintable(controls->Progression_Lbl->text()));
    QCOMPARE(controls->FileSize_Lbl->text(), "File size : 1" + dp + "46 MB");
    QVERIFY2(controls->Estimated_Filesize_Lbl->text().contains("1" + dp + "5 KB written of 4" + dp + "5 KB"),
             qPrintable(controls->Estimated_Filesize_Lbl->text()));
    QVERIFY(controls->MemoryUsage_Lbl->text().contains(QLatin1String(" Kb ( 100 % )")));

    // The script sleeps for 60 seconds after its progress line, so the job is stopped and its end
    // awaited before the fixture goes.
    job->StopConversion();
    QVERIFY(AppFixture::waitEnd(job));
}

QTEST_MAIN(tst_locale)
#include "tst_locale.moc"
