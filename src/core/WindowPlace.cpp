/*
 * Stores the window's rectangle as four integers and fits a kept one to the screens at hand.
 * Reading turns a negative width or height into 0, which fitting takes as no size kept and
 * replaces with the fallback.
 */
#include "core/WindowPlace.h"

#include "core/Registry_Unit.h"

namespace WindowPlace {

QRect Read()
{
    using Registry_Unit::ReadRegistryInteger;
    return QRect(ReadRegistryInteger(QStringLiteral("Left")), ReadRegistryInteger(QStringLiteral("Top")),
                 qMax(0, ReadRegistryInteger(QStringLiteral("Width"))), qMax(0, ReadRegistryInteger(QStringLiteral("Height"))));
}

void Write(const QRect &place)
{
    Registry_Unit::WriteRegistryIntegers({{QStringLiteral("Left"), place.x()},
                                          {QStringLiteral("Top"), place.y()},
                                          {QStringLiteral("Width"), place.width()},
                                          {QStringLiteral("Height"), place.height()}});
}

QRect Fit(const QRect &kept, const QSize &fallbackSize, const QList<QRect> &screens)
{
    QRect place(kept.topLeft(), kept.width() > 0 && kept.height() > 0 ? kept.size() : fallbackSize);
    if (screens.isEmpty())
        return place;
    // The screen that shares the largest area with the window wins; the first one stands when none
    // overlaps.
    QRect screen = screens.constFirst();
    qint64 most = 0;
    for (const QRect &s : screens) {
        const QRect common = s.intersected(place);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            screen = s;
        }
    }
    // Shrinking comes first, or the upper bounds below could fall under the lower ones. right() is
    // one less than the true edge: on a screen from 0 to 1919 a window 800 wide starts at 1120 at
    // most.
    place.setSize(place.size().boundedTo(screen.size()));
    place.moveLeft(qBound(screen.left(), place.left(), screen.right() + 1 - place.width()));
    place.moveTop(qBound(screen.top(), place.top(), screen.bottom() + 1 - place.height()));
    return place;
}

} // namespace WindowPlace
