#pragma once

#include <QProcessEnvironment>

// The environment ffplay is started with, made from the program's own (`given`). SDL 2 takes X11
// first, so in a Wayland session the preview would go through XWayland wherever there is one:
// ffplay is asked for Wayland, with X11 as the fallback, unless the user chose a video driver.
// Everything else passes unchanged.
QProcessEnvironment PlayerEnvironment(const QProcessEnvironment &given);
