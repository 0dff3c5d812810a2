#pragma once

#include <QList>
#include <QRect>

// Where the main window was left and how large it was: "Left", "Top", "Width" and "Height" in
// the settings. A size of 0 (never kept, or kept before sizes were) means the window's own.
namespace WindowPlace {

QRect Read();
void Write(const QRect &place);

// The kept place made to lie within one of the screens' free areas: the one holding most of it,
// else the first. Too large a size shrinks to that area, an empty one becomes `fallbackSize`; the
// window then moves as little as it must to be whole on that screen.
QRect Fit(const QRect &kept, const QSize &fallbackSize, const QList<QRect> &screens);

} // namespace WindowPlace
