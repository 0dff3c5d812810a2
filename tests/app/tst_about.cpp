/*
 * Checks the About window: its fixed layout, its pictures, the version text, the links it opens
 * and the way the main window's menu brings it up. Tests build TAbout directly, apart from the
 * menu test, which goes through AppFixture and the main window. Clicks are checked against the
 * addresses recorded by FakeDialogs. The functions ending in _data supply rows that Qt Test feeds
 * one by one to the test of the same name.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "FakeDialogs.h"

#include "app/About_Frm.h"
#include "app/Main_Frm_Unit.h"

#include <QLabel>
#include <QUrlQuery>
#include <QtTest>

class tst_about : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void pictures();
    void versionShownOnActivation();
    void links_data();
    void links();
    void feedbackUrlEncoding_data();
    void feedbackUrlEncoding();
    void menuCommandOpensWindow();
};

// Empty text marks a picture, whose width must match exactly, and an empty family skips the font
// checks. The rectangles are relative to the window.
void tst_about::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Label1") << "Label1" << QRect(8, 11, 135, 15) << "This app. is powered by :" << "Calibri" << false;
    QTest::newRow("Image1") << "Image1" << QRect(27, 35, 150, 40) << "" << "" << false;
    QTest::newRow("Label2") << "Label2" << QRect(8, 98, 91, 15) << "Buy me a coffee :" << "Calibri" << false;
    QTest::newRow("Image4") << "Image4" << QRect(35, 123, 133, 62) << "" << "" << false;
    QTest::newRow("Label3") << "Label3" << QRect(18, 191, 171, 25) << "Send me an E-mail" << "Calibri" << true;
}

void tst_about::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);

    TAbout w;
    QCOMPARE(w.objectName(), QStringLiteral("About"));
    QCOMPARE(w.windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), QSize(203, 231));
    QCOMPARE(w.maximumSize(), QSize(203, 231));
    auto *label = w.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), geometry.topLeft());
    QCOMPARE(label->height(), geometry.height());
    // A text label may grow when its font is replaced by a wider one; the pictures may not.
    if (text.isEmpty() || label == ctl<QLabel>(&w, "Label3")) {
        // Label3 is held to its exact width although it has text; its centred alignment, checked
        // in pictures(), depends on that box.
        QCOMPARE(label->width(), geometry.width());
    } else {
        QVERIFY(label->width() >= geometry.width());
        // The size hint is the room the text needs in the font really used, so this fails when a
        // label would be cut off.
        QVERIFY(label->sizeHint().width() <= label->width());
    }
    QCOMPARE(label->text(), text);
    if (!family.isEmpty()) {
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pointSize(), 10);
        QCOMPARE(label->font().bold(), bold);
    }
}

void tst_about::pictures()
{
    TAbout w;
    for (QLabel *picture : {ctl<QLabel>(&w, "Image1"), ctl<QLabel>(&w, "Image4")}) {
        QVERIFY(!picture->pixmap().isNull());
        // Without scaled contents a pixmap twice the label's size would be cropped instead of
        // shrunk to fit. Image1, 150 by 40, carries one of 300 by 80.
        QVERIFY(picture->hasScaledContents());
        // Drawn at twice the box, so that it stays sharp on a scaled screen.
        QCOMPARE(picture->pixmap().size(), picture->size() * 2);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    }
    // The e-mail label and the texts keep the window's cursor.
    for (QLabel *text : {ctl<QLabel>(&w, "Label1"), ctl<QLabel>(&w, "Label2"), ctl<QLabel>(&w, "Label3"), ctl<QLabel>(&w, "Label_Version")})
        QVERIFY(!text->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(ctl<QLabel>(&w, "Label3")->alignment(), Qt::AlignCenter);
}

void tst_about::versionShownOnActivation()
{
    TAbout w;
    // Before the window is shown the label holds only its prefix.
    QCOMPARE(ctl<QLabel>(&w, "Label_Version")->text(), QStringLiteral("Version :"));
    QCOMPARE(ctl<QLabel>(&w, "Label_Version")->pos(), QPoint(5, 215));
    w.show();
    // Compared straight after show() with no event processing asked for in between, so the number
    // has to be filled in by the time show() returns.
    QCOMPARE(ctl<QLabel>(&w, "Label_Version")->text(), QStringLiteral("Version : 1.0.0.0"));
}

void tst_about::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("url");

    QTest::newRow("ffmpeg picture") << "Image1" << "https://ffmpeg.org/";
    QTest::newRow("donation picture") << "Image4" << "https://ffmpeg.org/donations.html";
    // QString::arg replaces the lowest-numbered marker, here %1, and so leaves the %20 escapes
    // alone. A second arg() call on this text would take %20 for a marker and break the address.
    QTest::newRow("e-mail label") << "Label3"
                                  << QStringLiteral("mailto:%1?subject=Ondrix%20user%20feedback&body=Hello,")
                                         .arg(QStringLiteral(HARVOLT_FEEDBACK_ADDRESS));
}

void tst_about::links()
{
    QFETCH(QString, control);
    QFETCH(QString, url);

    // Declared before the window, so it is destroyed after it and is in place for the whole life
    // of the window.
    FakeDialogs dialogs;
    TAbout w;
    w.show();
    auto *label = w.findChild<QLabel *>(control);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(dialogs.openedUrls.size(), 1);
    // The fully encoded form keeps %20 visible; the default form of toString would show spaces and
    // not match the row.
    QCOMPARE(dialogs.openedUrls.constFirst().toString(QUrl::FullyEncoded), url);
    QVERIFY(w.isVisible());

    // A click on a plain label opens nothing.
    QTest::mouseClick(ctl<QLabel>(&w, "Label1"), Qt::LeftButton);
    // The count is still the one from the first click, which shows that the second added nothing.
    QCOMPARE(dialogs.openedUrls.size(), 1);
}

void tst_about::feedbackUrlEncoding_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("plain") << "someone@example.org"
                           << "mailto:someone@example.org?subject=Ondrix%20user%20feedback&body=Hello,";
    // A plus sign is legal in a mail address and must reach the mail program as it is, neither
    // escaped nor turned into a space.
    QTest::newRow("plus sign") << "some+one@example.org"
                               << "mailto:some+one@example.org?subject=Ondrix%20user%20feedback&body=Hello,";
}

void tst_about::feedbackUrlEncoding()
{
    QFETCH(QString, address);
    QFETCH(QString, encoded);
    const QUrl url = TAbout::FeedbackUrl(address);
    QCOMPARE(url.toString(QUrl::FullyEncoded), encoded);
    // What the mail program reads back.
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), address);
    const QUrlQuery query(url);
    // Full decoding turns each %20 back into a space, so this compares the text a reader would
    // see.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Ondrix user feedback"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("Hello,"));
}

void tst_about::menuCommandOpensWindow()
{
    AppFixture fx;
    TMain_Frm *w = fx.open();
    // A known position for the main window makes the expected place below a fixed number: 60 + 20
    // and 40 + 20 give (80, 60).
    w->move(60, 40);
    ctl<QAction>(w, "About1")->trigger();
    // The QPointer becomes null when the window is destroyed, which the last check relies on; a
    // plain pointer would dangle.
    QPointer<TAbout> about = qobject_cast<TAbout *>(w->lastSecondaryWindow());
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), QPoint(80, 60));
    QCOMPARE(ctl<QLabel>(about, "Label_Version")->text(), QStringLiteral("Version : 1.0.0.0"));
    about->close();
    // Deferred deletions normally wait for control to return to the event loop, which does not
    // happen inside this test. Naming the event type delivers them now, so the check that follows
    // proves that closing the window also deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_about)
#include "tst_about.moc"
