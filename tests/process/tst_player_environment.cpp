// What ffplay's environment becomes: asked for Wayland in a Wayland session, unless the user chose
// a video driver; nothing else changes.
#include "process/PlayerEnvironment.h"

#include <QtTest>

// Feeds small made-up environments to PlayerEnvironment() and compares the result in two steps:
// the video driver against the row's expectation, then everything else against what was given. The
// rows show the rule: a non-empty WAYLAND_DISPLAY without a non-empty SDL_VIDEODRIVER yields
// "wayland,x11", and otherwise the driver stays as it was. No process or display is needed, so it
// runs without a GUI application.
class tst_player_environment : public QObject
{
    Q_OBJECT
private slots:
    void videoDriver_data()
    {
        QTest::addColumn<QStringList>("given"); // NAME=VALUE
        QTest::addColumn<QString>("driver");    // what SDL_VIDEODRIVER becomes; "-" for not set

        const QStringList common{"HOME=/home/u", "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
        QTest::newRow("no display at all") << common << "-";
        QTest::newRow("X11 session") << common + QStringList{"DISPLAY=:0"} << "-";
        QTest::newRow("X11 session, driver chosen") << common + QStringList{"DISPLAY=:0", "SDL_VIDEODRIVER=x11"} << "x11";
        QTest::newRow("Wayland session") << common + QStringList{"WAYLAND_DISPLAY=wayland-0"} << "wayland,x11";
        QTest::newRow("Wayland with XWayland")
            << common + QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland"} << "wayland,x11";
        // The variable may hold a full socket path instead of a name; either counts as a Wayland
        // session.
        QTest::newRow("Wayland socket by its path") << common + QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1"}
                                                    << "wayland,x11";
        QTest::newRow("Wayland, user chose X11")
            << common + QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "SDL_VIDEODRIVER=x11"} << "x11";
        QTest::newRow("Wayland, user chose dummy") << common + QStringList{"WAYLAND_DISPLAY=wayland-0", "SDL_VIDEODRIVER=dummy"}
                                                   << "dummy";
        QTest::newRow("Wayland, user chose a list")
            << common + QStringList{"WAYLAND_DISPLAY=wayland-0", "SDL_VIDEODRIVER=x11,wayland"} << "x11,wayland";
        // SDL reads an empty value as none chosen.
        QTest::newRow("Wayland, empty choice") << common + QStringList{"WAYLAND_DISPLAY=wayland-0", "SDL_VIDEODRIVER="}
                                               << "wayland,x11";
        // Set but empty counts as no Wayland session, so no driver is added.
        QTest::newRow("empty WAYLAND_DISPLAY") << common + QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << "-";
        QTest::newRow("nothing given") << QStringList{} << "-";
    }

    void videoDriver()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, driver);
        QProcessEnvironment env;
        // Splits at the first '=' only, so a value may contain more of them. "SDL_VIDEODRIVER="
        // gives an empty value that is still set, unlike a name left out.
        for (const QString &pair : std::as_const(given))
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));

        const QProcessEnvironment made = PlayerEnvironment(env);

        const QString name = QStringLiteral("SDL_VIDEODRIVER");
        // The dash keeps "not set" apart from "set to nothing", which value() alone would both
        // return as an empty string.
        QCOMPARE(made.contains(name) ? made.value(name) : QStringLiteral("-"), driver);
        // The rest is the program's own, as it was.
        QProcessEnvironment rest = made;
        // The driver is taken out of both copies, so the comparison catches any other variable
        // added, lost or changed.
        rest.remove(name);
        QProcessEnvironment givenRest = env;
        givenRest.remove(name);
        QCOMPARE(rest.toStringList(), givenRest.toStringList());
    }
};

QTEST_GUILESS_MAIN(tst_player_environment)
#include "tst_player_environment.moc"
