#pragma once

#include <QLatin1String>

// A widget given its object name as it is made, so that tests and style sheets find it.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}
