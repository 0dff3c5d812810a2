// A drop of many files at once: time until every panel exists and until every probe has ended,
// peak memory, the most children alive at once, and how each grows from the small drop to the
// large one. Each drop runs in a fresh process of its own so that peaks do not carry over.

#include "BenchSupport.h"
#include "FakeDialogs.h"
#include "TestEnv.h"

#include "app/Main_Frm_Unit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

using namespace Bench;

namespace {

struct Phase
{
    int files = 0;
    int jobs = 0;
    double panelsSeconds = 0;
    double probesSeconds = 0;
    bool probesEnded = false;
    qint64 rssBefore = 0;
    qint64 peakRss = 0;
    int maxChildren = 0;
    int maxFds = 0;
    int dialogs = 0;
    QString dialogTexts;
};

// The measured side: one window, one drop.
int runPhase(int files, int timeoutSeconds)
{
    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    sandbox.installStarterPresets();
    const QDir work(sandbox.workDir());
    const QString clip = work.filePath(QStringLiteral("tiny.mp4"));
    if (TestEnv::makeClip(clip, 1, true, QStringLiteral("160x120"),
                          {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac")},
                          QStringLiteral("testsrc2"), kClipTimeoutMs).isEmpty()) {
        printLine(QStringLiteral("RESULT error=clip"));
        return 0;
    }
    QList<QUrl> urls;
    for (int i = 0; i < files; ++i) {
        const QString path = work.filePath(QStringLiteral("clip %1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(clip, path);
        urls << QUrl::fromLocalFile(path);
    }
    QMimeData mime;
    mime.setUrls(urls);

    TMain_Frm window;
    window.show();
    window.FormActivate();
    settle(200);

    Phase r;
    r.files = files;
    r.rssBefore = rssBytes();
    ResourceSampler sampler(10);
    sampler.start();
    QElapsedTimer clock;
    clock.start();
    window.WMDropFiles(&mime);
    r.panelsSeconds = double(clock.nsecsElapsed()) / 1e9;
    r.jobs = window.VideoConversions.Count();
    r.probesEnded = waitUntil(
        [&] {
            for (int i = 0; i < window.VideoConversions.Count(); ++i) {
                if (!window.VideoConversions.Items(i)->probeEnded())
                    return false;
            }
            return true;
        },
        timeoutSeconds * 1000, 5);
    r.probesSeconds = double(clock.nsecsElapsed()) / 1e9;
    settle(100); // panels painted with their probe results
    sampler.stop();
    r.peakRss = qMax(sampler.maxRss(), peakRssBytes());
    r.maxChildren = sampler.maxChildren();
    r.maxFds = sampler.maxFds();
    r.dialogs = int(dialogs.shown.size());
    QStringList distinct = dialogs.texts();
    distinct.removeDuplicates();
    r.dialogTexts = distinct.join(QStringLiteral("; ")).replace(u'\n', u' ');

    printLine(QStringLiteral("RESULT files=%1 jobs=%2 panels_s=%3 probes_s=%4 probes_ended=%5 rss_before=%6 peak_rss=%7 "
                             "max_children=%8 max_fds=%9 dialogs=%10")
                  .arg(r.files).arg(r.jobs).arg(r.panelsSeconds, 0, 'f', 4).arg(r.probesSeconds, 0, 'f', 4)
                  .arg(r.probesEnded ? 1 : 0).arg(r.rssBefore).arg(r.peakRss).arg(r.maxChildren).arg(r.maxFds)
                  .arg(r.dialogs));
    if (!r.dialogTexts.isEmpty())
        printLine(QStringLiteral("DIALOGS ") + r.dialogTexts);
    return 0;
}

bool readPhase(const QString &self, int files, int timeoutSeconds, Phase *r)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {QStringLiteral("--phase"), QString::number(files), QStringLiteral("--timeout"),
                   QString::number(timeoutSeconds)});
    p.waitForFinished(-1);
    const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n');
    bool found = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("DIALOGS ")))
            r->dialogTexts = line.mid(8);
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        QHash<QString, QString> kv;
        for (const QString &pair : line.mid(7).split(u' ', Qt::SkipEmptyParts))
            kv.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        if (kv.contains(QStringLiteral("error")))
            return false;
        r->files = kv.value(QStringLiteral("files")).toInt();
        r->jobs = kv.value(QStringLiteral("jobs")).toInt();
        r->panelsSeconds = kv.value(QStringLiteral("panels_s")).toDouble();
        r->probesSeconds = kv.value(QStringLiteral("probes_s")).toDouble();
        r->probesEnded = kv.value(QStringLiteral("probes_ended")) == QLatin1String("1");
        r->rssBefore = kv.value(QStringLiteral("rss_before")).toLongLong();
        r->peakRss = kv.value(QStringLiteral("peak_rss")).toLongLong();
        r->maxChildren = kv.value(QStringLiteral("max_children")).toInt();
        r->maxFds = kv.value(QStringLiteral("max_fds")).toInt();
        r->dialogs = kv.value(QStringLiteral("dialogs")).toInt();
        found = true;
    }
    return found;
}

QString growth(double small, double large)
{
    return small > 0 ? num(large / small, 2) : QStringLiteral("-");
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreen();
    QApplication app(argc, argv);
    const Options opt(argc, argv);
    if (opt.help()) {
        printLine(QStringLiteral("bench_intake_scale [--small N (200)] [--large N (1000)] [--timeout S (900)]"));
        return 0;
    }
    const int timeoutSeconds = opt.integer(QStringLiteral("--timeout"), 900);
    if (opt.flag(QStringLiteral("--phase")))
        return runPhase(opt.integer(QStringLiteral("--phase"), 200), timeoutSeconds);

    const int small = qMax(1, opt.integer(QStringLiteral("--small"), 200));
    const int large = qMax(1, opt.integer(QStringLiteral("--large"), 1000));
    const QString self = QCoreApplication::applicationFilePath();
    Phase a, b;
    printLine(QStringLiteral("Dropping %1 files...").arg(small));
    const bool okA = readPhase(self, small, timeoutSeconds, &a);
    printLine(QStringLiteral("Dropping %1 files...").arg(large));
    const bool okB = readPhase(self, large, timeoutSeconds, &b);
    if (!okA || !okB) {
        printLine(QStringLiteral("A drop could not be measured (ffmpeg missing?)."));
        return 0;
    }

    const double files = double(large) / double(small);
    auto row = [&](const QString &name, const QString &va, const QString &vb, const QString &g) {
        return QStringList{name, va, vb, g};
    };
    const qint64 growA = a.peakRss - a.rssBefore;
    const qint64 growB = b.peakRss - b.rssBefore;
    printTable(QStringLiteral("Intake at scale: one drop of %1 and of %2 files (linear growth = %3)")
                   .arg(small).arg(large).arg(num(files, 2)),
               {QStringLiteral("figure"), QStringLiteral("%1 files").arg(small), QStringLiteral("%1 files").arg(large),
                QStringLiteral("growth")},
               {row(QStringLiteral("jobs made"), QString::number(a.jobs), QString::number(b.jobs), growth(a.jobs, b.jobs)),
                row(QStringLiteral("every panel exists, s"), num(a.panelsSeconds, 3), num(b.panelsSeconds, 3),
                    growth(a.panelsSeconds, b.panelsSeconds)),
                row(QStringLiteral("every probe ended, s"), num(a.probesSeconds, 3), num(b.probesSeconds, 3),
                    growth(a.probesSeconds, b.probesSeconds)),
                row(QStringLiteral("peak RSS MiB"), mib(a.peakRss), mib(b.peakRss), growth(double(a.peakRss), double(b.peakRss))),
                row(QStringLiteral("RSS growth over the empty window MiB"), mib(growA), mib(growB), growth(double(growA), double(growB))),
                row(QStringLiteral("most live children"), QString::number(a.maxChildren), QString::number(b.maxChildren),
                    growth(a.maxChildren, b.maxChildren)),
                row(QStringLiteral("most open descriptors"), QString::number(a.maxFds), QString::number(b.maxFds),
                    growth(a.maxFds, b.maxFds)),
                row(QStringLiteral("dialogs shown"), QString::number(a.dialogs), QString::number(b.dialogs), QString())});

    // Close to linear: no figure grows by more than half as much again as the file count does.
    const double limit = files * 1.5;
    const bool linear = b.panelsSeconds <= limit * a.panelsSeconds && b.probesSeconds <= limit * a.probesSeconds
                        && double(growB) <= limit * double(qMax<qint64>(growA, 1));
    const bool noDialog = a.dialogs == 0 && b.dialogs == 0;
    const bool allProbed = a.probesEnded && b.probesEnded && a.jobs == small && b.jobs == large;
    printTable(QStringLiteral("Targets"),
               {QStringLiteral("figure"), QStringLiteral("target"), QStringLiteral("result")},
               {{QStringLiteral("growth of times and memory"), QStringLiteral("<= %1x (1.5 x linear)").arg(num(limit, 1)), verdict(linear)},
                {QStringLiteral("dialogs shown"), QStringLiteral("none"), verdict(noDialog)},
                {QStringLiteral("every file a job, every probe ended"), QStringLiteral("yes"), verdict(allProbed)}});
    for (const Phase *p : {&a, &b}) {
        if (!p->dialogTexts.isEmpty())
            printLine(QStringLiteral("dialogs with %1 files: %2").arg(p->files).arg(p->dialogTexts));
    }
    return 0;
}
