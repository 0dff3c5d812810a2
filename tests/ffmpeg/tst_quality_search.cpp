// Where the samples go, and the search for the cheapest value whose worst sample reaches the
// target: run over SSIM lines ffmpeg printed for three samples of one clip at every x264 crf.
#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/QualitySearch.h"

#include <QtTest>

#include <cmath>
#include <map>

using namespace QualitySearch;

namespace {

// "CRF BEGIN BYTES LINE": a sample starting at BEGIN encoded at CRF, its size, and the ssim
// filter's line for it against the same stretch of the input.
struct Recorded
{
    std::map<int, Try> byValue;
};

const Recorded &recorded()
{
    static const Recorded table = [] {
        Recorded r;
        QFile file(QStringLiteral(HARVOLT_TEST_DATA_DIR "/ffmpeg-5.1/ssim-x264-crf.txt"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing recorded SSIM lines");
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList words = line.split(u' ');
            const int crf = words.at(0).toInt();
            const std::optional<QualityMeasure::Ssim> ssim =
                QualityMeasure::ReadSsimLine(line.section(u' ', 3));
            if (!ssim)
                qFatal("unread line %s", qPrintable(line));
            Try &t = r.byValue[crf];
            t.value = crf;
            t.scores.push_back(ssim->all);
            t.bytes.push_back(words.at(2).toLongLong());
        }
        return r;
    }();
    return table;
}

const Scale x264{QStringLiteral("-crf"), 0, 51, 1, 23};

struct Run
{
    QList<double> tried;
    Decision decision;
};

Run search(const Scale &scale, double target, const std::function<Try(double)> &encode)
{
    Run run;
    std::vector<Try> tries;
    for (;;) {
        const Decision decision = Decide(scale, target, tries);
        if (decision.ending != Ending::Searching) {
            run.decision = decision;
            return run;
        }
        if (run.tried.contains(decision.next))
            qFatal("tried twice: %g", decision.next);
        run.tried << decision.next;
        tries.push_back(encode(decision.next));
    }
}

} // namespace

Q_DECLARE_METATYPE(QualitySearch::Scale)

class tst_quality_search : public QObject
{
    Q_OBJECT

private slots:
    void placeSamples_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QList<double>>("begins");
        QTest::addColumn<double>("length");
        QTest::newRow("30 s") << 0.0 << 30.0 << QList<double>{3.5, 13.5, 23.5} << 3.0;
        QTest::newRow("a range from 100 s") << 100.0 << 30.0 << QList<double>{103.5, 113.5, 123.5} << 3.0;
        QTest::newRow("just three") << 0.0 << 9.0 << QList<double>{0, 3, 6} << 3.0;
        QTest::newRow("short: three parts") << 0.0 << 6.0 << QList<double>{0, 2, 4} << 2.0;
        QTest::newRow("ten minutes: four") << 0.0 << 600.0 << QList<double>{73.5, 223.5, 373.5, 523.5} << 3.0;
        QTest::newRow("three hours: twelve at most")
            << 0.0 << 10800.0
            << QList<double>{448.5, 1348.5, 2248.5, 3148.5, 4048.5, 4948.5, 5848.5, 6748.5, 7648.5, 8548.5, 9448.5, 10348.5} << 3.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << QList<double>{} << 0.0;
    }

    void placeSamples()
    {
        QFETCH(double, begin);
        QFETCH(double, seconds);
        QFETCH(QList<double>, begins);
        QFETCH(double, length);
        const std::vector<Span> spans = PlaceSamples(begin, seconds);
        QList<double> got;
        for (const Span &span : spans) {
            got << span.begin;
            QCOMPARE(span.seconds, length);
            QVERIFY(span.begin >= begin && span.begin + span.seconds <= begin + seconds + 1e-9);
        }
        QCOMPARE(got, begins);
    }

    void scaleFor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Scale>("scale");
        QTest::newRow("x264, its own crf") << "ffmpeg -i in.mp4 -c:v libx264 -preset medium -crf 20 -c:a aac out.mp4" << true
                                           << Scale{"-crf", 0, 51, 1, 20};
        QTest::newRow("x265, no crf") << "ffmpeg -i in.mp4 -c:v libx265 out.mkv" << true << Scale{"-crf", 0, 51, 1, 28};
        QTest::newRow("vp9") << "ffmpeg -i in.mp4 -c:v libvpx-vp9 -crf 32 -b:v 0 out.webm" << true << Scale{"-crf", 0, 63, 1, 32};
        QTest::newRow("mpeg4 by -qscale:v") << "ffmpeg -i in.mp4 -c:v mpeg4 -qscale:v 5 out.avi" << true << Scale{"-q:v", 2, 31, 1, 5};
        QTest::newRow("theora grows better") << "ffmpeg -i in.mp4 -c:v libtheora -q:v 7 out.ogv" << true
                                             << Scale{"-q:v", 10, 0, 1, 7};
        QTest::newRow("a value off the scale") << "ffmpeg -i in.mp4 -c:v libx264 -crf 70 out.mp4" << true
                                               << Scale{"-crf", 0, 51, 1, 51};
        QTest::newRow("copy") << "ffmpeg -i in.mp4 -c copy out.mkv" << false << Scale{};
        QTest::newRow("no video") << "ffmpeg -i in.mp4 -vn -c:a aac out.m4a" << false << Scale{};
        QTest::newRow("an unknown encoder") << "ffmpeg -i in.mp4 -c:v h264_nvenc out.mp4" << false << Scale{};
    }

    void scaleFor()
    {
        QFETCH(QString, command);
        QFETCH(bool, known);
        QFETCH(Scale, scale);
        const std::optional<Scale> found = ScaleFor(command.split(u' '));
        QCOMPARE(found.has_value(), known);
        if (known)
            QCOMPARE(*found, scale);
    }

    void snap_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("snapped");
        QTest::newRow("on a step") << 23.0 << 23.0;
        QTest::newRow("between") << 23.4 << 23.0;
        QTest::newRow("below the best") << -3.0 << 0.0;
        QTest::newRow("beyond the cheapest") << 60.0 << 51.0;
    }

    void snap()
    {
        QFETCH(double, value);
        QFETCH(double, snapped);
        QCOMPARE(x264.snap(value), snapped);
    }

    // The steps of the search over the recorded clip, for each target, and what it chose.
    void recordedSearch_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<QList<double>>("tried");
        QTest::addColumn<int>("ending");
        QTest::addColumn<double>("chosen");
        QTest::newRow("good (0.96)") << 0.96 << QList<double>{23, 13} << int(Ending::Found) << 13.0;
        QTest::newRow("high (0.98)") << 0.98 << QList<double>{23, 10} << int(Ending::Found) << 10.0;
        QTest::newRow("visually lossless (0.99)") << 0.99 << QList<double>{23, 10, 6} << int(Ending::Found) << 6.0;
        QTest::newRow("0.995") << 0.995 << QList<double>{23, 10, 2} << int(Ending::Found) << 2.0;
        QTest::newRow("0.7: cheaper than the start") << 0.7 << QList<double>{23, 26, 40, 45} << int(Ending::Found) << 45.0;
        QTest::newRow("0.975") << 0.975 << QList<double>{23, 10} << int(Ending::Found) << 10.0;
        QTest::newRow("0.93") << 0.93 << QList<double>{23, 17} << int(Ending::Found) << 17.0;
        QTest::newRow("0.85: next to the start") << 0.85 << QList<double>{23, 21} << int(Ending::Found) << 21.0;
        QTest::newRow("0.5: the cheapest passes") << 0.5 << QList<double>{23, 29, 51} << int(Ending::CheapestPasses) << 51.0;
    }

    void recordedSearch()
    {
        QFETCH(double, target);
        QFETCH(QList<double>, tried);
        QFETCH(int, ending);
        QFETCH(double, chosen);
        const Run run = search(x264, target, [](double value) { return recorded().byValue.at(int(value)); });
        QCOMPARE(run.tried, tried);
        QCOMPARE(int(run.decision.ending), ending);
        QCOMPARE(run.decision.chosen, chosen);
        // The worst sample of the value chosen meets the target, and at most kCloseSteps cheaper
        // values do: beyond them, every cheaper value has a sample below it.
        QVERIFY(recorded().byValue.at(int(chosen)).worst() >= target);
        if (run.decision.ending == Ending::Found)
            QVERIFY(recorded().byValue.at(int(chosen) + kCloseSteps + 1).worst() < target);
    }

    // Made-up figures for what a clip seldom gives: a value that no sample passes, a scale that
    // grows better, scores that do not fall evenly, a VMAF target.
    void madeUpSearch_data()
    {
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<double>("target");
        QTest::addColumn<QList<double>>("scores"); // the worst sample's score at each value from 0 up
        QTest::addColumn<QList<double>>("tried");
        QTest::addColumn<int>("ending");
        QTest::addColumn<double>("chosen");
        QList<double> low;
        for (int v = 0; v <= 51; ++v)
            low << 0.9 - v * 0.005;
        QTest::newRow("the best misses") << x264 << 0.95 << low << QList<double>{23, 13, 0} << int(Ending::BestMisses) << 0.0;
        // MPEG-4's q from 1 to 31, its usual 4.
        const Scale mpeg4{QStringLiteral("-q:v"), 1, 31, 1, 4};
        QList<double> q;
        for (int v = 0; v <= 31; ++v)
            q << 1.0 - 0.002 * v;
        QTest::newRow("mpeg4's q") << mpeg4 << 0.98 << q << QList<double>{4, 6} << int(Ending::Found) << 6.0;
        // A value that grows better, from 0 (cheapest) to 10 (best).
        const Scale better{QStringLiteral("-q"), 10, 0, 1, 5};
        QList<double> rising;
        for (int v = 0; v <= 10; ++v)
            rising << 0.90 + 0.01 * v;
        QTest::newRow("a scale that grows better") << better << 0.955 << rising << QList<double>{5, 7} << int(Ending::Found)
                                                   << 7.0;
        // Scores that jump about around the target: the search keeps within its bracket, and
        // takes the cheapest value that passed below the best that missed.
        QList<double> uneven;
        for (int v = 0; v <= 51; ++v)
            uneven << (v < 20 ? 0.99 : v < 30 ? (v % 2 ? 0.97 : 0.985) : 0.9);
        QTest::newRow("uneven scores") << x264 << 0.98 << uneven << QList<double>{23, 19} << int(Ending::Found) << 19.0;
        // An SSIM that falls a mere 0.4 dB a step (a scene that hardly moves): the slope the first
        // two tries measure is followed to its crossing, in one jump rather than quarter-scale steps.
        QList<double> flat;
        for (int v = 0; v <= 51; ++v)
            flat << 1.0 - std::pow(10.0, -(28.0 - 0.4 * (v - 23)) / 10);
        QTest::newRow("a flat slope") << x264 << 0.98 << flat << QList<double>{23, 34, 50} << int(Ending::Found) << 50.0;
        QList<double> vmaf;
        for (int v = 0; v <= 51; ++v)
            vmaf << 100.0 - 1.5 * v;
        QTest::newRow("VMAF 93") << x264 << 93.0 << vmaf << QList<double>{23, 15, 4} << int(Ending::Found) << 4.0;
    }

    void madeUpSearch()
    {
        QFETCH(Scale, scale);
        QFETCH(double, target);
        QFETCH(QList<double>, scores);
        QFETCH(QList<double>, tried);
        QFETCH(int, ending);
        QFETCH(double, chosen);
        const Run run = search(scale, target, [&](double value) {
            return Try{value, {scores.at(int(value)) + 0.001, scores.at(int(value))}, {1000, 1000}, 1};
        });
        QCOMPARE(run.tried, tried);
        QCOMPARE(int(run.decision.ending), ending);
        QCOMPARE(run.decision.chosen, chosen);
    }

    void outOfTries()
    {
        // Eight tries and the bracket still wider than a step: the cheapest that passed.
        std::vector<Try> tries;
        for (const double v : {2.0, 4.0, 6.0, 8.0, 10.0, 12.0, 20.0, 16.0})
            tries.push_back(Try{v, {v <= 12 ? 0.99 : 0.9}, {1}, 1});
        QCOMPARE(Decide(x264, 0.98, tries), (Decision{Ending::OutOfTries, 0, 12}));
        // None passed, and none at the best end: the best tried.
        tries.clear();
        for (const double v : {23.0, 11.0, 8.0, 5.0, 4.0, 3.0, 2.0, 1.0})
            tries.push_back(Try{v, {0.9 - v / 100}, {1}, 1});
        QCOMPARE(Decide(x264, 0.98, tries), (Decision{Ending::OutOfTries, 0, 1}));
    }

    void predict_data()
    {
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<double>("encodeSeconds");
        QTest::addColumn<double>("rangeSeconds");
        QTest::addColumn<qint64>("predictedBytes");
        QTest::addColumn<double>("predictedSeconds");
        QTest::newRow("three samples of 4 s, 120 s") << QList<qint64>{100000, 200000, 300000} << 6.0 << 120.0 << qint64(6000000)
                                                     << 60.0;
        QTest::newRow("no time") << QList<qint64>{100000, 200000, 300000} << 0.0 << 24.0 << qint64(1200000) << -1.0;
        QTest::newRow("no range") << QList<qint64>{1, 2, 3} << 1.0 << 0.0 << qint64(-1) << -1.0;
    }

    void predict()
    {
        QFETCH(QList<qint64>, bytes);
        QFETCH(double, encodeSeconds);
        QFETCH(double, rangeSeconds);
        Try chosen{23, {0.99, 0.99, 0.99}, std::vector<qint64>(bytes.begin(), bytes.end()), encodeSeconds};
        const std::vector<Span> samples{{3, 4}, {13, 4}, {23, 4}};
        const Prediction prediction = Predict(chosen, samples, rangeSeconds);
        QTEST(prediction.bytes, "predictedBytes");
        QTEST(prediction.seconds, "predictedSeconds");
    }
};

QTEST_GUILESS_MAIN(tst_quality_search)
#include "tst_quality_search.moc"
