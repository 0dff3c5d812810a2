// The one bound of a session's ffmpeg runs: its shares by kind, its waiters served in order, its
// places given back by their tokens.
#include "process/RunBudget.h"

#include <QThread>
#include <QtTest>

#include <vector>

using Kind = RunBudget::Kind;

Q_DECLARE_METATYPE(RunBudget::Kind)

namespace {

// What each kind holds already: {conversions, probes, pictures}.
using Held = QList<int>;

std::vector<RunBudget::Slot> takeMany(RunBudget &runs, Kind kind, int n)
{
    std::vector<RunBudget::Slot> places;
    for (int i = 0; i < n; ++i) {
        places.push_back(runs.take(kind));
        if (!places.back())
            return {};
    }
    return places;
}

// Gives every slot back; the waiters served meanwhile may put theirs in `places` again.
void releaseAll(std::vector<RunBudget::Slot> &places)
{
    std::vector<RunBudget::Slot> gone = std::move(places);
    places.clear();
    gone.clear();
}

} // namespace

class tst_run_budget : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        RunBudget runs;
        const int cores = QThread::idealThreadCount();
        QCOMPARE(runs.share(Kind::Conversion), qMax(1, cores / 2));
        QCOMPARE(runs.share(Kind::Probe), qMax(4, 2 * cores));
        QCOMPARE(runs.share(Kind::Picture), qMax(1, cores));
        for (const Kind kind : {Kind::Conversion, Kind::Probe, Kind::Picture})
            QCOMPARE(runs.share(kind), RunBudget::defaultShare(kind));
        QVERIFY(!runs.probesShareConversions());
        QVERIFY(!runs.held());
        QCOMPARE(runs.bound(), runs.share(Kind::Conversion) + runs.share(Kind::Probe) + runs.share(Kind::Picture));
        QCOMPARE(runs.running(), 0);
    }

    // Whether a run of each kind gets a slot now, for what is held already and how the shares
    // are set: conversions 2, probes 3, pictures 1.
    void shares_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("held");
        QTest::addColumn<Held>("holding");
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("conversion");
        QTest::addColumn<bool>("probe");
        QTest::addColumn<bool>("picture");

        QTest::newRow("each its own share, all free") << false << false << Held{0, 0, 0} << 6 << true << true << true;
        QTest::newRow("conversions full") << false << false << Held{2, 0, 0} << 6 << false << true << true;
        QTest::newRow("probes full") << false << false << Held{0, 3, 0} << 6 << true << false << true;
        QTest::newRow("pictures full") << false << false << Held{0, 0, 1} << 6 << true << true << false;
        QTest::newRow("all full") << false << false << Held{2, 3, 1} << 6 << false << false << false;
        QTest::newRow("held: no conversion, probes and pictures go on")
            << false << true << Held{0, 0, 0} << 6 << false << true << true;
        QTest::newRow("probes in the conversions' share, all free") << true << false << Held{0, 0, 0} << 3 << true << true << true;
        QTest::newRow("probes in the conversions' share, one of each")
            << true << false << Held{1, 1, 0} << 3 << false << false << true;
        QTest::newRow("probes in the conversions' share, two probes")
            << true << false << Held{0, 2, 0} << 3 << false << false << true;
        QTest::newRow("probes in the conversions' share, held") << true << true << Held{0, 0, 0} << 3 << false << false << true;
    }

    void shares()
    {
        QFETCH(bool, shared);
        QFETCH(bool, held);
        QFETCH(Held, holding);
        QFETCH(int, bound);
        QFETCH(bool, conversion);
        QFETCH(bool, probe);
        QFETCH(bool, picture);

        RunBudget runs;
        runs.setShare(Kind::Conversion, 2);
        runs.setShare(Kind::Probe, 3);
        runs.setShare(Kind::Picture, 1);
        runs.setProbesShareConversions(shared);
        QCOMPARE(runs.bound(), bound);
        std::vector<RunBudget::Slot> places;
        const Kind kinds[] = {Kind::Conversion, Kind::Probe, Kind::Picture};
        for (int i = 0; i < 3; ++i) {
            std::vector<RunBudget::Slot> taken = takeMany(runs, kinds[i], holding.at(i));
            QCOMPARE(int(taken.size()), holding.at(i));
            for (RunBudget::Slot &slot : taken)
                places.push_back(std::move(slot));
        }
        runs.setHeld(held);
        QCOMPARE(runs.running(), holding.at(0) + holding.at(1) + holding.at(2));

        // Each kind asked alone, the others as they were.
        const bool expected[] = {conversion, probe, picture};
        for (int i = 0; i < 3; ++i) {
            RunBudget::Slot slot = runs.take(kinds[i]);
            QCOMPARE(bool(slot), expected[i]);
            if (slot)
                QCOMPARE(slot.kind(), kinds[i]);
        }
        QVERIFY(runs.running() <= runs.bound());
    }

    // Waiters are served in the order they came, each as soon as a slot is given back.
    void waitingInOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("conversions") << Kind::Conversion;
        QTest::newRow("probes") << Kind::Probe;
        QTest::newRow("pictures") << Kind::Picture;
    }

    void waitingInOrder()
    {
        QFETCH(Kind, kind);
        RunBudget runs;
        runs.setShare(kind, 1);
        RunBudget::Slot first = runs.take(kind);
        QVERIFY(first);
        QVERIFY(!runs.take(kind));

        QList<int> served;
        std::vector<RunBudget::Slot> places;
        QList<RunBudget::Ticket> tickets;
        for (int i = 1; i <= 4; ++i) {
            tickets << runs.wait(kind, [&served, &places, i](RunBudget::Slot slot) {
                served << i;
                places.push_back(std::move(slot));
            });
        }
        QCOMPARE(runs.waiting(kind), 4);
        QVERIFY(served.isEmpty());
        // Nobody jumps the line, not even with a slot free for a moment.
        QVERIFY(runs.cancel(tickets.at(2)));
        QVERIFY(!runs.cancel(tickets.at(2)));
        first.reset();
        QCOMPARE(served, QList<int>{1});
        QVERIFY(!runs.take(kind));
        releaseAll(places);
        QCOMPARE(served, (QList<int>{1, 2}));
        releaseAll(places);
        QCOMPARE(served, (QList<int>{1, 2, 4}));
        QCOMPARE(runs.waiting(kind), 0);
        QVERIFY(!runs.cancel(tickets.at(0))); // served
        releaseAll(places);
        QCOMPARE(runs.running(kind), 0);
        // With room, a waiter is served inside its own wait.
        runs.wait(kind, [&served, &places](RunBudget::Slot slot) {
            served << 5;
            places.push_back(std::move(slot));
        });
        QCOMPARE(served.constLast(), 5);
        QCOMPARE(runs.running(kind), 1);
    }

    // The conversions come first in the share the probes draw on, and a slot a probe gives back
    // goes to the next probe only from the event loop.
    void conversionsFirst()
    {
        RunBudget runs;
        runs.setShare(Kind::Conversion, 1);
        runs.setProbesShareConversions(true);
        RunBudget::Slot probe = runs.take(Kind::Probe);
        QVERIFY(probe);
        QStringList served;
        std::vector<RunBudget::Slot> places;
        const auto as = [&served, &places](const QString &name) {
            return [&served, &places, name](RunBudget::Slot slot) {
                served << name;
                places.push_back(std::move(slot));
            };
        };
        runs.wait(Kind::Probe, as(QStringLiteral("probe")));
        runs.wait(Kind::Conversion, as(QStringLiteral("conversion")));
        // The slot the probe gives back goes to the conversion that waits; the probe waits on.
        probe.reset();
        QCOMPARE(served, QStringList{QStringLiteral("conversion")});
        QCoreApplication::processEvents();
        QCOMPARE(served, QStringList{QStringLiteral("conversion")});
        releaseAll(places);
        QCOMPARE(served, (QStringList{QStringLiteral("conversion"), QStringLiteral("probe")}));

        // Whoever hears of the probe's end first takes its slot for a conversion.
        runs.wait(Kind::Probe, as(QStringLiteral("second probe")));
        releaseAll(places);
        QCOMPARE(served.size(), 2);
        RunBudget::Slot next = runs.take(Kind::Conversion);
        QVERIFY(next);
        QCoreApplication::processEvents();
        QCOMPARE(served.size(), 2);
        next.reset();
        QCOMPARE(served.constLast(), QStringLiteral("second probe"));

        // Held, the share starts nothing, probes neither; released, the conversions first.
        releaseAll(places);
        runs.setHeld(true);
        runs.wait(Kind::Probe, as(QStringLiteral("held probe")));
        runs.wait(Kind::Conversion, as(QStringLiteral("held conversion")));
        QCoreApplication::processEvents();
        QCOMPARE(served.size(), 3);
        runs.setHeld(false);
        QCOMPARE(served.constLast(), QStringLiteral("held conversion"));
        QCOMPARE(runs.waiting(Kind::Probe), 1);
        releaseAll(places);
        QCOMPARE(served.constLast(), QStringLiteral("held probe"));
        QCOMPARE(runs.running(), 1);
    }

    // A slot is one place, given back once: when its token goes, is reset, or is moved over.
    void tokenGivesBack()
    {
        RunBudget runs;
        runs.setShare(Kind::Picture, 2);
        {
            RunBudget::Slot a = runs.take(Kind::Picture);
            QCOMPARE(runs.running(Kind::Picture), 1);
            RunBudget::Slot b = std::move(a);
            QVERIFY(!a);
            QVERIFY(b);
            QCOMPARE(runs.running(Kind::Picture), 1);
            RunBudget::Slot c = runs.take(Kind::Picture);
            QCOMPARE(runs.running(Kind::Picture), 2);
            QVERIFY(!runs.take(Kind::Picture));
            c = std::move(b); // c's own place goes back
            QCOMPARE(runs.running(Kind::Picture), 1);
            c.reset();
            c.reset();
            QCOMPARE(runs.running(Kind::Picture), 0);
            RunBudget::Slot d = runs.take(Kind::Picture);
            QCOMPARE(runs.running(Kind::Picture), 1);
        }
        QCOMPARE(runs.running(), 0);
        // A token that outlives its budget gives back nothing, harmlessly.
        RunBudget::Slot orphan;
        {
            RunBudget gone;
            orphan = gone.take(Kind::Probe);
            QVERIFY(orphan);
        }
        orphan.reset();
        QVERIFY(!orphan);
    }

    // A share changed while runs hold places: they keep them; lowered, nothing new starts until
    // fewer hold places than the new share; raised, the waiters are served at once.
    void changeShare_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("waiters");
        QTest::addColumn<int>("servedAtOnce");
        QTest::addColumn<QList<int>>("servedAsEachEnds"); // the waiters served so far as each holder ends

        QTest::newRow("lowered from 3 to 1") << 3 << 1 << 2 << 0 << QList<int>{0, 0, 1};
        QTest::newRow("lowered from 3 to 2") << 3 << 2 << 2 << 0 << QList<int>{0, 1, 2};
        QTest::newRow("raised from 1 to 3") << 1 << 3 << 3 << 2 << QList<int>{3};
        QTest::newRow("the same") << 2 << 2 << 1 << 0 << QList<int>{1, 1};
    }

    void changeShare()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, waiters);
        QFETCH(int, servedAtOnce);
        QFETCH(QList<int>, servedAsEachEnds);

        // The waiters' places outlive the budget: a waiter left may be served as the holders go.
        int served = 0;
        std::vector<RunBudget::Slot> servedPlaces;
        RunBudget runs;
        runs.setShare(Kind::Conversion, from);
        std::vector<RunBudget::Slot> holders = takeMany(runs, Kind::Conversion, from);
        QCOMPARE(int(holders.size()), from);
        for (int i = 0; i < waiters; ++i) {
            runs.wait(Kind::Conversion, [&served, &servedPlaces](RunBudget::Slot slot) {
                ++served;
                servedPlaces.push_back(std::move(slot));
            });
        }
        runs.setShare(Kind::Conversion, to);
        QCOMPARE(runs.share(Kind::Conversion), to);
        QCOMPARE(served, servedAtOnce);
        QCOMPARE(runs.running(Kind::Conversion), from + servedAtOnce);
        for (int i = 0; i < servedAsEachEnds.size(); ++i) {
            holders.at(size_t(i)).reset();
            QCOMPARE(served, servedAsEachEnds.at(i));
            // Those that hold their places still, and the waiters served.
            QCOMPARE(runs.running(Kind::Conversion), from - (i + 1) + served);
        }
    }

    // A share never goes below what makes sense: a conversion and a picture at least, probes may
    // get none.
    void shareLimits_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("share");
        QTest::newRow("conversions 0") << Kind::Conversion << 0 << 1;
        QTest::newRow("conversions -2") << Kind::Conversion << -2 << 1;
        QTest::newRow("probes 0") << Kind::Probe << 0 << 0;
        QTest::newRow("probes -1") << Kind::Probe << -1 << 0;
        QTest::newRow("pictures 0") << Kind::Picture << 0 << 1;
        QTest::newRow("pictures 5") << Kind::Picture << 5 << 5;
    }

    void shareLimits()
    {
        QFETCH(Kind, kind);
        QFETCH(int, asked);
        QFETCH(int, share);
        RunBudget runs;
        runs.setShare(kind, asked);
        QCOMPARE(runs.share(kind), share);
        QCOMPARE(bool(runs.take(kind)), share > 0);
    }

    // A claim waits for one slot at a time while it asks, and no longer.
    void claim()
    {
        RunBudget runs;
        runs.setShare(Kind::Probe, 1);
        RunBudget::Slot holder = runs.take(Kind::Probe);
        int granted = 0;
        RunBudget::Slot got;
        {
            RunBudget::Claim claim(&runs, Kind::Probe, [&](RunBudget::Slot slot) {
                ++granted;
                got = std::move(slot);
            });
            claim.ask(true);
            claim.ask(true);
            QVERIFY(claim.asking());
            QCOMPARE(runs.waiting(Kind::Probe), 1);
            claim.ask(false);
            QVERIFY(!claim.asking());
            QCOMPARE(runs.waiting(Kind::Probe), 0);
            claim.ask(true);
            holder.reset();
            QCOMPARE(granted, 1);
            QVERIFY(got);
            QVERIFY(!claim.asking());
            got.reset();
            holder = runs.take(Kind::Probe);
            claim.ask(true);
        }
        // Gone with its owner.
        QCOMPARE(runs.waiting(Kind::Probe), 0);
        holder.reset();
        QCOMPARE(granted, 1);
    }
};

QTEST_GUILESS_MAIN(tst_run_budget)
#include "tst_run_budget.moc"
