#pragma once

#include <QProcessEnvironment>

// The environment ffplay is started with, made from the program's own (`given`). In a Wayland
// session SDL 2 tries X11 first and reaches the desktop through XWayland when there is one, or
// fails where there is none: ffplay is asked for Wayland, with X11 as the fallback, unless the
// user chose a video driver. Everything else passes unchanged.
QProcessEnvironment PlayerEnvironment(const QProcessEnvironment &given);
