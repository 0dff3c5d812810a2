/*
 * Opens a real main window on sandboxed files and fake tools, and lets tests wait for its jobs.
 * Tests prepare presets, files and tools, call open(), then add files and wait; the waits run the
 * event loop, so probes and conversions can move on meanwhile. The window is shared by most
 * helpers, and job() and waitProbes() need it open already, while addProbed() opens it when
 * needed.
 */
#include "AppFixture.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "panel/Frame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

AppFixture::AppFixture() = default;

AppFixture::~AppFixture()
{
    // The window goes first, and objects it left to deleteLater are deleted now, while the
    // presets, dialogs and sandbox still exist.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TMain_Frm *AppFixture::open(bool keepSession)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = std::make_unique<TMain_Frm>(presets);
    if (keepSession)
        window->keepSession();
    window->FormActivate();
    return window.get();
}

QString AppFixture::makeFile(const QString &name, qint64 size)
{
    const QString path = QDir(sandbox.workDir()).filePath(name);
    // The name may hold subfolders: for "a/b.mp4" this makes "a" first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray(size, 'x'));
        f.close();
    }
    return path;
}

void AppFixture::installFakeTools()
{
    // Exactly two arguments, "-i" and a file, make a probe, which ends with 1 as ffmpeg does
    // without an output file. Otherwise the empty loop leaves the last argument, the output path,
    // in $last. An unset FAKE_MODE falls through to success, with progress at 5 of 10 seconds
    // before the file is written. In slow mode, exec puts sleep in the shell's place, so killing
    // the process leaves no sleeping child behind.
    const QString ffmpeg = QStringLiteral(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  [ -n "$FAKE_PROBE_SLEEP" ] && sleep "$FAKE_PROBE_SLEEP"
  printf "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '%s':\n" "$2"
  printf '  Duration: 00:00:10.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 320x240, 400 kb/s, 25 fps, 25 tbr\n'
  printf '    Stream #0:1: Audio: aac (LC), 44100 Hz, stereo, fltp, 96 kb/s\n'
  printf 'At least one output file must be specified\n'
  exit 1
fi
# Pictures (thumbnails, frames) are not made here.
case "$*" in *image2pipe*) exit 1 ;; esac
for last; do :; done
case "$FAKE_MODE" in
  silent) exit 0 ;;
  fail) echo "Unknown encoder 'nope'"; exit 1 ;;
  nofile) printf 'frame=   10 fps=0.0 q=0.0 size=       1kB time=00:00:05.00 bitrate=N/A\n'; exit 0 ;;
  partial) printf 'frame=   10 fps=0.0 q=0.0 size=       1kB time=00:00:05.00 bitrate=N/A\r'; printf 'da' > "$last"; echo "Conversion failed!"; exit 1 ;;
  slow) printf 'frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:01.00 bitrate=N/A\r'; exec sleep 60 ;;
esac
printf 'frame=   10 fps=0.0 q=0.0 size=       1kB time=00:00:05.00 bitrate=N/A\r'
printf 'data' > "$last"
printf 'frame=   20 fps=0.0 q=0.0 Lsize=       1kB time=00:00:10.00 bitrate=N/A\n'
exit 0
)SH");
    TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"), ffmpeg);
    TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffplay"),
                         QStringLiteral("printf '%s\\r' \"$FAKE_PLAY\"\n"));
}

void AppFixture::setPresets(const QStringList &titles, const QString &command)
{
    presets.PresetArray().clear();
    for (const QString &t : titles)
        presets.PresetArray().append({t, QString(), command});
    // Open panels and the next new ones show it, as after the Presets Manager closes.
    presets.publish();
}

TVideoConversion *AppFixture::job(int index) const
{
    return window->VideoConversions.Items(index);
}

// With no jobs this is true at once; with a timeout of 0 it is false without looking at any job.
bool AppFixture::waitProbes(int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool all = true;
        for (int i = 0; i < window->VideoConversions.Count(); ++i)
            all = all && job(i)->job()->probeEnded();
        if (all)
            return true;
        QTest::qWait(20);
    }
    return false;
}

TVideoConversion *AppFixture::addProbed(const QString &path)
{
    TMain_Frm *w = window ? window.get() : open();
    w->AddFile(path);
    if (!waitProbes(60000))
        return nullptr;
    // The last job in the list is taken as the one just added.
    return w->VideoConversions.Items(w->VideoConversions.Count() - 1);
}

bool AppFixture::waitEnd(TVideoConversion *job, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Both are needed: a job whose button is off but whose state still reads "Convert" is not
        // taken as ended.
        if (!panel(job)->Convert_Btn->isEnabled() && job->state() != QStringLiteral("Convert"))
            return true;
        QTest::qWait(50);
    }
    return false;
}
