// The window and the desktop: the "When the queue ends" menu, what it does when Convert All ends,
// closing mid-queue, a lone conversion ending unseen, and the countdown dialog itself. Real ffmpeg,
// a private D-Bus daemon with fake services.
#include "AppFixture.h"
#include "Controls.h"
#include "DesktopBus.h"
#include "PanelControls.h"

#include "app/Main_Frm_Unit.h"
#include "platform/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

constexpr int kWait = 60000;
const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
const char *const kChoices[] = {"WhenDoneNothing1", "WhenDoneQuit1", "WhenDoneSuspend1", "WhenDonePowerOff1"};

void choose(TMain_Frm *w, const char *action)
{
    ctl<QAction>(w, action)->trigger();
}

QString checkedChoice(TMain_Frm *w)
{
    QString checked;
    for (const char *name : kChoices) {
        if (ctl<QAction>(w, name)->isChecked())
            checked += QString::fromLatin1(name);
    }
    return checked;
}

} // namespace

class tst_when_done : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_short;
    QString m_long;

    // The window with `count` probed jobs on copies of `clip`, and every job's preset `command`.
    TMain_Frm *openWithClips(AppFixture &fx, const QString &clip, int count, const QString &command)
    {
        fx.setPresets({"Preset"}, command);
        TMain_Frm *w = fx.open();
        for (int i = 0; i < count; ++i) {
            const QString path = fx.sandbox.workDir() + QStringLiteral("/c%1.mp4").arg(i);
            if (!QFile::copy(clip, path))
                return nullptr;
            w->AddFile(path);
        }
        return fx.waitProbes(kWait) ? w : nullptr;
    }

    // Waits until a marker notification sent now has come, and with it all the window sent before.
    static bool roundTrip(TMain_Frm *w, FakeDesktop &fake)
    {
        w->desktopLink().session().notify(QStringLiteral("marker"), QString());
        return QTest::qWaitFor([&] { return !fake.notes.isEmpty() && fake.notes.constLast().summary == "marker"; }, kWait);
    }

private slots:
    void initTestCase()
    {
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        if (!PrivateBus::daemonInstalled())
            QSKIP("dbus-daemon is not installed");
        m_short = TestEnv::makeClip(m_media.filePath("short.mp4"), 1, true, QStringLiteral("64x48"));
        m_long = TestEnv::makeClip(m_media.filePath("long.mp4"), 8, true, QStringLiteral("64x48"));
        QVERIFY(!m_short.isEmpty());
        QVERIFY(!m_long.isEmpty());
    }

    void menu_data()
    {
        QTest::addColumn<bool>("withBus");
        QTest::newRow("logind there") << true;
        QTest::newRow("no bus") << false;
    }

    // Four exclusive choices, "Do nothing" first and chosen; suspend and power off only where logind
    // allows them.
    void menu()
    {
        QFETCH(bool, withBus);
        AppFixture fx;
        std::optional<PrivateBus> bus;
        std::unique_ptr<FakeDesktop> fake;
        if (withBus) {
            bus.emplace();
            fake = std::make_unique<FakeDesktop>(bus->address());
            QVERIFY(fake->connected());
        }
        TMain_Frm *w = fx.open();
        QMenu *menu = ctl<QMenu>(w, "WhenDone1");
        QCOMPARE(menu->title(), "When the queue ends");
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"Do nothing", "Quit the program", "Suspend", "Power off"}));
        QCOMPARE(checkedChoice(w), "WhenDoneNothing1");
        QVERIFY(ctl<QAction>(w, "WhenDoneQuit1")->actionGroup()->isExclusive());
        QVERIFY(ctl<QAction>(w, "WhenDoneQuit1")->isEnabled());
        if (withBus) {
            QTRY_VERIFY_WITH_TIMEOUT(ctl<QAction>(w, "WhenDoneSuspend1")->isEnabled(), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(ctl<QAction>(w, "WhenDonePowerOff1")->isEnabled(), kWait);
        } else {
            QVERIFY(!ctl<QAction>(w, "WhenDoneSuspend1")->isEnabled());
            QVERIFY(!ctl<QAction>(w, "WhenDonePowerOff1")->isEnabled());
        }
        choose(w, "WhenDoneQuit1");
        QCOMPARE(checkedChoice(w), "WhenDoneQuit1");
        QCOMPARE(w->desktopLink().whenDone(), DesktopLink::WhenDone::Quit);
        choose(w, "WhenDoneNothing1");
        QCOMPARE(checkedChoice(w), "WhenDoneNothing1");
        QCOMPARE(w->desktopLink().whenDone(), DesktopLink::WhenDone::Nothing);
    }

    void suspendWhenDone_data()
    {
        QTest::addColumn<bool>("countdownEnds");
        QTest::newRow("countdown runs out") << true;
        QTest::newRow("countdown cancelled") << false;
    }

    // Convert All ends: the notification, the countdown, then logind's Suspend unless cancelled; the
    // menu is back at "Do nothing" either way.
    void suspendWhenDone()
    {
        QFETCH(bool, countdownEnds);
        AppFixture fx;
        PrivateBus bus;
        FakeDesktop fake(bus.address());
        QVERIFY(fake.connected());
        TMain_Frm *w = openWithClips(fx, m_short, 2, kQuick);
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(ctl<QAction>(w, "WhenDoneSuspend1")->isEnabled(), kWait);
        choose(w, "WhenDoneSuspend1");
        fx.dialogs.answers = {countdownEnds};
        choose(w, "ConvertAll1");
        QTRY_COMPARE_WITH_TIMEOUT(checkedChoice(w), "WhenDoneNothing1", kWait);
        if (countdownEnds)
            QTRY_COMPARE_WITH_TIMEOUT(fake.callsOf("Suspend"), QStringList{"false"}, kWait);
        QVERIFY(roundTrip(w, fake));
        QCOMPARE(fake.callsOf("Suspend"), countdownEnds ? QStringList{"false"} : QStringList{});
        QCOMPARE(fake.callsOf("PowerOff"), QStringList{});
        QStringList texts = fx.dialogs.texts();
        texts.sort();
        QCOMPARE(texts, (QStringList{"Convert All has ended : 2 converted, 0 failed.",
                                     "The queue has ended. The computer will be suspended in 60 seconds."}));
        QCOMPARE(fake.notes.constFirst().summary, "Convert All has ended");
        QCOMPARE(fake.notes.constFirst().body, "2 converted, 0 failed, 0 skipped");
        QCOMPARE(fx.dialogs.unexpected, 0);
    }

    // "Quit the program": the event loop ends once the queue has, after the notification went out.
    void quitWhenDone()
    {
        AppFixture fx;
        PrivateBus bus;
        FakeDesktop fake(bus.address());
        QVERIFY(fake.connected());
        TMain_Frm *w = openWithClips(fx, m_short, 2, kQuick);
        QVERIFY(w);
        choose(w, "WhenDoneQuit1");
        choose(w, "ConvertAll1");
        // Should it never quit, the loop ends anyway, with a code of its own.
        QTimer never;
        never.setSingleShot(true);
        connect(&never, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        never.start(kWait);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!w->conversionQueue().busy());
        QCOMPARE(fx.job(0)->state(), "Terminated");
        QCOMPARE(fx.job(1)->state(), "Terminated");
        QCOMPARE(fake.callsOf("Notify"), QStringList{"Convert All has ended|2 converted, 0 failed, 0 skipped"});
        // It closed as a confirmed close does: the window's place is remembered.
        QFile settings(fx.sandbox.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Left"));
    }

    // Closing the window mid-queue: the lock goes at once, and suspend, chosen for the queue's end,
    // does not happen.
    void closeMidQueue()
    {
        AppFixture fx;
        PrivateBus bus;
        FakeDesktop fake(bus.address());
        QVERIFY(fake.connected());
        TMain_Frm *w = openWithClips(fx, m_long, 2, kPaced);
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(ctl<QAction>(w, "WhenDoneSuspend1")->isEnabled(), kWait);
        choose(w, "WhenDoneSuspend1");
        choose(w, "Parallel1");
        choose(w, "ConvertAll1");
        QTRY_VERIFY_WITH_TIMEOUT(w->desktopLink().session().inhibited(), kWait);
        QVERIFY(fake.lockHeld());
        QCOMPARE(fake.callsOf("Inhibit"), QStringList{"sleep:idle|Harvolt Video Converter|Converting 2 files|block"});
        fx.dialogs.answers = {true};
        QVERIFY(w->close());
        QCOMPARE(fx.dialogs.texts(), QStringList{"Really close ?"});
        QVERIFY(!fake.lockHeld());
        QTRY_VERIFY_WITH_TIMEOUT(!fx.job(0)->job()->writingOutput(), kWait);
        bool after = false;
        QMetaObject::invokeMethod(this, [&] { after = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(after);
        fx.window.reset();
        QVERIFY(!fx.dialogs.texts().join(u'|').contains("suspended"));
        QCOMPARE(fake.callsOf("Suspend"), QStringList{});
        QCOMPARE(fake.callsOf("Notify"), QStringList{});
        QCOMPARE(fake.locksGiven(), 1);
    }

    // A conversion started from its panel, ending while the window is not the active one.
    void loneConversionUnseen()
    {
        AppFixture fx;
        PrivateBus bus;
        FakeDesktop fake(bus.address());
        QVERIFY(fake.connected());
        TMain_Frm *w = openWithClips(fx, m_short, 1, kQuick);
        QVERIFY(w);
        QVERIFY(!w->isActiveWindow());
        QTest::mouseClick(panel(fx.job(0))->Convert_Btn, Qt::LeftButton);
        QVERIFY(AppFixture::waitEnd(fx.job(0)));
        QTRY_COMPARE_WITH_TIMEOUT(fake.callsOf("Notify"),
                                  QStringList{"Conversion of c0.mp4 has ended|1 converted, 0 failed, 0 skipped"}, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!fake.callsOf("ScreenSaver.Inhibit").isEmpty() || fake.locksGiven() == 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!fake.lockHeld(), kWait);
    }

    void countdownDialog_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("runs out") << false;
        QTest::newRow("cancelled") << true;
    }

    void countdownDialog()
    {
        QFETCH(bool, cancel);
        QtDialogs qtDialogs;
        const int seconds = cancel ? 60 : 1;
        QString shown;
        // The dialog is modal: it is looked at, and cancelled, from inside its own loop.
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            look.stop();
            if (cancel)
                box->button(QMessageBox::Cancel)->click();
        });
        look.start(10);
        const bool reached = qtDialogs.countdown(nullptr, QStringLiteral("Going in %1 seconds."), seconds);
        QCOMPARE(reached, !cancel);
        QCOMPARE(shown, QStringLiteral("Going in %1 seconds.").arg(seconds));
    }
};

QTEST_MAIN(tst_when_done)
#include "tst_when_done.moc"
