// A quality search on a file's panel: its line under the progress bar (where a failure's reason
// goes, and never over one), every try in the tooltip, and the words of its figures.
#include "Controls.h"
#include "PanelControls.h"
#include "panel/Frame.h"
#include "panel/SearchText.h"
#include "core/File_Unit.h"
#include "core/Time_Unit.h"

#include <QLabel>
#include <QtTest>

using namespace QualitySearch;

namespace {

// A search under way: -crf 23 has three SSIM values, -crf 26 is the try going on and has none yet.
// The mean of the three is 2.9453 / 3 = 0.98177, written as 0.9818 in the texts; the worst is
// 0.9790.
Figures searching()
{
    Figures f;
    f.option = QStringLiteral("-crf");
    f.target = 0.98;
    f.tries = {Try{23, {0.9812, 0.9790, 0.9851}, {1000, 1000, 1000}, 1}, Try{26, {}, {}, 0}};
    return f;
}

// The same search once it is over. It builds on searching(), so a change there moves these rows
// too. The open try at the end is replaced, not added to, which is why the line counts 2 tries;
// its mean is 2.9067 / 3 = 0.9689.
Figures chosen()
{
    Figures f = searching();
    f.tries.back() = Try{26, {0.9705, 0.9650, 0.9712}, {800, 800, 800}, 1};
    f.ending = Ending::Found;
    f.chosen = 23;
    f.prediction = {3 * 1024 * 1024, 75};
    return f;
}

} // namespace

class tst_search_line : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("steps");
        const QString first = QStringLiteral("-crf 23: worst SSIM 0.9790, mean 0.9818");
        QTest::newRow("no search") << Figures() << QString() << QString();
        // The try without figures is named in the line but left out of the steps, which hold just
        // -crf 23.
        QTest::newRow("searching") << searching()
                                   << QStringLiteral("Searching the quality: trying -crf 26 for SSIM 0.9800 · ") + first << first;
        // Size and time go through the program's own helpers, so this row checks the sentence and
        // not how they write 3 MiB or 75 s.
        QTest::newRow("chosen") << chosen() << QStringLiteral("-crf 23 chosen after 2 tries, about %1, encoded in about %2")
                                                   .arg(File_Unit::BytesToReadableSize(3 * 1024 * 1024),
                                                        Time_Unit::SecondsToReadableTime(75))
                                << first + QStringLiteral("\n-crf 26: worst SSIM 0.9650, mean 0.9689");
        // A result kept from before has no tries: the line gives no count and no size, and the
        // steps are empty.
        Figures kept;
        kept.option = QStringLiteral("-crf");
        kept.target = 0.98;
        kept.kept = true;
        kept.ending = Ending::Found;
        kept.chosen = 31;
        QTest::newRow("kept") << kept << QStringLiteral("-crf 31, found before") << QString();
        // Without a prediction the line gives neither size nor time. The chosen 0 is printed as a
        // value, not taken for none.
        Figures missed = chosen();
        missed.ending = Ending::BestMisses;
        missed.chosen = 0;
        missed.prediction = {};
        QTest::newRow("the best misses") << missed << QStringLiteral("-crf 0: the best there is, below SSIM 0.9800")
                                         << first + QStringLiteral("\n-crf 26: worst SSIM 0.9650, mean 0.9689");
    }

    void texts()
    {
        QFETCH(Figures, figures);
        const SearchTexts texts = PanelSearch(figures);
        QTEST(texts.line, "line");
        QTEST(texts.steps, "steps");
    }

    // Under the bar, in the failure's place: nothing else on the page moves, and a failure's
    // reason, when there is one, is what shows.
    void lineOnThePanel()
    {
        TFrame1 frame;
        frame.resize(530, 157);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        PanelControls f(&frame);
        auto *search = ctl<QLabel>(&frame, "Search_Lbl");
        auto *reason = ctl<QLabel>(&frame, "Failure_Lbl");
        QVERIFY(search->isHidden());
        const QList<QWidget *> others = {f->preset_Combo, f->Panel5, f->Progression_Lbl, f->ProgressBar,
                                         f->Convert_Btn, f->Panel3, f->Panel4, f->AboutForm};
        // Taken once the window is exposed and before the first showSearch(), so the comparison
        // below starts from the page as it was without the line.
        QList<QRect> before;
        for (QWidget *w : others)
            before << w->geometry();
        const int height = frame.height();

        const SearchTexts texts = PanelSearch(chosen());
        frame.showSearch(texts.line, texts.steps);
        QTRY_VERIFY(search->isVisible());
        // One line, cut where the page is too narrow for it.
        const QString shown = search->text();
        // Either the whole line or a cut one: chopped(1) takes off the ellipsis, and what is left
        // must be the start of the full line.
        QVERIFY2(shown == texts.line || (shown.endsWith(QChar(0x2026)) && texts.line.startsWith(shown.chopped(1))),
                 qPrintable(shown));
        QCOMPARE(search->toolTip(), texts.steps);
        // mapTo() gives the label's top in Panel4's coordinates, whichever widget holds it
        // directly; Panel4 has to be one of its ancestors.
        QVERIFY(search->mapTo(f->Panel4, QPoint(0, 0)).y() >= f->ProgressBar->geometry().bottom());
        QCOMPARE(frame.height(), height);
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(others.at(i)->geometry(), before.at(i));

        frame.showFailure(QStringLiteral("exit code 1"));
        QTRY_VERIFY(reason->isVisible());
        QVERIFY(search->isHidden());
        // Clearing the reason brings the search back without another showSearch(): the frame has
        // to keep the line while a failure covers it.
        frame.showFailure(QString());
        QTRY_VERIFY(search->isVisible());
        frame.showSearch(QString(), QString());
        QVERIFY(search->isHidden());
    }
};

QTEST_MAIN(tst_search_line)
#include "tst_search_line.moc"
