#include "core/TimeRange.h"

#include "core/Time_Unit.h"

#include <cmath>

RangeTime RangeTime::read(const QString &text)
{
    if (const std::optional<double> seconds = Time_Unit::ParseClockTime(text))
        return {text, *seconds};
    return {text, double(Time_Unit::ReadableTimeToSeconds(text))};
}

std::optional<RangeTime> RangeTime::readClock(const QString &text)
{
    const std::optional<double> seconds = Time_Unit::ParseClockTime(text);
    if (!seconds || *seconds >= 24 * 3600)
        return std::nullopt;
    // The seconds of the text that is given on, to the thousandth it is written with.
    return read(Time_Unit::SecondsToClockTime(*seconds));
}

TimeRange::TimeRange(const RangeTime &begin, const RangeTime &end)
    : m_on(true), m_begin(begin), m_end(end)
{
}

TimeRange TimeRange::read(bool on, const QString &beginText, const QString &endText)
{
    if (on)
        return TimeRange(RangeTime::read(beginText), RangeTime::read(endText));
    TimeRange off;
    off.m_begin.text = beginText;
    off.m_end.text = endText;
    return off;
}

TimeRange::End TimeRange::endIn(double inputDuration, double exactInputDuration) const
{
    // A file shorter than a second has no whole second: any end reaches its end.
    // An end at infinity is the very end whatever is known of the length (a plan made unprobed).
    const bool past = std::isinf(m_end.seconds)
                      || ((inputDuration > 0 || exactInputDuration > 0) && m_end.seconds >= inputDuration);
    if (!past)
        return {m_end.seconds, false};
    return {exactInputDuration > 0 ? exactInputDuration : inputDuration, true};
}
