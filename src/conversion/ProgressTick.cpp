#include "conversion/ProgressTick.h"
// Placeholder.
bool IsProgressLine(const QString &) { return false; }
ProgressLabels ProgressTick(ProgressState &, const ProgressInputs &) { return {}; }
