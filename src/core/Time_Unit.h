#pragma once

#include <QString>

#include <optional>

// "hh:nn:ss" time texts (a time of day: hours 00 to 23) and whole seconds.
namespace Time_Unit {

QString ReformatReadableTime(const QString &aTimeString);
qint32 ReadableTimeToSeconds(const QString &aTimeString);
QString SecondsToReadableTime(qint64 seconds);

// A time as ffmpeg reads one: "90", "90.5", "1:30", "01:30.5", "00:01:30.5". Seconds, or nothing
// when the text is not such a time.
std::optional<double> ParseClockTime(const QString &text);
// "hh:nn:ss", with the fraction (milliseconds, no trailing zeros) only when there is one.
QString SecondsToClockTime(double seconds);

} // namespace Time_Unit
