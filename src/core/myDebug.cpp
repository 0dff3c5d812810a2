/*
 * Both helpers print through one Qt category that can be switched off.
 */
#include "core/myDebug.h"

Q_LOGGING_CATEGORY(harvoltDebug, "harvolt.debug")

namespace myDebug {

void DebugLog(const QString &text)
{
    // Without noquote(), QDebug would quote and escape the text.
    qCDebug(harvoltDebug).noquote() << text;
}

void DebugLogInt(qint32 value)
{
    qCDebug(harvoltDebug).noquote() << QString::number(value);
}

} // namespace myDebug
