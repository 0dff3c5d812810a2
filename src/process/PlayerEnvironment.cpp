#include "process/PlayerEnvironment.h"

QProcessEnvironment PlayerEnvironment(const QProcessEnvironment &given)
{
    QProcessEnvironment env = given;
    const QString driver = QStringLiteral("SDL_VIDEODRIVER");
    // SDL takes an empty value for none; since 2.0.22 it tries a list's names in turn.
    if (!given.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() && given.value(driver).isEmpty())
        env.insert(driver, QStringLiteral("wayland,x11"));
    return env;
}
