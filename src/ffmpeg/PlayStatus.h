#pragma once

#include <QString>

#include <optional>

// The playback position (whole seconds, halves to even) of the newest ffplay status line that
// starts with a number; nothing when no line does. `output` is ffplay's output as it wrote it.
std::optional<qint32> LastPlayPosition(const QString &output);
