#pragma once

#include <QString>

#include <optional>

// "General" number text: up to 15 significant digits, no trailing zeros, no grouping,
// digits 0-9 and the locale's decimal separator ('25', '33.33', '0').
QString GeneralFormat(double value);

// Nearest integer, halves to even; saturates at the 64-bit limits, NaN gives 0.
qint64 RoundHalfEven(double value);

// The magnitude of `v`; the lowest 64-bit value, which has none that fits, gives the highest.
qint64 AbsSaturated(qint64 v);

// A number as ffmpeg and ffplay print it: '.' as the decimal point whatever the locale,
// no grouping, nothing around it. Not-a-number and infinities are refused.
std::optional<double> ParseToolNumber(const QString &text);
