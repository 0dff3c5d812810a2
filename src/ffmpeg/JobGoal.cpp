/*
 * Makes size and quality goals and reads them from typed text. The level names and their SSIM
 * values each stand in one place, which readQuality and quality(Level) share, and text that gives
 * no usable goal comes back as nothing.
 */
#include "ffmpeg/JobGoal.h"

#include <QRegularExpression>

#include <cmath>

JobGoal JobGoal::size(qint64 bytes)
{
    JobGoal goal;
    goal.kind = Kind::Size;
    goal.sizeBytes = bytes;
    return goal;
}

JobGoal JobGoal::quality(Level level)
{
    JobGoal goal;
    goal.kind = Kind::Quality;
    goal.level = level;
    goal.minSsim = levelSsim(level).value_or(0);
    return goal;
}

// The level stays Custom, so 0.98 typed and "high" are the same target to sameTarget but not equal
// to operator==.
JobGoal JobGoal::quality(double minSsim)
{
    JobGoal goal;
    goal.kind = Kind::Quality;
    goal.minSsim = minSsim;
    return goal;
}

std::optional<double> JobGoal::levelSsim(Level level)
{
    // SSIM over the whole picture (ffmpeg's "All"): about 0.99 is where differences stop being
    // seen at normal viewing distance, 0.98 holds fine detail, 0.96 is a good everyday copy.
    switch (level) {
    case Level::VisuallyLossless: return 0.99;
    case Level::High: return 0.98;
    case Level::Good: return 0.96;
    case Level::Custom: break;
    }
    return std::nullopt;
}

QString JobGoal::levelKey(Level level)
{
    switch (level) {
    case Level::VisuallyLossless: return QStringLiteral("visually-lossless");
    case Level::High: return QStringLiteral("high");
    case Level::Good: return QStringLiteral("good");
    case Level::Custom: break;
    }
    return QString();
}

std::optional<qint64> JobGoal::readSize(const QString &text)
{
    // The whole text must match, so signs and trailing words are refused; a comma serves as
    // decimal point too.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?)\\s*([kKmMgGtT]?)(i?)([bB]?)\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString number = m.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QString unit = m.captured(2).toUpper();
    const bool binary = !m.captured(3).isEmpty();
    // An "i" needs a unit before it: "700iB" is no size.
    if (binary && unit.isEmpty())
        return std::nullopt;
    const double base = binary ? 1024.0 : 1000.0;
    int power = 0;
    if (unit == QLatin1String("K"))
        power = 1;
    else if (unit == QLatin1String("M"))
        power = 2;
    else if (unit == QLatin1String("G"))
        power = 3;
    else if (unit == QLatin1String("T"))
        power = 4;
    // "1.5K" gives 1500 and "1.5KiB" 1536; a fraction of a byte is cut off.
    const double bytes = std::floor(value * std::pow(base, power));
    // Refuses what rounds down to zero, and stays below the largest qint64 (about 9.22e18) so that
    // the cast cannot overflow.
    if (!(bytes >= 1) || bytes > 9.0e18)
        return std::nullopt;
    return qint64(bytes);
}

std::optional<JobGoal> JobGoal::readQuality(const QString &text)
{
    const QString key = text.trimmed().toLower();
    // A level's name is the same with or without its dashes, and with spaces or underscores instead.
    static const QRegularExpression separators(QStringLiteral("[-_ ]"));
    const QString bare = QString(key).remove(separators);
    for (Level level : {Level::VisuallyLossless, Level::High, Level::Good}) {
        if (bare == levelKey(level).remove(QLatin1Char('-')))
            return quality(level);
    }
    bool ok = false;
    // Read from `key`, not `bare`: without its dash, "-0.98" would pass as 0.98.
    const double ssim = key.toDouble(&ok);
    // Written as a negation so that "nan" is refused as well.
    if (!ok || !(ssim > 0) || ssim > 1)
        return std::nullopt;
    return quality(ssim);
}
