#pragma once

#include <QObject>
#include <QtGlobal>

// A window's control found by its object name, as a user's tools would find it; a name that is
// not there stops the test at once.
template <typename W>
W *ctl(const QObject *root, const char *name)
{
    W *found = root ? root->findChild<W *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("No control named %s", name);
    return found;
}
