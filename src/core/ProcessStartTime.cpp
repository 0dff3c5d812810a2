#include "core/ProcessStartTime.h"

#include <QByteArray>
#include <QFile>
#include <QList>

std::optional<quint64> ProcessStartTime(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.read(4096);
    // The name in parentheses may hold spaces and parentheses: the fields follow the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // Field 22 of the file; the state (field 3) comes first here.
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields.at(kStartTime).toULongLong(&ok);
    return ok ? std::optional<quint64>(ticks) : std::nullopt;
}
