#include "conversion/PlayStatus.h"
// Placeholder.
std::optional<qint32> LastPlayPosition(const QString &) { return std::nullopt; }
