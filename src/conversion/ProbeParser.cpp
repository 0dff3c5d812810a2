#include "conversion/ProbeParser.h"
// Placeholder.
ProbeInfo ParseProbe(const QString &, const ProbeInfo &previous) { return previous; }
