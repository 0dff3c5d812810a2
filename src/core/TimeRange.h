#pragma once

#include <QString>

#include <optional>

// One end of a range: the text as it was given, which the command and the kept session hold as
// it is, and the seconds it was read as, once, where it was given.
struct RangeTime
{
    QString text;
    double seconds = 0;

    // "hh:nn:ss" as the panel's fields hold it, or any form ffmpeg reads ("90", "1:30.5"); a text
    // that is neither reads as 0 seconds.
    static RangeTime read(const QString &text);
    // The command line's: a time as ffmpeg reads one ("90", "1:30", "00:01:30.5"), under a day as
    // everywhere in the program, written "hh:nn:ss[.fff]"; nothing when the text is no such time.
    static std::optional<RangeTime> readClock(const QString &text);

    bool operator==(const RangeTime &) const = default;
};

// The part of its input a job converts: all of it (off), or from a beginning to an end.
class TimeRange
{
public:
    // Off: the whole input.
    TimeRange() = default;
    // On, from `begin` to `end`.
    TimeRange(const RangeTime &begin, const RangeTime &end);
    // As the panel's trim page and the kept session give it: "Set Time to convert" and the two
    // texts, read once. Off keeps the texts only as they stand (nothing reads them as times).
    static TimeRange read(bool on, const QString &beginText, const QString &endText);

    bool isOn() const { return m_on; }
    const RangeTime &begin() const { return m_begin; }
    const RangeTime &end() const { return m_end; }

    struct End
    {
        double seconds = 0;
        bool toTheEnd = false; // the input's very end
    };
    // Where the range ends in an input of `inputDuration` whole seconds (`exactInputDuration` with
    // its fraction; 0 when unknown). The end field shows the whole seconds: an end there or later
    // is the input's very end (its exact duration when known), and so is an end at infinity.
    End endIn(double inputDuration, double exactInputDuration) const;

    bool operator==(const TimeRange &) const = default;

private:
    bool m_on = false;
    RangeTime m_begin;
    RangeTime m_end;
};
