#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(harvoltDebug)

namespace myDebug {

// Diagnostic lines for developers (category "harvolt.debug", debug level); nothing depends on them.
void DebugLog(const QString &text);
void DebugLogInt(qint32 value);

} // namespace myDebug
