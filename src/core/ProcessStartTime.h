#pragma once

#include <QtGlobal>

#include <optional>

// When a process started, in clock ticks after boot (field 22 of /proc/<pid>/stat); nothing when
// there is no such process. A process id is used again once its process has ended: the id and
// this time together name one process.
std::optional<quint64> ProcessStartTime(qint64 pid);
