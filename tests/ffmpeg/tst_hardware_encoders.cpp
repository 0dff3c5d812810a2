// The hardware encoders in ffmpeg's dialect: which they are, their trial's arguments, the reason
// read from a failed trial's lines, and the software twin's command. Pure functions, no run.
#include "ffmpeg/HardwareEncoders.h"

#include <QtTest>

using namespace HardwareEncoders;

// Lets the family be a column type in family_data(); QTEST later fetches it from the row by this
// meta type.
Q_DECLARE_METATYPE(HardwareEncoders::Family)

namespace {

// Cuts at spaces and knows no quoting, so the commands in these tables must not hold an argument
// with a space in it. Empty parts are dropped, so a doubled or trailing space adds no empty
// argument.
QStringList words(const QString &command)
{
    return command.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class tst_hardware_encoders : public QObject
{
    Q_OBJECT
private slots:
    void family_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<Family>("family");
        QTest::newRow("vaapi") << "h264_vaapi" << Family::Vaapi;
        QTest::newRow("nvenc") << "hevc_nvenc" << Family::Nvenc;
        // Here the family name leads instead of trailing, so looking at the ending alone would
        // miss it.
        QTest::newRow("old nvenc name") << "nvenc_h264" << Family::Nvenc;
        QTest::newRow("qsv") << "av1_qsv" << Family::Qsv;
        QTest::newRow("amf") << "h264_amf" << Family::Amf;
        QTest::newRow("v4l2m2m") << "vp8_v4l2m2m" << Family::V4l2m2m;
        QTest::newRow("vulkan") << "h264_vulkan" << Family::Vulkan;
        QTest::newRow("omx") << "h264_omx" << Family::Omx;
        QTest::newRow("software") << "libx264" << Family::None;
        // An underscore does not make an encoder a hardware one: the part after it, "s16le", is no
        // family.
        QTest::newRow("software with underscore") << "pcm_s16le" << Family::None;
        QTest::newRow("empty") << "" << Family::None;
    }
    void family()
    {
        QFETCH(QString, encoder);
        QTEST(FamilyOf(encoder), "family");
    }

    // Only the output's encoders count, each once; a decoder named before -i is none.
    void named()
    {
        // h264_vaapi is given for two video streams and must come out once. The audio and subtitle
        // encoders of the same output, aac and mov_text, are left out because they belong to no
        // hardware family.
        QCOMPARE(Named(words("ffmpeg -c:v h264_cuvid -i in.mkv -c:v h264_vaapi -c:a aac -c:v:1 h264_vaapi -c:s mov_text out.mp4")),
                 QStringList{"h264_vaapi"});
        // Two different encoders keep the order in which the command names them, and the older
        // spelling -vcodec counts like -c:v.
        QCOMPARE(Named(words("ffmpeg -i in.mkv -vcodec hevc_nvenc -c:v:1 h264_qsv out.mkv")),
                 (QStringList{"hevc_nvenc", "h264_qsv"}));
        QCOMPARE(Named(words("ffmpeg -i in.mkv -c:v libx264 out.mp4")), QStringList());
    }

    void trialArguments_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("expected");
        // The trial needs no file at either end: lavfi generates a test picture of 256x144 for 0.2
        // seconds, and the null muxer discards what was encoded. With -nostdin the run cannot wait
        // for input, and the log level leaves just error lines to read a reason from.
        const QString head = "/usr/bin/ffmpeg -nostdin -hide_banner -loglevel error -nostats ";
        const QString clip = "-f lavfi -i testsrc2=s=256x144:d=0.2 ";
        // This encoder takes frames that already lie on the device. So the device is opened by a
        // global option ahead of the input, and the filter converts to nv12 before hwupload moves
        // the frames over.
        QTest::newRow("vaapi") << "h264_vaapi"
                               << head + "-vaapi_device /dev/dri/renderD128 " + clip
                                      + "-vf format=nv12,hwupload -c:v h264_vaapi -f null -";
        // From here to v4l2m2m the encoder is handed the generated frames directly, with neither a
        // device option nor an upload filter.
        QTest::newRow("qsv") << "hevc_qsv" << head + clip + "-c:v hevc_qsv -f null -";
        QTest::newRow("nvenc") << "h264_nvenc" << head + clip + "-c:v h264_nvenc -f null -";
        QTest::newRow("amf") << "h264_amf" << head + clip + "-c:v h264_amf -f null -";
        QTest::newRow("v4l2m2m") << "h264_v4l2m2m" << head + clip + "-c:v h264_v4l2m2m -f null -";
        // The device gets the name "hw" when it is created, and -filter_hw_device hands that same
        // name to hwupload. The two must match, or the filter has no device to upload to.
        QTest::newRow("vulkan") << "h264_vulkan"
                                << head + "-init_hw_device vulkan=hw -filter_hw_device hw " + clip
                                       + "-vf format=nv12,hwupload -c:v h264_vulkan -f null -";
    }
    void trialArguments()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, expected);
        QCOMPARE(TrialArguments("/usr/bin/ffmpeg", encoder), words(expected));
    }

    // The lines of this ffmpeg 5.1's failed trials on a computer without the devices.
    void trialReason_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        // The wanted line is marked by its "[name @ address]" tag, which is cut off. The name in
        // the tag need not be the encoder's: here it is the device context's. The untagged lines
        // after it tell of consequences and are left out.
        QTest::newRow("vaapi") << QStringList{"[AVHWDeviceContext @ 0x55e8218b6900] No VA display found for device /dev/dri/renderD128.",
                                              "Device creation failed: -22.",
                                              "Failed to set value '/dev/dri/renderD128' for option 'vaapi_device': Invalid argument",
                                              "Error parsing global options: Invalid argument"}
                               << "No VA display found for device /dev/dri/renderD128.";
        QTest::newRow("nvenc") << QStringList{"[h264_nvenc @ 0x559b36b5a580] Cannot load libcuda.so.1",
                                              "Error initializing output stream 0:0 -- Error while opening encoder for output "
                                              "stream #0:0 - maybe incorrect parameters such as bit_rate, rate, width or height"}
                               << "Cannot load libcuda.so.1";
        QTest::newRow("qsv") << QStringList{"[h264_qsv @ 0x5564769f2580] Error initializing an internal MFX session: unsupported (-3)",
                                            "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0"}
                             << "Error initializing an internal MFX session: unsupported (-3)";
        // Several tagged lines are joined with "; " in the order they came, while the untagged
        // closing line is dropped.
        QTest::newRow("v4l2m2m, two lines") << QStringList{"[h264_v4l2m2m @ 0x55b5393cd580] Could not find a valid device",
                                                           "[h264_v4l2m2m @ 0x55b5393cd580] can't configure encoder",
                                                           "Conversion failed!"}
                                        << "Could not find a valid device; can't configure encoder";
        // With no tagged line to prefer, the plain line is the reason as it stands.
        QTest::newRow("untagged") << QStringList{"Unknown encoder 'h264_vaapi'"} << "Unknown encoder 'h264_vaapi'";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void trialReason()
    {
        QFETCH(QStringList, lines);
        QTEST(TrialReason(lines), "reason");
    }

    // An empty list of available encoders sets no limit, as the h264 row shows: libx264 is named
    // although the list does not hold it. A filled list restricts the choice to its entries.
    void twin_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("twin");
        QTest::newRow("h264") << "h264_vaapi" << QStringList() << "libx264";
        QTest::newRow("hevc") << "hevc_nvenc" << QStringList() << "libx265";
        QTest::newRow("av1, SVT first") << "av1_qsv" << QStringList() << "libsvtav1";
        // The list holds libaom-av1 but not libsvtav1, so the second choice for AV1 is taken. With
        // an empty list the row above gets the first choice.
        QTest::newRow("av1, aom when SVT is missing") << "av1_nvenc" << QStringList{"libaom-av1", "libx264"} << "libaom-av1";
        QTest::newRow("vp9") << "vp9_vaapi" << QStringList() << "libvpx-vp9";
        QTest::newRow("vp8") << "vp8_v4l2m2m" << QStringList() << "libvpx";
        QTest::newRow("mpeg2") << "mpeg2_qsv" << QStringList() << "mpeg2video";
        QTest::newRow("mjpeg") << "mjpeg_vaapi" << QStringList() << "mjpeg";
        QTest::newRow("mpeg4") << "mpeg4_omx" << QStringList() << "mpeg4";
        // libx265 is not in the list, and libx264 is no substitute since it writes another format,
        // so the answer is empty.
        QTest::newRow("twin not in this ffmpeg") << "hevc_vaapi" << QStringList{"libx264"} << "";
        QTest::newRow("software has none") << "libx264" << QStringList() << "";
    }
    void twin()
    {
        QFETCH(QString, encoder);
        QFETCH(QStringList, available);
        QTEST(SoftwareTwin(encoder, available), "twin");
    }

    // The twin's command: the device's options and filters gone, its quality on the twin's scale.
    void withTwin_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("twin");
        QTest::addColumn<QString>("expected");
        // Of the filter chain only hwupload goes, as format=nv12 also works on frames in memory.
        // The value of -qp turns up as -crf, placed after the remaining options and just before
        // the output.
        QTest::newRow("vaapi qp") << "ffmpeg -vaapi_device /dev/dri/renderD128 -i in.mkv -vf format=nv12,hwupload -c:v h264_vaapi "
                                     "-rc_mode CQP -qp 30 -c:a aac out.mp4"
                                  << "h264_vaapi" << "libx264" << "ffmpeg -i in.mkv -vf format=nv12 -c:v libx264 -c:a aac -crf 30 out.mp4";
        // The device's scaler becomes the plain scale filter with its width and height kept and
        // its format part removed. The two -hwaccel options go although they stand before -i.
        QTest::newRow("vaapi scale") << "ffmpeg -hwaccel vaapi -hwaccel_output_format vaapi -i in.mkv "
                                        "-vf scale_vaapi=w=1280:h=720:format=nv12 -c:v hevc_vaapi -qp 26 out.mkv"
                                     << "hevc_vaapi" << "libx265" << "ffmpeg -i in.mkv -vf scale=w=1280:h=720 -c:v libx265 -crf 26 out.mkv";
        // Both filters serve the device, so nothing of the chain is left and -vf itself goes too;
        // otherwise it would take the next argument as its value. The preset "slow" is a name
        // libx264 knows as well, so it stays.
        QTest::newRow("qsv global quality") << "ffmpeg -init_hw_device qsv=hw -filter_hw_device hw -i in.mkv "
                                               "-vf hwupload=extra_hw_frames=64,format=qsv -c:v h264_qsv -global_quality 25 "
                                               "-look_ahead 1 -preset slow out.mp4"
                                            << "h264_qsv" << "libx264" << "ffmpeg -i in.mkv -c:v libx264 -preset slow -crf 25 out.mp4";
        // "p5" is a preset name libx265 does not have, so passing it on would make the new command
        // fail.
        QTest::newRow("nvenc cq, its own preset dropped") << "ffmpeg -i in.mkv -c:v hevc_nvenc -rc vbr -cq 28 -preset p5 -tier high out.mkv"
                                                          << "hevc_nvenc" << "libx265" << "ffmpeg -i in.mkv -c:v libx265 -crf 28 out.mkv";
        // Taking 0 to 255 onto 0 to 63, 128 gives 128 * 63 / 255 = 31.6, rounded to 32. libvpx-vp9
        // needs -b:v 0 beside -crf for constant quality, since a bitrate would act as a cap.
        QTest::newRow("vp9 onto 0..63, with -b:v 0") << "ffmpeg -i in.mkv -c:v vp9_vaapi -qp 128 out.webm"
                                                     << "vp9_vaapi" << "libvpx-vp9" << "ffmpeg -i in.mkv -c:v libvpx-vp9 -crf 32 -b:v 0 out.webm";
        QTest::newRow("no quality: the twin's default") << "ffmpeg -i in.mkv -c:v av1_nvenc out.mkv"
                                                        << "av1_nvenc" << "libsvtav1" << "ffmpeg -i in.mkv -c:v libsvtav1 -crf 35 out.mkv";
        // The bitrate already steers the encoder, so no default -crf is added, unlike in the row
        // above.
        QTest::newRow("a bitrate stays") << "ffmpeg -i in.mkv -c:v h264_v4l2m2m -b:v 2M out.mp4"
                                         << "h264_v4l2m2m" << "libx264" << "ffmpeg -i in.mkv -c:v libx264 -b:v 2M out.mp4";
        QTest::newRow("amf qp_p") << "ffmpeg -i in.mkv -c:v h264_amf -usage transcoding -quality quality -qp_p 20 out.mp4"
                                  << "h264_amf" << "libx264" << "ffmpeg -i in.mkv -c:v libx264 -crf 20 out.mp4";
        // The two scales run opposite ways: 100 is the best here and lands on 2, the good end of
        // -q:v. In the mpeg2 row below a higher number is worse, and 51 lands on 31.
        QTest::newRow("mjpeg, higher is better onto -q:v") << "ffmpeg -i in.mkv -c:v mjpeg_vaapi -global_quality 100 out.avi"
                                                           << "mjpeg_vaapi" << "mjpeg" << "ffmpeg -i in.mkv -c:v mjpeg -q:v 2 out.avi";
        QTest::newRow("mpeg2 onto -q:v") << "ffmpeg -i in.mkv -c:v mpeg2_qsv -global_quality 51 out.mpg"
                                         << "mpeg2_qsv" << "mpeg2video" << "ffmpeg -i in.mkv -c:v mpeg2video -q:v 31 out.mpg";
        // Being placed before -i is no reason to drop an option: the seek and the length have
        // nothing to do with the device and keep their places.
        QTest::newRow("input options stay") << "ffmpeg -ss 5 -t 10 -i in.mkv -c:v h264_nvenc -qp 23 out.mp4"
                                            << "h264_nvenc" << "libx264" << "ffmpeg -ss 5 -t 10 -i in.mkv -c:v libx264 -crf 23 out.mp4";
    }
    void withTwin()
    {
        QFETCH(QString, command);
        QFETCH(QString, encoder);
        QFETCH(QString, twin);
        QFETCH(QString, expected);
        // The lists are compared argument by argument, so the order of the options counts while
        // the spacing in the table does not.
        QCOMPARE(WithSoftwareTwin(words(command), encoder, twin), words(expected));
    }
};

// The tests need no window, so a QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(tst_hardware_encoders)
#include "tst_hardware_encoders.moc"
