/*
 * Validator for the time fields that accepts every text and changes none.
 */
#include "conversion/TimeField.h"
// Placeholder.
QValidator::State TimeFieldValidator::validate(QString &, int &) const { return Acceptable; }
void TimeFieldValidator::fixup(QString &) const {}
QString TimeFieldValidator::cutToRules(const QString &text) { return text; }
