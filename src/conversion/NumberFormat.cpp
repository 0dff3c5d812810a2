/*
 * Number helpers whose results ignore the argument: an empty text and zero.
 */
#include "conversion/NumberFormat.h"
// Placeholder.
QString GeneralFormat(double) { return {}; }
qint64 RoundHalfEven(double) { return 0; }
