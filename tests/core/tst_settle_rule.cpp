// When a file arriving in a watched folder is whole: the settle rule fed looks one after the
// other, without waiting, and the names of files still coming.
#include "core/SettleRule.h"

#include <QtTest>

// A macro with an argument is replaced only where a bracket follows its name. That lets looks_data
// name a verdict S as well, as long as no bracket comes right after it.
#define S(x) QStringLiteral(x)

using Look = SettleRule::Look;
using Verdict = SettleRule::Verdict;
// QtTest keeps table columns by meta type, so both lists need one for addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Look>)
Q_DECLARE_METATYPE(QList<Verdict>)

class tst_settle_rule : public QObject
{
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
    void partialNames_data();
    void partialNames();
};

void tst_settle_rule::looks_data()
{
    // A look gives the size, the modification time, whether a writer has the file open, and when
    // the look was taken, in milliseconds. A size of -1 means the file is not there.
    QTest::addColumn<QList<Look>>("looks");
    QTest::addColumn<QList<Verdict>>("verdicts");
    constexpr qint64 t = 1000; // any modification time
    const Verdict W = Verdict::Waiting, S = Verdict::Settled, G = Verdict::Gone;
    // A settle time of 2 s throughout.
    QTest::newRow("quiet for the settle time") << QList<Look>{{10, t, false, 0}, {10, t, false, 1999}, {10, t, false, 2000}}
                                              << QList<Verdict>{W, W, S};
    // The size last changes at 1500, so 3000 is too early and 3500 is exactly 2000 later.
    QTest::newRow("growing restarts the wait")
        << QList<Look>{{10, t, false, 0}, {20, t, false, 1500}, {20, t, false, 3000}, {20, t, false, 3500}}
        << QList<Verdict>{W, W, W, S};
    QTest::newRow("a new time, same size") << QList<Look>{{10, t, false, 0}, {10, t + 1, false, 1900}, {10, t + 1, false, 2500},
                                                         {10, t + 1, false, 3900}}
                                          << QList<Verdict>{W, W, W, S};
    // An open writer holds back the verdict but does not restart the wait: nothing changed since
    // 0, so the first look after closing settles.
    QTest::newRow("still open for writing") << QList<Look>{{10, t, true, 0}, {10, t, true, 5000}, {10, t, false, 5100}}
                                           << QList<Verdict>{W, W, S};
    // An empty file does not settle however long it stays so; the wait counts from 9500, when it
    // has bytes.
    QTest::newRow("empty waits") << QList<Look>{{0, t, false, 0}, {0, t, false, 9000}, {5, t, false, 9500}, {5, t, false, 11500}}
                                << QList<Verdict>{W, W, W, S};
    // Size and time are the same as before, yet the wait starts anew at 2500, because the absence
    // cleared what was remembered.
    QTest::newRow("gone, then back: a new file")
        << QList<Look>{{10, t, false, 0}, {-1, 0, false, 1000}, {10, t, false, 2500}, {10, t, false, 4500}}
        << QList<Verdict>{W, G, W, S};
    QTest::newRow("shrinking, as a file written again") << QList<Look>{{50, t, false, 0}, {5, t + 9, false, 2500}, {5, t + 9, false, 4500}}
                                                       << QList<Verdict>{W, W, S};
}

void tst_settle_rule::looks()
{
    QFETCH(QList<Look>, looks);
    QFETCH(QList<Verdict>, verdicts);
    SettleRule rule(2000);
    // One rule takes the whole row in order, since each verdict depends on the earlier looks.
    QList<Verdict> got;
    for (const Look &look : looks)
        got << rule.feed(look);
    QCOMPARE(got, verdicts);
}

void tst_settle_rule::partialNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("partial");
    QTest::newRow("a clip") << S("clip.mp4") << false;
    QTest::newRow("a download") << S("clip.mp4.part") << true;
    QTest::newRow("Chrome's") << S("clip.mp4.crdownload") << true;
    QTest::newRow("upper case") << S("CLIP.MP4.PART") << true;
    QTest::newRow("a temporary file") << S("clip.tmp") << true;
    QTest::newRow("an editor's backup") << S("clip.mkv~") << true;
    QTest::newRow("hidden") << S(".clip.mp4") << true;
    QTest::newRow("rsync's") << S(".clip.mp4.Xy12Ab") << true;
    // The word counts only as the name's ending, not at its start.
    QTest::newRow("part in the middle") << S("part.mp4") << false;
    QTest::newRow("a dot inside") << S("my.clip.mov") << false;
}

void tst_settle_rule::partialNames()
{
    QFETCH(QString, name);
    QFETCH(bool, partial);
    QCOMPARE(SettleRule::IsPartialName(name), partial);
}

QTEST_GUILESS_MAIN(tst_settle_rule)
#include "tst_settle_rule.moc"
