#include "ffmpeg/NumberFormat.h"

#include <QLocale>

#include <cmath>
#include <limits>

QString GeneralFormat(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    // The digits stay 0-9 in every locale, as in the sizes and times beside it; only the
    // separator is the locale's.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

qint64 RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; everything at or past it cannot be held.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    // Independent of the floating-point rounding mode.
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0))
        result = lower + 1;
    if (result >= limit)
        return std::numeric_limits<qint64>::max();
    return qint64(result);
}

std::optional<double> ParseToolNumber(const QString &text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint64 AbsSaturated(qint64 v)
{
    if (v == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return v < 0 ? -v : v;
}
