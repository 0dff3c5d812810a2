/*
 * Both functions ignore their arguments and return empty, zero-duration results.
 */
#include "conversion/CommandBuilder.h"
// Placeholder.
QString InputFileNameValue(const QString &) { return {}; }
ConversionCommand BuildConversionCommand(const CommandRequest &) { return {}; }
