#include "AppFixture.h"

#include "app/About_Frm.h"
#include "app/Encoders_Unit.h"
#include "app/Main_Frm_Unit.h"
#include "app/Startup.h"
#include "platform/ui/QtDialogs.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

// Each window's title bar shows its own caption and nothing more, with the application named as
// the program sets itself up.
class tst_captions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setApplicationIdentity(); }

    void identity();
    void windows_data();
    void windows();
    void messageBoxes_data();
    void messageBoxes();
};

namespace {

// What the xcb and Wayland platforms put in a title bar (QPlatformWindow::formatWindowTitle): the
// window's title, followed by " — " and the application's display name when one was set and the
// title does not already end with it. A display name never set reads back as the application name.
QString titleBar(const QWindow *window)
{
    const QString title = window->title();
    const QString display = QGuiApplication::applicationDisplayName();
    if (display == QCoreApplication::applicationName() || title.endsWith(display))
        return title;
    return title + QStringLiteral(" \u2014 ") + display;
}

} // namespace

void tst_captions::identity()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(HARVOLT_APP_ID));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("harvolt-video-converter"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(HARVOLT_VERSION));
}

using WindowMaker = std::function<QWidget *(TMain_Frm *main)>;
Q_DECLARE_METATYPE(WindowMaker)

void tst_captions::windows_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main window") << WindowMaker([](TMain_Frm *main) -> QWidget * { return main; })
                                 << "Harvolt Video Converter";
    QTest::newRow("Presets Manager") << WindowMaker([](TMain_Frm *main) {
        main->PresetManager1Click();
        return main->lastSecondaryWindow();
    }) << "Presets Manager";
    QTest::newRow("About") << WindowMaker([](TMain_Frm *main) {
        main->About1Click();
        return main->lastSecondaryWindow();
    }) << "About";
    QTest::newRow("Encoders") << WindowMaker([](TMain_Frm *main) -> QWidget * {
        auto *encoders = new TEncoders_Frm(main);
        encoders->setAttribute(Qt::WA_DeleteOnClose);
        return encoders;
    }) << "Encoders";
}

void tst_captions::windows()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, caption);
    AppFixture fx;
    TMain_Frm *main = fx.open();
    main->show();
    QWidget *window = make(main);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(titleBar(window->windowHandle()), caption);
    if (window != main)
        window->close();
}

void tst_captions::messageBoxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "message";
    QTest::newRow("Yes / No") << "yesno";
    QTest::newRow("OK / Cancel") << "okcancel";
    QTest::newRow("choice") << "choice";
}

void tst_captions::messageBoxes()
{
    QFETCH(QString, kind);
    QtDialogs dialogs;
    QString shown;
    // Answers the box as soon as it is up, reading the title bar first.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible() && box->windowHandle()) {
                shown = titleBar(box->windowHandle());
                box->done(0);
            }
        }
    });
    closer.start();
    if (kind == QLatin1String("message"))
        dialogs.message(nullptr, QStringLiteral("Text"), IDialogs::Icon::Information, IDialogs::Button::Ok);
    else if (kind == QLatin1String("yesno"))
        dialogs.askYesNo(nullptr, QStringLiteral("Text"), IDialogs::Icon::Warning);
    else if (kind == QLatin1String("okcancel"))
        dialogs.askOkCancel(nullptr, QStringLiteral("Text"), IDialogs::Icon::None);
    else
        dialogs.askChoice(nullptr, QStringLiteral("Text"), {QStringLiteral("One"), QStringLiteral("Two")});
    QCOMPARE(shown, QStringLiteral("Harvolt Video Converter"));
}

QTEST_MAIN(tst_captions)
#include "tst_captions.moc"
