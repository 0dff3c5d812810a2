// Large batches through the window: drops taken in slices, pages built when first opened, and
// output kept whole on disk with only the newest lines in the panel. The full disk is a child
// process of this very program whose file size limit makes write() fail for real (EFBIG).
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"
#include "engine/OutputSpool.h"
#include "panel/Frame.h"
#include "engine/FileIntake.h"
#include "pictures/ThumbnailCache.h"
#include "core/Registry_Unit.h"
#include "core/LineAssembler.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

const char kChildVar[] = "HARVOLT_BATCHES_CHILD";
const QString kTemplate = QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]out[InputFileName].mkv");

// Probes describe a ten-second clip; conversions print what $FAKE_OUTPUT asks for.
void installTools(AppFixture &fx)
{
    TestEnv::writeScript(fx.sandbox.toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral(R"SH(
if [ "$1" = "-i" ] && [ $# -eq 2 ]; then
  printf "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '%s':\n" "$2"
  printf '  Duration: 00:00:10.00, start: 0.000000, bitrate: 500 kb/s\n'
  printf '    Stream #0:0: Video: h264 (High), yuv420p, 320x240, 400 kb/s, 25 fps, 25 tbr\n'
  printf 'At least one output file must be specified\n'
  exit 1
fi
# Pictures (thumbnails, frames) are not made here.
case "$*" in *image2pipe*) exit 1 ;; esac
for last; do :; done
case "$FAKE_OUTPUT" in
  lines) seq -f 'line %.0f' "$FAKE_COUNT" ;;
  long) head -c "$FAKE_COUNT" /dev/zero | tr -c x x ;;
esac
printf 'data' > "$last"
exit 0
)SH"));
}

std::unique_ptr<QMimeData> urlsMime(const QStringList &paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    return mime;
}

QStringList makeFiles(AppFixture &fx, const QString &prefix, int n)
{
    QStringList files;
    for (int i = 0; i < n; ++i)
        files << fx.makeFile(QStringLiteral("%1%2.mp4").arg(prefix).arg(i, 5, 10, QLatin1Char('0')), 10);
    return files;
}

QStringList memoLines(TVideoConversion *job)
{
    job->FlushMemo();
    return ctl<QPlainTextEdit>(job->Frame(), "FFmpeg_Memo")->toPlainText().split(u'\n');
}

using TestEnv::readAll;

// A window with one probed job whose conversion prints `output` ("lines" or "long", `count`),
// converted to its end; the output page is opened first when `watched`.
TVideoConversion *converted(AppFixture &fx, const QString &output, int count, bool watched)
{
    qputenv("FAKE_OUTPUT", output.toUtf8());
    qputenv("FAKE_COUNT", QByteArray::number(count));
    installTools(fx);
    AppFixture::setPresets({QStringLiteral("Fake")}, kTemplate);
    fx.open();
    const QString clip = fx.makeFile(QStringLiteral("clip.mp4"));
    // No thumbnail run for it: its start, as the output begins, would change how the output's
    // lines come in batches, which the full disk's test depends on.
    ThumbnailCache().storeFailure(clip);
    TVideoConversion *job = fx.addProbed(clip);
    if (!job)
        return nullptr;
    if (watched)
        openTab(job, QStringLiteral("Command Output"));
    // Waited for without looking at the panel, whose pages would be built by a look.
    QSignalSpy ended(job->job(), &ConversionJob::ended);
    job->Convert_BtnClick();
    if (ended.isEmpty() && !ended.wait(120000))
        return nullptr;
    job->FlushMemo();
    return job;
}

// The child: a conversion whose output meets a disk that fills up.
int runChild()
{
    AppFixture fx;
    // The script prints at full speed, as it did before conversions ran at low priority: a
    // slowed script on a busy machine hands its lines over in smaller batches, and the disk then
    // fills earlier than the newest lines the memo shows.
    Registry_Unit::WriteRegistryString(QStringLiteral("LowPriority"), QStringLiteral("0"));
    TVideoConversion *job = converted(fx, QStringLiteral("lines"), 8000, true);
    if (!job)
        return 4;
    const QStringList lines = memoLines(job);
    std::printf("state=%s\n", job->state().toUtf8().constData());
    std::printf("exit=%d\n", job->thread()->exitCode());
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("--> The log")))
            std::printf("note=%s\n", line.toUtf8().constData());
    }
    std::printf("header=%s\n", lines.constFirst().toUtf8().constData());
    std::printf("last=%s\n", lines.constLast().toUtf8().constData());
    std::printf("incomplete=%d\n", job->job()->output().incomplete() ? 1 : 0);
    return 0;
}

} // namespace

class tst_large_batches : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        qunsetenv("FAKE_OUTPUT");
        qunsetenv("FAKE_COUNT");
    }

    // A big drop is taken in between turns of the event loop, in the order dropped, newest on
    // top; a drop made meanwhile goes behind it.
    void dropTakenInSlices()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->show();
        w->intake().setSliceMs(0); // one file per slice
        const QStringList first = makeFiles(fx, QStringLiteral("a"), 30);
        QStringList second = makeFiles(fx, QStringLiteral("b"), 5);
        second << first.at(29); // still waiting when dropped again: made once
        int seenMidway = -1;
        w->WMDropFiles(urlsMime(first).get());
        QCOMPARE(w->VideoConversions.Count(), 1);
        QTimer::singleShot(0, w, [&] { seenMidway = w->VideoConversions.Count(); });
        w->WMDropFiles(urlsMime(second).get());
        QTRY_VERIFY(!w->intake().busy());
        QVERIFY(seenMidway > 0 && seenMidway < 35);
        const QStringList all = first + second.mid(0, 5);
        QCOMPARE(w->VideoConversions.Count(), all.size());
        for (int i = 0; i < all.size(); ++i) {
            QCOMPARE(fx.job(i)->InputFilename(), all.at(i));
            QCOMPARE(fx.job(i)->Number(), i + 1);
            if (i > 0)
                QVERIFY(fx.job(i)->Frame()->mapTo(w, QPoint()).y() < fx.job(i - 1)->Frame()->mapTo(w, QPoint()).y());
        }
        QVERIFY(fx.waitProbes(120000));
    }

    // Ten thousand entries (a hundred files, each dropped a hundred times): the drop returns at
    // once, every file becomes one job, in the order first dropped.
    void tenThousandEntries()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->intake().setSliceMs(0);
        const QStringList files = makeFiles(fx, QStringLiteral("m"), 100);
        QStringList entries;
        for (int i = 0; i < 10000; ++i)
            entries << files.at(i % 100);
        w->WMDropFiles(urlsMime(entries).get());
        QVERIFY(w->intake().waiting() > 9000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->intake().busy(), 120000);
        QCOMPARE(w->VideoConversions.Count(), 100);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(fx.job(i)->InputFilename(), files.at(i));
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(fx.waitProbes(300000));
    }

    void closeWhileTakingIn_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No: the rest comes in") << false;
        QTest::newRow("Yes: nothing more comes") << true;
    }

    // The window closed in the middle of a drop: the question is asked with the intake held,
    // and its answer is what happens.
    void closeWhileTakingIn()
    {
        QFETCH(bool, answer);
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->intake().setSliceMs(0);
        const QStringList files = makeFiles(fx, QStringLiteral("c"), 40);
        w->WMDropFiles(urlsMime(files).get());
        QCoreApplication::processEvents();
        QVERIFY(w->intake().busy());
        bool heldWhileAsked = false;
        fx.dialogs.whileAsking = [&](const QString &) {
            const int before = w->VideoConversions.Count();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            heldWhileAsked = w->VideoConversions.Count() == before;
        };
        fx.dialogs.answers = {answer};
        const int atClose = w->VideoConversions.Count();
        QCOMPARE(w->close(), answer);
        QCOMPARE(fx.dialogs.texts(), QStringList{"Really close ?"});
        QVERIFY(heldWhileAsked);
        if (answer) {
            QVERIFY(!w->intake().busy());
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            QCOMPARE(w->VideoConversions.Count(), atClose);
        } else {
            QTRY_VERIFY(!w->intake().busy());
            QCOMPARE(w->VideoConversions.Count(), files.size());
        }
        QVERIFY(fx.waitProbes(120000));
    }

    // The window goes while a drop is being taken in: nothing is taken in afterwards.
    void windowGoesWhileTakingIn()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->intake().setSliceMs(0);
        w->WMDropFiles(urlsMime(makeFiles(fx, QStringLiteral("g"), 40)).get());
        QCoreApplication::processEvents();
        QVERIFY(w->intake().busy());
        fx.window.reset();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A new window takes drops as usual.
        TMain_Frm *again = fx.open();
        again->WMDropFiles(urlsMime(makeFiles(fx, QStringLiteral("h"), 2)).get());
        QCOMPARE(again->VideoConversions.Count(), 2);
        QVERIFY(fx.waitProbes());
    }

    // A panel is built when first painted and a page when its tab is first opened; each then
    // shows what it would have shown had it been there all along.
    void pagesBuiltWhenOpened()
    {
        AppFixture fx;
        TVideoConversion *job = converted(fx, QStringLiteral("lines"), 3, false);
        QVERIFY(job);
        TFrame1 *frame = job->Frame();
        // Never painted (the window is not shown): nothing built yet.
        QVERIFY(frame->children().isEmpty());
        frame->ensureBuilt();
        QVERIFY(frame->findChild<QPushButton *>(QStringLiteral("Convert_Btn")));
        QVERIFY(frame->findChild<QLabel *>(QStringLiteral("Failure_Lbl")));
        QCOMPARE(ctl<QLabel>(frame, "FileName_Lbl")->text(), QStringLiteral("File : clip.mp4"));
        QCOMPARE(ctl<QPushButton>(frame, "Convert_Btn")->text(), QStringLiteral("Terminated"));
        QVERIFY(!ctl<QPushButton>(frame, "Convert_Btn")->isEnabled());
        QVERIFY(!ctl<QWidget>(frame, "preset_Combo")->isEnabled());
        for (const char *name : {"COnversion_Pnl", "End_Time_Lbl", "Input_File_Lbl", "Output_File_Lbl", "FFmpeg_Memo",
                                 "Save_Log_Btn", "Process_ID_Lbl"})
            QVERIFY2(!frame->findChild<QWidget *>(QLatin1String(name)), name);

        const QString input = QDir(fx.sandbox.workDir()).filePath(QStringLiteral("clip.mp4"));
        struct Expect
        {
            const char *tab;
            const char *control;
            QString text;
            bool enabled;
        };
        const QList<Expect> expected{
            {"Trim", "End_Time_Lbl", QStringLiteral("00:00:10"), false},
            {"Trim", "Beginning_Time_Lbl", QStringLiteral("00:00:00"), false},
            {"Trim", "Conversion_All_RadioBtn", QStringLiteral("Convert all Video"), false},
            {"Input Info", "Input_File_Lbl", QStringLiteral("Input File path : ") + input, true},
            {"Input Info", "Duration_Lbl", QStringLiteral("Duration : 00:00:10"), true},
            {"Input Info", "FileSize_Lbl", QStringLiteral("File size : 1000 bytes"), true},
            {"Output Info", "Output_File_Lbl", QStringLiteral("Output File path : ") + job->OutputFilename(), true},
            {"Output Info", "Estimated_Filesize_Lbl", QStringLiteral("File size : 4 bytes"), true},
            {"Output Info", "Progression2_Lbl", QStringLiteral("Progression : 100 %"), true},
            {"Output Info", "Output_Folder_Btn", QStringLiteral("Folder"), true},
            {"Command Output", "Save_Log_Btn", QStringLiteral("Save Log"), true},
            {"Process", "Process_ID_Lbl", QStringLiteral("Process ID :"), true},
            {"Process", "MemoryUsage_Lbl", QStringLiteral("Memory Usage : "), true}};
        for (const Expect &e : expected) {
            openTab(job, QLatin1String(e.tab));
            auto *w = ctl<QWidget>(frame, e.control);
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *f = qobject_cast<QLineEdit *>(w))
                text = f->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            QCOMPARE(text, e.text);
            QVERIFY2(w->isEnabled() == e.enabled, e.control);
        }
        openTab(job, QStringLiteral("Command Output"));
        QCOMPARE(memoLines(job), (QStringList{"--> " + job->Command(), QString(), "line 1", "line 2", "line 3"}));
    }

    // Panels are built as they come into view: those scrolled out of it cost nothing until then.
    void panelsBuiltWhenScrolledIntoView()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->WMDropFiles(urlsMime(makeFiles(fx, QStringLiteral("v"), 12)).get());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TFrame1 *newest = fx.job(11)->Frame();
        TFrame1 *oldest = fx.job(0)->Frame();
        QTRY_VERIFY(newest->findChild<QPushButton *>(QStringLiteral("Convert_Btn")));
        QVERIFY(oldest->children().isEmpty());
        ctl<QScrollArea>(w, "ScrollBox1")->ensureWidgetVisible(oldest);
        QTRY_VERIFY(oldest->findChild<QPushButton *>(QStringLiteral("Convert_Btn")));
        QCOMPARE(ctl<QLabel>(oldest, "FileName_Lbl")->text(), QStringLiteral("File : v00000.mp4"));
        QVERIFY(fx.waitProbes());
    }

    // While a drop is taken in, panels passing through the view show their outline and name only;
    // once it is in, those then in view are built, and no others.
    void panelsInViewBuiltOnceTakenIn()
    {
        AppFixture fx;
        fx.installFakeTools();
        TMain_Frm *w = fx.open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->intake().setSliceMs(0);
        w->WMDropFiles(urlsMime(makeFiles(fx, QStringLiteral("t"), 40)).get());
        auto built = [&] {
            int n = 0;
            for (int i = 0; i < w->VideoConversions.Count(); ++i)
                n += fx.job(i)->Frame()->children().isEmpty() ? 0 : 1;
            return n;
        };
        int builtWhileTakingIn = 0;
        while (w->intake().busy()) {
            QCoreApplication::processEvents();
            builtWhileTakingIn = qMax(builtWhileTakingIn, built());
        }
        QCOMPARE(builtWhileTakingIn, 0);
        TFrame1 *newest = fx.job(39)->Frame();
        QTRY_VERIFY(newest->findChild<QPushButton *>(QStringLiteral("Convert_Btn")));
        QVERIFY(built() <= 3);
        QVERIFY(fx.waitProbes(120000));
    }

    void memoShowsNewestLogHasAll_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::newRow("page open while it runs") << true;
        QTest::newRow("page opened afterwards") << false;
    }

    // A run printing 12,000 lines: the panel shows the newest 5,000 under a line that says how
    // many came before; Save Log writes every line.
    void memoShowsNewestLogHasAll()
    {
        QFETCH(bool, watched);
        AppFixture fx;
        TVideoConversion *job = converted(fx, QStringLiteral("lines"), 12000, watched);
        QVERIFY(job);
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        openTab(job, QStringLiteral("Command Output"));
        const QStringList lines = memoLines(job);
        QCOMPARE(lines.size(), OutputSpool::kShownLines + 1);
        QCOMPARE(lines.at(0), QStringLiteral("--> 7002 earlier lines are in the log (Save Log writes the whole log)."));
        QCOMPARE(lines.at(1), QStringLiteral("line 7001"));
        QCOMPARE(lines.last(), QStringLiteral("line 12000"));

        const QString log = fx.sandbox.workDir() + "/log.txt";
        fx.dialogs.saveFileAnswer = log;
        job->Save_Log_BtnClick();
        const QByteArray bytes = readAll(log);
        QCOMPARE(bytes, readAll(job->job()->output().fileName()));
        QList<QByteArray> saved = bytes.split('\n');
        QCOMPARE(saved.size(), 12002 + 1);
        QCOMPARE(saved.takeLast(), QByteArray());
        QCOMPARE(saved.at(0), "--> " + job->Command().toUtf8() + "\r");
        for (int i = 1; i <= 12000; ++i)
            QCOMPARE(saved.at(i + 1), "line " + QByteArray::number(i) + "\r");
    }

    void spoolGoesWithJob_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("panel closed") << false;
        QTest::newRow("program quits") << true;
    }

    void spoolGoesWithJob()
    {
        QFETCH(bool, quit);
        AppFixture fx;
        TVideoConversion *job = converted(fx, QStringLiteral("lines"), 10, false);
        QVERIFY(job);
        const QString spool = job->job()->output().fileName();
        QVERIFY(spool.startsWith(fx.sandbox.cacheDir() + u'/'));
        QVERIFY(QFile::exists(spool));
        if (quit) {
            fx.window.reset();
            QVERIFY(!QFile::exists(spool));
        } else {
            job->Close_BtnClick();
            QTRY_VERIFY(!QFile::exists(spool));
        }
    }

    // One line of 200,000 characters reaches the log in pieces of 64 KiB; the panel shows each
    // piece longer than its bound cut, with how much more the log holds.
    void longLineCut()
    {
        AppFixture fx;
        TVideoConversion *job = converted(fx, QStringLiteral("long"), 200000, true);
        QVERIFY(job);
        const qsizetype max = LineAssembler::kMaxLine;
        const QString piece(max, u'x');
        const QStringList logged{"--> " + job->Command(), QString(), piece, piece, piece, QString(200000 - 3 * max, u'x')};
        const qsizetype most = OutputSpool::kShownLineLength;
        QStringList shown;
        for (const QString &line : logged) {
            shown << (line.size() <= most ? line
                                          : QString(most, u'x')
                                                + QStringLiteral(" ... (%1 more characters in the log)").arg(line.size() - most));
        }
        QCOMPARE(memoLines(job), shown);
        const QString log = fx.sandbox.workDir() + "/long.txt";
        fx.dialogs.saveFileAnswer = log;
        job->Save_Log_BtnClick();
        QCOMPARE(readAll(log), (logged.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }

    // Media written where the panel reads (a preset ending in "-f nut pipe:2") is output like any
    // other: cut into lines no longer than 64 KiB, shown cut within the panel's bounds, logged
    // whole. One ending in "-", for standard output, which nobody reads here, is refused.
    void mediaOnStandardOutput()
    {
        AppFixture fx;
        const QString clip = QDir(fx.sandbox.workDir()).filePath(QStringLiteral("clip.mp4"));
        QVERIFY(!TestEnv::makeClip(clip, 1).isEmpty());
        AppFixture::setPresets({QStringLiteral("To stdout")},
                               QStringLiteral("ffmpeg -i [InputFile] -c:v rawvideo -c:a pcm_s16le -f nut pipe:2"));
        fx.open();
        TVideoConversion *job = fx.addProbed(clip);
        QVERIFY(job);
        openTab(job, QStringLiteral("Command Output"));
        QSignalSpy ended(job->job(), &ConversionJob::ended);
        job->Convert_BtnClick();
        QVERIFY(ended.wait(120000));
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        const OutputSpool &out = job->job()->output();
        QVERIFY(out.lineCount() > 10);
        qsizetype shown = 0;
        for (const QString &line : memoLines(job)) {
            QVERIFY(line.size() <= OutputSpool::kShownLineLength + 50);
            shown += line.size();
        }
        QVERIFY(shown <= OutputSpool::kShownCharacters + 200);
        const QString log = fx.sandbox.workDir() + "/media.txt";
        fx.dialogs.saveFileAnswer = log;
        job->Save_Log_BtnClick();
        QCOMPARE(QFileInfo(log).size(), QFileInfo(out.fileName()).size());
        QVERIFY(fx.dialogs.shown.isEmpty());

        AppFixture::setPresets({QStringLiteral("To stdout")},
                               QStringLiteral("ffmpeg -i [InputFile] -c:v rawvideo -c:a pcm_s16le -f nut -"));
        const QString again = QDir(fx.sandbox.workDir()).filePath(QStringLiteral("again.mp4"));
        QVERIFY(QFile::copy(clip, again));
        TVideoConversion *refused = fx.addProbed(again);
        QVERIFY(refused);
        refused->Convert_BtnClick();
        QCOMPARE(refused->state(), QStringLiteral("Convert"));
        QCOMPARE(fx.dialogs.texts().size(), 1);
        QVERIFY2(fx.dialogs.texts().first().contains(QStringLiteral("standard output")), qPrintable(fx.dialogs.texts().first()));
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("-"))));
    }

    void unwritableCache_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("start"); // the first lines the panel shows
        QTest::addColumn<QString>("logStart");  // what the saved log starts with; %1 the reason
        QTest::addColumn<int>("logLines");
        QTest::newRow("a few lines") << 10 << QStringList{"--> COMMAND", QString(), "--> The log cannot be kept on disk (REASON): only the newest lines are kept.", "line 1"}
                                     << "--> COMMAND\r\n" << 13;
        QTest::newRow("more than shown") << 6000
                                         << QStringList{"--> 1003 earlier lines are not shown, and 1003 of them could not be kept: the log could not be written to disk.",
                                                        "line 1001"}
                                         << "--> 1003 lines are missing here: the log could not be written to disk (REASON).\r\nline 1001\r\n"
                                         << 5001;
    }

    // The cache folder cannot be written: the panel keeps its newest lines only, the conversion
    // is not held up, and Save Log says that earlier lines are missing.
    void unwritableCache()
    {
        QFETCH(int, count);
        QFETCH(QStringList, start);
        QFETCH(QString, logStart);
        QFETCH(int, logLines);
        AppFixture fx;
        const QString blocker = fx.makeFile(QStringLiteral("not a folder"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker));
        TVideoConversion *job = converted(fx, QStringLiteral("lines"), count, false);
        QVERIFY(job);
        QCOMPARE(job->state(), QStringLiteral("Terminated"));
        const QString reason = job->job()->output().troubleReason();
        QVERIFY(reason.startsWith(QLatin1String("cannot create the folder \"") + blocker));
        openTab(job, QStringLiteral("Command Output"));
        QStringList lines = memoLines(job);
        for (QString &s : start)
            s.replace(QLatin1String("COMMAND"), job->Command()).replace(QLatin1String("REASON"), reason);
        QCOMPARE(lines.mid(0, start.size()), start);
        QCOMPARE(lines.last(), QStringLiteral("line %1").arg(count));

        const QString log = fx.sandbox.workDir() + "/log.txt";
        fx.dialogs.saveFileAnswer = log;
        job->Save_Log_BtnClick();
        const QByteArray bytes = readAll(log);
        logStart.replace(QLatin1String("COMMAND"), job->Command()).replace(QLatin1String("REASON"), reason);
        QVERIFY2(bytes.startsWith(logStart.toUtf8()), bytes.left(300).constData());
        QVERIFY(bytes.endsWith("line " + QByteArray::number(count) + "\r\n"));
        QCOMPARE(bytes.count("\r\n"), logLines);
    }

    // The disk fills while a run's output is spooled: the panel says so, and the run goes on to
    // its end.
    void diskFullWhileSpooling()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVar), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setChildProcessModifier([] {
            // Room for the child's settings, presets and scripts, not for 8,000 lines of output:
            // the log's file is full before the lines the memo no longer shows, however the
            // output comes in batches.
            const struct rlimit lim = {16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            ::signal(SIGXFSZ, SIG_IGN);
        });
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(300000));
        QCOMPARE(p.exitCode(), 0);
        QHash<QString, QString> seen;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
            seen.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        QCOMPARE(seen.value(QStringLiteral("state")), QStringLiteral("Terminated"));
        QCOMPARE(seen.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(seen.value(QStringLiteral("incomplete")), QStringLiteral("1"));
        const QString note = seen.value(QStringLiteral("note"));
        QVERIFY2(note.startsWith(QLatin1String("--> The log could not be written to disk (")), qPrintable(note));
        QVERIFY2(note.endsWith(QLatin1String("): from here on only the newest lines are kept. The conversion goes on.")),
                 qPrintable(note));
        QVERIFY2(seen.value(QStringLiteral("header")).endsWith(QLatin1String(" could not be kept: the log could not be written to disk.")),
                 qPrintable(seen.value(QStringLiteral("header"))));
        QCOMPARE(seen.value(QStringLiteral("last")), QStringLiteral("line 8000"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVar))
        return runChild();
    tst_large_batches test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_large_batches.moc"
