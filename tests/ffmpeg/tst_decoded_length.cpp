// What the check of an output reads of its decode: the length reached, and whether it is whole.
#include "ffmpeg/OutputCheck.h"
#include "ffmpeg/ToolCommands.h"

#include <QtTest>

// Checks the two steps that judge an encoded file by its decode: OutputCheck::DecodedSeconds turns
// a progress line into seconds, and OutputCheck::JudgeLength weighs those against the planned
// length and the frame rate. Both take plain values, so no ffmpeg runs here; the command for the
// decode is compared as an argument list. In the tables -1 stands for no value.
class tst_decoded_length : public QObject
{
    Q_OBJECT

private slots:
    void decodedSeconds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("seconds"); // -1: none
        QTest::newRow("video") << "frame=  125 fps=0.0 q=-0.0 Lsize=N/A time=00:00:05.00 bitrate=N/A speed= 302x    " << 5.0;
        QTest::newRow("audio only") << "size=N/A time=00:00:05.52 bitrate=N/A speed=2.13e+03x" << 5.52;
        // 1 h, 2 min and 3.25 s: 3600 + 120 + 3.25 = 3723.25.
        QTest::newRow("hours") << "frame=1 time=01:02:03.25 bitrate=N/A" << 3723.25;
        QTest::newRow("not yet") << "frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A" << -1.0;
        QTest::newRow("negative") << "frame=    0 size=0kB time=-577014:32:22.77 bitrate=-0.0kbits/s" << -1.0;
        QTest::newRow("no progress line") << "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':" << -1.0;
        QTest::newRow("another word's time") << "out_time=00:00:05.00" << -1.0;
        QTest::newRow("nothing") << QString() << -1.0;
    }

    void decodedSeconds()
    {
        QFETCH(QString, line);
        QFETCH(double, seconds);
        const std::optional<double> read = OutputCheck::DecodedSeconds(line);
        QCOMPARE(read.value_or(-1), seconds);
    }

    void judged_data()
    {
        QTest::addColumn<double>("decoded"); // -1: nothing decoded
        QTest::addColumn<double>("planned");
        QTest::addColumn<double>("fps");
        QTest::addColumn<OutputCheck::Verdict>("verdict");
        using V = OutputCheck::Verdict;
        QTest::newRow("as planned") << 30.0 << 30.0 << 25.0 << V::Whole;
        QTest::newRow("longer") << 30.02 << 30.0 << 25.0 << V::Whole;
        QTest::newRow("a frame short") << 29.96 << 30.0 << 25.0 << V::Whole;
        // At 25 fps a frame lasts 0.04 s. This is 0.055 s short, a frame and some rounding; the
        // next row, 0.08 s short, is too much.
        QTest::newRow("a frame and rounding short") << 29.945 << 30.0 << 25.0 << V::Whole;
        QTest::newRow("two frames short") << 29.92 << 30.0 << 25.0 << V::Short;
        // 0.4 s short, but a frame at 2 fps lasts 0.5 s: the slack follows the frame rate.
        QTest::newRow("a slow frame short") << 29.6 << 30.0 << 2.0 << V::Whole;
        QTest::newRow("frame rate unknown") << 29.96 << 30.0 << 0.0 << V::Whole;
        QTest::newRow("cut") << 12.4 << 30.0 << 25.0 << V::Short;
        // A planned length of 0 leaves nothing to compare with, so 12.4 s passes.
        QTest::newRow("length unknown") << 12.4 << 0.0 << 25.0 << V::Whole;
        QTest::newRow("nothing decoded") << -1.0 << 30.0 << 25.0 << V::Undecodable;
        QTest::newRow("nothing, length unknown") << -1.0 << 0.0 << 25.0 << V::Undecodable;
        QTest::newRow("zero") << 0.0 << 30.0 << 25.0 << V::Undecodable;
    }

    void judged()
    {
        QFETCH(double, decoded);
        QFETCH(double, planned);
        QFETCH(double, fps);
        QFETCH(OutputCheck::Verdict, verdict);
        // Zero stays a value here, so the "zero" row hands over 0.0 and not an empty optional;
        // both must come out as Undecodable.
        const std::optional<double> seconds = decoded < 0 ? std::nullopt : std::optional<double>(decoded);
        QCOMPARE(OutputCheck::JudgeLength(seconds, planned, fps), verdict);
    }

    // The decode reads the file's video and audio, whatever they are, and says nothing but errors
    // and its progress.
    void decodeArguments()
    {
        // The ? after a map keeps ffmpeg from failing on a file without such a stream. The path
        // stays one argument, its space unquoted.
        QCOMPARE(ToolCommands::DecodeWhole("/m/o -x.mkv"),
                 QStringList({"exes\\ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-stats", "-i", "/m/o -x.mkv",
                              "-map", "0:v?", "-map", "0:a?", "-f", "null", "-"}));
    }
};

QTEST_GUILESS_MAIN(tst_decoded_length)
#include "tst_decoded_length.moc"
